/*
 * Tests how Graph numbers its nodes, stores and merges edges and lists neighbours, through a
 * payload that logs each merge instead of combining data. The fixture fills a new graph with eight
 * nodes before each test, so edge ids start at 0 in each of them. The tests then add edges and
 * read the results back through nodes(), edges() and neighborsOf().
 */
#include "Meridane/graph/Graph.h"

#include <gtest/gtest.h>

namespace quarn::graph {
namespace {

// Records every merge so that the graph's calls can be checked.
struct RecordingEdge {
  std::vector<std::pair<int, bool>> merges;
  int value = 0;
  void merge(const RecordingEdge& other, bool swapped) {
    merges.emplace_back(other.value, swapped);
  }
};

using TestGraph = Graph<int, RecordingEdge>;

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m_graph.addNode(i * 10), static_cast<std::uint64_t>(i));
  }
  TestGraph m_graph;
};

TEST_F(GraphTest, NodesGetDenseIdsAndTheirPayloads) {
  ASSERT_EQ(m_graph.nodes().size(), 8u);
  EXPECT_EQ(m_graph.nodes()[5].id, 5u);
  EXPECT_EQ(m_graph.nodes()[5].payload, 50);
  EXPECT_TRUE(m_graph.nodes()[5].edges.empty());
}

TEST_F(GraphTest, EdgeIsStoredLowToHighAndMergedInEitherOrder) {
  const std::uint64_t id = m_graph.addEdge(7, 3, RecordingEdge{{}, 1});
  ASSERT_EQ(id, 0u);
  const auto& edge = m_graph.edges()[id];
  EXPECT_EQ(edge.from, 3u);
  EXPECT_EQ(edge.to, 7u);
  EXPECT_EQ(m_graph.nodes()[7].edges, std::vector<std::uint64_t>{0});
  EXPECT_EQ(m_graph.nodes()[3].edges, std::vector<std::uint64_t>{0});

  EXPECT_EQ(m_graph.addEdge(3, 7, RecordingEdge{{}, 2}), id);
  // The first entry shows that a new edge also receives its payload through merge, into a default
  // one. It was given from 7 to 3, against the stored direction, so swapped is true; the second
  // was given from 3 to 7.
  EXPECT_EQ(m_graph.edges()[id].payload.merges,
            (std::vector<std::pair<int, bool>>{{1, true}, {2, false}}));
  EXPECT_EQ(m_graph.nodes()[3].edges.size(), 1u);
  EXPECT_EQ(m_graph.edges().size(), 1u);
}

TEST_F(GraphTest, NodeEdgeListsFollowCreationOrder) {
  m_graph.addEdge(2, 1, {});
  m_graph.addEdge(1, 4, {});
  m_graph.addEdge(4, 2, {});
  EXPECT_EQ(m_graph.nodes()[1].edges, (std::vector<std::uint64_t>{0, 1}));
  EXPECT_EQ(m_graph.nodes()[2].edges, (std::vector<std::uint64_t>{0, 2}));
  EXPECT_EQ(m_graph.nodes()[4].edges, (std::vector<std::uint64_t>{1, 2}));
  const TestGraph copy = m_graph;
  EXPECT_EQ(copy.edges().size(), 3u);
  EXPECT_EQ(copy.nodes()[4].edges, m_graph.nodes()[4].edges);
}

TEST_F(GraphTest, NeighborsFollowTheEdgeListFromEitherEnd) {
  m_graph.addEdge(4, 2, RecordingEdge{});
  m_graph.addEdge(4, 6, RecordingEdge{});
  m_graph.addEdge(1, 4, RecordingEdge{});
  // Node 4 is the higher end of the first and third edges and the lower end of the second. The
  // order is that of edge creation, not of node ids.
  EXPECT_EQ(m_graph.neighborsOf(4), (std::vector<std::uint64_t>{2, 6, 1}));
  EXPECT_EQ(m_graph.neighborsOf(2), std::vector<std::uint64_t>{4});
  EXPECT_TRUE(m_graph.neighborsOf(5).empty());
  // An edge listed twice in a node's list names its neighbour twice.
  m_graph.nodes()[2].edges.push_back(0);
  EXPECT_EQ(m_graph.neighborsOf(2), (std::vector<std::uint64_t>{4, 4}));
  EXPECT_THROW(m_graph.neighborsOf(8), std::out_of_range);
}

}  // namespace
}  // namespace quarn::graph
