/*
 * The platform is settled at compile time, and the path is joined as text without checking the
 * file.
 */
#include "Meridane/quarnvulkan/src/DriverManifest.h"

namespace quarn::vulkan {

std::string bundledDriverManifest(std::string const& vulkanResourceFolder) {
#if defined(__APPLE__)
  return vulkanResourceFolder + "/icd.d/MoltenVK_icd.json";
#else
  (void)vulkanResourceFolder;
  return {};
#endif
}

}  // namespace quarn::vulkan
