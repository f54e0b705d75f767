#pragma once

// Renders one tile through a stitching engine the way the GPU stages drive it: camera and
// mesh geometry on the device, the DSM window with its pyramid, the mapping pass, sampling
// per camera and blending, each submitted and waited for, with read-backs of the
// attachments. For the tests and benchmarks of the engine and its programs.

#include "Meridane/quarnvulkan/include/quarnvulkan/CameraRecords.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Vertex.h"

#include <Eigen/Core>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quarn::vulkan::testing {

/// One camera as the engine's programs see it.
struct GpuCamera {
  CameraMappingData mapping;
  CameraSamplingData sampling;
  VertexInitData vertex;  ///< cameraIndex, indexToCameraInBuffer are filled by the renderer
};

/// The push constants of a tile, as the mapping stage sets them: the tile's ground box
/// (minimum and maximum corner) covers `width` x `height` of the `tileSize` frame, and the
/// middle cell of a window of `windowTiles` x `windowTiles` tiles of the DSM image.
PushConstants tilePushConstants(Eigen::Vector2d const& minimum, Eigen::Vector2d const& maximum,
                                int width, int height, std::uint64_t tileSize,
                                std::uint32_t windowTiles, float minHeight, double blendWindowPx);

class TileRenderer {
 public:
  /// At least one camera. `dsmSide` is the side of the DSM window image (DSM engines only), which
  /// gets `dsmLevels` pyramid levels above it (at most the engine's; all of them by default).
  TileRenderer(VulkanBase& base, StitchingEngine& engine, std::vector<GpuCamera> cameras,
               std::uint32_t dsmSide = 0, std::uint64_t dsmLevels = ~std::uint64_t(0));
  ~TileRenderer();
  TileRenderer(TileRenderer const&) = delete;
  TileRenderer& operator=(TileRenderer const&) = delete;

  /// The ground mesh of a mesh engine.
  void setMesh(std::vector<GroundMeshVertex> const& vertices,
               std::vector<std::uint32_t> const& indices);
  /// The DSM window, row-major, dsmSide x dsmSide; uploaded and reduced by the next map.
  void setDsm(std::vector<float> const& window);
  /// Uploads the DSM window now and builds its pyramid.
  void buildPyramid();

  /// The mapping pass of `cameras` (by index into the constructor's list, in draw order)
  /// over the whole frame. `init` clears the attachments first, as the first mapping of a
  /// tile does; the nearest images are cleared afterwards, ready for sampling.
  void map(PushConstants const& pcs, std::vector<std::size_t> const& cameras, bool init = true);

  /// The sampling pass of camera `camera` for layer `layer` from a source image of the
  /// engine's image format (`width` x `height` pixels, rows packed).
  void sample(std::size_t camera, std::uint64_t layer, void const* pixels, std::uint32_t width,
              std::uint32_t height, PushConstants const& pcs);

  /// The blending pass of `layer`; the composite of that layer, rows packed.
  std::vector<std::uint8_t> blend(std::uint64_t layer);

  /// Attachments after the last pass, rows packed, tileSize x tileSize.
  std::vector<std::int32_t> nearestMap(std::uint64_t rank);
  std::vector<std::uint16_t> blendWeight(std::uint64_t rank);
  std::vector<std::uint8_t> nearestImage(std::uint64_t rank, std::uint64_t layer);
  std::vector<float> accumulatedWeight(std::uint64_t layer);
  /// Level `level` of the DSM pyramid, rows packed.
  std::vector<float> dsmLevel(std::uint64_t level);

  Frame& frame() { return m_frame; }
  /// The DSM window image with its pyramid (shader-read-only once built).
  Image& dsm() { return m_dsm; }
  /// Submits one recording and waits for it.
  void submit(std::function<void(vk::CommandBuffer)> const& record);

 private:
  std::vector<std::uint8_t> readAttachment(Image& image, std::uint64_t layer, bool mips);
  void recordDsmSetup(vk::CommandBuffer cmd);

  VulkanBase& m_base;
  StitchingEngine& m_engine;
  std::vector<GpuCamera> m_cameras;
  std::uint64_t m_dsmLevels;
  vk::UniqueDescriptorPool m_pool;
  Frame m_frame;
  Image m_dsm;
  std::vector<vk::DescriptorSet> m_occlusionSets, m_mappingSets, m_samplingSets, m_blendingSets;
  Buffer m_cameraBuffer;
  CameraGeometriesData m_cameraGeometry;
  MeshGeometryData m_meshGeometry;
  Image::Buffer m_dsmUpload;
  bool m_dsmPending = false;
};

}  // namespace quarn::vulkan::testing
