#include "domain/core/helpers/PolygonsIndexValidator.h"

#include <gtest/gtest.h>

namespace core::helpers {
namespace {

// Two polygons: a triangle with one square hole, and a square without holes.
QVector<QGeoPolygon> polygons() {
  QGeoPolygon triangle({{0, 0}, {0, 1}, {1, 0}});
  triangle.addHole(QList<QGeoCoordinate>{{0.1, 0.1}, {0.1, 0.2}, {0.2, 0.2}, {0.2, 0.1}});
  const QGeoPolygon square({{2, 2}, {2, 3}, {3, 3}, {3, 2}});
  return {triangle, square};
}

const auto inside = [](int point, int count) { return point < count; };

TEST(PolygonsIndexValidator, indexTriplesByWhatTheySelect) {
  struct Case {
    int polygon, hole, point;
    bool polygonValid, holeValid, pointValid, allValid;
  };
  const Case cases[] = {
      {0, -1, 2, true, false, true, true},    // last vertex of the triangle
      {0, -1, 3, true, false, false, false},  // one past it
      {0, 0, 3, true, true, true, true},      // last vertex of the hole
      {0, 0, 4, true, true, false, false},
      {0, 1, -1, true, false, false, false},    // no second hole
      {1, 0, -1, true, false, false, false},    // the square has no hole
      {1, -1, -1, true, false, false, true},    // the square itself
      {2, -1, -1, false, false, false, false},  // no third polygon
      {0, -2, -1, true, false, false, false},
      {-1, -1, -1, false, false, false, true},  // all polygons
      {-1, 0, -1, false, false, false, false},
      {-2, -1, -1, false, false, false, false},
      {0, -1, -3, true, false, false, true},  // any negative point: the polygon
  };
  const QVector<QGeoPolygon> list = polygons();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.polygon << "," << c.hole << "," << c.point);
    const PolygonsIndexValidator validator(list, c.polygon, c.hole, c.point, inside);
    EXPECT_EQ(validator.isPolygonIndexValid(), c.polygonValid);
    EXPECT_EQ(validator.isHoleIndexValid(), c.holeValid);
    EXPECT_EQ(validator.isPointIndexValid(), c.pointValid);
    EXPECT_EQ(validator.indicesAreValid(), c.allValid);
  }
}

TEST(PolygonsIndexValidator, selectionKinds) {
  const QVector<QGeoPolygon> list = polygons();
  PolygonsIndexValidator validator(list, -1, -1, -1, inside);
  EXPECT_TRUE(validator.allPolygonsSelected());
  EXPECT_FALSE(validator.pointIsSelected());
  validator.setPolygonIndex(1);
  EXPECT_TRUE(validator.polygonSelected());
  EXPECT_FALSE(validator.holeSelected());
  EXPECT_FALSE(validator.allPolygonsSelected());
  validator.setHoleIndex(0);
  EXPECT_TRUE(validator.holeSelected());
  EXPECT_FALSE(validator.polygonSelected());
  // The check decides about the point: an insertion may name one past the end.
  const PolygonsIndexValidator insertion(list, 0, -1, 3,
                                         [](int point, int count) { return point <= count; });
  EXPECT_TRUE(insertion.isPointIndexValid());
  EXPECT_TRUE(insertion.pointIsSelected());
}

}  // namespace
}  // namespace core::helpers
