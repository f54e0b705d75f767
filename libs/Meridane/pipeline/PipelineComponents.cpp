#include "Meridane/pipeline/PipelineComponents.h"

#include <utility>

#include "Common/utils/System.h"
#include "Meridane/pipeline/PipelineErrors.h"

namespace quarn::pipeline {

namespace {

// The dataset of a build without image scanning: it never holds an image, so
// every run through it ends when graph building finds nothing processed.
class EmptyDatasetGraphBuilder final : public GraphBuilderInterface {
 public:
  explicit EmptyDatasetGraphBuilder(const GraphBuilderOptions& options)
      : m_maxMemoryMb(options.maxMemoryKb / 1024) {
    m_results.rigManager = std::make_unique<geocamera::RigManager>(options.cameraXml);
  }

  void addImagePaths(const std::vector<std::string>& paths,
                     const std::function<bool(float)>&) override {
    if (paths.empty()) return;
    throw ComponentUnavailableError(
        "Cannot add " + std::to_string(paths.size()) +
        " image(s): image scanning is not available in this build");
  }
  void removeImagePaths(const std::vector<std::string>&) override {}

  void processAll(const ChunkCallback& callback) override {
    callback(ProcessChunkStatus::NOTHING_TO_PROCESS);
  }
  bool hasSomethingToProcess() const override { return false; }
  std::uint64_t numImagesProcessed() const override { return 0; }
  std::uint64_t getMaxNumCaptures() const override { return 0; }
  float getProcessedRatio() const override { return 0.0f; }
  std::uint64_t getMaxMemoryMb() const override { return m_maxMemoryMb; }

  void setProjectedCoordinateSystem(const std::string&) override {}
  DatasetReport getDatasetReport() const override { return {}; }
  DatasetReport getProcessedDatasetReport() const override { return {}; }
  void overrideRadiometricCorrectionTypes(const std::string& type) override {
    throw ComponentUnavailableError("Cannot use the correction type " + type +
                                    ": radiometric correction types are not available in this "
                                    "build");
  }
  void recomputeRadiometricCorrectionTypes(WeatherCondition) override {}
  void setReadReferenceCameraFromDB(bool) override {}

  GraphBuilderReturn& getResults() override { return m_results; }
  const GraphBuilderReturn& getResults() const override { return m_results; }
  FeatureExtractionSummary getFeatureExtractionSummary() const override { return {}; }
  RtkUsage getRtkUsage() const override { return {}; }
  const geocamera::GeolocatedCamera* getImage(std::uint64_t) const override { return nullptr; }

  void updateImageProjection(std::uint64_t, const surface::Plane&) override {}
  void updateProjections(const std::vector<bool>&) override {}
  geometry::GeometryGroup<coordinates::LatLng> imageCentersToGeometry() const override {
    return {};
  }

  void setProcessedCallback(const ProcessedCallback&) override {}
  void setProjectionCallback(const ProjectionCallback&) override {}
  void destroy() override {}

 private:
  std::uint64_t m_maxMemoryMb;
  GraphBuilderReturn m_results;
};

}  // namespace

PipelineComponents defaultPipelineComponents() {
  PipelineComponents components;
  components.makeGraphBuilder = [](const GraphBuilderOptions& options) {
    return std::make_unique<EmptyDatasetGraphBuilder>(options);
  };
  components.availableMemoryMb = [] { return system::availableRAMMB(); };
  return components;
}

}  // namespace quarn::pipeline
