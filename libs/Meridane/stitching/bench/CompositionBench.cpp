// The CPU composition on brighton's 18 captures, whole through its typed entries, beside its
// peers in the same run: OpenCV's SCANS stitcher composing the same images (composePanorama after
// estimateTransform) and gdalwarp laying the same images, georeferenced by GCPs at their
// footprint corners, onto our mosaic grid. On a flat DSM: the 8-bit captures at tile sizes 2048
// and 4096 with the Window, Nadirs and NadirsRobust blenders; on a level ground mesh: the 8-bit
// captures with the Window blender. Both grounds also compose brighton's captures copied to 16
// bits, Float32 and Int32, and the mesh each type on a mosaic of four times the pixels too. Each
// row counts the capture loads of the tile pipeline beside the (tile, capture) pairs whose
// footprint meets the tile. The replayed row drives the GPU path's driver with the tiles of a CPU
// run, the refused rows time a GPU attempt that the GPU run refuses for uncorrected float and int
// captures, beside the Vulkan set-up alone. Each measure runs in a forked child, which reports
// its time and its peak resident growth; every figure is in Mpx/s of the output it makes.
// Threads: 15 for ours and OpenCV, ALL_CPUS for gdalwarp.
#include <benchmark/benchmark.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <sys/inotify.h>
#include <unistd.h>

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
#include <utility>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/utils/System.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/PanSharpener.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/src/gpuStitchingProcessing.h"
#include "Meridane/stitching/testing/BrightonCopies.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/MosaicReference.h"
#include "Meridane/stitching/testing/ScriptedGpuBackend.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"
#include "bench/BenchFolder.h"
#include "bench/ForkedRun.h"
#include "bench/ImageLibrarySetup.h"
#include "bench/QuietLog.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = quarn::stitching::testing;

const quarn::bench::ImageLibrary kImageLibrary;

const quarn::bench::QuietLog kQuietLog;

constexpr unsigned long kThreads = 15;
constexpr double kGsd = 0.02;  // metres, near the captures' own 1.7 cm

const quarn::bench::BenchFolder kFolder("composition_bench");

// Brighton as the stitching tests place it: nadir at the relative altitudes over z = 0.
struct Brighton {
  stitching::CameraMap cameras;
  stitching::Box box;
  testing::MosaicGrid grid;  // at kGsd
  std::string dsmPath;       // flat, on `grid`

  Brighton() {
    const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
    cameras = testing::brightonCameras(utm);
    box = stitching::getCompositeImageBoundingBox(cameras, quarn::surface::Plane{});
    grid = gridAt(kGsd);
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

  // The mosaic grid over the cameras' box at `gsd` metres.
  testing::MosaicGrid gridAt(double gsd) const {
    const quarn::image::Dimensions size = stitching::getCompositeImageDimensions(box, gsd);
    testing::MosaicGrid at;
    at.pixelsToUnits = stitching::getPixelsToUnitsTransform(box, gsd);
    at.rows = size.numRows();
    at.cols = size.numCols();
    at.projection = testing::kBrightonProjection;
    return at;
  }

  double megapixels(double gsd = kGsd) const {
    const testing::MosaicGrid at = gridAt(gsd);
    return double(at.rows) * double(at.cols) / 1e6;
  }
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
  // ours: the openings of one capture's files per load, the capture loads of the tile pipeline
  // (-1: not counted), and the (tile, capture) pairs whose footprint meets the tile
  double opensPerLoad = 0.0;
  double tileLoads = -1.0;
  double touchedPairs = 0.0;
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
  if (measured.touchedPairs > 0.0) {
    state.counters["opens_per_load"] = measured.opensPerLoad;
    state.counters["tile_loads"] = measured.tileLoads;
    state.counters["tile_capture_pairs"] = measured.touchedPairs;
  }
  constexpr std::array<const char*, 3> kOutputs = {"ortho", "ovr1", "elevation"};
  for (std::size_t i = 0; i < kOutputs.size(); ++i) {
    if (measured.checksums[i] != 0.0)
      state.counters[std::string(kOutputs[i]) + "_checksum"] = measured.checksums[i];
  }
  state.counters["output_Mpx"] = measured.outputMegapixels;
  state.counters["peak_MB"] = double(measured.peakKb) / 1024.0;
}

// --- ours: the whole composition on a flat DSM or a level mesh ----------------------------------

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

// The ground a run composes on: the flat DSM at kGsd, or a level mesh of two faces at its height
// reaching 10 m beyond the cameras' box, for any mosaic grid.
struct BrightonGround {
  explicit BrightonGround(bool onMesh) {
    const Brighton& scene = brighton();
    if (onMesh)
      mesh = testing::levelMesh({scene.box[0] - Eigen::Vector2d::Constant(10.0),
                                 scene.box[1] + Eigen::Vector2d::Constant(10.0)},
                                0.0);
    else
      dsm = std::make_unique<DsmReader>(scene.dsmPath);
  }
  bool ok() const { return !dsm || dsm->ok(); }

  std::unique_ptr<DsmReader> dsm;  // none on the mesh
  quarn::surface::GroundMesh mesh;
};

stitching::Tiler brightonTiler(long tileSize, double gsd = kGsd) {
  const testing::MosaicGrid grid = brighton().gridAt(gsd);
  return stitching::Tiler(grid.rows, grid.cols, tileSize, tileSize, grid.projection,
                          grid.pixelsToUnits);
}

stitching::BlenderParameters blenderOf(const BlenderCase& blenderCase) {
  stitching::BlenderParameters blender;
  blender.blenderType = blenderCase.type;
  blender.numImages = blenderCase.images;
  blender.precreateOvr1 = true;
  return blender;
}

bool goOn(float) { return true; }

// One CPU composition of brighton through the typed entry of T on `ground`, every tile at `gsd`,
// into "ours.tif" and "ours_dsm.tif" or, with `tiles`, to that callback; the run's status.
template <typename T>
std::uint32_t composeBrighton(stitching::CameraMap& cameras, const BrightonGround& ground,
                              long tileSize, double gsd, stitching::BlenderParameters blender,
                              const stitching::TileCallback& tiles,
                              const std::function<bool(float)>& progress,
                              stitching::StitchingReport& report) {
  stitching::Tiler tiler = brightonTiler(tileSize, gsd);
  std::vector<unsigned long> ids(tiler.numberTiles());
  std::iota(ids.begin(), ids.end(), 0UL);
  quarn::image::Image<T> composite;
  const std::vector<quarn::image::Band> bands = cameras.begin()->second->bands();
  composite.allocate(bands.size(), 0, 0, false);
  for (std::size_t i = 0; i < bands.size(); ++i) composite.layers[i].band = bands[i];
  quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
  std::optional<stitching::TypedCompositionRequest> request;
  if (ground.dsm) {
    request.emplace(composite, rigs, cameras, ground.dsm->ground, tiler);
  } else {
    request.emplace(composite, rigs, cameras, ground.mesh, tiler);
  }
  request->tileIds = std::move(ids);
  request->box = brighton().box;
  request->colorBalance.verticalCenter = true;
  request->blender = std::move(blender);
  request->useGpu = stitching::Settings::GpuUse::NO;
  request->threads = kThreads;
  request->gsd = gsd;
  request->minElevationGsd = 1.0;
  request->orthomosaicPath = kFolder.path + "/ours.tif";
  request->dsmPath = kFolder.path + "/ours_dsm.tif";
  request->progress = progress;
  request->tileCallback = tiles;
  stitching::TypedCompositionResult result = stitching::composeImageWithGroundModel(*request);
  report = std::move(result.report);
  return toNumber(result.status);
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

quarn::image::StorageType storageOf(PixelType type) {
  switch (type) {
    case PixelType::SIXTEEN:
      return quarn::image::StorageType::UINT16;
    case PixelType::FLOAT:
      return quarn::image::StorageType::FLOAT32;
    case PixelType::INT:
      return quarn::image::StorageType::INT32;
    default:
      return quarn::image::StorageType::UINT8;
  }
}

// The capture files of `type`, each set in a folder that only this program reads, so that the
// openings there are the run's own: brighton's JPEGs copied as they are, or their copies of the
// wider types, made once per process.
const std::vector<std::string>& capturesOf(PixelType type) {
  if (type != PixelType::EIGHT) return testing::brightonCopies(storageOf(type));
  static const std::vector<std::string> originals = [] {
    const std::filesystem::path folder = kFolder.path + "/brighton_originals";
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (const std::string& path : testing::brightonImages()) {
      paths.push_back((folder / std::filesystem::path(path).filename()).string());
      std::filesystem::copy_file(path, paths.back());
    }
    return paths;
  }();
  return originals;
}

std::uint32_t composeBrightonAs(PixelType type, stitching::CameraMap& cameras,
                                const BrightonGround& ground, long tileSize, double gsd,
                                const stitching::BlenderParameters& blender,
                                const std::function<bool(float)>& progress,
                                stitching::StitchingReport& report) {
  switch (type) {
    case PixelType::SIXTEEN:
      return composeBrighton<unsigned short>(cameras, ground, tileSize, gsd, blender, {}, progress,
                                             report);
    case PixelType::FLOAT:
      return composeBrighton<float>(cameras, ground, tileSize, gsd, blender, {}, progress, report);
    case PixelType::INT:
      return composeBrighton<int>(cameras, ground, tileSize, gsd, blender, {}, progress, report);
    default:
      return composeBrighton<unsigned char>(cameras, ground, tileSize, gsd, blender, {}, progress,
                                            report);
  }
}

// A capture's image corners, which name pixel edges, with the points they see on the ground at
// height 0; the camera's pixel centres sit at whole coordinates.
std::array<std::pair<Eigen::Vector2d, Eigen::Vector3d>, 4> footprintOf(
    const quarn::geocamera::GeolocatedCamera& camera) {
  const testing::OpenCvView view = testing::openCvView(camera);
  const double cols = double(camera.cols());
  const double rows = double(camera.rows());
  std::array<std::pair<Eigen::Vector2d, Eigen::Vector3d>, 4> corners;
  const std::array<Eigen::Vector2d, 4> edges = {Eigen::Vector2d(0, 0), Eigen::Vector2d(cols, 0),
                                                Eigen::Vector2d(cols, rows),
                                                Eigen::Vector2d(0, rows)};
  for (std::size_t i = 0; i < edges.size(); ++i)
    corners[i] = {edges[i], testing::pixelOnPlane(view, camera.adjustedLocation(),
                                                  edges[i] - Eigen::Vector2d(0.5, 0.5), 0.0)};
  return corners;
}

// The (tile, capture) pairs of `tiler` whose capture's footprint box meets the tile: the loads of
// a pipeline that loads each capture once for every tile it touches.
double touchedTileCapturePairs(const stitching::Tiler& tiler) {
  const Eigen::Matrix3d unitsToPixels = tiler.getPxToUnitsMatrix().inverse();
  double pairs = 0.0;
  for (const auto& [id, camera] : brighton().cameras) {
    Eigen::AlignedBox2d footprint;
    for (const auto& corner : footprintOf(*camera))
      footprint.extend((unitsToPixels * Eigen::Vector3d(corner.second.x(), corner.second.y(), 1.0))
                           .hnormalized());
    for (unsigned long tile = 0; tile < tiler.numberTiles(); ++tile) {
      const stitching::Tiler::TileInfo info = tiler.getTileInfo(tile);
      const Eigen::AlignedBox2d window(
          Eigen::Vector2d(double(info.colOffset), double(info.rowOffset)),
          Eigen::Vector2d(double(info.colOffset + info.width),
                          double(info.rowOffset + info.height)));
      if (window.intersects(footprint)) pairs += 1.0;
    }
  }
  return pairs;
}

// Counts the openings of the files of one folder, by any process, through inotify. Closings are
// watched too, so that the kernel, which merges an event into an unread one just like it, does
// not merge an opening into the last.
class FolderOpenings {
 public:
  explicit FolderOpenings(const std::string& folder)
      : m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_watch < 0 || inotify_add_watch(m_watch, folder.c_str(), IN_OPEN | IN_CLOSE_NOWRITE) < 0)
      throw std::runtime_error("cannot watch " + folder);
  }
  FolderOpenings(const FolderOpenings&) = delete;
  FolderOpenings& operator=(const FolderOpenings&) = delete;
  ~FolderOpenings() { close(m_watch); }

  // The files opened since the last call; -1 once the kernel's event queue overflowed.
  double take() {
    long opened = 0;
    alignas(inotify_event) char events[64 * 1024];
    ssize_t size = 0;
    while ((size = read(m_watch, events, sizeof events)) > 0) {
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->mask & IN_Q_OVERFLOW) m_overflowed = true;
        if ((event->mask & IN_OPEN) && !(event->mask & IN_ISDIR)) ++opened;
        at += ssize_t(sizeof(inotify_event) + event->len);
      }
    }
    return m_overflowed ? -1.0 : double(opened);
  }

 private:
  int m_watch;
  bool m_overflowed = false;
};

// The colour balance's share of the run's progress ends here; the tile pipeline reports beyond.
constexpr float kBalancedProgress = 0.1f;

// The composition through its typed entry, with the orthomosaic, its ".ovr1" (8 bits only) and
// the elevation raster written; the GDAL cache at 256 MB. Arguments: the tile size, the
// blender's index in kBlenders, the bits per sample and whether they are float (16: brighton's
// captures copied to 16 bits, times 257; 32: copied to float32, / 255, or to int32, as they are,
// DEFLATE compressed; copies are made before the measure), the ground (0 the flat DSM, 1 the
// level mesh) and the mosaic's scale (1 at kGsd; 2 at half of it, four times the pixels: mesh
// only). Time is the entry's, each step's its own share of the overlapping pipeline. The tile
// pipeline's capture loads are the openings of the captures' files after its first progress
// report, in units of colour balancing's openings per capture: it loads each capture once, on
// parallel workers too, so that the kernel merges as many of their events.
void BM_OursComposition(benchmark::State& state) {
  const long tileSize = state.range(0);
  const BlenderCase blenderCase = kBlenders.at(std::size_t(state.range(1)));
  const PixelCase pixels = pixelCaseOf(state.range(2), state.range(3) != 0);
  const bool onMesh = state.range(4) != 0;
  const long scale = state.range(5);
  state.SetLabel(stitching::blenderTypeToString(blenderCase.type) + pixels.label +
                 (onMesh ? " on the mesh" : "") +
                 (scale > 1 ? " x" + std::to_string(scale * scale) : ""));
  if (!onMesh && scale != 1) {
    state.SkipWithError("the flat DSM is made at the bench's own GSD");
    return;
  }
  const double gsd = kGsd / double(scale);
  const std::vector<std::string>& captures = capturesOf(pixels.type);
  const double touchedPairs = touchedTileCapturePairs(brightonTiler(tileSize, gsd));
  for (auto _ : state) {
    stitching::CameraMap cameras;
    std::optional<FolderOpenings> openings;
    Measured measured = measureForked(
        [&] {
          GDALSetCacheMax64(256LL * 1024 * 1024);
          const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
          cameras = testing::brightonCameras(utm, captures, storageOf(pixels.type));
          openings.emplace(std::filesystem::path(captures.front()).parent_path().string());
          return true;
        },
        [&](Measured& result) {
          const BrightonGround ground(onMesh);
          if (!ground.ok()) return false;
          std::once_flag balanced;
          double balanceOpens = 0.0;
          const auto progress = [&](float done) {
            if (done > kBalancedProgress)
              std::call_once(balanced, [&] { balanceOpens = openings->take(); });
            return true;
          };
          stitching::StitchingReport report;
          const stitching::BlenderParameters blender = blenderOf(blenderCase);
          const auto start = std::chrono::steady_clock::now();
          const std::uint32_t status = composeBrightonAs(pixels.type, cameras, ground, tileSize,
                                                         gsd, blender, progress, report);
          result.seconds = secondsSince(start);
          // colour balancing loads every capture once, in parallel as the tile pipeline does
          result.opensPerLoad = balanceOpens / double(cameras.size());
          const double tileOpens = openings->take();
          if (balanceOpens > 0.0 && tileOpens >= 0.0)
            result.tileLoads = tileOpens / result.opensPerLoad;
          result.stepSeconds = stepSecondsOf(report);
          result.outputMegapixels = brighton().megapixels(gsd);
          return status == 0;
        });
    measured.touchedPairs = touchedPairs;
    // read here, outside the measured child, so that reading adds nothing to its peak
    const std::string ortho = kFolder.path + "/ours.tif";
    measured.checksums = {checksumOf(ortho), checksumOf(ortho + ".ovr1"),
                          checksumOf(kFolder.path + "/ours_dsm.tif")};
    report(state, measured);
  }
}
BENCHMARK(BM_OursComposition)
    ->ArgNames({"tileSize", "blender", "bits", "float", "mesh", "scale"})
    ->Args({2048, 0, 8, 0, 0, 1})
    ->Args({2048, 1, 8, 0, 0, 1})
    ->Args({2048, 2, 8, 0, 0, 1})
    ->Args({4096, 0, 8, 0, 0, 1})
    ->Args({2048, 0, 16, 0, 0, 1})
    ->Args({2048, 0, 32, 1, 0, 1})
    ->Args({2048, 0, 32, 0, 0, 1})
    ->Args({2048, 0, 8, 0, 1, 1})
    ->Args({2048, 0, 16, 0, 1, 1})
    ->Args({2048, 0, 32, 1, 1, 1})
    ->Args({2048, 0, 32, 0, 1, 1})
    ->Args({2048, 0, 8, 0, 1, 2})
    ->Args({2048, 0, 16, 0, 1, 2})
    ->Args({2048, 0, 32, 1, 1, 2})
    ->Args({2048, 0, 32, 0, 1, 2})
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
          const BrightonGround flat(false);
          if (!flat.ok()) return false;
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
          if (composeBrighton<unsigned char>(cameras, flat, kTileSize, kGsd, blender, capture, goOn,
                                             handed) != 0 ||
              composeBrighton<unsigned char>(cameras, flat, kTileSize, kGsd, blender, {}, goOn,
                                             written) != 0)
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
          stitching::PanSharpener panSharpener{false, false, false};
          const auto start = std::chrono::steady_clock::now();
          const stitching::GpuStitchingStatus status =
              stitching::gpuStitchingProcessing<unsigned char, stitching::DsmGroundModel>(
                  cameras, dsm.ground, nullptr, tiler, {}, tileImages, {}, true, false,
                  blenderOf(kBlenders[0]), [](float) { return true; }, kThreads, false,
                  kFolder.path + "/replayed.tif", kFolder.path + "/replayed_dsm.tif", "", {}, gpu,
                  {}, coverage, device, panSharpener, kGsd, 1.0);
          result.seconds = secondsSince(start);
          result.outputMegapixels = scene.megapixels();
          return status.status == stitching::GpuStatus::COMPOSED;
        });
    report(state, measured);
  }
}
BENCHMARK(BM_ReplayedGpuDriver)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// --- a refused GPU attempt ---------------------------------------------------------------------

// The device set-up of a GPU run on this machine's Vulkan device (Mesa's lavapipe without a
// GPU): the instance, the device enumeration and choice, the logical device.
void setUpVulkanDevice() {
  quarn::vulkan::VulkanBase base(quarn::vulkan::VulkanBase::LogCallback{});
  base.setupVulkan(quarn::vulkan::QueuesCount{1, 0, 0},
                   quarn::vulkan::StandardDeviceSelector::Type::PreferDiscreteAllowCpu, false);
}

// What a GPU attempt costs a run whose uncorrected float (arg 0) or int (arg 1) captures the GPU
// run refuses, as in GPU use "auto": the GPU driver from its call to its refusal, the device set
// up on the Vulkan device in between and the elevation raster it had opened discarded. Beside
// it, the Vulkan parts alone.
template <typename T>
void refuseGpuAttempt(const stitching::CameraMap& cameras, const DsmReader& dsm) {
  stitching::Settings::Gpu gpu;
  auto script = std::make_shared<testing::GpuScript>();
  script->setUp = setUpVulkanDevice;
  gpu.backend = testing::scriptedBackend(script);
  const stitching::Tiler tiler = brightonTiler(2048);
  stitching::TileImageMap tileImages;
  tileImages[0] = {0};
  double coverage = 0.0;
  std::string device;
  const stitching::BlenderParameters blender = blenderOf(kBlenders[0]);
  stitching::PanSharpener panSharpener(blender);
  try {
    stitching::gpuStitchingProcessing<T, stitching::DsmGroundModel>(
        cameras, dsm.ground, nullptr, tiler, {}, tileImages, {}, true, false, blender,
        [](float) { return true; }, kThreads, false, kFolder.path + "/refused.tif",
        kFolder.path + "/refused_dsm.tif", "", {}, gpu, {}, coverage, device, panSharpener, kGsd,
        1.0);
  } catch (const std::runtime_error&) {
    return;  // "Invalid image format for GPU stitching"
  }
  throw std::logic_error("the GPU run took uncorrected float or int captures");
}

void BM_RefusedGpuAttempt(benchmark::State& state) {
  const bool integer = state.range(0) != 0;
  state.SetLabel(integer ? "int32" : "float32");
  stitching::CameraMap cameras = testing::brightonCameras(
      quarn::coordinates::ProjectedCoordinates(testing::kBrightonProjection));
  for (auto& [id, camera] : cameras) {
    quarn::geocamera::GeolocatedCamera::Fields fields = testing::brightonFields(
        camera->filenames().front(),
        testing::pinholeGeometry(testing::kBrightonFocal, testing::kBrightonRows,
                                 testing::kBrightonCols),
        integer ? quarn::image::StorageType::INT32 : quarn::image::StorageType::FLOAT32);
    auto typed = std::make_unique<quarn::geocamera::GeolocatedCamera>(
        std::move(fields), quarn::geocamera::GeoCameraThumbnail{}, 0);
    typed->setAdjustedValues(true, camera->adjustedLocation(), camera->adjustedOrientation());
    camera = std::move(typed);
  }
  const DsmReader dsm(brighton().dsmPath);
  for (auto _ : state) {
    if (integer)
      refuseGpuAttempt<int>(cameras, dsm);
    else
      refuseGpuAttempt<float>(cameras, dsm);
  }
}
BENCHMARK(BM_RefusedGpuAttempt)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_VulkanInstanceAndEnumeration(benchmark::State& state) {
  for (auto _ : state) {
    quarn::vulkan::VulkanBase base(quarn::vulkan::VulkanBase::LogCallback{});
    base.createInstance();
    base.pickPhysicalDevice(quarn::vulkan::StandardDeviceSelector{
        quarn::vulkan::StandardDeviceSelector::Type::PreferDiscreteAllowCpu, false});
  }
}
BENCHMARK(BM_VulkanInstanceAndEnumeration)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_VulkanDeviceSetUp(benchmark::State& state) {
  for (auto _ : state) setUpVulkanDevice();
}
BENCHMARK(BM_VulkanDeviceSetUp)->Iterations(20)->Unit(benchmark::kMillisecond);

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
    std::vector<std::string> arguments = {"gdal_translate",     "-q", "-of", "VRT", "-a_srs",
                                          scene.grid.projection};
    for (const auto& [corner, ground] : footprintOf(*camera))
      arguments.insert(arguments.end(), {"-gcp", number(corner.x()), number(corner.y()),
                                         number(ground.x()), number(ground.y())});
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
