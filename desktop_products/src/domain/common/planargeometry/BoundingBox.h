#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

namespace data::optimizer {

// A label box being placed on an exported map picture, in image pixels (y
// downward). Its anchor, the point the label names, is the middle of the
// initial box's bottom edge and never moves; the forbidden area (the pin
// symbol) is a region no label should cover, null until set.
class BoundingBox {
 public:
  BoundingBox(const QPointF& topLeft, const QSize& size);

  // Moves the box; the anchor and the forbidden area stay.
  void translate(const QPointF& d) { m_rect.translate(d); }

  QPointF center() const { return m_rect.center(); }
  QRectF rect() const { return m_rect; }
  QPointF anchorPoint() const { return m_anchorPoint; }
  QRectF forbiddenArea() const { return m_forbiddenArea; }
  void setForbiddenArea(const QRectF& area) { m_forbiddenArea = area; }

 private:
  QRectF m_rect;
  QPointF m_anchorPoint;
  QRectF m_forbiddenArea;
};

}  // namespace data::optimizer
