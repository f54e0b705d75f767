// The CPU composition on brighton's 18 captures over a flat DSM, whole through its 8-bit entry
// at tile sizes 2048 and 4096 with the Window, Nadirs and NadirsRobust blenders, beside its peers
// in the same run: OpenCV's SCANS stitcher composing the same images (composePanorama after
// estimateTransform) and gdalwarp laying the same images, georeferenced by GCPs at their
// footprint corners, onto our mosaic grid. The 16-bit row composes brighton's captures copied to
// 16 bits; the replayed row drives the GPU path's driver with the tiles of a CPU run. Each measure
// runs in a forked child, which reports its time and its peak resident growth; every figure is in
// Mpx/s of the output it makes. Threads: 15 for ours and OpenCV, ALL_CPUS for gdalwarp.
#include <benchmark/benchmark.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/stitching.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/utils/Log.h"
#include "Common/utils/System.h"
#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/src/colorBalanceProcessing.h"
#include "Meridane/stitching/src/gpuStitchingProcessing.h"
#include "Meridane/stitching/src/meshComposition.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/MosaicReference.h"
#include "Meridane/stitching/testing/ScriptedGpuBackend.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = quarn::stitching::testing;

const quarn::bench::ImageLibrary kImageLibrary;

struct QuietLog {
  QuietLog() { quarn::log::setLogLevel(quarn::log::LogLevel::ERROR); }
};
const QuietLog kQuietLog;

constexpr unsigned long kThreads = 15;
constexpr double kGsd = 0.02;  // metres, near the captures' own 1.7 cm

const quarn::bench::BenchFolder kFolder("composition_bench");

// Brighton as the stitching tests place it: nadir at the relative altitudes over z = 0.
struct Brighton {
  stitching::CameraMap cameras;
  stitching::Box box;
  testing::MosaicGrid grid;
  std::string dsmPath;

  Brighton() {
    const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
    cameras = testing::brightonCameras(utm);
    box = stitching::getCompositeImageBoundingBox(cameras, quarn::surface::Plane{});
    const quarn::image::Dimensions size = stitching::getCompositeImageDimensions(box, kGsd);
    grid.pixelsToUnits = stitching::getPixelsToUnitsTransform(box, kGsd);
    grid.rows = size.numRows();
    grid.cols = size.numCols();
    grid.projection = testing::kBrightonProjection;
    dsmPath = kFolder.path + "/dsm.tif";
    const Eigen::Vector2d a = grid.pixelCentre(0, 0) - Eigen::Vector2d(kGsd, -kGsd) / 2.0;
    const Eigen::Vector2d b =
        grid.pixelCentre(grid.rows - 1, grid.cols - 1) + Eigen::Vector2d(kGsd, -kGsd) / 2.0;
    const auto created = quarn::testing::runProgram({"gdal_create",
                                                     "-q",
                                                     "-of",
                                                     "GTiff",
                                                     "-ot",
                                                     "Float32",
                                                     "-co",
                                                     "TILED=YES",
                                                     "-outsize",
                                                     std::to_string(grid.cols),
                                                     std::to_string(grid.rows),
                                                     "-a_srs",
                                                     grid.projection,
                                                     "-a_ullr",
                                                     std::to_string(a.x()),
                                                     std::to_string(a.y()),
                                                     std::to_string(b.x()),
                                                     std::to_string(b.y()),
                                                     "-burn",
                                                     "0",
                                                     dsmPath});
    if (!created.succeeded()) throw std::runtime_error("gdal_create failed");
  }

  double megapixels() const { return double(grid.rows) * double(grid.cols) / 1e6; }
};

const Brighton& brighton() {
  static const Brighton scene;
  return scene;
}

// The driver's steps, in the order the tile pipeline runs them.
constexpr std::array<const char*, 4> kSteps = {"loadTile", "mapTile", "sampleTile", "blendTile"};

// What one forked measure reports.
struct Measured {
  bool ok = false;
  double seconds = 0.0;
  std::array<double, kSteps.size()> stepSeconds{};  // each step's own thread time, ours only
  double outputMegapixels = 0.0;
  long peakKb = -1;
  std::array<double, 3> checksums{};  // ours only: orthomosaic, ".ovr1", elevation raster
  // the replayed GPU driver: tiles written, and what writing a tile costs the CPU blend step
  double tiles = 0.0;
  double cpuWritingSecondsPerTile = 0.0;
};

// Runs `prepare`, then `work` (which fills the times), in a forked child, measuring the peak
// resident growth of `work` alone.
Measured measureForked(const std::function<bool()>& prepare,
                       const std::function<bool(Measured&)>& work) {
  const std::optional<Measured> measured = quarn::bench::runInChild([&] {
    Measured result;
    result.ok = prepare();
    quarn::system::releaseFreeMemoryToSystem();
    const long before = quarn::bench::resetPeakKb();
    result.ok = result.ok && work(result);
    result.peakKb = quarn::bench::statusKb("VmHWM") - before;
    return result;
  });
  return measured.value_or(Measured{});
}

// The sum of GDAL's checksums of the raster's bands, to tell whether two builds wrote the same
// pixels; -1 when it cannot be read.
double checksumOf(const std::string& path) {
  GDALDatasetUniquePtr raster(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!raster) return -1.0;
  double sum = 0.0;
  for (int band = 1; band <= raster->GetRasterCount(); ++band) {
    GDALRasterBand* data = raster->GetRasterBand(band);
    sum += GDALChecksumImage(data, 0, 0, data->GetXSize(), data->GetYSize());
  }
  return sum;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void report(benchmark::State& state, const Measured& measured) {
  if (!measured.ok) {
    state.SkipWithError("the measured child failed");
    return;
  }
  state.SetIterationTime(measured.seconds);
  state.counters["Mpx_per_s"] = measured.outputMegapixels / measured.seconds;
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    if (measured.stepSeconds[i] <= 0.0) continue;
    state.counters[std::string(kSteps[i]) + "_s"] = measured.stepSeconds[i];
    state.counters[std::string(kSteps[i]) + "_Mpx_per_s"] =
        measured.outputMegapixels / measured.stepSeconds[i];
  }
  if (measured.tiles > 0.0) {
    state.counters["s_per_tile"] = measured.seconds / measured.tiles;
    state.counters["cpu_blend_writing_s_per_tile"] = measured.cpuWritingSecondsPerTile;
  }
  constexpr std::array<const char*, 3> kOutputs = {"ortho", "ovr1", "elevation"};
  for (std::size_t i = 0; i < kOutputs.size(); ++i) {
    if (measured.checksums[i] != 0.0)
      state.counters[std::string(kOutputs[i]) + "_checksum"] = measured.checksums[i];
  }
  state.counters["output_Mpx"] = measured.outputMegapixels;
  state.counters["peak_MB"] = double(measured.peakKb) / 1024.0;
}

// --- ours: the whole 8-bit composition on the DSM ---------------------------------------------

// The blenders measured: the type, the images it blends per pixel.
struct BlenderCase {
  stitching::BlenderType type;
  std::uint64_t images;
};
constexpr std::array<BlenderCase, 3> kBlenders = {BlenderCase{stitching::BlenderType::WINDOW, 2},
                                                  BlenderCase{stitching::BlenderType::NADIRS, 10},
                                                  {stitching::BlenderType::NADIRS_ROBUST, 15}};

// The flat DSM, read tile by tile as the pipeline's loader reads it.
class DsmReader {
 public:
  explicit DsmReader(const std::string& path)
      : m_dsm(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY)) {
    ground.dsmTileFunction = [this](const stitching::Tiler::TileInfo& tile,
                                    stitching::ElevationTile& heights) {
      heights.resize(tile.height, tile.width);
      const std::lock_guard<std::mutex> lock(m_reads);
      return m_dsm->GetRasterBand(1)->RasterIO(GF_Read, int(tile.colOffset), int(tile.rowOffset),
                                               int(tile.width), int(tile.height), heights.data(),
                                               int(tile.width), int(tile.height), GDT_Float32, 0, 0,
                                               nullptr) == CE_None;
    };
  }
  DsmReader(const DsmReader&) = delete;
  DsmReader& operator=(const DsmReader&) = delete;
  bool ok() const { return m_dsm != nullptr; }

  stitching::DsmGroundModelInputData ground;

 private:
  GDALDatasetUniquePtr m_dsm;
  std::mutex m_reads;
};

stitching::Tiler brightonTiler(long tileSize) {
  const Brighton& scene = brighton();
  return stitching::Tiler(scene.grid.rows, scene.grid.cols, tileSize, tileSize,
                          scene.grid.projection, scene.grid.pixelsToUnits);
}

stitching::BlenderParameters blenderOf(const BlenderCase& blenderCase) {
  stitching::BlenderParameters blender;
  blender.blenderType = blenderCase.type;
  blender.numImages = blenderCase.images;
  blender.precreateOvr1 = true;
  return blender;
}

// One CPU composition of brighton through the typed entry of T, into "ours.tif" and
// "ours_dsm.tif" or, with `tiles`, to that callback; the run's status.
template <typename T>
std::uint32_t composeBrighton(stitching::CameraMap& cameras, const DsmReader& dsm, long tileSize,
                              stitching::BlenderParameters blender,
                              const stitching::TileCallback& tiles,
                              stitching::StitchingReport& report) {
  stitching::Tiler tiler = brightonTiler(tileSize);
  std::vector<unsigned long> ids(tiler.numberTiles());
  std::iota(ids.begin(), ids.end(), 0UL);
  quarn::image::Image<T> composite;
  const std::vector<quarn::image::Band> bands = cameras.begin()->second->bands();
  composite.allocate(bands.size(), 0, 0, false);
  for (std::size_t i = 0; i < bands.size(); ++i) composite.layers[i].band = bands[i];
  quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
  quarn::colorbalance::ColorBalanceParameters colorBalance;
  colorBalance.verticalCenter = true;
  std::unique_ptr<stitching::RadiometryWrapper> radiometry;
  stitching::RadiometryReport radiometryReport;
  std::uint32_t status = 99;
  stitching::composeImageWithGroundModel<T, stitching::DsmGroundModel>(
      composite, rigs, cameras, dsm.ground, brighton().box, tiler, ids, colorBalance, blender,
      radiometry, radiometryReport, {}, [](float) { return true; }, {}, tiles, kThreads, false,
      kFolder.path + "/ours.tif", kFolder.path + "/ours_dsm.tif", false,
      stitching::Settings::GpuUse::NO, {}, stitching::Settings::Oblique::NONE, report, status, kGsd,
      1.0);
  return status;
}

// The step times of a run's report, in kSteps order.
std::array<double, kSteps.size()> stepSecondsOf(const stitching::StitchingReport& report) {
  std::array<double, kSteps.size()> seconds{};
  for (const auto& [name, minutes] : report.stepTimes)
    for (std::size_t i = 0; i < kSteps.size(); ++i)
      if (name == kSteps[i]) seconds[i] = minutes * 60.0;
  return seconds;
}

enum class PixelType { EIGHT, SIXTEEN, FLOAT, INT };

struct PixelCase {
  PixelType type;
  std::string label;
};

PixelCase pixelCaseOf(std::int64_t bits, bool real) {
  if (bits == 16) return {PixelType::SIXTEEN, " 16-bit"};
  if (bits == 32)
    return real ? PixelCase{PixelType::FLOAT, " float32"} : PixelCase{PixelType::INT, " int32"};
  return {PixelType::EIGHT, ""};
}

// Brighton's captures copied into `folder` as pixels of `type` (not EIGHT).
stitching::CameraMap copiesOf(PixelType type, const quarn::coordinates::ProjectedCoordinates& utm,
                              const std::string& folder) {
  switch (type) {
    case PixelType::FLOAT:
      return testing::brightonCopies<float>(utm, folder, "brighton_float", 1.0 / 255.0);
    case PixelType::INT:
      return testing::brightonCopies<int>(utm, folder, "brighton_int", 1.0);
    default:
      return testing::brighton16BitCopies(utm, folder);
  }
}

std::uint32_t composeBrightonAs(PixelType type, stitching::CameraMap& cameras, const DsmReader& dsm,
                                long tileSize, const stitching::BlenderParameters& blender,
                                stitching::StitchingReport& report) {
  switch (type) {
    case PixelType::SIXTEEN:
      return composeBrighton<unsigned short>(cameras, dsm, tileSize, blender, {}, report);
    case PixelType::FLOAT:
      return composeBrighton<float>(cameras, dsm, tileSize, blender, {}, report);
    case PixelType::INT:
      return composeBrighton<int>(cameras, dsm, tileSize, blender, {}, report);
    default:
      return composeBrighton<unsigned char>(cameras, dsm, tileSize, blender, {}, report);
  }
}

// The composition through its typed entry, with the orthomosaic, its ".ovr1" (8 bits only) and
// the elevation raster written; the GDAL cache at 256 MB. Arguments: the tile size, the
// blender's index in kBlenders, the bits per sample and whether they are float (16: brighton's
// captures copied to 16 bits, times 257; 32: copied to float32, / 255, or to int32, as they are;
// copies are made before the measure). Time is the entry's, each step's its own share of the
// overlapping pipeline.
void BM_OursComposition(benchmark::State& state) {
  const Brighton& scene = brighton();
  const long tileSize = state.range(0);
  const BlenderCase blenderCase = kBlenders.at(std::size_t(state.range(1)));
  const PixelCase pixels = pixelCaseOf(state.range(2), state.range(3) != 0);
  state.SetLabel(stitching::blenderTypeToString(blenderCase.type) + pixels.label);
  for (auto _ : state) {
    stitching::CameraMap cameras;
    Measured measured = measureForked(
        [&] {
          GDALSetCacheMax64(256LL * 1024 * 1024);
          const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
          if (pixels.type == PixelType::EIGHT) {
            cameras = testing::brightonCameras(utm);
            return true;
          }
          const std::string copies = kFolder.path + "/brighton_copies";
          std::filesystem::create_directories(copies);
          cameras = copiesOf(pixels.type, utm, copies);
          return true;
        },
        [&](Measured& result) {
          const DsmReader dsm(scene.dsmPath);
          if (!dsm.ok()) return false;
          stitching::StitchingReport report;
          const stitching::BlenderParameters blender = blenderOf(blenderCase);
          const auto start = std::chrono::steady_clock::now();
          const std::uint32_t status =
              composeBrightonAs(pixels.type, cameras, dsm, tileSize, blender, report);
          result.seconds = secondsSince(start);
          result.stepSeconds = stepSecondsOf(report);
          result.outputMegapixels = scene.megapixels();
          return status == 0;
        });
    // read here, outside the measured child, so that reading adds nothing to its peak
    const std::string ortho = kFolder.path + "/ours.tif";
    measured.checksums = {checksumOf(ortho), checksumOf(ortho + ".ovr1"),
                          checksumOf(kFolder.path + "/ours_dsm.tif")};
    report(state, measured);
  }
}
BENCHMARK(BM_OursComposition)
    ->ArgNames({"tileSize", "blender", "bits", "float"})
    ->Args({2048, 0, 8, 0})
    ->Args({2048, 1, 8, 0})
    ->Args({2048, 2, 8, 0})
    ->Args({4096, 0, 8, 0})
    ->Args({2048, 0, 16, 0})
    ->Args({2048, 0, 32, 1})
    ->Args({2048, 0, 32, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// --- ours: the 8-bit composition on a level ground mesh -----------------------------------------

// Brighton on a level mesh of two faces over the mosaic, as a standard run composes it below the
// entry: the colour-balance stage, then the CPU tile pipeline with its functors, on the 2-D
// tree of the cameras' positions; the step times from the pipeline's own durations.
std::uint32_t composeBrightonOnMesh(stitching::CameraMap& cameras, long tileSize,
                                    stitching::BlenderParameters blender,
                                    std::array<double, kSteps.size()>& stepSeconds) {
  const Brighton& scene = brighton();
  const quarn::surface::GroundMesh mesh = testing::levelMesh(
      {scene.box[0] - Eigen::Vector2d::Constant(10.0), scene.box[1] + Eigen::Vector2d::Constant(10.0)},
      0.0);
  stitching::DsmGroundModelInputData ground;
  ground.mesh = &mesh;
  const stitching::Tiler tiler = brightonTiler(tileSize);
  std::vector<unsigned long> ids(tiler.numberTiles());
  std::iota(ids.begin(), ids.end(), 0UL);
  std::vector<stitching::CameraCenter> centers;
  for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
  const stitching::TwoDTreeCameraFinder finder(centers);
  quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
  quarn::colorbalance::ColorBalanceParameters colorBalance;
  colorBalance.verticalCenter = true;
  const std::vector<quarn::image::Band> bands = cameras.begin()->second->bands();
  stitching::PanSharpener panSharpener(blender);
  std::vector<quarn::colorbalance::BalanceFunctor> functors;
  stitching::TileImageMap tileImages;
  double medianGsd = 0.0;
  const std::uint32_t balanced =
      quarn::colorbalance::colorBalanceProcessing<unsigned char, stitching::MeshGroundModel>(
          rigs, cameras, bands.size(), bands, ground, tiler, kGsd, ids, finder,
          [](float) { return true; }, kThreads, false, nullptr, panSharpener, colorBalance,
          functors, tileImages, medianGsd);
  if (balanced != 0) return balanced;
  std::unique_ptr<stitching::RadiometryWrapper> radiometry;
  double coverage = 0.0;
  std::vector<std::pair<std::string, double>> durations;
  const std::int32_t status =
      stitching::cpuStitchingProcessing<unsigned char, stitching::MeshGroundModel,
                                        stitching::TwoDTreeCameraFinder>(
          rigs, cameras, ground, tiler, ids, finder, kGsd, 1.0, colorBalance, functors, blender,
          [](float) { return true; }, {}, kThreads, false, false, kFolder.path + "/ours_mesh.tif",
          kFolder.path + "/ours_mesh_dsm.tif", {}, {}, radiometry, {}, coverage, durations,
          panSharpener);
  for (const auto& [name, minutes] : durations)
    for (std::size_t i = 0; i < kSteps.size(); ++i)
      if (name == kSteps[i]) stepSeconds[i] = minutes * 60.0;
  return static_cast<std::uint32_t>(status);
}

// The composition on the mesh, colour balance included. Argument: the tile size.
void BM_OursCompositionOnMesh(benchmark::State& state) {
  const Brighton& scene = brighton();
  const long tileSize = state.range(0);
  state.SetLabel("Window on the mesh");
  for (auto _ : state) {
    stitching::CameraMap cameras;
    Measured measured = measureForked(
        [&] {
          GDALSetCacheMax64(256LL * 1024 * 1024);
          const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
          cameras = testing::brightonCameras(utm);
          return true;
        },
        [&](Measured& result) {
          const auto start = std::chrono::steady_clock::now();
          const std::uint32_t status =
              composeBrightonOnMesh(cameras, tileSize, blenderOf(kBlenders[0]), result.stepSeconds);
          result.seconds = secondsSince(start);
          result.outputMegapixels = scene.megapixels();
          return status == 0;
        });
    measured.checksums = {checksumOf(kFolder.path + "/ours_mesh.tif"), 0.0,
                          checksumOf(kFolder.path + "/ours_mesh_dsm.tif")};
    report(state, measured);
  }
}
BENCHMARK(BM_OursCompositionOnMesh)
    ->ArgNames({"tileSize"})
    ->Arg(2048)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The GPU path's driver writing the tiles that a scripted run hands back: those of a CPU run
// with the Window blender at tile size 2048, taken through its tile callback before the measure.
// Beside it, per tile, what writing costs the CPU blend step: the step's time in a run that
// writes the files less its time in the run that hands the tiles over.
void BM_ReplayedGpuDriver(benchmark::State& state) {
  const Brighton& scene = brighton();
  constexpr long kTileSize = 2048;
  for (auto _ : state) {
    stitching::CameraMap cameras;
    auto script = std::make_shared<testing::GpuScript>();
    double cpuWritingSeconds = 0.0;
    const Measured measured = measureForked(
        [&] {
          GDALSetCacheMax64(256LL * 1024 * 1024);
          cameras = testing::brightonCameras(
              quarn::coordinates::ProjectedCoordinates(testing::kBrightonProjection));
          const DsmReader dsm(scene.dsmPath);
          if (!dsm.ok()) return false;
          const stitching::Tiler tiler = brightonTiler(kTileSize);
          std::mutex capturing;
          const auto capture = [&](long column, long row, quarn::image::ImageBase& tile) {
            const std::lock_guard<std::mutex> lock(capturing);
            script->tiles.push_back(
                {tiler.getTileId(row, column),
                 std::make_unique<quarn::image::Image<unsigned char>>(
                     dynamic_cast<const quarn::image::Image<unsigned char>&>(tile)),
                 {}});
          };
          const stitching::BlenderParameters blender = blenderOf(kBlenders[0]);
          stitching::StitchingReport handed, written;
          if (composeBrighton<unsigned char>(cameras, dsm, kTileSize, blender, capture, handed) !=
                  0 ||
              composeBrighton<unsigned char>(cameras, dsm, kTileSize, blender, {}, written) != 0)
            return false;
          cpuWritingSeconds = stepSecondsOf(written)[3] - stepSecondsOf(handed)[3];
          return !script->tiles.empty();
        },
        [&](Measured& result) {
          const DsmReader dsm(scene.dsmPath);
          const stitching::Tiler tiler = brightonTiler(kTileSize);
          stitching::TileImageMap tileImages;
          for (const testing::ScriptedTile& tile : script->tiles) tileImages[tile.tileId] = {0};
          result.tiles = double(script->tiles.size());
          result.cpuWritingSecondsPerTile = cpuWritingSeconds / result.tiles;
          stitching::Settings::Gpu gpu;
          gpu.backend = testing::scriptedBackend(script);
          double coverage = 0.0;
          std::string device;
          const auto start = std::chrono::steady_clock::now();
          const stitching::GpuStitchingStatus status =
              stitching::gpuStitchingProcessing<unsigned char, stitching::DsmGroundModel>(
                  cameras, dsm.ground, nullptr, tiler, {}, tileImages, {}, true, false,
                  blenderOf(kBlenders[0]), [](float) { return true; }, kThreads, false,
                  kFolder.path + "/replayed.tif", kFolder.path + "/replayed_dsm.tif", "", {}, gpu,
                  {}, coverage, device, kGsd, 1.0);
          result.seconds = secondsSince(start);
          result.outputMegapixels = scene.megapixels();
          return status.status == 0;
        });
    report(state, measured);
  }
}
BENCHMARK(BM_ReplayedGpuDriver)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// --- peers ------------------------------------------------------------------------------------

// OpenCV's SCANS stitcher on the same 18 JPEGs: the transforms estimated first (not timed),
// then composePanorama timed, at the images' own resolution.
void BM_OpenCvScansComposePanorama(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<cv::Mat> images;
    cv::Ptr<cv::Stitcher> stitcher;
    const Measured measured = measureForked(
        [&] {
          cv::setNumThreads(int(kThreads));
          for (const std::string& path : testing::brightonImages()) {
            images.push_back(cv::imread(path, cv::IMREAD_COLOR));
            if (images.back().empty()) return false;
          }
          stitcher = cv::Stitcher::create(cv::Stitcher::SCANS);
          return stitcher->estimateTransform(images) == cv::Stitcher::OK;
        },
        [&](Measured& result) {
          const auto start = std::chrono::steady_clock::now();
          cv::Mat panorama;
          if (stitcher->composePanorama(panorama) != cv::Stitcher::OK) return false;
          result.seconds = secondsSince(start);
          result.outputMegapixels = double(panorama.total()) / 1e6;
          return true;
        });
    report(state, measured);
  }
}
BENCHMARK(BM_OpenCvScansComposePanorama)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

std::string number(double value) { return std::to_string(value); }

// One VRT per capture, placed by four GCPs: its image corners at their footprint corners.
std::vector<std::string> gcpCaptures(const Brighton& scene) {
  std::vector<std::string> vrts;
  for (const auto& [id, camera] : scene.cameras) {
    const testing::OpenCvView view = testing::openCvView(*camera);
    const double cols = double(camera->cols());
    const double rows = double(camera->rows());
    std::vector<std::string> arguments = {"gdal_translate",     "-q", "-of", "VRT", "-a_srs",
                                          scene.grid.projection};
    for (const Eigen::Vector2d& corner : {Eigen::Vector2d(0, 0), Eigen::Vector2d(cols, 0),
                                          Eigen::Vector2d(cols, rows), Eigen::Vector2d(0, rows)}) {
      // The GCPs name pixel edges; the camera's pixel centres sit at whole coordinates.
      const Eigen::Vector3d ground = testing::pixelOnPlane(view, camera->adjustedLocation(),
                                                           corner - Eigen::Vector2d(0.5, 0.5), 0.0);
      arguments.insert(arguments.end(), {"-gcp", number(corner.x()), number(corner.y()),
                                         number(ground.x()), number(ground.y())});
    }
    vrts.push_back(kFolder.path + "/capture_" + std::to_string(id) + ".vrt");
    arguments.push_back(camera->filenames().front());
    arguments.push_back(vrts.back());
    if (!quarn::testing::runProgram(arguments).succeeded()) {
      throw std::runtime_error("gdal_translate failed");
    }
  }
  return vrts;
}

// gdalwarp of the 18 GCP-placed captures onto our mosaic grid, on all CPUs; the program's own
// peak resident size is its memory.
void BM_GdalwarpGcpCaptures(benchmark::State& state) {
  const Brighton& scene = brighton();
  const std::vector<std::string> vrts = gcpCaptures(scene);
  const std::string output = kFolder.path + "/gdalwarp.tif";
  const Eigen::Vector2d a = (scene.grid.pixelsToUnits * Eigen::Vector3d(0.0, 0.0, 1.0)).head<2>();
  const Eigen::Vector2d b = (scene.grid.pixelsToUnits *
                             Eigen::Vector3d(double(scene.grid.cols), double(scene.grid.rows), 1.0))
                                .head<2>();
  for (auto _ : state) {
    std::vector<std::string> arguments = {"gdalwarp",
                                          "-q",
                                          "-overwrite",
                                          "-multi",
                                          "-wo",
                                          "NUM_THREADS=ALL_CPUS",
                                          "-co",
                                          "TILED=YES",
                                          "-co",
                                          "BIGTIFF=IF_SAFER",
                                          "-t_srs",
                                          scene.grid.projection,
                                          "-te",
                                          number(a.x()),
                                          number(b.y()),
                                          number(b.x()),
                                          number(a.y()),
                                          "-ts",
                                          std::to_string(scene.grid.cols),
                                          std::to_string(scene.grid.rows),
                                          "-r",
                                          "bilinear",
                                          "-dstalpha"};
    arguments.insert(arguments.end(), vrts.begin(), vrts.end());
    arguments.push_back(output);
    const auto start = std::chrono::steady_clock::now();
    const auto result = quarn::testing::runProgram(arguments);
    Measured measured;
    measured.ok = result.succeeded();
    measured.seconds = secondsSince(start);
    measured.outputMegapixels = scene.megapixels();
    measured.peakKb = result.peakRssKb;
    report(state, measured);
  }
}
BENCHMARK(BM_GdalwarpGcpCaptures)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
