#pragma once

#include "Common/image/Dimensions.h"
#include "Meridane/cameralens/CameraParameters.h"

#include <Eigen/Core>

namespace quarn::undistort {

// Geometry of undistorted (ideal pinhole) images. `R` is the rotation from the output frame to
// the camera frame: an output ray d is the camera ray R d. The normalised output plane holds
// the points (x, y) of the output rays (x, y, 1). An output of rows x cols pixels with focal
// length f (pixels) has its optical centre at (cols / 2, rows / 2) in (column, row), and output
// pixel p has the normalised point (p - centre) / f. An extent (hx, hy) is the rectangle
// [-hx, hx] x [-hy, hy] of the normalised output plane. Sizes are (rows, cols).

/// Extents of the image border in the normalised output plane: the largest rectangle that the
/// sampled border points enclose (`inscribed`, starts at (1, 1)) and the smallest rectangle
/// that encloses them (`circumscribed`, starts at (0, 0)). Border points whose back-projection
/// does not land inside the unit square are searched for further out on their line from the
/// principal point; points found nowhere leave the start values.
void getExtent(image::Dimensions dims, cameralens::CameraType type,
               cameralens::CameraParameters<double> const& params, Eigen::Matrix3d const& R,
               Eigen::Vector2d& inscribed, Eigen::Vector2d& circumscribed);

/// The inscribed extent shrunk by the fraction `margin` (0.02 keeps 98 % of it).
Eigen::Vector2d getMinExtent(cameralens::CameraType type,
                             cameralens::CameraParameters<double> const& params,
                             image::Dimensions const& dims, Eigen::Matrix3d const& R,
                             double margin);

/// Area in source pixels that the extent rectangle covers in the distorted image, measured as a
/// fan of eight triangles around the principal point.
void estimateArea(cameralens::CameraType type, cameralens::CameraParameters<double> const& params,
                  Eigen::Vector2d const& extent, Eigen::Matrix3d const& R, double& area);

/// Output focal length (pixels) and size for an undistorted image showing `extent` with about
/// `area` pixels, never with more rows or columns than `dims`. False, with the outputs
/// unwritten, when a component of the extent is below 1e-15.
bool getOutputParametersWithArea(image::Dimensions const& dims, double area,
                                 Eigen::Vector2d const& extent, double& focal,
                                 image::Dimensions& outDims);

/// Source (distorted) pixel of the output pixel `pixel` of an output with focal length `focal`
/// and optical centre `centre`.
void distortPixel(cameralens::CameraType type, cameralens::CameraParameters<double> const& params,
                  double focal, Eigen::Vector2d const& centre, Eigen::Matrix3d const& R,
                  Eigen::Vector2d const& pixel, Eigen::Vector2d& source);

/// Source pixel to the normalised perspective plane of the camera (ray divided by its z).
/// False, with `normalised` unchanged, when the back-projection fails.
bool undistortPixelToProjectedSpace(cameralens::CameraType type,
                                    cameralens::CameraParameters<double> const& params,
                                    Eigen::Vector2d const& pixel, Eigen::Vector2d& normalised);

/// Border walk of the extent search for one start pixel: samples the line from the principal
/// point through `start` outwards, in steps of (start - principal point) / cx, until a sample
/// back-projects inside the unit square of the camera's normalised plane; `out` is that point
/// carried by M into the frame wanted (M = R^-1 gives the normalised output plane). False after
/// floor(cx) unusable samples, or at once when cx < 1; `out` then keeps the last normalised
/// point written, if any.
bool iterateTowardsPrincipalPoint(Eigen::Vector2d const& start, cameralens::CameraType type,
                                  cameralens::CameraParameters<double> const& params,
                                  Eigen::Matrix3d const& M, Eigen::Vector2d& out);

}  // namespace quarn::undistort
