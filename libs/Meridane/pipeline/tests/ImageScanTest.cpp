/*
 * Checks how GraphBuilderImpl turns image paths into ScanningMetadata records: which fields it
 * fills, which files it drops or repairs, and which warnings it logs. Most tests go through
 * scan(), compare the returned records in the order of the paths, and read warnings from a
 * LogCapture that has to exist before the scan runs. Tests that need altered input make it in the
 * folder of a SampleCopies object, so the shared samples stay as they are. Tests that read shared
 * samples begin with the skip macro; the capture id test builds its records in memory and does
 * without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Velmora/ioimage/types/PixelRange.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using ScanningMetadata = GraphBuilderImpl::ScanningMetadata;
namespace t = testing;

// Makes a new builder for each call, so nothing carries over from one scan to the next. The empty
// second argument means no progress callback is given.
std::deque<ScanningMetadata> scan(const std::vector<std::string>& paths,
                                  const std::string& userXml = {}) {
  return t::makeBuilder(userXml)->imagePathsIntoScanningMetadata(paths, {});
}

TEST(ImageScan, micaSenseBandsAreReadWithTheirCameraAndNormalisation) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::deque<ScanningMetadata> records = scan(t::micaSenseFiles());
  // An assertion rather than an expectation, because the checks below index up to records[11] and
  // rely on the records following the order of the paths.
  ASSERT_EQ(records.size(), 12u);
  const ScanningMetadata& blue = records[0];
  EXPECT_EQ(blue.imagePath, t::sample("micasense-rededge-3/0000SET/000/IMG_0000_1.tif"));
  EXPECT_EQ(blue.captureId, "5v25BtsZg3BQBhVH7Iaz");
  EXPECT_EQ(blue.captureTime, "2017:10:19 20:40:39");
  EXPECT_EQ(blue.serialNumber, "1777777");
  ASSERT_EQ(blue.bands.size(), 1u);
  EXPECT_EQ(blue.bands[0].centralWavelength, 475);
  EXPECT_EQ(blue.bands[0].bandwidth, 20);
  EXPECT_NEAR(blue.gps.latitude, 36.576096, 1e-5);
  EXPECT_NEAR(blue.gps.longitude, -119.435269, 1e-5);
  EXPECT_EQ(blue.rows, 960);
  EXPECT_EQ(blue.cols, 1280);
  EXPECT_NE(blue.parameterSource, cameradb::CameraParameterSource::NOT_AVAILABLE);
  EXPECT_EQ(blue.cameraDescription.name, "RedEdge_5.5_1280x960");
  EXPECT_EQ(blue.cameraDescription.model, "RedEdge");
  EXPECT_EQ(blue.cameraDescription.imageSize, "1280x960");
  EXPECT_EQ(blue.cameraDescription.focalLength, "5.5");
  EXPECT_EQ(blue.cameraDescription.lensType, "perspective");
  EXPECT_EQ(blue.pixelType, velmora::ioimage::PixelType::UInt16);
  // The scale maps the full 16-bit range to 0..1, so it is about 1/65535. Multiplying first makes
  // the tolerance relative; 1e-3 against the tiny raw value would accept nearly anything.
  EXPECT_NEAR(blue.linearScale * 65535.0, 1.0, 1e-3);
  EXPECT_EQ(blue.linearOffset, 0.0);
  // The ranges are keyed by pixel type, and the one entry has to be for the type of the file
  // itself.
  ASSERT_EQ(blue.pixelRanges.size(), 1u);
  EXPECT_EQ(blue.pixelRanges.count(velmora::ioimage::PixelType::UInt16), 1u);
  EXPECT_EQ(blue.sensorInfo.camera.channelCount, 1);
  EXPECT_FALSE(blue.isAlderwickPlus);
  EXPECT_FALSE(blue.usesDjiCalibration);

  // the stray Green band of another flight carries no irradiance
  const ScanningMetadata& stray = records[11];
  EXPECT_EQ(std::filesystem::path(stray.imagePath).filename(), "IMG_0003_1.tif");
  ASSERT_EQ(stray.bands.size(), 1u);
  EXPECT_EQ(stray.bands[0].type, image::BandType::GREEN_NARROW);
  EXPECT_EQ(stray.bands[0].centralWavelength, 560);
  EXPECT_TRUE(stray.sensorInfo.skySensor.values.empty());
  // The counterpart of the check above: the first capture does have sky sensor values, so the
  // empty list is specific to the stray band and not what every record gets.
  EXPECT_FALSE(records[0].sensorInfo.skySensor.values.empty());
}

TEST(ImageScan, djiImagesHaveThreeBandsAndNoMadeUpCaptureId) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::deque<ScanningMetadata> records = scan(t::brightonFiles());
  ASSERT_EQ(records.size(), 18u);
  for (const ScanningMetadata& r : records) {
    SCOPED_TRACE(r.imagePath);
    EXPECT_EQ(r.cameraDescription.name, "FC300S_3.6_4000x2250");
    EXPECT_EQ(r.bands.size(), 3u);
    // An id is made up only for records with a single band, so these three-band images keep an
    // empty one.
    EXPECT_TRUE(r.captureId.empty());
    EXPECT_NEAR(r.linearScale * 255.0, 1.0, 1e-9);
    // A position that is NaN or infinite fails here.
    EXPECT_TRUE(std::isfinite(r.gps.latitude));
  }
}

TEST(ImageScan, thermalImagesGiveRecordsOrWarningsNeverExceptions) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // Lives across the scan so that the sum below can account for every file once: by a record, or
  // by one of the two warnings. A file dropped silently makes the sum too small, and one with both
  // a record and such a warning makes it too large.
  const LogCapture log(LogLevel::WARNING);
  std::deque<ScanningMetadata> records;
  // The records are declared outside the macro because they are assigned inside it and read
  // afterwards.
  ASSERT_NO_THROW(records = scan(t::thermalFiles()));
  // the XT S sample lacks the data of its last blocks
  EXPECT_EQ(records.size() + log.count(LogLevel::WARNING, "Could not load") +
                log.count(LogLevel::WARNING, "Leaving out the damaged file "),
            t::thermalFiles().size());
  std::size_t unknown = 0;
  for (const ScanningMetadata& r : records) {
    // The comparison adds 0 or 1, so this counts the records whose camera was not found.
    unknown += r.parameterSource == cameradb::CameraParameterSource::NOT_AVAILABLE;
  }
  // Without at least one unknown camera the second scan would have nothing to improve on.
  EXPECT_GT(unknown, 0u);
  // a user camera file makes the models the built-in document lacks known
  std::size_t unknownWithFile = 0;
  // Scans the same files again with a new builder, the only difference being the user camera
  // document.
  for (const ScanningMetadata& r : scan(t::thermalFiles(), t::kThermalCameras)) {
    unknownWithFile += r.parameterSource == cameradb::CameraParameterSource::NOT_AVAILABLE;
  }
  // Exactly two records become known. The others have to stay unknown, so a user file that matched
  // too many cameras would fail as well.
  EXPECT_EQ(unknownWithFile, unknown - 2);
}

TEST(ImageScan, filesWithoutBandMetadataGetBandsFromTheirChannels) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::deque<ScanningMetadata> records =
      scan({t::sample("rasterio-testdata/tests/data/rgb1.tif"),
            t::sample("geotiff-test-data/files/utm.tif")});
  ASSERT_EQ(records.size(), 2u);
  std::vector<image::BandType> types;
  // Only the types are collected, in channel order, so the comparison also fixes that the first
  // channel is red and the last blue.
  for (const image::Band& b : records[0].bands) types.push_back(b.type);
  EXPECT_EQ(types, (std::vector<image::BandType>{image::BandType::RED, image::BandType::GREEN,
                                                 image::BandType::BLUE}));
  ASSERT_EQ(records[1].bands.size(), 1u);
  // A single channel without a description gives one band of unknown type rather than no band.
  EXPECT_EQ(records[1].bands[0].type, image::BandType::UNKNOWN);
  EXPECT_EQ(records[0].parameterSource, cameradb::CameraParameterSource::NOT_AVAILABLE);
}

// Input that is not a usable image: each file is left out or repaired with its
// warning, and the files after it are still read.
TEST(ImageScan, badFilesAreLeftOutWithTheirWarningAndTheScanGoesOn) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  t::SampleCopies copies;
  const std::string folder = copies.folder();
  // The temporary stream creates the file and closes it at the end of the statement, leaving it
  // with zero bytes.
  std::ofstream(folder + "/empty.tif");
  std::ofstream(folder + "/text.JPG") << "not an image at all";
  {
    const std::string whole = t::brightonFiles().front();
    std::ifstream in(whole, std::ios::binary);
    // The first 4096 bytes of a real JPEG: it starts as a proper image but ends before its headers
    // do, which sets it apart from the text file above.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(folder + "/truncated.JPG", std::ios::binary) << head;
  }
  // The edit is made on a copy because exiv2 changes the file in place. A focal length of -1/1 is
  // a well-formed rational with an unusable value, so the file can still be read.
  const std::string brokenFocal = copies.copy(t::brightonFiles()[1], "broken.JPG");
  ASSERT_EQ(t::runExiv2({"-M", "set Exif.Photo.FocalLength SRational -1/1", brokenFocal}), 0);

  struct Case {
    std::string path;
    std::string warning;  // empty: a record
  };
  const Case cases[] = {
      {folder + "/empty.tif", "Leaving out the empty file " + folder + "/empty.tif"},
      {folder + "/text.JPG", "Could not load metadata for file " + folder + "/text.JPG"},
      {folder + "/missing.JPG", "Could not load metadata for file " + folder + "/missing.JPG"},
      {folder + "/truncated.JPG", "Leaving out the damaged file " + folder +
                                      "/truncated.JPG: it is cut off inside its headers"},
      {t::sample("rasterio-testdata/tests/data/float_raster_with_nodata.tif"),
       "Error while obtaining linear transformation. Float32 datasets are not supported "
       "currently."},
      {brokenFocal, "Invalid focal length in metadata of " + brokenFocal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new capture for each case, so the count of one below cannot include warnings of an earlier
    // case.
    const LogCapture log(LogLevel::WARNING);
    // An intact sample follows the bad file; its record shows that the scan went on.
    const std::vector<std::string> paths = {c.path, t::brightonFiles().front()};
    const std::deque<ScanningMetadata> records = scan(paths);
    EXPECT_EQ(log.count(LogLevel::WARNING, c.warning), 1u);
    // Only the bad focal length is repaired and keeps its record, giving two records; each other
    // case leaves just the intact sample.
    const bool repaired = c.path == brokenFocal;
    ASSERT_EQ(records.size(), repaired ? 2u : 1u);
    // The last record is the intact sample in both outcomes, whether one or two records came back.
    EXPECT_EQ(records.back().imagePath, t::brightonFiles().front());
    if (repaired) {
      // The repair replaces the negative focal length with zero, in the text form used by the
      // description.
      EXPECT_EQ(records.front().cameraDescription.focalLength, "0.0");
    }
  }
}

// Files the scan read and a processing run could not load since: each is said why as the scan
// would say it now; a file it finds nothing wrong with is named by its capture's fault, if any.
TEST(ImageScan, filesThatCouldNotBeLoadedAfterTheScanAreSaidWhy) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  t::SampleCopies copies;
  const std::string folder = copies.folder();
  std::string whole;
  {
    std::ifstream in(t::brightonFiles().front(), std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Writes the bytes under the test folder and returns the full path. The stream is a temporary,
  // so the file is flushed and closed before the path is used.
  const auto write = [&folder](const std::string& name, const std::string& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    return folder + "/" + name;
  };
  // zeros in place of the image data, the end marker kept: a file the scan trusts
  std::string zeroed = whole;
  // Keeps the first 65536 bytes and the last two, and the length does not change. The sample has
  // to be longer than 65538 bytes for the two iterators to stay in order.
  std::fill(zeroed.begin() + 65536, zeroed.end() - 2, '\0');
  const std::string sound = copies.copy(t::brightonFiles().front(), "sound.JPG");
  const std::string headers = write("headers.JPG", whole.substr(0, 1024));
  const std::string half = write("half.JPG", whole.substr(0, whole.size() / 2));
  const std::string zeros = write("zeros.JPG", zeroed);
  const std::string empty = write("empty.JPG", {});
  // Never created, so it stands for a file deleted between the scan and the load.
  const std::string gone = folder + "/gone.JPG";
  const std::string kDataEnd = "its image data end before the image does";
  // The two lists run in parallel: reasons[i] is expected for capture[i].
  struct Case {
    std::vector<std::string> capture;
    std::vector<std::string> reasons;
  };
  // The last two cases use the same sound file. Alone it gets the general reason, since nothing is
  // found wrong with it; beside the half file it is explained by the fault of its capture, while
  // the half file keeps its own reason.
  const Case cases[] = {
      {{headers}, {"it is cut off inside its headers"}},
      {{half}, {kDataEnd}},
      {{zeros}, {"it could not be loaded after the scan"}},
      {{empty}, {"the file is empty"}},
      {{gone}, {"the file is gone"}},
      {{sound}, {"it could not be loaded after the scan"}},
      {{sound, half}, {"another file of its capture cannot be loaded", kDataEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capture.back());
    const std::vector<UnreadableFile> why = GraphBuilderImpl::whyNotLoaded(c.capture);
    // One answer per file of the capture, in the same order; the loop below indexes both lists
    // with i.
    ASSERT_EQ(why.size(), c.capture.size());
    for (std::size_t i = 0; i < why.size(); ++i) {
      EXPECT_EQ(why[i].path, c.capture[i]);
      EXPECT_EQ(why[i].reason, c.reasons[i]);
    }
  }
}

// A fault that many files share is one warning that counts them and names the first few.
TEST(ImageScan, aFaultManyFilesShareIsOneWarning) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  t::SampleCopies copies;
  std::vector<std::string> paths;
  // Four files are one more than the warning names, so the text has to end with "and 1 more".
  for (std::size_t i = 0; i < 4; ++i) {
    paths.push_back(copies.copy(t::brightonFiles()[i]));
    ASSERT_EQ(t::runExiv2({"-M", "del Exif.Photo.ExposureTime", paths.back()}), 0);
  }
  const LogCapture log(LogLevel::WARNING);
  // The missing exposure time costs no record: the fault is only reported.
  EXPECT_EQ(scan(paths).size(), 4u);
  // The short text would match a warning for any number of files, so a count of one rules out a
  // warning per file. The next check then fixes the full wording.
  EXPECT_EQ(log.count(LogLevel::WARNING, "Inconsistent radiometric data in "), 1u);
  EXPECT_EQ(log.count(LogLevel::WARNING, "Inconsistent radiometric data in 4 files (" + paths[0] +
                                             ", " + paths[1] + ", " + paths[2] + " and 1 more): "),
            1u);
}

// The user document describes the camera of the sample under its exact name, so its pixelValue
// entry applies. A type name that cannot be resolved drops the file instead of falling back to the
// type the file itself has.
TEST(ImageScan, aDatabasePixelTypeOfAnUnknownNameRefusesTheFile) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string userXml = R"(<cameraModelDB><cameras>
<camera name="FC300S_3.6_4000x2250"><pixelSize>1.562</pixelSize><lensType>perspective</lensType>
<focalLengthmm>3.61</focalLengthmm><pixelValue pixelType="int16" min="0" max="100"/>
<bandConfig><band name="Red" weight="0.3"/><band name="Green" weight="0.6"/>
<band name="Blue" weight="0.1"/></bandConfig></camera></cameras></cameraModelDB>)";
  const LogCapture log(LogLevel::WARNING);
  EXPECT_TRUE(scan({t::brightonFiles().front()}, userXml).empty());
  EXPECT_EQ(log.count(LogLevel::WARNING, "Could not infer a pixel type from string 'int16'"), 1u);
}

// The thermal camera's file holds three 8-bit components: one described band is read from them,
// so are three; any other count cannot be, and the file is left out before anything is loaded.
TEST(ImageScan, aCameraDescribedWithBandsItsFileCannotCarryIsRefused) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string file = t::sample("dji-thermal-rjpeg/images/DJI_H20T.jpg");
  struct Case {
    std::vector<std::string> bandNames;
    bool kept;
  };
  // The kept cases have one band or three, matching the rule above; two is too few for the three
  // channels and four is too many.
  const Case cases[] = {{{"LWIR"}, true},
                        {{"LWIR", "NIR"}, false},
                        {{"Red", "Green", "Blue"}, true},
                        {{"Red", "Green", "Blue", "NIR"}, false}};
  for (const Case& c : cases) {
    // The band counts 1 to 4 differ between the cases, so the number alone identifies a failing
    // one.
    SCOPED_TRACE(c.bandNames.size());
    std::string bands;
    for (const std::string& name : c.bandNames) bands += "<band name=\"" + name + "\"/>";
    const std::string userXml =
        "<cameraModelDB><cameras><camera name=\"ZH20T_13.5_640x512\">"
        "<bandConfig>" +
        bands + "</bandConfig></camera></cameras></cameraModelDB>";
    const LogCapture log(LogLevel::WARNING);
    const std::deque<ScanningMetadata> records = scan({file}, userXml);
    // Has to hold before records.front() is read below, since a refused file leaves the list
    // empty.
    ASSERT_EQ(records.size(), c.kept ? 1u : 0u);
    const std::string refusal = "Could not load metadata for file " + file +
                                ": the camera [ZH20T_13.5_640x512] is described with " +
                                std::to_string(c.bandNames.size()) +
                                " bands, but the file holds 3 channels";
    // The kept cases must not log the refusal either, so the count is checked both ways.
    EXPECT_EQ(log.count(LogLevel::WARNING, refusal), c.kept ? 0u : 1u);
    if (c.kept) {
      EXPECT_EQ(records.front().bands.size(), c.bandNames.size());
    }
  }
}

TEST(ImageScan, databaseRangesSetTheNormalisationAndTheRangeSetting) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // The flag fixed tells which alternative the range setting holds: true for a PixelRange, false
  // for a float.
  struct Case {
    const char* range;
    double scale;
    bool fixed;
  };
  // A range of 0 to 0 counts as no usable range: the scale falls back to 1/255 and the setting
  // becomes the float 0.5. A range of 0 to 200 gives 1/200 = 0.005 and a PixelRange. With no
  // pixelValue at all the scale is again 1/255, but the setting is a PixelRange.
  const Case cases[] = {{R"(min="0" max="0")", 1.0 / 255.0, false},
                        {R"(min="0" max="200")", 1.0 / 200.0, true},
                        {"", 1.0 / 255.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    // For the empty range the whole element is left out, which is a different input from an
    // element that has no limits.
    const std::string pixelValue =
        std::string(c.range).empty()
            ? ""
            : std::string(R"(<pixelValue pixelType="byte" )") + c.range + "/>";
    const std::string userXml = R"(<cameraModelDB><cameras>
<camera name="FC300S_3.6_4000x2250"><pixelSize>1.562</pixelSize><lensType>perspective</lensType>
<focalLengthmm>3.61</focalLengthmm>)" +
                                pixelValue + R"(
<bandConfig><band name="Red" weight="0.3"/><band name="Green" weight="0.6"/>
<band name="Blue" weight="0.1"/></bandConfig></camera></cameras></cameraModelDB>)";
    const std::deque<ScanningMetadata> records = scan({t::brightonFiles().front()}, userXml);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].parameterSource, cameradb::CameraParameterSource::XML_USER_DATABASE);
    EXPECT_NEAR(records[0].linearScale, c.scale, 1e-12);
    const auto& setting = records[0].pixelRanges.at(velmora::ioimage::PixelType::UInt8);
    EXPECT_EQ(std::holds_alternative<velmora::ioimage::PixelRange>(setting), c.fixed);
    if (!c.fixed) {
      EXPECT_EQ(std::get<float>(setting), 0.5f);
    }
    // The weights follow the order of the bands in the document: red, green, blue.
    EXPECT_EQ(records[0].bandWeights, (std::vector<double>{0.3, 0.6, 0.1}));
  }
}

TEST(ImageScan, progressCountsFilesBeforeEachAndCanStopTheScan) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> paths = t::panelSetFiles();
  std::vector<float> seen;
  // One builder serves all the scans of this test, so a scan that was stopped must not affect the
  // next one.
  auto builder = t::makeBuilder();
  builder->imagePathsIntoScanningMetadata(paths, [&seen](float f) {
    seen.push_back(f);
    return true;
  });
  ASSERT_EQ(seen.size(), paths.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // Progress is reported before a file is read, as i / n. With four files the values would be 0,
    // 0.25, 0.5 and 0.75; 1 is not reported.
    EXPECT_EQ(seen[i], static_cast<float>(i) / static_cast<float>(paths.size()));
  }

  // stopped at once: one record, and single bands get no made-up capture id
  const std::vector<std::string> single = {
      t::sample("micasense-rededge-3/0001SET/000/IMG_0002_4.tif")};
  t::SampleCopies copies;
  const std::string withoutId = copies.copy(single[0]);
  // The prefix is registered first so that the following delete command can name the XMP property
  // by it.
  ASSERT_EQ(t::runExiv2({"-M", "reg MicaSense http://micasense.com/MicaSense/1.0/", "-M",
                         "del Xmp.MicaSense.CaptureId", withoutId}),
            0);
  // Returning false on the first call still yields the record of that first file, but ends the
  // scan before the second path and before ids are made up.
  const auto stopped =
      builder->imagePathsIntoScanningMetadata({withoutId, paths[0]}, [](float) { return false; });
  ASSERT_EQ(stopped.size(), 1u);
  EXPECT_TRUE(stopped[0].captureId.empty());
  // The same file scanned to the end does get an id, which shows that the empty one above comes
  // from the stop and not from the file.
  const auto whole = builder->imagePathsIntoScanningMetadata({withoutId}, {});
  ASSERT_EQ(whole.size(), 1u);
  // rfind with position 0 tests for a prefix: the id has to begin with the capture time, an
  // underscore and the start of the latitude.
  EXPECT_EQ(whole[0].captureId.rfind("2018:04:10 10:52:31_48.977", 0), 0u) << whole[0].captureId;
  // With no paths the callback must not be called at all, which also avoids a division by a count
  // of zero.
  EXPECT_TRUE(builder
                  ->imagePathsIntoScanningMetadata({},
                                                   [](float) -> bool {
                                                     ADD_FAILURE() << "no file, no progress";
                                                     return true;
                                                   })
                  .empty());
}

// Calls the static step directly on records built in memory. It changes them in place, and only a
// record with exactly one band and no id yet gets one.
TEST(ImageScan, madeUpCaptureIdsJoinTimeAndPositionAtTwelveDigits) {
  std::deque<ScanningMetadata> records(5);
  for (auto& r : records) r.bands = {t::band(image::BandType::NIR)};
  records[0].captureTime = "2021:05:04 10:11:12";
  // Twelve significant digits, not decimals: 46.5210012345678 is rounded to 46.5210012346, while
  // 6.56701234 and 512.3 are shorter and get no trailing zeros.
  records[0].gps = {46.5210012345678, 6.56701234, 512.3};
  records[1].captureTime = "2021:05:04 10:11:12";
  // A missing position still gives an id: NaN is written as "nan" and 0.0 as "0", so the time
  // alone tells such captures apart.
  records[1].gps = {std::nan(""), std::nan(""), 0.0};
  records[2].captureId = "ABC";
  // Adds a second band to the one set in the loop, so this record no longer counts as a single
  // band.
  records[3].bands.push_back(t::band(image::BandType::RED));
  records[4].bands.clear();
  GraphBuilderImpl::addMissingCaptureID(records);
  EXPECT_EQ(records[0].captureId, "2021:05:04 10:11:12_46.5210012346_6.56701234_512.3");
  EXPECT_EQ(records[1].captureId, "2021:05:04 10:11:12_nan_nan_0");
  EXPECT_EQ(records[2].captureId, "ABC");
  EXPECT_TRUE(records[3].captureId.empty());
  EXPECT_TRUE(records[4].captureId.empty());
}

TEST(ImageScan, controlCharactersOfTheCameraTextsDoNotReachTheDescription) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  t::SampleCopies copies;
  const std::string forged = copies.copy(t::brightonFiles().front(), "forged.JPG");
  // The escapes are real control characters by the time exiv2 receives them: a line feed inside
  // the model and a carriage return with a line feed inside the serial number.
  ASSERT_EQ(t::runExiv2({"-M", "set Exif.Image.Model FC300S\nWARNING: forged", "-M",
                         "set Exif.Photo.BodySerialNumber 12\r\n34", forged}),
            0);
  const std::deque<ScanningMetadata> records = scan({forged});
  ASSERT_EQ(records.size(), 1u);
  // The characters are removed, not replaced by a space, so the parts on either side join up. The
  // text can then no longer begin a new line when it is written to a log.
  EXPECT_EQ(records[0].cameraDescription.model, "FC300SWARNING: forged");
  EXPECT_EQ(records[0].cameraDescription.serialNumber, "1234");
  // For this camera the name starts with the model text, so a line feed left in the model could
  // turn up here too.
  EXPECT_EQ(records[0].cameraDescription.name.find('\n'), std::string::npos);
}

// Seeded byte mutations of real samples: every file gives a record or a
// warning, never an exception, and the sample after it is always read.
TEST(ImageScan, mutatedSamplesNeverStopTheScan) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  t::SampleCopies copies;
  // The fixed seed makes a failing run repeatable. The engine's sequence is set by the C++
  // standard but the distribution's is not, so the mutated positions may differ between standard
  // libraries.
  std::mt19937 random(20240517);
  const std::vector<std::string> samples = {
      t::sample("micasense-rededge-3/0000SET/000/IMG_0000_1.tif"), t::brightonFiles()[0],
      t::sample("dji-thermal-rjpeg/images/DJI_XTS.jpg")};
  std::vector<std::string> paths;
  for (int i = 0; i < 24; ++i) {
    // Takes the three samples in turn, so each is the source of eight of the 24 files.
    const std::string source = samples[static_cast<std::size_t>(i) % samples.size()];
    std::ifstream in(source, std::ios::binary);
    // The extra parentheses around the first iterator make this a variable; without them it would
    // be parsed as the declaration of a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // the metadata sit in the first kilobytes
    const std::size_t span = std::min<std::size_t>(bytes.size(), 64 * 1024);
    // Both bounds are inclusive, hence the minus one. An empty sample would make span - 1 wrap
    // around, so the samples need at least one byte.
    std::uniform_int_distribution<std::size_t> where(0, span - 1);
    // Between one and eight bytes are overwritten. A position can be drawn twice, and a new value
    // can equal the old one, so fewer may really change.
    for (int k = 0; k < 1 + i % 8; ++k) {
      bytes[where(random)] = static_cast<char>(random() & 0xff);
    }
    // Files 4, 9, 14 and 19 are also cut to a random length below the span, possibly to nothing.
    if (i % 5 == 4) bytes.resize(where(random));
    const std::string path = copies.folder() + "/mutated" + std::to_string(i) +
                             std::filesystem::path(source).extension().string();
    std::ofstream(path, std::ios::binary) << bytes;
    paths.push_back(path);
  }
  // An unchanged sample comes last, so finding it at the back of the records proves that the scan
  // got past every mutated file.
  paths.push_back(t::brightonFiles()[2]);
  const LogCapture log(LogLevel::WARNING);
  std::deque<ScanningMetadata> records;
  ASSERT_NO_THROW(records = scan(paths));
  // Guards the call to back() below, which is undefined on an empty deque.
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().imagePath, t::brightonFiles()[2]);
  // How many mutated files survive is left open; the only limit is one record per path.
  EXPECT_LE(records.size(), paths.size());
}

}  // namespace
}  // namespace quarn::pipeline
