/*
 * Compares bands and finds them in a list by their type. The look-ups all come down to the linear
 * scan in the single-type layerIndexByBandType, which yields bands.size() when nothing matches, so
 * a result has to be checked against that size before it is used as an index.
 */
#include "Common/image/Band.h"

#include <algorithm>

namespace quarn::image {

bool operator==(const Band& a, const Band& b) {
  // The exposure factors are compared exactly, with no tolerance, so a band whose factor is NaN is
  // not even equal to itself.
  return a.type == b.type && a.centralWavelength == b.centralWavelength &&
         a.bandwidth == b.bandwidth && a.exposureFactor == b.exposureFactor && a.name == b.name;
}

bool operator!=(const Band& a, const Band& b) { return !(a == b); }

bool containsBand(const std::vector<Band>& bands, BandType type) {
  return layerIndexByBandType(bands, type) != bands.size();
}

bool containsBand(const std::vector<Band>& bands, const std::vector<BandType>& types) {
  return std::any_of(types.begin(), types.end(),
                     [&](BandType type) { return containsBand(bands, type); });
}

std::size_t layerIndexByBandType(const std::vector<Band>& bands, BandType type) {
  const auto found =
      std::find_if(bands.begin(), bands.end(), [&](const Band& band) { return band.type == type; });
  return static_cast<std::size_t>(found - bands.begin());
}

std::size_t layerIndexByBandType(const std::vector<Band>& bands,
                                 const std::vector<BandType>& types) {
  for (BandType type : types) {
    const std::size_t index = layerIndexByBandType(bands, type);
    if (index != bands.size()) return index;
  }
  return bands.size();
}

}  // namespace quarn::image
