/*
 * Compares image properties field by field and prints them on one line.
 */
#include "Velmora/ioimage/types/ImageProperties.h"

#include <ostream>

namespace velmora::ioimage {

bool operator==(const ImageProperties& a, const ImageProperties& b) {
  // Inequality is defined through this comparison, so a field added to the struct has to be added
  // here alone.
  return a.pixelType == b.pixelType && a.width == b.width && a.height == b.height &&
         a.channels == b.channels;
}

bool operator!=(const ImageProperties& a, const ImageProperties& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& os, const ImageProperties& properties) {
  // A scoped enumeration has no stream output of its own, hence the cast; UInt16 prints as 2.
  return os << "Pixel type: " << static_cast<int>(properties.pixelType)
            << " width: " << properties.width << " height: " << properties.height
            << " channels: " << properties.channels;
}

}  // namespace velmora::ioimage
