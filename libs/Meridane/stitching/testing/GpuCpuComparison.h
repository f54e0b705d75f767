#pragma once

// How far two orthomosaics of one grid lie apart, as the GPU run is held against the CPU path:
// the coverage's intersection over union away from its edges, the share of commonly covered
// pixels that took the same nearest camera, the shift between the two images (OpenCV's
// phaseCorrelate) and, per colour band, the absolute and relative differences.

#include <array>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Mask.h"

namespace quarn::stitching::testing {

// One raster band as doubles, row-major.
using Plane = Eigen::Array<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// A mosaic read back: its colour bands, where its alpha band says it is covered (above half the
// type's alpha scale: 127 for 8-bit and float samples, 32767 for 16-bit, 2^30 for int32; all
// covered without an alpha band) and its grid (GDAL's geotransform).
struct MosaicRaster {
  std::vector<Plane> bands;
  image::Mask covered;
  std::array<double, 6> geoTransform{};

  long rows() const { return static_cast<long>(covered.rows()); }
  long cols() const { return static_cast<long>(covered.cols()); }
};

// Reads the mosaic at `path` (read-only). Throws std::runtime_error naming the file when GDAL
// cannot read it.
MosaicRaster readMosaic(const std::string& path);

// Band `band` (from 1) of the raster at `path` placed onto `grid`'s pixels by the two
// geotransforms, `outside` where the raster has no pixel; for the VRT mosaics of debug tiles,
// which start at their first tile rather than at the mosaic's corner. Throws
// std::runtime_error when the file cannot be read or its pixels are not of the grid's size or
// not aligned with its pixels.
Plane readOnGrid(const std::string& path, int band, const MosaicRaster& grid, double outside);

// The pixels within `width` pixels (Chebyshev distance) of a change of `covered`, on both sides.
image::Mask borderBand(const image::Mask& covered, int width);

// |a and b| / |a or b| over the pixels outside the border bands of both; 1 when neither covers
// any of them.
double coverageIoU(const image::Mask& a, const image::Mask& b, int borderWidth);

// The share of the `compared` pixels whose camera ids agree in the two maps (negative: no
// camera, which agrees with nothing); 0 when nothing is compared.
double sameCameraShare(const Plane& camerasA, const Plane& camerasB, const image::Mask& compared);

// The shift (x to the right, y down, in pixels) that moves `a` onto `b` (b(p) = a(p - shift)),
// by OpenCV's phaseCorrelate with a Hann window over the `compared` pixels; elsewhere each plane
// is filled with its own mean over them. Its sub-pixel part is the centroid of the correlation
// peak, which reads a shift of exactly half a pixel (a peak split in two) as about 0.2 pixels;
// within 0.1 pixels elsewhere on textured images. Throws std::invalid_argument when nothing is
// compared.
Eigen::Vector2d phaseShift(const Plane& a, const Plane& b, const image::Mask& compared);

struct BandDifference {
  double meanAbsolute = 0.0;     // mean |b - a|
  double percentile99 = 0.0;     // the 99th percentile of |b - a| (nearest rank)
  double meanRelative = 0.0;     // sum |b - a| / sum |a|, robust where samples come near 0
  double relativeOfMeans = 0.0;  // (mean b - mean a) / |mean a|: a bias, not pixel noise
};

// The differences of `b` from `a` over the `compared` pixels. Throws std::invalid_argument when
// nothing is compared.
BandDifference bandDifference(const Plane& a, const Plane& b, const image::Mask& compared);

// The mean of the colour bands: the image phaseShift correlates.
Plane meanOfBands(const std::vector<Plane>& bands);

struct MosaicComparison {
  double coverageIoU = 0.0;
  double sharedShare = 0.0;  // the pixels covered by both over those covered by `a`
  Eigen::Vector2d shift = Eigen::Vector2d::Zero();
  std::vector<BandDifference> bands;
};

// `b` against `a` on the same grid: the IoU outside a border band of `borderWidth`, the shift
// of the mean of the bands and each band's differences, over the pixels covered by both.
// Throws std::invalid_argument when the grids or band counts differ or no pixel is shared.
MosaicComparison compareMosaics(const MosaicRaster& a, const MosaicRaster& b, int borderWidth);

}  // namespace quarn::stitching::testing
