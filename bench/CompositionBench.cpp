// The 8-bit composition on a DSM beside a peer, in one run: the 18 brighton captures on a level
// ground at 5 cm on 15 threads (time, Mpx/s of the mosaic, and each pipeline step's time), and
// gdalwarp of the same captures, georeferenced by ground control points at their footprint
// corners, onto the same grid with all CPUs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/testing/RunProgram.h"
#include "ImageLibrarySetup.h"
#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/tests/DatasetCaptures.h"

namespace {

namespace stitching = quarn::stitching;

const quarn::bench::ImageLibrary kImageLibrary;

constexpr double kGsd = 0.05;
constexpr unsigned long kThreads = 15;

// Where pixel (column, row) of a capture meets the ground z = 0.
Eigen::Vector2d groundOf(const quarn::geocamera::GeolocatedCamera& camera, double column,
                         double row) {
  const Eigen::Vector2d center = camera.imageCenter().cast<double>();
  const Eigen::Vector3d ray = camera.adjustedOrientation() *
                              Eigen::Vector3d((column - center.x()) / camera.focalLength(),
                                              (row - center.y()) / camera.focalLength(), 1.0);
  const Eigen::Vector3d& c = camera.adjustedLocation();
  return (c + ray * (-c.z() / ray.z())).head<2>();
}

// The mosaic grid: the captures' footprints, at kGsd.
struct Grid {
  Eigen::Vector2d low = Eigen::Vector2d::Constant(1e300);
  Eigen::Vector2d high = Eigen::Vector2d::Constant(-1e300);
  long rows = 0;
  long cols = 0;
};

const Grid& grid() {
  static const Grid g = [] {
    Grid result;
    const quarn::coordinates::ProjectedCoordinates utm(stitching::testing::kBrightonProjection);
    for (const auto& [id, camera] : stitching::testing::brightonCameras(utm)) {
      for (const auto& [u, v] :
           std::vector<std::pair<double, double>>{{0, 0}, {4000, 0}, {4000, 2250}, {0, 2250}}) {
        const Eigen::Vector2d p = groundOf(*camera, u, v);
        result.low = result.low.cwiseMin(p);
        result.high = result.high.cwiseMax(p);
      }
    }
    result.rows = static_cast<long>((result.high.y() - result.low.y()) / kGsd);
    result.cols = static_cast<long>((result.high.x() - result.low.x()) / kGsd);
    return result;
  }();
  return g;
}

std::string workDir(const std::string& name) {
  const std::string dir = std::string(QUARN_BENCH_WORK_DIR) + "/composition/" + name;
  std::filesystem::create_directories(dir);
  return dir;
}

void BM_ComposeBrighton(benchmark::State& state) {
  const quarn::coordinates::ProjectedCoordinates utm(stitching::testing::kBrightonProjection);
  const Grid& g = grid();
  Eigen::Matrix3d pxToUnits;
  pxToUnits << kGsd, 0, g.low.x(), 0, -kGsd, g.high.y(), 0, 0, 1;
  stitching::DsmGroundModelInputData ground;
  ground.dsmTileFunction = [](const stitching::Tiler::TileInfo& tile,
                              stitching::ElevationTile& heights) {
    heights.setConstant(tile.height, tile.width, 0.0f);
    return true;
  };
  const std::string dir = workDir("ours");
  quarn::log::setLogLevel(quarn::log::LogLevel::WARNING);
  std::vector<std::pair<std::string, double>> steps;
  for (auto _ : state) {
    state.PauseTiming();
    stitching::CameraMap cameras = stitching::testing::brightonCameras(utm);
    stitching::Tiler tiler(g.rows, g.cols, 2048, 2048, stitching::testing::kBrightonProjection,
                           pxToUnits);
    std::vector<unsigned long> ids;
    for (unsigned long id = 0; id < tiler.numberTiles(); ++id) ids.push_back(id);
    quarn::image::Image<unsigned char> composite;
    const std::vector<quarn::image::Band> bands = cameras.begin()->second->bands();
    composite.allocate(bands.size(), 0, 0, false);
    for (std::size_t i = 0; i < bands.size(); ++i) composite.layers[i].band = bands[i];
    quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
    stitching::BlenderParameters blender;
    blender.precreateOvr1 = true;
    quarn::colorbalance::ColorBalanceParameters colorBalance;
    colorBalance.verticalCenter = true;
    std::unique_ptr<stitching::RadiometryWrapper> radiometry;
    stitching::RadiometryReport radiometryReport;
    stitching::StitchingReport report;
    std::uint32_t status = 99;
    state.ResumeTiming();
    stitching::composeImageWithGroundModel<unsigned char, stitching::DsmGroundModel>(
        composite, rigs, cameras, ground, {}, tiler, ids, colorBalance, blender, radiometry,
        radiometryReport, {}, [](float) { return true; }, {}, {}, kThreads, false,
        dir + "/brighton.tif", dir + "/brighton_dsm.tif", false, stitching::Settings::GpuUse::NO,
        {}, stitching::Settings::Oblique::NONE, report, status, kGsd, 1.0);
    if (status != 0) state.SkipWithError("composition failed");
    steps = report.stepTimes;
  }
  const double megapixels = static_cast<double>(g.rows * g.cols) / 1e6;
  state.counters["mosaicMpx"] = megapixels;
  state.counters["Mpx/s"] =
      benchmark::Counter(megapixels, benchmark::Counter::kIsIterationInvariantRate);
  // the four steps overlap in time: each is its own thread's share
  for (const auto& [name, minutes] : steps) {
    if (name != "loadTile" && name != "mapTile" && name != "sampleTile" && name != "blendTile")
      continue;
    state.counters[name + "Ms"] = minutes * 60000.0;
    state.counters[name + "Mpx/s"] = megapixels / std::max(minutes * 60.0, 1e-9);
  }
}
BENCHMARK(BM_ComposeBrighton)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// The peer: gdalwarp with all CPUs of the captures, each placed by its four footprint corners.
void BM_GdalwarpBrighton(benchmark::State& state) {
  const quarn::coordinates::ProjectedCoordinates utm(stitching::testing::kBrightonProjection);
  const Grid& g = grid();
  const std::string dir = workDir("gdalwarp");
  std::vector<std::string> warp = {"gdalwarp",
                                   "-q",
                                   "-overwrite",
                                   "-multi",
                                   "-wo",
                                   "NUM_THREADS=ALL_CPUS",
                                   "-order",
                                   "1",
                                   "-r",
                                   "bilinear",
                                   "-dstalpha",
                                   "-co",
                                   "TILED=YES",
                                   "-co",
                                   "COMPRESS=LZW",
                                   "-t_srs",
                                   stitching::testing::kBrightonProjection,
                                   "-te",
                                   std::to_string(g.low.x()),
                                   std::to_string(g.high.y() - static_cast<double>(g.rows) * kGsd),
                                   std::to_string(g.low.x() + static_cast<double>(g.cols) * kGsd),
                                   std::to_string(g.high.y()),
                                   "-tr",
                                   std::to_string(kGsd),
                                   std::to_string(kGsd)};
  for (const auto& [id, camera] : stitching::testing::brightonCameras(utm)) {
    const std::string vrt = dir + "/capture" + std::to_string(id) + ".vrt";
    std::vector<std::string> translate = {
        "gdal_translate", "-q", "-of", "VRT", "-a_srs", stitching::testing::kBrightonProjection};
    for (const auto& [u, v] :
         std::vector<std::pair<double, double>>{{0, 0}, {4000, 0}, {4000, 2250}, {0, 2250}}) {
      const Eigen::Vector2d p = groundOf(*camera, u, v);
      translate.push_back("-gcp");
      for (const double value : {u, v, p.x(), p.y()}) translate.push_back(std::to_string(value));
    }
    translate.push_back(camera->filenames().front());
    translate.push_back(vrt);
    if (!quarn::testing::runProgram(translate).succeeded()) {
      state.SkipWithError("gdal_translate failed");
      return;
    }
    warp.push_back(vrt);
  }
  warp.push_back(dir + "/brighton.tif");
  for (auto _ : state) {
    if (!quarn::testing::runProgram(warp).succeeded()) state.SkipWithError("gdalwarp failed");
  }
  const double megapixels = static_cast<double>(g.rows * g.cols) / 1e6;
  state.counters["mosaicMpx"] = megapixels;
  state.counters["Mpx/s"] =
      benchmark::Counter(megapixels, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GdalwarpBrighton)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace
