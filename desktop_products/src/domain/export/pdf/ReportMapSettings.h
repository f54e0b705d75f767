#pragma once

// The map-picture request every report picture starts from, and the pixel
// size of a picture for a box on the page. Any thread.

#include <QSize>

#include "domain/export/MapRenderer.h"

namespace exportLayersPdf {

// The renderer's defaults with a light grey background, 20 px margins, the
// screen's device pixel ratio, annotations shown with their texts and lines
// 2.3 px wide.
MapRenderer::Settings makeReportMapSettings();

// The pixels of a picture for a box of `dots` on the page: each side times
// the pixel ratio rounded, then halved and rounded again (halves away from
// zero), so that a ratio of 2 gives one pixel per dot.
QSize reportPictureSize(const QSize& dots, float pixelRatio);

}  // namespace exportLayersPdf
