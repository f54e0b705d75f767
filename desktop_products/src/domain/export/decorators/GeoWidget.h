#pragma once

// The drawables of the annotation layer of a rendered map picture. Each
// annotation becomes a chain: a base widget that draws its geometry, wrapped
// by decorators that add a pin and a label (AnnotationDecoratorFactory).
// Every position is in output-image pixels, origin top left, y downwards.
// A chain is built, used and destroyed on the thread of one render.

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QList>
#include <QSize>

#include <array>

class MapViewport;

class QPainter;

// Left, top, right and bottom edges in output pixels.
struct PixelBox {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};

class GeoWidget {
 public:
  struct Settings {
    float pixelRatio = 1.0f;  // multiplies pin and label sizes
    float lineWidth = 1.0f;   // base width of outlines and leader lines
  };

  // The passes of one draw, in drawing order; nothing draws in BACKGROUND.
  enum class DrawLevel { BACKGROUND = 0, POLYGONS = 1, LINES = 2, PINS = 3, LABELS = 4 };
  static const std::array<DrawLevel, 5> DrawLevels;

  virtual ~GeoWidget();

  // Computes what depends on the final viewport (pin and label boxes).
  virtual void preprocess(QPainter& painter, const MapViewport& projection) = 0;
  virtual void draw(QPainter& painter, const MapViewport& projection, DrawLevel level) = 0;
  // Widens `region` so that what this widget draws fits into a picture of
  // `imageSize` pixels showing it; before the viewport is fixed.
  virtual void extendBoundingBox(QPainter& painter, QGeoRectangle& region,
                                 const QSize& imageSize) = 0;
  virtual Settings settings() const = 0;
  // The pixels the widget covers; the label placement reads its top.
  virtual PixelBox boundingBox(const MapViewport& projection) const = 0;
  // The vertices of the outer paths of the geometry.
  virtual QList<QGeoCoordinate> geoPoints() const = 0;
};
