/*
 * Both size limits are found by choosing a GSD and dividing the region's sides by it, so a coarser
 * GSD means a smaller output. The lower limit's GSD is never finer than the upper one's, which
 * keeps the limits in order for the interpolation between them.
 */
#include "domain/export/services/SnapshotSizes.h"

#include <algorithm>
#include <cmath>

namespace snapshotSizes {

namespace {

constexpr double kBytesPerPixel = 8.0;
constexpr double kMebibyte = 1048576.0;

bool usable(double widthM, double heightM, double layerGsdM) {
  return std::isfinite(widthM) && std::isfinite(heightM) && std::isfinite(layerGsdM) &&
         widthM >= 0.0 && heightM >= 0.0;
}

// The negated test also turns away NaN. Clamping happens before the cast, since converting an
// out-of-range double to int is undefined.
QSize sizeAtGsd(double widthM, double heightM, double gsdM) {
  if (!(gsdM > 0.0)) return {0, 0};
  const auto side = [gsdM](double lengthM) {
    return int(std::clamp(std::floor(lengthM / gsdM), 0.0, double(kMaxSidePx)));
  };
  return {side(widthM), side(heightM)};
}

// For a region 65534 m wide and less high, 65534 / 32767 gives 2 m; a 0.5 m layer keeps that,
// while a 5 m layer raises it to 5 m and the width drops to 13106 pixels.
double upperGsd(double widthM, double heightM, double layerGsdM) {
  return std::max({widthM / kMaxSidePx, heightM / kMaxSidePx, layerGsdM});
}

}  // namespace

QSize upperSize(double widthM, double heightM, double layerGsdM) {
  if (!usable(widthM, heightM, layerGsdM)) return {0, 0};
  return sizeAtGsd(widthM, heightM, upperGsd(widthM, heightM, layerGsdM));
}

QSize lowerSize(double widthM, double heightM, double layerGsdM) {
  if (!usable(widthM, heightM, layerGsdM)) return {0, 0};
  // A region of 1000 x 100 m gives 0.2 m, so 5000 x 500 pixels over a finer layer.
  const double candidate = std::min(widthM, heightM) / kMinShortSidePx;
  return sizeAtGsd(widthM, heightM,
                   std::max({candidate, layerGsdM, upperGsd(widthM, heightM, layerGsdM)}));
}

QSize sizeAtQuality(const QSize& lower, const QSize& upper, double quality) {
  if (std::isnan(quality)) return lower;
  const double clamped = std::clamp(quality, kMinQuality, kMaxQuality);
  // Multiplying first keeps precision, as QSize rounds at each step: from 500 to 1001 at 50, 501 *
  // 50 / 100 rounds to 251, giving 751.
  return lower + ((upper - lower) * clamped) / 100.0;
}

std::optional<double> qualityForWidth(int frameWidthPx, const QSize& lower, const QSize& upper) {
  if (upper.width() == lower.width()) return std::nullopt;
  const double quality =
      double(frameWidthPx - lower.width()) / double(upper.width() - lower.width()) * 100.0;
  return std::clamp(quality, kMinQuality, kMaxQuality);
}

OutputFigures outputFigures(double widthM, double heightM, const QSize& size) {
  OutputFigures figures;
  if (size.width() <= 0 || size.height() <= 0) return figures;
  figures.dimensions = size;
  // Flooring the sides can make the two GSDs differ: 100 x 50 m at 1000 x 400 pixels gives 0.1 and
  // 0.125, and 0.125 is reported.
  figures.gsdM = std::max(widthM / size.width(), heightM / size.height());
  figures.megapixels = double(qint64(size.width()) * size.height()) / kMebibyte;
  figures.ramUsageBytes = ramUsageBytes(QSizeF(size));
  return figures;
}

double ramUsageBytes(const QSizeF& size) {
  return size.width() * size.height() * kBytesPerPixel;
}

double JpegDensity::bytes(double pixels, double gsdM, double share) const {
  double perPixel = fineBytesPerPixel;
  // Two samples of equal GSD never reach the logarithms, whose ratio would be 0 / 0.
  if (gsdM >= coarseGsdM) {
    perPixel = coarseBytesPerPixel;
  } else if (gsdM > fineGsdM && coarseGsdM > fineGsdM) {
    // With 2 bytes at 1 m and 1 byte at 4 m, a GSD of 2 m gives t = 0.5 and 1.5 bytes per pixel.
    const double t = std::log(gsdM / fineGsdM) / std::log(coarseGsdM / fineGsdM);
    perPixel = fineBytesPerPixel + t * (coarseBytesPerPixel - fineBytesPerPixel);
  }
  // The share scales only the pixel bytes; the header counts in full.
  return headerBytes + perPixel * pixels * std::clamp(share, 0.0, 1.0);
}

}  // namespace snapshotSizes
