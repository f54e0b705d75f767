/*
 * Walks a geometry ring by ring, adding up stored vertices and stopping at the first ring that
 * brings the sum to the limit. Both size tests for items share this walk, while plain geometries
 * repeat it over their own polygon entries.
 */
#include "domain/core/helpers/annotation/AnnotationHelper.h"

#include <QGeoPolygon>

#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/annotation/AnnotationController.h"

namespace helpers::annotationHelper {
namespace {

constexpr int kTooBig = 1000;
constexpr int kStatisticsLimit = 100;

}  // namespace

bool geometryReachesLimit(const GeometryItem& geometry, int limit) {
  long long count = 0;
  for (int i = 0; i < geometry.polygonsCount(); ++i) {
    const QGeoPolygon& polygon = geometry.polygon(i);
    count += polygon.path().size();
    // Reaching the limit is enough: 999 outer vertices plus a hole of 3 make 1002 and meet a limit
    // of 1000. The test sits inside the loop, so without polygons even a limit of 0 is not
    // reached.
    if (count >= limit) return true;
    for (int hole = 0; hole < polygon.holesCount(); ++hole) {
      count += polygon.holePath(hole).size();
      if (count >= limit) return true;
    }
  }
  return false;
}

bool isAnnotationTooBig(const GeometryItem& geometry) {
  return geometryReachesLimit(geometry, kTooBig);
}

bool isGeometryEligibleForStatistics(const GeometryItem& geometry) {
  // Exactly 100 vertices already rule statistics out; 99 do not.
  return !geometryReachesLimit(geometry, kStatisticsLimit);
}

bool isGeometryTooBig(const quarn::geometry::Geometry<quarn::coordinates::LatLng>& geometry) {
  std::size_t count = 0;
  for (const auto& polygon : geometry.polygons) {
    count += polygon.outer.size();
    if (count >= kTooBig) return true;
    for (const auto& inner : polygon.inners) {
      count += inner.size();
      if (count >= kTooBig) return true;
    }
  }
  return false;
}

bool containsAnnotationsWithHoles(const AbstractLayerItem* layer) {
  if (!layer || !layer->hasAnnotations()) return false;
  const AnnotationModel* model = layer->annotationController()->annotationModel();
  for (const AnnotationItem* annotation : model->annotations()) {
    // An annotation may have a null geometry, which counts as having no holes.
    if (annotation->geometry() && annotation->geometry()->hasHoles()) return true;
  }
  return false;
}

}  // namespace helpers::annotationHelper
