#pragma once

#include <vector>

#include <Eigen/Core>

namespace velmora::radiometry::optical {

// One band of an image, or a window of it; quiet NaN marks an untrusted pixel.
using BandImage = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using BandImages = std::vector<BandImage>;
// One surface normal per pixel, in the working coordinate system.
using SurfaceNormalMap =
    Eigen::Matrix<Eigen::Vector3f, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

}  // namespace velmora::radiometry::optical
