#pragma once

#include <memory>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Common/coordinates/LatLng.h"
#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/geoimage/GeolocatedImage.h"
#include "Common/geometry/GeometryGroup.h"
#include "Common/image/Image.h"

namespace quarn::geometry::testing {

// Half-metre pixels of WGS 84 / UTM zone 32N, pixel corner (0, 0) at (500000, 5200000).
inline geoimage::GeoImageTransformUnits utmTransform(long rows, long cols) {
  return geoimage::GeoImageTransformUnits(
      "EPSG:32632", geoimage::makePxToUnitsMatrix(0.5, Eigen::Vector2d(500000.0, 5200000.0)), rows,
      cols);
}

// An image of `layers` planes filled with `fill`, the last one an alpha layer when `alpha`.
template <typename T>
std::unique_ptr<geoimage::GeolocatedImage> makeImage(long rows, long cols, std::size_t layers,
                                                     T fill, bool alpha) {
  auto raster = std::make_unique<image::Image<T>>();
  raster->allocate(layers, rows, cols, true, fill);
  if (alpha && layers > 0) raster->layers.back().band.type = image::BandType::ALPHA;
  return std::make_unique<geoimage::GeolocatedImage>(std::move(raster), utmTransform(rows, cols));
}

template <typename T>
image::Image<T>& imageOf(geoimage::GeolocatedImage& image) {
  return image::imageCast<T>(image.getImage());
}

// A latitude/longitude polygon group whose ring runs through the given continuous pixel
// positions (row, column) of `transform`.
inline GeometryGroup<coordinates::LatLng> latLngPolygon(
    const geoimage::GeoImageTransform& transform,
    const std::vector<std::pair<double, double>>& pixels,
    GeometryType type = GeometryType::Polygon) {
  Geometry<coordinates::LatLng> geometry;
  geometry.type = type;
  Polygon<coordinates::LatLng> polygon;
  for (const auto& [row, col] : pixels) polygon.outer.push_back(transform.pixelToLatLng(row, col));
  geometry.polygons.push_back(polygon);
  return {{geometry}};
}

}  // namespace quarn::geometry::testing
