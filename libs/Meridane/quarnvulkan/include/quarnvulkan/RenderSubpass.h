#pragma once

// The subpasses of the mapping, sampling and blending render passes. Each knows which frame
// attachments it writes and reads in which layouts, builds its graphics pipeline from the
// embedded programs, and lists the resources to bind for a frame.

#include "Meridane/quarnvulkan/include/quarnvulkan/Frame.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Image.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/ShaderModules.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include <vulkan/vulkan.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace quarn::vulkan {

enum class MappingType : std::int32_t { Mesh = 0, MeshMap = 1, DsmMap = 2, DsmOcclusionQuery = 3 };

enum class BlendingType : std::int32_t { Fast = 0, Full = 1, Deghost = 2 };

/// A mapping subpass: the mesh altitude, rank k over the mesh or the DSM, or the occlusion
/// query of rank k. The flags become specialisation constants of the program.
struct MappingConfig {
  MappingType type = MappingType::DsmMap;
  std::uint64_t nearestImageIdx = 0;
  bool useNadirWeight = false;
  bool checkOcclusion = false;
  bool checkOccludedFlag = false;
  bool fillOcclusionHoles = false;
};

/// The sampling subpass of rank k.
struct SamplingConfig {
  std::uint64_t nearestImageIdx = 0;
  bool checkForFisheye = false;
  bool checkForRollingShutter = false;
  bool writeBlendWeight = false;
};

/// The blending subpass of a mode; deghosting over `nearestCameraCount` ranks.
struct BlendingConfig {
  BlendingType type = BlendingType::Fast;
  std::uint64_t nearestCameraCount = 0;
};

using SubpassConfig = std::variant<MappingConfig, SamplingConfig, BlendingConfig>;

/// The resources of one binding, one entry per array element.
struct DescriptorInfo {
  vk::DescriptorType type;
  std::variant<std::vector<vk::DescriptorImageInfo>, std::vector<vk::DescriptorBufferInfo>> infos;
};

/// What a subpass hands to the descriptor writer: its index and one record per binding.
struct DescriptorInfoData {
  std::uint64_t subpassIndex = 0;
  std::vector<DescriptorInfo> infos;
};

class RenderSubpass {
 public:
  virtual ~RenderSubpass() = default;

  /// The subpass's position in its render pass, set by createPipeline.
  std::uint64_t index() const { return m_index; }
  vk::DescriptorSetLayout descriptorLayout() const { return *m_descriptorSetLayout; }
  vk::PipelineLayout pipelineLayout() const { return *m_pipelineLayout; }
  vk::Pipeline pipeline() const { return *m_pipeline; }
  /// Whether createPipeline has run.
  bool hasPipeline() const { return static_cast<bool>(m_pipeline); }

  /// Position, in the bindings, of the n-th binding of `type`; GpuError "Could not find
  /// binding for descriptor" without one.
  std::size_t binding(vk::DescriptorType type, std::size_t n) const;
  std::vector<vk::DescriptorSetLayoutBinding> descriptorBindings() const { return m_bindings; }

  /// The description of this subpass; it points into this object, which must not change
  /// while the description is in use.
  vk::SubpassDescription subpassDescription() const;

  /// Clears of the used colour attachments (with the colour aspect), then of the depth
  /// attachment (with depth or stencil aspects), taking the clear values by attachment number.
  std::vector<vk::ClearAttachment> clearAttachments(std::vector<vk::ClearValue> const& clearValues,
                                                    vk::ImageAspectFlags aspects) const;

  /// One write per binding, pointing into `data` (which must outlive the writes). GpuError
  /// "RenderSubpass::writeDescriptor: binding count must match descriptor count" when the
  /// counts differ.
  static std::vector<vk::WriteDescriptorSet> writeDescriptor(
      std::vector<vk::DescriptorSetLayoutBinding> const& bindings, DescriptorInfoData& data,
      vk::DescriptorSet set);

  /// Fills the colour, input and depth references from the pass's attachment list.
  virtual void setAttachmentReferences(AttachmentInfoList const& attachments) = 0;
  /// Stores `index` and creates the set layout, pipeline layout and pipeline; after
  /// setAttachmentReferences.
  virtual void createPipeline(std::uint64_t index, VulkanBase& base, ShaderModuleCache& cache,
                              vk::RenderPass renderPass, std::uint64_t tileSize) = 0;
  /// The resources to bind for `frame`, after checking that `textures` holds what the
  /// subpass samples (GpuError "Wrong texture for step <step>. Expected <n> was <m>").
  /// `layer` selects the layer of the layered attachments the blends read.
  virtual DescriptorInfoData descriptorInfo(Frame& frame, std::uint64_t layer,
                                            Buffer const& cameraBuffer, vk::Buffer uniformBuffer,
                                            std::vector<vk::ImageView> const& textures,
                                            vk::Sampler sampler) = 0;

 protected:
  /// What a subpass sets before the shared pipeline builder runs.
  struct PipelineDescription {
    std::vector<vk::DescriptorSetLayoutBinding> bindings;
    vk::ShaderModule vertexShader;
    vk::ShaderModule fragmentShader;  ///< none: a pipeline without fragment stage
    std::vector<vk::VertexInputAttributeDescription> vertexAttributes;
    std::uint64_t colorAttachmentCount = 0;
    /// 32-bit specialisation values; value i is constant i.
    std::vector<std::uint32_t> specialization;
    std::vector<vk::PushConstantRange> pushConstantRanges;
    std::uint32_t vertexStride = 0;
    vk::CompareOp depthCompareOp = vk::CompareOp::eLess;
    bool blendEnable = false;
    bool depthTestEnable = false;
  };

  /// One binding per (type, stage, count), numbered by array size: each binding number is
  /// the previous one plus the previous count.
  struct BindingRequest {
    vk::DescriptorType type;
    vk::ShaderStageFlags stage;
    std::uint32_t count;
  };
  static std::vector<vk::DescriptorSetLayoutBinding> consecutiveBindings(
      std::vector<BindingRequest> const& requests);

  void buildPipeline(std::uint64_t index, VulkanBase& base, vk::RenderPass renderPass,
                     std::uint64_t tileSize, PipelineDescription const& description);

  /// GpuError "Wrong texture for step ..." unless `textures` holds `expected` views.
  static void checkTextures(const char* step, std::size_t expected,
                            std::vector<vk::ImageView> const& textures);

  std::uint64_t m_index = 0;
  vk::UniqueDescriptorSetLayout m_descriptorSetLayout;
  vk::UniquePipelineLayout m_pipelineLayout;
  vk::UniquePipeline m_pipeline;
  std::vector<vk::DescriptorSetLayoutBinding> m_bindings;
  std::vector<vk::AttachmentReference> m_colorReferences;
  std::vector<vk::AttachmentReference> m_inputReferences;
  vk::AttachmentReference m_depthReference{0, vk::ImageLayout::eUndefined};
};

/// The unused-attachment reference.
vk::AttachmentReference unusedReference();

/// One subpass per record, in order. std::invalid_argument "DeghostBlendRenderSubpass:
/// nearest camera count must not be 0" (or must not exceed the ranks the program holds);
/// GpuError "Invalid render subpass config" for a record without an alternative.
std::vector<std::unique_ptr<RenderSubpass>> createSubpasses(
    std::vector<SubpassConfig> const& configs);

}  // namespace quarn::vulkan
