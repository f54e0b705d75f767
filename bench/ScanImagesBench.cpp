// The image scan of an import over a folder of 5,000 hard links to the Brighton frames, with
// 8 threads, each side timed in turns with its peer:
// - the file task (walking the folder and recording every file with its size) beside `find`
//   printing each file's size;
// - the scan (from its progress bar to the installed report with its warnings and usage
//   events) beside a bare Pipeline::addImagePaths on the same paths, with how late a 10 ms timer
//   on the main thread gets during the whole import (file task included, timed beside).
// The peak resident size of the process and the one-minute load average stand beside them.
// The links live in a folder of their own under the build's bench-work folder, removed at exit.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSettings.h"
#include "Common/utils/Config.h"
#include "ImageLibrarySetup.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "ProcessFigures.h"
#include "QuietLog.h"
#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/ScanImagesSummary.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using Clock = std::chrono::steady_clock;
const quarn::bench::QuietLog kQuiet;
// Without it no image is read and both sides would time an intake of nothing.
const quarn::bench::ImageLibrary kImageLibrary;
constexpr int kThreads = 8;
constexpr int kLinks = 5000;
const QString kImages = QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images");

// 5,000 hard links to the Brighton frames, on the same disk as the samples.
class LinkFolder {
 public:
  LinkFolder()
      : m_path(std::string(QUARN_BENCH_WORK_DIR) + "/scan-images-" + std::to_string(::getpid())) {
    std::filesystem::create_directories(m_path);
    const QStringList names = QDir(kImages).entryList({"*.JPG"}, QDir::Files, QDir::Name);
    for (int i = 0; i < kLinks && !names.isEmpty(); ++i) {
      const std::string source = (kImages + "/" + names[i % names.size()]).toStdString();
      const std::string target = m_path + "/IMG_" + std::to_string(100000 + i) + ".JPG";
      if (::link(source.c_str(), target.c_str()) != 0) return;
      ++m_count;
    }
  }
  LinkFolder(const LinkFolder&) = delete;
  LinkFolder& operator=(const LinkFolder&) = delete;
  ~LinkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  QString path() const { return QString::fromStdString(m_path); }
  int count() const { return m_count; }

 private:
  std::string m_path;
  int m_count = 0;
};

double peakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

quarn::config::Config pipelineConfig() {
  quarn::config::Config config;
  config.addFromString("[pipeline]\nmax_threads = " + std::to_string(kThreads) + "\n");
  return config;
}

struct Application {
  Application() : application(argc, argv) {
    QThreadPool::globalInstance()->setMaxThreadCount(kThreads);
  }
  int argc = 1;
  char name[16] = "scan_bench";
  char* argv[2] = {name, nullptr};
  QCoreApplication application;
};

void BM_fileTaskBesideFind(benchmark::State& state) {
  Application app;
  const LinkFolder links;
  if (links.count() != kLinks) {
    state.SkipWithError("could not make the hard links");
    return;
  }
  const QStringList filters =
      FileExtensionHelper::dirNameFilter(FileExtensionHelper::Extension::TIF_AND_JPG);
  Clock::duration ours{}, peer{};
  qint64 recorded = 0;
  int calls = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    ScanImagesSummary summary(edition::noEdition());
    summary.addScannedFiles(ScanImagesSummary::collectFiles({QUrl::fromLocalFile(links.path())},
                                                            filters, edition::noEdition()));
    recorded = summary.numberOfImages();
    const auto middle = Clock::now();
    QProcess find;
    find.start("find",
               {links.path(), "-type", "f", "(", "-iname", "*.jpg", "-o", "-iname", "*.jpeg", "-o",
                "-iname", "*.tif", "-o", "-iname", "*.tiff", ")", "-printf", "%s %p\\n"});
    find.waitForFinished(-1);
    benchmark::DoNotOptimize(find.readAllStandardOutput().size());
    peer += Clock::now() - middle;
    ours += middle - start;
    ++calls;
  }
  const double oursMs = std::chrono::duration<double, std::milli>(ours).count() / calls;
  const double peerMs = std::chrono::duration<double, std::milli>(peer).count() / calls;
  state.counters["files"] = static_cast<double>(recorded);
  state.counters["ours_ms"] = oursMs;
  state.counters["find_ms"] = peerMs;
  state.counters["ratio"] = oursMs / peerMs;
  state.counters["peak_rss_mb"] = peakResidentMb();
  state.counters["load_1min"] = quarn::bench::oneMinuteLoad();
}
BENCHMARK(BM_fileTaskBesideFind)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_scanBesideBareIntake(benchmark::State& state) {
  Application app;
  const LinkFolder links;
  if (links.count() != kLinks) {
    state.SkipWithError("could not make the hard links");
    return;
  }
  Clock::duration ours{}, peer{}, fileTask{};
  double maxLateMs = 0.0;
  std::size_t captures = 0;
  int result = -1;
  std::size_t peerCaptures = 0;
  int calls = 0;
  for (auto _ : state) {
    // Ours: the whole scan, with a 10 ms timer on the main thread.
    QElapsedTimer sinceTick;
    QTimer timer;
    timer.setInterval(10);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      maxLateMs = std::max(maxLateMs, double(sinceTick.nsecsElapsed()) / 1e6 - 10.0);
      sinceTick.restart();
    });
    const auto start = Clock::now();
    Clock::time_point scanStart = start;
    QList<QUrl> images;
    {
      MapService mapService{
          quarn::bench::benchSettings()};  // no map view: the circles wait for one
      ProgressService progress;
      NotificationService notices;
      application::mixpanel::testing::MixpanelEventRecorder usageEvents;
      ScanImagesBackend backend(edition::noEdition(), edition::noIdentity(), mapService,
                                quarn::bench::benchSettings(), progress, notices, usageEvents,
                                pipelineConfig(), QString(), nullptr, nullptr, false);
      bool done = false;
      // The scan proper starts with its progress bar, once the file task has ended.
      const QMetaObject::Connection scanStarted =
          QObject::connect(&progress, &ProgressService::requestStartProgress,
                           [&](bool, bool, bool) { scanStart = Clock::now(); });
      QObject::connect(&backend, &ScanImagesBackend::scanningImagesCompleted,
                       [&](application::Result outcome) {
                         done = true;
                         result = static_cast<int>(outcome);
                       });
      sinceTick.start();
      timer.start();
      backend.addFilesOrFolder({QUrl::fromLocalFile(links.path())});
      while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
      timer.stop();
      QObject::disconnect(scanStarted);
      images = backend.scanImagesSummary()->addedImages();
      captures = backend.datasetReport() ? backend.datasetReport()->captures.size() : 0;
    }
    const auto middle = Clock::now();
    // The peer: a pipeline of its own given the same paths.
    {
      quarn::pipeline::Pipeline pipeline(quarn::pipeline::Settings(), pipelineConfig(), "");
      std::vector<std::string> paths;
      paths.reserve(static_cast<std::size_t>(images.size()));
      for (const QUrl& url : images) paths.push_back(url.toLocalFile().toStdString());
      pipeline.addImagePaths(paths, [](float) { return true; });
      peerCaptures = pipeline.getDatasetReport().captures.size();
    }
    ours += middle - scanStart;
    fileTask += scanStart - start;
    peer += Clock::now() - middle;
    ++calls;
  }
  if (captures == 0 || captures != peerCaptures) {
    state.SkipWithError("the scans read no images or differ from the bare intake");
    return;
  }
  const double oursS = std::chrono::duration<double>(ours).count() / calls;
  state.counters["file_task_s"] = std::chrono::duration<double>(fileTask).count() / calls;
  const double peerS = std::chrono::duration<double>(peer).count() / calls;
  state.counters["captures"] = static_cast<double>(captures);
  state.counters["intake_captures"] = static_cast<double>(peerCaptures);
  state.counters["result"] = result;  // 0: SUCCESS
  state.counters["ours_s"] = oursS;
  state.counters["intake_s"] = peerS;
  state.counters["ratio"] = oursS / peerS;
  state.counters["timer_late_max_ms"] = maxLateMs;
  state.counters["peak_rss_mb"] = peakResidentMb();
  state.counters["load_1min"] = quarn::bench::oneMinuteLoad();
}
BENCHMARK(BM_scanBesideBareIntake)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
