#pragma once

// What the GPU brings back of one rendered tile.

#include "Common/image/ImageBase.h"

#include <Eigen/Core>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::vulkan {

/// Tile-sized and row-major: the index of the camera chosen at each pixel, -1 where none.
using MappingArray = Eigen::Array<std::int32_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
/// Tile-sized 16-bit blend weights of one rank.
using BlendWeightArray =
    Eigen::Array<std::uint16_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
/// One level of a tile's DSM pyramid; NaN where the window held no elevation.
using OcclusionLevel = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

/// Every array and image is height rows by width columns of the tile (pyramid levels halve).
/// Move-only.
struct TileResults {
  std::vector<MappingArray> nearestMaps;  ///< one per rank brought back
  std::vector<BlendWeightArray> blendWeights;
  std::unique_ptr<image::ImageBase> accumulatedBlendWeight;  ///< full blending only
  /// Sampled colours per rank; NaN where that rank has no camera.
  std::vector<std::unique_ptr<image::ImageBase>> nearestImages;
  std::vector<OcclusionLevel> occlusionLevels;  ///< level 0 (tile resolution) first
  std::unique_ptr<image::ImageBase> compositeImage;  ///< the blended tile (GPU blending)
  std::uint64_t tileId = 0;

  /// Drops the maps, weights and images; keeps tileId and the pyramid.
  void clear();
};

}  // namespace quarn::vulkan
