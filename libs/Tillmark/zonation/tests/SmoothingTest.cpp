/*
 * Exercises the smoothing of rasters in which NaN means no data: the ignore mask, the whole-raster
 * variant, the per-area variant and the closing and opening beneath them. Most tests paint a small
 * raster, smooth it and compare the result with a hand-built raster, an OpenCV result or a second
 * run on a changed input. Exact comparison works because closing and opening pick existing pixel
 * values and never average them.
 */
#include "Tillmark/zonation/Smoothing.h"

#include <gtest/gtest.h>

#include <limits>

#include <opencv2/imgproc.hpp>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/detail/OpenCvBridge.h"
#include "Tillmark/zonation/testing/ZonationTestSupport.h"

namespace quarn::zonation {
namespace {

using quarn::testing::messageOf;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// NaN compares unequal to itself, so the NaN positions are matched first and the values only where
// a is not NaN. The shape test must come first: the coefficient-wise comparisons need equal sizes,
// and && stops before them otherwise.
bool identical(const Raster& a, const Raster& b) {
  return a.rows() == b.rows() && a.cols() == b.cols() && (a.isNaN() == b.isNaN()).all() &&
         (a.isNaN() || a == b).all();
}

// A 12 x 12 area of 0.7 with a NaN frame.
Raster framedArea() {
  // Rows and columns 1 to 12 are valid, which leaves a NaN frame one pixel wide on each side.
  Raster raster = Raster::Constant(14, 14, kNaN);
  raster.block(1, 1, 12, 12).setConstant(0.7f);
  return raster;
}

TEST(Smoothing, ignoreMaskIsExactlyTheNaNPixels) {
  Raster raster = framedArea();
  raster(5, 5) = kNaN;
  const Mask mask = maskIgnoreLabels(raster);
  EXPECT_EQ(mask.count(), raster.isNaN().count());
  EXPECT_TRUE(mask(5, 5));
  // Masking the NaN pixels of the raster they came from must give that raster back.
  EXPECT_TRUE(identical(setMaskedToIgnoreLabelIn(raster, mask), raster));
  // Only the row count is wrong here, 3 against 14; the columns fit.
  EXPECT_THROW(setMaskedToIgnoreLabelIn(raster, Mask::Constant(3, 14, false)), ZonationError);
}

TEST(Smoothing, singlePixelsAndThinLinesTakeTheSurroundingValue) {
  struct Case {
    const char* name;
    void (*paint)(Raster&);
  };
  // The low pixel and the low line are filled by the closing, the high pixel is removed by the
  // opening. The line runs over all 12 valid columns, so both its ends touch the NaN frame.
  const Case cases[] = {{"low pixel", [](Raster& r) { r(6, 6) = 0.3f; }},
                        {"high pixel", [](Raster& r) { r(6, 6) = 0.9f; }},
                        {"line across", [](Raster& r) { r.block(1, 6, 12, 1).setConstant(0.3f); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raster raster = framedArea();
    c.paint(raster);
    EXPECT_TRUE(identical(smoothDisconnectedRegionsSeparately(raster, 3), framedArea()));
  }
}

TEST(Smoothing, aBlockKeepsAllButItsCorners) {
  Raster raster = Raster::Constant(12, 12, 0.7f);
  raster.block(3, 3, 6, 6).setConstant(0.3f);
  const Raster result = smoothDisconnectedRegionsSeparately(raster, 3);
  Raster expected = raster;
  // Each entry is a corner of the block and the step inwards from it. The 3 x 3 ellipse is a
  // cross, and applied twice it reaches 2 pixels counted along rows and columns. Such a diamond
  // fits into rows and columns 3 to 8 only with its centre at 5 or 6: (4, 4) is 2 steps from (5,
  // 5) and stays, (3, 4) is 3 steps away and is lost. That takes three pixels per corner, 12 of
  // 36.
  for (const auto& [r, c, dr, dc] : {std::array{3, 3, 1, 1}, std::array{3, 8, 1, -1},
                                     std::array{8, 3, -1, 1}, std::array{8, 8, -1, -1}}) {
    expected(r, c) = 0.7f;
    expected(r + dr, c) = 0.7f;
    expected(r, c + dc) = 0.7f;
  }
  EXPECT_TRUE(identical(result, expected));
}

TEST(Smoothing, withoutNaNCloseThenOpenIsOpenCvsClosingThenOpening) {
  Raster raster(31, 37);
  for (long r = 0; r < raster.rows(); ++r) {
    for (long c = 0; c < raster.cols(); ++c) {
      // Gives ninths from 0 to 8/9 without a plain repeat; r = 1, c = 2 gives (5 + 22 + 2) % 9 =
      // 2, so 2/9. The unequal sides would expose swapped rows and columns.
      raster(r, c) = static_cast<float>((r * 5 + c * 11 + (r * c) % 7) % 9) / 9.0f;
    }
  }
  for (const int kernel : {3, 5}) {
    SCOPED_TRACE(kernel);
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(kernel, kernel));
    cv::Mat closed;
    cv::Mat peer;
    // Two iterations mean two dilations followed by two erosions, not two closings in a row.
    cv::morphologyEx(detail::viewOf(raster), closed, cv::MORPH_CLOSE, element, cv::Point(-1, -1),
                     2);
    cv::morphologyEx(closed, peer, cv::MORPH_OPEN, element, cv::Point(-1, -1), 2);
    EXPECT_TRUE(
        identical(smooth(raster, static_cast<unsigned long>(kernel)), detail::toRaster(peer)));
    // Without NaN the raster is one single area, so the per-area variant has to agree as well.
    EXPECT_TRUE(
        identical(smoothDisconnectedRegionsSeparately(raster, static_cast<unsigned long>(kernel)),
                  detail::toRaster(peer)));
  }
}

TEST(Smoothing, kernelOneChangesNothing) {
  Raster raster = framedArea();
  // A lone pixel is the first thing a larger kernel would remove.
  raster(4, 4) = 0.1f;
  EXPECT_TRUE(identical(smooth(raster, 1), raster));
  EXPECT_TRUE(identical(smoothDisconnectedRegionsSeparately(raster, 1), raster));
}

TEST(Smoothing, areasAreSmoothedOnTheirOwn) {
  // Left area and right area, separated by a NaN column; the right one also holds an island
  // inside a NaN hole. Changing one area, or removing it, leaves the others unchanged.
  Raster raster = Raster::Constant(16, 25, 0.7f);
  raster.col(8).setConstant(kNaN);
  raster.block(4, 13, 9, 9).setConstant(kNaN);
  raster.block(7, 16, 3, 3).setConstant(0.2f);  // the island
  raster.block(0, 0, 16, 4).setConstant(0.4f);
  const Raster result = smoothDisconnectedRegionsSeparately(raster, 3);

  Raster changed = raster;
  for (long r = 0; r < 16; ++r) {
    for (long c = 9; c < 25; ++c) {
      if (!std::isnan(changed(r, c))) changed(r, c) = 0.9f;
    }
  }
  // The loop above also painted the island, so its value is put back: only its surroundings may
  // differ between the two runs.
  changed.block(7, 16, 3, 3).setConstant(0.2f);
  const Raster changedResult = smoothDisconnectedRegionsSeparately(changed, 3);
  EXPECT_TRUE(identical(changedResult.leftCols(8), result.leftCols(8)));
  EXPECT_TRUE(identical(changedResult.block(7, 16, 3, 3), result.block(7, 16, 3, 3)));

  Raster removed = raster;
  removed.leftCols(8).setConstant(kNaN);
  // The right 17 columns start at the NaN column 8, so they hold all that lies outside the removed
  // area.
  EXPECT_TRUE(identical(smoothDisconnectedRegionsSeparately(removed, 3).rightCols(17),
                        result.rightCols(17)));
  // Alone, the 3 x 3 island keeps its value.
  EXPECT_TRUE((result.block(7, 16, 3, 3).isNaN() || result.block(7, 16, 3, 3) == 0.2f).all());
}

TEST(Smoothing, keepsNaNAndEveryValidValueHoweverLarge) {
  // ±10000 are values like any other, also beside no data and with a large kernel.
  Raster raster = Raster::Constant(20, 20, kNaN);
  raster.block(2, 2, 16, 8).setConstant(10000.0f);
  raster.block(2, 10, 16, 8).setConstant(-10000.0f);
  // A single valid pixel that sticks out of the left block into the no-data frame.
  raster(10, 1) = 10000.0f;
  for (const auto& smoothed : {smooth(raster, 5), smoothDisconnectedRegionsSeparately(raster, 5)}) {
    EXPECT_TRUE((smoothed.isNaN() == raster.isNaN()).all());
    // A blend of the two halves, or a filler for no data that leaked into the result, would show
    // as another magnitude.
    EXPECT_TRUE((raster.isNaN() || smoothed.abs() == 10000.0f).all());
  }
  const Raster field = testing::syntheticField(80, 90);
  const Raster smoothed = smoothDisconnectedRegionsSeparately(field, 5);
  EXPECT_TRUE((smoothed.isNaN() == field.isNaN()).all());
}

TEST(Smoothing, evenKernelsAreRefused) {
  const Raster raster = framedArea();
  EXPECT_EQ(messageOf<ZonationError>([&] { smooth(raster, 4); }), "Kernel size must be odd");
  EXPECT_EQ(messageOf<ZonationError>([&] { smoothDisconnectedRegionsSeparately(raster, 2); }),
            "Kernel size must be odd");
  // Zero counts as even. The clone gives closeThenOpen pixels of its own, apart from the raster.
  EXPECT_EQ(messageOf<ZonationError>([&] { closeThenOpen(detail::viewOf(raster).clone(), 0); }),
            "Kernel size must be odd");
  // Without a valid pixel there is no area to smooth.
  EXPECT_TRUE(smoothDisconnectedRegionsSeparately(Raster::Constant(4, 4, kNaN), 2).isNaN().all());
}

}  // namespace
}  // namespace quarn::zonation
