/*
 * Gathers small helpers for Vulkan setup: querying instance layers and extensions, allocating
 * buffers with memory behind them, and turning result codes and packed versions into text.
 * createBuffer relies on findMemoryType to match a buffer's requirements with the device's memory
 * types. The functions keep no state between calls apart from a constant table of names.
 * Conditions detected here are thrown as GpuError, while failures of the Vulkan calls themselves
 * come out as vk::SystemError.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

#include "Common/utils/Log.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <sstream>
#include <unordered_map>

namespace quarn::vulkan {

namespace {

constexpr const char* kValidationLayer = "VK_LAYER_KHRONOS_validation";
constexpr const char* kPropertiesTwoExtension = "VK_KHR_get_physical_device_properties2";
constexpr const char* kPortabilityEnumerationExtension = "VK_KHR_portability_enumeration";

bool offersExtension(std::vector<vk::ExtensionProperties> const& offered, const char* name) {
  return std::any_of(offered.begin(), offered.end(), [name](vk::ExtensionProperties const& e) {
    return std::strcmp(e.extensionName, name) == 0;
  });
}

}  // namespace

bool loadVulkanDll() { return true; }

std::vector<const char*> getValidationLayers() { return {kValidationLayer}; }

bool checkValidationLayerSupport() {
  const std::vector<vk::LayerProperties> layers = vk::enumerateInstanceLayerProperties();
  return std::any_of(layers.begin(), layers.end(), [](vk::LayerProperties const& layer) {
    return std::strcmp(layer.layerName, kValidationLayer) == 0;
  });
}

// Requests only those of the two extensions the loader offers, so a missing one does not make
// instance creation fail. The returned pointers refer to string constants and stay valid for the
// whole run.
std::vector<const char*> getRequiredExtensions(bool* enumeratePortability) {
  const std::vector<vk::ExtensionProperties> offered = vk::enumerateInstanceExtensionProperties();
  std::vector<const char*> extensions;
  if (offersExtension(offered, kPropertiesTwoExtension)) {
    extensions.push_back(kPropertiesTwoExtension);
  }
  const bool portability = offersExtension(offered, kPortabilityEnumerationExtension);
  if (portability) {
    extensions.push_back(kPortabilityEnumerationExtension);
  }
  // The caller needs this answer to set the matching instance flag; passing null is allowed when
  // it is of no interest.
  if (enumeratePortability != nullptr) {
    *enumeratePortability = portability;
  }
  return extensions;
}

// Returns the lowest index that is both permitted by typeBits and has at least the required
// properties; extra properties do no harm. With typeBits 0b0110, type 0 is skipped even if its
// properties fit, and types 1 and 2 are tried in that order. Vulkan has at most 32 memory types,
// so the shift stays in range.
std::uint32_t findMemoryType(vk::PhysicalDevice physicalDevice, std::uint32_t typeBits,
                             vk::MemoryPropertyFlags required) {
  const vk::PhysicalDeviceMemoryProperties memory = physicalDevice.getMemoryProperties();
  for (std::uint32_t i = 0; i < memory.memoryTypeCount; ++i) {
    if ((typeBits & (1u << i)) != 0 &&
        (memory.memoryTypes[i].propertyFlags & required) == required) {
      return i;
    }
  }
  // Before throwing, the full list of types is logged, with a star on those typeBits permits, to
  // show whether the bits or the properties ruled them out.
  QUARN_LOG(log::LogLevel::ERROR) << "findMemoryType " << vk::to_string(required);
  for (std::uint32_t i = 0; i < memory.memoryTypeCount; ++i) {
    QUARN_LOG(log::LogLevel::ERROR) << ((typeBits & (1u << i)) != 0 ? "*" : " ") << i << " "
                                    << vk::to_string(memory.memoryTypes[i].propertyFlags);
  }
  throw GpuError("Could not find compatible memory type!");
}

// Gives the buffer an allocation of its own, bound at offset 0. The buffer has to come first
// because its requirements decide the memory type and size. If finding or allocating memory
// throws, the unique handle destroys the buffer.
std::pair<vk::UniqueBuffer, vk::UniqueDeviceMemory> createBuffer(
    vk::Device device, vk::PhysicalDevice physicalDevice, std::uint64_t size,
    vk::BufferUsageFlags usage, vk::MemoryPropertyFlags properties) {
  vk::UniqueBuffer buffer =
      device.createBufferUnique(vk::BufferCreateInfo({}, size, usage, vk::SharingMode::eExclusive));
  const vk::MemoryRequirements requirements = device.getBufferMemoryRequirements(*buffer);
  vk::UniqueDeviceMemory memory = device.allocateMemoryUnique(vk::MemoryAllocateInfo(
      requirements.size, findMemoryType(physicalDevice, requirements.memoryTypeBits, properties)));
  device.bindBufferMemory(*buffer, *memory, 0);
  return {std::move(buffer), std::move(memory)};
}

// Narrows without silent wrapping: 4294967295 passes, and 4294967296 throws instead of becoming 0.
std::uint32_t asU32(std::uint64_t value) {
  if (value > std::numeric_limits<std::uint32_t>::max()) {
    throw GpuError("asU32: value out of range: " + std::to_string(value));
  }
  return static_cast<std::uint32_t>(value);
}

std::string toString(vk::SystemError const& error) {
  // The names this renderer reports, fixed here rather than taken from Vulkan-Hpp, whose
  // names change as codes are promoted between extensions and core versions.
  static const std::unordered_map<std::int32_t, const char*> kNames = {
      {0, "Success"},
      {1, "NotReady"},
      {2, "Timeout"},
      {3, "EventSet"},
      {4, "EventReset"},
      {5, "Incomplete"},
      {-1, "ErrorOutOfHostMemory"},
      {-2, "ErrorOutOfDeviceMemory"},
      {-3, "ErrorInitializationFailed"},
      {-4, "ErrorDeviceLost"},
      {-5, "ErrorMemoryMapFailed"},
      {-6, "ErrorLayerNotPresent"},
      {-7, "ErrorExtensionNotPresent"},
      {-8, "ErrorFeatureNotPresent"},
      {-9, "ErrorIncompatibleDriver"},
      {-10, "ErrorTooManyObjects"},
      {-11, "ErrorFormatNotSupported"},
      {-12, "ErrorFragmentedPool"},
      {-13, "ErrorUnknown"},
      {-1000069000, "ErrorOutOfPoolMemory"},
      {-1000072003, "ErrorInvalidExternalHandle"},
      {-1000161000, "ErrorFragmentation"},
      {-1000257000, "ErrorInvalidOpaqueCaptureAddress"},
      {-1000000000, "ErrorSurfaceLostKHR"},
      {-1000000001, "ErrorNativeWindowInUseKHR"},
      {1000001003, "SuboptimalKHR"},
      {-1000001004, "ErrorOutOfDateKHR"},
      {-1000003001, "ErrorIncompatibleDisplayKHR"},
      {-1000011001, "ErrorValidationFailedEXT"},
      {-1000012000, "ErrorInvalidShaderNV"},
      {-1000158000, "ErrorInvalidDrmFormatModifierPlaneLayoutEXT"},
      {-1000174001, "ErrorNotPermittedEXT"},
      {1000268000, "ThreadIdleKHR"},
      {1000268001, "ThreadDoneKHR"},
      {1000268002, "OperationDeferredKHR"},
      {1000268003, "OperationNotDeferredKHR"},
      {1000297000, "PipelineCompileRequiredEXT"},
  };
  const std::int32_t code = error.code().value();
  const auto found = kNames.find(code);
  if (found != kNames.end()) {
    return found->second;
  }
  std::ostringstream text;
  // Codes absent from the table are printed as their unsigned 32-bit pattern, so -14 becomes
  // "invalid ( fffffff2 )".
  text << "invalid ( " << std::hex << static_cast<std::uint32_t>(code) << " )";
  return text.str();
}

std::string versionToString(std::uint32_t version, std::uint32_t vendorId) {
  constexpr std::uint32_t kFourPartVendor = 0x10DE;
  std::ostringstream text;
  if (vendorId == kFourPartVendor) {
    text << (version >> 22) << "." << ((version >> 14) & 0xFF) << "." << ((version >> 6) & 0xFF)
         << "." << (version & 0x3F);
  } else {
    text << (version >> 22) << "." << ((version >> 12) & 0x3FF) << "." << (version & 0xFFF);
  }
  return text.str();
}

}  // namespace quarn::vulkan
