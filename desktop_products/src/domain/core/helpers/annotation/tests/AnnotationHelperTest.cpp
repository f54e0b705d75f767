/*
 * Tests the vertex limits and the choice of notification codes. The limit test builds circular
 * rings of a chosen size, turns them into an item and holds the item and the plain geometry to the
 * same expectation, so the two separate counting loops cannot drift apart unnoticed at these
 * sizes. The code test runs a table of functions over the visual types and the fallback.
 */
#include "domain/core/helpers/annotation/AnnotationHelper.h"
#include "domain/core/helpers/annotation/GeometryNotificationCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "domain/core/models/GeometryItem.h"

namespace {

using geometry::VisualGeometryType;
using notification::Code;
using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;
using Ring = std::vector<quarn::coordinates::LatLng>;

// A ring of `count` coordinates on a small circle, the last one not repeating the first.
Ring ring(int count, double radius) {
  Ring points;
  for (int i = 0; i < count; ++i) {
    // The negative sign turns the ring clockwise with north up, and dividing by count leaves the
    // last vertex one step short of the first. With 4 points the angles are 0, -90, -180 and -270
    // degrees.
    const double angle = -2.0 * 3.141592653589793 * i / count;
    points.push_back({47.0 + radius * std::sin(angle), 8.0 + radius * std::cos(angle)});
  }
  return points;
}

LatLngGeometry polygon(int outer, int hole) {
  LatLngGeometry geometry;
  geometry.type = quarn::geometry::GeometryType::Polygon;
  geometry.polygons.resize(1);
  // Both rings share one centre and the hole's radius is a tenth of the outer one, so the hole
  // lies inside.
  geometry.polygons[0].outer = ring(outer, 0.01);
  // Zero adds no ring at all, rather than an empty one.
  if (hole > 0) geometry.polygons[0].inners.push_back(ring(hole, 0.001));
  return geometry;
}

TEST(AnnotationHelper, verticesAreCountedOverOuterPathsAndHoles) {
  struct Case {
    int outer, hole;
    bool tooBig, eligible;
  };
  // The rows sit on both sides of each limit: 999 + 3 = 1002 is too big only through its hole, and
  // 97 + 3 = 100 loses the statistics that 96 + 3 = 99 keeps.
  const Case cases[] = {
      {999, 0, false, false}, {999, 3, true, false}, {1000, 0, true, false}, {99, 0, false, true},
      {100, 0, false, false}, {96, 3, false, true},  {97, 3, false, false},
  };
  for (const Case& c : cases) {
    // Adds the row to failure messages, since all rows share the checks below.
    SCOPED_TRACE(testing::Message() << c.outer << " + " << c.hole);
    const LatLngGeometry source = polygon(c.outer, c.hole);
    std::unique_ptr<GeometryItem> item(GeometryItem::create(source, nullptr));
    ASSERT_NE(item, nullptr);
    // The item stores paths as they are given.
    ASSERT_EQ(item->polygon(0).path().size(), c.outer);
    EXPECT_EQ(helpers::annotationHelper::isAnnotationTooBig(*item), c.tooBig);
    EXPECT_EQ(helpers::annotationHelper::isGeometryTooBig(source), c.tooBig);
    EXPECT_EQ(helpers::annotationHelper::isGeometryEligibleForStatistics(*item), c.eligible);
  }
  const GeometryItem empty(application::GeometryType::POLYGON, nullptr);
  // No polygon means no comparison with the limit, so even 0 is not reached.
  EXPECT_FALSE(helpers::annotationHelper::geometryReachesLimit(empty, 0));
  EXPECT_FALSE(helpers::annotationHelper::isGeometryTooBig(LatLngGeometry()));
  EXPECT_FALSE(helpers::annotationHelper::containsAnnotationsWithHoles(nullptr));
}

TEST(GeometryNotificationCodes, byVisualType) {
  namespace codes = helpers::geometry::notificationCode;
  using Function = Code (*)(VisualGeometryType);
  struct Row {
    const char* name;
    Function function;
    // The last code is expected both for UNSET and for a value without a case.
    Code boundary, annotation, tops, obstacle, unset;
  };
  const Row rows[] = {
      {"discardChanges", codes::discardChanges, Code::CONFIRM_DISCARD_BOUNDARY_CHANGES,
       Code::CONFIRM_DISCARD_ANNOTATION_CHANGES, Code::CONFIRM_DISCARD_BOUNDARY_CHANGES,
       Code::CONFIRM_DISCARD_OBSTACLE_CHANGES, Code::NONE},
      {"discardUnsavedContent", codes::discardUnsavedContent,
       Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY, Code::CONFIRM_DISCARD_UNSAVED_ANNOTATION,
       Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY, Code::CONFIRM_DISCARD_UNSAVED_OBSTACLE, Code::NONE},
      {"confirmDelete", codes::confirmDelete, Code::CONFIRM_DELETE_BOUNDARY,
       Code::CONFIRM_DELETE_ANNOTATION, Code::CONFIRM_DELETE_BOUNDARY,
       Code::CONFIRM_DELETE_OBSTACLE, Code::NONE},
      {"failedSave", codes::failedSave, Code::FAILED_SAVE_BOUNDARY, Code::FAILED_SAVE_BOUNDARY,
       Code::FAILED_SAVE_BOUNDARY, Code::FAILED_SAVE_OBSTACLE, Code::FAILED_SAVE_BOUNDARY},
      {"failedCreate", codes::failedCreate, Code::FAILED_CREATE_BOUNDARY,
       Code::FAILED_CREATE_BOUNDARY, Code::FAILED_CREATE_BOUNDARY, Code::FAILED_CREATE_OBSTACLE,
       Code::FAILED_CREATE_BOUNDARY},
      {"failedImport", codes::failedImport, Code::NONE, Code::IMPORT_ANNOTATION_FAILED,
       Code::IMPORT_BOUNDARY_FAILED, Code::IMPORT_OBSTACLE_FAILED, Code::NONE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.function(VisualGeometryType::BOUNDARY), row.boundary);
    EXPECT_EQ(row.function(VisualGeometryType::ANNOTATION), row.annotation);
    EXPECT_EQ(row.function(VisualGeometryType::BOUNDARY_TOPS), row.tops);
    EXPECT_EQ(row.function(VisualGeometryType::OBSTACLE), row.obstacle);
    EXPECT_EQ(row.function(VisualGeometryType::UNSET), row.unset);
    // 9 is expected to match no case and to reach the same default as UNSET.
    EXPECT_EQ(row.function(static_cast<VisualGeometryType>(9)), row.unset);
  }
  using application::GeometryType;
  EXPECT_EQ(codes::confirmRevert(GeometryType::POINT), Code::REVERT_POINT_POSITION);
  EXPECT_EQ(codes::confirmRevert(GeometryType::LINE), Code::REVERT_CHANGE_OF_LINE);
  EXPECT_EQ(codes::confirmRevert(GeometryType::POLYGON), Code::REVERT_CHANGE_OF_AREA);
  EXPECT_EQ(codes::confirmRevert(GeometryType::MULTIPOLYGON), Code::REVERT_CHANGE_OF_AREA);
  EXPECT_EQ(codes::confirmRevert(GeometryType::INVALID), Code::NONE);
}

}  // namespace
