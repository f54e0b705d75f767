// The stage functions that move one tile through the GPU: DSM loading, mapping, sampling and
// blending, and the callables the executor runs them through.

#include "Common/utils/ConcurrentQueue.h"
#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Log.h"
#include "Common/utils/PipelineExecutor.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipeline.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"
#include "Meridane/quarnvulkan/src/MappingCommand.h"
#include "Velmora/sys/System.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <thread>
#include <utility>

namespace quarn::vulkan {

namespace {

using A = vk::AccessFlagBits;
using S = vk::PipelineStageFlagBits;
using L = vk::ImageLayout;
using T = AttachmentType;

// Equals 60 seconds in nanoseconds, the unit waitForFences expects.
constexpr std::uint64_t kFenceTimeoutNs = 60'000'000'000ull;
constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();

vk::CommandBufferBeginInfo oneTimeSubmit() {
  return vk::CommandBufferBeginInfo(vk::CommandBufferUsageFlagBits::eOneTimeSubmit);
}

// Skips NaN and infinities, so the NaN fill for unloaded cells never becomes the minimum. A block
// without one finite value yields FLT_MAX.
float smallestElevation(StitchingPipeline::DsmBlock const& block) {
  float lowest = FLT_MAX;
  for (Eigen::Index r = 0; r < block.rows(); ++r) {
    for (Eigen::Index c = 0; c < block.cols(); ++c) {
      const float v = block(r, c);
      if (std::isfinite(v)) lowest = std::min(lowest, v);
    }
  }
  return lowest;
}

// Reads an axis-aligned transform: the scale sits on the diagonal and the translation in column 2
// of the same row.
std::array<float, 2> scaleAndOffset(Eigen::Matrix3d const& t, int row) {
  return {static_cast<float>(t(row, row)), static_cast<float>(t(row, 2))};
}

}  // namespace

// Cuts the tile column by column into squares of at most side pixels, trimming those at the right
// and bottom edges. A 1000x600 tile with side 512 gives 512x512 at (0,0), 512x88 at (0,512),
// 488x512 at (512,0) and 488x88 at (512,512). An empty tile or a zero side gives no rects; without
// the second check a zero step would loop forever.
std::vector<vk::Rect2D> splitIntoRects(TileInfo const& tile, std::uint32_t side) {
  std::vector<vk::Rect2D> rects;
  if (tile.width < 1 || tile.height < 1 || side == 0) return rects;
  const std::uint64_t width = std::uint64_t(tile.width), height = std::uint64_t(tile.height);
  for (std::uint64_t x = 0; x < width; x += side) {
    for (std::uint64_t y = 0; y < height; y += side) {
      rects.emplace_back(vk::Offset2D(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)),
                         vk::Extent2D(asU32(std::min<std::uint64_t>(width - x, side)),
                                      asU32(std::min<std::uint64_t>(height - y, side))));
    }
  }
  return rects;
}

// While m_rectSide is still 0, the first non-empty tile fixes it to its longer edge, and later
// tiles reuse that value. After a 512x300 tile the side is 512, so a 512x512 tile is one rect
// while a 600x512 tile becomes two. The lock keeps two stages from choosing the side at the same
// time.
std::vector<vk::Rect2D> StitchingPipeline::splitIntoRects(TileInfo const& tile) {
  std::uint32_t side = 0;
  {
    std::lock_guard<std::mutex> lock(m_rectSideMutex);
    if (m_rectSide == 0 && tile.width > 0 && tile.height > 0) {
      m_rectSide = asU32(std::uint64_t(std::max(tile.width, tile.height)));
    }
    side = m_rectSide;
  }
  return vulkan::splitIntoRects(tile, side);
}

// Returns false only for a failure; a tile without ground data is a success with hasData false,
// which the later stages pass along. For a mesh the loader delivers the altitude and no DSM buffer
// is taken.
bool StitchingPipeline::loadDsm(TileInfo const& tile, DsmLoadResult& result) {
  result.tile = tile;
  if (m_groundModelType == GroundModelType::Mesh) {
    result.hasData = m_meshTileLoader(tile, &result.minAltitude);
    if (!result.hasData) QUARN_LOG(log::LogLevel::DEBUG) << "Empty tile: " << tile.id;
    return true;
  }
  Image::Buffer buffer;
  if (!m_dsmBufferPool.tryTake(buffer)) {
    QUARN_LOG(log::LogLevel::ERROR) << "No dsm buffer available";
    return false;
  }
  vk::Device device = m_base.device();
  void* window = nullptr;
  try {
    window = device.mapMemory(*buffer.memory, 0, buffer.layerSize);
  } catch (vk::SystemError const&) {
    QUARN_LOG(log::LogLevel::ERROR) << "Could not map buffer memory";
    return false;
  }
  try {
    loadTileWithNeighbors(window, tile.id, result);
  } catch (...) {
    // The mapping has to be released on the exception path too before the error travels on to the
    // caller.
    device.unmapMemory(*buffer.memory);
    throw;
  }
  device.unmapMemory(*buffer.memory);
  // With nothing loaded the buffer returns to the pool at once. Otherwise its ownership moves with
  // the result to doMapping, and the mapping or sampling stage gives it back.
  if (!result.hasData) {
    m_dsmBufferPool.giveBack(std::move(buffer));
  } else {
    result.dsmBuffer = std::move(buffer);
  }
  return true;
}

// Fills a square window of n x n blocks, each m_tileSize cells wide, with the tile itself in the
// middle and its neighbours around it. With n = 3 and a tile size of 256 the window is 768 cells
// wide, and k = 5 means row 1, column 2: offset (1, 0), written from cell row 256, column 512. The
// window memory must hold side * side floats in row-major order.
void StitchingPipeline::loadTileWithNeighbors(void* window, std::size_t tileId,
                                              DsmLoadResult& result) {
  using RowArray = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
  const std::int64_t n = m_occlusionTileWindowSize;
  const std::int64_t s = static_cast<std::int64_t>(m_tileSize);
  const std::int64_t side = n * s;
  Eigen::Map<RowArray, 0, Eigen::OuterStride<>> view(static_cast<float*>(window), side, side,
                                                     Eigen::OuterStride<>(side));
  // Pool buffers are reused, so old elevations must be wiped first. Blocks that get no data then
  // stay NaN.
  view.setConstant(std::numeric_limits<float>::quiet_NaN());
  result.hasData = false;
  // Several workers may set this flag, hence the atomic. The plain minAltitude below is written
  // only for the centre block and read after the joins; it stays FLT_MAX if the centre delivers
  // nothing.
  std::atomic<bool> hasData{false};
  float minAltitude = FLT_MAX;

  utils::DynamicIndices<std::uint64_t> blocks([](float) { return true; },
                                               std::uint64_t(n * n));
  auto work = [&] {
    std::uint64_t k = 0;
    while (blocks.next(k)) {
      const std::int64_t row = std::int64_t(k) / n, col = std::int64_t(k) % n;
      const Eigen::Vector2i offset(static_cast<int>(col - n / 2), static_cast<int>(row - n / 2));
      DsmBlock block = view.block(s * row, s * col, s, s);
      if (!m_dsmLoader(tileId, offset, block)) return;
      hasData = true;
      if (offset.isZero()) minAltitude = smallestElevation(block);
    }
  };
  const std::size_t workers = velmora::sys::system::usableProcessors();
  if (workers == 1) {
    work();
  } else {
    std::vector<std::thread> threads;
    threads.reserve(workers);
    // An exception leaving a thread function would terminate the process, so it is parked here
    // under the mutex. If several workers throw, the last one stored is rethrown.
    std::exception_ptr failure;
    std::mutex failureMutex;
    for (std::size_t i = 0; i < workers; ++i) {
      threads.emplace_back([&] {
        try {
          work();
        } catch (...) {
          std::lock_guard<std::mutex> lock(failureMutex);
          failure = std::current_exception();
        }
      });
    }
    // All workers must finish before the rethrow, because they use locals of this function by
    // reference and destroying a joinable std::thread terminates the program.
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
  }
  result.hasData = hasData;
  if (result.hasData) result.minAltitude = minAltitude;
}

// Takes a frame from the pool, derives the push constants from the tile bounds and, unless
// blending is Full, runs the mapping pass. An empty tile passes through as success without taking
// a frame, so later stages have none to return for it.
bool StitchingPipeline::doMapping(DsmLoadResult&& in, FrameData& out) {
  out.tile = in.tile;
  out.hasData = in.hasData;
  if (!in.hasData) return true;
  FrameData frame;
  if (!m_framePool.tryTake(frame)) {
    QUARN_LOG(log::LogLevel::ERROR) << "No frames available";
    return false;
  }
  // This replaces the whole of out, including the tile and flag set above, which is why both are
  // assigned again.
  out = std::move(frame);
  out.stage = "doMapping";
  out.hasData = true;
  out.dsmBuffer = std::move(in.dsmBuffer);
  out.tile = in.tile;

  const TileInfo& tile = out.tile;
  const double s = static_cast<double>(m_tileSize);
  const double w = tile.width, h = tile.height;
  const double n = m_occlusionTileWindowSize;
  const Eigen::Vector2d p0(tile.bounds.min().x(), tile.bounds.max().y());
  const Eigen::Vector2d p1(tile.bounds.max().x(), tile.bounds.min().y());
  // Maps the tile's upper left corner to (-1, -1) in clip space and scales by m_tileSize, so
  // smaller tiles cover only part of the viewport. With w = 256 and s = 512 the right edge lands
  // at 2 * 256 / 512 - 1 = 0, the middle.
  const Eigen::Matrix3d viewport = getTranslationScalingTransform(
      {p0, p1}, {Eigen::Vector2d(-1, -1), Eigen::Vector2d(2 * w / s - 1, 2 * h / s - 1)});
  // Texture coordinates span the whole DSM window, so the tile starts after floor(n / 2) neighbour
  // blocks. For n = 3 that is 1/3, and a full-size tile ends at 2/3; a half-width one ends at 1/2.
  const double a = std::floor(n / 2) / n;
  const Eigen::Matrix3d texture = getTranslationScalingTransform(
      {p0, p1}, {Eigen::Vector2d(a, a), Eigen::Vector2d(a + (w / s) / n, a + (h / s) / n)});
  PushConstants& pcs = out.pushConstants;
  const auto vx = scaleAndOffset(viewport, 0), vy = scaleAndOffset(viewport, 1);
  pcs.viewportScale = {vx[0], vy[0]};
  pcs.viewportOffset = {vx[1], vy[1]};
  const auto tx = scaleAndOffset(texture, 0), ty = scaleAndOffset(texture, 1);
  pcs.dsmTexScale = {tx[0], ty[0]};
  pcs.dsmTexOffset = {tx[1], ty[1]};
  // Ground units per pixel, which also converts the blend window from pixels to ground units: 51.2
  // units over 512 pixels give 0.1, so a window of 20 becomes 2.0.
  const double pixelSize = (tile.bounds.max().x() - tile.bounds.min().x()) / w;
  pcs.pixelSize = static_cast<float>(pixelSize);
  pcs.minHeight = in.minAltitude;
  pcs.blendWindow = static_cast<float>(m_params.blendWindow * pixelSize);
  // Marks that no image has been mapped into this frame yet. With Full blending, doSampling reads
  // -1 as the cue to run the first transitions.
  out.lastImage = -1;

  // Full blending maps one image at a time, in the sampling stage.
  if (m_params.blendingType == BlendingType::Full) return true;

  vk::CommandBuffer cmd = getCommandBuffer(0);
  if (!recordAndSubmitMappingCommands(cmd, splitIntoRects(out.tile), out, true)) return false;
  if (m_settings.keepTemporaryTiles && !copyTemporaryTiles(cmd, out)) return false;
  // The mapping has been waited for, so the DSM buffer can serve another tile. Resetting the
  // member keeps doSampling from giving it back a second time. Full blending returns earlier and
  // keeps the buffer, since it maps again for each image.
  if (m_groundModelType == GroundModelType::Dsm && out.dsmBuffer.memory) {
    m_dsmBufferPool.giveBack(std::move(out.dsmBuffer));
    out.dsmBuffer = Image::Buffer();
  }
  return true;
}

// Renders the rects one submission at a time, waiting after each, which is what allows one command
// buffer and one fence to be reused. A single rect shares its command buffer with the setup;
// several rects get the setup submitted on its own first. An empty list submits nothing and
// succeeds. Pass init as true only for the first mapping of a frame.
bool StitchingPipeline::recordAndSubmitMappingCommands(vk::CommandBuffer cmd,
                                                       std::vector<vk::Rect2D> const& rects,
                                                       FrameData& frame, bool init) {
  MappingCommand command(m_base, m_groundModelType, m_engine, m_groundMeshGeometry, frame,
                         m_cameraGeometry, m_cameraFirstVertex, cmd);
  const bool single = rects.size() <= 1;
  if (!single) {
    cmd.begin(oneTimeSubmit());
    command.recordSetup();
    cmd.end();
    if (!submitAndWait(cmd, *frame.fence)) {
      setErrorString("Failed to submit mapping init command");
      QUARN_LOG(log::LogLevel::ERROR) << "Failed to submit mapping init command";
      return false;
    }
    cmd.reset();
  }
  for (std::size_t i = 0; i < rects.size(); ++i) {
    vk::Rect2D const& rect = rects[i];
    cmd.begin(oneTimeSubmit());
    if (single) command.recordSetup();
    // Needed once per frame and ahead of its first render. Later rects, and later images under
    // Full blending, continue with the images already transitioned.
    if (init && i == 0) recordFirstMappingTransitions(m_base, cmd, frame.frame);
    const bool last = rect == rects.back();
    command.recordRender(rect, init && last, init);
    // The maps are complete only after the last rect, so they are copied to staging there. The
    // barriers move each map to the transfer layout and back again, leaving it ready as a color
    // attachment for another mapping pass.
    if (last && !m_settings.keepTemporaryTiles) {
      for (std::size_t k = 0; k < frame.nearestMapStaging.size(); ++k) {
        Image& nearest = frame.frame.nearestMap(k);
        recordImageBarrier(m_base, cmd, nearest, MemoryTransition::ColorAttachmentToTransferSrc);
        nearest.copyToBufferCommand(frame.nearestMapStaging[k], cmd, L::eTransferSrcOptimal, false);
        recordImageBarrier(m_base, cmd, nearest, MemoryTransition::TransferSrcToColorAttachment);
      }
    }
    cmd.end();
    if (!submitAndWait(cmd, *frame.fence)) {
      const std::string text =
          std::string("Failed to submit mapping ") + (single ? "full" : "render") + " command";
      setErrorString(text);
      QUARN_LOG(log::LogLevel::ERROR) << text;
      return false;
    }
    cmd.reset();
  }
  return true;
}

// Fills a slot's host-side staging memory with one image layer and its camera data; the copy to
// the GPU is recorded later by the sampling task, which needsUpload requests. On a loader failure
// the pool is closed, so load tasks that can no longer take a slot end with false.
bool StitchingPipeline::loadImage(std::size_t imageId, std::size_t layer, SamplingData& slot) {
  slot.imageId = static_cast<std::int32_t>(imageId);
  slot.layer = layer;
  slot.needsUpload = true;
  const bool ok = m_imageLoader(imageId, layer, slot.imageStaging.layerSize, slot.imageMapping);
  if (!ok) m_samplingDataPool.close();
  std::memcpy(slot.uniformMapping, &m_cameraSamplingData.at(imageId).at(layer),
              sizeof(CameraSamplingData));
  return ok;
}

// Runs a small inner pipeline per tile: load tasks fill slots from m_samplingDataPool, one task
// records and submits the draws, and a last one waits for each fence and returns the slot. Slots
// keep their image after release, which lets a following tile reuse it.
bool StitchingPipeline::doSampling(FrameData&& in, FrameData& out) {
  out = std::move(in);
  if (!out.hasData) return true;
  out.stage = "doSampling";

  using Key = std::pair<std::uint64_t, std::uint64_t>;
  utils::ConcurrentQueue<Key> loadQueue(kUnbounded);
  utils::ConcurrentQueue<SamplingData> loadedQueue(kUnbounded);
  // The limit of 1, unlike the unbounded queues around it, keeps submission from running far ahead
  // of the fence waits.
  utils::ConcurrentQueue<SamplingData> sampledQueue(1);
  utils::ConcurrentQueue<bool> doneQueue(kUnbounded);

  std::vector<std::function<bool(Key&&, SamplingData&)>> loadTasks(
      m_settings.samplingThreads, [this](Key&& key, SamplingData& slot) {
        if (!m_samplingDataPool.take(slot)) return false;
        return loadImage(key.first, key.second, slot);
      });
  FrameData& frame = out;
  std::function<bool(SamplingData&&, SamplingData&)> sampleTask = [this, &frame](
                                                                      SamplingData&& slot,
                                                                      SamplingData& sampled) {
    // Full blending needs the mapping of the image being sampled, so it is redone whenever the
    // image changes; consecutive layers of one image share it. Narrowing cameraIds to this image
    // restricts the mapping to one camera and overwrites the tile's list.
    if (m_params.blendingType == BlendingType::Full && slot.imageId != frame.lastImage) {
      const std::vector<vk::Rect2D> rects = splitIntoRects(frame.tile);
      const std::int32_t previous = frame.lastImage;
      frame.lastImage = slot.imageId;
      frame.tile.cameraIds = {static_cast<std::uint64_t>(slot.imageId)};
      if (!recordAndSubmitMappingCommands(slot.commandBuffer, rects, frame, previous == -1)) {
        m_samplingDataPool.close();
        return false;
      }
    }
    const std::uint32_t firstIndex = m_cameraFirstIndex.at(static_cast<std::size_t>(slot.imageId));
    // Vulkan forbids updating ordinary descriptor sets that pending commands use. These belong to
    // the slot, which returns to the pool only after its fence has signalled.
    m_engine.updateDescriptorSetSampling(m_base, frame.frame, slot.image,
                                         slot.uniformBuffer.buffer(), slot.samplingSets);
    vk::CommandBuffer cmd = slot.commandBuffer;
    cmd.reset();
    cmd.begin(oneTimeSubmit());
    // Order matters here: transition, copy, then transition for shader reads. The buffer barrier
    // makes the camera data visible to the fragment shader before the draw. Resident slots skip
    // this, as their image and uniform buffer are still filled.
    if (slot.needsUpload) {
      recordImageBarrier(m_base, cmd, slot.image, MemoryTransition::UndefinedToTransferDst);
      slot.image.copyFromBufferCommand(slot.imageStaging, cmd, L::eTransferDstOptimal);
      recordImageBarrier(m_base, cmd, slot.image, MemoryTransition::TransferDstToShaderRead);
      cmd.copyBuffer(slot.uniformStaging.buffer(), slot.uniformBuffer.buffer(),
                     vk::BufferCopy(0, 0, slot.uniformStaging.memorySize()));
      recordBufferMemoryBarrier(cmd, slot.uniformBuffer, A::eTransferWrite, A::eShaderRead,
                                S::eTransfer, S::eFragmentShader);
    }
    cmd.setScissor(0, vk::Rect2D({0, 0}, {asU32(std::uint64_t(std::max(0, frame.tile.width))),
                                          asU32(std::uint64_t(std::max(0, frame.tile.height)))}));
    m_engine.samplingCommand(cmd, frame.frame, slot.layer, m_cameraGeometry.vertexBuffer.buffer(),
                             m_cameraGeometry.indexBuffer.buffer(), frame.pushConstants,
                             slot.samplingSets, firstIndex);
    cmd.end();
    // Submits without waiting, so the next slot can be recorded while the GPU draws. The mutex is
    // passed because Vulkan requires access to a queue to be serialized between threads.
    if (!submitCommandBuffer(m_base, cmd, m_queueMutex, *slot.fence)) {
      setErrorString("Failed to submit sampling command");
      QUARN_LOG(log::LogLevel::ERROR) << "Failed to submit sampling command";
      m_samplingDataPool.close();
      return false;
    }
    sampled = std::move(slot);
    return true;
  };
  // The slot goes back only after its fence signals. Released earlier, it could be refilled by a
  // load task while the GPU still reads its staging memory.
  std::function<bool(SamplingData&&, bool&)> releaseTask = [this](SamplingData&& slot,
                                                                  bool& done) {
    try {
      if (m_base.device().waitForFences(*slot.fence, VK_TRUE, kFenceTimeoutNs) ==
          vk::Result::eTimeout) {
        m_samplingDataPool.close();
        return false;
      }
    } catch (vk::SystemError const& e) {
      QUARN_LOG(log::LogLevel::ERROR) << "GPU Sampling failed with: " << e.what();
      setErrorString(toString(e));
      m_samplingDataPool.close();
      return false;
    }
    m_samplingDataPool.giveBack(std::move(slot));
    done = true;
    return true;
  };

  bool failed = false;
  {
    utils::PipelineExecutor sampling({utils::PipelineExecutor::Parallel, "GPU sampling", false},
                                     loadQueue, loadTasks, loadedQueue, sampleTask, sampledQueue,
                                     releaseTask, doneQueue);
    // This set must be complete before anything is pushed, because the sampling task may overwrite
    // the tile's cameraIds. Cameras 4 and 7 with two layers give (4,0), (4,1), (7,0) and (7,1);
    // duplicate ids collapse.
    std::set<Key> needed;
    for (std::uint64_t id : out.tile.cameraIds) {
      for (std::uint64_t layer = 0; layer < m_params.layerCount; ++layer) needed.emplace(id, layer);
    }
    // Image layers still resident from earlier tiles skip loading and upload.
    std::vector<SamplingData> resident;
    // Matching slots are taken out of the free list before any key is queued, so no load task can
    // grab and overwrite them. Erasing the key means a second slot holding the same layer stays
    // free.
    m_samplingDataPool.withFreeItems([&](std::vector<SamplingData>& slots) {
      for (auto it = slots.begin(); it != slots.end();) {
        auto key = needed.find(Key(static_cast<std::uint64_t>(it->imageId), it->layer));
        if (it->imageId >= 0 && key != needed.end()) {
          it->needsUpload = false;
          needed.erase(key);
          resident.push_back(std::move(*it));
          it = slots.erase(it);
        } else {
          ++it;
        }
      }
    });
    for (SamplingData& slot : resident) loadedQueue.push(std::move(slot));
    for (Key const& key : needed) loadQueue.push(Key(key));
    loadQueue.close(false);

    bool done = false;
    while (doneQueue.pop(done)) {
      if (!done) {
        QUARN_LOG(log::LogLevel::NOTICE) << "Sampling for tile " << out.tile.id << " failed";
        failed = true;
      }
    }
    sampling.joinThreads();
    // The release task sets done only on success, so failures inside the tasks are picked up from
    // the executor's flags once its threads have been joined.
    failed = failed || sampling.stopRequested || sampling.errorOccurred;
  }

  // Under Full blending the mapping happened in this stage, so its temporary tiles can be copied
  // only now; the other modes did this in doMapping.
  if (!failed && m_settings.keepTemporaryTiles && m_params.blendingType == BlendingType::Full)
    failed = !copyTemporaryTiles(getCommandBuffer(1), out);
  if (!failed && m_settings.keepTemporaryTiles) {
    vk::CommandBuffer cmd = getCommandBuffer(1);
    cmd.reset();
    cmd.begin(oneTimeSubmit());
    for (std::uint64_t i = 0; i < out.frame.countFor(T::NearestImage); ++i) {
      Image& nearest = out.frame.nearestImage(i);
      recordImageBarrier(m_base, cmd, nearest, MemoryTransition::ColorAttachmentToTransferSrc);
      nearest.copyToBufferCommand(out.nearestImageStaging.at(i), cmd, L::eTransferSrcOptimal, false);
      recordImageBarrier(m_base, cmd, nearest, MemoryTransition::TransferSrcToColorAttachment);
    }
    cmd.end();
    if (!submitCommandBuffer(m_base, cmd, m_queueMutex, *out.fence)) {
      failed = true;
    } else if (m_base.device().waitForFences(*out.fence, VK_TRUE, kFenceTimeoutNs) ==
               vk::Result::eTimeout) {
      throw GpuError("Time out while copying sampling results");
    }
  }
  if (failed) QUARN_LOG(log::LogLevel::ERROR) << "Sampling step failed";
  // Reached on failure as well, so a buffer still held for repeated mapping returns to the pool
  // either way.
  if (out.dsmBuffer.memory) {
    m_dsmBufferPool.giveBack(std::move(out.dsmBuffer));
    out.dsmBuffer = Image::Buffer();
  }
  return !failed;
}

// Blends one layer per submission and waits each time, because the same descriptor sets and
// command buffer are rewritten for the next layer. With three layers, p runs 0, 1, 2 and the
// composite is copied to staging in the pass for p = 2.
bool StitchingPipeline::doBlending(FrameData&& in, TileResults& results) {
  if (!in.hasData) {
    results.clear();
    results.tileId = in.tile.id;
    return true;
  }
  in.stage = "doBlending";
  vk::CommandBuffer cmd = getCommandBuffer(2);
  const vk::Extent2D extent(asU32(std::uint64_t(std::max(0, in.tile.width))),
                            asU32(std::uint64_t(std::max(0, in.tile.height))));
  for (std::uint64_t p = 0; p < m_params.layerCount; ++p) {
    m_engine.updateDescriptorSetBlending(m_base, in.frame, p, in.blendingSets);
    cmd.begin(oneTimeSubmit());
    cmd.setScissor(0, vk::Rect2D({0, 0}, extent));
    m_engine.blendingCommand(cmd, in.frame, p, in.blendingSets);
    if (p + 1 == m_params.layerCount) {
      in.frame.compositeImage().copyToBufferCommand(in.compositeStaging, cmd,
                                                    L::eTransferSrcOptimal, false);
    }
    cmd.end();
    if (!submitAndWait(cmd, *in.fence)) {
      setErrorString("Fail to submit command");
      QUARN_LOG(log::LogLevel::ERROR) << "Fail to submit command";
      return false;
    }
    cmd.reset();
  }
  in.stage = "copyResult";
  results.tileId = in.tile.id;
  results.compositeImage =
      imageFromStagingBuffer(m_base, extent, in.compositeStaging,
                             in.frame.formatFor(T::CompositeImage), m_params.layerCount, 4);
  convertTemporaryTiles(in, results);
  // Has to come last: the composite and the temporary tiles are read from the frame's buffers, and
  // once back in the pool another tile may take them.
  finalizeFrame(std::move(in));
  return true;
}

void StitchingPipeline::finalizeFrame(FrameData&& frame) {
  QUARN_LOG(log::LogLevel::NOTICE) << "Finished block " << frame.tile.id;
  m_framePool.giveBack(std::move(frame));
}

// Finishing step when blending is left to the CPU: it converts the temporary tiles and returns the
// frame, without producing a composite image.
bool StitchingPipeline::frameDataToResults(FrameData&& frame, TileResults& results) {
  if (!frame.hasData) {
    results.clear();
    results.tileId = frame.tile.id;
    return true;
  }
  frame.stage = "copyResult";
  results.tileId = frame.tile.id;
  convertTemporaryTiles(frame, results);
  finalizeFrame(std::move(frame));
  return true;
}

// Runs the three GPU stages back to back on the calling thread, moving the frame from one to the
// next and stopping at the first failure.
bool StitchingPipeline::sequential(DsmLoadResult&& in, TileResults& results) {
  FrameData mapped;
  if (!doMapping(std::move(in), mapped)) return false;
  FrameData sampled;
  if (!doSampling(std::move(mapped), sampled)) return false;
  if (m_params.blendOnCpu) return frameDataToResults(std::move(sampled), results);
  return doBlending(std::move(sampled), results);
}

// Turns a Vulkan exception into the stored error string and a false result. Other exception types
// pass through to whoever runs the callable.
template <typename Body>
bool StitchingPipeline::guarded(Body&& body) {
  try {
    return body();
  } catch (vk::SystemError const& e) {
    setErrorString(toString(e));
    return false;
  }
}

// Like the other callables below, this captures the raw this pointer, so the pipeline object must
// outlive it.
std::function<bool(TileInfo&&, DsmLoadResult&)> StitchingPipeline::loadDsmFunction() {
  return [this](TileInfo&& tile, DsmLoadResult& out) {
    return guarded([&] { return loadDsm(tile, out); });
  };
}

std::function<bool(DsmLoadResult&&, FrameData&)> StitchingPipeline::doMappingFunction() {
  return [this](DsmLoadResult&& in, FrameData& out) {
    return guarded([&] { return doMapping(std::move(in), out); });
  };
}

std::function<bool(FrameData&&, FrameData&)> StitchingPipeline::doSamplingFunction() {
  return [this](FrameData&& in, FrameData& out) {
    return guarded([&] { return doSampling(std::move(in), out); });
  };
}

std::function<bool(FrameData&&, TileResults&)> StitchingPipeline::doBlendingFunction() {
  // The choice is made when the callable is built, whereas sequential checks blendOnCpu for every
  // tile.
  if (m_params.blendOnCpu) {
    return [this](FrameData&& in, TileResults& out) {
      return guarded([&] { return frameDataToResults(std::move(in), out); });
    };
  }
  return [this](FrameData&& in, TileResults& out) {
    return guarded([&] { return doBlending(std::move(in), out); });
  };
}

std::function<bool(DsmLoadResult&&, TileResults&)> StitchingPipeline::doGpuSequentialFunction() {
  return [this](DsmLoadResult&& in, TileResults& out) {
    return guarded([&] { return sequential(std::move(in), out); });
  };
}

}  // namespace quarn::vulkan
