#pragma once

// Where the orthomosaic lies and how fine it is: camera footprints on the ground, the mosaic
// box, its size in pixels for a GSD, and the ground sampling distance of each image.
//
// Projected units throughout: x east, y north, z up. A box is {minimum corner, maximum corner};
// the empty box has its minimum at the largest double and its maximum at its negative, so that
// a box nothing extended stays recognisably empty. Camera frame: x along the image columns,
// y along the rows, z along the view; a camera's adjusted orientation turns camera-frame
// vectors into projected units. Stateless functions, safe on any thread.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Dimensions.h"
#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::stitching {

using Box = std::array<Eigen::Vector2d, 2>;
using CameraMap = std::map<unsigned long, std::unique_ptr<geocamera::GeolocatedCamera>>;
// Per image id, one GSD (projected units per pixel) per rig geometry, in geometry order.
using GsdMap = std::map<unsigned long, std::vector<double>>;

Box emptyBox();

// The ground points of the image corners (0, 0), (cols, 0), (0, rows), (cols, rows) seen from
// `position` with `rotation` (camera to projected) through a pinhole of `focal` pixels centred
// on the image. False, with `corners` untouched, when a corner ray runs parallel to the plane
// or meets it behind or at the camera.
bool getBoundsFromImage(const Eigen::Vector3d& position, const Eigen::Matrix3d& rotation,
                        double focal, const image::Dimensions& dimensions,
                        const surface::Plane& plane, std::array<Eigen::Vector3d, 4>& corners);

// The box of the footprints of all enabled cameras on the plane; cameras whose footprint misses
// the plane add nothing.
Box getCompositeImageBoundingBox(const CameraMap& cameras, const surface::Plane& plane);

// The corners (0, 0), (cols, 0), (cols, rows), (0, rows) on the mesh of every enabled image
// whose corners all meet it, in camera-map order; images that do not fit are skipped with a
// warning.
std::vector<std::array<Eigen::Vector3d, 4>> getImageCornersInMesh(const CameraMap& cameras,
                                                                  const surface::GroundMesh& mesh);

// The box of the ground points that capture `camera` can see at heights from `lowest` to
// `highest`: the rays through points along the borders of its frame (as a pinhole) and of each
// band camera (through its lens), met at both heights. None when such a ray does not point down.
std::optional<Box> getCaptureGroundBox(const geocamera::GeolocatedCamera& camera, double lowest,
                                       double highest);

// The mosaic size (rows, cols) of the box at `gsd`, and the GSD that gives it: raised to
// `minGsd` when finer, and enlarged until rows x cols is at most `maxPixels` (0: no limit).
// Throws InvalidInputError naming the value for a box that is empty or not finite, and for a
// GSD that is not a positive number or so fine that the size passes 2^62 pixels a side.
std::pair<image::Dimensions, double> getCompositeImageDimensionsAndGsd(const Box& box, double gsd,
                                                                       double maxPixels,
                                                                       double minGsd);
// The size without limits; throws as above.
image::Dimensions getCompositeImageDimensions(const Box& box, double gsd);

// The box of the points, widened on every side by `factor` times the largest height of a point
// above the plane (n . p - d, at least 0).
Box getCompositeImageLimits(const std::vector<Eigen::Vector3d>& points, const surface::Plane& plane,
                            double factor);

// The intersection of the boxes; disjoint boxes give a minimum beyond the maximum.
Box mergeBoundingBoxes(const Box& a, const Box& b);

// Per enabled image, the horizontal ground distance between the mesh points seen by the
// centre pixel of each band camera and by the pixel one row below. An image whose rays miss
// the mesh gets the list of the last image that succeeded (1.0 per geometry before any).
GsdMap getImageGsds(const CameraMap& cameras, const surface::GroundMesh& mesh);

// The value of rank n / 2 (the upper median) among the entries' GSDs of geometry `index`;
// entries without that geometry are left out. 0 when there is none.
double getMedianGsd(const GsdMap& gsds, unsigned long index);

// The shortest 3-D edge of the mesh faces divided by `factor`; the largest double divided by
// `factor` for a mesh without faces.
double calcMinElevationGsd(const surface::GroundMesh& mesh, double factor);

// Per enabled image with rig geometries, the ground distance `offset` divided by the distorted
// pixel distance it spans in each band camera at the image's ground point. Images without a
// ground point, or whose point falls outside a band image, get `defaultGsd` for every geometry.
// Each value is then clamped to within a factor 10 of the mean of its geometry over all images
// (of `defaultGsd` where no image succeeded).
GsdMap computeImageGsds(const CameraMap& cameras,
                        const std::map<unsigned long, Eigen::Vector3d>& groundPoints,
                        const Eigen::Vector2d& offset, double defaultGsd);

}  // namespace quarn::stitching
