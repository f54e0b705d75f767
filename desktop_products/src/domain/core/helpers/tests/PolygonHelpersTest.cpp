/*
 * Checks clipping, difference and union of latitude/longitude polygons, treating degrees as plain
 * planar coordinates. Small boxes with areas worked out by hand cover the result kinds, ring
 * layout, invalid operands, extreme distances and logged exceptions. Random polygons are then
 * written as WKT to a temporary file, a Python script run as a child process answers with validity
 * flags and areas from GEOS, and those are compared with the results here. Operands are built
 * through geometryOf, and results are measured by area and expectNormalised.
 */
#include "domain/core/helpers/PolygonHelpers.h"

#include <gtest/gtest.h>

#include <boost/geometry/algorithms/detail/has_self_intersections.hpp>
#include <boost/geometry/algorithms/detail/overlay/inconsistent_turns_exception.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"
#include "domain/common/planargeometry/testing/RandomPolygons.h"
#include "domain/core/helpers/detail/GuardedGeometryCall.h"

namespace core::helpers {
namespace {

using quarn::coordinates::LatLng;
using quarn::geometry::GeometryType;
using quarn::log::LogLevel;
using Ring = std::vector<LatLng>;
using Polygon = quarn::geometry::Polygon<LatLng>;

// Only a list of exactly one polygon gives the single kind; an empty list would be labelled
// MultiPolygon. The size has to be read before the list is moved away.
LatLngGeometry geometryOf(std::vector<Polygon> polygons) {
  LatLngGeometry geometry;
  geometry.type = polygons.size() == 1 ? GeometryType::Polygon : GeometryType::MultiPolygon;
  geometry.polygons = std::move(polygons);
  return geometry;
}

// An open, axis-aligned rectangle ring (latitudes x0..x1, longitudes y0..y1).
Ring box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

LatLngGeometry boxGeometry(double x0, double y0, double x1, double y1) {
  return geometryOf({{box(x0, y0, x1, y1), {}}});
}

// The shoelace sum relative to the first point, which keeps it precise far
// from the origin.
double ringArea(const Ring& ring) {
  // Takes open and closed rings alike, since a repeated first point adds only a zero term. For the
  // box from (2, 2) to (3, 3) the terms relative to (2, 2) are 0, -1, -1 and 0, so the area is
  // |-2| / 2 = 1. The absolute value makes the orientation irrelevant. The ring must not be empty.
  double sum = 0.0;
  const LatLng origin = ring.front();
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const LatLng& a = ring[i];
    const LatLng& b = ring[(i + 1) % ring.size()];
    sum +=
        (a.lat - origin.lat) * (b.lng - origin.lng) - (b.lat - origin.lat) * (a.lng - origin.lng);
  }
  return std::abs(sum) / 2.0;
}

// Parts are simply added up, so the total is the covered area only while they do not overlap. A 4
// by 4 box with a 1 by 1 hole gives 16 - 1 = 15.
double area(const LatLngGeometry& geometry) {
  double total = 0.0;
  for (const Polygon& polygon : geometry.polygons) {
    total += ringArea(polygon.outer);
    for (const Ring& hole : polygon.inners) total -= ringArea(hole);
  }
  return total;
}

bool isEmptyGeometry(const LatLngGeometry& geometry) { return geometry == LatLngGeometry{}; }

// Closed rings, outer rings clockwise on the map and holes counter-clockwise.
void expectNormalised(const LatLngGeometry& geometry) {
  // A geometry without polygons passes unchecked, which suits the empty results.
  for (const Polygon& polygon : geometry.polygons) {
    // Four points are the least a closed ring can have: a triangle plus its repeated first point.
    ASSERT_GE(polygon.outer.size(), 4u);
    EXPECT_EQ(polygon.outer.front(), polygon.outer.back());
    EXPECT_TRUE(::helpers::coordinates::isClockwiseWindingOrder(polygon.outer));
    for (const Ring& hole : polygon.inners) {
      ASSERT_GE(hole.size(), 4u);
      EXPECT_EQ(hole.front(), hole.back());
      EXPECT_FALSE(::helpers::coordinates::isClockwiseWindingOrder(hole));
    }
  }
}

// Takes the geometry by value because unionGeometry changes its first argument in place; the
// caller's operand stays usable for further cases.
LatLngGeometry unionOf(LatLngGeometry geometry, const std::vector<LatLngGeometry>& others) {
  unionGeometry(geometry, others);
  return geometry;
}

TEST(PolygonHelpers, operationsGiveKindsShapesAndNormalisedRings) {
  const LatLngGeometry unit = boxGeometry(0, 0, 1, 1);
  const LatLngGeometry far = boxGeometry(2, 2, 3, 3);
  LatLngGeometry withHole = geometryOf({{box(0, 0, 4, 4), {box(1, 1, 2, 2)}}});
  // Gives the operand an attribute so that the check for empty attributes below means something,
  // above all where nothing is subtracted or united and the shape comes back as it was.
  withHole.setAttribute("name", "field");
  struct Case {
    const char* name;
    LatLngGeometry result;
    GeometryType type;
    std::size_t polygons;
    std::size_t holes;  // of the first polygon
    double area;
  };
  // The areas follow from the boxes: the nested clip is 0.2 * 0.3 = 0.06, the new hole leaves 1 -
  // 0.04 = 0.96, and the split takes 1 out of 3. Clipping the holed box to 0.5..3 gives 2.5 * 2.5
  // - 1 = 5.25, and the overlapping union is 1 + 1 - 0.25 = 1.75.
  const Case cases[] = {
      {"disjoint clip", clipGeometry(unit, far), GeometryType::Undefined, 0, 0, 0.0},
      {"disjoint difference", difference(unit, {far}), GeometryType::Polygon, 1, 0, 1.0},
      {"disjoint union", unionOf(unit, {far}), GeometryType::MultiPolygon, 2, 0, 2.0},
      {"nested clip", clipGeometry(boxGeometry(0.2, 0.2, 0.4, 0.5), unit), GeometryType::Polygon, 1,
       0, 0.06},
      {"subtracted inside becomes a hole", difference(unit, {boxGeometry(0.2, 0.2, 0.4, 0.4)}),
       GeometryType::Polygon, 1, 1, 0.96},
      {"split in two", difference(boxGeometry(0, 0, 3, 1), {boxGeometry(1, -1, 2, 2)}),
       GeometryType::MultiPolygon, 2, 0, 2.0},
      {"hole inside the boundary stays", clipGeometry(withHole, boxGeometry(0.5, 0.5, 3, 3)),
       GeometryType::Polygon, 1, 1, 5.25},
      {"boundary inside the hole", clipGeometry(withHole, boxGeometry(1.2, 1.2, 1.8, 1.8)),
       GeometryType::Undefined, 0, 0, 0.0},
      {"difference of nothing", difference(withHole, {}), GeometryType::Polygon, 1, 1, 15.0},
      {"union of nothing", unionOf(withHole, {}), GeometryType::Polygon, 1, 1, 15.0},
      {"overlapping union", unionOf(unit, {boxGeometry(0.5, 0.5, 1.5, 1.5)}), GeometryType::Polygon,
       1, 0, 1.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result.type, c.type);
    ASSERT_EQ(c.result.polygons.size(), c.polygons);
    // Empty results have no first polygon to index.
    if (c.polygons > 0) {
      EXPECT_EQ(c.result.polygons[0].inners.size(), c.holes);
    }
    EXPECT_NEAR(area(c.result), c.area, 1e-12);
    EXPECT_TRUE(c.result.attributes.empty());
    EXPECT_EQ(c.result.point, LatLng{});
    expectNormalised(c.result);
  }
}

TEST(PolygonHelpers, ringsInEitherOrientationAndOpenOrClosedAreAccepted) {
  // Reversing the open box and repeating its first point yields a ring that differs from the other
  // operands in both orientation and closure.
  Ring closedCounterClockwise = box(0, 0, 1, 1);
  std::reverse(closedCounterClockwise.begin(), closedCounterClockwise.end());
  closedCounterClockwise.push_back(closedCounterClockwise.front());
  const LatLngGeometry clip =
      clipGeometry(geometryOf({{closedCounterClockwise, {}}}), boxGeometry(-1, -1, 2, 2));
  ASSERT_EQ(clip.polygons.size(), 1u);
  // The four corners plus the repeated first point: the closing point of the input must not turn
  // up twice.
  EXPECT_EQ(clip.polygons[0].outer.size(), 5u);
  EXPECT_DOUBLE_EQ(area(clip), 1.0);
  expectNormalised(clip);
}

TEST(PolygonHelpers, aPointIsTheEmptySet) {
  LatLngGeometry point;
  point.type = GeometryType::Point;
  // The point lies inside the 0..3 box, so the clip below is empty because points do not count as
  // area, not because the point was outside.
  point.point = {1.0, 2.0};
  EXPECT_TRUE(isEmptyGeometry(clipGeometry(point, boxGeometry(0, 0, 3, 3))));
  EXPECT_TRUE(isEmptyGeometry(difference(point, {boxGeometry(0, 0, 3, 3)})));
  const LatLngGeometry joined = unionOf(point, {boxGeometry(0, 0, 1, 1), boxGeometry(2, 2, 3, 3)});
  EXPECT_EQ(joined.type, GeometryType::MultiPolygon);
  EXPECT_EQ(joined.point, LatLng{});
  EXPECT_DOUBLE_EQ(area(joined), 2.0);
}

TEST(PolygonHelpers, invalidOperandsEmptyClipAndDifferenceAndLeaveTheUnion) {
  const LatLngGeometry unit = boxGeometry(0, 0, 1, 1);
  // The edges (0, 0)-(1, 1) and (1, 0)-(0, 1) cross at (0.5, 0.5), which makes the ring invalid.
  const LatLngGeometry bowTie = geometryOf({{{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {}}});
  // Each box is valid alone, but the two share the square from (1, 1) to (2, 2), which parts of
  // one multipolygon may not do.
  const LatLngGeometry overlapping = geometryOf({{box(0, 0, 2, 2), {}}, {box(1, 1, 3, 3), {}}});
  const std::string geometryLine = "PolygonHelper: cannot convert geometry into boost polygon!";
  struct Case {
    const char* name;
    // Held as a function so that the operation runs inside the loop, where that case's own log
    // capture is already in place.
    std::function<LatLngGeometry()> run;
    LatLngGeometry expected;  // the union's own geometry, else the empty one
    std::string line;
  };
  const Case cases[] = {
      {"bow-tie clipped", [&] { return clipGeometry(bowTie, unit); }, {}, geometryLine},
      {"bow-tie boundary",
       [&] { return clipGeometry(unit, bowTie); },
       {},
       "PolygonHelper: cannot convert boundary into boost polygon!"},
      {"bow-tie less", [&] { return difference(bowTie, {unit}); }, {}, geometryLine},
      {"overlapping parts less", [&] { return difference(overlapping, {}); }, {}, geometryLine},
      // What was subtracted before the invalid entry is dropped as well.
      {"invalid in the middle of the list",
       [&] {
         return difference(boxGeometry(0, 0, 9, 9), {unit, bowTie, boxGeometry(5, 5, 6, 6)});
       },
       {},
       "PolygonHelper: cannot convert subtracting geometry into boost polygon!"},
      {"bow-tie united", [&] { return unionOf(bowTie, {unit}); }, bowTie, geometryLine},
      {"united with a bow-tie",
       [&] {
         // The valid box ahead of the bow-tie must not be merged either: the expected result is
         // the untouched unit box.
         return unionOf(unit, {boxGeometry(2, 2, 3, 3), bowTie});
       },
       unit, "PolygonHelper: cannot convert union geometry into boost polygon!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quarn::testing::LogCapture log;
    const LatLngGeometry result = c.run();
    EXPECT_EQ(result, c.expected);
    // Compares the whole list, so a second warning or one about the wrong operand fails the case
    // as well.
    EXPECT_EQ(log.texts(LogLevel::WARNING), std::vector<std::string>{"WARNING: " + c.line + "\n"});
  }
  // The union's geometry keeps its attributes too.
  quarn::testing::LogCapture quiet;
  LatLngGeometry kept = bowTie;
  kept.setAttribute("name", "kept");
  unionGeometry(kept, {unit});
  // Compared field by field, because the added attribute makes the whole geometry differ from the
  // bow-tie.
  EXPECT_EQ(kept.polygons, bowTie.polygons);
  EXPECT_EQ(kept.attributes.size(), 1u);
}

// The library's integer rescaling overflowed for operands this far apart,
// in the validity check as in the overlay, and threw.
TEST(PolygonHelpers, operandsFarApartAreHandledExactly) {
  const LatLngGeometry unit = boxGeometry(0, 0, 1, 1);
  const LatLngGeometry remote = boxGeometry(1e20, 1e20, 1.001e20, 1.001e20);
  quarn::testing::LogCapture log;
  EXPECT_TRUE(isEmptyGeometry(clipGeometry(unit, remote)));
  EXPECT_EQ(difference(unit, {remote}).polygons.size(), 1u);
  EXPECT_EQ(unionOf(unit, {remote}).polygons.size(), 2u);
  const LatLngGeometry huge = boxGeometry(0, 0, 1e50, 1e50);
  // The overlap is the 1 by 1 box, so the area must come out as 1 although the other operand
  // reaches to 1e50.
  EXPECT_DOUBLE_EQ(area(clipGeometry(huge, boxGeometry(0.5, 0.5, 1.5, 1.5))), 1.0);
  // An operation that fails also yields an empty clip, so only the absence of warnings shows that
  // the empty result above was really computed.
  EXPECT_EQ(log.texts(LogLevel::WARNING), std::vector<std::string>{});
}

TEST(PolygonHelpers, libraryExceptionsAreLoggedNotThrown) {
  quarn::testing::LogCapture log;
  // A call that completes returns true and logs nothing, which is why only two lines are expected
  // below.
  EXPECT_TRUE(detail::runGuardedGeometryCall("union", [] {}));
  EXPECT_FALSE(detail::runGuardedGeometryCall(
      "union", [] { throw boost::geometry::overlay_invalid_input_exception(); }));
  EXPECT_FALSE(detail::runGuardedGeometryCall(
      "difference", [] { throw boost::geometry::inconsistent_turns_exception(); }));
  EXPECT_EQ(log.texts(LogLevel::WARNING),
            (std::vector<std::string>{
                "WARNING: PolygonHelper: union failed: Boost.Geometry Overlay invalid input "
                "exception\n",
                "WARNING: PolygonHelper: difference failed: Boost.Geometry Inconsistent Turns "
                "exception\n"}));
}

// --- Against GEOS ---------------------------------------------------------

std::string wktRing(const Ring& ring) {
  // Seventeen significant digits let every double be read back exactly, so the peer works on the
  // same coordinates. WKT wants closed rings, and the test polygons are open, hence the first
  // point again at the end: the unit box becomes (0 0,0 1,1 1,1 0,0 0). Latitude is written as x;
  // swapping the axes changes neither area nor validity.
  std::ostringstream text;
  text.precision(17);
  text << "(";
  for (const LatLng& point : ring) text << point.lat << " " << point.lng << ",";
  text << ring.front().lat << " " << ring.front().lng << ")";
  return text.str();
}

// Writes a single polygon as a multipolygon of one part too, so the peer meets one geometry kind
// only.
std::string wkt(const LatLngGeometry& geometry) {
  std::string text = "MULTIPOLYGON(";
  for (std::size_t p = 0; p < geometry.polygons.size(); ++p) {
    text += p ? ",(" : "(";
    text += wktRing(geometry.polygons[p].outer);
    for (const Ring& hole : geometry.polygons[p].inners) text += "," + wktRing(hole);
    text += ")";
  }
  return text + ")";
}

// A planar test polygon placed as an open-ringed polygon in degrees near
// (45, 9), each planar unit 1e-5 degrees.
Polygon placed(const ::helpers::geometry::EarcutRings& rings) {
  // The first ring becomes the outer one and the others holes. A planar point (100, 0) lands at
  // latitude 45.001, longitude 9.
  Polygon polygon;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    Ring ring;
    for (const auto& point : rings[r])
      ring.push_back({45.0 + point[0] * 1e-5, 9.0 + point[1] * 1e-5});
    if (r == 0) {
      polygon.outer = std::move(ring);
    } else {
      polygon.inners.push_back(std::move(ring));
    }
  }
  return polygon;
}

// The field order is that of the five values the peer prints per pair; askGeos fills the struct by
// position.
struct PeerAnswer {
  bool validFirst = false;
  bool validSecond = false;
  double intersection = 0.0;
  double difference = 0.0;
  double unionArea = 0.0;
};

// Sends one pair per line, separated by a tab, and reads back five tokens per pair. If the peer
// fails, the list stays empty, so callers must compare its size with that of the pairs before
// indexing. The inner block closes the file, and so flushes it, before the peer opens it.
std::vector<PeerAnswer> askGeos(
    const std::vector<std::pair<LatLngGeometry, LatLngGeometry>>& pairs) {
  QTemporaryDir folder;
  const std::string path = folder.filePath("pairs.txt").toStdString();
  {
    std::ofstream file(path);
    for (const auto& [first, second] : pairs) file << wkt(first) << "\t" << wkt(second) << "\n";
  }
  const auto peer = quarn::testing::runProgram(
      {"/usr/bin/python3", QUARN_HELPERS_PEER_DIR "/set_operations_peer.py", path}, true);
  std::vector<PeerAnswer> answers;
  if (!peer.succeeded()) return answers;
  std::istringstream lines(peer.output);
  std::string first, second, a, b, c;
  while (lines >> first >> second >> a >> b >> c) {
    answers.push_back({first == "1", second == "1", std::stod(a), std::stod(b), std::stod(c)});
  }
  return answers;
}

TEST(PolygonHelpers, randomValidPairsGiveTheAreasOfGeos) {
  // A fixed seed, so that a failing index names the same pair again on the next run with the same
  // standard library.
  std::mt19937 rng(63);
  std::uniform_int_distribution<int> outerPoints(6, 24);
  std::uniform_int_distribution<int> holes(0, 3);
  std::uniform_real_distribution<double> shift(-150.0, 150.0);
  const auto randomPolygon = [&](double cx, double cy) {
    return placed(planargeometry::testing::randomPolygonWithHoles(rng, outerPoints(rng), holes(rng),
                                                                  cx, cy, 100.0));
  };
  std::vector<std::pair<LatLngGeometry, LatLngGeometry>> pairs;
  for (int i = 0; i < 1000; ++i) {
    LatLngGeometry first = geometryOf({randomPolygon(0, 0)});
    const double cx = shift(rng);
    const double cy = shift(rng);
    // The extra part is moved 250 units back across the centre: cx = 100 gives -150 and cx = -100
    // gives 150. Moving always the same way could take it out to 400, far from the first polygon.
    std::vector<Polygon> parts{randomPolygon(cx, cy)};
    // Every third second operand is a multipolygon of two disjoint parts.
    if (i % 3 == 0) parts.push_back(randomPolygon(cx > 0 ? cx - 250 : cx + 250, cy));
    pairs.emplace_back(std::move(first), geometryOf(std::move(parts)));
  }
  const std::vector<PeerAnswer> answers = askGeos(pairs);
  ASSERT_EQ(answers.size(), pairs.size()) << "the peer needs python3-gdal";
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& [first, second] = pairs[i];
    // Areas are comparable only for valid operands, so an invalid random pair ends the test
    // instead of being compared.
    ASSERT_TRUE(answers[i].validFirst && answers[i].validSecond);
    // The tolerance is relative, with a floor tied to the first polygon's area. If the operands do
    // not meet, the expected clip is 0 and the allowed error is 1e-12 of that area rather than
    // nothing.
    const double scale = area(first);
    const double clipped = area(clipGeometry(first, second));
    const double less = area(difference(first, {second}));
    const double united = area(unionOf(first, {second}));
    EXPECT_NEAR(clipped, answers[i].intersection,
                1e-9 * std::max(answers[i].intersection, 1e-3 * scale));
    EXPECT_NEAR(less, answers[i].difference, 1e-9 * std::max(answers[i].difference, 1e-3 * scale));
    // Needs no floor, since a union is never smaller than the first polygon.
    EXPECT_NEAR(united, answers[i].unionArea, 1e-9 * answers[i].unionArea);
  }
}

TEST(PolygonHelpers, validityGateAgreesWithGeos) {
  std::mt19937 rng(29);
  std::uniform_int_distribution<int> points(3, 9);
  std::uniform_real_distribution<double> shift(-250.0, 250.0);
  const auto star = [&](double cx, double cy) {
    return placed(planargeometry::testing::randomPolygonWithHoles(rng, 8, 1, cx, cy, 100.0));
  };
  // Valid and far larger than the shapes, which stay within a few thousandths of a degree of (45,
  // 9), so only the first operand can be refused.
  const LatLngGeometry boundary = boxGeometry(44, 8, 46, 10);
  std::vector<std::pair<LatLngGeometry, LatLngGeometry>> pairs;
  // A hundred pairs of each of three ways in which a polygon can become invalid.
  for (int i = 0; i < 300; ++i) {
    switch (i % 3) {
      case 0: {  // a random ring, as a rule crossing itself from five points on
        std::vector<std::vector<QPointF>> ring{
            planargeometry::testing::randomRing(rng, points(rng), 100.0)};
        ::helpers::geometry::EarcutRings rings(1);
        for (const QPointF& point : ring[0]) rings[0].push_back({point.x(), point.y()});
        pairs.emplace_back(geometryOf({placed(rings)}), boundary);
        break;
      }
      case 1:  // two parts that may overlap
        pairs.emplace_back(geometryOf({star(0, 0), star(shift(rng), shift(rng))}), boundary);
        break;
      default: {  // a hole moved about, maybe across its outer ring
        Polygon polygon = star(0, 0);
        // One offset for the whole hole keeps its shape and orientation. The factor is that of
        // placed(): a shift of 250 units is 0.0025 degrees.
        const double dLat = shift(rng) * 1e-5;
        const double dLng = shift(rng) * 1e-5;
        for (LatLng& point : polygon.inners[0]) point = {point.lat + dLat, point.lng + dLng};
        pairs.emplace_back(geometryOf({polygon}), boundary);
      }
    }
  }
  const std::vector<PeerAnswer> answers = askGeos(pairs);
  ASSERT_EQ(answers.size(), pairs.size()) << "the peer needs python3-gdal";
  int invalid = 0;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // Prints the shape itself, so that a disagreement can be replayed in another tool.
    SCOPED_TRACE(wkt(pairs[i].first));
    quarn::testing::LogCapture log;
    clipGeometry(pairs[i].first, pairs[i].second);
    // This wording belongs to the first operand; a refused boundary is reported in other words and
    // would not count.
    const bool rejected = log.count(LogLevel::WARNING, "cannot convert geometry") == 1;
    EXPECT_EQ(rejected, !answers[i].validFirst);
    invalid += rejected;
  }
  // Both answers are well represented.
  EXPECT_GT(invalid, 60);
  // Agreement would prove little if nearly all shapes got the same verdict, so between 61 and 239
  // of the 300 must be invalid.
  EXPECT_LT(invalid, 240);
}

}  // namespace
}  // namespace core::helpers
