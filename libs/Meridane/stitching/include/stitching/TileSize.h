#pragma once

#include <cstdint>

namespace quarn::stitching {

// Pixels per side of the mosaic's square processing tiles when no size is given.
inline constexpr std::uint64_t kDefaultTileSize = 4096;
// The sides a configuration may give. Every tile costs work and memory of its own, so tiles of a
// few pixels multiply them past any memory; a tile beyond the largest is more than its buffers can
// hold at once.
inline constexpr std::uint64_t kMinTileSize = 64;
inline constexpr std::uint64_t kMaxTileSize = 16384;

// The side of the processing tiles for a configured tile size, 0 standing for the default.
inline long tileSide(std::uint64_t tileSize) {
  return static_cast<long>(tileSize == 0 ? kDefaultTileSize : tileSize);
}

}  // namespace quarn::stitching
