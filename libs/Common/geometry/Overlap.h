#pragma once

#include <array>
#include <memory>

#include <Eigen/Core>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "Common/geometry/PixelGeometryGroup.h"

namespace quarn::coordinates {
class ProjectedCoordinates;
}  // namespace quarn::coordinates

namespace quarn::geoimage {
class GeolocatedImage;
}  // namespace quarn::geoimage

namespace quarn::geometry {

// Overlap tests between geometry groups and rasters, and cutting a raster to a boundary.
// None of them changes its arguments or keeps state: they may run on several threads at once,
// also on the same image.
//
// "Inside" a group means: the outer rings with a non-zero winding number about the point,
// minus the holes with a non-zero winding number about it, do not sum to zero. A point in a
// hole is outside, a point in two overlapping polygons inside. Rings are taken as stored
// closed; an edge counts for points whose first coordinate lies from its smaller first
// coordinate up to, not including, its larger one.

// Can the axis-aligned footprint spanned by the opposite corners `corners` overlap the group?
// Both are in one flat frame (metres of a projected system, for example). Only vertices are
// read: true when a footprint corner is inside the group, an outer-ring edge crosses or touches
// a footprint edge, or an outer-ring vertex lies in the footprint. Holes are not tested for
// crossings, so a footprint whose corners all lie in a hole answers false even when part of it
// covers the polygon. Cheap enough to skip rasters or tiles before reading any pixel.
bool fastCheckOverlap(const std::array<Eigen::Vector2d, 2>& corners,
                      const GeometryGroup<Eigen::Vector2d>& group);

// The same for a latitude/longitude group, taken into the flat metres of `coordinates` first.
// Throws std::out_of_range for a latitude beyond +-90 degrees.
bool fastCheckOverlap(const std::array<Eigen::Vector2d, 2>& corners,
                      const coordinates::ProjectedCoordinates& coordinates,
                      const GeometryGroup<coordinates::LatLng>& group);

// Does a valid pixel of the image lie inside the group, which is in the image's pixel positions?
// A pixel is valid when the first alpha layer exceeds half its range there (127 for 8 bits,
// 32767 for 16 bits, 127.5 for float, 1073741824 for 32-bit integers; NaN is not valid);
// without an alpha layer, a float pixel is valid when any layer is not NaN there, and every
// pixel of an integer raster is valid. An image without raster or layers answers false.
bool checkOverlap(const geoimage::GeolocatedImage& image, const PixelGeometryGroup& group);

// The same for a latitude/longitude group, converted into the image's pixel positions first.
// Throws what GeoImageTransform throws for a georeference in a non-projected system.
bool checkOverlap(const geoimage::GeolocatedImage& image,
                  const GeometryGroup<coordinates::LatLng>& group);

// A copy of the image cut to the polygons of the group: pixels outside made invalid (alpha 0,
// or NaN for a one-layer float raster), raster and georeference cropped to the rows and columns
// that hold covered pixels. Null, after a WARNING log line, when the group holds anything but
// Polygon and MultiPolygon geometries or does not overlap a valid pixel of the image.
std::unique_ptr<geoimage::GeolocatedImage> trimGeolocatedImage(
    const geoimage::GeolocatedImage& image, const GeometryGroup<coordinates::LatLng>& group);

}  // namespace quarn::geometry
