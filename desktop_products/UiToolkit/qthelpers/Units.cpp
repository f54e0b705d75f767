/*
 * Scales lengths between px and device dots; margins, points and sizes go through the int versions
 * one component at a time.
 */
#include "UiToolkit/qthelpers/Units.h"

#include <QtGlobal>

namespace quarn::qthelpers {

int pxToDots(int px, int dpi) {
  if (dpi < 1) return px;
  return qRound(px * (dpi / 72.0));
}

// Each side is rounded alone, so sums can differ: at 100 dpi two sides of 1 px give 1 + 1 dots,
// while 2 px give 3.
QMargins pxToDots(const QMargins& px, int dpi) {
  return {pxToDots(px.left(), dpi), pxToDots(px.top(), dpi), pxToDots(px.right(), dpi),
          pxToDots(px.bottom(), dpi)};
}

QPoint pxToDots(const QPoint& px, int dpi) {
  return {pxToDots(px.x(), dpi), pxToDots(px.y(), dpi)};
}

int dotsToPx(int dots, int dpi) {
  if (dpi < 1) return dots;
  return qRound(dots * (72.0 / dpi));
}

QSize dotsToPx(const QSize& dots, int dpi) {
  return {dotsToPx(dots.width(), dpi), dotsToPx(dots.height(), dpi)};
}

}  // namespace quarn::qthelpers
