#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "Common/image/Layer.h"

namespace quarn::image::detail {

// Planes of another size than the one an operation works on would be read or written outside
// their buffers; producers keep them equal, so a difference is a broken invariant.
template <typename T>
void checkPlaneSize(const Layer<T>& layer, long rows, long cols, std::size_t index) {
  if (layer.data.rows() != rows || layer.data.cols() != cols) {
    throw std::logic_error("layer " + std::to_string(index) + " is " +
                           std::to_string(layer.data.rows()) + " x " +
                           std::to_string(layer.data.cols()) + ", the image " +
                           std::to_string(rows) + " x " + std::to_string(cols));
  }
}

}  // namespace quarn::image::detail
