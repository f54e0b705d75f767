/*
 * Checks the raster filters, above all how they treat NaN, which marks pixels without a value.
 * Where OpenCV has the same operation, the test runs it directly on the same data and compares;
 * the median and bilateral filters are given zeros for NaN first, and expectPeerAtValidPixels then
 * looks at the valid pixels and the NaN pattern separately. The other tests use rasters small
 * enough to work out by hand. Some read shared sample data and are skipped without it.
 */
#include "Tillmark/zonation/Filters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/detail/OpenCvBridge.h"
#include "Tillmark/zonation/testing/ZonationTestSupport.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::zonation {
namespace {

using quarn::testing::messageOf;
using testing::rasterFromRows;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Bit-equal values, NaN where the other is NaN.
bool identical(const Raster& a, const Raster& b) {
  // The sizes come first, since the elementwise comparisons need equal shapes and && stops before
  // them. NaN never equals NaN, so the NaN patterns are compared on their own and those pixels are
  // then left out.
  return a.rows() == b.rows() && a.cols() == b.cols() && (a.isNaN() == b.isNaN()).all() &&
         (a.isNaN() || a == b).all();
}

// Varied values with a few NaN pixels, for the filters.
Raster rasterWithHoles(long rows, long cols) {
  Raster raster(rows, cols);
  for (long r = 0; r < rows; ++r) {
    for (long c = 0; c < cols; ++c) {
      // Values run from 0.30 to 0.69 and are never 0, so a hole filled with 0 stands apart from
      // every valid pixel.
      raster(r, c) = 0.3f + 0.01f * static_cast<float>((r * 7 + c * 13) % 40);
    }
  }
  // The fixed holes need at least 6 rows and 6 columns. With 6 x 7 the block shrinks to 1 x 2 and
  // covers the corner pixel as well.
  raster(2, 3) = kNaN;
  raster(rows - 1, cols - 1) = kNaN;
  // A block of holes, cut to the raster: the smallest rasters here have 6 rows or 7 columns.
  raster.block(5, 5, std::min(2L, rows - 5), std::min(3L, cols - 5)).setConstant(kNaN);
  return raster;
}

// The raster with its NaN pixels as 0, as OpenCV is given it.
cv::Mat zeroFilled(const Raster& raster) {
  // Cloned because patchNaNs writes in place and must not reach the caller's raster.
  cv::Mat matrix = detail::viewOf(raster).clone();
  cv::patchNaNs(matrix, 0.0);
  return matrix;
}

// Equal to OpenCV's result at the valid pixels, NaN exactly where the input is.
void expectPeerAtValidPixels(const Raster& input, const Raster& result, const cv::Mat& peer) {
  // A failed ASSERT leaves only this helper, not the calling test; it guards the comparisons
  // below, which need equal shapes.
  ASSERT_EQ(result.rows(), input.rows());
  EXPECT_TRUE((result.isNaN() == input.isNaN()).all());
  const Raster expected = detail::toRaster(peer);
  EXPECT_TRUE((input.isNaN() || result == expected).all());
}

TEST(RescaleFromTo, sizeIsTheTruncatedProduct) {
  struct Case {
    long rows, cols;
    float fromGsd, toGsd;
    long expectedRows, expectedCols;
  };
  // Each side is multiplied by fromGsd / toGsd: 800 * 0.05 / 1 = 40 rows and 1000 * 0.05 / 1 = 50
  // columns.
  const Case cases[] = {{800, 1000, 0.05f, 1.0f, 40, 50},
                        {4, 3, 1.0f, 2.0f, 2, 1},  // 1.5 columns truncate to 1
                        {4, 6, 2.0f, 1.0f, 8, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rows << " x " << c.cols << " from " << c.fromGsd);
    const Raster result =
        rescaleFromTo(c.fromGsd, c.toGsd, Raster::Constant(c.rows, c.cols, 0.5f), cv::INTER_AREA);
    EXPECT_EQ(result.rows(), c.expectedRows);
    EXPECT_EQ(result.cols(), c.expectedCols);
    // An average of equal values is that value, so weights that do not add up to 1 would show
    // here.
    EXPECT_TRUE((result == 0.5f).all());
  }
}

TEST(RescaleFromTo, equalGsdsGiveAnIdenticalCopy) {
  const Raster raster = rasterWithHoles(9, 11);
  // The holes must survive unchanged, with no resampling on the way.
  EXPECT_TRUE(identical(rescaleFromTo(0.3f, 0.3f, raster, cv::INTER_AREA), raster));
}

TEST(RescaleFromTo, refusesGsdsThatAreNotPositiveNumbers) {
  // Infinity is above zero and still refused. Each value is tried as the source and as the target
  // resolution.
  const float bad[] = {0.0f, -1.0f, kNaN, std::numeric_limits<float>::infinity()};
  const Raster raster = Raster::Constant(4, 4, 1.0f);
  for (const float gsd : bad) {
    SCOPED_TRACE(gsd);
    EXPECT_EQ(messageOf<ZonationError>([&] { rescaleFromTo(gsd, 1.0f, raster, cv::INTER_AREA); }),
              "GSDs must be positive floats");
    EXPECT_EQ(messageOf<ZonationError>([&] { rescaleFromTo(1.0f, gsd, raster, cv::INTER_AREA); }),
              "GSDs must be positive floats");
  }
}

TEST(RescaleToSize, withoutNaNEqualsOpenCvResize) {
  Raster raster(97, 131);
  std::mt19937 random(3);
  for (Eigen::Index i = 0; i < raster.size(); ++i) {
    // Multiples of 0.001 below 1, the same in each run because the seed is fixed.
    raster.data()[i] = static_cast<float>(random() % 1000) / 1000.0f;
  }
  for (const cv::InterpolationFlags interpolation :
       {cv::INTER_AREA, cv::INTER_NEAREST, cv::INTER_LINEAR}) {
    SCOPED_TRACE(interpolation);
    cv::Mat peer;
    // cv::Size is width, then height, so this makes 29 rows and 40 columns. From 97 x 131 neither
    // ratio is whole, so area resampling has to weigh source pixels that are only partly covered.
    cv::resize(detail::viewOf(raster), peer, cv::Size(40, 29), 0, 0, interpolation);
    EXPECT_TRUE(
        identical(rescaleToSize(raster, cv::Size(40, 29), interpolation), detail::toRaster(peer)));
  }
}

TEST(RescaleToSize, areaResamplingAveragesTheValidSourcesOnly) {
  const Raster raster = rasterFromRows({{1.0f, 3.0f, kNaN, kNaN}, {kNaN, 5.0f, kNaN, kNaN}});
  // The left output pixel covers 1, 3, NaN and 5: the mean of the three valid values is 3, whereas
  // counting NaN as 0 would give 2.25.
  const Raster result = rescaleToSize(raster, cv::Size(2, 1), cv::INTER_AREA);
  EXPECT_FLOAT_EQ(result(0, 0), 3.0f);
  EXPECT_TRUE(std::isnan(result(0, 1)));  // every source is NaN
}

TEST(RescaleFromTo, scatteredNaNDoesNotSpreadOverAreaResampledPixels) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // The MicaSense NDVI taken at 5 cm with 0.25 % of its pixels NaN, reduced to 1 m.
  Raster ndvi = testing::micaSenseNdvi();
  // The sample has to start without gaps, or the shares below would not come from the scattered
  // pixels alone.
  ASSERT_FALSE(ndvi.isNaN().any());
  std::mt19937 random(11);
  const auto scattered = static_cast<long>(0.0025 * static_cast<double>(ndvi.size()));
  // 0.25 % of 1280 x 960 pixels is 3072 draws; a pixel may be drawn twice, so there can be
  // slightly fewer NaN.
  for (long i = 0; i < scattered; ++i) ndvi.data()[random() % ndvi.size()] = kNaN;

  // A factor of 20 makes each output pixel the average of 400 source pixels, so hardly any can
  // lose all its sources.
  const Raster result = rescaleFromTo(0.05f, 1.0f, ndvi, cv::INTER_AREA);
  ASSERT_EQ(result.rows(), 48);
  ASSERT_EQ(result.cols(), 64);
  const double nanShare =
      static_cast<double>(result.isNaN().count()) / static_cast<double>(result.size());
  EXPECT_LT(nanShare, 0.01);

  // OpenCV alone lets every NaN source poison its output pixel.
  cv::Mat peer;
  cv::resize(detail::viewOf(ndvi), peer, cv::Size(64, 48), 0, 0, cv::INTER_AREA);
  const double peerShare = static_cast<double>(detail::toRaster(peer).isNaN().count()) /
                           static_cast<double>(result.size());
  // With about one NaN for each of the 3072 output pixels, some 63 % of them (1 - 1/e) have at
  // least one among their sources.
  EXPECT_GT(peerShare, 0.5);

  // Where no source is NaN, the values are OpenCV's.
  const Raster peerRaster = detail::toRaster(peer);
  // A tolerance instead of equality, since sums formed in another order may round differently.
  EXPECT_TRUE((peerRaster.isNaN() || (result - peerRaster).abs() < 1e-6f).all());
}

TEST(MedianFilter, kernelOneReturnsTheInputEvenWhenAllNaN) {
  const Raster allNaN = Raster::Constant(3, 4, kNaN);
  EXPECT_TRUE(identical(medianFilter(allNaN, 1), allNaN));
}

TEST(MedianFilter, refusesKernelsOpenCvCannotApply) {
  struct Case {
    unsigned long kernel;
    const char* message;
  };
  // 0 is even as well but gets the other message, so the lower bound has to be tested before
  // evenness. OpenCV's median takes float images only with kernels 3 and 5, which is why 7 is
  // refused.
  const Case cases[] = {{0, "Kernel size below 1"},
                        {2, "Even kernel size"},
                        {4, "Even kernel size"},
                        {7, "Median kernel size 7 is not supported: 1, 3 or 5"}};
  const Raster raster = rasterWithHoles(8, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kernel);
    EXPECT_EQ(messageOf<ZonationError>([&] { medianFilter(raster, c.kernel); }), c.message);
  }
}

TEST(MedianFilter, equalsOpenCvWithNaNAsZeroAndKeepsNaN) {
  const Raster raster = rasterWithHoles(12, 15);
  for (const int kernel : {3, 5}) {
    SCOPED_TRACE(kernel);
    cv::Mat peer;
    // The zeros take part in the medians around a hole, and the filter has to reproduce that to
    // match; only the hole itself turns back into NaN.
    cv::medianBlur(zeroFilled(raster), peer, kernel);
    expectPeerAtValidPixels(raster, medianFilter(raster, static_cast<unsigned long>(kernel)), peer);
  }
}

TEST(BilateralFilter, equalsRepeatedOpenCvPassesAndKeepsNaN) {
  const Raster raster = rasterWithHoles(20, 23);
  BilateralFilterParameters parameters;
  parameters.neighborhoodDiameter = 5;
  parameters.sigmaColor = 0.08;
  parameters.sigmaSpace = 3.0;
  parameters.numIterations = 2;
  cv::Mat first;
  cv::Mat second;
  cv::bilateralFilter(zeroFilled(raster), first, 5, 0.08, 3.0);
  // The second pass reads the first one's output as it is, with whatever that pass made of the
  // zeros in the holes. Setting the holes to NaN or 0 between passes would change the valid pixels
  // next to them.
  cv::bilateralFilter(first, second, 5, 0.08, 3.0);
  expectPeerAtValidPixels(raster, bilateralFilter(raster, parameters), second);
}

TEST(BilateralFilter, noIterationsGiveAnIdenticalCopy) {
  const Raster raster = rasterWithHoles(6, 9);
  BilateralFilterParameters parameters;
  parameters.numIterations = 0;
  EXPECT_TRUE(identical(bilateralFilter(raster, parameters), raster));
}

TEST(BilateralFilterParameters, checkRefusesEachBadField) {
  struct Case {
    const char* field;
    BilateralFilterParameters parameters;
  };
  // Each case changes a single field of the defaults, so a throw can be traced to that field; this
  // holds only while the defaults pass check() themselves, as asserted below.
  BilateralFilterParameters base;
  std::vector<Case> cases;
  cases.push_back({"neighborhoodDiameter", base});
  cases.back().parameters.neighborhoodDiameter = 0;
  cases.push_back({"sigmaColor", base});
  cases.back().parameters.sigmaColor = -0.1;
  cases.push_back({"sigmaSpace", base});
  cases.back().parameters.sigmaSpace = kNaN;
  cases.push_back({"iterations", base});
  cases.back().parameters.numIterations = 11;
  EXPECT_NO_THROW(base.check());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_THROW(c.parameters.check(), InvalidParametersError);
  }
}

TEST(AreaM2ToAreaPixels, roundsHalfAwayFromZero) {
  struct Case {
    float areaM2, gsd;
    unsigned long expected;
  };
  // The area is divided by the area of one pixel, gsd squared: 400 / 0.09 = 4444.4 gives 4444, 200
  // / 4 gives 50, and 0.5 rounds up to 1.
  const Case cases[] = {{400.0f, 1.0f, 400}, {400.0f, 0.3f, 4444}, {200.0f, 2.0f, 50},
                        {0.5f, 1.0f, 1},     {0.4f, 1.0f, 0},      {0.0f, 1.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.areaM2 << " m2 at " << c.gsd);
    EXPECT_EQ(areaM2ToAreaPixels(c.areaM2, c.gsd), c.expected);
  }
  EXPECT_THROW(areaM2ToAreaPixels(-1.0f, 1.0f), ZonationError);
  EXPECT_THROW(areaM2ToAreaPixels(kNaN, 1.0f), ZonationError);
  // A resolution of 0 would mean a division by zero.
  EXPECT_THROW(areaM2ToAreaPixels(400.0f, 0.0f), ZonationError);
}

TEST(ChangeValueInIndexRasterFromTo, changesTheSharedMemory) {
  // Large enough for OpenCV's vectorised loops, with NaN and the value scattered.
  Raster raster(37, 41);
  for (Eigen::Index i = 0; i < raster.size(); ++i) {
    raster.data()[i] = i % 3 == 0 ? kNaN : (i % 3 == 1 ? 1.0f : 2.0f);
  }
  // A true copy, needed because the calls below overwrite raster itself.
  const Raster original = raster;
  // NaN as the value to replace needs a test of its own, since no comparison with NaN is true.
  const cv::Mat result =
      changeValueInIndexRasterFromTo(kNaN, -5.0f, detail::writableViewOf(raster));
  // The same address shows that the result is no copy but a view of the caller's memory.
  EXPECT_EQ(result.data, reinterpret_cast<const uchar*>(raster.data()));
  EXPECT_TRUE(identical(raster, original.isNaN().select(-5.0f, original)));
  // The other direction, on the already changed raster: the -5 from the first call must stay.
  changeValueInIndexRasterFromTo(1.0f, kNaN, detail::writableViewOf(raster));
  EXPECT_TRUE(
      identical(raster, (original == 1.0f).select(kNaN, original.isNaN().select(-5.0f, original))));
}

TEST(Dilate, aSinglePixelReachesItsFourNeighbours) {
  Raster raster = Raster::Constant(5, 5, kNaN);
  raster(2, 2) = 0.7f;
  const Raster result = dilate(raster, 3, 1);
  for (long r = 0; r < 5; ++r) {
    for (long c = 0; c < 5; ++c) {
      SCOPED_TRACE(::testing::Message() << r << ", " << c);
      // Reached are the pixels at most one step away across or down. The diagonal ones stay NaN,
      // so the neighbourhood is a cross and not a full 3 x 3 square.
      const bool reached = std::abs(r - 2) + std::abs(c - 2) <= 1;
      if (reached) {
        EXPECT_EQ(result(r, c), 0.7f);
      } else {
        EXPECT_TRUE(std::isnan(result(r, c)));
      }
    }
  }
}

TEST(Dilate, largeNegativeValuesStayValues) {
  // -10000 is a value like any other: it is neither taken for no data nor lost.
  const Raster raster = rasterFromRows({{-10000.0f, -10000.0f, kNaN}});
  // Dilation takes the largest value nearby, so a fixed low number put in for NaN, such as -9999,
  // would win over -10000 here.
  const Raster result = dilate(raster, 3, 1);
  EXPECT_TRUE(identical(result, rasterFromRows({{-10000.0f, -10000.0f, -10000.0f}})));
}

TEST(UpscaleWithSmoothBorders, equalWidthsReturnTheRasterEvenForOtherHeights) {
  const Raster classRaster = rasterWithHoles(6, 7);
  // Only the width of 7 agrees; the mask has 9 rows, but the result keeps the 6 of the raster.
  const Mask mask = Mask::Constant(9, 7, false);
  EXPECT_TRUE(identical(upscaleWithSmoothBorders(mask, classRaster), classRaster));
}

TEST(UpscaleWithSmoothBorders, fillsFinePixelsOfCoarseGapsInsideTheField) {
  // The coarse raster has no value at (0, 1); on the fine grid that area is inside the field.
  const Raster classRaster = rasterFromRows({{0.2f, kNaN}, {0.2f, 0.6f}});
  Mask mask = Mask::Constant(4, 4, false);
  // The coarse gap covers four fine pixels, rows 0 and 1 in columns 2 and 3. This one is masked
  // out and stays NaN, the other three must be filled.
  mask(0, 3) = true;  // outside the field
  const Raster result = upscaleWithSmoothBorders(mask, classRaster);
  ASSERT_EQ(result.rows(), 4);
  ASSERT_EQ(result.cols(), 4);
  EXPECT_TRUE(std::isnan(result(0, 3)));
  EXPECT_FALSE(result.isNaN().count() > 1);
  EXPECT_EQ(result(0, 0), 0.2f);
  EXPECT_EQ(result(3, 3), 0.6f);
  for (const auto& [r, c] : {std::pair{0, 2}, std::pair{1, 2}, std::pair{1, 3}}) {
    SCOPED_TRACE(::testing::Message() << r << ", " << c);
    // A filled pixel takes one of the existing class values; a blend such as 0.4 would be a class
    // that does not exist.
    EXPECT_TRUE(result(r, c) == 0.2f || result(r, c) == 0.6f);
  }
}

TEST(NormalizeToZeroOne, mapsTheValidRangeOntoZeroOne) {
  // Minimum 2 and maximum 6 give (4 - 2) / (6 - 2) = 0.5 for the middle value, and NaN takes no
  // part in finding them.
  EXPECT_TRUE(identical(normalizeToZeroOne(rasterFromRows({{2.0f, kNaN, 4.0f, 6.0f}})),
                        rasterFromRows({{0.0f, kNaN, 0.5f, 1.0f}})));
  // With equal values the range is 0 and cannot be divided by, so the raster comes back unchanged,
  // with 3 and not 0.
  const Raster constant = rasterFromRows({{3.0f, kNaN, 3.0f}});
  EXPECT_TRUE(identical(normalizeToZeroOne(constant), constant));
  EXPECT_TRUE(normalizeToZeroOne(Raster::Constant(2, 2, kNaN)).isNaN().all());
}

}  // namespace
}  // namespace quarn::zonation
