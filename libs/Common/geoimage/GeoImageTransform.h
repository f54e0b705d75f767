#pragma once

#include "Common/coordinates/LatLng.h"
#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/geoimage/GeoImageTransformUnits.h"

#include <Eigen/Core>

#include <utility>

namespace quarn::geoimage {

// A georeference whose system is projected, held ready for conversions between
// pixels, metres and latitude/longitude. Pixel conventions as for
// GeoImageTransformUnits.
//
// Thread safety: conversions of one object may run on several threads at once,
// since each goes through the local system, which serialises its own library
// calls.
class GeoImageTransform : public GeoImageTransformUnits {
 public:
  // Builds the local system from the WKT once. Throws what
  // ProjectedCoordinates(std::string) throws: std::runtime_error for a text
  // that does not import or names a non-projected system.
  explicit GeoImageTransform(const GeoImageTransformUnits& transform);

  // Empty WKT, zero matrix, 0 x 0, the default local system (WGS 84 / UTM 32N)
  // and a unit factor of 1.
  static GeoImageTransform emptyGeoImageTransform();

  const coordinates::ProjectedCoordinates& getLocalCS() const { return m_localCS; }

  // Metres per pixel (NaN for a zero matrix).
  double gsdMeters() const;
  // Metres along the local system's axes.
  Eigen::Vector2d pixelToMeters(double row, double col) const;
  coordinates::LatLng pixelToLatLng(double row, double col) const;
  // getBoundingBoxUnits() in metres, same corner order.
  std::pair<Eigen::Vector2d, Eigen::Vector2d> getBoundingBoxMeters() const;
  // The position of the middle of the extent, (rows / 2, cols / 2).
  coordinates::LatLng centerLatLng() const;

  // The continuous pixel position (x = column, y = row) of a position, not
  // rounded. The integer forms round halves away from zero, so a position in
  // the middle of a pixel gives that pixel's lower-right corner index.
  // All three throw std::out_of_range "Latitude must be in range [-90, 90]".
  Eigen::Vector2d latLngToFloatingPixel(const coordinates::LatLng& position) const;
  // (column, row).
  std::pair<long, long> latLngToPixel(const coordinates::LatLng& position) const;
  // (row, column).
  std::pair<long, long> operator()(const coordinates::LatLng& position) const;

 private:
  GeoImageTransform(const GeoImageTransformUnits& transform,
                    coordinates::ProjectedCoordinates localCS);

  coordinates::ProjectedCoordinates m_localCS;
  double m_unitFactor = 1.0;
};

// Angle in degrees from true north to the up direction (decreasing rows) of a
// raster whose matrix sends pixels to metres of `cs`, taken at pixel (0, 0);
// positive clockwise, within (-180, 180].
double bearingInLocalCS(const Eigen::Matrix3d& pxToMeters,
                        const coordinates::ProjectedCoordinates& cs);
// Angle in degrees from true north to the grid north of `cs` at `position`,
// positive clockwise.
double bearingInLocalCS(const coordinates::LatLng& position,
                        const coordinates::ProjectedCoordinates& cs);

}  // namespace quarn::geoimage
