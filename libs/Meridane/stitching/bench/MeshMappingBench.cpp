// The mapping step of one tile on a flat scene, on the DSM and on the mesh ground model, with
// 1 to 15 workers: the mesh's face walk and homographies against the DSM's per-pixel
// projection. step_ms is the step alone, per tile, without the set-up of each iteration, so that
// its scaling from 1 to 15 workers reads off the rows; load is the one-minute load average before
// each row, which bounds the processors the workers find free.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Meridane/stitching/src/meshTileMapping.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "bench/ProcessFigures.h"

namespace {

namespace stitching = quarn::stitching;

constexpr long kTileSide = 2048;

// A 4 x 4 grid of nadir cameras at 60 m over a level ground at 0, every 25 m; a tile of 2048
// pixels of 5 cm over the middle of the grid.
struct FlatScene {
  stitching::CameraMap cameras;
  quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
      {Eigen::Vector2d(-100.0, -100.0), Eigen::Vector2d(100.0, 100.0)}, 0.0);
  stitching::DsmGroundModelInputData dsmInput;
  Eigen::Matrix3d pxToUnits;
  stitching::Tiler::TileInfo tile{0, 0, kTileSide, kTileSide};
  std::vector<stitching::CameraCenter> centers;

  FlatScene() {
    std::vector<stitching::testing::CameraSetup> setups;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        stitching::testing::CameraSetup setup;
        setup.position = Eigen::Vector3d(-37.5 + 25.0 * i, -37.5 + 25.0 * j, 60.0);
        setup.focal = 2000.0;
        setup.rows = 3000;
        setup.cols = 4000;
        setups.push_back(setup);
      }
    cameras = stitching::testing::makeCameras(setups);
    for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
    pxToUnits << 0.05, 0.0, -51.2, 0.0, -0.05, 51.2, 0.0, 0.0, 1.0;
    dsmInput.dsmTileFunction = [](const stitching::Tiler::TileInfo& window,
                                  stitching::ElevationTile& heights) {
      heights.setConstant(window.height, window.width, 0.0f);
      return true;
    };
  }
};

// `grids` as a run keeps them from tile to tile.
template <typename G>
void mapTile(benchmark::State& state, const FlatScene& scene, G& model,
             stitching::BandImageGrids& grids) {
  const stitching::TwoDTreeCameraFinder finder(scene.centers);
  stitching::BlenderParameters parameters;
  parameters.blenderType = stitching::BlenderType::LINEAR;
  auto blender = stitching::makeBlender<unsigned char>(parameters, kTileSide, kTileSide, 1, 0.05);
  stitching::ThreadSafeProjectionDataCache cache;
  stitching::MappingData mapping;
  const auto start = std::chrono::steady_clock::now();
  if (!stitching::createMapping(
          scene.tile, scene.cameras, model, finder, cache, [](float) { return true; },
          static_cast<unsigned long>(state.range(0)), false, *blender, mapping, &grids))
    state.SkipWithError("mapping stopped");
  // the step alone, without the blender and model that each iteration sets up
  state.counters["step_ms"] +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_MapStepOnDsm(benchmark::State& state) {
  const double load = quarn::bench::oneMinuteLoad();
  const FlatScene scene;
  const stitching::DsmGroundModel model(scene.dsmInput, scene.cameras, scene.pxToUnits, scene.tile);
  stitching::BandImageGrids grids(scene.cameras.size());
  for (auto _ : state) mapTile(state, scene, model, grids);
  state.counters["pixels/s"] = benchmark::Counter(double(kTileSide * kTileSide),
                                                  benchmark::Counter::kIsIterationInvariantRate);
  state.counters["step_ms"] =
      benchmark::Counter(state.counters["step_ms"], benchmark::Counter::kAvgIterations);
  state.counters["load"] = load;
}

// A fresh model per tile, as the load step builds it: the face grid starts empty.
void BM_MapStepOnMesh(benchmark::State& state) {
  const double load = quarn::bench::oneMinuteLoad();
  const FlatScene scene;
  stitching::BandImageGrids grids(scene.cameras.size());
  for (auto _ : state) {
    stitching::MeshGroundModel model(scene.mesh, scene.cameras, scene.pxToUnits, scene.tile, true);
    mapTile(state, scene, model, grids);
  }
  state.counters["pixels/s"] = benchmark::Counter(double(kTileSide * kTileSide),
                                                  benchmark::Counter::kIsIterationInvariantRate);
  state.counters["step_ms"] =
      benchmark::Counter(state.counters["step_ms"], benchmark::Counter::kAvgIterations);
  state.counters["load"] = load;
}

}  // namespace

BENCHMARK(BM_MapStepOnDsm)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MapStepOnMesh)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
