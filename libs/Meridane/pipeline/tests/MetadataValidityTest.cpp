/*
 * Puts one case at a time into a default image::Metadata, passes it through
 * removeInvalidMetadataValues and checks the log and the fields afterwards. A refused value must
 * give a single warning that names its source and go back to 0 or an empty list, while an accepted
 * one stays silent. Further tests pin the order of several warnings, the silence of a second pass,
 * and repair below the log threshold. A log capture has to exist before the call it observes.
 */
#include "Meridane/pipeline/scan/MetadataValidity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using testing::LogCapture;

// NaN compares false with everything, so a plain `value < 0` check would let it through. For the
// same reason a field left at NaN fails the `== 0.0` checks below.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  const char* name;
  std::function<void(image::Metadata&)> set;
  const char* warning;  // nullptr: the value passes
  // Empty where warning is null. Calling an empty std::function throws std::bad_function_call, so
  // the loop has to skip it for those rows.
  std::function<bool(const image::Metadata&)> repaired;
};

TEST(MetadataValidity, eachRuleResetsOnlyWhatItForbids) {
  const Case cases[] = {
      {"focal 0", [](auto& m) { m.focalLength = 0.0; }, nullptr, {}},
      {"focal -0.5", [](auto& m) { m.focalLength = -0.5; }, "Invalid focal length",
       [](const auto& m) { return m.focalLength == 0.0; }},
      {"focal NaN", [](auto& m) { m.focalLength = kNan; }, "Invalid focal length",
       [](const auto& m) { return m.focalLength == 0.0; }},
      {"xmp focal inf", [](auto& m) { m.perspectiveFocalLength = kInf; }, "Invalid focal length",
       [](const auto& m) { return m.perspectiveFocalLength == 0.0; }},
      {"35mm", [](auto& m) { m.focalLength35mm = -1.0; }, "Invalid focal length 35mm equivalent",
       [](const auto& m) { return m.focalLength35mm == 0.0; }},
      {"resolution x", [](auto& m) { m.focalPlaneXResolution = kNan; },
       "Invalid focal plane x resolution",
       [](const auto& m) { return m.focalPlaneXResolution == 0.0; }},
      {"resolution y", [](auto& m) { m.focalPlaneYResolution = -2.0; },
       "Invalid focal plane y resolution",
       [](const auto& m) { return m.focalPlaneYResolution == 0.0; }},
      {"altitude -35", [](auto& m) { m.gpsAltitude = -35.0; }, nullptr, {}},
      {"altitude inf", [](auto& m) { m.gpsAltitude = kInf; }, "Infinite GPS altitude",
       [](const auto& m) { return m.gpsAltitude == 0.0; }},
      {"altitude NaN", [](auto& m) { m.gpsAltitude = kNan; }, "Infinite GPS altitude",
       [](const auto& m) { return m.gpsAltitude == 0.0; }},
      {"exposure", [](auto& m) { m.exposureTime = -0.001; }, "Invalid exposure time",
       [](const auto& m) { return m.exposureTime == 0.0; }},
      {"f number", [](auto& m) { m.fNumber = kInf; }, "Invalid aperture F number",
       [](const auto& m) { return m.fNumber == 0.0; }},
      {"iso", [](auto& m) { m.isoSpeed = -100; }, "Invalid ISO",
       [](const auto& m) { return m.isoSpeed == 0; }},
      {"wavelengths",
       [](auto& m) {
         // The two lists are judged separately: -1 empties the central wavelengths, while the
         // widths 10 and 20 stay although their partners are gone.
         m.centralWavelengths = {450, -1};
         m.wavelengthFwhms = {10, 20};
       },
       "Invalid central wavelength",
       [](const auto& m) {
         return m.centralWavelengths.empty() && m.wavelengthFwhms == std::vector<int>{10, 20};
       }},
      {"fwhm", [](auto& m) { m.wavelengthFwhms = {-5}; }, "Invalid FWHM",
       [](const auto& m) { return m.wavelengthFwhms.empty(); }},
      {"angles",
       [](auto& m) {
         // One bad angle discards all three: yaw 10 and roll 5 go back to 0 together with the NaN
         // pitch, under a single warning.
         m.yaw = 10.0;
         m.pitch = kNan;
         m.roll = 5.0;
       },
       "Invalid yaw/pitch/roll",
       [](const auto& m) { return m.yaw == 0.0 && m.pitch == 0.0 && m.roll == 0.0; }},
      {"negative angles",
       [](auto& m) {
         m.yaw = -170.0;
         m.roll = -3.0;
       },
       nullptr,
       {}},
      {"rig relatives of two",
       [](auto& m) {
         // Both numbers are finite, so it is the count of two that gets refused.
         m.rigRelatives = {1.0, 2.0};
       },
       "Invalid rig relative orientation", [](const auto& m) { return m.rigRelatives.empty(); }},
      {"rig relatives infinite",
       [](auto& m) {
         m.rigRelatives = {1.0, kInf, 2.0};
       },
       "Invalid rig relative orientation", [](const auto& m) { return m.rigRelatives.empty(); }},
      {"rig relatives negative",
       [](auto& m) {
         m.rigRelatives = {-1.0, 0.5, 2.0};
       },
       nullptr,
       {}},
      {"principal point negative",
       [](auto& m) {
         m.principalPoint = {1.2, -0.1};
       },
       "Invalid principal point", [](const auto& m) { return m.principalPoint.empty(); }},
      {"principal point zero",
       [](auto& m) {
         // Zero is still accepted, whereas -0.1 in the row above empties the whole list, the valid
         // 1.2 included.
         m.principalPoint = {1.2, 0.0};
       },
       nullptr,
       {}},
      {"affine of three",
       [](auto& m) {
         m.fisheyeAffineMatrix = {1, 0, 0};
       },
       "Invalid affine matrix", [](const auto& m) { return m.fisheyeAffineMatrix.empty(); }},
      {"fisheye polynomial",
       [](auto& m) { m.fisheyePolynomial = {0, 1, -2, 3, 4, 5, 6, 7}; },
       nullptr,
       {}},
      {"fisheye polynomial NaN",
       [](auto& m) {
         m.fisheyePolynomial = {0, kNan};
       },
       "Invalid fisheye polynomial", [](const auto& m) { return m.fisheyePolynomial.empty(); }},
      {"perspective polynomial", [](auto& m) { m.perspectiveDistortion = {kInf}; },
       "Invalid perspective polynomial",
       [](const auto& m) { return m.perspectiveDistortion.empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image::Metadata metadata;
    c.set(metadata);
    const LogCapture log(LogLevel::WARNING);
    removeInvalidMetadataValues(metadata, "metadata of a.tif");
    const std::vector<std::string> warnings = log.texts(LogLevel::WARNING);
    if (!c.warning) {
      EXPECT_TRUE(warnings.empty());
      continue;
    }
    // ASSERT leaves the test at once, which keeps warnings[0] from being read on an empty vector;
    // the remaining rows are then not run.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "WARNING: " + std::string(c.warning) + " in metadata of a.tif\n");
    EXPECT_TRUE(c.repaired(metadata));
  }
}

TEST(MetadataValidity, severalBrokenValuesWarnInTableOrderAndOnlyOnce) {
  image::Metadata metadata;
  // Assigned in another order than the one expected below: ISO is set first but reported third,
  // after resolution and exposure time.
  metadata.isoSpeed = -1;
  metadata.focalPlaneXResolution = kNan;
  metadata.perspectiveDistortion = {kNan};
  metadata.exposureTime = -1.0;
  {
    const LogCapture log(LogLevel::WARNING);
    // The line break inside the source name must not reach the log, where the two parts join to
    // DJIFC300S and each warning stays on one line.
    removeInvalidMetadataValues(metadata, "camera database for DJI\nFC300S");
    EXPECT_EQ(log.texts(LogLevel::WARNING),
              (std::vector<std::string>{
                  "WARNING: Invalid focal plane x resolution in camera database for DJIFC300S\n",
                  "WARNING: Invalid exposure time in camera database for DJIFC300S\n",
                  "WARNING: Invalid ISO in camera database for DJIFC300S\n",
                  "WARNING: Invalid perspective polynomial in camera database for DJIFC300S\n"}));
  }
  // Same object as before: the first pass has already reset the four values, so nothing is left to
  // warn about.
  const LogCapture again(LogLevel::WARNING);
  removeInvalidMetadataValues(metadata, "again");
  EXPECT_TRUE(again.lines().empty());
}

TEST(MetadataValidity, belowTheWarningThresholdValuesAreStillRepaired) {
  image::Metadata metadata;
  metadata.focalLength = kNan;
  // Captures from ERROR up, so the warning is dropped and the log stays empty. The NaN must still
  // become 0, because the repair may not depend on whether its message is shown.
  const LogCapture log(LogLevel::ERROR);
  removeInvalidMetadataValues(metadata, "x");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(metadata.focalLength, 0.0);
}

}  // namespace
}  // namespace quarn::pipeline
