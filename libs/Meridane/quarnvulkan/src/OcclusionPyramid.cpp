/*
 * Creates the compute pipeline and the sampler used to build the occlusion pyramid. The
 * constructor makes the descriptor set layout, then the pipeline layout that refers to it, and
 * last the pipeline, an order that the handles require. The program reads one sampled image and
 * writes one storage image per set.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/OcclusionPyramid.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/ShaderModules.h"

namespace quarn::vulkan {

OcclusionPyramidPipeline::OcclusionPyramidPipeline(VulkanBase& base)
    : m_base(base),
      m_bindings{vk::DescriptorSetLayoutBinding(0, vk::DescriptorType::eCombinedImageSampler, 1,
                                                vk::ShaderStageFlagBits::eCompute),
                 vk::DescriptorSetLayoutBinding(1, vk::DescriptorType::eStorageImage, 1,
                                                vk::ShaderStageFlagBits::eCompute)} {
  vk::Device device = base.device();
  m_descriptorSetLayout =
      device.createDescriptorSetLayoutUnique(vk::DescriptorSetLayoutCreateInfo({}, m_bindings));
  // Two 32-bit values, 8 bytes in all, which have to match the push-constant block of the shader.
  const vk::PushConstantRange sizes(vk::ShaderStageFlagBits::eCompute, 0,
                                    2 * sizeof(std::uint32_t));
  m_pipelineLayout = device.createPipelineLayoutUnique(
      vk::PipelineLayoutCreateInfo({}, *m_descriptorSetLayout, sizes));
  createPipeline();
}

void OcclusionPyramidPipeline::createPipeline() {
  vk::Device device = m_base.device();
  // The pipeline keeps what it needs of the module, which goes when this returns.
  const vk::UniqueShaderModule module =
      createShaderModule(device, embeddedShaderModules().at("occlusion_pyramid.comp.spv"));
  const vk::ComputePipelineCreateInfo info(
      {}, vk::PipelineShaderStageCreateInfo({}, vk::ShaderStageFlagBits::eCompute, *module, "main"),
      *m_pipelineLayout);
  vk::ResultValue<vk::UniquePipeline> created = device.createComputePipelineUnique(nullptr, info);
  // A result other than eSuccess may come without a usable pipeline, so the handle is stored only
  // after this check.
  if (created.result != vk::Result::eSuccess) {
    throw GpuError("Could not create compute pipeline");
  }
  m_pipeline = std::move(created.value);
}

// The last argument turns on unnormalised coordinates, so the shader addresses texels directly,
// not in the range 0 to 1. Vulkan ties that mode to equal filters, nearest mipmapping, both LOD
// limits at 0, clamped addressing, no anisotropy and no comparison, so these settings can't be
// changed one by one.
vk::UniqueSampler createOcclusionSampler(VulkanBase& base) {
  return base.device().createSamplerUnique(vk::SamplerCreateInfo(
      {}, vk::Filter::eNearest, vk::Filter::eNearest, vk::SamplerMipmapMode::eNearest,
      vk::SamplerAddressMode::eClampToEdge, vk::SamplerAddressMode::eClampToEdge,
      vk::SamplerAddressMode::eClampToEdge, 0.0f, VK_FALSE, 1.0f, VK_FALSE, vk::CompareOp::eAlways,
      0.0f, 0.0f, vk::BorderColor::eFloatTransparentBlack, VK_TRUE));
}

}  // namespace quarn::vulkan
