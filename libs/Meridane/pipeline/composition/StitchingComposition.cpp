/*
 * Translates a pipeline composition request into the stitching library's request, runs it, and
 * hands the reports and blender parameters back through the references the request holds. Inputs
 * are checked and the tile list is settled before the library call; the outputs are written only
 * after it returns, so an exception from it leaves them untouched.
 */
#include "Meridane/pipeline/composition/StitchingComposition.h"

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
  // Size, tile side and transform must follow the same box, GSD and tile size as the composition,
  // or the positions would fall off its tile corners.
  const image::Dimensions size = stitching::getCompositeImageDimensions(box, request.gsd);
  const long tileSize = stitching::tileSide(request.settings.tileSize);
  const stitching::Tiler tiler(size.numRows(), size.numCols(), tileSize, tileSize, request.wkt,
                               stitching::getPixelsToUnitsTransform(box, request.gsd));
  std::vector<stitching::PixelPosition> positions;
  for (const unsigned long id :
       stitching::tilesNearTheCaptures(request.results.cameras, request.results.mesh, tiler,
                                       tileSize, request.blender.farTilesMarginFactor)) {
    const stitching::Tiler::TileInfo tile = tiler.getTileInfo(id);
    // Positions are stored as (x, y), so the column offset comes first.
    positions.emplace_back(tile.colOffset, tile.rowOffset);
  }
  return positions;
}

}  // namespace

CompositionStatus StitchingComposition::composeImage(const CompositionRequest& request) {
  const GraphBuilderReturn& results = request.results;
  // The rig manager is dereferenced below, so its absence is refused here, before any work starts.
  if (!results.rigManager) {
    throw std::logic_error("Cannot compose the orthomosaic: the captures have no rig manager");
  }
  const stitching::Box box = {request.boundingBox.first, request.boundingBox.second};

  // An empty box is left to composeImage, which refuses it by name.
  const bool boxHasArea = box[0].x() < box[1].x() && box[0].y() < box[1].y();
  stitching::ImageCompositionRequest composition(request.settings, results.cameras, results.mesh,
                                                 *results.rigManager, box, request.gsd,
                                                 request.wkt);
  composition.minElevationGsd = request.minElevationGsd;
  composition.dsmLoader = request.elevation;
  composition.tilePositions = request.tileList;
  // A list given by the caller is kept as it is. The search runs only on the DSM ground model and
  // for a box with area; a box from (0, 0) to (10, 0) skips it.
  if (request.settings.useDsmGroundModel && composition.tilePositions.empty() && boxHasArea) {
    composition.tilePositions = tilesNearTheCaptures(request, box);
  }
  composition.colorBalance = request.colorBalance;
  composition.blender = request.blender;
  composition.radiometricCorrection = request.radiometricCorrection;
  composition.radiometryInfo = results.radiometryInfo;
  // Only the composition's own record loses its targets; the scene's results are const here and
  // keep theirs.
  if (!request.useReflectanceTargets) composition.radiometryInfo.reflectanceTargets.clear();
  composition.linearTransformations = results.linearTransformations;
  composition.radiometryDebug = request.radiometryDebug;
  composition.threads = request.numThreads;
  composition.progress = request.progress;
  composition.outputCallback = request.tilesCallback;

  stitching::ImageCompositionResult composed = stitching::composeImage(composition);
  // Reports are handed back before the status is looked at, so a cancelled or failed composition
  // replaces the stitching report too.
  request.stitchingReport = std::move(composed.report);
  // Without a radiometry report from the library, the caller's record keeps what it held.
  if (composed.radiometryReport) request.radiometryReport = std::move(*composed.radiometryReport);
  // The request is const, but its blender is a reference, so the parameters the composition
  // settled on reach the caller.
  request.blender = composed.blender;
  return composed.status;
}

}  // namespace quarn::pipeline
