#pragma once

#include <functional>

#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::stitching {

class MultiTileOcclusionChecker;

// Fills the heights of one window of the mosaic; false when it cannot.
using DsmTileFunction = std::function<bool(const Tiler::TileInfo& window, ElevationTile& heights)>;

// What every DSM ground model of one composition shares; the pointees outlive the composition.
struct DsmGroundModelInputData {
  MultiTileOcclusionChecker* occlusionChecker = nullptr;
  const surface::GroundMesh* mesh = nullptr;  // may have no vertices
  DsmTileFunction dsmTile;                    // may be empty
};

}  // namespace quarn::stitching
