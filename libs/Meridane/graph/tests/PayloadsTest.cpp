/*
 * Tests the defaults of NodePayload, how EdgePayload merges another payload in either direction,
 * and how CameraGraph applies that merge when it adds an edge.
 */
#include "Meridane/graph/Payloads.h"

#include <gtest/gtest.h>

namespace quarn::graph {
namespace {

using Matches = std::vector<EdgePayload::Match>;

TEST(NodePayloadTest, DefaultsAreZeroAndDisabled) {
  const NodePayload node;
  EXPECT_TRUE(node.position.isZero());
  EXPECT_TRUE(node.orientation.coeffs().isApprox(Eigen::Quaterniond::Identity().coeffs()));
  EXPECT_EQ(node.focalLength, 0.0f);
  EXPECT_FALSE(node.enabled);
  EXPECT_EQ(node.group, 0u);
}

TEST(EdgePayloadTest, ReversedMergeSwapsMatchesAndInvertsTheHomography) {
  EdgePayload other;
  other.inlierMatches = {{3, 7}};
  other.matches = {{3, 7}, {4, 8}};
  // Scales x and y by 2, so the inverse checked below scales them by 0.5.
  other.homography = Eigen::Vector3d(2, 2, 1).asDiagonal();
  EdgePayload edge;
  edge.merge(other, true);
  EXPECT_EQ(edge.inlierMatches, (Matches{{7, 3}}));
  EXPECT_EQ(edge.matches, (Matches{{7, 3}, {8, 4}}));
  EXPECT_TRUE(edge.homography.isApprox(Eigen::Matrix3d(Eigen::Vector3d(0.5, 0.5, 1).asDiagonal())));
}

TEST(EdgePayloadTest, ForwardMergesKeepDuplicatesAndTheLastHomography) {
  EdgePayload other;
  other.inlierMatches = {{1, 2}};
  other.homography(0, 2) = 5.0;
  EdgePayload edge;
  edge.merge(other, false);
  other.homography(0, 2) = 6.0;
  edge.merge(other, false);
  // Both merges carry the same pair, so it is listed twice, while the 6.0 of the second merge
  // replaces the 5.0 rather than adding to it.
  EXPECT_EQ(edge.inlierMatches, (Matches{{1, 2}, {1, 2}}));
  EXPECT_EQ(edge.homography(0, 2), 6.0);
}

TEST(CameraGraphTest, AddEdgeFromTheHigherNodeReversesThePayload) {
  CameraGraph graph;
  graph.addNode({});
  graph.addNode({});
  EdgePayload payload;
  payload.matches = {{10, 20}};
  graph.addEdge(1, 0, payload);
  // The edge is stored from 0 to 1, so the pair given from 1 to 0 is turned round.
  EXPECT_EQ(graph.edges()[0].payload.matches, (Matches{{20, 10}}));
}

}  // namespace
}  // namespace quarn::graph
