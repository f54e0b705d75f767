#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Meridane/pipeline/graphBuilding/GraphBuilderInterface.h"

namespace quarn::pipeline::testing {

// A graph builder for driving the pipeline in tests. Every added path stands
// for one capture of that file; processAll turns the queued paths, `chunkSize` at a time,
// into nadir cameras 10 m apart along x, 100 m up, each joined by an edge of
// 30 matches to the capture before it, and queues them for the incremental
// adjustment. The graph centre lies at the brighton site in EPSG:32615, the
// system SETUP chooses unless the configuration names another. Set the public fields before the
// run; read the records after it (or under the test's own synchronisation).
class FakeGraphBuilder final : public GraphBuilderInterface {
 public:
  explicit FakeGraphBuilder(const GraphBuilderOptions& options);

  // --- set by the test
  DatasetReport report;  // both the dataset and the processed report
  ImageUse imageUse;
  std::set<std::string> knownCorrectionTypes = {"Camera"};
  std::size_t chunkSize = 2;
  std::size_t featuresPerCapture = 40;
  // Captures, by their place in the queue, that match none of the others; each other capture
  // is matched to the one before it that is not among them.
  std::set<std::uint64_t> unmatchedCaptures;
  // Files whose captures processAll cannot load, with why: their nodes get no camera and no
  // edge, and the files are reported by getFilesNotLoaded.
  std::map<std::string, std::string> unloadable;
  // When set, processAll stops after its first chunk and raises GraphBuildingError with this
  // message, as the builder does once a stage has failed.
  std::string stageError;

  // --- records
  const GraphBuilderOptions options;
  std::string projectedCoordinateSystemText;
  std::vector<std::string> overriddenCorrectionTypes;
  std::size_t recomputedCorrectionTypes = 0;
  std::optional<bool> referenceCameraFromDatabase;
  std::vector<std::uint64_t> projectedImages;        // ids of updateImageProjection
  std::vector<std::vector<bool>> projectionUpdates;  // skip lists of updateProjections
  std::size_t chunksProcessed = 0;
  bool projectionCallbackInstalled = false;
  bool destroyed = false;

  void addImagePaths(const std::vector<std::string>& paths,
                     const std::function<bool(float)>& progress) override;
  void removeImagePaths(const std::vector<std::string>& paths) override;
  void processAll(const ChunkCallback& callback) override;
  bool hasSomethingToProcess() const override;
  std::uint64_t numImagesProcessed() const override { return m_processed; }
  std::uint64_t getMaxNumCaptures() const override { return m_queuedTotal; }
  float getProcessedRatio() const override;
  std::uint64_t getMaxMemoryMb() const override { return options.maxMemoryKb / 1024; }

  void setProjectedCoordinateSystem(const std::string& text) override;
  DatasetReport getDatasetReport() const override { return report; }
  DatasetReport getProcessedDatasetReport() const override { return report; }
  ImageUse getImageUse() const override { return imageUse; }
  std::vector<UnreadableFile> getFilesNotLoaded() const override { return m_filesNotLoaded; }
  void overrideRadiometricCorrectionTypes(const std::string& type) override;
  void recomputeRadiometricCorrectionTypes(WeatherCondition) override {
    ++recomputedCorrectionTypes;
  }
  void setReadReferenceCameraFromDB(bool fromDatabase) override {
    referenceCameraFromDatabase = fromDatabase;
  }

  GraphBuilderReturn& getResults() override { return m_results; }
  const GraphBuilderReturn& getResults() const override { return m_results; }
  FeatureExtractionSummary getFeatureExtractionSummary() const override { return {40, 40, 40}; }
  RtkUsage getRtkUsage() const override { return {0.5f, 1.0f, 0.01f, 0.02f, 0.03f}; }
  const geocamera::GeolocatedCamera* getImage(std::uint64_t id) const override;

  void updateImageProjection(std::uint64_t id, const surface::Plane& plane) override;
  void updateProjections(const std::vector<bool>& skip) override;
  geometry::GeometryGroup<coordinates::LatLng> imageCentersToGeometry() const override {
    return {};
  }

  void setProcessedCallback(const ProcessedCallback& callback) override;
  void setProjectionCallback(const ProjectionCallback& callback) override {
    projectionCallbackInstalled = static_cast<bool>(callback);
  }
  void destroy() override { destroyed = true; }

  // Counts the captures of the graph as processed (for bundles a test fills
  // itself).
  void countResultsAsProcessed() { m_processed = m_results.cameras.size(); }

 private:
  mutable std::mutex m_mutex;  // guards the queue and the callbacks
  std::deque<std::string> m_queue;
  ProcessedCallback m_processedCallback;
  std::atomic<std::uint64_t> m_queuedTotal{0};
  std::atomic<std::uint64_t> m_processed{0};
  GraphBuilderReturn m_results;
  std::vector<UnreadableFile> m_filesNotLoaded;
};

}  // namespace quarn::pipeline::testing
