/*
 * Checks how a Polygon stores its rings and how two small flag holders report. The rings sit in
 * one list with the outer ring first and the holes after it, so hole numbers start at 0 and -1
 * names the outer ring. Polygons are filled through push_back and set, then read back through
 * path, boundingBox and toStdVector. The state tests cover when a hole index can be read back and
 * how a mask of several flags is matched.
 */
#include "domain/common/planargeometry/Polygon.h"
#include "domain/common/planargeometry/PolygonStates.h"

#include <gtest/gtest.h>

namespace {

using data::geometry::Polygon;
using data::geometry::PolygonChangeStates;
using data::geometry::PolygonValidStates;

// Points lie on a parabola, at offset + i and offset + i * i, so rings of different length or
// offset differ. For example ring(3, 10) gives (10,10), (11,11), (12,14), which fits the box
// QRectF(10, 10, 2, 4).
std::vector<QPointF> ring(int points, double offset = 0.0) {
  std::vector<QPointF> out;
  for (int i = 0; i < points; ++i) out.emplace_back(offset + i, offset + i * i);
  return out;
}

TEST(Polygon, newPolygonIsEmptyWhateverItsCapacity) {
  const Polygon polygon(3);
  EXPECT_TRUE(polygon.empty());
  EXPECT_EQ(polygon.holesCount(), 0);
  EXPECT_FALSE(polygon.valid());
  EXPECT_TRUE(polygon.toStdVector().empty());
}

TEST(Polygon, validNeedsAnOuterRingOfThreePoints) {
  Polygon two;
  two.push_back(ring(2), QRectF(0, 0, 1, 1));
  EXPECT_FALSE(two.valid());
  Polygon three;
  three.push_back(ring(3), QRectF(0, 0, 2, 4));
  EXPECT_TRUE(three.valid());
  EXPECT_EQ(three.holesCount(), 0);
}

TEST(Polygon, ringIndexMinusOneIsTheOuterRing) {
  Polygon polygon;
  polygon.push_back(ring(4, 0), QRectF(0, 0, 3, 9));
  polygon.push_back(ring(3, 10), QRectF(10, 10, 2, 4));
  polygon.push_back(ring(5, 20), QRectF(20, 20, 4, 16));
  EXPECT_EQ(polygon.holesCount(), 2);
  // Hole 1 is the third ring pushed, as position 0 of the list belongs to the outer ring.
  EXPECT_EQ(polygon.path(1), ring(5, 20));
  EXPECT_EQ(polygon.path(-1), ring(4, 0));
  EXPECT_EQ(polygon.boundingBox(-1), QRectF(0, 0, 3, 9));
  EXPECT_EQ(polygon.boundingBox(0), QRectF(10, 10, 2, 4));
  ASSERT_EQ(polygon.toStdVector().size(), 3u);
  EXPECT_EQ(polygon.toStdVector()[1], ring(3, 10));

  // Replaces hole 0 together with its box; the hole count must stay at 2.
  polygon.set(ring(6, 30), QRectF(30, 30, 5, 25), 0);
  EXPECT_EQ(polygon.path(0), ring(6, 30));
  EXPECT_EQ(polygon.boundingBox(0), QRectF(30, 30, 5, 25));
  EXPECT_EQ(polygon.holesCount(), 2);
}

TEST(Polygon, removeHolesKeepsTheOuterRing) {
  Polygon three;
  // The 1 by 1 boxes are smaller than the rings, which span 2 by 4. The check on boundingBox(-1)
  // below therefore shows that the box handed in is returned, not one worked out from the points.
  for (int i = 0; i < 3; ++i) three.push_back(ring(3, i), QRectF(i, i, 1, 1));
  three.removeHoles();
  EXPECT_EQ(three.holesCount(), 0);
  ASSERT_EQ(three.toStdVector().size(), 1u);
  EXPECT_EQ(three.boundingBox(-1), QRectF(0, 0, 1, 1));

  Polygon one;
  one.push_back(ring(3), QRectF(0, 0, 2, 4));
  one.removeHoles();
  EXPECT_EQ(one.toStdVector().size(), 1u);
  EXPECT_EQ(one.path(-1), ring(3));

  Polygon none;
  none.removeHoles();
  EXPECT_TRUE(none.empty());
}

TEST(PolygonChangeStates, holeIndexIsMinusOneWhenEverythingMoved) {
  PolygonChangeStates both;
  both.set(PolygonChangeStates::OuterPathMoved, true);
  both.set(PolygonChangeStates::HoleMoved, true);
  // The index is stored while both move flags are set, yet it reads as -1, because no single hole
  // stands for a move of the whole polygon.
  both.setHoleIndex(2);
  EXPECT_TRUE(both.allPositionChanged());
  EXPECT_EQ(both.holeIndex(), -1);

  PolygonChangeStates hole;
  hole.set(PolygonChangeStates::HoleMoved, true);
  hole.setHoleIndex(2);
  EXPECT_FALSE(hole.allPositionChanged());
  EXPECT_EQ(hole.holeIndex(), 2);

  hole.set(PolygonChangeStates::HoleMoved, false);
  EXPECT_FALSE(hole.isSet(PolygonChangeStates::HoleMoved));
  EXPECT_EQ(PolygonChangeStates().holeIndex(), -1);
}

TEST(PolygonChangeStates, isSetMeansAnyFlagOfTheMask) {
  PolygonChangeStates states;
  states.set(PolygonChangeStates::OuterPathChanged, true);
  states.set(PolygonChangeStates::HolesChanged, true);
  EXPECT_TRUE(states.isSet(PolygonChangeStates::OuterPathChanged));
  // One shared flag is enough: HolesChanged is set, OuterPathMoved is not, and the mask of both
  // still matches.
  EXPECT_TRUE(
      states.isSet(PolygonChangeStates::OuterPathMoved | PolygonChangeStates::HolesChanged));
  EXPECT_FALSE(states.isSet(PolygonChangeStates::OuterPathMoved | PolygonChangeStates::HoleMoved));
  // An empty mask shares no flag with the state, so it gives false even though two flags are set.
  EXPECT_FALSE(states.isSet(PolygonChangeStates::States()));
}

TEST(PolygonValidStates, defaultIsValidAndAFlagMakesItInvalid) {
  PolygonValidStates states;
  EXPECT_TRUE(states.isValid());
  EXPECT_EQ(states.holeIndex(), -1);
  states.set(PolygonValidStates::HoleInvalid, true);
  states.setHoleIndex(1);
  EXPECT_FALSE(states.isValid());
  EXPECT_TRUE(states.isSet(PolygonValidStates::HoleInvalid));
  EXPECT_FALSE(states.isSet(PolygonValidStates::States()));
  EXPECT_EQ(states.holeIndex(), 1);
}

}  // namespace
