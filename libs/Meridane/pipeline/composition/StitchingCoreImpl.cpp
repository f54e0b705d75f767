/*
 * Adapts the stitching library's free functions and its tiler to the pipeline's core interface.
 * Most methods forward their arguments and convert only what differs: the box type, the order of
 * rows and columns, and the tile record. The core keeps no state between calls; a tile grid
 * carries its own tiler.
 */
#include "Meridane/pipeline/composition/StitchingCoreImpl.h"

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/Tiler.h"

namespace quarn::pipeline {

namespace {

// The pair's first corner becomes element 0 and its second element 1; toBox2d is the exact
// reverse, so a box survives the round trip.
stitching::Box toBox(const surface::Box2d& box) { return {box.first, box.second}; }
surface::Box2d toBox2d(const stitching::Box& box) { return {box[0], box[1]}; }

// The mosaic's tile grid, numbering and windows only: the pipeline georeferences nothing
// through it.
class TilerGrid final : public TileGrid {
 public:
  // The tiler takes rows before columns, so height is passed ahead of width, the reverse of this
  // constructor's order.
  TilerGrid(std::int64_t width, std::int64_t height, std::uint64_t tileSize)
      : m_tiler(height, width, static_cast<long>(tileSize), 0, std::string(),
                Eigen::Matrix3d::Identity()) {}

  std::uint64_t tileId(std::int64_t row, std::int64_t column) const override {
    return m_tiler.getTileId(row, column);
  }
  PixelWindow tileWindow(std::uint64_t tileId) const override {
    // Column offset becomes x and row offset y: a tile starting at row 512, column 1024 gives x =
    // 1024, y = 512.
    const stitching::Tiler::TileInfo info = m_tiler.getTileInfo(tileId);
    return {info.colOffset, info.rowOffset, info.width, info.height};
  }

 private:
  // Held by value, so the grid depends on nothing that its creator must keep alive.
  stitching::Tiler m_tiler;
};

}  // namespace

void StitchingCoreImpl::parseConfig(const config::Config& config, StitchingSettings& settings,
                                    ColorBalanceParameters& colorBalance,
                                    BlenderParameters& blender) const {
  // The three records are changed in place through their references, so the caller fills in its
  // defaults before this call.
  stitching::parseConfig(config, settings, colorBalance, blender);
}

surface::Box2d StitchingCoreImpl::getCompositeImageBoundingBox(const CameraMap& cameras,
                                                               const surface::Plane& plane) const {
  return toBox2d(stitching::getCompositeImageBoundingBox(cameras, plane));
}

StitchingCore::GsdsPerCamera StitchingCoreImpl::getImageGsds(
    const CameraMap& cameras, const surface::GroundMesh& mesh) const {
  return stitching::getImageGsds(cameras, mesh);
}

double StitchingCoreImpl::getMedianGsd(const GsdsPerCamera& gsds, std::uint64_t imageIndex) const {
  // Expects the map that getImageGsds returns, keyed and grouped as it was there.
  return stitching::getMedianGsd(gsds, imageIndex);
}

MosaicSize StitchingCoreImpl::getCompositeImageDimensionsAndGsd(const surface::Box2d& box,
                                                                double medianGsd, double maxPixels,
                                                                double minGsd) const {
  const auto [dimensions, gsd] =
      stitching::getCompositeImageDimensionsAndGsd(toBox(box), medianGsd, maxPixels, minGsd);
  // The library's dimensions are read by name because MosaicSize puts width first: 300 rows by 400
  // columns become width 400, height 300.
  return {dimensions.numCols(), dimensions.numRows(), gsd};
}

double StitchingCoreImpl::calcMinElevationGsd(const surface::GroundMesh& mesh,
                                              double factor) const {
  return stitching::calcMinElevationGsd(mesh, factor);
}

surface::Box2d StitchingCoreImpl::getCompositeImageLimits(
    const std::vector<Eigen::Vector3d>& points, const surface::Plane& plane, double margin) const {
  // The points go through as they are; only the resulting box needs converting.
  return toBox2d(stitching::getCompositeImageLimits(points, plane, margin));
}

std::unique_ptr<TileGrid> StitchingCoreImpl::makeTileGrid(std::int64_t width, std::int64_t height,
                                                          std::uint64_t tileSize) const {
  // The caller owns the grid, which may outlive this core.
  return std::make_unique<TilerGrid>(width, height, tileSize);
}

}  // namespace quarn::pipeline
