/*
 * Runs one tiled GPU stitching job on Vulkan, from converted inputs to finished tiles. The
 * constructor converts cameras and, in the mesh form, the mesh into a local frame, wraps the
 * elevation and image sources in callables, and builds the pipeline, retrying with smaller
 * settings when memory runs out. The executor is then created on that pipeline, and the tiles to
 * render are kept pending until start queues them. Each getResult call pops one result, writes its
 * per-tile files if a path is set, and completes its bands and alpha. The executor refers to the
 * pipeline, so it is created after it and destroyed before it.
 */
#include "Meridane/stitching/src/VulkanGpuStitching.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Common/image/Image.h"
#include "Common/image/Mask.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/imageio/include/imageio/SetBands.h"
#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/stitching/include/stitching/GpuStitchingFactory.h"
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"

namespace quarn::stitching {

namespace {

// Limits the mesh form only; the DSM form goes on until reduceGpuMemory has nothing left to
// reduce.
constexpr int kMaxMeshReductions = 10;

// The invalid pair is refused first, so the later tests can look at one flag each. The constructor
// calls this before it converts anything, so such input fails before any pipeline is built.
vulkan::ProjectionRayType rayTypeOf(bool verticalCenter, bool oblique) {
  if (verticalCenter && oblique) throw std::runtime_error("Vertical center not valid for oblique");
  if (oblique) return vulkan::ProjectionRayType::Oblique;
  return verticalCenter ? vulkan::ProjectionRayType::VerticalCenter
                        : vulkan::ProjectionRayType::Standard;
}

// NONE, LINEAR and WINDOW share one GPU blending type; what still sets them apart for the pipeline
// is the blend window and image count that implParams passes alongside.
vulkan::BlendingType blendingTypeOf(BlenderType type) {
  switch (type) {
    case BlenderType::NONE:
    case BlenderType::LINEAR:
    case BlenderType::WINDOW:
      return vulkan::BlendingType::Fast;
    case BlenderType::NADIRS:
      return vulkan::BlendingType::Full;
    case BlenderType::NADIRS_ROBUST:
      return vulkan::BlendingType::Deghost;
  }
  // Reached only by a value outside the cases above. With no default label, a compiler can still
  // warn when an enumerator is added but not handled.
  throw std::runtime_error("Invalid blender type");
}

// Zero-based DSM tile coordinates of the tile, shifted by the window offset.
struct DsmLoaderWrapper {
  std::function<bool(int, int, ElevationTileRef)> loader;
  const Tiler* tiler;
  bool operator()(std::size_t tileId, const Eigen::Vector2i& offset,
                  vulkan::StitchingPipeline::DsmBlock block) const {
    // The tiler counts columns and rows from one, the loader from zero. Tile (1, 1) with offset
    // (0, 0) asks for (0, 0), and with offset (-1, 0) for (-1, 0), so the loader can be given
    // coordinates outside the grid.
    const auto [col, row] = tiler->getTileColRow(tileId);
    return loader(int(col) - 1 + offset.x(), int(row) - 1 + offset.y(), block);
  }
};

// The lowest mesh altitude of a tile, sampled at most every 50 pixels each way.
struct MeshTileCallbackFunc {
  const surface::GroundMesh* mesh;
  const CameraMap* cameras;
  const Tiler* tiler;
  bool operator()(const vulkan::TileInfo& tile, float* minAltitude) const {
    *minAltitude = FLT_MAX;
    const Tiler::TileInfo window = tiler->getTileInfo(tile.id);
    // An empty window leaves FLT_MAX as the altitude and still counts as success. It also keeps
    // the step below from being zero, which would make the loops endless.
    if (window.height <= 0 || window.width <= 0) return true;
    const MeshGroundModel ground(*mesh, *cameras, tiler->getPxToUnitsMatrix(), window, false);
    // The shorter side caps the step: a window 256 high and 30 wide is sampled every 30 pixels, at
    // rows 0 to 240 of column 0, while one of 1000 by 1000 takes 20 by 20 samples.
    const long step = std::min({window.height, window.width, 50L});
    std::uint64_t face = 0;
    for (long r = 0; r < window.height; r += step)
      for (long c = 0; c < window.width; c += step) {
        const double altitude = ground.pixelToGround(r, c, face);
        // Samples without a finite altitude are skipped, so they can't disturb the minimum. If no
        // sample is finite, the result stays FLT_MAX.
        if (std::isfinite(altitude)) *minAltitude = std::min(*minAltitude, float(altitude));
      }
    return true;
  }
};

// Loads one lens image into a sampling slot, rows at the pitch of the largest image.
struct ImageLoader {
  vk::Format format;
  std::size_t largestWidth;
  const CameraMap* cameras;
  const RadiometryWrapper* radiometry;
  bool operator()(std::size_t cameraId, std::size_t layer, std::size_t bytes,
                  void* destination) const {
    // The camera and file name lookups are inside the try as well, so an unknown id or layer is
    // logged and reported as false, just like an unreadable image.
    try {
      const geocamera::GeolocatedCamera& camera = *cameras->at(cameraId);
      if (radiometry) {
        // Counted in float values, not bytes: with a largest width of 4000, four-channel pixels
        // give 16000 and single-channel ones 4000.
        const std::size_t pitch =
            format == vk::Format::eR32G32B32A32Sfloat ? 4 * largestWidth : largestWidth;
        getRadiometryCorrectedImage(camera, layer, *radiometry, pitch, bytes,
                                    static_cast<float*>(destination));
      } else {
        const std::size_t channels = format == vk::Format::eR8G8B8A8Unorm ? 4 : 1;
        imageio::loadImageToBuffer(camera.filenames().at(layer), camera.storageType(), channels,
                                   largestWidth * channels, bytes, destination);
      }
      return true;
    } catch (const std::exception& e) {
      QUARN_LOG(log::LogLevel::ERROR) << "Could not load image (id: " << cameraId
                                      << ", layer: " << layer << ")\n"
                                      << e.what();
      return false;
    }
  }
};

}  // namespace

vk::Format gpuSourceFormat(const CameraMap& cameras, bool corrected) {
  switch (gpuImageFormat(cameras, corrected)) {
    case GpuImageFormat::RGBA8:
      return vk::Format::eR8G8B8A8Unorm;
    case GpuImageFormat::R16:
      return vk::Format::eR16Unorm;
    case GpuImageFormat::RGBA32F:
      return vk::Format::eR32G32B32A32Sfloat;
    // Leaves the switch for the return below, which also gives the function a value on every path.
    case GpuImageFormat::R32F:
      break;
  }
  return vk::Format::eR32Sfloat;
}

void completeGpuTile(image::ImageBase& tile, const vulkan::TileResults& results,
                     vk::Format format, const std::vector<image::Band>& bands) {
  // Formats other than the two four-channel ones carry no alpha of their own, so it is made from
  // the nearest map: pixels with a camera index of 0 or more are covered, negative ones are not.
  if (format != vk::Format::eR8G8B8A8Unorm && format != vk::Format::eR32G32B32A32Sfloat) {
    imageio::setBands(tile, bands);
    if (!results.nearestMaps.empty())
      image::maskToAlpha(tile, results.nearestMaps[0] >= 0, false);
    else
      QUARN_LOG(log::LogLevel::NOTICE) << "Mapping image not found. Cannot create alpha channel.";
    return;
  }
  const std::size_t layers = tile.numLayers();
  // One layer is needed for alpha. Without this check, four bands on four layers would lose the
  // last band in the resize below, and a tile with no layers would wrap the unsigned subtraction.
  if (bands.size() + 1 > layers) throw std::logic_error("Unexpected number of bands");
  std::vector<image::Band> withAlpha = bands;
  image::Band garbage;
  garbage.type = image::BandType::GARBAGE;
  // Fills the layers between the real bands and alpha. One band on four layers becomes band,
  // GARBAGE, GARBAGE, ALPHA; three bands need no filler.
  withAlpha.resize(layers - 1, garbage);
  image::Band alpha;
  alpha.type = image::BandType::ALPHA;
  withAlpha.push_back(alpha);
  imageio::setBands(tile, withAlpha);
  // Only float tiles pass this cast; 8-bit ones keep their alpha as rendered. Alpha was put last
  // in the band list, so it is the back layer here.
  if (auto* floats = dynamic_cast<image::Image<float>*>(&tile)) {
    auto& a = floats->layers.back().data;
    a = (a > 0.0f).select(255.0f, a);
  }
}

// Each call takes a single step, frames before slots. From 3 frames and 16 slots, successive calls
// give 1 frame, then 8, 4, 2 and 1 slots, and the next returns false. Odd counts round down: 5
// slots become 2.
bool reduceGpuMemory(vulkan::StitchingSettings& settings) {
  if (settings.frameCount >= 2) {
    settings.frameCount = 1;
    return true;
  }
  if (settings.samplingSlots >= 2) {
    settings.samplingSlots /= 2;
    // The thread count can rise here, though never above the new slot count unless it was there
    // already: 16 slots with 2 threads become 8 slots with 8 threads.
    settings.samplingThreads = std::max(settings.samplingThreads, settings.samplingSlots);
    return true;
  }
  QUARN_LOG(log::LogLevel::NOTICE) << "Could not reduce GPU memory further";
  return false;
}

VulkanGpuStitching::VulkanGpuStitching(const VulkanRunInputs& inputs,
                                       const VulkanRunOptions& options)
    : VulkanGpuStitching(inputs, nullptr, options) {}

VulkanGpuStitching::VulkanGpuStitching(const VulkanRunInputs& inputs,
                                       const surface::GroundMesh& mesh,
                                       const VulkanRunOptions& options)
    : VulkanGpuStitching(inputs, &mesh, options) {}

// Both public constructors end here, and a null mesh selects the DSM form. The offset is the
// negated centre of the camera locations, which keeps local coordinates small enough for the
// renderer's single-precision values: near 500000 a float can only step by about 0.03.
VulkanGpuStitching::VulkanGpuStitching(const VulkanRunInputs& inputs,
                                       const surface::GroundMesh* mesh,
                                       const VulkanRunOptions& options)
    : m_localOffset(-getLocationCenter(inputs.cameras)),
      m_tiler(&inputs.tiler),
      m_tilesPath(inputs.tilesPath),
      m_bands(inputs.cameras.empty() ? std::vector<image::Band>()
                                     : inputs.cameras.begin()->second->bands()),
      m_blendOnCpu(inputs.gpu.cpuBlending) {
  const vulkan::ProjectionRayType rayType = rayTypeOf(inputs.verticalCenter, inputs.oblique);
  m_cameraData =
      convertCameras(inputs.cameras, inputs.centres, inputs.balance, m_localOffset, rayType);
  const bool onMesh = mesh != nullptr;
  if (onMesh) m_groundMesh = convertGroundMesh(*mesh, m_localOffset);

  // Takes its format from the same call and arguments as implParams, so the pixels written into a
  // slot match the image format the pipeline is built for.
  const ImageLoader imageLoader{gpuSourceFormat(inputs.cameras, inputs.radiometry != nullptr),
                                std::size_t(getLargestImageSize(inputs.cameras).x()),
                                &inputs.cameras, inputs.radiometry};
  // Hides which ground model is used, so that buildPipeline can repeat the construction for either
  // form with one loop.
  PipelineMaker make;
  if (onMesh) {
    const MeshTileCallbackFunc tileLoader{mesh, &inputs.cameras, &inputs.tiler};
    make = [&, tileLoader, imageLoader](const vulkan::GpuImplParams& params,
                                        const vulkan::StitchingSettings& settings) {
      return std::make_unique<vulkan::StitchingPipeline>(inputs.base, m_groundMesh, tileLoader,
                                                         imageLoader, m_cameraData, m_bands,
                                                         params, settings);
    };
  } else {
    const DsmLoaderWrapper dsmLoader{inputs.gpu.dsmTileLoader, &inputs.tiler};
    make = [&, dsmLoader, imageLoader](const vulkan::GpuImplParams& params,
                                       const vulkan::StitchingSettings& settings) {
      return std::make_unique<vulkan::StitchingPipeline>(inputs.base, dsmLoader, imageLoader,
                                                         m_cameraData, m_bands, params, settings);
    };
  }
  {
    utils::StopwatchLogger stopwatch(onMesh ? "Creating GPU pipeline" : "Creating");
    buildPipeline(inputs, options, onMesh, make);
  }
  // Must follow the build, since the executor is bound to the final pipeline object; initialize
  // then hands that pipeline its camera data.
  m_executor = std::make_unique<vulkan::StitchingPipelineExecutor>(*m_pipeline);
  initialize(inputs.cameras, inputs.tileImages);
}

VulkanGpuStitching::~VulkanGpuStitching() {
  // the executor's workers use the pipeline: they go first
  m_executor.reset();
  m_pipeline.reset();
}

vulkan::GpuImplParams VulkanGpuStitching::implParams(const VulkanRunInputs& inputs,
                                                     bool onMesh) const {
  const CameraMap& cameras = inputs.cameras;
  vulkan::GpuImplParams params;
  params.blendWindow = inputs.blender.windowAmount;
  // One fisheye camera turns this on for the whole run. The count is tested before the first
  // geometry is read, as a camera may have none.
  params.hasFisheye = std::any_of(cameras.begin(), cameras.end(), [](const auto& entry) {
    return entry.second->numGeometries() > 0 &&
           entry.second->getGeometries()[0].lensType == cameralens::CameraType::FISHEYE;
  });
  // Rolling shutter, hole filling and the occlusion window are used only with the DSM; the mesh
  // form switches all three off whatever the inputs say.
  params.hasRollingShutter =
      !onMesh && std::any_of(cameras.begin(), cameras.end(), [](const auto& entry) {
        return entry.second->rollingShutterParameters().has_value();
      });
  params.fillOcclusionHoles = !onMesh && inputs.fillOcclusionHoles;
  params.blendOnCpu = inputs.gpu.cpuBlending;
  params.tileSize = std::uint64_t(inputs.tiler.tileWidth());
  const Eigen::Vector2i largest = getLargestImageSize(cameras);
  params.maxImageSize = {largest.x(), largest.y()};
  params.occlusionTileWindowSize = onMesh ? 0 : inputs.gpu.occlusionTileWindowSize;
  params.blendingType = blendingTypeOf(inputs.blender.blenderType);
  // NADIRS uses a single nearest camera, whatever numImages says.
  params.nearestCameraCount =
      inputs.blender.blenderType == BlenderType::NADIRS ? 1 : inputs.blender.numImages;
  params.imageFormat = gpuSourceFormat(cameras, inputs.radiometry != nullptr);
  params.layerCount = cameras.empty() ? 1 : cameras.begin()->second->numGeometries();
  params.occlusionPyramidLevels = 8;
  return params;
}

void VulkanGpuStitching::buildPipeline(const VulkanRunInputs& inputs,
                                       const VulkanRunOptions& options, bool onMesh,
                                       const PipelineMaker& make) {
  // A working copy: the reductions change it and leave the caller's options as they were.
  vulkan::StitchingSettings settings =
      options.settings ? *options.settings
                       : getSettings(inputs.base.physicalDevice(), inputs.threads, inputs.tilesPath);
  int reductions = 0;
  std::exception_ptr lastError;
  bool deviceMemory = false;
  for (;;) {
    try {
      const vulkan::GpuImplParams params = implParams(inputs, onMesh);
      // Inside the try, so an out-of-memory error thrown by the callback leads to a reduction just
      // as one from the device does.
      if (options.beforeAttempt) options.beforeAttempt(settings);
      m_pipeline = make(params, settings);
      return;
    } catch (const vk::OutOfDeviceMemoryError&) {
      // Kept beyond the handler so that the DSM form can rethrow the original error. Other
      // exception types aren't caught and end the construction at once.
      lastError = std::current_exception();
      deviceMemory = true;
    } catch (const vk::OutOfHostMemoryError&) {
      lastError = std::current_exception();
      deviceMemory = false;
    }
    const bool reduced = reduceGpuMemory(settings);
    if (!onMesh) {
      if (!reduced) std::rethrow_exception(lastError);
      continue;
    }
    // The counter rises after each failed build that could be reduced, so nine retries follow the
    // first attempt and at most ten builds are made.
    if (reduced && ++reductions < kMaxMeshReductions) continue;
    if (!lastError) throw std::logic_error("lastException unset");
    if (deviceMemory)
      throw vk::OutOfDeviceMemoryError("Tried to reduce gpu memory too many times");
    throw vk::OutOfHostMemoryError("Tried to reduce host memory too many times");
  }
}

void VulkanGpuStitching::initialize(const CameraMap& cameras, const TileImageMap& tileImages) {
  Eigen::Matrix3d pixelToGround = m_tiler->getPxToUnitsMatrix();
  // Moves the translation column into the local frame used for the cameras. With a centre at x =
  // 500000, a tile origin at 500120 becomes 120.
  pixelToGround.block<2, 1>(0, 2) += m_localOffset;
  for (const auto& [tileId, cameraIds] : tileImages) {
    if (cameraIds.empty()) continue;
    m_pendingTiles[tileId] =
        convertTileInfo(tileId, m_tiler->getTileInfo(tileId), pixelToGround, tileImages);
  }
  std::vector<vulkan::VertexInitData> vertices;
  vertices.reserve(m_cameraData.size());
  for (std::size_t i = 0; i < m_cameraData.size(); ++i) {
    const vulkan::CameraMappingData& mapping = m_cameraData[i].mapping;
    const geocamera::GeolocatedCamera& camera =
        *cameras.at(static_cast<unsigned long>(mapping.cameraIndex));
    vulkan::VertexInitData vertex;
    vertex.cameraIndex = mapping.cameraIndex;
    // The position in m_cameraData, not the camera id: ids with gaps, such as 3 and 7 in the first
    // two entries, get 0 and 1.
    vertex.indexToCameraInBuffer = i;
    vertex.center = Eigen::Vector3f(mapping.center[0], mapping.center[1], mapping.center[2]);
    vertex.orientation = camera.adjustedOrientation();
    // Derived from the centre, so a centre of (2000, 1500) gives 4000 by 3000.
    vertex.imageSize = 2.0 * camera.imageCenter().cast<double>();
    vertex.focalLength = camera.focalLength();
    vertices.push_back(vertex);
  }
  m_pipeline->setCameraData(vertices);
}

void VulkanGpuStitching::start() {
  QUARN_LOG(log::LogLevel::NOTICE) << "Number of tiles for GPU stitching: "
                                   << m_pendingTiles.size();
  // Tiles go in by ascending id, the order of the map, and the queue is closed only after the last
  // one has been pushed.
  for (auto& [id, tile] : m_pendingTiles) m_executor->tileQueue.push(std::move(tile));
  m_pendingTiles.clear();
  m_executor->tileQueue.close(false);
}

bool VulkanGpuStitching::getResult(std::unique_ptr<image::ImageBase>& tile,
                                   vulkan::TileResults& results, std::size_t& tileId,
                                   VrtFilepaths& debugTiles) {
  const bool popped = m_executor->resultQueue.pop(results);
  // The files are written before the composite is moved out of the results below, and before its
  // bands and alpha are completed.
  if (popped && !m_tilesPath.empty()) {
    const auto [col, row] = m_tiler->getTileColRow(results.tileId);
    saveTiles(m_tilesPath, results, col, row, m_tiler->getPxToUnitsMatrix(results.tileId, 1.0),
              m_tiler->getGeoImageTransformUnits().getWkt(), debugTiles, !m_blendOnCpu);
  }
  tile = std::move(results.compositeImage);
  tileId = results.tileId;
  // Needs the nearest maps, which stay in the results after the composite has been moved out. A
  // result without a composite skips this step.
  if (tile) completeGpuTile(*tile, results, m_pipeline->compositeImageFormat(), m_bands);
  return popped;
}

void VulkanGpuStitching::abort() {
  m_executor->pipelineExecutor().runStepFunctions();
  m_executor->pipelineExecutor().joinThreads();
}

void VulkanGpuStitching::joinThreads() { m_executor->pipelineExecutor().joinThreads(); }

// Reads the stop request, while threw reads a separate error flag, so the two can differ.
bool VulkanGpuStitching::failed() const {
  return m_executor->pipelineExecutor().stopRequested.load();
}

bool VulkanGpuStitching::threw() const {
  return m_executor->pipelineExecutor().errorOccurred.load();
}

std::string VulkanGpuStitching::errorString() const { return m_pipeline->errorString(); }

}  // namespace quarn::stitching
