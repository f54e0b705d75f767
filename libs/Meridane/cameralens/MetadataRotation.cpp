/*
 * Turns an image's roll, pitch and yaw from degrees into a radian vector in that order and passes
 * it to one of two angle-convention converters, chosen by the maker string.
 */
#include "Meridane/cameralens/MetadataRotation.h"

#include "Common/image/Metadata.h"
#include "Meridane/cameralens/RotationConventions.h"

namespace quarn {

Eigen::Quaterniond rotationFromMetadata(const image::Metadata& metadata) {
  constexpr double kRadiansPerDegree = 0.017453292519943295;
  const Eigen::Vector3d rollPitchYaw =
      Eigen::Vector3d(metadata.roll, metadata.pitch, metadata.yaw) * kRadiansPerDegree;
  return metadata.make == "DJI" ? math::convertDjiRpy(rollPitchYaw)
                                : math::convertSenseflyRpy(rollPitchYaw);
}

}  // namespace quarn
