/*
 * Checks the functions that judge rings in the plane: whether one crosses itself, whether the
 * borders of two cross, and whether one contains or overlaps another. Small shapes fix the edge
 * cases first, above all mere contact, empty input and null segments. Then random rings go to GEOS
 * as a text file of queries, and each verdict is compared with the answer at the same position in
 * the peer's output.
 */
#include "domain/common/planargeometry/PolygonRelations.h"

#include "Common/utils/testing/RunProgram.h"
#include "domain/common/planargeometry/testing/RandomPolygons.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace {

using namespace services::polygon;

std::vector<QPointF> square(double x, double y, double size) {
  return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
}

QPolygonF qpolygon(const std::vector<QPointF>& ring) {
  return QPolygonF(QVector<QPointF>(ring.begin(), ring.end()));
}

TEST(PolygonRelations, selfIntersection) {
  struct Case {
    const char* name;
    std::vector<QPointF> ring;
    bool intersects;
  };
  // Touching oneself counts as crossing: (2, 0) lies on the edge from (0, 0) to (4, 0), and
  // another ring passes (2, 2) twice. Rings of two or no points are accepted and cross nothing.
  const Case cases[] = {
      {"triangle", {{0, 0}, {4, 0}, {0, 3}}, false},
      {"two points", {{0, 0}, {1, 1}}, false},
      {"no point", {}, false},
      {"bow-tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, true},
      {"square", square(0, 0, 1), false},
      {"concave", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, false},
      {"vertex touching an edge", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, true},
      {"a vertex visited twice",
       {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(intersectsSelf(c.ring), c.intersects);
  }
}

TEST(PolygonRelations, bordersOfTwoRings) {
  struct Case {
    const char* name;
    std::vector<QPointF> a, b;
    bool intersects;
  };
  // Between two rings a common corner is no crossing, but it must not hide a real one: the last
  // pair shares (0, 0), and the edge from (4, 1) to (1, 4) still cuts the diagonal of the first
  // ring at (2.5, 2.5).
  const Case cases[] = {
      {"side by side with a gap", square(0, 0, 1), square(2, 0, 1), false},
      {"overlapping", square(0, 0, 2), square(1, 1, 2), true},
      {"corner contact", square(0, 0, 1), square(1, 1, 1), false},
      {"nested without contact", square(0, 0, 10), square(2, 2, 2), false},
      {"sharing a vertex, overlapping", {{0, 0}, {4, 0}, {4, 4}}, {{0, 0}, {4, 1}, {1, 4}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pathIntersects(c.a, c.b), c.intersects);
    // The answer must not depend on which ring comes first.
    EXPECT_EQ(pathIntersects(c.b, c.a), c.intersects);
  }
  EXPECT_TRUE(intersectsEachOther({square(0, 0, 2), square(1, 1, 2)}));
  // Only borders count here, so a ring lying wholly inside another does not intersect it.
  EXPECT_FALSE(intersectsEachOther({square(0, 0, 10), square(2, 2, 2)}));
}

TEST(PolygonRelations, containmentAndAreas) {
  const auto large = square(0, 0, 10);
  const auto small = square(2, 2, 2);
  EXPECT_TRUE(polygonContainsPolygon(large, small));
  EXPECT_FALSE(polygonContainsPolygon(small, large));
  // Spans 8 to 12 and sticks out of the large square: an overlap is not enough for containment.
  EXPECT_FALSE(polygonContainsPolygon(large, square(8, 8, 4)));
  EXPECT_TRUE(hasIntersectedAreas(large, small));
  // The squares share the point (1, 1) but no area.
  EXPECT_FALSE(hasIntersectedAreas(square(0, 0, 1), square(1, 1, 1)));
  // With no vertices to test, "any" is false and the check for all of them, next, is true.
  EXPECT_FALSE(polygonContainsAnyVertices(qpolygon(large), {}));
  EXPECT_TRUE(polygonContainsVertices(qpolygon(large), {}));
  // (3, 3) lies in the small square, which spans 2 to 4, and (20, 20) does not, so the two
  // functions give different answers.
  EXPECT_TRUE(polygonContainsAnyVertices(qpolygon(small), {{20, 20}, {3, 3}}));
  EXPECT_FALSE(polygonContainsVertices(qpolygon(small), {{20, 20}, {3, 3}}));
}

TEST(PolygonsBorderIntersectionChecker, sharedPointsAndRings) {
  PolygonsBorderIntersectionChecker checker;
  // The edge number is what the ring table below is looked up by; the two points are the segment's
  // ends.
  const auto segment = [](std::uint64_t edge, QPointF left, QPointF right) {
    auto s = std::make_shared<data::geometry::Segment>();
    s->edge = edge;
    s->left = left;
    s->right = right;
    return s;
  };
  const auto ab = segment(0, {0, 0}, {1, 1});
  // Both ends are shared here, and again with the direction reversed, so it is not one shared
  // point. The segment after these has just (1, 1) in common.
  EXPECT_FALSE(checker.oneSharedPoint(ab, segment(1, {0, 0}, {1, 1})));
  EXPECT_FALSE(checker.oneSharedPoint(ab, segment(1, {1, 1}, {0, 0})));
  EXPECT_TRUE(checker.oneSharedPoint(ab, segment(1, {1, 1}, {2, 0})));
  EXPECT_FALSE(checker.oneSharedPoint(ab, nullptr));
  // Maps an edge to its ring: edges 0 and 1 belong to ring 0, edge 2 to ring 1. The second
  // segments lie far away to show that only this table decides.
  const QHash<unsigned long, unsigned long> rings{{0, 0}, {1, 0}, {2, 1}};
  EXPECT_TRUE(checker.samePolygon(ab, segment(1, {5, 5}, {6, 6}), rings));
  EXPECT_FALSE(checker.samePolygon(ab, segment(2, {5, 5}, {6, 6}), rings));
  // A missing second segment counts as the same polygon, whereas for the shared point it gives
  // false.
  EXPECT_TRUE(checker.samePolygon(ab, nullptr, rings));
}

// 2,000 rings against GEOS: random point rings (as a rule crossing
// themselves), star-shaped rings and star-shaped rings with one vertex
// dragged. Each ring crosses itself exactly when GEOS finds its closed line
// not simple; each pair of rings that GEOS finds simple crosses exactly when
// GEOS finds their lines intersecting.
TEST(PolygonRelations, randomRingsAndEditsAgreeWithGeos) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string queriesPath = folder.filePath("queries.txt").toStdString();
  std::mt19937 rng(31);
  std::uniform_int_distribution<int> points(3, 30);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Captures the generator by reference, so each call moves the random sequence on. No holes are
  // asked for, and element 0 is the outer ring.
  const auto starRing = [&](double cx, double cy) {
    return planargeometry::testing::toQPointRings(planargeometry::testing::randomPolygonWithHoles(
        rng, points(rng), 0, cx, cy, 20.0 + 30.0 * unit(rng)))[0];
  };
  struct Pair {
    std::vector<QPointF> a, b;
  };
  std::vector<Pair> pairs;
  {
    std::ofstream queries(queriesPath);
    for (int i = 0; i < 2000; ++i) {
      Pair pair;
      // Cycles through random rings, untouched stars and stars with one vertex moved by up to 50
      // along each axis, about 667 of each.
      const int kind = i % 3;
      if (kind == 0) {
        pair.a = planargeometry::testing::randomRing(rng, points(rng), 100.0);
      } else {
        pair.a = starRing(50, 50);
        if (kind == 2) {
          auto& vertex =
              pair.a[std::uniform_int_distribution<std::size_t>(0, pair.a.size() - 1)(rng)];
          vertex += QPointF(100.0 * unit(rng) - 50.0, 100.0 * unit(rng) - 50.0);
        }
      }
      // The centre lies up to 60 from that of the first ring along each axis, with radii from 20
      // to 50, so some pairs meet and others stay apart.
      pair.b = starRing(50 + 120.0 * unit(rng) - 60.0, 50 + 120.0 * unit(rng) - 60.0);
      using planargeometry::testing::toPeerLine;
      const std::vector<std::vector<QPointF>> a{pair.a};
      const std::vector<std::vector<QPointF>> b{pair.b};
      // Three queries for each pair; the reading loop below takes the answers in this same order.
      queries << "simple " << toPeerLine(a) << '\n'
              << "simple " << toPeerLine(b) << '\n'
              << "crosses " << toPeerLine(a) << ' ' << toPeerLine(b) << '\n';
      pairs.push_back(std::move(pair));
    }
  }
  const auto peer = quarn::testing::runProgram(
      {"/usr/bin/python3", std::string(QUARN_PLANAR_PEER_DIR) + "/validity_peer.py", queriesPath},
      true);
  ASSERT_TRUE(peer.succeeded()) << "the peer needs python3-gdal";
  std::istringstream answers(peer.output);
  std::size_t selfCrossing = 0;
  std::size_t crossingPairs = 0;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    SCOPED_TRACE(i);
    int simpleA = 0;
    int simpleB = 0;
    int crosses = 0;
    ASSERT_TRUE(answers >> simpleA >> simpleB >> crosses);
    EXPECT_EQ(intersectsSelf(pairs[i].a), simpleA == 0);
    EXPECT_EQ(intersectsSelf(pairs[i].b), simpleB == 0);
    selfCrossing += simpleA == 0 ? 1 : 0;
    // Pairs with a ring that crosses itself are left out: the comparison of borders is made only
    // for rings GEOS finds simple.
    if (simpleA == 1 && simpleB == 1) {
      EXPECT_EQ(pathIntersects(pairs[i].a, pairs[i].b), crosses == 1);
      crossingPairs += crosses;
    }
  }
  // For 2,000 pairs this asks for more than 400 and fewer than 1,600 self-crossing first rings and
  // more than 200 crossing pairs, so that agreement is not reached on one-sided data.
  EXPECT_GT(selfCrossing, pairs.size() / 5);
  EXPECT_LT(selfCrossing, pairs.size() * 4 / 5);
  EXPECT_GT(crossingPairs, pairs.size() / 10);
}

}  // namespace
