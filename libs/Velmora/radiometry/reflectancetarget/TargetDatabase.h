#pragma once

#include <string>
#include <vector>

#include "Velmora/radiometry/reflectancetarget/Marker.h"
#include "Velmora/radiometry/reflectancetarget/Pattern.h"
#include "Velmora/radiometry/reflectancetarget/Pose.h"

namespace velmora::reflectancetarget {

// One known panel design, in the panel's own frame (metres, z = 0).
struct TargetEntry {
  std::string name;  // "micasense", "aircalib" or "sentera"
  // For AirCalib the first marker is the reference marker.
  std::vector<PatternMarker> pattern;
  Points3D reflectiveArea;  // the four corners of the reflective area
};

// The built-in database is built once and only read afterwards; both lookups are safe from any
// thread and return a copy of the first hit in database order.

// std::runtime_error when no entry has exactly this name.
TargetEntry getTargetFromDatabase(const std::string& name);
// std::runtime_error when no entry's pattern matches the markers.
TargetEntry getTargetFromDatabase(const std::vector<Marker>& markers);

}  // namespace velmora::reflectancetarget
