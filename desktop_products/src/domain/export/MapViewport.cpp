/*
 * Converts between geographic coordinates and pixels of a viewport, by way of a unit square that
 * holds the whole Mercator world, x growing eastwards and y southwards from the top left. The
 * camera's centre is kept in that square, and a conversion scales the distance from it by the
 * zoom's pixels per unit and counts from the viewport's middle. Fitting a rectangle and finding
 * the visible region use the same square, so results depend on both the camera and the viewport's
 * size, except that fitting ignores the current camera.
 */
#include "domain/export/MapViewport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// The centre's unit position is stored along with it and read by the conversions, so the two must
// change together.
void MapViewport::setCamera(const QGeoCoordinate& center, double zoomLevel) {
  m_center = center;
  m_zoomLevel = zoomLevel;
  m_centerUnit = toUnit(center);
}

Eigen::Vector2d MapViewport::toUnit(const QGeoCoordinate& coordinate) {
  QGeoCoordinate clamped = coordinate;
  // Mercator's y grows without bound towards the poles; the clamp keeps it finite.
  clamped.setLatitude(std::clamp(coordinate.latitude(), -kMaxLatitude, kMaxLatitude));
  return helpers::coordinates::latLngToSquareUnitEarthTopLeft(
      helpers::coordinates::geoCoordToLatLng(clamped));
}

QGeoCoordinate MapViewport::fromUnit(double x, double y) {
  double latitude;
  if (y < 0.0) {
    latitude = 90.0;
  } else if (y > 1.0) {
    latitude = -90.0;
  } else {
    // Inverse Mercator: y = 0.5 gives atan(1), 45 degrees, which doubled and less 90 is the
    // equator. At y = 0 the result is about 85.05, and beyond the square the latitude jumps to the
    // pole.
    latitude = (2.0 * std::atan(std::exp(kPi * (1.0 - 2.0 * y))) - kPi / 2.0) * 180.0 / kPi;
  }
  // Whole turns are dropped: x = 1.25 becomes 0.25, longitude -90. Since x = 1 becomes 0, the
  // antimeridian comes out as -180 and never as 180.
  double wrapped = x - std::floor(x);  // [0, 1)
  return QGeoCoordinate(latitude, wrapped * 360.0 - 180.0);
}

double MapViewport::pixelsPerUnit() const {
  return helpers::coordinates::squareUnitToPixelFactor(m_zoomLevel);
}

QPointF MapViewport::coordinateToItemPosition(const QGeoCoordinate& coordinate) const {
  Eigen::Vector2d unit = toUnit(coordinate);
  // The map's own wrap: only a centre off the world's middle moves points.
  if (m_centerUnit.x() < 0.5 && unit.x() - m_centerUnit.x() > 0.5) {
    // With the centre at 0.1, a point at 0.9 moves to -0.1, which is 0.2 to the west instead of
    // 0.8 to the east.
    unit.x() -= 1.0;
  } else if (m_centerUnit.x() > 0.5 && unit.x() - m_centerUnit.x() < -0.5) {
    unit.x() += 1.0;
  }
  const Eigen::Vector2d offset = (unit - m_centerUnit) * pixelsPerUnit();
  return {offset.x() + m_size.width() / 2.0, offset.y() + m_size.height() / 2.0};
}

QGeoCoordinate MapViewport::itemPositionToCoordinate(const QPointF& position) const {
  const double scale = pixelsPerUnit();
  return fromUnit(m_centerUnit.x() + (position.x() - m_size.width() / 2.0) / scale,
                  m_centerUnit.y() + (position.y() - m_size.height() / 2.0) / scale);
}

// Finds the camera that shows the rectangle as large as the area inside the margins allows,
// without moving this viewport. The zoom is NaN when the rectangle is invalid, no free area is
// left or the rectangle is a single point; only the last case still has a centre. Callers have to
// check the zoom before using it.
MapViewport::Fit MapViewport::fitViewportToGeoRectangle(const QGeoRectangle& rectangle,
                                                        const QMargins& margins) const {
  Fit fit;
  fit.zoomLevel = std::numeric_limits<double>::quiet_NaN();
  const double freeWidth = m_size.width() - margins.left() - margins.right();
  const double freeHeight = m_size.height() - margins.top() - margins.bottom();
  if (!rectangle.isValid() || freeWidth <= 0.0 || freeHeight <= 0.0) return fit;

  const Eigen::Vector2d topLeft = toUnit(rectangle.topLeft());
  Eigen::Vector2d bottomRight = toUnit(rectangle.bottomRight());
  if (bottomRight.x() < topLeft.x()) bottomRight.x() += 1.0;  // across the antimeridian
  const Eigen::Vector2d middle = (topLeft + bottomRight) / 2.0;
  fit.center = fromUnit(middle.x(), middle.y());

  const double worldPx = helpers::coordinates::squareUnitToPixelFactor(0.0);
  const double widthPx = (bottomRight.x() - topLeft.x()) * worldPx;
  const double heightPx = (bottomRight.y() - topLeft.y()) * worldPx;
  if (widthPx == 0.0 && heightPx == 0.0) return fit;
  // The tighter side decides, so both fit. A rectangle 2 pixels wide at zoom 0 in 512 free pixels
  // has the ratio 1/256, hence zoom 8.
  fit.zoomLevel = -std::log2(std::max(widthPx / freeWidth, heightPx / freeHeight));

  // The free area's middle lies (left - right) / 2, (top - bottom) / 2 pixels
  // off the viewport's: move the camera the other way.
  const double scale = helpers::coordinates::squareUnitToPixelFactor(fit.zoomLevel);
  // A right margin of 100 and a left one of 0 move the camera 50 pixels east, so the rectangle
  // appears 50 pixels further left, in the free area's middle.
  fit.center = fromUnit(middle.x() + (margins.right() - margins.left()) / 2.0 / scale,
                        middle.y() + (margins.bottom() - margins.top()) / 2.0 / scale);
  return fit;
}

QGeoRectangle MapViewport::visibleRegion() const {
  const double scale = pixelsPerUnit();
  const double halfWidth = m_size.width() / 2.0 / scale;
  const double halfHeight = m_size.height() / 2.0 / scale;
  // Cut to the square, so a view reaching past the map's edge ends at about 85.05 degrees rather
  // than at the pole fromUnit would give.
  const double north = std::max(m_centerUnit.y() - halfHeight, 0.0);
  const double south = std::min(m_centerUnit.y() + halfHeight, 1.0);
  // A view at least one world wide has to be given explicitly: its edges would wrap, and at
  // exactly one world both would get the same longitude.
  if (2.0 * halfWidth >= 1.0) {
    return QGeoRectangle(QGeoCoordinate(fromUnit(0.0, north).latitude(), -180.0),
                         QGeoCoordinate(fromUnit(0.0, south).latitude(), 180.0));
  }
  const QGeoCoordinate northWest = fromUnit(m_centerUnit.x() - halfWidth, north);
  const QGeoCoordinate southEast = fromUnit(m_centerUnit.x() + halfWidth, south);
  // A view whose east edge is the antimeridian ends at 180°, not at -180°.
  const double east = southEast.longitude() == -180.0 && northWest.longitude() > -180.0
                          ? 180.0
                          : southEast.longitude();
  return QGeoRectangle(northWest, QGeoCoordinate(southEast.latitude(), east));
}
