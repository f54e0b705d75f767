/*
 * Runs one-off GPU work for tests and copies image layers to and from mapped staging memory. A
 * layer starts at its number times layerStride. The copies neither flush nor invalidate, so the
 * memory must be host-visible and host-coherent, and GPU work touching it must have finished,
 * which submitOnce ensures by waiting.
 */
#include "Meridane/quarnvulkan/testing/Commands.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"

#include <cstring>

namespace quarn::vulkan::testing {

void submitOnce(VulkanBase& base, std::function<void(vk::CommandBuffer)> const& record) {
  vk::Device device = base.device();
  vk::UniqueCommandPool pool = device.createCommandPoolUnique(
      vk::CommandPoolCreateInfo({}, base.queueFamilyIndex(QueueType::Graphics)));
  // Declared after the pool, so the command buffer is freed before the pool it came from.
  std::vector<vk::UniqueCommandBuffer> buffers = device.allocateCommandBuffersUnique(
      vk::CommandBufferAllocateInfo(*pool, vk::CommandBufferLevel::ePrimary, 1));
  vk::CommandBuffer cmd = *buffers[0];
  cmd.begin(vk::CommandBufferBeginInfo(vk::CommandBufferUsageFlagBits::eOneTimeSubmit));
  record(cmd);
  cmd.end();
  vk::UniqueFence fence = device.createFenceUnique({});
  base.getQueue(QueueType::Graphics, 0).submit(vk::SubmitInfo({}, {}, cmd), *fence);
  // The timeout is in nanoseconds, 60 s here. Vulkan-Hpp returns a timeout as a result instead of
  // throwing it, hence the explicit check.
  if (device.waitForFences(*fence, VK_TRUE, 60'000'000'000ull) != vk::Result::eSuccess) {
    throw GpuError("Time out");
  }
}

void writeLayer(VulkanBase& base, Image::Buffer& staging, std::uint64_t layer, const void* data,
                std::size_t bytes) {
  void* mapped = base.device().mapMemory(*staging.memory, layer * staging.layerStride, bytes);
  std::memcpy(mapped, data, bytes);
  base.device().unmapMemory(*staging.memory);
}

std::vector<std::uint8_t> readLayer(VulkanBase& base, Image::Buffer const& staging,
                                    std::uint64_t layer, std::size_t bytes) {
  std::vector<std::uint8_t> data(bytes);
  const void* mapped = base.device().mapMemory(*staging.memory, layer * staging.layerStride, bytes);
  std::memcpy(data.data(), mapped, bytes);
  base.device().unmapMemory(*staging.memory);
  return data;
}

}  // namespace quarn::vulkan::testing
