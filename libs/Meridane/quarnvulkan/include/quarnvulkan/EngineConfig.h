#pragma once

// What the three render passes of a tile hold: the attachment factories of every kind, the
// subpass dependencies, and the engine configurations that assemble them per ground model
// and blending mode.

#include "Meridane/quarnvulkan/include/quarnvulkan/Frame.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/RenderSubpass.h"

#include <vulkan/vulkan.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::vulkan {

/// The ground model of a run: a DSM raster (the engine then also builds the occlusion
/// pyramid) or a triangle mesh.
enum class GroundModelType : std::int32_t { Dsm = 0, Mesh = 1 };

/// What the GPU stitching run hands to the engine and the pipeline.
struct GpuImplParams {
  /// Blending window in pixels; the mapping stage scales it by the pixel size.
  double blendWindow = 1.0;
  /// Some camera has a fisheye lens.
  bool hasFisheye = false;
  /// Some camera has rolling-shutter parameters (never on the mesh).
  bool hasRollingShutter = false;
  /// Occluded pixels keep the occluded camera instead of none (never on the mesh).
  bool fillOcclusionHoles = false;
  /// The GPU tiles are blended on the CPU.
  bool blendOnCpu = false;
  /// Edge of the square frames in pixels.
  std::uint64_t tileSize = 512;
  /// Largest source image over all cameras: columns, rows.
  std::array<std::int32_t, 2> maxImageSize{0, 0};
  /// Odd number of DSM tiles per side loaded around a tile for the occlusion test; 0 on the
  /// mesh.
  std::uint32_t occlusionTileWindowSize = 3;
  /// Chooses the configuration.
  BlendingType blendingType = BlendingType::Fast;
  /// N, the nearest cameras kept per pixel; 1 for full blending.
  std::uint64_t nearestCameraCount = 2;
  /// Format of the source, nearest and composite images.
  vk::Format imageFormat = vk::Format::eR8G8B8A8Unorm;
  /// Image layers of one capture (one per lens).
  std::uint64_t layerCount = 1;
  /// Levels of the occlusion pyramid above the DSM.
  std::uint64_t occlusionPyramidLevels = 8;

  /// std::invalid_argument naming the field for a tile size or layer count of 0 or a blend
  /// window that is negative or not finite. The blending type and the rank count are checked
  /// where they are used, with their own messages.
  void check() const;
};

/// What one render pass holds: its attachments (whose order gives their numbering), its
/// subpasses in order, and the dependencies between them.
struct RenderPassConfig {
  AttachmentInfoList attachments;
  std::vector<SubpassConfig> subpasses;
  std::vector<vk::SubpassDependency> dependencies;
};

/// The three render passes of one ground model and blending mode, and the attachment
/// factories they are built from. Configurations hold no state.
class EngineConfig {
 public:
  virtual RenderPassConfig mappingPass(GpuImplParams const& params) const = 0;
  virtual RenderPassConfig samplingPass(GpuImplParams const& params) const = 0;
  virtual RenderPassConfig blendingPass(GpuImplParams const& params) const = 0;
  virtual ~EngineConfig() = default;

  /// Subpass dependencies between the stages the passes use.
  enum class DependencyType : std::int32_t {
    DepthWriteToInputRead = 0,
    DepthWriteToDepthReadWrite = 1,
    InputReadToInputRead = 2,
    ColorWriteToTransferRead = 3,
    ColorWriteToInputRead = 4,
  };

  /// `count` R32_SINT camera-index maps cleared to -1.
  static AttachmentInfo infoNearestMap(std::uint64_t count, vk::AttachmentStoreOp store);
  /// `count` R16_UINT weights, the first cleared to `first`, the others to zero.
  static AttachmentInfo infoBlendWeight(std::uint64_t count, vk::ClearValue const& first);
  /// One R32_SFLOAT weight sum of `layers` layers, cleared to zero.
  static AttachmentInfo infoAccumulatedBlendWeight(std::uint64_t layers);
  /// One D32_SFLOAT mesh altitude, cleared to depth 1.
  static AttachmentInfo infoMeshAltitude(vk::AttachmentStoreOp store);
  /// One R32_SFLOAT DSM altitude, cleared to NaN.
  static AttachmentInfo infoDsmAltitude(vk::AttachmentStoreOp store);
  /// Two D32_SFLOAT distances, cleared to depth 1 when a pass begins.
  static AttachmentInfo infoDistanceToCamera(vk::AttachmentStoreOp store);
  /// `count` sampled colours of `format` and `layers` layers.
  static AttachmentInfo infoNearestImage(std::uint64_t count, vk::Format format,
                                         std::uint64_t layers, vk::AttachmentLoadOp load,
                                         vk::AttachmentStoreOp store, vk::ImageLayout initial);
  /// One R8_UINT occlusion flag.
  static AttachmentInfo infoOcclusionFlag();
  /// The composite of `format` and `layers` layers.
  static AttachmentInfo infoCompositeImage(vk::Format format, std::uint64_t layers,
                                           vk::AttachmentLoadOp load, vk::AttachmentStoreOp store,
                                           vk::ImageLayout initial, vk::ImageLayout final);

  /// The dependency of `type` from subpass `source` to `destination` (VK_SUBPASS_EXTERNAL
  /// allowed); GpuError "Invalid DependencyType" for an unknown type.
  static vk::SubpassDependency dependency(DependencyType type, std::uint32_t source,
                                          std::uint32_t destination);
};

class MeshFastEngineConfig : public EngineConfig {
 public:
  RenderPassConfig mappingPass(GpuImplParams const& params) const override;
  RenderPassConfig samplingPass(GpuImplParams const& params) const override;
  RenderPassConfig blendingPass(GpuImplParams const& params) const override;
};

class MeshFullEngineConfig : public EngineConfig {
 public:
  RenderPassConfig mappingPass(GpuImplParams const& params) const override;
  RenderPassConfig samplingPass(GpuImplParams const& params) const override;
  RenderPassConfig blendingPass(GpuImplParams const& params) const override;
};

/// Deghosting weights decide which ranks hold a sample, so every rank's weight starts at
/// zero here (unlike fast blending, whose rank-0 weight starts at 65535).
class MeshDeghostingConfig : public MeshFastEngineConfig {
 public:
  RenderPassConfig mappingPass(GpuImplParams const& params) const override;
  RenderPassConfig samplingPass(GpuImplParams const& params) const override;
  RenderPassConfig blendingPass(GpuImplParams const& params) const override;
};

class DsmFastEngineConfig : public EngineConfig {
 public:
  RenderPassConfig mappingPass(GpuImplParams const& params) const override;
  RenderPassConfig samplingPass(GpuImplParams const& params) const override;
  RenderPassConfig blendingPass(GpuImplParams const& params) const override;
};

class DsmFullEngineConfig : public EngineConfig {
 public:
  RenderPassConfig mappingPass(GpuImplParams const& params) const override;
  RenderPassConfig samplingPass(GpuImplParams const& params) const override;
  RenderPassConfig blendingPass(GpuImplParams const& params) const override;
};

/// As MeshDeghostingConfig: every rank's weight starts at zero. Sampling is DSM fast's.
class DsmDeghostingConfig : public DsmFastEngineConfig {
 public:
  RenderPassConfig mappingPass(GpuImplParams const& params) const override;
  RenderPassConfig blendingPass(GpuImplParams const& params) const override;
};

/// The configuration of a ground model and blending type; std::invalid_argument "blending
/// type not supported" for another type.
std::unique_ptr<EngineConfig> createEngineConfig(GroundModelType groundModel,
                                                 BlendingType blendingType);

}  // namespace quarn::vulkan
