#pragma once

// Every GPU resource that the per-tile stages of one stitching run share (engine, command
// pools, descriptor pool, camera records and geometry, and the pools of frames, DSM upload
// buffers and sampling slots), the records that carry a tile from stage to stage, the stage
// functions themselves and the read-back of finished tiles.

#include "Common/image/Band.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/CameraRecords.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/EngineConfig.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Frame.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Image.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/ResourcePool.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/TileResults.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Vertex.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <vulkan/vulkan.hpp>

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace quarn::vulkan {

/// One orthomosaic tile as the GPU path sees it.
struct TileInfo {
  std::uint64_t id = 0;
  /// In the run's local ground coordinates; empty by default.
  Eigen::AlignedBox2d bounds;
  std::int32_t width = 0;   ///< pixels; the x extent of bounds / width is the pixel size
  std::int32_t height = 0;  ///< pixels
  /// Cameras whose images are sampled for this tile.
  std::vector<std::uint64_t> cameraIds;
};

/// One camera as uploaded: its mapping record and one sampling record per image layer.
struct CameraData {
  CameraMappingData mapping;
  std::vector<CameraSamplingData> samplingData;
};

/// The mesh ground model in GPU form: three indices per triangle.
struct GroundMesh {
  std::vector<GroundMeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// Run settings of the pipeline.
struct StitchingSettings {
  std::uint64_t samplingThreads = 1;  ///< image-loading workers of the sampling stage
  std::uint64_t samplingSlots = 1;    ///< image layers resident on the GPU at once
  std::uint64_t frameCount = 1;       ///< tiles in flight
  /// Every frame also brings back its nearest maps, weights, nearest images, accumulated
  /// weight and DSM pyramid.
  bool keepTemporaryTiles = false;
  /// Host memory the sampling slots may take (each holds its image and a staging copy, and
  /// a CPU device keeps both in host memory); the slot count is lowered to fit, never below
  /// one. 0: no cap.
  std::uint64_t samplingMemoryBudgetBytes = 512ull << 20;
};

/// The slots that fit in `budgetBytes` when each takes `slotBytes`, at most `requested` and
/// at least 1; `requested` unchanged for a budget of 0.
std::uint64_t cappedSamplingSlots(std::uint64_t requested, std::uint64_t slotBytes,
                                  std::uint64_t budgetBytes);

/// Output of the DSM loading stage.
struct DsmLoadResult {
  TileInfo tile;
  /// The tile's elevation window (DSM model and tiles with data only).
  Image::Buffer dsmBuffer;
  float minAltitude = FLT_MAX;  ///< lowest finite elevation of the tile
  bool hasData = false;         ///< the tile has ground data and is rendered
};

/// One tile in flight on the GPU, with every resource its passes and read-backs need.
struct FrameData {
  Image dsmImage;  ///< R32_SFLOAT elevation window with its pyramid
  Frame frame;
  vk::UniqueFence fence;
  PushConstants pushConstants;
  std::vector<vk::DescriptorSet> occlusionSets;
  std::vector<vk::DescriptorSet> mappingSets;
  std::vector<vk::DescriptorSet> blendingSets;
  TileInfo tile;
  bool hasData = false;
  Buffer cameraIndexBuffer;  ///< six indices per camera of the run
  Image::Buffer dsmBuffer;   ///< the tile's elevation window while the frame holds it
  Buffer cameraIndexStaging;
  std::vector<Image::Buffer> nearestMapStaging;
  std::vector<Image::Buffer> blendWeightStaging;
  std::vector<Image::Buffer> nearestImageStaging;
  Image::Buffer accumulatedWeightStaging;
  Image::Buffer dsmStaging;
  Image::Buffer compositeStaging;
  std::string stage;  ///< the last stage that took the frame
  /// The image last mapped into this frame by full blending; -1 when none.
  std::int32_t lastImage = -1;
};

/// One image layer resident on the GPU, with persistently mapped staging memory.
struct SamplingData {
  std::int32_t imageId = -1;  ///< -1 when empty
  std::uint64_t layer = 0;
  bool needsUpload = true;  ///< the staging contents are not yet on the GPU
  vk::UniqueFence fence;
  Image image;
  Buffer uniformBuffer;  ///< one CameraSamplingData
  std::vector<vk::DescriptorSet> samplingSets;
  vk::CommandBuffer commandBuffer;  ///< freed with command pool 1
  void* imageMapping = nullptr;
  void* uniformMapping = nullptr;
  Image::Buffer imageStaging;
  Buffer uniformStaging;
};

/// The one way in which work reaches the graphics queue: resets `fence`, submits `cmd`
/// under `queueMutex` so that it signals `fence`. A failed reset raises vk::SystemError; a
/// failed submission is logged at ERROR ("Failed to submit command. " and the error) and
/// gives false.
bool submitCommandBuffer(VulkanBase& base, vk::CommandBuffer const& cmd, std::mutex& queueMutex,
                         vk::Fence const& fence);

/// The rectangles of at most `side` x `side` pixels that cover the tile, x outer, y inner;
/// none for a tile without pixels.
std::vector<vk::Rect2D> splitIntoRects(TileInfo const& tile, std::uint32_t side);

/// The staging contents as a host image of extent.height rows and extent.width columns:
/// R8G8B8A8_UNORM and R32G32B32A32_SFLOAT interleaved (one layer, `outputBands` of the four
/// channels), R16_UNORM and R32_SFLOAT one band per layer. std::runtime_error or
/// std::logic_error with the format's refusal otherwise.
std::unique_ptr<image::ImageBase> imageFromStagingBuffer(VulkanBase& base,
                                                         vk::Extent2D const& extent,
                                                         Image::Buffer const& staging,
                                                         vk::Format format, std::size_t layers,
                                                         std::size_t outputBands);

/// The DSM pyramid of the central tile of a window read back with its mips: `levels` + 1
/// arrays of (rows >> l) x (cols >> l); the lowest float becomes NaN.
std::vector<OcclusionLevel> occlusionDataFromStagingBuffer(VulkanBase& base,
                                                           Image::Buffer const& staging,
                                                           std::size_t pixelSize, long rows,
                                                           long cols, std::uint32_t windowSize,
                                                           std::uint64_t levels);

/// Records, for each buffer i, the copy of attachment i of `type` into buffers[i].
void copyAttachmentsToStaging(VulkanBase& base, vk::CommandBuffer cmd, FrameData& frame,
                              AttachmentType type, std::vector<Image::Buffer>& buffers);

class StitchingPipeline {
 public:
  /// A row-major float block with a row stride, written by the DSM loader.
  using DsmBlock = Eigen::Ref<Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>,
                              0, Eigen::OuterStride<>>;
  /// Fills the block of the tile at `offset` (in tiles) from tile `tileId`; false: no data.
  using DsmLoader = std::function<bool(std::size_t tileId, Eigen::Vector2i const& offset, DsmBlock)>;
  /// Whether the tile has mesh data, with its lowest altitude.
  using MeshTileLoader = std::function<bool(TileInfo const&, float* minAltitude)>;
  /// Writes at most `byteSize` bytes of layer `layer` of image `imageId` into `destination`,
  /// in the layout of a sampling slot's image. Called from several threads at once.
  using ImageLoader = std::function<bool(std::size_t imageId, std::size_t layer,
                                         std::size_t byteSize, void* destination)>;

  /// DSM form. std::invalid_argument "occlusion tile window size must be strictly positive
  /// and odd" for an even window size (0 included), before anything is uploaded.
  StitchingPipeline(VulkanBase& base, DsmLoader dsmLoader, ImageLoader imageLoader,
                    std::vector<CameraData> const& cameras, std::vector<image::Band> const& bands,
                    GpuImplParams const& params, StitchingSettings const& settings);
  /// Mesh form; the window size is 1.
  StitchingPipeline(VulkanBase& base, GroundMesh const& mesh, MeshTileLoader meshTileLoader,
                    ImageLoader imageLoader, std::vector<CameraData> const& cameras,
                    std::vector<image::Band> const& bands, GpuImplParams const& params,
                    StitchingSettings const& settings);
  ~StitchingPipeline();
  StitchingPipeline(StitchingPipeline const&) = delete;
  StitchingPipeline& operator=(StitchingPipeline const&) = delete;

  /// Builds the camera geometry, one record per camera in camera order. Before any stage.
  void setCameraData(std::vector<VertexInitData> const& vertexInitData);

  /// Command buffer `index` (0 mapping, 1 sampling results, 2 blending); std::logic_error
  /// "Command pool index <index> does not exist" from 3 on.
  vk::CommandBuffer getCommandBuffer(std::size_t index);

  /// The settings in use (slots after the memory cap, temporary tiles kept when blending on
  /// the CPU).
  StitchingSettings settings() const { return m_settings; }
  vk::Format compositeImageFormat() const { return m_params.imageFormat; }
  GroundModelType groundModelType() const { return m_groundModelType; }
  /// The text of the last stage failure; safe to call while stages run.
  std::string errorString() const;

  /// submitCommandBuffer, then a wait of 60 s for `fence`: std::runtime_error "Time out"
  /// when it is not signalled, vk::SystemError for another failure.
  bool submitAndWait(vk::CommandBuffer cmd, vk::Fence fence);

  // Stage functions; see the factories for how the executor calls them.
  bool loadDsm(TileInfo const& tile, DsmLoadResult& result);
  void loadTileWithNeighbors(void* window, std::size_t tileId, DsmLoadResult& result);
  bool doMapping(DsmLoadResult&& in, FrameData& out);
  bool recordAndSubmitMappingCommands(vk::CommandBuffer cmd, std::vector<vk::Rect2D> const& rects,
                                      FrameData& frame, bool init);
  bool loadImage(std::size_t imageId, std::size_t layer, SamplingData& slot);
  bool doSampling(FrameData&& in, FrameData& out);
  bool doBlending(FrameData&& in, TileResults& results);
  void finalizeFrame(FrameData&& frame);
  /// The copy-only end of a tile blended on the CPU.
  bool frameDataToResults(FrameData&& frame, TileResults& results);

  /// Rectangles of at most S x S pixels; S is the larger side of the first tile this run
  /// split, kept for the rest of the run.
  std::vector<vk::Rect2D> splitIntoRects(TileInfo const& tile);

  /// Records, submits and waits for the read-back of a frame's temporary attachments; false,
  /// with the error text set and logged at ERROR, when the submission fails: the staging
  /// buffers then do not hold this tile.
  bool copyTemporaryTiles(vk::CommandBuffer cmd, FrameData& frame);
  /// Fills the results from the frame's staging buffers, the composite excepted.
  void convertTemporaryTiles(FrameData const& frame, TileResults& results);

  // Callables for the executor. Each catches vk::SystemError from its body, keeps its text
  // as the error string and gives false; other exceptions leave it.
  std::function<bool(TileInfo&&, DsmLoadResult&)> loadDsmFunction();
  std::function<bool(DsmLoadResult&&, FrameData&)> doMappingFunction();
  std::function<bool(FrameData&&, FrameData&)> doSamplingFunction();
  std::function<bool(FrameData&&, TileResults&)> doBlendingFunction();
  std::function<bool(DsmLoadResult&&, TileResults&)> doGpuSequentialFunction();

  // Pool state, for tests and the run's diagnostics.
  std::size_t freeFrames() const { return m_framePool.freeCount(); }
  std::size_t freeDsmBuffers() const { return m_dsmBufferPool.freeCount(); }
  std::size_t freeSamplingSlots() const { return m_samplingDataPool.freeCount(); }
  bool samplingClosed() const { return m_samplingDataPool.closed(); }

 private:
  void initialize(std::vector<CameraData> const& cameras);
  void uploadCameras(std::vector<CameraData> const& cameras);
  void uploadGroundMesh(GroundMesh const& mesh);
  std::vector<FrameData> createFramePool(std::size_t count, Buffer& cameraBuffer);
  std::vector<Image::Buffer> createDsmBufferPool(std::size_t count, Image const& dsmImage);
  std::vector<SamplingData> createSamplingDataPool(std::size_t count);
  void teardown();
  vk::Extent2D maxImageExtent() const;
  void initializeGuarded(std::function<void()> const& build);
  void setErrorString(std::string text);
  bool sequential(DsmLoadResult&& in, TileResults& results);
  template <typename Body>
  bool guarded(Body&& body);

  VulkanBase& m_base;
  StitchingEngine m_engine;
  DsmLoader m_dsmLoader;
  std::uint32_t m_occlusionTileWindowSize;
  MeshTileLoader m_meshTileLoader;
  ImageLoader m_imageLoader;
  std::uint64_t m_tileSize;
  std::array<std::int32_t, 2> m_maxImageSize;
  StitchingSettings m_settings;
  GpuImplParams m_params;
  GroundModelType m_groundModelType;
  std::vector<image::Band> m_bands;
  ResourcePool<Image::Buffer> m_dsmBufferPool;
  ResourcePool<FrameData> m_framePool;
  ResourcePool<SamplingData> m_samplingDataPool;
  std::vector<vk::UniqueCommandPool> m_commandPools;
  vk::UniqueDescriptorPool m_descriptorPool;
  std::vector<vk::CommandBuffer> m_commandBuffers;  ///< freed with their pools
  std::unordered_map<std::size_t, std::vector<CameraSamplingData>> m_cameraSamplingData;
  Buffer m_cameraBuffer;
  CameraGeometriesData m_cameraGeometry;
  MeshGeometryData m_groundMeshGeometry;
  std::unordered_map<std::size_t, std::uint32_t> m_cameraFirstVertex;
  std::unordered_map<std::size_t, std::uint32_t> m_cameraFirstIndex;
  std::mutex m_queueMutex;
  std::mutex m_rectSideMutex;
  std::uint32_t m_rectSide = 0;  ///< 0 until a tile with pixels was split
  mutable std::mutex m_errorMutex;  ///< stage threads may fail at the same time
  std::string m_errorString;
};

}  // namespace quarn::vulkan
