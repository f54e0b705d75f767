#pragma once

#include <string>

// The folder of read-only resources shipped beside the executable:
// <executable folder>/../Resources, in the cleaned form of
// velmora::sys::file::Path (so /App.app/Contents/MacOS/App gives
// /App.app/Contents/Resources). Recomputed on every call; existence is not
// checked. Each throws boost::system::system_error when the executable's
// location cannot be determined. Any thread may call them.
namespace quarn::utils {

std::string resourceBasePath();
std::string projResourcePath();    // resource base joined with "proj"
std::string gdalResourcePath();    // resource base joined with "gdal"
std::string vulkanResourcePath();  // resource base joined with "vulkan"

}  // namespace quarn::utils
