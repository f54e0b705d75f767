/*
 * Checks the triangulation of polygons with holes on small shapes with known results, on its stop
 * flag and on 1,000 random polygons. The result is a flat list of point indices, three per
 * triangle, so the helpers join the rings into one point list to look them up. The random test
 * writes polygons and triangle centroids to files, runs a peer script on them and compares its
 * answers in the same order.
 */
#include "domain/common/planargeometry/Earcut.h"

#include "domain/common/planargeometry/testing/RandomPolygons.h"
#include "domain/common/planargeometry/tests/Peers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using helpers::geometry::earcut;
using helpers::geometry::EarcutPoint;
using helpers::geometry::EarcutRings;

// Index i counts through the rings in order: after an outer ring of four points, the first point
// of the hole is number 4.
std::vector<EarcutPoint> flat(const EarcutRings& rings) {
  std::vector<EarcutPoint> points;
  for (const auto& ring : rings) points.insert(points.end(), ring.begin(), ring.end());
  return points;
}

double triangleArea(const EarcutPoint& a, const EarcutPoint& b, const EarcutPoint& c) {
  // Half the cross product of two sides; the absolute value makes the winding irrelevant.
  return std::abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) / 2.0;
}

double trianglesArea(const EarcutRings& rings, const std::vector<std::uint32_t>& indices) {
  const auto points = flat(rings);
  double sum = 0.0;
  // Written as t + 2 < size so that an empty list ends the loop at once, without subtracting from
  // an unsigned zero.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    // Areas are added without sign, so triangles that overlap or spill into a hole raise the sum
    // instead of cancelling out.
    sum += triangleArea(points[indices[t]], points[indices[t + 1]], points[indices[t + 2]]);
  }
  return sum;
}

std::size_t pointCount(const EarcutRings& rings) { return flat(rings).size(); }

TEST(Earcut, smallPolygons) {
  struct Case {
    const char* name;
    EarcutRings rings;
    std::size_t triangles;
    double area;
  };
  // Counts are spelled out because points + 2 * holes - 2 holds for points in general position. It
  // gives 4 for the L and 8 for the square hole, but the two holes with edges in line expect 12,
  // not 14, and the repeated closing point adds no triangle.
  const Case cases[] = {
      {"triangle", {{{0, 0}, {4, 0}, {0, 3}}}, 1, 6.0},
      {"square either winding", {{{0, 0}, {0, 4}, {4, 4}, {4, 0}}}, 2, 16.0},
      {"concave L", {{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}}, 4, 7.0},
      {"square with a square hole",
       {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {1, 3}, {3, 3}, {3, 1}}},
       8,
       12.0},
      {"two holes",
       {{{0, 0}, {10, 0}, {10, 4}, {0, 4}},
        {{1, 1}, {3, 1}, {3, 3}, {1, 3}},
        {{6, 1}, {8, 1}, {8, 3}, {6, 3}}},
       12,
       32.0},
      {"closing point repeated", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}}, 2, 16.0},
      {"collinear point kept as a flat triangle",
       {{{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}},
       3,
       16.0},
      {"two points", {{{0, 0}, {1, 1}}}, 0, 0.0},
      {"one point", {{{0, 0}}}, 0, 0.0},
      {"no points", {{}}, 0, 0.0},
      {"no rings", {}, 0, 0.0},
      {"all on one line", {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto indices = earcut(c.rings);
    EXPECT_EQ(indices.size(), 3 * c.triangles);
    EXPECT_DOUBLE_EQ(trianglesArea(c.rings, indices), c.area);
    for (const std::uint32_t i : indices) EXPECT_LT(i, pointCount(c.rings));
  }
}

TEST(Earcut, indicesCountThePointsOfAllRings) {
  const EarcutRings rings{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {1, 3}, {3, 3}, {3, 1}}};
  const auto indices = earcut(rings);
  const std::set<std::uint32_t> used(indices.begin(), indices.end());
  // Points 0 to 3 are the outer ring and 4 to 7 the hole, and each must be a corner of some
  // triangle.
  EXPECT_EQ(used, (std::set<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(Earcut, setStopFlagGivesNoTriangle) {
  std::mt19937 rng(7);
  const EarcutRings small{{{0, 0}, {4, 0}, {0, 3}}};
  const EarcutRings large = planargeometry::testing::randomPolygonWithHoles(rng, 5000, 6);
  std::atomic<bool> stop{true};
  EXPECT_TRUE(earcut(small, &stop).empty());
  // A set flag gives an empty result, not a partial one, for a large polygon as for a single
  // triangle.
  EXPECT_TRUE(earcut(large, &stop).empty());
  stop = false;
  // With the flag cleared the same polygon is triangulated in full: its point count - 2 + 12
  // triangles.
  EXPECT_EQ(earcut(large, &stop).size(), 3 * (pointCount(large) - 2 + 2 * 6));
}

// 1,000 random polygons with up to four holes against the earcut binding and
// GEOS: the triangle count of a polygon in general position, the area, and
// every triangle inside (its centroid, by GEOS Contains).
TEST(Earcut, randomPolygonsAgreeWithThePeers) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string polygonsPath = folder.filePath("polygons.txt").toStdString();
  const std::string centroidsPath = folder.filePath("centroids.txt").toStdString();
  std::mt19937 rng(2024);
  // From six outer points on, the holes are sure to lie inside the outer ring.
  std::uniform_int_distribution<int> outerPoints(6, 200);
  std::uniform_int_distribution<int> holeCount(0, 4);
  std::vector<EarcutRings> polygons;
  std::vector<std::vector<std::uint32_t>> triangulations;
  {
    // The block closes both files, and so flushes them, before the peer reads them.
    std::ofstream polygonsFile(polygonsPath);
    std::ofstream centroidsFile(centroidsPath);
    centroidsFile.precision(17);
    for (int i = 0; i < 1000; ++i) {
      polygons.push_back(
          planargeometry::testing::randomPolygonWithHoles(rng, outerPoints(rng), holeCount(rng)));
      triangulations.push_back(earcut(polygons.back()));
      polygonsFile << planargeometry::testing::toPeerLine(polygons.back()) << '\n';
      const auto points = flat(polygons.back());
      const auto& indices = triangulations.back();
      // One line per polygon: the triangle count, then the x and y of each centroid.
      centroidsFile << indices.size() / 3;
      for (std::size_t t = 0; t < indices.size(); t += 3) {
        double x = 0.0;
        double y = 0.0;
        for (std::size_t k = 0; k < 3; ++k) {
          x += points[indices[t + k]][0] / 3.0;
          y += points[indices[t + k]][1] / 3.0;
        }
        centroidsFile << ' ' << x << ' ' << y;
      }
      centroidsFile << '\n';
    }
  }
  bool ok = false;
  const std::string output =
      planargeometry::testing::runPeer("triangulation_peer.py", {polygonsPath, centroidsPath}, ok);
  ASSERT_TRUE(ok) << "the peer needs python3-mapbox-earcut and python3-gdal";
  std::istringstream lines(output);
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    SCOPED_TRACE(i);
    std::size_t peerTriangles = 0;
    double peerArea = 0.0;
    int allInside = 0;
    ASSERT_TRUE(lines >> peerTriangles >> peerArea >> allInside);
    const std::size_t triangles = triangulations[i].size() / 3;
    const std::size_t holes = polygons[i].size() - 1;
    // Joining a hole to the outer ring by a bridge repeats two points, and a simple ring of m
    // points has m - 2 triangles. An outer ring of 20 with two holes of 5 gives 30 - 2 + 4 = 32.
    EXPECT_EQ(triangles, pointCount(polygons[i]) - 2 + 2 * holes);
    EXPECT_EQ(triangles, peerTriangles);
    // The tolerance is relative, as the areas vary with the polygon.
    EXPECT_NEAR(trianglesArea(polygons[i], triangulations[i]), peerArea, 1e-9 * peerArea);
    EXPECT_EQ(allInside, 1);
  }
}

}  // namespace
