#pragma once

#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"

// Areas and lengths of latitude/longitude geometry groups, measured in the
// WGS 84 / UTM zone of a reference point. The functions depend only on their
// arguments and may run on several threads at once.
namespace quarn::geometryio {

// Sorts the groups into clusters in one greedy pass: a group joins the first
// cluster (in creation order) whose latitude/longitude bounding box overlaps
// its own (touching boxes do not overlap), which then grows by the group's
// box; otherwise it starts a new cluster. Clusters are never merged. The
// clusters come in creation order, each with copies of its groups in input
// order; a group without any point forms a cluster that no other group joins.
std::vector<std::vector<geometry::GeometryGroup<coordinates::LatLng>>> clusterGeometries(
    const std::vector<geometry::GeometryGroup<coordinates::LatLng>>& groups);

// Square metres covered by the Polygon and MultiPolygon geometries of the
// groups, holes taken out. Overlaps count once within a cluster (see
// clusterGeometries) and in each cluster when clusters overlap. Each cluster
// is measured in the UTM zone of the first point of its first group's first
// geometry; a cluster or group whose first geometry has no polygon with an
// outer ring (a Point first, say) adds nothing, and so does a group whose
// polygons are not valid (a bow tie, overlapping parts; logged at DEBUG).
// Throws std::out_of_range when a reference point lies beyond latitude 84.
double computeTotalUnionArea(
    const std::vector<geometry::GeometryGroup<coordinates::LatLng>>& groups);

// Metres along the LineString and MultiLineString geometries of the group,
// measured in the UTM zone of the first point of the first geometry's first
// polygon (0 when there is none). Points and polygons add nothing. Throws
// std::out_of_range when the reference point lies beyond latitude 84.
double computeLinesLength(const geometry::GeometryGroup<coordinates::LatLng>& group);

}  // namespace quarn::geometryio
