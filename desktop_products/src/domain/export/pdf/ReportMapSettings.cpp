/*
 * Supplies the common starting settings, which page builders then adjust, and converts page dots
 * to picture pixels.
 */
#include "domain/export/pdf/ReportMapSettings.h"

#include <cmath>

#include "application/desktop_common/helpers/Helpers.h"

namespace exportLayersPdf {

MapRenderer::Settings makeReportMapSettings() {
  MapRenderer::Settings settings;
  settings.backgroundColor = Qt::lightGray;
  settings.margins = QMargins(20, 20, 20, 20);
  settings.pixelRatio = helpers::screenDevicePixelRatio();
  settings.annotationDisplayState = application::AnnotationDisplayState::VISIBLE;
  settings.lineWidth = 2.3f;
  return settings;
}

QSize reportPictureSize(const QSize& dots, float pixelRatio) {
  const auto side = [pixelRatio](int dotsOfSide) {
    // At a ratio of 1.5, 101 dots give 151.5, rounded to 152, and then 76 pixels.
    const double scaled = std::round(double(dotsOfSide) * double(pixelRatio));
    return int(std::round(scaled * 0.5));
  };
  return {side(dots.width()), side(dots.height())};
}

}  // namespace exportLayersPdf
