#pragma once

#include <cstddef>

#include "Meridane/stitching/include/stitching/Settings.h"

namespace quarn::stitching {

// Fills the holes of `heights`: its NaN cells whose 8-connected run of NaN cells does not reach
// the array's border, from the finite cells around them by GDAL's inverse-distance fill. Runs
// that reach the border (ground beyond the elevation's extent, or a hole the array cuts off) stay
// NaN. Returns the number of cells filled.
std::size_t fillEnclosedNoData(ElevationTile& heights);

}  // namespace quarn::stitching
