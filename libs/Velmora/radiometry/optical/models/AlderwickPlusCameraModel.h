#pragma once

#include "Velmora/radiometry/optical/BandImage.h"

namespace velmora::radiometry::optical {
namespace alderwick {

struct DarkCurrentParameters {
  double offset = 0.0;
  BandImage darkMap;
  double temperatureCoefficient = 0.0;
};

// Usable when deltaExposure has at least one row and one column and sensitivity is positive.
struct CMOSParameters {
  BandImage deltaExposure;  // exposure-time offset per sensor block, seconds
  double sensitivity = 0.0;
};

}  // namespace alderwick

// The radiometric parameter set read from an Alderwick+ camera's parameter file.
struct AlderwickPlusCameraModel {
  alderwick::DarkCurrentParameters darkCurrent;
  alderwick::CMOSParameters cmos;
  BandImage vignetting;  // coarse; its size divides the image size
};

}  // namespace velmora::radiometry::optical
