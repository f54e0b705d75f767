/*
 * Declares the stitching-library implementation of the pipeline's core interface, in which each
 * call depends on its arguments alone.
 */
#pragma once

#include "Meridane/pipeline/composition/StitchingCore.h"

namespace quarn::pipeline {

// The pipeline's stitching core over the stitching library: its configuration reading, mosaic
// bounds and GSDs, and tile grid. Stateless; safe to share between pipelines.
class StitchingCoreImpl final : public StitchingCore {
 public:
  void parseConfig(const config::Config& config, StitchingSettings& settings,
                   ColorBalanceParameters& colorBalance, BlenderParameters& blender) const override;
  // Uses the cameras and the plane only, so it can be called before any mesh exists.
  surface::Box2d getCompositeImageBoundingBox(const CameraMap& cameras,
                                              const surface::Plane& plane) const override;
  // The result is the input of getMedianGsd; the caller carries it over, since nothing is cached
  // here.
  GsdsPerCamera getImageGsds(const CameraMap& cameras,
                             const surface::GroundMesh& mesh) const override;
  double getMedianGsd(const GsdsPerCamera& gsds, std::uint64_t imageIndex) const override;
  // Width and height of the result are in the order makeTileGrid takes them.
  MosaicSize getCompositeImageDimensionsAndGsd(const surface::Box2d& box, double medianGsd,
                                               double maxPixels, double minGsd) const override;
  double calcMinElevationGsd(const surface::GroundMesh& mesh, double factor) const override;
  surface::Box2d getCompositeImageLimits(const std::vector<Eigen::Vector3d>& points,
                                         const surface::Plane& plane, double margin) const override;
  // Each call builds a new, independent grid, so a changed mosaic size or tile size needs another
  // call.
  std::unique_ptr<TileGrid> makeTileGrid(std::int64_t width, std::int64_t height,
                                         std::uint64_t tileSize) const override;
};

}  // namespace quarn::pipeline
