/*
 * Drives the stitching engine over a single tile and reads the results back to host memory. The
 * constructor uploads the camera records and one quad per camera, and the ground comes from setDsm
 * or setMesh. After that, map fills the nearest-camera attachments, sample draws one camera's
 * picture into the frame, and blend produces a composite layer. These passes share one frame,
 * whose image layouts carry over from call to call, so the first map must be made with init set,
 * before any sampling, blending or reading of attachments. A DSM window is only staged by setDsm
 * and reaches the GPU with the next buildPyramid or map.
 */
#include "Meridane/quarnvulkan/testing/TileRenderer.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"
#include "Meridane/quarnvulkan/testing/Commands.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quarn::vulkan::testing {

namespace {

using T = AttachmentType;
using Usage = vk::BufferUsageFlagBits;
using A = vk::AccessFlagBits;
using S = vk::PipelineStageFlagBits;

constexpr vk::MemoryPropertyFlags kDeviceLocal = vk::MemoryPropertyFlagBits::eDeviceLocal;

// A device buffer filled from host memory by a copy recorded into `cmd`; the staging twin
// is kept by the caller until the copy has run.
Buffer deviceBuffer(VulkanBase& base, void const* data, std::size_t bytes,
                    vk::BufferUsageFlags usage, Buffer& staging) {
  // The transfer-destination usage is added here, so callers name only the final use. The contents
  // are undefined until the caller has recorded and submitted the copy from `staging`.
  Buffer buffer(base, bytes, usage | Usage::eTransferDst, kDeviceLocal);
  staging = buffer.createStagingBuffer(base, Usage::eTransferSrc);
  buffer.copyToStagingBuffer(base, staging, data);
  return buffer;
}

// Copies as many bytes as the destination holds, so `from` must be at least that large. The
// barrier makes the written data visible to the given access and stage; without it a later draw in
// the same command buffer could read the buffer before the copy has finished.
void recordCopy(vk::CommandBuffer cmd, Buffer& from, Buffer& to, vk::AccessFlagBits access,
                vk::PipelineStageFlagBits stage) {
  cmd.copyBuffer(from.buffer(), to.buffer(), vk::BufferCopy(0, 0, to.memorySize()));
  recordBufferMemoryBarrier(cmd, to, A::eTransferWrite, access, S::eTransfer, stage);
}

// Takes the scale from the diagonal and the offset from the third column of a transform without
// rotation, narrowing to float only here so that the transform itself is worked out in double.
std::array<float, 2> pair(Eigen::Matrix3d const& t, int row) {
  return {static_cast<float>(t(row, row)), static_cast<float>(t(row, 2))};
}

}  // namespace

// Derives the two ground-to-GPU mappings of a tile, one to clip space and one to the DSM texture,
// each as a scale and an offset per axis.
PushConstants tilePushConstants(Eigen::Vector2d const& minimum, Eigen::Vector2d const& maximum,
                                int width, int height, std::uint64_t tileSize,
                                std::uint32_t windowTiles, float minHeight, double blendWindowPx) {
  // The first corner has the smallest x and the largest y, because image rows run down while
  // ground y runs up. This makes the y scales negative.
  const Eigen::Vector2d p0(minimum.x(), maximum.y());
  const Eigen::Vector2d p1(maximum.x(), minimum.y());
  const double s = static_cast<double>(tileSize);
  // A tile smaller than the frame fills only its upper left part: with a width of 192 on a
  // tileSize of 256 the right edge lies at 2 * 192 / 256 - 1 = 0.5 instead of 1.
  const Eigen::Matrix3d viewport = getTranslationScalingTransform(
      {p0, p1}, {Eigen::Vector2d(-1, -1), Eigen::Vector2d(2 * width / s - 1, 2 * height / s - 1)});
  const double n = windowTiles;
  // Texture coordinate where the middle tile of the DSM window begins. For 3 window tiles it is 1
  // / 3, and a tile of 192 pixels out of 256 ends at 1 / 3 + 0.75 / 3, about 0.583. For a single
  // tile it is 0. windowTiles must not be zero, since it is a divisor.
  const double a = std::floor(n / 2) / n;
  const Eigen::Matrix3d texture = getTranslationScalingTransform(
      {p0, p1}, {Eigen::Vector2d(a, a), Eigen::Vector2d(a + width / s / n, a + height / s / n)});
  PushConstants pcs;
  const auto [sx, ox] = pair(viewport, 0);
  const auto [sy, oy] = pair(viewport, 1);
  pcs.viewportScale = {sx, sy};
  pcs.viewportOffset = {ox, oy};
  const auto [tx, ux] = pair(texture, 0);
  const auto [ty, uy] = pair(texture, 1);
  pcs.dsmTexScale = {tx, ty};
  pcs.dsmTexOffset = {ux, uy};
  // Taken from the x extent alone, so the tile is expected to have square pixels. The blend window
  // is scaled by it from pixels to ground units: 8 pixels of 0.5 become 4.
  const double pixelSize = (maximum.x() - minimum.x()) / width;
  pcs.pixelSize = static_cast<float>(pixelSize);
  pcs.minHeight = minHeight;
  pcs.blendWindow = static_cast<float>(blendWindowPx * pixelSize);
  return pcs;
}

// Caps the requested pyramid depth at what the engine supports, then creates the descriptor sets
// and uploads all camera data in one submission.
TileRenderer::TileRenderer(VulkanBase& base, StitchingEngine& engine,
                           std::vector<GpuCamera> cameras, std::uint32_t dsmSide,
                           std::uint64_t dsmLevels)
    : m_base(base),
      m_engine(engine),
      m_cameras(std::move(cameras)),
      m_dsmLevels(std::min(dsmLevels, engine.occlusionPyramidLevels())),
      m_pool(engine.createDescriptorPool(base, {1, 1, 1, 1})),
      m_frame(engine.createFrame(base)) {
  if (engine.groundModelType() == GroundModelType::Dsm) {
    using U = vk::ImageUsageFlagBits;
    // One mip level more than the pyramid has steps, since level 0 holds the DSM itself. Storage
    // usage lets the compute passes write the levels, and transfer usage serves both the upload
    // and dsmLevel.
    m_dsm = Image(base, vk::Format::eR32Sfloat, {dsmSide, dsmSide}, 1, m_dsmLevels + 1,
                  Image::Properties{U::eTransferSrc | U::eTransferDst | U::eSampled | U::eStorage});
  }
  // One group of sets is requested from each call below, so only the first is taken; an empty
  // result becomes an empty list.
  auto first = [](std::vector<std::vector<vk::DescriptorSet>>&& groups) {
    return groups.empty() ? std::vector<vk::DescriptorSet>{} : std::move(groups[0]);
  };
  m_occlusionSets = first(engine.createDescriptorSetsOcclusion(base, *m_pool, 1));
  // Keeps one set per pyramid step in use. The min stops the resize from growing the list with
  // null sets.
  m_occlusionSets.resize(std::min<std::size_t>(m_occlusionSets.size(), m_dsmLevels));
  m_mappingSets = first(engine.createDescriptorSetsMapping(base, *m_pool, 1));
  m_samplingSets = first(engine.createDescriptorSetsSampling(base, *m_pool, 1));
  m_blendingSets = first(engine.createDescriptorSetsBlending(base, *m_pool, 1));

  std::vector<CameraMappingData> records;
  std::vector<CameraVertex> vertices(4 * m_cameras.size());
  std::vector<std::uint32_t> indices;
  for (std::size_t k = 0; k < m_cameras.size(); ++k) {
    VertexInitData& v = m_cameras[k].vertex;
    // k is the camera's position in the storage buffer, while cameraIndex is the caller's own
    // number for it. The two may differ, so both are passed on to the vertices.
    v.indexToCameraInBuffer = k;
    v.cameraIndex = m_cameras[k].mapping.cameraIndex;
    records.push_back(m_cameras[k].mapping);
    setVerticesForCamera(vertices.begin() + 4 * k, v.cameraIndex, k, v.center, v.orientation,
                         v.focalLength, v.imageSize);
    // Each camera owns four consecutive vertices, so camera 2 uses vertices 8 to 11. map and
    // sample rely on this layout.
    for (std::uint32_t q : kCameraQuadIndices) indices.push_back(asU32(4 * k + q));
  }
  // Declared outside the lambda because the copies read these buffers when the commands run, not
  // when they are recorded.
  Buffer cameraStaging, vertexStaging, indexStaging;
  m_cameraBuffer = deviceBuffer(base, records.data(), records.size() * sizeof(CameraMappingData),
                                Usage::eStorageBuffer, cameraStaging);
  m_cameraGeometry.vertexBuffer =
      deviceBuffer(base, vertices.data(), vertices.size() * sizeof(CameraVertex),
                   Usage::eVertexBuffer, vertexStaging);
  m_cameraGeometry.indexBuffer =
      deviceBuffer(base, indices.data(), indices.size() * 4, Usage::eIndexBuffer, indexStaging);
  m_cameraGeometry.indexCount = indices.size();
  submit([&](vk::CommandBuffer cmd) {
    recordCopy(cmd, cameraStaging, m_cameraBuffer, A::eShaderRead, S::eVertexShader);
    recordCopy(cmd, vertexStaging, m_cameraGeometry.vertexBuffer, A::eVertexAttributeRead,
               S::eVertexInput);
    recordCopy(cmd, indexStaging, m_cameraGeometry.indexBuffer, A::eIndexRead, S::eVertexInput);
  });

  m_engine.updateDescriptorSetOcclusion(base, m_dsm, m_occlusionSets);
  m_engine.updateDescriptorSetMapping(base, m_frame, m_dsm, m_cameraBuffer, m_mappingSets);
  // Layer 0 is just the starting choice, as blend rewrites these sets for its own layer. The
  // sampling sets are left unwritten here because sample binds a new source image and uniform
  // buffer on each call.
  m_engine.updateDescriptorSetBlending(base, m_frame, 0, m_blendingSets);
}

TileRenderer::~TileRenderer() = default;

// Callers read staging buffers and let local ones go as soon as this returns, so they depend on
// the commands having completed by then.
void TileRenderer::submit(std::function<void(vk::CommandBuffer)> const& record) {
  submitOnce(m_base, record);
}

// Replaces the ground mesh that map draws when the engine's ground model is not a DSM. The index
// count is kept beside the buffers because the draw needs it.
void TileRenderer::setMesh(std::vector<GroundMeshVertex> const& vertices,
                           std::vector<std::uint32_t> const& indices) {
  Buffer vertexStaging, indexStaging;
  m_meshGeometry.vertexBuffer =
      deviceBuffer(m_base, vertices.data(), vertices.size() * sizeof(GroundMeshVertex),
                   Usage::eVertexBuffer, vertexStaging);
  m_meshGeometry.indexBuffer =
      deviceBuffer(m_base, indices.data(), indices.size() * 4, Usage::eIndexBuffer, indexStaging);
  m_meshGeometry.indexCount = indices.size();
  submit([&](vk::CommandBuffer cmd) {
    recordCopy(cmd, vertexStaging, m_meshGeometry.vertexBuffer, A::eVertexAttributeRead,
               S::eVertexInput);
    recordCopy(cmd, indexStaging, m_meshGeometry.indexBuffer, A::eIndexRead, S::eVertexInput);
  });
}

// Only stages the window, which must hold exactly one float per texel of level 0. The pending flag
// makes the next map record the upload, unless buildPyramid does so first.
void TileRenderer::setDsm(std::vector<float> const& window) {
  if (window.size() != std::size_t(m_dsm.extent2D().width) * m_dsm.extent2D().height) {
    throw GpuError("DSM window of the wrong size");
  }
  m_dsmUpload = m_dsm.createStagingBuffer(m_base, QueueType::Graphics, true);
  writeLayer(m_base, m_dsmUpload, 0, window.data(), window.size() * sizeof(float));
  m_dsmPending = true;
}

// Uploads the staged window in a submission of its own, so that levels can be read without
// mapping. It does not look at the pending flag, so setDsm must have been called before; clearing
// the flag keeps map from repeating the work.
void TileRenderer::buildPyramid() {
  submit([&](vk::CommandBuffer cmd) { recordDsmSetup(cmd); });
  m_dsmPending = false;
}

void TileRenderer::recordDsmSetup(vk::CommandBuffer cmd) {
  // Starting from the undefined layout discards the old texels, which is fine because the upload
  // replaces level 0 and the levels above are computed anew.
  m_dsm.recordImageMemoryBarrier(m_base, cmd, {}, A::eTransferWrite, vk::ImageLayout::eUndefined,
                                 vk::ImageLayout::eTransferDstOptimal, QueueType::Graphics,
                                 QueueType::Graphics, 0, 0, S::eTopOfPipe, S::eTransfer);
  m_dsm.copyFromBufferCommand(m_dsmUpload, cmd, vk::ImageLayout::eTransferDstOptimal);
  const std::uint64_t levels = m_dsmLevels;
  // Without pyramid levels there is no compute pass, so the image goes straight from the upload to
  // the layout for shader reads.
  if (levels == 0) {
    recordImageBarrier(m_base, cmd, m_dsm, MemoryTransition::TransferDstToShaderRead);
    return;
  }
  // The first reduction reads level 0 in a compute shader, so the upload has to be finished and
  // visible to that stage. The barrier after the reductions does the same for the fragment stage
  // of the mapping pass.
  m_dsm.recordImageMemoryBarrier(m_base, cmd, A::eTransferWrite, A::eShaderRead,
                                 vk::ImageLayout::eTransferDstOptimal,
                                 vk::ImageLayout::eShaderReadOnlyOptimal, QueueType::Graphics,
                                 QueueType::Graphics, 0, 0, S::eTransfer, S::eComputeShader);
  m_engine.occlusionCommand(m_base, cmd, m_occlusionSets, m_dsm, levels);
  recordImageBarrier(m_base, cmd, m_dsm, MemoryTransition::ComputeWriteToFragmentRead);
}

// Draws the quads of the listed cameras in list order. The entries are positions in the
// constructor's camera list, not camera indices, and each is turned into indices into the shared
// vertex buffer.
void TileRenderer::map(PushConstants const& pcs, std::vector<std::size_t> const& cameras,
                       bool init) {
  std::vector<std::uint32_t> indices;
  for (std::size_t camera : cameras) {
    for (std::uint32_t q : kCameraQuadIndices) indices.push_back(asU32(4 * camera + q));
  }
  Buffer indexStaging;
  Buffer indexBuffer =
      deviceBuffer(m_base, indices.data(), indices.size() * 4, Usage::eIndexBuffer, indexStaging);
  const bool dsm = m_engine.groundModelType() == GroundModelType::Dsm;
  submit([&](vk::CommandBuffer cmd) {
    // The order within this command buffer matters: attachments need their layouts and the DSM its
    // levels before the mapping draws use them, and the index copy must come before the draw that
    // reads it.
    if (init) recordFirstMappingTransitions(m_base, cmd, m_frame);
    if (dsm && m_dsmPending) recordDsmSetup(cmd);
    recordCopy(cmd, indexStaging, indexBuffer, A::eIndexRead, S::eVertexInput);
    const std::uint32_t side = asU32(m_engine.tileSize());
    cmd.setScissor(0, vk::Rect2D({0, 0}, {side, side}));
    if (dsm) {
      m_engine.mappingCommand(cmd, m_frame, m_cameraGeometry.vertexBuffer.buffer(),
                              indexBuffer.buffer(), pcs, m_mappingSets, indices.size(),
                              std::nullopt, init);
    } else {
      m_engine.mappingCommandMesh(cmd, m_frame, m_cameraGeometry.vertexBuffer.buffer(),
                                  indexBuffer.buffer(), m_meshGeometry.vertexBuffer.buffer(),
                                  m_meshGeometry.indexBuffer.buffer(), pcs, m_mappingSets,
                                  indices.size(), m_meshGeometry.indexCount, std::nullopt, init);
    }
    // The first pass also zeroes the images that sampling writes to, so nothing is left over from
    // undefined memory. Later passes with init false keep what has been sampled. The accumulated
    // weight is cleared only in frames that have it.
    if (init) {
      for (std::uint64_t i = 0; i < m_frame.countFor(T::NearestImage); ++i) {
        clearColorImage(m_base, cmd, m_frame.nearestImage(i), vk::ClearColorValue());
      }
      if (m_frame.contains(T::AccumulatedBlendWeight)) {
        clearColorImage(m_base, cmd, m_frame.attachment(T::AccumulatedBlendWeight, 0),
                        vk::ClearColorValue());
      }
    }
  });
  m_dsmPending = false;
}

// Draws one camera's picture into the given layer. `pixels` must be tightly packed in the
// composite's format, with width * height * pixelSizeInBytes bytes, and a `camera` beyond the list
// makes at() throw std::out_of_range.
void TileRenderer::sample(std::size_t camera, std::uint64_t layer, void const* pixels,
                          std::uint32_t width, std::uint32_t height, PushConstants const& pcs) {
  using U = vk::ImageUsageFlagBits;
  const vk::Format format = m_frame.formatFor(T::CompositeImage);
  Image source(m_base, format, {width, height}, 1,
               Image::Properties{U::eTransferDst | U::eSampled});
  Image::Buffer sourceStaging = source.createStagingBuffer(m_base, QueueType::Graphics, false);
  writeLayer(m_base, sourceStaging, 0, pixels,
             std::size_t(width) * height * source.pixelSizeInBytes());
  Buffer uniformStaging;
  Buffer uniform = deviceBuffer(m_base, &m_cameras.at(camera).sampling, sizeof(CameraSamplingData),
                                Usage::eUniformBuffer, uniformStaging);
  // The sets refer to local objects that end with this call, so they must be rewritten before each
  // sampling submission.
  m_engine.updateDescriptorSetSampling(m_base, m_frame, source, uniform.buffer(), m_samplingSets);
  submit([&](vk::CommandBuffer cmd) {
    recordImageBarrier(m_base, cmd, source, MemoryTransition::UndefinedToTransferDst);
    source.copyFromBufferCommand(sourceStaging, cmd, vk::ImageLayout::eTransferDstOptimal);
    recordImageBarrier(m_base, cmd, source, MemoryTransition::TransferDstToShaderRead);
    recordCopy(cmd, uniformStaging, uniform, A::eShaderRead, S::eFragmentShader);
    const std::uint32_t side = asU32(m_engine.tileSize());
    cmd.setScissor(0, vk::Rect2D({0, 0}, {side, side}));
    // The last argument skips the quads of earlier cameras in the constructor's index buffer. The
    // order given to map plays no part here.
    m_engine.samplingCommand(cmd, m_frame, layer, m_cameraGeometry.vertexBuffer.buffer(),
                             m_cameraGeometry.indexBuffer.buffer(), pcs, m_samplingSets,
                             camera * kCameraQuadIndices.size());
  });
}

// Blends one layer and returns its raw bytes in the composite's format. The sets are switched to
// the layer before recording starts, since they must not change while the commands are in use.
std::vector<std::uint8_t> TileRenderer::blend(std::uint64_t layer) {
  m_engine.updateDescriptorSetBlending(m_base, m_frame, layer, m_blendingSets);
  Image& composite = m_frame.compositeImage();
  Image::Buffer staging = composite.createStagingBuffer(m_base, QueueType::Graphics, false);
  submit([&](vk::CommandBuffer cmd) {
    const std::uint32_t side = asU32(m_engine.tileSize());
    cmd.setScissor(0, vk::Rect2D({0, 0}, {side, side}));
    m_engine.blendingCommand(cmd, m_frame, layer, m_blendingSets);
    // No barrier is recorded before this copy: it counts on blendingCommand leaving the composite
    // in the transfer source layout.
    composite.copyToBufferCommand(staging, cmd, vk::ImageLayout::eTransferSrcOptimal, false);
  });
  return readLayer(m_base, staging, layer, staging.layerSize);
}

// Copies the image out and returns the bytes of one layer, including its smaller levels when
// `mips` is set. The image must be in the colour attachment layout on entry and is put back into
// it, so further passes can follow.
std::vector<std::uint8_t> TileRenderer::readAttachment(Image& image, std::uint64_t layer,
                                                       bool mips) {
  Image::Buffer staging = image.createStagingBuffer(m_base, QueueType::Graphics, mips);
  submit([&](vk::CommandBuffer cmd) {
    recordImageBarrier(m_base, cmd, image, MemoryTransition::ColorAttachmentToTransferSrc);
    image.copyToBufferCommand(staging, cmd, vk::ImageLayout::eTransferSrcOptimal, mips);
    recordImageBarrier(m_base, cmd, image, MemoryTransition::TransferSrcToColorAttachment);
  });
  return readLayer(m_base, staging, layer, staging.layerSize);
}

// Reinterprets raw bytes as `count` values. `bytes` must hold at least count * sizeof(Value)
// bytes; copying avoids any alignment or aliasing trouble.
template <typename Value>
std::vector<Value> valuesOf(std::vector<std::uint8_t> const& bytes, std::size_t count) {
  std::vector<Value> values(count);
  std::memcpy(values.data(), bytes.data(), count * sizeof(Value));
  return values;
}

// Returns tileSize * tileSize camera indices for one rank. The whole frame is returned, even where
// the tile covers only part of it.
std::vector<std::int32_t> TileRenderer::nearestMap(std::uint64_t rank) {
  const std::size_t pixels = m_engine.tileSize() * m_engine.tileSize();
  return valuesOf<std::int32_t>(readAttachment(m_frame.nearestMap(rank), 0, false), pixels);
}

std::vector<std::uint16_t> TileRenderer::blendWeight(std::uint64_t rank) {
  const std::size_t pixels = m_engine.tileSize() * m_engine.tileSize();
  return valuesOf<std::uint16_t>(readAttachment(m_frame.blendWeight(rank), 0, false), pixels);
}

std::vector<std::uint8_t> TileRenderer::nearestImage(std::uint64_t rank, std::uint64_t layer) {
  return readAttachment(m_frame.nearestImage(rank), layer, false);
}

std::vector<float> TileRenderer::accumulatedWeight(std::uint64_t layer) {
  const std::size_t pixels = m_engine.tileSize() * m_engine.tileSize();
  return valuesOf<float>(
      readAttachment(m_frame.attachment(T::AccumulatedBlendWeight, 0), layer, false), pixels);
}

// Reads back the full mip chain and cuts one level out of it. `level` must not exceed the number
// of pyramid levels, and the DSM must already have been uploaded by buildPyramid or map, because
// the first barrier expects the shader read layout.
std::vector<float> TileRenderer::dsmLevel(std::uint64_t level) {
  Image::Buffer staging = m_dsm.createStagingBuffer(m_base, QueueType::Graphics, true);
  using L = vk::ImageLayout;
  submit([&](vk::CommandBuffer cmd) {
    m_dsm.recordImageMemoryBarrier(m_base, cmd, A::eShaderWrite, A::eTransferRead,
                                   L::eShaderReadOnlyOptimal, L::eTransferSrcOptimal,
                                   QueueType::Graphics, QueueType::Graphics, S::eComputeShader,
                                   S::eTransfer);
    m_dsm.copyToBufferWithMipMapsCommand(staging, cmd, L::eTransferSrcOptimal);
    // Returns the image to the layout the mapping pass samples from, so reading a level does not
    // disturb later passes.
    m_dsm.recordImageMemoryBarrier(m_base, cmd, A::eTransferRead, A::eShaderRead,
                                   L::eTransferSrcOptimal, L::eShaderReadOnlyOptimal,
                                   QueueType::Graphics, QueueType::Graphics, S::eTransfer,
                                   S::eFragmentShader);
  });
  const std::vector<float> chain =
      valuesOf<float>(readLayer(m_base, staging, 0, staging.layerSize), staging.layerSize / 4);
  // Levels lie one after another without gaps, each half as wide and high as the one before but at
  // least 1. For a side of 8, level 0 takes 64 floats, level 1 starts at 64 with 16, and level 2
  // starts at 80 with 4.
  std::size_t offset = 0;
  for (std::uint64_t m = 0;; ++m) {
    const std::size_t w = std::max<std::size_t>(1, m_dsm.extent2D().width >> m);
    const std::size_t h = std::max<std::size_t>(1, m_dsm.extent2D().height >> m);
    if (m == level)
      return std::vector<float>(chain.begin() + offset, chain.begin() + offset + w * h);
    offset += w * h;
  }
}

}  // namespace quarn::vulkan::testing
