/*
 * Checks the area, length and clustering functions for latitude/longitude groups against plain
 * arithmetic in metres or figures worked out by other software. Small helpers build rings, either
 * from degrees or from UTM metres turned into degrees, and wrap them into groups; tables of named
 * cases then feed these to the functions. The area is summed cluster by cluster, so the
 * ClusterGeometries tests pin the grouping on which the area results rest. Input order matters
 * throughout: it decides which cluster a group joins and which geometry a measurement takes its
 * reference point from.
 */
#include "Common/geometryio/GeometryExtFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/geometryio/tests/TestSupport.h"
#include "Common/utils/testing/LogCapture.h"

namespace quarn::geometryio {
namespace {

using coordinates::ProjectedCoordinates;
using coordinates::TransverseMercatorType;
using geometry::GeometryType;
using log::LogLevel;
using quarn::testing::LogCapture;
using namespace quarn::geometryio::testing;

// Wraps one outer ring and its holes as the only geometry of a group. The rings go in as given,
// neither closed nor rewound, so the cases can pass open or reversed ones.
LatLngGroup polygonGroup(LatLngRing outer, std::vector<LatLngRing> inners = {}) {
  return {{makeGeometry(GeometryType::Polygon, {{std::move(outer), std::move(inners)}})}};
}

// A rectangle between two parallels and two meridians, clockwise, closed.
LatLngRing degreeRectangle(double lat0, double lng0, double lat1, double lng1) {
  return {{lat0, lng0}, {lat1, lng0}, {lat1, lng1}, {lat0, lng1}, {lat0, lng0}};
}

// Takes its own copy, so the shared constant rings keep their winding when a case asks for the
// opposite one.
LatLngRing reversed(LatLngRing ring) {
  std::reverse(ring.begin(), ring.end());
  return ring;
}

// Drops the closing point that repeats the first. The ring must not be empty, since pop_back on an
// empty vector is undefined.
LatLngRing opened(LatLngRing ring) {
  ring.pop_back();
  return ring;
}

// Squares laid out in metres of WGS 84 / UTM zone 31N (or the zone of
// `longitude`) near the equator, where the measurements are made: their
// areas are plain arithmetic.
class UtmSquares {
 public:
  // The default of 3 degrees east is the central meridian of zone 31; -93 is that of zone 15. The
  // latitude of 0.5 keeps the projection's reference close to kNorthing, about 50 km north of the
  // equator.
  explicit UtmSquares(double longitude = 3.0)
      : m_utm{LatLng{0.5, longitude}, TransverseMercatorType::UTM} {}
  // Takes x and y as metres from the fixed origin below and hands over two opposite corners; the
  // ring comes back in degrees. A measurement thus has to project it again to find width * height.
  LatLngRing rectangle(double x, double y, double width, double height) const {
    return flatRectangle(m_utm, kEasting + x, kNorthing + y, kEasting + x + width,
                         kNorthing + y + height);
  }
  LatLngRing square(double x, double y, double side) const { return rectangle(x, y, side, side); }
  LatLng at(double x, double y) const { return m_utm.toGPS({kEasting + x, kNorthing + y}); }

 private:
  // UTM gives the central meridian an easting of 500000, so x = 0 lies on that meridian and the
  // small offsets of the tests stay well within the zone.
  static constexpr double kEasting = 500000.0;
  static constexpr double kNorthing = 50000.0;
  const ProjectedCoordinates m_utm;
};

// Rectangles near 8 E, 47 N. Expected areas from SpatiaLite's ST_Area (and
// ST_Union) after ST_Transform to EPSG:32632; the union also agrees with an
// exact rational computation on the projected corners.
const LatLngRing kRectangleA = degreeRectangle(47.0, 8.0, 47.001, 8.0015);
// Shifted from A by half its height and two thirds of its width, so that the two share A's
// north-east corner.
const LatLngRing kRectangleB = degreeRectangle(47.0005, 8.001, 47.0015, 8.0025);
// Reversed to run counter-clockwise, against the clockwise outer ring; the cases also try it the
// other way round.
const LatLngRing kHoleInA = reversed(degreeRectangle(47.0003, 8.0005, 47.0007, 8.001));
constexpr double kAreaA = 12674.3511302036;
// The hole spans 0.0004 of A's 0.001 degrees of latitude and 0.0005 of its 0.0015 degrees of
// longitude: 0.4 / 3, or 13.3 % of A, the roughly 1690 square metres missing here.
constexpr double kAreaAWithHole = 10984.4376461517;
// The overlap is half of A's height by a third of its width, a sixth of A or about 2112. Two areas
// less that overlap give about 23236, not the 25349 of a plain sum.
constexpr double kAreaAUnionB = 23236.1997082212;

TEST(ComputeTotalUnionArea, matchesIndependentAreas) {
  struct Case {
    std::string name;
    std::vector<LatLngGroup> groups;
    double expected;
  };
  // Winding, a missing closing point and the choice between Polygon and MultiPolygon must not
  // change the area, so these cases share their expected values. The same group given twice counts
  // once, because both copies fall into one cluster and are united.
  const Case cases[] = {
      {"rectangle", {polygonGroup(kRectangleA)}, kAreaA},
      {"counter-clockwise", {polygonGroup(reversed(kRectangleA))}, kAreaA},
      {"open ring", {polygonGroup(opened(kRectangleA))}, kAreaA},
      {"with hole", {polygonGroup(kRectangleA, {kHoleInA})}, kAreaAWithHole},
      {"hole wound clockwise", {polygonGroup(kRectangleA, {reversed(kHoleInA)})}, kAreaAWithHole},
      {"open hole", {polygonGroup(opened(kRectangleA), {opened(kHoleInA)})}, kAreaAWithHole},
      {"twice the same", {polygonGroup(kRectangleA), polygonGroup(kRectangleA)}, kAreaA},
      {"overlapping groups", {polygonGroup(kRectangleA), polygonGroup(kRectangleB)}, kAreaAUnionB},
      {"as multi-polygon",
       {{{makeGeometry(GeometryType::MultiPolygon, {{kRectangleA, {kHoleInA}}})}}},
       kAreaAWithHole},
  };
  for (const Case& c : cases) {
    // Names the table row in a failure message, as every row fails at the same source line.
    SCOPED_TRACE(c.name);
    // Boost.Geometry places the intersection points of a union on a grid of a
    // few micrometres, hence the looser bound.
    EXPECT_NEAR(computeTotalUnionArea(c.groups), c.expected, 1e-3);
  }
}

TEST(ComputeTotalUnionArea, squaresInMetres) {
  const UtmSquares utm;
  struct Case {
    std::string name;
    std::vector<LatLngGroup> groups;
    double expected;
  };
  // Along x, A covers 0 to 100, B 50 to 250 and C 200 to 300, all of the same height: B overlaps
  // both others, while A and C lie 100 m apart.
  const LatLngRing a = utm.square(0, 0, 100);
  const LatLngRing b = utm.rectangle(50, 0, 200, 100);
  const LatLngRing c = utm.square(200, 0, 100);
  // The hole case is 100 * 100 - 20 * 20 = 9600, the shifted one 2 * 10000 - 50 * 100 = 15000. In
  // the bridged case A and B unite to 250 * 100 and C adds its full 10000; one union of all three
  // would give 30000.
  const Case cases[] = {
      {"square", {polygonGroup(a)}, 10000},
      {"square with square hole", {polygonGroup(a, {utm.square(40, 40, 20)})}, 9600},
      {"shifted by half", {polygonGroup(a), polygonGroup(utm.square(50, 0, 100))}, 15000},
      // B joins A's cluster only, so its overlap with C counts twice.
      {"far apart, then bridged",
       {polygonGroup(a), polygonGroup(c), polygonGroup(b)},
       25000 + 10000},
      {"two parts, lines and points ignored",
       {{{makeGeometry(GeometryType::MultiPolygon, {{a, {}}, {c, {}}}),
          makeGeometry(GeometryType::LineString, {{b, {}}}), makePoint(utm.at(500, 500))}}},
       20000},
      // One group's parts must not overlap each other.
      {"overlapping parts of one group",
       {{{makeGeometry(GeometryType::Polygon, {{a, {}}}),
          makeGeometry(GeometryType::Polygon, {{utm.square(50, 0, 100), {}}})}}},
       0},
      {"empty input", {}, 0},
      {"group without geometries", {LatLngGroup{}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(computeTotalUnionArea(c.groups), c.expected, 1e-5);
  }
}

TEST(ComputeTotalUnionArea, groupsTouchingAlongAnEdgeAreMeasuredApart) {
  const LatLngGroup west = polygonGroup(kRectangleA);
  const LatLngGroup east = polygonGroup(degreeRectangle(47.0, 8.0015, 47.001, 8.003));
  // A shared edge is no overlap, so each group forms its own cluster and the total must equal the
  // two separate areas almost exactly.
  EXPECT_EQ(clusterGeometries({west, east}).size(), 2u);
  EXPECT_NEAR(computeTotalUnionArea({west, east}),
              computeTotalUnionArea({west}) + computeTotalUnionArea({east}), 1e-9);
  // Both rectangles span the same degrees, but a projection's scale varies with position, so twice
  // kAreaA holds only roughly, hence the tolerance of a whole square metre.
  EXPECT_NEAR(computeTotalUnionArea({west, east}), 2 * kAreaA, 1.0);
}

TEST(ComputeTotalUnionArea, clusterWithoutReferencePointAddsNothing) {
  const UtmSquares utm;
  LatLngGroup pointFirst = polygonGroup(utm.square(0, 0, 100));
  // Puts the point before the square, so that the group's first geometry is no polygon although a
  // valid one follows.
  pointFirst.geometries.insert(pointFirst.geometries.begin(), makePoint(utm.at(50, 50)));
  const LatLngGroup overlapping = polygonGroup(utm.square(50, 50, 100));
  const LatLngGroup elsewhere = polygonGroup(utm.square(1000, 0, 100));

  // The two squares overlap and form one cluster led by pointFirst. Without a reference point the
  // whole cluster is dropped, including the 10000 that the second group would give alone.
  EXPECT_EQ(computeTotalUnionArea({pointFirst, overlapping}), 0.0);
  // The square 1000 m away is a cluster of its own and still counts; a dropped cluster does not
  // end the sum.
  EXPECT_NEAR(computeTotalUnionArea({pointFirst, overlapping, elsewhere}), 10000, 1e-5);
  // As a later member of a cluster, such a group alone is left out.
  EXPECT_NEAR(computeTotalUnionArea({overlapping, pointFirst}), 10000, 1e-5);
}

TEST(ComputeTotalUnionArea, invalidGroupIsLeftOutAndLogged) {
  const UtmSquares utm;
  // The two diagonals cross at (50, 50), which makes the ring self-intersecting. Its box still
  // overlaps the square's, so both groups land in one cluster and only the square's 10000 remains,
  // whichever comes first.
  const LatLngGroup bowTie =
      polygonGroup({utm.at(0, 0), utm.at(100, 100), utm.at(100, 0), utm.at(0, 100), utm.at(0, 0)});
  const LatLngGroup square = polygonGroup(utm.square(50, 0, 100));
  struct Case {
    std::string name;
    std::vector<LatLngGroup> groups;
  };
  const Case cases[] = {{"bow tie first", {bowTie, square}}, {"bow tie last", {square, bowTie}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case and before the measurement: the lines are compared as a complete
    // list, so each case must log the message exactly once.
    LogCapture capture(LogLevel::DEBUG);
    EXPECT_NEAR(computeTotalUnionArea(c.groups), 10000, 1e-5);
    EXPECT_EQ(capture.texts(LogLevel::DEBUG), logLines("DEBUG", {"Geometry cannot be converted"}));
  }
}

TEST(ClusterGeometries, greedyPassInInputOrder) {
  const UtmSquares utm;
  const LatLngGroup a = polygonGroup(utm.square(0, 0, 100));
  const LatLngGroup c = polygonGroup(utm.square(200, 0, 100));
  const LatLngGroup bridge = polygonGroup(utm.rectangle(50, 0, 200, 100));
  // A polygon geometry without any ring has no points and therefore no box that could overlap, not
  // even with another such group.
  const LatLngGroup nothing{{makeGeometry(GeometryType::Polygon, {})}};
  const LatLngGroup nearA = {{makePoint(utm.at(10, 10))}};
  // Overlaps the part of A's cluster that the bridge added, not A itself.
  const LatLngGroup grownInto = polygonGroup(utm.square(150, 20, 10));

  using Clusters = std::vector<std::vector<LatLngGroup>>;
  struct Case {
    std::string name;
    std::vector<LatLngGroup> groups;
    Clusters expected;
  };
  // In the long case A and C open clusters, then the bridge overlaps both and joins A's, the
  // earlier one, which now reaches from x = 0 to 250. That is why the square at x = 150 to 160
  // fits there. Each pointless group opens a cluster of its own.
  const Case cases[] = {
      {"empty", {}, {}},
      {"clusters are never merged",
       {a, c, bridge, nothing, nearA, grownInto, nothing},
       {{a, bridge, nearA, grownInto}, {c}, {nothing}, {nothing}}},
      {"group without points joins nothing", {nothing, a, nothing}, {{nothing}, {a}, {nothing}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comparing the nested vectors as a whole also fixes the order of the clusters and of the
    // groups within them.
    EXPECT_TRUE(clusterGeometries(c.groups) == c.expected);
  }
}

TEST(ClusterGeometries, notANumberOverlapsNothing) {
  // Comparisons with NaN are false, so this point must join neither the square nor its own twin at
  // the end of the input.
  const LatLngGroup nan{{makePoint({std::numeric_limits<double>::quiet_NaN(), 0.5})}};
  const LatLngGroup square = polygonGroup(degreeRectangle(0, 0, 1, 1));
  const auto clusters = clusterGeometries({nan, square, nan});
  // Ends the test on a wrong count, so that clusters[1] below is a valid index. Clusters follow
  // the input order, which puts the square second.
  ASSERT_EQ(clusters.size(), 3u);
  for (const auto& cluster : clusters) EXPECT_EQ(cluster.size(), 1u);
  EXPECT_TRUE(clusters[1][0] == square);
}

TEST(ClusterGeometries, boxTakesEveryPointOfEveryGeometry) {
  // Boxes of lines, holes (even out of their outer ring) and points count,
  // whatever the geometry's type.
  const LatLngGroup base = polygonGroup(degreeRectangle(0, 0, 1, 1));
  struct Case {
    std::string name;
    LatLngGroup group;
    bool joins;
  };
  // Overlap needs more than a shared edge or corner, yet a box without width, such as that of the
  // line or the point, joins when it lies inside. In the hole case the outer ring starts at 2,
  // clear of the base; only the hole, from 0.5, reaches it.
  const Case cases[] = {
      {"line through",
       {{makeGeometry(GeometryType::LineString, {{{{-1, 0.5}, {2, 0.5}}, {}}})}},
       true},
      {"point inside", {{makePoint({0.5, 0.5})}}, true},
      {"point outside", {{makePoint({1.5, 0.5})}}, false},
      {"touching edge", polygonGroup(degreeRectangle(1, 0, 2, 1)), false},
      {"touching corner", polygonGroup(degreeRectangle(1, 1, 2, 2)), false},
      {"hole reaching over",
       polygonGroup(degreeRectangle(2, 2, 3, 3), {degreeRectangle(0.5, 0.5, 2.5, 2.5)}), true},
      {"undefined type with polygon",
       {{makeGeometry(GeometryType::Undefined, {{degreeRectangle(0.5, 0.5, 2, 2), {}}})}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(clusterGeometries({base, c.group}).size(), c.joins ? 1u : 2u);
  }
}

TEST(ComputeLinesLength, measuresLinesInMetres) {
  const UtmSquares utm;
  // Two legs of 3 by 4 metres, each 5 long, so one path measures 10.
  const LatLngRing path{utm.at(0, 0), utm.at(3, 4), utm.at(6, 8)};
  struct Case {
    std::string name;
    LatLngGroup group;
    double expected;
  };
  // Lines are stored in the outer and inner rings of polygons, so an outer with two inners gives 3
  // * 10 = 30. A leading point or empty line makes the result 0 even though a 10 m line follows,
  // while the same kinds of geometry after a line merely add nothing.
  const Case cases[] = {
      {"line", {{makeGeometry(GeometryType::LineString, {{path, {}}})}}, 10},
      {"lines", {{makeGeometry(GeometryType::MultiLineString, {{path, {}}, {path, {}}})}}, 20},
      {"inners of a line count",
       {{makeGeometry(GeometryType::LineString, {{path, {path, path}}})}},
       30},
      {"single point", {{makeGeometry(GeometryType::LineString, {{{utm.at(0, 0)}, {}}})}}, 0},
      {"polygons and points add nothing",
       {{makeGeometry(GeometryType::LineString, {{path, {}}}),
         makeGeometry(GeometryType::Polygon, {{utm.square(0, 0, 100), {}}}),
         makePoint(utm.at(100, 100))}},
       10},
      {"point first",
       {{makePoint(utm.at(0, 0)), makeGeometry(GeometryType::LineString, {{path, {}}})}},
       0},
      {"empty line first",
       {{makeGeometry(GeometryType::LineString, {}),
         makeGeometry(GeometryType::LineString, {{path, {}}})}},
       0},
      {"empty group", {}, 0},
      // SpatiaLite's ST_Length after ST_Transform to EPSG:32632.
      {"across a kilometre",
       {{makeGeometry(GeometryType::LineString,
                      {{{{47.0, 8.0}, {47.005, 8.01}, {47.0, 8.02}}, {}}})}},
       1883.38572487782},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(computeLinesLength(c.group), c.expected, 1e-6);
  }
}

// In a zone far from the zero meridian, such as 15N, a position of zero
// latitude and longitude lies outside the projection: measuring there must
// neither convert one nor log GDAL's refusal on every vertex a user draws.
TEST(Measurements, farFromTheZeroMeridianLogNothing) {
  const UtmSquares utm(-93.0);
  const LatLngRing path{utm.at(0, 0), utm.at(3, 4), utm.at(6, 8)};
  // Has to exist before the measurements run, or what they log would be missed.
  const LogCapture capture;
  EXPECT_NEAR(computeTotalUnionArea({polygonGroup(utm.square(0, 0, 100))}), 10000, 1e-5);
  EXPECT_NEAR(computeLinesLength({{makeGeometry(GeometryType::LineString, {{path, {}}})}}), 10,
              1e-6);
  // The lengths and areas could be right even if a stray conversion had failed on the way; only
  // the empty list of ERROR lines shows that none was tried.
  EXPECT_EQ(capture.texts(LogLevel::ERROR), std::vector<std::string>{});
}

}  // namespace
}  // namespace quarn::geometryio
