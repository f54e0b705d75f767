#pragma once

// What the three render passes of a tile hold: the attachment factories of every kind, the
// subpass dependencies, and the engine configurations that assemble them per ground model
// and blending mode.

#include "Meridane/quarnvulkan/src/Frame.h"

#include <vulkan/vulkan.hpp>

#include <cstdint>

namespace quarn::vulkan {

class EngineConfig {
 public:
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

}  // namespace quarn::vulkan
