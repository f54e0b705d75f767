/*
 * Checks matching by descriptor and matching by position, on small cases worked out by hand and on
 * larger inputs where known partners or a second calculation give the answer. Descriptors are made
 * by flipping a chosen number of bits, so their Hamming distance is known beforehand. For random
 * descriptors and real photos the reference is OpenCV's brute-force matcher; for the variants of
 * the nearest-two search it is the scalar variant. Random inputs come from generators with fixed
 * seeds, local to each test, so the tests can run in any order.
 */
#include "Meridane/matching/Match.h"

#include <algorithm>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>

#include "Meridane/features/include/features/FeatureExtraction.h"
#include "Meridane/matching/detail/HammingSearch.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::matching {
namespace {

using features::Descriptor;
using features::Feature;

constexpr double kRatio = 0.75;

Feature withDescriptor(const Descriptor& descriptor) {
  Feature feature;
  feature.descriptor = descriptor;
  return feature;
}

// A descriptor at Hamming distance `count` from base, flipping bits from `first` on.
Descriptor flipped(Descriptor base, std::size_t first, std::size_t count) {
  // The distance equals `count` only while first + count stays within the 384 bits; the furthest
  // range used below ends at 199 + 120 = 319.
  for (std::size_t bit = first; bit < first + count; ++bit) base.flip(bit);
  return base;
}

// Two such descriptors differ in about half their bits, near 192, which keeps unrelated ones far
// from copies with few flips.
Descriptor randomDescriptor(std::mt19937& random) {
  Descriptor descriptor;
  std::bernoulli_distribution coin;
  for (std::size_t bit = 0; bit < descriptor.size(); ++bit) descriptor[bit] = coin(random);
  return descriptor;
}

cv::Mat toCvDescriptors(const std::vector<Feature>& features) {
  // 48 bytes hold the 384 bits of one descriptor. The rows must start at zero because the loop
  // only ORs set bits in.
  cv::Mat rows(static_cast<int>(features.size()), 48, CV_8UC1, cv::Scalar(0));
  for (std::size_t i = 0; i < features.size(); ++i) {
    unsigned char* row = rows.ptr<unsigned char>(static_cast<int>(i));
    // The bit order does not affect Hamming distance as long as both sides use the same one; here
    // bit 13 lands in byte 1 with mask 32.
    for (std::size_t bit = 0; bit < features::kDescriptorBits; ++bit) {
      if (features[i].descriptor.test(bit))
        row[bit / 8] |= static_cast<unsigned char>(1 << (bit % 8));
    }
  }
  return rows;
}

// The ratio test on OpenCV's brute-force two nearest neighbours must select the same first
// features with the same distances; the partner may differ only where the nearest is tied.
void expectSameAsBruteForceMatcher(const std::vector<Feature>& first,
                                   const std::vector<Feature>& second,
                                   const std::vector<Match>& matches) {
  std::vector<std::vector<cv::DMatch>> knn;
  cv::BFMatcher(cv::NORM_HAMMING).knnMatch(toCvDescriptors(first), toCvDescriptors(second), knn, 2);
  // Indexed by first feature, a missing match stays null and a second match for the same feature
  // is caught.
  std::vector<const Match*> byFirst(first.size(), nullptr);
  for (const Match& m : matches) {
    ASSERT_EQ(byFirst[m.index1], nullptr) << "matched twice: " << m.index1;
    byFirst[m.index1] = &m;
  }
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(i);
    // Equality passes, and a feature with fewer than two neighbours never does, however near the
    // one neighbour is.
    const bool expected = knn[i].size() == 2 && static_cast<double>(knn[i][1].distance) * kRatio >=
                                                    static_cast<double>(knn[i][0].distance);
    ASSERT_EQ(byFirst[i] != nullptr, expected);
    if (!expected) continue;
    EXPECT_DOUBLE_EQ(byFirst[i]->distance, knn[i][0].distance / 384.0);
    // A tie at distance d passes the ratio only when 0.75 * d >= d, so only at 0. The partner is
    // thus left open just among exact copies, where the two matchers may choose differently.
    if (knn[i][0].distance != knn[i][1].distance) {
      EXPECT_EQ(byFirst[i]->index2, static_cast<std::uint64_t>(knn[i][0].trainIdx));
    }
  }
}

// Each second feature flips its own 64-bit stretch of the query, so a listed distance must not
// exceed 64 or the stretches would overlap.
TEST(Match, ratioTestOnNearestTwo) {
  std::mt19937 random(7);
  const Descriptor query = randomDescriptor(random);
  struct Case {
    const char* name;
    std::vector<std::size_t> distances;  // of the second features to the query
    bool matched;
    // This and the distance are read only when a match is expected.
    std::uint64_t index2;
    double distance;
  };
  // The test is second * 0.75 >= nearest. {5, 5} fails as 3.75 < 5, while {0, 0} passes as 0 >= 0,
  // and the later feature wins the tie. {31, 40} fails as 30 < 31. In {60, 30, 30} the two nearest
  // are both 30, so 22.5 < 30 fails and the 60 plays no part.
  const Case cases[] = {
      {"single feature", {0}, false, 0, 0.0},
      {"equal nonzero", {5, 5}, false, 0, 0.0},
      {"equal zero takes the later", {0, 0}, true, 1, 0.0},
      {"zero and one", {0, 1}, true, 0, 0.0},
      {"at the ratio", {30, 40}, true, 0, 30.0 / 384.0},
      {"nearest later", {40, 30}, true, 1, 30.0 / 384.0},
      {"tied second", {60, 30, 30}, false, 0, 0.0},
      {"beyond the ratio", {31, 40}, false, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Feature> second;
    for (std::size_t k = 0; k < c.distances.size(); ++k) {
      // Disjoint bit ranges keep the second features apart from each other.
      second.push_back(withDescriptor(flipped(query, 64 * k, c.distances[k])));
    }
    const std::vector<Match> matches = match({withDescriptor(query)}, second, kRatio);
    ASSERT_EQ(matches.size(), c.matched ? 1u : 0u);
    if (c.matched) {
      EXPECT_EQ(matches[0].index1, 0u);
      EXPECT_EQ(matches[0].index2, c.index2);
      EXPECT_DOUBLE_EQ(matches[0].distance, c.distance);
    }
  }
}

TEST(Match, emptyInputsGiveNoMatches) {
  // Three equal descriptors would pass the ratio test against each other at distance 0, so an
  // empty result can only come from the empty side.
  const std::vector<Feature> some(3, withDescriptor(Descriptor()));
  EXPECT_TRUE(match({}, some, kRatio).empty());
  EXPECT_TRUE(match(some, {}, kRatio).empty());
  EXPECT_TRUE(match({}, {}, kRatio).empty());
}

TEST(Match, sortedByDistanceNotByIndex) {
  std::mt19937 random(3);
  std::vector<Feature> first;
  std::vector<Feature> second;
  // The position in this list is the feature index on both sides, so sorting by distance 0, 3, 11,
  // 20 gives the indices 3, 1, 2, 0.
  for (std::size_t distance : {20u, 3u, 11u, 0u}) {
    const Descriptor base = randomDescriptor(random);
    first.push_back(withDescriptor(base));
    second.push_back(withDescriptor(flipped(base, 0, distance)));
  }
  const std::vector<Match> matches = match(first, second, kRatio);
  ASSERT_EQ(matches.size(), 4u);
  const std::uint64_t expectedOrder[] = {3, 1, 2, 0};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(matches[k].index1, expectedOrder[k]);
    EXPECT_EQ(matches[k].index2, expectedOrder[k]);
  }
}

TEST(Match, sameAsBruteForceMatcherOnRandomDescriptors) {
  std::mt19937 random(11);
  // Up to 120 flips puts some copies close to where the ratio test turns: a copy at 120 needs its
  // runner-up at 160 or more.
  std::uniform_int_distribution<std::size_t> flips(0, 120);
  std::vector<Feature> first;
  std::vector<Feature> second;
  for (int i = 0; i < 400; ++i) first.push_back(withDescriptor(randomDescriptor(random)));
  for (int j = 0; j < 300; ++j) {
    // Noisy copies of some first features, shuffled among unrelated ones.
    const Descriptor& source = first[static_cast<std::size_t>(j)].descriptor;
    // Every third descriptor is unrelated, which leaves 200 noisy copies. First features from 300
    // on never have a copy, so rejection is exercised as well.
    second.push_back(withDescriptor(j % 3 == 0 ? randomDescriptor(random)
                                               : flipped(source, j % 200, flips(random))));
  }
  std::shuffle(second.begin(), second.end(), random);
  const std::vector<Match> matches = match(first, second, kRatio);
  // Guards against a comparison that agrees only because hardly anything matched.
  ASSERT_GT(matches.size(), 50u);
  expectSameAsBruteForceMatcher(first, second, matches);
  EXPECT_TRUE(std::is_sorted(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
    return a.distance < b.distance;
  }));
}

TEST(Match, consecutivePhotosOfAStripMatch) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto extract = [](const std::string& name) {
    const cv::Mat gray =
        cv::imread(std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images/" + name,
                   cv::IMREAD_GRAYSCALE);
    // A fatal assertion needs a function returning void, and this lambda returns the features; the
    // size checks after both extractions stop the test instead.
    EXPECT_FALSE(gray.empty()) << name;
    image::U8Plane plane(gray.rows, gray.cols);
    // The temporary Mat is only a header over the plane's memory. Its size and type equal those of
    // the source, so copyTo writes into the plane rather than allocating; without a step argument
    // the rows are taken to be contiguous.
    gray.copyTo(cv::Mat(gray.rows, gray.cols, CV_8UC1, plane.data()));
    std::vector<Feature> features;
    float next = 0.0f;
    features::extractFeaturesAkaze(plane, image::Mask(), 0.001f, features, next,
                                   features::FeatureExtractionParameters());
    return features;
  };
  const std::vector<Feature> first = extract("DJI_0018.JPG");
  const std::vector<Feature> second = extract("DJI_0019.JPG");
  ASSERT_GT(first.size(), 1000u);
  ASSERT_GT(second.size(), 1000u);

  const std::vector<Match> matches = match(first, second, kRatio);
  EXPECT_GE(matches.size(), 20u);
  expectSameAsBruteForceMatcher(first, second, matches);
}

TEST(HammingSearch, everyVariantGivesTheSameNearestTwo) {
  std::mt19937 random(13);
  std::uniform_int_distribution<std::uint64_t> word;
  // Few distinct words make many ties; odd counts leave a partial block of train descriptors.
  std::uniform_int_distribution<int> pick(0, 3);
  // With four possible words, each of the six word distances takes few values, so their sums often
  // coincide and the order of train descriptors decides the indices.
  const std::uint64_t palette[] = {word(random), word(random), word(random), word(random)};
  // With 0 or 1 train descriptors one or both places cannot be filled, and the variants must agree
  // on that too.
  for (std::size_t numTrain : {0u, 1u, 2u, 4u, 5u, 7u, 8u, 9u, 29u, 300u}) {
    SCOPED_TRACE(numTrain);
    std::vector<detail::DescriptorWords> queries(60);
    std::vector<detail::DescriptorWords> train(numTrain);
    for (auto* set : {&queries, &train}) {
      for (detail::DescriptorWords& d : *set) {
        for (std::uint64_t& w : d) w = palette[pick(random)];
      }
    }
    std::vector<detail::NearestTwo> scalar(queries.size());
    detail::findNearestTwoScalar(queries.data(), queries.size(), train.data(), train.size(),
                                 scalar.data());
    // The dispatched variant is this processor's best; AVX2 is also run where it is available
    // beside AVX-512, which would otherwise leave it unchecked.
    std::vector<detail::NearestTwo> dispatched(queries.size());
    detail::findNearestTwo(queries.data(), queries.size(), train.data(), train.size(),
                           dispatched.data());
    std::vector<std::vector<detail::NearestTwo>> variants{dispatched};
    std::vector<detail::NearestTwo> avx2(queries.size());
    // False means that nothing was written, so the untouched defaults must not be compared with
    // the scalar results.
    if (detail::findNearestTwoAvx2(queries.data(), queries.size(), train.data(), train.size(),
                                   avx2.data())) {
      variants.push_back(avx2);
    }
    for (const auto& variant : variants) {
      for (std::size_t i = 0; i < queries.size(); ++i) {
        EXPECT_EQ(variant[i].bestDistance, scalar[i].bestDistance);
        EXPECT_EQ(variant[i].secondDistance, scalar[i].secondDistance);
        // Equal distances alone would not show a variant that breaks ties in another order, for
        // example by merging its lanes differently.
        EXPECT_EQ(variant[i].bestIndex, scalar[i].bestIndex);
        EXPECT_EQ(variant[i].secondIndex, scalar[i].secondIndex);
      }
    }
  }
}

// The descriptor keeps its default in every such feature, so only the position can tell candidates
// apart.
Feature at(float x, float y) {
  Feature feature;
  feature.x = x;
  feature.y = y;
  return feature;
}

TEST(MatchDistanceBias, ratioOfNearestTwoPositions) {
  // Maps a position in the first image to the second by (+100, -50): the query (10, 60) arrives at
  // (110, 10), right on a candidate.
  Eigen::Matrix3d shift = Eigen::Matrix3d::Identity();
  shift(0, 2) = 100.0;
  shift(1, 2) = -50.0;
  struct Case {
    const char* name;
    Eigen::Matrix3d secondFromFirst;
    Feature query;
    std::vector<Feature> second;
    double ratio;
    bool matched;
    std::uint64_t index2;
    double distance;
  };
  // The expected distance is the ratio of squared distances: points at 2 and 3 give 4/9, about
  // 0.444, which is below 0.8 * 0.8 = 0.64 but not below 0.6 * 0.6 = 0.36. Unlike in the
  // descriptor test, equality does not pass: two points at 5 give 1 against a ratio of 1, and two
  // points at the query give no match.
  const Case cases[] = {
      {"on a point",
       Eigen::Matrix3d::Identity(),
       at(5, 5),
       {at(0, 0), at(5, 5), at(9, 9)},
       0.8,
       true,
       1,
       0.0},
      {"two coincident points",
       Eigen::Matrix3d::Identity(),
       at(0, 0),
       {at(3, 4), at(3, 4)},
       1.0,
       false,
       0,
       0.0},
      {"ratio 2 of 3",
       Eigen::Matrix3d::Identity(),
       at(0, 0),
       {at(0, 3), at(2, 0)},
       0.8,
       true,
       1,
       4.0 / 9.0},
      {"ratio squared not reached",
       Eigen::Matrix3d::Identity(),
       at(0, 0),
       {at(0, 3), at(2, 0)},
       0.6,
       false,
       0,
       0.0},
      {"through a shift",
       shift,
       at(10, 60),
       {at(0, 0), at(110, 10), at(300, 300)},
       0.8,
       true,
       1,
       0.0},
      {"one point", Eigen::Matrix3d::Identity(), at(0, 0), {at(0, 0)}, 0.8, false, 0, 0.0},
      {"both at the query",
       Eigen::Matrix3d::Identity(),
       at(1, 1),
       {at(1, 1), at(1, 1)},
       0.8,
       false,
       0,
       0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Match> matches =
        matchDistanceBias({c.query}, c.second, c.secondFromFirst, c.ratio);
    ASSERT_EQ(matches.size(), c.matched ? 1u : 0u);
    if (c.matched) {
      EXPECT_EQ(matches[0].index2, c.index2);
      EXPECT_NEAR(matches[0].distance, c.distance, 1e-7);
    }
  }
}

TEST(MatchDistanceBias, recoversShiftedGridSortedByRatio) {
  std::vector<Feature> first;
  std::vector<Feature> second;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
  for (int r = 0; r < 20; ++r) {
    for (int c = 0; c < 30; ++c) {
      // Jitter of at most 1 on a spacing of 10 keeps neighbours about 8 or more apart, so each
      // shifted point has one clear partner.
      first.push_back(at(10.0f * c + jitter(random), 10.0f * r + jitter(random)));
      second.push_back(at(first.back().x + 7.0f, first.back().y + 3.0f));
    }
  }
  Eigen::Matrix3d shift = Eigen::Matrix3d::Identity();
  shift(0, 2) = 7.0;
  shift(1, 2) = 3.0;
  const std::vector<Match> matches = matchDistanceBias(first, second, shift, 0.8);
  ASSERT_EQ(matches.size(), first.size());
  // This fails if the shift is ignored: without jitter, a point is then nearest to the partner of
  // its left neighbour, at offset (-3, 3), rather than to its own at (7, 3).
  for (const Match& m : matches) EXPECT_EQ(m.index1, m.index2);
  EXPECT_TRUE(std::is_sorted(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
    return a.distance < b.distance;
  }));
}

}  // namespace
}  // namespace quarn::matching
