#include "Common/coordinates/Gdal.h"

#include <ogr_srs_api.h>

namespace quarn::gdal {

void setProjShareDir(const std::string& path) {
  const char* const paths[] = {path.c_str(), nullptr};
  OSRSetPROJSearchPaths(paths);
}

void osrCleanup() { OSRCleanup(); }

}  // namespace quarn::gdal
