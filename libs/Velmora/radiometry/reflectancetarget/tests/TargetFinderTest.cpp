/*
 * Runs the target detector on real MicaSense images and checks how a detection becomes the result
 * type used by radiometry. Candidates go in as groups, and detectReflectanceTargets writes its
 * answer into the outcome of those same objects, which the tests then read as a variant. The image
 * tests need the shared sample data and skip without it. The conversion tests build a
 * DetectedTarget by hand and read no files.
 */
#include "Velmora/radiometry/reflectancetarget/TargetFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Velmora/radiometry/testing/MicaSenseSample.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::reflectancetarget {
namespace {

namespace optical = radiometry::optical;
using radiometry::Band;

// The blue band of the MicaSense RedEdge sample, from its own tags (the principal point is stored
// in mm, the pixels are 3.75 um).
camera::SensorParameters redEdgeBlueSensor(std::uint64_t id) {
  camera::SensorParameters sensor;
  sensor.sensorId = id;
  sensor.width = 1280;
  sensor.height = 960;
  camera::PerspectiveParameters lens;
  lens.distortionType = 5;
  lens.rd1 = -0.0967966;
  lens.rd2 = 0.1404189;
  lens.rd3 = -0.0229808;
  lens.td1 = 0.0002758;
  lens.td2 = 0.0006601;
  lens.focal = 1449.358;
  // Dividing millimetres by the pixel pitch of 0.00375 mm gives pixels: about 627.6 here and 479.9
  // for cy, close to the middle of the 1280 x 960 frame.
  lens.cx = 2.35363 / 0.00375;
  lens.cy = 1.79947 / 0.00375;
  sensor.model = lens;
  return sensor;
}

// The outcome keeps its default, which the cancel check relies on: an image still holding None
// counts as not processed. The sensor info is the blue band's, whichever file is named.
optical::ReflectanceTargetCandidateImage candidate(const std::string& path, std::uint64_t id) {
  optical::ReflectanceTargetCandidateImage c;
  c.imagePath = {path, 0};
  c.sensorParameters = redEdgeBlueSensor(id);
  c.shutterParameters = camera::GlobalShutterParameters{};
  c.sensorInfo = optical::testing::micaSenseBlue();
  c.normalization = optical::testing::kSixteenBit;
  c.correctionType = optical::CorrectionType::Camera;
  return c;
}

TEST(DetectReflectanceTargets, findsTheRealPanelAndNothingInTheFlightImage) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  optical::ReflectanceTargetCandidateGroups groups{{candidate(optical::testing::kPanelImage, 1)},
                                                   {candidate(optical::testing::kFlightImage, 1)}};
  detectReflectanceTargets(groups, {}, {});

  const auto* detected = std::get_if<optical::AutoDetectedReflectanceTarget>(&groups[0][0].outcome);
  ASSERT_TRUE(detected) << groups[0][0].outcome.index();
  EXPECT_EQ(detected->target.type, optical::ReflectanceTargetType::MicaSense);
  // From the older-panel table: the panel's published blue reflectance is 0.67.
  ASSERT_EQ(detected->target.reflectanceFactors.size(), 1u);
  EXPECT_NEAR(detected->target.reflectanceFactors[0], 0.67f, 0.0025f);
  EXPECT_NEAR(detected->target.cameraOrientation.norm(), 1.0, 1e-9);
  const std::vector<Eigen::Vector2i> published = optical::testing::bluePanel().reflectArea;
  ASSERT_EQ(detected->target.reflectArea.size(), published.size());
  for (const Eigen::Vector2i& corner : detected->target.reflectArea) {
    // Corners are matched to the nearest published one, so the order and starting corner of the
    // detected outline do not matter.
    double nearest = 1e9;
    for (const Eigen::Vector2i& p : published) {
      nearest = std::min(nearest, (corner - p).cast<double>().norm());
    }
    EXPECT_LT(nearest, 20.0);
  }
  ASSERT_EQ(detected->statistics.size(), 1u);
  // The published corners enclose about 26005 pixels by the shoelace formula, and the count may
  // differ from that by a tenth, roughly 2600 pixels.
  EXPECT_NEAR(static_cast<double>(detected->statistics[0].pixelCount), 26005, 0.1 * 26005);

  const auto* failure = std::get_if<optical::ReflectanceTargetFailure>(&groups[1][0].outcome);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->reason, optical::ReflectanceTargetFailureReason::NoTargetDetected);
}

// The ten images of the sample's panel and flight captures, one candidate each, through the
// real detector: progress reports k / 10 before each image, the panel capture's five bands hold
// a MicaSense panel and the flight capture's none. A cancel after the first image leaves the
// rest untouched.
TEST(DetectReflectanceTargets, tenSampleImagesWithProgressAndCancel) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto sampleGroups = [] {
    optical::ReflectanceTargetCandidateGroups groups;
    for (const char* capture : {"IMG_0000_", "IMG_0001_"}) {
      std::vector<optical::ReflectanceTargetCandidateImage> images;
      for (int band = 1; band <= 5; ++band) {
        // The band number doubles as the sensor id, so the same band has one id in both captures
        // while the five bands of a capture differ.
        images.push_back(candidate(
            optical::testing::kMicaSenseFolder + capture + std::to_string(band) + ".tif", band));
      }
      groups.push_back(std::move(images));
    }
    return groups;
  };

  optical::ReflectanceTargetCandidateGroups groups = sampleGroups();
  std::vector<float> progress;
  detectReflectanceTargets(groups, [&](float done) { progress.push_back(done); }, {});
  ASSERT_EQ(progress.size(), 10u);
  // Progress is reported before the work on an image, so the values run from 0.0 to 0.9 and no
  // final 1.0 is expected.
  for (std::size_t k = 0; k < progress.size(); ++k) EXPECT_FLOAT_EQ(progress[k], k / 10.0f);
  for (const auto& image : groups[0]) {
    SCOPED_TRACE(image.imagePath.path);
    const auto* detected = std::get_if<optical::AutoDetectedReflectanceTarget>(&image.outcome);
    ASSERT_TRUE(detected);
    EXPECT_EQ(detected->target.type, optical::ReflectanceTargetType::MicaSense);
  }
  for (const auto& image : groups[1]) {
    SCOPED_TRACE(image.imagePath.path);
    EXPECT_TRUE(std::holds_alternative<optical::ReflectanceTargetFailure>(image.outcome));
  }

  optical::ReflectanceTargetCandidateGroups cancelled = sampleGroups();
  int asked = 0;
  // The callback answers false the first time it is asked and true from then on, so the cancel
  // takes effect at the second query.
  detectReflectanceTargets(cancelled, {}, [&] { return ++asked > 1; });
  std::size_t untouched = 0;
  for (const auto& group : cancelled) {
    for (const auto& image : group) {
      untouched += std::holds_alternative<optical::None>(image.outcome) ? 1 : 0;
    }
  }
  // Of the ten images at most two may have an outcome, which leaves the detector some freedom in
  // when it asks.
  EXPECT_GE(untouched, 8u);
}

// The contour and the rotation are arbitrary but distinct values, so a swapped or dropped field
// shows up after conversion. The quaternion has unit length: four times 0.25 sums to 1.
DetectedTarget panelWith(const Reflectances& reflectances) {
  DetectedTarget target;
  target.type = optical::ReflectanceTargetType::AirCalib;
  target.contour = {{1, 2}, {3, 4}, {5, 6}};
  target.rotation = Eigen::Quaterniond(0.5, 0.5, 0.5, 0.5);
  target.reflectances = reflectances;
  return target;
}

struct Conversion {
  std::string name;
  Reflectances reflectances;
  std::vector<float> factors;  // for the bands 475/20 and 560/20
};

class ToDetectedReflectanceTarget : public ::testing::TestWithParam<Conversion> {};

TEST_P(ToDetectedReflectanceTarget, keepsTheGeometryAndGivesOneFactorPerBand) {
  const DetectedTarget target = panelWith(GetParam().reflectances);
  const auto detected = toDetectedReflectanceTarget(target, {Band{475, 20}, Band{560, 20}});
  ASSERT_TRUE(detected);
  EXPECT_EQ(detected->type, target.type);
  EXPECT_EQ(detected->reflectArea, target.contour);
  // Coefficients are compared exactly, so even the negated quaternion, which describes the same
  // rotation, would fail.
  EXPECT_EQ(detected->cameraOrientation.coeffs(), target.rotation.coeffs());
  EXPECT_EQ(detected->reflectanceFactors, GetParam().factors);
}

// A band missing from the table gets the factor 0, not an error: with only 560/20 listed, 475/20
// yields 0.0 and 560/20 yields 0.5. The function case has only its first coefficient set, so both
// bands give 0.25. The names become part of the test names and must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Reflectances, ToDetectedReflectanceTarget,
    ::testing::Values(
        Conversion{"tableWithOneBand", ReflectanceTable{{Band{560, 20}, 0.5f}}, {0.0f, 0.5f}},
        Conversion{"emptyTable", ReflectanceTable{}, {0.0f, 0.0f}},
        Conversion{"constantFunction",
                   ReflectanceFunction{Eigen::Vector3f(0.25f, 0.0f, 0.0f), 400.0f, 1000.0f},
                   {0.25f, 0.25f}}),
    [](const ::testing::TestParamInfo<Conversion>& info) { return info.param.name; });

TEST(ToDetectedReflectanceTargetFailure, givesNothing) {
  EXPECT_FALSE(toDetectedReflectanceTarget(TargetDetectionFailure::NoMarkerFound, {Band{475, 20}}));
}

}  // namespace
}  // namespace velmora::reflectancetarget
