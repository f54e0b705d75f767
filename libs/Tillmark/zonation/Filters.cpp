#include "Tillmark/zonation/Filters.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/detail/OpenCvBridge.h"
#include "Tillmark/zonation/detail/ParameterChecks.h"
#include "Velmora/sys/ThreadSanitizer.h"

namespace quarn::zonation {

namespace {

using detail::viewOf;
using detail::writableViewOf;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Calls work(first, last) on ranges of pixel indices that together cover the raster, on
// OpenCV's worker threads: the passes below are memory-bound, and the OpenCV calls beside them
// run on all threads too. Small rasters are not worth handing out.
template <typename Work>
void forPixelRanges(const Raster& raster, Work&& work) {
  constexpr Eigen::Index kSerialPixels = 1 << 18;
  if (raster.size() < kSerialPixels) {
    work(Eigen::Index{0}, raster.size());
    return;
  }
  const Eigen::Index cols = raster.cols();
  // The workers start after what this thread did and it goes on after all they did; oneTBB's
  // hand-over is not visible to ThreadSanitizer, so it is marked.
  int token = 0;
  velmora::sys::handOver(&token);
  cv::parallel_for_(cv::Range(0, static_cast<int>(raster.rows())), [&](const cv::Range& rows) {
    velmora::sys::takeOver(&token);
    work(static_cast<Eigen::Index>(rows.start) * cols, static_cast<Eigen::Index>(rows.end) * cols);
    velmora::sys::handOver(&token);
  });
  velmora::sys::takeOver(&token);
}

bool containsNaN(const Raster& raster) {
  std::atomic<bool> found{false};
  forPixelRanges(raster, [&](Eigen::Index first, Eigen::Index last) {
    const float* values = raster.data();
    bool any = false;
    // No early exit, so that the loop vectorises.
    for (Eigen::Index i = first; i < last; ++i) any |= std::isnan(values[i]);
    if (any) found = true;
  });
  return found;
}

// A copy with every NaN pixel as stand-in.
Raster withNaNAs(const Raster& raster, float standIn) {
  Raster result(raster.rows(), raster.cols());
  forPixelRanges(raster, [&](Eigen::Index first, Eigen::Index last) {
    for (Eigen::Index i = first; i < last; ++i) {
      const float value = raster.data()[i];
      result.data()[i] = std::isnan(value) ? standIn : value;
    }
  });
  return result;
}

// NaN again wherever the filter's input was NaN.
void restoreNaN(Raster& result, const Raster& input) {
  forPixelRanges(input, [&](Eigen::Index first, Eigen::Index last) {
    for (Eigen::Index i = first; i < last; ++i) {
      if (std::isnan(input.data()[i])) result.data()[i] = kNaN;
    }
  });
}

// Area resampling of a raster with NaN pixels: the valid values (NaN as 0) and the validity
// (1 or 0) go through one two-channel resampling with the same weights, so their quotient is
// the weighted mean of the valid sources, and a zero weight sum means that every source was
// NaN.
Raster areaMeanOfValidPixels(const Raster& raster, const cv::Size& size) {
  cv::Mat valuesAndWeights(static_cast<int>(raster.rows()), static_cast<int>(raster.cols()),
                           CV_32FC2);
  forPixelRanges(raster, [&](Eigen::Index first, Eigen::Index last) {
    auto* target = reinterpret_cast<float*>(valuesAndWeights.data);
    for (Eigen::Index i = first; i < last; ++i) {
      const float value = raster.data()[i];
      const bool valid = !std::isnan(value);
      target[2 * i] = valid ? value : 0.0f;
      target[2 * i + 1] = valid ? 1.0f : 0.0f;
    }
  });
  cv::Mat sums;
  cv::resize(valuesAndWeights, sums, size, 0, 0, cv::INTER_AREA);
  Raster result(size.height, size.width);
  forPixelRanges(result, [&](Eigen::Index first, Eigen::Index last) {
    const auto* source = reinterpret_cast<const float*>(sums.data);
    for (Eigen::Index i = first; i < last; ++i) {
      const float weight = source[2 * i + 1];
      result.data()[i] = weight > 0.0f ? source[2 * i] / weight : kNaN;
    }
  });
  return result;
}

}  // namespace

Raster rescaleToSize(const Raster& raster, const cv::Size& size,
                     cv::InterpolationFlags interpolation) {
  if (size.width <= 0 || size.height <= 0) {
    // OpenCV refuses the size with its own error.
    cv::Mat target;
    cv::resize(viewOf(raster), target, size, 0, 0, interpolation);
    return detail::toRaster(target);
  }
  Raster result(size.height, size.width);
  cv::Mat target = writableViewOf(result);
  cv::resize(viewOf(raster), target, size, 0, 0, interpolation);
  // Every source pixel that area resampling touches reaches some output pixel, so a NaN
  // source shows as a NaN output; looking at the smaller output spares a pass over the input.
  if (interpolation == cv::INTER_AREA && containsNaN(result)) {
    return areaMeanOfValidPixels(raster, size);
  }
  return result;
}

Raster rescaleFromTo(float fromGsd, float toGsd, const Raster& raster,
                     cv::InterpolationFlags interpolation) {
  detail::throwIf(detail::gsdProblem(fromGsd));
  detail::throwIf(detail::gsdProblem(toGsd));
  if (fromGsd == toGsd) {
    return raster;
  }
  const float factor = fromGsd / toGsd;
  const float width = static_cast<float>(raster.cols()) * factor;
  const float height = static_cast<float>(raster.rows()) * factor;
  // 2^31: larger sizes do not convert to int.
  constexpr float kIntLimit = 2147483648.0f;
  if (!(width < kIntLimit && height < kIntLimit)) {
    throw ZonationError("Rescaling from a GSD of " + std::to_string(fromGsd) + " to " +
                        std::to_string(toGsd) + " gives a raster too large");
  }
  return rescaleToSize(raster, cv::Size(static_cast<int>(width), static_cast<int>(height)),
                       interpolation);
}

Raster medianFilter(const Raster& raster, unsigned long kernelSize) {
  if (kernelSize == 1) {
    return raster;
  }
  detail::throwIf(detail::medianKernelProblem(kernelSize));
  const Raster source = withNaNAs(raster, 0.0f);
  Raster result(raster.rows(), raster.cols());
  cv::Mat target = writableViewOf(result);
  cv::medianBlur(viewOf(source), target, static_cast<int>(kernelSize));
  restoreNaN(result, raster);
  return result;
}

Raster bilateralFilter(const Raster& raster, const BilateralFilterParameters& parameters) {
  parameters.check();
  if (parameters.numIterations == 0) {
    return raster;
  }
  Raster work = withNaNAs(raster, 0.0f);
  // OpenCV's bilateral filter cannot work in place: the passes alternate between two buffers.
  Raster next(raster.rows(), raster.cols());
  for (unsigned long pass = 0; pass < parameters.numIterations; ++pass) {
    cv::Mat target = writableViewOf(next);
    cv::bilateralFilter(viewOf(work), target, parameters.neighborhoodDiameter,
                        parameters.sigmaColor, parameters.sigmaSpace, cv::BORDER_DEFAULT);
    std::swap(work, next);
  }
  restoreNaN(work, raster);
  return work;
}

unsigned long areaM2ToAreaPixels(float areaM2, float gsd) {
  detail::throwIf(detail::minAreaProblem(areaM2));
  detail::throwIf(detail::gsdProblem(gsd));
  const float pixels = std::round(areaM2 / (gsd * gsd));
  // An area beyond every raster merges everything; it must not overflow the conversion.
  constexpr float kLimit = 1.8446744e19f;
  return pixels < kLimit ? static_cast<unsigned long>(pixels)
                         : std::numeric_limits<unsigned long>::max();
}

cv::Mat changeValueInIndexRasterFromTo(float fromValue, float toValue, cv::Mat&& raster) {
  if (std::isnan(fromValue)) {
    // Not cv::compare: its vectorised CMP_NE does not find NaN unequal to itself.
    cv::patchNaNs(raster, static_cast<double>(toValue));
    return std::move(raster);
  }
  cv::Mat selected;
  cv::compare(raster, fromValue, selected, cv::CMP_EQ);
  raster.setTo(toValue, selected);
  return std::move(raster);
}

Raster dilate(const Raster& raster, unsigned long kernelSize, unsigned long iterations) {
  const int size = static_cast<int>(kernelSize);
  const cv::Mat element =
      cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(size, size), cv::Point(-1, -1));
  // -infinity never wins a maximum, and no real index value is mistaken for it.
  const Raster source = withNaNAs(raster, -kInfinity);
  Raster result(raster.rows(), raster.cols());
  cv::Mat target = writableViewOf(result);
  cv::dilate(viewOf(source), target, element, cv::Point(-1, -1), static_cast<int>(iterations),
             cv::BORDER_CONSTANT, cv::Scalar(-kInfinity));
  changeValueInIndexRasterFromTo(-kInfinity, kNaN, writableViewOf(result));
  return result;
}

Raster upscaleWithSmoothBorders(const Mask& noDataMask, const Raster& classRaster) {
  if (noDataMask.cols() == classRaster.cols()) {
    return classRaster;
  }
  const Raster up = rescaleToSize(
      classRaster,
      cv::Size(static_cast<int>(noDataMask.cols()), static_cast<int>(noDataMask.rows())),
      cv::INTER_NEAREST);
  if (up.cols() < classRaster.cols()) {
    return up;
  }
  // As many cross-shaped steps as one coarse pixel spans, plus one, reach every fine pixel
  // of a coarse NaN pixel at the field border.
  const Raster filled =
      dilate(up, 3, static_cast<unsigned long>(noDataMask.cols() / classRaster.cols() + 1));
  return noDataMask.select(kNaN, up.isNaN().select(filled, up));
}

Raster normalizeToZeroOne(const Raster& raster) {
  float lowest = kInfinity;
  float highest = -kInfinity;
  for (Eigen::Index i = 0; i < raster.size(); ++i) {
    const float value = raster.data()[i];
    if (std::isnan(value)) continue;
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  if (lowest == highest) {
    return raster;
  }
  // One reciprocal, so that every pixel is scaled by the same factor.
  const float scale = 1.0f / (highest - lowest);
  return (raster - lowest) * scale;
}

}  // namespace quarn::zonation
