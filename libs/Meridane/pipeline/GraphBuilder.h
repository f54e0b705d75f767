#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Meridane/pipeline/GraphBuilderInterface.h"

namespace quarn::pipeline {

class GraphBuilderImpl;

// The dataset scan behind the pipeline: image files in, capture events of
// registered rigs, their per-band-camera tables, the reflectance targets and
// the dataset report out. Building the camera graph from the captures is not
// part of this build: processAll then throws ComponentUnavailableError.
//
// Thread safety as GraphBuilderInterface says; see GraphBuilderImpl for the
// locks. A progress callback of the intake may ask for the dataset report,
// but must not add or remove images.
class GraphBuilder final : public GraphBuilderInterface {
 public:
  // Throws std::invalid_argument for a thread count or threshold period of 0.
  GraphBuilder(std::uint64_t maxMemoryKb, std::uint64_t numThreads,
               const features::FeatureExtractionParameters& featureExtractionParameters,
               std::uint64_t thresholdPeriod, const cameradb::CameraXmlStrings& cameraXml);
  explicit GraphBuilder(const GraphBuilderOptions& options);
  ~GraphBuilder() override;
  GraphBuilder(const GraphBuilder&) = delete;
  GraphBuilder& operator=(const GraphBuilder&) = delete;

  void addImagePaths(const std::vector<std::string>& paths,
                     const std::function<bool(float)>& progress) override;
  void removeImagePaths(const std::vector<std::string>& paths) override;
  void clearImagePaths();
  void processAll(const ChunkCallback& callback) override;
  bool hasSomethingToProcess() const override;
  std::uint64_t numImagesProcessed() const override;
  std::uint64_t getMaxNumCaptures() const override;
  float getProcessedRatio() const override;
  std::uint64_t getMaxMemoryMb() const override;
  std::uint64_t getNumAlignedRigs() const;

  void setProjectedCoordinateSystem(const std::string& text) override;
  DatasetReport getDatasetReport() const override;
  DatasetReport getProcessedDatasetReport() const override;
  void overrideRadiometricCorrectionTypes(const std::string& type) override;
  void recomputeRadiometricCorrectionTypes(WeatherCondition weather) override;
  std::vector<std::string> reflectanceTargetFilePaths() const;
  bool shouldReadCameraFromDB() const;
  void setReadReferenceCameraFromDB(bool fromDatabase) override;

  GraphBuilderReturn& getResults() override;
  const GraphBuilderReturn& getResults() const override;
  // No capture is loaded in this build: the summaries are zero.
  FeatureExtractionSummary getFeatureExtractionSummary() const override { return {}; }
  RtkUsage getRtkUsage() const override { return {}; }
  const geocamera::GeolocatedCamera* getImage(std::uint64_t id) const override;
  const geocamera::GeolocatedCamera* bruteFindImage(const std::string& uuid) const;

  // Without loaded captures there is nothing to project.
  void updateImageProjection(std::uint64_t, const surface::Plane&) override {}
  void updateProjections(const std::vector<bool>&) override {}
  geometry::GeometryGroup<coordinates::LatLng> imageCentersToGeometry() const override {
    return {};
  }

  void setProcessedCallback(const ProcessedCallback& callback) override;
  void setProjectionCallback(const ProjectionCallback& callback) override;
  // Frees the builder's memory before the facade goes; afterwards every call
  // but the destructor throws std::logic_error.
  void destroy() override;

 private:
  GraphBuilderImpl& impl() const;

  std::unique_ptr<GraphBuilderImpl> m_impl;
};

}  // namespace quarn::pipeline
