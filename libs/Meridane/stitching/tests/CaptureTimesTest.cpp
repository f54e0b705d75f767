/*
 * Checks how the capture times of a set of cameras are condensed into one middle time and a
 * duration, once for numeric timestamps and once for date texts without a zone, and how the
 * correction names of a camera's images are listed. Synthetic cases pass through capturesOf, which
 * turns plain records into a CameraMap; the others load shared data sets and are skipped when
 * those are absent. Tests whose result could shift with the local time zone pin one first, so that
 * the outcome does not depend on the machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/utils/DateTime.h"
#include "Common/utils/testing/ScopedTimeZone.h"
#include "Meridane/stitching/include/stitching/Helper.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Velmora/sys/testing/SharedData.h"

namespace {

using quarn::stitching::CameraMap;
namespace testing = quarn::stitching::testing;

using quarn::testing::ScopedTimeZone;

struct Capture {
  std::int64_t timestamp = 0;
  std::string dateTime;
  bool enabled = true;
};

CameraMap capturesOf(const std::vector<Capture>& captures) {
  CameraMap cameras;
  for (const Capture& capture : captures) {
    quarn::geocamera::GeolocatedCamera::Fields fields;
    fields.geometries.push_back(testing::pinholeGeometry(1000.0, 10, 10));
    // Named from the map size before this camera is inserted: c0, c1 and so on, in step with the
    // keys.
    fields.filenames = {"c" + std::to_string(cameras.size())};
    fields.rows = 10;
    fields.cols = 10;
    fields.timestamp = capture.timestamp;
    fields.unknownZoneDateTime = capture.dateTime;
    auto camera = std::make_unique<quarn::geocamera::GeolocatedCamera>(
        std::move(fields), quarn::geocamera::GeoCameraThumbnail{}, 0);
    // The enabled flag is the only adjusted value that varies between cases; position and rotation
    // stay neutral.
    camera->setAdjustedValues(capture.enabled, Eigen::Vector3d::Zero(),
                              Eigen::Quaterniond::Identity());
    // The size is read before operator[] inserts the new entry, so the keys run 0, 1, 2 without
    // gaps.
    cameras[cameras.size()] = std::move(camera);
  }
  return cameras;
}

TEST(CaptureTimes, theMiddleAndDurationOfTheKnownTimesOfEnabledCameras) {
  struct Case {
    std::vector<Capture> captures;
    std::int64_t middle;
    float duration;
  };
  // A timestamp of zero or below counts as unknown: 1000, 0 and 1010 give the middle 1005 and the
  // duration 10, and -20 beside 300 leaves a single time with duration 0. With no known time both
  // results are 0.
  const Case cases[] = {
      {{}, 0, 0.0f},
      {{{0, ""}, {0, ""}}, 0, 0.0f},
      {{{1000, ""}, {0, ""}, {1010, ""}}, 1005, 10.0f},
      {{{1000, ""}, {1011, ""}}, 1005, 11.0f},                     // halves are cut
      {{{1000, ""}, {5000, "", false}, {1010, ""}}, 1005, 10.0f},  // disabled
      {{{-20, ""}, {300, ""}}, 300, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.captures.size());
    const auto [middle, duration] =
        quarn::stitching::getTimestampAndDuration(capturesOf(c.captures));
    EXPECT_EQ(middle, c.middle);
    EXPECT_EQ(duration, c.duration);
  }
}

TEST(CaptureTimes, zoneLessTimesIgnoreTextsThatAreNotOfThisMillennium) {
  const ScopedTimeZone zone("UTC");
  // Two texts count, 07:08:09 and 07:08:19: ten seconds apart, with 07:08:14 halfway. The 1999
  // text and the disabled camera's 2030 text would stretch the duration by years if they were
  // read.
  const auto [text, duration] = quarn::stitching::getUnknownZoneDateTimeAndDuration(
      capturesOf({{0, "2021:05:03 07:08:09"},
                  {0, "1999:01:01 00:00:00"},
                  {0, ""},
                  {0, "2021:05:03 07:08:19"},
                  {0, "garbage"},
                  {0, "2030:01:01 00:00:00", false}}));
  EXPECT_EQ(text, "2021:05:03 07:08:14");
  EXPECT_EQ(duration, 10.0f);

  // With no usable text the result is an empty string and a zero duration, not an error.
  const auto [none, zero] = quarn::stitching::getUnknownZoneDateTimeAndDuration(
      capturesOf({{0, "1999:01:01 00:00:00"}, {0, ""}}));
  EXPECT_EQ(none, "");
  EXPECT_EQ(zero, 0.0f);
}

TEST(CaptureTimes, theBrightonFlightIsTheSameInEveryTimeZone) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
  const CameraMap cameras = testing::brightonCameras(utm);
  ASSERT_EQ(cameras.at(0)->getUnknownZoneDateTime(), "2016:06:23 16:31:59");
  // One zone without an offset, one west of UTC with daylight saving in June, and one offset by a
  // half hour: a conversion that mixed local time and UTC would shift the text in at least one of
  // them.
  for (const std::string zone : {"UTC", "America/Chicago", "Asia/Kolkata"}) {
    SCOPED_TRACE(zone);
    const ScopedTimeZone pinned(zone);
    const auto [text, duration] = quarn::stitching::getUnknownZoneDateTimeAndDuration(cameras);
    // Half of the 124 seconds after camera 0's 16:31:59 is 16:33:01.
    EXPECT_EQ(text, "2016:06:23 16:33:01");
    EXPECT_EQ(duration, 124.0f);
  }
}

TEST(CaptureTimes, theMicaSenseCapturesAreTimedInUtc) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // On that October day this zone is seven hours behind UTC, so a capture time read as local would
  // miss the expected 20:41:24 by hours.
  const ScopedTimeZone zone("America/Los_Angeles");
  const quarn::coordinates::ProjectedCoordinates utm(testing::kMicaSenseProjection);
  CameraMap cameras;
  cameras[0] = testing::micaSenseCamera(testing::micaSenseCapture(0), 0, utm);
  cameras[1] = testing::micaSenseCamera(testing::micaSenseCapture(1), 0, utm);
  const auto [middle, duration] = quarn::stitching::getTimestampAndDuration(cameras);
  EXPECT_EQ(quarn::utils::timeToString(middle, "%F %T", true), "2017-10-19 20:41:24");
  EXPECT_EQ(duration, 91.0f);
}

TEST(CaptureTimes, correctionTypesOfACaptureAreListedOnceWhenAllAreEqual) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const quarn::coordinates::ProjectedCoordinates utm(testing::kMicaSenseProjection);
  const auto camera = testing::micaSenseCamera(testing::micaSenseCapture(1), 3, utm);
  quarn::stitching::CorrectionTypeNames names;
  // Keys pair the camera id, 3 as passed above, with the index of one of the camera's five images.
  for (std::uint64_t i = 0; i < 5; ++i) names[{3, i}] = "SkySensorWithoutAngle";
  EXPECT_EQ(quarn::stitching::getCorrectionTypes(names, *camera),
            std::vector<std::string>{"SkySensorWithoutAngle"});

  // One differing name brings back the whole list in image order with its repeats, so that the
  // position still tells which image a name belongs to.
  names[{3, 2}] = "Camera";
  EXPECT_EQ(quarn::stitching::getCorrectionTypes(names, *camera),
            (std::vector<std::string>{"SkySensorWithoutAngle", "SkySensorWithoutAngle", "Camera",
                                      "SkySensorWithoutAngle", "SkySensorWithoutAngle"}));

  EXPECT_TRUE(quarn::stitching::getCorrectionTypes({}, *camera).empty());
  // No names at all is accepted, but a map that has entries and lacks one for a file of the
  // camera, here index 4, throws.
  names.erase({3, 4});
  EXPECT_THROW(quarn::stitching::getCorrectionTypes(names, *camera), std::out_of_range);

  quarn::geocamera::GeolocatedCamera::Fields fields;
  const quarn::geocamera::GeolocatedCamera withoutFiles(std::move(fields),
                                                        quarn::geocamera::GeoCameraThumbnail{}, 0);
  // A camera without files yields one empty string rather than an empty list, and does not throw
  // although names is incomplete.
  EXPECT_EQ(quarn::stitching::getCorrectionTypes(names, withoutFiles),
            std::vector<std::string>{""});
}

}  // namespace
