#pragma once

// How big an annotation's geometry is, counted in vertices: geometries that
// reach 1000 are too big to share, and only those under 100 get statistics.
// Paths are counted as stored, a closing vertex included. No state.

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"

class AbstractLayerItem;
class GeometryItem;

namespace helpers::annotationHelper {

// Whether the running count over every polygon's outer path, then its holes,
// reaches `limit`; false for an item without polygons.
bool geometryReachesLimit(const GeometryItem& geometry, int limit);
bool isAnnotationTooBig(const GeometryItem& geometry);
bool isGeometryEligibleForStatistics(const GeometryItem& geometry);
// The 1000-vertex test over a geometry's polygon entries, outer ring first.
bool isGeometryTooBig(const quarn::geometry::Geometry<quarn::coordinates::LatLng>& geometry);
// Whether an annotation of the layer has holes; false for a null layer or
// one without annotations.
bool containsAnnotationsWithHoles(const AbstractLayerItem* layer);

}  // namespace helpers::annotationHelper
