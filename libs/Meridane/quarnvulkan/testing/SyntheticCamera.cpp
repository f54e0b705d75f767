/*
 * Gives one camera description two forms that must agree: a host-side projection of ground points
 * and the records the GPU programs read. Both draw on the same rotation, centre and lens, so a
 * change to one side needs the matching change in the other. On the host a ground point goes
 * through toCamera into the lens model in double precision, while gpu() folds rotation and centre
 * into one matrix and narrows most values to float. lookingDown sets up the pose and the principal
 * point.
 */
#include "Meridane/quarnvulkan/testing/SyntheticCamera.h"

#include "Meridane/cameralens/Projection.h"

#include <Eigen/Geometry>

namespace quarn::vulkan::testing {

namespace {

// Column-major 4 x 4 of [R | t; 0 0 0 1].
std::array<float, 16> rigid(Eigen::Matrix3d const& r, Eigen::Vector3d const& t) {
  // Entry (row, c) lands at 4 * c + row, so the translation fills elements 12 to 14.
  // Zero-initialising the array supplies the rest of the bottom row.
  std::array<float, 16> m{};
  for (int c = 0; c < 3; ++c) {
    for (int row = 0; row < 3; ++row) m[4 * c + row] = static_cast<float>(r(row, c));
  }
  for (int row = 0; row < 3; ++row) m[12 + row] = static_cast<float>(t(row));
  m[15] = 1.0f;
  return m;
}

}  // namespace

Eigen::Vector3d SyntheticCamera::toCamera(Eigen::Vector3d const& ground) const {
  return cameraFromGround * (ground - center);
}

Eigen::Vector2d SyntheticCamera::pixelOf(Eigen::Vector3d const& ground) const {
  Eigen::Vector2d pixel;
  cameralens::project(type, lens, toCamera(ground), pixel);
  return pixel;
}

GpuCamera SyntheticCamera::gpu() const {
  GpuCamera camera;
  // R * ground - R * center equals R * (ground - center), so the matrices built with this
  // translation yield the same camera-frame point as toCamera.
  const Eigen::Vector3d translation = -(cameraFromGround * center);
  const double f = lens.focal;

  CameraMappingData& m = camera.mapping;
  m.cameraIndex = index;
  m.focalLength = static_cast<float>(f);
  // Half the image size over the focal length: 400 x 300 pixels at a focal length of 400 give 0.5
  // and 0.375.
  m.bounds = {static_cast<float>(width / (2 * f)), static_cast<float>(height / (2 * f))};
  m.center = {static_cast<float>(center.x()), static_cast<float>(center.y()),
              static_cast<float>(center.z()), 0.0f};
  m.proj = rigid(cameraFromGround, translation);
  const Eigen::Vector3d axis = cameraFromGround.row(2).transpose();
  m.searchPosOrRay =
      obliqueSearch
          ? std::array<float, 4>{static_cast<float>(axis.x()), static_cast<float>(axis.y()),
                                 static_cast<float>(axis.z()), 0.0f}
          : std::array<float, 4>{static_cast<float>(center.x()), static_cast<float>(center.y()),
                                 0.0f, 0.0f};

  VertexInitData& v = camera.vertex;
  v.center = center.cast<float>();
  v.orientation = Eigen::Quaterniond(Eigen::Matrix3d(cameraFromGround.transpose()));
  v.imageSize = Eigen::Vector2d(width, height);
  v.focalLength = f;

  CameraSamplingData& s = camera.sampling;
  s.rigCamProjection = rigid(cameraFromGround, translation);
  // Colour-balance coordinates: the ground x and y.
  s.geocamProjection = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
  // Matrix columns, each padded to four floats. The added 0.5 moves from pixel centres at integers
  // to texel units with centres at .5, so 199.5 becomes 200.
  s.intrinsics = {static_cast<float>(f),
                  static_cast<float>(lens.skew.y()),
                  0,
                  0,
                  static_cast<float>(lens.skew.x()),
                  static_cast<float>(f * lens.aspectRatio),
                  0,
                  0,
                  static_cast<float>(lens.principalPoint.x() + 0.5),
                  static_cast<float>(lens.principalPoint.y() + 0.5),
                  1,
                  0};
  for (int i = 0; i < 4; ++i) s.radial1[i] = static_cast<float>(lens.radial[i]);
  for (int i = 0; i < 3; ++i) s.radial2[i] = static_cast<float>(lens.radial[4 + i]);
  s.tangential = {static_cast<float>(lens.tangential[0]), static_cast<float>(lens.tangential[1]), 0,
                  0};
  s.rollingShutterMotion = {static_cast<float>(rollingShutterMotion.x()),
                            static_cast<float>(rollingShutterMotion.y()),
                            static_cast<float>(rollingShutterMotion.z()), 0};
  s.distortedRowsCols = {height, width, 0, 0};
  // Coefficients 0 to 2 of a channel go to the first array and 3 to 5 to the second; the stride of
  // 4 leaves each fourth element as it was.
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 3; ++i) {
      s.colorBalanceParams1[4 * k + i] = colorBalance[k][i];
      s.colorBalanceParams2[4 * k + i] = colorBalance[k][3 + i];
    }
  }
  s.patchCenter = {static_cast<float>(patchCenter.x()), static_cast<float>(patchCenter.y())};
  s.isFisheye = type == cameralens::CameraType::FISHEYE ? 1u : 0u;
  return camera;
}

SyntheticCamera lookingDown(int index, Eigen::Vector3d const& center, double tilt, double heading,
                            double focal, int width, int height) {
  Eigen::Matrix3d straightDown;  // columns: camera x, y, z in ground axes
  straightDown << 1, 0, 0, 0, -1, 0, 0, 0, -1;
  // Applied right to left: the tilt leans the viewing axis from (0, 0, -1) to (sin tilt, 0, -cos
  // tilt), then the heading turns it about z. A heading of pi / 2 gives (0, sin tilt, -cos tilt).
  const Eigen::Matrix3d groundFromCamera =
      Eigen::AngleAxisd(heading, Eigen::Vector3d::UnitZ()).toRotationMatrix() *
      Eigen::AngleAxisd(-tilt, Eigen::Vector3d::UnitY()).toRotationMatrix() * straightDown;
  SyntheticCamera camera;
  camera.index = index;
  camera.center = center;
  camera.cameraFromGround = groundFromCamera.transpose();
  camera.width = width;
  camera.height = height;
  camera.lens.focal = focal;
  camera.lens.principalPoint = Eigen::Vector2d(width / 2.0 - 0.5, height / 2.0 - 0.5);
  return camera;
}

}  // namespace quarn::vulkan::testing
