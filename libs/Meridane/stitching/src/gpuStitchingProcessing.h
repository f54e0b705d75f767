#pragma once

// The GPU path of the composition: the device behind a backend composes the tiles on its own
// threads, and this thread writes each finished tile into the elevation raster and the
// orthomosaic; when the device cannot deghost, the run leaves blending out and the tiles are
// blended here from its per-image results.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/image/Image.h"
#include "Common/image/Mask.h"
#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/BalanceFunctor.h"
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/CompositionStatus.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/ElevationWriter.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/ProgressCallbackHelper.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/src/cpuStitchingProcessing.h"
#include "Meridane/stitching/src/resultsIO.h"
#include "Meridane/stitching/src/tilePipeline.h"

namespace quarn::stitching {

struct GpuStitchingStatus {
  GpuStatus status = GpuStatus::COMPOSED;
  std::string message;  // why the run failed; empty unless FAILED
};

namespace detail {

// The tile as the mosaic's pixel type; a clear error instead of a bad cast for another type.
template <typename T>
image::Image<T>& asMosaicTile(image::ImageBase& tile, std::size_t tileId) {
  auto* typed = dynamic_cast<image::Image<T>*>(&tile);
  if (!typed)
    throw std::runtime_error("GPU tile " + std::to_string(tileId) + " has storage type " +
                             std::to_string(static_cast<int>(tile.storageType())) +
                             ", the mosaic " +
                             std::to_string(static_cast<int>(image::PixelTraits<T>::kStorageType)));
  return *typed;
}

// Stops and joins the run when the tile loop leaves by an exception.
class AbortRunOnUnwind {
 public:
  explicit AbortRunOnUnwind(GpuStitching& run) : m_run(&run) {}
  AbortRunOnUnwind(const AbortRunOnUnwind&) = delete;
  AbortRunOnUnwind& operator=(const AbortRunOnUnwind&) = delete;
  ~AbortRunOnUnwind() {
    if (!m_run) return;
    m_run->abort();
    m_run->joinThreads();
  }
  void release() { m_run = nullptr; }

 private:
  GpuStitching* m_run;
};

// Tells the run to leave deghosting to the CPU when the device cannot do it: the blend reads
// two input attachments per image (samples and weights) and indexes them dynamically.
inline void decideCpuDeghosting(const GpuBackend& backend, const BlenderParameters& blender,
                                Settings::Gpu& gpu) {
  if (blender.blenderType != BlenderType::NADIRS_ROBUST) return;
  const std::uint64_t needed = 2 * blender.numImages;
  const std::uint32_t supported = backend.inputAttachmentLimit();
  const bool dynamicIndexing = backend.indexesInputAttachmentsDynamically();
  gpu.cpuBlending = needed > supported || !dynamicIndexing;
  if (needed > supported)
    QUARN_LOG(log::LogLevel::WARNING)
        << "GPU deghosting requires " << needed << " shader input attachments but a max of "
        << supported << " is supported. Blending will be done on the CPU.";
  else if (!dynamicIndexing)
    QUARN_LOG(log::LogLevel::WARNING)
        << "GPU deghosting requires dynamic indexing of shader input attachments, which the "
           "device lacks. Blending will be done on the CPU.";
}

}  // namespace detail

// Blends one tile that the run left unblended: its per-image tiles with the robust nadir
// blender over the run's weight planes, into a new tile of the first camera's bands whose alpha
// is cleared where the run mapped no image. Throws std::logic_error for another blender, and
// std::runtime_error when the run's results do not fit the tile or the mosaic's pixel type.
template <typename T, typename G>
void blendGpuTilesOnCpu(std::unique_ptr<image::ImageBase>& tile, vulkan::TileResults& results,
                        const CameraMap& cameras, const BlenderParameters& parameters,
                        const Tiler::TileInfo& info, std::size_t tileId, std::uint64_t threads,
                        double gsd) {
  if (parameters.blenderType != BlenderType::NADIRS_ROBUST)
    throw std::logic_error("CPU blending not implemented for blender type " +
                           blenderTypeToString(parameters.blenderType));
  const auto rows = static_cast<std::size_t>(info.height);
  const auto cols = static_cast<std::size_t>(info.width);
  std::unique_ptr<Blender<T>> blender = makeBlender<T>(parameters, rows, cols, threads, gsd);
  const std::size_t inputs = blender->numberImages();
  const auto fits = [&](long r, long c) { return r == info.height && c == info.width; };
  bool complete = results.nearestImages.size() >= inputs && results.blendWeights.size() == inputs &&
                  !results.nearestMaps.empty() &&
                  fits(results.nearestMaps[0].rows(), results.nearestMaps[0].cols());
  for (std::size_t i = 0; complete && i < inputs; ++i)
    complete = results.nearestImages[i] &&
               fits(results.nearestImages[i]->rows(), results.nearestImages[i]->cols()) &&
               fits(results.blendWeights[i].rows(), results.blendWeights[i].cols());
  if (!complete)
    throw std::runtime_error("GPU tile " + std::to_string(tileId) +
                             " lacks the per-image results of its " + std::to_string(inputs) +
                             " blender inputs");

  std::vector<image::Image<T>> slots;
  slots.reserve(results.nearestImages.size());
  for (const std::unique_ptr<image::ImageBase>& mapped : results.nearestImages)
    slots.push_back(std::move(detail::asMosaicTile<T>(*mapped, tileId)));
  auto blended = std::make_unique<image::Image<T>>();
  const std::vector<image::Band> bands = cameras.begin()->second->bands();
  blended->allocate(bands.size(), info.height, info.width, true, T(0));
  for (std::size_t i = 0; i < bands.size(); ++i) blended->layers[i].band = bands[i];
  blender->weights = results.blendWeights;
  blender->blend(slots, *blended);
  const image::Mask mapped = results.nearestMaps[0] >= 0;
  if (!image::maskToAlpha(*blended, mapped, false))
    QUARN_LOG(log::LogLevel::ERROR) << "Wrong image mask";
  tile = std::move(blended);
}

// Composes the tiles of `tiler` on the GPU into the orthomosaic at `orthomosaicPath` (or hands
// them to `tileCallback`), each pan-sharpened as on the CPU path, and their heights into the
// elevation raster at `elevationPath` (none when empty). The device is reached through the backend
// of `gpu`, whose CPU-blending flag this sets. Returns COMPOSED; CANCELLED when the progress
// callback stopped the run; WRITE_FAILED when an output could not be written; FAILED with the
// reason when the run could not be made or failed, or no tile is mapped. Throws when the device
// cannot be set up (the device name is still reported) and when the run hands back tiles that do
// not fit the mosaic. On every outcome but COMPOSED no output file is left behind and neither the
// coverage nor the debug tile indexes are written.
template <typename T, typename G>
GpuStitchingStatus gpuStitchingProcessing(
    const CameraMap& cameras, const DsmGroundModelInputData& groundInput,
    const RadiometryWrapper* radiometry, const Tiler& tiler,
    const std::vector<colorbalance::BalanceFunctor>& balance, const TileImageMap& tileImages,
    const CameraPositions& cameraCenters, bool verticalCenter, bool axialFinder,
    const BlenderParameters& blender, const std::function<bool(float)>& progress,
    std::uint64_t threads, bool fillOcclusionHoles, const std::string& orthomosaicPath,
    const std::string& elevationPath, const std::string& debugTilesPath,
    const TileCallback& tileCallback, Settings::Gpu& gpu,
    const std::vector<std::string>& corrections, double& coverage, std::string& deviceName,
    PanSharpener& panSharpener, double gsd, double elevationGsdBound) {
  QUARN_LOG(log::LogLevel::NOTICE) << "Processing " << tiler.numberTiles() << " tile(s)";
  if (tileImages.empty()) {
    // nothing would be rendered, and the progress would divide by 0
    const std::string reason = "No tiles mapped for GPU stitching";
    QUARN_LOG(log::LogLevel::ERROR) << reason;
    return {GpuStatus::FAILED, reason};
  }
  const std::function<bool(float)> stepProgress =
      ProgressCallbackHelper::getStepCallback(progress, ProgressStep::STITCHING, 0.0, 1.0);
  TileOutputs outputs;
  detail::DiscardUnlessCompleted guard(outputs);
  openRunElevation<G>(outputs, elevationPath, tiler, groundInput, blender, gsd, elevationGsdBound);

  const std::unique_ptr<GpuBackend> backend = makeGpuBackend(gpu);
  try {
    backend->setUp(gpu.validationLevel >= 2);
  } catch (...) {
    deviceName = backend->deviceName();
    throw;
  }
  deviceName = backend->deviceName();
  detail::decideCpuDeghosting(*backend, blender, gpu);
  // The device reads the captures from their files: frames the captures still hold for the CPU
  // path would only sit in memory. Without a device the CPU path takes them.
  for (const auto& entry : cameras) entry.second->releaseDistortedImages();

  const GpuRunInputs inputs{cameras,
                            tiler,
                            tileImages,
                            cameraCenters,
                            verticalCenter,
                            axialFinder,
                            balance,
                            groundInput,
                            gpu,
                            radiometry,
                            threads,
                            blender,
                            fillOcclusionHoles,
                            debugTilesPath,
                            std::is_same_v<G, MeshGroundModel>};
  const std::unique_ptr<GpuStitching> run = backend->makeRun(inputs);
  if (!run) {
    const std::string reason = "GPU stitching pipline object could not be created";
    QUARN_LOG(log::LogLevel::ERROR) << reason;
    return {GpuStatus::FAILED, reason};
  }

  VrtFilepaths debugTiles;
  std::unique_ptr<image::ImageBase> tile;
  vulkan::TileResults results;
  std::size_t tileId = 0;
  std::uint64_t fetched = 0;
  const auto denominator = static_cast<float>(tileImages.size());
  detail::AbortRunOnUnwind stopOnError(*run);
  run->start();
  while (++fetched, run->getResult(tile, results, tileId, debugTiles)) {
    const Tiler::TileInfo info = tiler.getTileInfo(tileId);
    if (gpu.cpuBlending) {
      blendGpuTilesOnCpu<T, G>(tile, results, cameras, blender, info, tileId, threads, gsd);
    } else if (!tile) {
      QUARN_LOG(log::LogLevel::INFO) << "Empty tile " << tileId;
      continue;
    }
    image::Image<T>& composite = detail::asMosaicTile<T>(*tile, tileId);
    const image::Mask valid = getValidityMask(composite);
    CompositionStatus written = writeGpuTileElevation<G>(outputs.elevation, info, valid);
    if (written == CompositionStatus::COMPOSED)
      written = writeSharpenedTile(panSharpener, orthomosaicPath, composite, tiler, tileId, outputs,
                                   cameras, tileCallback, blender, corrections);
    if (written != CompositionStatus::COMPOSED) return {GpuStatus::WRITE_FAILED, {}};
    if (!stepProgress(static_cast<float>(fetched) / denominator)) return {GpuStatus::CANCELLED, {}};
    outputs.countedPixels += static_cast<std::uint64_t>(valid.count());
  }
  stopOnError.release();
  run->joinThreads();
  if (run->failed() || run->threw()) {
    QUARN_LOG(log::LogLevel::ERROR) << "GPU pipeline execution failed";
    return {GpuStatus::FAILED, run->errorString()};
  }

  if (outputs.finish() != CompositionStatus::COMPOSED) return {GpuStatus::WRITE_FAILED, {}};
  guard.completed();
  saveVrtFiles(debugTiles.mapping, debugTilesPath, "gpu_mapping");
  saveVrtFiles(debugTiles.weights, debugTilesPath, "gpu_weights");
  saveVrtFiles(debugTiles.accumulatedWeights, debugTilesPath, "gpu_accumulated_weights");
  saveVrtFiles(debugTiles.nearest, debugTilesPath, "gpu_nearest");
  saveVrtFiles(debugTiles.occlusion, debugTilesPath, "gpu_occlusion");
  coverage += static_cast<double>(outputs.countedPixels) /
              (static_cast<double>(tiler.rows()) * static_cast<double>(tiler.cols()));
  return {GpuStatus::COMPOSED, {}};
}

}  // namespace quarn::stitching
