#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/TiffRelatedFiles.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "IndexBenchData.h"
#include "Tillmark/agIndex/customIndex.h"
#include "Tillmark/agIndex/statistics.h"

// Custom index formulas on a large orthomosaic and the statistics of a large index file, each
// beside the independent tool that does the same work (gdal_calc.py, gdalinfo -stats), in the
// same run.

namespace {

using quarn::bench::benchFile;
using quarn::bench::fieldRaster;
using quarn::bench::runMeasured;
using quarn::bench::runPeer;

const quarn::bench::IndexBenchSetup kSetup;

constexpr long kSide = 8192;

// NDVI, and a formula that names the NIR band 200 times (the band is held once per tile).
std::string formula(int which) {
  if (which == 0) return "(nir-red)/(nir+red)";
  std::string many = "(nir";
  for (int i = 1; i < 200; ++i) many += "+nir";
  return many + ")/200-red";
}

// Argument: the formula (0 NDVI, 1 the band named 200 times). Ours, in a forked child: the
// validation, the tiles read on two threads, evaluated, written as tiled LZW floats, the flush
// and the move into place; peak resident size as for the built-in index.
void BM_customIndexOurs(benchmark::State& state) {
  const std::string& input = fieldRaster(kSide);
  const std::string output = benchFile("custom_ours.tif");
  const std::string text = formula(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!runMeasured(state, [&] {
          if (quarn::agIndex::calculateCustomIndex(output, input, text, {}).status !=
              quarn::agIndex::CustomIndexStatus::Success) {
            throw std::runtime_error("custom index failed");
          }
        })) {
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_customIndexOurs)
    ->ArgName("bandNamed200Times")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// gdal_calc.py with the same NDVI formula and the file options of ours.
void BM_customIndexGdalCalc(benchmark::State& state) {
  const std::vector<std::string> command =
      quarn::bench::gdalCalcNdvi(fieldRaster(kSide), benchFile("custom_gdal_calc.tif"),
                                 "(A.astype(float32)-B)/(A.astype(float32)+B)");
  for (auto _ : state) {
    if (!runPeer(state, command)) return;
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_customIndexGdalCalc)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr long kLargeSide = 16384;

// The sample DSM enlarged to 16384 x 16384 floats (268 megapixels, 1 GB of pixels) by GDAL's
// own tool, once per process, stored as the system stores index files: tiled, LZW with the
// floating-point predictor.
const std::string& largeIndexFile() {
  static const std::string path = [] {
    const std::string file = benchFile("dom_large.tif");
    const std::string dom =
        std::string(QUARN_SHARED_DATA_DIR) + "/geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif";
    if (!quarn::testing::runProgram({"gdal_translate", "-q", "-outsize",
                                     std::to_string(kLargeSide), std::to_string(kLargeSide), "-co",
                                     "TILED=YES", "-co", "COMPRESS=LZW", "-co", "PREDICTOR=3", dom,
                                     file})
             .succeeded()) {
      throw std::runtime_error("gdal_translate failed");
    }
    return file;
  }();
  return path;
}

// A rectangle of the large file's rows [0, rows) over its whole width, as polygon.
quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> topRows(long rows) {
  const quarn::geoimage::GeoImageTransform transform =
      quarn::imageio::GeoTiffReader(largeIndexFile(), false, true).getGeoImageTransform();
  quarn::geometry::Geometry<quarn::coordinates::LatLng> rectangle;
  rectangle.type = quarn::geometry::GeometryType::Polygon;
  quarn::geometry::Polygon<quarn::coordinates::LatLng> ring;
  for (const auto& [row, col] : {std::pair<double, double>{0, 0}, {0, kLargeSide},
                                 {static_cast<double>(rows), kLargeSide},
                                 {static_cast<double>(rows), 0}, {0, 0}}) {
    ring.outer.push_back(transform.pixelToLatLng(row, col));
  }
  rectangle.polygons.push_back(ring);
  quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> group;
  group.geometries.push_back(rectangle);
  return group;
}

// Arguments: the share of the file inside a polygon (0 for no polygon: every pixel) in percent,
// and the reader threads (the processors take the rest of 15). Ours, in a forked child.
void BM_statisticsOurs(benchmark::State& state) {
  const std::string& path = largeIndexFile();
  const long percent = state.range(0);
  const auto readers = static_cast<std::uint64_t>(state.range(1));
  const auto group = percent == 0 ? quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>{}
                                  : topRows(kLargeSide * percent / 100);
  for (auto _ : state) {
    if (!runMeasured(state, [&] {
          const quarn::agIndex::Statistics statistics = quarn::agIndex::indexStatistics(
              path, group, {}, {0, 0}, {}, {readers, 15 - readers});
          if (statistics.count == 0) throw std::runtime_error("nothing counted");
        })) {
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kLargeSide * kLargeSide);
}
BENCHMARK(BM_statisticsOurs)
    ->ArgNames({"percentInPolygon", "readers"})
    ->Args({0, 1})
    ->Args({0, 4})
    ->Args({10, 4})
    ->Args({1, 4})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// gdalinfo -stats: the exact statistics of the whole file, on a file without cached statistics.
void BM_statisticsGdalinfo(benchmark::State& state) {
  const std::string& path = largeIndexFile();
  for (auto _ : state) {
    state.PauseTiming();
    for (const std::string& side : quarn::imageio::getTiffRelatedFilenames(path)) {
      quarn::filesystem::remove(side);
    }
    state.ResumeTiming();
    if (!runPeer(state, {"gdalinfo", "-stats", path})) return;
  }
  state.SetItemsProcessed(state.iterations() * kLargeSide * kLargeSide);
}
BENCHMARK(BM_statisticsGdalinfo)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
