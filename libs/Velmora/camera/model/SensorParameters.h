#pragma once

#include <Eigen/Core>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmora::camera {

// Plain records that describe a lens model completely, for callers that do not handle camera
// objects. CameraFactory turns them into models and back.

// Perspective lens (models PerspectiveCamera0, PerspectiveCamera3, PerspectiveCamera5).
struct PerspectiveParameters {
  // Number of distortion coefficients in use: 0, 3 or 5. Unused coefficients are zero.
  std::uint64_t distortionType = 5;
  double focal = 0.0;  // pixels
  double cx = 0.0;     // principal point, pixels
  double cy = 0.0;
  double rd1 = 0.0;  // radial distortion
  double rd2 = 0.0;
  double rd3 = 0.0;
  double td1 = 0.0;  // tangential distortion
  double td2 = 0.0;
};

// Fisheye lens (models FisheyeCamera3 to FisheyeCamera40Symmetric).
struct FisheyeParameters {
  // The polynomial's constant term is fixed at zero (FisheyeCamera30, FisheyeCamera40).
  bool p0zero = false;
  // p0, p1, p2, p3 (degree 3) or p0 to p4 (degree 4), lowest first; p1 is fixed at 1 by the
  // models and not read.
  std::vector<double> polynomial;
  // The affine part is a single scale (the ...Symmetric models).
  bool symmetric = false;
  // c, d, e, f (the 2 x 2 affine matrix [[c, d], [e, f]]) and cx, cy, in pixels.
  std::array<double, 6> affine{};
};

// Spherical (equirectangular) panorama: no parameters.
struct SphericalParameters {};

// Two 3-vectors that records carry along unread.
using SensorVectorPair = std::pair<Eigen::Vector3d, Eigen::Vector3d>;

struct SensorParameters {
  std::string name;
  std::uint64_t sensorId = 0;
  std::int32_t width = 0;  // pixels
  std::int32_t height = 0;
  double pixelSize = 0.0;  // micrometres
  std::variant<PerspectiveParameters, FisheyeParameters, SphericalParameters> model;
  // Carried along by copies; the factories leave them empty.
  std::optional<SensorVectorPair> extraA;
  std::optional<SensorVectorPair> extraB;
};

}  // namespace velmora::camera
