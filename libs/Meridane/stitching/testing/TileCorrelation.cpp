#include "Meridane/stitching/testing/TileCorrelation.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace quarn::stitching::testing {

namespace {

// Pixels either side of the peak that belong to it: a sharp peak spreads over its neighbours
// when the shift falls between pixels or the tile is a little blurred.
constexpr int kPeakRadiusPx = 3;

// The normalised cross-power spectrum's inverse: the correlation of the two windowed tiles at
// every cyclic shift, each summed over its 3 x 3 neighbours.
cv::Mat correlationSurface(const cv::Mat& reference, const cv::Mat& moved, const cv::Mat& window) {
  cv::Mat spectrumA;
  cv::Mat spectrumB;
  cv::dft(reference.mul(window), spectrumA, cv::DFT_COMPLEX_OUTPUT);
  cv::dft(moved.mul(window), spectrumB, cv::DFT_COMPLEX_OUTPUT);
  cv::Mat cross;
  cv::mulSpectrums(spectrumA, spectrumB, cross, 0, true);
  std::vector<cv::Mat> parts;
  cv::split(cross, parts);
  cv::Mat magnitude;
  cv::magnitude(parts[0], parts[1], magnitude);
  magnitude += std::numeric_limits<double>::epsilon();
  for (cv::Mat& part : parts) part /= magnitude;
  cv::merge(parts, cross);
  cv::Mat surface;
  cv::idft(cross, surface, cv::DFT_REAL_OUTPUT | cv::DFT_SCALE);
  cv::Mat wrapped;
  cv::copyMakeBorder(surface, wrapped, 1, 1, 1, 1, cv::BORDER_WRAP);
  cv::Mat summed;
  cv::boxFilter(wrapped, summed, -1, cv::Size(3, 3), cv::Point(-1, -1), false);
  return summed(cv::Rect(1, 1, surface.cols, surface.rows)).clone();
}

double peakRatioOf(const cv::Mat& surface) {
  double peak = 0.0;
  cv::Point at;
  cv::minMaxLoc(surface, nullptr, &peak, nullptr, &at);
  double other = 0.0;
  for (int r = 0; r < surface.rows; ++r) {
    for (int c = 0; c < surface.cols; ++c) {
      // the surface wraps: shifts near either edge neighbour each other
      const int dr = std::min(std::abs(r - at.y), surface.rows - std::abs(r - at.y));
      const int dc = std::min(std::abs(c - at.x), surface.cols - std::abs(c - at.x));
      if (dr <= kPeakRadiusPx && dc <= kPeakRadiusPx) continue;
      other = std::max(other, surface.at<double>(r, c));
    }
  }
  return other > 0.0 ? peak / other : std::numeric_limits<double>::infinity();
}

}  // namespace

TileCorrelation correlateTile(const cv::Mat& reference, const cv::Mat& moved,
                              const cv::Mat& window) {
  TileCorrelation correlation;
  // phaseCorrelate may window its arguments in place
  correlation.shift =
      cv::phaseCorrelate(reference.clone(), moved.clone(), window, &correlation.response);
  correlation.peakRatio = peakRatioOf(correlationSurface(reference, moved, window));
  return correlation;
}

}  // namespace quarn::stitching::testing
