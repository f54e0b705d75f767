/*
 * Converts between pixels of a projected raster, metres and latitude/longitude. Forward
 * conversions go through pixelToUnits() and then either scale by the unit factor or ask the local
 * system for a position; the reverse way inverts the pixel matrix and rounds only as its last
 * step. The free bearing functions work in metres and compare a raster's up direction with a
 * sampled true north. The local system and the unit factor are set together at construction and
 * must describe the same WKT.
 */
#include "Common/geoimage/GeoImageTransform.h"

#include <Eigen/Geometry>
#include <Eigen/LU>

#include <cmath>
#include <utility>

namespace quarn::geoimage {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
// Half the latitude span, in degrees, over which true north is sampled.
constexpr double kNorthSampleDegrees = 0.0001;
// Half the length, in metres, of the up vector measured on a raster.
constexpr double kUpSampleMeters = 10.0;

// Halves go away from zero; the constant just below 0.5 keeps values just
// below a half (0.49999999999999994 itself) from rounding up.
long roundHalfAwayFromZero(double value) {
  // The cast truncates towards zero, so the half added must carry the sign of the value: 2.4
  // becomes 2.9 and gives 2, while -2.6 becomes -3.1 and gives -3.
  return static_cast<long>(value + std::copysign(0.49999999999999994, value));
}

}  // namespace

GeoImageTransform::GeoImageTransform(const GeoImageTransformUnits& transform)
    : GeoImageTransform(transform, coordinates::ProjectedCoordinates(transform.getWkt())) {}

// m_unitFactor is read from the member, not from the parameter, which has been moved from by then.
// This needs m_localCS to stay declared before m_unitFactor.
GeoImageTransform::GeoImageTransform(const GeoImageTransformUnits& transform,
                                     coordinates::ProjectedCoordinates localCS)
    : GeoImageTransformUnits(transform),
      m_localCS(std::move(localCS)),
      m_unitFactor(m_localCS.unitFactor()) {}

GeoImageTransform GeoImageTransform::emptyGeoImageTransform() {
  return GeoImageTransform(GeoImageTransformUnits(std::string(), Eigen::Matrix3d::Zero(), 0, 0),
                           coordinates::ProjectedCoordinates());
}

double GeoImageTransform::gsdMeters() const { return getGsd(getPxToUnitsMatrix()) * m_unitFactor; }

Eigen::Vector2d GeoImageTransform::pixelToMeters(double row, double col) const {
  return pixelToUnits(row, col) * m_unitFactor;
}

coordinates::LatLng GeoImageTransform::pixelToLatLng(double row, double col) const {
  return m_localCS.unitsToLatLng(pixelToUnits(row, col));
}

std::pair<Eigen::Vector2d, Eigen::Vector2d> GeoImageTransform::getBoundingBoxMeters() const {
  const auto [first, second] = getBoundingBoxUnits();
  return {first * m_unitFactor, second * m_unitFactor};
}

coordinates::LatLng GeoImageTransform::centerLatLng() const {
  // Halving as double keeps the half pixel of odd sizes: 101 rows give 50.5, not 50.
  return pixelToLatLng(static_cast<double>(rows()) * 0.5, static_cast<double>(cols()) * 0.5);
}

Eigen::Vector2d GeoImageTransform::latLngToFloatingPixel(
    const coordinates::LatLng& position) const {
  const Eigen::Vector2d units = m_localCS.latLngToUnits(position);
  // The matrix must be invertible. With 0.5 m pixels and origin (690000, 5330000), the units
  // (690100, 5329950) give x = 200, y = 100.
  return (getPxToUnitsMatrix().inverse() * units.homogeneous()).hnormalized();
}

std::pair<long, long> GeoImageTransform::latLngToPixel(const coordinates::LatLng& position) const {
  const Eigen::Vector2d pixel = latLngToFloatingPixel(position);
  return {roundHalfAwayFromZero(pixel.x()), roundHalfAwayFromZero(pixel.y())};
}

std::pair<long, long> GeoImageTransform::operator()(const coordinates::LatLng& position) const {
  const auto [col, row] = latLngToPixel(position);
  return {row, col};
}

double bearingInLocalCS(const Eigen::Matrix3d& pxToMeters,
                        const coordinates::ProjectedCoordinates& cs) {
  // Rows that cover kUpSampleMeters: at 0.5 m per pixel this is 20 rows on each side of row 0.
  const double rowStep = kUpSampleMeters / getGsd(pxToMeters);
  const auto toMeters = [&](double row) {
    return Eigen::Vector2d((pxToMeters * Eigen::Vector3d(0.0, row, 1.0)).hnormalized());
  };
  const Eigen::Vector2d up = toMeters(-rowStep) - toMeters(rowStep);

  const coordinates::LatLng origin = cs.metersToLatLng(toMeters(0.0));
  // Moving only the latitude follows the meridian. The lengths of north and up need not match,
  // since atan2 depends only on the angle between them.
  const Eigen::Vector2d north = cs.latLngToMeters({origin.lat + kNorthSampleDegrees, origin.lng}) -
                                cs.latLngToMeters({origin.lat - kNorthSampleDegrees, origin.lng});

  // Cross product first, so that clockwise is positive: up (1, 0) against north (0, 1) gives
  // atan2(1, 0), or 90 degrees.
  const double degrees =
      std::atan2(up.x() * north.y() - up.y() * north.x(), up.dot(north)) * kDegreesPerRadian;
  // atan2 answers -180 for a negative zero cross product; the range is (-180, 180].
  return degrees == -180.0 ? 180.0 : degrees;
}

double bearingInLocalCS(const coordinates::LatLng& position,
                        const coordinates::ProjectedCoordinates& cs) {
  // A north-up raster with its corner at the position has grid north as its up direction.
  return bearingInLocalCS(makePxToUnitsMatrix(1.0, cs.latLngToMeters(position)), cs);
}

}  // namespace quarn::geoimage
