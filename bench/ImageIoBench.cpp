#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>

#include <unistd.h>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/tiler/Tiler.h"
#include "Common/imageio/src/geotiffWriterIo/GeoTiffWriter.h"
#include "Velmora/ioimage/setup/Init.h"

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

// A tiled, compressed 16-bit GeoTIFF of kSide x kSide pixels, written once per process.
const std::string& generatedRaster() {
  static const TemporaryRaster raster{[] {
    // Registers the raster drivers.
    velmora::ioimage::init();
    const std::string file = "/tmp/imageio_bench_" + std::to_string(::getpid()) + ".tif";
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

}  // namespace
