/*
 * Checks the box type and the tree of boxes, first on small cases with known answers and then on
 * 700 random boxes against a plain search. The tree is asked in two ways: by box, and by object
 * number, which leaves the object itself out of the answer. The random test keeps a vector of
 * rectangles in step with the tree, the index being the object number, and compares both after
 * each stage of changes. Query results come in no promised order, so larger answers are sorted
 * before comparison.
 */
#include "domain/common/planargeometry/AABBTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using helpers::trees::AABB;
using helpers::trees::AABBTree;

AABB box(const QRectF& rect) {
  AABB aabb;
  aabb.setBoundingBox(rect);
  // getSurfaceArea returns a stored value, so it is refreshed here to fit the rectangle.
  aabb.updateSurfaceArea();
  return aabb;
}

std::vector<unsigned int> sorted(std::vector<unsigned int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

TEST(AABB, marginsMergeAndOverlap) {
  AABB a = box(QRectF(0, 0, 2, 1));
  EXPECT_EQ(a.getSurfaceArea(), 2.0);
  a.addMargins(QMarginsF(1, 2, 3, 4));
  // The margins are left, top, right, bottom: the width becomes 2 + 1 + 3 = 6 and the height 1 + 2
  // + 4 = 7, hence the area of 42 below.
  EXPECT_EQ(a.boundingBox, QRectF(-1, -2, 6, 7));
  EXPECT_EQ(a.getSurfaceArea(), 2.0);  // not updated by the margins
  EXPECT_EQ(a.computeSurfaceArea(), 42.0);
  AABB merged;
  merged.merge(box(QRectF(0, 0, 1, 1)), box(QRectF(2, 2, 1, 1)));
  // The merged box also covers the gap between the two, and merge stores the new area itself: 9 is
  // read without an update call.
  EXPECT_EQ(merged.boundingBox, QRectF(0, 0, 3, 3));
  EXPECT_EQ(merged.getSurfaceArea(), 9.0);
  EXPECT_TRUE(merged.contains(box(QRectF(1, 1, 1, 1))));
  EXPECT_FALSE(box(QRectF(0, 0, 1, 1)).overlaps(box(QRectF(1, 0, 1, 1))));
}

TEST(AABBTree, emptyTree) {
  const AABBTree tree(0.0, 4);
  EXPECT_TRUE(tree.query(box(QRectF(-1e9, -1e9, 2e9, 2e9))).empty());
  EXPECT_EQ(tree.getHeight(), 0u);
  EXPECT_EQ(tree.computeHeight(), 0u);
  EXPECT_EQ(tree.computeSurfaceAreaRatio(), 0.0);
  EXPECT_EQ(tree.computeMaximumBalance(), 0u);
  // A number that was never inserted gives an empty answer.
  EXPECT_TRUE(tree.query(7).empty());
}

TEST(AABBTree, touchingAndFlatBoxes) {
  struct Case {
    const char* name;
    double margin;
    QRectF first, second;
    bool reported;
  };
  // Contact alone is no overlap, and a box without height overlaps nothing, just as with
  // QRectF::intersects. A margin turns contact into a hit.
  const Case cases[] = {
      {"edge contact, no margin", 0.0, {0, 0, 1, 1}, {1, 0, 1, 1}, false},
      {"edge contact, margin 2", 2.0, {0, 0, 1, 1}, {1, 0, 1, 1}, true},
      {"corner contact, no margin", 0.0, {0, 0, 1, 1}, {1, 1, 1, 1}, false},
      {"overlap", 0.0, {0, 0, 1, 1}, {0.5, 0.5, 1, 1}, true},
      {"flat box inside, no margin", 0.0, {0, 0, 4, 4}, {1, 1, 2, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AABBTree tree(c.margin, 2);
    tree.insertObject(0, c.first);
    tree.insertObject(1, c.second);
    EXPECT_EQ(tree.query(0),
              c.reported ? std::vector<unsigned int>{1} : std::vector<unsigned int>{});
    EXPECT_EQ(tree.query(1),
              c.reported ? std::vector<unsigned int>{0} : std::vector<unsigned int>{});
  }
}

TEST(AABBTree, updateReinsertsOnlyWhenTheBoxLeavesTheMargin) {
  AABBTree tree(1.0, 1);
  tree.insertObject(0, QRectF(0, 0, 2, 2));
  tree.insertObject(1, QRectF(10, 10, 2, 2));
  // With a margin of 1, object 0 is covered from -1 to 3 on both axes. The new box spans 0.5 to
  // 2.5, so nothing is reinserted and the result is false; the same box with the last argument
  // true is reinserted.
  EXPECT_FALSE(tree.updateObject(0, QRectF(0.5, 0.5, 2, 2), false));
  EXPECT_TRUE(tree.query(box(QRectF(10.5, 10.5, 1, 1))) == std::vector<unsigned int>{1});
  EXPECT_TRUE(tree.updateObject(0, QRectF(0.5, 0.5, 2, 2), true));
  EXPECT_TRUE(tree.updateObject(0, QRectF(10, 10, 1, 1), false));
  EXPECT_EQ(tree.query(1), std::vector<unsigned int>{0});
  // An unknown number is refused even when reinsertion is forced, and removing it changes nothing.
  EXPECT_FALSE(tree.updateObject(5, QRectF(0, 0, 1, 1), true));
  tree.removeObject(5);
  EXPECT_EQ(tree.numberOfObjects(), 2u);
}

// Boxes of random sizes against a brute-force search: after inserts alone,
// after a rebuild and after moves and removals the answers are the same sets.
TEST(AABBTree, queriesMatchABruteForceSearch) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> position(0.0, 1000.0);
  std::uniform_real_distribution<double> size(0.0, 60.0);
  const unsigned int n = 700;
  std::vector<QRectF> boxes;
  AABBTree tree(0.0, 16);  // grows by doubling
  for (unsigned int i = 0; i < n; ++i) {
    // Each 50th box has no height. The plain search never reports such a box, so the tree must not
    // either.
    boxes.emplace_back(position(rng), position(rng), size(rng), i % 50 == 0 ? 0.0 : size(rng));
    tree.insertObject(i, boxes.back());
  }
  // The lambda reads boxes by reference, so it follows the later moves and removals.
  const auto expected = [&boxes](const QRectF& probe, unsigned int self) {
    std::vector<unsigned int> out;
    for (unsigned int i = 0; i < boxes.size(); ++i) {
      if (i != self && boxes[i].intersects(probe)) out.push_back(i);
    }
    return out;
  };
  const auto checkAll = [&](const char* stage) {
    SCOPED_TRACE(stage);
    for (unsigned int i = 0; i < boxes.size(); ++i) {
      // Removed objects are marked by a null rectangle and skipped as query subjects. As
      // candidates they drop out by themselves, since a null rectangle intersects nothing.
      if (boxes[i].isNull()) continue;
      EXPECT_EQ(sorted(tree.query(i)), expected(boxes[i], i)) << i;
    }
    const QRectF probe(400, 400, 150, 90);
    // The probe is no object, so self is a number that no index reaches.
    EXPECT_EQ(sorted(tree.query(box(probe))), expected(probe, 0xFFFFFFFFu));
  };
  checkAll("inserts");
  EXPECT_LE(tree.computeMaximumBalance(), 1u);
  EXPECT_EQ(tree.getHeight(), tree.computeHeight());

  tree.rebuild();
  checkAll("rebuild");
  // A binary tree with n leaves whose inner nodes have two children has n - 1 inner nodes: 700 +
  // 699 = 1399.
  EXPECT_EQ(tree.getNodeCount(), 2 * n - 1);
  EXPECT_EQ(tree.numberOfObjects(), n);
  EXPECT_LE(tree.computeMaximumBalance(), 1u);
  EXPECT_EQ(tree.getHeight(), tree.computeHeight());
  EXPECT_LE(tree.getHeight(), 10u);  // ceil(log2(700))
  EXPECT_GE(tree.computeSurfaceAreaRatio(), 1.0);

  for (unsigned int i = 0; i < n; i += 3) {
    boxes[i].translate(position(rng) / 10.0, -position(rng) / 10.0);
    // With margin 0 a box that moves at all leaves its stored box, so reinsertion need not be
    // forced.
    tree.updateObject(i, boxes[i], false);
  }
  checkAll("moves");
  for (unsigned int i = 1; i < n; i += 4) {
    tree.removeObject(i);
    // The entry is blanked, not erased, so that the index stays equal to the object number.
    boxes[i] = QRectF();
  }
  checkAll("removals");
  EXPECT_LE(tree.computeMaximumBalance(), 1u);
  tree.removeAll();
  EXPECT_EQ(tree.getNodeCount(), 0u);
  EXPECT_TRUE(tree.query(box(QRectF(0, 0, 2000, 2000))).empty());
}

TEST(AABBTree, rebuildOfOneOrNoObject) {
  AABBTree tree(0.0, 1);
  tree.rebuild();
  // The 2n - 1 node count does not cover an empty tree, which has 0 nodes; one object gives a
  // single leaf.
  EXPECT_EQ(tree.getNodeCount(), 0u);
  tree.insertObject(3, QRectF(0, 0, 1, 1));
  tree.rebuild();
  EXPECT_EQ(tree.getNodeCount(), 1u);
  EXPECT_EQ(tree.query(box(QRectF(0.5, 0.5, 1, 1))), std::vector<unsigned int>{3});
  EXPECT_TRUE(tree.query(3).empty());
}

}  // namespace
