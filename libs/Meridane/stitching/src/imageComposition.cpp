#include "Meridane/stitching/include/stitching/ImageComposition.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/stitching/include/stitching/FarTileFinder.h"
#include "Meridane/stitching/include/stitching/Helper.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/TileSize.h"

namespace quarn::stitching {
namespace {

constexpr double kMillisecondsPerMinute = 60000.0;

template <typename Vector>
std::string matrixText(const Vector& vector) {
  std::ostringstream text;
  text << vector;
  return text.str();
}

// Calls f with the composite as the Image<T> of its pixel type.
template <typename F>
void dispatchByPixelType(image::ImageBase& composite, F&& f) {
  image::visitImage(composite, 0, [&f](auto& typed) {
    f(typed);
    return 0;
  });
}

}  // namespace

CompositionStatus composeImage(
    const Settings& settings, const CameraMap& cameras, const surface::GroundMesh& mesh,
    const DsmLoader& dsmLoader, const Box& box, const std::function<bool(float)>& progress,
    const OutputCallback& outputCallback, const TileCallback& tileCallback, const std::string& wkt,
    const LinearTransformations& linearTransformations,
    colorbalance::ColorBalanceParameters colorBalance, BlenderParameters& blender,
    const RadiometricCorrectionSettings& radiometricCorrection,
    const RadiometryInfo& radiometryInfo, const RadiometryDebugParameters& radiometryDebug,
    RadiometryReport& radiometryReport, StitchingReport& report, geocamera::RigManager& rigManager,
    double gsd, double minElevationGsd, const std::vector<PixelPosition>& tilePositions,
    std::uint64_t passThrough) {
  settings.check();
  colorBalance.check();
  blender.check();
  if (settings.oblique == Settings::Oblique::DENSE) {
    if (colorBalance.verticalCenter) {
      QUARN_LOG(log::LogLevel::DEBUG) << "Changing to center projection for oblique algorithm";
    }
    colorBalance.verticalCenter = false;
  }
  const utils::StopwatchLogger stopwatch("Compose Image");

  if (!(box[0].x() < box[1].x() && box[0].y() < box[1].y())) {
    throw InvalidInputError("Wrong bounding box " + matrixText(box[0]) + " to " +
                            matrixText(box[1]));
  }
  if (!settings.useDsmGroundModel) logDiskSpace(settings.orthomosaicPath, true, 0, "");

  report.extent = box[1] - box[0];
  const image::Dimensions dimensions = getCompositeImageDimensions(box, gsd);
  const long rows = dimensions.numRows();
  const long cols = dimensions.numCols();
  report.requestedDimensions = {cols, rows};
  report.requestedGsd = gsd;
  QUARN_LOG(log::LogLevel::INFO) << "Ortho gsd " << gsd;
  QUARN_LOG(log::LogLevel::INFO) << "Ortho dimensions: \n    Pixels: " << cols << " " << rows
                                 << " (cols rows)\n    Units: " << report.extent << " (x y)";

  if (!settings.useDsmGroundModel && settings.orthomosaicPath.empty()) {
    throw InvalidInputError("Missing path to write orthomosaic");
  }

  const long tileSize = tileSide(settings.tileSize);
  const Eigen::Matrix3d pxToUnits = getPixelsToUnitsTransform(box, gsd);
  Tiler tiler(rows, cols, tileSize, 0, wkt, pxToUnits);

  std::unique_ptr<RadiometryWrapper> wrapper;
  if (radiometricCorrection.enabled && shouldDoAnyCorrection(radiometryInfo.correctionTypes)) {
    try {
      wrapper = std::make_unique<RadiometryWrapper>(cameras, linearTransformations,
                                                    radiometricCorrection, radiometryInfo,
                                                    coordinates::ProjectedCoordinates(wkt));
      logCorrectionTypes(radiometryInfo.correctionTypes, rigManager.rigs());
    } catch (const std::exception& error) {
      QUARN_LOG(log::LogLevel::ERROR) << "Error creating radiometry object: " << error.what();
      return CompositionStatus::RADIOMETRY_FAILED;
    }
  }

  const std::unique_ptr<image::ImageBase> composite =
      makeCompositeImage(cameras, wrapper != nullptr);
  if (!composite) {
    throw InvalidInputError("Cannot determine ortho bands from inconsistent input images");
  }
  if (std::none_of(cameras.begin(), cameras.end(),
                   [](const auto& camera) { return camera.second->enabled(); })) {
    throw InvalidInputError("All images were disabled. Stitching cannot continue");
  }

  utils::MultiStopwatchLogger timer("time", true);
  CompositionStatus status = CompositionStatus::COMPOSED;
  const bool deghost = settings.blendingAlgorithm == Settings::BlendingAlgorithm::DEGHOST;
  if (settings.useDsmGroundModel) {
    const auto total = timer.newStep("Total");
    if (!dsmLoader) throw InvalidInputError("DSM loader missing");
    MultiTileOcclusionChecker occlusion(pxToUnits, tileSize, tiler.cols(), dsmLoader);
    occlusion.setEnabled(settings.enableOcclusion);

    DsmGroundModelInputData inputData;
    inputData.occlusionChecker = &occlusion;
    inputData.mesh = &mesh;
    inputData.dsmTileFunction = [&occlusion, &dsmLoader, tileSize](const Tiler::TileInfo& tile,
                                                                   ElevationTile& heights) {
      if (tile.height > tileSize || tile.width > tileSize) {
        QUARN_LOG(log::LogLevel::WARNING) << "Trying to load multiple dsm tiles together";
        return false;
      }
      const long column = tile.colOffset / tileSize;
      const long row = tile.rowOffset / tileSize;
      return occlusion.copyTileToArray(column, row, heights) || dsmLoader(column, row, heights);
    };

    std::vector<unsigned long> tileIds;
    tileIds.reserve(tilePositions.size());
    for (const PixelPosition& position : tilePositions) {
      const unsigned long id = tiler.getTileId(position.y(), position.x());
      // an id past the grid names no tile: the composition would take it for an empty one
      if (id >= tiler.numberTiles()) {
        throw InvalidInputError("Tile position (" + std::to_string(position.x()) + ", " +
                                std::to_string(position.y()) + ") lies outside the mosaic of " +
                                std::to_string(cols) + " x " + std::to_string(rows) + " pixels");
      }
      tileIds.push_back(id);
    }
    std::sort(tileIds.begin(), tileIds.end());

    dispatchByPixelType(*composite, [&](auto& typed) {
      using T = typename std::remove_reference_t<decltype(typed)>::pixel_t;
      composeImageWithGroundModel<T, DsmGroundModel>(
          typed, rigManager, cameras, inputData, box, tiler, tileIds, colorBalance, blender,
          wrapper, radiometryReport, radiometryDebug, progress, outputCallback, tileCallback,
          passThrough, settings.fillOcclusionHoles, settings.orthomosaicPath, settings.dsmPath,
          deghost, settings.useGpu, settings.gpu, settings.oblique, report, status, gsd,
          minElevationGsd);
    });
  } else {
    const std::vector<unsigned long> tileIds =
        tilesNearTheCaptures(cameras, mesh, tiler, tileSize, blender.farTilesMarginFactor);

    const auto total = timer.newStep("Total");
    dispatchByPixelType(*composite, [&](auto& typed) {
      using T = typename std::remove_reference_t<decltype(typed)>::pixel_t;
      composeImageWithGroundModel<T, MeshGroundModel>(
          typed, rigManager, cameras, mesh, DsmTileFunction(), box, tiler, tileIds, colorBalance,
          blender, std::move(wrapper), radiometryReport, radiometryDebug, progress, outputCallback,
          tileCallback, passThrough, settings.orthomosaicPath, settings.dsmPath, deghost,
          settings.useGpu, settings.gpu, settings.oblique, report, status, gsd, minElevationGsd);
    });
  }

  report.stepTimes.emplace_back("Total", timer.get("Total") / kMillisecondsPerMinute);
  // a composition that failed early may not have written a mosaic, nor its GSD
  if (report.outputGsd > 0.0) {
    const image::Dimensions output = getCompositeImageDimensions(box, report.outputGsd);
    report.outputDimensions = {output.numCols(), output.numRows()};
  }
  return status;
}

}  // namespace quarn::stitching
