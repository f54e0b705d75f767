#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <gdal_priv.h>

#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

extern char** environ;

// Samples, builders and hand-made records for the tests of the dataset scan.
namespace quarn::pipeline::testing {

inline std::string sample(const std::string& relative) {
  return std::string(QUARN_SHARED_DATA_DIR) + "/" + relative;
}

// The files of a sample folder (and its sub-folders) whose names end in one of
// the extensions, sorted.
inline std::vector<std::string> sampleFiles(const std::string& folder,
                                            const std::vector<std::string>& extensions) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sample(folder))) {
    const std::string path = entry.path().string();
    for (const std::string& extension : extensions) {
      if (entry.is_regular_file() && path.size() > extension.size() &&
          path.compare(path.size() - extension.size(), extension.size(), extension) == 0) {
        files.push_back(path);
      }
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

inline std::vector<std::string> micaSenseFiles() {
  return sampleFiles("micasense-rededge-3", {".tif"});
}
inline std::vector<std::string> panelSetFiles() {
  return sampleFiles("micasense-rededge-3/0000SET", {".tif"});
}
inline std::vector<std::string> brightonFiles() {
  return sampleFiles("brighton-beach-dji/images", {".JPG"});
}
inline std::vector<std::string> thermalFiles() {
  return sampleFiles("dji-thermal-rjpeg/images", {".JPG", ".jpg"});
}

// Camera entries for thermal models the built-in database lacks or refuses.
constexpr const char kThermalCameras[] = R"(<cameraModelDB><cameras>
<camera name="H30T_24.0_1280x1024"><pixelSize>12</pixelSize><lensType>perspective</lensType>
<focalLengthmm>24</focalLengthmm><bandConfig><band name="LWIR" weight="1"/></bandConfig></camera>
<camera name="M3TD_9.1_640x512"><pixelSize>12</pixelSize><lensType>perspective</lensType>
<focalLengthmm>9.1</focalLengthmm><bandConfig><band name="LWIR" weight="1"/></bandConfig></camera>
</cameras></cameraModelDB>)";

inline std::unique_ptr<GraphBuilderImpl> makeBuilder(const std::string& userXml = {},
                                                     std::uint64_t threads = 2) {
  return std::make_unique<GraphBuilderImpl>(
      512 * 1024, threads, features::FeatureExtractionParameters(), 8,
      cameradb::CameraXmlStrings{cameradb::getFullXMLstr(), userXml});
}

// Runs exiv2 on the arguments without a shell, so that no path is interpreted.
inline int runExiv2(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"exiv2", "-q"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, "exiv2", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Copies of sample files in a folder of the test's own, which tests may edit.
class SampleCopies {
 public:
  std::string folder() const { return m_dir.path().toStdString(); }

  // The copy of `file` under `name` (its own name when empty), in `subfolder`.
  std::string copy(const std::string& file, const std::string& name = {},
                   const std::string& subfolder = {}) {
    const std::filesystem::path target =
        std::filesystem::path(folder()) / subfolder /
        (name.empty() ? std::filesystem::path(file).filename().string() : name);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing);
    return target.string();
  }

  std::vector<std::string> copyAll(const std::vector<std::string>& files) {
    std::vector<std::string> copies;
    for (const std::string& file : files) copies.push_back(copy(file));
    return copies;
  }

 private:
  velmora::sys::file::UniqueTemporaryDir m_dir;
};

// `image` written as the JPEG `<stem>.JPG` of the copies' folder at `quality`, with the metadata
// of the image `metadataOf` moved in through an exiv2 sidecar of its name; the JPEG's path.
inline std::string jpegWithMetadataOf(SampleCopies& copies, GDALDataset& image,
                                      const std::string& stem, const char* quality,
                                      const std::string& metadataOf) {
  const std::string path = copies.folder() + "/" + stem + ".JPG";
  char** options = CSLSetNameValue(nullptr, "QUALITY", quality);
  GDALDataset* written = GetGDALDriverManager()->GetDriverByName("JPEG")->CreateCopy(
      path.c_str(), &image, false, options, nullptr, nullptr);
  CSLDestroy(options);
  EXPECT_NE(written, nullptr);
  GDALClose(written);
  const std::string source = copies.copy(metadataOf, stem + "-source.JPG");
  EXPECT_EQ(runExiv2({"-ea", "-l", copies.folder(), source}), 0);
  std::filesystem::rename(copies.folder() + "/" + stem + "-source.exv",
                          copies.folder() + "/" + stem + ".exv");
  std::filesystem::remove(source);
  EXPECT_EQ(runExiv2({"-ia", "-l", copies.folder(), path}), 0);
  std::filesystem::remove(copies.folder() + "/" + stem + ".exv");
  return path;
}

// Five images of another place whose GPS puts them among brighton's, between its strips, and
// whose pixels match nothing of brighton's: overlapping crops of the aerial sample, enlarged to
// brighton's frame and given the metadata of brighton's images a minute after the flight.
inline std::vector<std::string> aerialCropsInsideBrighton(SampleCopies& copies) {
  constexpr int kWidth = 4000;
  constexpr int kHeight = 2250;
  // middle of DJI_0019 and DJI_0028, of 0020 and 0027, of 0021 and 0026, of 0026 and 0033, and
  // of 0027 and 0032: seconds of 46 deg 50 min N and of 91 deg 59 min W, in ten-thousandths
  const char* const kLatitudes[] = {"333814", "336893", "339997", "334203", "331149"};
  const char* const kLongitudes[] = {"395464", "390879", "386358", "377827", "382417"};
  const std::size_t kMetadataOf[] = {2, 3, 8, 9, 14};
  CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
  GDALAllRegister();
  GDALDataset* aerial = static_cast<GDALDataset*>(
      GDALOpen(sample("rasterio-testdata/tests/data/cogeo.tif").c_str(), GA_ReadOnly));
  EXPECT_NE(aerial, nullptr);
  if (!aerial) return {};
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 3);
  int bands[] = {1, 2, 3};
  std::vector<std::string> paths;
  for (std::size_t k = 0; k < 5; ++k) {
    const int column = 100 + 70 * static_cast<int>(k);
    const int row = 200 + 40 * static_cast<int>(k);
    EXPECT_EQ(aerial->RasterIO(GF_Read, column, row, 640, 360, pixels.data(), kWidth, kHeight,
                               GDT_Byte, 3, bands, 3, kWidth * 3, 1, nullptr),
              CE_None);
    GDALDataset* crop = GetGDALDriverManager()->GetDriverByName("MEM")->Create(
        "", kWidth, kHeight, 3, GDT_Byte, nullptr);
    EXPECT_EQ(crop->RasterIO(GF_Write, 0, 0, kWidth, kHeight, pixels.data(), kWidth, kHeight,
                             GDT_Byte, 3, bands, 3, kWidth * 3, 1, nullptr),
              CE_None);
    const std::string stem = "aerial" + std::to_string(k);
    const std::string path =
        jpegWithMetadataOf(copies, *crop, stem, "92", brightonFiles()[kMetadataOf[k]]);
    GDALClose(crop);
    EXPECT_EQ(
        runExiv2(
            {"-M", "set Exif.Photo.DateTimeOriginal 2016:06:23 16:41:0" + std::to_string(k), "-M",
             std::string("set Exif.GPSInfo.GPSLatitude 46/1 50/1 ") + kLatitudes[k] + "/10000",
             "-M",
             std::string("set Exif.GPSInfo.GPSLongitude 91/1 59/1 ") + kLongitudes[k] + "/10000",
             path}),
        0);
    paths.push_back(path);
  }
  GDALClose(aerial);
  return paths;
}

// A scanned record made by hand: one band of a known camera.
inline GraphBuilderImpl::ScanningMetadata record(const std::string& path,
                                                 const std::string& captureId,
                                                 const std::string& time, const std::string& serial,
                                                 image::Band band) {
  GraphBuilderImpl::ScanningMetadata r;
  r.imagePath = path;
  r.captureId = captureId;
  r.captureTime = time;
  r.gps = {46.5, 6.5, 400.0};
  r.serialNumber = serial;
  r.bands = {band};
  r.lensParameters.focal = 1000.0;
  r.lensParameters.principalPoint = {640.0, 480.0};
  r.rows = 960;
  r.cols = 1280;
  r.cameraDescription.name = "Synthetic_5.0_1280x960";
  r.parameterSource = cameradb::CameraParameterSource::XML_VELMORA_DATABASE;
  r.duplicateKey = path;
  r.linearScale = 1.0 / 65535.0;
  r.pixelType = velmora::ioimage::PixelType::UInt16;
  r.sensorInfo.camera.channelCount = 1;
  return r;
}

inline image::Band band(image::BandType type, int wavelength = 0, int width = 0) {
  image::Band b;
  b.type = type;
  b.centralWavelength = wavelength;
  b.bandwidth = width;
  return b;
}

}  // namespace quarn::pipeline::testing
