#pragma once

#include <QColor>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QVector>

#include <array>

// A polyline or polygon outline painted over the map with a QPen, for the
// cap styles, line styles and dash patterns QML's map polyline lacks. The
// path is given in pixels from the item's centre, and the item centres itself
// on its parent's origin (the map centre). Segments longer than 5000 pixels
// are cut to the view before painting, so dashes are laid out only along the
// visible part.
class OstMapLine : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(bool closed READ closed WRITE setClosed NOTIFY closedChanged)
  Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
  Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
  Q_PROPERTY(QVariantList dashPattern READ dashPattern WRITE setDashPattern NOTIFY
                 dashPatternChanged)
  Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)
  Q_PROPERTY(Qt::PenCapStyle capStyle READ capStyle WRITE setCapStyle NOTIFY capStyleChanged)
  Q_PROPERTY(Qt::PenStyle lineStyle READ lineStyle WRITE setLineStyle NOTIFY lineStyleChanged)

 public:
  static constexpr double kClipLength = 5000.0;

  explicit OstMapLine(QQuickItem* parent = nullptr);

  bool closed() const { return m_closed; }
  void setClosed(bool closed);
  QColor lineColor() const { return m_pen.color(); }
  void setLineColor(const QColor& color);
  int lineWidth() const { return m_pen.width(); }
  void setLineWidth(int width);
  QVariantList dashPattern() const;
  // Applied only when it differs from the pen's pattern; makes the pen's
  // style the custom dash style.
  void setDashPattern(const QVariantList& pattern);
  QVariantList path() const;
  // Replaces the whole path (no comparison), except empty by empty.
  void setPath(const QVariantList& path);
  Qt::PenCapStyle capStyle() const { return m_pen.capStyle(); }
  void setCapStyle(Qt::PenCapStyle style);
  Qt::PenStyle lineStyle() const { return m_pen.style(); }
  void setLineStyle(Qt::PenStyle style);

  QPen pen() const { return m_pen; }

  // The path's segments in item pixels, closed when `closed`; with
  // `clipToViewport`, segments longer than kClipLength cut to the view.
  virtual QVector<QLineF> drawingPath(bool clipToViewport) const;

  // Antialiased as the item's `antialiasing` property says (QQuickItem's,
  // not QQuickPaintedItem's own flag of the same name).
  void paint(QPainter* painter) override;

 signals:
  void closedChanged();
  void lineColorChanged();
  void lineWidthChanged();
  void dashPatternChanged();
  void pathChanged();
  void capStyleChanged();
  void lineStyleChanged();

 protected:
  void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  QLineF clipped(const QLineF& segment) const;
  void updateViewport();

  bool m_closed = false;
  QPen m_pen;
  QVector<QPointF> m_path;
  std::array<QLineF, 4> m_viewportEdges;  // top, bottom, left, right
  QRectF m_viewport;
};
