#pragma once

#include <memory>

#include "domain/export/decorators/GeoWidget.h"

// A widget around another: every operation goes to the wrapped widget.
// Without one it draws nothing, has settings {1, 1}, a zero box and no
// points. Subclasses forward first and then add their own part.
class AnnotationDecorator : public GeoWidget {
 public:
  explicit AnnotationDecorator(std::shared_ptr<GeoWidget> wrapped);

  void preprocess(QPainter& painter, const MapViewport& projection) override;
  void draw(QPainter& painter, const MapViewport& projection, DrawLevel level) override;
  void extendBoundingBox(QPainter& painter, QGeoRectangle& region, const QSize& imageSize) override;
  Settings settings() const override;
  PixelBox boundingBox(const MapViewport& projection) const override;
  QList<QGeoCoordinate> geoPoints() const override;

 protected:
  const std::shared_ptr<GeoWidget>& wrapped() const { return m_wrapped; }

 private:
  std::shared_ptr<GeoWidget> m_wrapped;
};
