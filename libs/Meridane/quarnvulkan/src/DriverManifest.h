#pragma once

#include <string>

namespace quarn::vulkan {

/// The Vulkan driver manifest that the application ships in its own resource folder, for the
/// platforms whose Vulkan runs through a bundled portability driver: on macOS
/// `vulkanResourceFolder` + "/icd.d/MoltenVK_icd.json". Empty everywhere else (Linux uses
/// the drivers that the system loader finds), and then start-up must leave VK_ICD_FILENAMES
/// alone. Nothing in this library sets that variable; start-up does, before the first
/// Vulkan call, and only with a non-empty answer.
std::string bundledDriverManifest(std::string const& vulkanResourceFolder);

}  // namespace quarn::vulkan
