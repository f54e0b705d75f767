/*
 * Checks questions asked about rings, paths and areas on the map: winding order, distance from a
 * point to a path, the northernmost and southernmost coordinate, and whether an area lies in the
 * visible region. The tests are mostly tables of named cases, and SCOPED_TRACE puts the name of a
 * failing row into the message. Much of their weight lies on degenerate input, such as empty,
 * single-point, closed and invalid lists, where overloads can give different answers. The helpers
 * turn LatLng literals into the Qt lists and variant lists that the functions take.
 */
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"

#include "domain/common/helpers/CoordinatesHelpers/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using helpers::coordinates::calculateClosestSquaredDistanceFromPointToPath;
using helpers::coordinates::cuttingVisibleRegion;
using helpers::coordinates::highestLowestPointsFromGeoCoordinates;
using helpers::coordinates::indexOfGeoCoordinateWithHighestPixelPosition;
using helpers::coordinates::indexOfGeoCoordinateWithLowestPixelPosition;
using helpers::coordinates::isClockwiseWindingOrder;
using helpers::coordinates::isOutsideOfVisibleRegion;
using quarn::coordinates::LatLng;

// The largest finite double, expected when a path has no segment that can be measured. It keeps
// comparisons for the smallest distance working without a special case.
constexpr double kNoDistance = 1.7976931348623157e308;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A NaN position becomes an invalid Qt coordinate, which several tables use to place a gap in a
// list.
QList<QGeoCoordinate> geoCoordinates(const std::vector<LatLng>& positions) {
  QList<QGeoCoordinate> coordinates;
  for (const LatLng& position : positions) {
    coordinates.append(QGeoCoordinate(position.lat, position.lng));
  }
  return coordinates;
}

QList<QVariant> variants(const QList<QGeoCoordinate>& coordinates) {
  QList<QVariant> result;
  for (const QGeoCoordinate& coordinate : coordinates) {
    result.append(QVariant::fromValue(coordinate));
  }
  return result;
}

// Works on its own copy, so the caller's ring is unchanged. The braces pick the iterator-range
// constructor, because reverse iterators do not convert to T.
template <typename T>
std::vector<T> reversed(std::vector<T> items) {
  return {items.rbegin(), items.rend()};
}

// y grows downwards here, so (0, 0), (1, 0), (1, 1) goes right and then down, which is clockwise
// on screen. Rings with fewer than three different points count as clockwise, but three points on
// one line, whose area is zero, do not.
TEST(MapQueries, windingOfMapPointRings) {
  const std::vector<QPointF> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<QPointF> closedSquare = square;
  closedSquare.push_back(square.front());
  struct Case {
    const char* name;
    std::vector<QPointF> ring;
    bool clockwise;
  };
  // In the last row the coordinates are near 1e9 and the area is 1. Products of such coordinates
  // reach 1e18, beyond the 2^53 up to which doubles hold every whole number, so the area must not
  // be lost in them.
  const Case cases[] = {
      {"square", square, true},
      {"reversed", reversed(square), false},
      {"closed square", closedSquare, true},
      {"closed reversed", reversed(closedSquare), false},
      {"empty", {}, true},
      {"one point", {{3, 4}}, true},
      {"two points", {{0, 0}, {5, 5}}, true},
      {"closed pair", {{0, 0}, {5, 5}, {0, 0}}, true},
      {"collinear", {{0, 0}, {1, 0}, {2, 0}}, false},
      {"far from the origin",
       {{1e9, 1e9}, {1e9 + 1, 1e9}, {1e9 + 1, 1e9 + 1}, {1e9, 1e9 + 1}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isClockwiseWindingOrder(QVector<QPointF>(c.ring.begin(), c.ring.end())), c.clockwise);
  }
}

TEST(MapQueries, windingOfPositionRings) {
  // North-west, north-east, south-east, south-west: clockwise on the map.
  const std::vector<LatLng> clockwise = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
  std::vector<LatLng> closed = clockwise;
  closed.push_back(clockwise.front());
  struct Case {
    const char* name;
    std::vector<LatLng> ring;
    // Two expected values are needed because the overloads disagree on short rings: with no point
    // or one, the Qt lists give false and the LatLng vector gives true. From two points on, the
    // rows agree.
    bool qtListClockwise;
    bool latLngClockwise;
  };
  const Case cases[] = {
      {"clockwise", clockwise, true, true},
      {"counter-clockwise", reversed(clockwise), false, false},
      {"closed", closed, true, true},
      {"closed counter-clockwise", reversed(closed), false, false},
      {"empty", {}, false, true},
      {"one", {{1, 1}}, false, true},
      {"two", {{1, 1}, {2, 2}}, true, true},
      {"across the equator", {{10, -5}, {10, 5}, {-10, 5}, {-10, -5}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<QGeoCoordinate> coordinates = geoCoordinates(c.ring);
    EXPECT_EQ(isClockwiseWindingOrder(coordinates), c.qtListClockwise);
    EXPECT_EQ(isClockwiseWindingOrder(variants(coordinates)), c.qtListClockwise);
    EXPECT_EQ(isClockwiseWindingOrder(c.ring), c.latLngClockwise);
  }
}

// The answer is clockwise for the plain list and the variant list alike. A variant holding text
// converts to an invalid coordinate and so behaves like a default one.
TEST(MapQueries, ringWithInvalidFirstCoordinateIsClockwise) {
  const QList<QGeoCoordinate> ring = {QGeoCoordinate(), QGeoCoordinate(0, 1), QGeoCoordinate(1, 1)};
  EXPECT_TRUE(isClockwiseWindingOrder(ring));
  EXPECT_TRUE(isClockwiseWindingOrder(variants(ring)));
  EXPECT_TRUE(isClockwiseWindingOrder(QList<QVariant>{QVariant(QStringLiteral("x")),
                                                      QVariant::fromValue(QGeoCoordinate(0, 1)),
                                                      QVariant::fromValue(QGeoCoordinate(1, 1))}));
}

// Distances are squared pixels. The point lies 2 degrees from the first segment, which is 2 *
// 0.711 = 1.422 pixels, so the expected value is about 2.02. If the foot of the perpendicular
// falls outside a segment, the nearer end counts: longitude 3 gives 9 * 0.506, about 4.55.
TEST(MapQueries, closestSquaredDistanceToAPath) {
  // At zoom 0 on the equator one degree of longitude is 256 / 360 pixels;
  // near the equator a degree of latitude is about as long.
  const double pxPerDeg = 256.0 / 360.0;
  const QGeoCoordinate origin(0, 0);
  struct Case {
    const char* name;
    std::vector<LatLng> path;
    bool closed;
    double expected;
    double tolerance;
  };
  // One point has no segment when the path is open, but when closed it is joined to itself and
  // gives a real distance. The last two rows share a path: closed, its final side runs through the
  // point; open, the nearest place is the end at longitude -1.
  const Case cases[] = {
      {"perpendicular foot", {{-1, 2}, {1, 2}}, false, 4 * pxPerDeg * pxPerDeg, 1e-12},
      {"nearest end", {{0, 3}, {0, 5}}, false, 9 * pxPerDeg * pxPerDeg, 1e-12},
      {"nearest start", {{0, -5}, {0, -3}}, false, 9 * pxPerDeg * pxPerDeg, 1e-12},
      {"best of several segments", {{0, 5}, {0, 4}, {0, -2}, {0, -6}}, false, 0.0, 1e-12},
      {"open one point", {{0, 3}}, false, kNoDistance, 0.0},
      {"closed one point", {{0, 3}}, true, 9 * pxPerDeg * pxPerDeg, 1e-12},
      {"empty open", {}, false, kNoDistance, 0.0},
      {"empty closed", {}, true, kNoDistance, 0.0},
      // The closing segment from (0, -1) back to (0, 5) passes through the point.
      {"closing segment nearest", {{0, 5}, {4, 5}, {4, -1}, {0, -1}}, true, 0.0, 1e-12},
      {"closing segment left out when open",
       {{0, 5}, {4, 5}, {4, -1}, {0, -1}},
       false,
       pxPerDeg * pxPerDeg,
       1e-12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double distance = calculateClosestSquaredDistanceFromPointToPath(
        origin, geoCoordinates(c.path), 0.0, c.closed);
    // A tolerance of zero marks the rows that expect kNoDistance, which must match exactly.
    if (c.tolerance == 0.0) {
      EXPECT_EQ(distance, c.expected);
    } else {
      EXPECT_NEAR(distance, c.expected, c.tolerance);
    }
  }
}

// The invalid second coordinate spoils both segments that touch it, leaving only the one from
// longitude 3 to 1, at a distance of 1 degree. Three zoom levels make lengths 8 times as long and
// squares 64 times as large. An invalid point has no distance to anything.
TEST(MapQueries, closestSquaredDistanceScalesWithZoomAndSkipsInvalidSegments) {
  const QList<QGeoCoordinate> path = geoCoordinates({{0, 2}, {kNaN, kNaN}, {0, 3}, {0, 1}});
  const double atZoom0 =
      calculateClosestSquaredDistanceFromPointToPath(QGeoCoordinate(0, 0), path, 0.0, false);
  const double atZoom3 =
      calculateClosestSquaredDistanceFromPointToPath(QGeoCoordinate(0, 0), path, 3.0, false);
  EXPECT_NEAR(atZoom0, std::pow(256.0 / 360.0, 2), 1e-12);
  EXPECT_NEAR(atZoom3, atZoom0 * 64.0, 1e-9);
  EXPECT_EQ(calculateClosestSquaredDistanceFromPointToPath(QGeoCoordinate(), path, 0.0, true),
            kNoDistance);
}

// Highest means the greatest latitude, at the top of the map, and lowest the smallest. Equal
// latitudes keep the first index, so in the ties row 3 is found at index 1 and -2 at index 3. An
// invalid coordinate is passed over later in the list, but in first place it makes both answers
// -1, as an empty list does.
TEST(MapQueries, highestAndLowestCoordinates) {
  struct Case {
    const char* name;
    std::vector<LatLng> positions;
    int highest;
    int lowest;
  };
  const Case cases[] = {
      {"equal latitudes", {{5, 0}, {5, 1}, {5, 2}}, 0, 0},
      {"distinct", {{1, 0}, {3, 0}, {2, 0}}, 1, 0},
      {"ties keep the earliest", {{1, 0}, {3, 0}, {3, 5}, {-2, 0}, {-2, 1}}, 1, 3},
      {"one", {{-40, 100}}, 0, 0},
      {"invalid later coordinate never picked", {{1, 0}, {kNaN, kNaN}, {2, 0}, {0, 0}}, 2, 3},
      {"empty", {}, -1, -1},
      {"invalid first", {{kNaN, kNaN}, {1, 0}}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<QGeoCoordinate> coordinates = geoCoordinates(c.positions);
    EXPECT_EQ(indexOfGeoCoordinateWithHighestPixelPosition(coordinates), c.highest);
    EXPECT_EQ(indexOfGeoCoordinateWithLowestPixelPosition(coordinates), c.lowest);

    const auto [highest, lowest] = highestLowestPointsFromGeoCoordinates(coordinates);
    // An index of -1 corresponds to an invalid coordinate from the function that returns the pair,
    // so callers can test isValid instead of an index.
    EXPECT_EQ(highest, c.highest < 0 ? QGeoCoordinate() : coordinates[c.highest]);
    EXPECT_EQ(lowest, c.lowest < 0 ? QGeoCoordinate() : coordinates[c.lowest]);
    EXPECT_EQ(highest.isValid(), c.highest >= 0);
    EXPECT_EQ(lowest.isValid(), c.lowest >= 0);
  }
}

// An area is outside as soon as any part of it leaves the view reduced by the margins, and cutting
// as long as some part lies within. Both are therefore true for an area across an edge or around
// the whole view, and a wholly visible area is cutting but not outside.
TEST(MapQueries, visibleRegionTests) {
  // A view of 800 x 600 pixels at zoom 10 whose top-left corner is (46, 7):
  // about 728 pixels per degree of longitude and 1050 per degree of latitude.
  const QGeoRectangle view(QGeoCoordinate(46.0, 7.0), QGeoCoordinate(45.43, 8.1));
  const QSize size(800, 600);
  const double zoom = 10.0;
  const QMargins none;
  struct Case {
    const char* name;
    QGeoRectangle area;
    QMargins margins;
    bool outside;
    bool cutting;
  };
  // QMargins takes left, top, right, bottom. With x from 146 to 364, a left margin of 200 covers
  // part of the area and one of 400 all of it, which ends the overlap. A right margin of 500
  // leaves x up to 300, and a bottom margin of 200 leaves y up to 400, so both cut into the area.
  const Case cases[] = {
      // x from about 146 to 364, y from about 210 to 420.
      {"inside", {QGeoCoordinate(45.8, 7.2), QGeoCoordinate(45.6, 7.5)}, none, false, true},
      {"inside the margins",
       {QGeoCoordinate(45.8, 7.2), QGeoCoordinate(45.6, 7.5)},
       QMargins(100, 100, 100, 100),
       false,
       true},
      {"within the left margin",
       {QGeoCoordinate(45.8, 7.2), QGeoCoordinate(45.6, 7.5)},
       QMargins(200, 0, 0, 0),
       true,
       true},
      {"within the top margin",
       {QGeoCoordinate(45.8, 7.2), QGeoCoordinate(45.6, 7.5)},
       QMargins(0, 250, 0, 0),
       true,
       true},
      {"within the right margin",
       {QGeoCoordinate(45.8, 7.2), QGeoCoordinate(45.6, 7.5)},
       QMargins(0, 0, 500, 0),
       true,
       true},
      {"within the bottom margin",
       {QGeoCoordinate(45.8, 7.2), QGeoCoordinate(45.6, 7.5)},
       QMargins(0, 0, 0, 200),
       true,
       true},
      {"wholly in the margin",
       {QGeoCoordinate(45.8, 7.2), QGeoCoordinate(45.6, 7.5)},
       QMargins(400, 0, 0, 0),
       true,
       false},
      {"across the right edge",
       {QGeoCoordinate(45.8, 7.9), QGeoCoordinate(45.6, 8.3)},
       none,
       true,
       true},
      {"across the top edge",
       {QGeoCoordinate(46.1, 7.2), QGeoCoordinate(45.9, 7.5)},
       none,
       true,
       true},
      {"east of the view",
       {QGeoCoordinate(45.8, 8.3), QGeoCoordinate(45.6, 8.5)},
       none,
       true,
       false},
      {"west of the view",
       {QGeoCoordinate(45.8, 6.5), QGeoCoordinate(45.6, 6.9)},
       none,
       true,
       false},
      {"north of the view",
       {QGeoCoordinate(46.5, 7.2), QGeoCoordinate(46.1, 7.5)},
       none,
       true,
       false},
      {"south of the view",
       {QGeoCoordinate(45.3, 7.2), QGeoCoordinate(45.1, 7.5)},
       none,
       true,
       false},
      {"around the view", {QGeoCoordinate(47.0, 6.0), QGeoCoordinate(45.0, 9.0)}, none, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isOutsideOfVisibleRegion(c.area, c.margins, view, size, zoom), c.outside);
    EXPECT_EQ(cuttingVisibleRegion(c.area, c.margins, view, size, zoom), c.cutting);
  }
}

}  // namespace
