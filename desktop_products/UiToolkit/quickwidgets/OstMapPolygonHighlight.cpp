/*
 * Moves each corner of the outline along the bisector of its two sides, then joins the moved
 * corners into a new closed outline, which paint draws in place of the original.
 */
#include "UiToolkit/quickwidgets/OstMapPolygonHighlight.h"

#include <QPainter>

OstMapPolygonHighlight::OstMapPolygonHighlight(QQuickItem* parent)
    : OstMapLine(parent), m_shift(pen().width() / 2.0) {
  setCapStyle(Qt::RoundCap);
  setWidth(pen().width());
}

void OstMapPolygonHighlight::setShift(double shift) {
  if (shift == m_shift) return;
  m_shift = shift;
  emit shiftChanged();
  update();
}

QVector<QLineF> OstMapPolygonHighlight::calculateHighlightPath(const QVector<QLineF>& lines) const {
  const int n = lines.size();
  if (n < 3) return {};
  QVector<QPointF> points;
  points.reserve(n);
  for (int k = 0; k < n; ++k) {
    const QPointF corner = lines[k].p1();
    const QLineF& previous = lines[(k + n - 1) % n];
    // Starts at the corner and points back along the previous side; half the counter-clockwise
    // turn to the next side gives the bisector. For the corner (10, 0) between (0, 0) and (10,
    // 10), it starts at 180 degrees, the turn is 90, and the result of 225 points left and down. A
    // shift of 1 moves the corner to about (9.29, 0.71).
    QLineF bisector(corner, corner + (previous.p1() - previous.p2()));
    const qreal turn = bisector.angleTo(lines[k]);
    bisector.setAngle(bisector.angle() + turn / 2.0);
    // A previous side of zero length gives no direction and has no unit vector, so the corner
    // stays where it is.
    if (bisector.p1() == bisector.p2()) {
      points << corner;
    } else {
      const QLineF direction = bisector.unitVector();
      points << corner + (direction.p2() - direction.p1()) * m_shift;
    }
  }
  QVector<QLineF> highlight;
  highlight.reserve(n);
  for (int k = 0; k < n; ++k) highlight << QLineF(points[k], points[(k + 1) % n]);
  return highlight;
}

void OstMapPolygonHighlight::paint(QPainter* painter) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, QQuickItem::antialiasing());
  painter->setPen(pen());
  painter->drawLines(calculateHighlightPath(drawingPath(false)));
  painter->restore();
}
