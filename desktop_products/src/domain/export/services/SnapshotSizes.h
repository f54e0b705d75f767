#pragma once

// The arithmetic of map snapshot sizes: the largest and the smallest output
// that make sense for a region and a layer, the size a slider position picks
// between them, and the estimates shown before an export. Lengths are in
// metres, ground sampling distances (GSD) in metres per pixel, sizes in
// pixels. Pure functions; any thread.

#include <QSize>
#include <QSizeF>

#include <optional>

namespace snapshotSizes {

// No output side exceeds this, whatever the region.
inline constexpr int kMaxSidePx = 32767;
// The shorter side of the smallest output, unless the layer is coarser.
inline constexpr int kMinShortSidePx = 500;
inline constexpr double kMaxQuality = 100.0;
inline constexpr double kMinQuality = 0.0;

// The largest output of a region `widthM` x `heightM`: the longer side gets
// kMaxSidePx pixels, but no pixel is finer than the layer's `layerGsdM` (0
// when the layer has none). Sides are floored. (0, 0) when no GSD results
// (an empty region over a layer without GSD) or an input is not finite.
QSize upperSize(double widthM, double heightM, double layerGsdM);

// The smallest output: the shorter side gets kMinShortSidePx pixels, again
// never finer than the layer, and never larger than upperSize (a region much
// longer than wide would otherwise ask for more than kMaxSidePx pixels).
QSize lowerSize(double widthM, double heightM, double layerGsdM);

// The size at slider position `quality` between `lower` and `upper`:
// lower + round(round((upper - lower) * quality) / 100), rounding as QSize
// does (halves upward). The position is clamped to 0..100 first, so the
// result stays between the limits; a NaN position gives `lower`.
QSize sizeAtQuality(const QSize& lower, const QSize& upper, double quality);

// The slider position whose output width is `frameWidthPx`, clamped to
// 0..100; none when the limits have the same width (no position then
// matters).
std::optional<double> qualityForWidth(int frameWidthPx, const QSize& lower, const QSize& upper);

// What an output of `size` over the region gives: the coarser of the two
// GSDs, the pixel count in units of 2^20 for the file-size estimate, and the
// memory it needs (8 bytes per pixel). `size` with a side of 0 or less is
// no output: dimensions (-1, -1) and zeros.
struct OutputFigures {
  QSize dimensions{-1, -1};
  double gsdM = 0.0;
  double megapixels = 0.0;
  double ramUsageBytes = 0.0;
};
OutputFigures outputFigures(double widthM, double heightM, const QSize& size);

// Width x height x 8.0.
double ramUsageBytes(const QSizeF& size);

// How many bytes a layer's JPEG snapshots take, from two samples of its box
// drawn and encoded as snapshots are: a pixel's bytes depend on how much of
// the layer it shows, so on the GSD, and every file has its header.
struct JpegDensity {
  double headerBytes = 0.0;
  double coarseGsdM = 0.0;  // the coarser sample's GSD and bytes per pixel
  double coarseBytesPerPixel = 0.0;
  double fineGsdM = 0.0;  // the finer sample's; may equal the coarser one
  double fineBytesPerPixel = 0.0;

  // The file of `pixels` pixels at `gsdM`, `share` (0..1) of them showing
  // the layer and the rest a plain background: the bytes per pixel
  // interpolated between the samples by the GSD's logarithm, the nearer
  // sample's beyond them.
  double bytes(double pixels, double gsdM, double share) const;
};

}  // namespace snapshotSizes
