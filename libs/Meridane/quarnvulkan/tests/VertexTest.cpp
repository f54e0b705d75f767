/*
 * Checks the camera vertex layout and the geometry fed into it with plain values, so no Vulkan
 * device is needed. The attribute lists must match the byte layout of the vertex that
 * setVerticesForCamera fills, and the box transform is checked on its own as a 3x3 matrix on
 * homogeneous 2D points. Expected numbers are worked out by hand instead of being read back from
 * the code under test.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/Vertex.h"

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"

#include <gtest/gtest.h>

namespace quarn::vulkan {
namespace {

TEST(VertexLayouts, samplingReadsTheMappingAttributesAndTheCameraIndex) {
  quarn::testing::LogCapture log(log::LogLevel::DEBUG);
  const std::vector<vk::VertexInputAttributeDescription> attributes =
      CameraVertex::attributesDescriptionSampling();
  // Each entry is location, binding, format, byte offset. The offsets follow from the field sizes:
  // two 4-byte integers end at 8, and a 12-byte vector ends at 20.
  const std::vector<vk::VertexInputAttributeDescription> expected = {
      {0, 0, vk::Format::eR32Uint, 4},
      {1, 0, vk::Format::eR32G32B32Sfloat, 8},
      {2, 0, vk::Format::eR32G32B32Sfloat, 20},
      {3, 0, vk::Format::eR32Sint, 0}};
  EXPECT_EQ(attributes, expected);
  EXPECT_EQ(log.texts(log::LogLevel::DEBUG),
            (std::vector<std::string>{"DEBUG: Sampling vertex attritutes\n", "DEBUG: location 0\n",
                                      "DEBUG: location 1\n", "DEBUG: location 2\n",
                                      "DEBUG: location 3\n"}));
  // Mapping has to stay a prefix of sampling, which is why the field at offset 0 takes the last
  // location.
  EXPECT_EQ(CameraVertex::attributesDescriptionMapping(),
            std::vector<vk::VertexInputAttributeDescription>(expected.begin(), expected.end() - 1));
  EXPECT_EQ(
      GroundMeshVertex::attributesDescriptionMesh(),
      (std::vector<vk::VertexInputAttributeDescription>{{0, 0, vk::Format::eR32G32B32Sfloat, 0}}));
}

TEST(CameraVertices, raysRunThroughTheImageCornersInGroundAxes) {
  std::vector<CameraVertex> vertices(5);
  const Eigen::Vector3f center(10.0f, -20.0f, 100.0f);
  setVerticesForCamera(vertices.begin() + 1, 7, 3, center, Eigen::Quaterniond::Identity(), 3000.0,
                       {4000.0, 3000.0});
  // The half image size and the focal length form the ray (2000, 1500, 3000), whose length is
  // sqrt(15250000) = 3905.1248.
  const float x = 2000.0f / 3905.1248f, y = 1500.0f / 3905.1248f, z = 3000.0f / 3905.1248f;
  const std::array<float, 3> rays[4] = {{-x, -y, z}, {-x, y, z}, {x, y, z}, {x, -y, z}};
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    const CameraVertex& v = vertices[1 + j];
    EXPECT_EQ(v.cameraIndex, 7);
    EXPECT_EQ(v.indexToCameraInBuffer, 3u);
    EXPECT_EQ(v.center, (std::array<float, 3>{10.0f, -20.0f, 100.0f}));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(v.ray[k], rays[j][k], 1e-6);
  }

  // A quarter turn about the vertical: camera x becomes ground y.
  const Eigen::Quaterniond turn(Eigen::AngleAxisd(M_PI / 2, Eigen::Vector3d::UnitZ()));
  setVerticesForCamera(vertices.begin(), 0, 0, center, turn, 3000.0, {4000.0, 3000.0});
  // The first corner (-x, -y) turns into (y, -x); applying the inverse rotation would give (-y, x)
  // instead.
  EXPECT_NEAR(vertices[0].ray[0], y, 1e-6);
  EXPECT_NEAR(vertices[0].ray[1], -x, 1e-6);

  // A ray of length zero must come out as exact zeros, not as NaN from a division by its length.
  setVerticesForCamera(vertices.begin(), 0, 0, center, Eigen::Quaterniond::Identity(), 0.0,
                       {0.0, 0.0});
  for (int j = 0; j < 4; ++j) EXPECT_EQ(vertices[j].ray, (std::array<float, 3>{0, 0, 0}));
  EXPECT_THROW(setVerticesForCamera(vertices.begin(), 0, 1ull << 32, center,
                                    Eigen::Quaterniond::Identity(), 1.0, {2.0, 2.0}),
               GpuError);
}

TEST(TranslationScalingTransform, mapsOneBoxOntoTheOther) {
  const Eigen::Matrix3d t =
      getTranslationScalingTransform({Eigen::Vector2d(0, 10), Eigen::Vector2d(10, 0)},
                                     {Eigen::Vector2d(-1, -1), Eigen::Vector2d(1, 1)});
  Eigen::Matrix3d expected;
  // In y, 10 maps to -1 and 0 to 1, so the scale is 2 / -10 = -0.2 and the offset is 1.
  expected << 0.2, 0, -1, 0, -0.2, 1, 0, 0, 1;
  EXPECT_TRUE(t.isApprox(expected, 1e-15)) << t;
  EXPECT_TRUE((t * Eigen::Vector3d(5, 5, 1)).isApprox(Eigen::Vector3d(0, 0, 1)));
  // A source box without height gives a non-finite scale rather than an exception, so callers have
  // to expect it.
  const Eigen::Matrix3d flat =
      getTranslationScalingTransform({Eigen::Vector2d(0, 3), Eigen::Vector2d(10, 3)},
                                     {Eigen::Vector2d(0, 0), Eigen::Vector2d(1, 1)});
  EXPECT_FALSE(std::isfinite(flat(1, 1)));
}

}  // namespace
}  // namespace quarn::vulkan
