/*
 * Compares the vertex lists returned by clipPolygon with literal ones. Vectors compare element by
 * element, so the starting vertex, the winding and repeated points are part of the expected
 * result. The tests vary the polygon's position against one fixed rectangle, then the order of the
 * two corners, then the closing of the polygon.
 */
#include "Common/coordinates/PolygonClipping.h"

#include "Common/coordinates/testing/LatLngPrinting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn::coordinates {
namespace {

TEST(ClipPolygon, clipsToTheRectangle) {
  struct Case {
    const char* name;
    std::vector<LatLng> polygon;
    // An overlap without area, such as a shared edge, gives an empty list. In the corner case the
    // edge from (15, 5) to (5, 15) runs exactly through (10, 10), which is expected twice.
    std::vector<LatLng> expected;
  };
  // The rectangle is latitude 0 to 10, longitude 0 to 10.
  const Case cases[] = {
      {"inside", {{2, 2}, {2, 4}, {4, 4}, {4, 2}}, {{2, 2}, {2, 4}, {4, 4}, {4, 2}}},
      {"on the edges", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
      {"across the east edge",
       {{2, 8}, {2, 12}, {6, 12}, {6, 8}},
       {{2, 8}, {2, 10}, {6, 10}, {6, 8}}},
      {"across the south edge",
       {{-2, 4}, {2, 4}, {2, 6}, {-2, 6}},
       {{0, 4}, {2, 4}, {2, 6}, {0, 6}}},
      {"over a corner", {{5, 5}, {15, 5}, {5, 15}}, {{5, 10}, {5, 5}, {10, 5}, {10, 10}, {10, 10}}},
      {"outside", {{20, 20}, {20, 30}, {30, 30}}, {}},
      {"touching the north edge only", {{10, 2}, {12, 2}, {12, 4}, {10, 4}}, {}},
      {"touching the west edge only", {{2, -4}, {2, 0}, {4, 0}, {4, -4}}, {}},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(clipPolygon(c.polygon, {0, 0}, {10, 10}), c.expected);
  }
}

TEST(ClipPolygon, cornersMayComeInAnyOrder) {
  const std::vector<LatLng> polygon = {{-2, 4}, {2, 4}, {2, 12}, {-2, 12}};
  const std::vector<LatLng> expected = clipPolygon(polygon, {0, 0}, {10, 10});
  // Literal points pin the reference result, so the loop below cannot pass by comparing equally
  // wrong answers.
  EXPECT_EQ(expected, (std::vector<LatLng>{{0, 10}, {0, 4}, {2, 4}, {2, 10}}));
  const std::pair<LatLng, LatLng> corners[] = {
      {{10, 10}, {0, 0}}, {{0, 10}, {10, 0}}, {{10, 0}, {0, 10}}};
  for (const auto& [a, b] : corners) {
    SCOPED_TRACE(::testing::PrintToString(a));
    EXPECT_EQ(clipPolygon(polygon, a, b), expected);
  }
}

TEST(ClipPolygon, closingDuplicateIsAnOrdinaryVertex) {
  const std::vector<LatLng> closed = {{2, 2}, {2, 4}, {4, 4}, {2, 2}};
  EXPECT_EQ(clipPolygon(closed, {0, 0}, {10, 10}), closed);
}

}  // namespace
}  // namespace quarn::coordinates
