#pragma once

// A box painted relative to a container: placed by an anchor and offsets in px, sized in a box
// of px. Layout runs in two phases: computeFinalSize fixes the item's size in dots once, then
// draw paints it into the container's rectangle in dots. Items are shared through
// QSharedPointer (or std::shared_ptr); one item is used by one thread at a time.

#include <QRect>
#include <QSize>

class QPainter;

namespace quarn::qthelpers {

// The corner or edge of the container an item is placed from.
enum class Anchor : int {
  TopLeft = 0,      // x from the left edge, y from the top edge
  TopRight = 1,     // x from the right edge to the item's right side, y from the top edge
  TopCenter = 2,    // centred horizontally, then moved by x; y from the top edge
  BottomLeft = 3,   // x from the left edge, y from the bottom edge to the item's bottom side
  BottomRight = 4,  // x from the right edge, y from the bottom edge
};

struct RelativeGeometry {
  Anchor anchor = Anchor::TopLeft;
  int x = 0;                   // px
  int y = 0;                   // px
  QSize size = QSize(-1, -1);  // px: the box the item is sized in
};

class PaintedItem {
 public:
  virtual ~PaintedItem();

  // Paints the item at absoluteGeometryDots(containerDots, dpi).
  virtual void draw(QPainter& painter, const QRect& containerDots, int dpi) const = 0;
  virtual void computeFinalSize(QPainter& painter, int dpi) = 0;
  virtual bool empty() const = 0;

  void setRelativeGeometry(const RelativeGeometry& geometry) { m_relativeGeometry = geometry; }
  void setRelativeAnchor(Anchor anchor) { m_relativeGeometry.anchor = anchor; }
  void setRelativeX(int x) { m_relativeGeometry.x = x; }
  void setRelativeY(int y) { m_relativeGeometry.y = y; }
  void setRelativeSize(const QSize& size) { m_relativeGeometry.size = size; }
  RelativeGeometry relativeGeometryPx() const { return m_relativeGeometry; }

  // (-1, -1) until computeFinalSize has run.
  QSize finalSizeDots() const { return m_finalSizeDots; }
  // The final size in px.
  QSize finalSize(int dpi) const;

  // Puts this item `spacing` px under `other`, whose final size must be computed.
  void stackUnder(const PaintedItem& other, int dpi, int spacing);

  // The item's rectangle in dots: the final size, placed from the container's corners
  // (QRect::getCoords) by the anchor and the offsets converted to dots. An item whose anchor is
  // none of the five values sits at (0, 0).
  QRect absoluteGeometryDots(const QRect& containerDots, int dpi) const;

 protected:
  void setFinalSizeDots(const QSize& size) { m_finalSizeDots = size; }

 private:
  RelativeGeometry m_relativeGeometry;
  QSize m_finalSizeDots = QSize(-1, -1);
};

}  // namespace quarn::qthelpers
