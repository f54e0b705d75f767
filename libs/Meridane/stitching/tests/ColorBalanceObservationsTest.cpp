/*
 * Checks the records that colour balancing keeps per ground location: the identity of a location,
 * the pass that strikes out outlying points, and the move of measured observations into the
 * statistics of their location. A struck-out point keeps its slot in the list and only has its
 * imageId set to -1, so the tests read the outcome from the ids in slot order. The move works on
 * the same lists and leaves slots that were struck out before it as they are.
 */
#include "Meridane/stitching/include/stitching/ColorBalanceObservations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using quarn::colorbalance::AbsoluteCorrectionData;
using quarn::colorbalance::GlobalLocation;
using quarn::colorbalance::ObservationPoint;
using quarn::colorbalance::Sample;

// An observation with its values set, unlike a bare ObservationPoint(image, row, col), which
// stands for a point that was collected but not measured.
ObservationPoint pointOf(int image, long row, long col, std::vector<float> values,
                         double weight = 1.0) {
  ObservationPoint point(image, row, col);
  point.values = std::move(values);
  point.weight = weight;
  return point;
}

TEST(ColourBalanceObservations, locationsThatShareAHashStayApart) {
  const GlobalLocation a(7, 5);
  // Both locations hash to 7 * 2^32 + 5 although their columns differ by 2^32. The key type serves
  // as its own hash function, hence the call a(a).
  const GlobalLocation b(7, 5 + (std::int64_t{1} << 32));
  EXPECT_EQ(a(a), b(b));
  EXPECT_EQ(a(a), (std::uint64_t{7} << 32) | 5u);
  EXPECT_FALSE(a == b);
  AbsoluteCorrectionData data;
  // Only equality can keep the two entries apart here. If it compared hashes, the second count
  // would overwrite the first and one entry would remain.
  data.samples[a].count = 1;
  data.samples[b].count = 2;
  EXPECT_EQ(data.samples.size(), 2u);
  EXPECT_EQ(data.samples.at(a).count, 1u);
  EXPECT_EQ(data.samples.at(b).count, 2u);
  const ObservationPoint none;
  // A default-built point carries the same id that marks a rejected one, and no weight.
  EXPECT_EQ(none.imageId, -1);
  EXPECT_EQ(none.weight, 0.0);
}

// The image ids that remain after the outlier pass over one location holding `points`.
std::vector<int> idsAfterOutlierPass(const std::vector<ObservationPoint>& points,
                                     unsigned long threads = 1) {
  AbsoluteCorrectionData data;
  data.samples[GlobalLocation(0, 0)].points = points;
  // The 10 is the number of points a location may hold in this pass; the cases below stay at five
  // or fewer.
  EXPECT_TRUE(quarn::colorbalance::markOutliersInObservations(data, 10, threads));
  std::vector<int> ids;
  for (const ObservationPoint& point : data.samples.at(GlobalLocation(0, 0)).points) {
    ids.push_back(point.imageId);
  }
  return ids;
}

TEST(ColourBalanceObservations, outliersOfALocation) {
  struct Case {
    std::string name;
    std::vector<std::vector<float>> values;  // per point (image ids 0, 1, ...)
    std::vector<int> ids;
  };
  // Expected ids are listed by slot. The value 50 is struck out beside 10, 11 and 12, while a lone
  // 99 keeps its id because a point with fewer than three values is not tested. One deviating band
  // is enough, as with 90 among 20, 21 and 23, but a fourth band is ignored even at 500. Three
  // identical points have no spread at all and all get -1.
  const Case cases[] = {
      {"two points are never tested", {{10, 10, 10}, {200, 200, 200}}, {0, 1}},
      {"zero points leave, the others are tested",
       {{10, 10, 10}, {11, 11, 11}, {0, 0, 0}, {12, 12, 12}, {50, 50, 50}},
       {0, 1, -1, 3, -1}},
      {"points without values", {{}, {}, {}}, {0, 1, 2}},
      {"three equal points", {{5, 6, 7}, {5, 6, 7}, {5, 6, 7}}, {-1, -1, -1}},
      {"points of fewer than three values take no part",
       {{10, 10, 10}, {99}, {11, 11, 11}, {12, 12, 12}, {50, 50, 50}},
       {0, 1, 2, 3, -1}},
      {"only the first three bands count",
       {{10, 10, 10, 0}, {11, 11, 11, 500}, {12, 12, 12, 9}, {13, 13, 13, 1}},
       {0, 1, 2, 3}},
      {"an outlier in one band",
       {{10, 20, 30}, {11, 21, 31}, {12, 90, 32}, {13, 23, 33}},
       {0, 1, -1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ObservationPoint> points;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // The image id equals the slot, so an id that survives also shows that the order was kept.
      points.push_back(pointOf(int(i), 0, 0, c.values[i]));
    }
    EXPECT_EQ(idsAfterOutlierPass(points), c.ids);
  }
}

TEST(ColourBalanceObservations, theOutlierPassOnWorkers) {
  // Many locations of five points, one of them off: any number of workers (0 counts as one)
  // rejects the same points.
  std::mt19937 random(2);
  std::normal_distribution<float> noise(0.0f, 1.0f);
  AbsoluteCorrectionData data;
  for (long location = 0; location < 2000; ++location) {
    std::vector<ObservationPoint>& points = data.samples[GlobalLocation(location, 3)].points;
    for (int image = 0; image < 5; ++image) {
      // The image that is off changes with the location: image 3 at location 3, image 0 at
      // location 5. Its offset is forty times the standard deviation of the noise.
      const float off = image == location % 5 ? 40.0f : 0.0f;
      points.push_back(pointOf(
          image, location, 3, {100 + off + noise(random), 80 + noise(random), 60 + noise(random)}));
    }
  }
  // The data is taken by value because the pass marks points in place; each run must start from
  // unmarked points for the comparison to mean anything.
  const auto rejected = [](AbsoluteCorrectionData copy, unsigned long threads) {
    quarn::colorbalance::markOutliersInObservations(copy, 5, threads);
    std::vector<int> ids;
    for (long location = 0; location < 2000; ++location) {
      // Locations are looked up by number, not in the map's own order, so the id of slot i at a
      // location lands at index location * 5 + i.
      for (const ObservationPoint& point : copy.samples.at(GlobalLocation(location, 3)).points) {
        ids.push_back(point.imageId);
      }
    }
    return ids;
  };
  const std::vector<int> one = rejected(data, 1);
  EXPECT_EQ(rejected(data, 8), one);
  EXPECT_EQ(rejected(data, 0), one);
  for (long location = 0; location < 2000; ++location) {
    // At location 7, for example, image 2 is off and its id stands at index 7 * 5 + 2 = 37. The
    // other points are not required to survive, only to fare the same for each worker count.
    EXPECT_EQ(one[std::size_t(location * 5 + location % 5)], -1) << location;
  }

  // The Deghost default keeps at most two observations a location: the pass can mark nothing.
  AbsoluteCorrectionData pairs;
  pairs.samples[GlobalLocation(1, 1)].points = {pointOf(0, 1, 1, {1, 1, 1}),
                                                pointOf(1, 1, 1, {250, 250, 250})};
  quarn::colorbalance::markOutliersInObservations(pairs, 2, 4);
  EXPECT_EQ(pairs.samples.at(GlobalLocation(1, 1)).points[1].imageId, 1);

  // A location of more points than the pass has room for is refused before any work.
  EXPECT_THROW(quarn::colorbalance::markOutliersInObservations(data, 4, 2), std::logic_error);
}

TEST(ColourBalanceObservations, measuredObservationsMoveIntoTheirLocations) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  AbsoluteCorrectionData data;
  const GlobalLocation here(4, 8);
  // As collected: one point of images 0, 1 and 3 each; image 1's was rejected since.
  data.samples[here].points = {ObservationPoint(0, 4, 8), ObservationPoint(-1, 4, 8),
                               ObservationPoint(3, 4, 8)};
  // Images 0 and 1 see the same location with two bands each; these are the only observations that
  // enter its statistics.
  data.observations[0] = {pointOf(0, 4, 8, {10, 1})};
  data.observations[1] = {pointOf(1, 4, 8, {20, 3})};
  // Each unusable observation of image 2 gets a column of its own, so that its effect can be
  // checked separately below: one band instead of two, an infinity, a NaN, and a weight of almost
  // nothing.
  data.observations[2] = {pointOf(2, 9, 9, {5}), pointOf(2, 9, 10, {5, inf}),
                          pointOf(2, 9, 11, {nan, 5}), pointOf(2, 9, 12, {5, 5}, 1e-12)};
  data.observations[3] = {ObservationPoint(3, 4, 8)};  // not measured
  quarn::colorbalance::moveObservationPointsToSamples(data, 2);

  const Sample& sample = data.samples.at(here);
  // Band 0 holds 10 and 20 with weight 1 each: mean 15, weight sum 2, squared deviations 25 + 25 =
  // 50, hence a standard deviation of sqrt(50 / 2) = 5. Image 1's value counts although its slot
  // in the list is struck out.
  EXPECT_EQ(sample.count, 2u);
  EXPECT_DOUBLE_EQ(sample.mean[0], 15.0);
  EXPECT_DOUBLE_EQ(sample.weightSum[0], 2.0);
  EXPECT_DOUBLE_EQ(sample.m2[0], 50.0);
  EXPECT_DOUBLE_EQ(std::sqrt(sample.m2[0] / sample.weightSum[0]), 5.0);
  EXPECT_EQ(sample.min[0], 10.0);
  EXPECT_EQ(sample.max[0], 20.0);
  EXPECT_DOUBLE_EQ(sample.mean[1], 2.0);
  // Image 0's point is the measured one now; the rejected one stays rejected; image 3's stays.
  EXPECT_EQ(sample.points[0].values, std::vector<float>({10, 1}));
  EXPECT_EQ(sample.points[1].imageId, -1);
  EXPECT_TRUE(sample.points[1].values.empty());
  EXPECT_TRUE(sample.points[2].values.empty());

  // Short, infinite, NaN and weightless observations create their location and change nothing.
  for (const long col : {9L, 10L, 11L, 12L}) {
    SCOPED_TRACE(col);
    const Sample& skipped = data.samples.at(GlobalLocation(9, col));
    EXPECT_EQ(skipped.count, 0u);
    EXPECT_TRUE(skipped.mean.empty());
    EXPECT_TRUE(skipped.points.empty());
  }
  // The unmeasured image keeps its entry; the others are gone.
  ASSERT_EQ(data.observations.size(), 1u);
  // Image 2's entry is gone too, although none of its observations counted.
  EXPECT_EQ(data.observations.begin()->first, 3u);
}

}  // namespace
