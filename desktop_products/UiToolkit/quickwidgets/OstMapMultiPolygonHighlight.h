#pragma once

#include "UiToolkit/quickwidgets/OstMapPolygonHighlight.h"

#include <QVector>

// The highlight of several polygons at once, each given in pixels from the
// item's centre. Appending repaints nothing until redraw().
class OstMapMultiPolygonHighlight : public OstMapPolygonHighlight {
  Q_OBJECT

 public:
  explicit OstMapMultiPolygonHighlight(QQuickItem* parent = nullptr);

  Q_INVOKABLE void appendPaths(const QVariantList& path);
  Q_INVOKABLE void clearPaths();
  Q_INVOKABLE void redraw();

  void paint(QPainter* painter) override;

 private:
  QVector<QVector<QPointF>> m_polygons;
};
