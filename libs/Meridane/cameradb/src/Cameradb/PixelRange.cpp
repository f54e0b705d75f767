/*
 * Turns the attributes of pixelValue elements into a table from pixel type to minimum and maximum.
 */
#include "Meridane/cameradb/include/cameradb/PixelRange.h"

#include <stdexcept>

#include "Common/utils/StringUtils.h"

namespace quarn::cameradb {

namespace {

// The message does not depend on the standard library's own wording.
const std::string& at(const std::map<std::string, std::string>& map, const std::string& key) {
  const auto it = map.find(key);
  if (it == map.end()) throw std::out_of_range("map::at:  key not found");
  return it->second;
}

}  // namespace

PixelRange pixelRangeFromAttributes(const std::vector<std::map<std::string, std::string>>& maps) {
  constexpr std::size_t kAttributeCount = 3;
  PixelRange range;
  for (const auto& map : maps) {
    // Elements with more or fewer attributes are skipped silently. With exactly three, a missing
    // key makes at() throw, which the caller turns into a refusal of the camera.
    if (map.size() != kAttributeCount) continue;
    const auto min = static_cast<float>(utils::stodFixedLocale(at(map, "min")));
    const auto max = static_cast<float>(utils::stodFixedLocale(at(map, "max")));
    range[at(map, "pixelType")] = {min, max};
  }
  return range;
}

}  // namespace quarn::cameradb
