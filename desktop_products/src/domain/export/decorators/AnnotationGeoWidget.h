#pragma once

#include "domain/export/decorators/GeoWidget.h"

class AnnotationItem;

// The base of an annotation's chain: draws its line in the LINES pass and
// its polygons (outline, holes, a tint when filled) in the POLYGONS pass;
// points are left to the pin. The item is not owned and must outlive the
// widget.
class AnnotationGeoWidget : public GeoWidget {
 public:
  AnnotationGeoWidget(const AnnotationItem* item, const Settings& settings);

  void preprocess(QPainter& painter, const MapViewport& projection) override;
  void draw(QPainter& painter, const MapViewport& projection, DrawLevel level) override;
  // Takes in the corners of the annotation's geographic bounding box.
  void extendBoundingBox(QPainter& painter, QGeoRectangle& region, const QSize& imageSize) override;
  Settings settings() const override { return m_settings; }
  // The projected vertices' extremes widened by the pen width; a zero box
  // without vertices.
  PixelBox boundingBox(const MapViewport& projection) const override;
  QList<QGeoCoordinate> geoPoints() const override;

  // Twice the line width: the outlines are drawn that wide (truncated).
  float penWidth() const { return m_penWidth; }

 private:
  void drawPolygon(QPainter& painter, const MapViewport& projection, int index) const;

  const AnnotationItem* m_item;
  Settings m_settings;
  float m_penWidth;
};
