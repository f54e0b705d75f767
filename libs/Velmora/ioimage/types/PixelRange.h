#pragma once

namespace velmora::ioimage {

// A range of sample values.
struct PixelRange {
  float min = 0.0f;
  float max = 0.0f;
};

// Float equality of both ends: a range holding a NaN equals nothing, itself
// included.
bool operator==(const PixelRange& a, const PixelRange& b);
bool operator!=(const PixelRange& a, const PixelRange& b);

}  // namespace velmora::ioimage
