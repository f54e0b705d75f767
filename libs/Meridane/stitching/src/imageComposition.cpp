#include "Meridane/stitching/include/stitching/ImageComposition.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <utility>
#include <vector>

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

// Adds the typed run's fields to the report of the composition: its coverage and step times to
// those already there, the rest as the run left them.
void addRun(StitchingReport& report, const StitchingReport& run) {
  report.meanGsd = run.meanGsd;
  report.coverage += run.coverage;
  report.stepTimes.insert(report.stepTimes.end(), run.stepTimes.begin(), run.stepTimes.end());
  report.gpuRequested = run.gpuRequested;
  report.gpuUsed = run.gpuUsed;
  if (!run.gpuFailureReason.empty()) report.gpuFailureReason = run.gpuFailureReason;
  if (!run.gpuDevice.empty()) report.gpuDevice = run.gpuDevice;
  report.panSharpening = run.panSharpening;
  if (run.outputGsd > 0.0) report.outputGsd = run.outputGsd;
}

}  // namespace

ImageCompositionResult composeImage(const ImageCompositionRequest& request) {
  request.settings.check();
  colorbalance::ColorBalanceParameters colorBalance = request.colorBalance;
  colorBalance.check();
  request.blender.check();
  if (request.settings.oblique == Settings::Oblique::DENSE) {
    if (colorBalance.verticalCenter) {
      QUARN_LOG(log::LogLevel::DEBUG) << "Changing to center projection for oblique algorithm";
    }
    colorBalance.verticalCenter = false;
  }
  const utils::StopwatchLogger stopwatch("Compose Image");

  if (!(request.box[0].x() < request.box[1].x() && request.box[0].y() < request.box[1].y())) {
    throw InvalidInputError("Wrong bounding box " + matrixText(request.box[0]) + " to " +
                            matrixText(request.box[1]));
  }
  if (!request.settings.useDsmGroundModel)
    logDiskSpace(request.settings.orthomosaicPath, true, 0, "");

  request.report.extent = request.box[1] - request.box[0];
  const image::Dimensions dimensions = getCompositeImageDimensions(request.box, request.gsd);
  const long rows = dimensions.numRows();
  const long cols = dimensions.numCols();
  request.report.requestedDimensions = {cols, rows};
  request.report.requestedGsd = request.gsd;
  QUARN_LOG(log::LogLevel::INFO) << "Ortho gsd " << request.gsd;
  QUARN_LOG(log::LogLevel::INFO) << "Ortho dimensions: \n    Pixels: " << cols << " " << rows
                                 << " (cols rows)\n    Units: " << request.report.extent
                                 << " (x y)";

  if (!request.settings.useDsmGroundModel && request.settings.orthomosaicPath.empty()) {
    throw InvalidInputError("Missing path to write orthomosaic");
  }

  const long tileSize = tileSide(request.settings.tileSize);
  const Eigen::Matrix3d pxToUnits = getPixelsToUnitsTransform(request.box, request.gsd);
  Tiler tiler(rows, cols, tileSize, 0, request.wkt, pxToUnits);

  std::unique_ptr<RadiometryWrapper> wrapper;
  if (request.radiometricCorrection.enabled &&
      shouldDoAnyCorrection(request.radiometryInfo.correctionTypes)) {
    try {
      wrapper = std::make_unique<RadiometryWrapper>(
          request.cameras, request.linearTransformations, request.radiometricCorrection,
          request.radiometryInfo, coordinates::ProjectedCoordinates(request.wkt));
      logCorrectionTypes(request.radiometryInfo.correctionTypes, request.rigManager.rigs());
    } catch (const std::exception& error) {
      QUARN_LOG(log::LogLevel::ERROR) << "Error creating radiometry object: " << error.what();
      return {CompositionStatus::RADIOMETRY_FAILED};
    }
  }

  const std::unique_ptr<image::ImageBase> composite =
      makeCompositeImage(request.cameras, wrapper != nullptr);
  if (!composite) {
    throw InvalidInputError("Cannot determine ortho bands from inconsistent input images");
  }
  if (std::none_of(request.cameras.begin(), request.cameras.end(),
                   [](const auto& camera) { return camera.second->enabled(); })) {
    throw InvalidInputError("All images were disabled. Stitching cannot continue");
  }

  utils::MultiStopwatchLogger timer("time", true);
  const bool deghost = request.settings.blendingAlgorithm == Settings::BlendingAlgorithm::DEGHOST;
  // The fields of the typed request both grounds share.
  const auto composeOn = [&](TypedCompositionRequest& typed) {
    typed.box = request.box;
    typed.colorBalance = colorBalance;
    typed.blender = request.blender;
    typed.radiometry = std::move(wrapper);
    typed.radiometryDebug = request.radiometryDebug;
    typed.deghost = deghost;
    typed.useGpu = request.settings.useGpu;
    typed.gpu = request.settings.gpu;
    typed.oblique = request.settings.oblique;
    typed.threads = request.passThrough;
    typed.gsd = request.gsd;
    typed.minElevationGsd = request.minElevationGsd;
    typed.orthomosaicPath = request.settings.orthomosaicPath;
    typed.dsmPath = request.settings.dsmPath;
    typed.progress = request.progress;
    typed.outputCallback = request.outputCallback;
    typed.tileCallback = request.tileCallback;
    return composeImageWithGroundModel(typed);
  };
  TypedCompositionResult run;
  if (request.settings.useDsmGroundModel) {
    const auto total = timer.newStep("Total");
    if (!request.dsmLoader) throw InvalidInputError("DSM loader missing");
    MultiTileOcclusionChecker occlusion(pxToUnits, tileSize, tiler.cols(), request.dsmLoader);
    occlusion.setEnabled(request.settings.enableOcclusion);

    DsmGroundModelInputData inputData;
    inputData.occlusionChecker = &occlusion;
    inputData.mesh = &request.mesh;
    inputData.tileSize = tileSize;
    inputData.dsmTileFunction = [&occlusion, &dsmLoader = request.dsmLoader, tileSize](
                                    const Tiler::TileInfo& tile, ElevationTile& heights) {
      if (tile.height > tileSize || tile.width > tileSize) {
        QUARN_LOG(log::LogLevel::WARNING) << "Trying to load multiple dsm tiles together";
        return false;
      }
      const long column = tile.colOffset / tileSize;
      const long row = tile.rowOffset / tileSize;
      return occlusion.copyTileToArray(column, row, heights) || dsmLoader(column, row, heights);
    };

    std::vector<unsigned long> tileIds;
    tileIds.reserve(request.tilePositions.size());
    for (const PixelPosition& position : request.tilePositions) {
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

    TypedCompositionRequest typed(*composite, request.rigManager, request.cameras, inputData,
                                  tiler);
    typed.tileIds = std::move(tileIds);
    typed.fillOcclusionHoles = request.settings.fillOcclusionHoles;
    run = composeOn(typed);
  } else {
    std::vector<unsigned long> tileIds = tilesNearTheCaptures(
        request.cameras, request.mesh, tiler, tileSize, request.blender.farTilesMarginFactor);

    const auto total = timer.newStep("Total");
    TypedCompositionRequest typed(*composite, request.rigManager, request.cameras, request.mesh,
                                  tiler);
    typed.tileIds = std::move(tileIds);
    run = composeOn(typed);
  }
  addRun(request.report, run.report);
  if (run.radiometryReport) request.radiometryReport = *run.radiometryReport;
  request.blender = run.blender;

  request.report.stepTimes.emplace_back("Total", timer.get("Total") / kMillisecondsPerMinute);
  // a composition that failed early may not have written a mosaic, nor its GSD
  if (request.report.outputGsd > 0.0) {
    const image::Dimensions output =
        getCompositeImageDimensions(request.box, request.report.outputGsd);
    request.report.outputDimensions = {output.numCols(), output.numRows()};
  }
  return {run.status};
}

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
  return composeImage(ImageCompositionRequest{settings,
                                              cameras,
                                              mesh,
                                              dsmLoader,
                                              box,
                                              progress,
                                              outputCallback,
                                              tileCallback,
                                              wkt,
                                              linearTransformations,
                                              colorBalance,
                                              blender,
                                              radiometricCorrection,
                                              radiometryInfo,
                                              radiometryDebug,
                                              radiometryReport,
                                              report,
                                              rigManager,
                                              gsd,
                                              minElevationGsd,
                                              tilePositions,
                                              passThrough})
      .status;
}

}  // namespace quarn::stitching
