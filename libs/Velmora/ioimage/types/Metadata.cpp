/*
 * Compares and prints the description of a read image through the operators of its members.
 */
#include "Velmora/ioimage/types/Metadata.h"

#include <ostream>

namespace velmora::ioimage {

bool operator==(const Metadata& a, const Metadata& b) {
  return a.properties == b.properties && a.topLeft == b.topLeft;
}

std::ostream& operator<<(std::ostream& os, const Metadata& metadata) {
  os << "Image properties: " << metadata.properties
     << " top left corner of full image: " << metadata.topLeft.x << "," << metadata.topLeft.y;
  // Dereferencing an empty optional is undefined, so this test has to come first.
  if (metadata.georeference) {
    return os << " georeference: " << *metadata.georeference;
  }
  return os << " not georeferenced";
}

}  // namespace velmora::ioimage
