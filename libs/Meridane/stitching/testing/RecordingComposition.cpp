/*
 * Puts a recorder in the place of the typed composer, so that composition requests can be examined
 * without composing an image. The swap happens during static initialisation; from then on
 * recordComposition copies a request's settings into a record, hands it to the CompositionStandIn
 * singleton and returns the status set there. Small placeholder rasters are written for COMPOSED
 * alone. The singleton's calls, status and probe share one mutex and last until reset.
 */
#include "Meridane/stitching/testing/RecordingComposition.h"

#include <gdal_priv.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Common/image/ImageBase.h"
#include "Meridane/stitching/include/stitching/CompositionInstances.h"

namespace quarn::stitching {
namespace {

GDALDataType gdalType(image::StorageType type) {
  switch (type) {
    case image::StorageType::UINT8:
      return GDT_Byte;
    case image::StorageType::UINT16:
      return GDT_UInt16;
    case image::StorageType::FLOAT32:
      return GDT_Float32;
    case image::StorageType::INT32:
      return GDT_Int32;
  }
  return GDT_Unknown;
}

// A 2 x 2 raster over the box.
void writeGeoTiff(const std::string& path, const Box& box, const std::string& wkt, int bands,
                  GDALDataType type) {
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  // GDAL writes pending data when the dataset is closed, so the file is complete once this deleter
  // has run at the end of the function.
  const auto close = [](GDALDataset* dataset) { GDALClose(GDALDataset::ToHandle(dataset)); };
  const std::unique_ptr<GDALDataset, decltype(close)> dataset(
      driver->Create(path.c_str(), 2, 2, bands, type, nullptr), close);
  if (!dataset) throw std::runtime_error("Cannot write " + path);
  // box[0] is the low corner and box[1] the high one, while the raster starts at the top left. A
  // box from (0, 0) to (100, 60) gives origin (0, 60) and pixels of 50 by -30.
  double transform[6] = {box[0].x(), (box[1].x() - box[0].x()) / 2, 0.0, box[1].y(),
                         0.0,        -(box[1].y() - box[0].y()) / 2};
  dataset->SetGeoTransform(transform);
  dataset->SetProjection(wkt.c_str());
  for (int b = 1; b <= bands; ++b) dataset->GetRasterBand(b)->Fill(1.0);
}

// Records the call and, with status COMPOSED, writes the outputs and fills the reports.
TypedCompositionResult recordComposition(TypedCompositionRequest& request) {
  const bool onDsm = request.dsm != nullptr;
  // The probe sees the request's live DSM input before anything is recorded, so a probe that
  // throws leaves no record of the call.
  if (onDsm) testing::CompositionStandIn::instance().probe(*request.dsm, request.tiler);
  const image::ImageBase& composite = request.composite;
  testing::RecordedComposition call;
  call.pixelType = composite.storageType();
  call.groundModel = onDsm ? groundModelName<DsmGroundModel>() : groundModelName<MeshGroundModel>();
  call.bands = composite.bands();
  call.cameraCount = request.cameras.size();
  call.enabledCameraCount = static_cast<std::size_t>(
      std::count_if(request.cameras.begin(), request.cameras.end(),
                    [](const auto& camera) { return camera.second->enabled(); }));
  call.box = request.box;
  call.mosaicRows = request.tiler.rows();
  call.mosaicCols = request.tiler.cols();
  call.tileCount = request.tiler.numberTiles();
  call.tileIds = request.tileIds;
  call.colorBalance = request.colorBalance;
  call.blender = request.blender;
  // For the wrapper and the callbacks just their presence is kept, so reading the record later
  // does not depend on objects that lived for the call.
  call.hasRadiometryWrapper = request.radiometry != nullptr;
  call.radiometryDebug = request.radiometryDebug;
  call.hasProgress = static_cast<bool>(request.progress);
  call.hasOutputCallback = static_cast<bool>(request.outputCallback);
  call.hasTileCallback = static_cast<bool>(request.tileCallback);
  call.threads = request.threads;
  // A mesh request has no DSM input to read from, so these three fields keep their defaults there.
  if (onDsm) {
    call.fillOcclusionHoles = request.fillOcclusionHoles;
    call.hasOcclusionChecker = request.dsm->occlusionChecker != nullptr;
    call.hasDsmTileFunction = static_cast<bool>(request.dsm->dsmTileFunction);
  }
  call.gpu = request.gpu;
  // A DSM request may carry a mesh inside its input data, so the place to look depends on the kind
  // of request. No mesh counts as 0 vertices.
  const surface::GroundMesh* mesh = onDsm ? request.dsm->mesh : request.mesh;
  call.meshVertexCount = mesh == nullptr ? 0 : mesh->vertices().size();
  call.orthomosaicPath = request.orthomosaicPath;
  call.dsmPath = request.dsmPath;
  call.deghost = request.deghost;
  call.useGpu = request.useGpu;
  call.oblique = request.oblique;
  call.gsd = request.gsd;
  call.minElevationGsd = request.minElevationGsd;

  TypedCompositionResult result;
  // The record is passed by value, which leaves `call` intact for the paths and the pixel size
  // used below.
  result.status = testing::CompositionStandIn::instance().record(call);
  result.blender = request.blender;
  // With another status the caller gets the blender settings back, but no files and an unfilled
  // report.
  if (result.status != CompositionStatus::COMPOSED) return result;
  const std::string wkt = request.tiler.getGeoImageTransformUnits().getWkt();
  writeGeoTiff(call.orthomosaicPath, request.box, wkt, static_cast<int>(composite.numLayers()),
               gdalType(composite.storageType()));
  // An empty path means that no elevation raster was asked for. When written, it has one float
  // band whatever the composite's pixel type.
  if (!call.dsmPath.empty()) writeGeoTiff(call.dsmPath, request.box, wkt, 1, GDT_Float32);
  result.report.outputGsd = call.gsd;
  if (request.radiometry != nullptr) {
    result.radiometryReport = request.radiometry->getRadiometryReport();
  }
  return result;
}

// Every program that links the stand-in composes through it.
[[maybe_unused]] const TypedComposer kReplacedComposer = replaceTypedComposer(&recordComposition);

}  // namespace

namespace testing {

// Made on first use, so it is ready even for a caller that runs during static initialisation, and
// the language makes that first use thread-safe.
CompositionStandIn& CompositionStandIn::instance() {
  static CompositionStandIn standIn;
  return standIn;
}

// Returns to the starting state: no calls, status COMPOSED and no probe. Without it, one test's
// calls and settings would carry over into the next in the same program.
void CompositionStandIn::reset() {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_calls.clear();
  m_status = CompositionStatus::COMPOSED;
  m_dsmProbe = nullptr;
}

void CompositionStandIn::setDsmProbe(DsmProbe probe) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_dsmProbe = std::move(probe);
}

void CompositionStandIn::probe(const DsmGroundModelInputData& inputData, const Tiler& tiler) const {
  DsmProbe probe;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The probe is copied under the lock and run after its release. It may therefore call this
    // object's other methods, which would deadlock on the mutex if it were still held.
    probe = m_dsmProbe;
  }
  if (probe) probe(inputData, tiler);
}

void CompositionStandIn::setStatus(CompositionStatus status) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_status = status;
}

// Returns a copy, so a composition recorded meanwhile on another thread cannot disturb the
// caller's list.
std::vector<RecordedComposition> CompositionStandIn::calls() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_calls;
}

// Storing the call and reading the status under one lock ties each call to the status in force
// when it was recorded.
CompositionStatus CompositionStandIn::record(RecordedComposition call) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_calls.push_back(std::move(call));
  return m_status;
}

}  // namespace testing
}  // namespace quarn::stitching
