/*
 * Tests the grouping of superpixels into classes and zones, from the one-dimensional k-means on
 * their mean values, weighted by pixel count, up to the clustering that merges small zones and
 * retries. The k-means is checked with hand-traced centres and against OpenCV on randomly built
 * groups. The clustering is checked through its zones, its log line and the fractions it passes to
 * the progress callback, whose return value decides whether work goes on. The last test covers the
 * step before, growing superpixels and measuring them.
 */
#include "Tillmark/zonation/SuperpixelClustering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <opencv2/core.hpp>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/testing/ZonationTestSupport.h"
#include "Tillmark/zonation/tests/ZoneTestSupport.h"

namespace quarn::zonation {
namespace {

using quarn::testing::LogCapture;
using quarn::testing::messageOf;
using testing::chainOfSuperpixels;

TEST(SuperpixelKmeans, seedsAreTheCentresOfEqualBins) {
  // Values 0.2 to 0.8 and three clusters: seeds 0.3, 0.5 and 0.7; one update moves them to
  // the means of what each seed drew.
  const SuperpixelStats stats = chainOfSuperpixels({1, 1, 1, 1, 1}, {0.2, 0.3, 0.5, 0.7, 0.8});
  // The bins are (0.8 - 0.2) / 3 = 0.2 wide, so the first seed is 0.2 + 0.1 = 0.3. It draws 0.2
  // and 0.3, whose mean is 0.25.
  EXPECT_EQ(superpixelKmeans(stats, 3, 1), (ClassLabels{0, 0, 1, 2, 2}));
  EXPECT_EQ(weightedKmeans({0.2, 0.3, 0.5, 0.7, 0.8}, {1, 1, 1, 1, 1}, {0.3, 0.5, 0.7}, 1),
            (std::vector<double>{0.25, 0.5, 0.75}));
}

TEST(SuperpixelKmeans, equalMeansAllGoToTheFirstClass) {
  const SuperpixelStats stats = chainOfSuperpixels({3, 1, 2}, {0.4, 0.4, 0.4});
  EXPECT_EQ(superpixelKmeans(stats, 2, 1000), (ClassLabels{0, 0, 0}));
  // The range is empty, so both seeds are 0.4 and every tie goes to the first. The second centre
  // draws nothing, yet it is expected to stay at 0.4 here, unlike the empty centre in
  // aCentreWithoutValuesMovesToZero.
  EXPECT_EQ(weightedKmeans({0.4, 0.4, 0.4}, {3, 1, 2}, {0.4, 0.4}, 1000),
            (std::vector<double>{0.4, 0.4}));
}

TEST(SuperpixelKmeans, aValueHalfwayGoesToTheLowerCentre) {
  // Seeds 0.25 and 0.75: 0.5 is halfway.
  const SuperpixelStats stats = chainOfSuperpixels({1, 1, 1}, {0.0, 0.5, 1.0});
  // All the numbers are exact in binary, so the tie is a true one and not decided by rounding.
  EXPECT_EQ(superpixelKmeans(stats, 2, 1000), (ClassLabels{0, 0, 1}));
}

TEST(WeightedKmeans, aCentreWithoutValuesMovesToZero) {
  // Every value is nearer to 0.95 than to 0.1. The second centre stays put, as (0.9 + 1.0 + 2 *
  // 0.95) / 4 = 0.95.
  EXPECT_EQ(weightedKmeans({0.9, 1.0, 0.95}, {1, 1, 2}, {0.1, 0.95}, 1000),
            (std::vector<double>{0.0, 0.95}));
  // The seed 0.6 draws nothing and moves to 0.0, where it then draws 0.05 from 0.2.
  const std::vector<double> centres =
      weightedKmeans({0.05, 0.35, 0.9, 1.0}, {1, 1, 1, 1}, {0.6, 0.2, 0.95}, 1000);
  ASSERT_EQ(centres.size(), 3u);
  // In the first round 0.2 draws 0.05 and 0.35 and stays at their mean, while the empty centre
  // drops to 0.0. In the second round 0.05 is nearer to 0.0, which leaves 0.35 alone with the
  // middle centre.
  EXPECT_DOUBLE_EQ(centres[0], 0.05);
  EXPECT_DOUBLE_EQ(centres[1], 0.35);
  EXPECT_DOUBLE_EQ(centres[2], 0.95);
}

TEST(WeightedKmeans, refusesBadArgumentsInOrder) {
  struct Case {
    std::vector<double> values, weights, seeds;
    unsigned long iterations;
    const char* message;
  };
  // The second case breaks two rules, no iterations and a single seed, and so pins down that the
  // iterations are checked before the clusters.
  const Case cases[] = {
      {{1, 2}, {1}, {1, 2}, 10, "values and weights must have same number of elements"},
      {{1, 2}, {1, 1}, {1}, 0, "Number of iterations cannot be zero"},
      {{1, 2}, {1, 1}, {1}, 10, "Number of clusters must be at least 2"},
      {{1, 2}, {1, 1}, {1, 2, 3}, 10, "Cannot have more seeds/clusters than number of values"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(messageOf<ZonationError>(
                  [&] { weightedKmeans(c.values, c.weights, c.seeds, c.iterations); }),
              c.message);
  }
}

// cv::kmeans on the superpixel means, each repeated pixelCount times, started from the labels
// of the nearest seeds, one attempt, until the centres stand still: the same labels, and
// centres within 1e-5. The inputs are groups far enough apart that no cluster empties (OpenCV
// would re-seed it where ours goes to 0.0).
TEST(WeightedKmeans, equalsOpenCvKmeansOnRepeatedMeans) {
  // The fixed seed and the plain modulo give the same inputs on every platform; the standard's
  // distributions may differ between libraries.
  std::mt19937 random(5);
  for (const unsigned long clusters : {2ul, 3ul, 5ul}) {
    SCOPED_TRACE(clusters);
    std::vector<double> values;
    std::vector<double> weights;
    for (unsigned long group = 0; group < clusters; ++group) {
      for (int i = 0; i < 12; ++i) {
        // Groups start 0.8 / clusters apart and are less than 0.12 wide. With five clusters that
        // is 0.16 apart, so a gap of at least 0.04 remains.
        values.push_back(0.1 + 0.8 * static_cast<double>(group) / static_cast<double>(clusters) +
                         static_cast<double>(random() % 1000) / 1000.0 * 0.12);
        weights.push_back(static_cast<double>(1 + random() % 20));
      }
    }
    SuperpixelStats stats(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      stats[i].pixelCount = static_cast<std::uint64_t>(weights[i]);
      stats[i].indexValueSum = values[i] * weights[i];
      // Multiplying and dividing can change the last bit, so the mean is read back from the stored
      // sum and count, and the comparison below starts from that value.
      values[i] = stats[i].indexValueSum / weights[i];
    }
    const ClassLabels labels = superpixelKmeans(stats, clusters, 1000);

    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const double step = (*high - *low) / static_cast<double>(clusters);
    // Starts with no rows, so that push_back appends one sample at a time; the element types must
    // match the float and int pushed below.
    cv::Mat data(0, 1, CV_32F);
    cv::Mat peerLabels(0, 1, CV_32S);
    for (std::size_t i = 0; i < values.size(); ++i) {
      int nearest = 0;
      for (unsigned long j = 1; j < clusters; ++j) {
        const double seed = static_cast<double>(j) * step + *low + 0.5 * step;
        const double best = static_cast<double>(nearest) * step + *low + 0.5 * step;
        // The strict comparison leaves a tie with the lower seed, the rule
        // aValueHalfwayGoesToTheLowerCentre expects.
        if (std::abs(values[i] - seed) < std::abs(values[i] - best)) nearest = static_cast<int>(j);
      }
      // cv::kmeans takes no weights; a mean repeated pixelCount times pulls its centre just as a
      // weight of pixelCount does.
      for (std::uint64_t n = 0; n < stats[i].pixelCount; ++n) {
        data.push_back(static_cast<float>(values[i]));
        peerLabels.push_back(nearest);
      }
    }
    cv::Mat peerCentres;
    cv::kmeans(data, static_cast<int>(clusters), peerLabels,
               cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 1000, 0.0), 1,
               cv::KMEANS_USE_INITIAL_LABELS, peerCentres);

    // Runs on across the superpixels, because each one fills pixelCount consecutive rows in the
    // order they were pushed.
    int row = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
      for (std::uint64_t n = 0; n < stats[i].pixelCount; ++n, ++row) {
        ASSERT_EQ(labels[i], static_cast<std::uint64_t>(peerLabels.at<int>(row))) << i;
      }
    }
    std::vector<double> seeds(clusters);
    for (unsigned long j = 0; j < clusters; ++j)
      seeds[j] = static_cast<double>(j) * step + *low + 0.5 * step;
    // superpixelKmeans returns labels only, so the centres come from a second run with the same
    // seeds. OpenCV's centres are floats, hence the tolerance.
    const std::vector<double> centres = weightedKmeans(values, weights, seeds, 1000);
    for (unsigned long j = 0; j < clusters; ++j) {
      EXPECT_NEAR(centres[j], peerCentres.at<float>(static_cast<int>(j)), 1e-5);
    }
  }
}

TEST(ClusterSuperpixels, retriesWithMoreClustersUntilEverySuperpixelIsAClass) {
  // Five superpixels far below the minimum area: every attempt merges down to one zone, so
  // the attempts ask for 3 and 4 clusters and then start from every superpixel as a class.
  const SuperpixelStats stats = chainOfSuperpixels({10, 10, 10, 10, 10}, {0.1, 0.2, 0.5, 0.8, 0.9});
  // Has to exist before the call whose log line it is to catch.
  LogCapture log(log::LogLevel::INFO);
  std::vector<float> reported;
  const ClassifiedZones zones = clusterSuperpixels(stats, 3, 1000, [&](float fraction) {
    reported.push_back(fraction);
    return true;
  });
  EXPECT_EQ(zones.numZones(), 1u);
  EXPECT_EQ(zones.numClasses(), 1u);
  EXPECT_EQ(
      log.count(log::LogLevel::INFO, "after 3 attempts, the last with every superpixel a class"),
      1u);
  ASSERT_FALSE(reported.empty());
  // The fractions must not fall back when a new attempt starts. The range expected for the third
  // attempt fits each attempt taking half of what is left: up to 0.5, then 0.75, then 0.875.
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_LT(reported.back(), 1.0f);
  // The third attempt reports into [0.75, 0.875).
  EXPECT_GE(reported.back(), 0.75f);
  EXPECT_LT(reported.back(), 0.875f);
}

TEST(ClusterSuperpixels, keepsTheRequestedClassesWhenTheZonesAreLargeEnough) {
  // The seeds are 0.235, 0.505 and 0.775, so neighbours pair up into zones of 110, 150 and 190
  // pixels, and no retry is needed.
  const SuperpixelStats stats =
      chainOfSuperpixels({50, 60, 70, 80, 90, 100}, {0.1, 0.12, 0.5, 0.52, 0.9, 0.91});
  LogCapture log(log::LogLevel::INFO);
  const ClassifiedZones zones = clusterSuperpixels(stats, 3, 100, {});
  EXPECT_EQ(zones.numClasses(), 3u);
  EXPECT_EQ(zones.numZones(), 3u);
  EXPECT_EQ(log.count(log::LogLevel::INFO, "kept 3 of 3 classes in 3 zones after 1 attempts"), 1u);
}

TEST(ClusterSuperpixels, aStopInTheFirstMergeGivesNoZones) {
  // Alternating classes: six zones, so the first merge reports after its first step.
  const SuperpixelStats stats =
      chainOfSuperpixels({1, 1, 1, 1, 1, 1}, {0.1, 0.9, 0.1, 0.9, 0.1, 0.9});
  std::vector<float> reported;
  const ClassifiedZones zones = clusterSuperpixels(stats, 2, 100, [&](float fraction) {
    reported.push_back(fraction);
    return false;
  });
  EXPECT_EQ(zones.numZones(), 0u);
  // Returning false ends the whole clustering: no second report and no further attempt. The one
  // fraction lies in the first attempt's half.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_LE(reported[0], 0.5f);
}

TEST(ClusterSuperpixels, oneClassIsRefusedAndNoClassesGiveNoZones) {
  const SuperpixelStats stats = chainOfSuperpixels({10, 10, 10}, {0.1, 0.5, 0.9});
  EXPECT_EQ(messageOf<ZonationError>([&] { clusterSuperpixels(stats, 1, 1, {}); }),
            "Number of clusters must be at least 2");
  // Zero clusters is no error, although one cluster is. Without superpixels the result is empty
  // too, and the refusal of more clusters than values does not apply.
  EXPECT_EQ(clusterSuperpixels(stats, 0, 1, {}).numZones(), 0u);
  EXPECT_EQ(clusterSuperpixels({}, 3, 1, {}).numZones(), 0u);
}

TEST(ComputeSuperpixelsOn, growsOnTheNormalisedRasterAndMeasuresTheRasterItself) {
  // Two halves 10 and 30 units apart: normalised, they are 1 apart and never join.
  Raster raster(4, 6);
  raster.leftCols(3).setConstant(10.0f);
  raster.rightCols(3).setConstant(30.0f);
  const adaptels::Adaptels superpixels = computeSuperpixelsOn(raster, AdaptelParameters{}, {});
  ASSERT_EQ(superpixels.adaptelCount(), 2);
  const SuperpixelStats stats = computeStatsOn(superpixels, raster);
  // Each half has 4 * 3 = 12 pixels, so the sums are 12 * 10 and 12 * 30. Sums taken from the
  // normalised raster would be only 12 apart.
  EXPECT_EQ(stats[0].pixelCount, 12u);
  EXPECT_DOUBLE_EQ(stats[0].indexValueSum, 120.0);
  EXPECT_DOUBLE_EQ(stats[1].indexValueSum, 360.0);
}

}  // namespace
}  // namespace quarn::zonation
