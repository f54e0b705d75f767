// Raster layers of the application against GDAL's own tools, in the same run:
// - loading a 10,000 x 10,000 float DSM's metadata (its precise histogram)
//   beside `gdalinfo -hist`, and loading it again from the side file;
// - 1920 x 1080 reads at five zooms of a 20,000 x 20,000 RGBA layer with its
//   overviews, call by call beside `gdal_translate -srcwin -outsize` (p50 and
//   p99 of each, and the resident growth of ours);
// - building the DSM's overviews through operateOnOverviews beside
//   `gdaladdo -r average` with the same levels;
// - the lateness of a 10 ms main-thread timer, which asks the image manager at
//   every tick, while a worker adds the DSM to that manager.
// The rasters are written at run time in a folder removed at the end.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "ForkedRun.h"
#include "GeoTiffOverviews.h"
#include "ImageLibrarySetup.h"
#include "QuietLog.h"
#include "TiledRaster.h"
#include "Common/imageio/include/imageio/OverviewsManager.h"
#include "Common/utils/testing/RunProgram.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/image/ReadImageWorker.h"
#include "domain/core/services/image/ImageManager.h"

namespace {

using Clock = std::chrono::steady_clock;

const quarn::bench::QuietLog kQuietLog;
const quarn::bench::ImageLibrary kImageLibrary;
const quarn::bench::BenchFolder kFolder("rasterlayers_bench");

constexpr int kDsmSide = 10000;
constexpr int kLayerSide = 20000;
constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;
constexpr int kReadsPerZoom = 12;

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "rasterlayers_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

std::string benchFile(const std::string& name) { return kFolder.path + "/" + name; }

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(std::ceil(fraction * double(values.size()))) - 1;
  return values[std::min(index, values.size() - 1)];
}

bool runTool(const std::vector<std::string>& command) {
  return quarn::testing::runProgram(command).succeeded();
}

// Terrain of 60 to 180 m with a fine texture.
const std::string& dsmRaster() {
  static const std::string path = [] {
    const std::string file = benchFile("dsm.tif");
    quarn::bench::writeTiledRaster(file, {kDsmSide, 1, GDT_Float32, 25832, 1.0},
                [](unsigned char* data, int top, int rows, int side) {
                  auto* values = reinterpret_cast<float*>(data);
                  for (int r = 0; r < rows; ++r) {
                    for (int c = 0; c < side; ++c) {
                      const int y = top + r;
                      values[std::size_t(r) * side + c] =
                          float(120.0 + 50.0 * std::sin(c / 700.0) * std::cos(y / 500.0) +
                                ((c * 7 + y * 13) % 97) * 0.1);
                    }
                  }
                });
    return file;
  }();
  return path;
}

// An orthomosaic of 5 cm pixels with its overview pyramid (gdaladdo's, used by both sides).
const std::string& layerRaster() {
  static const std::string path = [] {
    const std::string file = benchFile("layer.tif");
    quarn::bench::writeTiledRaster(file, {kLayerSide, 4, GDT_Byte, 25832, 0.05},
                [](unsigned char* data, int top, int rows, int side) {
                  for (int r = 0; r < rows; ++r) {
                    for (int c = 0; c < side; ++c) {
                      unsigned char* pixel = data + (std::size_t(r) * side + c) * 4;
                      const int y = top + r;
                      pixel[0] = static_cast<unsigned char>((c / 3 + y) & 255);
                      pixel[1] = static_cast<unsigned char>((c ^ y) & 255);
                      pixel[2] = static_cast<unsigned char>((c + y / 5) & 255);
                      pixel[3] = 255;
                    }
                  }
                });
    std::vector<std::string> command{"gdaladdo", "-q", "-r", "average", file};
    for (const int factor : quarn::imageio::overviewDecimationFactors(kLayerSide, kLayerSide))
      command.push_back(std::to_string(factor));
    runTool(command);
    return file;
  }();
  return path;
}

void removeSideFiles(const std::string& path) {
  for (const char* suffix : {".aux.json", ".aux.xml", ".ovr", ".ovr.lock"})
    QFile::remove(QString::fromStdString(path + suffix));
}

void BM_loadDsmOurs(benchmark::State& state) {
  const std::string& path = dsmRaster();
  for (auto _ : state) {
    state.PauseTiming();
    removeSideFiles(path);
    state.ResumeTiming();
    GeoTiffImage image;
    if (!image.loadImageMetadata(QString::fromStdString(path))) {
      state.SkipWithError("load failed");
      return;
    }
  }
}
BENCHMARK(BM_loadDsmOurs)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_loadDsmGdalinfoHist(benchmark::State& state) {
  const std::string& path = dsmRaster();
  for (auto _ : state) {
    state.PauseTiming();
    removeSideFiles(path);
    state.ResumeTiming();
    if (!runTool({"gdalinfo", "-hist", path})) {
      state.SkipWithError("gdalinfo failed");
      return;
    }
  }
}
BENCHMARK(BM_loadDsmGdalinfoHist)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The histogram comes from the side file the first load wrote.
void BM_reloadDsmFromSideFile(benchmark::State& state) {
  const std::string& path = dsmRaster();
  removeSideFiles(path);
  {
    GeoTiffImage first;
    first.loadImageMetadata(QString::fromStdString(path));
  }
  for (auto _ : state) {
    GeoTiffImage image;
    if (!image.loadImageMetadata(QString::fromStdString(path))) {
      state.SkipWithError("load failed");
      return;
    }
  }
}
BENCHMARK(BM_reloadDsmFromSideFile)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// Views of 1920 x 1080 output pixels at scales 1 to 16 (the widest clipped to
// the raster, as the map clips its box), at spread positions, ours (the read
// worker's read and conversion) and gdal_translate's by turns.
void BM_viewReads(benchmark::State& state) {
  const std::string& path = layerRaster();
  const QString qPath = QString::fromStdString(path);
  ReadImageWorker worker(qPath);
  std::vector<double> ours, peer;
  long peakGrowthKb = 0;
  for (auto _ : state) {
    const long before = quarn::bench::resetPeakKb();
    for (int scale = 1; scale <= 16; scale *= 2) {
      const long width = std::min(long(kViewWidth) * scale, long(kLayerSide));
      const long height = std::min(long(kViewHeight) * scale, long(kLayerSide));
      const long outWidth = width / scale;
      const long outHeight = height / scale;
      for (int i = 0; i < kReadsPerZoom; ++i) {
        readImage::Request request;
        request.readInfo.left = (long(i) * 7919 * scale) % (kLayerSide - width + 1);
        request.readInfo.top = (long(i) * 6271 * scale) % (kLayerSide - height + 1);
        request.readInfo.width = width;
        request.readInfo.height = height;
        request.readInfo.scaleFactor = scale;
        request.readInfo.gsd = 0.05 * scale;
        request.readInfo.validity = quarn::imageio::GeoTiffReaderByLocation::ValidInfo::Valid;
        request.imageId = QUuid::createUuid();
        QImage image;
        quarn::geoimage::GeoImageTransform transform =
            quarn::geoimage::GeoImageTransform::emptyGeoImageTransform();
        auto start = Clock::now();
        if (!worker.readImage(request, image, transform) || image.width() != outWidth) {
          state.SkipWithError("read failed");
          return;
        }
        ours.push_back(msSince(start));
        start = Clock::now();
        if (!runTool({"gdal_translate", "-q", "-of", "MEM", "-srcwin",
                      std::to_string(request.readInfo.left), std::to_string(request.readInfo.top),
                      std::to_string(width), std::to_string(height), "-outsize",
                      std::to_string(outWidth), std::to_string(outHeight), path, ""})) {
          state.SkipWithError("gdal_translate failed");
          return;
        }
        peer.push_back(msSince(start));
      }
    }
    peakGrowthKb = quarn::bench::statusKb("VmHWM") - before;
  }
  state.counters["ours_p50_ms"] = percentile(ours, 0.5);
  state.counters["ours_p99_ms"] = percentile(ours, 0.99);
  state.counters["peer_p50_ms"] = percentile(peer, 0.5);
  state.counters["peer_p99_ms"] = percentile(peer, 0.99);
  state.counters["peakGrowthMB"] = double(peakGrowthKb) / 1024.0;
  state.counters["viewMB"] = double(kViewWidth) * kViewHeight * 4 / (1024.0 * 1024.0);
  state.counters["rasterMB"] = double(kLayerSide) * kLayerSide * 4 / (1024.0 * 1024.0);
}
BENCHMARK(BM_viewReads)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

std::string freshDsmCopy(const std::string& name) {
  const std::string copy = benchFile(name);
  removeSideFiles(copy);
  QFile::remove(QString::fromStdString(copy));
  QFile::copy(QString::fromStdString(dsmRaster()), QString::fromStdString(copy));
  return copy;
}

void BM_operateOnOverviews(benchmark::State& state) {
  application();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string copy = freshDsmCopy("overviews_ours.tif");
    GeoTiffImage image;
    image.loadImageMetadata(QString::fromStdString(copy));
    state.ResumeTiming();
    if (quarn::bench::makeOverviews(image) != application::Result::SUCCESS) {
      state.SkipWithError("overview build failed");
      return;
    }
  }
}
BENCHMARK(BM_operateOnOverviews)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_operateOnOverviewsGdaladdo(benchmark::State& state) {
  std::vector<std::string> levels;
  for (const int factor : quarn::imageio::overviewDecimationFactors(kDsmSide, kDsmSide))
    levels.push_back(std::to_string(factor));
  for (auto _ : state) {
    state.PauseTiming();
    const std::string copy = freshDsmCopy("overviews_gdaladdo.tif");
    std::vector<std::string> command{"gdaladdo", "-q", "-r", "average", copy};
    command.insert(command.end(), levels.begin(), levels.end());
    state.ResumeTiming();
    if (!runTool(command)) {
      state.SkipWithError("gdaladdo failed");
      return;
    }
  }
}
BENCHMARK(BM_operateOnOverviewsGdaladdo)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 10 ms timer on the main thread asks the manager at every tick, as QML's
// image requests and the layer items do, while a worker adds the DSM (its
// precise histogram computed afresh): the timer's worst lateness.
void BM_mainThreadLatenessDuringLoad(benchmark::State& state) {
  application();
  const std::string copy = freshDsmCopy("lateness.tif");
  double worstMs = 0.0;
  double loadMs = 0.0;
  for (auto _ : state) {
    removeSideFiles(copy);
    ImageManager manager;
    QElapsedTimer clock;
    clock.start();
    qint64 expectedMs = 10;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      manager.hasGeoTiffImage(QUuid());
      worstMs = std::max(worstMs, double(clock.elapsed() - expectedMs));
      expectedMs = clock.elapsed() + 10;
    });
    timer.start(10);
    const auto start = Clock::now();
    QFuture<bool> load = QtConcurrent::run(
        [&] { return manager.addGeoTiffImage(QUuid::createUuid(), QString::fromStdString(copy)); });
    QFutureWatcher<bool> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(load);
    if (!load.isFinished()) loop.exec();
    loadMs = msSince(start);
    if (!load.result()) {
      state.SkipWithError("load failed");
      return;
    }
  }
  state.counters["worstLatenessMs"] = worstMs;
  state.counters["loadMs"] = loadMs;
}
BENCHMARK(BM_mainThreadLatenessDuringLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
