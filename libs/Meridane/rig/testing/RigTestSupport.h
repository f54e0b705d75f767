/*
 * Short builders for the bands and lenses that rig tests pass to `addCamera`.
 */
#pragma once

#include <vector>

#include "Common/image/Band.h"
#include "Meridane/cameralens/CameraParameters.h"

namespace quarn::rig::testing {

inline image::Band band(image::BandType type, int wavelength = 0, int width = 0) {
  image::Band result;
  result.type = type;
  result.centralWavelength = wavelength;
  result.bandwidth = width;
  return result;
}

// A Brown perspective lens with its principal point near the centre of a cols x rows image.
inline cameralens::CameraParameters<double> brownLens(double focal, long rows, long cols,
                                                      double k1 = 0.0, double k2 = 0.0,
                                                      double k3 = 0.0, double p1 = 0.0,
                                                      double p2 = 0.0) {
  cameralens::CameraParameters<double> lens;
  // The index is the power of the radius, so k1, k2 and k3 sit at 2, 4 and 6 behind a constant 1.
  lens.radial << 1.0, 0.0, k1, 0.0, k2, 0.0, k3;
  // Columns come first here: 240 rows and 320 columns give (163, 118), slightly off the centre on
  // both axes.
  lens.principalPoint << 0.5 * static_cast<double>(cols) + 3.0,
      0.5 * static_cast<double>(rows) - 2.0;
  lens.tangential << p1, p2;
  lens.focal = focal;
  return lens;
}

}  // namespace quarn::rig::testing
