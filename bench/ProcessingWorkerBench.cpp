// The processing worker on the 18 Brighton frames with 8 threads, each run a forked child set up
// as map_from_images sets itself up:
// - the worker's standard run beside map_from_images on the same images and tile size, in turns,
//   with wall time and peak resident size (map_from_images adds internal overviews to both
//   rasters, which the worker leaves to the processing backend, so its time without them stands
//   beside);
// - how late a 10 ms timer on the main thread gets during a standard run and during a streaming
//   run whose images arrive in three batches;
// - the share of one core the process uses while a streaming run waits for images.
// The one-minute load average before each run stands beside its figures.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QUrl>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Common/utils/Config.h"
#include "ForkedRun.h"
#include "MainThreadTicks.h"
#include "MapFromImagesRun.h"
#include "ProcessFigures.h"
#include "domain/import/ProcessImagesWorker.h"
#include "map_from_images/map_from_images_lib.h"

namespace {

using Clock = std::chrono::steady_clock;
using quarn::bench::oneMinuteLoad;
using quarn::bench::processCpuSeconds;

const QString kImages = QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images");
const std::string kOutput = std::string(QUARN_BENCH_WORK_DIR) + "/processing-worker";
constexpr int kThreads = 8;

double peakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

QStringList brightonImages() {
  QStringList paths;
  for (const QString& name : QDir(kImages).entryList({"*.JPG"}, QDir::Files, QDir::Name)) {
    paths.append(kImages + "/" + name);
  }
  return paths;
}

void removeOutputs() {
  std::error_code ignored;
  std::filesystem::remove_all(kOutput, ignored);
}

struct WorkerFigures {
  double wallS = 0.0;
  double peakMb = 0.0;
  double maxTimerLateMs = 0.0;   // beyond the 10 ms period
  double waitingCpuShare = 0.0;  // of one core, while the streaming run waits
  bool succeeded = false;
};

enum class RunKind { STANDARD, STREAMED_IN_THREE_BATCHES, WAITING };

// One run of the worker in this (child) process, with a 10 ms timer on the main thread.
WorkerFigures runWorker(RunKind kind) {
  int argc = 1;
  char name[] = "processing_worker_bench";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  const quarn::apps::MapFromImagesLibraries libraries;
  std::filesystem::create_directories(kOutput);

  // map_from_images composes in tiles of 2048 pixels; the worker takes its tile size from the
  // project's configuration, so the same size is configured here.
  quarn::config::Config config;
  config.addValue("pipeline", "max_threads", std::to_string(kThreads));
  config.addValue("pipeline", "tile_size", "2048");
  auto pipeline =
      std::make_unique<quarn::pipeline::Pipeline>(quarn::pipeline::Settings(), config, "");
  const QStringList images = brightonImages();
  if (kind == RunKind::STANDARD) {
    std::vector<std::string> paths;
    for (const QString& image : images) paths.push_back(image.toStdString());
    pipeline->addImagePaths(paths, [](float) { return true; });
  }
  WorkerFigures figures;
  const Clock::time_point start = Clock::now();
  ProcessImagesWorker worker;
  worker.setPipeline(std::move(pipeline));
  ProcessImagesWorker::Settings settings;
  settings.orthoImagePath = QString::fromStdString(kOutput + "/orthomosaic.tif");
  settings.elevationImagePath = QString::fromStdString(kOutput + "/elevation.tif");
  settings.tilesFolderPath = QString::fromStdString(kOutput + "/tiles");
  settings.orthoMaxSizeMPixels = 50.0;
  worker.setSettings(settings);
  int previews = 0;
  // Receivers as the backend's: the previews reach the main thread queued.
  QObject::connect(&worker, &ProcessImagesWorker::imageProcessed, &application,
                   [&](const ProcessImagesWorker::WorkerItem& item, const QImage&) {
                     if (!item.visible) ++previews;
                   });
  QObject::connect(&worker, &ProcessImagesWorker::processingImagesFinished, &application,
                   [&](application::Result result) {
                     figures.succeeded = result == application::Result::SUCCESS;
                     application.quit();
                   });

  quarn::bench::MainThreadTicks ticks;
  ticks.start();

  const auto batch = [&](int first, int count) {
    QList<QUrl> urls;
    for (int i = first; i < first + count; ++i) urls.append(QUrl::fromLocalFile(images[i]));
    worker.processPhotoStreamingImages(urls);
  };
  QTimer poll;
  double cpuAtWait = 0.0;
  int waitTicks = 0;
  if (kind == RunKind::STREAMED_IN_THREE_BATCHES) {
    worker.setWaitForImages(true);
    // Each batch arrives once the one before is in the camera graph.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (previews >= 18) {
        worker.setWaitForImages(false);
        poll.stop();
      } else if (previews >= 12 && waitTicks == 1) {
        batch(12, 6);
        waitTicks = 2;
      } else if (previews >= 6 && waitTicks == 0) {
        batch(6, 6);
        waitTicks = 1;
      }
    });
    batch(0, 6);
    poll.start(50);
  } else if (kind == RunKind::WAITING) {
    worker.setWaitForImages(true);
    // Two seconds after the six previews, the run has nothing left but to wait; it is measured
    // for the next five.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (previews < 6) return;
      ++waitTicks;
      if (waitTicks == 20) cpuAtWait = processCpuSeconds();
      if (waitTicks == 70) {
        figures.waitingCpuShare = (processCpuSeconds() - cpuAtWait) / 5.0;
        application.quit();
      }
    });
    batch(0, 6);
    poll.start(100);
  }
  worker.start({});
  application.exec();
  figures.maxTimerLateMs = ticks.maxLateMs();
  figures.wallS = std::chrono::duration<double>(Clock::now() - start).count();
  figures.peakMb = peakResidentMb();
  return figures;
}

// The worker and map_from_images in turns, `pairs` times; the counters are the medians.
void BM_workerAgainstMapFromImages(benchmark::State& state) {
  const int pairs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<double> ours, peer, peerBare, oursMb, peerMb, loads;
    for (int i = 0; i < pairs; ++i) {
      loads.push_back(oneMinuteLoad());
      const auto worker = quarn::bench::runInChild([] { return runWorker(RunKind::STANDARD); });
      removeOutputs();
      const auto mapping = quarn::bench::runInChild(
          [] { return quarn::bench::runMapFromImages(kImages.toStdString(), kOutput, kThreads); });
      removeOutputs();
      if (!worker || !worker->succeeded || !mapping || !mapping->succeeded) {
        state.SkipWithError("a run failed");
        return;
      }
      ours.push_back(worker->wallS);
      oursMb.push_back(worker->peakMb);
      peer.push_back(mapping->wallS);
      peerBare.push_back(mapping->withoutOverviewsS);
      peerMb.push_back(mapping->peakMb);
    }
    const auto median = [](std::vector<double> values) {
      std::sort(values.begin(), values.end());
      return values[values.size() / 2];
    };
    state.counters["load"] = median(loads);
    state.counters["worker_s"] = median(ours);
    state.counters["map_from_images_s"] = median(peer);
    state.counters["map_from_images_without_overviews_s"] = median(peerBare);
    state.counters["ratio_without_overviews"] = median(ours) / median(peerBare);
    state.counters["worker_peakRssMB"] = median(oursMb);
    state.counters["map_from_images_peakRssMB"] = median(peerMb);
    state.counters["rss_over_peer_MB"] = median(oursMb) - median(peerMb);
  }
}
BENCHMARK(BM_workerAgainstMapFromImages)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

void BM_mainThreadTimerLateness(benchmark::State& state) {
  const auto kind = static_cast<RunKind>(state.range(0));
  for (auto _ : state) {
    state.counters["load"] = oneMinuteLoad();
    const auto figures = quarn::bench::runInChild([kind] { return runWorker(kind); });
    removeOutputs();
    if (!figures || !figures->succeeded) {
      state.SkipWithError("the run failed");
      return;
    }
    state.counters["max_late_ms"] = figures->maxTimerLateMs;
    state.counters["run_s"] = figures->wallS;
  }
}
BENCHMARK(BM_mainThreadTimerLateness)
    ->ArgName("standard0_streamed1")
    ->Arg(static_cast<int>(RunKind::STANDARD))
    ->Arg(static_cast<int>(RunKind::STREAMED_IN_THREE_BATCHES))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_cpuWhileAStreamingRunWaits(benchmark::State& state) {
  for (auto _ : state) {
    state.counters["load"] = oneMinuteLoad();
    const auto figures = quarn::bench::runInChild([] { return runWorker(RunKind::WAITING); });
    removeOutputs();
    if (!figures) {
      state.SkipWithError("the run failed");
      return;
    }
    state.counters["core_share_percent"] = figures->waitingCpuShare * 100.0;
  }
}
BENCHMARK(BM_cpuWhileAStreamingRunWaits)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
