/*
 * Checks that remapIndex(i) gives the i-th index, counted from 0, that has not been inserted.
 * Small hand-made sets come first, then a comparison with a plain scan, and finally the use as a
 * sampler without replacement, where insert and remapIndex alternate.
 */
#include "Common/utils/SelectedIndicesContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <set>
#include <vector>

namespace {

using quarn::utils::SelectedIndicesContainer;

TEST(SelectedIndicesContainer, startsEmpty) {
  const SelectedIndicesContainer container(10);
  EXPECT_EQ(container.size(), 0u);
}

TEST(SelectedIndicesContainer, remapWithNothingSelectedIsIdentity) {
  const SelectedIndicesContainer container(0);
  for (std::size_t i : {0u, 1u, 5u, 1000u}) EXPECT_EQ(container.remapIndex(i), i);
}

TEST(SelectedIndicesContainer, remapSkipsSelected) {
  SelectedIndicesContainer container(4);
  container.insert(4);
  container.insert(2);
  EXPECT_EQ(container.size(), 2u);
  // With 2 and 4 taken, the free indices are 0, 1, 3, 5, 6, so position 2 gives 3 and position 3
  // gives 5. Inserting 4 before 2 shows that the order of insertion does not matter.
  const std::size_t expected[] = {0, 1, 3, 5, 6};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(container.remapIndex(i), expected[i]);
  }
}

TEST(SelectedIndicesContainer, remapSkipsConsecutiveRuns) {
  SelectedIndicesContainer container(8);
  for (std::size_t x : {0u, 1u, 2u, 4u, 5u, 9u}) container.insert(x);
  const std::size_t expected[] = {3, 6, 7, 8, 10, 11};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(container.remapIndex(i), expected[i]);
  }
}

TEST(SelectedIndicesContainer, remapMatchesBruteForce) {
  std::mt19937 random(7);
  SelectedIndicesContainer container(64);
  std::set<std::size_t> selected;
  std::uniform_int_distribution<std::size_t> pick(0, 200);
  for (int n = 0; n < 60; ++n) {
    const std::size_t x = pick(random);
    // Repeated draws are dropped here, so the container receives distinct indices only.
    if (!selected.insert(x).second) continue;
    container.insert(x);
    std::size_t unselected = 0;
    for (std::size_t candidate = 0; unselected < 150; ++candidate) {
      if (selected.count(candidate) != 0) continue;
      ASSERT_EQ(container.remapIndex(unselected), candidate) << "i = " << unselected;
      ++unselected;
    }
  }
}

TEST(SelectedIndicesContainer, samplingDrawsEveryCandidateOnce) {
  constexpr std::size_t kCandidates = 50;
  std::mt19937 random(42);
  SelectedIndicesContainer container(kCandidates);
  std::vector<std::size_t> drawn;
  while (container.size() < kCandidates) {
    // The range shrinks with each draw to the number of free candidates; the last round draws from
    // 0 to 0. The loop condition keeps the unsigned upper bound from wrapping below zero.
    std::uniform_int_distribution<std::size_t> draw(0, kCandidates - container.size() - 1);
    const std::size_t x = container.remapIndex(draw(random));
    ASSERT_LT(x, kCandidates);
    container.insert(x);
    drawn.push_back(x);
  }
  std::sort(drawn.begin(), drawn.end());
  for (std::size_t i = 0; i < kCandidates; ++i) EXPECT_EQ(drawn[i], i);
}

}  // namespace
