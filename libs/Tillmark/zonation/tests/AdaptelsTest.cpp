/*
 * Checks how Adaptels divides an index raster into labelled areas with either kind of grower, and
 * what computeAdaptelStats derives from such labels. A test typically builds a small raster, hands
 * a new grower to the constructor, which does the labelling, and then reads labels() and
 * adaptelCount(). expectCompleteLabelling is the shared check that the labels form a gapless
 * numbering of the valid pixels. Equal-value regions are also compared with OpenCV's connected
 * components, and the remaining tests cover stopping through the progress function and the error
 * messages.
 */
#include "Tillmark/zonation/Adaptels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include <opencv2/imgproc.hpp>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/testing/ZonationTestSupport.h"

namespace quarn::zonation::adaptels {
namespace {

using quarn::testing::messageOf;
using testing::rasterFromRows;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The machine epsilon of double, 2^-52: positive, but far below the gaps of 0.25 between the class
// values used here, so only equal values join.
constexpr double kEqualValues = 2.220446049250313e-16;

// Adaptels takes the grower as a unique_ptr, so every construction needs one of its own.
std::unique_ptr<AbstractAdaptelGrower> accumulator(double threshold = 0.2,
                                                   CostMetricNorm norm = CostMetricNorm::L1) {
  return std::make_unique<AccumulatorAdaptelGrower>(threshold, norm);
}

std::unique_ptr<AbstractAdaptelGrower> equalValues() {
  return std::make_unique<AbsoluteDifferenceAdaptelGrower>(kEqualValues);
}

// Every valid pixel has a label below adaptelCount, every label has a pixel, NaN has -1.
void expectCompleteLabelling(const Adaptels& adaptels, const Raster& indexMap) {
  // Labels outside the range fail one by one, so the final size comparison finds unused ones:
  // labels 0 and 2 with a count of 3 give a set of 2. Whether an adaptel is connected is not
  // checked here.
  std::set<int> seen;
  for (long r = 0; r < indexMap.rows(); ++r) {
    for (long c = 0; c < indexMap.cols(); ++c) {
      const int label = adaptels.labels()(r, c);
      if (std::isnan(indexMap(r, c))) {
        EXPECT_EQ(label, -1);
      } else {
        EXPECT_GE(label, 0);
        EXPECT_LT(label, adaptels.adaptelCount());
        seen.insert(label);
      }
    }
  }
  EXPECT_EQ(static_cast<int>(seen.size()), adaptels.adaptelCount());
}

// A class raster of a few values in blobs, stripes and single pixels, with NaN gaps.
Raster classRaster(long rows, long cols) {
  Raster raster(rows, cols);
  for (long r = 0; r < rows; ++r) {
    for (long c = 0; c < cols; ++c) {
      // Blocks of 7 rows by 5 columns. Blocks with the same sum touch only at their corners, so
      // joining pixels diagonally would give other regions than the four-neighbour rule.
      const long band = ((r / 7) + (c / 5)) % 3;
      raster(r, c) = band == 0 ? 0.25f : (band == 1 ? 0.5f : 0.75f);
      // The order matters where the rules meet: pixel (0, 0) is first 0.25, then 0.5 and finally
      // NaN, so gaps win.
      if ((r * 31 + c * 17) % 23 == 0) raster(r, c) = 0.5f;
      if ((r + 2 * c) % 29 == 0) raster(r, c) = kNaN;
    }
  }
  return raster;
}

TEST(Adaptels, equalValuesMakeOneAdaptelPerConnectedArea) {
  // Two valid areas that only NaN pixels separate; each gets its own seed.
  const Raster raster = rasterFromRows(
      {{0.5f, 0.5f, kNaN, 0.5f}, {0.5f, 0.5f, kNaN, 0.5f}, {kNaN, kNaN, kNaN, 0.5f}});
  const Adaptels adaptels(raster, accumulator(), {});
  EXPECT_EQ(adaptels.adaptelCount(), 2);
  expectCompleteLabelling(adaptels, raster);
  // Labels follow the order in which the areas are found: the area of the first pixel is 0.
  EXPECT_EQ(adaptels.labels()(0, 0), 0);
  EXPECT_EQ(adaptels.labels()(0, 3), 1);
  // Four pixels in the left block and three in the right column.
  EXPECT_EQ(adaptels.labelledPixelCount(), 7u);
  EXPECT_EQ(adaptels.validPixelCount(), 7u);
}

TEST(Adaptels, valuesFartherApartThanTheThresholdMakeSinglePixelAdaptels) {
  // Neighbours differ by at least 0.3, across and down, which is above the threshold of 0.2, so no
  // pixel can join another.
  const Raster raster = rasterFromRows({{0.0f, 0.3f, 0.6f}, {0.9f, 0.6f, 0.3f}});
  const Adaptels adaptels(raster, accumulator(0.2), {});
  EXPECT_EQ(adaptels.adaptelCount(), 6);
  expectCompleteLabelling(adaptels, raster);
}

TEST(Adaptels, growsOverSmallStepsAndStopsAtAnEdge) {
  // Left half around 0.2, right half around 0.8: two adaptels with a straight border.
  Raster raster(6, 8);
  for (long r = 0; r < 6; ++r) {
    // The added 0, 0.001 or 0.002 keeps steps within a half tiny: even 0.002 for each of its 24
    // pixels sums to 0.048, below the threshold. Across the border the step is at least 0.598.
    for (long c = 0; c < 8; ++c)
      raster(r, c) = (c < 4 ? 0.2f : 0.8f) + 0.001f * static_cast<float>((r + c) % 3);
  }
  const Adaptels adaptels(raster, accumulator(0.2), {});
  ASSERT_EQ(adaptels.adaptelCount(), 2);
  EXPECT_TRUE((adaptels.labels().leftCols(4) == 0).all());
  EXPECT_TRUE((adaptels.labels().rightCols(4) == 1).all());
}

TEST(Adaptels, bothNormsLabelEveryValidPixel) {
  const Raster raster = testing::syntheticField(60, 70);
  for (const CostMetricNorm norm : {CostMetricNorm::L1, CostMetricNorm::L2}) {
    SCOPED_TRACE(static_cast<int>(norm));
    const Adaptels adaptels(raster, accumulator(0.05, norm), {});
    EXPECT_GT(adaptels.adaptelCount(), 1);
    expectCompleteLabelling(adaptels, raster);
  }
}

TEST(Adaptels, equalValueRegionsAreTheConnectedComponentsOfEachValue) {
  // 53 and 61 are not multiples of the block sides 7 and 5, so blocks are also cut off at the
  // lower and right edges.
  const Raster raster = classRaster(53, 61);
  const Adaptels regions(raster, equalValues(), {});
  expectCompleteLabelling(regions, raster);

  // Peer: OpenCV's 4-connected components of each value's mask. Two pixels share a region
  // exactly when they share a component.
  int components = 0;
  for (const float value : {0.25f, 0.5f, 0.75f}) {
    SCOPED_TRACE(value);
    // The comparison stores 1 for the value and 0 otherwise; NaN equals nothing and so becomes
    // background.
    cv::Mat mask(static_cast<int>(raster.rows()), static_cast<int>(raster.cols()), CV_8UC1);
    for (long r = 0; r < raster.rows(); ++r) {
      for (long c = 0; c < raster.cols(); ++c)
        mask.at<uchar>(static_cast<int>(r), static_cast<int>(c)) = raster(r, c) == value;
    }
    cv::Mat peerLabels;
    // OpenCV counts the background as a component too, hence the 1 less.
    components += cv::connectedComponents(mask, peerLabels, 4, CV_32S) - 1;
    std::map<int, int> regionOfComponent;
    std::map<int, int> componentOfRegion;
    for (long r = 0; r < raster.rows(); ++r) {
      for (long c = 0; c < raster.cols(); ++c) {
        const int component = peerLabels.at<int>(static_cast<int>(r), static_cast<int>(c));
        // Background: a pixel with another value, handled in its own pass, or NaN.
        if (component == 0) continue;
        const int region = regions.labels()(r, c);
        // emplace keeps an existing entry, so the first pixel of a pair records it and later ones
        // are compared with it. The first map finds a component split into several regions, the
        // second a region that spans several components.
        EXPECT_EQ(regionOfComponent.emplace(component, region).first->second, region);
        EXPECT_EQ(componentOfRegion.emplace(region, component).first->second, component);
      }
    }
  }
  // The maps start anew for each value, so a region reaching over two values would pass them; it
  // shows here as fewer regions than components.
  EXPECT_EQ(regions.adaptelCount(), components);
}

TEST(AbsoluteDifferenceAdaptelGrower, toleranceAppliesToEachStep) {
  AbsoluteDifferenceAdaptelGrower grower(1.0);
  // The ends differ by 2, twice the tolerance, yet all three pixels join: each is compared with
  // its neighbour, not with the seed, and a step of exactly the tolerance still counts.
  const Raster raster = rasterFromRows({{0.0f, 1.0f, 2.0f}});
  EXPECT_EQ(grower.growAdaptel(PixelPosition(0, 0), raster).size(), 3u);
}

TEST(Adaptels, stopThroughProgressGivesNoAdaptelsWithoutError) {
  const Raster raster = testing::syntheticField(40, 40);
  // Refuses at the first report, whatever the fraction.
  const Adaptels stoppedAtOnce(raster, accumulator(0.02), [](float) { return false; });
  EXPECT_EQ(stoppedAtOnce.adaptelCount(), 0);

  std::vector<float> reported;
  // Refuses only at 1.0, when the growing is done: even then the result is dropped rather than
  // kept.
  const Adaptels stoppedAtTheEnd(raster, accumulator(0.02), [&](float fraction) {
    reported.push_back(fraction);
    return fraction < 1.0f;
  });
  EXPECT_EQ(stoppedAtTheEnd.adaptelCount(), 0);
  // Must end the test on failure, since back() of an empty vector is undefined.
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), 1.0f);
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  // Reports come in steps of more than 1 % of the valid pixels.
  for (std::size_t i = 1; i + 1 < reported.size(); ++i)
    EXPECT_GT(reported[i] - reported[i - 1], 0.01f);
}

TEST(Adaptels, computeAdaptelsFromALabelledSeedGrowsNothing) {
  const Raster raster = testing::syntheticField(10, 12);
  Adaptels adaptels(raster, accumulator(), {});
  const int count = adaptels.adaptelCount();
  // The constructor has already labelled this pixel, which lies inside the field. Finding nothing
  // to grow still returns true, as false would mean a stop.
  EXPECT_TRUE(adaptels.computeAdaptels(raster, PixelPosition(5, 6), {}));
  EXPECT_EQ(adaptels.adaptelCount(), count);
  EXPECT_EQ(
      messageOf<ZonationError>([&] { adaptels.computeAdaptels(raster, PixelPosition(10, 0), {}); }),
      "intialSeed is outside indexMap");
}

TEST(Adaptels, refusesInputsWithoutValidPixelsAndBadGrowers) {
  EXPECT_EQ(
      messageOf<ZonationError>([] { Adaptels(Raster::Constant(3, 3, kNaN), accumulator(), {}); }),
      "No valid pixels to process in indexMap");
  // An empty raster gets the same answer as one full of NaN.
  EXPECT_EQ(messageOf<ZonationError>([] { Adaptels(Raster(0, 0), accumulator(), {}); }),
            "No valid pixels to process in indexMap");
  EXPECT_EQ(messageOf<ZonationError>([] { AccumulatorAdaptelGrower(0.0, CostMetricNorm::L1); }),
            "threshold must be positive");
  EXPECT_EQ(messageOf<ZonationError>([] { AbsoluteDifferenceAdaptelGrower(-1.0); }),
            "epsilon must be positive");
  EXPECT_EQ(messageOf<ZonationError>([] {
              // Positions are row, then column: (0, 1) is the NaN pixel.
              AccumulatorAdaptelGrower(0.1, CostMetricNorm::L1)
                  .growAdaptel(PixelPosition(0, 1), rasterFromRows({{0.0f, kNaN}}));
            }),
            "Cannot start growing adaptel on NaN value");
  EXPECT_EQ(messageOf<ZonationError>([] {
              // The cast makes a norm that matches no enumerator, the only way to reach the
              // default case.
              AccumulatorAdaptelGrower(0.1, static_cast<CostMetricNorm>(7))
                  .growAdaptel(PixelPosition(0, 0), rasterFromRows({{0.0f}}));
            }),
            "reached unexpected switch default case");
}

TEST(ComputeAdaptelStats, countsSumsAndFourNeighbourAdjacency) {
  // Labels 0 and 3 touch only diagonally. The NaN pixel (1, 2) is not counted, but its
  // label still makes 3 adjacent to 1: a neighbour's value is not looked at.
  const LabelRaster labels = (LabelRaster(3, 3) << 0, 1, 1,  //
                              2, 0, 1,                       //
                              2, 2, 3)
                                 .finished();
  const Raster values =
      rasterFromRows({{1.0f, 2.0f, 2.0f}, {4.0f, 1.0f, kNaN}, {4.0f, 4.0f, 8.0f}});
  const std::vector<SingleAdaptelStats> stats = computeAdaptelStats(labels, 4, values);
  ASSERT_EQ(stats.size(), 4u);
  // Compares neighbours without regard to their order, while the size check refuses repeats:
  // labels 0 and 1 meet along three pixel edges, but 1 may be listed only once.
  const auto neighbours = [&](int label) {
    std::set<int> set(stats[static_cast<std::size_t>(label)].neighbors.begin(),
                      stats[static_cast<std::size_t>(label)].neighbors.end());
    EXPECT_EQ(set.size(), stats[static_cast<std::size_t>(label)].neighbors.size());
    return set;
  };
  EXPECT_EQ(stats[0].pixelCount, 2u);
  EXPECT_EQ(stats[0].indexValueSum, 2.0);
  EXPECT_EQ(neighbours(0), (std::set<int>{1, 2}));
  // Label 1 covers three pixels, of which the NaN one is left out.
  EXPECT_EQ(stats[1].pixelCount, 2u);
  EXPECT_EQ(neighbours(1), (std::set<int>{0, 3}));
  EXPECT_EQ(neighbours(2), (std::set<int>{0, 3}));
  EXPECT_EQ(neighbours(3), (std::set<int>{1, 2}));
  EXPECT_EQ(stats[3].indexValueSum, 8.0);

  EXPECT_EQ(messageOf<ZonationError>([&] { computeAdaptelStats(labels, 4, Raster::Zero(3, 4)); }),
            "Adaptel map and index map sizes do not match");
  EXPECT_EQ(messageOf<ZonationError>([&] { computeAdaptelStats(labels, 0, values); }),
            "adaptelCount should be at least 1");
}

TEST(ComputeAdaptelStats, aSingleValidPixelHasNoNeighbours) {
  // The pixel's neighbours inside the raster are NaN and carry label -1, which must not appear as
  // a neighbour.
  const Raster raster = rasterFromRows({{kNaN, 0.4f}, {kNaN, kNaN}});
  const Adaptels adaptels(raster, accumulator(), {});
  const std::vector<SingleAdaptelStats> stats =
      computeAdaptelStats(adaptels.labels(), adaptels.adaptelCount(), raster);
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].pixelCount, 1u);
  EXPECT_TRUE(stats[0].neighbors.empty());
  EXPECT_FLOAT_EQ(static_cast<float>(stats[0].indexValueSum), 0.4f);
}

}  // namespace
}  // namespace quarn::zonation::adaptels
