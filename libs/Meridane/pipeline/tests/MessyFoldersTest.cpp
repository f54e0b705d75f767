// Survey folders with broken and foreign files beside the images: before any work the run says
// what it uses and what it leaves out, each file once under its reason, and the map of the good
// images is the map of the clean folder. Images that only the matching finds apart from the
// survey are left out by the run, which names them.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <nlohmann/json.hpp>

#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/scan/ImageUse.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "Meridane/pipeline/testing/RunLoop.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

namespace t = testing;
using Reason = ImageUse::Reason;

const std::string kBrightonCamera = "FC300S_3.6_4000x2250";
constexpr double kBrightonLatitude = 46.8425;
constexpr double kBrightonLongitude = -91.9944;

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The broken and foreign files of the folders, made from brighton's images in a folder of the
// test's own.
struct Foreign {
  t::SampleCopies copies;

  std::string cutJpeg() {
    const std::string path = copies.folder() + "/DJI_0020 copy.JPG";
    const std::string whole = bytesOf(t::brightonFiles()[2]);
    writeBytes(path, whole.substr(0, whole.size() * 3 / 5));
    return path;
  }

  std::string emptyFile() {
    const std::string path = copies.folder() + "/empty.JPG";
    writeBytes(path, {});
    return path;
  }

  std::string textFile() {
    const std::string path = copies.folder() + "/notes.jpg";
    writeBytes(path, "flight notes: wind 4 m/s\n");
    return path;
  }

  std::string withoutGps() {
    const std::string path = copies.copy(t::brightonFiles()[3], "no-gps.JPG");
    EXPECT_EQ(t::runExiv2({"-M", "del Exif.GPSInfo.GPSLatitude", "-M",
                           "del Exif.GPSInfo.GPSLongitude", path}),
              0);
    return path;
  }

  // Two images that the GPS of brighton's captures `first` and `first + 1` puts inside the
  // survey, whose pixels match nothing of brighton's: two overlapping crops of one field of
  // noise, with the metadata of those captures a minute after the flight.
  std::vector<std::string> noiseInside(std::size_t first) {
    constexpr int kWidth = 4000;
    constexpr int kHeight = 2250;
    constexpr int kShift = 800;
    constexpr int kFieldWidth = kWidth + kShift;
    std::mt19937 random(7);
    std::vector<std::uint8_t> field(static_cast<std::size_t>(kFieldWidth) * kHeight * 3);
    for (std::uint8_t& value : field) value = static_cast<std::uint8_t>(random() & 0xff);
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
    GDALAllRegister();
    std::vector<std::string> paths;
    for (std::size_t k = 0; k < 2; ++k) {
      const std::string stem = "unmatched" + std::to_string(k);
      GDALDataset* crop = GetGDALDriverManager()->GetDriverByName("MEM")->Create(
          "", kWidth, kHeight, 3, GDT_Byte, nullptr);
      for (int band = 1; band <= 3; ++band) {
        EXPECT_EQ(crop->GetRasterBand(band)->RasterIO(
                      GF_Write, 0, 0, kWidth, kHeight,
                      field.data() + static_cast<std::size_t>(band - 1) + k * kShift * 3, kWidth,
                      kHeight, GDT_Byte, 3, kFieldWidth * 3, nullptr),
                  CE_None);
      }
      const std::string path =
          t::jpegWithMetadataOf(copies, *crop, stem, "90", t::brightonFiles()[first + k]);
      GDALClose(crop);
      EXPECT_EQ(t::runExiv2(
                    {"-M", "set Exif.Photo.DateTimeOriginal 2016:06:23 16:40:0" + std::to_string(k),
                     path}),
                0);
      paths.push_back(path);
    }
    return paths;
  }

  // Images of a camera that no database knows, taken at another time.
  std::vector<std::string> unknownCamera() {
    std::vector<std::string> paths;
    for (const std::size_t i : {5u, 6u}) {
      paths.push_back(copies.copy(t::brightonFiles()[i], "acme" + std::to_string(i) + ".JPG"));
      EXPECT_EQ(
          t::runExiv2({"-M", "set Exif.Image.Make Acme", "-M", "set Exif.Image.Model Mapper One",
                       "-M", "set Xmp.tiff.Make Acme", "-M", "set Xmp.tiff.Model Mapper One", "-M",
                       "set Exif.Photo.DateTimeOriginal 2021:01:01 10:00:0" + std::to_string(i),
                       paths.back()}),
          0);
    }
    return paths;
  }
};

// Made-up records of `count` captures of a camera the database knows, with `bands`, on a grid
// 10 m apart around (latitude, longitude).
std::deque<GraphBuilderImpl::ScanningMetadata> otherSurvey(std::size_t count,
                                                           std::vector<image::Band> bands,
                                                           double latitude, double longitude) {
  std::deque<GraphBuilderImpl::ScanningMetadata> records;
  for (std::size_t i = 0; i < count; ++i) {
    char time[40];
    std::snprintf(time, sizeof time, "2021:05:04 10:%02zu:%02zu", i / 60, i % 60);
    records.push_back(t::record("/other/IMG_" + std::to_string(i) + ".tif",
                                "OTHER" + std::to_string(i), time, "S9", bands.front()));
    records.back().bands = bands;
    records.back().gps = {latitude + 9e-5 * static_cast<double>(i % 6),
                          longitude + 1.3e-4 * static_cast<double>(i / 6), 400.0};
  }
  return records;
}

std::vector<image::Band> brightonBands() {
  return t::makeBuilder()->imagePathsIntoScanningMetadata({t::brightonFiles()[0]}, {}).at(0).bands;
}

std::vector<std::string> with(std::vector<std::string> files,
                              const std::vector<std::string>& more) {
  files.insert(files.end(), more.begin(), more.end());
  return files;
}

// West, south, east and north edges of a georeferenced raster, in its own coordinates.
std::array<double, 4> boundsOf(const std::string& path) {
  GDALAllRegister();
  GDALDataset* raster = static_cast<GDALDataset*>(GDALOpen(path.c_str(), GA_ReadOnly));
  EXPECT_NE(raster, nullptr) << path;
  if (!raster) return {};
  double transform[6] = {};
  EXPECT_EQ(raster->GetGeoTransform(transform), CE_None) << path;
  const double east = transform[0] + transform[1] * raster->GetRasterXSize();
  const double south = transform[3] + transform[5] * raster->GetRasterYSize();
  GDALClose(raster);
  return {transform[0], south, east, transform[3]};
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

class MessyFolders : public ::testing::Test {
 protected:
  void SetUp() override { QUARN_SKIP_WITHOUT_SHARED_DATA(); }

  // Brighton's images and `extra`, with made-up records added after them.
  static ImageUse useOf(const std::vector<std::string>& extra,
                        std::deque<GraphBuilderImpl::ScanningMetadata> records = {}) {
    auto builder = t::makeBuilder();
    builder->addImagePaths(with(t::brightonFiles(), extra), {});
    if (!records.empty()) builder->addScanningMetadata(std::move(records), {});
    return builder->getImageUse();
  }

  // The orthomosaic of a standard run on the files, as bytes.
  std::string orthomosaicOf(const std::vector<std::string>& files, const std::string& name) {
    runOf(files, name);
    return bytesOf(folder.path().toStdString() + "/" + name + ".tif");
  }

  // A standard run on the files, writing <name>.tif and the metrics <name>.json; its report.
  ProcessReport runOf(const std::vector<std::string>& files, const std::string& name) {
    Settings settings;
    settings.stitching.orthomosaicPath = folder.path().toStdString() + "/" + name + ".tif";
    settings.stitching.dsmPath = folder.path().toStdString() + "/" + name + "-dsm.tif";
    config::Config config;
    EXPECT_TRUE(config.addFromString(
        "[pipeline]\nmax_threads = 8\nmax_mem_mb = 4096\n[stitching]\nuse_gpu = no\n"));
    Pipeline pipeline(settings, config, "");
    pipeline.addImagePaths(files, {});
    const t::RunOutcome outcome = t::runPipeline(pipeline);
    EXPECT_EQ(outcome.finalState, PipelineState::END) << outcome.error;
    pipeline.writeJsonReport(folder.path().toStdString() + "/" + name + ".json", "test", "");
    return pipeline.getProcessReport();
  }

  velmora::sys::file::UniqueTemporaryDir folder;
};

TEST_F(MessyFolders, eachFileLeftOutIsNamedOnceUnderItsReason) {
  Foreign foreign;
  struct Case {
    const char* name;
    std::vector<std::string> files;
    Reason reason;
    std::string detail;  // a part of the group's detail
  };
  const Case cases[] = {
      {"a truncated JPEG",
       {foreign.cutJpeg()},
       Reason::UNREADABLE,
       "its image data end before the image does"},
      {"a zero-byte file", {foreign.emptyFile()}, Reason::UNREADABLE, "the file is empty"},
      {"a text file named .jpg", {foreign.textFile()}, Reason::UNREADABLE, ""},
      {"an image without GPS", {foreign.withoutGps()}, Reason::NO_GPS, ""},
      {"images of an unsupported camera", foreign.unknownCamera(), Reason::UNSUPPORTED_CAMERA,
       "MapperOne_3.6_4000x2250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImageUse use = useOf(c.files);
    EXPECT_EQ(use.filesGiven, 18u + c.files.size());
    EXPECT_EQ(use.filesUsed, 18u);
    ASSERT_EQ(use.leftOut.size(), 1u);
    EXPECT_EQ(use.leftOut[0].reason, c.reason);
    EXPECT_NE(use.leftOut[0].detail.find(c.detail), std::string::npos) << use.leftOut[0].detail;
    EXPECT_EQ(use.leftOut[0].files, c.files);
    const std::string text = imageUseToStr(use, 5);
    for (const std::string& file : c.files) EXPECT_EQ(occurrences(text, file), 1u) << text;
  }
}

// Another survey in the folder that outnumbers brighton's images: the summary names brighton's
// camera with its count, whether the other survey flew another band set or another site.
TEST_F(MessyFolders, aMixedFolderNamesTheDroppedCameraOrSiteWithItsCount) {
  using image::BandType;
  struct Case {
    const char* name;
    std::vector<image::Band> bands;
    double latitude;  // of the other survey
    Reason reason;
    std::string detail;
  };
  const Case cases[] = {
      {"another band set at the same site",
       {t::band(BandType::NIR)},
       kBrightonLatitude,
       Reason::OTHER_BANDS,
       "Red, Green, Blue of camera " + kBrightonCamera},
      {"the same bands 5 km away", brightonBands(), kBrightonLatitude + 0.045,
       Reason::NOT_CONNECTED, "camera " + kBrightonCamera + " around 46.84"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImageUse use = useOf({}, otherSurvey(26, c.bands, c.latitude, kBrightonLongitude));
    EXPECT_EQ(use.filesUsed, 26u);
    ASSERT_EQ(use.leftOut.size(), 1u);
    EXPECT_EQ(use.leftOut[0].reason, c.reason);
    EXPECT_EQ(use.leftOut[0].files, t::brightonFiles());
    EXPECT_NE(use.leftOut[0].detail.find(c.detail), std::string::npos) << use.leftOut[0].detail;
    EXPECT_NE(imageUseToStr(use).find("\n  18 "), std::string::npos) << imageUseToStr(use);
  }
}

// One run of a folder with every kind of broken file: its map is byte for byte the map of the
// clean folder.
TEST_F(MessyFolders, theMapOfTheGoodImagesIsTheMapOfTheCleanFolder) {
  Foreign foreign;
  const std::vector<std::string> broken =
      with({foreign.cutJpeg(), foreign.emptyFile(), foreign.textFile(), foreign.withoutGps()},
           foreign.unknownCamera());
  const std::string clean = orthomosaicOf(t::brightonFiles(), "clean");
  ASSERT_FALSE(clean.empty());
  EXPECT_TRUE(orthomosaicOf(with(t::brightonFiles(), broken), "messy") == clean);
}

// Two images inside the survey that match none of brighton's: the scan counts them used, as
// their GPS puts them among the others, and the run leaves them out, names them and makes the
// map of the clean folder.
TEST_F(MessyFolders, imagesThatMatchingJoinsToNoneOfTheSurveyAreLeftOutAndNamed) {
  Foreign foreign;
  const std::vector<std::string> unmatched = foreign.noiseInside(9);
  EXPECT_EQ(useOf(unmatched).filesUsed, 20u);
  const ProcessReport report = runOf(with(t::brightonFiles(), unmatched), "unmatched");
  std::vector<std::string> named = report.filesNotConnected;
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, unmatched);
  const std::string unmatchedMap = bytesOf(folder.path().toStdString() + "/unmatched.tif");
  const std::string clean = orthomosaicOf(t::brightonFiles(), "clean");
  ASSERT_FALSE(clean.empty());
  EXPECT_TRUE(unmatchedMap == clean);
}

// Images of another place between brighton's strips, which match one another but none of
// brighton's: the scan counts them used, as their GPS puts them among the others; the run
// leaves them out, names them and keeps brighton's corner, and the count after the run says so.
TEST_F(MessyFolders, imagesOfAnotherPlaceInsideTheSurveyAreLeftOutAndTheSurveyKept) {
  t::SampleCopies copies;
  std::vector<std::string> aerial = t::aerialCropsInsideBrighton(copies);
  ASSERT_EQ(aerial.size(), 5u);
  const ImageUse scanned = useOf(aerial);
  EXPECT_EQ(scanned.filesUsed, 23u);
  const ProcessReport report = runOf(with(t::brightonFiles(), aerial), "aerial");
  std::vector<std::string> named = report.filesNotConnected;
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, aerial);

  const ImageUse use = withFilesNotMatched(scanned, report.filesNotConnected);
  EXPECT_EQ(use.filesGiven, 23u);
  EXPECT_EQ(use.filesUsed, 18u);
  const std::string text = imageUseToStr(use, 5);
  EXPECT_NE(text.find("Images: 23 given, 18 used, 5 left out:\n  5 not connected by any feature "
                      "match to the largest group of images: "),
            std::string::npos)
      << text;
  for (const std::string& file : aerial) EXPECT_EQ(occurrences(text, file), 1u) << text;

  const nlohmann::json metrics =
      nlohmann::json::parse(bytesOf(folder.path().toStdString() + "/aerial.json"));
  EXPECT_EQ(metrics.value("files_not_connected", nlohmann::json()),
            nlohmann::json(report.filesNotConnected));

  // The foreign images held the places of brighton's partners by position, took part in the
  // adjustment while the graph grew and moved the graph's centre: without them, brighton's
  // cameras are those of the clean run, the corner's weakest (DJI_0018) included, and the map
  // and its elevation are the clean run's, byte for byte.
  const ProcessReport clean = runOf(t::brightonFiles(), "clean");
  const auto inUse = [](const ProcessReport& run) {
    std::vector<std::size_t> ids;
    for (std::size_t i = 0; i < 18 && i < run.bundleReport.cameras.size(); ++i) {
      if (run.bundleReport.cameras[i].enabled) ids.push_back(i);
    }
    return ids;
  };
  EXPECT_EQ(inUse(report), inUse(clean));
  EXPECT_EQ(inUse(clean).size(), 18u);
  const std::array<double, 4> mixed = boundsOf(folder.path().toStdString() + "/aerial.tif");
  const std::array<double, 4> alone = boundsOf(folder.path().toStdString() + "/clean.tif");
  for (std::size_t side = 0; side < 4; ++side) {
    EXPECT_EQ(mixed[side], alone[side]) << "west, south, east, north: " << side;
  }
  for (const char* suffix : {".tif", "-dsm.tif"}) {
    SCOPED_TRACE(suffix);
    const std::string map = bytesOf(folder.path().toStdString() + "/clean" + suffix);
    ASSERT_FALSE(map.empty());
    EXPECT_TRUE(bytesOf(folder.path().toStdString() + "/aerial" + suffix) == map);
  }
}

}  // namespace
}  // namespace quarn::pipeline
