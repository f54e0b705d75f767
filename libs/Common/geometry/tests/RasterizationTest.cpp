/*
 * Fixes which pixels a geometry covers, using hand-drawn masks, lists of runs and bounding boxes.
 * Most mask tests go through expectMask, which compares the drawing both with the result of
 * createMask and with a mask painted from the runs of sweepGeometry, so the two operations cannot
 * drift apart. A pixel is judged by its upper-left corner: upper and left borders belong to the
 * shape, lower and right ones do not. The run tests add what a mask cannot show, namely winding
 * numbers, where runs are split and when the sweep stops.
 */
#include "Common/geometry/Rasterization.h"

#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "RasterTestSupport.h"

namespace quarn::geometry {
namespace {

using image::Dimensions;
using image::Mask;
using testing::box;
using testing::drawMask;
using testing::geometry;
using testing::group;
using testing::polygon;
using testing::polygonGroup;
using testing::reversed;
using testing::ring;

using Table = std::vector<std::string>;

// The rows of a hand-drawn mask, one per line, leading spaces and blank lines ignored.
Table drawing(const char* text) {
  Table rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto first = line.find_first_not_of(' ');
    // The raw strings begin with a line break and end with an indented empty line, and both are
    // dropped here. Empty pixels at the start of a row must be drawn as dots, because leading
    // spaces are cut off.
    if (first != std::string::npos) rows.push_back(line.substr(first));
  }
  return rows;
}

// One run of columns in a row, with end excluded: {1, 0, 0, 4} is winding 1 in row 0 over columns
// 0 to 3.
struct Span {
  int winding;
  long row, begin, end;
  bool operator==(const Span& o) const {
    return std::tie(winding, row, begin, end) == std::tie(o.winding, o.row, o.begin, o.end);
  }
};

// GoogleTest finds this function through the namespace of Span, so it has to stay in the same one
// for failures to print readable runs.
void PrintTo(const Span& s, std::ostream* os) {
  *os << "{w " << s.winding << ", row " << s.row << ", [" << s.begin << ", " << s.end << ")}";
}

std::vector<Span> spans(const Dimensions& dims, const PixelGeometryGroup& g) {
  std::vector<Span> result;
  // The callback never asks to stop, so the sweep must report completion by returning true. Runs
  // are kept in the order they arrive, which makes that order part of what the tests compare.
  EXPECT_TRUE(sweepGeometry(dims, g, [&](int w, long row, long begin, long end) {
    result.push_back({w, row, begin, end});
    return true;
  }));
  return result;
}

// The mask that sweepGeometry's runs describe, to check that both operations agree.
Mask maskFromSpans(const Dimensions& dims, const PixelGeometryGroup& g) {
  Mask mask = Mask::Constant(dims[0], dims[1], false);
  // segment takes a start and a length, hence the subtraction. The run must already be cut to the
  // raster, since nothing is clipped here.
  for (const Span& s : spans(dims, g)) mask.row(s.row).segment(s.begin, s.end - s.begin) = true;
  return mask;
}

void expectMask(const Dimensions& dims, const PixelGeometryGroup& g, const Table& expected) {
  const Mask mask = createMask(dims, g);
  EXPECT_EQ(drawMask(mask), expected);
  EXPECT_EQ(drawMask(maskFromSpans(dims, g)), expected);
}

const Table kSquare = drawing(R"(
    ####..
    ####..
    ####..
    ####..
    ......
    ......
  )");

TEST(CreateMask, squareCoversItsUpperLeftPixelsWhicheverWayTheRingRuns) {
  const auto square = ring({{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}});
  expectMask({6, 6}, polygonGroup(square), kSquare);
  expectMask({6, 6}, polygonGroup(reversed(square)), kSquare);
  EXPECT_EQ(createMask({6, 6}, polygonGroup(square)).count(), 16);
}

TEST(CreateMask, holeIsLeftOutWhicheverWayEitherRingRuns) {
  const Table expected = drawing(R"(
      ####..
      #..#..
      #..#..
      ####..
      ......
      ......
    )");
  const auto outer = ring({{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}});
  const auto hole = ring({{1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}});
  // All four pairings of directions must agree. Simply adding windings would fail when both rings
  // run the same way: the hole would count 1 + 1 = 2, which is not zero, and be filled.
  for (const auto& o : {outer, reversed(outer)}) {
    for (const auto& h : {hole, reversed(hole)}) {
      expectMask({6, 6}, polygonGroup(o, {h}), expected);
    }
  }
}

TEST(CreateMask, diamondIncludesLeftEdgesAndExcludesRightEdges) {
  // In row 1 the edges cross at columns 2 and 4, giving pixels 2 and 3. In row 0 both cross at
  // column 3, so the run is empty and the top corner is not covered.
  const auto diamond = ring({{0, 3}, {3, 6}, {6, 3}, {3, 0}, {0, 3}});
  const Table expected = drawing(R"(
      .......
      ..##...
      .####..
      ######.
      .####..
      ..##...
      .......
    )");
  expectMask({7, 7}, polygonGroup(diamond), expected);
  expectMask({7, 7}, polygonGroup(reversed(diamond)), expected);
}

TEST(CreateMask, slantedEdgeRoundsItsCrossingUp) {
  // The hypotenuse crosses rows 0 to 3 at columns 3, 2.25, 1.5 and 0.75.
  const Table expected = drawing(R"(
      ###.
      ###.
      ##..
      #...
      ....
    )");
  // Rounded up and used as excluded ends, the crossings become 3, 3, 2 and 1. In row 1, pixel 2 is
  // covered because it lies left of 2.25.
  expectMask({5, 4}, polygonGroup(ring({{0, 0}, {4, 0}, {0, 3}, {0, 0}})), expected);
}

TEST(CreateMask, pixelsOnTheDiagonalOfATriangleAreOutside) {
  const Table expected = drawing(R"(
      ........
      #.......
      ##......
      ###.....
      ####....
      #####...
      ######..
      #######.
    )");
  // The diagonal crosses each row at a whole column, which rounding up leaves unchanged. Row 3
  // therefore ends before column 3 and covers pixels 0 to 2.
  expectMask({8, 8}, polygonGroup(ring({{0, 0}, {8, 0}, {8, 8}, {0, 0}})), expected);
}

TEST(CreateMask, islandInsideAHoleIsCovered) {
  // At (3, 3) the outer ring gives 1, the hole takes it back to 0 and the island raises it to 1
  // again. Hole and island are reversed so that the result does not hang on how box orders its
  // points.
  const PixelGeometryGroup g = group(
      {geometry(GeometryType::MultiPolygon, {polygon(box(0, 0, 8, 8), {reversed(box(2, 2, 6, 6))}),
                                             polygon(reversed(box(3, 3, 5, 5)))})});
  const Table expected = drawing(R"(
      ########.
      ########.
      ##....##.
      ##.##.##.
      ##.##.##.
      ##....##.
      ########.
      ########.
      .........
    )");
  expectMask({9, 9}, g, expected);
}

TEST(CreateMask, nonConvexRingWithTwoHoles) {
  // A U shape opening downwards, with a hole in each leg and one across the top.
  const auto u = ring({{0, 0}, {0, 9}, {7, 9}, {7, 6}, {3, 6}, {3, 3}, {7, 3}, {7, 0}, {0, 0}});
  const Table expected = drawing(R"(
      #########.
      #.......#.
      #########.
      ###...###.
      #.#...#.#.
      #.#...#.#.
      ###...###.
      ..........
    )");
  // Each hole is one pixel thin: the first takes row 1, columns 1 to 7, and the others take rows 4
  // and 5 at columns 1 and 7.
  const std::vector<std::vector<PixelPosition>> holes = {box(1, 1, 2, 8), box(4, 1, 6, 2),
                                                         reversed(box(4, 7, 6, 8))};
  expectMask({8, 10}, polygonGroup(u, holes), expected);
  expectMask({8, 10}, polygonGroup(reversed(u), holes), expected);
}

TEST(CreateMask, overlappingPartsCoverTheirUnion) {
  const PixelGeometryGroup g = group(
      {geometry(GeometryType::MultiPolygon, {polygon(box(0, 0, 4, 4)), polygon(box(1, 2, 5, 6))})});
  const Table expected = drawing(R"(
      ####...
      ######.
      ######.
      ######.
      ..####.
      .......
    )");
  expectMask({6, 7}, g, expected);
}

TEST(SweepGeometry, overlapIsARunOfWindingTwoBetweenRunsOfOne) {
  const PixelGeometryGroup g = group(
      {geometry(GeometryType::MultiPolygon, {polygon(box(0, 0, 4, 4)), polygon(box(0, 2, 4, 6))})});
  // Each row has crossings at columns 0, 2, 4 and 6, where the winding goes 1, 2, 1, 0. A new run
  // starts at each change, although the whole stretch is covered.
  std::vector<Span> expected;
  for (long row = 0; row < 4; ++row) {
    expected.push_back({1, row, 0, 2});
    expected.push_back({2, row, 2, 4});
    expected.push_back({1, row, 4, 6});
  }
  EXPECT_EQ(spans({6, 8}, g), expected);
}

TEST(SweepGeometry, touchingPartsGiveTwoRunsPerRow) {
  const PixelGeometryGroup g = group({geometry(
      GeometryType::MultiPolygon, {polygon(ring({{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}})),
                                   polygon(ring({{0, 4}, {0, 8}, {4, 8}, {4, 4}, {0, 4}}))})});
  // At column 4 one ring ends and the next begins. The winding is 1 on both sides, yet the runs
  // are not joined, so a callback may receive neighbouring runs of equal winding. These rings run
  // the opposite way to those of box and still count as +1.
  std::vector<Span> expected;
  for (long row = 0; row < 4; ++row) {
    expected.push_back({1, row, 0, 4});
    expected.push_back({1, row, 4, 8});
  }
  EXPECT_EQ(spans({6, 10}, g), expected);
}

TEST(SweepGeometry, holeSplitsTheRowAndKeepsWindingOne) {
  // Row 1 is crossed at columns 0, 1, 3 and 4, with winding 1, 0, 1, 0. The stretch of winding 0
  // over the hole is not reported.
  const std::vector<Span> expected = {{1, 0, 0, 4}, {1, 1, 0, 1}, {1, 1, 3, 4},
                                      {1, 2, 0, 1}, {1, 2, 3, 4}, {1, 3, 0, 4}};
  EXPECT_EQ(spans({6, 6}, polygonGroup(box(0, 0, 4, 4), {box(1, 1, 3, 3)})), expected);
}

TEST(SweepGeometry, stopsAtOnceWhenTheCallbackSaysNo) {
  int calls = 0;
  // The square has a run in each of four rows, but the first false ends the sweep and becomes its
  // result.
  EXPECT_FALSE(sweepGeometry({6, 6}, polygonGroup(box(0, 0, 4, 4)), [&](int, long, long, long) {
    ++calls;
    return false;
  }));
  EXPECT_EQ(calls, 1);
}

TEST(SweepGeometry, emptyCallbackThrowsAtTheFirstRun) {
  EXPECT_THROW(sweepGeometry({6, 6}, polygonGroup(box(0, 0, 4, 4)), SpanCallback()),
               std::bad_function_call);
  // Without runs the callback is never invoked, so even an empty one is accepted and the sweep
  // completes.
  EXPECT_TRUE(sweepGeometry({6, 6}, PixelGeometryGroup(), SpanCallback()));
}

TEST(CreateMask, partsLeftOfAndAboveTheRasterAreCutAtItsBorder) {
  const Table expected = drawing(R"(
      ###...
      ###...
      ......
      ......
    )");
  // The left edge at column -5 is off the raster but must still raise the winding. If it were
  // dropped, the run from column 0 would be lost.
  expectMask({4, 6}, polygonGroup(box(-3, -5, 2, 3)), expected);
  EXPECT_EQ(spans({4, 6}, polygonGroup(box(-3, -5, 2, 3))),
            (std::vector<Span>{{1, 0, 0, 3}, {1, 1, 0, 3}}));
}

TEST(CreateMask, partsRightOfAndBelowTheRasterAreCutAtItsBorder) {
  const Table expected = drawing(R"(
      ......
      ......
      ....##
      ....##
    )");
  expectMask({4, 6}, polygonGroup(box(2, 4, 9, 20)), expected);
}

TEST(CreateMask, polygonsWhollyOutsideCoverNothing) {
  const Dimensions dims{5, 5};
  // The first four boxes touch the 5 by 5 raster without covering any of it: one starts at column
  // 5, just past the last, and another ends at row 0, which is excluded.
  for (const auto& outside : {box(0, 5, 5, 9), box(5, 0, 9, 5), box(-4, 0, 0, 5), box(0, -4, 5, 0),
                              box(100, 100, 200, 200)}) {
    const PixelGeometryGroup g = polygonGroup(outside);
    EXPECT_EQ(createMask(dims, g).count(), 0);
    EXPECT_TRUE(spans(dims, g).empty());
  }
}

TEST(CreateMask, emptyRasterSizeGivesMaskWithoutElements) {
  for (const Dimensions& dims : {Dimensions(0, 6), Dimensions(6, 0), Dimensions(0, 0)}) {
    const Mask mask = createMask(dims, polygonGroup(box(0, 0, 4, 4)));
    EXPECT_EQ(mask.rows(), dims[0]);
    EXPECT_EQ(mask.cols(), dims[1]);
    // A single call would throw and fail the test, so this shows that a raster without pixels gets
    // no runs and still counts as a completed sweep.
    EXPECT_TRUE(
        sweepGeometry(dims, polygonGroup(box(0, 0, 4, 4)),
                      [](int, long, long, long) -> bool { throw std::logic_error("called"); }));
  }
}

TEST(CreateMask, emptyGroupAndDegenerateRingsCoverNothing) {
  EXPECT_EQ(createMask({4, 4}, PixelGeometryGroup()).count(), 0);
  EXPECT_TRUE(spans({4, 4}, PixelGeometryGroup()).empty());
  // Collects a one-point outer ring with an empty hole, a geometry without polygons, and a ring
  // that runs along row 0 and back, which encloses no area.
  PixelGeometryGroup degenerate = polygonGroup(ring({{1, 1}}), {ring({})});
  degenerate.geometries.push_back(geometry(GeometryType::Polygon, {}));
  degenerate.geometries.push_back(polygonGroup(ring({{0, 0}, {0, 3}, {0, 0}})).geometries[0]);
  EXPECT_EQ(createMask({4, 4}, degenerate).count(), 0);
}

TEST(CreateMask, rowsWithoutEdgesBetweenPolygonsAreSkipped) {
  // Rows 1 to 6 meet no edge. The sweep must carry on across that gap to reach the second box in
  // row 7.
  const PixelGeometryGroup g = group(
      {geometry(GeometryType::MultiPolygon, {polygon(box(0, 0, 1, 2)), polygon(box(7, 1, 8, 3))})});
  const Table expected = drawing(R"(
      ##..
      ....
      ....
      ....
      ....
      ....
      ....
      .##.
      ....
    )");
  expectMask({9, 4}, g, expected);
}

TEST(CreateMask, leavesTheCallersGroupAsItWas) {
  const PixelGeometryGroup g = polygonGroup(ring({{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}}));
  // Masks do not depend on ring direction, so any turning of rings has to happen on a copy and
  // never show up in the caller's points.
  const PixelGeometryGroup copy = g;
  createMask({6, 6}, g);
  EXPECT_EQ(g, copy);
}

TEST(GetPixelBounds, spansTheOuterRingsOnly) {
  EXPECT_EQ(getPixelBounds(polygonGroup(box(0, 0, 4, 4))).min(), PixelPosition(0, 0));
  // The maximum is the corner itself, one beyond the last covered pixel (3, 3).
  EXPECT_EQ(getPixelBounds(polygonGroup(box(0, 0, 4, 4))).max(), PixelPosition(4, 4));

  // The hole reaches from -10 to 20 and must not widen the result. The two-point ring encloses
  // nothing but still counts: it supplies rows -1 and 9 and column 7, while the box supplies
  // column 3.
  PixelGeometryGroup g = group(
      {geometry(GeometryType::MultiPolygon, {polygon(box(2, 3, 5, 4), {box(-10, -10, 20, 20)}),
                                             polygon(ring({{-1, 7}, {9, 6}}))})});
  const PixelBounds bounds = getPixelBounds(g);
  EXPECT_EQ(bounds.min(), PixelPosition(-1, 3));
  EXPECT_EQ(bounds.max(), PixelPosition(9, 7));
}

TEST(GetPixelBounds, emptyGroupGivesTheEmptyBox) {
  const PixelBounds bounds = getPixelBounds(PixelGeometryGroup());
  EXPECT_TRUE(bounds.isEmpty());
  // In the empty box the minimum is the largest long and the maximum the smallest, so the first
  // point added sets both. Check isEmpty before computing a size, because max minus min would
  // overflow here.
  EXPECT_EQ(bounds.min(),
            PixelPosition(std::numeric_limits<long>::max(), std::numeric_limits<long>::max()));
  EXPECT_EQ(bounds.max(),
            PixelPosition(std::numeric_limits<long>::min(), std::numeric_limits<long>::min()));
}

}  // namespace
}  // namespace quarn::geometry
