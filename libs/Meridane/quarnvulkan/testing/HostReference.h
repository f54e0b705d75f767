#pragma once

// Host evaluations of what the engine's GPU programs compute, written from their rules in
// single precision like the programs, to compare GPU output with.

#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"
#include "Meridane/quarnvulkan/testing/TileRenderer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace quarn::vulkan::testing {

/// The max-height pyramid of a `side` x `side` DSM: level 0 the DSM, each further level the
/// highest of the 2 x 2 texels below, NaN left out.
std::vector<std::vector<float>> hostPyramid(std::vector<float> const& dsm, std::size_t side,
                                            std::size_t levels);

/// Visibility of `end` from `start` over a pyramid, as the mapping programs march it.
bool hostIsOccluded(std::vector<std::vector<float>> const& pyramid, std::size_t side,
                    PushConstants const& pcs, Eigen::Vector3f const& start,
                    Eigen::Vector3f const& end);

/// Per pixel the camera index, 16-bit weight and depth (scaled distance) of ranks 0 and 1.
struct HostRanks {
  std::vector<std::int32_t> index[2];
  std::vector<std::uint16_t> weight[2];
  std::vector<float> depth[2];
  std::vector<bool> occluded;  ///< the rank-0 search was repeated with the occlusion test
  /// Per pixel and camera (in draw order): its depth when it reaches the pixel, else NaN.
  std::vector<std::vector<float>> cameraDepths;
};

/// The ground model under the tile: the altitude at a pixel (NaN: none).
using AltitudeOfPixel = std::function<float(int x, int y)>;

/// Ranks 0 and 1 of a fast mapping pass over `cameras` (in draw order) on a tileSize frame.
/// With `pyramid` given, the DSM rule of three searches per rank (plain, occlusion query,
/// and again with the occlusion test where flagged, without filling holes).
HostRanks hostMapping(std::vector<GpuCamera> const& cameras, PushConstants const& pcs,
                      std::size_t tileSize, AltitudeOfPixel const& altitude,
                      std::vector<std::vector<float>> const* pyramid = nullptr,
                      std::size_t dsmSide = 0);

/// The ground position of a pixel centre, as the programs interpolate it.
Eigen::Vector2f groundOfPixel(PushConstants const& pcs, std::size_t tileSize, int x, int y);

/// Bilinear interpolation of a `channels`-channel float image at a pixel in texel units,
/// leaving out texels whose first channel is NaN (NaN when all four are). `weightSum`, when
/// given, receives the sum of the weights of the texels kept.
std::vector<float> hostBilinear(std::vector<float> const& image, int width, int height,
                                int channels, float px, float py, float* weightSum = nullptr);

/// The fast blend of two ranks' colours (xyz) with their weights and camera indices.
std::array<float, 4> hostFastBlend(std::array<float, 3> const& c0, std::array<float, 3> const& c1,
                                   std::uint16_t w0, std::uint16_t w1, std::int32_t i0,
                                   std::int32_t i1);

}  // namespace quarn::vulkan::testing
