// The STITCH state: sizing the mosaic, moving the scene into projected units
// and handing everything to the composition, whose outputs replace the
// targets only when it succeeds.

#include <iomanip>
#include <optional>
#include <sstream>

#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/pipeline/composition/ElevationTileReader.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/states/SceneOperations.h"
#include "Meridane/pipeline/states/StagedFile.h"
#include "Meridane/stitching/include/stitching/UnreadableCaptureError.h"

namespace quarn::pipeline {

namespace {

// The blender and colour balance that each blending choice stands for; the
// configuration may still override them.
void chooseBlending(const Settings& settings, BlenderParameters& blender,
                    ColorBalanceParameters& colorBalance) {
  using Blending = StitchingSettings::BlendingAlgorithm;
  switch (settings.stitching.blendingAlgorithm) {
    case Blending::FAST:
      if (settings.radiometricCorrection.enabled) {
        blender.blenderType = BlenderType::WINDOW;
        blender.windowType = WindowType::PIXEL;
        blender.windowAmount = 10.0;
        colorBalance.verticalCenter = true;
      }
      break;
    case Blending::DEGHOST:
      blender.blenderType = BlenderType::NADIRS_ROBUST;
      blender.windowType = WindowType::PIXEL;
      blender.numImages = 15;
      break;
    case Blending::FULL:
      colorBalance.enable = false;
      blender.blenderType = BlenderType::NADIRS;
      blender.windowType = WindowType::PIXEL;
      blender.numImages = 10;
      break;
    case Blending::NONE:
      break;
  }
  blender.precreateOvr1 = settings.stitching.precreateOvr1;
  blender.panSharpening = settings.stitching.panSharpening;
  blender.panSharpeningCalculateWeights = true;
  blender.panSharpeningAllowNegativeWeights = false;
}

std::string columnVector(const Eigen::Vector2d& corner) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(12) << corner;
  return text.str();
}

std::string sizeText(const std::string& path) {
  return utils::bytesToHuman(filesystem::fileSize(path));
}

}  // namespace

PipelineEvent Pipeline::executeStitch() {
  // caught here, once the composition's inputs, which refer to the graph, are gone
  try {
    return composeOrthomosaic();
  } catch (const stitching::UnreadableCaptureError& error) {
    return leaveOutCapturesNotRead(error.files());
  }
}

PipelineEvent Pipeline::composeOrthomosaic() {
  GraphBuilderReturn& bundle = results();
  if (!bundle.projectedCoordinates) return PipelineEvent::CONTINUE;
  Settings settings = getSettings();
  // Both are asked for first, so that a missing one changes nothing.
  StitchingCore& backend = stitching("size the orthomosaic");
  ImageComposition& composer = composition();
  if (settings.stitching.orthomosaicPath.empty()) {
    throw PipelineError("Cannot compose the orthomosaic: no output path is set");
  }
  const double unitFactor = bundle.projectedCoordinates->unitFactor();

  surface::Box2d box = backend.getCompositeImageBoundingBox(bundle.cameras, bundle.plane);
  const StitchingCore::GsdsPerCamera gsds = backend.getImageGsds(bundle.cameras, bundle.mesh);
  std::uint64_t featuresImageIndex = 0;
  for (const auto& [id, camera] : bundle.cameras) {
    if (!camera) continue;
    featuresImageIndex = camera->getFeaturesImageIndex();
    break;
  }
  const double medianGsd = backend.getMedianGsd(gsds, featuresImageIndex);
  QUARN_LOG(log::LogLevel::INFO) << "Median gsd " << medianGsd;
  const MosaicSize size = backend.getCompositeImageDimensionsAndGsd(
      box, medianGsd, settings.stitching.maxSizeMpx * 1e6, settings.stitching.minGsd);
  QUARN_LOG(log::LogLevel::NOTICE) << "Composite Image Bounding Box: " << columnVector(box.first)
                                   << " | " << columnVector(box.second);
  QUARN_LOG(log::LogLevel::NOTICE) << "GSD " << size.gsd;

  const Eigen::Vector2d centre = bundle.graphCentre.head<2>();
  box = {(box.first + centre) / unitFactor, (box.second + centre) / unitFactor};
  const double gsd = size.gsd / unitFactor;
  shiftAndScaleScene(bundle.graphCentre, bundle.graph, bundle.mesh, bundle.plane, unitFactor);
  storeAdjustedValues();
  if (m_progressCallback) m_progressCallback(0.0f);
  if (!m_useReflectanceTargets) {
    QUARN_LOG(log::LogLevel::INFO)
        << "Not using reflectance targets because targets were not found for all cameras.";
  }

  BlenderParameters blender;
  ColorBalanceParameters colorBalance;
  chooseBlending(settings, blender, colorBalance);
  backend.parseConfig(m_config, settings.stitching, colorBalance, blender);
  const double minElevationGsd = backend.calcMinElevationGsd(
      bundle.mesh, m_config.getAsDouble("pipeline", "elevation_gsd_factor", 10.0));
  // The composition needs cameras and mesh only; the graph is the largest
  // thing still held.
  bundle.graph = graph::CameraGraph();

  RadiometryDebugParameters radiometryDebug;
  if (m_config.hasKey("radiometry", "corrected_path")) {
    radiometryDebug.correctedPath =
        m_config.getAsString("radiometry", "corrected_path", std::string());
  } else {
    m_config.registerKey("radiometry", "corrected_path", std::string());
  }
  m_config.getIfPresent<float>("radiometry", "corrected_max_value",
                               radiometryDebug.correctedMaxValue);

  const std::string dsmPath = settings.stitching.dsmPath;
  const std::unique_ptr<TileGrid> grid =
      backend.makeTileGrid(size.width, size.height, settings.stitching.tileSize);
  std::unique_ptr<imageio::TiffReader> elevationReader;
  const WorkflowType workflow = getSettings().workflow;
  if (workflow == WorkflowType::DETAILED_DSM || workflow == WorkflowType::ACCURATE) {
    // The elevation comes from the existing DSM, which is not written again.
    elevationReader = std::make_unique<imageio::TiffReader>(dsmPath, true);
    settings.stitching.useDsmGroundModel = true;
    settings.stitching.dsmPath.clear();
    bundle.mesh = surface::GroundMesh();
  }
  // On a DSM the composition finds cameras by the ground under their vertical
  // direction, not by their image centres.
  if (settings.stitching.useDsmGroundModel) colorBalance.verticalCenter = true;
  setSettings(settings);

  const ElevationTileReader elevationTiles(*grid, elevationReader.get(),
                                           static_cast<std::int64_t>(settings.stitching.tileSize));
  settings.stitching.gpu.dsmTileLoader = [&elevationTiles](int column, int row,
                                                           ElevationTileRef tile) {
    return elevationTiles.readInto(column, row, tile);
  };
  StitchingSettings staged = settings.stitching;
  StagedFile orthomosaic(settings.stitching.orthomosaicPath);
  std::optional<StagedFile> dsm;
  staged.orthomosaicPath = orthomosaic.path();
  if (!settings.stitching.dsmPath.empty()) {
    dsm.emplace(settings.stitching.dsmPath);
    staged.dsmPath = dsm->path();
  }

  const CompositionRequest request{
      staged,
      bundle,
      [&elevationTiles](std::int64_t column, std::int64_t row, ElevationTile& tile) {
        return elevationTiles.read(column, row, tile);
      },
      box,
      m_progressCallback,
      m_tilesCallback,
      bundle.projectedCoordinates->getWkt(false),
      colorBalance,
      blender,
      settings.radiometricCorrection,
      radiometryDebug,
      m_useReflectanceTargets,
      m_processReport.radiometryReport,
      m_processReport.stitchingReport,
      gsd,
      minElevationGsd,
      *m_tiles,
      m_maxThreads};
  const CompositionStatus status = composer.composeImage(request);
  if (status == CompositionStatus::CANCELLED) {
    QUARN_LOG(log::LogLevel::NOTICE) << "Orthomosaic composition " << status;
    return PipelineEvent::FAILURE;
  }
  if (status != CompositionStatus::COMPOSED) {
    QUARN_LOG(log::LogLevel::ERROR) << "Orthomosaic composition failed: " << status;
    return PipelineEvent::FAILURE;
  }
  // The DSM first: should its move fail, the old orthomosaic stays as well.
  if ((dsm && !dsm->commit()) || !orthomosaic.commit()) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Could not move the composed files to " << settings.stitching.orthomosaicPath
        << (dsm ? " and " + settings.stitching.dsmPath : "");
    return PipelineEvent::FAILURE;
  }

  m_stitchedImagePath = settings.stitching.orthomosaicPath;
  m_elevationImagePath = dsmPath;
  QUARN_LOG(log::LogLevel::NOTICE) << "Orthomosaic created at " << m_stitchedImagePath
                                   << " with size " << sizeText(m_stitchedImagePath);
  if (!m_elevationImagePath.empty()) {
    QUARN_LOG(log::LogLevel::NOTICE) << "DSM created at " << m_elevationImagePath << " with size "
                                     << sizeText(m_elevationImagePath);
  }
  log::flush();
  return PipelineEvent::CONTINUE;
}

}  // namespace quarn::pipeline
