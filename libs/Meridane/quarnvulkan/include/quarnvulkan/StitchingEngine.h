#pragma once

// The fixed part of the GPU renderer for one stitching run: the mapping, sampling and
// blending render passes of its ground model and blending mode with their pipelines and
// samplers, the occlusion pyramid on a DSM, and the recording of each stage's commands.

#include "Meridane/quarnvulkan/include/quarnvulkan/EngineConfig.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Frame.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Image.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/OcclusionPyramid.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/RenderSubpass.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include <vulkan/vulkan.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quarn::vulkan {

/// The host copy of the push-constant block of the mapping, mesh and sampling programs,
/// pushed byte for byte.
struct PushConstants {
  std::array<float, 2> viewportScale{1.0f, 1.0f};  ///< ground to device coordinates
  std::array<float, 2> viewportOffset{0.0f, 0.0f};
  std::array<float, 2> dsmTexScale{1.0f, 1.0f};  ///< ground to DSM texture coordinates
  std::array<float, 2> dsmTexOffset{0.0f, 0.0f};
  float pixelSize = 1.0f;    ///< ground size of one tile pixel
  float minHeight = 0.0f;    ///< lowest ground altitude of the tile
  float blendWindow = 1.0f;  ///< in ground units
};
static_assert(sizeof(PushConstants) == 44, "the programs read a 44-byte block");

/// One render pass of the engine with its attachments, sampler and subpasses.
struct RenderPassData {
  AttachmentInfoList attachments;
  vk::UniqueSampler sampler;  ///< mapping and sampling passes only
  vk::UniqueRenderPass renderPass;
  std::vector<std::unique_ptr<RenderSubpass>> subpasses;
};

/// Built once per run, then only read: several stages may record with it at once, each into
/// its own command buffer, frame and descriptor sets. Holds no lock.
class StitchingEngine {
 public:
  /// How many groups of descriptor sets of each kind a pool must hold: an occlusion group is
  /// one set per pyramid step, the others one set per subpass of their pass.
  struct DescriptorSetCounts {
    std::uint64_t occlusion = 0;
    std::uint64_t mapping = 0;
    std::uint64_t sampling = 0;
    std::uint64_t blending = 0;
  };

  /// Builds the passes of the configuration of (type, params.blendingType). Throws
  /// std::invalid_argument "blending type not supported" for another type, and whatever the
  /// configuration, subpasses and pipelines raise. The deghosting blend needs a device that
  /// supports it (VulkanBase::supportsGpuDeghosting); on another device its pass is built
  /// without a pipeline and the tiles are blended on the CPU.
  StitchingEngine(VulkanBase& base, std::size_t tileSize, GroundModelType type,
                  GpuImplParams const& params);

  GroundModelType groundModelType() const { return m_groundModelType; }
  std::uint64_t tileSize() const { return m_tileSize; }
  std::uint64_t nearestCameraCount() const { return m_nearestCameraCount; }
  std::uint64_t layerCount() const { return m_layerCount; }
  std::uint64_t occlusionPyramidLevels() const { return m_occlusionPyramidLevels; }
  RenderPassData const& mapping() const { return m_mapping; }
  RenderPassData const& sampling() const { return m_sampling; }
  RenderPassData const& blending() const { return m_blending; }
  /// False when the blending pass has no pipeline (deghosting on a device without it).
  bool blendsOnGpu() const;

  /// A frame with every attachment of the three passes.
  Frame createFrame(VulkanBase& base) const;

  /// What a pool for `counts` holds: sets, and descriptors per type in ascending type order.
  struct PoolSizes {
    std::uint32_t maxSets = 0;
    std::vector<vk::DescriptorPoolSize> sizes;
  };
  PoolSizes poolSizes(DescriptorSetCounts const& counts) const;
  /// A pool of poolSizes(counts); its sets are never freed one by one.
  vk::UniqueDescriptorPool createDescriptorPool(VulkanBase& base,
                                                DescriptorSetCounts const& counts) const;
  /// `count` groups; set i of a group belongs to subpass (or pyramid step) i. The occlusion
  /// groups are empty without a DSM or pyramid levels, the blending groups without a
  /// blending pipeline. GpuError "Failed to create descriptor sets" for a short allocation.
  std::vector<std::vector<vk::DescriptorSet>> createDescriptorSetsOcclusion(
      VulkanBase& base, vk::DescriptorPool pool, std::size_t count) const;
  std::vector<std::vector<vk::DescriptorSet>> createDescriptorSetsMapping(VulkanBase& base,
                                                                          vk::DescriptorPool pool,
                                                                          std::size_t count) const;
  std::vector<std::vector<vk::DescriptorSet>> createDescriptorSetsSampling(VulkanBase& base,
                                                                           vk::DescriptorPool pool,
                                                                           std::size_t count) const;
  std::vector<std::vector<vk::DescriptorSet>> createDescriptorSetsBlending(VulkanBase& base,
                                                                           vk::DescriptorPool pool,
                                                                           std::size_t count) const;

  /// Set i reads level i of `dsm` and writes level i + 1.
  void updateDescriptorSetOcclusion(VulkanBase& base, Image& dsm,
                                    std::vector<vk::DescriptorSet>& sets) const;
  /// `dsm` (every level of its layer 0) is read on the DSM only.
  void updateDescriptorSetMapping(VulkanBase& base, Frame& frame, Image& dsm, Buffer& cameraBuffer,
                                  std::vector<vk::DescriptorSet>& sets) const;
  /// `uniformBuffer` holds the sampled camera's sampling record.
  void updateDescriptorSetSampling(VulkanBase& base, Frame& frame, Image& sourceImage,
                                   vk::Buffer uniformBuffer,
                                   std::vector<vk::DescriptorSet>& sets) const;
  void updateDescriptorSetBlending(VulkanBase& base, Frame& frame, std::size_t layer,
                                   std::vector<vk::DescriptorSet>& sets) const;

  /// Records the pyramid in the mip levels 1 to `levels` of `dsm`, whose level 0 is in the
  /// shader-read-only layout. Nothing without a DSM.
  void occlusionCommand(VulkanBase& base, vk::CommandBuffer cmd,
                        std::vector<vk::DescriptorSet>& sets, Image const& dsm,
                        std::size_t levels) const;
  /// The mapping pass over the DSM in `renderArea` (the whole frame when absent); with
  /// `clear` the first subpass of every rank clears that rank's attachments.
  void mappingCommand(vk::CommandBuffer cmd, Frame& frame, vk::Buffer vertexBuffer,
                      vk::Buffer indexBuffer, PushConstants const& pcs,
                      std::vector<vk::DescriptorSet>& sets, std::size_t indexCount,
                      std::optional<vk::Rect2D> const& renderArea, bool clear) const;
  /// The mapping pass over the mesh: subpass 0 draws the mesh, the others the footprints;
  /// with `clear` every subpass clears its attachments.
  void mappingCommandMesh(vk::CommandBuffer cmd, Frame& frame, vk::Buffer cameraVertexBuffer,
                          vk::Buffer cameraIndexBuffer, vk::Buffer meshVertexBuffer,
                          vk::Buffer meshIndexBuffer, PushConstants const& pcs,
                          std::vector<vk::DescriptorSet>& sets, std::size_t cameraIndexCount,
                          std::size_t meshIndexCount, std::optional<vk::Rect2D> const& renderArea,
                          bool clear) const;
  /// The sampling pass of layer `layer` for the camera whose six indices start at
  /// `firstIndex`.
  void samplingCommand(vk::CommandBuffer cmd, Frame& frame, std::size_t layer,
                       vk::Buffer vertexBuffer, vk::Buffer indexBuffer, PushConstants const& pcs,
                       std::vector<vk::DescriptorSet>& sets, std::size_t firstIndex) const;
  /// The blending pass of layer `layer`. std::logic_error when the pass has no pipeline.
  void blendingCommand(vk::CommandBuffer cmd, Frame& frame, std::size_t layer,
                       std::vector<vk::DescriptorSet>& sets) const;

 private:
  struct Occlusion {
    explicit Occlusion(VulkanBase& base);
    OcclusionPyramidPipeline pipeline;
    vk::UniqueSampler sampler;
  };

  RenderPassData buildPass(VulkanBase& base, ShaderModuleCache& cache,
                           RenderPassConfig const& config, std::uint64_t pass,
                           bool withPipelines) const;
  std::vector<std::vector<vk::DescriptorSet>> allocateGroups(
      VulkanBase& base, vk::DescriptorPool pool, std::size_t count,
      std::vector<vk::DescriptorSetLayout> const& layouts) const;
  void writePassSets(VulkanBase& base, RenderPassData const& pass, Frame& frame,
                     std::uint64_t layer, Buffer const& cameraBuffer, vk::Buffer uniformBuffer,
                     std::vector<vk::ImageView> const& textures, vk::Sampler sampler,
                     std::vector<vk::DescriptorSet>& sets) const;
  void recordMappingSubpasses(vk::CommandBuffer cmd, Frame& frame, PushConstants const& pcs,
                              std::vector<vk::DescriptorSet>& sets,
                              std::optional<vk::Rect2D> const& renderArea, bool clearEverySubpass,
                              bool clear,
                              std::function<void(std::size_t)> const& bindAndDraw) const;

  GroundModelType m_groundModelType;
  std::uint64_t m_tileSize;
  std::uint64_t m_nearestCameraCount;
  std::uint64_t m_layerCount;
  RenderPassData m_mapping;
  RenderPassData m_sampling;
  RenderPassData m_blending;
  std::optional<Occlusion> m_occlusion;
  std::uint64_t m_occlusionPyramidLevels;
};

/// Clears every level and layer of a colour image and leaves it as a colour attachment.
void clearColorImage(VulkanBase& base, vk::CommandBuffer cmd, Image& image,
                     vk::ClearColorValue const& value);

/// One barrier over the whole of `buffer`, no queue family transfer.
void recordBufferMemoryBarrier(vk::CommandBuffer cmd, Buffer& buffer, vk::AccessFlagBits srcAccess,
                               vk::AccessFlagBits dstAccess, vk::PipelineStageFlagBits srcStage,
                               vk::PipelineStageFlagBits dstStage);

}  // namespace quarn::vulkan
