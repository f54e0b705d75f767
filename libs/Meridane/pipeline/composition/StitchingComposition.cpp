#include "Meridane/pipeline/composition/StitchingComposition.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "Meridane/stitching/include/stitching/FarTileFinder.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/TileSize.h"

namespace quarn::pipeline {

namespace {

// The first pixel of every tile of the mosaic grid that lies near a footprint,
// on the grid composeImage builds for the same box, GSD and tile size.
std::vector<stitching::PixelPosition> tilesNearTheCaptures(const CompositionRequest& request,
                                                           const stitching::Box& box) {
  const image::Dimensions size = stitching::getCompositeImageDimensions(box, request.gsd);
  const long tileSize = stitching::tileSide(request.settings.tileSize);
  const stitching::Tiler tiler(size.numRows(), size.numCols(), tileSize, tileSize, request.wkt,
                               stitching::getPixelsToUnitsTransform(box, request.gsd));
  std::vector<stitching::PixelPosition> positions;
  for (const unsigned long id :
       stitching::tilesNearTheCaptures(request.results.cameras, request.results.mesh, tiler,
                                       tileSize, request.blender.farTilesMarginFactor)) {
    const stitching::Tiler::TileInfo tile = tiler.getTileInfo(id);
    positions.emplace_back(tile.colOffset, tile.rowOffset);
  }
  return positions;
}

}  // namespace

CompositionStatus StitchingComposition::composeImage(const CompositionRequest& request) {
  const GraphBuilderReturn& results = request.results;
  if (!results.rigManager) {
    throw std::logic_error("Cannot compose the orthomosaic: the captures have no rig manager");
  }
  const stitching::Box box = {request.boundingBox.first, request.boundingBox.second};

  std::optional<stitching::RadiometryInfo> withoutTargets;
  if (!request.useReflectanceTargets && !results.radiometryInfo.reflectanceTargets.empty()) {
    withoutTargets = results.radiometryInfo;
    withoutTargets->reflectanceTargets.clear();
  }
  const stitching::RadiometryInfo& radiometryInfo =
      withoutTargets ? *withoutTargets : results.radiometryInfo;

  // An empty box is left to composeImage, which refuses it by name.
  const bool boxHasArea = box[0].x() < box[1].x() && box[0].y() < box[1].y();
  std::vector<stitching::PixelPosition> tiles = request.tileList;
  if (request.settings.useDsmGroundModel && tiles.empty() && boxHasArea) {
    tiles = tilesNearTheCaptures(request, box);
  }

  const stitching::TileCallback noTileCallback;
  return stitching::composeImage(stitching::ImageCompositionRequest{request.settings,
                                                                    results.cameras,
                                                                    results.mesh,
                                                                    request.elevation,
                                                                    box,
                                                                    request.progress,
                                                                    request.tilesCallback,
                                                                    noTileCallback,
                                                                    request.wkt,
                                                                    results.linearTransformations,
                                                                    request.colorBalance,
                                                                    request.blender,
                                                                    request.radiometricCorrection,
                                                                    radiometryInfo,
                                                                    request.radiometryDebug,
                                                                    request.radiometryReport,
                                                                    request.stitchingReport,
                                                                    *results.rigManager,
                                                                    request.gsd,
                                                                    request.minElevationGsd,
                                                                    tiles,
                                                                    request.numThreads})
      .status;
}

}  // namespace quarn::pipeline
