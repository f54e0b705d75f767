/*
 * Prepares vertex data for the mapping, sampling and mesh shaders. The attribute lists describe to
 * Vulkan where each field lies in a vertex, with shader locations following list order. Each
 * camera is written as four vertices that share its center and carry a ray through one image
 * corner, so the layouts and the filling code must agree on the fields. A separate helper computes
 * the scaling and translation that carries one rectangle onto another.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/Vertex.h"

#include "Common/utils/Log.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

namespace quarn::vulkan {

namespace {

// Appends each attribute at the next location, logging the heading and the locations.
std::vector<vk::VertexInputAttributeDescription> attributes(
    const char* heading, std::vector<std::pair<vk::Format, std::uint32_t>> const& formats) {
  QUARN_LOG(log::LogLevel::DEBUG) << heading;
  std::vector<vk::VertexInputAttributeDescription> list;
  for (auto const& [format, offset] : formats) {
    // The size before appending is the next location, so entries get 0, 1, 2 and so on, all in
    // binding 0.
    const std::uint32_t location = asU32(list.size());
    QUARN_LOG(log::LogLevel::DEBUG) << "location " << location;
    list.emplace_back(location, 0, format, offset);
  }
  return list;
}

// The order is part of the shader interface: index at location 0, center at 1, ray at 2.
// Reordering the entries would shift the inputs of both camera passes.
const std::vector<std::pair<vk::Format, std::uint32_t>> kMappingAttributes = {
    {vk::Format::eR32Uint, offsetof(CameraVertex, indexToCameraInBuffer)},
    {vk::Format::eR32G32B32Sfloat, offsetof(CameraVertex, center)},
    {vk::Format::eR32G32B32Sfloat, offsetof(CameraVertex, ray)}};

}  // namespace

std::vector<vk::VertexInputAttributeDescription> CameraVertex::attributesDescriptionMapping() {
  return attributes("Mapping vertex attritutes", kMappingAttributes);
}

std::vector<vk::VertexInputAttributeDescription> CameraVertex::attributesDescriptionSampling() {
  // Works on a copy so the shared list stays unchanged; the signed camera index is added at
  // location 3.
  std::vector<std::pair<vk::Format, std::uint32_t>> formats = kMappingAttributes;
  formats.emplace_back(vk::Format::eR32Sint, offsetof(CameraVertex, cameraIndex));
  return attributes("Sampling vertex attritutes", formats);
}

std::vector<vk::VertexInputAttributeDescription> GroundMeshVertex::attributesDescriptionMesh() {
  return attributes("Mesh vertex attritutes",
                    {{vk::Format::eR32G32B32Sfloat, offsetof(GroundMeshVertex, pos)}});
}

// Writes four consecutive elements, so first must have room for them. Corners run around the image
// border from (0, 0) by way of (0, h).
void setVerticesForCamera(std::vector<CameraVertex>::iterator first, int cameraIndex,
                          std::size_t indexToCameraInBuffer, Eigen::Vector3f const& center,
                          Eigen::Quaterniond const& orientation, double focalLength,
                          Eigen::Vector2d const& imageSize) {
  const std::uint32_t index = asU32(indexToCameraInBuffer);
  const double w = imageSize.x();
  const double h = imageSize.y();
  const Eigen::Vector2d corners[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
  for (int j = 0; j < 4; ++j) {
    CameraVertex& vertex = first[j];
    vertex.cameraIndex = cameraIndex;
    vertex.indexToCameraInBuffer = index;
    vertex.center = {center.x(), center.y(), center.z()};
    // Measures from the image center. For a 4000x3000 image with focal length 3000, corner (0, 0)
    // gives (-2000, -1500, 3000), about (-0.512, -0.384, 0.768) once normalized, before the
    // orientation turns it.
    const Eigen::Vector2d p = corners[j] - imageSize / 2.0;
    Eigen::Vector3d d(p.x(), p.y(), focalLength);
    if (d.squaredNorm() > 0.0) d.normalize();
    const Eigen::Vector3d ray = orientation * d;
    vertex.ray = {static_cast<float>(ray.x()), static_cast<float>(ray.y()),
                  static_cast<float>(ray.z())};
  }
}

// Matches the extents for the scale and the midpoints for the translation. Mapping 100..200 onto
// -1..1 gives scale 0.02 and translation 0 - 0.02 * 150 = -3. The from points must differ on both
// axes, or the division has a zero divisor; opposite directions give a negative scale, which flips
// the axis.
Eigen::Matrix3d getTranslationScalingTransform(std::array<Eigen::Vector2d, 2> const& from,
                                               std::array<Eigen::Vector2d, 2> const& to) {
  const Eigen::Array2d scale = (to[1] - to[0]).array() / (from[1] - from[0]).array();
  const Eigen::Array2d translation =
      (to[0] + to[1]).array() / 2.0 - scale * (from[0] + from[1]).array() / 2.0;
  Eigen::Matrix3d transform = Eigen::Matrix3d::Identity();
  transform(0, 0) = scale.x();
  transform(1, 1) = scale.y();
  transform(0, 2) = translation.x();
  transform(1, 2) = translation.y();
  return transform;
}

}  // namespace quarn::vulkan
