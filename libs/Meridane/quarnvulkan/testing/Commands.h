#pragma once

#include "Meridane/quarnvulkan/include/quarnvulkan/Image.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include <vulkan/vulkan.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace quarn::vulkan::testing {

/// Records commands into a fresh command buffer, submits them to graphics queue 0 and waits
/// for them to finish (60 s at most, else GpuError).
void submitOnce(VulkanBase& base, std::function<void(vk::CommandBuffer)> const& record);

/// Copies `data` into the staging memory of `layer`.
void writeLayer(VulkanBase& base, Image::Buffer& staging, std::uint64_t layer, const void* data,
                std::size_t bytes);

/// The first `bytes` bytes of the staging memory of `layer`.
std::vector<std::uint8_t> readLayer(VulkanBase& base, Image::Buffer const& staging,
                                    std::uint64_t layer, std::size_t bytes);

template <typename T>
std::vector<T> readLayerAs(VulkanBase& base, Image::Buffer const& staging, std::uint64_t layer,
                           std::size_t count) {
  const std::vector<std::uint8_t> bytes = readLayer(base, staging, layer, count * sizeof(T));
  std::vector<T> values(count);
  std::memcpy(values.data(), bytes.data(), bytes.size());
  return values;
}

}  // namespace quarn::vulkan::testing
