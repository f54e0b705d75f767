#pragma once

// The typed composition on a DSM or on the ground mesh: the camera finder and window size of a
// run, then its stages (colour balance, GPU with fallback to the CPU path) in the shared stage
// sequence.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/BalanceFunctor.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/CompositionSequence.h"
#include "Meridane/stitching/include/stitching/CompositionStatus.h"
#include "Meridane/stitching/include/stitching/DebugFolders.h"
#include "Meridane/stitching/include/stitching/Helper.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/PanSharpener.h"
#include "Meridane/stitching/src/colorBalanceProcessing.h"
#include "Meridane/stitching/src/cpuStitchingProcessing.h"
#include "Meridane/stitching/src/gpuStitchingProcessing.h"
#include "Meridane/stitching/src/meshComposition.h"

namespace quarn::stitching {

// One typed composition request, as composeImage hands it over. On the mesh the ground input
// holds only the mesh.
template <typename T>
struct CompositionRequest {
  image::Image<T>& composite;
  geocamera::RigManager& rigManager;
  const CameraMap& cameras;
  const DsmGroundModelInputData& groundInput;
  Tiler& tiler;
  const std::vector<unsigned long>& tileIds;
  BlenderParameters& blender;
  std::optional<RadiometryReport>& radiometryReport;  // set once the correction ran
  const RadiometryDebugParameters& radiometryDebug;
  const std::function<bool(float)>& progress;
  const OutputCallback& outputCallback;
  const TileCallback& tileCallback;
  std::uint64_t threads;
  bool fillOcclusionHoles;
  const std::string& orthomosaicPath;
  const std::string& elevationPath;
  bool deghost;
  Settings::GpuUse useGpu;
  const Settings::Gpu& gpu;
  StitchingReport& report;
  double gsd;
  double elevationGsd;
};

// Runs the stages of one request with finder `finder`; `Steps` makes the CPU path's sample and
// blend steps. Returns the run's status.
template <typename T, typename G, typename F, typename Steps>
CompositionStatus processWithCameraFinder(const CompositionRequest<T>& request, const F& finder,
                                          colorbalance::ColorBalanceParameters colorBalance,
                                          std::unique_ptr<RadiometryWrapper>& radiometry) {
  const BlenderParameters& blender = request.blender;
  QUARN_LOG(log::LogLevel::NOTICE) << "Using blender: " << blenderTypeToString(blender.blenderType);
  if (blender.blenderType == BlenderType::WINDOW)
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Blender window type: " << windowTypeToString(blender.windowType) << ", with parameter "
        << blender.windowAmount;
  // A GPU run needs its tile-to-images map whatever the blender; the nadir blenders also want
  // as many observations per location as they blend.
  if (request.useGpu != Settings::GpuUse::NO) {
    colorBalance.mappingRequested = true;
    if (blender.blenderType == BlenderType::NADIRS ||
        blender.blenderType == BlenderType::NADIRS_ROBUST)
      colorBalance.numNearestObservations = blender.numImages;
  }

  PanSharpener panSharpener(blender);
  const std::vector<image::Band> bands = request.composite.bands();
  std::vector<colorbalance::BalanceFunctor> balance;
  TileImageMap tileImages;  // the images over each tile, collected by the colour balance
  std::vector<std::string> corrections;
  double medianGsd = std::numeric_limits<double>::quiet_NaN();

  CompositionStages stages;
  stages.colorBalance = [&] {
    return colorbalance::colorBalanceProcessing<T, G, F>(
        request.rigManager, request.cameras, bands.size(), bands, request.groundInput,
        request.tiler, request.gsd, request.tileIds, finder, request.progress, request.threads,
        request.deghost, radiometry.get(), panSharpener, colorBalance, balance, tileImages,
        medianGsd);
  };
  stages.medianGsd = [&] { return medianGsd; };
  stages.afterColorBalance = [&] {
    if (!radiometry) return;
    request.radiometryReport = radiometry->getRadiometryReport();
    corrections = getCorrectionTypes(request.radiometryReport->correctionTypes,
                                     *request.cameras.begin()->second);
  };
  stages.gpu = [&] {
    Settings::Gpu gpu = request.gpu;
    const GpuStitchingStatus result = gpuStitchingProcessing<T, G>(
        request.cameras, request.groundInput, radiometry.get(), request.tiler, balance, tileImages,
        finder.centers(), colorBalance.verticalCenter, std::is_same_v<F, AxialCameraFinder>,
        request.blender, request.progress, request.threads, request.fillOcclusionHoles,
        request.orthomosaicPath, request.elevationPath, colorBalance.debugTilesPath,
        request.tileCallback, gpu, corrections, request.report.coverage, request.report.gpuDevice,
        panSharpener, request.gsd, request.elevationGsd);
    return GpuStageResult{result.status, result.message};
  };
  stages.cpu = [&] {
    return cpuStitchingProcessing<T, G, F, Steps>(
        request.rigManager, request.cameras, request.groundInput, request.tiler, request.tileIds,
        finder, request.gsd, request.elevationGsd, colorBalance, balance, request.blender,
        request.progress, request.outputCallback, request.threads, request.fillOcclusionHoles,
        request.deghost, request.orthomosaicPath, request.elevationPath, request.tileCallback,
        corrections, radiometry, request.radiometryDebug, request.report.coverage,
        request.report.stepTimes, panSharpener);
  };
  stages.panSharpened = [&] { return panSharpener.used(); };
  return runCompositionStages(stages, request.useGpu, request.report);
}

namespace detail {

// Refuses, with InvalidInputError, what no stage could compose: no worker thread, camera ids
// that do not fit the 32-bit mapping layers, blender parameters without a blender, and debug
// folders (tiles, sample images, moving objects, corrected captures) that are files or lie
// outside the orthomosaic's folder.
template <typename T>
void refuseUncomposableRequest(const CompositionRequest<T>& request,
                               const colorbalance::ColorBalanceParameters& colorBalance) {
  if (!request.cameras.empty() &&
      request.cameras.rbegin()->first >
          static_cast<unsigned long>(std::numeric_limits<std::int32_t>::max()))
    throw InvalidInputError("Camera id " + std::to_string(request.cameras.rbegin()->first) +
                            " is beyond the ids a mosaic can map");
  // no worker would map, sample or balance a tile, and the run would report success
  if (request.threads == 0) throw InvalidInputError("The thread count must be at least 1");
  request.blender.check();
  const std::string* folders[] = {&colorBalance.debugTilesPath, &colorBalance.sampleImagePath,
                                  &request.blender.movingObjectsDebugPath,
                                  &request.radiometryDebug.correctedPath};
  for (const std::string* folder : folders) checkDebugFolder(*folder, request.orthomosaicPath);
}

// The entry's body on ground model G: an axial finder in oblique dense mode, otherwise a 2-D
// tree over the camera centres on the ground, which also sizes the window blender.
template <typename T, typename G, typename Steps>
CompositionStatus composeOnGround(const CompositionRequest<T>& request,
                                  const colorbalance::ColorBalanceParameters& colorBalance,
                                  std::unique_ptr<RadiometryWrapper>& radiometrySlot,
                                  Settings::Oblique oblique) {
  refuseUncomposableRequest(request, colorBalance);
  std::unique_ptr<RadiometryWrapper> radiometry = std::move(radiometrySlot);
  if (oblique == Settings::Oblique::DENSE) {
    const AxialCameraFinder finder(getCameraAxes(request.cameras), {});
    QUARN_LOG(log::LogLevel::NOTICE) << "Using oblique dense camera finder";
    return processWithCameraFinder<T, G, AxialCameraFinder, Steps>(request, finder, colorBalance,
                                                                   radiometry);
  }
  const G ground(request.groundInput, request.cameras, request.tiler.getPxToUnitsMatrix(),
                 Tiler::TileInfo{});
  const std::vector<CameraCenter> centers =
      getCameraCenters(request.cameras, ground, colorBalance.verticalCenter);
  const TwoDTreeCameraFinder finder(centers);
  applyWindowRule(request.blender, getMeanNearestCameraDistance(request.cameras, centers, finder),
                  request.gsd);
  return processWithCameraFinder<T, G, TwoDTreeCameraFinder, Steps>(request, finder, colorBalance,
                                                                    radiometry);
}

}  // namespace detail

// The typed entry on a DSM. Throws InvalidInputError, before anything is written, for a request
// that no stage could compose (detail::refuseUncomposableRequest).
template <typename T, typename Steps>
CompositionStatus composeOnDsm(const CompositionRequest<T>& request,
                               const colorbalance::ColorBalanceParameters& colorBalance,
                               std::unique_ptr<RadiometryWrapper>& radiometrySlot,
                               Settings::Oblique oblique) {
  return detail::composeOnGround<T, DsmGroundModel, Steps>(request, colorBalance, radiometrySlot,
                                                           oblique);
}

// The typed entry on the ground mesh of `request.groundInput`, which the run only reads. No
// pixel is tested for occlusion, so the request's fill-occlusion-holes flag must be false.
// Throws InvalidInputError, before anything is written, for a request that no stage could
// compose, for a missing mesh or one without faces ("Ground mesh has no faces"), whose heights
// and camera centres would all be undefined, and for face ids beyond the face grid.
template <typename T, typename Steps>
CompositionStatus composeOnMesh(const CompositionRequest<T>& request,
                                const colorbalance::ColorBalanceParameters& colorBalance,
                                std::unique_ptr<RadiometryWrapper>& radiometrySlot,
                                Settings::Oblique oblique) {
  const surface::GroundMesh* mesh = request.groundInput.mesh;
  if (mesh == nullptr || mesh->faces().empty()) throw InvalidInputError("Ground mesh has no faces");
  checkMeshFaceIds(*mesh);
  return detail::composeOnGround<T, MeshGroundModel, Steps>(request, colorBalance, radiometrySlot,
                                                            oblique);
}

}  // namespace quarn::stitching
