// The GeoTIFF import of a 20,000 x 20,000 tiled RGBA orthomosaic (1.6 GB) into a project's Data
// folder, beside `cp` followed by `gdaladdo -ro -r average` with the same levels, in turns in the
// same run; the `sync` of the peer's copy, which the import's durable copy includes, is timed
// apart. The import runs in a forked child, reporting on a progress bar as in the
// application; its peak resident growth over the child's start and how late a 10 ms timer on
// the main thread gets stand beside its time. Overviews use 8 threads and a 128 MB block cache
// on both sides. The one-minute load average before each pair stands beside the figures.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildMemory.h"
#include "IndexBenchData.h"
#include "MainThreadTicks.h"
#include "ProcessFigures.h"
#include "QuietLog.h"
#include "StorageApplication.h"
#include "TiledRaster.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ImportGeoTiffBackend.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using quarn::bench::benchFile;
using quarn::bench::median;
using quarn::bench::oneMinuteLoad;
using quarn::bench::secondsSince;

const quarn::bench::IndexBenchSetup kSetup;
const quarn::bench::QuietLog kQuiet;
constexpr int kSide = 20000;
constexpr const char* kThreads = "8";

// Written once per process in a child, so that this process keeps none of its blocks.
const std::string& rgbaOrthomosaic() {
  static const std::string path = [] {
    const std::string file = benchFile("orthomosaic_rgba.tif");
    quarn::bench::TiledRasterLayout layout;
    layout.side = kSide;
    layout.bands = 4;
    layout.gsd = 0.02;
    quarn::bench::ChildFigures unused{};
    const bool written = quarn::bench::runForked(
        [&] {
          const bool ok = quarn::bench::writeTiledRaster(
              file, layout, [](unsigned char* strip, int top, int rows, int side) {
                for (int row = 0; row < rows; ++row) {
                  unsigned char* pixel = strip + std::size_t(row) * side * 4;
                  const int y = top + row;
                  for (int x = 0; x < side; ++x, pixel += 4) {
                    pixel[0] = static_cast<unsigned char>(x * 7 + y);
                    pixel[1] = static_cast<unsigned char>(y * 5 + (x >> 3));
                    pixel[2] = static_cast<unsigned char>((x ^ y) * 3);
                    pixel[3] = 255;
                  }
                }
              });
          return quarn::bench::ChildFigures{ok ? 1L : 0L, 0, 0};
        },
        unused);
    if (!written || unused[0] != 1) throw std::runtime_error("cannot write " + file);
    return file;
  }();
  return path;
}

struct ImportFigures {
  double wallS = 0.0;
  double peakGrowthMb = 0.0;  // over the child's resident size when the import starts
  double maxTimerLateMs = 0.0;
  bool succeeded = false;
};

// One import in this (child) process, as the import controller starts it.
ImportFigures runImport(const std::string& source) {
  ::setenv("GDAL_NUM_THREADS", kThreads, 1);
  quarn::bench::prepareStorageApplication(QString::fromStdString(benchFile("storage")));
  const auto imageManager = std::make_shared<ImageManager>();
  ProgressService progress;
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  ImportGeoTiffBackend backend(edition::noEdition(), imageManager, nullptr,
                               quarn::bench::benchSettings(), progress, notices, usageEvents,
                               QUuid::createUuid().toString(QUuid::WithoutBraces), false);
  ImportFigures figures;
  QObject::connect(&backend, &ImportGeoTiffBackend::finished,
                   [&](const ImportGeoTiffBackend::ImportGeoTiffResult& result) {
                     figures.succeeded = result.result == importRun::Outcome::SUCCESS;
                     delete result.layer;
                     QCoreApplication::quit();
                   });
  quarn::bench::MainThreadTicks ticks;

  quarn::system::releaseFreeMemoryToSystem();
  const long beforeKb = quarn::bench::resetPeakKb();
  const auto start = std::chrono::steady_clock::now();
  ticks.start();
  backend.importGeoTiff(QString::fromStdString(source), {},
                        application::ImageLayerType::ORTHOMOSAIC, QString());
  QCoreApplication::exec();
  figures.maxTimerLateMs = ticks.maxLateMs();
  figures.wallS = secondsSince(start);
  figures.peakGrowthMb = static_cast<double>(quarn::bench::statusKb("VmHWM") - beforeKb) / 1024.0;
  return figures;
}

struct PeerFigures {
  double copyS = 0.0;
  double syncS = 0.0;  // `sync` of the copy: the import makes its copy durable before renaming it
  double overviewsS = 0.0;
  double overviewsPeakMb = 0.0;
  bool succeeded = false;
};

PeerFigures runCpAndGdaladdo(const std::string& source) {
  const std::string copy = benchFile("peer_copy.tif");
  PeerFigures figures;
  auto start = std::chrono::steady_clock::now();
  const auto copied = quarn::testing::runProgram({"cp", source, copy});
  figures.copyS = secondsSince(start);
  start = std::chrono::steady_clock::now();
  const auto synced = quarn::testing::runProgram({"sync", copy});
  figures.syncS = secondsSince(start);
  start = std::chrono::steady_clock::now();
  const auto built = quarn::testing::runProgram(
      {"gdaladdo", "-q", "-ro", "-r", "average", "--config", "GDAL_NUM_THREADS", kThreads,
       "--config", "GDAL_CACHEMAX", "128", copy, "2", "4", "8", "16", "32"});
  figures.overviewsS = secondsSince(start);
  figures.overviewsPeakMb = static_cast<double>(built.peakRssKb) / 1024.0;
  figures.succeeded = copied.succeeded() && synced.succeeded() && built.succeeded();
  std::filesystem::remove(copy);
  std::filesystem::remove(copy + ".ovr");
  return figures;
}

// The import and its peer in turns, `pairs` times; the counters are the medians.
void BM_geoTiffImportAgainstCpAndGdaladdo(benchmark::State& state) {
  const std::string& source = rgbaOrthomosaic();
  const int pairs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<double> ours, growth, late, peer, copies, syncs, peerMb, loads;
    for (int i = 0; i < pairs; ++i) {
      loads.push_back(oneMinuteLoad());
      const auto imported = quarn::bench::runInChild([&] { return runImport(source); });
      std::filesystem::remove_all(benchFile("storage"));
      const PeerFigures tools = runCpAndGdaladdo(source);
      if (!imported || !imported->succeeded || !tools.succeeded) {
        state.SkipWithError("an import failed");
        return;
      }
      ours.push_back(imported->wallS);
      growth.push_back(imported->peakGrowthMb);
      late.push_back(imported->maxTimerLateMs);
      peer.push_back(tools.copyS + tools.overviewsS);
      copies.push_back(tools.copyS);
      syncs.push_back(tools.syncS);
      peerMb.push_back(tools.overviewsPeakMb);
    }
    state.counters["load"] = median(loads);
    state.counters["import_s"] = median(ours);
    state.counters["cp_and_gdaladdo_s"] = median(peer);
    state.counters["cp_s"] = median(copies);
    state.counters["sync_s"] = median(syncs);
    state.counters["ratio"] = median(ours) / median(peer);
    state.counters["ratio_with_sync"] = median(ours) / (median(peer) + median(syncs));
    state.counters["import_rss_growth_MB"] = median(growth);
    state.counters["gdaladdo_peakRssMB"] = median(peerMb);
    state.counters["max_timer_late_ms"] = *std::max_element(late.begin(), late.end());
  }
  state.counters["inputMB"] = quarn::bench::fileMb(source);
}
BENCHMARK(BM_geoTiffImportAgainstCpAndGdaladdo)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
