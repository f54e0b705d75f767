#pragma once

// The cameras of a run by position in the camera map, so that the per-pixel loops index tables
// by camera instead of looking ids up in maps.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/stitching/include/stitching/Bounds.h"

namespace quarn::stitching {

class CameraSlots {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Holds the cameras' addresses: the map must outlive the slots and keep its cameras.
  explicit CameraSlots(const CameraMap& cameras) {
    m_ids.reserve(cameras.size());
    m_cameras.reserve(cameras.size());
    for (const auto& [id, camera] : cameras) {
      m_ids.push_back(id);
      m_cameras.push_back(camera.get());
    }
  }

  std::size_t size() const { return m_ids.size(); }
  unsigned long id(std::size_t slot) const { return m_ids[slot]; }
  const geocamera::GeolocatedCamera& camera(std::size_t slot) const { return *m_cameras[slot]; }
  // kNone for an id the map does not hold.
  std::size_t find(unsigned long id) const {
    const auto found = std::lower_bound(m_ids.begin(), m_ids.end(), id);
    return found != m_ids.end() && *found == id ? static_cast<std::size_t>(found - m_ids.begin())
                                                : kNone;
  }
  // As the map's at(): std::out_of_range for an id the map does not hold.
  std::size_t slotOf(unsigned long id) const {
    const std::size_t slot = find(id);
    if (slot == kNone) throw std::out_of_range("map::at:  key not found");
    return slot;
  }

 private:
  std::vector<unsigned long> m_ids;  // ascending, as in the map
  std::vector<const geocamera::GeolocatedCamera*> m_cameras;
};

}  // namespace quarn::stitching
