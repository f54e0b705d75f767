#pragma once

#include <Eigen/Core>

#include "Common/image/Band.h"

namespace quarn::image {

// One plane of an image: what it holds and its pixels. Pixel (r, c) is element r * cols + c of
// the plane's own buffer.
template <typename T>
struct Layer {
  using data_t = Eigen::Array<T, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

  Band band;
  data_t data;
};

}  // namespace quarn::image
