#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quarn::image {

// The kind of data in one layer. RED, GREEN and BLUE are the channels of an ordinary colour
// image; their *_NARROW twins are the same colours as narrow multispectral bands.
enum class BandType : std::int32_t {
  UNKNOWN = 0,
  NIR = 1,
  RED_EDGE = 2,
  RED = 3,
  RED_NARROW = 4,
  GREEN = 5,
  GREEN_NARROW = 6,
  BLUE = 7,
  BLUE_NARROW = 8,
  GRAY = 9,
  THERMAL_IR = 10,
  PANCHROMATIC = 11,
  GARBAGE = 12,
  ALPHA = 13,
  DSM = 14,
  CUSTOM = 15,
};

// Description of one layer. A default Band is {UNKNOWN, 0, 0, 0.0, ""}; zero means "not given"
// for the numeric fields.
struct Band {
  BandType type = BandType::UNKNOWN;
  std::int32_t centralWavelength = 0;  // nm
  std::int32_t bandwidth = 0;          // full width at half maximum, nm
  double exposureFactor = 0.0;         // of the capture that produced the band
  std::string name;                    // as the camera or file gives it; the label of a CUSTOM band
};

bool operator==(const Band& a, const Band& b);
bool operator!=(const Band& a, const Band& b);

// Band lists are in layer order. The index look-ups return bands.size() for "not found".

bool containsBand(const std::vector<Band>& bands, BandType type);

// True when any of types occurs in bands; false for an empty list of types.
bool containsBand(const std::vector<Band>& bands, const std::vector<BandType>& types);

// Index of the first band of that type.
std::size_t layerIndexByBandType(const std::vector<Band>& bands, BandType type);

// types are preferences: the first band of the first type that occurs wins, wherever it is in
// the list, so {GREEN, RED} with preferences {RED, GREEN} gives 1.
std::size_t layerIndexByBandType(const std::vector<Band>& bands,
                                 const std::vector<BandType>& types);

}  // namespace quarn::image
