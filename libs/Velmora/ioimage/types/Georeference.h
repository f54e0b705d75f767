#pragma once

#include <iosfwd>
#include <string>

#include <Eigen/Geometry>

namespace velmora::ioimage {

// Pixel (column, row) to map coordinates; GDAL's geotransform gt[0..5] is the
// matrix [[gt1, gt2, gt0], [gt4, gt5, gt3]].
using GeoTransform = Eigen::Transform<double, 2, Eigen::AffineCompact>;

// The placement of a raster on the map.
struct Georeference {
  std::string wkt;  // coordinate system, as GDAL reports it
  GeoTransform transform = GeoTransform::Identity();
};

// The north-up transform of a raster whose top-left corner is at `topLeft`
// (map units) and whose square pixels are `gsd` map units wide.
GeoTransform makeGeoTiffTransform(const Eigen::Vector2d& topLeft, double gsd);

// "Coordinate system: <wkt> affine transformation: <2x3 matrix>"
std::ostream& operator<<(std::ostream& os, const Georeference& georeference);

}  // namespace velmora::ioimage
