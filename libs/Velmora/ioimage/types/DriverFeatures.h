#pragma once

#include <cstdint>

namespace velmora::ioimage {

// Optional work asked of an image reader; a set of flags. Callers outside the
// library pass the empty set (DriverFeatures{} or DriverFeatures::None).
enum class DriverFeatures : std::uint32_t {
  None = 0,
  ReadRegion = 1,        // a rectangle of the image is read
  ReadGeoreference = 2,  // the file's georeference is attached to the metadata
};

constexpr DriverFeatures operator|(DriverFeatures a, DriverFeatures b) {
  return DriverFeatures(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr DriverFeatures operator&(DriverFeatures a, DriverFeatures b) {
  return DriverFeatures(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

// True when `features` holds every flag of `flags`.
constexpr bool hasFeatures(DriverFeatures features, DriverFeatures flags) {
  return (features & flags) == flags;
}

}  // namespace velmora::ioimage
