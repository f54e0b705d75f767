#pragma once

#include <Eigen/Geometry>

namespace quarn {

namespace image {
struct Metadata;
}

// The orientation of an image from the gimbal angles of its metadata (degrees): DJI's angle
// convention when the maker is exactly "DJI" (case-sensitive), senseFly's otherwise.
Eigen::Quaterniond rotationFromMetadata(const image::Metadata& metadata);

}  // namespace quarn
