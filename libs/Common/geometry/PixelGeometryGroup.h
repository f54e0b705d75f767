#pragma once

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "Common/image/Dimensions.h"

namespace quarn::geoimage {
class GeoImageTransform;
}  // namespace quarn::geoimage

namespace quarn::geometry {

// An integer pixel position (row, column) of one raster; rows and columns outside the raster,
// negative ones included, are allowed.
using PixelPosition = image::Dimensions;

// A geometry group in the pixel positions of one raster.
using PixelGeometryGroup = GeometryGroup<PixelPosition>;

// The group in the pixel positions of the raster of `transform`: every ring point and a Point's
// position through transform(point), which rounds to the nearest pixel corner (other
// geometries keep the zero position, as convertGeometry says). Nothing is dropped, merged,
// clamped or closed: points falling on one pixel stay, and positions outside the raster stay
// outside. Types and attributes are copied.
// Safe to call from several threads with the same transform. Throws std::out_of_range for a
// latitude beyond +-90 degrees.
PixelGeometryGroup convertGeometryGroup(const GeometryGroup<coordinates::LatLng>& group,
                                        const geoimage::GeoImageTransform& transform);

}  // namespace quarn::geometry
