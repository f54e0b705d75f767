/*
 * Checks the optimizer that pushes labels apart, away from pins and into an allowed area, while
 * each label keeps its anchor. The tests own the boxes in a vector and hand the optimizer a list
 * that refers to them, so its steps show up directly in that vector. A run sets area, threshold
 * and step limit, then alternates the stop test with updatePosition. Forces and neighbour sets are
 * also tested by themselves, the latter against a peer script.
 */
#include "domain/common/planargeometry/BBoxesPositionOptimizer.h"

#include "domain/common/planargeometry/testing/RandomLabels.h"
#include "domain/common/planargeometry/tests/Peers.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

namespace {

using data::optimizer::BoundingBox;
using helpers::optimizer::BBoxesPositionOptimizer;
using Part = BBoxesPositionOptimizer::BBoxPartSpecifier;

using planargeometry::testing::pinFor;
using planargeometry::testing::randomLabels;
using planargeometry::testing::references;

// As the map export runs it.
int runToEnd(BBoxesPositionOptimizer& optimizer, const QRectF& area) {
  // The settings go in before the first stop test, since that test already uses the step limit and
  // the threshold.
  optimizer.setAllowedArea(area);
  optimizer.setEpsilon(0.15);
  optimizer.setMaxIterations(5000);
  while (!optimizer.isFinishedWithAdaptivTresh()) optimizer.updatePosition();
  // The count tells whether the run settled early or used up its 5000 steps.
  return optimizer.iteration();
}

// Sums the common area over pairs, so a spot covered by three boxes counts three times. That is
// enough to compare the crowding of a scene before and after a run.
double summedOverlap(const std::vector<BoundingBox>& boxes) {
  std::vector<QRectF> rects;
  for (const BoundingBox& box : boxes) rects.push_back(box.rect());
  std::sort(rects.begin(), rects.end(),
            [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
  double sum = 0.0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    // The list is sorted by left edge, so the first box that starts at or beyond the right edge of
    // box i ends the search: later ones start no further left.
    for (std::size_t j = i + 1; j < rects.size() && rects[j].left() < rects[i].right(); ++j) {
      // Boxes that share an x range but not a y range give an empty rectangle here and add 0.
      const QRectF common = rects[i] & rects[j];
      sum += common.width() * common.height();
    }
  }
  return sum;
}

TEST(BoundingBox, anchorIsTheBottomMiddleAndStays) {
  BoundingBox box(QPointF(10.5, 20), QSize(30, 8));
  // Bottom middle of the start rectangle: 10.5 + 30 / 2 = 25.5 and 20 + 8 = 28.
  EXPECT_EQ(box.anchorPoint(), QPointF(25.5, 28));
  EXPECT_EQ(box.forbiddenArea(), QRectF(0, 0, 0, 0));
  box.setForbiddenArea(QRectF(1, 2, 3, 4));
  // Moving shifts the rectangle and its centre, while anchor and forbidden area remain where they
  // were. The distance between centre and anchor thus shows how far a label has drifted.
  box.translate(QPointF(-4, 6));
  EXPECT_EQ(box.rect(), QRectF(6.5, 26, 30, 8));
  EXPECT_EQ(box.center(), QPointF(21.5, 30));
  EXPECT_EQ(box.anchorPoint(), QPointF(25.5, 28));
  EXPECT_EQ(box.forbiddenArea(), QRectF(1, 2, 3, 4));
}

TEST(BBoxesPositionOptimizer, partsAndTheirNumbers) {
  std::vector<BoundingBox> boxes{BoundingBox(QPointF(0, 0), QSize(10, 4)),
                                 BoundingBox(QPointF(100, 0), QSize(10, 4))};
  boxes[1].setForbiddenArea(QRectF(101, 2, 8, 8));
  // The list refers to the elements of boxes, so the vector must outlive the optimizer and must
  // not grow from here on.
  const auto list = references(boxes);
  const BBoxesPositionOptimizer optimizer(list);
  // Parts are numbered through, box by box, and a forbidden area gets a number only if it is set.
  // Box 0 takes 0 to 2 and box 1 takes 3 to 6, so a box with a pin shifts the numbers of the boxes
  // after it.
  const Part expected[] = {{0, Part::RECT_WITH_ANCHOR}, {0, Part::RECT}, {0, Part::ANCHOR},
                           {1, Part::RECT_WITH_ANCHOR}, {1, Part::RECT}, {1, Part::ANCHOR},
                           {1, Part::FORBIDDEN_AREA}};
  for (unsigned int id = 0; id < 7; ++id) EXPECT_TRUE(optimizer.partOf(id) == expected[id]) << id;
  // The anchor (5, 4) is a point; its part is a 2 x 2 square around it.
  EXPECT_EQ(optimizer.getBoundingBox({0, Part::ANCHOR}), QRectF(4, 3, 2, 2));
  // Label and anchor square joined: the square reaches down to y = 5, one below the label's bottom
  // edge at 4.
  EXPECT_EQ(optimizer.getBoundingBox({0, Part::RECT_WITH_ANCHOR}), QRectF(0, 0, 10, 5));
  EXPECT_EQ(optimizer.getBoundingBox({1, Part::FORBIDDEN_AREA}), QRectF(101, 2, 8, 8));
  // the parts of box 1 are near it, box 0's are 90 px away
  std::vector<unsigned int> near = optimizer.neighbours(1);
  std::sort(near.begin(), near.end());
  // Neighbours are part numbers, not box numbers. The box's own label, number 4, is left out, but
  // its other parts are included, so the force code has to deal with them.
  EXPECT_EQ(near, (std::vector<unsigned int>{3, 5, 6}));
}

TEST(BBoxesPositionOptimizer, centredLoneLabelStaysAndFinishes) {
  // The label's centre is (50, 50), the centre of the area, so opposite edges push equally and the
  // forces cancel.
  std::vector<BoundingBox> boxes{BoundingBox(QPointF(40, 45), QSize(20, 10))};
  const auto list = references(boxes);
  BBoxesPositionOptimizer optimizer(list);
  optimizer.setAllowedArea(QRectF(0, 0, 100, 100));
  // No step has been made yet, so a displacement of zero must not count as finished.
  EXPECT_FALSE(optimizer.isFinishedWithAdaptivTresh());
  optimizer.updatePosition();
  EXPECT_EQ(optimizer.maxDisplacement(), 0.0);
  EXPECT_EQ(boxes[0].rect(), QRectF(40, 45, 20, 10));
  EXPECT_TRUE(optimizer.isFinishedWithAdaptivTresh());
}

TEST(BBoxesPositionOptimizer, oneStepBringsBoxesInside) {
  struct Case {
    const char* name;
    QRectF start;
    QRectF end;  // empty: anywhere inside
  };
  const QRectF area(0, 0, 200, 100);
  const Case cases[] = {
      {"past the left edge", {-15, 40, 30, 10}, {}},
      {"past the bottom right corner", {190, 95, 30, 10}, {}},
      {"wider than the area", {-20, 10, 300, 10}, {-100, 10, 300, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // BoundingBox takes an integer size, hence the casts; the sizes in the table are whole
    // numbers.
    std::vector<BoundingBox> boxes{
        BoundingBox(c.start.topLeft(), QSize(int(c.start.width()), int(c.start.height())))};
    const auto list = references(boxes);
    BBoxesPositionOptimizer optimizer(list);
    optimizer.setAllowedArea(area);
    optimizer.updatePosition();
    const QRectF r = boxes[0].rect();
    // A default QRectF is empty and marks the cases in which any place inside will do.
    if (c.end.isEmpty()) {
      EXPECT_TRUE(area.contains(r)) << r.x() << ' ' << r.y();
    } else {
      // A label 300 wide cannot fit into 200, so it is lined up with the right edge and its left
      // edge ends at 200 - 300 = -100. Vertically it fits and must lie inside.
      EXPECT_DOUBLE_EQ(r.right(), area.right());
      EXPECT_GE(r.top(), 0.0);
      EXPECT_LE(r.bottom(), area.bottom());
    }
  }
}

TEST(BBoxesPositionOptimizer, interObjectForces) {
  {
    SCOPED_TRACE("centres apart in x only: pushed along x, never by its own part");
    std::vector<BoundingBox> boxes{BoundingBox(QPointF(0, 0), QSize(40, 10)),
                                   BoundingBox(QPointF(10, 0), QSize(40, 10))};
    const auto list = references(boxes);
    const BBoxesPositionOptimizer optimizer(list);
    // The centres are (20, 5) and (30, 5), so box 0 is pushed left and box 1 right. The neighbour
    // sets include the box's own parts, which must not add a y component.
    const QPointF left = optimizer.interObjectForce(0, optimizer.neighbours(0));
    const QPointF right = optimizer.interObjectForce(1, optimizer.neighbours(1));
    EXPECT_LT(left.x(), 0.0);
    EXPECT_GT(right.x(), 0.0);
    EXPECT_EQ(left.y(), 0.0);
    EXPECT_EQ(right.y(), 0.0);
    // the own label-with-anchor part alone gives nothing
    EXPECT_EQ(optimizer.interObjectForce(0, {0}), QPointF());
  }
  {
    SCOPED_TRACE("identical boxes push each other apart, one up and one down");
    std::vector<BoundingBox> boxes{BoundingBox(QPointF(5, 5), QSize(30, 10)),
                                   BoundingBox(QPointF(5, 5), QSize(30, 10))};
    const auto list = references(boxes);
    const BBoxesPositionOptimizer optimizer(list);
    // Equal centres give no direction to push in. The two must still get opposite ones, or they
    // would move together and never part.
    const QPointF first = optimizer.interObjectForce(0, optimizer.neighbours(0));
    const QPointF second = optimizer.interObjectForce(1, optimizer.neighbours(1));
    EXPECT_LT(first.y(), 0.0);
    EXPECT_GT(second.y(), 0.0);
  }
  {
    SCOPED_TRACE("own pin repels");
    std::vector<BoundingBox> boxes{BoundingBox(QPointF(0, 0), QSize(30, 10))};
    // The pin's centre is (15, 11) and the label's is (15, 5): same x, so the push is purely
    // vertical, and up means negative y.
    boxes[0].setForbiddenArea(QRectF(10, 6, 10, 10));
    const auto list = references(boxes);
    const BBoxesPositionOptimizer optimizer(list);
    const QPointF force = optimizer.interObjectForce(0, optimizer.neighbours(0));
    EXPECT_LT(force.y(), 0.0);  // up, away from the pin below the centre
    EXPECT_EQ(force.x(), 0.0);
  }
  {
    SCOPED_TRACE("another label's leader line of zero length");
    std::vector<BoundingBox> boxes{BoundingBox(QPointF(0, 0), QSize(30, 10)),
                                   BoundingBox(QPointF(20, 0), QSize(30, 10))};
    // The centre moves from (35, 5) to (35, 10), which is the anchor, as the anchor does not
    // follow the move.
    boxes[1].translate(QPointF(0, 5));  // its centre now on its anchor
    const auto list = references(boxes);
    const BBoxesPositionOptimizer optimizer(list);
    const QPointF force = optimizer.interObjectForce(0, {3});  // box 1's label-with-anchor
    // A leader without length has no direction; the force must come out as exactly zero and not as
    // NaN.
    EXPECT_EQ(force, QPointF());
  }
}

// Labels that start on one another, as a field's and a marker's at the same
// place, end apart, each near its start.
TEST(BBoxesPositionOptimizer, labelsStartingOnOneAnotherEndApart) {
  const QRectF area(0, 0, 400, 300);
  struct Case {
    const char* name;
    QPointF first, second;
  };
  // The points are top left corners. With a size of 60 x 20 the first box is centred on (210,
  // 150), the point the final distance is measured from.
  const Case cases[] = {{"the same place", {180, 140}, {180, 140}},
                        {"one pixel apart", {180, 140}, {181, 140}},
                        {"half a box apart", {180, 140}, {180, 145}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BoundingBox> boxes{BoundingBox(c.first, QSize(60, 20)),
                                   BoundingBox(c.second, QSize(60, 20))};
    const auto list = references(boxes);
    BBoxesPositionOptimizer optimizer(list);
    optimizer.setAllowedArea(area);
    optimizer.setEpsilon(0.15);
    optimizer.setMaxIterations(5000);
    while (!optimizer.isFinishedWithAdaptivTresh()) optimizer.updatePosition();
    // Rectangles that just touch do not intersect, so ending edge to edge passes.
    EXPECT_FALSE(boxes[0].rect().intersects(boxes[1].rect()))
        << boxes[0].rect().y() << " " << boxes[1].rect().y();
    for (const BoundingBox& box : boxes) EXPECT_LT(QLineF(box.center(), QPointF(210, 150)).length(), 60);
  }
}

TEST(BBoxesPositionOptimizer, stopThresholdLoosensInTheSecondHalf) {
  std::vector<BoundingBox> boxes;
  const auto list = references(boxes);
  BBoxesPositionOptimizer empty(list);
  // Without boxes a step still counts, and the largest displacement is 0.
  for (int i = 0; i < 3; ++i) empty.updatePosition();
  EXPECT_EQ(empty.iteration(), 3);
  EXPECT_EQ(empty.maxDisplacement(), 0.0);

  // a box in a corner keeps being pushed by the area's edges
  std::vector<BoundingBox> one{BoundingBox(QPointF(0, 0), QSize(20, 10))};
  const auto oneList = references(one);
  BBoxesPositionOptimizer optimizer(oneList);
  optimizer.setAllowedArea(QRectF(0, 0, 400, 100));
  optimizer.setMaxIterations(1000);
  // 600 of 1000 steps puts the run in the second half, where the adaptive threshold is above
  // epsilon.
  for (int i = 0; i < 600; ++i) optimizer.updatePosition();
  const double moved = optimizer.maxDisplacement();
  // The thresholds below are derived from this value, so it must not be zero.
  ASSERT_GT(moved, 0.0);
  // at step 600 of 1000 the threshold is 1.3 epsilon
  optimizer.setEpsilon(moved / 1.3 * 1.0001);
  // The threshold is 1.3 * moved / 1.3 * 1.0001, just above the last displacement, so the adaptive
  // test passes. The plain test compares with epsilon itself, about 0.77 of the displacement, and
  // does not.
  EXPECT_TRUE(optimizer.isFinishedWithAdaptivTresh());
  EXPECT_FALSE(optimizer.isFinished());
  optimizer.setEpsilon(moved / 1.3 * 0.9999);
  // Now the threshold is 0.9999 of the displacement, just below it. The two checks together pin
  // the factor to about one part in ten thousand.
  EXPECT_FALSE(optimizer.isFinishedWithAdaptivTresh());
  // The step count has reached the limit, which ends the run under both tests whatever the
  // displacement is.
  optimizer.setMaxIterations(600);
  EXPECT_TRUE(optimizer.isFinishedWithAdaptivTresh());
  EXPECT_TRUE(optimizer.isFinished());
}

TEST(BBoxesPositionOptimizer, zeroSizeBoxesStayWhereTheyAre) {
  // One box without width and one without height, both in reach of a normal label. The flat ones
  // must not move at all.
  std::vector<BoundingBox> boxes{BoundingBox(QPointF(50, 50), QSize(0, 10)),
                                 BoundingBox(QPointF(45, 45), QSize(20, 0)),
                                 BoundingBox(QPointF(48, 48), QSize(20, 10))};
  const auto list = references(boxes);
  BBoxesPositionOptimizer optimizer(list);
  optimizer.setAllowedArea(QRectF(0, 0, 200, 200));
  for (int i = 0; i < 50; ++i) optimizer.updatePosition();
  EXPECT_EQ(boxes[0].rect(), QRectF(50, 50, 0, 10));
  EXPECT_EQ(boxes[1].rect(), QRectF(45, 45, 20, 0));
  // A division by a zero size would show up here as an infinite or NaN coordinate.
  EXPECT_TRUE(std::isfinite(boxes[2].rect().x()) && std::isfinite(boxes[2].rect().y()));
  EXPECT_TRUE(std::isfinite(optimizer.maxDisplacement()));
}

TEST(BBoxesPositionOptimizer, loneLabelEndsClearOfItsPin) {
  std::vector<BoundingBox> boxes{BoundingBox(QPointF(300, 200), QSize(80, 18))};
  boxes[0].setForbiddenArea(pinFor(boxes[0]));
  // The label has to start on its pin, or the final check would prove nothing.
  ASSERT_TRUE(boxes[0].rect().intersects(boxes[0].forbiddenArea()));
  const auto list = references(boxes);
  BBoxesPositionOptimizer optimizer(list);
  runToEnd(optimizer, QRectF(0, 0, 800, 600));
  EXPECT_FALSE(boxes[0].rect().intersects(boxes[0].forbiddenArea()))
      << boxes[0].rect().x() << ' ' << boxes[0].rect().y();
  // The centre starts 9 px above the anchor, half the height of 18. The bound keeps the label from
  // escaping its pin by running far away.
  EXPECT_LT(QLineF(boxes[0].center(), boxes[0].anchorPoint()).length(), 60.0);
}

TEST(BBoxesPositionOptimizer, twoThousandLabelsSpreadInsideTheArea) {
  std::mt19937 rng(18);
  const QRectF area(0, 0, 4000, 3000);
  std::vector<BoundingBox> boxes = randomLabels(rng, 2000, area);
  // Measured before the run, since the optimizer moves these very boxes.
  const double before = summedOverlap(boxes);
  const auto list = references(boxes);
  BBoxesPositionOptimizer optimizer(list);
  const int steps = runToEnd(optimizer, area);
  const double after = summedOverlap(boxes);
  for (const BoundingBox& box : boxes) {
    ASSERT_TRUE(area.contains(box.rect())) << box.rect().x() << ' ' << box.rect().y();
  }
  // crowded labels keep nudging each other and run to the step limit; most
  // of the overlap is gone by then
  EXPECT_LT(after, 0.25 * before) << before << " -> " << after << " in " << steps << " steps";
}

// The tree's neighbour sets against GEOS's STRtree on the same boxes, each
// part grown by the tree's 2 px margin: for fresh labels and for labels that
// have moved away from their anchors.
TEST(BBoxesPositionOptimizer, neighboursEqualStrtreeQueries) {
  std::mt19937 rng(67);
  const QRectF area(0, 0, 2000, 1500);
  std::vector<BoundingBox> boxes = randomLabels(rng, 2000, area);
  // Both passes use the same vector: the 200 steps at the end of the first pass produce the moved
  // scene of the second.
  for (const char* stage : {"fresh", "moved"}) {
    SCOPED_TRACE(stage);
    const auto list = references(boxes);
    // A new optimizer per pass takes the boxes at their current positions.
    BBoxesPositionOptimizer optimizer(list);
    QTemporaryDir dir;
    const std::string boxesPath = dir.filePath("boxes.txt").toStdString();
    const std::string queriesPath = dir.filePath("queries.txt").toStdString();
    planargeometry::testing::writeTreeBoxes(optimizer, static_cast<int>(boxes.size()), boxesPath,
                                            queriesPath);
    bool ok = false;
    const std::string output =
        planargeometry::testing::runPeer("strtree_peer.py", {boxesPath, queriesPath}, ok);
    ASSERT_TRUE(ok) << "the peer needs python3-shapely";
    std::istringstream lines(output);
    std::size_t pairs = 0;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
      std::string line;
      // One line per box, in box order. Reading whole lines matters, because a box without
      // neighbours yields an empty line that reading number by number would skip.
      ASSERT_TRUE(std::getline(lines, line));
      std::istringstream numbers(line);
      std::vector<unsigned int> expected;
      for (unsigned int n = 0; numbers >> n;) expected.push_back(n);
      std::vector<unsigned int> found = optimizer.neighbours(i);
      // The tree's order is not fixed, so the result is sorted. The peer's numbers are used as
      // read and therefore have to arrive in ascending order.
      std::sort(found.begin(), found.end());
      EXPECT_EQ(found, expected) << "box " << i;
      pairs += found.size();
    }
    EXPECT_GT(pairs, boxes.size());  // the scene is crowded enough to mean something
    // Neighbour queries work without an area; it is needed for the steps that follow.
    optimizer.setAllowedArea(area);
    for (int step = 0; step < 200; ++step) optimizer.updatePosition();
  }
}

}  // namespace
