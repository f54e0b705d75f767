/*
 * Averages the valid, finite pixels of a 2 x 2 source block into one float pixel of a half-size
 * layer.
 */
#include "Common/imageio/include/imageio/Downsampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarn::imageio {

template <>
void writeDownsampledPixel<float>(const image::Layer<float>::data_t& src,
                                  image::Layer<float>::data_t& dst, const ValidityMask& mask,
                                  Eigen::Index row, Eigen::Index col) {
  float sum = 0.0f;
  int count = 0;
  // Clamped for odd sizes: with 5 source rows, row 2 averages row 4 alone.
  for (Eigen::Index r = 2 * row; r < std::min(2 * row + 2, src.rows()); ++r) {
    for (Eigen::Index c = 2 * col; c < std::min(2 * col + 2, src.cols()); ++c) {
      if (!mask(r, c) || !std::isfinite(src(r, c))) continue;
      sum += src(r, c);
      ++count;
    }
  }
  // NaN marks a block without usable pixels; a further downsampling skips it as non-finite.
  dst(row, col) =
      count > 0 ? sum / static_cast<float>(count) : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace quarn::imageio
