#pragma once

// One GPU run of an orthomosaic on a Vulkan device: the cameras, tiles and ground model in the
// renderer's forms, the stitching pipeline built with fewer frames and sampling slots while the
// device runs out of memory, and its stage executor, whose finished tiles come back one at a
// time with their bands and alpha.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Band.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipeline.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipelineExecutor.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/src/gpuHelper.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::stitching {

// What a run is made from. Everything is borrowed and must outlive the run.
struct VulkanRunInputs {
  const CameraMap& cameras;
  const Tiler& tiler;
  const TileImageMap& tileImages;                 // tiles with an empty list are not rendered
  const std::vector<Eigen::Vector2d>& centres;    // by camera id; empty: the cameras' own
  bool verticalCenter;
  bool oblique;
  const std::vector<BalanceMatrix>& balance;   // by camera id; empty: no balance
  const RadiometryWrapper* radiometry;            // null: images are sampled as stored
  std::uint64_t threads;
  const BlenderParameters& blender;
  bool fillOcclusionHoles;                        // DSM form only
  const std::string& tilesPath;                   // empty: no per-tile files
  vulkan::VulkanBase& base;
  const Settings::Gpu& gpu;
};

// How a run sizes itself; the defaults are the device's.
struct VulkanRunOptions {
  // Empty: getSettings of the device.
  std::optional<vulkan::StitchingSettings> settings;
  // Called with each attempt's settings before the pipeline is built; may throw as the
  // device would.
  std::function<void(const vulkan::StitchingSettings&)> beforeAttempt;
};

// The source-image format of the run, from its first camera. std::runtime_error with the
// dataset's refusal.
vk::Format gpuSourceFormat(const CameraMap& cameras, bool corrected);

// Gives a finished composite its bands: single-layer formats the band list and alpha from the
// first nearest map (NOTICE "Mapping image not found. Cannot create alpha channel." without
// one); four-channel ones the band list, GARBAGE layers (which setBands drops) and ALPHA last,
// float alpha above 0 becoming 255. std::logic_error "Unexpected number of bands" when the
// bands and alpha do not fit the layers.
void completeGpuTile(image::ImageBase& tile, const vulkan::TileResults& results,
                     vk::Format format, const std::vector<image::Band>& bands);

// One memory-reduction step: one frame instead of several, else half the sampling slots
// (threads at least as many). False, with NOTICE "Could not reduce GPU memory further", when
// nothing is left to reduce.
bool reduceGpuMemory(vulkan::StitchingSettings& settings);

class VulkanGpuStitching final : public GpuStitching {
 public:
  // DSM form: elevation through the DSM tile loader of `inputs.gpu`. Throws on bad input
  // ("Vertical center not valid for oblique", the format refusals, "Invalid blender type",
  // "Spherical camera is not supported!") and rethrows the device's out-of-memory error when
  // nothing more can be reduced.
  VulkanGpuStitching(const VulkanRunInputs& inputs, const VulkanRunOptions& options = {});
  // Mesh form: at most ten reductions, then vk::OutOfDeviceMemoryError "Tried to reduce gpu
  // memory too many times" (host memory likewise).
  VulkanGpuStitching(const VulkanRunInputs& inputs, const surface::GroundMesh& mesh,
                     const VulkanRunOptions& options = {});
  ~VulkanGpuStitching() override;

  void start() override;
  bool getResult(std::unique_ptr<image::ImageBase>& tile, vulkan::TileResults& results,
                 std::size_t& tileId, VrtFilepaths& debugTiles) override;
  void abort() override;
  void joinThreads() override;
  bool failed() const override;
  bool threw() const override;
  std::string errorString() const override;

  // The settings the pipeline was built with.
  vulkan::StitchingSettings settings() const { return m_pipeline->settings(); }

 private:
  using PipelineMaker = std::function<std::unique_ptr<vulkan::StitchingPipeline>(
      const vulkan::GpuImplParams&, const vulkan::StitchingSettings&)>;

  VulkanGpuStitching(const VulkanRunInputs& inputs, const surface::GroundMesh* mesh,
                     const VulkanRunOptions& options);
  vulkan::GpuImplParams implParams(const VulkanRunInputs& inputs, bool onMesh) const;
  void buildPipeline(const VulkanRunInputs& inputs, const VulkanRunOptions& options, bool onMesh,
                     const PipelineMaker& make);
  void initialize(const CameraMap& cameras, const TileImageMap& tileImages);

  Eigen::Vector2d m_localOffset;
  std::vector<vulkan::CameraData> m_cameraData;
  vulkan::GroundMesh m_groundMesh;
  std::unique_ptr<vulkan::StitchingPipeline> m_pipeline;
  std::map<std::uint64_t, vulkan::TileInfo> m_pendingTiles;
  std::unique_ptr<vulkan::StitchingPipelineExecutor> m_executor;
  const Tiler* m_tiler;
  std::string m_tilesPath;
  std::vector<image::Band> m_bands;
  bool m_blendOnCpu;
};

}  // namespace quarn::stitching
