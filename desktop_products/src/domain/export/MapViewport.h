#pragma once

// The web-Mercator view of one offscreen map render: a viewport of a given
// size in pixels looking at a camera centre from straight above (no tilt, no
// bearing), at a camera zoom over a 256-pixel world, so that the world is
// 256 × 2^zoom pixels wide, as Qt Location's maps count zoom levels. Item
// positions are pixels of the viewport, (0, 0) its top-left corner, x to the
// east and y to the south. The arithmetic is that of the map's pixel grid in
// helpers::coordinates; latitudes are clamped to the projection's limit
// (±85.0511°), as the map does.
//
// A plain value; reentrant.

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QMargins>
#include <QPointF>
#include <QSize>

#include <Eigen/Core>

class MapViewport {
 public:
  // The latitude of the web-Mercator square's north edge, in degrees.
  static constexpr double kMaxLatitude = 85.05112877980659;

  struct Fit {
    QGeoCoordinate center;
    double zoomLevel = 0.0;  // NaN when the rectangle has no size or the margins fill the view
  };

  void setViewportSize(const QSize& size) { m_size = size; }
  const QSize& viewportSize() const { return m_size; }
  void setCamera(const QGeoCoordinate& center, double zoomLevel);
  const QGeoCoordinate& center() const { return m_center; }
  double zoomLevel() const { return m_zoomLevel; }

  // The pixel position of `coordinate`, never clipped to the viewport. Of the
  // world's copies the one nearer the camera centre is taken, as the map
  // does: a coordinate more than half a world east or west of the centre
  // lands on the neighbouring copy.
  QPointF coordinateToItemPosition(const QGeoCoordinate& coordinate) const;
  // The coordinate at a pixel position, never clipped: longitudes are
  // wrapped into the world, positions north or south of the world give ±90°.
  QGeoCoordinate itemPositionToCoordinate(const QPointF& position) const;

  // The camera that shows `rectangle` as large as it fits into the viewport
  // less `margins`, centred in the area the margins leave free, so that the
  // margins stay free on every side. The zoom is independent of the current
  // camera. A rectangle crossing the antimeridian (west edge east of its east
  // edge) is taken the short way round.
  Fit fitViewportToGeoRectangle(const QGeoRectangle& rectangle, const QMargins& margins) const;

  // The geographic bounding rectangle of what the viewport shows of the
  // world: all longitudes when the view is wider than the world, latitudes
  // within the projection's limit.
  QGeoRectangle visibleRegion() const;

 private:
  // Flat-map units: x from 0 at 180° W to 1 at 180° E, y from 0 at the north
  // edge to 1 at the south edge.
  static Eigen::Vector2d toUnit(const QGeoCoordinate& coordinate);
  static QGeoCoordinate fromUnit(double x, double y);
  double pixelsPerUnit() const;

  QSize m_size{0, 0};
  QGeoCoordinate m_center{0.0, 0.0};
  double m_zoomLevel = 0.0;
  Eigen::Vector2d m_centerUnit{0.5, 0.5};
};
