#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarn::cameradb {

using PixelRange = std::unordered_map<std::string, std::pair<float, float>>;

// The raw value range per pixel type of a camera's pixelValue attribute maps. Maps of exactly
// three attributes are read (a later map of the same pixel type wins), others are skipped.
// Throws std::out_of_range "map::at:  key not found" when a map of three attributes lacks
// min, max or pixelType.
PixelRange pixelRangeFromAttributes(const std::vector<std::map<std::string, std::string>>& maps);

}  // namespace quarn::cameradb
