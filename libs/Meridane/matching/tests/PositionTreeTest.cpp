/*
 * Checks the position tree from two sides: its answers, against an exhaustive search over the same
 * points, and its shape, through the node list, as buckets fill and split. Points are inserted one
 * at a time and queried by squared distance, with a limit on the count and an exclusive limit on
 * the distance. Coincident points get their own test because no split can separate them.
 */
#include "Meridane/matching/PositionTree.h"

#include <algorithm>
#include <cfloat>
#include <random>

#include <gtest/gtest.h>

namespace quarn::matching {
namespace {

using Neighbour = std::pair<float, std::uint32_t>;

// Pairs sort by squared distance and then by index, so ties come out in index order here; the tree
// need not follow that order.
std::vector<Neighbour> bruteForce(const std::vector<PositionTree::Point>& points, float x, float y,
                                  std::size_t k, float maxSquared) {
  std::vector<Neighbour> all;
  for (const PositionTree::Point& p : points) {
    const float dx = x - p.x;
    const float dy = y - p.y;
    // The same single-precision arithmetic as in the test's check on found points, which lets
    // results be compared exactly.
    const float s = dx * dx + dy * dy;
    if (s < maxSquared) all.emplace_back(s, p.index);
  }
  std::sort(all.begin(), all.end());
  all.resize(std::min(all.size(), k));
  return all;
}

TEST(PositionTree, nearestEqualsBruteForceOnRandomPoints) {
  std::mt19937 random(1);
  struct Case {
    std::size_t numPoints;
    float extent;  // small extents on a grid of integers make many ties and coincident points
    bool integer;
  };
  // The last case puts 2000 points on at most about 400 integer places, so around five share each
  // place.
  const Case cases[] = {{1000, 100.0f, false}, {50, 10.0f, false}, {2000, 20.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numPoints);
    std::uniform_real_distribution<float> coordinate(0.0f, c.extent);
    const auto draw = [&] {
      const float v = coordinate(random);
      return c.integer ? std::floor(v) : v;
    };
    PositionTree tree;
    std::vector<PositionTree::Point> points;
    for (std::uint32_t i = 0; i < c.numPoints; ++i) {
      points.push_back({draw(), draw(), i});
      tree.insert(points.back().x, points.back().y, i);
    }
    EXPECT_EQ(tree.nodes()[0].count, c.numPoints);
    for (int q = 0; q < 200; ++q) {
      // Queries run from -0.1 to 1.1 times the extent, so some lie outside all points.
      const float x = coordinate(random) * 1.2f - 0.1f * c.extent;
      const float y = coordinate(random) * 1.2f - 0.1f * c.extent;
      for (std::size_t k : {1u, 2u, 7u}) {
        // The limit is a squared distance: an extent of 100 means a radius of 10, which can leave
        // fewer than k results.
        for (float maxSquared : {FLT_MAX, c.extent}) {
          const auto expected = bruteForce(points, x, y, k, maxSquared);
          const auto found = tree.nearest(x, y, k, maxSquared);
          ASSERT_EQ(found.size(), expected.size());
          for (std::size_t n = 0; n < found.size(); ++n) {
            ASSERT_EQ(found[n].first, expected[n].first);
            const PositionTree::Point& p = points[found[n].second];
            // Ties allow a different index than the exhaustive search gives, so the index is
            // checked by recomputing its point's distance.
            ASSERT_EQ((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y), found[n].first);
          }
        }
      }
    }
  }
}

TEST(PositionTree, emptyTreeAndZeroNeighbours) {
  PositionTree tree;
  EXPECT_TRUE(tree.nearest(0.0f, 0.0f, 2, FLT_MAX).empty());
  tree.insert(1.0f, 1.0f, 0);
  EXPECT_TRUE(tree.nearest(0.0f, 0.0f, 0, FLT_MAX).empty());
  EXPECT_EQ(tree.nearest(0.0f, 0.0f, 5, FLT_MAX).size(), 1u);
  EXPECT_TRUE(tree.nearest(0.0f, 0.0f, 5, 2.0f).empty());  // at 2, not below it
}

TEST(PositionTree, splitsFullBucketAtMedianOfWiderSide) {
  PositionTree tree;
  // x spans 30 and y only 15, so the split must be along x. The 31 points still fit in one node.
  for (std::uint32_t i = 0; i < 31; ++i) tree.insert(static_cast<float>(i), 0.5f * i, i);
  EXPECT_EQ(tree.nodes().size(), 1u);
  tree.insert(31.0f, 15.5f, 31);
  ASSERT_EQ(tree.nodes().size(), 3u);
  const PositionTree::Node& root = tree.nodes()[0];
  EXPECT_EQ(root.axis, 0u);
  EXPECT_FLOAT_EQ(root.split, 16.5f);  // mean of the 17th and 18th smallest x
  EXPECT_TRUE(root.points.empty());
  EXPECT_EQ(tree.nodes()[root.left].count, 17u);  // x = 16 is below the split
  EXPECT_EQ(tree.nodes()[root.right].count, 15u);
  EXPECT_FLOAT_EQ(tree.nodes()[root.right].xMin, 17.0f);
}

TEST(PositionTree, coincidentPointsStayInOneLeaf) {
  struct Case {
    const char* name;
    float distinctX;
    // At 64 points the middle x values are 0 in both cases, so the split is at 0. With -1 one
    // point falls below it and 63 do not, giving a root and two children; with 1 nothing lies
    // below 0, and the single node remains.
    std::size_t nodesAt64;  // a split with an empty side is undone
  };
  const Case cases[] = {{"distinct below", -1.0f, 3}, {"distinct above", 1.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PositionTree tree;
    for (std::uint32_t i = 0; i < 32; ++i) tree.insert(0.0f, 0.0f, i);
    EXPECT_EQ(tree.nodes().size(), 1u);
    tree.insert(c.distinctX, 0.0f, 32);
    for (std::uint32_t i = 33; i < 63; ++i) tree.insert(0.0f, 0.0f, i);
    // The distinct point alone does not cause a split at 33 points; the node count changes, if at
    // all, only with the 64th.
    EXPECT_EQ(tree.nodes().size(), 1u);
    tree.insert(0.0f, 0.0f, 63);
    EXPECT_EQ(tree.nodes().size(), c.nodesAt64);
    EXPECT_EQ(tree.nodes()[0].count, 64u);
    // The distinct point must still be found, whether the split was kept or undone.
    EXPECT_EQ(tree.nearest(c.distinctX, 0.0f, 1, FLT_MAX).at(0).second, 32u);
  }
}

}  // namespace
}  // namespace quarn::matching
