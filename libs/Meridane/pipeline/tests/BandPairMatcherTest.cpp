// Band pairs matched while nodes become ready, against matching one pair
// after the other.

#include "Meridane/pipeline/rigAlignment/BandPairMatcher.h"

#include <gtest/gtest.h>

#include <random>

namespace quarn::pipeline {
namespace {

// Features with random descriptors; every second one repeats a feature of `like` with a few
// bits flipped, so that the pairs have matches.
std::vector<features::Feature> randomFeatures(std::mt19937& random,
                                              const std::vector<features::Feature>& like) {
  // With 60 features in `like`, the 30 even indices become near copies and the 30 odd ones are
  // random; with an empty `like` all 60 are random.
  std::vector<features::Feature> result(60);
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (i % 2 == 0 && i < like.size()) {
      result[i] = like[i];
      // A bit drawn twice flips back, so a copy differs from its source in at most 8 bits.
      for (int flip = 0; flip < 8; ++flip) result[i].descriptor.flip(random() % 384);
    } else {
      for (std::size_t bit = 0; bit < features::kDescriptorBits; ++bit) {
        result[i].descriptor[bit] = (random() & 1) != 0;
      }
    }
  }
  return result;
}

TEST(BandPairMatcher, matchesEveryPairAsMatchingOneAfterTheOther) {
  // The fixed seed makes the descriptors the same in every run; they also depend on the order of
  // the calls below, which share the generator.
  std::mt19937 random(7);
  graph::CameraGraph graph;
  for (int i = 0; i < 6; ++i) {
    graph::NodePayload payload;
    payload.features = randomFeatures(random, {});
    graph.addNode(payload);
  }
  // Position is the node in `sub`, value its partner in `graph`: sub node 2 belongs to graph node
  // 4.
  const std::vector<std::uint64_t> selection = {1, 2, 4, 5};
  graph::CameraGraph sub;
  for (const std::uint64_t s : selection) {
    graph::NodePayload payload;
    payload.features = randomFeatures(random, graph.nodes()[s].payload.features);
    sub.addNode(payload);
  }
  // Two of the five pairs name the higher node first, so a matcher that swapped the sides of an
  // edge would be noticed.
  for (const auto& [from, to] : std::vector<std::pair<std::uint64_t, std::uint64_t>>{
           {0, 1}, {2, 0}, {1, 3}, {3, 2}, {0, 3}}) {
    sub.addEdge(from, to, graph::EdgePayload{});
  }

  for (const std::size_t threads : {1u, 3u}) {
    SCOPED_TRACE(threads);
    BandPairMatcher matcher(graph, sub, selection, 0.75, threads);
    // Each node is announced once, before finish() is asked for the matches.
    for (std::size_t node = 0; node < sub.nodes().size(); ++node) matcher.nodeReady(node);
    const BandMatches matches = matcher.finish();
    ASSERT_EQ(matches.band.size(), sub.edges().size());
    ASSERT_EQ(matches.cross.size(), sub.nodes().size());
    std::size_t found = 0;
    for (std::size_t e = 0; e < sub.edges().size(); ++e) {
      const auto& edge = sub.edges()[e];
      // The edge's from node goes first, so index1 counts in its features and index2 in those of
      // the to node. Matches are compared position by position, so their order counts too.
      const auto expected = matching::match(sub.nodes()[edge.from].payload.features,
                                            sub.nodes()[edge.to].payload.features, 0.75);
      ASSERT_EQ(matches.band[e].size(), expected.size()) << "edge " << e;
      for (std::size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(matches.band[e][m].index1, expected[m].index1);
        EXPECT_EQ(matches.band[e][m].index2, expected[m].index2);
      }
    }
    for (std::size_t node = 0; node < sub.nodes().size(); ++node) {
      // For the cross matches the node of `graph` goes first and its partner in `sub` second.
      const auto expected = matching::match(graph.nodes()[selection[node]].payload.features,
                                            sub.nodes()[node].payload.features, 0.75);
      ASSERT_EQ(matches.cross[node].size(), expected.size()) << "node " << node;
      found += expected.size();
      for (std::size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(matches.cross[node][m].index1, expected[m].index1);
        EXPECT_EQ(matches.cross[node][m].index2, expected[m].index2);
      }
    }
    // Comparing empty lists would pass as well; the near copies must have given some matches.
    EXPECT_GT(found, 0u);
  }
}

// The first matcher is destroyed with neither a node announced nor finish() called, so its
// destructor has to end threads that still wait for work; otherwise the test would hang or abort.
TEST(BandPairMatcher, aMatcherLeftUnfinishedJoinsItsThreads) {
  graph::CameraGraph graph;
  graph.addNode(graph::NodePayload{});
  graph::CameraGraph sub;
  sub.addNode(graph::NodePayload{});
  const std::vector<std::uint64_t> selection = {0};
  { BandPairMatcher matcher(graph, sub, selection, 0.75, 4); }
  // A node without features still gets its entry in the cross matches, an empty one; at() throws
  // if the entry is absent.
  BandPairMatcher matcher(graph, sub, selection, 0.75, 2);
  matcher.nodeReady(0);
  const BandMatches matches = matcher.finish();
  EXPECT_TRUE(matches.cross.at(0).empty());
}

}  // namespace
}  // namespace quarn::pipeline
