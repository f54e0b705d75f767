/*
 * Projects positions onto the map's pixel grid along one path: a position becomes a point of the
 * flat unit square, the origin's point is subtracted, and the difference is multiplied by the
 * pixel factor. The list functions run through mapPoints, and the functions for one QGeoCoordinate
 * wrap it in a list of one and take the same way. A position that is out of range travels on as
 * NaN instead of as an exception, until rounding to int turns it into 0. computeMatrix applies the
 * same pixel factor to a homography.
 */
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"

#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"

#include "Common/utils/Log.h"
#include "Meridane/flatearth/FlatEarth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace helpers::coordinates {

using quarn::coordinates::LatLng;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Halves away from zero; the saturation and the NaN case keep the conversion
// to int defined for far-away or missing positions at high zoom levels.
int roundToInt(double value) {
  // NaN has to be caught first: std::round and std::clamp would both pass it on to the cast.
  if (std::isnan(value)) {
    return 0;
  }
  // Both limits of int are exact as doubles, so clamping before the cast is enough: 2.5 gives 3,
  // -2.5 gives -3 and 3e9 gives 2147483647.
  return static_cast<int>(std::clamp(std::round(value),
                                     static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

QPointF nanPoint() { return {kNaN, kNaN}; }

// Map points of positions relative to origin, each position read through
// toLatLng.
template <typename Positions, typename ToLatLng>
QVector<QPointF> mapPoints(double zoom, const LatLng& origin, const Positions& positions,
                           ToLatLng toLatLng) {
  // The origin is projected once for the whole list. If that fails, each point becomes NaN, while
  // a bad position in the list spoils just its own point.
  const Eigen::Vector2d originUnit = latLngToSquareUnitEarthTopLeft(origin);
  const double factor = squareUnitToPixelFactor(zoom);
  QVector<QPointF> points;
  points.reserve(static_cast<int>(positions.size()));
  for (const auto& position : positions) {
    points.append(convertLatLngToPoint(originUnit, factor, toLatLng(position)));
  }
  return points;
}

}  // namespace

// Zoom 0 gives 2^8 = 256 and zoom 3 gives 2^11 = 2048; fractional zooms work as well.
double squareUnitToPixelFactor(double zoom) { return std::exp2(zoom + 8.0); }

Eigen::Vector2d latLngToSquareUnitEarthTopLeft(const LatLng& position) {
  try {
    // The namespace must stay in this call, since the bare name would find this wrapper itself and
    // recurse.
    return quarn::flatearth::latLngToSquareUnitEarthTopLeft(position);
  } catch (const std::out_of_range& e) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "Failed to convert coordinate from latlng " << position.lat << ", " << position.lng
        << ": " << e.what();
    return {kNaN, kNaN};
  }
}

QPointF convertLatLngToPoint(const Eigen::Vector2d& originUnit, double factor,
                             const LatLng& position) {
  // With the origin at x = 0.5, a position at x = 0.75 and factor 256, the map point has x = 64. A
  // NaN on either side carries through.
  const Eigen::Vector2d point = (latLngToSquareUnitEarthTopLeft(position) - originUnit) * factor;
  return {point.x(), point.y()};
}

Eigen::Vector2<long> convertLatLngToPixel(const Eigen::Vector2d& originUnit, double factor,
                                          const LatLng& position) {
  const QPointF point = convertLatLngToPoint(originUnit, factor, position);
  return {roundToInt(point.x()), roundToInt(point.y())};
}

QVector<QPointF> latLngToMapPoints(double zoom, const LatLng& origin,
                                   const std::vector<LatLng>& positions) {
  return mapPoints(zoom, origin, positions, [](const LatLng& position) { return position; });
}

QVector<QPointF> geoCoordinatesToMapPoints(double zoom, const QGeoCoordinate& topLeft,
                                           const QList<QGeoCoordinate>& coordinates) {
  // The result is empty just for an invalid topLeft or an empty list; otherwise point i belongs to
  // coordinate i, which index lookups by callers depend on.
  if (!topLeft.isValid()) {
    return {};
  }
  return mapPoints(zoom, geoCoordToLatLng(topLeft), coordinates, geoCoordToLatLng);
}

QVector<QPointF> geoCoordinatesToMapPoints(double zoom, const QGeoCoordinate& topLeft,
                                           const QList<QVariant>& coordinates) {
  // Tested here as well, so that the variants are not converted for nothing.
  if (!topLeft.isValid()) {
    return {};
  }
  return geoCoordinatesToMapPoints(zoom, topLeft, toGeoCoordinates(coordinates));
}

QPointF geoCoordinateToMapPixelPoint(double zoom, const QGeoCoordinate& topLeft,
                                     const QGeoCoordinate& coordinate) {
  const QVector<QPointF> points = geoCoordinatesToMapPoints(zoom, topLeft, {coordinate});
  // One coordinate gives one point, so an empty list here means an invalid topLeft, and first()
  // must not be called on it.
  return points.isEmpty() ? nanPoint() : points.first();
}

QPoint geoCoordinateToMapPixel(double zoom, const QGeoCoordinate& topLeft,
                               const QGeoCoordinate& coordinate) {
  const QPointF point = geoCoordinateToMapPixelPoint(zoom, topLeft, coordinate);
  return {roundToInt(point.x()), roundToInt(point.y())};
}

void geoPolygonToMapPixelPolygon(double zoom, const QGeoCoordinate& topLeft,
                                 const QGeoPolygon& polygon, QPolygonF& out) {
  // This bypasses the topLeft check of the list functions: an invalid topLeft gives one NaN point
  // per path coordinate, not an empty polygon.
  out = mapPoints(zoom, geoCoordToLatLng(topLeft), polygon.path(), geoCoordToLatLng);
}

// An image point (x, y) gets w = s20 * x + s21 * y + s22, and dividing by w completes the
// projection. The homography's constant column therefore moves to the matrix's fourth column.
QMatrix4x4 computeMatrix(const Eigen::Matrix3d& homography, double zoom) {
  const Eigen::Matrix3d s =
      quarn::flatearth::scaleHomography(homography, squareUnitToPixelFactor(zoom));
  const auto f = [&s](int row, int col) { return static_cast<float>(s(row, col)); };
  // The element-wise constructor marks the matrix as general, so Qt never
  // takes its identity or translation shortcuts for a projective transform.
  return QMatrix4x4(f(0, 0), f(0, 1), 0.0f, f(0, 2),  //
                    f(1, 0), f(1, 1), 0.0f, f(1, 2),  //
                    0.0f, 0.0f, 0.0f, 0.0f,           //
                    f(2, 0), f(2, 1), 0.0f, f(2, 2));
}

}  // namespace helpers::coordinates
