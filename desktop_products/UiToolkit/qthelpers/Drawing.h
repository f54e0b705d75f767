#pragma once

// Drawing on a QPainter in one call: filled rectangles, polylines, polygons with holes, and
// images made of an SVG file or recoloured. The functions that paint save and restore the
// painter's state. None of them uses QPixmap or QIcon, so they run on any thread, each call on
// its own painter and images.

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class QPainter;

namespace quarn::qthelpers {

// A solid pen of the colour and width with round joins.
QPen linePen(const QColor& color, int width);

// The rectangle filled with the colour, no outline; corners rounded by `radius` when it is 1 or
// more.
void drawRectangle(QPainter& painter, const QColor& color, const QRect& rect, int radius);
void drawRectangle(QPainter& painter, const QColor& color, int x, int y, int width, int height,
                   int radius);

// The open line through the points with linePen(color, width); nothing for fewer than 2 points.
void drawPolyline(QPainter& painter, const QVector<QPointF>& points, const QColor& color,
                  int width);

// The polygon filled with the colour (odd-even rule), no outline; nothing for fewer than 3
// points.
void drawPolygon(QPainter& painter, const QVector<QPointF>& points, const QColor& color);

// The outer ring filled with `fill` (nothing filled when it is invalid) except where a hole
// overlapping the ring cuts it out; then, when `outline` is not fully transparent, every hole
// and the outer ring outlined with linePen(outline, outlineWidth), holes outside the ring
// included. Nothing for fewer than 3 outer points.
void drawPolygon(QPainter& painter, const QVector<QPointF>& outer,
                 const QVector<QVector<QPointF>>& holes, const QColor& fill, const QColor& outline,
                 int outlineWidth);

// A copy of the image (Format_ARGB32_Premultiplied) whose every pixel has the colour and keeps
// its own alpha. A null image for a null image.
QImage colorizedImage(const QImage& image, const QColor& color);

// The SVG file (a resource path works too) rendered into an image that fits `size` with the
// drawing's aspect ratio kept, on a transparent background (Format_ARGB32_Premultiplied). A null
// image when the file cannot be read as SVG or the size is empty.
QImage svgImage(const QString& path, const QSize& size);

}  // namespace quarn::qthelpers
