/*
 * Checks the plain text that datasetReportToStr makes of a DatasetReport filled by hand, so no
 * image files are needed. The empty report is compared as a whole. The other tests search the text
 * for runs of lines, which fixes the wording and order inside a run but leaves the text between
 * runs open. The second argument is true where the list of capture events is expected at the end
 * of the text.
 */
#include "Meridane/pipeline/scan/DatasetReport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace quarn::pipeline {
namespace {

DatasetReport::CaptureEvent capture(const std::string& path, bool supported) {
  DatasetReport::CaptureEvent event;
  // These values need rounding or padding in the report: the latitude is expected as 50.12345679,
  // the longitude as -1.50000000 and the altitude as 101.99.
  event.latitude = 50.123456789;
  event.longitude = -1.5;
  event.altitude = 101.987;
  event.dateTime = "2021:05:04 10:11:12";
  event.filePaths = {path};
  for (const auto type : {image::BandType::RED, image::BandType::GREEN, image::BandType::BLUE}) {
    image::Band band;
    band.type = type;
    event.bands.push_back(band);
  }
  event.supported = supported;
  return event;
}

// Resumes one character after the start of each match, so overlapping matches count too: "aa"
// occurs twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

// With radiometric correction unsupported, no line about reflectance targets comes between it and
// the panchromatic line.
TEST(DatasetReportText, anEmptyReportSaysSoAndEndsWithTheRule) {
  EXPECT_EQ(datasetReportToStr(DatasetReport(), false),
            " Number of processed files: 0\n"
            " Number of valid capture events: 0\n"
            " Number of unsupported capture events: 0\n"
            " Capture events without GPS info: 0\n"
            " Cameras found: 0\n"
            " Band configurations: 0\n"
            "Radiometric correction: unsupported\n"
            "Panchromatic sharpening: unsupported\n"
            "Independent rig alignment: not needed\n"
            " -------------------\n");
}

TEST(DatasetReportText, camerasConfigurationsAndCapturesAreListed) {
  DatasetReport report;
  // The indices used below are positions in this list: 1 without GPS is reported as b.jpg, and 2
  // as c.tif. The supported flags give the expected counts of 2 valid and 1 unsupported.
  report.captures = {capture("a.jpg", true), capture("b.jpg", true), capture("c.tif", false)};
  report.processedFiles = 3;
  report.capturesWithoutGps = {1};
  DatasetReport::Camera known;
  known.supported = true;
  // The empty third text is the lens model, and the expected lines for this camera skip it rather
  // than show an empty value.
  known.description = {"FC300S_3.6_4000x2250", "FC300S", "", "3.6", "4000x2250", "", "perspective"};
  known.parameterSource = "XML_VELMORA_DATABASE";
  known.captureIndices = {0, 1};
  DatasetReport::Camera unknown;
  // Line breaks inside or at the end of these texts must be dropped, not turned into spaces:
  // "X\r\nY" is expected as XY, and the name stays within its brackets on one line.
  unknown.description = {"X\nWARNING: forged", "X\r\nY", "lens\n", "1.0", "10x10", "", ""};
  unknown.parameterSource = "NOT_AVAILABLE";
  unknown.captureIndices = {2};
  report.cameras = {known, unknown};
  // The counts come from the index lists, so each configuration has 1 capture although the report
  // holds three. The second has no bands of its own, yet its line is expected to name Red, Green,
  // Blue, the bands of capture 2.
  report.bandConfigurations = {{report.captures[0].bands, {0}}, {{}, {2}}};
  report.radiometry.correctionPossible = true;
  report.radiometry.reflectanceTargetDetection =
      ReflectanceTargetDetection::ALL_CAMERAS_BUT_MISSING_REFLECTANCE;
  report.radiometry.reflectanceTargetTypes = {"MicaSense", "AirCalib"};
  report.djiUndistortion = true;

  const std::string text = datasetReportToStr(report, true);
  EXPECT_NE(text.find(" Number of valid capture events: 2\n"
                      " Number of unsupported capture events: 1\n"
                      " Capture events without GPS info: 1\n"
                      "   b.jpg\n"
                      " Cameras found: 2\n"
                      "   Supported camera [FC300S_3.6_4000x2250] used in 2 captures\n"
                      "     parameter source: XML_VELMORA_DATABASE\n"
                      "     model: FC300S\n"
                      "     focal length: 3.6\n"
                      "     image size: 4000x2250\n"
                      "   NOT Supported camera [XWARNING: forged] used in 1 captures:\n"
                      "    c.tif\n"
                      "     model: XY\n"
                      "     lens model: lens\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" Band configurations: 2\n"
                      "   Main band configuration [Red, Green, Blue] with 1 captures\n"
                      "   WRONG band configuration [Red, Green, Blue] with 1 captures:\n"
                      "     c.tif\n"
                      "Radiometric correction: possible\n"
                      "Reflectance targets of type MicaSense and AirCalib were found, but the "
                      "reflectance factors of the targets are not known for all bands.\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Using DJI undistortion camera model\n -------------------\n"
                      " All capture events:\n"
                      "   0 2021:05:04 10:11:12 lat: 50.12345679 lng: -1.50000000 alt: 101.99 "
                      "bands 3 [Red, Green, Blue] a.jpg\n"),
            std::string::npos)
      << text;
  // The mark stands between the number and the date, so a supported capture has its date right
  // after the number.
  EXPECT_NE(text.find("   2 UNSUPPORTED 2021:05:04"), std::string::npos);
  // no metadata text starts a line of its own
  EXPECT_EQ(occurrences(text, "\nWARNING"), 0u);
  EXPECT_EQ(occurrences(text, "\r"), 0u);
}

// The width follows the number of captures, not the highest index: ten captures end at index 9 but
// are numbered 00 to 09.
TEST(DatasetReportText, captureNumbersArePaddedToTheCountsDigits) {
  struct Case {
    std::size_t captures;
    std::string first, last;
  };
  const Case cases[] = {
      {1, "   0 ", "   0 "}, {10, "   00 ", "   09 "}, {100, "   000 ", "   099 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.captures);
    DatasetReport report;
    report.captures.assign(c.captures, capture("x", true));
    const std::string text = datasetReportToStr(report, true);
    // The leading spaces and the year that starts the date pin the width from both sides: "   0
    // 2021" is not found in a line that starts "   00 2021".
    EXPECT_NE(text.find(c.first + "2021"), std::string::npos);
    EXPECT_NE(text.find(c.last + "2021"), std::string::npos);
  }
}

// The last three outcomes share one line, so incompatible targets or bad exposure do not show in
// it. NOT_FOUND names no type, even though the report lists one.
TEST(DatasetReportText, targetOutcomesGiveTheirTails) {
  struct Case {
    ReflectanceTargetDetection detection;
    std::string line;
  };
  const Case cases[] = {
      {ReflectanceTargetDetection::NOT_FOUND, "No reflectance targets found.\n"},
      {ReflectanceTargetDetection::SOME_BUT_NOT_ALL_CAMERAS,
       "Reflectance targets of type MicaSense were found, but not for all cameras.\n"},
      {ReflectanceTargetDetection::ALL_CAMERAS,
       "Reflectance targets of type MicaSense were found and used.\n"},
      {ReflectanceTargetDetection::ALL_CAMERAS_BUT_SOME_INCOMPATIBLE,
       "Reflectance targets of type MicaSense were found and used.\n"},
      {ReflectanceTargetDetection::ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE,
       "Reflectance targets of type MicaSense were found and used.\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.detection));
    DatasetReport report;
    report.radiometry.correctionPossible = true;
    report.radiometry.reflectanceTargetDetection = c.detection;
    report.radiometry.reflectanceTargetTypes = {"MicaSense"};
    report.panSharpeningPossible = true;
    report.independentRigAlignmentNeeded = true;
    const std::string text = datasetReportToStr(report, false);
    // Searching for the lines joined together requires the target line to sit directly between the
    // radiometric and panchromatic lines, with nothing added after its full stop.
    EXPECT_NE(text.find("Radiometric correction: possible\n" + c.line +
                        "Panchromatic sharpening: possible\n"
                        "Independent rig alignment: needed\n"),
              std::string::npos)
        << text;
  }
}

}  // namespace
}  // namespace quarn::pipeline
