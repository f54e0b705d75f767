/*
 * Turns a capture time and a place into the apparent direction of the sun, using libnova for the
 * astronomy. computeSunAngles yields azimuth and altitude, and sunRay places them in a caller's
 * local axes. Radians are used outside, degrees in the calls to libnova.
 */
#include "Velmora/radiometry/optical/SunPosition.h"

#include <cmath>

#include <libnova/libnova.h>

#include "Velmora/radiometry/optical/Error.h"

namespace velmora::radiometry::optical {
namespace {

constexpr double kUnixEpochJulianDay = 2440587.5;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kPressureMbar = 1010.0;
constexpr double kTemperatureCelsius = 15.0;

double toDegrees(double radians) { return radians * 180.0 / M_PI; }
double toRadians(double degrees) { return degrees / 180.0 * M_PI; }

}  // namespace

SunAngle computeSunAngles(long captureTime, const Location& location) {
  // Julian days begin at noon, hence the .5 in the epoch: 43200 seconds give 2440588.0.
  const double julianDay = kUnixEpochJulianDay + static_cast<double>(captureTime) / kSecondsPerDay;
  // The solar coordinates refer to the J2000 equator; the horizon needs those of the date.
  ln_equ_posn equatorialJ2000{};
  ln_get_solar_equ_coords(julianDay, &equatorialJ2000);
  ln_equ_posn equatorial{};
  ln_get_equ_prec(&equatorialJ2000, julianDay, &equatorial);
  // libnova's struct takes the longitude first.
  ln_lnlat_posn observer{toDegrees(location.longitude), toDegrees(location.latitude)};
  ln_hrz_posn horizontal{};
  ln_get_hrz_from_equ(&equatorial, &observer, julianDay, &horizontal);

  const double altitudeDeg =
      horizontal.alt + ln_get_refraction_adj(horizontal.alt, kPressureMbar, kTemperatureCelsius);
  // The library counts azimuth from south; ours starts at north.
  const double azimuth = std::fmod(toRadians(horizontal.az) + M_PI, 2.0 * M_PI);
  const SunAngle sun{azimuth, toRadians(altitudeDeg)};
  if (!std::isfinite(sun.azimuth) || !std::isfinite(sun.altitude)) {
    throw Error("Unable to compute sun position");
  }
  return sun;
}

Eigen::Vector3d sunRay(const Eigen::Vector3d& east, const Eigen::Vector3d& north,
                       const Eigen::Vector3d& up, const SunAngle& sunAngle) {
  // The horizontal part has length 1, so the tangent is the matching height. Azimuth 90 and
  // altitude 45 degrees give (1, 0, 1), then (0.707, 0, 0.707); a negative altitude points the ray
  // downwards.
  const Eigen::Vector3d ray = east * std::sin(sunAngle.azimuth) +
                              north * std::cos(sunAngle.azimuth) + up * std::tan(sunAngle.altitude);
  const double squaredLength = ray.squaredNorm();
  return squaredLength > 0.0 ? Eigen::Vector3d(ray / std::sqrt(squaredLength)) : ray;
}

}  // namespace velmora::radiometry::optical
