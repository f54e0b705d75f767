/*
 * Turns style settings and pixel ratios into Qt fonts, colours and sizes for the render code. Its
 * two process-wide steps, the font substitutions and the symbol resources, sit in function-local
 * statics, which C++ initialises once even when several threads arrive together. loadImages has to
 * run before a symbol is opened.
 */
#include "domain/export/RenderHelpers.h"

#include <algorithm>
#include <cmath>

#include "UiToolkit/theme/Fonts.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initOverlayResources() { Q_INIT_RESOURCE(mapoverlays); }

namespace renderHelpers {

QFont font(int pointSize, float ratio) {
  const QString family = style::render::font::familyName();
  // Once: Qt's substitution table has no lock, and renders run on pool threads.
  static const bool substituted =
      (QFont::insertSubstitutions(family, style::render::font::substitutionFamiliesNames()), true);
  (void)substituted;
  // Qt refuses sizes below one point.
  QFont result(family, std::max(1, static_cast<int>(pointSize * ratio)));
  result.setWeight(style::render::font::weight());
  return result;
}

QColor colorWithAlpha(const QColor& color, float alpha) {
  QColor result = color;
  result.setAlphaF(alpha);
  return result;
}

QSize toSvgSize(const MapRenderer::Settings& settings, int size) {
  const int side = qRound(size * settings.pixelRatio);
  return QSize(side, side);
}

// An image 200 pixels wide at ratio 2 is drawn 100 wide.
QSize fromSvgSize(const QImage& image) {
  const qreal ratio = image.devicePixelRatio();
  return QSize(qRound(image.width() / ratio), qRound(image.height() / ratio));
}

QPoint toPixel(float x, float y) {
  return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// Narrowing to float comes before rounding, so 2.4999999999 becomes 2.5 and gives 3.
QPoint toPixel(const QPointF& point) {
  return toPixel(static_cast<float>(point.x()), static_cast<float>(point.y()));
}

void loadImages() {
  static const bool loaded = (initOverlayResources(), true);
  (void)loaded;
}

}  // namespace renderHelpers
