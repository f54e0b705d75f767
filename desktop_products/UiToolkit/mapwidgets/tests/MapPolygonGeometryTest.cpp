// One polygon's render geometry: what update() fills for rings, holes and
// validity flags, and the background fill triangulation on real pool threads
// (newest ring set only, stale results dropped, stop on destruction).

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

#include "UiToolkit/mapwidgets/MapPolygonGeometry.h"

namespace mapwidgets {
namespace {

using data::geometry::Polygon;
using data::geometry::PolygonChangeStates;
using data::geometry::PolygonValidStates;

// An upper limit only: the waits end as soon as their condition holds.
constexpr int kWaitMs = 10000;

QRectF boxOf(const std::vector<QPointF>& ring) {
  QRectF box;
  // The tiny size matters: QRectF treats a rectangle of zero width and height as null, and
  // united() ignores it, so bare points would leave the box empty.
  for (const QPointF& p : ring) box = box.united(QRectF(p, QSizeF(1e-9, 1e-9)));
  return box;
}

Polygon polygonOf(const std::vector<std::vector<QPointF>>& rings) {
  // The first ring is the outer one and the rest are holes, hence the count less one. The list
  // needs at least one ring.
  Polygon polygon(static_cast<int>(rings.size()) - 1);
  for (const auto& ring : rings) polygon.push_back(ring, boxOf(ring));
  return polygon;
}

// A regular n-gon of radius r around c, clockwise on the map.
std::vector<QPointF> ngon(int n, QPointF c, double r) {
  std::vector<QPointF> ring;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    ring.emplace_back(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
  }
  return ring;
}

const std::vector<QPointF> kTriangle = {{0, 0}, {10, 0}, {5, 10}};
// Lies wholly inside the triangle, which spans x from 1 to 9 at y = 2 and from 2 to 8 at y = 4.
const std::vector<QPointF> kSquareHole = {{4, 2}, {6, 2}, {6, 4}, {4, 4}};

class MapPolygonGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    geometry = std::make_unique<MapPolygonGeometry>();
    geometry->setGeoBoundingBox(QGeoRectangle(QGeoCoordinate(1, 0), QGeoCoordinate(0, 1)));
    // The polygon's box from 0 to 1 degrees lies well inside this view. Without it the polygon
    // might count as invisible, and update() empties those.
    geometry->updateVisibility(QGeoRectangle(QGeoCoordinate(10, -10), QGeoCoordinate(-10, 10)),
                               QSize(800, 600), 3);
    ASSERT_TRUE(geometry->isVisible());
  }

  std::size_t fillIndexCount() {
    // The triangulation runs on a pool thread, so the index count is read under the geometry's
    // lock.
    geometry->lockForUpdating();
    const std::size_t n = geometry->filling().indices().size();
    geometry->unlockForUpdating();
    return n;
  }
  bool waitForFillIndices(std::size_t expected) {
    // Keeps handling events between checks, so results queued for this thread can arrive.
    return QTest::qWaitFor([&] { return fillIndexCount() == expected; }, kWaitMs);
  }

  std::unique_ptr<MapPolygonGeometry> geometry;
};

// Seven points with one hole give 7 - 2 + 2 = 7 triangles, or 21 indices. The outer ring alone
// would give 3, so the count shows that the hole was cut out.
TEST_F(MapPolygonGeometryTest, triangleWithSquareHole) {
  geometry->update(polygonOf({kTriangle, kSquareHole}), PolygonValidStates());
  EXPECT_EQ(geometry->filling().vertices().size(), 7u);
  EXPECT_EQ(geometry->holesFilling().numberOfVertices(), 4u);
  // A hole of four points fills with two triangles.
  EXPECT_EQ(geometry->holesFilling().numberOfIndices(), 6u);
  EXPECT_EQ(geometry->borders().size(), 2u);
  EXPECT_FALSE(geometry->geometryIsDirty());
  // Outer ring and hole triangulated together: 7 points, one hole.
  ASSERT_TRUE(waitForFillIndices(3 * (7 - 2 + 2)));
  EXPECT_TRUE(geometry->filling().dirtyState() & states::IndicesDirty);
}

TEST_F(MapPolygonGeometryTest, invalidHoleHasNoFillAndNoCutOut) {
  PolygonValidStates valid;
  valid.set(PolygonValidStates::HoleInvalid, true);
  valid.setHoleIndex(0);
  geometry->update(polygonOf({kTriangle, kSquareHole}), valid);
  EXPECT_EQ(geometry->filling().vertices().size(), 3u);
  const auto& holeVertices = geometry->holesFilling().holeVertices(0);
  ASSERT_EQ(holeVertices.size(), 4u);
  // The four vertices stay in place but collapse to one point, so their triangles cover no area.
  for (const QPointF& p : holeVertices) EXPECT_EQ(p, holeVertices.front());
  // The border is still built, with 8 vertices for each of the hole's 4 points.
  EXPECT_EQ(geometry->borders().holeBorderVertices(0).size(), 32);
  ASSERT_TRUE(waitForFillIndices(3));
}

TEST_F(MapPolygonGeometryTest, invalidOuterRingLeavesTheFillEmptyAndKeepsBorders) {
  const PolygonValidStates::State flags[] = {PolygonValidStates::OuterPathInvalid,
                                             PolygonValidStates::PolygonInvalid};
  for (const auto flag : flags) {
    SCOPED_TRACE(flag);
    // update() clears this flag, so the second round has to set it again to get a full rebuild.
    geometry->setGeometryIsDirty(true);
    PolygonValidStates valid;
    valid.set(flag, true);
    geometry->update(polygonOf({kTriangle, kSquareHole}), valid);
    // With only the outer path invalid, vertices may remain; what counts is that no indices
    // follow.
    EXPECT_TRUE(geometry->filling().vertices().empty() ||
                flag == PolygonValidStates::OuterPathInvalid);
    EXPECT_EQ(geometry->borders().numberOfVertices(), 24u + 32u);
    // No result is expected, so there is nothing to wait for; the pause gives an unwanted one time
    // to show.
    QTest::qWait(50);
    EXPECT_EQ(fillIndexCount(), 0u);
  }
}

TEST_F(MapPolygonGeometryTest, holeOfTwoPointsIsIgnored) {
  geometry->update(polygonOf({kTriangle, {{4, 2}, {6, 2}}}), PolygonValidStates());
  EXPECT_EQ(geometry->holesFilling().numberOfVertices(), 0u);
  // The hole keeps its place at index 0, with an empty border, so the indices of other holes would
  // not shift.
  EXPECT_EQ(geometry->borders().holeBorderVertices(0).size(), 0);
  EXPECT_EQ(geometry->filling().vertices().size(), 3u);
  ASSERT_TRUE(waitForFillIndices(3));
}

TEST_F(MapPolygonGeometryTest, movingOneVertexKeepsTheBorderIndices) {
  geometry->update(polygonOf({kTriangle}), PolygonValidStates());
  ASSERT_TRUE(waitForFillIndices(3));
  // Clears the marks of the first build, so that the states checked below come from the move
  // alone.
  geometry->borders().resetDirty();
  geometry->holesFilling().resetDirty();

  PolygonChangeStates moved;
  moved.set(PolygonChangeStates::OuterPathMoved, true);
  geometry->initUpdateStates(moved);
  // A moved vertex can call for different triangles, so the fill's indices are renewed. The border
  // joins the same neighbours as before and needs new vertices only.
  EXPECT_TRUE(geometry->isUpdateStateSet(MapPolygonGeometry::UpdateFillingIndices));
  EXPECT_FALSE(geometry->isUpdateStateSet(MapPolygonGeometry::UpdateOuterBorder));
  geometry->update(polygonOf({{{0, 0}, {11, 0}, {5, 10}}}), PolygonValidStates());
  EXPECT_EQ(geometry->borders().dirtyState(), states::VerticesDirty);
  // Still 12 indices for each of the 3 points.
  EXPECT_EQ(geometry->borders().numberOfIndices(), 36u);
  EXPECT_EQ(geometry->filling().dirtyState(), states::IndicesDirty | states::VerticesDirty);
  ASSERT_TRUE(waitForFillIndices(3));
}

TEST_F(MapPolygonGeometryTest, invisibleOrInvalidPolygonIsEmptied) {
  struct Case {
    bool visible;
    std::vector<QPointF> outer;
    bool rebuildPending;
  };
  // A polygon out of view stays dirty, so that it is built once it comes into view. A ring of two
  // points has nothing left to build and ends up not dirty.
  const Case cases[] = {{false, kTriangle, true}, {true, {{0, 0}, {1, 1}}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visible);
    geometry->update(polygonOf({kTriangle}), PolygonValidStates());
    ASSERT_TRUE(waitForFillIndices(3));
    if (!c.visible)
      geometry->updateVisibility(QGeoRectangle(QGeoCoordinate(60, 50), QGeoCoordinate(50, 60)),
                                 QSize(800, 600), 3);
    geometry->update(polygonOf({c.outer}), PolygonValidStates());
    EXPECT_EQ(geometry->filling().numberOfVertices(), 0u);
    EXPECT_EQ(geometry->borders().numberOfVertices(), 0u);
    EXPECT_EQ(geometry->geometryIsDirty(), c.rebuildPending);
    EXPECT_EQ(geometry->filling().dirtyState(), states::IndicesDirty | states::VerticesDirty);
    // Starts the next case with a new, visible geometry; the view set above would otherwise carry
    // over.
    SetUp();
  }
}

TEST_F(MapPolygonGeometryTest, onlyTheNewestRingSetEndsInTheFill) {
  // A large ring keeps the worker busy while newer, smaller ring sets arrive.
  const std::vector<QPointF> large = ngon(20000, {0, 0}, 100);
  QSignalSpy results(geometry.get(), &MapPolygonGeometry::geometryUpdated);
  geometry->update(polygonOf({large}), PolygonValidStates());
  for (int n = 3; n < 13; ++n) {
    // Forces a full rebuild each time, since the number of points changes.
    geometry->setGeometryIsDirty(true);
    geometry->update(polygonOf({ngon(n, {0, 0}, 10)}), PolygonValidStates());
  }
  // A 12-gon gives 10 triangles, so 30 indices. Each smaller polygon gives fewer, so the count
  // tells which ring set arrived.
  const std::size_t newest = 3 * (12 - 2);
  ASSERT_TRUE(waitForFillIndices(newest));
  QTest::qWait(200);  // nothing older may arrive after it
  EXPECT_EQ(fillIndexCount(), newest);
  // Larger indices would be left over from the ring of 20000 points.
  for (std::uint32_t index : geometry->filling().indices()) EXPECT_LT(index, 12u);
  // The waiting bound of 1: the large ring, then only the newest small one.
  EXPECT_LE(results.count(), 3);
}

TEST_F(MapPolygonGeometryTest, destructionStopsARunningTriangulation) {
  std::vector<std::vector<QPointF>> rings = {ngon(40000, {0, 0}, 100)};
  // Forty holes of radius 1 with centres 3 apart, from x = -60 to 57: they do not touch, and all
  // lie inside the outer ring.
  for (int i = 0; i < 40; ++i) rings.push_back(ngon(30, {-60.0 + 3 * i, 0}, 1));
  geometry->update(polygonOf(rings), PolygonValidStates());
  // Gives the worker time to start, so that destruction meets a running job.
  QTest::qWait(20);
  geometry.reset();  // returns once the worker has seen the stop flag
  // Getting here is the test; a destructor that hangs or crashes would not.
  SUCCEED();
}

}  // namespace
}  // namespace mapwidgets
