#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

#include "domain/export/decorators/AnnotationDecorator.h"

// Adds the pin of a point annotation: a square pin symbol of side
// trunc(lineWidth x 12.5) x pixelRatio (28 at line width 2.3), tinted with
// the annotation's colour, whose tip (1/12 of its height above its bottom
// edge) stands on the point. It draws in the PINS pass.
class PinDecorator : public AnnotationDecorator {
 public:
  PinDecorator(std::shared_ptr<GeoWidget> wrapped, const QColor& color);

  void preprocess(QPainter& painter, const MapViewport& projection) override;
  void draw(QPainter& painter, const MapViewport& projection, DrawLevel level) override;
  // The wrapped box, its left moved out by half the pin's width and its top
  // by the pin's height.
  PixelBox boundingBox(const MapViewport& projection) const override;

  // Where the pin is drawn, in output pixels; empty until preprocess.
  QRectF pinBoundingBox() const { return m_pinBox; }
  void drawPin(QPainter& painter, DrawLevel level) const;

 private:
  // The pin's size in output pixels.
  QSizeF logicalPinSize() const;

  QImage m_pinImage;
  QColor m_pinColor;
  QRectF m_pinBox{0.0, 0.0, 0.0, 0.0};
};
