// Kernel sampling of unsigned pixels: the sums of every layer count equal, bit for bit, a plain
// single-precision sum over the whole box in row-major order; the samples weighed as they are
// read truncate into the same pixels whenever they claim to.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Image.h"
#include "Common/image/Kernels.h"
#include "Meridane/stitching/src/compositionPixelTraits.h"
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

// A kernel's centre and radius.
struct KernelDraw {
  Eigen::Vector2f centre;
  float radius;
};

// `count` seeded kernels over a 40 x 30 image: centres up to `beyond` pixels past its borders,
// radii from 1 to `largest`.
std::vector<KernelDraw> drawKernels(std::mt19937& random, int count, float beyond, float largest) {
  std::uniform_real_distribution<float> x(-beyond, 40.0f + beyond);
  std::uniform_real_distribution<float> y(-beyond, 30.0f + beyond);
  std::uniform_real_distribution<float> radius(1.0f, largest);
  std::vector<KernelDraw> draws;
  for (int n = 0; n < count; ++n) {
    const Eigen::Vector2f centre(x(random), y(random));
    draws.push_back({centre, radius(random)});
  }
  return draws;
}

template <typename T>
void expectBoxSums(std::size_t layers) {
  std::mt19937 random(5);
  const Image<T> image = randomImage<T>(layers, 30, 40, random);
  const std::vector<KernelDraw> draws = drawKernels(random, 500, 2.0f, 4.0f);
  std::vector<float> storage;
  std::vector<double> values(layers);
  for (std::size_t n = 0; n < draws.size(); ++n) {
    const Eigen::Vector2f centre = draws[n].centre;
    const float r = draws[n].radius;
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

// Noise over half the image and a flat value over the other, whose means lie on whole numbers
// but for the rounding: the samples there must own their doubt.
template <typename T>
Image<T> halfFlatImage(std::size_t layers, long rows, long cols, std::mt19937& random) {
  Image<T> image = randomImage<T>(layers, rows, cols, random);
  for (auto& layer : image.layers)
    for (long r = 0; r < rows; ++r)
      for (long c = cols / 2; c < cols; ++c)
        layer.data(r, c) = static_cast<T>(r % 7 == 0 ? 0 : 200);
  return image;
}

template <typename T>
void expectTheKernelsPixels(std::size_t layers) {
  using Traits = quarn::stitching::CompositionPixelTraits<T>;
  std::mt19937 random(9);
  const Image<T> image = halfFlatImage<T>(layers, 30, 40, random);
  const std::vector<KernelDraw> draws = drawKernels(random, 3000, 1.0f, 3.4f);
  std::vector<float> storage;
  std::vector<double> fast(layers);
  std::vector<double> exact(layers);
  int certain = 0;
  int doubted = 0;
  for (std::size_t n = 0; n < draws.size(); ++n) {
    const Eigen::Vector2f centre = draws[n].centre;
    const float r = draws[n].radius;
    const quarn::image::KernelRule rule(r);
    if (!quarn::colorbalance::radialSamples(image, centre, r, rule, fast.data())) {
      ++doubted;
      continue;
    }
    ++certain;
    const KernelBox box = quarn::image::getKernelBox(image.dimensions(), centre, r);
    quarn::colorbalance::kernelSamples(
        image, box, quarn::image::getKernel(storage, box, centre, rule), exact.data());
    for (std::size_t layer = 0; layer < layers; ++layer)
      ASSERT_EQ(Traits::storeSample(fast[layer]), Traits::storeSample(exact[layer]))
          << "sample " << n << ", layer " << layer << ": " << fast[layer] << " against "
          << exact[layer];
  }
  if (layers <= 4) {
    EXPECT_GT(certain, 1000);
    EXPECT_GT(doubted, 0);  // the flat half's means, and the boxes near the image's end
  } else {
    EXPECT_EQ(certain, 0);
  }
}

TEST(KernelSamples, samplesWeighedAsReadTruncateIntoTheKernelsPixels) {
  for (const std::size_t layers : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(layers);
    expectTheKernelsPixels<std::uint8_t>(layers);
    expectTheKernelsPixels<std::uint16_t>(layers);
  }
}

TEST(KernelSamples, samplesWeighedAsReadLeaveWideBoxesAndTheImagesEndToTheKernel) {
  std::mt19937 random(3);
  const Image<std::uint8_t> image = randomImage<std::uint8_t>(3, 30, 40, random);
  struct Case {
    float x, y, radius;
    bool served;
  };
  const Case cases[] = {
      {20.5f, 15.5f, 3.0f, true},   // eight columns
      {20.3f, 15.6f, 3.4f, false},  // nine
      {37.5f, 29.5f, 1.0f, false},  // the last row's eight pixels would pass the image's end
      {30.5f, 29.5f, 1.0f, true},
  };
  std::vector<double> values(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << ", " << c.radius);
    const quarn::image::KernelRule rule(c.radius);
    EXPECT_EQ(quarn::colorbalance::radialSamples(image, {c.x, c.y}, c.radius, rule, values.data()),
              c.served);
  }
}

}  // namespace
