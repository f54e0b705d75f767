#pragma once

// The recording of the mapping work of one frame: the first upload of the camera and mesh
// geometry, the tile's camera index list, the DSM window with its occlusion pyramid, and the
// mapping pass.

#include "Meridane/quarnvulkan/include/quarnvulkan/EngineConfig.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipeline.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Vertex.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include <vulkan/vulkan.hpp>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quarn::vulkan {

/// Made for one recording by one stage thread and dropped afterwards; borrows everything but
/// the tile's index list. The geometry `uploaded` flags are read and set without a lock.
class MappingCommand {
 public:
  /// std::out_of_range when a camera of the frame's tile has no first vertex.
  MappingCommand(VulkanBase& base, GroundModelType type, StitchingEngine& engine,
                 MeshGeometryData& meshGeometry, FrameData& frameData,
                 CameraGeometriesData& cameraGeometries,
                 std::unordered_map<std::size_t, std::uint32_t> const& cameraFirstVertex,
                 vk::CommandBuffer& commandBuffer);

  /// Six indices per camera of the tile: the footprint quad after its first vertex.
  std::vector<std::uint32_t> getCameraVertexIndices() const;
  std::vector<std::uint32_t> const& cameraVertexIndices() const { return m_cameraVertexIndices; }

  /// What the frame needs before its first mapping draw of this tile.
  void recordSetup();
  /// The mapping pass over `rect`; with `clearNearestImages` the nearest images (and the
  /// accumulated weight) are cleared afterwards, ready for sampling.
  void recordRender(vk::Rect2D const& rect, bool clearNearestImages, bool clear);

 private:
  void initGeometry(GeometryData& geometry);
  void copyCameraGeometryToDevice(std::vector<std::uint32_t> const& indices);
  void recordDsmSetup();
  void recordMappingCommandForDsm(std::vector<std::uint32_t> const& indices,
                                  vk::Rect2D const& rect, bool clear);
  void recordMappingCommandForMesh(std::vector<std::uint32_t> const& indices,
                                   vk::Rect2D const& rect, bool clear);

  VulkanBase& m_base;
  GroundModelType m_groundModelType;
  StitchingEngine& m_engine;
  MeshGeometryData& m_meshGeometry;
  FrameData& m_frameData;
  CameraGeometriesData& m_cameraGeometries;
  std::unordered_map<std::size_t, std::uint32_t> const& m_cameraFirstVertex;
  vk::CommandBuffer& m_commandBuffer;
  std::vector<std::uint32_t> m_cameraVertexIndices;
};

}  // namespace quarn::vulkan
