#pragma once

// A GPU backend for tests of the GPU path: its device and its run do what a script says (fail
// to set up, refuse the run, hand back prepared tiles, fail on their threads) and record how
// the driver used them. Like a device's run, it refuses datasets it has no pixel format for.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/ImageBase.h"
#include "Meridane/stitching/include/stitching/GpuStitchingFactory.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"

namespace quarn::stitching::testing {

// One result of the scripted run; each is handed back once.
struct ScriptedTile {
  std::size_t tileId = 0;
  std::unique_ptr<image::ImageBase> tile;  // null: an empty tile
  vulkan::TileResults results;             // for a run that leaves blending to the CPU
};

struct GpuScript {
  // the device
  std::function<void()> setUp;  // may throw; empty: the set-up succeeds
  std::string deviceName = "scripted device";
  std::string deviceNameOnFailure;  // reported when the set-up throws
  std::uint32_t inputAttachmentLimit = 32;
  bool dynamicIndexing = true;
  bool refusesRun = false;  // makeRun gives null
  // the run
  std::vector<ScriptedTile> tiles;
  VrtFilepaths debugTiles;  // recorded with the first result
  bool fails = false;
  bool throws = false;
  std::string error;

  // what the driver did
  bool validationRequested = false;
  bool cpuBlendingSeen = false;     // the GPU settings' flag when the run was made
  std::size_t balanceBands = 0;     // balance functors the run was given
  std::size_t mappedTileCount = 0;  // entries of the tile-to-images map
  std::size_t handedOut = 0;
  // "start", "abort", "join", "run released", "device released", in the order they happened
  std::vector<std::string> events;

  bool happened(const std::string& event) const {
    for (const std::string& e : events)
      if (e == event) return true;
    return false;
  }
};

class ScriptedGpuRun final : public GpuStitching {
 public:
  explicit ScriptedGpuRun(GpuScript& script) : m_script(script) {}
  ~ScriptedGpuRun() override { m_script.events.emplace_back("run released"); }

  void start() override { m_script.events.emplace_back("start"); }
  bool getResult(std::unique_ptr<image::ImageBase>& tile, vulkan::TileResults& results,
                 std::size_t& tileId, VrtFilepaths& debugTiles) override {
    if (m_script.happened("abort") || m_script.handedOut >= m_script.tiles.size()) return false;
    ScriptedTile& next = m_script.tiles[m_script.handedOut];
    if (m_script.handedOut == 0) debugTiles = m_script.debugTiles;
    ++m_script.handedOut;
    tile = std::move(next.tile);
    results = std::move(next.results);
    tileId = next.tileId;
    return true;
  }
  void abort() override { m_script.events.emplace_back("abort"); }
  void joinThreads() override { m_script.events.emplace_back("join"); }
  bool failed() const override { return m_script.fails; }
  bool threw() const override { return m_script.throws; }
  std::string errorString() const override { return m_script.error; }

 private:
  GpuScript& m_script;
};

class ScriptedGpuBackend final : public GpuBackend {
 public:
  explicit ScriptedGpuBackend(std::shared_ptr<GpuScript> script) : m_script(std::move(script)) {}
  ~ScriptedGpuBackend() override { m_script->events.emplace_back("device released"); }

  void setUp(bool validation) override {
    m_script->validationRequested = validation;
    m_name = m_script->deviceNameOnFailure;
    if (m_script->setUp) m_script->setUp();
    m_name = m_script->deviceName;
  }
  std::string deviceName() const override { return m_name; }
  std::uint32_t inputAttachmentLimit() const override { return m_script->inputAttachmentLimit; }
  bool indexesInputAttachmentsDynamically() const override { return m_script->dynamicIndexing; }
  std::unique_ptr<GpuStitching> makeRun(const GpuRunInputs& inputs) override {
    m_script->cpuBlendingSeen = inputs.gpu.cpuBlending;
    m_script->balanceBands = inputs.balance.size();
    m_script->mappedTileCount = inputs.tileImages.size();
    // a run refuses the datasets it has no pixel format for, as a device's run does
    gpuImageFormat(inputs.cameras, inputs.radiometry != nullptr);
    if (m_script->refusesRun) return nullptr;
    return std::make_unique<ScriptedGpuRun>(*m_script);
  }

 private:
  std::shared_ptr<GpuScript> m_script;
  std::string m_name;
};

// The GPU settings' backend maker for `script`.
inline std::function<std::unique_ptr<GpuBackend>()> scriptedBackend(
    std::shared_ptr<GpuScript> script) {
  return [script]() -> std::unique_ptr<GpuBackend> {
    return std::make_unique<ScriptedGpuBackend>(script);
  };
}

}  // namespace quarn::stitching::testing
