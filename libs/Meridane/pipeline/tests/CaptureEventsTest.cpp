/*
 * Tests how scanned image records become capture events: duplicate files are dropped, serial
 * numbers are merged into rig keys, band files are joined into captures, and captures are then
 * filtered by position, bands and overlap. Most tests build synthetic records in memory and call
 * the static steps of GraphBuilderImpl directly. The few that read real images skip themselves
 * when the shared data is absent. State that spans several scans, such as the rig manager, the key
 * band set or the group of linked captures, is tested by repeated calls on one object. Log lines
 * are checked too, through a LogCapture opened just before the call under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Meridane/pipeline/tests/SyntheticSurvey.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using ScanningMetadata = GraphBuilderImpl::ScanningMetadata;
using CaptureItem = GraphBuilderImpl::CaptureItem;
using image::BandType;
namespace t = testing;

// Keeps the order of the records, so comparing the result with a list checks both which records
// survived and their sequence.
std::vector<std::string> pathsOf(const std::deque<ScanningMetadata>& records) {
  std::vector<std::string> paths;
  for (const auto& r : records) paths.push_back(r.imagePath);
  return paths;
}

std::vector<std::string> serialsOf(const std::deque<ScanningMetadata>& records) {
  std::vector<std::string> serials;
  for (const auto& r : records) serials.push_back(r.serialNumber);
  return serials;
}

// Drops the directories, which depend on where the shared data lies, so that expected values can
// be plain file names.
std::vector<std::string> names(const std::vector<std::string>& paths) {
  std::vector<std::string> result;
  for (const auto& p : paths) result.push_back(std::filesystem::path(p).filename().string());
  return result;
}

// Runs the grouping step against a fresh rig manager filled from the camera database XML. The
// manager dies on return, so the rig ids in the result cannot be looked up afterwards; tests that
// inspect rigs create their own manager. The empty third argument means that no rigs of earlier
// scans are to be kept. Taking the records by value leaves the caller's list intact.
GraphBuilderImpl::CaptureItemQueues build(std::deque<ScanningMetadata> records,
                                          std::uint64_t firstIndex = 0) {
  geocamera::RigManager rigs({cameradb::getFullXMLstr(), {}});
  return GraphBuilderImpl::scanningMetadataIntoCaptureItems(std::move(records), firstIndex, {},
                                                            rigs);
}

// Covers both outcomes for records with equal duplicate keys: byte copies collapse into the first
// one, while files with different content all stay and cause a warning.
TEST(DuplicateFiles, aCopyIsDroppedAndDifferentFilesWithTheSameKeyAreKept) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  t::SampleCopies copies;
  const std::string a = t::brightonFiles()[0];
  const std::string aCopy = copies.copy(a, "copy.JPG");
  const std::string aSecondCopy = copies.copy(a, "second.JPG");
  auto builder = t::makeBuilder();
  // The copies stand between and after other files, so the test also shows that duplicates need
  // not be neighbours and that the survivors keep their scan order.
  std::deque<ScanningMetadata> records = builder->imagePathsIntoScanningMetadata(
      {a, t::brightonFiles()[1], aCopy, t::brightonFiles()[2], aSecondCopy}, {});
  // The scan itself still returns all five records; dropping copies is left to
  // removeDuplicatedFiles.
  ASSERT_EQ(records.size(), 5u);
  {
    const LogCapture log(LogLevel::NOTICE);
    const auto kept = GraphBuilderImpl::removeDuplicatedFiles(records);
    EXPECT_EQ(pathsOf(kept),
              (std::vector<std::string>{a, t::brightonFiles()[1], t::brightonFiles()[2]}));
    EXPECT_EQ(log.count(LogLevel::NOTICE, "Duplicated images found. Keeping '" + a +
                                              "' and discarding '" + aCopy + "'"),
              1u);
    // The second copy is reported against the kept file, not against the first copy. The text
    // stops before the closing quote, which works because count accepts a part of a line.
    EXPECT_EQ(log.count(LogLevel::NOTICE, "Keeping '" + a + "' and discarding '" + aSecondCopy),
              1u);
  }
  EXPECT_EQ(records.size(), 5u);  // the input stays as it was

  // files without EXIF identity and with equal bands share their key, but not their pixels
  const std::vector<std::string> tiles = {t::sample("rasterio-testdata/tests/data/rgb1.tif"),
                                          t::sample("rasterio-testdata/tests/data/rgb2.tif"),
                                          t::sample("rasterio-testdata/tests/data/rgb3.tif"),
                                          t::sample("rasterio-testdata/tests/data/rgb4.tif")};
  const auto tileRecords = builder->imagePathsIntoScanningMetadata(tiles, {});
  ASSERT_EQ(tileRecords.size(), 4u);
  // Without equal keys the check below would pass for the wrong reason, as files with different
  // keys are never candidates for removal.
  ASSERT_EQ(tileRecords[0].duplicateKey, tileRecords[3].duplicateKey);
  const LogCapture log(LogLevel::WARNING);
  EXPECT_EQ(pathsOf(GraphBuilderImpl::removeDuplicatedFiles(tileRecords)), tiles);
  EXPECT_EQ(log.count(LogLevel::WARNING, "Images '" + tiles[0] + "' and '" + tiles[3] +
                                             "' carry the same metadata but are different files"),
            1u);
}

// An equal key must not be enough to drop a file. Two different photos get the same time and
// position here, which makes their keys equal, and both have to survive.
TEST(DuplicateFiles, twoShotsInOneSecondAtOnePlaceStayTwo) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  t::SampleCopies copies;
  std::vector<std::string> shots;
  for (const std::string& file : {t::brightonFiles()[3], t::brightonFiles()[4]}) {
    // The metadata is rewritten in place, so the edit goes to a copy and the shared sample stays
    // as it is for other tests.
    shots.push_back(copies.copy(file));
    // EXIF stores these values as fractions: 46/1 50/1 3000/100 reads as 46 degrees, 50 minutes
    // and 30 seconds, about 46.8417 degrees. Both shots get identical values, so neither time nor
    // place can tell them apart.
    ASSERT_EQ(t::runExiv2({"-M", "set Exif.Photo.DateTimeOriginal 2016:06:23 16:33:00", "-M",
                           "set Exif.GPSInfo.GPSLatitude 46/1 50/1 3000/100", "-M",
                           "set Exif.GPSInfo.GPSLongitude 91/1 59/1 3000/100", "-M",
                           "set Exif.GPSInfo.GPSAltitude 198/1", shots.back()}),
              0);
  }
  const auto records = t::makeBuilder()->imagePathsIntoScanningMetadata(shots, {});
  ASSERT_EQ(records.size(), 2u);
  ASSERT_EQ(records[0].duplicateKey, records[1].duplicateKey);
  EXPECT_EQ(pathsOf(GraphBuilderImpl::removeDuplicatedFiles(records)), shots);
}

// The key decides what is compared, not the path: two records with the same path but different
// keys both stay.
TEST(DuplicateFiles, equalPathsWithDifferentKeysAndAnEmptyListStay) {
  EXPECT_TRUE(GraphBuilderImpl::removeDuplicatedFiles({}).empty());
  std::deque<ScanningMetadata> records = {t::record("a", "", "", "S", t::band(BandType::NIR)),
                                          t::record("a", "", "", "S", t::band(BandType::NIR))};
  records[1].duplicateKey = "other";
  EXPECT_EQ(GraphBuilderImpl::removeDuplicatedFiles(records).size(), 2u);
}

// Cameras that share a long enough capture id get one common serial, made of the sorted serials
// with an underscore after each: S3, S1, S4, S2 become S1_S2_S3_S4_. The short id X12 merges
// nothing, and an id used by a single serial leaves that serial without an underscore.
TEST(RigGrouping, camerasOfOneCaptureIdBecomeOneRig) {
  std::deque<ScanningMetadata> records;
  // Given out of order on purpose: the merged name must not depend on the scan order, or the same
  // rig would get different keys in different scans.
  for (const char* serial : {"S3", "S1", "S4", "S2"}) {
    records.push_back(t::record(serial, "0A1B2C3D", "", serial, t::band(BandType::NIR)));
  }
  for (const char* serial : {"T1", "T2"}) {
    records.push_back(t::record(serial, "X12", "", serial, t::band(BandType::RED)));
  }
  records.push_back(t::record("u1", "SAME00", "", "U", t::band(BandType::RED)));
  records.push_back(t::record("u2", "SAME00", "", "U", t::band(BandType::NIR)));
  GraphBuilderImpl::mergeSameUUIDRigs(records);
  EXPECT_EQ(serialsOf(records),
            (std::vector<std::string>{"S1_S2_S3_S4_", "S1_S2_S3_S4_", "S1_S2_S3_S4_",
                                      "S1_S2_S3_S4_", "T1", "T2", "U", "U"}));
}

// Without capture ids, cameras of one band each are taken as one rig if no band occurs under two
// serials. Records are renamed in place and keep their order.
TEST(RigGrouping, singleBandCamerasFlownTogetherBecomeAutoMergedRig) {
  struct Case {
    const char* name;
    std::deque<ScanningMetadata> records;
    std::vector<std::string> serials;
  };
  const auto r = [](const char* path, const char* serial, BandType type) {
    return t::record(path, "", "", serial, t::band(type));
  };
  // Shares the serial N1 with a single-band record. In the last case that record is renamed while
  // this one keeps N1, so the merge goes by the number of bands in the record and not by the
  // serial alone.
  ScanningMetadata threeBands = r("n3", "N1", BandType::RED);
  threeBands.bands = {t::band(BandType::RED), t::band(BandType::GREEN), t::band(BandType::BLUE)};
  // In the first case NIR comes twice, but both times from N1, so it does not block the merge. In
  // the second case RED comes from R1 and R2; then nothing is renamed, not even N1, and one debug
  // line tells why.
  const Case cases[] = {
      {"two cameras",
       {r("n", "N1", BandType::NIR), r("r", "R1", BandType::RED), r("n2", "N1", BandType::NIR)},
       {"AutoMergedRig", "AutoMergedRig", "AutoMergedRig"}},
      {"a band written twice",
       {r("n", "N1", BandType::NIR), r("r", "R1", BandType::RED), r("r2", "R2", BandType::RED)},
       {"N1", "R1", "R2"}},
      {"one camera of several bands",
       {r("a", "M", BandType::NIR), r("b", "M", BandType::RED), r("c", "M", BandType::GREEN)},
       {"M", "M", "M"}},
      {"a lone camera", {r("n", "N1", BandType::NIR)}, {"N1"}},
      {"with a three-band file",
       {r("n", "N1", BandType::NIR), r("r", "R1", BandType::RED), threeBands},
       {"AutoMergedRig", "AutoMergedRig", "N1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases are const and the merge writes into its argument, so it works on a copy.
    std::deque<ScanningMetadata> records = c.records;
    const LogCapture log(LogLevel::DEBUG);
    GraphBuilderImpl::mergeSingleBandRigs(records);
    EXPECT_EQ(serialsOf(records), c.serials);
    EXPECT_EQ(log.count(LogLevel::DEBUG, "Cannot merge different rig ids with the same band"),
              std::string(c.name) == "a band written twice" ? 1u : 0u);
  }
}

// Files are ordered by the central wavelength of their first band, then by bandwidth. Files
// without a wavelength or without bands come first. The lists in the capture and in the rig must
// all move by the same permutation, otherwise a file would be paired with the camera or
// calibration of another one.
TEST(CaptureOrdering, filesAndRigCamerasFollowTheWavelength) {
  struct Case {
    const char* name;
    std::vector<std::vector<image::Band>> fileBands;  // in scan order
    std::vector<std::size_t> expected;                // scan positions in the new order
  };
  const auto b = [](int wavelength, int width = 10) {
    return t::band(BandType::CUSTOM, wavelength, width);
  };
  // Traced for the two-band file: the first bands are 717, 475 and 840, so the order is 475, 717,
  // 840, which are scan positions 1, 0, 2. The 900 of the first file plays no part. With equal
  // wavelengths the narrower band, 20 against 40, goes first.
  const Case cases[] = {
      {"NIR, red, green, blue", {{b(840)}, {b(650)}, {b(560)}, {b(450)}}, {3, 2, 1, 0}},
      {"RGB without wavelengths first",
       {{b(840)}, {t::band(BandType::RED), t::band(BandType::GREEN), t::band(BandType::BLUE)}},
       {1, 0}},
      {"a file of two bands by its first", {{b(717), b(900)}, {b(475)}, {b(840)}}, {1, 0, 2}},
      {"bandwidth breaks ties", {{b(560, 40)}, {b(560, 20)}}, {1, 0}},
      {"a file without bands first", {{b(475)}, {}}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureItem item;
    std::vector<rig::RigCamera> cameras;
    std::vector<Eigen::Matrix3d> rotations;
    // Fills the parallel lists with one entry per file and marks the entries with the scan
    // position i, for instance scale 1/(i+1) and capture time i, so that the loop after the sort
    // can tell where each of them came from.
    for (std::size_t i = 0; i < c.fileBands.size(); ++i) {
      item.imagePaths.push_back("f" + std::to_string(i));
      item.cameraSources.push_back({});
      item.cameraSources.back().cameraDescription.name = "c" + std::to_string(i);
      item.linearTransformations.push_back({1.0 / static_cast<double>(i + 1), 0.0});
      item.pixelSettings.push_back({});
      item.sensorInfos.push_back({});
      item.sensorInfos.back().captureTime = static_cast<std::int64_t>(i);
      cameras.push_back({});
      cameras.back().bands = c.fileBands[i];
      rotations.push_back(Eigen::Matrix3d::Identity() * static_cast<double>(i + 1));
    }
    GraphBuilderImpl::sortCaptureAndRigInfo(c.fileBands, item, cameras, rotations);
    std::vector<image::Band> bands;
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
      const std::size_t i = c.expected[k];
      // Position k of the sorted lists must hold what stood at scan position i. The exact
      // comparison of floating-point values is fine, since both sides come from the same
      // expression and sorting only moves them.
      EXPECT_EQ(item.imagePaths[k], "f" + std::to_string(i));
      EXPECT_EQ(item.cameraSources[k].cameraDescription.name, "c" + std::to_string(i));
      EXPECT_EQ(item.linearTransformations[k].scale, 1.0 / static_cast<double>(i + 1));
      EXPECT_EQ(item.sensorInfos[k].captureTime, static_cast<std::int64_t>(i));
      EXPECT_EQ(cameras[k].bands, c.fileBands[i]);
      EXPECT_EQ(rotations[k](0, 0), static_cast<double>(i + 1));
      bands.insert(bands.end(), c.fileBands[i].begin(), c.fileBands[i].end());
    }
    // The capture starts without bands; the sort fills them in as the bands of all files joined in
    // the new order, so a three-band file contributes three entries.
    EXPECT_EQ(item.bands, bands);
  }
}

// The table is keyed by rig id and camera position. Rig 4 has two captures, but the values of the
// first one win and the 9.0 entries are ignored. Three cameras of rig 4 and one of rig 1 give four
// entries.
TEST(CaptureOrdering, eachRigCameraTakesTheTransformationOfItsRigsFirstCapture) {
  CaptureItem first;
  first.rigId = 4;
  first.linearTransformations = {{1.0, 0.0}, {2.0, 0.0}, {3.0, 0.0}};
  CaptureItem later = first;
  later.linearTransformations = {{9.0, 0.0}, {9.0, 0.0}, {9.0, 0.0}};
  CaptureItem other;
  other.rigId = 1;
  other.linearTransformations = {{5.0, 0.5}};
  const auto table = GraphBuilderImpl::getLinearTransformations({first, later, other});
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table.at({4, 1}).scale, 2.0);
  EXPECT_EQ(table.at({4, 2}).scale, 3.0);
  EXPECT_EQ(table.at({1, 0}).offset, 0.5);
  EXPECT_TRUE(GraphBuilderImpl::getLinearTransformations({}).empty());
}

// Gives the number of files in each capture, in queue order, which is enough to see where a group
// was split.
std::vector<std::size_t> sizesOf(const std::deque<CaptureItem>& items) {
  std::vector<std::size_t> sizes;
  for (const auto& item : items) sizes.push_back(item.imagePaths.size());
  return sizes;
}

// Files with the same capture id and serial join a capture while they are less than two seconds
// later than its first file. The limit itself is excluded: a file exactly two seconds after the
// head starts a new capture.
TEST(CaptureItems, bandFilesJoinTheirHeadWithinTwoSeconds) {
  struct Case {
    const char* name;
    std::vector<std::string> times;
    std::vector<std::size_t> sizes;
  };
  // The third case separates the two possible rules. The last file is one second after its
  // neighbour but two after the head, and it is split off, so a slow series cannot grow into one
  // endless capture.
  const Case cases[] = {
      {"four within a second",
       {"2020:01:01 10:00:00", "2020:01:01 10:00:00", "2020:01:01 10:00:01", "2020:01:01 10:00:01"},
       {4}},
      {"a fifth two seconds after the head",
       {"2020:01:01 10:00:00", "2020:01:01 10:00:00", "2020:01:01 10:00:01", "2020:01:01 10:00:01",
        "2020:01:01 10:00:02"},
       {4, 1}},
      {"measured from the head",
       {"2020:01:01 10:00:00", "2020:01:01 10:00:01", "2020:01:01 10:00:02"},
       {2, 1}},
      {"unparsable times count as equal", {"soon", "later"}, {2}},
  };
  const BandType types[] = {BandType::BLUE_NARROW, BandType::GREEN_NARROW, BandType::RED_NARROW,
                            BandType::NIR, BandType::RED_EDGE};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::deque<ScanningMetadata> records;
    // The first four files get different bands at 450, 550, 650 and 750; a fifth starts again at
    // 450, as the first file of a new capture would.
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      records.push_back(t::record("b" + std::to_string(i), "CAPTURE1", c.times[i], "S",
                                  t::band(types[i % 4], 450 + 100 * static_cast<int>(i % 4), 10)));
    }
    const auto queues = build(records);
    EXPECT_EQ(sizesOf(queues.validCaptures), c.sizes);
  }
}

TEST(CaptureItems, whatKeepsFilesApart) {
  // no capture id, or a short one that is no rig key, or another serial number
  std::deque<ScanningMetadata> records = {
      t::record("a", "", "2020:01:01 10:00:00", "S", t::band(BandType::NIR)),
      t::record("b", "", "2020:01:01 10:00:00", "S", t::band(BandType::RED)),
      t::record("c", "X12", "2020:01:01 10:00:00", "P", t::band(BandType::NIR)),
      // the same band as P, so that the two are not merged into one rig key
      t::record("d", "X12", "2020:01:01 10:00:00", "Q", t::band(BandType::NIR))};
  // A first index other than zero shows that numbering continues from the given value and does not
  // restart at 0.
  const auto queues = build(records, 7);
  EXPECT_EQ(sizesOf(queues.validCaptures), (std::vector<std::size_t>{1, 1, 1, 1}));
  // numbered in key order (serial, then time) from the first index
  std::vector<std::uint64_t> indices;
  std::vector<std::string> paths;
  for (const auto& item : queues.validCaptures) {
    indices.push_back(item.captureIndex);
    paths.push_back(item.imagePaths[0]);
  }
  EXPECT_EQ(indices, (std::vector<std::uint64_t>{7, 8, 9, 10}));
  // P and Q sort before S, so c and d come ahead of a and b although they were scanned later.
  EXPECT_EQ(paths, (std::vector<std::string>{"c", "d", "a", "b"}));
}

// A capture is accepted as a whole or not at all. Mixing 12 and 16 bit files is allowed, mixing 8
// and 12 bit is not, and one file from a camera without parameters rejects the event. A rejected
// event still shows up, once, in the invalid queue.
TEST(CaptureItems, pixelTypesAndUnknownCamerasDecideAcceptance) {
  using velmora::ioimage::PixelType;
  struct Case {
    const char* name;
    PixelType first, second;
    cameradb::CameraParameterSource source;
    bool accepted;
  };
  const Case cases[] = {
      {"12 and 16 bit", PixelType::UInt12, PixelType::UInt16,
       cameradb::CameraParameterSource::EXIF_SPECIALIZED, true},
      {"8 and 12 bit", PixelType::UInt8, PixelType::UInt12,
       cameradb::CameraParameterSource::EXIF_SPECIALIZED, false},
      {"an unknown camera", PixelType::UInt16, PixelType::UInt16,
       cameradb::CameraParameterSource::NOT_AVAILABLE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::deque<ScanningMetadata> records = {
        t::record("a", "CAPTURE1", "2020:01:01 10:00:00", "S", t::band(BandType::BLUE, 450, 10)),
        t::record("b", "CAPTURE1", "2020:01:01 10:00:00", "S", t::band(BandType::NIR, 840, 10))};
    records[0].pixelType = c.first;
    records[1].pixelType = c.second;
    // Set on the second record alone, so the third case proves that one unknown camera spoils the
    // capture even if the other file is fine.
    records[1].parameterSource = c.source;
    const auto queues = build(records);
    EXPECT_EQ(queues.validCaptures.size(), c.accepted ? 1u : 0u);
    // Has to be an ASSERT, since the branch below reads the first invalid capture.
    ASSERT_EQ(queues.invalidCaptures.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      EXPECT_EQ(queues.invalidCaptures[0].captureIndex, 0u);
      // A rejected capture is given no rig of its own; its id stays 0.
      EXPECT_EQ(queues.invalidCaptures[0].rigId, 0u);
    } else {
      // the first file's source does not count
      EXPECT_TRUE(queues.validCaptures[0].useRtkAccuracy);
    }
  }
  const auto single = build({t::record("a", "", "", "S", t::band(BandType::NIR))});
  ASSERT_EQ(single.validCaptures.size(), 1u);
  EXPECT_TRUE(single.validCaptures[0].useRtkAccuracy);
}

// Latitude, longitude and altitude are averaged separately over the files of a capture. A NaN in
// one file makes that coordinate of the mean NaN and leaves the others alone.
TEST(CaptureItems, theEventPositionIsTheMeanOfItsFiles) {
  std::deque<ScanningMetadata> records = {
      t::record("a", "CAPTURE1", "2020:01:01 10:00:00", "S", t::band(BandType::BLUE, 450, 10)),
      t::record("b", "CAPTURE1", "2020:01:01 10:00:00", "S", t::band(BandType::NIR, 840, 10)),
      t::record("c", "CAPTURE2", "2020:01:01 10:00:05", "S", t::band(BandType::BLUE, 450, 10)),
      t::record("d", "CAPTURE2", "2020:01:01 10:00:05", "S", t::band(BandType::NIR, 840, 10))};
  // The synthetic record starts at 46.5, 6.5 and 400, so the means with this position are 46.6,
  // 6.7 and 405.
  records[1].gps = {46.7, 6.9, 410.0};
  records[3].gps.longitude = std::nan("");
  const auto queues = build(records);
  // The capture with the NaN longitude still counts as valid here; positions are judged later, by
  // filterValidGps.
  ASSERT_EQ(queues.validCaptures.size(), 2u);
  EXPECT_DOUBLE_EQ(queues.validCaptures[0].gps.latitude, 46.6);
  EXPECT_DOUBLE_EQ(queues.validCaptures[0].gps.longitude, 6.7);
  EXPECT_DOUBLE_EQ(queues.validCaptures[0].gps.altitude, 405.0);
  EXPECT_DOUBLE_EQ(queues.validCaptures[1].gps.latitude, 46.5);
  EXPECT_TRUE(std::isnan(queues.validCaptures[1].gps.longitude));
}

// After a scan, rigs that neither its captures nor the set of ids to keep refer to are removed.
// This uses one manager for all calls, as build() would start each time from a new one.
TEST(CaptureItems, rigsNothingUsesAreDroppedAlsoForAnEmptyScan) {
  geocamera::RigManager rigs({cameradb::getFullXMLstr(), {}});
  const auto first = GraphBuilderImpl::scanningMetadataIntoCaptureItems(
      {t::record("a", "", "", "S", t::band(BandType::NIR))}, 0, {}, rigs);
  ASSERT_EQ(rigs.numRigs(), 1u);
  const auto empty = GraphBuilderImpl::scanningMetadataIntoCaptureItems({}, 0, {}, rigs);
  EXPECT_TRUE(empty.validCaptures.empty());
  EXPECT_TRUE(empty.invalidCaptures.empty());
  EXPECT_EQ(rigs.numRigs(), 0u);
  GraphBuilderImpl::scanningMetadataIntoCaptureItems(
      {t::record("a", "", "", "S", t::band(BandType::NIR))}, 0, {}, rigs);
  // An empty scan again, but now the existing rig's id is passed as one to keep, which is the sole
  // difference from the call that removed it.
  GraphBuilderImpl::scanningMetadataIntoCaptureItems({}, 0, {rigs.rigs().begin()->first}, rigs);
  EXPECT_EQ(rigs.numRigs(), 1u);  // a rig of an earlier scan stays
}

// A position is invalid if a coordinate is not finite or if both are exactly zero. A single zero
// is fine, as places on the equator are real. The filters delete from the given list in place and
// write one warning per call, not one per capture.
TEST(CaptureFilters, gpsAndReasonsDecideWhatIsLogged) {
  struct Case {
    double latitude, longitude;
    bool valid;
  };
  const Case cases[] = {{0.0, 0.0, false},
                        {0.0, 8.0, true},
                        {std::nan(""), 8.0, false},
                        {46.0, INFINITY, false},
                        {-89.0, 179.0, true}};
  std::deque<CaptureItem> items;
  for (const Case& c : cases) {
    CaptureItem item;
    // The latitude is part of the name so that the log text shows which captures went; to_string
    // prints six decimals, hence lat0.000000.
    item.imagePaths = {"lat" + std::to_string(c.latitude), "second"};
    item.gps = {c.latitude, c.longitude, 0.0};
    EXPECT_EQ(GraphBuilderImpl::hasValidGps(item), c.valid) << c.latitude << " " << c.longitude;
    items.push_back(item);
  }
  {
    const LogCapture log(LogLevel::WARNING);
    GraphBuilderImpl::filterValidGps(items);
    // Left are (0, 8) and (-89, 179). The first of them also has the name lat0.000000, which the
    // next block relies on.
    EXPECT_EQ(items.size(), 2u);
    // one line for the three, naming their files
    EXPECT_EQ(log.count(LogLevel::WARNING, "Discarding"), 1u);
    EXPECT_EQ(log.count(LogLevel::WARNING,
                        "Discarding 3 capture events due to missing GPS info: [lat0.000000, "
                        "second], [latnan, second], [lat46.000000, second]"),
              1u);
  }
  {
    std::deque<CaptureItem> one = {items.front()};
    const LogCapture log(LogLevel::WARNING);
    // The predicate tells what to keep, so returning false drops the capture. A single loss is
    // worded in the singular and without a count.
    GraphBuilderImpl::filterCaptures(
        one, [](CaptureItem&) { return false; }, "a reason");
    EXPECT_EQ(
        log.count(LogLevel::WARNING,
                  "Discarding capture event with files [lat0.000000, second] due to a reason"),
        1u);
  }
  const LogCapture log(LogLevel::WARNING);
  // An empty reason turns the warning off but not the removal.
  GraphBuilderImpl::filterCaptures(
      items, [](CaptureItem&) { return false; }, "");
  EXPECT_TRUE(items.empty());
  EXPECT_TRUE(log.lines().empty());
}

// Captures that no chain of matching partners links to the largest group cannot join the
// map: they are dropped with one warning, and later batches join the group of earlier runs.
TEST(CaptureFilters, capturesNoMatchCouldJoinToTheLargestGroupAreDropped) {
  // A row of captures running east from the given point, 10 m apart; site(3, 0, 40) gives (0, 40),
  // (10, 40) and (20, 40).
  const auto site = [](std::size_t count, double eastM, double northM) {
    std::vector<Eigen::Vector2d> positions;
    for (std::size_t i = 0; i < count; ++i) positions.emplace_back(eastM + 10.0 * i, northM);
    return positions;
  };
  const auto concat = [](std::vector<Eigen::Vector2d> a, const std::vector<Eigen::Vector2d>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const auto builder = t::makeBuilder();
  builder->setProjectedCoordinateSystem("local");
  // Names follow the position in the list: c0 to c7 are the first row, c8 to c13 the row 5 km
  // north, c14 to c22 the row at 40 m north. The first and last rows overlap and form the largest
  // group, 8 + 9 = 17 captures, while the six in between are dropped. The warning names three of
  // them and counts the rest.
  std::deque<ScanningMetadata> records = t::surveyRecords(
      concat(concat(site(8, 0.0, 0.0), site(6, 10.0, 5000.0)), site(9, 0.0, 40.0)));
  {
    const LogCapture log(LogLevel::WARNING);
    builder->addScanningMetadata(records, {});
    builder->preparePendingCaptures();
    EXPECT_EQ(builder->getParsedPathsQueue().size(), 17u);
    EXPECT_EQ(log.count(LogLevel::WARNING,
                        "Discarding 6 capture events due to no connection to "
                        "the largest group of overlapping images: [c8], [c9], "
                        "[c10] and 3 more"),
              1u);
  }
  // a second batch: two more captures by the site, one far away
  std::deque<ScanningMetadata> more = t::surveyRecords(
      concat(site(23, -9999.0, 0.0), concat(site(2, 90.0, 0.0), site(1, 0.0, -3000.0))));
  more.erase(more.begin(), more.begin() + 23);
  const LogCapture log(LogLevel::WARNING);
  builder->addScanningMetadata(more, {});
  builder->preparePendingCaptures();
  // The queue still holds the 17 captures of the first batch. The two at 90 m and 100 m east
  // continue the first row and join them, giving 19, while c25, 3 km to the south, is dropped.
  EXPECT_EQ(builder->getParsedPathsQueue().size(), 19u);
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Discarding capture event with files [c25] due to no "
                      "connection to the largest group of overlapping images"),
            1u);
}

// The builder remembers the band set chosen by the first scan that has captures and holds later
// scans to it, so all calls must go to the same builder.
TEST(CaptureFilters, theKeyBandSetComesFromTheFirstScanWithCaptures) {
  auto builder = t::makeBuilder();
  const auto item = [](std::vector<image::Band> bands) {
    CaptureItem i;
    i.bands = std::move(bands);
    return i;
  };
  std::deque<CaptureItem> none;
  builder->filterValidBands(none);  // an empty scan decides nothing
  // NIR is the first set as well as the more frequent one, so it becomes the key set and the RED
  // capture is dropped.
  std::deque<CaptureItem> first = {item({t::band(BandType::NIR)}), item({t::band(BandType::NIR)}),
                                   item({t::band(BandType::RED)})};
  builder->filterValidBands(first);
  EXPECT_EQ(first.size(), 2u);
  // RED comes first here and is as frequent as NIR. That NIR stays shows that the set is
  // remembered and not chosen anew for this scan.
  std::deque<CaptureItem> second = {item({t::band(BandType::RED)}), item({t::band(BandType::NIR)})};
  const LogCapture log(LogLevel::WARNING);
  builder->filterValidBands(second);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].bands[0].type, BandType::NIR);
  EXPECT_EQ(log.count(LogLevel::WARNING, "due to inconsistent bands"), 1u);
}

// Runs the scan and the grouping on real multi-band files and checks that captures, bands and rig
// cameras agree on the wavelength order.
TEST(CaptureItems, micaSenseBandsBecomeTwoCapturesAndTwoStrayBands) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = t::makeBuilder();
  // A reference to the builder's own manager, so the rigs made by the grouping can be inspected
  // below.
  geocamera::RigManager& rigs = *builder->getResults().rigManager;
  const auto queues = GraphBuilderImpl::scanningMetadataIntoCaptureItems(
      builder->imagePathsIntoScanningMetadata(t::micaSenseFiles(), {}), 0, {}, rigs);
  ASSERT_EQ(queues.validCaptures.size(), 4u);
  EXPECT_TRUE(queues.invalidCaptures.empty());
  // File 5 stands before file 4 because the order follows the wavelength, not the file name: file
  // 5 holds the 717 band and file 4 the 840 band.
  const std::vector<std::string> panelOrder = {"IMG_0000_1.tif", "IMG_0000_2.tif", "IMG_0000_3.tif",
                                               "IMG_0000_5.tif", "IMG_0000_4.tif"};
  EXPECT_EQ(names(queues.validCaptures[0].imagePaths), panelOrder);
  std::vector<int> wavelengths;
  for (const image::Band& b : queues.validCaptures[1].bands)
    wavelengths.push_back(b.centralWavelength);
  EXPECT_EQ(wavelengths, (std::vector<int>{475, 560, 668, 717, 840}));
  EXPECT_EQ(queues.validCaptures[0].rigId, queues.validCaptures[1].rigId);
  const auto& cameras = rigs.getRig(queues.validCaptures[0].rigId).getRigCameras();
  ASSERT_EQ(cameras.size(), 5u);
  // The rig's cameras must be in the same order as the files of its captures, so position 3 is the
  // 717 band here as well.
  EXPECT_EQ(cameras[3].bands[0].centralWavelength, 717);
  // the two stray bands of other flights are separate captures of one merged rig key
  EXPECT_EQ(names(queues.validCaptures[2].imagePaths), std::vector<std::string>{"IMG_0002_4.tif"});
  EXPECT_EQ(names(queues.validCaptures[3].imagePaths), std::vector<std::string>{"IMG_0003_1.tif"});
  // Both full captures share one rig and the two stray bands account for the other two.
  EXPECT_EQ(rigs.numRigs(), 3u);
}

}  // namespace
}  // namespace quarn::pipeline
