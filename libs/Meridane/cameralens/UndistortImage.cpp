#include "Meridane/cameralens/UndistortImage.h"

#include "Common/image/Image.h"
#include "Meridane/cameralens/UndistortGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace quarn::undistort {

namespace {

using cameralens::CameraParameters;
using cameralens::CameraType;

constexpr long kGridStepPx = 16;

/// Makes the output image (layers and bands of the source, zero pixels) and stores it in
/// `out`; clears the mask to the output size.
template <typename T>
image::Image<T>& prepareOutput(image::Image<T> const& source, image::Dimensions const& dims,
                               std::unique_ptr<image::ImageBase>& out, Mask& mask) {
  auto output = std::make_unique<image::Image<T>>();
  output->allocate(source.layers.size(), dims.numRows(), dims.numCols(), true, T(0));
  for (std::size_t k = 0; k < source.layers.size(); ++k) {
    output->layers[k].band = source.layers[k].band;
  }
  image::Image<T>& result = *output;
  out = std::move(output);
  mask.setConstant(dims.numRows(), dims.numCols(), false);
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

template <typename T>
void copyPixel(image::Image<T> const& source, long sourceRow, long sourceCol,
               image::Image<T>& output, long row, long col) {
  for (std::size_t k = 0; k < source.layers.size(); ++k) {
    output.layers[k].data(row, col) = source.layers[k].data(sourceRow, sourceCol);
  }
}

Eigen::Vector2d opticalCentre(image::Dimensions const& dims) {
  return {static_cast<double>(dims.numCols()) / 2.0, static_cast<double>(dims.numRows()) / 2.0};
}

template <typename T>
void resampleExact(image::Image<T> const& source, CameraType type,
                   CameraParameters<double> const& params, Eigen::Matrix3d const& R, double focal,
                   image::Image<T>& output, Mask& mask) {
  const long rows = output.rows();
  const long cols = output.cols();
  const double sourceRows = static_cast<double>(source.rows());
  const double sourceCols = static_cast<double>(source.cols());
  const Eigen::Vector2d centre = opticalCentre(output.dimensions());
  for (long y = 0; y < rows; ++y) {
    for (long x = 0; x < cols; ++x) {
      Eigen::Vector2d p;
      distortPixel(type, params, focal, centre, R, {static_cast<double>(x), static_cast<double>(y)},
                   p);
      if (p.x() >= 0.0 && p.x() < sourceCols && p.y() >= 0.0 && p.y() < sourceRows) {
        copyPixel(source, nearestIndex(p.y(), source.rows()), nearestIndex(p.x(), source.cols()),
                  output, y, x);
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

template <typename T>
void resampleGrid(image::Image<T> const& source, CameraType type,
                  CameraParameters<double> const& params, Eigen::Matrix3d const& R, double focal,
                  image::Image<T>& output, Mask& mask) {
  if (output.rows() == 0 || output.cols() == 0) {
    return;
  }
  const GridAxis rowAxis(output.rows());
  const GridAxis colAxis(output.cols());
  const Eigen::Vector2d centre = opticalCentre(output.dimensions());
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

  const long sourceRows = source.rows();
  const long sourceCols = source.cols();
  for (long i = 0; i + 1 < rowAxis.nodes; ++i) {
    const double dt = rowAxis.blockStep(i);
    for (long j = 0; j + 1 < colAxis.nodes; ++j) {
      const double du = colAxis.blockStep(j);
      for (long y = rowAxis.blockBegin(i); y < rowAxis.blockEnd(i); ++y) {
        const double t = static_cast<double>(y - rowAxis.blockBegin(i)) * dt;
        const Eigen::Vector2d left = node(i, j) + t * (node(i + 1, j) - node(i, j));
        const Eigen::Vector2d right = node(i, j + 1) + t * (node(i + 1, j + 1) - node(i, j + 1));
        for (long x = colAxis.blockBegin(j); x < colAxis.blockEnd(j); ++x) {
          const double u = static_cast<double>(x - colAxis.blockBegin(j)) * du;
          const Eigen::Vector2d p = left + u * (right - left);
          copyPixel(source, nearestIndex(p.y(), sourceRows), nearestIndex(p.x(), sourceCols),
                    output, y, x);
        }
      }
    }
  }
  mask.setConstant(true);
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
  for (long y = 0; y < rows; ++y) {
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
      const long ix = static_cast<long>(px);
      const long iy = static_cast<long>(py);
      const long boxRows = std::min(box, sourceRows - iy);
      const long boxCols = std::min(box, sourceCols - ix);
      const float count = static_cast<float>(boxRows * boxCols);
      for (std::size_t k = 0; k < source.layers.size(); ++k) {
        const auto& data = source.layers[k].data;
        float sum = 0.0f;
        for (long r = iy; r < iy + boxRows; ++r) {
          for (long c = ix; c < ix + boxCols; ++c) {
            sum += static_cast<float>(data(r, c));
          }
        }
        output.layers[k].data(y, x) = fromMean<T>(sum / count);
      }
      mask(y, x) = true;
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
    auto& output = prepareOutput(source, outDims, out, mask);
    if (fast) {
      resampleGrid(source, type, params, R, focal, output, mask);
    } else {
      resampleExact(source, type, params, R, focal, output, mask);
    }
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
    auto& output = prepareOutput(source, thumbDims, out, mask);
    resampleThumbnail(source, type, params, R, focal, output, mask);
    return true;
  });
  return mask.any();
}

}  // namespace quarn::undistort
