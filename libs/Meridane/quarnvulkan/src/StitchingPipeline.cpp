/*
 * Builds and owns the Vulkan resources used to stitch tiles: camera and mesh buffers, command
 * pools, descriptor sets, and pools of reusable frames and sampling slots. Both constructors run
 * initialize() inside initializeGuarded(), which releases what was built if a step throws. The
 * order inside initialize() matters, because the camera upload needs the command buffers and the
 * frame descriptors need the camera buffer. setCameraData() comes after construction, since it
 * gives index buffers to frames already in the pool. Submissions made through submitAndWait()
 * share m_queueMutex, and the error text has a mutex of its own.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipeline.h"

#include "Common/utils/Log.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quarn::vulkan {

namespace {

using Usage = vk::BufferUsageFlagBits;
using A = vk::AccessFlagBits;
using S = vk::PipelineStageFlagBits;

constexpr vk::MemoryPropertyFlags kDeviceLocal = vk::MemoryPropertyFlagBits::eDeviceLocal;
// Fence waits take nanoseconds, so this is 60 seconds; a wait that runs longer is reported as a
// GpuError.
constexpr std::uint64_t kFenceTimeoutNs = 60'000'000'000ull;

}  // namespace

// Limits the slot count to what the budget can hold, where a budget or slot size of zero means no
// limit. With 8 slots requested at 200 bytes each, a budget of 1000 gives 1000 / 200 = 5, and a
// budget of 100 gives 0, which is raised to 1 so that sampling can still run.
std::uint64_t cappedSamplingSlots(std::uint64_t requested, std::uint64_t slotBytes,
                                  std::uint64_t budgetBytes) {
  if (budgetBytes == 0 || slotBytes == 0) return requested;
  return std::max<std::uint64_t>(1, std::min(requested, budgetBytes / slotBytes));
}

// Resets the fence and submits under the queue mutex, because Vulkan requires access to a queue to
// be serialized. The fence must not belong to work still pending. On false nothing was queued and
// the fence stays unsignaled, so waiting on it would only run into the timeout.
bool submitCommandBuffer(VulkanBase& base, vk::CommandBuffer const& cmd, std::mutex& queueMutex,
                         vk::Fence const& fence) {
  base.device().resetFences(fence);
  try {
    std::lock_guard<std::mutex> lock(queueMutex);
    base.getQueue(QueueType::Graphics, 0).submit(vk::SubmitInfo({}, {}, cmd), fence);
  } catch (vk::SystemError const& e) {
    QUARN_LOG(log::LogLevel::ERROR) << "Failed to submit command. " << e.what();
    return false;
  }
  return true;
}

StitchingPipeline::StitchingPipeline(VulkanBase& base, DsmLoader dsmLoader,
                                     ImageLoader imageLoader,
                                     std::vector<CameraData> const& cameras,
                                     std::vector<image::Band> const& bands,
                                     GpuImplParams const& params,
                                     StitchingSettings const& settings)
    : m_base(base),
      m_engine(base, params.tileSize, GroundModelType::Dsm, params),
      m_dsmLoader(std::move(dsmLoader)),
      m_occlusionTileWindowSize(params.occlusionTileWindowSize),
      m_imageLoader(std::move(imageLoader)),
      m_tileSize(params.tileSize),
      m_maxImageSize(params.maxImageSize),
      m_settings(settings),
      m_params(params),
      m_groundModelType(GroundModelType::Dsm),
      m_bands(bands) {
  // Zero is even, so this test rejects it as well. An odd window has a tile in its exact middle,
  // which the DSM read-back relies on when it copies the central tile: a window of 3 leaves one
  // tile on each side.
  if (m_occlusionTileWindowSize % 2 == 0) {
    throw std::invalid_argument("occlusion tile window size must be strictly positive and odd");
  }
  initializeGuarded([&] { initialize(cameras); });
}

// The mesh variant fixes the occlusion window at 1, so the DSM image that each frame still
// receives is a single tile wide. The mesh goes into its staging buffers last, inside the same
// guard as the rest.
StitchingPipeline::StitchingPipeline(VulkanBase& base, GroundMesh const& mesh,
                                     MeshTileLoader meshTileLoader, ImageLoader imageLoader,
                                     std::vector<CameraData> const& cameras,
                                     std::vector<image::Band> const& bands,
                                     GpuImplParams const& params,
                                     StitchingSettings const& settings)
    : m_base(base),
      m_engine(base, params.tileSize, GroundModelType::Mesh, params),
      m_occlusionTileWindowSize(1),
      m_meshTileLoader(std::move(meshTileLoader)),
      m_imageLoader(std::move(imageLoader)),
      m_tileSize(params.tileSize),
      m_maxImageSize(params.maxImageSize),
      m_settings(settings),
      m_params(params),
      m_groundModelType(GroundModelType::Mesh),
      m_bands(bands) {
  initializeGuarded([&] {
    initialize(cameras);
    uploadGroundMesh(mesh);
  });
}

StitchingPipeline::~StitchingPipeline() {
  // A stage that failed may have left work in flight on resources released below.
  m_base.device().waitIdle();
  // Comes after the wait, since the mapped staging memory and command buffers may be in use until
  // the device is idle.
  teardown();
}

// A constructor that throws never reaches the destructor, so the cleanup has to happen here.
// Errors raised by the cleanup itself are logged and swallowed, which lets the final throw pass on
// the original exception from build.
void StitchingPipeline::initializeGuarded(std::function<void()> const& build) {
  // Blending on the CPU needs the intermediate tiles read back. The flag must be set before build
  // runs, because createFramePool() reads it to decide which staging buffers to create.
  if (m_params.blendOnCpu) m_settings.keepTemporaryTiles = true;
  try {
    build();
  } catch (...) {
    try {
      teardown();
    } catch (std::exception const& e) {
      QUARN_LOG(log::LogLevel::ERROR) << "Caught exception " << e.what();
    } catch (...) {
      QUARN_LOG(log::LogLevel::ERROR) << "Caught unknown exception";
    }
    throw;
  }
}

// Checks the settings, fixes the final slot count, and then creates resources in dependency order:
// descriptor pool, command pools, camera buffer, frames, sampling slots. Moving a step ahead of
// one it reads from would leave it with empty handles.
void StitchingPipeline::initialize(std::vector<CameraData> const& cameras) {
  // Checked before the descriptor pool, which cannot be made for zero sets.
  if (m_settings.frameCount == 0) {
    throw std::invalid_argument("Frame pool must be allocated with at least one frame");
  }
  if (m_settings.samplingSlots == 0) {
    throw std::invalid_argument("Sampling pool must be allocated with at least one slot");
  }
  // Each slot holds its image and its staging copy; on a CPU device both live in host RAM.
  const vk::Extent2D imageExtent = maxImageExtent();
  // The leading 64-bit factor keeps the whole product in 64 bits. For 6000 x 4000 images at 4
  // bytes per pixel a slot takes 2 * 4 * 6000 * 4000 = 192,000,000 bytes, so a budget of 1 GiB
  // allows 5 slots. A zero extent gives zero bytes, which turns the cap off.
  const std::uint64_t slotBytes = std::uint64_t{2} * pixelSizeInBytes(m_params.imageFormat) *
                                  imageExtent.width * imageExtent.height;
  const std::uint64_t slots =
      cappedSamplingSlots(m_settings.samplingSlots, slotBytes, m_settings.samplingMemoryBudgetBytes);
  if (slots != m_settings.samplingSlots) {
    QUARN_LOG(log::LogLevel::INFO) << "Sampling slots capped at " << slots << " of "
                                   << m_settings.samplingSlots << " by the memory budget of "
                                   << (m_settings.samplingMemoryBudgetBytes >> 20) << " MB";
    // The reduced count is written back so that the descriptor pool and the sampling slots below
    // are sized from the same number.
    m_settings.samplingSlots = slots;
  }

  m_descriptorPool.reset();
  // Each frame takes a group of occlusion, mapping and blending sets, and each slot takes a group
  // of sampling sets. These counts have to match what createFramePool() and
  // createSamplingDataPool() allocate, or the pool runs out.
  m_descriptorPool = m_engine.createDescriptorPool(
      m_base, {m_settings.frameCount, m_settings.frameCount, m_settings.samplingSlots,
               m_settings.frameCount});
  vk::Device device = m_base.device();
  // A Vulkan command pool may not be used from two threads at once, so each of the three command
  // buffers gets its own pool. The reset flag allows a buffer to be reset individually, as
  // uploadCameras() does. Pool 1 also supplies the command buffers of the sampling slots.
  for (int i = 0; i < 3; ++i) {
    m_commandPools.push_back(device.createCommandPoolUnique(
        vk::CommandPoolCreateInfo(vk::CommandPoolCreateFlagBits::eResetCommandBuffer,
                                  m_base.queueFamilyIndex(QueueType::Graphics))));
    m_commandBuffers.push_back(device.allocateCommandBuffers(vk::CommandBufferAllocateInfo(
        *m_commandPools.back(), vk::CommandBufferLevel::ePrimary, 1))[0]);
  }
  uploadCameras(cameras);

  std::vector<FrameData> frames = createFramePool(m_settings.frameCount, m_cameraBuffer);
  if (m_groundModelType == GroundModelType::Dsm) {
    // The buffers are sized from the first frame's DSM image, so this must run before the frames
    // are moved into their pool. frames.front() is valid because a frame count of zero was
    // rejected above.
    const std::size_t buffers = m_params.blendingType == BlendingType::Fast ? 2 : 3;
    m_dsmBufferPool.add(createDsmBufferPool(buffers, frames.front().dsmImage));
  }
  m_framePool.add(std::move(frames));
  m_samplingDataPool.add(createSamplingDataPool(m_settings.samplingSlots));
  // Stored under the camera's own index, not its position in the vector; if an index occurs twice,
  // the later entry wins.
  for (CameraData const& camera : cameras) {
    m_cameraSamplingData[static_cast<std::size_t>(camera.mapping.cameraIndex)] =
        camera.samplingData;
  }
}

// Fills the device-local camera buffer through a staging copy and blocks until the GPU has
// finished. It borrows command buffer 0, which must therefore exist and be idle.
void StitchingPipeline::uploadCameras(std::vector<CameraData> const& cameras) {
  vk::Device device = m_base.device();
  m_cameraBuffer = Buffer(m_base, sizeof(CameraMappingData) * cameras.size(),
                          Usage::eStorageBuffer | Usage::eTransferDst, kDeviceLocal);
  Buffer staging = m_cameraBuffer.createStagingBuffer(m_base, Usage::eTransferSrc);
  auto* mapped =
      static_cast<std::uint8_t*>(device.mapMemory(staging.memory(), 0, staging.memorySize()));
  // Camera k lands at byte k * sizeof(CameraMappingData), so a record is found by its position in
  // this vector and not by its camera index.
  for (std::size_t k = 0; k < cameras.size(); ++k) {
    std::memcpy(mapped + k * sizeof(CameraMappingData), &cameras[k].mapping,
                sizeof(CameraMappingData));
  }
  device.unmapMemory(staging.memory());

  vk::CommandBuffer cmd = m_commandBuffers[0];
  cmd.begin(vk::CommandBufferBeginInfo(vk::CommandBufferUsageFlagBits::eOneTimeSubmit));
  cmd.copyBuffer(staging.buffer(), m_cameraBuffer.buffer(),
                 vk::BufferCopy(0, 0, m_cameraBuffer.memorySize()));
  // Makes the copied data visible to vertex shader reads; without it, a later draw could read the
  // buffer before the transfer write is available.
  recordBufferMemoryBarrier(cmd, m_cameraBuffer, A::eTransferWrite, A::eShaderRead, S::eTransfer,
                            S::eVertexShader);
  cmd.end();
  vk::UniqueFence fence = device.createFenceUnique({});
  try {
    m_base.getQueue(QueueType::Graphics, 0).submit(vk::SubmitInfo({}, {}, cmd), *fence);
  } catch (std::exception const& e) {
    throw GpuError(std::string("Could not submit command to copy camera storage buffer. Error ") +
                   e.what());
  }
  // The staging buffer and the fence are locals, so the function may not return normally until the
  // copy has completed.
  if (device.waitForFences(*fence, VK_TRUE, kFenceTimeoutNs) == vk::Result::eTimeout) {
    throw GpuError("Time out for copying camera storage buffer");
  }
  // Puts the shared command buffer back to its initial state, ready to be recorded again.
  cmd.reset();
}

// Creates the device-local mesh buffers but writes only their staging copies. No transfer is
// recorded here, so the device buffers hold no mesh data until staging has been copied into them.
void StitchingPipeline::uploadGroundMesh(GroundMesh const& mesh) {
  MeshGeometryData& g = m_groundMeshGeometry;
  const std::size_t vertexBytes = mesh.vertices.size() * sizeof(GroundMeshVertex);
  const std::size_t indexBytes = mesh.indices.size() * sizeof(std::uint32_t);
  g.vertexBuffer =
      Buffer(m_base, vertexBytes, Usage::eVertexBuffer | Usage::eTransferDst, kDeviceLocal);
  g.indexBuffer =
      Buffer(m_base, indexBytes, Usage::eIndexBuffer | Usage::eTransferDst, kDeviceLocal);
  g.vertexStaging = g.vertexBuffer.createStagingBuffer(m_base, Usage::eTransferSrc);
  g.indexStaging = g.indexBuffer.createStagingBuffer(m_base, Usage::eTransferSrc);
  g.vertexBuffer.copyToStagingBuffer(m_base, g.vertexStaging, mesh.vertices.data());
  g.indexBuffer.copyToStagingBuffer(m_base, g.indexStaging, mesh.indices.data());
  // Counts indices, not bytes: a quad of two triangles gives 6, although its index buffer takes 24
  // bytes.
  g.indexCount = mesh.indices.size();
}

// Builds frames that each own a DSM image, attachments, descriptor sets, staging buffers and a
// fence. The descriptors refer to the camera buffer, so that buffer must already exist and must
// not be replaced while the frames are in use.
std::vector<FrameData> StitchingPipeline::createFramePool(std::size_t count,
                                                          Buffer& cameraBuffer) {
  auto occlusion = m_engine.createDescriptorSetsOcclusion(m_base, *m_descriptorPool, count);
  auto mapping = m_engine.createDescriptorSetsMapping(m_base, *m_descriptorPool, count);
  auto blending = m_engine.createDescriptorSetsBlending(m_base, *m_descriptorPool, count);
  // Hands out one frame's group of sets from the back, which is fine because the groups are
  // interchangeable until they are updated. When no groups are left, the frame gets an empty list.
  auto takeLast = [](std::vector<std::vector<vk::DescriptorSet>>& groups) {
    std::vector<vk::DescriptorSet> sets;
    if (!groups.empty()) {
      sets = std::move(groups.back());
      groups.pop_back();
    }
    return sets;
  };
  using U = vk::ImageUsageFlagBits;
  using T = AttachmentType;
  // The DSM image covers the whole occlusion window: a window of 3 with 1024-pixel tiles gives a
  // side of 3072. The product is formed in 64 bits before it is narrowed.
  const std::uint32_t side = asU32(std::uint64_t(m_occlusionTileWindowSize) * m_tileSize);
  const bool fourChannels = m_params.imageFormat == vk::Format::eR8G8B8A8Unorm ||
                            m_params.imageFormat == vk::Format::eR32G32B32A32Sfloat;
  std::vector<FrameData> frames(count);
  std::vector<vk::Fence> fences;
  for (FrameData& f : frames) {
    f.occlusionSets = takeLast(occlusion);
    f.mappingSets = takeLast(mapping);
    f.blendingSets = takeLast(blending);
    // Level 0 is the full-resolution DSM and the pyramid levels follow it, hence the + 1.
    // occlusionDataFromStagingBuffer() counts from 0 through the same level number.
    f.dsmImage = Image(m_base, vk::Format::eR32Sfloat, {side, side}, 1,
                       m_params.occlusionPyramidLevels + 1,
                       Image::Properties{U::eTransferSrc | U::eTransferDst | U::eSampled | U::eStorage});
    f.frame = m_engine.createFrame(m_base);
    // The updates write handles of the DSM image and the frame attachments into the sets, so both
    // have to be created first.
    m_engine.updateDescriptorSetOcclusion(m_base, f.dsmImage, f.occlusionSets);
    m_engine.updateDescriptorSetMapping(m_base, f.frame, f.dsmImage, cameraBuffer, f.mappingSets);
    m_engine.updateDescriptorSetBlending(m_base, f.frame, 0, f.blendingSets);
    f.compositeStaging =
        f.frame.compositeImage().createStagingBuffer(m_base, QueueType::Graphics, false);
    const std::uint64_t ranks = f.frame.countFor(T::NearestMap);
    if (!m_settings.keepTemporaryTiles) {
      // The run builds the alpha of the single-channel formats from the first nearest map.
      if (!fourChannels) {
        f.nearestMapStaging.push_back(
            f.frame.nearestMap(0).createStagingBuffer(m_base, QueueType::Graphics, false));
      }
    } else {
      // The three lists are filled together, so that index i means the same rank in each;
      // convertTemporaryTiles() uses this to mask image i with map i.
      for (std::uint64_t i = 0; i < ranks; ++i) {
        f.nearestMapStaging.push_back(
            f.frame.nearestMap(i).createStagingBuffer(m_base, QueueType::Graphics, false));
        f.blendWeightStaging.push_back(
            f.frame.blendWeight(i).createStagingBuffer(m_base, QueueType::Graphics, false));
        f.nearestImageStaging.push_back(
            f.frame.nearestImage(i).createStagingBuffer(m_base, QueueType::Graphics, false));
      }
      if (m_params.blendingType == BlendingType::Full) {
        f.accumulatedWeightStaging = f.frame.attachment(T::AccumulatedBlendWeight, 0)
                                         .createStagingBuffer(m_base, QueueType::Graphics, false);
      }
      if (m_groundModelType == GroundModelType::Dsm) {
        f.dsmStaging = f.dsmImage.createStagingBuffer(m_base, QueueType::Graphics, true);
      }
    }
    f.fence = m_base.device().createFenceUnique({});
    fences.push_back(*f.fence);
    QUARN_LOG(log::LogLevel::DEBUG) << "DSM image: " << " handle: 0X"
                                    << static_cast<void*>(VkImage(f.dsmImage.image()));
  }
  // Vulkan does not accept an empty fence list here, which the check for at least one frame in
  // initialize() rules out.
  m_base.device().resetFences(fences);
  return frames;
}

// The frames' DSM images share one size and level count, so a buffer made from one of them fits
// any other frame.
std::vector<Image::Buffer> StitchingPipeline::createDsmBufferPool(std::size_t count,
                                                                  Image const& dsmImage) {
  std::vector<Image::Buffer> buffers;
  for (std::size_t i = 0; i < count; ++i) {
    buffers.push_back(dsmImage.createStagingBuffer(m_base, QueueType::Graphics, true));
  }
  return buffers;
}

// Builds slots that each carry an image, a uniform buffer, their staging copies and a command
// buffer. The staging memory stays mapped for the life of the slot, so loading an image needs no
// map call; teardown() ends the mappings.
std::vector<SamplingData> StitchingPipeline::createSamplingDataPool(std::size_t count) {
  vk::Device device = m_base.device();
  std::vector<vk::CommandBuffer> commandBuffers =
      device.allocateCommandBuffers(vk::CommandBufferAllocateInfo(
          *m_commandPools[1], vk::CommandBufferLevel::ePrimary, asU32(count)));
  auto sets = m_engine.createDescriptorSetsSampling(m_base, *m_descriptorPool, count);
  using U = vk::ImageUsageFlagBits;
  const vk::Extent2D extent = maxImageExtent();
  std::vector<SamplingData> slots(count);
  std::vector<vk::Fence> fences;
  for (SamplingData& slot : slots) {
    slot.fence = device.createFenceUnique({});
    fences.push_back(*slot.fence);
    slot.image = Image(m_base, m_params.imageFormat, extent, 1,
                       Image::Properties{U::eTransferDst | U::eSampled});
    slot.imageStaging = slot.image.createStagingBuffer(m_base, QueueType::Graphics, false);
    slot.imageMapping = device.mapMemory(*slot.imageStaging.memory, 0, slot.imageStaging.layerSize);
    slot.uniformBuffer = Buffer(m_base, sizeof(CameraSamplingData),
                                Usage::eUniformBuffer | Usage::eTransferDst, kDeviceLocal);
    slot.uniformStaging = slot.uniformBuffer.createStagingBuffer(m_base, Usage::eTransferSrc);
    slot.uniformMapping =
        device.mapMemory(slot.uniformStaging.memory(), 0, slot.uniformStaging.memorySize());
    // The slot keeps a plain handle; the command buffer itself belongs to command pool 1 and is
    // released with it.
    slot.commandBuffer = commandBuffers.back();
    commandBuffers.pop_back();
    if (!sets.empty()) {
      slot.samplingSets = std::move(sets.back());
      sets.pop_back();
    }
  }
  device.resetFences(fences);
  return slots;
}

// Rebuilds the quad geometry for a new set of cameras. Only frames lying free in the pool at this
// moment get an index buffer of the new size, so call it while no tile is being processed.
void StitchingPipeline::setCameraData(std::vector<VertexInitData> const& vertexInitData) {
  const std::size_t n = vertexInitData.size();
  std::vector<FrameData> frames;
  FrameData frame;
  while (m_framePool.tryTake(frame)) frames.push_back(std::move(frame));
  for (FrameData& f : frames) {
    // Sized for the case that a tile needs the quads of all n cameras.
    f.cameraIndexBuffer = Buffer(m_base, n * kCameraQuadIndices.size() * sizeof(std::uint32_t),
                                 Usage::eIndexBuffer | Usage::eTransferDst, kDeviceLocal);
    f.cameraIndexStaging = f.cameraIndexBuffer.createStagingBuffer(m_base, Usage::eTransferSrc);
  }
  m_framePool.add(std::move(frames));

  // Setting each byte to 0xff makes cameraIndex -1 if it is read as a signed integer, so a vertex
  // that was never filled in cannot pass for camera 0.
  CameraVertex blank{};
  std::memset(&blank.cameraIndex, 0xff, sizeof(blank.cameraIndex));
  std::vector<CameraVertex> vertices(4 * n, blank);
  std::vector<std::uint32_t> indices;
  indices.reserve(6 * n);
  for (std::size_t k = 0; k < n; ++k) {
    VertexInitData const& v = vertexInitData[k];
    const auto camera = static_cast<std::size_t>(v.cameraIndex);
    // Cameras occupy consecutive blocks of 4 vertices and 6 indices: the camera at k = 2 starts at
    // vertex 8 and index 12. The index offsets hold only while kCameraQuadIndices has six entries.
    m_cameraFirstVertex[camera] = asU32(4 * k);
    m_cameraFirstIndex[camera] = asU32(6 * k);
    setVerticesForCamera(vertices.begin() + static_cast<std::ptrdiff_t>(4 * k), v.cameraIndex,
                         v.indexToCameraInBuffer, v.center, v.orientation, v.focalLength,
                         v.imageSize);
    // The indices already contain the 4 * k offset into the shared vertex buffer, so a draw must
    // not add the camera's first vertex again.
    for (std::uint32_t q : kCameraQuadIndices) indices.push_back(asU32(4 * k + q));
  }
  CameraGeometriesData& g = m_cameraGeometry;
  g.vertexBuffer = Buffer(m_base, vertices.size() * sizeof(CameraVertex),
                          Usage::eVertexBuffer | Usage::eTransferDst, kDeviceLocal);
  g.indexBuffer = Buffer(m_base, indices.size() * sizeof(std::uint32_t),
                         Usage::eIndexBuffer | Usage::eTransferDst, kDeviceLocal);
  g.vertexStaging = g.vertexBuffer.createStagingBuffer(m_base, Usage::eTransferSrc);
  g.indexStaging = g.indexBuffer.createStagingBuffer(m_base, Usage::eTransferSrc);
  g.vertexBuffer.copyToStagingBuffer(m_base, g.vertexStaging, vertices.data());
  g.indexBuffer.copyToStagingBuffer(m_base, g.indexStaging, indices.data());
  g.indexCount = indices.size();
  // Only the staging buffers hold the new geometry at this point, so the flag is cleared to show
  // that the device copy is still due.
  g.uploaded = false;
}

// Negative sizes become 0, because a direct cast would wrap: -1 would turn into 4294967295.
vk::Extent2D StitchingPipeline::maxImageExtent() const {
  return {static_cast<std::uint32_t>(std::max(0, m_maxImageSize[0])),
          static_cast<std::uint32_t>(std::max(0, m_maxImageSize[1]))};
}

// Pools and command buffers are added in pairs, so checking against the pool count also covers the
// buffer list. After initialize() the valid indices are 0 to 2.
vk::CommandBuffer StitchingPipeline::getCommandBuffer(std::size_t index) {
  if (index >= m_commandPools.size()) {
    throw std::logic_error("Command pool index " + std::to_string(index) + " does not exist");
  }
  return m_commandBuffers[index];
}

// Ends the persistent mappings of the slots that are free in the pool and drops the command buffer
// handles. Null pointers are skipped and cleared afterwards, so a slot is not unmapped twice. The
// GPU must be done with the slots beforehand.
void StitchingPipeline::teardown() {
  vk::Device device = m_base.device();
  m_samplingDataPool.withFreeItems([&](std::vector<SamplingData>& slots) {
    for (SamplingData& slot : slots) {
      if (slot.imageMapping) device.unmapMemory(*slot.imageStaging.memory);
      if (slot.uniformMapping) device.unmapMemory(slot.uniformStaging.memory());
      slot.imageMapping = nullptr;
      slot.uniformMapping = nullptr;
      slot.commandBuffer = nullptr;
    }
  });
  m_commandBuffers.clear();
}

// Returns a copy made under the lock, since another thread may replace the text at any time.
std::string StitchingPipeline::errorString() const {
  std::lock_guard<std::mutex> lock(m_errorMutex);
  return m_errorString;
}

// Replaces the previous text, so only the latest error is kept.
void StitchingPipeline::setErrorString(std::string text) {
  std::lock_guard<std::mutex> lock(m_errorMutex);
  m_errorString = std::move(text);
}

// Has three outcomes: true when the work has finished, false when the submission was rejected, and
// a GpuError when the wait times out. The queue mutex is held for the submission but not for the
// wait, so other threads can submit in the meantime.
bool StitchingPipeline::submitAndWait(vk::CommandBuffer cmd, vk::Fence fence) {
  if (!submitCommandBuffer(m_base, cmd, m_queueMutex, fence)) return false;
  if (m_base.device().waitForFences(fence, VK_TRUE, kFenceTimeoutNs) == vk::Result::eTimeout) {
    throw GpuError("Time out");
  }
  return true;
}

}  // namespace quarn::vulkan
