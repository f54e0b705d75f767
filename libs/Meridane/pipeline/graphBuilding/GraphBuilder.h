#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Meridane/graph/Payloads.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderInterface.h"

namespace quarn::pipeline {

class GraphBuilderImpl;

// Graph building behind the pipeline: image files in, capture events of
// registered rigs, their per-band-camera tables, the reflectance targets and
// the dataset report out, and from the captures the camera graph, built chunk
// by chunk on worker threads (GraphBuilderImpl::processAll).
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
  // Throws GraphBuildingError when a stage failed (see GraphBuilderImpl).
  void processAll(const ChunkCallback& callback) override;
  void buildNodesOnly();
  bool hasSomethingToProcess() const override;
  std::uint64_t numImagesProcessed() const override;
  std::uint64_t getMaxNumCaptures() const override;
  float getProcessedRatio() const override;
  std::uint64_t getMaxMemoryMb() const override;
  std::uint64_t getNumAlignedRigs() const;

  void setProjectedCoordinateSystem(const std::string& text) override;
  DatasetReport getDatasetReport() const override;
  DatasetReport getProcessedDatasetReport() const override;
  ImageUse getImageUse() const override;
  std::vector<UnreadableFile> getFilesNotLoaded() const override;
  void overrideRadiometricCorrectionTypes(const std::string& type) override;
  void recomputeRadiometricCorrectionTypes(WeatherCondition weather) override;
  std::vector<std::string> reflectanceTargetFilePaths() const;
  bool shouldReadCameraFromDB() const;
  void setReadReferenceCameraFromDB(bool fromDatabase) override;

  GraphBuilderReturn& getResults() override;
  const GraphBuilderReturn& getResults() const override;
  FeatureExtractionSummary getFeatureExtractionSummary() const override;
  RtkUsage getRtkUsage() const override;
  const geocamera::GeolocatedCamera* getImage(std::uint64_t id) const override;
  const geocamera::GeolocatedCamera* bruteFindImage(const std::string& uuid) const;

  void updateImageProjection(std::uint64_t id, const surface::Plane& plane) override;
  void updateProjections(const std::vector<bool>& skip) override;
  geometry::GeometryGroup<coordinates::LatLng> imageCentersToGeometry() const override;

  void setProcessedCallback(const ProcessedCallback& callback) override;
  void setProjectionCallback(const ProjectionCallback& callback) override;
  // Frees the builder's memory before the facade goes; afterwards every call
  // but the destructor throws std::logic_error.
  void destroy() override;

 private:
  GraphBuilderImpl& impl() const;

  std::unique_ptr<GraphBuilderImpl> m_impl;
};

// Turns the enabled cameras among nodes 0 .. count - 1 that look more than
// maxAngle + 0.01 rad away from nadir (-up; `up` of unit length, as the
// ground normal) back to exactly that angle, about the axis that keeps their
// heading; each is logged at NOTICE. Radians.
void limitAngles(graph::CameraGraph& graph, std::size_t count, const Eigen::Vector3d& up,
                 double maxAngle);

}  // namespace quarn::pipeline
