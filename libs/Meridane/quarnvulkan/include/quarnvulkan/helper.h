#pragma once

// Free functions shared by every part of the GPU renderer: memory-type choice, buffer
// creation, narrowing to the 32-bit sizes Vulkan takes, and the names of Vulkan results.

#include <vulkan/vulkan.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quarn::vulkan {

/// Whether the Vulkan loader can be used. The loader is linked at build time, so always true.
bool loadVulkanDll();

/// The layer names of Vulkan validation: "VK_LAYER_KHRONOS_validation" only. Setup enables
/// no layer itself; tests and development runs enable it through VK_INSTANCE_LAYERS.
std::vector<const char*> getValidationLayers();

/// True when the loader offers the validation layer.
bool checkValidationLayerSupport();

/// Instance extensions to enable, each only when the loader offers it:
/// "VK_KHR_get_physical_device_properties2" (needed by the portability subset) and
/// "VK_KHR_portability_enumeration", without which current loaders hide portability
/// drivers such as the one shipped on macOS. `enumeratePortability` is set when the latter
/// is in the list, so that instance creation can ask for those drivers to be listed.
std::vector<const char*> getRequiredExtensions(bool* enumeratePortability = nullptr);

/// The first memory type index whose bit is set in `typeBits` and whose flags contain every
/// flag of `required`. Logs the memory-type table at ERROR and throws GpuError "Could not
/// find compatible memory type!" when there is none.
std::uint32_t findMemoryType(vk::PhysicalDevice physicalDevice, std::uint32_t typeBits,
                             vk::MemoryPropertyFlags required);

/// A buffer of `size` bytes (exclusive sharing) with memory from `findMemoryType` bound at
/// offset 0. Vulkan failures raise vk::SystemError; what was already made is released.
std::pair<vk::UniqueBuffer, vk::UniqueDeviceMemory> createBuffer(
    vk::Device device, vk::PhysicalDevice physicalDevice, std::uint64_t size,
    vk::BufferUsageFlags usage, vk::MemoryPropertyFlags properties);

/// `value` as the 32-bit count Vulkan takes; GpuError "asU32: value out of range: <value>"
/// above 4294967295.
std::uint32_t asU32(std::uint64_t value);

/// The name of the Vulkan result code that `error` carries ("ErrorOutOfDeviceMemory"), or
/// "invalid ( <code in lower-case hexadecimal> )" for a code this renderer does not name.
std::string toString(vk::SystemError const& error);

/// major.minor.patch of a packed Vulkan version; for the vendor id 0x10DE the driver version
/// is written in that vendor's four-part packing instead.
std::string versionToString(std::uint32_t version, std::uint32_t vendorId = 0);

}  // namespace quarn::vulkan
