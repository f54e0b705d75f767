/*
 * Checks the corrector that mixes the bands of a pixel through the camera's color matrix. Each
 * output band is a matrix row times the pixel's input bands, and for integer cameras a negative
 * mix is clamped to zero unless the pixel was already below zero. That decision is made in raw
 * units, so normalization must be invertible there. The remaining tests cover NaN, matrices that
 * do not fit the camera and images that do not fit the matrix.
 */
#include "Velmora/radiometry/optical/corrector/ColorMatrix.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/tests/TestSupport.h"

namespace velmora::radiometry::optical {
namespace {

using testing::filled;

// The camera gets as many bands as the matrix has rows. pixelType selects the clamping rule: 2 is
// an integer camera, 3 a float one.
testing::Prepared<corrector::ColorMatrix> makeCorrector(const Eigen::MatrixXf& matrix,
                                                        std::int32_t pixelType, double scale = 1.0,
                                                        double offset = 0.0) {
  Camera camera = testing::makeCamera(matrix.rows());
  camera.colorMatrix = matrix;
  camera.pixelType = pixelType;
  testing::Prepared<corrector::ColorMatrix> colorMatrix(
      {testing::normalizationSource(scale, offset), testing::sensorSource(camera),
       testing::settingsSource(CorrectionType::Camera)});
  return colorMatrix;
}

BandImages pixel(float first, float second) { return {filled(1, 1, first), filled(1, 1, second)}; }

TEST(ColorMatrix, clampsNegativeMixesUnlessThePixelIsBelowZero) {
  const Eigen::Matrix2f matrix = (Eigen::Matrix2f() << 1, -0.5, 0, 1).finished();
  struct Case {
    const char* name;
    std::int32_t pixelType;
    float in0, in1, out0, out1;
  };
  // The first band becomes in0 - 0.5 * in1. For 0.2 and 0.6 that is -0.1, clamped to 0 for the
  // integer camera and kept for the float one. For -0.1 and 0.6 it is -0.4, kept because the input
  // was already negative.
  const Case cases[] = {{"clamped", 2, 0.2f, 0.6f, 0.0f, 0.6f},
                        {"below zero", 2, -0.1f, 0.6f, -0.4f, 0.6f},
                        {"float camera", 3, 0.2f, 0.6f, -0.1f, 0.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto colorMatrix = makeCorrector(matrix, c.pixelType);
    ASSERT_TRUE(colorMatrix.isApplicable());
    BandImages images = pixel(c.in0, c.in1);
    colorMatrix.apply(images, {0, 0});
    EXPECT_NEAR(images[0](0, 0), c.out0, 1e-7);
    EXPECT_NEAR(images[1](0, 0), c.out1, 1e-7);
  }
}

TEST(ColorMatrix, belowZeroIsJudgedInRawUnits) {
  const Eigen::Matrix2f matrix = (Eigen::Matrix2f() << 1, -1, 0, 1).finished();
  const auto colorMatrix = makeCorrector(matrix, 2, 1.0 / 65535);
  // -0.0001 is about -6.6 in raw units, so the pixel counts as below zero and its mix of about
  // -0.5 survives. The positive pixel below mixes to -0.4 and is clamped.
  BandImages negative = pixel(-0.0001f, 0.5f);
  colorMatrix.apply(negative, {0, 0});
  EXPECT_LT(negative[0](0, 0), 0.0f);
  BandImages positive = pixel(0.1f, 0.5f);
  colorMatrix.apply(positive, {0, 0});
  EXPECT_EQ(positive[0](0, 0), 0.0f);
}

TEST(ColorMatrix, identityKeepsValuesAndNaNSpreadsOverBands) {
  const auto colorMatrix = makeCorrector(Eigen::Matrix2f::Identity(), 2);
  BandImages images{(BandImage(1, 3) << -0.5f, 0.25f, NAN).finished(),
                    (BandImage(1, 3) << 0.5f, 0.75f, 0.1f).finished()};
  colorMatrix.apply(images, {0, 0});
  EXPECT_EQ(images[0](0, 0), -0.5f);
  EXPECT_EQ(images[1](0, 1), 0.75f);
  EXPECT_TRUE(std::isnan(images[0](0, 2)));
  // Zero times NaN is NaN, so even the identity matrix carries the NaN of the first band into the
  // second.
  EXPECT_TRUE(std::isnan(images[1](0, 2)));
}

TEST(ColorMatrix, wrongShapesAreNotApplicable) {
  Camera camera = testing::makeCamera(3);
  camera.colorMatrix = Eigen::MatrixXf::Identity(2, 3);
  testing::Prepared<corrector::ColorMatrix> colorMatrix(
      {testing::normalizationSource(1.0, 0.0), testing::sensorSource(camera),
       testing::settingsSource(CorrectionType::Camera)});
  EXPECT_FALSE(colorMatrix.isApplicable());
  camera.channelCount = 4;
  camera.colorMatrix = Eigen::MatrixXf::Identity(3, 3);
  // The changed camera goes to the same corrector, whose answer must follow the newest
  // description: now a square 3 x 3 matrix against four channels.
  colorMatrix.offerMore({testing::sensorSource(camera)});
  EXPECT_FALSE(colorMatrix.isApplicable());
}

TEST(ColorMatrix, nullScaleAndCountMismatch) {
  BandImages images = pixel(0.2f, 0.6f);
  try {
    // A scale of 0 cannot be inverted to get back to raw units. The error must come before any
    // pixel is written, as the check after the handler shows.
    makeCorrector(Eigen::Matrix2f::Identity(), 2, 0.0).apply(images, {0, 0});
    FAIL();
  } catch (const InvalidData& error) {
    EXPECT_STREQ(error.what(), "Inverse of LinearTransformation not defined for null scale value.");
  }
  EXPECT_EQ(images[0](0, 0), 0.2f);
  // The float camera does no clamping and needs no raw units, so the same zero scale is accepted.
  EXPECT_NO_THROW(makeCorrector(Eigen::Matrix2f::Identity(), 3, 0.0).apply(images, {0, 0}));
  BandImages mixedSizes{filled(2, 2, 0.5f), filled(1, 2, 0.5f)};
  EXPECT_THROW(makeCorrector(Eigen::Matrix2f::Identity(), 2).apply(mixedSizes, {0, 0}),
               InvalidData);
  BandImages three{filled(1, 1, 0.0f), filled(1, 1, 0.0f), filled(1, 1, 0.0f)};
  EXPECT_THROW(makeCorrector(Eigen::Matrix2f::Identity(), 2).apply(three, {0, 0}), InvalidData);
}

}  // namespace
}  // namespace velmora::radiometry::optical
