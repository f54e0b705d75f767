/*
 * Checks the sweep-line search for crossing edges from its parts up to the whole. Rings become
 * numbered edges, each edge gives a LEFT and a RIGHT event, and the queue hands the events out in
 * order. The sweep line keeps the active segments sorted and linked to their neighbours, and the
 * checker reports whether two edges meet. The order of events and segments matters most, since the
 * neighbour links depend on it.
 */
#include "domain/common/planargeometry/SweepLine.h"

#include "domain/common/planargeometry/GeometryUtils.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using data::geometry::Event;
using data::geometry::Segment;
using helpers::geometry::SweepLine;

// Leaves the neighbour links unset, so a segment made here can be compared and intersected without
// being on a sweep line.
std::shared_ptr<Segment> segment(std::uint64_t edge, QPointF left, QPointF right) {
  auto s = std::make_shared<Segment>();
  s->edge = edge;
  s->left = left;
  s->right = right;
  return s;
}

TEST(GeometryUtils, xyorderAndRingIndex) {
  using helpers::utils::xyorder;
  EXPECT_EQ(xyorder({1, 2}, {1, 2}), 0);
  EXPECT_EQ(xyorder({1, 2}, {1, 3}), -1);
  EXPECT_EQ(xyorder({2, 0}, {1, 5}), 1);
  // An index equal to the ring's size wraps to 0, which leads from the last point back to the
  // first.
  EXPECT_EQ(helpers::utils::toRingIndex(5, 5), 0u);
  EXPECT_EQ(helpers::utils::toRingIndex(4, 5), 4u);
}

TEST(GeometryUtils, sampleLineWalksTheCrossedCells) {
  struct Case {
    const char* name;
    Eigen::Vector2d p0, p1;
    std::vector<Eigen::Vector2i> cells;
  };
  // A cell is named by its lower corner. In "shallow" the line rises 2 over 3: it crosses x=1 at
  // y=0.83, y=1 at x=1.25, x=2 at y=1.5, y=2 at x=2.75 and x=3 at y=2.17, which gives the five
  // steps listed. Passing exactly through a corner goes straight to the diagonal cell, without a
  // side cell in between.
  const Case cases[] = {
      {"along x", {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"through corners", {0.5, 0.5}, {2.5, 2.5}, {{0, 0}, {1, 1}, {2, 2}}},
      {"one cell", {0.2, 0.3}, {0.7, 0.9}, {{0, 0}}},
      {"shallow", {0.5, 0.5}, {3.5, 2.5}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}}},
      {"backwards", {2.5, 0.5}, {0.5, 0.5}, {{2, 0}, {1, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(helpers::utils::sampleLine(c.p0, c.p1), c.cells);
  }
}

TEST(Event, sameTypeOrSameEdgeAtOnePointCompareEqual) {
  // All four events share the point (1,1), so only type and edge can decide. LEFT comes before
  // RIGHT for different edges, while one edge's own two events compare equal.
  const Event leftOfOne{1, Event::LEFT, {1, 1}, {2, 2}};
  const Event rightOfTwo{2, Event::RIGHT, {1, 1}, {0, 0}};
  const Event leftOfThree{3, Event::LEFT, {1, 1}, {3, 0}};
  const Event rightOfOne{1, Event::RIGHT, {1, 1}, {1, 1}};
  EXPECT_LT(leftOfOne, rightOfTwo);
  EXPECT_GT(rightOfTwo, leftOfOne);
  EXPECT_EQ(leftOfOne, leftOfThree);
  EXPECT_EQ(leftOfOne, rightOfOne);
  // The smaller x decides first, so a RIGHT event at x=0 precedes a LEFT event at x=1.
  EXPECT_LT((Event{9, Event::RIGHT, {0, 5}, {1, 1}}), leftOfOne);
}

TEST(Segment, order) {
  const auto a = segment(1, {0, 0}, {4, 0});
  EXPECT_EQ(a->cmp(*a), 0);
  // the same endpoints within the fuzzy tolerance: by edge index
  const auto twin = segment(2, {1e-13, 0}, {4, 0});
  EXPECT_LT(*a, *twin);
  EXPECT_GT(*twin, *a);
  // The edge number alone makes two segments equal, even when their endpoints are far apart.
  EXPECT_TRUE(*segment(1, {9, 9}, {10, 10}) == *a);

  const auto above = segment(3, {1, 1}, {5, 1});
  EXPECT_LT(*a, *above);
  EXPECT_TRUE(a->isBelow(*above));
  EXPECT_FALSE(above->isBelow(*a));
  // a vertical segment is below one that starts on its line above its lower end
  const auto vertical = segment(4, {2, 0}, {2, 3});
  const auto starting = segment(5, {2, 1}, {3, 1});
  EXPECT_LT(*vertical, *starting);
  const auto nan = segment(6, {std::numeric_limits<double>::quiet_NaN(), 0}, {1, 1});
  // NaN compares false with everything, so cmp must still end in a definite result; 1 is the one
  // expected here.
  EXPECT_EQ(nan->cmp(*a), 1);
  EXPECT_EQ(a->toQString(), QStringLiteral("edge: 1 leftMost: (0|0) leftRight: (4|0)"));
}

TEST(SweepLine, pairTest) {
  struct Case {
    const char* name;
    QPointF a0, a1, b0, b1;
    bool intersect;
  };
  // Touching counts as intersecting, and so do collinear segments with a gap between them. In
  // "lines cross outside" the lines y=x and x+y=3 meet at (1.5,1.5), beyond the end of both
  // segments, so the answer is false.
  const Case cases[] = {
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
      {"apart", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false},
      {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, true},
      {"shared endpoint", {0, 0}, {1, 0}, {1, 0}, {2, 5}, true},
      {"endpoint on the other", {0, 0}, {2, 0}, {1, 0}, {1, 3}, true},
      {"lines cross outside", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false},
  };
  const SweepLine line;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(line.intersect(segment(1, c.a0, c.a1), segment(2, c.b0, c.b1)), c.intersect);
  }
  EXPECT_FALSE(line.intersect(segment(1, {0, 0}, {1, 1}), nullptr));
}

TEST(SweepLine, addLinksNeighboursAndRemoveRelinksThem) {
  SweepLine line;
  const Event low{0, Event::LEFT, {0, 0}, {10, 0}};
  const Event middle{1, Event::LEFT, {1, 5}, {10, 5}};
  const Event high{2, Event::LEFT, {2, 9}, {10, 9}};
  // The middle segment is added last, so it has to be put between two segments that are already
  // linked to each other, and both old links must change.
  const auto s0 = line.add(&low);
  const auto s2 = line.add(&high);
  const auto s1 = line.add(&middle);
  EXPECT_EQ(s1->below, s0);
  EXPECT_EQ(s1->above, s2);
  EXPECT_EQ(s0->above, s1);
  EXPECT_EQ(s2->below, s1);
  EXPECT_EQ(line.find(&middle), s1);
  // an equal segment is handed back unlinked
  const auto again = line.add(&middle);
  EXPECT_NE(again, s1);
  EXPECT_FALSE(again->above || again->below);

  // Removing the middle one must join its two neighbours again, or the line would still lead to a
  // segment that has left it.
  line.remove(s1);
  EXPECT_EQ(s0->above, s2);
  EXPECT_EQ(s2->below, s0);
  EXPECT_EQ(line.find(&middle), nullptr);
  EXPECT_EQ(line.add(nullptr), nullptr);
}

// Neighbours link each other through shared handles; a sweep line that ends
// with segments on it (a search that stopped early) must not leak them.
TEST(SweepLine, segmentsLeftOnTheLineAreFreed) {
  // Weak pointers watch the segments without keeping them alive. The two segments hold each other
  // through above and below, a cycle that shared pointers alone would not free.
  std::weak_ptr<Segment> first;
  std::weak_ptr<Segment> second;
  {
    SweepLine line;
    const Event a{0, Event::LEFT, {0, 0}, {10, 0}};
    const Event b{1, Event::LEFT, {1, 5}, {10, 5}};
    first = line.add(&a);
    second = line.add(&b);
    // Shows that the segment lived while the line did, so its expiry after the block is due to the
    // line's end.
    ASSERT_FALSE(first.expired());
  }
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(second.expired());
}

TEST(SegmentsIntersectionChecker, findsCrossingsOfAnyTwoEdges) {
  struct Case {
    const char* name;
    std::vector<std::vector<QPointF>> rings;
    bool intersects;
  };
  // A ring of two points is closed into an edge there and an edge back over the same points. These
  // two overlap, so a single such ring is enough for a hit; rings with fewer than two points give
  // no edges.
  const Case cases[] = {
      {"nothing", {}, false},
      {"rings under two points", {{{0, 0}}, {}}, false},
      {"two crossing lines", {{{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}}, true},
      {"two apart lines", {{{0, 0}, {2, 0}}, {{0, 1}, {2, 1}}}, true},  // each ring's two edges
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Deriving gives the test access to m_queue, which has to be filled before intersects() is
    // called.
    struct Checker : services::geometry::SegmentsIntersectionChecker {
      explicit Checker(const std::vector<std::vector<QPointF>>& rings) {
        m_queue.setPolygons(rings);
      }
    } checker(c.rings);
    EXPECT_EQ(checker.intersects(), c.intersects);
  }
}

TEST(EventQueue, closesEachRingAndMapsEdgesToRings) {
  helpers::geometry::EventQueue queue;
  // Edge numbers run on across the rings: 0 to 2 for the triangle, 3 and 4 for the last ring. The
  // single point uses up no edge number but keeps its ring index, so edges 3 and 4 map to ring 2.
  // Five edges with two events each make the ten expected below.
  queue.setPolygons({{{0, 0}, {4, 0}, {0, 3}}, {{1, 1}}, {{5, 5}, {6, 6}}});
  std::vector<Event> events;
  while (const Event* e = queue.next()) events.push_back(*e);
  ASSERT_EQ(events.size(), 10u);  // three edges, none, two edges
  for (std::size_t i = 1; i < events.size(); ++i) EXPECT_LE(events[i - 1], events[i]);
  EXPECT_EQ(queue.mapEdgeToPolygon().value(2), 0u);
  EXPECT_EQ(queue.mapEdgeToPolygon().value(3), 2u);
  EXPECT_EQ(queue.mapEdgeToPolygon().value(4), 2u);
  EXPECT_EQ(queue.next(), nullptr);
  // An exhausted queue can be filled again and then yields events from the new ring.
  queue.setPolygon({{0, 0}, {1, 1}});
  EXPECT_NE(queue.next(), nullptr);
}

}  // namespace
