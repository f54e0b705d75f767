/*
 * Equality and hash read the same two fields, so equal keys get equal hashes, as unordered
 * containers need; change both functions together.
 */
#include "Meridane/geocamera/RigCameraId.h"

namespace quarn::geocamera {

bool operator==(const RigCameraId& a, const RigCameraId& b) {
  return a.rigId == b.rigId && a.cameraIndex == b.cameraIndex;
}

std::size_t RigCameraIdHash::operator()(const RigCameraId& id) const {
  constexpr std::uint64_t kGolden = 0x9e3779b9ULL;
  const std::uint64_t seed = id.rigId + kGolden;
  return static_cast<std::size_t>(seed ^ (id.cameraIndex + kGolden + (seed << 6) + (seed >> 2)));
}

}  // namespace quarn::geocamera
