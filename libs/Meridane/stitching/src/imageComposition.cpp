/*
 * Composes an orthomosaic from a request: it validates the settings, derives the pixel grid and
 * tiler from box and GSD, prepares radiometry and an empty composite, then runs the typed
 * composition on either a DSM or a mesh. Both branches fill one typed request through a shared
 * lambda and differ in ground model and in how tile ids are chosen. Invalid input throws, whereas
 * a failed radiometry setup comes back as a status. The report is built in two halves, the
 * request's fields before the run and the run's fields after it.
 */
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

// The typed run's fields in the report of the composition, beside the request's own.
void copyRunFields(StitchingReport& report, const StitchingReport& run) {
  // Assigning the whole run report instead would overwrite the extent and the requested dimensions
  // and GSD, which composeImage has already filled in.
  report.meanGsd = run.meanGsd;
  report.coverage = run.coverage;
  report.stepTimes = run.stepTimes;
  report.gpuRequested = run.gpuRequested;
  report.gpuUsed = run.gpuUsed;
  report.gpuFailureReason = run.gpuFailureReason;
  report.gpuDevice = run.gpuDevice;
  report.panSharpening = run.panSharpening;
  report.outputGsd = run.outputGsd;
}

}  // namespace

ImageCompositionRequest::ImageCompositionRequest(const Settings& runSettings,
                                                 const CameraMap& cameraMap,
                                                 const surface::GroundMesh& groundMesh,
                                                 geocamera::RigManager& rigs, const Box& mosaicBox,
                                                 double mosaicGsd, std::string projection)
    : settings(runSettings),
      cameras(cameraMap),
      mesh(groundMesh),
      rigManager(rigs),
      box(mosaicBox),
      gsd(mosaicGsd),
      wkt(std::move(projection)) {}

ImageCompositionResult composeImage(const ImageCompositionRequest& request) {
  request.settings.check();
  // A copy, since the request is const and dense oblique mode has to override the vertical centre
  // below.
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

  // Written as a negated conjunction so that a NaN corner is refused along with reversed or equal
  // ones; a box without area would give no pixels to tile.
  if (!(request.box[0].x() < request.box[1].x() && request.box[0].y() < request.box[1].y())) {
    throw InvalidInputError("Wrong bounding box " + matrixText(request.box[0]) + " to " +
                            matrixText(request.box[1]));
  }
  if (!request.settings.useDsmGroundModel)
    logDiskSpace(request.settings.orthomosaicPath, true, 0, "");

  ImageCompositionResult result;
  // Set now so that the early return on a radiometry failure still carries the requested blender;
  // a completed run replaces it with the one it reports.
  result.blender = request.blender;
  StitchingReport& report = result.report;
  report.extent = request.box[1] - request.box[0];
  const image::Dimensions dimensions = getCompositeImageDimensions(request.box, request.gsd);
  const long rows = dimensions.numRows();
  const long cols = dimensions.numCols();
  // Stored as x then y, so columns come first here, while the tiler below takes rows first.
  report.requestedDimensions = {cols, rows};
  report.requestedGsd = request.gsd;
  QUARN_LOG(log::LogLevel::INFO) << "Ortho gsd " << request.gsd;
  QUARN_LOG(log::LogLevel::INFO) << "Ortho dimensions: \n    Pixels: " << cols << " " << rows
                                 << " (cols rows)\n    Units: " << report.extent << " (x y)";

  // A DSM run may go without an orthomosaic path; a mesh run may not.
  if (!request.settings.useDsmGroundModel && request.settings.orthomosaicPath.empty()) {
    throw InvalidInputError("Missing path to write orthomosaic");
  }

  const long tileSize = tileSide(request.settings.tileSize);
  const Eigen::Matrix3d pxToUnits = getPixelsToUnitsTransform(request.box, request.gsd);
  Tiler tiler(rows, cols, tileSize, 0, request.wkt, pxToUnits);

  // Stays null when correction is disabled or no correction type applies, and null is what later
  // code reads as uncorrected input.
  std::unique_ptr<RadiometryWrapper> wrapper;
  if (request.radiometricCorrection.enabled &&
      shouldDoAnyCorrection(request.radiometryInfo.correctionTypes)) {
    try {
      wrapper = std::make_unique<RadiometryWrapper>(
          request.cameras, request.linearTransformations, request.radiometricCorrection,
          request.radiometryInfo, coordinates::ProjectedCoordinates(request.wkt));
      logCorrectionTypes(request.radiometryInfo.correctionTypes, request.rigManager.rigs());
    } catch (const std::exception& error) {
      // Reported through the status instead of thrown: the caller gets a result whose report holds
      // just the extent and the requested size and GSD.
      QUARN_LOG(log::LogLevel::ERROR) << "Error creating radiometry object: " << error.what();
      result.status = CompositionStatus::RADIOMETRY_FAILED;
      return result;
    }
  }

  // Has to follow the radiometry setup, because whether a wrapper exists is one of the inputs that
  // decide the composite image.
  const std::unique_ptr<image::ImageBase> composite =
      makeCompositeImage(request.cameras, wrapper != nullptr);
  if (!composite) {
    throw InvalidInputError("Cannot determine ortho bands from inconsistent input images");
  }
  // Also true for an empty camera map, so a request without cameras cannot get past this point.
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
    typed.threads = request.threads;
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
    // The checker and the input data below are locals handed on by pointer or reference, so the
    // composition has to finish inside this block.
    MultiTileOcclusionChecker occlusion(pxToUnits, tileSize, tiler.cols(), request.dsmLoader);
    occlusion.setEnabled(request.settings.enableOcclusion);

    DsmGroundModelInputData inputData;
    inputData.occlusionChecker = &occlusion;
    inputData.mesh = &request.mesh;
    inputData.tileSize = tileSize;
    inputData.dsmTileFunction = [&occlusion, &dsmLoader = request.dsmLoader, tileSize](
                                    const Tiler::TileInfo& tile, ElevationTile& heights) {
      // Smaller tiles, as at the right and bottom edges, pass; a larger one would span several DSM
      // tiles, while the lookup below fetches exactly one.
      if (tile.height > tileSize || tile.width > tileSize) {
        QUARN_LOG(log::LogLevel::WARNING) << "Trying to load multiple dsm tiles together";
        return false;
      }
      // Pixel offsets become grid indices by integer division: with tiles of 512 pixels, a column
      // offset of 1024 is column 2. The occlusion checker's copy is tried first and the loader is
      // called when it has none to give.
      const long column = tile.colOffset / tileSize;
      const long row = tile.rowOffset / tileSize;
      return occlusion.copyTileToArray(column, row, heights) || dsmLoader(column, row, heights);
    };

    std::vector<unsigned long> tileIds;
    tileIds.reserve(request.tilePositions.size());
    for (const PixelPosition& position : request.tilePositions) {
      // The row goes first, hence y before x.
      const unsigned long id = tiler.getTileId(position.y(), position.x());
      // an id past the grid names no tile: the composition would take it for an empty one
      if (id >= tiler.numberTiles()) {
        throw InvalidInputError("Tile position (" + std::to_string(position.x()) + ", " +
                                std::to_string(position.y()) + ") lies outside the mosaic of " +
                                std::to_string(cols) + " x " + std::to_string(rows) + " pixels");
      }
      tileIds.push_back(id);
    }
    // Puts the ids in ascending order whatever the order of the requested positions; repeated
    // positions keep their repeated ids.
    std::sort(tileIds.begin(), tileIds.end());

    TypedCompositionRequest typed(*composite, request.rigManager, request.cameras, inputData,
                                  tiler);
    typed.tileIds = std::move(tileIds);
    typed.fillOcclusionHoles = request.settings.fillOcclusionHoles;
    run = composeOn(typed);
  } else {
    // The mesh branch picks its tiles from the captures and ignores the request's tile positions.
    // The search runs before the "Total" step starts, so its time is not part of that figure.
    std::vector<unsigned long> tileIds = tilesNearTheCaptures(
        request.cameras, request.mesh, tiler, tileSize, request.blender.farTilesMarginFactor);

    const auto total = timer.newStep("Total");
    TypedCompositionRequest typed(*composite, request.rigManager, request.cameras, request.mesh,
                                  tiler);
    typed.tileIds = std::move(tileIds);
    run = composeOn(typed);
  }
  result.status = run.status;
  copyRunFields(report, run.report);
  result.radiometryReport = std::move(run.radiometryReport);
  result.blender = run.blender;

  // Must come after copyRunFields, which replaces the list of step times and would discard this
  // entry. The division turns 90000 milliseconds into 1.5 minutes.
  report.stepTimes.emplace_back("Total", timer.get("Total") / kMillisecondsPerMinute);
  // a composition that failed early may not have written a mosaic, nor its GSD
  if (report.outputGsd > 0.0) {
    // The run may report a GSD other than the requested one, so the output size is worked out
    // again from the same box.
    const image::Dimensions output = getCompositeImageDimensions(request.box, report.outputGsd);
    report.outputDimensions = {output.numCols(), output.numRows()};
  }
  return result;
}

}  // namespace quarn::stitching
