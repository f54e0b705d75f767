/*
 * Turns embedded shader bytes into Vulkan modules and caches them by name, so each is built once
 * and the cache keeps ownership.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/ShaderModules.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"

#include <cstring>

namespace quarn::vulkan {

vk::UniqueShaderModule createShaderModule(vk::Device device,
                                          std::vector<std::uint8_t> const& code) {
  // The table holds bytes; Vulkan takes aligned 32-bit words.
  std::vector<std::uint32_t> words(code.size() / 4);
  // Division rounds down: 10 bytes would give 2 words and copy 8.
  std::memcpy(words.data(), code.data(), words.size() * 4);
  return device.createShaderModuleUnique(vk::ShaderModuleCreateInfo({}, words));
}

vk::ShaderModule ShaderModuleCache::getShaderModule(VulkanBase& base, std::string const& name) {
  vk::UniqueShaderModule& entry = m_modules[name];
  // The returned handle is only borrowed and dies with the cache.
  if (entry) return *entry;
  std::vector<std::uint8_t> const& code = embeddedShaderModules().at(name);
  try {
    entry = createShaderModule(base.device(), code);
  } catch (vk::SystemError const& error) {
    // Drops the empty entry that operator[] inserted.
    m_modules.erase(name);
    throw GpuError("Could not create shader module for " + name + ": " + error.what());
  }
  return *entry;
}

}  // namespace quarn::vulkan
