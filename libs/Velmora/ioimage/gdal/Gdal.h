#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::gdal {

// Reference-counted set-up of GDAL: the first init() registers the drivers
// (GDAL does not list a file's folder when opening it), the finalize() that
// matches the last init() lists datasets still open on standard error and
// releases GDAL's process-wide state. Not thread-safe; a finalize() without
// a matching init() does nothing.
void init();
void finalize();

// The GDAL configuration option GDAL_DATA.
void setDataDirectory(const std::string& dir);
std::optional<std::string> getDataDirectory();

// The folders in which PROJ looks for its database, in order.
void setProjLibPaths(std::vector<std::string> paths);

}  // namespace velmora::gdal
