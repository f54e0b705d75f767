/*
 * Paints shapes with a caller's painter and produces images in memory. Each painting function sets
 * its own pen and brush between save and restore, so calls can follow one another in any order.
 * Outlines and polylines share one pen style, while the image functions open a private painter on
 * the image they return and report failure as a null image.
 */
#include "UiToolkit/qthelpers/Drawing.h"

#include <QBrush>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgRenderer>

namespace quarn::qthelpers {
namespace {

// Repeats the first point at the end because drawPolyline does not close a line: a, b, c becomes
// a, b, c, a. An empty ring stays empty, as it has no first point to read.
QPolygonF closedRing(const QVector<QPointF>& points) {
  QPolygonF ring(points);
  if (!ring.isEmpty()) ring.append(ring.first());
  return ring;
}

}  // namespace

// Only the join is changed, so the caps keep QPen's default square shape and open lines reach half
// a width past their end points. A width of 0 gives Qt's cosmetic pen, one pixel wide at any
// scale.
QPen linePen(const QColor& color, int width) {
  QPen pen(QBrush(color, Qt::SolidPattern), width);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void drawRectangle(QPainter& painter, const QColor& color, const QRect& rect, int radius) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QBrush(color, Qt::SolidPattern));
  if (radius >= 1)
    painter.drawRoundedRect(QRectF(rect), radius, radius, Qt::AbsoluteSize);
  else
    painter.drawRects(&rect, 1);
  painter.restore();
}

void drawRectangle(QPainter& painter, const QColor& color, int x, int y, int width, int height,
                   int radius) {
  drawRectangle(painter, color, QRect(x, y, width, height), radius);
}

void drawPolyline(QPainter& painter, const QVector<QPointF>& points, const QColor& color,
                  int width) {
  if (points.size() < 2) return;
  painter.save();
  painter.setPen(linePen(color, width));
  painter.setBrush(QBrush(color, Qt::SolidPattern));
  painter.drawPolyline(points.constData(), points.size());
  painter.restore();
}

void drawPolygon(QPainter& painter, const QVector<QPointF>& points, const QColor& color) {
  if (points.size() < 3) return;
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QBrush(color, Qt::SolidPattern));
  painter.drawPolygon(points.constData(), points.size(), Qt::OddEvenFill);
  painter.restore();
}

void drawPolygon(QPainter& painter, const QVector<QPointF>& outer,
                 const QVector<QVector<QPointF>>& holes, const QColor& fill, const QColor& outline,
                 int outlineWidth) {
  if (outer.size() < 3) return;
  const QPolygonF outerPolygon(outer);

  // An invalid colour switches off the fill only. The outline is switched off by an alpha of 0, so
  // a caller who wants none passes a transparent colour; a default QColor has full alpha.
  if (fill.isValid()) {
    QPainterPath path;
    path.addPolygon(outerPolygon);
    QPainterPath holePath;
    for (const QVector<QPointF>& hole : holes) {
      const QPolygonF holePolygon(hole);
      // A hole that does not touch the outer polygon could not cut anything out, so it is left out
      // of the subtraction.
      if (holePolygon.intersects(outerPolygon)) holePath.addPolygon(holePolygon);
    }
    // Filling the difference rather than clipping to it keeps the caller's clip in force.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillPath(path.subtracted(holePath), QBrush(fill, Qt::SolidPattern));
    painter.restore();
  }

  if (outline.alpha() == 0) return;
  painter.save();
  painter.setBrush(QBrush(outline, Qt::SolidPattern));
  painter.setPen(linePen(outline, outlineWidth));
  // Closed polylines are used instead of polygons so that the outline's brush cannot fill the
  // interior.
  for (const QVector<QPointF>& hole : holes) painter.drawPolyline(closedRing(hole));
  painter.drawPolyline(closedRing(outer));
  painter.restore();
}

QImage colorizedImage(const QImage& image, const QColor& color) {
  if (image.isNull()) return {};
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&result);
  // SourceIn multiplies the new colour by the alpha already in the image: a pixel with alpha 128
  // becomes the colour at alpha 128, and a transparent one stays transparent. A translucent colour
  // lowers the alpha further.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(result.rect(), color);
  // Painting ends before the image is returned, since the painter's destructor would run only
  // after the return value is made.
  painter.end();
  return result;
}

QImage svgImage(const QString& path, const QSize& size) {
  if (size.isEmpty() || !QFileInfo(path).isReadable()) return {};
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  const QSize drawing = renderer.defaultSize();
  // A 200x100 drawing in a 50x50 box gives 50x25. A drawing without a default size is stretched
  // over the whole box. A very thin one, such as 1000x1 in 10x10, rounds down to 10x0 and ends as
  // a null image.
  const QSize fitted = drawing.isEmpty() ? size : drawing.scaled(size, Qt::KeepAspectRatio);
  if (fitted.isEmpty()) return {};

  QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  // A new QImage holds uninitialised pixels, so it is cleared before the drawing is blended onto
  // it.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(fitted)));
  painter.end();
  return image;
}

}  // namespace quarn::qthelpers
