#pragma once

// Page designs are measured in px (typographic points, 72 per inch); painting happens in dots,
// the device pixels at a resolution in dots per inch. A dpi below 1 leaves every value as it
// is, so that code written for dots can also paint straight in pixels (dpi 0).

#include <QMargins>
#include <QPoint>
#include <QSize>

namespace quarn::qthelpers {

// qRound(px * (dpi / 72.0)): 72 px are 300 dots at 300 dpi, 1 px is 4, -1 px is -4.
int pxToDots(int px, int dpi);
QMargins pxToDots(const QMargins& px, int dpi);
QPoint pxToDots(const QPoint& px, int dpi);

// qRound(dots * (72.0 / dpi)): 1 dot at 300 dpi is 0 px.
int dotsToPx(int dots, int dpi);
QSize dotsToPx(const QSize& dots, int dpi);

}  // namespace quarn::qthelpers
