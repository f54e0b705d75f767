#include "Meridane/stitching/testing/RecordingComposition.h"

#include <gdal_priv.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Common/image/Image.h"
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
  const auto close = [](GDALDataset* dataset) { GDALClose(GDALDataset::ToHandle(dataset)); };
  const std::unique_ptr<GDALDataset, decltype(close)> dataset(
      driver->Create(path.c_str(), 2, 2, bands, type, nullptr), close);
  if (!dataset) throw std::runtime_error("Cannot write " + path);
  double transform[6] = {box[0].x(), (box[1].x() - box[0].x()) / 2, 0.0, box[1].y(),
                         0.0,        -(box[1].y() - box[0].y()) / 2};
  dataset->SetGeoTransform(transform);
  dataset->SetProjection(wkt.c_str());
  for (int b = 1; b <= bands; ++b) dataset->GetRasterBand(b)->Fill(1.0);
}

template <typename T>
testing::RecordedComposition commonRecord(
    const image::Image<T>& composite, const CameraMap& cameras, const Box& box, const Tiler& tiler,
    const std::vector<unsigned long>& tileIds,
    const colorbalance::ColorBalanceParameters& colorBalance, const BlenderParameters& blender,
    const RadiometryDebugParameters& radiometryDebug, const std::function<bool(float)>& progress,
    const OutputCallback& outputCallback, const TileCallback& tileCallback,
    std::uint64_t passThrough, const std::string& orthomosaicPath, const std::string& dsmPath,
    bool deghost, Settings::GpuUse useGpu, Settings::Oblique oblique, double gsd,
    double minElevationGsd) {
  testing::RecordedComposition call;
  call.pixelType = composite.storageType();
  call.bands = composite.bands();
  call.cameraCount = cameras.size();
  call.enabledCameraCount = static_cast<std::size_t>(std::count_if(
      cameras.begin(), cameras.end(), [](const auto& camera) { return camera.second->enabled(); }));
  call.box = box;
  call.mosaicRows = tiler.rows();
  call.mosaicCols = tiler.cols();
  call.tileCount = tiler.numberTiles();
  call.tileIds = tileIds;
  call.colorBalance = colorBalance;
  call.blender = blender;
  call.radiometryDebug = radiometryDebug;
  call.hasProgress = static_cast<bool>(progress);
  call.hasOutputCallback = static_cast<bool>(outputCallback);
  call.hasTileCallback = static_cast<bool>(tileCallback);
  call.passThrough = passThrough;
  call.orthomosaicPath = orthomosaicPath;
  call.dsmPath = dsmPath;
  call.deghost = deghost;
  call.useGpu = useGpu;
  call.oblique = oblique;
  call.gsd = gsd;
  call.minElevationGsd = minElevationGsd;
  return call;
}

// Records the call and, with status COMPOSED, writes the outputs and fills the reports.
template <typename T>
void finish(testing::RecordedComposition call, const image::Image<T>& composite, const Box& box,
            const Tiler& tiler, const RadiometryWrapper* wrapper,
            RadiometryReport& radiometryReport, StitchingReport& report,
            CompositionStatus& status) {
  call.hasRadiometryWrapper = wrapper != nullptr;
  const double gsd = call.gsd;
  const std::string orthomosaicPath = call.orthomosaicPath;
  const std::string dsmPath = call.dsmPath;
  status = testing::CompositionStandIn::instance().record(std::move(call));
  if (status != CompositionStatus::COMPOSED) return;
  const std::string wkt = tiler.getGeoImageTransformUnits().getWkt();
  writeGeoTiff(orthomosaicPath, box, wkt, static_cast<int>(composite.numLayers()),
               gdalType(composite.storageType()));
  if (!dsmPath.empty()) writeGeoTiff(dsmPath, box, wkt, 1, GDT_Float32);
  report.outputGsd = gsd;
  if (wrapper != nullptr) radiometryReport = wrapper->getRadiometryReport();
}

}  // namespace

template <typename T, typename G>
void composeImageWithGroundModel(
    image::Image<T>& composite, geocamera::RigManager&, const CameraMap& cameras,
    const DsmGroundModelInputData& inputData, const Box& box, Tiler& tiler,
    const std::vector<unsigned long>& tileIds, colorbalance::ColorBalanceParameters colorBalance,
    BlenderParameters& blender, std::unique_ptr<RadiometryWrapper>& radiometryWrapper,
    RadiometryReport& radiometryReport, const RadiometryDebugParameters& radiometryDebug,
    const std::function<bool(float)>& progress, const OutputCallback& outputCallback,
    const TileCallback& tileCallback, std::uint64_t passThrough, bool fillOcclusionHoles,
    const std::string& orthomosaicPath, const std::string& dsmPath, bool deghost,
    Settings::GpuUse useGpu, const Settings::Gpu& gpu, Settings::Oblique oblique,
    StitchingReport& report, CompositionStatus& status, double gsd, double minElevationGsd) {
  testing::CompositionStandIn::instance().probe(inputData, tiler);
  testing::RecordedComposition call =
      commonRecord(composite, cameras, box, tiler, tileIds, colorBalance, blender, radiometryDebug,
                   progress, outputCallback, tileCallback, passThrough, orthomosaicPath, dsmPath,
                   deghost, useGpu, oblique, gsd, minElevationGsd);
  call.groundModel = groundModelName<G>();
  call.fillOcclusionHoles = fillOcclusionHoles;
  call.hasOcclusionChecker = inputData.occlusionChecker != nullptr;
  call.hasDsmTileFunction = static_cast<bool>(inputData.dsmTileFunction);
  call.meshVertexCount = inputData.mesh == nullptr ? 0 : inputData.mesh->vertices().size();
  call.gpu = gpu;
  finish(std::move(call), composite, box, tiler, radiometryWrapper.get(), radiometryReport, report,
         status);
}

template <typename T, typename G>
void composeImageWithGroundModel(
    image::Image<T>& composite, geocamera::RigManager&, const CameraMap& cameras,
    const surface::GroundMesh& mesh, const DsmTileFunction& dsmTile, const Box& box, Tiler& tiler,
    const std::vector<unsigned long>& tileIds, colorbalance::ColorBalanceParameters colorBalance,
    BlenderParameters& blender, std::unique_ptr<RadiometryWrapper> radiometryWrapper,
    RadiometryReport& radiometryReport, const RadiometryDebugParameters& radiometryDebug,
    const std::function<bool(float)>& progress, const OutputCallback& outputCallback,
    const TileCallback& tileCallback, std::uint64_t passThrough, const std::string& orthomosaicPath,
    const std::string& dsmPath, bool deghost, Settings::GpuUse useGpu, const Settings::Gpu& gpu,
    Settings::Oblique oblique, StitchingReport& report, CompositionStatus& status, double gsd,
    double minElevationGsd) {
  testing::RecordedComposition call =
      commonRecord(composite, cameras, box, tiler, tileIds, colorBalance, blender, radiometryDebug,
                   progress, outputCallback, tileCallback, passThrough, orthomosaicPath, dsmPath,
                   deghost, useGpu, oblique, gsd, minElevationGsd);
  call.groundModel = groundModelName<G>();
  call.hasDsmTileFunction = static_cast<bool>(dsmTile);
  call.meshVertexCount = mesh.vertices().size();
  call.gpu = gpu;
  finish(std::move(call), composite, box, tiler, radiometryWrapper.get(), radiometryReport, report,
         status);
}

QUARN_STITCHING_INSTANTIATE_COMPOSITIONS(unsigned char)
QUARN_STITCHING_INSTANTIATE_COMPOSITIONS(unsigned short)
QUARN_STITCHING_INSTANTIATE_COMPOSITIONS(float)
QUARN_STITCHING_INSTANTIATE_COMPOSITIONS(int)

namespace testing {

CompositionStandIn& CompositionStandIn::instance() {
  static CompositionStandIn standIn;
  return standIn;
}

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
    probe = m_dsmProbe;
  }
  if (probe) probe(inputData, tiler);
}

void CompositionStandIn::setStatus(CompositionStatus status) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_status = status;
}

std::vector<RecordedComposition> CompositionStandIn::calls() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_calls;
}

CompositionStatus CompositionStandIn::record(RecordedComposition call) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_calls.push_back(std::move(call));
  return m_status;
}

}  // namespace testing
}  // namespace quarn::stitching
