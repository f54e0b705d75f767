// Kernel sampling of unsigned pixels: the sums of every layer count equal, bit for bit, a plain
// single-precision sum over the whole box in row-major order.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Image.h"
#include "Common/image/Kernels.h"
#include "Meridane/stitching/src/kernelAverage.h"

namespace {

using quarn::image::Image;
using quarn::image::Kernel;
using quarn::image::KernelBox;

template <typename T>
Image<T> randomImage(std::size_t layers, long rows, long cols, std::mt19937& random) {
  Image<T> image;
  image.allocate(layers, rows, cols, true, T(0));
  std::uniform_int_distribution<int> value(0, static_cast<int>(sizeof(T) == 1 ? 255 : 65535));
  for (auto& layer : image.layers)
    for (long i = 0; i < rows * cols; ++i) layer.data(i) = static_cast<T>(value(random));
  return image;
}

template <typename T>
void expectBoxSums(std::size_t layers) {
  std::mt19937 random(5);
  const Image<T> image = randomImage<T>(layers, 30, 40, random);
  std::uniform_real_distribution<float> x(-2.0f, 42.0f);
  std::uniform_real_distribution<float> y(-2.0f, 32.0f);
  std::uniform_real_distribution<float> radius(1.0f, 4.0f);
  std::vector<float> storage;
  std::vector<double> values(layers);
  for (int n = 0; n < 500; ++n) {
    const Eigen::Vector2f centre(x(random), y(random));
    const float r = radius(random);
    const KernelBox box = quarn::image::getKernelBox(image.dimensions(), centre, r);
    const Kernel weights = quarn::image::getKernel(storage, box, centre, r);
    quarn::colorbalance::kernelSamples(image, box, weights, values.data());
    for (std::size_t layer = 0; layer < layers; ++layer) {
      float sum = 0.0f;
      for (long i = 0; i < weights.rows(); ++i)
        for (long j = 0; j < weights.cols(); ++j)
          sum += weights(i, j) *
                 static_cast<float>(image.layers[layer].data(box.min().y() + i, box.min().x() + j));
      // a centre well beyond the image weighs nothing: the weights, renormalised, are not numbers
      if (std::isnan(sum))
        ASSERT_TRUE(std::isnan(values[layer])) << "sample " << n;
      else
        ASSERT_EQ(values[layer], static_cast<double>(sum))
            << "sample " << n << ", layer " << layer << " of " << layers;
    }
  }
}

TEST(KernelSamples, unsignedSumsAreTheWholeBoxSumsForEveryLayerCount) {
  for (const std::size_t layers : {1u, 2u, 3u, 4u, 5u}) {
    expectBoxSums<std::uint8_t>(layers);
    expectBoxSums<std::uint16_t>(layers);
  }
}

}  // namespace
