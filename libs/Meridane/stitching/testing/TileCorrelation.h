#pragma once

// The shift of a map tile against the truth laid on the tile's grid, by phase correlation, and
// how clearly that shift stands out: on pale ground with little texture, or on a repeating
// pattern, the correlation has two or more near-equal peaks and the one it picks says nothing.

#include <opencv2/core.hpp>

namespace quarn::stitching::testing {

struct TileCorrelation {
  cv::Point2d shift;      // of `moved` against `reference`, pixels (x right, y down)
  double response = 0.0;  // cv::phaseCorrelate's
  // The strongest peak of the correlation surface over the strongest one outside its
  // neighbourhood, each summed over 3 x 3 pixels so that a shift between pixels counts whole;
  // 1 for two equal peaks, infinite when nothing else correlates.
  double peakRatio = 0.0;
};

// Both tiles and the window are CV_64FC1 of one size.
TileCorrelation correlateTile(const cv::Mat& reference, const cv::Mat& moved,
                              const cv::Mat& window);

}  // namespace quarn::stitching::testing
