/*
 * Works out the ground shown around an annotation in two steps: annotationRegionExtent turns
 * picture size and raster resolution into a wanted extent in metres, and makeAnnotationRegion
 * turns that into margins around the box.
 */
#include "domain/export/pdf/AnnotationRegion.h"

#include <QMarginsF>

#include <algorithm>
#include <cmath>
#include <limits>

#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"

namespace exportLayersPdf {

namespace {

constexpr double kOffLayerShare = 0.3;

// An invalid box has a NaN width, which does not count as being without extent.
bool withoutExtent(double degrees) {
  return !std::isnan(degrees) && std::abs(degrees) <= std::numeric_limits<double>::min();
}

QSizeF offLayerExtent(const QSize& picturePx) {
  return {kOffLayerShare * picturePx.width(), kOffLayerShare * picturePx.height()};
}

// For a wanted extent of 100 m, an edge of 10 m gets 20 m a side (50 m in all), one of 40 m gets
// 30 m (100 m), and one of 95 m gets 9.5 m (114 m).
double margin(double edgeM, double extentM) {
  if (0.2 * extentM > edgeM) return edgeM * 0.8 / 0.2 * 0.5;
  return std::max((extentM - edgeM) * 0.5, edgeM * 0.1);
}

}  // namespace

double annotationRegionFactor(double gsdM, const QGeoRectangle& box) {
  if (gsdM <= 0.1) return 6.2632 - 52.632 * gsdM;
  if (gsdM > 5.0 && withoutExtent(box.width()) && withoutExtent(box.height())) return 1.0;
  return 1.0444 - 0.44444 * gsdM;
}

QSizeF annotationRegionExtent(const QSize& picturePx, const QGeoRectangle& box, bool onLayer,
                              double gsdM, bool point) {
  // The negated comparison also catches a NaN resolution.
  if (!onLayer || !(gsdM > 0) || !std::isfinite(gsdM)) return offLayerExtent(picturePx);
  double factor = annotationRegionFactor(gsdM, box);
  // A non-positive factor would shrink the region to the box or put a point in
  // the picture's corner: coarse rasters are shown like annotations off the layer.
  if (factor <= 0) return offLayerExtent(picturePx);
  // At 0.1 m per pixel, 1000 pixels want 100 m, or 50 m for a point.
  if (point) factor *= 0.5;
  return {picturePx.width() * gsdM * factor, picturePx.height() * gsdM * factor};
}

QGeoRectangle makeAnnotationRegion(const QGeoRectangle& box, const QSize& picturePx,
                                   const QSizeF& extentM) {
  double mx = 0;
  double my = 0;
  if (box.width() == 0 && box.height() == 0) {
    mx = std::min(kOffLayerShare * picturePx.width(), extentM.width()) * 0.5;
    my = std::min(kOffLayerShare * picturePx.height(), extentM.height()) * 0.5;
  } else {
    mx = margin(box.topLeft().distanceTo(box.topRight()), extentM.width());
    my = margin(box.topLeft().distanceTo(box.bottomLeft()), extentM.height());
  }
  QGeoRectangle region = box;
  helpers::coordinates::extendBoundingBox(region, QMarginsF(mx, my, mx, my));
  return region;
}

}  // namespace exportLayersPdf
