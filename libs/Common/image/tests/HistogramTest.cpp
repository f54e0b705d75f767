/*
 * Pins the histogram steps on small inputs worked out by hand: counting a layer, cutting tails,
 * rebuilding the distribution inside a window, accumulating it, equalising and looking up a value.
 * Histograms carry their own range along with the buckets, and an inverted range, minimum above
 * maximum, stands for no data. Float results go through expectFloats because several degenerate
 * inputs are expected to give NaN. The last test checks the mask that tells numbers from NaN.
 */
#include "Common/image/Histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using quarn::image::computeCumulativeHistogram;
using quarn::image::computeEqualization;
using quarn::image::computeHistogram;
using quarn::image::Equalize;
using quarn::image::getEqualizedBinValue;
using quarn::image::Histogram;
using quarn::image::Image;
using quarn::image::makeNanMask;
using quarn::image::Mask;
using quarn::image::MinMaxValue;
using quarn::image::minMaxWithTailRemoval;
using quarn::image::recomputeHistogram;
using quarn::image::reduceHistogramBins;
using quarn::image::TailPercentiles;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// The largest float written as a double. A counted layer without numbers reports this limit,
// whereas a default histogram reports the limit of double, so the two must not be swapped.
constexpr double kFloatMax = 3.4028234663852886e38;
constexpr double kDoubleMax = std::numeric_limits<double>::max();

// Fills the buffer in storage order. There must be no more values than rows * cols, as nothing
// checks the index; with fewer, the rest stays 0.
Image<float> singleLayer(long rows, long cols, const std::vector<float>& values) {
  Image<float> image;
  image.allocate(1, rows, cols, true, 0.0f);
  for (std::size_t i = 0; i < values.size(); ++i) image.layers[0].data.data()[i] = values[i];
  return image;
}

Histogram<unsigned long> counts(double min, double max, std::vector<unsigned long> buckets) {
  return Histogram<unsigned long>{min, max, std::move(buckets)};
}

// NaN never compares equal to itself, so an expected NaN is tested by kind. The size assertion
// leaves this helper early and thereby keeps the loop inside both vectors.
void expectFloats(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    if (std::isnan(expected[i])) {
      EXPECT_TRUE(std::isnan(actual[i])) << actual[i];
    } else {
      EXPECT_FLOAT_EQ(actual[i], expected[i]);
    }
  }
}

TEST(Histogram, defaultIsTheEmptyHistogram) {
  const Histogram<unsigned long> empty;
  EXPECT_EQ(empty.min, kDoubleMax);
  EXPECT_EQ(empty.max, -kDoubleMax);
  EXPECT_TRUE(empty.buckets.empty());
}

TEST(ComputeHistogram, countsValidValuesOverTheirRange) {
  struct Case {
    const char* what;
    std::vector<float> values;
    unsigned long buckets;
    double min, max;
    std::vector<unsigned long> expected;
  };
  // Four buckets over 0..3 are 0.75 wide, so 2 falls in bucket 2, while 3 would index bucket 4 and
  // is held in the last one. NaN is not counted. Equal values share the last bucket. An infinite
  // maximum pushes the finite values into bucket 0 and the infinities into the last.
  const Case cases[] = {
      {"spread", {0, 1, 2, 3, kNaN, 3}, 4, 0, 3, {1, 1, 1, 2}},
      {"equal values", {5, 5, kNaN, 5, 5, 5}, 3, 5, 5, {0, 0, 5}},
      {"only NaN", {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}, 2, kFloatMax, -kFloatMax, {0, 0}},
      {"infinity", {1, 2, kInf, 3, 4, kInf}, 4, 1, kInf, {4, 0, 0, 2}},
      {"negative", {-10, -5, 0, 5, 10, 9.99f}, 2, -10, 10, {2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Histogram<unsigned long> h = computeHistogram(singleLayer(2, 3, c.values), 0, c.buckets);
    EXPECT_EQ(h.min, c.min);
    EXPECT_EQ(h.max, c.max);
    EXPECT_EQ(h.buckets, c.expected);
  }
}

TEST(ComputeHistogram, readsTheRequestedLayer) {
  Image<float> image = singleLayer(1, 4, {0, 0, 0, 0});
  image.allocate(2, 1, 4, false, 0.0f);
  // The second layer was added without pixels, so it gets its buffer by hand before it is filled.
  image.layers[1].data.resize(1, 4);
  image.layers[1].data << 10, 20, 20, 30;
  const Histogram<unsigned long> h = computeHistogram(image, 1, 2);
  EXPECT_EQ(h.min, 10);
  EXPECT_EQ(h.max, 30);
  // 20 lies exactly on the middle edge of 10..30 and belongs to the upper bucket.
  EXPECT_EQ(h.buckets, (std::vector<unsigned long>{1, 3}));
  // Index 2 is past the last layer and yields no buckets rather than an exception.
  EXPECT_TRUE(computeHistogram(image, 2, 2).buckets.empty());
}

TEST(ComputeHistogram, emptyLayerGivesInvertedRangeAndZeroCounts) {
  const Histogram<unsigned long> h = computeHistogram(singleLayer(0, 0, {}), 0, 3);
  EXPECT_EQ(h.min, kFloatMax);
  EXPECT_EQ(h.max, -kFloatMax);
  EXPECT_EQ(h.buckets, (std::vector<unsigned long>{0, 0, 0}));
}

TEST(ComputeCumulativeHistogram, clampsAndEndsAtOne) {
  struct Case {
    std::vector<float> in, expected;
  };
  // The running sum is capped at 1 and the last entry is set to 1 whatever the sum. The first row
  // adds up to 0.95 yet ends at 1, and the NaN row keeps NaN everywhere but at the end.
  const Case cases[] = {
      {{0.25f, 0.25f, 0.25f, 0.2f}, {0.25f, 0.5f, 0.75f, 1.0f}},
      {{0.6f, 0.6f, 0.1f}, {0.6f, 1.0f, 1.0f}},
      {{kNaN, kNaN, kNaN}, {kNaN, kNaN, 1.0f}},
      {{0.5f}, {1.0f}},
  };
  for (const Case& c : cases) {
    const Histogram<float> h = computeCumulativeHistogram({-1, 2, c.in});
    EXPECT_EQ(h.min, -1);
    EXPECT_EQ(h.max, 2);
    expectFloats(h.buckets, c.expected);
  }
}

TEST(ComputeEqualization, mapsLevelsToCumulativePositions) {
  // Level i of n gives the share of buckets whose cumulative value is at or below i / n. With four
  // levels, level 1 stands for 0.25, which one bucket of four satisfies, hence 0.25. Without
  // buckets that share is undefined and comes out as NaN.
  const Histogram<float> cumulative{0, 4, {0.25f, 0.5f, 0.75f, 1.0f}};
  const Histogram<float> levels = computeEqualization(cumulative, 4);
  EXPECT_EQ(levels.min, 0);
  EXPECT_EQ(levels.max, 4);
  expectFloats(levels.buckets, {0.0f, 0.25f, 0.5f, 0.75f});
  expectFloats(computeEqualization(cumulative, 2).buckets, {0.0f, 0.5f});
  // Most of the mass in the first bucket: the low levels all map to its end.
  expectFloats(computeEqualization({0, 1, {0.9f, 0.95f, 1.0f}}, 3).buckets, {0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(computeEqualization(cumulative, 0).buckets.empty());
  expectFloats(computeEqualization({0, 1, {}}, 2).buckets, {kNaN, kNaN});
}

TEST(MinMaxWithTailRemoval, cutsTailsAtBucketEdges) {
  struct Case {
    const char* what;
    Histogram<unsigned long> h;
    TailPercentiles tails;
    double min, max;
  };
  // Leading empty buckets are cut even without tails, giving 2, but trailing ones stay, giving 10.
  // For ten single counts, 0.15 and 0.85 mean 1.5 and 8.5 counts and give the bucket edges 1 and
  // 8. If nothing was counted, both ends fall on 8, the lower edge of the last of five buckets 2
  // wide.
  const Case cases[] = {
      {"no tails", counts(0, 10, {0, 0, 5, 5, 0, 0, 0, 0, 0, 0}), {0, 1}, 2, 10},
      {"both tails", counts(0, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), {0.15f, 0.85f}, 1, 8},
      {"all zero", counts(0, 10, {0, 0, 0, 0, 0}), {0.01f, 0.99f}, 8, 8},
      {"no buckets", counts(0, 10, {}), {0.01f, 0.99f}, kDoubleMax, -kDoubleMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MinMaxValue range = minMaxWithTailRemoval(c.h, c.tails);
    EXPECT_DOUBLE_EQ(range.min, c.min);
    EXPECT_DOUBLE_EQ(range.max, c.max);
  }
}

TEST(RecomputeHistogram, tooSmallRangeGivesEmptyHistograms) {
  // 1 + 1e-16 rounds to exactly 1 in double, so the third range has zero width just like the
  // second.
  for (const Histogram<unsigned long>& h : {Histogram<unsigned long>{}, counts(1, 1, {3, 4}),
                                            counts(1, 1 + 1e-16, {3, 4}), counts(0, 1, {})}) {
    const auto [cumulative, normalised] = recomputeHistogram(h, {0, 1}, Equalize(true), 4);
    EXPECT_EQ(cumulative.min, kDoubleMax);
    EXPECT_TRUE(cumulative.buckets.empty());
    EXPECT_EQ(normalised.max, -kDoubleMax);
    EXPECT_TRUE(normalised.buckets.empty());
  }
}

TEST(RecomputeHistogram, flatOverTheFullRangeIsLinear) {
  // Without equalisation the counts 9, 0, 3, 1 have no influence: the buckets inside the window
  // share the weight equally. The window -5..50 reaches past the data, and the result keeps the
  // range 0..4.
  const auto [cumulative, normalised] =
      recomputeHistogram(counts(0, 4, {9, 0, 3, 1}), {-5, 50}, Equalize(false), 4);
  EXPECT_EQ(normalised.min, 0);
  EXPECT_EQ(normalised.max, 4);
  expectFloats(normalised.buckets, {0.25f, 0.25f, 0.25f, 0.25f});
  expectFloats(cumulative.buckets, {0.25f, 0.5f, 0.75f, 1.0f});
}

TEST(RecomputeHistogram, windowNarrowerThanABucketKeepsOne) {
  // A window of 0.2 is far narrower than a bucket of width 1. One bucket is still kept with the
  // full weight, since with none there would be nothing to normalise by.
  std::vector<unsigned long> buckets(10, 7);
  const auto [cumulative, normalised] =
      recomputeHistogram(counts(0, 10, buckets), {3.2, 3.4}, Equalize(false), 10);
  expectFloats(normalised.buckets, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
  expectFloats(cumulative.buckets, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1});
}

TEST(RecomputeHistogram, equalisedKeepsCountsInsideTheWindowAndReduces) {
  // The window 2..6 keeps the counts 1, 2, 3, 1, which sum to 7. Merging eight buckets into four
  // then pairs them up as 0, 1 + 2, 3 + 1 and 0.
  const auto [cumulative, normalised] =
      recomputeHistogram(counts(0, 8, {5, 1, 1, 2, 3, 1, 1, 5}), {2, 6}, Equalize(true), 4);
  EXPECT_EQ(normalised.min, 0);
  EXPECT_EQ(normalised.max, 8);
  expectFloats(normalised.buckets, {0, 3 / 7.0f, 4 / 7.0f, 0});
  expectFloats(cumulative.buckets, {0, 3 / 7.0f, 1, 1});
}

TEST(RecomputeHistogram, equalisedEmptyWindowGivesNaN) {
  // The counts inside the window are all 0, so normalising divides 0 by 0. The cumulative curve
  // still ends in 1 because its last entry is set.
  const auto [cumulative, normalised] =
      recomputeHistogram(counts(0, 4, {5, 0, 0, 5}), {1, 3}, Equalize(true), 4);
  expectFloats(normalised.buckets, {kNaN, kNaN, kNaN, kNaN});
  expectFloats(cumulative.buckets, {kNaN, kNaN, kNaN, 1.0f});
}

TEST(ReduceHistogramBins, groupsNeighbours) {
  // Bucket i goes to group i * 4 / 10 in integer arithmetic, so the groups take 3, 2, 3 and 2
  // buckets. The total of 55 and the range are preserved.
  const Histogram<unsigned long> h = counts(-1, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const Histogram<unsigned long> four = reduceHistogramBins(h, 4);
  EXPECT_EQ(four.min, -1);
  EXPECT_EQ(four.max, 9);
  EXPECT_EQ(four.buckets, (std::vector<unsigned long>{1 + 2 + 3, 4 + 5, 6 + 7 + 8, 9 + 10}));
  EXPECT_EQ(reduceHistogramBins(h, 1).buckets, (std::vector<unsigned long>{55}));
  // Asking for as many buckets as there are, or more, returns a copy; buckets are never split.
  for (unsigned long n : {10ul, 11ul}) {
    const Histogram<unsigned long> copy = reduceHistogramBins(h, n);
    EXPECT_EQ(copy.buckets, h.buckets);
    EXPECT_EQ(copy.min, h.min);
    EXPECT_EQ(copy.max, h.max);
  }
  EXPECT_TRUE(reduceHistogramBins(h, 0).buckets.empty());
}

TEST(GetEqualizedBinValue, clampsAndQuantises) {
  const std::vector<float> table = {0.1f, 0.4f, 0.8f, 1.0f, 1.0f};
  struct Case {
    float x, expected;
  };
  // Five entries leave four steps, so results are multiples of 0.25, rounded down: 0.2 reads the
  // entry 0.4 and gives 0.25, and 0.5 reads 0.8 and gives 0.75. Inputs outside 0..1 are clamped
  // first, while NaN passes through.
  const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.2f, 0.25f}, {0.5f, 0.75f},
                        {0.99f, 1.0f}, {7.0f, 1.0f}, {kNaN, kNaN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    expectFloats({getEqualizedBinValue(table, c.x)}, {c.expected});
  }
  for (float x : {0.0f, 0.5f, 1.0f}) {
    // A single entry leaves zero steps to divide by, so the result is NaN for any position.
    EXPECT_TRUE(std::isnan(getEqualizedBinValue({0.7f}, x)));
    EXPECT_TRUE(std::isnan(getEqualizedBinValue({}, x)));
  }
}

TEST(MakeNanMask, marksNumbersOfTheFirstLayer) {
  Image<float> image = singleLayer(2, 2, {1, kNaN, kInf, -kInf});
  // Adding a layer this way must leave the pixels of the first one in place. The new layer is
  // filled with NaN, so reading it by mistake would turn the mask false.
  image.allocate(2, 2, 2, false, 0.0f);
  image.layers[1].data = quarn::image::Layer<float>::data_t::Constant(2, 2, kNaN);
  Mask expected(2, 2);
  // Infinities count as numbers; NaN alone is masked out.
  expected << true, false, true, true;
  EXPECT_TRUE((makeNanMask(image) == expected).all());
  EXPECT_EQ(makeNanMask(Image<float>()).size(), 0);
}

}  // namespace
