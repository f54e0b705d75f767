#pragma once

#include <Eigen/Core>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>

#include "Velmora/camera/externals/CameraExternals.h"
#include "Velmora/camera/model/AbstractCamera.h"
#include "Velmora/camera/model/CameraParameters.h"

namespace velmora {

class CameraBinReader;
class CameraBinWriter;

// A lens model and its externals (pose and shutter), each owned privately. A moved-from camera
// holds neither and may only be assigned to or destroyed.
class CalibCamera {
 public:
  // Takes a clone of the model.
  CalibCamera(const AbstractCamera& model, std::unique_ptr<CameraExternals>&& externals,
              std::uint64_t id);
  // Default externals for the shutter model; std::runtime_error for GENERAL or an invalid value.
  CalibCamera(const AbstractCamera& model, std::uint64_t id, ShutterModel shutter);
  // From a plain record; throws what the factory throws for the sensor, and
  // std::bad_variant_access for a shutter without a value.
  explicit CalibCamera(const camera::CameraParameters& parameters);
  // Reads a binary camera record (see readBin).
  explicit CalibCamera(CameraBinReader& reader);

  // Both copy operations throw std::runtime_error when a part of `other` is missing.
  CalibCamera(const CalibCamera& other);
  CalibCamera(CalibCamera&& other) noexcept = default;
  CalibCamera& operator=(const CalibCamera& other);
  CalibCamera& operator=(CalibCamera&& other) noexcept = default;
  ~CalibCamera();

  const AbstractCamera& camera() const { return *m_camera; }
  AbstractCamera& camera() { return *m_camera; }
  const CameraExternals& externals() const { return *m_externals; }
  CameraExternals& externals() { return *m_externals; }
  // Identifier of the image; not part of equality.
  std::uint64_t id() const { return m_id; }
  void setId(std::uint64_t id) { m_id = id; }

  void setModel(const AbstractCamera& model);
  // Replaces the externals by default ones of the shutter model, keeping the pose (and the
  // readout displacement between rolling shutters); nothing when the model is unchanged.
  // std::runtime_error for GENERAL or an invalid value, leaving the camera unchanged.
  void setExt(ShutterModel shutter);

  // The plain record; std::runtime_error for IMU or general rolling shutters.
  camera::CameraParameters parameters() const;

  // Binary camera record: writes the newest layout, reads every format version. A failing read
  // leaves the new externals and the former lens model in place.
  void writeBin(CameraBinWriter& writer) const;
  void readBin(CameraBinReader& reader);

  // Equal lens models and externals; the ids are not compared.
  bool operator==(const CalibCamera& other) const;
  bool operator!=(const CalibCamera& other) const { return !(*this == other); }

 private:
  CalibCamera();

  std::shared_ptr<AbstractCamera> m_camera;
  std::unique_ptr<CameraExternals> m_externals;
  std::uint64_t m_id = 0;
};

// The lens model's text, a line feed, then the externals' text.
std::ostream& operator<<(std::ostream& os, const CalibCamera& camera);

std::shared_ptr<CalibCamera> makeCalibCamera(const AbstractCamera& model, std::uint64_t id,
                                             ShutterModel shutter);
// Empty when `model` is.
std::shared_ptr<CalibCamera> makeCalibCamera(std::shared_ptr<const AbstractCamera> model,
                                             std::uint64_t id, ShutterModel shutter);

// Camera-frame point to pixel. For a rolling shutter the point is corrected once, at the
// readout time of the world point 80 units along it; false when that time cannot be found or
// the lens model cannot image the point.
bool transform(const CalibCamera& camera, const Eigen::Vector3d& pc, Eigen::Vector2d& px);
// Pixel to camera-frame ray, corrected for the rolling shutter at the pixel's row.
bool inverseTransform(const CalibCamera& camera, const Eigen::Vector2d& px, Eigen::Vector3d& ray);

namespace projection {

struct ProjectionWithDepth {
  double depth;  // z of the point in the camera frame
  bool insideImage;
  Eigen::Vector2d imagePoint;  // pixels
};

// Observation minus projection; (+inf, +inf) when the point cannot be projected.
Eigen::Vector2d projectionError(const CalibCamera& camera, const Eigen::Vector3d& X,
                                const Eigen::Vector2d& obs);
// True when world point X projects into [0, width) x [0, height), passing the field-of-view
// test of its lens family first.
bool projectCheck(const CalibCamera& camera, const Eigen::Vector3d& X, Eigen::Vector2d& px);
// The field-of-view test for a camera-frame point; t scales the fisheye angle limit.
bool isInFieldOfView(const CalibCamera& camera, const Eigen::Vector3d& pc, double t);
// As projectCheck, but a point in view outside the image is returned with insideImage false.
std::optional<ProjectionWithDepth> projectWithDepth(const CalibCamera& camera,
                                                    const Eigen::Vector3d& X);
// Whether a pixel lies in the image (edges included); for fisheye lenses, whether it has a ray.
bool isInsideROI(const CalibCamera& camera, const Eigen::Vector2d& px);
// World-frame viewing ray of a pixel from the camera centre at the pixel's readout time. On
// failure the stored centre and optical axis, and false.
bool get3DRayFromOrigin2ImagePoint(const CalibCamera& camera, const Eigen::Vector2d& px,
                                   Eigen::Vector3d& direction, Eigen::Vector3d& origin);
// World point `dist` along the pixel's ray (as the lens model scales it); false when the pixel
// has no ray, X being the optical axis then.
bool get3DPointFromDistAndImageCoord(const CalibCamera& camera, double dist,
                                     const Eigen::Vector2d& px, Eigen::Vector3d& X);

}  // namespace projection
}  // namespace velmora
