/*
 * Checks weighted averaging around a point, in the order the functions are used. getKernelBox
 * picks the pixels around a centre, getKernel writes their normalised weights into a buffer
 * supplied by the caller, and getAverageValue applies them to one layer while skipping NaN pixels.
 * A Kernel is a view on that buffer, so it is usable until the buffer is refilled or reallocated.
 * The weights are compared with a plain scalar statement of the rule, and where SSE2 is available
 * the versions that weigh four at a time are checked too.
 */
#include "Common/image/Kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using quarn::image::Dimensions;
using quarn::image::getAverageValue;
using quarn::image::getKernel;
using quarn::image::getKernelBox;
using quarn::image::Image;
using quarn::image::Kernel;
using quarn::image::KernelBox;
using quarn::image::KernelRule;

using Values = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Minimum corners are inclusive and maximum corners exclusive, so box(7, 7, 8, 8) is one pixel.
// Arguments go x before y, whereas a kernel is indexed by row and then column.
KernelBox box(long minX, long minY, long maxX, long maxY) {
  return KernelBox(KernelBox::VectorType(minX, minY), KernelBox::VectorType(maxX, maxY));
}

Image<float> imageOf(const Values& values) {
  Image<float> image;
  // Sets the nominal size without allocating pixels; the assignment below then gives the empty
  // plane its size and values. Both sizes come from the same array, so they agree.
  image.allocate(1, values.rows(), values.cols(), false, 0.0f);
  image.layers[0].data = values;
  return image;
}

// Dimensions takes rows first, so x is limited by 200 and y by 100. At x = 50.3 and radius 2 the
// reach is 48.3 to 52.3, and the box runs from 48 to the exclusive 54. A centre at x = 250 lies
// past the last column and still gets column 199, so no box is empty.
TEST(GetKernelBox, clampsIntoTheImageAndKeepsOnePixel) {
  struct Case {
    float x, y, radius;
    long minX, minY, maxX, maxY;
  };
  const Case cases[] = {
      {50.3f, 10.5f, 2.0f, 48, 8, 54, 14}, {250.0f, 10.0f, 2.0f, 199, 8, 200, 13},
      {-10.0f, 10.0f, 2.0f, 0, 8, 1, 13},  {1.0f, 1000.0f, 2.0f, 0, 99, 4, 100},
      {-5.0f, -5.0f, 0.0f, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    const KernelBox result = getKernelBox(Dimensions(100, 200), {c.x, c.y}, c.radius);
    EXPECT_EQ(result.min(), KernelBox::VectorType(c.minX, c.minY));
    EXPECT_EQ(result.max(), KernelBox::VectorType(c.maxX, c.maxY));
  }
}

// A radius this small gives every pixel of the box the same weight and ignores the distance: 2
// rows x 3 columns give 1/6 each.
TEST(GetKernel, smallRadiusIsUniform) {
  std::vector<float> storage;
  const Kernel kernel = getKernel(storage, box(3, 4, 6, 6), {4.5f, 5.0f}, 0.25f);
  EXPECT_EQ(kernel.rows(), 2);
  EXPECT_EQ(kernel.cols(), 3);
  EXPECT_TRUE((kernel == 1.0f / 6.0f).all());
}

TEST(GetKernel, halfPixelRadiusOnOnePixelIsOne) {
  std::vector<float> storage;
  const Kernel kernel = getKernel(storage, box(7, 7, 8, 8), {7.5f, 7.5f}, 0.5f);
  ASSERT_EQ(kernel.size(), 1);
  EXPECT_FLOAT_EQ(kernel(0, 0), 1.0f);
}

TEST(GetKernel, radialWeightsAreNormalised) {
  std::vector<float> storage;
  const Kernel kernel = getKernel(storage, box(10, 20, 13, 23), {11.5f, 21.5f}, 1.0f);
  // For radius 1 the inner limit is 0.5 and the outer limit 1.5. The centre pixel has distance 0
  // and weight 2, the four side neighbours have distance 1 and weight (1.5 - 1)^2 = 0.25, and the
  // corners have distance sqrt(2) and weight about 0.0074. The sum is about 3.03.
  const float corner = std::pow(1.5f - std::sqrt(2.0f), 2.0f);
  const float sum = 2.0f + 4 * 0.25f + 4 * corner;
  EXPECT_NEAR(corner, 0.0074f, 1e-4f);
  EXPECT_FLOAT_EQ(kernel(1, 1), 2.0f / sum);
  for (const auto& [i, j] : {std::pair{0, 1}, {1, 0}, {1, 2}, {2, 1}}) {
    EXPECT_FLOAT_EQ(kernel(i, j), 0.25f / sum);
  }
  for (const auto& [i, j] : {std::pair{0, 0}, {0, 2}, {2, 0}, {2, 2}}) {
    EXPECT_NEAR(kernel(i, j), corner / sum, 1e-7f);
  }
  EXPECT_NEAR(kernel.sum(), 1.0f, 1e-6f);
}

// The rule weight by weight over the box, as the kernel states it, normalised by the same sum.
void expectTheRule(const Kernel& kernel, const KernelBox& kernelBox, const Eigen::Vector2f& centre,
                   float radius, std::vector<float>& expected) {
  const long height = kernelBox.max().y() - kernelBox.min().y();
  const long width = kernelBox.max().x() - kernelBox.min().x();
  // Sizing comes before the view below is made, since assign may reallocate the buffer. The caller
  // passes the vector in so that its memory is reused from one kernel to the next.
  expected.assign(static_cast<std::size_t>(height * width), 0.0f);
  Kernel rule(expected.data(), height, width);
  // The outer limit 3s equals radius + 0.5. Radius 1 gives s = 0.5 and outer = 1.5.
  const float s = (2.0f * radius + 1.0f) / 6.0f;
  const float outer = 3.0f * s;
  for (long i = 0; i < height; ++i)
    for (long j = 0; j < width; ++j) {
      // The centre is first moved into box coordinates and then subtracted from the pixel centre.
      // Another order of these float operations can round differently, which would break the exact
      // comparison at the end.
      const float dx = (j + 0.5f) - (centre.x() - static_cast<float>(kernelBox.min().x()));
      const float dy = (i + 0.5f) - (centre.y() - static_cast<float>(kernelBox.min().y()));
      const float d = std::sqrt(dx * dx + dy * dy);
      // The two curves meet at d = s, where both give 1, and the second falls to 0 at the outer
      // limit. A distance of exactly outer therefore weighs nothing.
      rule(i, j) = d < s       ? 2.0f - d * d / (s * s)
                   : d < outer ? (outer - d) * (outer - d) / ((outer - s) * (outer - s))
                               : 0.0f;
    }
  rule /= rule.sum();
  ASSERT_TRUE((kernel == rule).all());
}

TEST(GetKernel, everyWeightIsTheRuleBitForBit) {
  // A fixed seed repeats the same cases on each run. Centres reach the edges of the 40 x 40 image,
  // so boxes clipped on one side are covered, and the shared storage would reveal weights left
  // over from a larger kernel.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> position(0.0f, 40.0f);
  std::uniform_real_distribution<float> spread(1.0f, 6.0f);
  std::vector<float> storage;
  std::vector<float> expected;
  for (int n = 0; n < 2000; ++n) {
    SCOPED_TRACE(n);
    const Eigen::Vector2f centre(position(random), position(random));
    const float radius = spread(random);
    const KernelBox kernelBox = getKernelBox(Dimensions(40, 40), centre, radius);
    expectTheRule(getKernel(storage, kernelBox, centre, radius), kernelBox, centre, radius,
                  expected);
  }
}

// Radius 1, the sampling's radius wherever the mosaic is finer than the capture, with centres
// on a quarter-pixel lattice: pixel centres then lie exactly at R = 1.5 and just inside or beyond
// it, where whole groups of weights are set to 0 without the rule.
TEST(GetKernel, aRuleOfOneRadiusWeighsTheRimAsTheRule) {
  const KernelRule rule(1.0f);
  std::vector<float> storage;
  std::vector<float> expected;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      // Quarter steps are exact in float, so the limit is hit without rounding. With the centre at
      // (11, 12.5), the pixel centre (12.5, 12.5) is exactly 1.5 away and must weigh 0.
      const Eigen::Vector2f centre(10.0f + 0.25f * x, 12.0f + 0.25f * y);
      const KernelBox kernelBox = getKernelBox(Dimensions(40, 40), centre, 1.0f);
      expectTheRule(getKernel(storage, kernelBox, centre, rule), kernelBox, centre, 1.0f, expected);
    }
}

#if defined(__SSE2__)
// Four squared distances at once weigh as the rule states it, an infinite one nothing.
TEST(RadialWeightsOfFour, weighAsTheRuleAndNothingAtInfinity) {
  const float radius = 1.35f;
  const KernelRule rule(radius);
  const float s = (2.0f * radius + 1.0f) / 6.0f;
  const float outer = 3.0f * s;
  const auto expected = [&](float squared) {
    const float d = std::sqrt(squared);
    return d < s       ? 2.0f - d * d / (s * s)
           : d < outer ? (outer - d) * (outer - d) / ((outer - s) * (outer - s))
                       : 0.0f;
  };
  const float infinity = std::numeric_limits<float>::infinity();
  // s * s and outer * outer place the distance at the two limits of the rule, up to rounding. At
  // infinity the falling curve would itself be infinite, so the weight is 0 only if the cut-off at
  // outer is applied.
  const float squared[][4] = {{0.0f, 0.1f, s * s, 1.0f}, {2.0f, 3.0f, outer * outer, infinity}};
  for (const auto& four : squared) {
    float weights[4];
    // The unaligned load and store are needed because a plain float[4] need not lie on a 16-byte
    // boundary.
    _mm_storeu_ps(weights, quarn::image::radialWeightsOfFour(_mm_loadu_ps(four), rule));
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(four[i]);
      EXPECT_EQ(weights[i], expected(four[i]));
    }
  }
}

// Without the divisions each weight stays within 2^-22 of the rule's, relative, and weighs
// nothing from the outer radius on.
TEST(RadialWeightsOfFour, productsByReciprocalsStayWithinTheirRounding) {
  std::mt19937 random(17);
  for (const float radius : {1.0f, 1.35f, 2.2f, 3.4f}) {
    SCOPED_TRACE(radius);
    const KernelRule rule(radius);
    // The range goes 20 % past the squared outer limit, so about one draw in six should weigh
    // nothing.
    std::uniform_real_distribution<float> squared(0.0f, 1.2f * rule.outer * rule.outer);
    for (int n = 0; n < 5000; ++n) {
      float four[4];
      for (float& one : four) one = squared(random);
      four[3] = n % 2 == 0 ? rule.zeroFrom : four[3];  // the first squared distance weighing 0
      float quick[4];
      float exact[4];
      _mm_storeu_ps(quick, quarn::image::quickRadialWeightsOfFour(_mm_loadu_ps(four), rule));
      _mm_storeu_ps(exact, quarn::image::radialWeightsOfFour(_mm_loadu_ps(four), rule));
      for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(four[i]);
        // The bound scales with the exact weight, so where that is 0 the quick weight must be
        // exactly 0 as well.
        EXPECT_LE(std::abs(quick[i] - exact[i]), 0x1p-22f * exact[i]);
        EXPECT_EQ(quick[i] == 0.0f, exact[i] == 0.0f);
      }
    }
  }
}
#endif

TEST(GetKernel, storageGrowsButNeverShrinks) {
  std::vector<float> storage;
  getKernel(storage, box(0, 0, 4, 4), {2, 2}, 1.5f);
  EXPECT_EQ(storage.size(), 16u);
  const Kernel small = getKernel(storage, box(0, 0, 2, 1), {1, 0.5f}, 0.1f);
  EXPECT_EQ(storage.size(), 16u);
  // The view starts at the front of the storage and owns nothing. A later getKernel on the same
  // vector overwrites these weights or, if the vector has to grow, leaves the view dangling.
  EXPECT_EQ(small.data(), storage.data());
  EXPECT_TRUE((small == 0.5f).all());
}

TEST(GetAverageValue, weightsValidPixelsOnly) {
  Values values(3, 3);
  values << 1, 2, 3, 4, 5, 6, 7, 8, 9;
  const Image<float> image = imageOf(values);
  std::vector<float> storage;
  const Kernel uniform = getKernel(storage, box(0, 0, 3, 3), {1.5f, 1.5f}, 0.1f);
  EXPECT_FLOAT_EQ(getAverageValue(&image, 0, uniform), 5.0f);

  Values withNaN = values;
  withNaN(0, 0) = kNaN;
  withNaN(2, 2) = kNaN;
  const Image<float> holes = imageOf(withNaN);
  // Dropping 1 and 9 leaves a sum of 35 over 7 pixels, which is 5. Without dividing by the weight
  // of the valid pixels the result would be 35 / 9, about 3.9.
  EXPECT_FLOAT_EQ(getAverageValue(&holes, 0, uniform), 35.0f / 7.0f);

  std::vector<float> small;
  const Kernel window = getKernel(small, box(1, 1, 3, 2), {2.0f, 1.5f}, 0.1f);
  // The window starts at row 1, column 1 and spans 1 row and 2 columns, so it averages the values
  // 5 and 6.
  EXPECT_FLOAT_EQ(getAverageValue(&image, 0, 1, 1, 1, 2, window), 5.5f);
}

TEST(GetAverageValue, oneValidPixelGivesItsValue) {
  Values values = Values::Constant(3, 3, kNaN);
  // The one valid pixel lies beside the centre and has a weight of only about 0.08. Dividing by
  // the sum of valid weights cancels it, so the value comes back whole.
  values(1, 2) = 42.0f;
  const Image<float> image = imageOf(values);
  std::vector<float> storage;
  const Kernel kernel = getKernel(storage, box(0, 0, 3, 3), {1.5f, 1.5f}, 1.0f);
  EXPECT_FLOAT_EQ(getAverageValue(&image, 0, kernel), 42.0f);
}

TEST(GetAverageValue, noWeightOrNoValidPixelGivesNaN) {
  std::vector<float> storage;
  // r = 0.5: R = 1, so only the centre pixel of a 3 x 3 box carries weight.
  const Kernel kernel = getKernel(storage, box(0, 0, 3, 3), {1.5f, 1.5f}, 0.5f);
  Values rim = Values::Constant(3, 3, 7.0f);
  // The pixels around the centre are valid but weigh 0, and the centre has weight but is NaN. The
  // valid weight is then 0, and the answer must be NaN and not 0 or 7.
  rim(1, 1) = kNaN;
  const Image<float> image = imageOf(rim);
  EXPECT_TRUE(std::isnan(getAverageValue(&image, 0, kernel)));

  const Image<float> allNaN = imageOf(Values::Constant(3, 3, kNaN));
  EXPECT_TRUE(std::isnan(getAverageValue(&allNaN, 0, kernel)));
}

TEST(GetAverageValue, unusableArgumentsGiveNaN) {
  const Image<float> image = imageOf(Values::Constant(3, 3, 1.0f));
  std::vector<float> storage;
  const Kernel kernel = getKernel(storage, box(0, 0, 2, 2), {1, 1}, 1.0f);
  EXPECT_TRUE(std::isnan(getAverageValue<float>(nullptr, 0, kernel)));
  EXPECT_TRUE(std::isnan(getAverageValue(&image, 1, kernel)));
  EXPECT_TRUE(std::isnan(getAverageValue(&image, 0, kernel)));  // kernel 2 x 2, layer 3 x 3
  // Starting at 2 with a length of 2 would end at 4, past the 3 rows and columns. The next call
  // starts at 1, ends exactly at 3, and is accepted.
  EXPECT_TRUE(std::isnan(getAverageValue(&image, 0, 2, 2, 2, 2, kernel)));
  EXPECT_FLOAT_EQ(getAverageValue(&image, 0, 1, 1, 2, 2, kernel), 1.0f);
  const Kernel empty = getKernel(storage, box(0, 0, 0, 0), {0, 0}, 1.0f);
  EXPECT_TRUE(std::isnan(getAverageValue(&image, 0, 0, 0, 0, 0, empty)));
}

}  // namespace
