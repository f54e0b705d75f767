#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Common/image/Image.h"

namespace quarn::image::testing {

using PixelTypes = ::testing::Types<unsigned char, unsigned short, float, int>;

// A default band of that type.
inline Band bandOf(BandType type) {
  Band band;
  band.type = type;
  return band;
}

// An image whose pixels differ between layers and positions, so copies and masks show up
// pixel by pixel. Layer k is named "band<k>"; values stay below 128 to fit every pixel type.
template <typename T>
Image<T> makeImage(const std::vector<BandType>& types, long rows, long cols) {
  Image<T> image;
  image.allocate(types.size(), rows, cols, true, T(0));
  for (std::size_t k = 0; k < types.size(); ++k) {
    Layer<T>& layer = image.layers[k];
    layer.band.type = types[k];
    layer.band.name = "band" + std::to_string(k);
    for (long i = 0; i < layer.data.size(); ++i) {
      layer.data(i / cols, i % cols) = static_cast<T>((static_cast<long>(k) * 37 + i) % 128);
    }
  }
  return image;
}

// One row per layer, holding the given values; every layer gets the same number of columns.
template <typename T>
Image<T> imageOf(const std::vector<BandType>& types, const std::vector<std::vector<T>>& values) {
  Image<T> image;
  const long cols = static_cast<long>(values.front().size());
  image.allocate(types.size(), 1, cols, true, T(0));
  for (std::size_t k = 0; k < types.size(); ++k) {
    image.layers[k].band.type = types[k];
    for (long c = 0; c < cols; ++c) image.layers[k].data(0, c) = values[k][c];
  }
  return image;
}

// An Image<T> that reports another storage type, as a broken producer would. The reported type
// is a template argument so that the class adds no data to Image<T>.
template <typename T, StorageType kReported>
class MislabelledImage : public Image<T> {
 public:
  StorageType storageType() const override { return kReported; }
};

}  // namespace quarn::image::testing
