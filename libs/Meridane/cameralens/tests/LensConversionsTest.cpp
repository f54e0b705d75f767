/*
 * Converts lenses between CameraParameters and the per-model records and compares what comes out.
 * Round trips feed the result of convertToModelSpecific straight into convertFromModelSpecific;
 * the other tests stop after one direction, so that a record's fields or a hand-written record can
 * be checked alone. expectSameLens compares the lenses and fisheyeRecord builds the fisheye input.
 * Rejected input is recognised by its exception message and the ignored p0 coefficient by the
 * captured log, so changing either text breaks tests here.
 */
#include "Meridane/cameralens/LensConversions.h"

#include "Common/utils/Log.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/cameralens/tests/LensFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quarn::cameralens {
namespace {

using testing::brown;
using testing::makeParams;
using testing::radialOf;
using velmora::camera::FisheyeParameters;
using velmora::camera::PerspectiveParameters;
using velmora::camera::SphericalParameters;

// Compares exactly, apart from the aspect ratio. The fisheye record stores that as focal *
// aspectRatio and it is recovered by a division, so 812.5 * 0.98 / 812.5 may differ from 0.98 in
// the last bit. The arrays go through matrix() because == on Eigen arrays works per coefficient,
// while on matrices it gives one bool.
void expectSameLens(CameraParameters<double> const& actual,
                    CameraParameters<double> const& expected) {
  EXPECT_EQ(actual.radial.matrix(), expected.radial.matrix());
  EXPECT_EQ(actual.principalPoint, expected.principalPoint);
  EXPECT_EQ(actual.tangential.matrix(), expected.tangential.matrix());
  EXPECT_EQ(actual.skew, expected.skew);
  EXPECT_EQ(actual.focal, expected.focal);
  EXPECT_NEAR(actual.aspectRatio, expected.aspectRatio, 1e-15);
}

// A symmetric record with focal length 800 and principal point (1000, 750). With p0zero set, the
// first polynomial entry raises no warning, so tests about p0 have to clear the flag.
FisheyeParameters fisheyeRecord(std::vector<double> polynomial) {
  FisheyeParameters record;
  record.p0zero = true;
  record.polynomial = std::move(polynomial);
  record.symmetric = true;
  // Order of the entries: focal, the two skew terms, focal * aspectRatio, then the principal
  // point.
  record.affine = {800, 0, 0, 800, 1000, 750};
  return record;
}

TEST(LensConversions, fisheyeRoundTrip) {
  // Both lenses have c6 = 0 and no tangential terms. A non-zero c6 would give a polynomial of
  // eight entries, which the way back rejects, and the tangential terms would not survive the
  // record.
  const auto cases = {
      makeParams(812.5, {1001.5, 749.25}, radialOf(1, 0.01, -0.05, 0.002, 3e-4, -1e-5, 0), {0, 0},
                 {0.5, -0.3}, 0.98),
      makeParams(700, {640, 480}, radialOf(1, 0, 0.02, 0, 0, 0, 0)),
  };
  for (const auto& params : cases) {
    const auto [type, back] =
        convertFromModelSpecific(convertToModelSpecific(CameraType::FISHEYE, params));
    EXPECT_EQ(type, CameraType::FISHEYE);
    expectSameLens(back, params);
  }
}

TEST(LensConversions, fisheyeRecordFields) {
  // Unlike in the round trip, c6 is set here: writing a record of eight entries works, although
  // reading one throws.
  const auto params =
      makeParams(812.5, {1001.5, 749.25}, radialOf(1, 0.01, -0.05, 0.002, 3e-4, -1e-5, 7e-7),
                 {0.1, 0.2}, {0.5, -0.3}, 0.98);
  const auto record =
      std::get<FisheyeParameters>(convertToModelSpecific(CameraType::FISHEYE, params));
  EXPECT_TRUE(record.p0zero);
  // Entry 0 is p0, so coefficient c_i sits at index i + 1.
  EXPECT_EQ(record.polynomial, (std::vector<double>{0, 1, 0.01, -0.05, 0.002, 3e-4, -1e-5, 7e-7}));
  EXPECT_FALSE(record.symmetric);
  EXPECT_EQ(record.affine, (std::array<double, 6>{812.5, 0.5, -0.3, 812.5 * 0.98, 1001.5, 749.25}));
}

TEST(LensConversions, fisheyePolynomialKeepsAtLeastFourEntries) {
  struct Case {
    Eigen::Array<double, 7, 1> radial;
    std::vector<double> polynomial;
  };
  // Trailing zeros are cut, but not below four entries (p0, c0, c1, c2). With c5 = -0.1 the zeros
  // before it have to stay, as the index carries the power, which gives seven entries. An all-zero
  // lens still yields four zeros.
  const Case cases[] = {
      {radialOf(1, 0, 0.02, 0, 0, 0, 0), {0, 1, 0, 0.02}},
      {radialOf(1, 0, 0, 0, 0, 0, 0), {0, 1, 0, 0}},
      {radialOf(1, 0, 0.02, 0.003, 0, 0, 0), {0, 1, 0, 0.02, 0.003}},
      {radialOf(1, 0, 0, 0, 0, -0.1, 0), {0, 1, 0, 0, 0, 0, -0.1}},
      {radialOf(0, 0, 0, 0, 0, 0, 0), {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto record = std::get<FisheyeParameters>(
        convertToModelSpecific(CameraType::FISHEYE, makeParams(500, {1, 2}, c.radial)));
    EXPECT_EQ(record.polynomial, c.polynomial);
    EXPECT_TRUE(record.symmetric);
  }
}

TEST(LensConversions, fisheyeFromRecord) {
  struct Case {
    const char* name;
    std::vector<double> polynomial;
    Eigen::Array<double, 7, 1> radial;
  };
  // Entries after p0 fill c0 upwards and the rest become 0. Without any entry after p0, c0 becomes
  // 1 rather than 0, which is the undistorted lens. A c0 other than 1, such as 1.1, is kept as it
  // is.
  const Case cases[] = {
      {"seven", {0, 1.1, 2, 3, 4, 5, 6}, radialOf(1.1, 2, 3, 4, 5, 6, 0)},
      {"degree3", {0, 1, 0.2, 0.3}, radialOf(1, 0.2, 0.3, 0, 0, 0, 0)},
      {"p0Only", {0}, radialOf(1, 0, 0, 0, 0, 0, 0)},
      {"empty", {}, radialOf(1, 0, 0, 0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [type, params] = convertFromModelSpecific(fisheyeRecord(c.polynomial));
    EXPECT_EQ(type, CameraType::FISHEYE);
    expectSameLens(params, makeParams(800, {1000, 750}, c.radial));
  }
}

TEST(LensConversions, symmetricFisheyeIgnoresTheOtherAffineTerms) {
  auto record = fisheyeRecord({0, 1, 0, 0.01});
  // Values a symmetric lens cannot have, so that reading them by mistake would show: skew (3, 4)
  // and aspect ratio 900 / 800 = 1.125. The same numbers count as soon as the flag is cleared.
  record.affine = {800, 3, 4, 900, 1000, 750};
  const auto symmetric = convertFromModelSpecific(record).second;
  EXPECT_EQ(symmetric.skew, Eigen::Vector2d::Zero());
  EXPECT_EQ(symmetric.aspectRatio, 1.0);
  record.symmetric = false;
  const auto affine = convertFromModelSpecific(record).second;
  EXPECT_EQ(affine.skew, Eigen::Vector2d(3, 4));
  EXPECT_DOUBLE_EQ(affine.aspectRatio, 900.0 / 800.0);
}

TEST(LensConversions, perspectiveRoundTripKeepsTheBrownModel) {
  const auto brownLens = makeParams(1449.4, {627.6, 479.9}, brown(-0.1, 0.14, -0.02), {3e-4, 6e-4});
  const auto [type, back] =
      convertFromModelSpecific(convertToModelSpecific(CameraType::PERSPECTIVE, brownLens));
  EXPECT_EQ(type, CameraType::PERSPECTIVE);
  expectSameLens(back, brownLens);

  // What the record cannot hold comes back as the Brown defaults.
  const auto general =
      makeParams(1449.4, {627.6, 479.9}, radialOf(1, 0.1, -0.1, 0.2, 0.14, 0.3, -0.02),
                 {3e-4, 6e-4}, {2, 3}, 1.1);
  // The odd coefficients, the skew and the aspect ratio are lost. Since c0 is 1, c2, c4 and c6
  // come back unchanged, so the result equals brownLens exactly.
  expectSameLens(
      convertFromModelSpecific(convertToModelSpecific(CameraType::PERSPECTIVE, general)).second,
      brownLens);
}

TEST(LensConversions, perspectiveCoefficientsAreDividedByC0) {
  // With c0 = 2 the record gets 0.2 / 2 = 0.1, -0.4 / 2 = -0.2 and 0.06 / 2 = 0.03. Halving a
  // double is exact here, which allows EXPECT_EQ. Focal length and tangential terms are not
  // divided.
  const auto params =
      makeParams(1000, {500, 400}, radialOf(2, 0, 0.2, 0, -0.4, 0, 0.06), {1e-3, 2e-3});
  const auto record =
      std::get<PerspectiveParameters>(convertToModelSpecific(CameraType::PERSPECTIVE, params));
  EXPECT_EQ(record.distortionType, 5u);
  EXPECT_EQ(record.focal, 1000);
  EXPECT_EQ(record.cx, 500);
  EXPECT_EQ(record.cy, 400);
  EXPECT_EQ(record.rd1, 0.1);
  EXPECT_EQ(record.rd2, -0.2);
  EXPECT_EQ(record.rd3, 0.03);
  EXPECT_EQ(record.td1, 1e-3);
  EXPECT_EQ(record.td2, 2e-3);
}

TEST(LensConversions, perspectiveDistortionTypeIsNotRead) {
  // The remaining coefficients are not set; the expected lens relies on the record starting them
  // at 0.
  PerspectiveParameters record;
  record.focal = 1200;
  record.cx = 600;
  record.cy = 400;
  record.rd1 = -0.1;
  // Each value must give the same lens, and writing that lens again gives 5 whatever was read.
  for (const std::uint64_t distortionType : {0u, 3u, 5u}) {
    SCOPED_TRACE(distortionType);
    record.distortionType = distortionType;
    const auto [type, params] = convertFromModelSpecific(record);
    EXPECT_EQ(type, CameraType::PERSPECTIVE);
    expectSameLens(params, makeParams(1200, {600, 400}, brown(-0.1, 0, 0)));
    EXPECT_EQ(std::get<PerspectiveParameters>(convertToModelSpecific(type, params)).distortionType,
              5u);
  }
}

TEST(LensConversions, spherical) {
  // Works in one direction: a spherical lens can be written to a record, but reading that record
  // throws.
  EXPECT_TRUE(std::holds_alternative<SphericalParameters>(
      convertToModelSpecific(CameraType::SPHERICAL, CameraParameters<double>())));
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>(
                [] { convertFromModelSpecific(SphericalParameters{}); }),
            "Only Perspective or Fisheye Parameters implemented for now");
}

TEST(LensConversions, badInputThrowsWithItsMessage) {
  struct Case {
    const char* name;
    FisheyeParameters record;
    std::string message;
  };
  // Zero, a tiny non-zero value and NaN are separate cases because one comparison may miss some of
  // them: a test against exactly 0 lets 1e-10 through, and NaN makes every ordered comparison
  // false.
  auto zeroFocal = fisheyeRecord({0, 1, 0, 0});
  zeroFocal.affine[0] = 0;
  auto tinyFocal = fisheyeRecord({0, 1, 0, 0});
  tinyFocal.affine[0] = 1e-10;
  auto nanFocal = fisheyeRecord({0, 1, 0, 0});
  nanFocal.affine[0] = std::nan("");
  const Case cases[] = {
      {"eightCoefficients", fisheyeRecord({0, 1, 2, 3, 4, 5, 6, 7}),
       "Fisheye polynomial not supported"},
      {"zeroFocal", zeroFocal, "Fisheye camera with invalid focal length: 0"},
      {"tinyFocal", tinyFocal, "Fisheye camera with invalid focal length: 1e-10"},
      {"nanFocal", nanFocal, "Fisheye camera with invalid focal length: nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(
        quarn::testing::messageOf<std::runtime_error>([&] { convertFromModelSpecific(c.record); }),
        c.message);
  }
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([] {
              // The value 3 names no camera type, so the conversion has to throw instead of
              // returning some default record.
              convertToModelSpecific(static_cast<CameraType>(3), CameraParameters<double>());
            }),
            "Unknown camera model");
}

TEST(LensConversions, nonZeroP0IsIgnoredWithAWarning) {
  auto withoutP0 = fisheyeRecord({0, 1, 0.01, -0.002});
  // The reference has p0 = 0, so the lens with p0 = 0.5 must come out equal to it: the coefficient
  // is dropped, not folded into the others.
  withoutP0.p0zero = false;
  const auto expected = convertFromModelSpecific(withoutP0).second;
  auto withP0 = withoutP0;
  withP0.polynomial[0] = 0.5;
  {
    quarn::testing::LogCapture capture(log::LogLevel::WARNING);
    expectSameLens(convertFromModelSpecific(withP0).second, expected);
    EXPECT_EQ(capture.count(log::LogLevel::WARNING,
                            "Ignoring non-zero p0 coefficient 0.5 in fisheye camera"),
              1u);
  }
  {
    // The same conversion leaves a capture at ERROR empty, which pins the message to warning
    // level.
    quarn::testing::LogCapture capture(log::LogLevel::ERROR);
    convertFromModelSpecific(withP0);
    EXPECT_TRUE(capture.lines().empty());
  }
  {
    // A record that fixes p0 at zero says so itself; nothing to warn about.
    quarn::testing::LogCapture capture(log::LogLevel::VERBOSE);
    withP0.p0zero = true;
    expectSameLens(convertFromModelSpecific(withP0).second, expected);
    EXPECT_TRUE(capture.lines().empty());
  }
}

}  // namespace
}  // namespace quarn::cameralens
