/*
 * Builds the north-up pixel-to-map transform and prints a georeference.
 */
#include "Velmora/ioimage/types/Georeference.h"

#include <ostream>

namespace velmora::ioimage {

GeoTransform makeGeoTiffTransform(const Eigen::Vector2d& topLeft, double gsd) {
  GeoTransform transform;
  // Eigen fills the 2x3 matrix row by row; the row step is negative because map y falls as the row
  // number grows.
  transform.matrix() << gsd, 0.0, topLeft.x(), 0.0, -gsd, topLeft.y();
  return transform;
}

std::ostream& operator<<(std::ostream& os, const Georeference& georeference) {
  return os << "Coordinate system: " << georeference.wkt
            << " affine transformation: " << georeference.transform.matrix();
}

}  // namespace velmora::ioimage
