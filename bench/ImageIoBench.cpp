#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/geoimage/GeoImageTransformUnits.h"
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
#include "Velmora/ioimage/setup/Init.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace {

using quarn::image::Dimensions;
using quarn::imageio::InfoAndImage;

constexpr long kSide = 4096;
constexpr long kBlock = 256;

// Removed when the process ends.
struct TemporaryRaster {
  std::string path;
  ~TemporaryRaster() { std::remove(path.c_str()); }
};

// A raster's path in the temporary folder (TMPDIR), named after this process.
std::string temporaryFile(const std::string& prefix) {
  return (std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + ".tif"))
      .string();
}

using quarn::bench::ChildFigures;
using quarn::bench::runForked;
using quarn::bench::statusKb;

std::vector<quarn::image::Band> rgbaBands() {
  std::vector<quarn::image::Band> bands(4);
  const quarn::image::BandType types[] = {
      quarn::image::BandType::RED, quarn::image::BandType::GREEN, quarn::image::BandType::BLUE,
      quarn::image::BandType::ALPHA};
  for (std::size_t i = 0; i < bands.size(); ++i) {
    bands[i].type = types[i];
  }
  return bands;
}

Eigen::Matrix3d pxToUtm() {
  return quarn::geoimage::makePxToUnitsMatrix(0.05, {500000.0, 5200000.0});
}

// Pixels like an orthomosaic's: smooth ground with fine texture inside a footprint with cut
// corners, black and fully transparent outside it (so the writer's corner mark is written too).
// `tile` is allocated with four layers; its pixel (0, 0) is raster pixel (top, left).
void fillRgba(quarn::image::Image<unsigned char>& tile, long top, long left, long side) {
  const long margin = side / 8;
  for (long r = 0; r < tile.rows(); ++r) {
    for (long c = 0; c < tile.cols(); ++c) {
      const long row = top + r;
      const long col = left + c;
      const bool inside = row + col >= margin && row + col <= 2 * side - margin &&
                          std::abs(row - col) <= side - margin;
      const long texture = ((row * 73856093L) ^ (col * 19349663L)) >> 7 & 15;
      const long ground = row / 16 + col / 24;
      const auto value = [&](long v) { return static_cast<unsigned char>(inside ? v & 255 : 0); };
      tile.layers[0].data(r, c) = value(ground + texture);
      tile.layers[1].data(r, c) = value(ground * 3 / 2 + texture / 2 + 40);
      tile.layers[2].data(r, c) = value(ground / 2 + texture + 80);
      tile.layers[3].data(r, c) = inside ? 255 : 0;
    }
  }
}

quarn::image::Image<unsigned char> rgbaImage(long rows, long cols) {
  quarn::image::Image<unsigned char> image;
  image.allocate(4, rows, cols, true);
  const auto bands = rgbaBands();
  for (std::size_t i = 0; i < bands.size(); ++i) {
    image.layers[i].band = bands[i];
  }
  return image;
}

// 24,576 x 24,576 RGBA pixels: 2.4 GB uncompressed, twice GDAL's default block cache on the
// development machine (5 % of its 23 GB), so a cache-bound peak shows as such.
constexpr long kLargeSide = 24576;

// The large raster, uncompressed and tiled, written once per process strip by strip.
const std::string& largeRaster() {
  static const TemporaryRaster raster{[] {
    velmora::ioimage::init();
    const std::string file = temporaryFile("imageio_bench_large_");
    // Written in a child: the written blocks pass through GDAL's block cache, and this process
    // must not keep those pages resident, as every later fork would inherit them.
    ChildFigures unused{};
    runForked(
        [&file] {
          quarn::imageio::TiffWriterOptions options;
          options.compression = quarn::imageio::TiffCompression::NONE;
          quarn::imageio::GeoTiffWriter writer(file, "EPSG:32632", pxToUtm(), kLargeSide,
                                               kLargeSide, rgbaBands(),
                                               quarn::image::StorageType::UINT8, options);
          quarn::image::Image<unsigned char> strip = rgbaImage(kBlock, kLargeSide);
          for (long top = 0; top < kLargeSide; top += kBlock) {
            fillRgba(strip, top, 0, kLargeSide);
            if (!writer.write(strip, top, 0)) {
              throw std::runtime_error("write failed");
            }
          }
          return ChildFigures{};
        },
        unused);
    return file;
  }()};
  return raster.path;
}

// Counts the opaque pixels, so every tile's pixels are really looked at.
struct OpaqueCounter {
  Dimensions window{kLargeSide, kLargeSide};
  quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> area;
  std::mutex mutex;
  long opaque = 0;

  Dimensions dimensions() const { return window; }
  const quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>& region() const { return area; }
  void processTile(InfoAndImage&& tile) { add(tile.image->getImage()); }
  void add(const quarn::image::ImageBase& image) {
    const long count = (quarn::image::imageCast<unsigned char>(image).layers[3].data != 0).count();
    const std::lock_guard<std::mutex> lock(mutex);
    opaque += count;
  }
};

constexpr long kReadWindow = 2048;

// Arguments: the work (0: tiled processing with 4 reading and 4 processing threads; 1: window
// reads of 2048 x 2048 pixels, one after the other, on one reader) and GDAL's block cache in MB
// (0: GDAL's default). Each run happens in a forked child; the counters are its resident size
// when it started (startRssMB) and its peak resident size (peakRssMB, VmHWM), beside the size of
// the raster file (rasterMB). These benchmarks come first in the program, while this process has
// used neither GDAL's block cache nor its worker threads: GDAL reads GDAL_CACHEMAX once, at the
// cache's first use, which must happen in the child, and its thread pool does not survive fork.
void BM_peakMemoryLargeRaster(benchmark::State& state) {
  const std::string& path = largeRaster();
  const long long rasterBytes = quarn::filesystem::fileSize(path);
  if (rasterBytes < kLargeSide * kLargeSide * 4) {
    state.SkipWithError("large raster not written");
    return;
  }
  const bool tiled = state.range(0) == 0;
  const long cacheMb = static_cast<long>(state.range(1));
  ChildFigures figures{};
  for (auto _ : state) {
    const bool ok = runForked(
        [&] {
          if (cacheMb > 0) {
            ::setenv("GDAL_CACHEMAX", std::to_string(cacheMb).c_str(), 1);
          }
          const long startKb = statusKb("VmRSS");
          const quarn::imageio::GeoTiffReader reader(path, false, true);
          OpaqueCounter counter;
          if (tiled) {
            quarn::imageio::ProcessingTiler<OpaqueCounter> tiler(reader, counter, Dimensions(0, 0));
            if (!tiler.runMultiThreaded({}, {4, 4})) {
              throw std::runtime_error("tiled run failed");
            }
          } else {
            for (long top = 0; top < kLargeSide; top += kReadWindow) {
              for (long left = 0; left < kLargeSide; left += kReadWindow) {
                const auto window = reader.read(top, left, std::min(kReadWindow, kLargeSide - top),
                                                std::min(kReadWindow, kLargeSide - left), 1.0);
                if (!window) {
                  throw std::runtime_error("window read failed");
                }
                counter.add(window->getImage());
              }
            }
          }
          if (counter.opaque <= 0) {
            throw std::runtime_error("no pixels seen");
          }
          return ChildFigures{startKb, statusKb("VmHWM")};
        },
        figures);
    if (!ok) {
      state.SkipWithError("child run failed");
      return;
    }
  }
  state.counters["startRssMB"] = static_cast<double>(figures[0]) / 1024.0;
  state.counters["peakRssMB"] = static_cast<double>(figures[1]) / 1024.0;
  state.counters["rasterMB"] = static_cast<double>(rasterBytes) / (1024.0 * 1024.0);
  state.SetBytesProcessed(state.iterations() * rasterBytes);
}
BENCHMARK(BM_peakMemoryLargeRaster)
    ->ArgNames({"windowReads", "cacheMB"})
    ->Args({0, 0})
    ->Args({0, 256})
    ->Args({1, 0})
    ->Args({1, 256})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A tiled, compressed 16-bit GeoTIFF of kSide x kSide pixels, written once per process.
const std::string& generatedRaster() {
  static const TemporaryRaster raster{[] {
    // Registers the raster drivers.
    velmora::ioimage::init();
    const std::string file = temporaryFile("imageio_bench_");
    quarn::image::Band gray;
    gray.type = quarn::image::BandType::GRAY;
    quarn::imageio::GeoTiffWriter writer(
        file, "EPSG:32632", quarn::geoimage::makePxToUnitsMatrix(0.05, {500000.0, 5200000.0}),
        kSide, kSide, {gray}, quarn::image::StorageType::UINT16,
        quarn::imageio::TiffWriterOptions{});
    quarn::image::Image<unsigned short> strip;
    strip.allocate(1, kBlock, kSide, true);
    for (long top = 0; top < kSide; top += kBlock) {
      auto& data = strip.layers[0].data;
      for (long r = 0; r < kBlock; ++r) {
        for (long c = 0; c < kSide; ++c) {
          data(r, c) = static_cast<unsigned short>((top + r) * 7 + c * 3 + (r * c) % 97);
        }
      }
      writer.write(strip, top, 0);
    }
    return file;
  }()};
  return raster.path;
}

// A per-pixel computation heavy enough for processing threads to matter.
struct NormProcessor {
  Dimensions window{kSide, kSide};
  quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> area;
  std::mutex mutex;
  double total = 0.0;

  Dimensions dimensions() const { return window; }
  const quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>& region() const { return area; }
  void processTile(InfoAndImage&& tile) {
    const auto& data =
        quarn::image::imageCast<unsigned short>(tile.image->getImage()).layers[0].data;
    const double sum = data.cast<double>().sqrt().log1p().sum();
    const std::lock_guard<std::mutex> lock(mutex);
    total += sum;
  }
};

// Argument: N, run with N reading and N processing threads.
void BM_processingTiler(benchmark::State& state) {
  const quarn::imageio::GeoTiffReader reader(generatedRaster(), false, true);
  const auto threads = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) {
    NormProcessor processor;
    quarn::imageio::ProcessingTiler<NormProcessor> tiler(reader, processor, Dimensions(0, 0));
    if (!tiler.runMultiThreaded({}, {threads, threads})) {
      state.SkipWithError("tiled run failed");
    }
    benchmark::DoNotOptimize(processor.total);
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_processingTiler)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every file of the write and overview comparisons; removed at exit.
std::string benchFile(const std::string& name) {
  static const velmora::sys::file::UniqueTemporaryDir folder;
  return folder.path().toStdString() + "/" + name;
}

// GDAL's tools with their standard output discarded; true when they exit with status 0.
bool runTool(const std::vector<std::string>& arguments) {
  return quarn::testing::runProgram(arguments).succeeded();
}

constexpr long kRgbaSide = 10000;
// The tile size in which the comparisons hand the raster to our writer, as composition does.
constexpr long kWriteTile = 2048;

struct PlacedTile {
  quarn::image::Image<unsigned char> image;
  long top = 0;
  long left = 0;
};

// The 10,000 x 10,000 RGBA raster in memory, cut in tiles; made once per process (400 MB).
const std::vector<PlacedTile>& rgbaTiles() {
  static const std::vector<PlacedTile> tiles = [] {
    velmora::ioimage::init();
    std::vector<PlacedTile> result;
    for (long top = 0; top < kRgbaSide; top += kWriteTile) {
      for (long left = 0; left < kRgbaSide; left += kWriteTile) {
        PlacedTile tile{rgbaImage(std::min(kWriteTile, kRgbaSide - top),
                                  std::min(kWriteTile, kRgbaSide - left)),
                        top, left};
        fillRgba(tile.image, top, left, kRgbaSide);
        result.push_back(std::move(tile));
      }
    }
    return result;
  }();
  return tiles;
}

// Writes the RGBA raster through our GeoTIFF writer, tiled, as an orthomosaic is written.
bool writeRgba(const std::string& path, quarn::imageio::TiffCompression compression) {
  const std::vector<PlacedTile>& tiles = rgbaTiles();
  quarn::imageio::TiffWriterOptions options;
  options.compression = compression;
  options.tiled = true;
  quarn::imageio::GeoTiffWriter writer(path, "EPSG:32632", pxToUtm(), kRgbaSide, kRgbaSide,
                                       rgbaBands(), quarn::image::StorageType::UINT8, options);
  for (const PlacedTile& tile : tiles) {
    if (!writer.write(tile.image, tile.top, tile.left)) {
      return false;
    }
  }
  return writer.flush(false, true);
}

// The uncompressed source of gdal_translate, written once per process.
const std::string& uncompressedRgba() {
  static const std::string path = [] {
    const std::string file = benchFile("source.tif");
    writeRgba(file, quarn::imageio::TiffCompression::NONE);
    return file;
  }();
  return path;
}

double fileMb(const std::string& path) {
  return static_cast<double>(quarn::filesystem::fileSize(path)) / (1024.0 * 1024.0);
}

// Ours: creating the GeoTIFF (georeference, band descriptions, XMP, tags), handing it the
// in-memory raster in 2048 x 2048 tiles, the final flush and the close; deflate with the
// writer's own options (tiled, horizontal predictor, compression on all processors).
void BM_writeRgbaDeflateOurs(benchmark::State& state) {
  rgbaTiles();
  const std::string path = benchFile("ours.tif");
  for (auto _ : state) {
    if (!writeRgba(path, quarn::imageio::TiffCompression::DEFLATE)) {
      state.SkipWithError("write failed");
      return;
    }
  }
  state.counters["fileMB"] = fileMb(path);
  state.SetItemsProcessed(state.iterations() * kRgbaSide * kRgbaSide);
}
BENCHMARK(BM_writeRgbaDeflateOurs)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// GDAL's tool: starting the process, reading the uncompressed source (from the page cache, as
// it was just written), compressing, writing and closing. Argument 0: the plain command
// (single-threaded, no predictor); 1: with our writer's predictor and thread options added.
void BM_writeRgbaDeflateGdalTranslate(benchmark::State& state) {
  const std::string& source = uncompressedRgba();
  const std::string path = benchFile("gdal.tif");
  std::vector<std::string> command{"gdal_translate",   "-q",  "-co",
                                   "COMPRESS=DEFLATE", "-co", "TILED=YES"};
  if (state.range(0) == 1) {
    command.insert(command.end(), {"-co", "PREDICTOR=2", "-co", "NUM_THREADS=ALL_CPUS"});
  }
  command.insert(command.end(), {source, path});
  for (auto _ : state) {
    if (!runTool(command)) {
      state.SkipWithError("gdal_translate failed");
      return;
    }
  }
  state.counters["fileMB"] = fileMb(path);
  state.SetItemsProcessed(state.iterations() * kRgbaSide * kRgbaSide);
}
BENCHMARK(BM_writeRgbaDeflateGdalTranslate)
    ->ArgName("sameOptionsAsOurs")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The deflate orthomosaic that both overview builders start from, written once per process.
const std::string& deflateRgba() {
  static const std::string path = [] {
    const std::string file = benchFile("ortho.tif");
    writeRgba(file, quarn::imageio::TiffCompression::DEFLATE);
    return file;
  }();
  return path;
}

// A fresh copy of the orthomosaic without overviews or side files.
bool freshCopy(const std::string& target) {
  for (const std::string& side : quarn::imageio::getTiffRelatedFilenames(target)) {
    quarn::filesystem::remove(side);
  }
  return quarn::filesystem::copy(deflateRgba(), target);
}

// Overview file sizes: the raster itself with internal overviews, plus any ".ovr".
double overviewsFileMb(const std::string& path) {
  const std::string external = path + ".ovr";
  return fileMb(path) + (quarn::filesystem::fileSize(external) > 0 ? fileMb(external) : 0.0);
}

// Argument: the overviews mode (1 internal, 2 external). Both sides time the pyramid build
// alone, on a fresh copy of the same deflate raster made with the timer stopped. Ours:
// addOverviews with its lock file and averaging resampling.
void BM_overviewsOurs(benchmark::State& state) {
  const auto mode = static_cast<quarn::imageio::OverviewsMode>(state.range(0));
  const std::string path = benchFile("overviews_ours.tif");
  for (auto _ : state) {
    state.PauseTiming();
    const bool copied = freshCopy(path);
    state.ResumeTiming();
    if (!copied || !quarn::imageio::addOverviews(path, {}, mode, true, false, "")) {
      state.SkipWithError("overview build failed");
      return;
    }
  }
  state.counters["fileMB"] = overviewsFileMb(path);
}
BENCHMARK(BM_overviewsOurs)
    ->ArgName("mode")
    ->Arg(static_cast<int>(quarn::imageio::OverviewsMode::INTERNAL))
    ->Arg(static_cast<int>(quarn::imageio::OverviewsMode::EXTERNAL))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// GDAL's tool with the same levels and resampling: starting the process, opening, building and
// closing ("-ro" for the external file, as our external mode opens the raster read-only). The
// second argument 1 opens the raster with NUM_THREADS=ALL_CPUS, the thread option our overview
// build uses, so that both compress on every core.
void BM_overviewsGdaladdo(benchmark::State& state) {
  const bool external = state.range(0) == static_cast<int>(quarn::imageio::OverviewsMode::EXTERNAL);
  const std::string path = benchFile("overviews_gdaladdo.tif");
  std::vector<std::string> command{"gdaladdo", "-q", "-r", "average"};
  if (external) {
    command.emplace_back("-ro");
  }
  if (state.range(1) == 1) {
    command.insert(command.end(), {"-oo", "NUM_THREADS=ALL_CPUS"});
  }
  command.push_back(path);
  for (const int factor : quarn::imageio::overviewDecimationFactors(kRgbaSide, kRgbaSide)) {
    command.push_back(std::to_string(factor));
  }
  for (auto _ : state) {
    state.PauseTiming();
    const bool copied = freshCopy(path);
    state.ResumeTiming();
    if (!copied || !runTool(command)) {
      state.SkipWithError("gdaladdo failed");
      return;
    }
  }
  state.counters["fileMB"] = overviewsFileMb(path);
}
BENCHMARK(BM_overviewsGdaladdo)
    ->ArgNames({"mode", "allCpus"})
    ->ArgsProduct({{static_cast<int>(quarn::imageio::OverviewsMode::INTERNAL),
                    static_cast<int>(quarn::imageio::OverviewsMode::EXTERNAL)},
                   {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
