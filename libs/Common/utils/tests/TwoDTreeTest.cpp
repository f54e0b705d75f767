/*
 * Checks the 2D point tree in two ways: against brute force and nanoflann on random points, and on
 * small hand-made sets that fix where a leaf splits. Points enter through insert, which splits a
 * full leaf at once or, with DEFERRED, leaves the work to a later splitPending call. The
 * structural tests then read nodes() directly for kind, split value and counts. Searches return
 * neighbours nearest first, with squared distances and a squared limit. Leaf sizes 8 and 32 are
 * used, the small one so that a few points are enough to force a split.
 */
#include "Common/utils/TwoDTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Common/utils/testing/NanoflannPoints.h"

namespace {

using quarn::utils::TwoDTree;
using Tree8 = TwoDTree<std::uint64_t, 8>;
using Tree32 = TwoDTree<std::uint64_t, 32>;

// Tree cannot be deduced from its nested Neighbour type, so callers name it, as in
// ids<Tree8>(...).
template <typename Tree>
std::vector<std::uint64_t> ids(const std::vector<typename Tree::Neighbour>& neighbours) {
  std::vector<std::uint64_t> result;
  for (const auto& n : neighbours) result.push_back(n.item);
  return result;
}

std::size_t leafCount(const std::vector<Tree8::Node>& nodes) {
  return static_cast<std::size_t>(std::count_if(
      nodes.begin(), nodes.end(), [](const Tree8::Node& n) { return n.kind == Tree8::kLeaf; }));
}

TEST(TwoDTree, nearestNeighboursEqualBruteForceAndNanoflann) {
  const quarn::testing::PlanePoints cloud = quarn::testing::randomPlanePoints(100000, 1000.0, 7);
  Tree32 tree;
  // The item stored with a point is its index in the cloud, so results compare directly with the
  // brute-force and nanoflann indices.
  for (std::size_t i = 0; i < cloud.points.size(); ++i) {
    tree.insert(cloud.points[i].first, cloud.points[i].second, i);
  }
  quarn::testing::NanoflannTree reference(2, cloud, {10});
  reference.buildIndex();

  constexpr std::size_t k = 37;
  // One Query serves the whole loop, and each result is read before the next search starts.
  Tree32::Query query(tree);
  const quarn::testing::PlanePoints queries = quarn::testing::randomPlanePoints(200, 1000.0, 8);
  for (std::size_t q = 0; q < queries.points.size(); ++q) {
    SCOPED_TRACE(q);
    const auto [x, y] = queries.points[q];
    const std::vector<Tree32::Neighbour>& found = query.nearest(x, y, k, DBL_MAX);
    ASSERT_EQ(found.size(), k);

    // Pairs order by distance first and index second, so after the partial sort the first k
    // entries are the nearest ones in ascending order.
    std::vector<std::pair<double, std::uint64_t>> brute;
    for (std::size_t i = 0; i < cloud.points.size(); ++i) {
      const double dx = cloud.points[i].first - x;
      const double dy = cloud.points[i].second - y;
      brute.emplace_back(dx * dx + dy * dy, i);
    }
    std::partial_sort(brute.begin(), brute.begin() + k, brute.end());

    std::vector<std::uint64_t> nanoIds(k);
    std::vector<double> nanoDistances(k);
    const double point[2] = {x, y};
    ASSERT_EQ(reference.knnSearch(point, k, nanoIds.data(), nanoDistances.data()), k);

    for (std::size_t i = 0; i < k; ++i) {
      EXPECT_EQ(found[i].item, brute[i].second);
      // Exact equality holds only while the tree computes dx * dx + dy * dy in doubles as the loop
      // above does. The nanoflann distance is compared with a tolerance of a few units in the last
      // place.
      EXPECT_EQ(found[i].squaredDistance, brute[i].first);
      EXPECT_EQ(found[i].item, nanoIds[i]);
      EXPECT_DOUBLE_EQ(found[i].squaredDistance, nanoDistances[i]);
    }
  }
}

TEST(TwoDTree, deferredAndImmediateSplitsFindTheSameNeighbours) {
  const quarn::testing::PlanePoints cloud = quarn::testing::randomPlanePoints(5000, 50.0, 3);
  Tree8 now;
  Tree8 later;
  for (std::size_t i = 0; i < cloud.points.size(); ++i) {
    now.insert(cloud.points[i].first, cloud.points[i].second, i);
    later.insert(cloud.points[i].first, cloud.points[i].second, i, Tree8::Split::DEFERRED);
  }
  // Deferred inserts pile up in the root, so 5000 points still form a single leaf here.
  EXPECT_EQ(leafCount(later.nodes()), 1u);
  // Must run before the leaf sizes are checked: it splits until the leaves hold fewer than 8
  // entries.
  later.splitPending();
  for (const Tree8::Node& node : later.nodes()) {
    if (node.kind == Tree8::kLeaf) {
      EXPECT_LT(node.count, 8u);
    }
  }
  for (const auto& [x, y] : quarn::testing::randomPlanePoints(50, 50.0, 4).points) {
    EXPECT_EQ(ids<Tree8>(now.nearest(x, y, 12, DBL_MAX)),
              ids<Tree8>(later.nearest(x, y, 12, DBL_MAX)));
  }
}

// Points that cannot be separated, at both leaf sizes and both split timings.
TEST(TwoDTree, identicalPointsStayOneLeafAndAreAllFound) {
  for (const auto when : {Tree8::Split::NOW, Tree8::Split::DEFERRED}) {
    Tree8 tree8;
    // The eighth point fills the leaf, but no split value can separate equal coordinates, so the
    // leaf has to stay whole.
    for (std::uint64_t i = 0; i < 8; ++i) tree8.insert(2.0, 3.0, i, when);
    tree8.splitPending();
    EXPECT_EQ(tree8.nodes().size(), 1u);
    EXPECT_EQ(tree8.nearest(0.0, 0.0, 8, DBL_MAX).size(), 8u);
    // Asking for more neighbours than there are points returns just the points there are.
    EXPECT_EQ(tree8.nearest(0.0, 0.0, 20, DBL_MAX).size(), 8u);
  }
  Tree32 tree32;
  for (std::uint64_t i = 0; i < 33; ++i) tree32.insert(-1.0, 4.0, i, Tree32::Split::DEFERRED);
  tree32.splitPending();
  EXPECT_EQ(tree32.nodes().size(), 1u);
  // An inseparable leaf may outgrow the leaf size, here 33 entries at size 32, so code must not
  // assume a fixed upper bound.
  EXPECT_EQ(tree32.nodes()[0].entries.size(), 33u);
  EXPECT_EQ(tree32.nearest(0.0, 0.0, 40, DBL_MAX).size(), 33u);
}

TEST(TwoDTree, aSplitThatLeavesOneSideEmptyIsUndone) {
  Tree8 tree;
  // x spans 9 and y only 0.7, so the split is tried on x. The middle values in x order are both 0,
  // which puts the split at 0; no point lies left of it, so the attempt is undone.
  const double xs[] = {0, 0, 0, 0, 0, 0, 5, 9};
  for (std::uint64_t i = 0; i < 8; ++i) tree.insert(xs[i], 0.1 * static_cast<double>(i), i);
  ASSERT_EQ(tree.nodes().size(), 1u);
  EXPECT_EQ(tree.nodes()[0].kind, Tree8::kLeaf);
  EXPECT_EQ(tree.nodes()[0].split, 0.0);
  EXPECT_EQ(tree.nodes()[0].entries.size(), 8u);
}

TEST(TwoDTree, nineDeferredPointsOnALineSplitBetweenRanksFourAndFive) {
  Tree8 tree;
  for (std::uint64_t i = 0; i < 9; ++i) {
    // The squares 0, 1, 4, ..., 64 make each gap different, so the split value reveals which two
    // neighbours it lies between. Deferring matters: an immediate split would already happen at
    // the eighth point.
    tree.insert(static_cast<double>(i * i), 0.0, i, Tree8::Split::DEFERRED);
  }
  tree.splitPending();
  const auto& nodes = tree.nodes();
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0].kind, Tree8::kSplitX);
  // Counting from 0, ranks 4 and 5 hold 16 and 25, so the split is 20.5, with five points to the
  // left and four to the right. Both are below 8, hence no further split and three nodes in total.
  EXPECT_EQ(nodes[0].split, (16.0 + 25.0) / 2.0);
  EXPECT_EQ(nodes[nodes[0].left].count, 5u);
  EXPECT_EQ(nodes[nodes[0].right].count, 4u);
}

TEST(TwoDTree, equalExtentsSplitOnXAndTallerBoxesOnY) {
  struct Case {
    double width, height;
    std::int64_t axis;
  };
  // A box without width can be cut only on y, and one without height only on x.
  const Case cases[] = {{4.0, 4.0, Tree8::kSplitX},
                        {4.0, 5.0, Tree8::kSplitY},
                        {0.0, 5.0, Tree8::kSplitY},
                        {5.0, 0.0, Tree8::kSplitX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    Tree8 tree;
    for (std::uint64_t i = 0; i < 8; ++i) {
      const double t = static_cast<double>(i) / 7.0;
      tree.insert(t * c.width, (i % 2 == 0 ? t : 1.0 - t) * c.height, i);
    }
    EXPECT_EQ(tree.nodes()[0].kind, c.axis);
  }
}

TEST(TwoDTree, thePointAtExactlyTheLimitIsLeftOut) {
  Tree32 tree;
  tree.insert(3.0, 4.0, 1);   // squared distance 25
  tree.insert(1.0, 1.0, 2);   // squared distance 2
  tree.insert(10.0, 0.0, 3);  // squared distance 100
  // The limit is a squared distance and is exclusive: the point at 25 is left out at limit 25.0
  // and found at 25.5, after the nearer point.
  EXPECT_EQ(ids<Tree32>(tree.nearest(0.0, 0.0, 5, 25.0)), (std::vector<std::uint64_t>{2}));
  EXPECT_EQ(ids<Tree32>(tree.nearest(0.0, 0.0, 5, 25.5)), (std::vector<std::uint64_t>{2, 1}));
  EXPECT_EQ(ids<Tree32>(tree.nearest(0.0, 0.0, 1, DBL_MAX)), (std::vector<std::uint64_t>{2}));
}

TEST(TwoDTree, anEmptyTreeAndAZeroCountFindNothing) {
  Tree8 tree;
  EXPECT_TRUE(tree.nearest(0.0, 0.0, 5, DBL_MAX).empty());
  tree.insert(0.0, 0.0, 1);
  EXPECT_TRUE(tree.nearest(0.0, 0.0, 0, DBL_MAX).empty());
}

TEST(TwoDTree, splitsOfCoincidentPointsAreRetriedAtEveryMultiple) {
  Tree32 tree;
  // The attempt at 32 entries fails because the points coincide, and the next 8 inserts just
  // extend the leaf.
  for (std::uint64_t i = 0; i < 40; ++i) tree.insert(5.0, 5.0, i);
  ASSERT_EQ(tree.nodes().size(), 1u);
  // 24 points further left let the attempt at 64 entries split
  for (std::uint64_t i = 40; i < 64; ++i) tree.insert(4.0, 5.0, i);
  ASSERT_EQ(tree.nodes().size(), 3u);
  EXPECT_EQ(tree.nodes()[0].kind, Tree32::kSplitX);
  // Of 64 entries, 24 lie at x = 4 and 40 at x = 5, so the middle ones are 5 and so is the split.
  // Points equal to the split go right, which leaves the 24 on the left.
  EXPECT_EQ(tree.nodes()[0].split, 5.0);
  EXPECT_EQ(tree.nodes()[tree.nodes()[0].left].count, 24u);
  // Those 24 points tie at distance 0, so the check accepts whichever of the items 40 to 63 comes
  // first.
  EXPECT_GE(tree.nearest(4.0, 5.0, 1, DBL_MAX).front().item, 40u);
  EXPECT_EQ(tree.nearest(0.0, 0.0, 100, DBL_MAX).size(), 64u);
}

}  // namespace
