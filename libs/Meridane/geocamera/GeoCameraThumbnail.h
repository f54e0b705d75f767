#pragma once

#include <cstdint>
#include <memory>

#include "Common/image/ImageBase.h"

namespace quarn::geocamera {

/// The downsampled preview of a capture. Move-only, like the capture that owns it.
struct GeoCameraThumbnail {
  std::unique_ptr<image::ImageBase> image;  // may be empty, e.g. after the pixels were freed
  std::int64_t rows = 0;
  std::int64_t cols = 0;
  /// Thumbnail size relative to the capture's frame: the mean of the row and column ratios.
  double scale = 0.0;
};

}  // namespace quarn::geocamera
