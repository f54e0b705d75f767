#pragma once

// Host copies of the per-camera records the GPU programs read, byte for byte in their
// std140 layouts. Matrices are column-major with 16-byte columns.

#include <array>
#include <cstddef>
#include <cstdint>

namespace quarn::vulkan {

/// One element of the camera storage buffer of the mapping programs.
struct CameraMappingData {
  std::int32_t cameraIndex = -1;  ///< written to the nearest map
  float focalLength = 0.0f;       ///< in pixels; scales the rank-0 border weight
  /// Image half-extent in projective coordinates (x and y limits).
  std::array<float, 2> bounds{};
  /// Camera centre in ground coordinates; w unused.
  std::array<float, 4> center{};
  /// Ground point to projective image point; the first three rows are used.
  std::array<float, 16> proj{};
  /// xyz: a 2D search position (z = 0) or a 3D viewing ray; w unused.
  std::array<float, 4> searchPosOrRay{};
};
static_assert(sizeof(CameraMappingData) == 112, "the mapping programs read 112-byte records");
static_assert(offsetof(CameraMappingData, center) == 16 &&
                  offsetof(CameraMappingData, proj) == 32 &&
                  offsetof(CameraMappingData, searchPosOrRay) == 96,
              "std140 offsets of the mapping record");

/// The uniform block of the sampling program: one camera layer.
struct CameraSamplingData {
  std::array<float, 16> rigCamProjection{};         ///< ground point to camera frame
  std::array<float, 16> geocamProjection{};         ///< ground point to colour-balance coordinates
  std::array<float, 12> intrinsics{};               ///< camera matrix in three columns of four
  std::array<float, 4> radial1{};                   ///< k0 .. k3 of 1, r, r^2, r^3
  std::array<float, 4> radial2{};                   ///< k4 .. k6 of r^4, r^5, r^6
  std::array<float, 4> tangential{};                ///< t1, t2
  std::array<float, 4> rollingShutterMotion{};      ///< displacement over the readout; 0: none
  std::array<std::int32_t, 4> distortedRowsCols{};  ///< image rows, columns
  std::array<float, 12> colorBalanceParams1{};      ///< per channel column: constant, x, y
  std::array<float, 12> colorBalanceParams2{};      ///< per channel column: x^2, y^2, x*y
  std::array<float, 2> patchCenter{};               ///< origin of the colour-balance coordinates
  std::uint32_t isFisheye = 0;
  std::uint32_t padding = 0;  ///< to the 368 bytes the block is bound with
};
static_assert(sizeof(CameraSamplingData) == 368, "the sampling program reads 368-byte blocks");
static_assert(offsetof(CameraSamplingData, intrinsics) == 128 &&
                  offsetof(CameraSamplingData, radial1) == 176 &&
                  offsetof(CameraSamplingData, distortedRowsCols) == 240 &&
                  offsetof(CameraSamplingData, colorBalanceParams1) == 256 &&
                  offsetof(CameraSamplingData, colorBalanceParams2) == 304 &&
                  offsetof(CameraSamplingData, patchCenter) == 352 &&
                  offsetof(CameraSamplingData, isFisheye) == 360,
              "std140 offsets of the sampling block");

}  // namespace quarn::vulkan
