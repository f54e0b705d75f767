#include "domain/common/planargeometry/PolygonRelations.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(pathIntersects(c.b, c.a), c.intersects);
  }
  EXPECT_TRUE(intersectsEachOther({square(0, 0, 2), square(1, 1, 2)}));
  EXPECT_FALSE(intersectsEachOther({square(0, 0, 10), square(2, 2, 2)}));
}

TEST(PolygonRelations, containmentAndAreas) {
  const auto large = square(0, 0, 10);
  const auto small = square(2, 2, 2);
  EXPECT_TRUE(polygonContainsPolygon(large, small));
  EXPECT_FALSE(polygonContainsPolygon(small, large));
  EXPECT_FALSE(polygonContainsPolygon(large, square(8, 8, 4)));
  EXPECT_TRUE(hasIntersectedAreas(large, small));
  EXPECT_FALSE(hasIntersectedAreas(square(0, 0, 1), square(1, 1, 1)));
  EXPECT_FALSE(polygonContainsAnyVertices(qpolygon(large), {}));
  EXPECT_TRUE(polygonContainsVertices(qpolygon(large), {}));
  EXPECT_TRUE(polygonContainsAnyVertices(qpolygon(small), {{20, 20}, {3, 3}}));
  EXPECT_FALSE(polygonContainsVertices(qpolygon(small), {{20, 20}, {3, 3}}));
}

TEST(PolygonsBorderIntersectionChecker, sharedPointsAndRings) {
  PolygonsBorderIntersectionChecker checker;
  const auto segment = [](std::uint64_t edge, QPointF left, QPointF right) {
    auto s = std::make_shared<data::geometry::Segment>();
    s->edge = edge;
    s->left = left;
    s->right = right;
    return s;
  };
  const auto ab = segment(0, {0, 0}, {1, 1});
  EXPECT_FALSE(checker.oneSharedPoint(ab, segment(1, {0, 0}, {1, 1})));
  EXPECT_FALSE(checker.oneSharedPoint(ab, segment(1, {1, 1}, {0, 0})));
  EXPECT_TRUE(checker.oneSharedPoint(ab, segment(1, {1, 1}, {2, 0})));
  EXPECT_FALSE(checker.oneSharedPoint(ab, nullptr));
  const QHash<unsigned long, unsigned long> rings{{0, 0}, {1, 0}, {2, 1}};
  EXPECT_TRUE(checker.samePolygon(ab, segment(1, {5, 5}, {6, 6}), rings));
  EXPECT_FALSE(checker.samePolygon(ab, segment(2, {5, 5}, {6, 6}), rings));
  EXPECT_TRUE(checker.samePolygon(ab, nullptr, rings));
}

}  // namespace
