/*
 * Checks the ring-closing and bounding-box helpers with small tables and with positions worked out
 * on a sphere. Tables hold inputs next to expected results, and SCOPED_TRACE adds the row's name
 * or number to a failure. For margins given in metres, walk computes the expected corners
 * independently of the helpers, and expectRectangleNear compares them within a tolerance in
 * degrees.
 */
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"

#include "domain/common/helpers/CoordinatesHelpers/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using helpers::coordinates::addClosingPoint;
using helpers::coordinates::addClosingPoints;
using helpers::coordinates::areaDimensionInMeters;
using helpers::coordinates::calculateResolutionXInDegrees;
using helpers::coordinates::calculateResolutionYInDegrees;
using helpers::coordinates::createBoundingBox;
using helpers::coordinates::enlargeGeoReactangle;
using helpers::coordinates::extendBoundingBox;
using helpers::coordinates::removeClosingPoint;
using quarn::coordinates::LatLng;
using quarn::geometry::Geometry;
using quarn::geometry::Polygon;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
// The sphere on which QGeoCoordinate measures distances and azimuths.
constexpr double kEarthMeanRadiusM = 6371007.2;

// Built without an altitude, so the coordinate is two-dimensional and differs from one at the same
// place that carries an altitude.
QVariant variantOf(double lat, double lng) { return QVariant::fromValue(QGeoCoordinate(lat, lng)); }

// The destination of a great-circle walk on the sphere, written out from the
// standard direct formula.
QGeoCoordinate walk(const QGeoCoordinate& from, double distanceM, double azimuthDeg) {
  // The distance as an angle at the sphere's centre, in radians: 1000 m gives about 0.000157, or
  // 0.009 degrees.
  const double delta = distanceM / kEarthMeanRadiusM;
  const double phi1 = from.latitude() * kDegToRad;
  const double theta = azimuthDeg * kDegToRad;
  const double phi2 = std::asin(std::sin(phi1) * std::cos(delta) +
                                std::cos(phi1) * std::sin(delta) * std::cos(theta));
  // The longitude change relative to the start. The sum in the return below is not wrapped at 180
  // degrees, so start points have to stay clear of the antimeridian.
  const double lambda = std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                   std::cos(delta) - std::sin(phi1) * std::sin(phi2));
  return QGeoCoordinate(phi2 / kDegToRad, from.longitude() + lambda / kDegToRad);
}

// Two opposite corners fix all four sides: the top left carries north and west, the bottom right
// south and east.
void expectRectangleNear(const QGeoRectangle& actual, const QGeoRectangle& expected,
                         double toleranceDeg) {
  EXPECT_NEAR(actual.topLeft().latitude(), expected.topLeft().latitude(), toleranceDeg);
  EXPECT_NEAR(actual.topLeft().longitude(), expected.topLeft().longitude(), toleranceDeg);
  EXPECT_NEAR(actual.bottomRight().latitude(), expected.bottomRight().latitude(), toleranceDeg);
  EXPECT_NEAR(actual.bottomRight().longitude(), expected.bottomRight().longitude(), toleranceDeg);
}

TEST(RingsAndBoxes, removeClosingPointComparesFirstAndLastCoordinate) {
  const QVariant a = variantOf(0, 0);
  const QVariant b = variantOf(0, 1);
  const QVariant c = variantOf(1, 1);
  struct Case {
    const char* name;
    QList<QVariant> ring;
    int expectedSize;
  };
  // A lone point is not taken as its own closing point, so "one" keeps size 1, while two equal
  // points shrink to one. The last row ends in a string, which does not match the first coordinate
  // although its text resembles it.
  const Case cases[] = {
      {"closed", {a, b, c, a}, 3},
      {"open", {a, b, c}, 3},
      {"two equal", {a, a}, 1},
      {"one", {a}, 1},
      {"empty", {}, 0},
      // Qt's coordinate equality compares the altitude too.
      {"closed in 3D", {QVariant::fromValue(QGeoCoordinate(0, 0, 10)), b, c, a}, 4},
      {"other variant last", {a, b, QVariant(QStringLiteral("0, 0"))}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QList<QVariant> ring = c.ring;
    removeClosingPoint(ring);
    // Comparing with the prefix of the input shows that the remaining points are unchanged and in
    // order, which a check of the size alone would miss.
    EXPECT_EQ(ring, c.ring.mid(0, c.expectedSize));
  }
}

TEST(RingsAndBoxes, addClosingPointClosesEveryOpenRing) {
  const std::vector<LatLng> open = {{0, 0}, {0, 1}, {1, 1}};
  const std::vector<LatLng> closed = {{0, 0}, {0, 1}, {1, 1}, {0, 0}};
  struct Case {
    const char* name;
    std::vector<LatLng> ring;
    std::vector<LatLng> expected;
  };
  // Two points already count as an open ring and gain a third, but a single point is not doubled
  // and an empty ring stays empty.
  const Case cases[] = {
      {"open", open, closed},
      {"closed", closed, closed},
      {"two points", {{0, 0}, {0, 1}}, {{0, 0}, {0, 1}, {0, 0}}},
      {"one point", {{0, 0}}, {{0, 0}}},
      {"empty", {}, {}},
      // A difference far below any measurable distance still counts.
      {"nearly closed", {{0, 0}, {0, 1}, {1e-300, 0}}, {{0, 0}, {0, 1}, {1e-300, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row's ring serves as outer and as first inner ring. The second inner ring is open in
    // each row, so it must be closed even when the others need nothing.
    Polygon<LatLng> polygon{c.ring, {c.ring, open}};
    addClosingPoint(polygon);
    EXPECT_EQ(polygon.outer, c.expected);
    // Fatal on failure, because the lines below index into inners.
    ASSERT_EQ(polygon.inners.size(), 2u);
    EXPECT_EQ(polygon.inners[0], c.expected);
    EXPECT_EQ(polygon.inners[1], closed);
  }
}

// NaN is unequal to itself, so a ring that starts and ends with the same NaN position still looks
// open and grows from three points to four. The added point is tested with isnan since an equality
// check would fail for the same reason.
TEST(RingsAndBoxes, ringsWithNaNPositionsAreAlwaysClosed) {
  Polygon<LatLng> polygon{{{kNaN, 0}, {0, 1}, {kNaN, 0}}, {}};
  addClosingPoint(polygon);
  ASSERT_EQ(polygon.outer.size(), 4u);
  EXPECT_TRUE(std::isnan(polygon.outer.back().lat));
}

TEST(RingsAndBoxes, addClosingPointsClosesEveryPolygon) {
  Geometry<LatLng> geometry;
  // The first polygon is open and must gain a point; the second is already closed and must stay at
  // four.
  geometry.polygons = {{{{0, 0}, {0, 1}, {1, 1}}, {}}, {{{5, 5}, {5, 6}, {6, 6}, {5, 5}}, {}}};
  addClosingPoints(geometry);
  ASSERT_EQ(geometry.polygons.size(), 2u);
  EXPECT_EQ(geometry.polygons[0].outer, (std::vector<LatLng>{{0, 0}, {0, 1}, {1, 1}, {0, 0}}));
  EXPECT_EQ(geometry.polygons[1].outer, (std::vector<LatLng>{{5, 5}, {5, 6}, {6, 6}, {5, 5}}));
}

TEST(RingsAndBoxes, extendBoundingBoxByAPoint) {
  // A default rectangle is invalid. The first point becomes both corners, which gives a valid box
  // without extent.
  QGeoRectangle box;
  extendBoundingBox(box, QGeoCoordinate(10, 20));
  EXPECT_TRUE(box.isValid());
  EXPECT_EQ(box.topLeft(), QGeoCoordinate(10, 20));
  EXPECT_EQ(box.bottomRight(), QGeoCoordinate(10, 20));

  // (5, 25) moves the south and east sides. (12, 22) then moves only the north side, as longitude
  // 22 already lies between 20 and 25.
  extendBoundingBox(box, QGeoCoordinate(5, 25));
  extendBoundingBox(box, QGeoCoordinate(12, 22));
  EXPECT_EQ(box.topLeft(), QGeoCoordinate(12, 20));
  EXPECT_EQ(box.bottomRight(), QGeoCoordinate(5, 25));

  // A default coordinate is invalid and must leave the box as it was.
  extendBoundingBox(box, QGeoCoordinate());
  EXPECT_EQ(box.topLeft(), QGeoCoordinate(12, 20));
  EXPECT_EQ(box.bottomRight(), QGeoCoordinate(5, 25));
}

TEST(RingsAndBoxes, extendBoundingBoxMovesEachSideByItsMargin) {
  // The four margins below all differ, so a mix-up of two sides would show in the result.
  QGeoRectangle box(QGeoCoordinate(1, 0), QGeoCoordinate(0, 1));
  extendBoundingBox(box, QMarginsF(2000.0, 1000.0, 3000.0, 4000.0));  // left, top, right, bottom

  // Each side starts from the corner as the side before left it.
  const QGeoCoordinate north = walk(QGeoCoordinate(1, 0), 1000.0, 0.0);
  // Walked at the raised north latitude, because the same metres span more degrees of longitude
  // farther from the equator.
  const QGeoCoordinate west = walk(QGeoCoordinate(north.latitude(), 0), 2000.0, -90.0);
  const QGeoCoordinate east = walk(QGeoCoordinate(0, 1), 3000.0, 90.0);
  const QGeoCoordinate south = walk(QGeoCoordinate(0, east.longitude()), 4000.0, 180.0);
  // Only the longitude is taken from west and east: a great circle that sets out due west from a
  // northern latitude also drifts slightly south.
  expectRectangleNear(box,
                      QGeoRectangle(QGeoCoordinate(north.latitude(), west.longitude()),
                                    QGeoCoordinate(south.latitude(), east.longitude())),
                      1e-9);
  // North and south of a box on the equator the margins are meridian arcs.
  EXPECT_NEAR(box.topLeft().latitude(), 1.0 + 1000.0 / (kEarthMeanRadiusM * kDegToRad), 1e-9);
  // The south side starts on the equator, so its latitude is the arc alone: 4000 m is about 0.036
  // degrees.
  EXPECT_NEAR(box.bottomRight().latitude(), -4000.0 / (kEarthMeanRadiusM * kDegToRad), 1e-9);
}

TEST(RingsAndBoxes, extendBoundingBoxByOneDistanceOnAllSides) {
  QGeoRectangle uniform(QGeoCoordinate(46, 7), QGeoCoordinate(45, 8));
  QGeoRectangle byMargins = uniform;
  extendBoundingBox(uniform, 500.0);
  extendBoundingBox(byMargins, QMarginsF(500.0, 500.0, 500.0, 500.0));
  EXPECT_EQ(uniform, byMargins);
  // Equality of the two boxes would also hold if neither had moved, so these lines check that the
  // box really grew.
  EXPECT_GT(uniform.topLeft().latitude(), 46.0);
  EXPECT_LT(uniform.bottomRight().latitude(), 45.0);

  // Without valid corners there is nothing to extend, and the distance must not turn the box into
  // a valid one.
  QGeoRectangle invalid;
  extendBoundingBox(invalid, 500.0);
  EXPECT_FALSE(invalid.isValid());
}

TEST(RingsAndBoxes, enlargeGeoReactangleMovesEachSideByFactorTimesTheExtent) {
  struct Case {
    double factor;
    LatLng northWest;
    LatLng southEast;
  };
  // The box spans 10 degrees each way, from (10, 20) to (0, 30). Factor 0.1 moves each side out by
  // 1 degree, giving 11, 19, -1 and 31; -0.25 moves each side in by 2.5 degrees.
  const Case cases[] = {
      {0.1, {11, 19}, {-1, 31}},
      {0.0, {10, 20}, {0, 30}},
      {-0.25, {7.5, 22.5}, {2.5, 27.5}},
      {1.0, {20, 10}, {-10, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    const auto [northWest, southEast] = enlargeGeoReactangle({10, 20}, {0, 30}, c.factor);
    EXPECT_DOUBLE_EQ(northWest.lat, c.northWest.lat);
    EXPECT_DOUBLE_EQ(northWest.lng, c.northWest.lng);
    EXPECT_DOUBLE_EQ(southEast.lat, c.southEast.lat);
    EXPECT_DOUBLE_EQ(southEast.lng, c.southEast.lng);
  }
}

TEST(RingsAndBoxes, createBoundingBoxSpansTheCoordinates) {
  // The string and the empty variant are skipped. Latitudes 3, -1 and 2 give north 3 and south -1;
  // longitudes 4, 7 and -5 give west -5 and east 7.
  const QGeoRectangle box = createBoundingBox({QVariant(QStringLiteral("x")), variantOf(3, 4),
                                               variantOf(-1, 7), QVariant(), variantOf(2, -5)});
  EXPECT_EQ(box.topLeft(), QGeoCoordinate(3, -5));
  EXPECT_EQ(box.bottomRight(), QGeoCoordinate(-1, 7));

  // With no usable coordinate, from an empty list or from other variants only, the result is an
  // invalid rectangle.
  EXPECT_FALSE(createBoundingBox({}).isValid());
  EXPECT_FALSE(createBoundingBox({QVariant(QStringLiteral("x"))}).isValid());
}

TEST(RingsAndBoxes, areaDimensionIsTheTopAndLeftEdgeLength) {
  // The top edge on the equator and the left edge on a meridian are both
  // great circles, so their lengths are the radius times the angle.
  const QGeoRectangle box(QGeoCoordinate(0, 0), QGeoCoordinate(-0.01, 0.02));
  // The box hangs below the equator so that its top edge, the one measured, lies on it. The
  // expected size is about 2223.9 m by 1112 m.
  const auto [widthM, heightM] = areaDimensionInMeters(box);
  EXPECT_NEAR(widthM, kEarthMeanRadiusM * 0.02 * kDegToRad, 1e-6);
  EXPECT_NEAR(heightM, kEarthMeanRadiusM * 0.01 * kDegToRad, 1e-6);
}

TEST(RingsAndBoxes, resolutionDividesTheSpanIntoWholeCells) {
  // 0.01 degrees (about 1112 m) wide and 0.02 degrees (about 2224 m) high.
  const QGeoRectangle box(QGeoCoordinate(0, 0), QGeoCoordinate(-0.02, 0.01));
  struct Case {
    int cellM;
    double expectedX;
    double expectedY;
  };
  // The span is divided by the number of whole cells that fit: 1111.95 m holds 11 cells of 100 m,
  // so the X step is 0.01 / 11. When no whole cell fits, or the cell size is zero or negative, the
  // step is the entire span.
  const Case cases[] = {
      {100, 0.01 / 11, 0.02 / 22}, {500, 0.01 / 2, 0.02 / 4},     {1000, 0.01, 0.02 / 2},
      {1112, 0.01, 0.02},  // 2223.9 m hold one whole cell of 1112 m
      {5000, 0.01, 0.02},          {1, 0.01 / 1111, 0.02 / 2223}, {0, 0.01, 0.02},
      {-100, 0.01, 0.02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cellM);
    EXPECT_DOUBLE_EQ(calculateResolutionXInDegrees(box, c.cellM), c.expectedX);
    EXPECT_DOUBLE_EQ(calculateResolutionYInDegrees(box, c.cellM), c.expectedY);
  }
}

}  // namespace
