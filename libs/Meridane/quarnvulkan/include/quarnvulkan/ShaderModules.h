#pragma once

// The GPU programs compiled into the executable at build time (nothing is read from disk at
// run time), and the cache that creates them on a device while an engine builds its
// pipelines.

#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include <vulkan/vulkan.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace quarn::vulkan {

/// SPIR-V modules by file name ("map.vert.spv"); each a whole number of 32-bit words.
using ShaderModuleTable = std::unordered_map<std::string, std::vector<std::uint8_t>>;

/// The renderer's 13 modules. Built on first use, then constant; any thread may read it.
ShaderModuleTable const& embeddedShaderModules();

/// A shader module made from one table entry; Vulkan failures raise vk::SystemError.
vk::UniqueShaderModule createShaderModule(vk::Device device, std::vector<std::uint8_t> const& code);

/// Creates each module once per cache. Lives on the thread that builds one engine and holds
/// modules of one device only; not safe for concurrent use.
class ShaderModuleCache {
 public:
  /// The module for `name`, created on `base.device()` on first request. A name that is not
  /// in the table raises std::out_of_range; a module the device refuses raises GpuError
  /// "Could not create shader module for <name>: <Vulkan error>". Neither leaves a module
  /// behind, so a later request tries again. The handle lives as long as the cache.
  vk::ShaderModule getShaderModule(VulkanBase& base, std::string const& name);

 private:
  std::unordered_map<std::string, vk::UniqueShaderModule> m_modules;
};

}  // namespace quarn::vulkan
