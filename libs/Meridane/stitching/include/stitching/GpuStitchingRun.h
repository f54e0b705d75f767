#pragma once

// What the composition sees of a GPU run: the device behind a backend, the run that composes
// the tiles on its own threads, and the records it hands back with each finished tile.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Image.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/TileResults.h"
#include "Meridane/stitching/include/stitching/BalanceFunctor.h"
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/Tiler.h"

namespace quarn::stitching {

// The debug tiles a run saved, per kind; one path list per image index.
struct VrtFilepaths {
  std::vector<std::vector<std::string>> mapping;
  std::vector<std::vector<std::string>> weights;
  std::vector<std::vector<std::string>> accumulatedWeights;
  std::vector<std::vector<std::string>> nearest;
  std::vector<std::vector<std::string>> occlusion;
};

// One GPU composition of all tiles on the run's own threads. Only one thread calls it.
class GpuStitching {
 public:
  // Stops and joins the workers that are still running.
  virtual ~GpuStitching();
  GpuStitching(const GpuStitching&) = delete;
  GpuStitching& operator=(const GpuStitching&) = delete;

  virtual void start() = 0;
  // Blocks until the next tile is finished and hands it over (a null tile: nothing was
  // composed there); false when no tile is left.
  virtual bool getResult(std::unique_ptr<image::ImageBase>& tile, vulkan::TileResults& results,
                         std::size_t& tileId, VrtFilepaths& debugTiles) = 0;
  // Drops the pending work and stops the workers.
  virtual void abort() = 0;
  virtual void joinThreads() = 0;
  virtual bool failed() const = 0;
  // Whether a worker ended by an exception.
  virtual bool threw() const = 0;
  virtual std::string errorString() const = 0;

 protected:
  GpuStitching() = default;
};

using CameraPositions = std::vector<std::pair<unsigned long, Eigen::Vector3d>>;

// What a GPU run is made from; all borrowed from the composition for the call.
struct GpuRunInputs {
  const CameraMap& cameras;
  const Tiler& tiler;
  const TileImageMap& tileImages;
  const CameraPositions& cameraCenters;  // of the 2-D tree finder; empty for the axial one
  bool verticalCenter;
  bool axialFinder;
  const std::vector<colorbalance::BalanceFunctor>& balance;
  const DsmGroundModelInputData& ground;
  const Settings::Gpu& gpu;
  const RadiometryWrapper* radiometry;  // null: no radiometric correction
  std::uint64_t threads;
  const BlenderParameters& blender;
  bool fillOcclusionHoles;
  const std::string& debugTilesPath;  // empty: no debug tiles
  bool onMesh = false;                // the run maps through ground.mesh, not through DSM tiles
};

// The device of a GPU composition and the runs made on it. The device lives as long as the
// backend, which outlives its runs, and waits for the device to be idle before releasing it.
class GpuBackend {
 public:
  virtual ~GpuBackend();
  GpuBackend(const GpuBackend&) = delete;
  GpuBackend& operator=(const GpuBackend&) = delete;

  // Chooses and opens the device, with the validation layer when asked. Throws when no device
  // can be used (vk::SystemError for a failed Vulkan call).
  virtual void setUp(bool validation) = 0;
  // Empty until a device was chosen, also when the set-up failed afterwards.
  virtual std::string deviceName() const = 0;
  virtual std::uint32_t inputAttachmentLimit() const = 0;
  // Whether the device indexes arrays of input attachments dynamically, as deghosting does.
  virtual bool indexesInputAttachmentsDynamically() const = 0;
  // Null when the run cannot be made (the reason is logged).
  virtual std::unique_ptr<GpuStitching> makeRun(const GpuRunInputs& inputs) = 0;

 protected:
  GpuBackend() = default;
};

// The Vulkan device of this machine: the first discrete GPU, else the first integrated one, and
// a CPU driver (such as lavapipe) only with `allowCpuDevice`. Its set-up throws when no device
// fits, so that a run in "auto" falls back to the CPU; makeRun before a set-up is a logic error.
std::unique_ptr<GpuBackend> makeDefaultGpuBackend(bool allowCpuDevice = false);

// The backend the GPU settings ask for, else the build's own.
std::unique_ptr<GpuBackend> makeGpuBackend(const Settings::Gpu& gpu);

}  // namespace quarn::stitching
