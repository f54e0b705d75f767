/*
 * Checks the conversion of angles to rotations and of metadata text to bytes and times. The
 * rotation tests compare quaternion components or turn a known vector, such as the sensor normal,
 * and look where it ends up. The text tests use tables of inputs, many of them incomplete or
 * malformed, because these functions report unreadable input through an empty result. Times are
 * taken as UTC, so the expected values do not depend on the machine's time zone.
 */
#include "Velmora/radiometry/optical/OrientationAndTime.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velmora::radiometry {
namespace {

// Components are given as x, y, z, w, whereas Eigen's constructor takes w first. A quaternion and
// its negative describe the same rotation but fail this comparison, so the sign is fixed too.
void expectQuaternion(const Eigen::Quaterniond& q, double x, double y, double z, double w,
                      double tolerance = 1e-15) {
  EXPECT_NEAR(q.x(), x, tolerance);
  EXPECT_NEAR(q.y(), y, tolerance);
  EXPECT_NEAR(q.z(), z, tolerance);
  EXPECT_NEAR(q.w(), w, tolerance);
}

TEST(EulerAngles, composeElementaryRotationsInTheirOrder) {
  // Three different non-zero angles make the order of the rotations visible: the two functions
  // give different quaternions for the same input.
  const Eigen::Vector3d angles(0.3, -0.7, 1.1);
  expectQuaternion(eulerAnglesZyxToQuaternion(angles), 0.29689154005806323, -0.21567241009038496,
                   0.5291698089444968, 0.7650621793484506);
  expectQuaternion(eulerAnglesXyzToQuaternion(angles), -0.057539988180335414, -0.36242009435522565,
                   0.4417996722272436, 0.8186292656554958);
}

TEST(RollPitchYaw, levelSensorInAnEastNorthUpFrameTurnsHalfAboutX) {
  const Eigen::Quaterniond q =
      rollPitchYawToQuaternion(Eigen::Vector3d::Zero(), Eigen::Vector3d(0, 1, 0),
                               Eigen::Vector3d(1, 0, 0), Eigen::Vector3d(0, 0, 1));
  expectQuaternion(q, 1, 0, 0, 0);
  // A level sensor's normal (0, 0, -1) then points up.
  EXPECT_TRUE((q * Eigen::Vector3d(0, 0, -1)).isApprox(Eigen::Vector3d(0, 0, 1)));
}

TEST(RollPitchYaw, yawTurnsTheSensorAboutTheDownAxis) {
  const Eigen::Quaterniond q =
      rollPitchYawToQuaternion(Eigen::Vector3d(0, 0, M_PI / 2), Eigen::Vector3d(0, 1, 0),
                               Eigen::Vector3d(1, 0, 0), Eigen::Vector3d(0, 0, 1));
  EXPECT_NEAR(q.norm(), 1.0, 1e-15);
  // Yaw leaves the normal pointing up, as at zero yaw. These checks do not fix the direction in
  // which the sensor turns.
  EXPECT_TRUE((q * Eigen::Vector3d(0, 0, -1)).isApprox(Eigen::Vector3d(0, 0, 1)));
}

TEST(CameraNadirOrientation, isAHalfTurnAboutX) {
  const Eigen::Quaterniond q = cameraNadirOrientation();
  EXPECT_EQ(q.x(), 1.0);
  EXPECT_EQ(q.y(), 0.0);
  EXPECT_EQ(q.z(), 0.0);
  // This is the cosine of pi / 2 in double precision, which is not exactly zero. EXPECT_DOUBLE_EQ
  // allows only a few units in the last place, so an expected 0 would fail.
  EXPECT_DOUBLE_EQ(q.w(), 6.123233995736766e-17);
  EXPECT_TRUE((q * Eigen::Vector3d::UnitZ()).isApprox(-Eigen::Vector3d::UnitZ()));
}

TEST(GetRotationInCS, identityFrameKeepsTheOrientationAndOthersComposeOnTheLeft) {
  const Eigen::Quaterniond orientation = eulerAnglesZyxToQuaternion({0.3, -0.7, 1.1});
  const Eigen::Quaterniond same = getRotationInCS(orientation, CoordinateSystemInfo{});
  expectQuaternion(same, orientation.x(), orientation.y(), orientation.z(), orientation.w());

  // A frame turned a quarter about up: east is (0, 1, 0), north (-1, 0, 0).
  const CoordinateSystemInfo turned{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  // The frame's rotation stands on the left, so it acts after the orientation. Swapping the
  // factors would turn the sensor about its own axes.
  const Eigen::Quaterniond expected =
      Eigen::Quaterniond(Eigen::AngleAxisd(M_PI / 2, Eigen::Vector3d::UnitZ())) * orientation;
  EXPECT_TRUE(getRotationInCS(orientation, turned).isApprox(expected));
}

TEST(CreateImuOrientation, wrapsOnceThenConvertsInSinglePrecision) {
  const float kDegree = 3.1415927f / 180.0f;
  const Eigen::Vector3f angles = createImuOrientation(190.0f, -190.0f, 540.0f);
  // One full turn is added or removed: 190 - 360 = -170, -190 + 360 = 170 and 540 - 360 = 180.
  EXPECT_FLOAT_EQ(angles[0], -170.0f / 180.0f * 3.1415927f);
  EXPECT_FLOAT_EQ(angles[1], 170.0f / 180.0f * 3.1415927f);
  EXPECT_FLOAT_EQ(angles[2], 180.0f / 180.0f * 3.1415927f);
  // A single turn is not enough for 541, which ends at 181 and so remains outside the range from
  // -180 to 180. Repeated wrapping would give -179 here.
  EXPECT_NEAR(createImuOrientation(541.0f, 0.0f, -541.0f)[0], 181.0f * kDegree, 1e-6);
  EXPECT_NEAR(createImuOrientation(541.0f, 0.0f, -541.0f)[2], -181.0f * kDegree, 1e-6);
}

TEST(DecodeBase64String, readsUntilPaddingOrAForeignCharacter) {
  struct Case {
    std::string text;
    std::string bytes;
  };
  // Leading white space is skipped, but a blank after the first character ends the reading.
  // Missing padding is accepted, and leftover bits that do not fill a byte are dropped, so a lone
  // character yields nothing. The last case has bytes above 127, which are negative where char is
  // signed and must not be used directly as a table index.
  const Case cases[] = {
      {"TWFu", "Man"},
      {"TWE=", "Ma"},
      {"TWE", "Ma"},
      {"TQ==", "M"},
      {"T", ""},
      {"TWFu TWFu", "Man"},
      {"", ""},
      {" \t\n\r\f\v", ""},
      {"\n TWFu\r\n", "Man"},
      {"TWFuTWE", "ManMa"},
      {"+/+/", "\xfb\xff\xbf"},
      {"TW\xc3\xa9u", "M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<unsigned char> bytes = decodeBase64String(c.text);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
  }
}

TEST(DateTimeToTimeT, readsExifTimesAsUtc) {
  EXPECT_EQ(dateTimeToTimeT("2020:06:01 10:05:31"), std::time_t{1591005931});
  // Text after the seconds is ignored, so the fraction is cut off and not rounded.
  EXPECT_EQ(dateTimeToTimeT("2020:06:01 10:05:31.250 ignored"), std::time_t{1591005931});
  // One second before the epoch is -1, a valid result here. Failure therefore has to be reported
  // separately, by the empty result checked below, and not by the value -1.
  EXPECT_EQ(dateTimeToTimeT("1969:12:31 23:59:59"), std::time_t{-1});
  // February 30 is normalised.
  EXPECT_EQ(dateTimeToTimeT("2021:02:30 00:00:00"), dateTimeToTimeT("2021:03:02 00:00:00"));
  EXPECT_FALSE(dateTimeToTimeT("    :  :     :  :  "));
  EXPECT_FALSE(dateTimeToTimeT(""));
}

TEST(GpsDateTimeToTimeT, roundsEachRationalComponent) {
  // 3050/100 is 30.5 seconds and rounds up to 31, giving the same time as 10:05:31 above. In the
  // next call 7/2 minutes rounds to 4, and the half minute is not carried into the seconds.
  EXPECT_EQ(gpsDateTimeToTimeT("2020:06:01", {"10/1", "5/1", "3050/100"}), std::time_t{1591005931});
  EXPECT_EQ(gpsDateTimeToTimeT("2020:06:01", {"9/1", "7/2", "0/1"}),
            dateTimeToTimeT("2020:06:01 09:04:00"));
  // A numerator that does not read counts as 0.
  EXPECT_EQ(gpsDateTimeToTimeT("2020:06:01", {"x/1", "0/1", "0/1"}),
            dateTimeToTimeT("2020:06:01 00:00:00"));
}

TEST(GpsDateTimeToTimeT, unreadableComponentsLeaveTheTimeUnknown) {
  // In order: a missing third component, a component without a denominator, a zero denominator,
  // and no components at all. One bad component makes the whole time unknown, unlike the
  // unreadable numerator above, which counts as 0.
  const std::vector<std::vector<std::string>> cases = {
      {"10/1", "5/1"}, {"10", "5/1", "3/1"}, {"10/1", "5/0", "3/1"}, {}};
  for (const auto& timeStamp : cases) {
    SCOPED_TRACE(timeStamp.size());
    EXPECT_FALSE(gpsDateTimeToTimeT("2020:06:01", timeStamp));
  }
}

}  // namespace
}  // namespace velmora::radiometry
