#pragma once

#include <QMargins>
#include <QPointF>
#include <QString>

#include <memory>

#include "domain/common/planargeometry/BoundingBox.h"
#include "domain/export/decorators/AnnotationDecorator.h"

namespace quarn::qthelpers {
class PaintedText;
}

// Adds an annotation's name: a text on a dark rounded box, 3 pixels above
// the geometry (or below a pin), joined to the geometry's highest vertex by a
// leader line; it draws in the LABELS pass. As a label box of the placement
// optimiser it holds the label rectangle, which the optimiser moves, and the
// pin as the area the label must not cover.
class LabelDecorator : public AnnotationDecorator, public data::optimizer::BoundingBox {
 public:
  enum class AnchorPosition { BELOW = 0, ABOVE = 1 };

  LabelDecorator(std::shared_ptr<GeoWidget> wrapped, const QString& text, float leaderLineWidth,
                 AnchorPosition anchorPosition);
  ~LabelDecorator() override;

  void preprocess(QPainter& painter, const MapViewport& projection) override;
  void draw(QPainter& painter, const MapViewport& projection, DrawLevel level) override;
  // Widens `region` east and west of the easternmost vertex by half the
  // label's width (with 20 more pixels of margin each side) at the region's
  // current metres per pixel.
  void extendBoundingBox(QPainter& painter, QGeoRectangle& region, const QSize& imageSize) override;

  // The wrapped pin's box as the forbidden area; nothing without a pin.
  void setForbiddenAreaForPin();
  void drawLabel(QPainter& painter, DrawLevel level) const;

  // The geometry point the leader line goes to.
  QPointF labelAnchor() const { return m_anchor; }
  // False for a geometry without vertices, which gets no label.
  bool placed() const { return m_placed; }

 private:
  std::shared_ptr<quarn::qthelpers::PaintedText> m_label;
  QMargins m_labelMargins{10, 6, 10, 6};
  QString m_text;
  float m_leaderLineWidth;
  AnchorPosition m_anchorPosition;
  QPointF m_anchor;
  bool m_placed = false;
};
