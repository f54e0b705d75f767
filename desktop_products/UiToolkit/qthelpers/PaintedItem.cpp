/*
 * Turns an item's px offsets and computed dot size into a rectangle inside its container.
 */
#include "UiToolkit/qthelpers/PaintedItem.h"

#include "UiToolkit/qthelpers/Units.h"

namespace quarn::qthelpers {

PaintedItem::~PaintedItem() = default;

QSize PaintedItem::finalSize(int dpi) const { return dotsToPx(m_finalSizeDots, dpi); }

// The height goes back from dots to px because offsets are stored in px. Only y changes, so both
// items need the same top anchor for this to mean below.
void PaintedItem::stackUnder(const PaintedItem& other, int dpi, int spacing) {
  m_relativeGeometry.y =
      other.m_relativeGeometry.y + dotsToPx(other.m_finalSizeDots.height(), dpi) + spacing;
}

QRect PaintedItem::absoluteGeometryDots(const QRect& containerDots, int dpi) const {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  containerDots.getCoords(&x1, &y1, &x2, &y2);
  const int fw = m_finalSizeDots.width();
  const int fh = m_finalSizeDots.height();
  const int dx = pxToDots(m_relativeGeometry.x, dpi);
  const int dy = pxToDots(m_relativeGeometry.y, dpi);

  int left = 0;
  int top = 0;
  switch (m_relativeGeometry.anchor) {
    case Anchor::TopLeft:
      left = x1 + dx;
      top = y1 + dy;
      break;
    case Anchor::TopRight:
      left = x2 - dx - fw;
      top = y1 + dy;
      break;
    case Anchor::TopCenter:
      // getCoords returns the last dot inside the container, so the 1 restores its full width: for
      // dots 0 to 99 and an item 20 wide, (99 - 0 - 20 + 1) / 2 = 40.
      left = x1 + (x2 - x1 - fw + 1) / 2 + dx;
      top = y1 + dy;
      break;
    case Anchor::BottomLeft:
      left = x1 + dx;
      top = y2 - dy - fh;
      break;
    case Anchor::BottomRight:
      left = x2 - dx - fw;
      top = y2 - dy - fh;
      break;
  }
  return {left, top, fw, fh};
}

}  // namespace quarn::qthelpers
