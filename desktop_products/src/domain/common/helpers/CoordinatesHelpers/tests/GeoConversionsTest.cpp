/*
 * Checks the conversions between LatLng, GPS positions, Qt coordinates and shapes, and the
 * Geometry type. The tests pass small literal rings through one conversion and compare the result
 * mostly by equality, because degrees are carried over and not recomputed. The helper
 * geoCoordinates builds Qt lists for inputs and expected values, and geometryOf wraps polygons in
 * a Geometry of a chosen type. The toPolygons tests fix where a closing point is removed and what
 * becomes of bad positions, with LogCapture counting the warnings. No mutable state is shared, so
 * the tests may run in any order.
 */
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"

#include "domain/common/helpers/CoordinatesHelpers/tests/TestSupport.h"

#include "Common/utils/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <QGeoCircle>
#include <QString>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using helpers::coordinates::convertCoordinates;
using helpers::coordinates::geoCoordToLatLng;
using helpers::coordinates::gpsCoordToGeoCoord;
using helpers::coordinates::gpsCoordToLatLng;
using helpers::coordinates::latLngToGeoCoord;
using helpers::coordinates::toGeoCoordinates;
using helpers::coordinates::toLatLngNWAndSE;
using helpers::coordinates::toLine;
using helpers::coordinates::toPoint;
using helpers::coordinates::toPolygon;
using helpers::coordinates::toPolygons;
using quarn::coordinates::LatLng;
using quarn::geometry::Geometry;
using quarn::geometry::GeometryType;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Looked up in the captured log when toPolygons skips an outer ring, so new wording in the
// conversion has to be repeated here.
const char kInvalidRingMessage[] = "Invalid geo coordinates provided to create a GeometryItem.";

// Builds two-dimensional coordinates in the given order. Qt leaves a coordinate invalid when a
// value is out of range, so a latitude of 95 would become an invalid entry here rather than an
// error; the callers below pass only positions within range.
QList<QGeoCoordinate> geoCoordinates(const std::vector<LatLng>& positions) {
  QList<QGeoCoordinate> coordinates;
  for (const LatLng& position : positions) {
    coordinates.append(QGeoCoordinate(position.lat, position.lng));
  }
  return coordinates;
}

// Takes the polygons by value so that temporaries can be moved in. The point and the attributes
// keep their defaults, which suits line and area types; the test for point geometry fills its
// object by hand instead.
Geometry<LatLng> geometryOf(GeometryType type,
                            std::vector<quarn::geometry::Polygon<LatLng>> polygons) {
  Geometry<LatLng> geometry;
  geometry.type = type;
  geometry.polygons = std::move(polygons);
  return geometry;
}

TEST(GeoConversions, geoCoordToLatLngDropsAltitude) {
  EXPECT_EQ(geoCoordToLatLng(QGeoCoordinate(47.5, -122.25, 130.0)), (LatLng{47.5, -122.25}));
  // Not checked: an invalid coordinate passes its NaN values on.
  const LatLng invalid = geoCoordToLatLng(QGeoCoordinate());
  // NaN is unequal even to itself, so the fields are tested with isnan and not against an expected
  // value.
  EXPECT_TRUE(std::isnan(invalid.lat));
  EXPECT_TRUE(std::isnan(invalid.lng));
}

// One GPS position goes through both conversions. The Qt coordinate keeps 112.5 as its altitude
// and so is three-dimensional, while LatLng receives just the two angles. The exact comparisons
// require that no rounding happens on the way.
TEST(GeoConversions, gpsPositionsKeepOrDropTheAltitude) {
  const quarn::GpsCoordinates position{36.576, -119.435, 112.5};
  const QGeoCoordinate coordinate = gpsCoordToGeoCoord(position);
  EXPECT_EQ(coordinate.type(), QGeoCoordinate::Coordinate3D);
  EXPECT_EQ(coordinate.latitude(), 36.576);
  EXPECT_EQ(coordinate.longitude(), -119.435);
  EXPECT_EQ(coordinate.altitude(), 112.5);
  EXPECT_EQ(gpsCoordToLatLng(position), (LatLng{36.576, -119.435}));
}

TEST(GeoConversions, latLngToGeoCoordIsTwoDimensional) {
  const QGeoCoordinate coordinate = latLngToGeoCoord({-33.8688, 151.2093});
  EXPECT_EQ(coordinate.type(), QGeoCoordinate::Coordinate2D);
  EXPECT_EQ(coordinate.latitude(), -33.8688);
  EXPECT_EQ(coordinate.longitude(), 151.2093);
}

// The result has one entry per variant, so indexes still match the input. The text "1, 2" is not
// parsed, and both it and the empty variant become invalid entries in their places instead of
// being dropped.
TEST(GeoConversions, variantsOfOtherTypesGiveInvalidCoordinates) {
  const QList<QVariant> variants = {QVariant::fromValue(QGeoCoordinate(1.0, 2.0)),
                                    QVariant(QStringLiteral("1, 2")), QVariant(),
                                    QVariant::fromValue(QGeoCoordinate(3.0, 4.0, 5.0))};
  const QList<QGeoCoordinate> coordinates = toGeoCoordinates(variants);
  ASSERT_EQ(coordinates.size(), 4);
  EXPECT_EQ(coordinates[0], QGeoCoordinate(1.0, 2.0));
  EXPECT_FALSE(coordinates[1].isValid());
  EXPECT_FALSE(coordinates[2].isValid());
  EXPECT_EQ(coordinates[3], QGeoCoordinate(3.0, 4.0, 5.0));
}

// The outer paths are put end to end with nothing marking the border between them: 3 corners of
// the first polygon and 4 of the second give 7 coordinates. The hole around (1, 1) must not
// appear.
TEST(GeoConversions, polygonsJoinTheirOuterPathsWithoutHoles) {
  QGeoPolygon first(geoCoordinates({{0, 0}, {0, 4}, {4, 4}}));
  first.addHole(geoCoordinates({{1, 1}, {1, 2}, {2, 2}}));
  const QGeoPolygon second(geoCoordinates({{10, 10}, {10, 11}, {11, 11}, {11, 10}}));

  EXPECT_EQ(toGeoCoordinates(QVector<QGeoPolygon>{first, second}),
            geoCoordinates({{0, 0}, {0, 4}, {4, 4}, {10, 10}, {10, 11}, {11, 11}, {11, 10}}));
  EXPECT_TRUE(toGeoCoordinates(QVector<QGeoPolygon>{}).isEmpty());
}

// One position out of range empties the whole result, so a caller never gets a shortened list.
// With {10, 20} and {95, 0}, the good first position is lost too. The limits themselves, 90 and
// 180 with either sign, still count as valid. An empty input also gives an empty result, so
// emptiness alone does not prove a failure.
TEST(GeoConversions, convertCoordinatesIsAllOrNothing) {
  struct Case {
    const char* name;
    std::vector<LatLng> positions;
    bool expectAll;
  };
  const Case cases[] = {
      {"valid", {{10, 20}, {-90, 180}, {90, -180}}, true},
      {"empty", {}, true},
      {"latitude beyond the pole", {{10, 20}, {95, 0}}, false},
      {"longitude beyond 180", {{10, 200}, {0, 0}}, false},
      {"NaN", {{0, 0}, {kNaN, 1}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<QGeoCoordinate> coordinates = convertCoordinates(c.positions);
    if (!c.expectAll) {
      EXPECT_TRUE(coordinates.isEmpty());
      continue;
    }
    ASSERT_EQ(coordinates.size(), static_cast<int>(c.positions.size()));
    for (int i = 0; i < coordinates.size(); ++i) {
      EXPECT_EQ(coordinates[i].type(), QGeoCoordinate::Coordinate2D);
      // Converting back lets the result be compared with the input as LatLng, without a second
      // table of expected coordinates.
      EXPECT_EQ(geoCoordToLatLng(coordinates[i]), c.positions[i]);
    }
  }
}

TEST(GeoConversions, toPointHoldsOnlyThePosition) {
  const Geometry<LatLng> point = toPoint(QGeoCoordinate(12.5, 45.25, 100.0));
  EXPECT_EQ(point.type, GeometryType::Point);
  EXPECT_EQ(point.point, (LatLng{12.5, 45.25}));
  EXPECT_TRUE(point.polygons.empty());
  EXPECT_TRUE(point.attributes.empty());
}

// Lines use the same storage as areas: a single polygon whose outer ring is the path. The path
// here ends where it starts, and all 4 points must survive, since toLine and toPolygon remove no
// closing point; that is left to toPolygons. An empty path still gives one polygon, with an empty
// outer ring.
TEST(GeoConversions, linesAndPolygonsHoldOneOpenRing) {
  const QVector<QGeoCoordinate> path = {QGeoCoordinate(0, 0), QGeoCoordinate(0, 1),
                                        QGeoCoordinate(1, 1), QGeoCoordinate(0, 0)};
  const std::vector<LatLng> ring = {{0, 0}, {0, 1}, {1, 1}, {0, 0}};
  struct Case {
    const char* name;
    // A callable per row lets one table cover toLine and toPolygon, each with a single coordinate
    // and with a vector.
    std::function<Geometry<LatLng>()> build;
    GeometryType type;
    std::vector<LatLng> outer;
  };
  const Case cases[] = {
      {"line of one",
       [] { return toLine(QGeoCoordinate(5, 6)); },
       GeometryType::LineString,
       {{5, 6}}},
      {"line", [&] { return toLine(path); }, GeometryType::LineString, ring},
      {"polygon of one",
       [] { return toPolygon(QGeoCoordinate(5, 6)); },
       GeometryType::Polygon,
       {{5, 6}}},
      {"polygon", [&] { return toPolygon(path); }, GeometryType::Polygon, ring},
      {"empty polygon",
       [] { return toPolygon(QVector<QGeoCoordinate>{}); },
       GeometryType::Polygon,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Geometry<LatLng> geometry = c.build();
    EXPECT_EQ(geometry.type, c.type);
    ASSERT_EQ(geometry.polygons.size(), 1u);
    EXPECT_EQ(geometry.polygons[0].outer, c.outer);
    EXPECT_TRUE(geometry.polygons[0].inners.empty());
    EXPECT_TRUE(geometry.attributes.empty());
  }
}

// The corners run top left, bottom left, bottom right, top right, which is counter-clockwise on a
// map with north up. The first corner is not repeated at the end, so the ring has 4 points and not
// 5.
TEST(GeoConversions, rectanglePolygonRunsFromTopLeftDownwards) {
  const Geometry<LatLng> polygon =
      toPolygon(QGeoRectangle(QGeoCoordinate(50, 10), QGeoCoordinate(40, 20)));
  EXPECT_EQ(polygon.type, GeometryType::Polygon);
  ASSERT_EQ(polygon.polygons.size(), 1u);
  EXPECT_EQ(polygon.polygons[0].outer,
            (std::vector<LatLng>{{50, 10}, {40, 10}, {40, 20}, {50, 20}}));
}

// The same closed ring of 5 points is converted under four types. For the area types the repeated
// last point goes and 4 remain, as a QGeoPolygon path closes by itself; for the line types it has
// to stay, or a loop drawn as a line would lose its last side.
TEST(GeoConversions, toPolygonsRemovesClosingPointsOfAreasOnly) {
  const std::vector<LatLng> closed = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const QList<QGeoCoordinate> open = geoCoordinates({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  struct Case {
    GeometryType type;
    QList<QGeoCoordinate> path;
  };
  const Case cases[] = {
      {GeometryType::LineString, geoCoordinates(closed)},
      {GeometryType::MultiLineString, geoCoordinates(closed)},
      {GeometryType::Polygon, open},
      {GeometryType::MultiPolygon, open},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const QVector<QGeoPolygon> polygons = toPolygons(geometryOf(c.type, {{closed, {}}}));
    ASSERT_EQ(polygons.size(), 1);
    EXPECT_EQ(polygons[0].path(), c.path);
    EXPECT_EQ(polygons[0].holesCount(), 0);
  }
}

// Follows two parts through one call. The first outer ring shrinks from 5 points to 4 and the
// closed hole from 4 to 3, while the open hole and the open second ring keep their 3 points. Parts
// and holes stay in input order, and the holes stay with the first part.
TEST(GeoConversions, toPolygonsKeepsEveryPartAndHole) {
  const std::vector<LatLng> outer = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
  const std::vector<LatLng> closedHole = {{1, 1}, {1, 2}, {2, 2}, {1, 1}};
  const std::vector<LatLng> openHole = {{5, 5}, {5, 6}, {6, 6}};
  const std::vector<LatLng> second = {{20, 20}, {20, 21}, {21, 21}};
  const Geometry<LatLng> geometry =
      geometryOf(GeometryType::MultiPolygon, {{outer, {closedHole, openHole}}, {second, {}}});

  const QVector<QGeoPolygon> polygons = toPolygons(geometry);
  ASSERT_EQ(polygons.size(), 2);
  EXPECT_EQ(polygons[0].path(), geoCoordinates({{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
  ASSERT_EQ(polygons[0].holesCount(), 2);
  EXPECT_EQ(polygons[0].holePath(0), geoCoordinates({{1, 1}, {1, 2}, {2, 2}}));
  EXPECT_EQ(polygons[0].holePath(1), geoCoordinates(openHole));
  EXPECT_EQ(polygons[1].path(), geoCoordinates(second));
}

// The geometry type decides only about the outer ring. Here the line keeps its 4 points including
// the repeated (0, 0), but its hole still drops from 4 points to 3.
TEST(GeoConversions, toPolygonsRemovesClosingPointsOfHolesOfLinesToo) {
  const Geometry<LatLng> line =
      geometryOf(GeometryType::LineString,
                 {{{{0, 0}, {0, 10}, {10, 10}, {0, 0}}, {{{1, 1}, {1, 2}, {2, 2}, {1, 1}}}}});
  const QVector<QGeoPolygon> polygons = toPolygons(line);
  ASSERT_EQ(polygons.size(), 1);
  EXPECT_EQ(polygons[0].path().size(), 4);
  ASSERT_EQ(polygons[0].holesCount(), 1);
  EXPECT_EQ(polygons[0].holePath(0), geoCoordinates({{1, 1}, {1, 2}, {2, 2}}));
}

// A bad outer ring costs just its own polygon: the valid one after it must still come out, so
// result indexes can differ from those of the input. An empty ring is treated like one with
// latitude 95.
TEST(GeoConversions, toPolygonsSkipsInvalidOuterRingsWithAWarning) {
  struct Case {
    const char* name;
    std::vector<LatLng> outer;
  };
  const Case cases[] = {{"empty", {}}, {"invalid position", {{0, 0}, {95, 0}, {1, 1}}}};
  const std::vector<LatLng> valid = {{30, 30}, {30, 31}, {31, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Created inside the loop so that each case counts its own messages.
    LogCapture log;
    const QVector<QGeoPolygon> polygons =
        toPolygons(geometryOf(GeometryType::MultiPolygon, {{c.outer, {}}, {valid, {}}}));
    ASSERT_EQ(polygons.size(), 1);
    EXPECT_EQ(polygons[0].path(), geoCoordinates(valid));
    EXPECT_EQ(log.count(LogLevel::WARNING, kInvalidRingMessage), 1u);
    // Together with the count above, this shows that the warning is the only line logged.
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

// A point has no ring, so toPolygons turns its position into a path of one coordinate. Latitude 91
// gives no polygon at all and, unlike an invalid outer ring, no log line.
TEST(GeoConversions, pointGeometryGivesAOnePointPolygon) {
  Geometry<LatLng> point;
  point.type = GeometryType::Point;
  point.point = {45.0, 7.0};
  const QVector<QGeoPolygon> polygons = toPolygons(point);
  ASSERT_EQ(polygons.size(), 1);
  EXPECT_EQ(polygons[0].path(), geoCoordinates({{45.0, 7.0}}));

  point.point = {91.0, 7.0};
  LogCapture log;
  EXPECT_TRUE(toPolygons(point).isEmpty());
  EXPECT_TRUE(log.lines().empty());
}

// The corners belong to the box around the shape and need not be points of it. The triangle has
// latitudes 1, -3, 4 and longitudes 2, 5, 8, so its box runs from (4, 2) to (-3, 8), neither of
// which is a vertex.
TEST(GeoConversions, shapeCornersComeFromTheBoundingRectangle) {
  const auto [northWest, southEast] =
      toLatLngNWAndSE(QGeoRectangle(QGeoCoordinate(50, 10), QGeoCoordinate(40, 20)));
  EXPECT_EQ(northWest, (LatLng{50, 10}));
  EXPECT_EQ(southEast, (LatLng{40, 20}));

  const QGeoPolygon triangle(geoCoordinates({{1, 2}, {-3, 5}, {4, 8}}));
  const auto [polygonNorthWest, polygonSouthEast] = toLatLngNWAndSE(triangle);
  EXPECT_EQ(polygonNorthWest, (LatLng{4, 2}));
  EXPECT_EQ(polygonSouthEast, (LatLng{-3, 8}));

  // The radius is in metres. The box of a circle is computed, so only signs and symmetry about the
  // centre (0, 0) are checked, not exact degrees.
  const QGeoCircle circle(QGeoCoordinate(0, 0), 1000.0);
  const auto [circleNorthWest, circleSouthEast] = toLatLngNWAndSE(circle);
  EXPECT_GT(circleNorthWest.lat, 0.0);
  EXPECT_LT(circleNorthWest.lng, 0.0);
  EXPECT_NEAR(circleNorthWest.lat, -circleSouthEast.lat, 1e-9);
  EXPECT_NEAR(circleNorthWest.lng, -circleSouthEast.lng, 1e-9);
}

}  // namespace
