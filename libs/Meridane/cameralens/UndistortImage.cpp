#include "Meridane/cameralens/UndistortImage.h"

#include "Common/image/Image.h"
#include "Meridane/cameralens/UndistortGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

namespace quarn::undistort {

namespace {

using cameralens::CameraParameters;
using cameralens::CameraType;

constexpr long kGridStepPx = 16;

/// Makes the output image (layers and bands of the source) and stores it in `out`, and sizes
/// the mask to it. The pixels are zero and the mask false, unless `coversEveryPixel` says that
/// the resampler writes every pixel and masks them all: then the planes are left unfilled and
/// the mask is set true at once, which spares a pass over both.
template <typename T>
image::Image<T>& prepareOutput(image::Image<T> const& source, image::Dimensions const& dims,
                               std::unique_ptr<image::ImageBase>& out, Mask& mask,
                               bool coversEveryPixel) {
  auto output = std::make_unique<image::Image<T>>();
  output->allocate(source.layers.size(), dims.numRows(), dims.numCols(), !coversEveryPixel, T(0));
  for (std::size_t k = 0; k < source.layers.size(); ++k) {
    if (coversEveryPixel) {
      output->layers[k].data.resize(dims.numRows(), dims.numCols());
    }
    output->layers[k].band = source.layers[k].band;
  }
  image::Image<T>& result = *output;
  out = std::move(output);
  mask.setConstant(dims.numRows(), dims.numCols(), coversEveryPixel);
  return result;
}

/// Nearest index of a source coordinate within [0, size - 1], halves rounded up; a coordinate
/// that is not a finite number samples index 0. Written without std::round, which is a library
/// call per pixel on the baseline x86-64 target.
long nearestIndex(double coordinate, long size) {
  if (!std::isfinite(coordinate) || coordinate <= 0.0) {
    return 0;
  }
  if (coordinate >= static_cast<double>(size - 1)) {
    return size - 1;
  }
  const long whole = static_cast<long>(coordinate);
  return coordinate - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

/// Copies one pixel of every layer, from an element of the source planes to an element of the
/// output planes, through plane pointers held by value so that the resampling loops keep them
/// in registers. `kLayers` fixes the layer count for the compiler to unroll; 0 takes it at run
/// time.
template <typename T, std::size_t kLayers>
class PixelCopier {
 public:
  PixelCopier(image::Image<T> const& source, image::Image<T>& output) {
    if constexpr (kLayers == 0) {
      m_from.resize(source.layers.size());
      m_to.resize(source.layers.size());
    }
    for (std::size_t k = 0; k < m_from.size(); ++k) {
      m_from[k] = source.layers[k].data.data();
      m_to[k] = output.layers[k].data.data();
    }
  }

  void operator()(std::ptrdiff_t to, std::ptrdiff_t from) const {
    for (std::size_t k = 0; k < m_from.size(); ++k) {
      m_to[k][to] = m_from[k][from];
    }
  }

 private:
  template <typename P>
  using Planes = std::conditional_t<kLayers == 0, std::vector<P>, std::array<P, kLayers>>;

  Planes<T const*> m_from;
  Planes<T*> m_to;
};

/// Calls `f` with the copier that fits the source's layer count: single bands (the rig's),
/// RGB and RGBA images get an unrolled copy.
template <typename T, typename F>
void withPixelCopier(image::Image<T> const& source, image::Image<T>& output, F&& f) {
  switch (source.layers.size()) {
    case 1:
      f(PixelCopier<T, 1>(source, output));
      return;
    case 3:
      f(PixelCopier<T, 3>(source, output));
      return;
    case 4:
      f(PixelCopier<T, 4>(source, output));
      return;
    default:
      f(PixelCopier<T, 0>(source, output));
  }
}

Eigen::Vector2d opticalCentre(image::Dimensions const& dims) {
  return {static_cast<double>(dims.numCols()) / 2.0, static_cast<double>(dims.numRows()) / 2.0};
}

template <typename Copier>
void resampleExact(Copier const& copier, image::Dimensions const& sourceDims, CameraType type,
                   CameraParameters<double> const& params, Eigen::Matrix3d const& R, double focal,
                   image::Dimensions const& outDims, Mask& mask) {
  const long rows = outDims.numRows();
  const long cols = outDims.numCols();
  const long sourceRows = sourceDims.numRows();
  const long sourceCols = sourceDims.numCols();
  const Eigen::Vector2d centre = opticalCentre(outDims);
  for (long y = 0; y < rows; ++y) {
    for (long x = 0; x < cols; ++x) {
      Eigen::Vector2d p;
      distortPixel(type, params, focal, centre, R, {static_cast<double>(x), static_cast<double>(y)},
                   p);
      if (p.x() >= 0.0 && p.x() < static_cast<double>(sourceCols) && p.y() >= 0.0 &&
          p.y() < static_cast<double>(sourceRows)) {
        copier(y * cols + x,
               nearestIndex(p.y(), sourceRows) * sourceCols + nearestIndex(p.x(), sourceCols));
        mask(y, x) = true;
      }
    }
  }
}

/// Grid lines of one axis: every 16th pixel and the last one. `blockStep` is the step of the
/// interpolation parameter inside block i, so that it reaches 1 on the next grid line.
struct GridAxis {
  long size;
  long nodes;

  explicit GridAxis(long pixels)
      : size(pixels), nodes((pixels + kGridStepPx - 1) / kGridStepPx + 1) {}
  long node(long i) const { return i < nodes - 1 ? kGridStepPx * i : size - 1; }
  long blockBegin(long i) const { return kGridStepPx * i; }
  long blockEnd(long i) const { return i < nodes - 2 ? kGridStepPx * (i + 1) : size; }
  double blockStep(long i) const {
    if (i < nodes - 2) {
      return 1.0 / static_cast<double>(kGridStepPx);
    }
    return 1.0 / static_cast<double>(std::max(blockEnd(i) - blockBegin(i), 2L) - 1);
  }
};

// Positions along a block's row advance by a constant step, added in fixed point: 32 fraction
// bits keep the drift over a block (at most 16 steps) below 1e-8 px, so that sampling can differ
// from a per-pixel evaluation only where a position lies that close to a pixel edge. Block edges
// within 2^28 px of the source origin keep every sum and step of a block inside 63 bits; blocks
// beyond (and positions that are not finite) are evaluated per pixel.
using Fixed = std::int64_t;
constexpr int kFractionBits = 32;
constexpr double kFixedPerPx = 4294967296.0;
constexpr Fixed kFixedHalf = Fixed(1) << (kFractionBits - 1);
constexpr double kFixedRangePx = 268435456.0;

Fixed toFixed(double px) { return static_cast<Fixed>(px * kFixedPerPx); }

/// The nearest index of a non-negative fixed-point position, halves rounded up.
std::ptrdiff_t nearestIndex(Fixed position) {
  return static_cast<std::ptrdiff_t>((position + kFixedHalf) >> kFractionBits);
}

/// The source as the grid resampler addresses it: its size, and its last row and column as
/// fixed-point positions.
struct SourceExtent {
  long rows;
  long cols;
  Fixed lastRow;
  Fixed lastCol;

  explicit SourceExtent(image::Dimensions const& dims)
      : rows(dims.numRows()),
        cols(dims.numCols()),
        lastRow(static_cast<Fixed>(rows - 1) * (Fixed(1) << kFractionBits)),
        lastCol(static_cast<Fixed>(cols - 1) * (Fixed(1) << kFractionBits)) {}
};

/// How the runs take a copier: by value when it is a plain set of plane pointers, so that they
/// stay in registers rather than in memory that the pixel stores might alias; by reference when
/// it owns vectors of them.
template <typename Copier>
using CopierArg = std::conditional_t<std::is_trivially_copyable_v<Copier>, Copier, Copier const&>;

/// Samples `width` output pixels from element `to` on, at fixed-point source positions that
/// start at (x, y) and advance by (dx, dy). A `kWidth` above 0 fixes the width, so that full
/// blocks run unrolled. Without `kClamp` every position must lie on the source.
template <bool kClamp, long kWidth, typename Copier>
void copyRun(CopierArg<Copier> copier, SourceExtent const& source, Fixed x, Fixed y, Fixed dx,
             Fixed dy, std::ptrdiff_t to, long width) {
  const long count = kWidth > 0 ? kWidth : width;
  const std::ptrdiff_t sourceCols = source.cols;
  for (long k = 0; k < count; ++k, x += dx, y += dy) {
    Fixed col = x;
    Fixed row = y;
    if constexpr (kClamp) {
      col = std::clamp(col, Fixed(0), source.lastCol);
      row = std::clamp(row, Fixed(0), source.lastRow);
    }
    copier(to + k, nearestIndex(row) * sourceCols + nearestIndex(col));
  }
}

/// One row of one grid block: `width` output pixels from element `to` on, between the source
/// positions `left` and `right` that the block's edges give on this row, with `du` the step of
/// the interpolation parameter.
template <typename Copier>
void resampleBlockRow(Copier const& copier, SourceExtent const& source, Eigen::Vector2d const& left,
                      Eigen::Vector2d const& right, double du, long width, std::ptrdiff_t to) {
  // False also for positions that are not finite numbers.
  const bool representable =
      (left.array().abs() < kFixedRangePx).all() && (right.array().abs() < kFixedRangePx).all();
  if (!representable) {
    for (long k = 0; k < width; ++k) {
      const Eigen::Vector2d p = left + (static_cast<double>(k) * du) * (right - left);
      copier(to + k,
             nearestIndex(p.y(), source.rows) * source.cols + nearestIndex(p.x(), source.cols));
    }
    return;
  }
  const Fixed x = toFixed(left.x());
  const Fixed y = toFixed(left.y());
  const Fixed dx = toFixed((right.x() - left.x()) * du);
  const Fixed dy = toFixed((right.y() - left.y()) * du);
  // The positions are linear in k, so the run stays on the source when both its ends do.
  const Fixed lastX = x + (width - 1) * dx;
  const Fixed lastY = y + (width - 1) * dy;
  const bool onSource = std::min(x, lastX) >= 0 && std::max(x, lastX) <= source.lastCol &&
                        std::min(y, lastY) >= 0 && std::max(y, lastY) <= source.lastRow;
  if (!onSource) {
    copyRun<true, 0, Copier>(copier, source, x, y, dx, dy, to, width);
  } else if (width == kGridStepPx) {
    copyRun<false, kGridStepPx, Copier>(copier, source, x, y, dx, dy, to, width);
  } else {
    copyRun<false, 0, Copier>(copier, source, x, y, dx, dy, to, width);
  }
}

template <typename Copier>
void resampleGrid(Copier const& copier, image::Dimensions const& sourceDims, CameraType type,
                  CameraParameters<double> const& params, Eigen::Matrix3d const& R, double focal,
                  image::Dimensions const& outDims) {
  if (outDims.numRows() == 0 || outDims.numCols() == 0) {
    return;
  }
  const GridAxis rowAxis(outDims.numRows());
  const GridAxis colAxis(outDims.numCols());
  const Eigen::Vector2d centre = opticalCentre(outDims);
  std::vector<Eigen::Vector2d> grid(static_cast<std::size_t>(rowAxis.nodes * colAxis.nodes));
  const auto node = [&](long i, long j) -> Eigen::Vector2d& {
    return grid[static_cast<std::size_t>(i * colAxis.nodes + j)];
  };
  for (long i = 0; i < rowAxis.nodes; ++i) {
    for (long j = 0; j < colAxis.nodes; ++j) {
      distortPixel(type, params, focal, centre, R,
                   {static_cast<double>(colAxis.node(j)), static_cast<double>(rowAxis.node(i))},
                   node(i, j));
    }
  }

  // Output row by output row, so that the output is written in order: the positions on the
  // grid columns for this row are interpolated once, each serving as the right edge of one
  // block and the left edge of the next.
  const SourceExtent source(sourceDims);
  const std::ptrdiff_t cols = outDims.numCols();
  std::vector<Eigen::Vector2d> edges(static_cast<std::size_t>(colAxis.nodes));
  for (long i = 0; i + 1 < rowAxis.nodes; ++i) {
    const double dt = rowAxis.blockStep(i);
    for (long y = rowAxis.blockBegin(i); y < rowAxis.blockEnd(i); ++y) {
      const double t = static_cast<double>(y - rowAxis.blockBegin(i)) * dt;
      for (long j = 0; j < colAxis.nodes; ++j) {
        edges[static_cast<std::size_t>(j)] = node(i, j) + t * (node(i + 1, j) - node(i, j));
      }
      for (long j = 0; j + 1 < colAxis.nodes; ++j) {
        resampleBlockRow(copier, source, edges[static_cast<std::size_t>(j)],
                         edges[static_cast<std::size_t>(j + 1)], colAxis.blockStep(j),
                         colAxis.blockEnd(j) - colAxis.blockBegin(j),
                         y * cols + colAxis.blockBegin(j));
      }
    }
  }
}

/// Box mean to the pixel type, truncated toward zero.
template <typename T>
T fromMean(float mean) {
  if constexpr (std::is_floating_point_v<T>) {
    return mean;
  } else {
    // Through 32-bit integers, clamped so that a mean at the edge of the int range stays
    // defined.
    const double clamped = std::clamp(
        static_cast<double>(mean), static_cast<double>(std::numeric_limits<std::int32_t>::min()),
        static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<T>(static_cast<std::int32_t>(clamped));
  }
}

/// What the boxes of one pixel type add up in: integers exactly in 64 bits, floats in float.
template <typename T>
using BoxSum = std::conditional_t<std::is_floating_point_v<T>, float, std::int64_t>;

/// Adds `count` consecutive samples to `sum`. Integer sums are exact, so their order is free;
/// float samples are added one by one, in the order a box was always summed in.
template <typename T>
void addRow(const T* row, long count, BoxSum<T>& sum) {
  for (long c = 0; c < count; ++c) {
    sum += static_cast<BoxSum<T>>(row[c]);
  }
}

#if defined(__SSE2__)
/// 8-bit rows, the pixels of most drone images, add 16 bytes at a time through the sum of
/// absolute differences against zero. `end` bounds the plane, so that no load reaches past it.
void addByteRow(const unsigned char* row, long count, const unsigned char* end, std::int64_t& sum) {
  __m128i sums = _mm_setzero_si128();
  long c = 0;
  for (; c + 16 <= count; c += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c));
    sums = _mm_add_epi64(sums, _mm_sad_epu8(bytes, _mm_setzero_si128()));
  }
  if (c < count && row + c + 16 <= end) {
    // The last partial group: a full load with the bytes beyond the box masked off.
    alignas(16) static constexpr unsigned char kKeep[32] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                            0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                            0xff, 0xff, 0xff, 0xff};
    const __m128i keep =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep + 16 - (count - c)));
    const __m128i bytes =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c)), keep);
    sums = _mm_add_epi64(sums, _mm_sad_epu8(bytes, _mm_setzero_si128()));
    c = count;
  }
  sum += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
  addRow(row + c, count - c, sum);
}
#endif

/// Where one thumbnail pixel's box lies in the source.
struct ThumbnailBox {
  long x = 0;
  long top = 0;
  long left = 0;
  long rows = 0;
  long cols = 0;
};

template <typename T>
void resampleThumbnail(image::Image<T> const& source, CameraType type,
                       CameraParameters<double> const& params, Eigen::Matrix3d const& R,
                       double focal, image::Image<T>& output, Mask& mask) {
  const long rows = output.rows();
  const long cols = output.cols();
  if (rows == 0 || cols == 0) {
    return;
  }
  const long sourceRows = source.rows();
  const long sourceCols = source.cols();
  const double sourceRowsD = static_cast<double>(sourceRows);
  const double sourceColsD = static_cast<double>(sourceCols);
  const long box = std::max(1L, sourceCols / cols);
  const Eigen::Vector2d centre = opticalCentre(output.dimensions());
  std::vector<ThumbnailBox> boxes;
  std::vector<BoxSum<T>> sums;
  for (long y = 0; y < rows; ++y) {
    boxes.clear();
    long top = sourceRows;
    long bottom = 0;
    for (long x = 0; x < cols; ++x) {
      Eigen::Vector2d p;
      distortPixel(type, params, focal, centre, R, {static_cast<double>(x), static_cast<double>(y)},
                   p);
      if (std::isnan(p.x()) || std::isnan(p.y())) {
        continue;
      }
      const double px = std::min(sourceColsD, std::max(0.0, p.x()));
      const double py = std::min(sourceRowsD, std::max(0.0, p.y()));
      if (!(px < sourceColsD && py < sourceRowsD)) {
        continue;
      }
      ThumbnailBox b;
      b.x = x;
      b.left = static_cast<long>(px);
      b.top = static_cast<long>(py);
      b.rows = std::min(box, sourceRows - b.top);
      b.cols = std::min(box, sourceCols - b.left);
      boxes.push_back(b);
      top = std::min(top, b.top);
      bottom = std::max(bottom, b.top + b.rows);
    }
    // The boxes of one thumbnail row lie in a band of source rows, which is read row after row
    // so that memory is walked in order; a box every row it covers.
    for (std::size_t k = 0; k < source.layers.size(); ++k) {
      const auto& data = source.layers[k].data;
      sums.assign(boxes.size(), BoxSum<T>(0));
      for (long r = top; r < bottom; ++r) {
        const T* row = data.data() + r * data.cols();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
          const ThumbnailBox& b = boxes[i];
          if (r < b.top || r >= b.top + b.rows) {
            continue;
          }
#if defined(__SSE2__)
          if constexpr (std::is_same_v<T, unsigned char>) {
            addByteRow(row + b.left, b.cols, data.data() + data.size(), sums[i]);
            continue;
          }
#endif
          addRow(row + b.left, b.cols, sums[i]);
        }
      }
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const ThumbnailBox& b = boxes[i];
        const float count = static_cast<float>(b.rows * b.cols);
        output.layers[k].data(y, b.x) = fromMean<T>(static_cast<float>(sums[i]) / count);
      }
    }
    for (const ThumbnailBox& b : boxes) {
      mask(y, b.x) = true;
    }
  }
}

}  // namespace

bool undistortImageWithOutputFocalAndDimensions(image::ImageBase const& image, CameraType type,
                                                CameraParameters<double> const& params,
                                                Eigen::Matrix3d const& R, double focal,
                                                image::Dimensions const& outDims,
                                                std::unique_ptr<image::ImageBase>& out, Mask& mask,
                                                bool fast) {
  image::visitImage(image, false, [&](auto const& source) {
    // An empty source has no border pixel to repeat: the grid mode then leaves the output zero
    // and unmasked, as the exact mode does.
    const bool gridSamples = fast && source.rows() > 0 && source.cols() > 0;
    auto& output = prepareOutput(source, outDims, out, mask, gridSamples);
    withPixelCopier(source, output, [&](auto const& copier) {
      if (gridSamples) {
        resampleGrid(copier, source.dimensions(), type, params, R, focal, outDims);
      } else if (!fast) {
        resampleExact(copier, source.dimensions(), type, params, R, focal, outDims, mask);
      }
    });
    return true;
  });
  return mask.any();
}

bool undistortImage(image::ImageBase const& image, CameraType type,
                    CameraParameters<double> const& params, Eigen::Matrix3d const& R,
                    std::unique_ptr<image::ImageBase>& out, Mask& mask, bool fast) {
  const image::Dimensions dims(image.rows(), image.cols());
  Eigen::Vector2d inscribed;
  Eigen::Vector2d circumscribed;
  getExtent(dims, type, params, R, inscribed, circumscribed);
  double area = 0.0;
  estimateArea(type, params, inscribed, R, area);
  double focal = 0.0;
  image::Dimensions outDims;
  if (!getOutputParametersWithArea(dims, area, inscribed, focal, outDims)) {
    return false;
  }
  return undistortImageWithOutputFocalAndDimensions(image, type, params, R, focal, outDims, out,
                                                    mask, fast);
}

bool undistortImageToThumbnail(image::ImageBase const& image, CameraType type,
                               CameraParameters<double> const& params, Eigen::Matrix3d const& R,
                               double focal, image::Dimensions const& thumbDims,
                               std::unique_ptr<image::ImageBase>& out, Mask& mask) {
  image::visitImage(image, false, [&](auto const& source) {
    auto& output = prepareOutput(source, thumbDims, out, mask, false);
    resampleThumbnail(source, type, params, R, focal, output, mask);
    return true;
  });
  return mask.any();
}

}  // namespace quarn::undistort
