#pragma once

#include <cstdint>

#include <Eigen/Core>

namespace velmora::ioimage::converters {

// Results of the converters: one row per image row, one column per image
// column, row-major, owned by the caller.
using FloatPlane = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using BytePlane = Eigen::Matrix<std::uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
// Words 0xAARRGGBB (bytes blue, green, red, alpha in memory on little-endian
// machines).
using RgbaImage = Eigen::Matrix<std::uint32_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

}  // namespace velmora::ioimage::converters
