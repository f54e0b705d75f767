/*
 * Draws the bare geometry of one annotation and reports its extent, both as pixels and as a
 * geographic region. The geometry is read from the item on each call and projected with the
 * viewport passed in, so nothing needs preparing before a draw. Decorators wrapped around this
 * widget build on its vertices and pixel box to place their own parts.
 */
#include "domain/export/decorators/AnnotationGeoWidget.h"

#include <QGeoPolygon>
#include <QPainter>

#include <algorithm>

#include "UiToolkit/qthelpers/Drawing.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/export/RenderHelpers.h"
#include "domain/export/decorators/DecoratorHelpers.h"

namespace {

constexpr float kFillAlpha = 0.35f;

}  // namespace

AnnotationGeoWidget::AnnotationGeoWidget(const AnnotationItem* item, const Settings& settings)
    : m_item(item), m_settings(settings), m_penWidth(2.0f * settings.lineWidth) {}

void AnnotationGeoWidget::preprocess(QPainter&, const MapViewport&) {}

void AnnotationGeoWidget::draw(QPainter& painter, const MapViewport& projection, DrawLevel level) {
  const GeometryItem* geometry = m_item->geometry();
  if (!geometry) return;
  switch (m_item->geometryType()) {
    // Each geometry type answers to one pass only and returns at once in the others, so calling it
    // for every level paints it once.
    case application::GeometryType::LINE:
      if (level != DrawLevel::LINES) return;
      quarn::qthelpers::drawPolyline(
          painter, decoratorHelpers::coordinatesToPixels(projection, geoPoints().toVector()),
          m_item->color(), static_cast<int>(m_penWidth));
      return;
    case application::GeometryType::POLYGON:
      // The count is tested first because polygon 0 is fetched without a further check.
      if (level != DrawLevel::POLYGONS || geometry->polygonsCount() == 0) return;
      drawPolygon(painter, projection, 0);
      return;
    case application::GeometryType::MULTIPOLYGON:
      if (level != DrawLevel::POLYGONS) return;
      for (int i = 0; i < geometry->polygonsCount(); ++i) drawPolygon(painter, projection, i);
      return;
    default:
      return;
  }
}

void AnnotationGeoWidget::drawPolygon(QPainter& painter, const MapViewport& projection,
                                      int index) const {
  const QGeoPolygon& polygon = m_item->geometry()->polygon(index);
  QVector<QVector<QPointF>> holes;
  for (int i = 0; i < polygon.holesCount(); ++i)
    holes.append(decoratorHelpers::coordinatesToPixels(projection, polygon.holePath(i).toVector()));
  // An unfilled polygon still goes through the same call with a transparent fill, so that only its
  // outlines show.
  const QColor fill = m_item->filled() ? renderHelpers::colorWithAlpha(m_item->color(), kFillAlpha)
                                       : QColor(Qt::transparent);
  quarn::qthelpers::drawPolygon(
      painter, decoratorHelpers::coordinatesToPixels(projection, polygon.path().toVector()), holes,
      fill, m_item->color(), static_cast<int>(m_penWidth));
}

void AnnotationGeoWidget::extendBoundingBox(QPainter&, QGeoRectangle& region, const QSize&) {
  // Two opposite corners are enough, since together they carry all four edges of the box.
  const QGeoRectangle box = m_item->boundingBox();
  if (!box.isValid()) return;
  region.extendRectangle(box.topLeft());
  region.extendRectangle(box.bottomRight());
}

PixelBox AnnotationGeoWidget::boundingBox(const MapViewport& projection) const {
  const QVector<QPointF> points =
      decoratorHelpers::coordinatesToPixels(projection, geoPoints().toVector());
  // Must come before the searches below: on an empty range minmax_element returns end iterators,
  // which may not be dereferenced.
  if (points.isEmpty()) return {};
  const auto [minX, maxX] =
      std::minmax_element(points.cbegin(), points.cend(),
                          [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  const auto [minY, maxY] =
      std::minmax_element(points.cbegin(), points.cend(),
                          [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
  // The vertices mark the middle of the stroke, so the box is widened to take in its outer half
  // too. With a line width of 1.5 the pen is 3, and a leftmost vertex at x = 100 gives a left edge
  // of 97.
  return {minX->x() - m_penWidth, minY->y() - m_penWidth, maxX->x() + m_penWidth,
          maxY->y() + m_penWidth};
}

QList<QGeoCoordinate> AnnotationGeoWidget::geoPoints() const {
  const GeometryItem* geometry = m_item->geometry();
  return geometry ? geometry->geoPoints() : QList<QGeoCoordinate>();
}
