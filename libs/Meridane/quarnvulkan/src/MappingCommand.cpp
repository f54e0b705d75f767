/*
 * Records the uploads, barriers and mapping draws for one tile into a borrowed command buffer.
 * Construction builds the tile's index list, recordSetup brings geometry, indices and the DSM to
 * the device, and recordRender draws from those same buffers, so its commands have to run after
 * those of the setup. The ground model type picks the branch in both steps. Nothing is submitted
 * here: the staging buffers and everything behind the references must stay alive until the GPU has
 * run the commands.
 */
#include "Meridane/quarnvulkan/src/MappingCommand.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

#include <cstring>

namespace quarn::vulkan {

namespace {
using A = vk::AccessFlagBits;
using S = vk::PipelineStageFlagBits;
}  // namespace

// m_cameraVertexIndices is declared last in the class, so the references that
// getCameraVertexIndices reads are already bound when it runs. Declaring it above m_frameData or
// m_cameraFirstVertex would break that.
MappingCommand::MappingCommand(VulkanBase& base, GroundModelType type, StitchingEngine& engine,
                               MeshGeometryData& meshGeometry, FrameData& frameData,
                               CameraGeometriesData& cameraGeometries,
                               std::unordered_map<std::size_t, std::uint32_t> const& cameraFirstVertex,
                               vk::CommandBuffer& commandBuffer)
    : m_base(base),
      m_groundModelType(type),
      m_engine(engine),
      m_meshGeometry(meshGeometry),
      m_frameData(frameData),
      m_cameraGeometries(cameraGeometries),
      m_cameraFirstVertex(cameraFirstVertex),
      m_commandBuffer(commandBuffer),
      m_cameraVertexIndices(getCameraVertexIndices()) {}

// Shifts the shared quad pattern by the first vertex of each camera: with a first vertex of 8, a
// pattern entry of 2 becomes 10. The order of cameraIds is kept, and a camera listed twice gets
// its quad twice.
std::vector<std::uint32_t> MappingCommand::getCameraVertexIndices() const {
  std::vector<std::uint32_t> indices;
  indices.reserve(kCameraQuadIndices.size() * m_frameData.tile.cameraIds.size());
  for (std::uint64_t camera : m_frameData.tile.cameraIds) {
    const std::uint32_t first = m_cameraFirstVertex.at(camera);
    for (std::uint32_t q : kCameraQuadIndices) indices.push_back(first + q);
  }
  return indices;
}

void MappingCommand::initGeometry(GeometryData& geometry) {
  // Marks the copy as recorded, not as finished: later recordings skip the upload and rely on this
  // one running before them.
  geometry.uploaded = true;
  m_commandBuffer.copyBuffer(geometry.vertexStaging.buffer(), geometry.vertexBuffer.buffer(),
                             vk::BufferCopy(0, 0, geometry.vertexBuffer.memorySize()));
  m_commandBuffer.copyBuffer(geometry.indexStaging.buffer(), geometry.indexBuffer.buffer(),
                             vk::BufferCopy(0, 0, geometry.indexBuffer.memorySize()));
  // The draws that read these buffers may follow in the same command buffer, so vertex input has
  // to wait until the copies are written.
  recordBufferMemoryBarrier(m_commandBuffer, geometry.indexBuffer, A::eTransferWrite,
                            A::eIndexRead, S::eTransfer, S::eVertexInput);
  recordBufferMemoryBarrier(m_commandBuffer, geometry.vertexBuffer, A::eTransferWrite,
                            A::eVertexAttributeRead, S::eTransfer, S::eVertexInput);
}

void MappingCommand::copyCameraGeometryToDevice(std::vector<std::uint32_t> const& indices) {
  const std::size_t bytes = indices.size() * sizeof(std::uint32_t);
  // Vulkan also forbids mapping or copying zero bytes, so an empty list must stop here.
  if (bytes == 0) return;  // a tile without cameras draws nothing
  vk::Device device = m_base.device();
  void* mapped = device.mapMemory(m_frameData.cameraIndexStaging.memory(), 0, bytes);
  std::memcpy(mapped, indices.data(), bytes);
  device.unmapMemory(m_frameData.cameraIndexStaging.memory());
  // The copy reads the staging buffer when the command buffer runs, so its contents must stay
  // untouched until then.
  m_commandBuffer.copyBuffer(m_frameData.cameraIndexStaging.buffer(),
                             m_frameData.cameraIndexBuffer.buffer(), vk::BufferCopy(0, 0, bytes));
  recordBufferMemoryBarrier(m_commandBuffer, m_frameData.cameraIndexBuffer, A::eTransferWrite,
                            A::eIndexRead, S::eTransfer, S::eVertexInput);
}

void MappingCommand::recordSetup() {
  if (!m_cameraGeometries.uploaded) initGeometry(m_cameraGeometries);
  if (m_groundModelType == GroundModelType::Mesh && !m_meshGeometry.uploaded) {
    initGeometry(m_meshGeometry);
  }
  copyCameraGeometryToDevice(m_cameraVertexIndices);
  if (m_groundModelType == GroundModelType::Dsm) recordDsmSetup();
}

void MappingCommand::recordDsmSetup() {
  using L = vk::ImageLayout;
  Image& dsm = m_frameData.dsmImage;
  // Starting from eUndefined discards the old contents, and the empty source access waits for no
  // earlier work, so previous use of the image must already be over.
  dsm.recordImageMemoryBarrier(m_base, m_commandBuffer, {}, A::eTransferWrite, L::eUndefined,
                               L::eTransferDstOptimal, QueueType::Graphics, QueueType::Graphics, 0,
                               0, S::eTopOfPipe, S::eTransfer);
  dsm.copyFromBufferCommand(m_frameData.dsmBuffer, m_commandBuffer, L::eTransferDstOptimal);
  const std::uint64_t levels = m_engine.occlusionPyramidLevels();
  if (levels == 0) {
    recordImageBarrier(m_base, m_commandBuffer, dsm, MemoryTransition::TransferDstToShaderRead);
    return;
  }
  // With a pyramid to build, the first reader of the copied image is a compute shader, so the
  // barrier targets that stage.
  dsm.recordImageMemoryBarrier(m_base, m_commandBuffer, A::eTransferWrite, A::eShaderRead,
                               L::eTransferDstOptimal, L::eShaderReadOnlyOptimal,
                               QueueType::Graphics, QueueType::Graphics, 0, 0, S::eTransfer,
                               S::eComputeShader);
  m_engine.occlusionCommand(m_base, m_commandBuffer, m_frameData.occlusionSets, dsm, levels);
  recordImageBarrier(m_base, m_commandBuffer, dsm, MemoryTransition::ComputeWriteToFragmentRead);
}

void MappingCommand::recordRender(vk::Rect2D const& rect, bool clearNearestImages, bool clear) {
  if (m_groundModelType == GroundModelType::Dsm) {
    recordMappingCommandForDsm(m_cameraVertexIndices, rect, clear);
  } else {
    recordMappingCommandForMesh(m_cameraVertexIndices, rect, clear);
  }
  if (!clearNearestImages) return;
  Frame& frame = m_frameData.frame;
  for (std::uint64_t i = 0; i < frame.countFor(AttachmentType::NearestMap); ++i) {
    Image& image = frame.nearestImage(i);
    // Vulkan allows vkCmdClearColorImage only outside a render pass, so these clears come after
    // the mapping call.
    recordImageBarrier(m_base, m_commandBuffer, image, MemoryTransition::UndefinedToTransferDst);
    m_commandBuffer.clearColorImage(image.image(), vk::ImageLayout::eTransferDstOptimal,
                                    vk::ClearColorValue(), image.subresourceRange());
    recordImageBarrier(m_base, m_commandBuffer, image,
                       MemoryTransition::TransferDstToColorAttachment);
  }
  // SampleRenderSubpass can add its output to what this attachment holds, so the sum has to start
  // from zero.
  if (frame.contains(AttachmentType::AccumulatedBlendWeight)) {
    clearColorImage(m_base, m_commandBuffer, frame.attachment(AttachmentType::AccumulatedBlendWeight, 0),
                    vk::ClearColorValue());
  }
}

void MappingCommand::recordMappingCommandForDsm(std::vector<std::uint32_t> const& indices,
                                                vk::Rect2D const& rect, bool clear) {
  m_commandBuffer.setScissor(0, rect);
  // The count is in indices, not cameras; for a tile without cameras it is 0 and the call is still
  // made.
  m_engine.mappingCommand(m_commandBuffer, m_frameData.frame,
                          m_cameraGeometries.vertexBuffer.buffer(),
                          m_frameData.cameraIndexBuffer.buffer(), m_frameData.pushConstants,
                          m_frameData.mappingSets, indices.size(), rect, clear);
}

// Unlike the DSM path, the scissor spans the whole tile here, and `rect` is only handed on to
// mappingCommandMesh.
void MappingCommand::recordMappingCommandForMesh(std::vector<std::uint32_t> const& indices,
                                                 vk::Rect2D const& rect, bool clear) {
  const vk::Rect2D tile({0, 0}, {asU32(static_cast<std::uint64_t>(m_frameData.tile.width)),
                                 asU32(static_cast<std::uint64_t>(m_frameData.tile.height))});
  m_commandBuffer.setScissor(0, tile);
  m_engine.mappingCommandMesh(m_commandBuffer, m_frameData.frame,
                              m_cameraGeometries.vertexBuffer.buffer(),
                              m_frameData.cameraIndexBuffer.buffer(),
                              m_meshGeometry.vertexBuffer.buffer(),
                              m_meshGeometry.indexBuffer.buffer(), m_frameData.pushConstants,
                              m_frameData.mappingSets, indices.size(), m_meshGeometry.indexCount,
                              rect, clear);
}

}  // namespace quarn::vulkan
