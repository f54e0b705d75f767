/*
 * Builds a throwaway compute pipeline around one named test shader, feeds it byte buffers and
 * copies the results back over the same bytes. The descriptor layout, pool sizes and descriptor
 * writes are three separate lists that must agree on the same numbering: the optional texture
 * first, then the buffers in the caller's order. Everything is created, submitted through
 * submitOnce and destroyed within one call, so nothing carries over between runs. Callers pack
 * their cases into bytes beforehand and decode the same vectors afterwards.
 */
#include "Meridane/quarnvulkan/tests/ComputeProgram.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/Image.h"
#include "Meridane/quarnvulkan/testing/Commands.h"

namespace quarn::vulkan::testing {

void runCompute(VulkanBase& base, std::string const& module, std::uint32_t invocations,
                std::vector<std::vector<std::uint8_t>*> const& buffers,
                std::optional<ComputeTexture> const& texture,
                std::vector<std::uint8_t> const& pushConstants) {
  vk::Device device = base.device();
  using D = vk::DescriptorType;
  const vk::ShaderStageFlags stage = vk::ShaderStageFlagBits::eCompute;
  std::vector<vk::DescriptorSetLayoutBinding> bindings;
  std::uint32_t binding = 0;
  // The texture takes binding 0 only when present, so the first buffer sits at binding 1 with a
  // texture and at 0 without one. The shader's own binding numbers have to match the case it is
  // run with.
  if (texture) bindings.emplace_back(binding++, D::eCombinedImageSampler, 1, stage);
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    bindings.emplace_back(binding++, D::eStorageBuffer, 1, stage);
  }
  vk::UniqueDescriptorSetLayout setLayout =
      device.createDescriptorSetLayoutUnique(vk::DescriptorSetLayoutCreateInfo({}, bindings));
  const vk::DescriptorSetLayout layouts[] = {*setLayout};
  const vk::PushConstantRange range(stage, 0, static_cast<std::uint32_t>(pushConstants.size()));
  vk::PipelineLayoutCreateInfo layoutInfo({}, layouts);
  // Vulkan forbids a push constant range of size zero, so the layout gets one only when there are
  // bytes to push. Their number must be a multiple of 4.
  if (!pushConstants.empty()) layoutInfo.setPushConstantRanges(range);
  vk::UniquePipelineLayout pipelineLayout = device.createPipelineLayoutUnique(layoutInfo);
  vk::UniqueShaderModule shader = createShaderModule(device, testShaderModules().at(module));
  vk::UniquePipeline pipeline =
      device
          .createComputePipelineUnique(
              nullptr, vk::ComputePipelineCreateInfo(
                           {},
                           vk::PipelineShaderStageCreateInfo({}, vk::ShaderStageFlagBits::eCompute,
                                                             *shader, "main"),
                           *pipelineLayout))
          .value;

  // Descriptor counts and buffer sizes must be above zero in Vulkan, so callers pass at least one
  // buffer and no empty ones.
  std::vector<vk::DescriptorPoolSize> sizes = {
      {D::eStorageBuffer, static_cast<std::uint32_t>(buffers.size())}};
  if (texture) sizes.emplace_back(D::eCombinedImageSampler, 1);
  vk::UniqueDescriptorPool pool =
      device.createDescriptorPoolUnique(vk::DescriptorPoolCreateInfo({}, 1, sizes));
  const vk::DescriptorSet set =
      device.allocateDescriptorSets(vk::DescriptorSetAllocateInfo(*pool, layouts))[0];

  // Host-visible storage buffers: the test data goes in and comes out by mapping.
  std::vector<Buffer> storage;
  std::vector<vk::DescriptorBufferInfo> bufferInfos;
  for (std::vector<std::uint8_t>* bytes : buffers) {
    storage.emplace_back(
        base, bytes->size(), vk::BufferUsageFlagBits::eStorageBuffer,
        vk::MemoryPropertyFlagBits::eHostVisible | vk::MemoryPropertyFlagBits::eHostCoherent);
    void* mapped = device.mapMemory(storage.back().memory(), 0, bytes->size());
    std::memcpy(mapped, bytes->data(), bytes->size());
    device.unmapMemory(storage.back().memory());
    bufferInfos.emplace_back(storage.back().buffer(), 0, bytes->size());
  }
  std::vector<vk::WriteDescriptorSet> writes;
  const vk::DescriptorImageInfo imageInfo =
      texture ? vk::DescriptorImageInfo(texture->sampler, texture->view,
                                        vk::ImageLayout::eShaderReadOnlyOptimal)
              : vk::DescriptorImageInfo();
  binding = 0;
  if (texture) writes.emplace_back(set, binding++, 0, 1, D::eCombinedImageSampler, &imageInfo);
  // The writes keep pointers into bufferInfos, which is why that list is completed first: growing
  // it now could move its elements.
  for (vk::DescriptorBufferInfo const& info : bufferInfos) {
    writes.emplace_back(set, binding++, 0, 1, D::eStorageBuffer, nullptr, &info);
  }
  device.updateDescriptorSets(writes, {});

  submitOnce(base, [&](vk::CommandBuffer cmd) {
    cmd.bindPipeline(vk::PipelineBindPoint::eCompute, *pipeline);
    cmd.bindDescriptorSets(vk::PipelineBindPoint::eCompute, *pipelineLayout, 0, set, {});
    if (!pushConstants.empty()) {
      cmd.pushConstants(*pipelineLayout, stage, 0, static_cast<std::uint32_t>(pushConstants.size()),
                        pushConstants.data());
    }
    // Rounds up to whole groups of 64: 520 invocations give 583 / 64 = 9 groups, which run 576
    // times, while 64 give exactly 1.
    cmd.dispatch((invocations + 63) / 64, 1, 1);
    // Host-coherent memory needs no invalidate, but the shader's writes must still be made
    // available to the host before the mapping below reads them.
    const vk::MemoryBarrier toHost(vk::AccessFlagBits::eShaderWrite, vk::AccessFlagBits::eHostRead);
    cmd.pipelineBarrier(vk::PipelineStageFlagBits::eComputeShader, vk::PipelineStageFlagBits::eHost,
                        {}, toHost, {}, {});
  });
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    const void* mapped = device.mapMemory(storage[i].memory(), 0, buffers[i]->size());
    std::memcpy(buffers[i]->data(), mapped, buffers[i]->size());
    device.unmapMemory(storage[i].memory());
  }
}

}  // namespace quarn::vulkan::testing
