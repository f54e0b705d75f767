/*
 * Checks how a correction type is chosen for a rig camera, how those types are compared across
 * cameras, how detected reflectance targets are graded and converted, and how thermal calibration
 * files are found by folder. Tests that need real sensor data copy the description of one sample
 * image and alter single values; others build rigs, candidates and targets by hand. A candidate is
 * tied to its camera by the hash of the rig camera id, so rigs, correction types and candidates
 * must use the same ids. Many expectations match log text, so a change of wording in the tested
 * code fails here too.
 */
#include "Meridane/pipeline/scan/radiometryHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

using geocamera::RigCameraId;
using log::LogLevel;
using quarn::testing::LogCapture;
using quarn::testing::messageOf;
using velmora::radiometry::optical::CorrectionType;
using velmora::radiometry::optical::ReflectanceTargetFailureReason;
using velmora::radiometry::optical::SensorInfo;
namespace optical = velmora::radiometry::optical;
namespace t = testing;

// The radiometric description of the sample's blue panel band, taken in daylight.
const SensorInfo& micaSenseBlue() {
  // The sample is read once, on the first call, and later calls share the result. Tests must
  // therefore pass QUARN_SKIP_WITHOUT_SHARED_DATA before they reach this function, be it directly
  // or through imagesAtNight.
  static const SensorInfo info = [] {
    const auto records = t::makeBuilder()->imagePathsIntoScanningMetadata(
        {t::sample("micasense-rededge-3/0000SET/000/IMG_0000_1.tif")}, {});
    return records.at(0).sensorInfo;
  }();
  return info;
}

// `n` copies of the daylight description, of which `atNight` were taken at night.
RigCameraImages imagesAtNight(std::size_t n, std::size_t atNight) {
  // The night images come first: imagesAtNight(100, 51) makes image0 to image50 night images and
  // image51 to image99 daylight ones. Both lists are filled in step, so one index means the same
  // image in each.
  RigCameraImages images;
  for (std::size_t i = 0; i < n; ++i) {
    // This must be a copy, since the shift below may not touch the description that the tests
    // share.
    SensorInfo info = micaSenseBlue();
    if (i < atNight) info.captureTime -= 12 * 3600;  // about 1:40 at night, local time
    images.paths.push_back("image" + std::to_string(i));
    images.sensorInfos.push_back(info);
  }
  return images;
}

// The wavelength is raised before it is stored, so three bands get 450, 500 and 550 in order,
// whatever their types are. The wavelength therefore says nothing about the band type in these
// cameras.
rig::RigCamera rigCamera(std::vector<image::BandType> types) {
  rig::RigCamera camera;
  camera.lensParameters.focal = 1000.0;
  camera.dimensions = {960, 1280};
  int wavelength = 400;
  for (const image::BandType type : types) {
    image::Band band;
    band.type = type;
    band.centralWavelength = (wavelength += 50);
    camera.bands.push_back(band);
  }
  return camera;
}

TEST(CorrectionTypeMap, theDaylightSampleAllowsASunAngleCorrection) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto types = buildCorrectionTypeMap({{{0, 0}, imagesAtNight(3, 0)}}, {},
                                            stitching::WeatherCondition::SUNNY);
  EXPECT_EQ(types.at({0, 0}), CorrectionType::SkySensorWithAnglePoseFromIMU);
}

TEST(CorrectionTypeMap, mostlyNightImagesTurnTheSunAngleCorrectionOff) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    std::size_t night;
    CorrectionType type;
    std::size_t warnings;
  };
  // The switch lies just above one half: 50 night images of 100 keep the sun angle and give one
  // warning, 51 drop it and give a second one. A single night image is enough for the first
  // warning.
  const Case cases[] = {{0, CorrectionType::SkySensorWithAnglePoseFromIMU, 0},
                        {1, CorrectionType::SkySensorWithAnglePoseFromIMU, 1},
                        {50, CorrectionType::SkySensorWithAnglePoseFromIMU, 1},
                        {51, CorrectionType::SkySensorWithoutAngle, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.night);
    // Made anew for each case and before the call, so that the number of lines belongs to this
    // case alone.
    const LogCapture log(LogLevel::WARNING);
    const auto types = buildCorrectionTypeMap({{{0, 0}, imagesAtNight(100, c.night)}}, {},
                                              stitching::WeatherCondition::SUNNY);
    EXPECT_EQ(types.at({0, 0}), c.type);
    EXPECT_EQ(log.lines().size(), c.warnings);
    if (c.night > 0) {
      EXPECT_EQ(
          log.count(LogLevel::WARNING,
                    std::to_string(c.night) +
                        " of 100 images with GPS were acquired with the sun below the horizon."),
          1u);
    }
  }
}

TEST(CorrectionTypeMap, imagesWithoutUtcTimeOrPositionOrSunAreLeftOutOfTheCount) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // 9 of the 17 images that count were taken at night; three more do not count
  RigCameraImages images = imagesAtNight(20, 12);
  // The three images changed here are all among the night ones, image0 to image11. Leaving them
  // out turns 12 of 20 into 9 of 17, which is still more than half, so the sun angle correction
  // must go off.
  images.sensorInfos[0].captureTimeReference = 0;
  images.sensorInfos[1].location.reset();
  // Unlike image1, this image has a position, but no sun position follows from a latitude that is
  // not a number. It is left out with a warning that names the image and its rig camera.
  images.sensorInfos[2].location->latitude = std::numeric_limits<double>::quiet_NaN();
  const LogCapture log(LogLevel::WARNING);
  const auto types =
      buildCorrectionTypeMap({{{0, 0}, images}}, {}, stitching::WeatherCondition::SUNNY);
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Leaving image2 out of the sun position check of rig camera 0,0"),
            1u);
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "9 of 17 images with GPS were acquired with the sun below the horizon."),
            1u);
  EXPECT_EQ(types.at({0, 0}), CorrectionType::SkySensorWithoutAngle);
}

TEST(CorrectionTypeMap, thermalCamerasAreNotCorrectedAndAnUnknownWeatherIsRefused) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const LogCapture log(LogLevel::NOTICE);
  // A camera in the thermal list gets None whatever the weather and the sun are: the weather value
  // 3 and two night images out of two lead neither to an exception nor to a warning.
  const auto types = buildCorrectionTypeMap({{{3, 1}, imagesAtNight(2, 2)}}, {{3, 1}},
                                            static_cast<stitching::WeatherCondition>(3));
  EXPECT_EQ(types.at({3, 1}), CorrectionType::None);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "is a thermal camera, no radiometric correction applied."),
            1u);
  EXPECT_EQ(log.count(LogLevel::WARNING), 0u);
  // The same weather value must throw as soon as the camera is not in the thermal list, even with
  // a daylight image.
  EXPECT_EQ(messageOf<std::runtime_error>([] {
              buildCorrectionTypeMap({{{0, 0}, imagesAtNight(1, 0)}}, {},
                                     static_cast<stitching::WeatherCondition>(3));
            }),
            "Unknown weather condition value 3");
}

TEST(ThermalCameras, onlySingleThermalBandsCount) {
  geocamera::RigManager manager({cameradb::getFullXMLstr(), {}});
  manager.addRig({rigCamera({image::BandType::RED, image::BandType::GREEN, image::BandType::BLUE})},
                 {Eigen::Matrix3d::Identity()}, false);
  manager.addRig({rigCamera({image::BandType::NIR}), rigCamera({image::BandType::THERMAL_IR})},
                 {Eigen::Matrix3d::Identity(), Eigen::Matrix3d::Identity()}, false);
  // An id is the rig index followed by the camera index, both from zero and in the order of
  // adding. The thermal camera is the second one of the second rig, hence {1, 1}.
  EXPECT_EQ(getThermalCameras(manager.rigs()), (std::vector<RigCameraId>{{1, 1}}));
}

// Gives its tests three fixed rigs, built anew for each test. Ids such as {0, 1} follow from the
// order of the addRig calls, so a rig put in earlier would shift the ids in the tables below.
class Consistency : public ::testing::Test {
 protected:
  Consistency() : manager({cameradb::getFullXMLstr(), {}}) {
    const std::vector<Eigen::Matrix3d> two(2, Eigen::Matrix3d::Identity());
    // rig 0: two narrow bands; rig 1: one more band; rig 2: an RGB camera and a thermal camera
    manager.addRig({rigCamera({image::BandType::RED_NARROW}), rigCamera({image::BandType::NIR})},
                   two, false);
    manager.addRig({rigCamera({image::BandType::RED_EDGE})}, {Eigen::Matrix3d::Identity()}, false);
    manager.addRig(
        {rigCamera({image::BandType::RED, image::BandType::GREEN, image::BandType::BLUE}),
         rigCamera({image::BandType::THERMAL_IR})},
        two, false);
  }

  // Candidates with a detected target for the rig cameras.
  static optical::ReflectanceTargetCandidateGroups targetsFor(
      const std::vector<RigCameraId>& cameras) {
    // All candidates share one group. With no cameras the result is one empty group, not an empty
    // list.
    optical::ReflectanceTargetCandidateGroups groups(1);
    for (const RigCameraId& camera : cameras) {
      optical::ReflectanceTargetCandidateImage candidate;
      // This hash is the link between a candidate and its rig camera, so it must be made in the
      // same way as in the tested code.
      candidate.sensorParameters.sensorId = geocamera::RigCameraIdHash()(camera);
      // A default detection is enough, because these cases depend only on whether a camera has a
      // target.
      candidate.outcome = optical::AutoDetectedReflectanceTarget{};
      groups[0].push_back(candidate);
    }
    return groups;
  }

  geocamera::RigManager manager;
};

TEST_F(Consistency, camerasMustEndInOneOutputQuantity) {
  struct Case {
    const char* name;
    stitching::CorrectionTypes types;
    std::vector<RigCameraId> targets;
    // The number of sets of cameras that fit together, where 0 stands for consistent types. A
    // value of 1 is therefore not expected in the table.
    std::size_t groups;
  };
  // Camera gives reflectance when its cameras have targets, and then fits the sky sensor; without
  // targets it gives at-camera radiance and does not. The third case has targets for both cameras
  // and still fails, because two types meet within one rig. In the last case the None entries drop
  // out and the two Camera entries agree.
  const Case cases[] = {
      {"camera with targets and sky sensor: both reflectance",
       {{{0, 0}, CorrectionType::Camera},
        {{0, 1}, CorrectionType::Camera},
        {{1, 0}, CorrectionType::SkySensorWithoutAngle}},
       {{0, 0}, {0, 1}},
       0},
      {"camera without targets: radiance beside reflectance",
       {{{0, 0}, CorrectionType::Camera},
        {{0, 1}, CorrectionType::Camera},
        {{1, 0}, CorrectionType::SkySensorWithoutAngle}},
       {},
       2},
      {"one rig of two types",
       {{{0, 0}, CorrectionType::Camera}, {{0, 1}, CorrectionType::SkySensorWithoutAngle}},
       {{0, 0}, {0, 1}},
       2},
      {"uncorrected RGB and thermal cameras do not count",
       {{{0, 0}, CorrectionType::Camera},
        {{0, 1}, CorrectionType::Camera},
        {{2, 0}, CorrectionType::None},
        {{2, 1}, CorrectionType::None}},
       {},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LogCapture log(LogLevel::NOTICE);
    const auto groups =
        areCorrectionTypesInconsistent(c.types, manager.rigs(), targetsFor(c.targets));
    EXPECT_EQ(groups.size(), c.groups);
    const DatasetReport::Radiometry radiometry =
        generateRadiometryDatasetReport(c.types, targetsFor(c.targets), {}, manager.rigs(), {}, {});
    EXPECT_EQ(radiometry.inconsistentCorrectionTypes.size(), c.groups);
    // Both calls above run under the same log capture, yet the message is expected once in all, so
    // only one of them may write it.
    EXPECT_EQ(log.count(LogLevel::NOTICE, "Detected radiometric correction types are consistent."),
              c.groups == 0 ? 1u : 0u);
    EXPECT_EQ(log.count(LogLevel::WARNING,
                        "Inconsistent radiometric correction type compatibility "
                        "found:\n - Compatible with correction type \""),
              c.groups == 0 ? 0u : 1u);
  }
}

TEST_F(Consistency, theInconsistencyNamesEachCameraWithItsBands) {
  const LogCapture log(LogLevel::WARNING);
  // No targets are passed, so Camera means radiance here and the two cameras of rig 0 end up in
  // separate groups.
  const auto groups = areCorrectionTypesInconsistent(
      {{{0, 0}, CorrectionType::Camera}, {{0, 1}, CorrectionType::SkySensorWithoutAngle}},
      manager.rigs(), {});
  generateRadiometryDatasetReport(
      {{{0, 0}, CorrectionType::Camera}, {{0, 1}, CorrectionType::SkySensorWithoutAngle}}, {}, {},
      manager.rigs(), {}, {});
  ASSERT_EQ(groups.size(), 2u);
  // The message gives rig index, camera index and band names; the narrow red band of camera 0,0 is
  // printed simply as Red.
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      " - Compatible with correction type \"Camera\", resulting "
                      "in at-camera radiance:\n    * Camera 0,0 (Red)\n"),
            1u);
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "\"SkySensorWithoutAngle\", resulting in reflectance:\n"
                      "    * Camera 0,1 (NIR)\n"),
            1u);
  // The manager holds rigs 0 to 2. A correction type for an unknown camera must throw rather than
  // be passed over.
  EXPECT_THROW(
      areCorrectionTypesInconsistent({{{7, 0}, CorrectionType::Camera}}, manager.rigs(), {}),
      std::out_of_range);
}

// Ties an outcome to a camera as targetsFor does, but leaves the outcome open, so that failures
// and detections can be mixed.
optical::ReflectanceTargetCandidateImage candidateOf(const RigCameraId& camera,
                                                     optical::ReflectanceTargetOutcome outcome) {
  optical::ReflectanceTargetCandidateImage candidate;
  candidate.sensorParameters.sensorId = geocamera::RigCameraIdHash()(camera);
  candidate.outcome = std::move(outcome);
  return candidate;
}

optical::ReflectanceTargetFailure failure(ReflectanceTargetFailureReason reason) {
  return {reason, {}};
}

TEST_F(Consistency, theTargetOutcomeFollowsTheMainConfigurationsCameras) {
  optical::AutoDetectedReflectanceTarget found;
  found.target.type = optical::ReflectanceTargetType::MicaSense;
  using R = ReflectanceTargetFailureReason;
  struct Case {
    const char* name;
    std::vector<optical::ReflectanceTargetOutcome> first, second;  // of cameras (0,0), (0,1)
    ReflectanceTargetDetection detection;
  };
  // NoTargetDetected means that the camera saw no target. The other three reasons mean that it saw
  // one with a defect, so both cameras count as covered and the result names the defect. In the
  // last case a usable detection outweighs the bad exposure of the same camera.
  const Case cases[] = {
      {"none",
       {failure(R::NoTargetDetected)},
       {optical::None{}},
       ReflectanceTargetDetection::NOT_FOUND},
      {"one camera",
       {found},
       {failure(R::NoTargetDetected)},
       ReflectanceTargetDetection::SOME_BUT_NOT_ALL_CAMERAS},
      {"unknown factors",
       {found},
       {failure(R::UnknownReflectanceFactors)},
       ReflectanceTargetDetection::ALL_CAMERAS_BUT_MISSING_REFLECTANCE},
      {"incompatible",
       {failure(R::IncompatibleImage)},
       {found},
       ReflectanceTargetDetection::ALL_CAMERAS_BUT_SOME_INCOMPATIBLE},
      {"exposure",
       {failure(R::BadExposure)},
       {found},
       ReflectanceTargetDetection::ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE},
      {"a failure beside a detection of the same camera",
       {failure(R::BadExposure), found},
       {found},
       ReflectanceTargetDetection::ALL_CAMERAS},
  };
  const stitching::CorrectionTypes types = {{{0, 0}, CorrectionType::Camera},
                                            {{0, 1}, CorrectionType::Camera},
                                            {{1, 0}, CorrectionType::None}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    optical::ReflectanceTargetCandidateGroups groups(1);
    // The candidates of both cameras go into one group, so only their sensor ids tell them apart.
    for (const auto& outcome : c.first) groups[0].push_back(candidateOf({0, 0}, outcome));
    for (const auto& outcome : c.second) groups[0].push_back(candidateOf({0, 1}, outcome));
    // a camera without correction does not need a target
    const auto radiometry = generateRadiometryDatasetReport(types, groups, {}, manager.rigs(),
                                                            {{0, 0}, {0, 1}, {1, 0}}, {});
    EXPECT_EQ(radiometry.reflectanceTargetDetection, c.detection);
    // This holds even in the case without any detected target: what was found changes the grade,
    // not whether a correction is possible.
    EXPECT_TRUE(radiometry.correctionPossible);
    EXPECT_FALSE(radiometry.sunAngleCorrectionUsed);
  }
  // Camera {5, 0} is named as part of the main configuration but has neither a correction type nor
  // a rig, which must throw.
  EXPECT_THROW(generateRadiometryDatasetReport(types, {}, {}, manager.rigs(), {{5, 0}}, {}),
               std::out_of_range);
}

TEST(TargetFactors, targetsWhoseReflectanceIsNotKnownForEveryBandBecomeFailures) {
  struct Case {
    std::vector<float> factors;
    bool known;
  };
  // The candidate gets two channels below, so two factors other than zero are needed. In {0.5,
  // 0.0} the second band is unknown, {0.5} is one factor short, and the empty list gives nothing
  // for either band.
  const Case cases[] = {{{0.5f, 0.6f}, true}, {{0.5f, 0.0f}, false}, {{0.5f}, false}, {{}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factors.size());
    optical::AutoDetectedReflectanceTarget detected;
    detected.target.reflectanceFactors = c.factors;
    optical::ReflectanceTargetCandidateGroups groups = {{candidateOf({0, 0}, detected)}};
    groups[0][0].sensorInfo.camera.channelCount = 2;
    // Works in place: a detection whose factors are not all known is replaced by a failure, so the
    // alternative held by the outcome shows the result.
    flagReflectanceTargetsWithUnknownReflectanceFactors(groups);
    EXPECT_EQ(std::holds_alternative<optical::AutoDetectedReflectanceTarget>(groups[0][0].outcome),
              c.known);
    EXPECT_EQ(showsReflectanceTarget(groups[0][0]), true);  // seen, usable or not
  }
}

TEST(SelectedTargets, becomeRecordsOfTheirRigCameras) {
  optical::SelectedReflectanceTarget selected;
  selected.imagePath = {"panel.tif", 0};
  selected.target.target.type = optical::ReflectanceTargetType::MicaSense;
  selected.target.target.reflectArea = {{1, 2}, {3, 4}};
  selected.target.target.reflectanceFactors = {0.67f};
  // The two maps are joined by their key: 42 finds the target in the first and rig camera {2, 3}
  // in the second.
  const auto records = convertTargets({{42, selected}}, {{42, {2, 3}}});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].rigCameraId, (RigCameraId{2, 3}));
  EXPECT_EQ(records[0].imagePath, "panel.tif");
  EXPECT_EQ(records[0].targetType, "MicaSense");
  EXPECT_EQ(records[0].reflectArea.size(), 2u);
  EXPECT_EQ(records[0].nominalReflectance, std::vector<float>{0.67f});
  // Key 43 has no rig camera. The call must throw, not drop the target silently.
  EXPECT_THROW(convertTargets({{43, selected}}, {{42, {2, 3}}}), std::out_of_range);
}

TEST(ThermalCalibrationFiles, areFoundByFolderAndTheLastOfASerialWins) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  t::SampleCopies copies;
  const std::string jpeg = t::brightonFiles().front();
  // The copies are JPEGs under a .dat name, so that exiv2 can write a serial number into them.
  const std::string first = copies.copy(jpeg, "alderwick_therm.dat", "a");
  const std::string second = copies.copy(jpeg, "alderwick_therm.dat", "b");
  for (const std::string& file : {first, second}) {
    ASSERT_EQ(t::runExiv2({"-M", "set Exif.Photo.BodySerialNumber AW123", file}), 0);
  }
  const std::string unreadable = copies.folder() + "/c/alderwick_therm.dat";
  std::filesystem::create_directories(copies.folder() + "/c");
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // search starts.
  std::ofstream(unreadable) << "no metadata";
  const std::string folder = copies.folder();
  // Five images lie in four folders: a and b hold files of the same serial, c holds one without
  // metadata, and d does not exist. Two entries remain, because the file from b replaces the one
  // from a, while the file in c is kept rather than skipped.
  const auto files =
      findAlderwickThermFiles({folder + "/a/1.tif", folder + "/a/2.tif", folder + "/b/1.tif",
                               folder + "/c/1.tif", folder + "/d/1.tif"});
  EXPECT_EQ(files.size(), 2u);
  EXPECT_EQ(files.at("AW123"), second);
  EXPECT_EQ(files.at(""), unreadable);

  // Only folder a is searched this time. AW123 is found there, so AW999 alone is reported as
  // missing.
  const auto radiometry =
      generateRadiometryDatasetReport({}, {}, {"AW123", "AW999"}, {}, {}, {folder + "/a/1.tif"});
  EXPECT_EQ(radiometry.missingThermalFileSerials, std::vector<std::string>{"AW999"});
  EXPECT_FALSE(radiometry.correctionPossible);
}

}  // namespace
}  // namespace quarn::pipeline
