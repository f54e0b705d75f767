#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/image/Histogram.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/Overviews.h"
#include "Common/imageio/include/imageio/OverviewsManager.h"
#include "Common/imageio/include/imageio/TiffRelatedFiles.h"
#include "Common/imageio/include/imageio/tiler/Tiler.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "IndexBenchData.h"
#include "Tillmark/agIndex/agIndex.h"
#include "Tillmark/agIndex/colorMap.h"

// Index maps of a large orthomosaic: an NDVI file from a two-band 16-bit raster, its stages, the
// same arithmetic in memory, and the colouring of the NDVI, each beside the independent tool
// that does the same work (gdal_calc.py, numpy, gdaldem, gdaladdo), in the same run.

namespace {

using quarn::agIndex::BuiltinIndex;
using quarn::bench::benchFile;
using quarn::bench::ChildFigures;
using quarn::bench::fieldRaster;
using quarn::bench::fileMb;
using quarn::bench::runForked;
using quarn::bench::runMeasured;
using quarn::bench::runPeer;
using quarn::bench::secondsSince;
using quarn::image::Dimensions;

const quarn::bench::IndexBenchSetup kSetup;

constexpr long kSide = 8192;

// The NDVI of the 8192 x 8192 field, made once by the system.
const std::string& ndviRaster() {
  static const std::string path = [] {
    const std::string file = benchFile("ndvi.tif");
    ChildFigures unused{};
    if (!runForked(
            [&] {
              if (!quarn::agIndex::calculateIndex(file, fieldRaster(kSide), BuiltinIndex::NDVI,
                                                  {})) {
                throw std::runtime_error("NDVI failed");
              }
              return ChildFigures{};
            },
            unused)) {
      throw std::runtime_error("cannot make the NDVI raster");
    }
    return file;
  }();
  return path;
}

// Argument: the raster's side. Ours, in a forked child: opening the input, its sampled
// statistics, the tiles read on two threads, computed, written as tiled LZW floats, the final
// flush and the move into place. startRssMB is the child's resident size at its start (this
// process's pages), peakRssMB its peak.
void BM_ndviFileOurs(benchmark::State& state) {
  const long side = state.range(0);
  const std::string& input = fieldRaster(side);
  const std::string output = benchFile("ndvi_ours_" + std::to_string(side) + ".tif");
  for (auto _ : state) {
    if (!runMeasured(state, [&] {
          if (!quarn::agIndex::calculateIndex(output, input, BuiltinIndex::NDVI, {})) {
            throw std::runtime_error("NDVI failed");
          }
        })) {
      return;
    }
  }
  state.counters["inputMB"] = fileMb(input);
  state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_ndviFileOurs)
    ->ArgName("side")
    ->Arg(kSide)
    ->Arg(2 * kSide)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// GDAL's calculator with the same formula and the same file options as ours (tiled LZW with
// the floating-point predictor, compression on all processors, no-data -10000): starting Python,
// reading, computing with numpy, writing. peakRssMB from the kernel's account of the process.
void BM_ndviFileGdalCalc(benchmark::State& state) {
  const std::vector<std::string> command = quarn::bench::gdalCalcNdvi(
      fieldRaster(kSide), benchFile("ndvi_gdal_calc.tif"),
      "(A.astype(float32)-B)/maximum(A.astype(float32)+B,float32(1e-5))");
  for (auto _ : state) {
    if (!runPeer(state, command)) return;
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_ndviFileGdalCalc)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reads every tile once, as the NDVI run's readers do.
struct TileCounter {
  Dimensions size;
  quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> everywhere;
  std::mutex mutex;
  long pixels = 0;

  Dimensions dimensions() const { return size; }
  const quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>& region() const {
    return everywhere;
  }
  void processTile(quarn::imageio::InfoAndImage&& tile) {
    const std::lock_guard<std::mutex> lock(mutex);
    pixels += tile.image->getImage().rows() * tile.image->getImage().cols();
  }
};

// A linear 256-bin curve over the NDVI's range.
quarn::image::Histogram<float> linearCurve(double min, double max) {
  quarn::image::Histogram<float> curve;
  curve.min = min;
  curve.max = max;
  for (int i = 0; i < 256; ++i) curve.buckets.push_back(static_cast<float>(i) / 255.0f);
  return curve;
}

constexpr double kNdviLow = -0.6;
constexpr double kNdviHigh = 0.6;

// One of the two tiled runs, stage by stage: its input, the per-tile work of its processing
// thread, and the bands and pixel type its writer makes.
struct TiledRun {
  std::function<const std::string&()> input;
  std::function<std::unique_ptr<quarn::image::ImageBase>(const quarn::image::ImageBase&)> compute;
  std::vector<quarn::image::BandType> outputBands;
  quarn::image::StorageType outputType;
};

const TiledRun& tiledRun(int which) {
  static const TiledRun runs[] = {
      {[]() -> const std::string& { return fieldRaster(kSide); },
       [](const quarn::image::ImageBase& tile) -> std::unique_ptr<quarn::image::ImageBase> {
         return quarn::agIndex::calculateIndex(tile, BuiltinIndex::NDVI,
                                               std::numeric_limits<float>::max());
       },
       {quarn::image::BandType::GRAY},
       quarn::image::StorageType::FLOAT32},
      {ndviRaster,
       [](const quarn::image::ImageBase& tile) -> std::unique_ptr<quarn::image::ImageBase> {
         static const auto curve = linearCurve(kNdviLow, kNdviHigh);
         return std::make_unique<quarn::image::Image<unsigned char>>(
             quarn::agIndex::colorMapFromIndex(quarn::image::imageCast<float>(tile), curve,
                                               quarn::agIndex::ColorMap::RedGreen, std::nullopt));
       },
       {quarn::image::BandType::BLUE, quarn::image::BandType::GREEN, quarn::image::BandType::RED,
        quarn::image::BandType::ALPHA},
       quarn::image::StorageType::UINT8},
  };
  return runs[which];
}

// The stages of a tiled run one by one, each in a child, on the 8192 x 8192 field (first
// argument: 0 the NDVI of the field, 1 the colouring of that NDVI; second: 0 reading the tiles
// on two threads; 1 computing them, one thread; 2 writing the results with the run's writer
// options, then the flush). The run overlaps them, so its time is about that of the slowest.
void BM_stage(benchmark::State& state) {
  const TiledRun& run = tiledRun(static_cast<int>(state.range(0)));
  const int stage = static_cast<int>(state.range(1));
  const std::string& input = run.input();
  const std::string output = benchFile("stage.tif");
  ChildFigures figures{};
  for (auto _ : state) {
    const bool ok = runForked(
        [&] {
          // As the runs open their inputs.
          const quarn::imageio::GeoTiffReader reader(input, false, true,
                                                     quarn::imageio::OpenMode::USER_GEOTIFF);
          const Dimensions tileSize = quarn::imageio::computeTileSize(reader.blockSize(), kSide, 1);
          const unsigned long tiles = quarn::imageio::tilesCount({kSide, kSide}, tileSize);
          std::vector<std::unique_ptr<quarn::geoimage::GeolocatedImage>> read;
          if (stage != 0) {
            for (unsigned long i = 0; i < tiles; ++i) {
              auto tile = quarn::imageio::readInputTile(
                  {0, 0}, quarn::imageio::getTileInfo({kSide, kSide}, tileSize, i), reader, 1.0);
              read.push_back(std::move(tile.image));
            }
          }
          std::vector<std::unique_ptr<quarn::image::ImageBase>> computed;
          if (stage == 2) {
            for (const auto& tile : read) computed.push_back(run.compute(tile->getImage()));
          }
          const auto start = std::chrono::steady_clock::now();
          if (stage == 0) {
            TileCounter counter{{kSide, kSide}, {}, {}, 0};
            quarn::imageio::ProcessingTiler<TileCounter> tiler(reader, counter, tileSize);
            if (!tiler.runMultiThreaded({}, {2, 1}) || counter.pixels != kSide * kSide) {
              throw std::runtime_error("read failed");
            }
          } else if (stage == 1) {
            for (const auto& tile : read) benchmark::DoNotOptimize(run.compute(tile->getImage()));
          } else {
            std::vector<quarn::image::Band> bands(run.outputBands.size());
            for (std::size_t k = 0; k < bands.size(); ++k) bands[k].type = run.outputBands[k];
            quarn::imageio::TiffWriterOptions options;
            options.tiled = true;
            quarn::imageio::GeoTiffWriter writer(output, reader.getGeoImageTransformUnits(), bands,
                                                 run.outputType, options);
            for (unsigned long i = 0; i < tiles; ++i) {
              const auto tile = quarn::imageio::getTileInfo({kSide, kSide}, tileSize, i);
              if (!writer.write(*computed[i], tile.offset.numRows(), tile.offset.numCols())) {
                throw std::runtime_error("write failed");
              }
            }
            if (!writer.flush(false, true)) throw std::runtime_error("flush failed");
          }
          return ChildFigures{static_cast<long>(secondsSince(start) * 1e6), 0};
        },
        figures);
    if (!ok) {
      state.SkipWithError("stage failed");
      return;
    }
    state.SetIterationTime(static_cast<double>(figures[0]) * 1e-6);
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_stage)
    ->ArgNames({"colouring", "stage"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The whole field in memory: ours converts both 16-bit bands and computes the NDVI in one pass,
// on one thread; the time starts with the bands in memory and ends with the float raster.
void BM_ndviInMemoryOurs(benchmark::State& state) {
  ChildFigures figures{};
  for (auto _ : state) {
    const bool ok = runForked(
        [&] {
          const quarn::imageio::GeoTiffReader reader(fieldRaster(kSide), false, true);
          const auto bands = reader.readFull();
          double best = 1e30;
          for (int repeat = 0; repeat < 5; ++repeat) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(quarn::agIndex::calculateIndex(
                bands->getImage(), BuiltinIndex::NDVI, std::numeric_limits<float>::max()));
            best = std::min(best, secondsSince(start));
          }
          return ChildFigures{static_cast<long>(best * 1e6), 0};
        },
        figures);
    if (!ok) {
      state.SkipWithError("in-memory NDVI failed");
      return;
    }
    state.SetIterationTime(static_cast<double>(figures[0]) * 1e-6);
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_ndviInMemoryOurs)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// numpy float32 with the same expression on the same bands, timed inside Python the same way
// (best of five, bands already in memory).
void BM_ndviInMemoryNumpy(benchmark::State& state) {
  const std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(QUARN_BENCH_PEER_DIR) + "/ndvi_numpy.py",
                                         fieldRaster(kSide)};
  for (auto _ : state) {
    std::string seconds;
    if (!runPeer(state, command, &seconds)) return;
    state.SetIterationTime(std::stod(seconds));
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_ndviInMemoryNumpy)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// Ours, in a child: the NDVI coloured through a 256-bin curve with the red-green ramp, tiled
// LZW RGBA, no overviews.
void BM_colourNdviOurs(benchmark::State& state) {
  const std::string& input = ndviRaster();
  const std::string output = benchFile("coloured_ours.tif");
  for (auto _ : state) {
    if (!runMeasured(state, [&] {
          if (!quarn::agIndex::colorMapFromIndex(
                  output, input, quarn::agIndex::ColorMap::RedGreen,
                  linearCurve(kNdviLow, kNdviHigh), {}, false, std::nullopt, 1.0,
                  quarn::imageio::OverviewsMode::NONE)) {
            throw std::runtime_error("colouring failed");
          }
        })) {
      return;
    }
  }
  state.counters["fileMB"] = fileMb(output);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_colourNdviOurs)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same 256 colours as a colour table for gdaldem, one entry per bin value.
const std::string& colourTable() {
  static const std::string path = [] {
    const std::string file = benchFile("colours.txt");
    const auto curve = linearCurve(kNdviLow, kNdviHigh);
    const auto colours = quarn::agIndex::mapToColors(curve, quarn::agIndex::ColorMap::RedGreen);
    std::ofstream table(file);
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const double value = kNdviLow + (kNdviHigh - kNdviLow) * static_cast<double>(i) / 255.0;
      table << value << " " << int(colours[i][0]) << " " << int(colours[i][1]) << " "
            << int(colours[i][2]) << " 255\n";
    }
    table << "nv 0 0 0 0\n";
    return file;
  }();
  return path;
}

// gdaldem color-relief -alpha with those 256 entries. Argument 0: the plain command (its
// default, uncompressed striped output); 1: with our file's options (tiled LZW, horizontal
// predictor, compression on all processors).
void BM_colourNdviGdaldem(benchmark::State& state) {
  std::vector<std::string> command{"gdaldem", "color-relief", "-q", "-alpha"};
  if (state.range(0) == 1) {
    command.insert(command.end(), {"-co", "TILED=YES", "-co", "COMPRESS=LZW", "-co",
                                   "PREDICTOR=2", "-co", "NUM_THREADS=ALL_CPUS"});
  }
  const std::string output = benchFile("coloured_gdaldem.tif");
  command.insert(command.end(), {ndviRaster(), colourTable(), output});
  for (auto _ : state) {
    if (!runPeer(state, command)) return;
  }
  state.counters["fileMB"] = fileMb(output);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_colourNdviGdaldem)
    ->ArgName("sameOptionsAsOurs")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A fresh copy of our coloured NDVI, without overviews or side files.
bool freshColouredCopy(const std::string& target) {
  for (const std::string& side : quarn::imageio::getTiffRelatedFilenames(target)) {
    quarn::filesystem::remove(side);
  }
  return quarn::filesystem::copy(benchFile("coloured_ours.tif"), target);
}

// The overview pyramid of the coloured NDVI, internal, averaging (the build that overviews mode
// 1 of the colouring runs), timed alone on a fresh copy made with the timer stopped.
void BM_colourOverviewsOurs(benchmark::State& state) {
  const std::string path = benchFile("overviews_ours.tif");
  for (auto _ : state) {
    state.PauseTiming();
    const bool copied = freshColouredCopy(path);
    state.ResumeTiming();
    if (!copied ||
        !quarn::imageio::addOverviews(path, {}, quarn::imageio::OverviewsMode::INTERNAL, false,
                                      false, "")) {
      state.SkipWithError("overview build failed");
      return;
    }
  }
  state.counters["fileMB"] = fileMb(path);
}
BENCHMARK(BM_colourOverviewsOurs)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// gdaladdo with the same levels and resampling on the same copy.
void BM_colourOverviewsGdaladdo(benchmark::State& state) {
  const std::string path = benchFile("overviews_gdaladdo.tif");
  std::vector<std::string> command{"gdaladdo", "-q", "-r", "average", path};
  for (const int factor : quarn::imageio::overviewDecimationFactors(kSide, kSide)) {
    command.push_back(std::to_string(factor));
  }
  for (auto _ : state) {
    state.PauseTiming();
    const bool copied = freshColouredCopy(path);
    state.ResumeTiming();
    if (!copied) {
      state.SkipWithError("copy failed");
      return;
    }
    if (!runPeer(state, command)) return;
  }
  state.counters["fileMB"] = fileMb(path);
}
BENCHMARK(BM_colourOverviewsGdaladdo)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
