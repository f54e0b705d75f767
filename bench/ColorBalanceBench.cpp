// Pan sharpening beside its peer, in one run: panSharpenTile on a 4096 x 4096 tile of five
// multispectral bands and a panchromatic one, against GDAL's Brovey pan sharpening
// (gdal_pansharpen.py, same weights, into memory) of the same pixels on one thread and on all,
// with the start of Python and GDAL alone as the peer's fixed cost.
#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BenchFolder.h"
#include "Common/utils/Log.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/src/PanSharpener.h"

namespace {

using quarn::image::Band;
using quarn::image::BandType;
using quarn::image::Image;
using quarn::stitching::PanSharpener;

constexpr long kSide = 4096;
// Position ties these to the tile: entry b is the band type of layer b and takes weight
// kWeights[b].
const BandType kMultispectral[] = {BandType::BLUE, BandType::GREEN, BandType::RED,
                                   BandType::RED_EDGE, BandType::NIR};
// The weights sum to 1, so the weighted sum stays within the range of the bands it is made from.
const double kWeights[] = {0.15, 0.25, 0.3, 0.1, 0.2};

const quarn::bench::BenchFolder kFolder("colorbalance_bench");

// Five smooth multispectral layers with noise, the panchromatic layer their weighted sum plus
// noise, and an alpha layer.
const Image<unsigned char>& tile() {
  // Built on the first call and then shared, so the fit, our benchmark and the peer's files all
  // use the same pixels.
  static const Image<unsigned char> image = [] {
    Image<unsigned char> t;
    t.allocate(7, kSide, kSide, true, 0);
    // The fixed seed repeats the same noise in each run.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (long r = 0; r < kSide; ++r) {
      for (long c = 0; c < kSide; ++c) {
        double pan = 0.0;
        for (int b = 0; b < 5; ++b) {
          // The integer divisions make steps 16 rows high and 24 columns wide. At r = 160, c =
          // 240, b = 2 the pattern is 10 + 10 + 60 = 80, so the value is 120 plus noise. Values
          // lie between 34 and 195 and fit a byte without clamping.
          const int value = 40 + (static_cast<int>(r / 16 + c / 24 + 30 * b) % 150) + noise(random);
          t.layers[std::size_t(b)].data(r, c) = static_cast<unsigned char>(value);
          pan += kWeights[b] * value;
        }
        t.layers[5].data(r, c) = static_cast<unsigned char>(std::min(255.0, pan + noise(random)));
        t.layers[6].data(r, c) = 255;
      }
    }
    for (int b = 0; b < 5; ++b) t.layers[std::size_t(b)].band.type = kMultispectral[b];
    t.layers[5].band.type = BandType::PANCHROMATIC;
    t.layers[6].band.type = BandType::ALPHA;
    return t;
  }();
  return image;
}

PanSharpener& fittedSharpener() {
  static PanSharpener sharpener(true, true, false);
  // The fit runs once, on the first call; later calls from either benchmark get the same sharpener
  // and so the same weights.
  static const bool fitted = [] {
    std::vector<PanSharpener::SamplesLayer> samples;
    // Layers 0 to 5 are the multispectral bands and the panchromatic one; the alpha layer 6 stays
    // out of the fit.
    for (std::size_t b = 0; b < 6; ++b) {
      PanSharpener::SamplesLayer layer;
      layer.band = tile().layers[b].band;
      layer.samples.resize(10000);
      // The stride spreads 10000 samples over nearly the whole tile: the last index is 9999 * 1677
      // = 16768323, below 4096 * 4096 = 16777216. Equal i means the same pixel in each layer,
      // which the fit across bands relies on.
      for (Eigen::Index i = 0; i < 10000; ++i) layer.samples(i) = tile().layers[b].data(i * 1677);
      samples.push_back(layer);
    }
    sharpener.calculateWeights(samples);
    return true;
  }();
  benchmark::DoNotOptimize(fitted);
  return sharpener;
}

void BM_PanSharpenTileOurs(benchmark::State& state) {
  quarn::log::setLogLevel(quarn::log::LogLevel::WARNING);
  PanSharpener& sharpener = fittedSharpener();
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration starts from unsharpened pixels, and the copy of seven layers is made while
    // the clock is stopped.
    Image<unsigned char> copy = tile();
    state.ResumeTiming();
    quarn::stitching::panSharpenTile(sharpener, 0, copy);
    benchmark::DoNotOptimize(copy.layers[0].data.data());
  }
  // An item is a pixel of the tile, not a band sample; the peer counts the same way, so the two
  // rates compare directly.
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_PanSharpenTileOurs)->Unit(benchmark::kMillisecond)->UseRealTime();

// Writes the chosen layers of the tile as a GeoTIFF, layers[i] becoming band i + 1, and throws
// when a band cannot be written.
void writeRaster(const std::string& path, const std::vector<std::size_t>& layers) {
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDataset* dataset =
      driver->Create(path.c_str(), kSide, kSide, int(layers.size()), GDT_Byte, nullptr);
  // North-up placement with pixels of 0.05 units. Both files get the same transform, so the
  // panchromatic and multispectral pixels coincide one to one.
  double transform[6] = {500000.0, 0.05, 0.0, 4000000.0, 0.0, -0.05};
  dataset->SetGeoTransform(transform);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // RasterIO takes a mutable buffer for reading and writing alike, hence the const_cast;
    // GF_Write only reads from it. The zero spacings declare the pixels tightly packed.
    if (dataset->GetRasterBand(int(i) + 1)
            ->RasterIO(GF_Write, 0, 0, kSide, kSide,
                       const_cast<unsigned char*>(tile().layers[layers[i]].data.data()), kSide,
                       kSide, GDT_Byte, 0, 0) != CE_None)
      throw std::runtime_error("cannot write " + path);
  }
  // Closing flushes the pixels to disk, which must happen before the peer's process opens the
  // file.
  GDALClose(dataset);
}

// The peer: GDAL's weighted Brovey sharpening of the same pixels, read from uncompressed
// files and written into memory, on state.range(0) threads (0: all).
void BM_PanSharpenGdal(benchmark::State& state) {
  // The files are written once, outside the timed loop, and serve both thread settings.
  static const bool written = [] {
    writeRaster(kFolder.path + "/pan.tif", {5});
    writeRaster(kFolder.path + "/ms.tif", {0, 1, 2, 3, 4});
    return true;
  }();
  benchmark::DoNotOptimize(written);
  // The list ends with -threads because the next element pushed is its value.
  std::vector<std::string> command = {
      "/usr/bin/python3", "/usr/bin/gdal_pansharpen.py", "-q", "-of", "MEM", "-threads"};
  command.push_back(state.range(0) == 0 ? "ALL_CPUS" : std::to_string(state.range(0)));
  // One -w per weight, in the order of the bands in ms.tif. These are the fitted weights rather
  // than kWeights, passed with six decimals.
  for (const double weight : fittedSharpener().weights()) {
    command.push_back("-w");
    command.push_back(std::to_string(weight));
  }
  // The script takes its files by position: panchromatic, multispectral, then output.
  command.insert(command.end(),
                 {kFolder.path + "/pan.tif", kFolder.path + "/ms.tif", kFolder.path + "/out.mem"});
  // Each iteration times a whole process, so starting Python, importing GDAL and reading both
  // files count as well as the sharpening.
  for (auto _ : state) {
    if (!quarn::testing::runProgram(command).succeeded()) {
      state.SkipWithError("gdal_pansharpen.py failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
  state.counters["threads"] =
      state.range(0) == 0 ? std::thread::hardware_concurrency() : double(state.range(0));
}
// The work happens in a child process, so wall time is what counts; this process's own CPU time
// would miss it.
BENCHMARK(BM_PanSharpenGdal)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the peer's figure holds besides the sharpening.
void BM_PythonGdalStart(benchmark::State& state) {
  // Subtracting this time from the peer's leaves roughly its file reading and sharpening.
  for (auto _ : state) {
    if (!quarn::testing::runProgram({"/usr/bin/python3", "-c", "from osgeo import gdal"})
             .succeeded()) {
      state.SkipWithError("python3 with GDAL failed");
      break;
    }
  }
}
BENCHMARK(BM_PythonGdalStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
