/*
 * Passes the transform, wrapped in a lambda, to the generic convertGeometryGroup; the lambda's
 * type selects that template, so this overload does not call itself.
 */
#include "Common/geometry/PixelGeometryGroup.h"

#include "Common/geoimage/GeoImageTransform.h"

namespace quarn::geometry {

PixelGeometryGroup convertGeometryGroup(const GeometryGroup<coordinates::LatLng>& group,
                                        const geoimage::GeoImageTransform& transform) {
  return convertGeometryGroup(group, [&transform](const coordinates::LatLng& point) {
    const auto [row, col] = transform(point);
    return PixelPosition(row, col);
  });
}

}  // namespace quarn::geometry
