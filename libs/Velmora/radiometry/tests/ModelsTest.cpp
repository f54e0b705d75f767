/*
 * Checks the numeric building blocks of the optical correction: dark current maps, vignetting
 * maps, the matrix zoom and row interleaving they rest on, and small radiometric helpers. Models
 * take a camera description, or plain coefficients, and produce their pixels in map(), where
 * inconsistent sizes surface as exceptions. The coarse vignetting path runs through several of the
 * functions tested here: rows are split into even and odd, zoomed separately and interleaved
 * again. Expected values are worked out by hand or recomputed in the test, and some comparisons
 * are exact.
 */
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Velmora/ioimage/types/PixelType.h"
#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/models/DarkCurrentModel.h"
#include "Velmora/radiometry/optical/models/MatrixFunctions.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"
#include "Velmora/radiometry/optical/models/VignettingModel.h"
#include "Velmora/radiometry/tests/TestSupport.h"

namespace velmora::radiometry::optical {
namespace {

using testing::makeCamera;

// The first row fixes the column count, so the outer list must not be empty and the rows must have
// equal lengths: a longer row would write outside the matrix, a shorter one would leave elements
// unset.
DarkLevelPattern pattern(std::initializer_list<std::initializer_list<std::int32_t>> rows) {
  DarkLevelPattern result(rows.size(), rows.begin()->size());
  long i = 0;
  for (const auto& row : rows) {
    long j = 0;
    for (std::int32_t value : row) result(i, j++) = value;
    ++i;
  }
  return result;
}

TEST(DarkCurrentModel, patternsRepeatFromTheTopLeft) {
  Camera camera = makeCamera(1, 3, 5);
  // Only whole repeats are kept. A frame of 3 rows and 5 columns holds one 2-row pattern down and
  // two 2-column patterns across, which gives a 2 x 4 map that is smaller than the frame.
  camera.darkCurrent = {pattern({{1, 2}, {3, 4}})};
  const auto repeated = BasicDarkCurrentModel(camera).map();
  ASSERT_EQ(repeated.size(), 1u);
  BandImage expected(2, 4);
  expected << 1, 2, 1, 2, 3, 4, 3, 4;
  EXPECT_EQ(repeated[0], expected);

  // A pattern whose elements are all equal is treated as a constant and fills the full 3 x 5
  // frame, with no remainder cut off.
  camera.darkCurrent = {pattern({{7, 7}, {7, 7}})};
  EXPECT_EQ(BasicDarkCurrentModel(camera).map()[0], testing::filled(3, 5, 7.0f));
}

TEST(DarkCurrentModel, constantFirstPatternMakesEveryBandConstant) {
  Camera camera = makeCamera(2, 3, 5);
  camera.darkCurrent = {pattern({{10}}), pattern({{1, 2}, {3, 4}})};
  const auto maps = BasicDarkCurrentModel(camera).map();
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[0], testing::filled(3, 5, 10.0f));
  // The second band's own pattern is not constant, yet its map is filled with the top-left
  // element, 1, because the first band's pattern decides how the whole set is expanded.
  EXPECT_EQ(maps[1], testing::filled(3, 5, 1.0f));
}

TEST(DarkCurrentModel, wrongPatternCountIsAnError) {
  Camera camera = makeCamera(2);
  camera.darkCurrent = {pattern({{1}}), pattern({{1}}), pattern({{1}})};
  try {
    BasicDarkCurrentModel(camera).map();
    FAIL();
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "Inconsistent data: 2 bands but dark current has 3entries");
  }
  // Having no patterns is not a count mismatch: the result is an empty list of maps, not an error.
  camera.darkCurrent.clear();
  EXPECT_TRUE(BasicDarkCurrentModel(camera).map().empty());
}

TEST(DarkCurrentModel, printsPatterns) {
  Camera camera = makeCamera(3);
  camera.darkCurrent = {pattern({{4096}}), pattern({{4096}}), pattern({{4096}})};
  std::ostringstream text;
  BasicDarkCurrentModel(camera).print(text);
  // Each pattern is followed by a blank, including the last one, so the expected text ends in a
  // blank.
  EXPECT_EQ(text.str(), "Exif: [4096] [4096] [4096] ");
}

TEST(DarkCurrentModel, alderwickPlusScalesTheDarkMap) {
  alderwick::DarkCurrentParameters parameters;
  parameters.offset = 5.0;
  parameters.darkMap = testing::filled(1, 1, 2.0f);
  parameters.temperatureCoefficient = 0.1;
  // 100 times the dark map's 2 plus the offset 5 gives 205. With a second argument of 0 the
  // temperature coefficient has no effect on the result.
  EXPECT_FLOAT_EQ(alderwick::darkCurrent(100.0, 0.0, parameters)(0, 0), 205.0f);

  Camera camera = makeCamera(1);
  camera.cameraModel = AlderwickCameraModel{2, 0.0f, 1, 0.0f};
  AlderwickPlusCameraModel model;
  model.darkCurrent = parameters;
  // The same parameters reached through the factory and a camera description must give the same
  // 205 as the direct call.
  const auto maps = createDarkCurrentModel(camera, &model)->map();
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_FLOAT_EQ(maps[0](0, 0), 205.0f);

  // This model yields a single map, so a camera with two channels is refused.
  camera.channelCount = 2;
  EXPECT_THROW(createDarkCurrentModel(camera, &model)->map(), InvalidData);
  camera.channelCount = 1;
  // Resetting the variant removes the Alderwick camera data that the model reads, and the standard
  // variant exception comes through to the caller unchanged.
  camera.cameraModel = {};
  EXPECT_THROW(createDarkCurrentModel(camera, &model)->map(), std::bad_variant_access);
}

TEST(VignettingModel, polynomial2dUsesRowsForXAndColumnsForY) {
  Eigen::MatrixXd coefficients(3, 2);
  // Row index is the power of x and column index the power of y, so this is 1 - 0.5 x^2. With x =
  // column / width, column 1 of 4 gives 1 - 0.5 * 0.0625 = 0.96875. The constructor takes width
  // before height, while the map is indexed row first.
  coefficients << 1, 0, 0, 0, -0.5, 0;
  const BandImage map = Polynomial2dVignettingModel(coefficients, 4, 3).map();
  ASSERT_EQ(map.rows(), 3);
  for (long row = 0; row < 3; ++row) {
    EXPECT_FLOAT_EQ(map(row, 0), 1.0f);
    EXPECT_FLOAT_EQ(map(row, 1), 0.96875f);
    EXPECT_FLOAT_EQ(map(row, 2), 0.875f);
    EXPECT_FLOAT_EQ(map(row, 3), 0.71875f);
  }
  Eigen::MatrixXd vertical(1, 2);
  vertical << 1, 1;  // 1 + y
  // Row 1 of 2 gives y = 0.5 and therefore 1.5. Column 3 has no influence, as there is no power of
  // x in these coefficients.
  EXPECT_FLOAT_EQ(Polynomial2dVignettingModel(vertical, 4, 2).map()(1, 3), 1.5f);
}

TEST(VignettingModel, largeMapsHoldThePolynomialAtEveryPixel) {
  // A full frame, every pixel checked against the polynomial.
  const long width = 1200;
  const long height = 1000;
  Eigen::MatrixXd coefficients(3, 2);
  // Filled row by row, this reads (1 + 0.2 x - 0.5 x^2) + (-0.1 + 0.05 x + 0.3 x^2) y.
  coefficients << 1.0, -0.1, 0.2, 0.05, -0.5, 0.3;  // powers of x down, of y across
  const BandImage polynomial = Polynomial2dVignettingModel(coefficients, width, height).map();
  // The fractional centre falls between pixels, so the distance is not zero at any of them. It
  // also differs in x and y, which would expose swapped axes.
  const Eigen::Vector2d centre(600.5, 480.25);
  const BandImage radial =
      RadialPolynomialVignettingModel(Eigen::Vector3d(1.0, 1e-4, -2e-7), width, height, centre)
          .map();
  ASSERT_EQ(polynomial.rows(), height);
  ASSERT_EQ(radial.cols(), width);
  for (long i = 0; i < height; ++i) {
    const double y = double(i) / double(height);
    for (long j = 0; j < width; ++j) {
      const double x = double(j) / double(width);
      // Reduces the polynomial in x first, giving one value for each power of y, and then
      // evaluates in y. The comparison below is exact, so the order of operations and the single
      // cast to float at the end matter: another order could round differently.
      double inX[2];
      for (long k = 0; k < 2; ++k) {
        inX[k] = (coefficients(2, k) * x + coefficients(1, k)) * x + coefficients(0, k);
      }
      ASSERT_EQ(polynomial(i, j), static_cast<float>(inX[1] * y + inX[0])) << i << "," << j;
      // The radial distance is in pixels and is not divided by the frame size, unlike x and y
      // above.
      const double r =
          std::sqrt((j - centre.x()) * (j - centre.x()) + (i - centre.y()) * (i - centre.y()));
      // ASSERT stops at the first wrong pixel; with 1.2 million pixels, an EXPECT could flood the
      // output.
      ASSERT_EQ(radial(i, j), static_cast<float>((-2e-7 * r + 1e-4) * r + 1.0)) << i << "," << j;
    }
  }
}

TEST(VignettingModel, radialUsesPixelDistance) {
  const BandImage map =
      RadialPolynomialVignettingModel(Eigen::Vector3d(1, 0, -1e-6), 11, 2, Eigen::Vector2d::Zero())
          .map();
  EXPECT_FLOAT_EQ(map(0, 0), 1.0f);
  // At 10 pixels from the centre, 1 - 1e-6 * 10^2 = 0.9999.
  EXPECT_FLOAT_EQ(map(0, 10), 0.9999f);
  // A lone constant coefficient is a valid polynomial and gives the same value at any distance.
  EXPECT_EQ(RadialPolynomialVignettingModel(Eigen::VectorXd::Constant(1, 0.5), 3, 2,
                                            Eigen::Vector2d(1, 1))
                .map(),
            testing::filled(2, 3, 0.5f));
}

TEST(VignettingModel, factoryFollowsTheCameraDescription) {
  Camera camera = makeCamera(1, 4, 6);
  // A camera without a vignetting description yields a null model, so callers have to test the
  // pointer before calling map().
  EXPECT_EQ(createVignettingModel(camera, nullptr), nullptr);
  camera.vignetting =
      RadialPolynomialVignettingData{Eigen::VectorXf::Constant(1, 2.0f), Eigen::Vector2f::Zero()};
  EXPECT_EQ(createVignettingModel(camera, nullptr)->map(), testing::filled(4, 6, 2.0f));
  camera.vignetting = Polynomial2dVignettingData{Eigen::MatrixXd::Constant(1, 1, 3.0)};
  EXPECT_EQ(createVignettingModel(camera, nullptr)->map(), testing::filled(4, 6, 3.0f));

  AlderwickPlusCameraModel model;
  // The camera still holds the polynomial with value 3, so the expected 0.5 shows that the
  // Alderwick model takes precedence. Its 4 x 3 matrix is enlarged by 2 to match the camera's 8 x
  // 6 frame.
  model.vignetting = testing::filled(4, 3, 0.5f);
  camera.height = 8;
  const BandImage zoomed = createVignettingModel(camera, &model)->map();
  EXPECT_EQ(zoomed.rows(), 8);
  EXPECT_EQ(zoomed.cols(), 6);
  EXPECT_TRUE(zoomed.isApprox(testing::filled(8, 6, 0.5f)));
}

TEST(VignettingModel, alderwickKeepsEvenAndOddRowsApart) {
  // Even coarse rows hold 1 and odd ones 2. Interpolating across neighbouring rows would blend
  // them, so each set is enlarged on its own and row parity survives in the 8-row map.
  BandImage coarse(4, 2);
  coarse << 1, 1, 2, 2, 1, 1, 2, 2;
  const BandImage map = KestraneAlderwickPlusVignettingModel(coarse, 4, 8).map();
  for (long row = 0; row < 8; ++row) {
    EXPECT_TRUE(map.row(row).isApprox(BandImage::Constant(1, 4, row % 2 == 0 ? 1.0f : 2.0f)))
        << row;
  }
  // Width 5 is not a whole multiple of the 2 coarse columns.
  EXPECT_THROW(KestraneAlderwickPlusVignettingModel(coarse, 5, 8).map(), InvalidData);
  // The sizes divide evenly here, but splitting a 2-row matrix leaves halves of one row each, and
  // the zoom needs at least 2 x 2.
  EXPECT_THROW(KestraneAlderwickPlusVignettingModel(testing::filled(2, 2, 1.0f), 4, 4).map(),
               std::runtime_error);
}

TEST(MatrixFunctions, zoomIsCatmullRom) {
  BandImage matrix(2, 2);
  matrix << 0, 1, 2, 3;
  const BandImage zoomed = zoomMatrix(matrix, 2);
  ASSERT_EQ(zoomed.rows(), 4);
  ASSERT_EQ(zoomed.cols(), 4);
  // Four samples span the two source values at positions 0, 1/3, 2/3 and 1, so the corners are
  // reproduced. With the edge values repeated outside the matrix, the curve from 0 to 1 is (t +
  // 3t^2 - 2t^3) / 2, which at t = 1/3 gives 8/27. Linear interpolation would give 9/27.
  const float firstRow[] = {0.0f, 8.0f / 27, 19.0f / 27, 1.0f};
  const float firstColumn[] = {0.0f, 16.0f / 27, 38.0f / 27, 2.0f};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(zoomed(0, k), firstRow[k], 1e-6);
    EXPECT_NEAR(zoomed(k, 0), firstColumn[k], 1e-6);
  }
  EXPECT_FLOAT_EQ(zoomed(3, 3), 3.0f);
  // A constant matrix must stay constant, which holds only if the interpolation weights add up to
  // 1. The input is double here, while the result is compared as float.
  EXPECT_TRUE(zoomMatrix(DoubleMatrix(DoubleMatrix::Constant(3, 2, 0.25)), 3)
                  .isApprox(testing::filled(9, 6, 0.25f)));
  try {
    zoomMatrix(matrix, 0);
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Zoom factor must be greater than zero");
  }
  try {
    zoomMatrix(testing::filled(1, 5, 1.0f), 2);
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Input matrix must be at least 2x2");
  }
}

TEST(MatrixFunctions, splitAndInterleaveAreInverse) {
  BandImage matrix(5, 2);
  matrix << 0, 1, 2, 3, 4, 5, 6, 7, 8, 9;
  const auto [even, odd] = splitEvenOddRows(matrix);
  // Five rows split into rows 0, 2, 4 and rows 1, 3. Hence even(1, 0) comes from row 2 and odd(1,
  // 1) from row 3.
  EXPECT_EQ(even.rows(), 3);
  EXPECT_EQ(odd.rows(), 2);
  EXPECT_EQ(even(1, 0), 4.0f);
  EXPECT_EQ(odd(1, 1), 7.0f);
  EXPECT_EQ(interleaveRows(even, odd), matrix);
  // The even part may have one row more than the odd part, but not the reverse, since row 0 has to
  // come from the even part. Column counts must agree as well.
  EXPECT_THROW(interleaveRows(odd, even), InvalidData);
  EXPECT_THROW(interleaveRows(even, BandImage(2, 3)), InvalidData);
}

// The combined function must match the two-step route exactly, including its refusals. It is run
// with float and double input and with equal and unequal halves.
TEST(MatrixFunctions, zoomingIntoInterleavedRowsEqualsZoomingThenInterleaving) {
  const BandImage coarse = BandImage::Random(7, 5);
  for (unsigned factor : {1u, 3u}) {
    SCOPED_TRACE(factor);
    const auto [even, odd] = splitEvenOddRows(BandImage(coarse.topRows(6)));
    EXPECT_EQ(zoomInterleavedRows(even, odd, factor),
              interleaveRows(zoomMatrix(even, factor), zoomMatrix(odd, factor)));
    // All seven rows are used here, giving halves of 4 and 3. At factor 1 they still alternate; at
    // factor 3 they become 12 and 9 rows, which cannot be interleaved.
    const auto [doubleEven, doubleOdd] = splitEvenOddRows(DoubleMatrix(coarse.cast<double>()));
    if (factor == 1) {
      EXPECT_EQ(zoomInterleavedRows(doubleEven, doubleOdd, factor),
                interleaveRows(zoomMatrix(doubleEven, factor), zoomMatrix(doubleOdd, factor)));
    } else {
      EXPECT_THROW(zoomInterleavedRows(doubleEven, doubleOdd, factor), InvalidData);
    }
  }
  // The odd half has a single row, too few to interpolate. Its elements are never set, so the
  // refusal has to depend on the size alone.
  EXPECT_THROW(zoomInterleavedRows(BandImage(coarse), BandImage(1, 5), 2), std::runtime_error);
}

TEST(VignettingModel, alderwickMatrixWithOddRowsIsRefused) {
  // Five coarse rows zoomed by 2 give 6 even and 4 odd rows, which do not alternate.
  try {
    KestraneAlderwickPlusVignettingModel(testing::filled(5, 2, 1.0f), 4, 10).map();
    FAIL();
  } catch (const InvalidData& error) {
    // The sizes in the message are rows and columns after zooming, not those of the coarse matrix
    // passed in.
    EXPECT_STREQ(error.what(), "Cannot interleave even rows (6,4) with odd rows (4,4)");
  }
}

TEST(RadiometricFunctions, countAndBlockChecksNameTheContext) {
  EXPECT_NO_THROW(verifyConsistentChannelCount(2, 2, "X"));
  try {
    verifyConsistentChannelCount(3, 2, "Context");
    FAIL();
  } catch (const InvalidData& error) {
    EXPECT_STREQ(error.what(),
                 "Context: invalid number of channels, found 3 but expected 2 from image metadata");
  }
  EXPECT_NO_THROW(verifyConsistentMatrixBlocks(970, 1280, 97, 128, "X"));
  try {
    // 64 divides 1280 evenly, yet the call is refused: 970 / 97 is 10 and 1280 / 64 is 20, so the
    // ratios differ between the two directions. In the accepted call above both are 10.
    verifyConsistentMatrixBlocks(970, 1280, 97, 64, "Blocks");
    FAIL();
  } catch (const InvalidData& error) {
    EXPECT_STREQ(error.what(), "Blocks: matrix (970,1280) cannot be divided in blocks of (97,64)");
  }
  // Zero block sizes must end in the same exception, not in a division by zero.
  EXPECT_THROW(verifyConsistentMatrixBlocks(4, 4, 0, 2, "X"), InvalidData);
  EXPECT_THROW(verifyConsistentMatrixBlocks(4, 4, 2, 0, "X"), InvalidData);
}

TEST(RadiometricFunctions, windowsMustLieInsideTheMap) {
  struct Case {
    int x, y;
    long rows, cols;
    bool inside;
  };
  // A 2 x 4 map, as a 2 x 2 pattern gives for a 5 x 3 frame.
  const Case cases[] = {{0, 0, 2, 4, true},  {0, 0, 3, 5, false},  {1, 1, 1, 3, true},
                        {1, 1, 1, 4, false}, {-1, 0, 1, 1, false}, {0, 2, 1, 1, false},
                        {4, 0, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.rows << "x" << c.cols);
    if (c.inside) {
      EXPECT_NO_THROW(verifyWindowInsideMap(2, 4, {c.x, c.y}, c.rows, c.cols, "W"));
    } else {
      EXPECT_THROW(verifyWindowInsideMap(2, 4, {c.x, c.y}, c.rows, c.cols, "W"), InvalidData);
    }
  }
}

TEST(RadiometricFunctions, gammaTable) {
  // The table has one entry for each whole value from 0 to the maximum, hence 256 entries for 255.
  // The last index maps to full scale, 65535.
  const auto table = makeGammaLut(GammaTransform{65535.0, 0.0, 2.2}, 255.0f);
  ASSERT_EQ(table.size(), 256u);
  EXPECT_EQ(table[0], 0.0f);
  EXPECT_FLOAT_EQ(table[255], 65535.0f);
  EXPECT_EQ(makeGammaLut(GammaTransform{}, 4095.0f).size(), 4096u);
  EXPECT_EQ(makeGammaLut(GammaTransform{}, 65535.0f).size(), 65536u);
  // The float type's range does not fit a table; it is capped rather than wrapped.
  EXPECT_EQ(makeGammaLut(GammaTransform{}, 3.4e38f).size(), 65536u);
  // The transform is scale * x^gamma + offset: 2 * 0.5^2 + 1 = 1.5.
  EXPECT_DOUBLE_EQ(transform(GammaTransform{2.0, 1.0, 2.0}, 0.5), 1.5);
}

TEST(RadiometricFunctions, normalisationOfPixelTypes) {
  struct Case {
    velmora::ioimage::PixelType type;
    double scale;
  };
  // UInt8 is expected to share the UInt16 scale of 1/65535 and not to use 1/255. UInt12 has its
  // own limit, 4095 = 2^12 - 1.
  const Case cases[] = {{velmora::ioimage::PixelType::UInt8, 1.0 / 65535},
                        {velmora::ioimage::PixelType::UInt12, 1.0 / 4095},
                        {velmora::ioimage::PixelType::UInt16, 1.0 / 65535}};
  for (const Case& c : cases) {
    Camera camera;
    camera.pixelType = static_cast<std::int32_t>(c.type);
    const auto normalisation = originalImageNormalizationTransformation(camera);
    EXPECT_DOUBLE_EQ(normalisation.scale, c.scale);
    EXPECT_DOUBLE_EQ(normalisation.offset, 0.0);
  }
}

TEST(RadiometricFunctions, opticalFactorAndEffectiveSensitivity) {
  // The factor is the squared first argument over the product of the others: 16 / (0.01 * 100 * 2)
  // = 8.
  EXPECT_DOUBLE_EQ(computeOpticalCorrectionFactor(4.0, 0.01, 100.0, 2.0), 8.0);
  EXPECT_EQ(getEffectiveSensitivity({2.0f, 3.0f}, 2), Eigen::Vector2d(2, 3));
  // A single zero, or a count that differs from the number of bands, discards the whole list:
  // every band falls back to 1, including the one that had a usable value.
  EXPECT_EQ(getEffectiveSensitivity({2.0f, 0.0f}, 2), Eigen::Vector2d(1, 1));
  EXPECT_EQ(getEffectiveSensitivity({2.0f}, 2), Eigen::Vector2d(1, 1));
  EXPECT_EQ(getEffectiveSensitivity({}, 3), Eigen::Vector3d(1, 1, 1));
  // Zero exposure, ISO or sensitivity would give an infinite factor.
  EXPECT_THROW(checkedOpticalCorrectionFactor(4.0, 0.0, 100.0, 1.0, "X"), InvalidData);
  EXPECT_THROW(checkedOpticalCorrectionFactor(4.0, 0.01, 0.0, 1.0, "X"), InvalidData);
  EXPECT_THROW(checkedOpticalCorrectionFactor(4.0, 0.01, 100.0, 0.0, "X"), InvalidData);
  EXPECT_FLOAT_EQ(checkedOpticalCorrectionFactor(4.0, 0.01, 100.0, 2.0, "X"), 8.0f);
}

}  // namespace
}  // namespace velmora::radiometry::optical
