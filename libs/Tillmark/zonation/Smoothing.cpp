/*
 * Rounds off class borders in a float raster by a grey-value closing followed by an opening,
 * keeping NaN pixels out of every minimum and maximum. Both public smoothers record the NaN mask
 * first, run closeThenOpen on a copy, and put the mask back at the end, because valid values
 * spread into no-data pixels in between. One treats the raster as a whole; the other cuts out each
 * connected area of valid pixels and collects the results in a shared accumulator.
 */
#include "Tillmark/zonation/Smoothing.h"

#include <climits>
#include <limits>
#include <utility>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "Tillmark/zonation/Filters.h"
#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/detail/OpenCvBridge.h"
#include "Tillmark/zonation/detail/ParameterChecks.h"

namespace quarn::zonation {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Stand-ins for NaN: no real value is mistaken for them, and -infinity never wins a
// maximum, +infinity never a minimum.
constexpr float kBelowAll = -std::numeric_limits<float>::infinity();
constexpr float kAboveAll = std::numeric_limits<float>::infinity();
// Two passes of a k x k element reach k - 1 pixels along rows and columns: size 5 reaches 4.
constexpr int kMorphologyIterations = 2;

// The constant border counts pixels outside the matrix as no-data, so the edge adds nothing to a
// maximum.
cv::Mat dilated(const cv::Mat& raster, const cv::Mat& element) {
  cv::Mat result;
  cv::dilate(raster, result, element, cv::Point(-1, -1), kMorphologyIterations, cv::BORDER_CONSTANT,
             cv::Scalar(kBelowAll));
  return result;
}

cv::Mat eroded(const cv::Mat& raster, const cv::Mat& element) {
  cv::Mat result;
  cv::erode(raster, result, element, cv::Point(-1, -1), kMorphologyIterations, cv::BORDER_CONSTANT,
            cv::Scalar(kAboveAll));
  return result;
}

}  // namespace

Mask maskIgnoreLabels(const Raster& raster) { return raster.isNaN(); }

Raster setMaskedToIgnoreLabelIn(const Raster& raster, const Mask& mask) {
  // Eigen checks the sizes in a select only by assertion, so a mismatch has to be caught here.
  if (raster.rows() != mask.rows() || raster.cols() != mask.cols()) {
    throw ZonationError("Mask of " + std::to_string(mask.rows()) + " x " +
                        std::to_string(mask.cols()) + " pixels does not fit a raster of " +
                        std::to_string(raster.rows()) + " x " + std::to_string(raster.cols()));
  }
  return mask.select(kNaN, raster);
}

cv::Mat closeThenOpen(cv::Mat raster, int kernelSize) {
  if (kernelSize % 2 == 0) {
    throw ZonationError("Kernel size must be odd");
  }
  const cv::Mat element = cv::getStructuringElement(
      cv::MORPH_ELLIPSE, cv::Size(kernelSize, kernelSize), cv::Point(-1, -1));
  // Closing; no-data pixels that no dilation reached still hold -infinity afterwards and
  // must not win the erosion.
  raster = dilated(changeValueInIndexRasterFromTo(kNaN, kBelowAll, std::move(raster)), element);
  raster = eroded(changeValueInIndexRasterFromTo(kBelowAll, kAboveAll, std::move(raster)), element);
  raster = changeValueInIndexRasterFromTo(kAboveAll, kNaN, std::move(raster));
  // Opening, the same way round.
  raster = eroded(changeValueInIndexRasterFromTo(kNaN, kAboveAll, std::move(raster)), element);
  raster =
      dilated(changeValueInIndexRasterFromTo(kAboveAll, kBelowAll, std::move(raster)), element);
  return changeValueInIndexRasterFromTo(kBelowAll, kNaN, std::move(raster));
}

Raster smooth(const Raster& raster, unsigned long kernelSize) {
  detail::throwIf(detail::smoothingKernelProblem(kernelSize));
  const Mask noData = maskIgnoreLabels(raster);
  // A copied cv::Mat header still shares its pixels, so the clone is what keeps the caller's
  // raster unchanged.
  const cv::Mat smoothed =
      closeThenOpen(detail::viewOf(raster).clone(), static_cast<int>(kernelSize));
  return setMaskedToIgnoreLabelIn(detail::toRaster(smoothed), noData);
}

Raster smoothDisconnectedRegionsSeparately(const Raster& raster, unsigned long kernelSize) {
  if (kernelSize == 1) {
    return raster;
  }
  const Mask noData = maskIgnoreLabels(raster);
  const Eigen::Array<unsigned char, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> valid =
      (!noData).cast<unsigned char>();
  // The header only borrows the memory of valid, whose row-major layout matches the packed rows
  // that cv::Mat assumes here.
  const cv::Mat validView(static_cast<int>(raster.rows()), static_cast<int>(raster.cols()), CV_8UC1,
                          const_cast<unsigned char*>(valid.data()));
  const cv::Mat values = detail::viewOf(raster);
  Raster accumulated = Raster::Zero(raster.rows(), raster.cols());
  cv::Mat accumulator = detail::writableViewOf(accumulated);

  std::vector<std::vector<cv::Point>> contours;
  std::vector<cv::Vec4i> hierarchy;
  // findContours may change its input in older OpenCV versions: give it a copy.
  cv::findContours(validView.clone(), contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_NONE);
  // RETR_CCOMP puts all outer borders on the top level and holes below them, so following the
  // next-sibling link visits areas only. An island inside a hole is a top-level area too.
  for (int contour = contours.empty() ? -1 : 0; contour >= 0;
       contour = hierarchy[static_cast<std::size_t>(contour)][0]) {
    detail::throwIf(detail::smoothingKernelProblem(kernelSize));
    const cv::Rect box = cv::boundingRect(contours[static_cast<std::size_t>(contour)]);
    // The area filled, its holes left empty.
    cv::Mat regionMask = cv::Mat::zeros(box.size(), CV_8UC1);
    // The offset moves contour points into box coordinates: with box.x = 10, column 12 becomes
    // column 2.
    cv::drawContours(regionMask, contours, contour, cv::Scalar(1), cv::FILLED, cv::LINE_8,
                     hierarchy, INT_MAX, cv::Point(-box.x, -box.y));
    cv::Mat regionValues(box.size(), CV_32FC1, cv::Scalar(kNaN));
    // Pixels of another area that fall inside this box stay NaN, so they cannot influence the
    // result.
    values(box).copyTo(regionValues, regionMask);
    const cv::Mat smoothed = closeThenOpen(regionValues, static_cast<int>(kernelSize));
    // target shares pixels with accumulated, and the mask stops overlapping boxes from overwriting
    // each other's areas.
    cv::Mat target = accumulator(box);
    smoothed.copyTo(target, regionMask);
  }
  return setMaskedToIgnoreLabelIn(accumulated, noData);
}

}  // namespace quarn::zonation
