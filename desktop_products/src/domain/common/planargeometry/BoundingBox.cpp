/*
 * Derives the fixed anchor from the initial rectangle: a 40 x 10 box at (100, 50) gets (120, 60).
 */
#include "domain/common/planargeometry/BoundingBox.h"

namespace data::optimizer {

BoundingBox::BoundingBox(const QPointF& topLeft, const QSize& size)
    : m_rect(topLeft, QSizeF(size)),
      m_anchorPoint(topLeft.x() + size.width() / 2.0, topLeft.y() + size.height()),
      m_forbiddenArea(0.0, 0.0, 0.0, 0.0) {}

}  // namespace data::optimizer
