/*
 * Checks the search for reflectance panels in candidate images and the later choice of one panel
 * image per sensor. Detection runs a finder function on the images, measures the panel area and
 * stores in each examined candidate's outcome either the measured target or a failure with its
 * reason. Selection needs no image data: it reads only these outcomes, scores the targets and
 * prefers a group in which all sensors have one. Detection tests that read sample images are
 * skipped without the shared data, while selection tests build their outcomes by hand.
 */
#include "Velmora/radiometry/optical/ReflectanceTargetDetection.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Velmora/radiometry/testing/MicaSenseSample.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::radiometry::optical {
namespace {

using Groups = ReflectanceTargetCandidateGroups;

// The outcome is left at its default, None, which marks a candidate as not yet examined. Detection
// fills in only such candidates. The sensor ID matters because detection and selection both keep
// track of results by sensor.
ReflectanceTargetCandidateImage candidate(const std::string& path, std::uint64_t sensor,
                                          CorrectionType type = CorrectionType::Camera) {
  ReflectanceTargetCandidateImage c;
  c.imagePath = {path, 0};
  c.sensorParameters.sensorId = sensor;
  c.sensorParameters.width = 1280;
  c.sensorParameters.height = 960;
  c.sensorInfo = testing::micaSenseBlue();
  c.normalization = testing::kSixteenBit;
  c.correctionType = type;
  return c;
}

DetectedReflectanceTarget publishedPanel() {
  DetectedReflectanceTarget target;
  target.type = ReflectanceTargetType::MicaSense;
  target.reflectArea = testing::bluePanel().reflectArea;
  // One factor matches the single blue band of the sample sensor.
  target.reflectanceFactors = {testing::kBluePanelAlbedo};
  return target;
}

// Stands in for the panel detector: the published panel in the panel image, nothing elsewhere.
std::optional<DetectedReflectanceTarget> samplePanelFinder(const velmora::camera::SensorParameters&,
                                                           const ShutterParameters&,
                                                           const GrayImage& image) {
  // Of the sample images only the panel image is bright where the panel lies.
  if (image.rows() != 960 || image(530, 730) < 128) return std::nullopt;
  return publishedPanel();
}

// Used for a repeated run: if candidates were examined again, this finder would turn their stored
// targets into NoTargetDetected.
std::optional<DetectedReflectanceTarget> findsNothing(const velmora::camera::SensorParameters&,
                                                      const ShutterParameters&, const GrayImage&) {
  return std::nullopt;
}

// Returns null for any outcome other than a failure. The pointer refers into the candidate, so it
// must not outlive the candidate or a change of its outcome.
const ReflectanceTargetFailure* failureOf(const ReflectanceTargetCandidateImage& c) {
  return std::get_if<ReflectanceTargetFailure>(&c.outcome);
}

TEST(DetectReflectanceTargets, measuresThePanelAndRejectsTheFlightImage) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  Groups groups{{candidate(testing::kPanelImage, 1)}, {candidate(testing::kFlightImage, 1)}};
  std::vector<float> progress;
  detectReflectanceTargets(
      groups, [&](float p) { progress.push_back(p); }, {}, samplePanelFinder);
  // Progress is reported before the work on each of the two groups, as 0/2 and 1/2. The value 1 is
  // not sent at the end, so a caller has to take the return of the function as completion.
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f}));

  const auto* detected = std::get_if<AutoDetectedReflectanceTarget>(&groups[0][0].outcome);
  ASSERT_TRUE(detected);
  EXPECT_EQ(detected->target.type, ReflectanceTargetType::MicaSense);
  ASSERT_EQ(detected->statistics.size(), 1u);
  // The pixel count and the corrected mean are allowed to differ by 2 percent, about 520 of 26005
  // pixels. All pixels in the area have to be valid, though, so nothing in the panel may be
  // masked.
  EXPECT_NEAR(static_cast<double>(detected->statistics[0].pixelCount), 26005, 0.02 * 26005);
  EXPECT_EQ(detected->statistics[0].validPixelCount, detected->statistics[0].pixelCount);
  EXPECT_NEAR(detected->statistics[0].meanAfterCorrection / testing::kBluePanelAlbedo, 0.7984,
              0.02 * 0.7984);

  ASSERT_TRUE(failureOf(groups[1][0]));
  EXPECT_EQ(failureOf(groups[1][0])->reason, ReflectanceTargetFailureReason::NoTargetDetected);

  // A second call leaves examined candidates alone.
  detectReflectanceTargets(groups, {}, {}, findsNothing);
  EXPECT_TRUE(std::holds_alternative<AutoDetectedReflectanceTarget>(groups[0][0].outcome));
}

TEST(DetectReflectanceTargets, cancelAtTheFirstCallChangesNothing) {
  Groups groups{{candidate(testing::kPanelImage, 1), candidate(testing::kFlightImage, 2)}};
  std::vector<float> progress;
  detectReflectanceTargets(
      groups, [&](float p) { progress.push_back(p); }, [] { return true; }, samplePanelFinder);
  // The first progress value still arrives, then the cancel request takes effect before an image
  // is opened. That is why this test needs no shared data. The candidates stay at None, so a later
  // call can pick them up again.
  EXPECT_EQ(progress, std::vector<float>{0.0f});
  EXPECT_TRUE(std::holds_alternative<None>(groups[0][0].outcome));
  EXPECT_TRUE(std::holds_alternative<None>(groups[0][1].outcome));
}

TEST(DetectReflectanceTargets, failuresAreStoredWithTheirReasons) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // The file does not exist, so reading it would give IoError. The expected InvalidInput shows
  // that the metadata is checked before the file is opened.
  ReflectanceTargetCandidateImage inconsistent = candidate("/nonexistent/never-read.tif", 1);
  inconsistent.sensorInfo.camera.sensitivity = {1.0f, 2.0f};  // two values for one band
  ReflectanceTargetCandidateImage missingFile = candidate("/nonexistent/image.tif", 2);
  ReflectanceTargetCandidateImage finderFails = candidate(testing::kPanelImage, 3);
  Groups groups{{inconsistent, missingFile}, {finderFails}};
  detectReflectanceTargets(groups, {}, {},
                           [](const auto&, const auto&,
                              const GrayImage& image) -> std::optional<DetectedReflectanceTarget> {
                             // An exception thrown by the finder does not leave
                             // detectReflectanceTargets. It is stored as Unknown with its text,
                             // and the other candidates keep their own outcomes.
                             if (image.size() > 0) throw std::runtime_error("marker fit failed");
                             return std::nullopt;
                           });
  EXPECT_EQ(failureOf(groups[0][0])->reason, ReflectanceTargetFailureReason::InvalidInput);
  EXPECT_EQ(failureOf(groups[0][0])->message, "");
  EXPECT_EQ(failureOf(groups[0][1])->reason, ReflectanceTargetFailureReason::IoError);
  EXPECT_FALSE(failureOf(groups[0][1])->message.empty());
  EXPECT_EQ(failureOf(groups[1][0])->reason, ReflectanceTargetFailureReason::Unknown);
  EXPECT_EQ(failureOf(groups[1][0])->message, "marker fit failed");
}

TEST(DetectReflectanceTargets, oneIncompatibleImagePerSensorIsEnough) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // No sky sensor values, though the correction type needs them.
  const auto type = CorrectionType::SkySensorWithoutAngle;
  Groups groups{{candidate(testing::kFlightImage, 1, type)},
                {candidate(testing::kPanelImage, 1, type)},
                {candidate(testing::kPanelImage, 1, type)},
                {candidate(testing::kPanelImage, 2, CorrectionType::Camera)}};
  detectReflectanceTargets(groups, {}, {}, samplePanelFinder);
  // The flight image lacks the sky sensor values as well, yet its outcome is NoTargetDetected:
  // compatibility is judged only once a panel has been found.
  EXPECT_EQ(failureOf(groups[0][0])->reason, ReflectanceTargetFailureReason::NoTargetDetected);
  EXPECT_EQ(failureOf(groups[1][0])->reason, ReflectanceTargetFailureReason::IncompatibleImage);
  // After one incompatible panel image, sensor 1 is given up and its remaining candidate is left
  // unexamined. Sensor 2 has a correction type that needs no sky sensor values and is measured as
  // usual.
  EXPECT_TRUE(std::holds_alternative<None>(groups[2][0].outcome));
  EXPECT_TRUE(std::holds_alternative<AutoDetectedReflectanceTarget>(groups[3][0].outcome));
}

TEST(DetectReflectanceTargets, badlyExposedAndUncorrectablePanels) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  ReflectanceTargetCandidateImage offImage = candidate(testing::kPanelImage, 1);
  // A row exposure that turns negative makes the camera correction refuse the image.
  ReflectanceTargetCandidateImage uncorrectable = candidate(testing::kPanelImage, 2);
  // The finder does report a panel for this image, so the failure arises later, in the correction
  // step, and carries the text of that step.
  uncorrectable.sensorInfo.camera.cameraModel = MicaSense3kModel{-1.0f, 0.0f};
  Groups groups{{offImage}, {uncorrectable}};
  detectReflectanceTargets(groups, {}, {}, [](const auto& sensor, const auto&, const GrayImage&) {
    // The area's corners are (x, y). The finder gets the sensor parameters, so it can answer
    // differently for the two candidates, although both name the same image file.
    DetectedReflectanceTarget target = publishedPanel();
    // For the first sensor the area lies beyond the image: no pixel to measure.
    if (sensor.sensorId == 1) target.reflectArea = {{2000, 0}, {2100, 0}, {2100, 50}, {2000, 50}};
    return std::optional<DetectedReflectanceTarget>(target);
  });
  ASSERT_TRUE(failureOf(groups[0][0]));
  EXPECT_EQ(failureOf(groups[0][0])->reason, ReflectanceTargetFailureReason::BadExposure);
  // BadExposure comes without a message, so the reason alone has to tell what happened, whereas
  // CorrectionFailed below has a text.
  EXPECT_EQ(failureOf(groups[0][0])->message, "");
  ASSERT_TRUE(failureOf(groups[1][0]));
  EXPECT_EQ(failureOf(groups[1][0])->reason, ReflectanceTargetFailureReason::CorrectionFailed);
  EXPECT_FALSE(failureOf(groups[1][0])->message.empty());
}

// Selection works on outcomes alone.
ReflectanceTargetCandidateImage detected(const std::string& path, std::uint64_t sensor, float mean,
                                         float stdDev) {
  ReflectanceTargetCandidateImage c = candidate(path, sensor);
  c.sensorParameters.width = 10;
  c.sensorParameters.height = 10;
  TargetChannelStatistics band;
  band.meanAfterCorrection = mean;
  band.stdDevAfterCorrection = stdDev;
  band.pixelCount = band.validPixelCount = 10;
  c.outcome = AutoDetectedReflectanceTarget{publishedPanel(), {band}};
  return c;
}

ReflectanceTargetCandidateImage failed(const std::string& path, std::uint64_t sensor,
                                       ReflectanceTargetFailureReason reason,
                                       const std::string& message = "") {
  ReflectanceTargetCandidateImage c = candidate(path, sensor);
  c.outcome = ReflectanceTargetFailure{reason, message};
  return c;
}

TEST(SelectReflectanceTargets, bestFullCaptureWinsAsAWhole) {
  // Scores: 0.01 + 10 * (std / mean)^2 per target.
  Groups groups{{detected("a1", 1, 1.0f, 0.0f), detected("a2", 2, 1.0f, 0.3f)},
                {detected("b1", 1, 1.0f, 0.1f), detected("b2", 2, 1.0f, 0.1f)}};
  std::string log;
  // The callback overwrites the string, so the comparison below holds only if the whole report
  // arrives in a single call.
  const auto selected = selectReflectanceTargets(groups, [&](std::string text) { log = text; });
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected.at(1).imagePath.path, "b1");
  EXPECT_EQ(selected.at(2).imagePath.path, "b2");
  // The selection also hands over the band description from the candidate's sensor data.
  EXPECT_EQ(selected.at(1).bands, testing::micaSenseBlue().camera.bands);
  EXPECT_EQ(log,
            "Available reflectance targets:\n"
            "- [ a1 [0] type MicaSense score 0.01\n"
            "    a2 [0] type MicaSense score 0.91\n"
            "   ] capture score 0.8282\n"
            "- [ b1 [0] type MicaSense score 0.11 BEST\n"
            "    b2 [0] type MicaSense score 0.11 BEST\n"
            "   ] capture score 0.0242\n");
}

TEST(SelectReflectanceTargets, withoutFullCaptureEachSensorTakesItsBestTarget) {
  // Each of the three groups has at least one failure, so no capture is complete and the choice is
  // made for each sensor separately.
  Groups groups{{detected("a1", 1, 1.0f, 0.1f),
                 failed("a2", 2, ReflectanceTargetFailureReason::IoError, "gone")},
                {failed("b1", 1, ReflectanceTargetFailureReason::NoTargetDetected),
                 detected("b2", 2, 0.0f, 0.1f)},
                {failed("c1", 1, ReflectanceTargetFailureReason::BadExposure),
                 failed("c2", 2, ReflectanceTargetFailureReason::NoTargetDetected)}};
  std::string log;
  const auto selected = selectReflectanceTargets(groups, [&](std::string text) { log = text; });
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected.at(1).imagePath.path, "a1");
  // A zero mean scores worst, yet beats having nothing.
  EXPECT_EQ(selected.at(2).imagePath.path, "b2");
  EXPECT_NE(log.find(" a2 [0] is unusable: An I/O error occured. gone\n"), std::string::npos);
  EXPECT_NE(log.find(" b1 [0] no target detected\n"), std::string::npos);
  // A mean of zero would divide by zero in the score, so the largest double is used instead. The
  // target thus ranks behind any other, but can still be chosen as the only one for its sensor.
  EXPECT_NE(log.find("score 1.79769e+308 BEST"), std::string::npos);
  // A capture without a full set of targets gets dashes in the report in place of a capture score.
  EXPECT_NE(log.find("] --\n"), std::string::npos);

  // If a sensor has only failures, it is left out of the result, so callers must be ready for a
  // missing key. An empty log callback is accepted.
  Groups nothingUsable{{failed("a", 5, ReflectanceTargetFailureReason::BadExposure)}};
  EXPECT_TRUE(selectReflectanceTargets(nothingUsable, {}).empty());
}

TEST(SelectReflectanceTargets, unexaminedCandidatesCountAsFailures) {
  // Left at None by a cancel or by the one-incompatible-image rule: the capture is not
  // complete, so the other capture's target is taken for sensor 1.
  Groups groups{{detected("a1", 1, 1.0f, 0.0f), candidate("a2", 2)},
                {detected("b1", 1, 1.0f, 0.2f), candidate("b2", 2)}};
  std::string log;
  const auto selected = selectReflectanceTargets(groups, [&](std::string text) { log = text; });
  // Sensor 2 has no examined candidate and gets no entry. Sensor 1 takes a1, whose score is 0.01,
  // against 0.01 + 10 * 0.2^2 = 0.41 for b1.
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected.at(1).imagePath.path, "a1");
  EXPECT_NE(log.find(" a2 [0] is unusable: unknown \n"), std::string::npos) << log;
}

TEST(SelectReflectanceTargets, sensorSetsSharingASensorKeepTheFirstSelection) {
  // The groups cover different sensor sets, {1} and {1, 2}, which are judged separately. On score
  // alone b1 would win with 0.01 against 0.41 for a1, but an entry already made for a sensor is
  // not replaced. The second set therefore adds only sensor 2.
  Groups groups{{detected("a1", 1, 1.0f, 0.2f)},
                {detected("b1", 1, 1.0f, 0.0f), detected("b2", 2, 1.0f, 0.0f)}};
  const auto selected = selectReflectanceTargets(groups, {});
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected.at(1).imagePath.path, "a1");  // the set {1} is visited first
  EXPECT_EQ(selected.at(2).imagePath.path, "b2");
}

TEST(SelectReflectanceTargets, noGroups) {
  std::string log;
  // The log callback is called even when there is nothing to choose from, with a text that has no
  // line break at its end.
  EXPECT_TRUE(selectReflectanceTargets({}, [&](std::string text) { log = text; }).empty());
  EXPECT_EQ(log, "Available reflectance targets: none");
}

}  // namespace
}  // namespace velmora::radiometry::optical
