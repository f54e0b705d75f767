#pragma once

// The US National Grid cell labels: each visible cell's reference in a small
// rounded box just inside the cell's lower-left corner, placed by the cell's
// shape (a triangle, rectangle or pentagon where a zone boundary cuts the
// cell) and shortened in the middle to the room along the cell's lower edge.
// A cell without room for one line, or for more than the ellipsis, shows no
// label. The pixel cells are
// relative to the map centre, so the item covers the map with the map centre
// at its middle. Painted into a framebuffer object on the main thread; the
// backend is not owned, and one that is destroyed is let go of.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>

#include <vector>

#include "domain/usng/services/UsngRenderBackend.h"

class UsngReferenceCodes : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY outlineColorChanged)
  Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY
                 highlightColorChanged)
  Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
  Q_PROPERTY(UsngRenderBackend* usngRenderBackend READ usngRenderBackend WRITE setUsngRenderBackend
                 NOTIFY usngRenderBackendChanged)

 public:
  using PixelPoint = UsngRenderBackend::PixelPoint;
  using Corners = std::vector<PixelPoint>;

  // Where one label's box goes: its top-left point and the width it may
  // take. The empty area (0, 0 and width 0) means that there is no room.
  struct TextArea {
    QPointF topLeft;
    int width = 0;
    bool isEmpty() const { return width == 0 && topLeft.isNull(); }
    bool operator==(const TextArea& other) const {
      return topLeft == other.topLeft && width == other.width;
    }
  };

  explicit UsngReferenceCodes(QQuickItem* parent = nullptr);

  // Text of ordinary labels.
  QColor color() const { return m_color; }
  void setColor(const QColor& color);
  // Fill of the label boxes, always kept with alpha 204.
  QColor outlineColor() const { return m_outlineColor; }
  void setOutlineColor(const QColor& color);
  // Text of the highlighted cell's label.
  QColor highlightColor() const { return m_highlightColor; }
  void setHighlightColor(const QColor& color);
  QFont font() const { return m_font; }
  void setFont(const QFont& font);
  UsngRenderBackend* usngRenderBackend() const { return m_backend; }
  // Repaints on the backend's grid and highlight changes; emits the notify
  // signal only for a backend that is not null.
  void setUsngRenderBackend(UsngRenderBackend* backend);

  void paint(QPainter* painter) override;

  // The label area of a cell with `corners` (map pixels relative to the map
  // centre, lower-left corner first) on an item whose middle is `centre`:
  // by the rectangle rule for 4 corners, the triangle rule for 3 and the
  // pentagon rule for 5 or more; empty for fewer than 3 corners.
  TextArea calculateTextArea(const QPointF& centre, const Corners& corners) const;
  TextArea textAreaInTriangle(const QPointF& centre, const Corners& corners) const;
  TextArea textAreaInRectangle(const QPointF& centre, const Corners& corners) const;
  TextArea textAreaInPentagon(const QPointF& centre, const Corners& corners) const;
  // The area of `width` whose box stands 4 pixels right of `point` and its
  // text line 4 x `lines` pixels above it.
  TextArea textArea(const PixelPoint& point, const QPointF& centre, int width, int lines) const;
  bool isHighlightedCode(int index) const;
  static double calculateDistance(const PixelPoint& a, const PixelPoint& b);
  int fontHeight() const;

 signals:
  void colorChanged();
  void outlineColorChanged();
  void highlightColorChanged();
  void fontChanged();
  void usngRenderBackendChanged();

 private:
  QColor m_color;
  QColor m_outlineColor;
  QColor m_highlightColor;
  QFont m_font;
  QPointer<UsngRenderBackend> m_backend;
};
