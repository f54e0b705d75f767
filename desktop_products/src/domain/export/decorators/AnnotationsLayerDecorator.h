#pragma once

#include <QGeoRectangle>
#include <QSize>
#include <QVector>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/export/decorators/GeoWidget.h"

class AnnotationItem;

// The annotation layer of one rendered map picture: one chain per
// annotation, in the list's order. It spreads the labels so that they cover
// neither each other nor the pins and stay inside the picture, and draws
// pass by pass: all polygons, then all lines, all pins, all labels. The items
// are not owned and must outlive the layer.
class AnnotationsLayerDecorator {
 public:
  struct Settings {
    application::AnnotationDisplayState annotationDisplayState =
        application::AnnotationDisplayState::VISIBLE;
    QSize imageSize{-1, -1};  // the output picture, pixels
    float pixelRatio = 1.0f;
    float lineWidth = 1.0f;
  };

  // INVISIBLE makes no chain at all.
  AnnotationsLayerDecorator(const QVector<AnnotationItem*>& annotations, const Settings& settings);

  // Places pins and labels for the final viewport; the labels are then moved
  // apart within the painter's viewport.
  void preprocess(QPainter& painter, const MapViewport& projection);
  void draw(QPainter& painter, const MapViewport& projection);
  // Before the viewport is fixed: widens `region` until labels at its edges
  // fit into the picture, pass by pass until the metres per pixel no longer
  // change in the second decimal, at most 20 passes.
  void extendBoundingBox(QPainter& painter, QGeoRectangle& region);

  const QVector<std::shared_ptr<GeoWidget>>& chains() const { return m_chains; }

 private:
  QVector<std::shared_ptr<GeoWidget>> m_chains;
  Settings m_settings;
};
