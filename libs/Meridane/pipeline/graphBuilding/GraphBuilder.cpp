/*
 * Forwards calls on the public graph builder to a GraphBuilderImpl held by pointer, so that users
 * of the header do not depend on the implementation's types. Calls pass through impl(), which
 * checks that the implementation still exists, and their arguments, results and exceptions go
 * through unchanged. Locking is left to the implementation; nothing here takes a lock. Once
 * destroy() has run, only the destructor and destroy() itself may still be used.
 */
#include "Meridane/pipeline/graphBuilding/GraphBuilder.h"

#include <stdexcept>

#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"

namespace quarn::pipeline {

// The arguments are checked in the constructor of GraphBuilderImpl, and its exceptions pass
// through make_unique: a numThreads or thresholdPeriod of 0 ends here as std::invalid_argument,
// with no builder made.
GraphBuilder::GraphBuilder(std::uint64_t maxMemoryKb, std::uint64_t numThreads,
                           const features::FeatureExtractionParameters& featureExtractionParameters,
                           std::uint64_t thresholdPeriod,
                           const cameradb::CameraXmlStrings& cameraXml)
    : m_impl(std::make_unique<GraphBuilderImpl>(
          maxMemoryKb, numThreads, featureExtractionParameters, thresholdPeriod, cameraXml)) {}

// Unpacks the options for the constructor above, so both ways in share its checks. The option
// featureExtractionUpdate arrives there as thresholdPeriod, hence it too must be at least 1.
GraphBuilder::GraphBuilder(const GraphBuilderOptions& options)
    : GraphBuilder(options.maxMemoryKb, options.numThreads, options.featureParameters,
                   options.featureExtractionUpdate, options.cameraXml) {}

// Defaulted here and not in the header, because unique_ptr needs the complete GraphBuilderImpl to
// delete it and the header only declares the name.
GraphBuilder::~GraphBuilder() = default;

// Const, yet it hands out a mutable implementation: the constness of the facade does not extend
// through the pointer, so const and non-const methods can share this one check. Without the check
// a call after destroy() would dereference a null pointer.
GraphBuilderImpl& GraphBuilder::impl() const {
  if (!m_impl) throw std::logic_error("The graph builder was destroyed");
  return *m_impl;
}

void GraphBuilder::addImagePaths(const std::vector<std::string>& paths,
                                 const std::function<bool(float)>& progress) {
  impl().addImagePaths(paths, progress);
}

void GraphBuilder::removeImagePaths(const std::vector<std::string>& paths) {
  impl().removeImagePaths(paths);
}

void GraphBuilder::clearImagePaths() { impl().clearImagePaths(); }

void GraphBuilder::processAll(const ChunkCallback& callback) { impl().processAll(callback); }

void GraphBuilder::buildNodesOnly() { impl().buildNodesOnly(); }

bool GraphBuilder::hasSomethingToProcess() const { return impl().hasSomethingToProcess(); }

std::uint64_t GraphBuilder::numImagesProcessed() const { return impl().numImagesProcessed(); }

std::uint64_t GraphBuilder::getMaxNumCaptures() const { return impl().getMaxNumCaptures(); }

float GraphBuilder::getProcessedRatio() const { return impl().getProcessedRatio(); }

std::uint64_t GraphBuilder::getMaxMemoryMb() const { return impl().getMaxMemoryMb(); }

std::uint64_t GraphBuilder::getNumAlignedRigs() const { return impl().getNumAlignedRigs(); }

void GraphBuilder::setProjectedCoordinateSystem(const std::string& text) {
  impl().setProjectedCoordinateSystem(text);
}

DatasetReport GraphBuilder::getDatasetReport() const { return impl().getDatasetReport(); }

ImageUse GraphBuilder::getImageUse() const { return impl().getImageUse(); }

std::vector<UnreadableFile> GraphBuilder::getFilesNotLoaded() const {
  return impl().getFilesNotLoaded();
}

DatasetReport GraphBuilder::getProcessedDatasetReport() const {
  return impl().getProcessedDatasetReport();
}

void GraphBuilder::overrideRadiometricCorrectionTypes(const std::string& type) {
  impl().overrideRadiometricCorrectionTypes(type);
}

void GraphBuilder::recomputeRadiometricCorrectionTypes(WeatherCondition weather) {
  impl().recomputeRadiometricCorrectionTypes(weather);
}

std::vector<std::string> GraphBuilder::reflectanceTargetFilePaths() const {
  return impl().reflectanceTargetFilePaths();
}

bool GraphBuilder::shouldReadCameraFromDB() const { return impl().shouldReadCameraFromDB(); }

void GraphBuilder::setReadReferenceCameraFromDB(bool fromDatabase) {
  impl().setReadReferenceCameraFromDB(fromDatabase);
}

GraphBuilderReturn& GraphBuilder::getResults() { return impl().getResults(); }

const GraphBuilderReturn& GraphBuilder::getResults() const { return impl().getResults(); }

FeatureExtractionSummary GraphBuilder::getFeatureExtractionSummary() const {
  return impl().getFeatureExtractionSummary();
}

RtkUsage GraphBuilder::getRtkUsage() const { return impl().getRtkUsage(); }


void GraphBuilder::updateImageProjection(std::uint64_t id, const surface::Plane& plane) {
  impl().updateImageProjection(id, plane);
}

void GraphBuilder::updateProjections(const std::vector<bool>& skip) {
  impl().updateProjections(skip);
}

geometry::GeometryGroup<coordinates::LatLng> GraphBuilder::imageCentersToGeometry() const {
  return impl().imageCentersToGeometry();
}

// The camera still belongs to the builder. The pointer is null for an unknown id and must not be
// used after destroy(), which deletes the cameras.
const geocamera::GeolocatedCamera* GraphBuilder::getImage(std::uint64_t id) const {
  return impl().getImage(id);
}

const geocamera::GeolocatedCamera* GraphBuilder::bruteFindImage(const std::string& uuid) const {
  return impl().bruteFindImage(uuid);
}

void GraphBuilder::setProcessedCallback(const ProcessedCallback& callback) {
  impl().setProcessedCallback(callback);
}

void GraphBuilder::setProjectionCallback(const ProjectionCallback& callback) {
  impl().setProjectionCallback(callback);
}

// Leaves m_impl null, which is what impl() tests; a second call does nothing. No lock is taken, so
// calls on other threads must have returned before this one starts.
void GraphBuilder::destroy() { m_impl.reset(); }

}  // namespace quarn::pipeline
