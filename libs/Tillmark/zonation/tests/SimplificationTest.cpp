/*
 * Tests the simplification of zone polygons, both as a whole through simplify and step by step. In
 * the steps, generateVertexRepresentation turns the rings into lists of vertex ids with one shared
 * map of vertices, markVerticesToKeep chooses among them, getSimplifiedPolygons reads the chosen
 * ones back as rings, and refinePolygons drops points that lie almost on a chord. They have to run
 * in this order on the same lists and map. Because neighbouring zones share vertices, many checks
 * ask whether both sides of a border still agree. Inputs range from hand-made rings to polygons
 * traced from seeded synthetic rasters.
 */
#include "Tillmark/zonation/Simplification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "Common/utils/testing/LogCapture.h"
#include "Tillmark/zonation/Polygonize.h"
#include "Tillmark/zonation/Smoothing.h"
#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/ZoneMerging.h"
#include "Tillmark/zonation/tests/SimplificationCheck.h"

namespace quarn::zonation {
namespace {

using quarn::testing::LogCapture;
using Ring = std::vector<ZonePoint>;

// An axis-parallel rectangle as a closed ring from (x0, y0).
Ring rectangle(long x0, long y0, long x1, long y1) {
  // Five points for four corners, as the first one is repeated at the end. The vertex and position
  // counts in the tests below include that closing point.
  return {ZonePoint(x0, y0), ZonePoint(x1, y0), ZonePoint(x1, y1), ZonePoint(x0, y1),
          ZonePoint(x0, y0)};
}

// Sets the vertex minimum to 0, so that the small zones of a test are not handed back untouched as
// they would be under the default of 500.
SimplificationParameters alwaysSimplify() {
  SimplificationParameters parameters;
  parameters.minTotalVertices = 0;
  return parameters;
}

// The zone polygons of the synthetic field in five classes, areas below 400 pixels merged,
// as the zone map traces them.
std::tuple<Raster, std::vector<ZonePolygon>> syntheticZones() {
  const Raster field = testing::syntheticField(200, 260);
  // Rounds down to sixths: 0.40 becomes 2.4, then 2, then a third. NaN pixels are taken over from
  // the field.
  const Raster classes = field.isNaN().select(field, (field * 6.0f).floor() / 6.0f);
  // Smoothing comes first, so that areas it leaves below 400 pixels are still merged before
  // tracing.
  const Raster cleaned =
      removeSmallAreasFromRaster(smoothDisconnectedRegionsSeparately(classes, 3), 400);
  auto [polygons, values] = polygonize<float>(cleaned);
  std::tie(polygons, values) = removeNaNValuedPolygons(polygons, values);
  // The cleaned raster is returned too, because the cover check has to compare the polygons with
  // the raster they were traced from.
  return {cleaned, polygons};
}

TEST(Simplify, fewerVerticesThanTheMinimumComeBackUnchanged) {
  // A staircase of k steps (2k + 3 points) beside a rectangle of 5 or 6 points.
  const auto polygons = [](long steps, bool repeatCorner) {
    ZonePolygon staircase;
    staircase.outer.push_back(ZonePoint(0, 0));
    for (long i = 0; i < steps; ++i) {
      staircase.outer.push_back(ZonePoint(i + 1, i));
      staircase.outer.push_back(ZonePoint(i + 1, i + 1));
    }
    // The last step ended at (steps, steps); this point closes off the top before the ring returns
    // to its start.
    staircase.outer.push_back(ZonePoint(0, steps));
    staircase.outer.push_back(ZonePoint(0, 0));
    // The box starts at x = 300, well beyond the staircase, which ends at 245 or 246, so the two
    // share no vertex.
    ZonePolygon box{rectangle(300, 0, 303, 3), {}};
    // Adds one to the vertex count without changing the shape.
    if (repeatCorner) box.outer.insert(box.outer.begin() + 1, box.outer[1]);
    return std::vector<ZonePolygon>{staircase, box};
  };
  struct Case {
    std::vector<ZonePolygon> input;
    const char* line;
    bool unchanged;
  };
  // The counts fall on both sides of the default minimum: 2 * 245 + 3 = 493 and a box of 6 make
  // 499, while 2 * 246 + 3 = 495 and a box of 5 make 500. The minimum itself is thus already
  // simplified.
  const Case cases[] = {
      {polygons(245, true),
       "Simplification will be skipped since initial vertex count 499 is less than 500", true},
      {polygons(246, false), "Original polygons having 500 vertices were simplified to have ",
       false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Created anew for each case, so that the counts below cover the log lines of one call only.
    LogCapture log(log::LogLevel::INFO);
    const std::vector<ZonePolygon> result = simplify(c.input, SimplificationParameters{});
    EXPECT_EQ(result == c.input, c.unchanged);
    EXPECT_EQ(log.count(log::LogLevel::INFO, c.line), 1u);
    // The duration is logged even when the simplification is skipped.
    EXPECT_EQ(log.count(log::LogLevel::INFO, "Simplification took "), 1u);
  }
}

TEST(MarkVerticesToKeep, ringsBelowTheMinimumPositionsKeepAllOfThem) {
  // A 4 x 5 rectangle densifies to 19 positions; repeating one corner makes it 20.
  Ring twenty = rectangle(0, 0, 4, 5);
  // The perimeter of 18 unit steps plus the closing point gives 19 positions. A repeated corner
  // counts as a position of its own, which gives 20 without any change of shape.
  twenty.insert(twenty.begin() + 1, ZonePoint(4, 0));
  struct Case {
    Ring ring;
    std::size_t positions;
    bool keepsAll;
  };
  const Case cases[] = {{rectangle(0, 0, 4, 5), 19, true}, {twenty, 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.positions);
    std::vector<VertexPolygon> vertexPolygons;
    VertexMap vertices;
    generateVertexRepresentation({ZonePolygon{c.ring, {}}}, vertexPolygons, vertices);
    ASSERT_EQ(vertexPolygons[0].outer.size(), c.positions);
    markVerticesToKeep(vertexPolygons, SimplificationParameters{}, vertices);
    const std::vector<ZonePolygon> kept = getSimplifiedPolygons(vertexPolygons, vertices);
    // Compares two truth values: the ring of 19 has to keep its full length, and the ring of 20
    // has to lose at least one position.
    EXPECT_EQ(kept[0].outer.size() == c.positions, c.keepsAll);
  }
}

TEST(MarkVerticesToKeep, aSharedBorderKeepsTheSameVerticesOnBothSides) {
  // Two zones side by side with a straight border of 100 unit steps at x = 50.
  const std::vector<ZonePolygon> zones{{rectangle(0, 0, 50, 100), {}},
                                       {rectangle(50, 0, 100, 100), {}}};
  std::vector<VertexPolygon> vertexPolygons;
  VertexMap vertices;
  generateVertexRepresentation(zones, vertexPolygons, vertices);
  markVerticesToKeep(vertexPolygons, SimplificationParameters{}, vertices);
  const std::vector<ZonePolygon> kept = getSimplifiedPolygons(vertexPolygons, vertices);
  // The left ring runs along x = 50 with growing y and the right ring with falling y, so the
  // choice of vertices must not depend on the direction of travel. Sets of rows make the two sides
  // comparable.
  const auto borderRows = [](const Ring& ring) {
    std::set<long> rows;
    for (const ZonePoint& point : ring) {
      if (point[0] == 50) rows.insert(point[1]);
    }
    return rows;
  };
  const std::set<long> left = borderRows(kept[0].outer);
  EXPECT_EQ(left, borderRows(kept[1].outer));
  ASSERT_FALSE(left.empty());
  // A cut at least every 32 positions; the corners may be cut off by about a pixel.
  EXPECT_LE(*left.begin(), 31);
  // A run of 32 positions spans 31 unit steps, so the last kept row is at least 100 - 31 = 69.
  EXPECT_GE(*left.rbegin(), 69);
  for (auto it = std::next(left.begin()); it != left.end(); ++it) {
    EXPECT_LE(*it - *std::prev(it), 31) << *it;
  }
  // The border has 101 rows, 0 to 100; fewer means that something was dropped at all.
  EXPECT_LT(left.size(), 101u);
}

TEST(Simplify, pointsWhereThreeZonesMeetStayInEveryRing) {
  // A left zone with a staircase border, a top right and a bottom right zone.
  Raster raster(30, 40);
  for (long r = 0; r < 30; ++r) {
    for (long c = 0; c < 40; ++c) {
      // The left border switches between x = 15 and x = 16 every three rows. It is at 15 for rows
      // 12 to 14, and the right side changes from 2 to 3 at row 14, so the three zones meet at
      // (15, 14).
      raster(r, c) = c < 15 + (r / 3) % 2 ? 1.0f : (r < 14 ? 2.0f : 3.0f);
    }
  }
  const std::vector<ZonePolygon> zones = std::get<0>(polygonize<float>(raster));
  ASSERT_EQ(zones.size(), 3u);
  // The points where the three zones meet: on all three densified rings.
  std::vector<VertexPolygon> vertexPolygons;
  VertexMap vertices;
  generateVertexRepresentation(zones, vertexPolygons, vertices);
  std::vector<VertexId> meetings;
  for (const auto& [id, info] : vertices) {
    // The id is copied into the lambda under its own name, because C++17 does not let a lambda
    // capture a structured binding directly.
    const auto onRing = [id = id](const VertexPolygon& polygon) {
      return std::find(polygon.outer.begin(), polygon.outer.end(), id) != polygon.outer.end();
    };
    if (std::all_of(vertexPolygons.begin(), vertexPolygons.end(), onRing)) meetings.push_back(id);
  }
  ASSERT_FALSE(meetings.empty());

  // Every ring keeps them; after the final clean-up they lie on every ring, as a corner or on
  // an edge where the ring runs straight through them.
  markVerticesToKeep(vertexPolygons, alwaysSimplify(), vertices);
  const std::vector<ZonePolygon> kept = getSimplifiedPolygons(vertexPolygons, vertices);
  // Runs the whole process again from the original zones. The rings in kept stop before the final
  // clean-up, so there the meeting point must still be a vertex.
  const std::vector<ZonePolygon> simplified = simplify(zones, alwaysSimplify());
  for (const VertexId id : meetings) {
    const ZonePoint meeting = vertices.at(id).position;
    SCOPED_TRACE(::testing::Message() << meeting[0] << ", " << meeting[1]);
    for (std::size_t zone = 0; zone < 3; ++zone) {
      const Ring& keptRing = kept[zone].outer;
      EXPECT_NE(std::find(keptRing.begin(), keptRing.end(), meeting), keptRing.end());
      const Ring& ring = simplified[zone].outer;
      bool onRing = false;
      for (std::size_t i = 0; i + 1 < ring.size() && !onRing; ++i) {
        const ZonePoint& a = ring[i];
        const ZonePoint& b = ring[i + 1];
        // The cross product is 0 when the meeting point lies on the line through a and b, and the
        // comparisons after it confine the point to the segment. For a = (15, 12), b = (15, 15)
        // and (15, 14) it is 0 * 2 - 3 * 0 = 0, and 14 lies between 12 and 15. Whole numbers keep
        // the test exact.
        const long cross =
            (b[0] - a[0]) * (meeting[1] - a[1]) - (b[1] - a[1]) * (meeting[0] - a[0]);
        onRing = cross == 0 && std::min(a[0], b[0]) <= meeting[0] &&
                 meeting[0] <= std::max(a[0], b[0]) && std::min(a[1], b[1]) <= meeting[1] &&
                 meeting[1] <= std::max(a[1], b[1]);
      }
      EXPECT_TRUE(onRing) << zone;
    }
  }
  testing::expectValidRings(simplified, zones);
}

TEST(RefinePolygons, dropsPointsOnTheChordOfTheirNeighbours) {
  struct Case {
    Ring ring;
    bool middleStays;
  };
  // The middle point's cross product with its neighbours is 0, then 1 with a chord of 19.03
  // pixels (distance 0.0525), then 1 with a chord of 21.02 pixels (distance 0.0476).
  const Case cases[] = {
      {{ZonePoint(0, 0), ZonePoint(5, 0), ZonePoint(10, 0), ZonePoint(0, 7), ZonePoint(0, 0)},
       false},
      {{ZonePoint(0, 0), ZonePoint(18, 1), ZonePoint(19, 1), ZonePoint(0, 7), ZonePoint(0, 0)},
       true},
      {{ZonePoint(0, 0), ZonePoint(20, 1), ZonePoint(21, 1), ZonePoint(0, 7), ZonePoint(0, 0)},
       false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ring[1][0]);
    // The limit of 0.05 pixels lies between the two distances 0.0525 and 0.0476, so the second
    // case keeps its middle point and the third loses it.
    const Ring refined = refinePolygons({ZonePolygon{c.ring, {}}}, 0.05)[0].outer;
    const bool stays = std::find(refined.begin(), refined.end(), c.ring[1]) != refined.end();
    EXPECT_EQ(stays, c.middleStays);
    // First and last point have to survive, or the ring would no longer be closed.
    EXPECT_EQ(refined.front(), c.ring.front());
    EXPECT_EQ(refined.back(), c.ring.back());
  }
  // A point between two equal neighbours goes; short rings stay as they are.
  const Ring spike{ZonePoint(0, 0), ZonePoint(3, 3), ZonePoint(0, 0)};
  EXPECT_EQ(refinePolygons({ZonePolygon{spike, {}}}, 0.05)[0].outer,
            (Ring{ZonePoint(0, 0), ZonePoint(0, 0)}));
  // Two points have no middle one to drop. The empty hole passed along has to be accepted as well.
  const Ring pair{ZonePoint(1, 1), ZonePoint(2, 2)};
  EXPECT_EQ(refinePolygons({ZonePolygon{pair, {Ring{}}}}, 0.05)[0].outer, pair);
}

TEST(Simplify, keepsPolygonAndRingCountsAndOrder) {
  const auto [raster, polygons] = syntheticZones();
  const std::vector<ZonePolygon> simplified = simplify(polygons, SimplificationParameters{});
  ASSERT_EQ(simplified.size(), polygons.size());
  std::size_t before = 0;
  std::size_t after = 0;
  for (std::size_t p = 0; p < polygons.size(); ++p) {
    EXPECT_EQ(simplified[p].inners.size(), polygons[p].inners.size());
    // The starting point of an outer ring survives the simplification.
    EXPECT_EQ(simplified[p].outer.front(), polygons[p].outer.front());
    before += polygons[p].outer.size();
    after += simplified[p].outer.size();
  }
  EXPECT_LT(after, before);
}

TEST(Simplify, zonesStayValidWatertightAndTheirAreasNearlyTheSame) {
  const auto [raster, polygons] = syntheticZones();
  const std::vector<ZonePolygon> simplified = simplify(polygons, SimplificationParameters{});
  testing::expectValidRings(simplified, polygons);
  testing::expectCoverWithinTwoPixelsOfBorders(simplified, raster);
  // No zone may gain or lose 3 percent of its area or more.
  testing::expectAreasKept(simplified, polygons, 0.03);
}

TEST(Simplify, aRingThatWouldNotBeSimpleKeepsItsVertices) {
  // A speckled field in eight classes, areas below 30 pixels merged: with these values one
  // ring of the plain corridor pass crosses itself.
  Raster field = testing::syntheticField(90, 100, 10);
  // The seed is fixed, and mt19937 yields the same numbers on every platform; the remainder is
  // used because the standard distributions may differ between libraries. Another seed, size or
  // number of speckles can leave no ring that crosses itself.
  std::mt19937 random(10);
  for (int i = 0; i < 300; ++i) {
    float& value = field.data()[random() % field.size()];
    // The step of 0.1 is a little less than a class width of 0.125, so only some pixels change
    // class: 0.30 goes from 0.25 to 0.375, but 0.26 stays at 0.25.
    if (!std::isnan(value)) value += 0.1f;
  }
  const Raster classes = field.isNaN().select(field, (field * 8.0f).floor() / 8.0f);
  const Raster cleaned = removeSmallAreasFromRaster(classes, 30);
  auto [polygons, values] = polygonize<float>(cleaned);
  std::tie(polygons, values) = removeNaNValuedPolygons(polygons, values);

  std::vector<VertexPolygon> vertexPolygons;
  VertexMap vertices;
  generateVertexRepresentation(polygons, vertexPolygons, vertices);
  markVerticesToKeep(vertexPolygons, SimplificationParameters{}, vertices);
  // The plain pass chains the single steps by hand. Comparing it with simplify shows what simplify
  // does beyond them.
  const std::vector<ZonePolygon> plain =
      refinePolygons(getSimplifiedPolygons(vertexPolygons, vertices), 0.05);
  std::vector<std::size_t> broken;
  for (std::size_t p = 0; p < plain.size(); ++p) {
    std::string reason;
    if (!testing::isValidRing(plain[p].outer, polygons[p].outer, reason)) broken.push_back(p);
  }
  // Guards the test itself: with no broken ring here, the loop over broken below would check
  // nothing.
  ASSERT_FALSE(broken.empty());

  const std::vector<ZonePolygon> simplified = simplify(polygons, SimplificationParameters{});
  testing::expectValidRings(simplified, polygons);
  const std::vector<ZonePolygon> unsimplified = refinePolygons(polygons, 0.05);
  // A ring that failed falls back to its original vertices, but still goes through the final
  // clean-up, so it is compared with the refined original and not with the raw one.
  for (const std::size_t p : broken) EXPECT_EQ(simplified[p].outer, unsimplified[p].outer) << p;
  testing::expectCoverWithinTwoPixelsOfBorders(simplified, cleaned);
}

TEST(Simplify, outsideCoordinatesAreRefused) {
  const std::vector<ZonePolygon> polygons{{rectangle(-1, 0, 3, 3), {}}};
  // The minimum of 0 rules out the shortcut for small inputs, so the coordinate of -1 has to be
  // dealt with.
  EXPECT_THROW(simplify(polygons, alwaysSimplify()), ZonationError);
  SimplificationParameters bad;
  bad.distanceThreshold = std::numeric_limits<double>::quiet_NaN();
  // The polygon still has its bad coordinate and only five vertices, yet the error is about the
  // parameters: they are checked before either of those matters.
  EXPECT_THROW(simplify(polygons, bad), InvalidParametersError);
}

}  // namespace
}  // namespace quarn::zonation
