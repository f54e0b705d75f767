#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <Eigen/Core>

#include "Common/utils/Config.h"
#include "Meridane/pipeline/composition/StitchingTypes.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderReturn.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::pipeline {

// A pixel window of the mosaic.
struct PixelWindow {
  std::int64_t x = 0;  // first column
  std::int64_t y = 0;  // first row
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The mosaic's grid of processing tiles.
class TileGrid {
 public:
  virtual ~TileGrid() = default;
  // The tile holding the pixel (row, column).
  virtual std::uint64_t tileId(std::int64_t row, std::int64_t column) const = 0;
  virtual PixelWindow tileWindow(std::uint64_t tileId) const = 0;
};

// Width and height in pixels and the GSD of a mosaic.
struct MosaicSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
  double gsd = 0.0;
};

// Configuration and sizing of the orthomosaic.
class StitchingCore {
 public:
  using GsdsPerCamera = std::map<std::uint64_t, std::vector<double>>;

  virtual ~StitchingCore() = default;

  // Overrides the records from the configuration's stitching, colour-balance
  // and blender keys.
  virtual void parseConfig(const config::Config& config, StitchingSettings& settings,
                           ColorBalanceParameters& colorBalance,
                           BlenderParameters& blender) const = 0;

  // Local frame (metres relative to the graph centre).
  virtual surface::Box2d getCompositeImageBoundingBox(const CameraMap& cameras,
                                                      const surface::Plane& plane) const = 0;
  virtual GsdsPerCamera getImageGsds(const CameraMap& cameras,
                                     const surface::GroundMesh& mesh) const = 0;
  virtual double getMedianGsd(const GsdsPerCamera& gsds, std::uint64_t imageIndex) const = 0;
  virtual MosaicSize getCompositeImageDimensionsAndGsd(const surface::Box2d& box, double medianGsd,
                                                       double maxPixels, double minGsd) const = 0;
  virtual double calcMinElevationGsd(const surface::GroundMesh& mesh, double factor) const = 0;
  // The x-y box of the points, widened on every side by margin times the
  // largest height of a point above the plane.
  virtual surface::Box2d getCompositeImageLimits(const std::vector<Eigen::Vector3d>& points,
                                                 const surface::Plane& plane,
                                                 double margin) const = 0;
  virtual std::unique_ptr<TileGrid> makeTileGrid(std::int64_t width, std::int64_t height,
                                                 std::uint64_t tileSize) const = 0;
};

}  // namespace quarn::pipeline
