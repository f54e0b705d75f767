/*
 * Converts geographic polygons to planar ones and checks both results of a run: the rings with
 * their boxes, and the flags that say what differs from the run before. The flags compare with the
 * previous run of the same converter, so the order of runs within a test is part of what it
 * checks. Most tests use a mapping whose output can be read off the input, while the pole test
 * maps to the unit square instead. Ring index -1 stands for the outer path and 0 upwards for the
 * holes. The closing test checks the latitude clamp by itself, without a converter.
 */
#include "domain/common/planargeometry/GeoPolygonToPolygonConverter.h"

#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using data::geometry::PolygonChangeStates;
using helpers::geometry::GeoPolygonToPolygonConverter;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Longitude east, latitude north: a plain planar image that tests can read.
QPointF plain(const QGeoCoordinate& c) { return {c.longitude(), -c.latitude()}; }

// Does not clamp, so latitude 90 yields a NaN y here. The pole test depends on that: a finite
// result from the converter then has to come from its own clamping.
QPointF squareUnit(const QGeoCoordinate& c) {
  const auto unit = helpers::coordinates::latLngToSquareUnitEarthTopLeft(
      helpers::coordinates::geoCoordToLatLng(c));
  return {unit.x(), unit.y()};
}

// (lat, lon) is the north-west corner and size is in degrees. square(10, 0, 10) starts at latitude
// 10, longitude 0 and runs east first, so plain() makes it (0, -10), (10, -10), (10, 0), (0, 0).
// Vertex 1 is the north-east corner, the one that later edits replace.
QList<QGeoCoordinate> square(double lat, double lon, double size) {
  return {QGeoCoordinate(lat, lon), QGeoCoordinate(lat, lon + size),
          QGeoCoordinate(lat - size, lon + size), QGeoCoordinate(lat - size, lon)};
}

// The outer square covers latitudes 0 to 10. Hole i is one degree wide with its top at 9 - 3i, so
// three holes lie at 9 to 8, 6 to 5 and 3 to 2. A fourth would start at latitude 0 and leave the
// outer square.
QGeoPolygon polygonWithHoles(int holes) {
  QGeoPolygon polygon(square(10, 0, 10));
  for (int i = 0; i < holes; ++i) polygon.addHole(square(9 - 3 * i, 1, 1));
  return polygon;
}

// "Changed" goes with a different number of points or holes, "Moved" with equal counts at other
// positions. The hole index names a hole only if holes moved while the outer path stayed,
// otherwise it is -1.
struct Flags {
  bool outerChanged, outerMoved, holesChanged, holeMoved;
  int holeIndex;
};

void expectFlags(const PolygonChangeStates& states, const Flags& flags) {
  EXPECT_EQ(states.isSet(PolygonChangeStates::OuterPathChanged), flags.outerChanged);
  EXPECT_EQ(states.isSet(PolygonChangeStates::OuterPathMoved), flags.outerMoved);
  EXPECT_EQ(states.isSet(PolygonChangeStates::HolesChanged), flags.holesChanged);
  EXPECT_EQ(states.isSet(PolygonChangeStates::HoleMoved), flags.holeMoved);
  EXPECT_EQ(states.holeIndex(), flags.holeIndex);
}

class ConverterTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the first run of a test has no earlier
  // polygons to compare with.
  void SetUp() override { m_converter.setTransformation(plain); }

  void run(const QVector<QGeoPolygon>& polygons) {
    m_converter.setGeoPolygons(polygons);
    m_converter.process();
  }

  GeoPolygonToPolygonConverter m_converter;
};

TEST_F(ConverterTest, firstRunReportsNewRingsAndASecondNothing) {
  const QVector<QGeoPolygon> polygons{polygonWithHoles(0), polygonWithHoles(1)};
  EXPECT_FALSE(m_converter.isProcessed());
  run(polygons);
  EXPECT_TRUE(m_converter.isProcessed());
  ASSERT_EQ(m_converter.polygonChangeStates().size(), 2u);
  expectFlags(m_converter.polygonChangeStates()[0], {true, false, false, false, -1});
  // A polygon seen for the first time reports its holes as changed only if it has some, hence the
  // difference from the polygon above.
  expectFlags(m_converter.polygonChangeStates()[1], {true, false, true, false, -1});
  const auto& outer = m_converter.polygons()[1].path(-1);
  EXPECT_EQ(outer, (std::vector<QPointF>{{0, -10}, {10, -10}, {10, 0}, {0, 0}}));
  // Negating the latitude puts the northern edge at y = -10, so the box starts there and extends
  // 10 down to y = 0.
  EXPECT_EQ(m_converter.polygons()[1].boundingBox(-1), QRectF(0, -10, 10, 10));
  EXPECT_EQ(m_converter.polygons()[1].holesCount(), 1);

  // Equal input must clear the flags of the first run, not leave them standing.
  run(polygons);
  for (const auto& states : m_converter.polygonChangeStates()) {
    expectFlags(states, {false, false, false, false, -1});
  }
}

TEST_F(ConverterTest, editsReportWhatChanged) {
  struct Case {
    const char* name;
    std::function<void(QGeoPolygon&)> edit;
    Flags flags;
  };
  const Case cases[] = {
      {"outer vertex moved",
       [](QGeoPolygon& p) { p.replaceCoordinate(1, QGeoCoordinate(11, 10)); },
       {false, true, false, false, -1}},
      {"outer vertex inserted",
       [](QGeoPolygon& p) { p.insertCoordinate(1, QGeoCoordinate(11, 5)); },
       {true, false, false, false, -1}},
      {"hole 1 moved",
       [](QGeoPolygon& p) {
         // The copy has to be taken before removeHole(1), which shifts old hole 2 down to index 1.
         // The later holePath(1) therefore reads old hole 2, and the rebuilt polygon keeps the
         // order 0, edited 1, 2.
         auto hole = p.holePath(1);
         hole[0].setLongitude(1.5);
         p.removeHole(1);
         QGeoPolygon rebuilt(p.path());
         rebuilt.addHole(p.holePath(0));
         rebuilt.addHole(hole);
         rebuilt.addHole(p.holePath(1));
         p = rebuilt;
       },
       {false, false, false, true, 1}},
      {"holes 0 and 2 moved",
       [](QGeoPolygon& p) {
         QGeoPolygon rebuilt(p.path());
         for (int i = 0; i < 3; ++i) {
           auto hole = p.holePath(i);
           // Two holes move but there is room for one index; the expected value is 2, the higher
           // of them.
           if (i != 1) hole[0].setLongitude(1.5);
           rebuilt.addHole(hole);
         }
         p = rebuilt;
       },
       {false, false, false, true, 2}},
      {"hole added",
       [](QGeoPolygon& p) { p.addHole(square(1, 8, 1)); },
       {false, false, true, false, -1}},
      {"hole lost a vertex",
       [](QGeoPolygon& p) {
         QGeoPolygon rebuilt(p.path());
         for (int i = 0; i < 3; ++i) {
           auto hole = p.holePath(i);
           // Still three holes, but one has three points instead of four. A different point count
           // inside a hole is reported as a change of the holes, not as a move.
           if (i == 0) hole.removeLast();
           rebuilt.addHole(hole);
         }
         p = rebuilt;
       },
       {false, false, true, false, -1}},
      {"all holes removed",
       [](QGeoPolygon& p) { p = QGeoPolygon(p.path()); },
       {false, false, true, false, -1}},
      {"outer and holes moved together",
       [](QGeoPolygon& p) { p.translate(0.5, 0.5); },
       {false, true, false, true, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QGeoPolygon polygon = polygonWithHoles(3);
    // Sets the baseline for the edit. The converter still holds the previous case's polygon, so
    // the flags of this run would describe the step between two cases and are not looked at.
    run({polygon});
    c.edit(polygon);
    run({polygon});
    expectFlags(m_converter.polygonChangeStates()[0], c.flags);
    const auto& planar = m_converter.polygons()[0];
    // Must hold before the loop below, which reads planar.path(i) for each hole of the edited
    // polygon.
    ASSERT_EQ(planar.holesCount(), polygon.holesCount());
    EXPECT_EQ(planar.path(-1).size(), static_cast<std::size_t>(polygon.path().size()));
    for (int i = 0; i < polygon.holesCount(); ++i) {
      EXPECT_EQ(planar.path(i).size(), static_cast<std::size_t>(polygon.holePath(i).size()));
      // The hole moves above shift vertex 0, so comparing the first point shows that new
      // coordinates arrived and no old ring was kept.
      EXPECT_EQ(planar.path(i).front(), plain(polygon.holePath(i).front()));
    }
  }
}

TEST_F(ConverterTest, aNewPolygonCountRebuildsEveryPolygon) {
  run({polygonWithHoles(0), polygonWithHoles(1)});
  // The first two polygons equal those of the run before, yet they are expected as new because the
  // count went from 2 to 3.
  run({polygonWithHoles(0), polygonWithHoles(1), polygonWithHoles(2)});
  ASSERT_EQ(m_converter.polygons().size(), 3u);
  expectFlags(m_converter.polygonChangeStates()[0], {true, false, false, false, -1});
  expectFlags(m_converter.polygonChangeStates()[1], {true, false, true, false, -1});
  expectFlags(m_converter.polygonChangeStates()[2], {true, false, true, false, -1});
}

TEST_F(ConverterTest, pointsThatMapToOnePointCollapse) {
  const QGeoCoordinate a(1, 1);
  // 1 + 1e-14 is a different double from 1, so the merge has to go by closeness and not by
  // identical bits. Five points go in, this one joins its neighbour, and four remain.
  const QGeoCoordinate nearA(1, 1 + 1e-14);
  QGeoPolygon polygon({a, nearA, QGeoCoordinate(1, 2), QGeoCoordinate(2, 2), a});
  run({polygon, QGeoPolygon({a, a, a})});
  // the last point equals the first but is kept: only neighbours collapse
  EXPECT_EQ(m_converter.polygons()[0].path(-1).size(), 4u);
  // Equal points shrink to a single one, not to an empty ring.
  EXPECT_EQ(m_converter.polygons()[1].path(-1).size(), 1u);
}

TEST_F(ConverterTest, anEmptyOuterPathGetsTheNullRectangle) {
  run({QGeoPolygon()});
  EXPECT_TRUE(m_converter.polygons()[0].path(-1).empty());
  EXPECT_TRUE(m_converter.polygons()[0].boundingBox(-1).isNull());
  EXPECT_FALSE(m_converter.polygons()[0].valid());
}

TEST_F(ConverterTest, transformationTakesEffectAtTheNextRun) {
  run({polygonWithHoles(1)});
  m_converter.setTransformation([](const QGeoCoordinate& c) { return plain(c) * 2.0; });
  // Setting the transformation converts nothing by itself: the old point is still there until
  // process() runs.
  EXPECT_EQ(m_converter.polygons()[0].path(-1)[1], QPointF(10, -10));
  // No new polygons are set, so this converts the stored ones again.
  m_converter.process();
  // The geographic input is the same, but the planar rings shift with equal point counts. The
  // flags thus follow the planar result.
  expectFlags(m_converter.polygonChangeStates()[0], {false, true, false, true, -1});
  EXPECT_EQ(m_converter.polygons()[0].path(-1)[1], QPointF(20, -20));
  EXPECT_EQ(m_converter.geoPolygon(0), polygonWithHoles(1));
}

TEST_F(ConverterTest, onlyChangedPolygonsAreConvertedAgain) {
  // The lambda refers to this local while the converter is a fixture member that outlives it, so
  // the converter must not convert again after the test body ends.
  int calls = 0;
  m_converter.setTransformation([&calls](const QGeoCoordinate& c) {
    ++calls;
    return plain(c);
  });
  // Equal polygons cost the same number of calls, which makes a third of the first total the price
  // of converting one.
  QVector<QGeoPolygon> polygons(3, polygonWithHoles(0));
  run(polygons);
  const int allThree = calls;
  calls = 0;
  polygons[1].replaceCoordinate(1, QGeoCoordinate(11, 10));
  run(polygons);
  EXPECT_EQ(calls, allThree / 3);
  expectFlags(m_converter.polygonChangeStates()[0], {false, false, false, false, -1});
  expectFlags(m_converter.polygonChangeStates()[1], {false, true, false, false, -1});
  EXPECT_EQ(m_converter.polygons()[1].path(-1)[1], QPointF(10, -11));
}

// The poles have no Web-Mercator position: they are clamped to the square's
// edge, so the unit-square function gives no NaN.
TEST_F(ConverterTest, polesMapToTheSquaresEdge) {
  m_converter.setTransformation(squareUnit);
  // Shows that the unclamped mapping really fails at the pole; without this the finite results
  // below would prove nothing.
  ASSERT_TRUE(std::isnan(squareUnit(QGeoCoordinate(90, 0)).y()));
  // Within 1e-12 of 0 but not necessarily 0, so the bounds below use this value, with 1 - edge as
  // its mirror image in the south.
  const double edge = squareUnit(QGeoCoordinate(helpers::geometry::kWebMercatorMaxLatitude, 0)).y();
  ASSERT_NEAR(edge, 0.0, 1e-12);
  struct Case {
    const char* name;
    QList<QGeoCoordinate> outer;
    QList<QGeoCoordinate> hole;
  };
  const Case cases[] = {
      {"north pole",
       {QGeoCoordinate(90, 0), QGeoCoordinate(80, 10), QGeoCoordinate(80, -10)},
       {QGeoCoordinate(90, 1), QGeoCoordinate(85, 2), QGeoCoordinate(85, 1)}},
      {"south pole",
       {QGeoCoordinate(-90, 0), QGeoCoordinate(-80, 10), QGeoCoordinate(-80, -10)},
       {QGeoCoordinate(-90, 1), QGeoCoordinate(-85, 2), QGeoCoordinate(-85, 1)}},
      {"only poles",
       {QGeoCoordinate(90, 0), QGeoCoordinate(90, 10), QGeoCoordinate(90, 20)},
       {QGeoCoordinate(-90, 0), QGeoCoordinate(-90, 10), QGeoCoordinate(-90, 20)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QGeoPolygon polygon(c.outer);
    polygon.addHole(c.hole);
    run({polygon});
    const auto& planar = m_converter.polygons()[0];
    ASSERT_EQ(planar.holesCount(), 1);
    EXPECT_EQ(planar.path(-1).size(), 3u);
    for (int ring = -1; ring < 1; ++ring) {
      for (const QPointF& p : planar.path(ring)) {
        EXPECT_TRUE(std::isfinite(p.x())) << p.x();
        EXPECT_GE(p.y(), edge);
        EXPECT_LE(p.y(), 1.0 - edge);
      }
      const QRectF box = planar.boundingBox(ring);
      EXPECT_TRUE(std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width()) &&
                  std::isfinite(box.height()));
      // With only poles in a ring, y is constant and the box has no height, but longitudes 0 to 20
      // still give it a width. isNull() is true only when both are zero.
      EXPECT_FALSE(box.isNull());
    }
  }
  // The converter still holds the last case, whose outer ring starts at the north pole: it lands
  // exactly on the clamped edge.
  EXPECT_EQ(m_converter.polygons()[0].path(-1)[0].y(), edge);
}

// A NaN coordinate never reaches the converter: QGeoPolygon refuses the whole
// path, which then draws nothing.
TEST_F(ConverterTest, aPathWithANaNCoordinateIsEmpty) {
  run({QGeoPolygon({QGeoCoordinate(kNaN, 0), QGeoCoordinate(1, 1), QGeoCoordinate(1, 2)})});
  EXPECT_TRUE(m_converter.polygons()[0].path(-1).empty());
  EXPECT_FALSE(m_converter.polygons()[0].valid());
}

TEST_F(ConverterTest, pointsMappedToNaNAreLeftOut) {
  m_converter.setTransformation(
      [](const QGeoCoordinate& c) { return c.longitude() == 5 ? QPointF(kNaN, 0) : plain(c); });
  // All coordinates are valid, so the NaN arises only in the mapping. The point at longitude 5
  // drops out and its neighbours become adjacent.
  run({QGeoPolygon(
      {QGeoCoordinate(0, 0), QGeoCoordinate(0, 5), QGeoCoordinate(0, 10), QGeoCoordinate(5, 10)})});
  EXPECT_EQ(m_converter.polygons()[0].path(-1), (std::vector<QPointF>{{0, 0}, {10, 0}, {10, -5}}));
}

TEST(ClampToWebMercator, clampsOnlyBeyondTheLimit) {
  const double limit = helpers::geometry::kWebMercatorMaxLatitude;
  struct Case {
    double latitude, expected;
  };
  // 85 stays and 85.06 is cut, which brackets the limit closely; the limit itself must come back
  // unchanged.
  const Case cases[] = {{0, 0},      {85, 85},      {limit, limit}, {85.06, limit},
                        {90, limit}, {-90, -limit}, {120, limit},   {-85, -85}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitude);
    // Longitude and altitude get values of their own to show that clamping carries them over.
    QGeoCoordinate coordinate(0, 12.5, 7);
    coordinate.setLatitude(c.latitude);  // beyond 90 only through the setter
    const QGeoCoordinate clamped = helpers::geometry::clampToWebMercator(coordinate);
    EXPECT_EQ(clamped.latitude(), c.expected);
    EXPECT_EQ(clamped.longitude(), 12.5);
    EXPECT_EQ(clamped.altitude(), 7);
  }
}

}  // namespace
