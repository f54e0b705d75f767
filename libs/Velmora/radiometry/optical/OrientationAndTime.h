#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Velmora/radiometry/optical/CoordinateSystem.h"

// Pure helpers shared by the metadata readers and the sun-irradiance correction.
// Quaternions are Hamilton products: p * q applies q first. Angles are radians unless
// named otherwise. None of these functions keeps state or throws.
namespace velmora::radiometry {

// Rz(angles[2]) * Ry(angles[1]) * Rx(angles[0]).
Eigen::Quaterniond eulerAnglesZyxToQuaternion(const Eigen::Vector3d& angles);

// Rx(angles[0]) * Ry(angles[1]) * Rz(angles[2]).
Eigen::Quaterniond eulerAnglesXyzToQuaternion(const Eigen::Vector3d& angles);

// Q(north, east, -up) * Rz(yaw) * Ry(pitch) * Rx(roll) * Rz(pi / 2): the attitude of a
// sensor whose angles refer to the north-east-down frame given in working coordinates.
Eigen::Quaterniond rollPitchYawToQuaternion(const Eigen::Vector3d& rollPitchYaw,
                                            const Eigen::Vector3d& north,
                                            const Eigen::Vector3d& east, const Eigen::Vector3d& up);

// A half turn about x: a camera looking straight down.
Eigen::Quaterniond cameraNadirOrientation();

// `orientation`, given in the local frame `cs`, carried into the working coordinates.
Eigen::Quaterniond getRotationInCS(const Eigen::Quaterniond& orientation,
                                   const CoordinateSystemInfo& cs);

// Degrees to radians in single precision, each angle first wrapped once towards
// [-180, 180].
Eigen::Vector3f createImuOrientation(float first, float second, float third);

// Standard alphabet; reading stops at "=" or at the first foreign character, padding is
// optional and surrounding white space is ignored.
std::vector<unsigned char> decodeBase64String(const std::string& text);

// "YYYY:MM:DD hh:mm:ss", the clock time taken as UTC; empty when the text does not read.
std::optional<std::time_t> dateTimeToTimeT(const std::string& text);

// A GPS date stamp "YYYY:MM:DD" and the three rationals hours, minutes, seconds
// ("num/den"), each rounded to the nearest integer. Empty when a component is missing,
// has no denominator or divides by zero.
std::optional<std::time_t> gpsDateTimeToTimeT(const std::string& dateStamp,
                                              const std::vector<std::string>& timeStamp);

}  // namespace velmora::radiometry
