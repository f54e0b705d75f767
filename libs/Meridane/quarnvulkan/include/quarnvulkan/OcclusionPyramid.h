#pragma once

// The compute pipeline that builds one level of a DSM's max-height pyramid from the level
// below, and the sampler it reads through. The stitching engine records the steps.

#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include <vulkan/vulkan.hpp>

#include <vector>

namespace quarn::vulkan {

/// Binding 0: the input level (combined image sampler, shader-read-only); binding 1: the
/// output level (storage image, general layout); push constants: the input level's width and
/// height as two 32-bit unsigned values. Work groups of 32 x 32.
class OcclusionPyramidPipeline {
 public:
  /// Vulkan failures raise the Vulkan-Hpp exception of the call; GpuError "Could not create
  /// compute pipeline" when the driver answers with another status than success.
  explicit OcclusionPyramidPipeline(VulkanBase& base);

  std::vector<vk::DescriptorSetLayoutBinding> const& bindings() const { return m_bindings; }
  vk::DescriptorSetLayout descriptorSetLayout() const { return *m_descriptorSetLayout; }
  vk::PipelineLayout pipelineLayout() const { return *m_pipelineLayout; }
  vk::Pipeline pipeline() const { return *m_pipeline; }

 private:
  void createPipeline();

  VulkanBase& m_base;
  std::vector<vk::DescriptorSetLayoutBinding> m_bindings;
  vk::UniqueDescriptorSetLayout m_descriptorSetLayout;
  vk::UniquePipelineLayout m_pipelineLayout;
  vk::UniquePipeline m_pipeline;
};

/// Nearest filtering at level 0 in texel units (unnormalised coordinates), clamped to the
/// edge: what the reduction reads each input level through.
vk::UniqueSampler createOcclusionSampler(VulkanBase& base);

}  // namespace quarn::vulkan
