#pragma once

// The CPU path of the composition: every requested tile goes through load, map, sample and blend
// on a staged executor (one worker per step, or one worker for all steps when deghosting), the
// finished tiles are drained on the calling thread, and the outputs are completed or, when the
// run does not finish, discarded.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/image/Image.h"
#include "Common/utils/ConcurrentQueue.h"
#include "Common/utils/Log.h"
#include "Common/utils/PipelineExecutor.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/stitching/include/stitching/BalanceFunctor.h"
#include "Meridane/stitching/include/stitching/CompositionStatus.h"
#include "Meridane/stitching/include/stitching/ElevationWriter.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/PanSharpener.h"
#include "Meridane/stitching/include/stitching/ProgressCallbackHelper.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/src/PanSharpener.h"
#include "Meridane/stitching/src/captureLastTiles.h"
#include "Meridane/stitching/src/captureMappedTiles.h"
#include "Meridane/stitching/src/debugOutputs.h"
#include "Meridane/stitching/src/mapTileTask.h"
#include "Meridane/stitching/src/resultsIO.h"
#include "Meridane/stitching/src/tileBlending.h"
#include "Meridane/stitching/src/tilePipeline.h"
#include "Meridane/stitching/src/tileSampling.h"

namespace quarn::stitching {

// Identifier of every preview image the CPU path hands to the output callback.
inline const std::string kPreviewIdentifier = "00000000-0000-0000-0000-000000000001";

// What the sample and blend steps of a run are given; their makers choose the step objects.
struct CpuStepInputs {
  const TileTaskSettings& settings;
  const TileContext& context;
  geocamera::RigManager& rigManager;
  const std::vector<image::Band>& bands;
  const RadiometryWrapper* radiometry;  // null: no radiometric correction
  const std::vector<colorbalance::BalanceFunctor>& balance;
  const std::vector<std::string>& corrections;
  const TileCallback& tileCallback;
  TileOutputs& outputs;
  PanSharpener& panSharpener;
};

// The one write of a finished tile on either path: pan-sharpened, then into the orthomosaic (or
// handed to the tile callback). Returns the orthomosaic write's status.
template <typename T>
CompositionStatus writeSharpenedTile(PanSharpener& panSharpener, const std::string& orthomosaicPath,
                                     image::Image<T>& tile, const Tiler& tiler, std::size_t tileId,
                                     TileOutputs& outputs, const CameraMap& cameras,
                                     const TileCallback& tileCallback,
                                     const BlenderParameters& blender,
                                     const std::vector<std::string>& corrections) {
  panSharpenTile(panSharpener, tileId, tile);
  const CompositionStatus status =
      writeOrthomosaic(orthomosaicPath, tile, tiler, tileId, outputs.orthomosaic, outputs.overview,
                       cameras, tileCallback, blender, corrections);
  return status != CompositionStatus::COMPOSED ? status
                                               : outputs.tileWritten(tiler.getTileInfo(tileId));
}

// Opens the run's elevation raster (none for an empty path) at the elevation GSD that the
// mosaic's GSD and the requested bound give, and returns that GSD.
template <typename G>
double openRunElevation(TileOutputs& outputs, const std::string& elevationPath, const Tiler& tiler,
                        const DsmGroundModelInputData& groundInput,
                        const BlenderParameters& blender, double gsd, double elevationGsdBound) {
  const double elevationGsd = elevationGsdOf(tiler, gsd, elevationGsdBound);
  QUARN_LOG(log::LogLevel::NOTICE) << "Elevation model gsd: " << elevationGsd;
  outputs.elevation = writeElevation<G>(elevationPath, tiler, groundInput, blender.writeBlockyTiff,
                                        gsd / elevationGsd);
  return elevationGsd;
}

// The run's debug folders: colour-balance tiles and moving-object tiles.
inline DebugTileFolders debugTileFolders(const TileTaskSettings& settings) {
  return {settings.colorBalance.debugTilesPath, settings.blender.movingObjectsDebugPath};
}

// Where the blend step hands each blended tile: its debug tiles, its heights into the elevation
// raster and the tile, pan-sharpened, into the orthomosaic (or the tile callback). A failed
// elevation tile becomes the tile's status, so that the run ends with it.
template <typename T, typename G>
BlendedTileWriters<T, G> makeTileWriters(const CpuStepInputs& inputs) {
  BlendedTileWriters<T, G> writers;
  TileOutputs& outputs = inputs.outputs;
  writers.writeElevation = [&outputs](const TileData<T, G>& tile) {
    const CompositionStatus status =
        writeCpuTileElevation<G>(outputs.elevation, tile.tileInfo, tile.mapping);
    if (outputs.elevationStatus == CompositionStatus::COMPOSED) outputs.elevationStatus = status;
  };
  writers.writeOrthomosaic = [inputs](TileData<T, G>& tile) {
    const CompositionStatus status = writeSharpenedTile(
        inputs.panSharpener, inputs.settings.orthomosaicPath, tile.composite, inputs.context.tiler,
        tile.tileId, inputs.outputs, inputs.context.cameras, inputs.tileCallback,
        inputs.settings.blender, inputs.corrections);
    return status != CompositionStatus::COMPOSED ? status : inputs.outputs.elevationStatus;
  };
  const DebugTileFolders folders = debugTileFolders(inputs.settings);
  const Tiler& tiler = inputs.context.tiler;
  if (!folders.tiles.empty()) {
    writers.writeUnbalancedDebug = [&tiler, &outputs, folders](const TileData<T, G>& tile) {
      writeUnbalancedDebugTiles(tiler, tile.tileId, tile.sampledImages, folders.tiles,
                                outputs.debugTiles);
    };
  }
  if (!folders.tiles.empty() || !folders.movingObjects.empty()) {
    const std::size_t threads = inputs.settings.threads;
    writers.writeBlendedDebug = [&tiler, &outputs, folders, threads](const TileData<T, G>& tile) {
      const BlendedDebugTile<T> debug{
          tile.tileId, tile.mapping, *tile.blender, tile.sampledImages,
          folders.tiles.empty()
              ? OcclusionPyramidData{}
              : occlusionPyramidOf(*tile.groundModel, static_cast<long>(tile.tileId))};
      writeBlendedDebugTiles(tiler, debug, folders, threads, outputs.debugTiles);
    };
  }
  return writers;
}

// The sampling and blending steps of the composition; the colour balance goes with the
// sampling unless the blend step writes unbalanced debug tiles first.
struct CpuTileSteps {
  template <typename T, typename G>
  static SampleTileTask sample(const CpuStepInputs& inputs) {
    return SampleTileTask(inputs.settings, inputs.context, inputs.rigManager, inputs.bands,
                          inputs.radiometry, inputs.balance);
  }
  template <typename T, typename G>
  static BlendTileTask<T, G> blend(const CpuStepInputs& inputs) {
    return BlendTileTask<T, G>(inputs.settings, inputs.context,
                               balanceWhileSampling(inputs.settings)
                                   ? std::vector<colorbalance::BalanceFunctor>{}
                                   : inputs.balance,
                               makeTileWriters<T, G>(inputs), inputs.outputs.countedPixels);
  }
};

namespace detail {

// Discards the run's files when it leaves before they were completed.
class DiscardUnlessCompleted {
 public:
  explicit DiscardUnlessCompleted(TileOutputs& outputs) : m_outputs(outputs) {}
  DiscardUnlessCompleted(const DiscardUnlessCompleted&) = delete;
  DiscardUnlessCompleted& operator=(const DiscardUnlessCompleted&) = delete;
  ~DiscardUnlessCompleted() {
    if (!m_completed) m_outputs.discard();
  }
  void completed() { m_completed = true; }

 private:
  TileOutputs& m_outputs;
  bool m_completed = false;
};

// Throws InvalidInputError when a camera id does not fit a mapping layer's 32 bits, all bits
// set meaning no camera.
inline void checkMappedCameraIds(const CameraMap& cameras) {
  constexpr unsigned long kNoCamera = 0xFFFFFFFFul;
  if (!cameras.empty() && cameras.rbegin()->first >= kNoCamera)
    throw InvalidInputError("Camera id " + std::to_string(cameras.rbegin()->first) +
                            " is beyond the ids a mosaic can map");
}

}  // namespace detail

// What the largest of the tiles `tileIds` holds while it is blended, with the inputs of the
// configured blender.
template <typename T>
std::uint64_t largestTileBytes(const Tiler& tiler, const std::vector<unsigned long>& tileIds,
                               const BlenderParameters& blender, std::size_t layers) {
  const std::unique_ptr<Blender<T>> probe = makeBlender<T>(blender, 1, 1, 1, 1.0);
  const std::uint64_t inputs = probe ? probe->numberImages() : 1;
  std::uint64_t pixels = 0;
  for (unsigned long id : tileIds) {
    const Tiler::TileInfo tile = tiler.getTileInfo(id);
    pixels = std::max(pixels, static_cast<std::uint64_t>(tile.height * tile.width));
  }
  return tileRecordBytes(pixels, inputs, layers, sizeof(T));
}

// Composes the tiles `tileIds` of `tiler` into the orthomosaic at `orthomosaicPath` (or hands
// them to `tileCallback`) and their heights into the elevation raster at `elevationPath` (none
// when empty). `Steps` makes the sample and blend steps from CpuStepInputs (static members
// `sample<T, G>` and `blend<T, G>`; tests give stand-ins). Returns COMPOSED; CANCELLED when the
// progress callback stopped the run; WRITE_FAILED when an output could not be written;
// STEP_FAILED when a step threw. On every status but COMPOSED no output file is left behind and the
// report's coverage and step durations are unchanged. Throws InvalidInputError, before writing
// anything, for blender parameters that check() refuses and camera ids of 2^32 - 1 or more, and
// UnreadableCaptureError, with no output left behind, when the sampling could not read a capture.
template <typename T, typename G, typename F, typename Steps = CpuTileSteps>
CompositionStatus cpuStitchingProcessing(
    geocamera::RigManager& rigManager, const CameraMap& cameras,
    const DsmGroundModelInputData& groundInput, const Tiler& tiler,
    const std::vector<unsigned long>& tileIds, const F& finder, double gsd,
    double elevationGsdBound, const colorbalance::ColorBalanceParameters& colorBalance,
    const std::vector<colorbalance::BalanceFunctor>& balance, BlenderParameters& blender,
    const std::function<bool(float)>& progress, const OutputCallback& previewCallback,
    std::uint64_t threads, bool fillOcclusionHoles, bool sequential,
    const std::string& orthomosaicPath, const std::string& elevationPath,
    const TileCallback& tileCallback, const std::vector<std::string>& corrections,
    std::unique_ptr<RadiometryWrapper>& radiometry,
    const RadiometryDebugParameters& radiometryDebug, double& coverage,
    std::vector<std::pair<std::string, double>>& stepDurations, PanSharpener& panSharpener) {
  // before any output exists: a tile without a blender or its camera would be lost
  blender.check();
  detail::checkMappedCameraIds(cameras);
  QUARN_LOG(log::LogLevel::NOTICE) << "Processing " << tiler.numberTiles() << " tile(s)";
  const std::vector<image::Band> bands = cameras.begin()->second->bands();
  TileOutputs outputs;
  outputs.expectTiles(tiler, tileIds);
  detail::DiscardUnlessCompleted guard(outputs);
  const double elevationGsd = openRunElevation<G>(outputs, elevationPath, tiler, groundInput,
                                                  blender, gsd, elevationGsdBound);

  utils::ConcurrentQueue<std::uint64_t> input(std::numeric_limits<std::uint64_t>::max());
  for (unsigned long id : tileIds) input.push(std::uint64_t{id});
  input.close(false);

  ThreadSafeProgressHelper progressHelper(
      ProgressCallbackHelper::getStepCallback(progress, ProgressStep::STITCHING, 0.0, 1.0),
      tileIds.size(), 4);
  FirstUnreadableCapture unreadable;
  const TileContext context{cameras, tiler, tiler.getPxToUnitsMatrix(), &progressHelper,
                            &unreadable};
  TileTaskSettings settings;
  settings.gsd = gsd;
  settings.elevationGsd = elevationGsd;
  settings.threads = threads;
  settings.fillOcclusionHoles = fillOcclusionHoles;
  settings.orthomosaicPath = orthomosaicPath;
  settings.elevationPath = elevationPath;
  settings.colorBalance = colorBalance;
  settings.blender = blender;
  settings.radiometryDebug = radiometryDebug;

  const std::uint64_t recordBytes = largestTileBytes<T>(tiler, tileIds, blender, bands.size());
  settings.captureCacheBytes = captureCacheBytes(recordBytes);
  settings.captureLastTiles = lastTilesOfCaptures(cameras, groundInput.mesh, tiler, tileIds);
  if constexpr (std::is_same_v<G, MeshGroundModel>) {
    lowerToMappedTiles(settings.captureLastTiles,
                       lastMappedTilesOfCaptures<T>(cameras, groundInput, tiler, tileIds, finder,
                                                    blender, gsd, threads, fillOcclusionHoles));
  }
  for (std::size_t position = 0; position < tileIds.size(); ++position)
    settings.tilePositions.emplace(tileIds[position], position);

  const CpuStepInputs stepInputs{settings, context,     rigManager,   bands,   radiometry.get(),
                                 balance,  corrections, tileCallback, outputs, panSharpener};
  TileAdmission admission(tilesInFlight(recordBytes));
  LoadTileTask<G> load(context, groundInput, &admission);
  MapTileTask<F> map(settings, context, finder, bands);
  auto sample = Steps::template sample<T, G>(stepInputs);
  auto blend = Steps::template blend<T, G>(stepInputs);

  using Record = TileData<T, G>;
  utils::ConcurrentQueue<Record> loaded(1), mapped(1), sampled(1), blended(1);
  const std::string name = "StitchingPipeline";
  utils::PipelineExecutor executor(
      {sequential ? utils::PipelineExecutor::Sequential : utils::PipelineExecutor::Parallel, name,
       true},
      input, load, loaded, map, mapped, sample, sampled, blend, blended);

  image::Image<T> preview;
  Record finished;
  while (blended.pop(finished)) {
    if (finished.status != CompositionStatus::COMPOSED) {
      executor.runStepFunctions();
      executor.joinThreads();
      return finished.status;
    }
    if (previewCallback && blender.debugTiles) {
      std::unique_ptr<geoimage::GeolocatedImage> image;
      makeDownsampledComposite(image, tiler, preview, finished.composite, finished.tileInfo);
      if (image) previewCallback(kPreviewIdentifier, std::move(image));
    }
    finished = Record();
  }
  executor.joinThreads();
  saveDebugVrtFiles(outputs.debugTiles, debugTileFolders(settings));
  if (executor.errorOccurred) {
    // a capture that can no longer be read is the caller's to leave out
    if (const std::optional<UnreadableCaptureError> error = unreadable.error()) throw *error;
    QUARN_LOG(log::LogLevel::WARNING) << name << " threw, reporting unknown error";
    return CompositionStatus::STEP_FAILED;
  }
  if (executor.stopRequested) {
    QUARN_LOG(log::LogLevel::NOTICE) << name << " failed, reporting user cancelled";
    return CompositionStatus::CANCELLED;
  }
  if (outputs.finish() != CompositionStatus::COMPOSED) return CompositionStatus::WRITE_FAILED;
  guard.completed();

  collectStepDurations(load.timer(), stepDurations);
  collectStepDurations(map.timer(), stepDurations);
  collectStepDurations(sample.timer(), stepDurations);
  collectStepDurations(blend.timer(), stepDurations);
  coverage += static_cast<double>(outputs.countedPixels) /
              (static_cast<double>(tiler.rows()) * static_cast<double>(tiler.cols()));
  executor.logTimings("cpuStitchingProcessing", log::LogLevel::INFO);
  QUARN_LOG(log::LogLevel::INFO) << "Band image grids: largest interpolation error "
                                 << map.bandImageGrids().largestError() << " px";
  return CompositionStatus::COMPOSED;
}

}  // namespace quarn::stitching
