// The 18 Brighton frames processed in the emergency-response edition's real window, in process
// on the journey programs' set-up (JourneyApplication.h), beside the map_from_images program on
// the same images, in turns in the same run, both with threads from the machine and a
// 50-megapixel cap: map_from_images has it by default, the window once "Maximum total
// megapixels" (off by default in this edition) is ticked in the processing options; without it
// the window composes the flight at full resolution, 1.8 times the pixels. map_from_images is
// given the window's other defaults where the two differ (the pipeline's 4,096-pixel tiles, where
// the program composes 2,048-pixel ones; occlusion holes filled), so that both make the same
// maps;
// - the window's time from the click on "Start processing" in the scan's summary to both new
//   layers listed and the progress bar full (the run, the layers' loading and their overviews),
//   beside map_from_images' whole time (its scan and overviews included); the window's scan
//   happened before the click, while the user read the summary. The full bar stays on screen
//   for a second more by design, with the work done: that second is not counted;
// - the longest the main thread was held during the window's run: how late a 10 ms timer on it
//   came (MainThreadTicks.h); beside it the longest within the first two seconds from the click,
//   of the first run (whose window draws the run's items for the first time) and of the later
//   ones, so that a one-off cost of the first run's first frames shows apart from the frames of
//   the rest of the run.
// The one-minute load average before each pair stands beside the figures. Targets: within 1.2x
// of map_from_images; no stall over 50 ms. Needs an X server: run it under `xvfb-run -a`.

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <QQmlPropertyMap>
#include <QQuickItem>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/utils/testing/RunProgram.h"
#include "MainThreadTicks.h"
#include "ProcessFigures.h"
#include "domain/core/entities/Project.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/progress/ProgressBackend.h"
#include "domain/import/ProcessingService.h"
#include "domain/import/ProcessingSettings.h"
#include "domain/import/ScanImagesBackend.h"
#include "presentation/tests/InProcessApplication.h"
#include "presentation/tests/JourneyApplication.h"

namespace {

using Clock = std::chrono::steady_clock;
using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::facade;
using presentation::testing::journey;
using quarn::bench::median;
using quarn::bench::oneMinuteLoad;

const std::string kPeerOutput = std::string(QUARN_BENCH_WORK_DIR) + "/window-processing-peer";
constexpr int kRunTimeoutMs = 600000;

struct WindowFigures {
  double runS = 0.0;
  double maxTimerLateMs = 0.0;
  double clickTimerLateMs = 0.0;
  bool succeeded = false;
};

constexpr double kAfterTheClickS = 2.0;

// From the start page: a new project, the flight's folder chosen, its summary read; then the
// run from the click on "Start processing" to its layers, measured.
WindowFigures processInTheWindow() {
  Journey& j = journey();
  WindowFigures figures;
  presentation::testing::backToTheStartPage(j);
  presentation::testing::createAProject(j);
  presentation::testing::chooseInTheFileChooser(j, QStringLiteral("importFolderButton"),
                                                presentation::testing::flightImages());
  if (::testing::Test::HasFatalFailure()) return figures;
  if (!waitUntil(
          [&j] {
            QQuickItem* start = j.named(QStringLiteral("startProcessingButton"));
            return start != nullptr && start->isEnabled();
          },
          120000)) {
    return figures;
  }
  // The options the scan may have opened by itself, else those of the summary's settings button.
  QQuickItem* options = j.named(QStringLiteral("processingSettingsDialog"));
  if (options == nullptr && j.clickNamed(QStringLiteral("processingSettingsButton")) &&
      j.waitForNamed(QStringLiteral("processingSettingsDialog"), 5000)) {
    options = j.named(QStringLiteral("processingSettingsDialog"));
  }
  if (options == nullptr) {
    ADD_FAILURE() << "no processing options to set the megapixel cap in";
    return figures;
  }
  QQuickItem* cap = desktop::testing::findShownNamed(options, QStringLiteral("maxSizeRowCheck"));
  if (cap != nullptr && !cap->property("checked").toBool()) desktop::testing::clickOn(cap);
  desktop::testing::clickOn(
      desktop::testing::findShownNamed(options, QStringLiteral("applyButton")));
  waitUntil([&j] { return j.named(QStringLiteral("processingSettingsDialog")) == nullptr; }, 3000);
  Project* project = facade()->currentProject();
  const auto* service = qobject_cast<ProcessingService*>(
      project->customProperties()->value(QStringLiteral("processing")).value<QObject*>());
  const ProcessingSettings* chosen = service && service->scanImagesBackend()
                                         ? service->scanImagesBackend()->processingSettings()
                                         : nullptr;
  if (chosen == nullptr || !chosen->enableOrthoMaxSizeMPixels() ||
      chosen->orthoMaxSizeMPixels() != 50.0) {
    ADD_FAILURE() << "the megapixel cap is not on at 50";
    return figures;
  }
  // The finished scan's bar leaves the screen first, so that the one watched is the run's.
  waitUntil([] { return !facade()->progressBackend()->isVisible(); }, 5000);

  quarn::bench::MainThreadTicks ticks;
  ticks.start();
  const Clock::time_point start = Clock::now();
  if (!j.clickNamed(QStringLiteral("startProcessingButton"))) return figures;
  bool clickTaken = false;
  const bool ended = waitUntil(
      [&j, project, &ticks, &figures, &clickTaken, start] {
        if (!clickTaken &&
            std::chrono::duration<double>(Clock::now() - start).count() >= kAfterTheClickS) {
          figures.clickTimerLateMs = ticks.maxLateMs();
          clickTaken = true;
        }
        if (QQuickItem* warnings = j.named(QStringLiteral("scanImagesWarningsDialog"))) {
          desktop::testing::clickOn(
              desktop::testing::findShownNamed(warnings, QStringLiteral("warningsProcess")));
        }
        const ProgressBackend* bar = facade()->progressBackend();
        return project->numLayers() == 2 && !project->isProcessing() &&
               (!bar->isVisible() || bar->value() >= 1.0F) &&
               !facade()->busyStateController()->isBusy();
      },
      kRunTimeoutMs);
  figures.runS = std::chrono::duration<double>(Clock::now() - start).count();
  figures.maxTimerLateMs = ticks.maxLateMs();
  if (!clickTaken) figures.clickTimerLateMs = figures.maxTimerLateMs;
  figures.succeeded = ended && presentation::testing::noticeTitle().isEmpty();
  j.step("processed");
  return figures;
}

struct PeerFigures {
  double wallS = 0.0;
  double peakMb = 0.0;
  bool succeeded = false;
};

PeerFigures mapFromImages() {
  std::error_code ignored;
  std::filesystem::remove_all(kPeerOutput, ignored);
  static const QString configuration =
      presentation::testing::mapFromImagesAsTheWindow(QStringLiteral(QUARN_BENCH_WORK_DIR), true);
  const Clock::time_point start = Clock::now();
  const quarn::testing::ProgramResult run = quarn::testing::runProgram(
      {QUARN_MAP_FROM_IMAGES_PROGRAM, presentation::testing::flightImages().toStdString(),
       kPeerOutput, "--config", configuration.toStdString(), "--overwrite"});
  PeerFigures figures;
  figures.wallS = std::chrono::duration<double>(Clock::now() - start).count();
  figures.peakMb = static_cast<double>(run.peakRssKb) / 1024.0;
  figures.succeeded = run.succeeded();
  std::filesystem::remove_all(kPeerOutput, ignored);
  return figures;
}

// The window and map_from_images in turns, `pairs` times; the counters are the medians, the
// stall the longest of all runs.
void BM_windowAgainstMapFromImages(benchmark::State& state) {
  const int pairs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<double> ours, peer, peerMb, loads;
    double longestStallMs = 0.0;
    double firstClickStallMs = 0.0;
    double laterClickStallMs = 0.0;
    for (int i = 0; i < pairs; ++i) {
      loads.push_back(oneMinuteLoad());
      const WindowFigures run = processInTheWindow();
      const PeerFigures mapping = mapFromImages();
      if (!run.succeeded || !mapping.succeeded) {
        state.SkipWithError(run.succeeded ? "map_from_images failed" : "the window's run failed");
        return;
      }
      ours.push_back(run.runS);
      peer.push_back(mapping.wallS);
      peerMb.push_back(mapping.peakMb);
      longestStallMs = std::max(longestStallMs, run.maxTimerLateMs);
      if (i == 0) {
        firstClickStallMs = run.clickTimerLateMs;
      } else {
        laterClickStallMs = std::max(laterClickStallMs, run.clickTimerLateMs);
      }
    }
    state.counters["load"] = median(loads);
    state.counters["window_s"] = median(ours);
    state.counters["map_from_images_s"] = median(peer);
    state.counters["ratio"] = median(ours) / median(peer);
    state.counters["map_from_images_peakRssMB"] = median(peerMb);
    state.counters["max_timer_late_ms"] = longestStallMs;
    state.counters["first_click_timer_late_ms"] = firstClickStallMs;
    state.counters["later_click_timer_late_ms"] = laterClickStallMs;
  }
}
BENCHMARK(BM_windowAgainstMapFromImages)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

// The journey set-up runs its steps as test cases inside the application's event loop: signing
// in, the benchmark, and the quit.
class WindowProcessing : public presentation::testing::JourneyTest {};

TEST_F(WindowProcessing, a1_signsIn) {
  ASSERT_FALSE(presentation::testing::flightImages().isEmpty());
  presentation::testing::signIn(journey());
}

TEST_F(WindowProcessing, a2_measures) { benchmark::RunSpecifiedBenchmarks(); }

TEST_F(WindowProcessing, b1_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  return presentation::testing::runJourneyProgram(argc, argv, "window-processing", false);
}
