/*
 * Collects polygons one call at a time and, when painting, closes each and passes it to the
 * inherited calculateHighlightPath. Pen and shift come from the base classes and hold for all
 * polygons; the inherited path and closed flag play no part in this painting.
 */
#include "UiToolkit/quickwidgets/OstMapMultiPolygonHighlight.h"

#include <QPainter>

OstMapMultiPolygonHighlight::OstMapMultiPolygonHighlight(QQuickItem* parent)
    : OstMapPolygonHighlight(parent) {}

void OstMapMultiPolygonHighlight::appendPaths(const QVariantList& path) {
  QVector<QPointF> polygon;
  polygon.reserve(path.size());
  for (const QVariant& point : path) polygon << point.toPointF();
  m_polygons << polygon;
}

// Requests no repaint, so a clear followed by several appends can be shown with a single redraw().
void OstMapMultiPolygonHighlight::clearPaths() { m_polygons.clear(); }

void OstMapMultiPolygonHighlight::redraw() { update(); }

void OstMapMultiPolygonHighlight::paint(QPainter* painter) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, QQuickItem::antialiasing());
  painter->setPen(pen());
  const QPointF centre(width() / 2.0, height() / 2.0);
  for (const QVector<QPointF>& polygon : m_polygons) {
    if (polygon.size() < 3) continue;
    QVector<QLineF> outline;
    outline.reserve(polygon.size());
    for (int i = 0; i < polygon.size(); ++i) {
      // The modulo closes the outline: with 4 points the last line runs from point 3 to point 0.
      outline << QLineF(polygon[i] + centre, polygon[(i + 1) % polygon.size()] + centre);
    }
    painter->drawLines(calculateHighlightPath(outline));
  }
  painter->restore();
}
