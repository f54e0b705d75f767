/*
 * Keeps two process-wide strings behind private accessors; the setters overwrite them and the
 * getters return copies.
 */
#include "Common/utils/ProductInfo.h"

namespace quarn::product_info {

namespace {

// A function-local static is built on the first call, so even code running during static
// initialisation finds the default.
std::string& applicationName() {
  static std::string name = "VelmoraOstrel";
  return name;
}

std::string& formattedVersionString() {
  static std::string version = "00.00.00+0 (0000000)";
  return version;
}

}  // namespace

void setApplicationName(const std::string& name) { applicationName() = name; }

std::string getApplicationName() { return applicationName(); }

void setFormattedVersionString(const std::string& version) { formattedVersionString() = version; }

std::string getFormattedVersionString() { return formattedVersionString(); }

}  // namespace quarn::product_info
