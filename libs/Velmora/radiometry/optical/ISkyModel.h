#pragma once

#include <cstdint>

#include <Eigen/Core>

#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/Types.h"

namespace velmora::radiometry::optical {

// The sky illumination over a flight. Filled once, then only read: the queries
// may run on several threads at once.
class ISkyModel {
 public:
  virtual ~ISkyModel() = default;
  // Irradiance on a horizontal surface; captureTime in seconds since the Unix epoch (UTC).
  virtual double horizontalDownwellingIrradiance(long captureTime, const Location& location,
                                                 const Band& band) const = 0;
  // Irradiance onto each surface, in the shape of `normals`; normals need not be unit vectors.
  virtual Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>
  downwellingIrradianceOntoSurface(long captureTime, const Location& location, const Band& band,
                                   const SurfaceNormalMap& normals) const = 0;
};

}  // namespace velmora::radiometry::optical
