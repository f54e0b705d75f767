#pragma once

// Fonts, colours and sizes shared by the overlays and the annotation layer
// of a rendered map picture.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include "domain/export/MapRenderer.h"

namespace renderHelpers {

// The render font at trunc(pointSize x ratio) points, in the style's weight;
// registers the style's substitute families for it, process-wide.
QFont font(int pointSize, float ratio);
// The colour with alpha 0 to 1.
QColor colorWithAlpha(const QColor& color, float alpha);
// A square of side qRound(size x pixelRatio): the pixels an SVG symbol is
// rendered at.
QSize toSvgSize(const MapRenderer::Settings& settings, int size);
// The size an image is drawn at: its pixels over its device pixel ratio.
QSize fromSvgSize(const QImage& image);
// Rounded to the nearest pixel, halves away from zero.
QPoint toPixel(float x, float y);
QPoint toPixel(const QPointF& point);
// Makes the overlay symbols (":/images/compass.svg", ":/images/annotation.svg")
// loadable; cheap after the first call, any thread.
void loadImages();

}  // namespace renderHelpers
