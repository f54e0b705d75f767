/*
 * Checks the computed sun position against a table of reference values, and the conversion of its
 * angles into a direction vector. The table is in degrees while computeSunAngles and sunRay work
 * in radians, so the small helpers convert on the way in and out. Azimuth runs from north through
 * east, which both the table and the ray tests rely on.
 */
#include "Velmora/radiometry/optical/SunPosition.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Velmora/radiometry/optical/Error.h"

namespace velmora::radiometry::optical {
namespace {

double toRadians(double degrees) { return degrees / 180.0 * M_PI; }
double toDegrees(double radians) { return radians * 180.0 / M_PI; }

// Apparent topocentric positions from an independent ephemeris (1010 mbar, 15 degrees C).
struct Expected {
  const char* name;
  double latitudeDeg, longitudeDeg;
  // Seconds since 1970 in UTC; negative values are earlier dates.
  long time;
  double altitudeDeg, azimuthDeg;
};
const Expected kExpected[] = {
    {"zurich_noon", 47.4000, 8.5000, 1592738880L, 66.0415, 180.0547},
    {"zurich_half_past", 47.4000, 8.5000, 1592740680L, 65.2983, 196.7015},
    {"zurich_morning", 47.4000, 8.5000, 1592715600L, 12.6289, 68.9198},
    {"zurich_winter_low", 47.4000, 8.5000, 1608564600L, 0.6893, 233.6686},
    {"micasense_panel", 36.5760, -119.4350, 1508445639L, 41.2156, 199.1252},
    {"epoch_origin", 0.0000, 0.0000, 0L, -66.9305, 181.9209},
    {"polar_day", 78.2000, 15.6000, 1624316400L, 11.7070, 0.1047},
    {"polar_night", 78.2000, 15.6000, 1640088000L, -12.0686, 195.0448},
    {"before_1970", -33.9000, 18.4000, -151423200L, 55.7124, 25.1353},
    {"southern_evening", -33.9000, 151.2000, 1547105400L, 18.5699, 255.4954},
};

double azimuthDifferenceDeg(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

TEST(ComputeSunAngles, agreesWithTheReferenceEphemeris) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.name);
    const SunAngle sun =
        computeSunAngles(e.time, {toRadians(e.latitudeDeg), toRadians(e.longitudeDeg)});
    if (e.altitudeDeg < 0.0) {
      // Below the horizon only the side matters to callers; refraction models differ there.
      EXPECT_LT(sun.altitude, 0.0);
      EXPECT_NEAR(toDegrees(sun.altitude), e.altitudeDeg, 0.2);
    } else {
      // Refraction grows quickly near the horizon, so low suns get the wider tolerance. In this
      // table that is zurich_winter_low alone.
      const double tolerance = e.altitudeDeg > 10.0 ? 0.02 : 0.2;
      EXPECT_NEAR(toDegrees(sun.altitude), e.altitudeDeg, tolerance);
      EXPECT_LT(azimuthDifferenceDeg(toDegrees(sun.azimuth), e.azimuthDeg), tolerance);
    }
    // The range holds for the night rows too, whose azimuth is not compared otherwise. It is half
    // open: a full turn has to come back as 0.
    EXPECT_GE(sun.azimuth, 0.0);
    EXPECT_LT(sun.azimuth, 2 * M_PI);
  }
}

TEST(ComputeSunAngles, nonFinitePlacesGiveTheError) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  try {
    computeSunAngles(0, {nan, 0.0});
    // Without this line the test would pass silently if nothing were thrown.
    FAIL() << "expected an error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "Unable to compute sun position");
  }
}

TEST(SunRay, pointsTowardsTheSunInTheGivenFrame) {
  struct Case {
    double azimuthDeg, altitudeDeg;
    Eigen::Vector3d expected;
  };
  const double h = std::sqrt(0.5);
  // The ray is east * cos(alt) * sin(az) + north * cos(alt) * cos(az) + up * sin(alt). For 180 and
  // 30 degrees that is (0, -cos 30, sin 30) = (0, -0.866, 0.5).
  const Case cases[] = {{90, 0, {1, 0, 0}}, {0, 45, {0, h, h}}, {180, 30, {0, -0.8660254, 0.5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.azimuthDeg);
    const Eigen::Vector3d ray =
        sunRay(Eigen::Vector3d::UnitX(), Eigen::Vector3d::UnitY(), Eigen::Vector3d::UnitZ(),
               {toRadians(c.azimuthDeg), toRadians(c.altitudeDeg)});
    EXPECT_TRUE(ray.isApprox(c.expected, 1e-7)) << ray.transpose();
  }
}

TEST(SunRay, zeroFrameGivesTheZeroVector) {
  const Eigen::Vector3d zero = Eigen::Vector3d::Zero();
  // The axes are combined without normalising the result, so a zero frame yields exact zeros and
  // not NaN.
  EXPECT_EQ(sunRay(zero, zero, zero, {1.0, 0.5}), zero);
}

}  // namespace
}  // namespace velmora::radiometry::optical
