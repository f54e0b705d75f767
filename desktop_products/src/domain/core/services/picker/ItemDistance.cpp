/*
 * Rejects an item by type, emptiness and bounding box before measuring the exact distance to its
 * outline. nearestHit does this for each candidate and applies the pixel limit only to the winner.
 * The largest double stands for no distance, so a rejected item cannot beat the starting value.
 */
#include "domain/core/services/picker/ItemDistance.h"

#include <algorithm>
#include <limits>

#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"
#include "domain/core/models/GeometryItem.h"

namespace picker {

double squaredPixelDistance(const GeometryItem& geometry, const QGeoCoordinate& point,
                            double zoomLevel) {
  constexpr double kFar = std::numeric_limits<double>::max();
  const application::GeometryType type = geometry.type();
  if (type == application::GeometryType::POINT || geometry.polygonsCount() == 0) return kFar;
  if (!geometry.geoBoundingBox().contains(point)) return kFar;
  if (type == application::GeometryType::LINE) {
    // Only the first path is read; the check above ensures that there is one.
    return helpers::coordinates::calculateClosestSquaredDistanceFromPointToPath(
        point, geometry.polygon(0).path(), zoomLevel, false);
  }
  // Distance counts to the outline, so a point deep inside a large polygon is no hit.
  double nearest = kFar;
  for (int i = 0; i < geometry.polygonsCount(); ++i) {
    nearest =
        std::min(nearest, helpers::coordinates::calculateClosestSquaredDistanceFromPointToPath(
                              point, geometry.polygon(i).path(), zoomLevel, true));
  }
  return nearest;
}

int nearestHit(const std::vector<const GeometryItem*>& geometries, const QGeoCoordinate& point,
               double zoomLevel) {
  int best = -1;
  double bestDistance = std::numeric_limits<double>::max();
  for (int i = 0; i < static_cast<int>(geometries.size()); ++i) {
    if (!geometries[i]) continue;
    const double distance = squaredPixelDistance(*geometries[i], point, zoomLevel);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  // Exactly 5 pixels away gives 25.0 and is no hit. An empty list leaves the largest double and
  // gives -1.
  return bestDistance < kHitSquaredPixels ? best : -1;
}

}  // namespace picker
