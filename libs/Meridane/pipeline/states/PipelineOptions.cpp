#include "Meridane/pipeline/states/PipelineOptions.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "Common/utils/Log.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/System.h"

namespace quarn::pipeline {

namespace {

const char* const kSection = "pipeline";

// The log gets this much of a camera database file: enough to recognise it,
// without flooding the log with a document of many megabytes.
constexpr std::size_t kLoggedCameraDatabaseBytes = 4096;

constexpr std::uint64_t kLowMemoryMb = 2048;
// Left to the rest of the program when graph building sets its limit.
constexpr std::uint64_t kReservedMemoryMb = 4096;

// Bounds of the counts and sizes a run can use: 0 would stall it, and a count beyond the last
// sizes vectors and memory limits past what any machine holds.
constexpr std::uint64_t kMaxThreads = 1024;
constexpr std::uint64_t kMaxUpdateInterval = 1000000;
constexpr std::uint64_t kMaxMemoryMb = std::uint64_t{1} << 30;
constexpr std::uint64_t kMaxFeatures = 1000000;
constexpr std::uint64_t kMaxDownsampledWidth = 100000;

void requireBetween(std::uint64_t value, std::uint64_t first, std::uint64_t last,
                    const char* key) {
  if (value >= first && value <= last) return;
  throw std::invalid_argument(std::string("Pipeline options: ") + kSection + "/" + key +
                              " must be " + std::to_string(first) + " to " +
                              std::to_string(last) + " (got " + std::to_string(value) + ")");
}

std::uint64_t defaultMemoryLimitMb(WorkflowType workflow,
                                   const std::function<std::uint64_t()>& availableMemoryMb) {
  if (workflow == WorkflowType::CALIBRATION_ONLY) return 0;
  const std::uint64_t available = availableMemoryMb();
  if (available < kLowMemoryMb) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Only " << available << " MB of available memory detected.";
  } else {
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Creating Pipeline. " << available << " MB of available memory detected.";
  }
  return std::max<std::uint64_t>(available, kReservedMemoryMb + 1) - kReservedMemoryMb;
}

std::string readCameraDatabaseFile(const std::string& path) {
  std::ifstream stream = velmora::sys::file::ifstream(velmora::sys::file::Path(path));
  if (!stream.is_open()) {
    throw CameraDatabaseFileError("Cannot open xml camera database file " + path);
  }
  std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (stream.bad()) {
    throw CameraDatabaseFileError("Cannot read xml camera database file " + path);
  }
  const std::size_t shown = std::min(text.size(), kLoggedCameraDatabaseBytes);
  QUARN_LOG(log::LogLevel::NOTICE)
      << "Using xml camera database from file specified in config: " << path << " (" << text.size()
      << " bytes)\n"
      << text.substr(0, shown)
      << (shown < text.size() ? "\n[" + std::to_string(text.size() - shown) + " more bytes]"
                              : std::string());
  return text;
}

}  // namespace

void PipelineOptions::check() const {
  requireBetween(maxThreads, 1, kMaxThreads, "max_threads");
  requireBetween(bundleUpdate, 1, kMaxUpdateInterval, "bundle_update");
  requireBetween(featureExtractionUpdate, 1, kMaxUpdateInterval, "feature_extraction_update");
  requireBetween(maxMemoryMb, 0, kMaxMemoryMb, "max_mem_mb");
  requireBetween(featureParameters.numFeatures, 1, kMaxFeatures, "num_features");
  requireBetween(featureParameters.maxDownsampledWidth, 1, kMaxDownsampledWidth,
                 "features_maximum_downsized_width");
}

PipelineOptions readPipelineOptions(const config::Config& config, WorkflowType workflow,
                                    const std::function<std::uint64_t()>& availableMemoryMb,
                                    const std::string& userCameraXml) {
  PipelineOptions options;
  const unsigned long hardwareThreads = velmora::sys::system::usableProcessors();
  options.maxThreads = config.getAs<unsigned long>(kSection, "max_threads", hardwareThreads);
  options.bundleUpdate = config.getAs<unsigned long>(kSection, "bundle_update", 8);
  options.maxMemoryMb = config.getAs<unsigned long>(
      kSection, "max_mem_mb", defaultMemoryLimitMb(workflow, availableMemoryMb));

  features::FeatureExtractionParameters& features = options.featureParameters;
  config.getIfPresent<unsigned long>(kSection, "num_features", features.numFeatures);
  config.getIfPresent<unsigned long>(kSection, "features_maximum_downsized_width",
                                     features.maxDownsampledWidth);
  options.featureExtractionUpdate =
      config.getAs<unsigned long>(kSection, "feature_extraction_update", 8);

  const std::string cameraDatabaseFile =
      config.getAsString(kSection, "xml_cameradb_file", std::string());
  if (cameraDatabaseFile.empty()) {
    options.cameraXml = {cameradb::getFullXMLstr(), userCameraXml};
  } else {
    // The file stands for the whole database: built-in and user documents alike.
    options.cameraXml = {std::string(), readCameraDatabaseFile(cameraDatabaseFile)};
  }
  return options;
}

}  // namespace quarn::pipeline
