#pragma once

#include <Eigen/Core>

#include "Velmora/radiometry/optical/Types.h"

namespace velmora::radiometry::optical {

struct SunAngle {
  double azimuth = 0.0;   // radians from north towards east
  double altitude = 0.0;  // radians above the horizon, refraction included; negative below
};

// The apparent position of the sun seen from sea level at 1010 mbar and 15 degrees Celsius.
// captureTime is in seconds since the Unix epoch (UTC, negative before 1970); the longitude
// is east-positive. Throws Error "Unable to compute sun position" when no finite position
// results. Pure: may run on many threads at once.
SunAngle computeSunAngles(long captureTime, const Location& location);

// The direction towards the sun in the frame (east, north, up), normalised unless it is the
// zero vector. With an orthonormal frame: (cos alt sin az, cos alt cos az, sin alt).
Eigen::Vector3d sunRay(const Eigen::Vector3d& east, const Eigen::Vector3d& north,
                       const Eigen::Vector3d& up, const SunAngle& sunAngle);

}  // namespace velmora::radiometry::optical
