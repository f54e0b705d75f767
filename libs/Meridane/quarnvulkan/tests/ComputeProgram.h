#pragma once

// Runs one of the test compute programs, which call the renderer's shader functions on
// lists of cases, so that those functions can be checked where no graphics pass reaches.

#include "Meridane/quarnvulkan/include/quarnvulkan/ShaderModules.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace quarn::vulkan::testing {

/// The test programs by file name ("median.comp.spv").
ShaderModuleTable const& testShaderModules();

/// A texture bound at binding 0, in the shader-read-only layout.
struct ComputeTexture {
  vk::ImageView view;
  vk::Sampler sampler;
};

/// Runs `module` once over `invocations` (work groups of 64): the optional texture at binding
/// 0, then one storage buffer per entry of `buffers` at the next bindings, whose contents go
/// in and come back; `pushConstants` are pushed at offset 0.
void runCompute(VulkanBase& base, std::string const& module, std::uint32_t invocations,
                std::vector<std::vector<std::uint8_t>*> const& buffers,
                std::optional<ComputeTexture> const& texture = std::nullopt,
                std::vector<std::uint8_t> const& pushConstants = {});

template <typename T>
std::vector<std::uint8_t> bytesOf(std::vector<T> const& values) {
  std::vector<std::uint8_t> bytes(values.size() * sizeof(T));
  std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

}  // namespace quarn::vulkan::testing
