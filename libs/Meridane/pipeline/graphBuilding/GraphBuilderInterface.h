#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Common/coordinates/GpsCoordinates.h"
#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "Common/image/ImageBase.h"
#include "Meridane/cameradb/include/cameradb/Cameradb.h"
#include "Meridane/features/include/features/FeatureExtraction.h"
#include "Meridane/pipeline/composition/StitchingTypes.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderReturn.h"
#include "Meridane/pipeline/scan/DatasetReport.h"
#include "Meridane/pipeline/scan/ImageUse.h"
#include "Meridane/pipeline/states/ProcessReport.h"

namespace quarn::pipeline {

// What graph building tells its chunk callback.
enum class ProcessChunkStatus : std::int32_t {
  CHUNK_PROCESSED = 0,     // a chunk was merged into the graph
  NOTHING_TO_PROCESS = 1,  // no capture was queued
  CHUNK_FAILED = 2,        // no capture of a chunk could be loaded; nothing was merged
  STILL_WORKING = 3,       // no chunk came for a while; the answer says whether to go on
};

struct GraphBuilderOptions {
  std::uint64_t maxMemoryKb = 0;
  std::uint64_t numThreads = 1;
  features::FeatureExtractionParameters featureParameters;
  std::uint64_t featureExtractionUpdate = 8;
  cameradb::CameraXmlStrings cameraXml;
};

// Image intake and camera-graph building, as the pipeline drives them.
//
// Thread safety: the intake (addImagePaths, removeImagePaths), the counters
// (numImagesProcessed, getMaxNumCaptures, getProcessedRatio) and the callback
// setters may be called from any thread while a state runs; everything else,
// the result bundle included, belongs to the thread that runs the states.
class GraphBuilderInterface {
 public:
  using ChunkCallback = std::function<bool(ProcessChunkStatus)>;
  using ProcessedCallback =
      std::function<void(const std::string& uuid, const image::ImageBase*, const GpsCoordinates&)>;
  using ProjectionCallback = std::function<void(const std::string& uuid, Eigen::Matrix3d,
                                                coordinates::LatLng, bool enabled)>;

  virtual ~GraphBuilderInterface() = default;

  // Scans the files into the dataset; `progress` receives the scan's fraction.
  virtual void addImagePaths(const std::vector<std::string>& paths,
                             const std::function<bool(float)>& progress) = 0;
  virtual void removeImagePaths(const std::vector<std::string>& paths) = 0;

  // Builds the graph from everything queued, in chunks, calling `callback`
  // after each and, while none comes, every little while; a false answer
  // stops it. The callback runs on this thread.
  virtual void processAll(const ChunkCallback& callback) = 0;
  virtual bool hasSomethingToProcess() const = 0;
  virtual std::uint64_t numImagesProcessed() const = 0;
  virtual std::uint64_t getMaxNumCaptures() const = 0;  // captures queued so far
  virtual float getProcessedRatio() const = 0;
  virtual std::uint64_t getMaxMemoryMb() const = 0;

  virtual void setProjectedCoordinateSystem(const std::string& text) = 0;
  // Of every image added so far, as if all were to be processed now.
  virtual DatasetReport getDatasetReport() const = 0;
  // Of the captures processed so far.
  virtual DatasetReport getProcessedDatasetReport() const = 0;
  // What processing the images added so far would use and leave out.
  virtual ImageUse getImageUse() const = 0;
  // The files whose captures processing could not load though the scan had read them (cut or
  // changed since), each with why; those captures' nodes stay disabled, without cameras.
  virtual std::vector<UnreadableFile> getFilesNotLoaded() const = 0;
  // Throws a std::exception for a type it does not know.
  virtual void overrideRadiometricCorrectionTypes(const std::string& type) = 0;
  virtual void recomputeRadiometricCorrectionTypes(WeatherCondition weather) = 0;
  virtual void setReadReferenceCameraFromDB(bool fromDatabase) = 0;

  virtual GraphBuilderReturn& getResults() = 0;
  virtual const GraphBuilderReturn& getResults() const = 0;
  virtual FeatureExtractionSummary getFeatureExtractionSummary() const = 0;
  virtual RtkUsage getRtkUsage() const = 0;
  // The camera of that id, or null.
  virtual const geocamera::GeolocatedCamera* getImage(std::uint64_t id) const = 0;

  // Recompute ground projections and report them through the projection
  // callback: one capture on `plane`; or every capture on the result
  // bundle's plane, except index i where skip[i] is set.
  virtual void updateImageProjection(std::uint64_t id, const surface::Plane& plane) = 0;
  virtual void updateProjections(const std::vector<bool>& skip) = 0;
  // Per camera whose optical axis meets the mesh: a line from the ground
  // point to the camera, and points typed "center" and "nadir".
  virtual geometry::GeometryGroup<coordinates::LatLng> imageCentersToGeometry() const = 0;

  virtual void setProcessedCallback(const ProcessedCallback& callback) = 0;
  virtual void setProjectionCallback(const ProjectionCallback& callback) = 0;

  // Stops the builder's threads; nothing may be called afterwards.
  virtual void destroy() = 0;
};

using GraphBuilderFactory =
    std::function<std::unique_ptr<GraphBuilderInterface>(const GraphBuilderOptions&)>;

}  // namespace quarn::pipeline
