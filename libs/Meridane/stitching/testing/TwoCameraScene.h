#pragma once

// The scene of the driver tests: two nadir RGB cameras over a level ground, the mosaic's tiles
// over them, and stand-ins for the sampling and blending steps of the CPU path that write their
// tiles as the blend step does.

#include <cstdint>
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

// Sampling stand-in: the record passes on as mapped.
class PassSample {
 public:
  explicit PassSample(const CpuStepInputs& inputs) : m_inputs(inputs), m_timer("", false) {}
  template <typename T, typename G>
  bool operator()(TileData<T, G>&& in, TileData<T, G>& out) {
    const auto step = m_timer.newStep("sampleTile");
    out = std::move(in);
    const bool goOn = m_inputs.context.progress->advance();
    if (!goOn) out.status = 1;
    return goOn;
  }
  const utils::MultiStopwatchLogger& timer() const { return m_timer; }

 private:
  CpuStepInputs m_inputs;
  utils::MultiStopwatchLogger m_timer;
};

// Blending stand-in: `Paint` fills the mapped record's composite (a call with the record and the
// step inputs that returns the tile's covered pixels), then the tile goes to the blend step's
// writers.
template <typename Paint>
class PaintedBlend {
 public:
  explicit PaintedBlend(const CpuStepInputs& inputs) : m_inputs(inputs), m_timer("", false) {}
  template <typename T, typename G>
  bool operator()(TileData<T, G>&& in, TileData<T, G>& out) {
    const auto step = m_timer.newStep("blendTile");
    out = std::move(in);
    if (!out.mapping.layers.empty()) {
      m_inputs.outputs.countedPixels += Paint()(out, m_inputs);
      const BlendedTileWriters<T, G> writers = makeTileWriters<T, G>(m_inputs);
      writers.writeElevation(out);
      out.status = writers.writeOrthomosaic(out);
    }
    const bool goOn = m_inputs.context.progress->advance();
    if (!goOn) out.status = 1;
    return goOn;
  }
  const utils::MultiStopwatchLogger& timer() const { return m_timer; }

 private:
  CpuStepInputs m_inputs;
  utils::MultiStopwatchLogger m_timer;
};

// The CPU path's steps with the stand-ins.
template <typename Paint>
struct PaintedSteps {
  template <typename T, typename G>
  static PassSample sample(const CpuStepInputs& inputs) {
    return PassSample(inputs);
  }
  template <typename T, typename G>
  static PaintedBlend<Paint> blend(const CpuStepInputs& inputs) {
    return PaintedBlend<Paint>(inputs);
  }
};

}  // namespace quarn::stitching::testing
