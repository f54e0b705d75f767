/*
 * Checks which captures the builder searches for reflectance targets, what it keeps of the
 * outcomes when images are added or removed, and how the results reach the log and the dataset
 * report. Most tests put a fake detector into the builder, add made-up single-band records and
 * then compare the logged candidates with the reported target paths. The detector has to be set
 * before records are added, because the search runs during that call. The last two tests work on
 * real sample files, one with the real panel finder and one with changed capture times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Velmora/radiometry/reflectancetarget/PanelIdentification.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using ScanningMetadata = GraphBuilderImpl::ScanningMetadata;
namespace optical = velmora::radiometry::optical;
namespace t = testing;

// Read from the sample once and then shared. Since captures() uses it, tests have to check for the
// shared data before they make records.
const optical::SensorInfo& daylightInfo() {
  static const optical::SensorInfo info =
      t::makeBuilder()
          ->imagePathsIntoScanningMetadata(
              {t::sample("micasense-rededge-3/0000SET/000/IMG_0000_1.tif")}, {})
          .at(0)
          .sensorInfo;
  return info;
}

// A stand-in for the panel finder: images whose names hold "panel" show a
// target of known reflectance, "unknown" one of unknown reflectance, the
// others none. Counts what it examines.
struct FakeDetector {
  // Shared with the function that detector() returns, so the test still sees the paths after the
  // builder has taken that function over, and the fake itself can be const.
  std::shared_ptr<std::vector<std::string>> examined = std::make_shared<std::vector<std::string>>();

  GraphBuilderImpl::TargetDetector detector() const {
    return [examined = examined](GraphBuilderImpl::CandidateGroups& groups,
                                 const std::function<void(float)>&, const std::function<bool()>&) {
      for (auto& group : groups) {
        for (auto& candidate : group) {
          // Candidates that already have an outcome are passed over, so a path is listed twice
          // only if its earlier outcome was lost.
          if (!std::holds_alternative<optical::None>(candidate.outcome)) continue;
          const std::string& path = candidate.imagePath.path;
          examined->push_back(path);
          optical::AutoDetectedReflectanceTarget found;
          found.target.type = optical::ReflectanceTargetType::MicaSense;
          if (path.find("panel") != std::string::npos) {
            found.target.reflectanceFactors = {0.67f};
            candidate.outcome = found;
          } else if (path.find("unknown") != std::string::npos) {
            // A factor of zero stands for an unknown one. The fake still reports a detection;
            // turning it into a failure is left to the builder.
            found.target.reflectanceFactors = {0.0f};
            candidate.outcome = found;
          } else {
            // An outcome is set here too, so no candidate leaves the detector still waiting to be
            // examined.
            candidate.outcome = optical::ReflectanceTargetFailure{
                optical::ReflectanceTargetFailureReason::NoTargetDetected, {}};
          }
        }
      }
    };
  }
};

// Single-band captures of one rig, one second apart, named after their position.
std::deque<ScanningMetadata> captures(std::size_t n, const std::string& prefix = "c",
                                      image::BandType type = image::BandType::NIR) {
  std::deque<ScanningMetadata> records;
  for (std::size_t i = 0; i < n; ++i) {
    char time[40];
    // The index runs over into the minutes: 0 gives 20:10:00 and 75 gives 20:11:15. The hour is at
    // characters 11 and 12, which some tests replace to move captures to later in the day.
    std::snprintf(time, sizeof time, "2017:10:19 20:%02zu:%02zu", 10 + i / 60, i % 60);
    records.push_back(t::record(prefix + std::to_string(i), prefix + "ID" + std::to_string(i), time,
                                "S", t::band(type, type == image::BandType::NIR ? 840 : 668, 10)));
    // The description is the same for all records, so the order of the captures comes from the
    // time text alone and not from the time in the sensor info.
    records.back().sensorInfo = daylightInfo();
  }
  return records;
}

// The paths of the candidate groups' first images, as the builder logs them.
std::vector<std::string> groupsOf(const LogCapture& log) {
  // Takes the path from lines such as "NOTICE: Rig 0,0 unknown0 failed: ...", which gives
  // unknown0. It ends at the first space or colon, so image names in these tests must contain
  // neither.
  std::vector<std::string> paths;
  for (const std::string& line : log.texts(LogLevel::NOTICE)) {
    const auto at = line.find("NOTICE: Rig ");
    // Messages about a rig camera start with the same words but do not list a candidate.
    if (at == std::string::npos || line.find("NOTICE: Rig camera ") != std::string::npos) continue;
    // The text searched for has 12 characters, so this starts at the rig camera's indices and
    // finds the space between them and the path.
    const auto start = line.find(' ', at + 12) + 1;
    paths.push_back(line.substr(start, line.find_first_of(" :", start) - start));
  }
  return paths;
}

// From 4 to 6 captures the head and the tail overlap; each capture is searched and listed once
// all the same.
TEST(TargetCandidates, theFirstThreeAndThreeBeforeTheLastCaptureEachOnce) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    std::size_t captures;
    std::vector<std::string> candidates;
  };
  // The last capture is not part of the tail. With 7 captures the head is 0 to 2 and the tail 3 to
  // 5, so panel6 is not searched; with 5 the tail is 1 to 3 and adds only panel3 to the head. With
  // 2 captures the head alone covers both.
  const Case cases[] = {{2, {"panel0", "panel1"}},
                        {4, {"panel0", "panel1", "panel2"}},
                        {5, {"panel0", "panel1", "panel2", "panel3"}},
                        {6, {"panel0", "panel1", "panel2", "panel3", "panel4"}},
                        {7, {"panel0", "panel1", "panel2", "panel3", "panel4", "panel5"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.captures);
    auto builder = t::makeBuilder();
    const FakeDetector fake;
    builder->setTargetDetector(fake.detector());
    const LogCapture log(LogLevel::NOTICE);
    builder->addScanningMetadata(captures(c.captures, "panel"), {});
    EXPECT_EQ(groupsOf(log), c.candidates);
    // every capture shows a panel
    EXPECT_EQ(builder->reflectanceTargetFilePaths(), c.candidates);
  }
}

TEST(TargetCandidates, aRigWithCalibrationPicturesGetsNoHeadOrTailCaptures) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  std::deque<ScanningMetadata> records = captures(5);
  // One marked capture makes the whole rig rely on marked captures. c3 would also belong to the
  // tail, so it is the absence of c0 that proves that the head was not taken.
  records[3].sensorInfo.calibrationPicture = 2;
  // The red records stand for another rig without calibration pictures, which must still get its
  // head captures: the rule applies per rig.
  for (auto& other : captures(2, "r", image::BandType::RED)) records.push_back(other);
  auto builder = t::makeBuilder();
  const FakeDetector fake;
  builder->setTargetDetector(fake.detector());
  const LogCapture log(LogLevel::NOTICE);
  builder->addScanningMetadata(records, {});
  const std::vector<std::string> candidates = groupsOf(log);
  EXPECT_EQ(std::count(candidates.begin(), candidates.end(), "c3"), 1);
  EXPECT_EQ(std::count(candidates.begin(), candidates.end(), "c0"), 0);
  EXPECT_GE(std::count(candidates.begin(), candidates.end(), "r0"), 1);
}

TEST(TargetCandidates, earlierResultsStayAndRemovedImagesLeave) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = t::makeBuilder();
  const FakeDetector fake;
  builder->setTargetDetector(fake.detector());
  std::deque<ScanningMetadata> first = captures(2, "panel");
  builder->addScanningMetadata(first, {});
  EXPECT_EQ(*fake.examined, (std::vector<std::string>{"panel0", "panel1"}));
  EXPECT_EQ(builder->reflectanceTargetFilePaths(), (std::vector<std::string>{"panel0", "panel1"}));

  // more captures later in the day: the earlier ones stay candidates, examined once
  std::deque<ScanningMetadata> later = captures(6, "later");
  // Moves the hour from 20 to 21, so that these captures follow the first two in time.
  for (auto& r : later) r.captureTime.replace(11, 2, "21");
  builder->addScanningMetadata(later, {});
  // The second call must keep the outcome found by the first. If it were reset, the fake would
  // examine panel0 again and the count would be 2.
  EXPECT_EQ(std::count(fake.examined->begin(), fake.examined->end(), "panel0"), 1);
  EXPECT_EQ(builder->reflectanceTargetFilePaths(), (std::vector<std::string>{"panel0", "panel1"}));

  // Removing an image also takes its candidate away, while the result of the other image stays
  // without a new search.
  builder->removeImagePaths({"panel1"});
  EXPECT_EQ(builder->reflectanceTargetFilePaths(), std::vector<std::string>{"panel0"});
}

TEST(TargetCandidates, aTargetOfUnknownReflectanceIsAFailureThatStillCounts) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = t::makeBuilder();
  const FakeDetector fake;
  builder->setTargetDetector(fake.detector());
  const LogCapture log(LogLevel::NOTICE);
  builder->addScanningMetadata(captures(1, "unknown"), {});
  // The fake reported a detection with factor 0, so this failure was made by the builder
  // afterwards. The image is still listed as showing a target, and the report says that the
  // reflectance is missing, not the target.
  EXPECT_EQ(log.count(LogLevel::NOTICE,
                      "Rig 0,0 unknown0 failed: Not all reflectance factors are known."),
            1u);
  EXPECT_EQ(builder->reflectanceTargetFilePaths(), std::vector<std::string>{"unknown0"});
  EXPECT_EQ(builder->getDatasetReport().radiometry.reflectanceTargetDetection,
            ReflectanceTargetDetection::ALL_CAMERAS_BUT_MISSING_REFLECTANCE);
}

TEST(TargetCandidates, whatACandidateLacksIsListedBasicFirst) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  std::deque<ScanningMetadata> records = captures(6);
  // The first capture is always a candidate here, so the gaps made in it must show up in the log:
  // no UTC time and no sky sensor value.
  records[0].sensorInfo.captureTimeReference = 0;
  records[0].sensorInfo.skySensor.values.clear();
  auto builder = t::makeBuilder();
  const FakeDetector fake;
  builder->setTargetDetector(fake.detector());
  const LogCapture log(LogLevel::NOTICE);
  builder->addScanningMetadata(records, {});
  EXPECT_EQ(log.count(LogLevel::NOTICE,
                      "c0: no target detected\n - is missing the following information in order "
                      "to be compatible with the correction type SkySensorWithAnglePoseFromIMU: "
                      "time in UTC, "),
            1u);
  std::size_t withSkyValue = 0;
  for (const std::string& line : log.texts(LogLevel::NOTICE)) {
    // The first check fixes only the start of the list. This one asks that the sky sensor value
    // comes later in the same message, whatever stands between, and counts the messages for which
    // both conditions hold.
    withSkyValue += line.find("c0: no target") != std::string::npos &&
                    line.find(", sky sensor value") != std::string::npos;
  }
  EXPECT_EQ(withSkyValue, 1u);
}

// A candidate whose camera is no longer corrected must not keep the search
// for earlier candidates going for ever.
TEST(TargetCandidates, aCandidateOfACameraThatLostItsCorrectionIsDropped) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = t::makeBuilder();
  const FakeDetector fake;
  builder->setTargetDetector(fake.detector());
  builder->addScanningMetadata(captures(1, "panel"), {});
  ASSERT_EQ(builder->reflectanceTargetFilePaths().size(), 1u);
  // four captures of the same camera without radiometric metadata: the camera
  // is no longer corrected, while its earlier candidate is still pending
  std::deque<ScanningMetadata> plain = captures(4, "plain");
  for (auto& r : plain) {
    // An empty description removes what a correction needs, and the later hour puts these captures
    // after the panel.
    r.sensorInfo = {};
    r.captureTime.replace(11, 2, "21");
  }
  // The call runs on another thread so that an endless search fails the test after a time limit
  // instead of blocking it. The future is declared after the builder and the records, so it is
  // destroyed first, and its destructor waits for the task that still refers to them.
  std::future<void> done =
      std::async(std::launch::async, [&] { builder->addScanningMetadata(plain, {}); });
  quarn::testing::getWithin(done, "the candidate search of a camera that lost its correction");
  // The panel image is still in the project; only its standing as a candidate has gone with the
  // correction of its camera.
  EXPECT_TRUE(builder->reflectanceTargetFilePaths().empty());
}

// The real panel finder on the sample's panel capture.
class SamplePanel : public ::testing::Test {
 protected:
  // The expected grade depends on whether the table at hand has this panel, so the test asks the
  // table and accepts either state, but only the one that matches.
  static bool tableKnowsThePanel() {
    // the older-panel table is keyed by the panel's QR text, here its serial number
    return velmora::reflectancetarget::extractReflectanceFromOldMicasenseDB("RP02-1603036-SC")
        .has_value();
  }
};

TEST_F(SamplePanel, isFoundInEveryBandOfThePanelCaptureAndNoneOfTheFlight) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = t::makeBuilder();
  // No detector was set, so the builder's own panel finder runs during this call.
  builder->addImagePaths(t::panelSetFiles(), {});
  std::vector<std::string> targets;
  for (const std::string& path : builder->reflectanceTargetFilePaths()) {
    targets.push_back(std::filesystem::path(path).filename().string());
  }
  // Sorted because the order in which the paths are reported is not part of this check.
  std::sort(targets.begin(), targets.end());
  EXPECT_EQ(targets, (std::vector<std::string>{"IMG_0000_1.tif", "IMG_0000_2.tif", "IMG_0000_3.tif",
                                               "IMG_0000_4.tif", "IMG_0000_5.tif"}));
  const DatasetReport::Radiometry radiometry = builder->getDatasetReport().radiometry;
  // the panel's reflectances come from the older-panel table only
  EXPECT_EQ(radiometry.reflectanceTargetDetection,
            tableKnowsThePanel() ? ReflectanceTargetDetection::ALL_CAMERAS
                                 : ReflectanceTargetDetection::ALL_CAMERAS_BUT_MISSING_REFLECTANCE);
  // a target of unknown reflectance counts as a failure, which has no type
  EXPECT_EQ(radiometry.reflectanceTargetTypes, tableKnowsThePanel()
                                                   ? std::vector<std::string>{"MicaSense"}
                                                   : std::vector<std::string>{});
  EXPECT_TRUE(radiometry.correctionPossible);

  // The selected targets and sensor descriptions are read from the results only after the pending
  // captures were prepared.
  builder->preparePendingCaptures();
  const auto& selected = builder->getResults().radiometryInfo.reflectanceTargets;
  if (tableKnowsThePanel()) {
    ASSERT_EQ(selected.size(), 5u);
    for (const auto& target : selected) EXPECT_EQ(target.targetType, "MicaSense");
  }
  // Five bands in two captures make 10, the flight capture included although it shows no panel.
  EXPECT_EQ(builder->getResults().radiometryInfo.sensorInfos.size(), 10u);
}

TEST(NightCopies, setOffTheSunBelowHorizonRule) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  t::SampleCopies copies;
  std::vector<std::string> paths;
  for (const std::string& file : t::panelSetFiles()) {
    const std::string copy = copies.copy(file);
    // The time is rewritten in the copy, so the sample itself stays as it is for the other tests.
    // Position and sensor values are untouched, which leaves the sun as the only thing that
    // changes.
    ASSERT_EQ(t::runExiv2({"-M", "set Exif.Photo.DateTimeOriginal 2017:10:19 08:40:39", copy}), 0);
    paths.push_back(copy);
  }
  auto builder = t::makeBuilder();
  // Looking for panels has no part in this test, so the detector does nothing.
  builder->setTargetDetector([](GraphBuilderImpl::CandidateGroups&,
                                const std::function<void(float)>&,
                                const std::function<bool()>&) {});
  const LogCapture log(LogLevel::WARNING);
  builder->addImagePaths(paths, {});
  // The warning comes once per rig camera. Each of the five bands is a camera of its own with two
  // images, both at night, which is more than half and also brings the second warning.
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "2 of 2 images with GPS were acquired with the sun below the horizon."),
            5u);
  EXPECT_EQ(log.count(LogLevel::WARNING, "Disabling sun angle correction."), 5u);
  for (const auto& [camera, type] : builder->getResults().radiometryInfo.correctionTypes) {
    EXPECT_EQ(type, optical::CorrectionType::SkySensorWithoutAngle) << camera.cameraIndex;
  }
}

}  // namespace
}  // namespace quarn::pipeline
