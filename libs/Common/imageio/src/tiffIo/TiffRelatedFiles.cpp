/*
 * Builds the names of the files that may accompany a raster, by appending each fixed suffix to its
 * whole path, as a.tif.ovr.
 */
#include "Common/imageio/include/imageio/TiffRelatedFiles.h"

namespace quarn::imageio {

std::vector<std::string> getTiffRelatedSuffixes() {
  return {".ovr", ".ovr.lock", ".ovr1", ".aux.xml", ".aux.json"};
}

std::vector<std::string> getTiffRelatedFilenames(const std::string& path) {
  std::vector<std::string> names;
  for (const std::string& suffix : getTiffRelatedSuffixes()) {
    names.push_back(path + suffix);
  }
  return names;
}

}  // namespace quarn::imageio
