/*
 * Compares sample ranges exactly, with inequality defined as the negation of equality.
 */
#include "Velmora/ioimage/types/PixelRange.h"

namespace velmora::ioimage {

bool operator==(const PixelRange& a, const PixelRange& b) {
  return a.min == b.min && a.max == b.max;
}

bool operator!=(const PixelRange& a, const PixelRange& b) { return !(a == b); }

}  // namespace velmora::ioimage
