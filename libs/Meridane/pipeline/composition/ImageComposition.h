#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Common/geoimage/GeolocatedImage.h"
#include "Meridane/pipeline/composition/StitchingTypes.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderReturn.h"

namespace quarn::pipeline {

using TilesCallback =
    std::function<void(const std::string& tile, std::unique_ptr<geoimage::GeolocatedImage>)>;

// Everything one composition takes. The references live until composeImage
// returns; results, settings and parameters are those the stitch state has
// prepared, in projected units.
struct CompositionRequest {
  const StitchingSettings& settings;
  const GraphBuilderReturn& results;  // cameras, mesh, rigs and the rest of the scene
  // Fills the elevation of tile (column, row), taking over the storage of the
  // tile it read; false when there is no elevation raster or no tile.
  std::function<bool(std::int64_t column, std::int64_t row, ElevationTile& tile)> elevation;
  surface::Box2d boundingBox;  // projected units
  std::function<bool(float)> progress;
  TilesCallback tilesCallback;  // receives each finished tile
  std::string wkt;              // the projected coordinate system, one line
  ColorBalanceParameters colorBalance;
  BlenderParameters& blender;  // the composition may choose the window
  RadiometricCorrectionSettings radiometricCorrection;
  RadiometryDebugParameters radiometryDebug;
  // False when reflectance targets were not found for all cameras: the
  // composition then uses none.
  bool useReflectanceTargets = false;
  RadiometryReport& radiometryReport;
  StitchingReport& stitchingReport;
  double gsd = 0.0;  // projected units per pixel
  double minElevationGsd = 0.0;
  std::vector<Eigen::Vector2<std::int64_t>>& tileList;  // handed on empty by the pipeline
  std::uint64_t numThreads = 1;
};

// The composition of the orthomosaic and its DSM.
class ImageComposition {
 public:
  virtual ~ImageComposition() = default;
  // Writes the orthomosaic at settings.orthomosaicPath and, unless empty, the
  // DSM at settings.dsmPath. COMPOSED on success; CANCELLED when progress asked to stop;
  // another status, which says what failed, otherwise.
  virtual CompositionStatus composeImage(const CompositionRequest& request) = 0;
};

}  // namespace quarn::pipeline
