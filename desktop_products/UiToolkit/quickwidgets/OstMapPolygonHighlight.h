#pragma once

#include "UiToolkit/quickwidgets/OstMapLine.h"

// Paints, instead of a closed outline, a copy of it moved by `shift` pixels
// along each corner's bisector, so that a thick highlight lies beside the
// outline rather than on it (inside for corners that run clockwise on
// screen). Segments are never cut to the view.
class OstMapPolygonHighlight : public OstMapLine {
  Q_OBJECT
  Q_PROPERTY(double shift READ shift WRITE setShift NOTIFY shiftChanged)

 public:
  explicit OstMapPolygonHighlight(QQuickItem* parent = nullptr);

  double shift() const { return m_shift; }
  void setShift(double shift);

  // The closed outline of `lines` (at least three), each corner moved by
  // `shift` along its bisector; empty for fewer lines.
  QVector<QLineF> calculateHighlightPath(const QVector<QLineF>& lines) const;

  void paint(QPainter* painter) override;

 signals:
  void shiftChanged();

 private:
  double m_shift;
};
