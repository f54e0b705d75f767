#pragma once

// The scene of the driver tests: two nadir RGB cameras over a level ground, the mosaic's tiles
// over them, and stand-ins for the sampling and blending steps of the CPU path that write their
// tiles as the blend step does.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/utils/Stopwatch.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/src/cpuStitchingProcessing.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace quarn::stitching::testing {

// Two nadir RGB cameras at 20 m over a level ground at 0 m, at x = -3 and 5 m: each sees 16 x
// 12 m. The mosaic: 500 x 300 pixels of 5 cm, x from -12.5 to 12.5 m, in 12 tiles of 128.
struct TwoCameraScene {
  CameraMap cameras;
  Tiler tiler = Tiler(300, 500, 128, 128, "EPSG:32615", [] {
    Eigen::Matrix3d m;
    m << 0.05, 0, -12.5, 0, -0.05, 7.5, 0, 0, 1;
    return m;
  }());
  DsmGroundModelInputData ground;
  std::vector<CameraCenter> centers;

  TwoCameraScene() {
    std::vector<CameraSetup> setups(2);
    setups[0].position = Eigen::Vector3d(-3.0, 0.0, 20.0);
    setups[1].position = Eigen::Vector3d(5.0, 0.0, 20.0);
    cameras = makeCameras(setups);
    for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
    ground.dsmTileFunction = levelDsmTile;
  }

  std::vector<unsigned long> allTiles() const {
    std::vector<unsigned long> ids;
    for (unsigned long id = 0; id < tiler.numberTiles(); ++id) ids.push_back(id);
    return ids;
  }
};

// A step stand-in: `Body` changes the record (a call with the record and the step inputs), and
// the step reports its progress as the real steps do, under the step name `name`.
template <typename Body>
class StandInStep {
 public:
  StandInStep(const CpuStepInputs& inputs, std::string name)
      : m_inputs(inputs), m_name(std::move(name)), m_timer("", false) {}
  template <typename T, typename G>
  bool operator()(TileData<T, G>&& in, TileData<T, G>& out) {
    const auto step = m_timer.newStep(m_name);
    out = std::move(in);
    Body()(out, m_inputs);
    const bool goOn = m_inputs.context.progress->advance();
    if (!goOn) out.status = CompositionStatus::CANCELLED;
    return goOn;
  }
  const utils::MultiStopwatchLogger& timer() const { return m_timer; }

 private:
  CpuStepInputs m_inputs;
  std::string m_name;
  utils::MultiStopwatchLogger m_timer;
};

// Sampling stand-in: the record passes on as mapped.
struct PassOn {
  template <typename T, typename G>
  void operator()(TileData<T, G>&, const CpuStepInputs&) const {}
};

// Blending stand-in: `Paint` fills a mapped record's composite (a call with the record and the
// step inputs that returns the tile's covered pixels), then the tile goes to the blend step's
// writers.
template <typename Paint>
struct PaintAndWrite {
  template <typename T, typename G>
  void operator()(TileData<T, G>& tile, const CpuStepInputs& inputs) const {
    if (tile.mapping.layers.empty()) return;
    inputs.outputs.countedPixels += Paint()(tile, inputs);
    const BlendedTileWriters<T, G> writers = makeTileWriters<T, G>(inputs);
    writers.writeElevation(tile);
    tile.status = writers.writeOrthomosaic(tile);
  }
};

// The CPU path's steps with the stand-ins.
template <typename Paint>
struct PaintedSteps {
  template <typename T, typename G>
  static StandInStep<PassOn> sample(const CpuStepInputs& inputs) {
    return {inputs, "sampleTile"};
  }
  template <typename T, typename G>
  static StandInStep<PaintAndWrite<Paint>> blend(const CpuStepInputs& inputs) {
    return {inputs, "blendTile"};
  }
};

}  // namespace quarn::stitching::testing
