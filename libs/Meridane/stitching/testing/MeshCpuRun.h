#pragma once

// One call of the CPU driver on a ground mesh, without the entry: a 2-D tree finder over the
// captures' positions, every tile of the tiler, the settings in reach of the test. The mesh
// tests that run the colour-balance stage themselves, or compare the pipeline's modes, share
// it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "Meridane/geocamera/RigManager.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/PanSharpener.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/src/cpuStitchingProcessing.h"
#include "Meridane/stitching/src/meshComposition.h"

namespace quarn::stitching::testing {

struct MeshCpuRun {
  const CameraMap& cameras;
  const Tiler& tiler;
  DsmGroundModelInputData ground;    // the mesh alone
  std::vector<unsigned long> tiles;  // composed in this order; at first every tile
  TwoDTreeCameraFinder finder;
  geocamera::RigManager rigs{cameradb::CameraXmlStrings{}};
  double gsd;  // the mosaic's pixel size
  BlenderParameters blender;
  colorbalance::ColorBalanceParameters colorBalance;
  std::vector<colorbalance::BalanceFunctor> balance;
  // of the blender's flags as made (no pan-sharpening); a colour-balance stage fills it
  PanSharpener panSharpener{blender};
  std::function<bool(float)> progress = [](float) { return true; };
  std::uint64_t threads = 8;
  bool sequential = false;
  TileCallback tileCallback;
  // of the last call
  double coverage = 0.0;
  std::vector<std::pair<std::string, double>> durations;

  // The run reads the cameras, the tiler and the mesh, which must outlive it.
  MeshCpuRun(const CameraMap& c, const Tiler& t, const surface::GroundMesh& mesh)
      : cameras(c),
        tiler(t),
        tiles(t.numberTiles()),
        finder(positionsOf(c)),
        gsd(t.getPxToUnitsMatrix()(0, 0)) {
    ground.mesh = &mesh;
    std::iota(tiles.begin(), tiles.end(), 0UL);
  }

  // Composes `tiles` as pixels of T into "mosaic.tif" and "dsm.tif" of `folder`, which is made
  // when missing; `Steps` makes the sample and blend steps. The driver's status.
  template <typename T, typename Steps = CpuTileSteps>
  std::int32_t compose(const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::unique_ptr<RadiometryWrapper> radiometry;
    coverage = 0.0;
    durations.clear();
    return static_cast<std::int32_t>(
        toNumber(cpuStitchingProcessing<T, MeshGroundModel, TwoDTreeCameraFinder, Steps>(
            rigs, cameras, ground, tiler, tiles, finder, gsd, 1.0, colorBalance, balance, blender,
            progress, {}, threads, false, sequential, folder + "/mosaic.tif", folder + "/dsm.tif",
            tileCallback, {}, radiometry, {}, coverage, durations, panSharpener)));
  }

  static std::vector<CameraCenter> positionsOf(const CameraMap& cameras) {
    std::vector<CameraCenter> centers;
    for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
    return centers;
  }
};

}  // namespace quarn::stitching::testing
