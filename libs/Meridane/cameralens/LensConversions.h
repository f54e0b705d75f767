#pragma once

#include "Meridane/cameralens/CameraParameters.h"
#include "Velmora/camera/model/SensorParameters.h"

#include <utility>
#include <variant>

namespace quarn::cameralens {

/// The lens alternatives of the camera library's sensor records.
using ModelSpecificParameters = decltype(velmora::camera::SensorParameters::model);

/// The camera library's record of the same lens. Perspective: Brown coefficients divided by c0
/// (the focal length is not scaled); c1, c3, c5, skew and aspect ratio are not carried over.
/// Fisheye: the polynomial 0, c0, ..., c6 without trailing zeros beyond its fourth entry, and the
/// affine part from the focal length, skew and aspect ratio. Throws std::runtime_error for a
/// type outside the three.
ModelSpecificParameters convertToModelSpecific(CameraType type,
                                               CameraParameters<double> const& params);

/// The lens type and description of a camera-library record. A fisheye constant term p0 is
/// not representable and is ignored (with a warning when it is not zero). Throws
/// std::runtime_error for a fisheye polynomial of more than seven entries, a fisheye focal
/// length below 1e-9 or not a number, and for the spherical alternative.
std::pair<CameraType, CameraParameters<double>> convertFromModelSpecific(
    ModelSpecificParameters const& model);

}  // namespace quarn::cameralens
