#pragma once

#include "Common/image/Dimensions.h"
#include "Common/image/ImageBase.h"
#include "Meridane/cameralens/CameraParameters.h"

#include <Eigen/Core>

#include <memory>

namespace quarn::undistort {

/// Output pixels that received a value, in the output's (rows, cols).
using Mask = Eigen::Array<bool, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// Resampling of a distorted multi-layer image into an ideal pinhole image seen through the
// rotation R (output frame to camera frame); see UndistortGeometry.h for the output geometry.
// Sampling is nearest-neighbour. `out` receives a new image of the source's pixel type with the
// source's bands (whatever it held before is destroyed) and `mask` is resized to the output.
// The result is true when at least one output pixel received a value. For a storage type
// outside the four nothing is made or changed and the result reflects `mask` as passed.
// Throws std::bad_cast when the source is not the Image<T> its storage type names, and
// std::bad_alloc when memory runs out. Everything runs on the calling thread.

/// Undistorts into an output of `outDims` with focal length `focal` (pixels). With `fast`
/// false every output pixel is projected exactly and pixels that fall outside the source stay 0
/// and unmasked. With `fast` true the projection is evaluated on a grid of one output pixel in
/// 16 x 16 (plus the last row and column) and interpolated bilinearly in between; positions
/// beyond the source border take the nearest border pixel and the whole mask is true (a source
/// without pixels leaves the output 0 and unmasked in both modes).
bool undistortImageWithOutputFocalAndDimensions(image::ImageBase const& image,
                                                cameralens::CameraType type,
                                                cameralens::CameraParameters<double> const& params,
                                                Eigen::Matrix3d const& R, double focal,
                                                image::Dimensions const& outDims,
                                                std::unique_ptr<image::ImageBase>& out, Mask& mask,
                                                bool fast);

/// Undistorts with the focal length and size that the image's own inscribed extent gives
/// (about as many pixels as the source area shown, never more rows or columns than the
/// source). False, with `out` and `mask` untouched, when that extent is degenerate.
bool undistortImage(image::ImageBase const& image, cameralens::CameraType type,
                    cameralens::CameraParameters<double> const& params, Eigen::Matrix3d const& R,
                    std::unique_ptr<image::ImageBase>& out, Mask& mask, bool fast);

/// Undistorted thumbnail of `thumbDims` with focal length `focal`, straight from the full-size
/// source: each thumbnail pixel averages a box of k x k source pixels (k = source cols / thumb
/// cols, at least 1; smaller at the source's right and bottom border) anchored at its exact
/// source position. Positions left of or above the source take its first column or row;
/// positions at or beyond its right or bottom border stay 0 and unmasked.
bool undistortImageToThumbnail(image::ImageBase const& image, cameralens::CameraType type,
                               cameralens::CameraParameters<double> const& params,
                               Eigen::Matrix3d const& R, double focal,
                               image::Dimensions const& thumbDims,
                               std::unique_ptr<image::ImageBase>& out, Mask& mask);

}  // namespace quarn::undistort
