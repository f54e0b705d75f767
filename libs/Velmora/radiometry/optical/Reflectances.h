#pragma once

#include <unordered_map>
#include <variant>

#include <Eigen/Core>

#include "Velmora/radiometry/optical/Types.h"

namespace velmora::radiometry::optical {

// A calibration panel's reflectance as a polynomial in the wavelength (nm), lowest power first,
// valid between the two wavelengths (inclusive).
struct ReflectanceFunction {
  Eigen::VectorXf coefficients;
  float minWavelengthNm = 0.0f;
  float maxWavelengthNm = 0.0f;
};

using ReflectanceTable = std::unordered_map<Band, float, BandHash>;

// A panel's known reflectances: a value per band, or a function of the wavelength.
using Reflectances = std::variant<ReflectanceTable, ReflectanceFunction>;

}  // namespace velmora::radiometry::optical
