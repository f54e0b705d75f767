#pragma once

#include <cstdint>
#include <vector>

namespace quarn::stitching {

// Per blender input rank one tile-sized, row-major layer of camera ids; -1 where none.
struct MappingData {
  std::vector<std::vector<std::int32_t>> layers;
};

}  // namespace quarn::stitching
