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
