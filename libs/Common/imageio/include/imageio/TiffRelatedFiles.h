#pragma once

#include <string>
#include <vector>

namespace quarn::imageio {

// Suffixes of the files that can sit beside a raster, each appended directly to the raster's
// path: ".ovr", ".ovr.lock", ".ovr1", ".aux.xml", ".aux.json", in this order.
std::vector<std::string> getTiffRelatedSuffixes();

// The raster's path followed by each suffix, in the same order. Names only: nothing on disk is
// looked at, so the names come back whether or not the files exist.
std::vector<std::string> getTiffRelatedFilenames(const std::string& path);

}  // namespace quarn::imageio
