/*
 * Keeps the line's look in one QPen and its points relative to the item's centre. Setters that
 * change something emit their signal and schedule a repaint; paint then asks drawingPath for
 * segments in item pixels, the long ones shortened by clipped. The cut relies on the cached view
 * rectangle and edges, which updateViewport refreshes whenever the geometry changes.
 */
#include "UiToolkit/quickwidgets/OstMapLine.h"

#include <QPainter>

OstMapLine::OstMapLine(QQuickItem* parent) : QQuickPaintedItem(parent) {
  m_pen.setWidth(2);
  updateViewport();
}

void OstMapLine::setClosed(bool closed) {
  if (closed == m_closed) return;
  m_closed = closed;
  emit closedChanged();
  update();
}

void OstMapLine::setLineColor(const QColor& color) {
  if (color == m_pen.color()) return;
  m_pen.setColor(color);
  emit lineColorChanged();
  update();
}

void OstMapLine::setLineWidth(int width) {
  if (width == m_pen.width()) return;
  m_pen.setWidth(width);
  emit lineWidthChanged();
  update();
}

QVariantList OstMapLine::dashPattern() const {
  QVariantList pattern;
  for (const qreal dash : m_pen.dashPattern()) pattern << dash;
  return pattern;
}

void OstMapLine::setDashPattern(const QVariantList& pattern) {
  QVector<qreal> dashes;
  for (const QVariant& dash : pattern) dashes << dash.toReal();
  if (dashes == m_pen.dashPattern()) return;
  m_pen.setDashPattern(dashes);
  emit dashPatternChanged();
  update();
}

QVariantList OstMapLine::path() const {
  QVariantList points;
  for (const QPointF& point : m_path) points << point;
  return points;
}

void OstMapLine::setPath(const QVariantList& path) {
  // Only empty by empty is skipped; setting an equal path again still signals and repaints.
  if (path.isEmpty() && m_path.isEmpty()) return;
  m_path.clear();
  for (const QVariant& point : path) m_path << point.toPointF();
  emit pathChanged();
  update();
}

void OstMapLine::setCapStyle(Qt::PenCapStyle style) {
  if (style == m_pen.capStyle()) return;
  m_pen.setCapStyle(style);
  emit capStyleChanged();
  update();
}

void OstMapLine::setLineStyle(Qt::PenStyle style) {
  if (style == m_pen.style()) return;
  m_pen.setStyle(style);
  emit lineStyleChanged();
  update();
}

// An item 600 wide gets x = -300. setX and setY call this method again, but in that nested call
// the sizes are equal, so the guards end the recursion.
void OstMapLine::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
  // centred on the parent's origin, the map centre
  if (newGeometry.width() != oldGeometry.width()) setX(-newGeometry.width() / 2.0);
  if (newGeometry.height() != oldGeometry.height()) setY(-newGeometry.height() / 2.0);
  updateViewport();
  update();
}

// The rectangle and its edges must describe the same size, as clipped uses both. They start at 0,
// 0 because the segments are in item coordinates, not the parent's.
void OstMapLine::updateViewport() {
  const double w = width();
  const double h = height();
  m_viewportEdges = {QLineF(0, 0, w, 0), QLineF(w, h, 0, h), QLineF(0, h, 0, 0),
                     QLineF(w, 0, w, h)};
  m_viewport = QRectF(0, 0, w, h);
}

QVector<QLineF> OstMapLine::drawingPath(bool clipToViewport) const {
  const QPointF centre(width() / 2.0, height() / 2.0);
  QVector<QPointF> points;
  points.reserve(m_path.size() + 1);
  for (const QPointF& point : m_path) points << point + centre;
  // Repeating the first point adds the closing segment: 4 points give 3 segments when open and 4
  // when closed. An empty path has no first point to repeat.
  if (m_closed && !points.isEmpty()) points << points.first();
  QVector<QLineF> lines;
  for (int i = 1; i < points.size(); ++i) {
    const QLineF segment(points[i - 1], points[i]);
    lines << (clipToViewport && segment.length() > kClipLength ? clipped(segment) : segment);
  }
  return lines;
}

// In a 400 by 300 view, a segment from (200, 150) to (9000, 150) has one end inside and crosses
// the right edge, so it becomes (200, 150) to (400, 150). One from (-6000, 150) to (6000, 150) has
// both ends outside and is cut to the part between its two crossings. Without a crossing the
// segment is returned whole.
QLineF OstMapLine::clipped(const QLineF& segment) const {
  const bool firstInside = m_viewport.contains(segment.p1());
  if (firstInside && m_viewport.contains(segment.p2())) return segment;
  QVector<QPointF> crossings;
  for (const QLineF& edge : m_viewportEdges) {
    QPointF crossing;
    if (segment.intersects(edge, &crossing) != QLineF::BoundedIntersection) continue;
    if (crossing == QPointF(0, 0)) continue;
    crossings << crossing;
    if (crossings.size() == 2) break;
  }
  QLineF cut = segment;
  if (crossings.size() == 2) {
    // The crossings come in the order of the edges, not along the segment, so the cut may run the
    // other way round.
    cut = QLineF(crossings[0], crossings[1]);
  } else if (crossings.size() == 1) {
    cut = QLineF(firstInside ? segment.p1() : segment.p2(), crossings[0]);
  }
  // a cut down to a point (through a corner) keeps the whole segment
  return cut.p1() == cut.p2() ? segment : cut;
}

void OstMapLine::paint(QPainter* painter) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, QQuickItem::antialiasing());
  painter->setPen(m_pen);
  // These are separate lines, so where segments meet the pen's cap style applies, not its join
  // style.
  painter->drawLines(drawingPath(true));
  painter->restore();
}
