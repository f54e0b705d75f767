#pragma once

// Vertex formats of the camera footprints and the ground mesh, the four corner rays of a
// camera, the device records that hold both geometries, and the 2D transform that places a
// tile in viewport and texture coordinates.

#include "Meridane/quarnvulkan/include/quarnvulkan/Image.h"

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <vulkan/vulkan.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarn::vulkan {

/// One corner of a camera footprint (binding 0, per vertex, 32 bytes).
struct CameraVertex {
  std::int32_t cameraIndex;             ///< location 3 (sampling only)
  std::uint32_t indexToCameraInBuffer;  ///< location 0: element of the camera storage buffer
  std::array<float, 3> center;          ///< location 1: camera centre, ground coordinates
  std::array<float, 3> ray;             ///< location 2: unit ray through the corner

  /// Locations 0 to 2, as the mapping programs read them.
  static std::vector<vk::VertexInputAttributeDescription> attributesDescriptionMapping();
  /// Those three, then location 3, the camera index.
  static std::vector<vk::VertexInputAttributeDescription> attributesDescriptionSampling();
};
static_assert(sizeof(CameraVertex) == 32, "the vertex programs read 32-byte vertices");

/// A ground-mesh vertex in ground coordinates (binding 0, per vertex, 12 bytes).
struct GroundMeshVertex {
  std::array<float, 3> pos;

  static std::vector<vk::VertexInputAttributeDescription> attributesDescriptionMesh();
};
static_assert(sizeof(GroundMeshVertex) == 12, "the mesh program reads 12-byte vertices");

/// One camera's input to setVerticesForCamera.
struct VertexInitData {
  std::int32_t cameraIndex = 0;
  std::uint64_t indexToCameraInBuffer = 0;
  Eigen::Vector3f center = Eigen::Vector3f::Zero();
  /// Camera-frame directions to ground axes.
  Eigen::Quaterniond orientation = Eigen::Quaterniond::Identity();
  /// Width and height in pixels.
  Eigen::Vector2d imageSize = Eigen::Vector2d::Zero();
  /// In pixels.
  double focalLength = 0.0;
};

/// The two triangles of a footprint over its four vertices.
constexpr std::array<std::uint32_t, 6> kCameraQuadIndices = {0, 1, 2, 2, 3, 0};

/// A drawable indexed geometry with its staging copies; `uploaded` is set once the staging
/// contents have been copied to the device buffers.
struct GeometryData {
  Buffer vertexBuffer;
  Buffer indexBuffer;
  Buffer vertexStaging;
  Buffer indexStaging;
  std::uint64_t indexCount = 0;
  bool uploaded = false;
};

/// The ground mesh's triangles.
struct MeshGeometryData : GeometryData {};

/// Every camera's footprint quad.
struct CameraGeometriesData : GeometryData {};

/// Writes first[0] to first[3]: the rays from the camera centre through the image corners
/// (0, 0), (0, h), (w, h), (w, 0), the principal point at the image centre, normalised
/// unless zero and turned into ground axes by `orientation`.
void setVerticesForCamera(std::vector<CameraVertex>::iterator first, int cameraIndex,
                          std::size_t indexToCameraInBuffer, Eigen::Vector3f const& center,
                          Eigen::Quaterniond const& orientation, double focalLength,
                          Eigen::Vector2d const& imageSize);

/// The per-axis scale and translation that maps from[0] onto to[0] and from[1] onto to[1],
/// as a homogeneous 3 x 3 matrix. An axis on which from[0] and from[1] agree gets a scale
/// that is not finite.
Eigen::Matrix3d getTranslationScalingTransform(std::array<Eigen::Vector2d, 2> const& from,
                                               std::array<Eigen::Vector2d, 2> const& to);

}  // namespace quarn::vulkan
