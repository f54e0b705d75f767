/*
 * Tests how MultiLayerGraph combines a camera graph with extra layers and keeps a capture per
 * node, with features and matches held by layer. The fixture adds four nodes, of which node 2 is
 * disabled and node i holds i features, so a feature count reveals its node. The tests build
 * layers over base layer 0, then check the layout, unused captures and match counts.
 */
#include "Meridane/graph/MultiLayerGraph.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace quarn::graph {
namespace {

class MultiLayerGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 4; ++i) {
      NodePayload node;
      node.enabled = i != 2;
      node.features.resize(static_cast<std::size_t>(i));
      m_graph.addNode(node);
    }
  }
  CameraGraph m_graph;
};

TEST_F(MultiLayerGraphTest, LayersAndGraphs) {
  const MultiLayerGraph layered(0, m_graph, {3, 1});
  EXPECT_EQ(layered.allLayers(), (std::vector<std::uint64_t>{3, 1, 0}));
  // Layers 0, 1 and 3 exist, yet the count is 4: the gap at 2 is included.
  EXPECT_EQ(layered.layerCount(), 4u);
  EXPECT_EQ(&layered.layerGraph(0), &m_graph);
  EXPECT_EQ(layered.layerGraph(3).nodes().size(), 4u);
  EXPECT_TRUE(layered.layerGraph(3).edges().empty());
  const CaptureGraph& capture = layered.captures()[3];
  EXPECT_EQ(capture.cameraFeatures(0).size(), 3u);
  EXPECT_TRUE(capture.cameraFeatures(1).empty());
  for (const std::uint64_t unused : {2u, 4u}) {
    try {
      capture.getNodeData(unused);
      ADD_FAILURE() << unused;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "unused band");
    }
  }
}

TEST_F(MultiLayerGraphTest, DisabledNodesLeaveTheirCaptureUnused) {
  MultiLayerGraph layered(0, m_graph, {1});
  EXPECT_TRUE(layered.captures().has(1));
  EXPECT_FALSE(layered.captures().has(2));
  EXPECT_FALSE(layered.captures().has(4));
  EXPECT_TRUE(layered.captures()[2].empty());
  EXPECT_EQ(layered.captures()[3].captureIndex(), 3u);
}

TEST_F(MultiLayerGraphTest, MatchesAreMirroredAndCountedOverUsedCaptures) {
  MultiLayerGraph layered(0, m_graph, {4, 1});
  for (const std::size_t i : {0u, 1u, 3u}) {
    layered.captures()[i].setMatches(1, 4, std::vector<CaptureGraph::Match>(i + 1, {10, 20}));
  }
  EXPECT_EQ(layered.captures()[0].getMatches(4, 1), (std::vector<CaptureGraph::Match>{{20, 10}}));
  // Captures 0, 1 and 3 hold i + 1 matches each, which gives 7 in total; node 2 is disabled and
  // adds none.
  EXPECT_EQ(layered.numMatches(1, 4), 1u + 2u + 4u);
  EXPECT_EQ(layered.numMatches(4, 1), 7u);
  try {
    // Layers 0 and 1 both exist, but no matches were set between them, and that throws instead of
    // counting as 0.
    layered.numMatches(0, 1);
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "map::at:  key not found");
  }
  layered.captures()[0].setMatches(4, 1, {});
  EXPECT_EQ(layered.captures()[0].numMatches(1, 4), 0u);
}

}  // namespace
}  // namespace quarn::graph
