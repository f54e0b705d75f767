#pragma once

#include "Common/coordinates/LatLng.h"
#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geoimage/GeolocatedImage.h"
#include "Meridane/surface/Plane.h"

#include <Eigen/Core>
#include <Eigen/Geometry>

// Placing items on the web-mercator flat map. The flat map is the whole world
// as the unit square, origin at the north-west corner: x = 0 at 180 W and 1 at
// 180 E, y = 0.5 at the equator and growing southwards (0 and 1 at about
// 85.0511 N and S). Longitudes are not wrapped.
//
// A homography to the flat map is a matrix H and an anchor position A such
// that, for a pixel (column x, row y) of the item with (u, v, w) = H (x, y, 1),
// flat(position of the pixel) - flat(A) = (u / w, v / w). Pixel positions are
// continuous with (0, 0) at the outer top-left corner.
//
// The computeHomography... functions write the homography only when they
// return true. Positions with |lat| >= 90 throw std::out_of_range "Latitude
// must be smaller than 90 degrees" (conversions through a coordinate system
// may throw their own out-of-range error first). No shared state: callable
// from any thread.
namespace quarn::flatearth {

// Throws std::out_of_range for |lat| >= 90.
Eigen::Vector2d latLngToSquareUnitEarthTopLeft(const coordinates::LatLng& position);

// A georeferenced raster, anchored at its centerLatLng() (written first).
bool computeHomographyToFlatMap(const geoimage::GeoImageTransform& transform,
                                Eigen::Matrix3d& homography, coordinates::LatLng& anchor);

// As above for the image's transform; false, writing nothing, without a
// raster. Throws std::runtime_error when the transform's system is not
// projected.
bool computeHomographyToFlatMap(const geoimage::GeolocatedImage& image, Eigen::Matrix3d& homography,
                                coordinates::LatLng& anchor);

// The part of a raster inside the geographic rectangle from `northWest` to
// `southEast` (a rectangle whose west longitude exceeds its east one crosses
// the 180 degree meridian), anchored at the centre of the intersection
// (written before any sampling). An empty intersection is not detected.
bool computeHomographyToFlatMap(const geoimage::GeoImageTransform& transform,
                                const coordinates::LatLng& northWest,
                                const coordinates::LatLng& southEast, Eigen::Matrix3d& homography,
                                coordinates::LatLng& anchor);

// An item of rows x cols pixels that exactly fills the geographic rectangle
// from `northWest` to `southEast`, anchored at the average of the corners.
bool computeHomographyToFlatMap(const coordinates::LatLng& northWest,
                                const coordinates::LatLng& southEast, long rows, long cols,
                                Eigen::Matrix3d& homography, coordinates::LatLng& anchor);

// The footprint of a pinhole camera on a ground plane, anchored at the point
// of `localCS` below the camera. `positionM` is the camera centre in the
// metres of `localCS` (z up), `cameraToLocal` rotates camera axes (x right, y
// down, z along the view) into that frame, and the principal point is the
// image centre. False when fewer than four image corners see the plane in
// front of the camera; any std::exception on the way is logged at WARNING and
// gives false.
bool computeHomographyGraphNode(long rows, long cols, double focalPx,
                                const Eigen::Vector3d& positionM,
                                const Eigen::Quaterniond& cameraToLocal,
                                const surface::Plane& plane,
                                const coordinates::ProjectedCoordinates& localCS,
                                Eigen::Matrix3d& homography);

// diag(s, s, 1) * H: flat-map offsets to map pixels at a zoom level with
// s = 2^(zoom + 8).
Eigen::Matrix3d scaleHomography(const Eigen::Matrix3d& homography, double s);

}  // namespace quarn::flatearth
