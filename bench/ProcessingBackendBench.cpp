// A processing run of the 18 Brighton frames from a scan into layers, with 8 threads, beside
// map_from_images on the same images, in turns in the same run, each a forked child set up as
// map_from_images sets itself up (tile size 2048 on both sides):
// - the backend's time from startProcessing to processingImagesFinished (the run, loading the
//   outputs into their layers and the overviews), beside map_from_images' whole time (overviews
//   included) and that time without its scan, which ours leaves to the scan before the run;
// - the peak resident size of each, with 1.5 times the orthomosaic's RGBA bytes as the margin
//   ours may take over the peer;
// - how late a 10 ms timer on the main thread gets during the run, and how long startProcessing
//   itself holds the main thread.
// The one-minute load average before each pair stands beside the figures.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QUrl>
#include <QUuid>

#include <gdal_priv.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/utils/Config.h"
#include "ForkedRun.h"
#include "MainThreadTicks.h"
#include "MapFromImagesRun.h"
#include "ProcessFigures.h"
#include "QuietLog.h"
#include "StorageApplication.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ProcessImagesBackend.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "map_from_images/map_from_images_lib.h"

namespace {

using Clock = std::chrono::steady_clock;
using quarn::bench::median;
using quarn::bench::oneMinuteLoad;

const std::string kImages = QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images";
const std::string kWork = std::string(QUARN_BENCH_WORK_DIR) + "/processing-backend";
constexpr int kThreads = 8;
const quarn::bench::QuietLog kQuiet;

struct BackendFigures {
  double runS = 0.0;
  double peakMb = 0.0;
  double orthoRgbaMb = 0.0;  // width x height x 4 bytes of the written orthomosaic
  double maxTimerLateMs = 0.0;
  double startMs = 0.0;  // startProcessing itself, which holds the first tick back
  bool succeeded = false;
};

// One run in this (child) process: the scan, then the run from it, measured.
BackendFigures runBackend() {
  const quarn::apps::MapFromImagesLibraries libraries;
  quarn::bench::prepareStorageApplication(QString::fromStdString(kWork + "/storage"));
  quarn::config::Config config;
  config.addValue("pipeline", "max_threads", std::to_string(kThreads));
  config.addValue("pipeline", "tile_size", "2048");
  MapService mapService{
      quarn::bench::benchSettings()};  // no map view: the capture circles wait for one
  ProgressService progress;
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  ScanImagesBackend scan(edition::noEdition(), edition::noIdentity(), mapService,
                         quarn::bench::benchSettings(), progress, notices, usageEvents, config,
                         QString(), nullptr, nullptr, false);
  bool scanned = false;
  QObject::connect(&scan, &ScanImagesBackend::scanningImagesCompleted,
                   [&](application::Result result) {
                     scanned = result == application::Result::SUCCESS;
                     QCoreApplication::quit();
                   });
  scan.importFilesOrFolder({QUrl::fromLocalFile(QString::fromStdString(kImages))}, 0, {});
  QCoreApplication::exec();
  BackendFigures figures;
  if (!scanned) return figures;

  const auto imageManager = std::make_shared<ImageManager>();
  std::unique_ptr<ProcessImagesBackend> backend(ProcessImagesBackend::createFromImageScan(
      edition::noEdition(), &scan, nullptr, imageManager, quarn::bench::benchSettings(),
      progress, notices, usageEvents));
  std::unique_ptr<ImageLayerItem> elevation;
  QObject::connect(backend.get(), &ProcessImagesBackend::processingImagesFinished,
                   [&](importRun::Outcome result, ImageLayerItem*, ImageLayerItem* elevationLayer) {
                     figures.succeeded = result == importRun::Outcome::SUCCESS;
                     elevation.reset(elevationLayer);
                     QCoreApplication::quit();
                   });
  quarn::bench::MainThreadTicks ticks;

  const Clock::time_point start = Clock::now();
  ticks.start();
  const std::unique_ptr<ImageLayerItem> ortho =
      backend->startProcessing(QUuid::createUuid().toString(QUuid::WithoutBraces), {});
  figures.startMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (!ortho) return figures;
  QCoreApplication::exec();
  figures.maxTimerLateMs = ticks.maxLateMs();
  figures.runS = std::chrono::duration<double>(Clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  figures.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  const std::string path =
      (quarn::bench::benchFolders().dataFolder() + ortho->fileName()).toStdString();
  std::unique_ptr<GDALDataset> written(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER));
  if (written) {
    figures.orthoRgbaMb =
        double(written->GetRasterXSize()) * written->GetRasterYSize() * 4.0 / (1024.0 * 1024.0);
  }
  return figures;
}

void removeWork() {
  std::error_code ignored;
  std::filesystem::remove_all(kWork, ignored);
}

// The backend and map_from_images in turns, `pairs` times; the counters are the medians.
void BM_backendAgainstMapFromImages(benchmark::State& state) {
  const int pairs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<double> ours, oursMb, late, starts, peer, peerWithoutScan, peerMb, margins, loads;
    for (int i = 0; i < pairs; ++i) {
      loads.push_back(oneMinuteLoad());
      const auto run = quarn::bench::runInChild([] { return runBackend(); });
      removeWork();
      const auto mapping = quarn::bench::runInChild(
          [] { return quarn::bench::runMapFromImages(kImages, kWork + "/peer", kThreads); });
      removeWork();
      if (!run || !run->succeeded || !mapping || !mapping->succeeded) {
        state.SkipWithError("a run failed");
        return;
      }
      ours.push_back(run->runS);
      oursMb.push_back(run->peakMb);
      late.push_back(run->maxTimerLateMs);
      starts.push_back(run->startMs);
      margins.push_back(1.5 * run->orthoRgbaMb);
      peer.push_back(mapping->wallS);
      peerWithoutScan.push_back(mapping->wallS - mapping->scanS);
      peerMb.push_back(mapping->peakMb);
    }
    state.counters["load"] = median(loads);
    state.counters["backend_s"] = median(ours);
    state.counters["map_from_images_s"] = median(peer);
    state.counters["map_from_images_without_scan_s"] = median(peerWithoutScan);
    state.counters["ratio"] = median(ours) / median(peer);
    state.counters["ratio_without_scan"] = median(ours) / median(peerWithoutScan);
    state.counters["backend_peakRssMB"] = median(oursMb);
    state.counters["map_from_images_peakRssMB"] = median(peerMb);
    state.counters["rss_over_peer_MB"] = median(oursMb) - median(peerMb);
    state.counters["allowed_over_peer_MB"] = median(margins);
    state.counters["max_timer_late_ms"] = *std::max_element(late.begin(), late.end());
    state.counters["start_ms"] = median(starts);
  }
}
BENCHMARK(BM_backendAgainstMapFromImages)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
