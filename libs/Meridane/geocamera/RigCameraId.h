#pragma once

#include <cstddef>
#include <cstdint>

namespace quarn::geocamera {

/// One band camera of one rig: the key of per-band-camera tables (correction types, sensor
/// descriptions, reflectance targets).
struct RigCameraId {
  std::uint64_t rigId = 0;        // the rig's key in the rig manager
  std::uint64_t cameraIndex = 0;  // position of the camera in the rig
};

bool operator==(const RigCameraId& a, const RigCameraId& b);

/// Hash-combine of the two fields from a zero seed, each field hashed to itself; the values are
/// stable across platforms because the arithmetic is fixed to unsigned 64 bits.
struct RigCameraIdHash {
  std::size_t operator()(const RigCameraId& id) const;
};

}  // namespace quarn::geocamera
