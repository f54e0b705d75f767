// The agriculture edition's resident memory over a session of its journeys, in its real
// window, in process on the journey programs' set-up (JourneyApplication.h): signed in and the
// stored survey opened once (the base), then rounds of a walk through the survey (its layers
// shown in turn, the map zoomed in and out, the comparison and the export pages) and of a new
// project made from the Brighton flight's images, each project closed again. The counters:
// - base_MB: resident after the first project opened;
// - walked_MB / walked_ratio: after the last round, its project still open;
// - closed_MB / closed_ratio: once that project is closed too, back on the start page;
// - each_round_MB: what one round leaves behind on average, closed (growth per round), and of
//   it each_walk_MB and each_run_MB: what a walk and a run leave once their project is closed;
// - gdal_cache_MB (of gdal_cache_max_MB): what GDAL's block cache holds at the end.
// Every figure is taken once the allocator handed its free memory back, so that it counts what
// the application holds. Target: both ratios within 1.5. Needs an X server: run it under
// `xvfb-run -a`.

#include <benchmark/benchmark.h>
#include <gdal.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>

#include "Common/utils/System.h"
#include "ForkedRun.h"
#include "domain/core/entities/Project.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "presentation/tests/InProcessApplication.h"
#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::facade;
using presentation::testing::journey;
using presentation::testing::noticeTitle;

constexpr int kRunTimeoutMs = 600000;

// Resident memory once the allocator has handed back what it keeps free, and the work that
// opening or closing started has settled.
double residentMb() {
  waitUntil([] { return !facade()->busyStateController()->isBusy(); }, 60000);
  QTest::qWait(500);  // deferred deletions and the last frames
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  quarn::system::releaseFreeMemoryToSystem();
  return static_cast<double>(quarn::bench::statusKb("VmRSS")) / 1024.0;
}

// Turns the mouse wheel over the middle of the map, `steps` notches (negative: out).
void zoom(Journey& j, int steps) {
  QQuickItem* map = j.named(QStringLiteral("leftMap"));
  if (map == nullptr) return;
  const QPointF at = map->mapToScene(QPointF(map->width() / 2, map->height() / 2));
  for (int i = 0; i < std::abs(steps); ++i) {
    QWheelEvent wheel(at, j.window()->mapToGlobal(at.toPoint()), QPoint(),
                      QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(j.window(), &wheel);
    QTest::qWait(150);
  }
}

// Chooses `layer` in the layers pop-up.
void show(Journey& j, const QString& layer) {
  if (!j.clickNamed(QStringLiteral("layersButton")) || !j.waitForNamed(QStringLiteral("layerList"))) {
    return;
  }
  j.clickText(layer);
  // The button closes what it opened (an Escape that came after the pop-up had gone would
  // leave the project).
  if (!waitUntil([&j] { return j.named(QStringLiteral("layerList")) == nullptr; }, 1000)) {
    j.clickNamed(QStringLiteral("layersButton"));
  }
  waitUntil([&j] { return j.named(QStringLiteral("layerList")) == nullptr; }, 3000);
  waitUntil([] { return !facade()->busyStateController()->isBusy(); }, 60000);
}

// Back in the DEFAULT state of the project; Escape there would leave it.
void leaveTheMode(Journey& j) {
  for (int i = 0; i < 3 && presentation::testing::state() != QLatin1String("DEFAULT"); ++i) {
    j.press(Qt::Key_Escape);
    waitUntil([] { return presentation::testing::state() == QLatin1String("DEFAULT"); }, 3000);
  }
}

// Opens the export menu's `entry` and leaves the export again.
void visitExportPage(Journey& j, const QString& entry) {
  if (!j.clickNamed(QStringLiteral("exportButton")) || !j.clickNamed(entry)) return;
  QTest::qWait(300);
  j.step(QStringLiteral("walk-") + entry);
  leaveTheMode(j);
}

// The stored survey opened, walked through and left open.
bool walkTheSurvey(Journey& j) {
  presentation::testing::openSurvey(j);
  if (::testing::Test::HasFatalFailure()) return false;
  for (const QString& layer : {presentation::testing::kElevationName,
                               presentation::testing::kOrthomosaicName}) {
    show(j, layer);
    zoom(j, 4);
    zoom(j, -4);
    j.step(QStringLiteral("walk-") + layer);
  }
  if (j.clickNamed(QStringLiteral("compareButton"))) {
    QTest::qWait(1000);
    j.step("walk-compare");
    leaveTheMode(j);
  }
  for (const char* entry : {"exportMenuLayers", "exportMenuCsv", "exportMenuSnapshot",
                            "exportMenuPdf"}) {
    visitExportPage(j, QString::fromLatin1(entry));
  }
  const bool open = j.named(QStringLiteral("projectView")) != nullptr;
  if (!open) ADD_FAILURE() << "the walk left the survey, in " << presentation::testing::state().toStdString();
  return open;
}

// A new project made from the flight's images, processed to its layers and left open.
bool processTheFlight(Journey& j) {
  presentation::testing::createAProject(j);
  presentation::testing::chooseInTheFileChooser(j, QStringLiteral("importFolderButton"),
                                                presentation::testing::flightImages());
  if (::testing::Test::HasFatalFailure()) return false;
  if (!waitUntil(
          [&j] {
            QQuickItem* start = j.named(QStringLiteral("startProcessingButton"));
            return start != nullptr && start->isEnabled();
          },
          120000)) {
    return false;
  }
  if (QQuickItem* options = j.named(QStringLiteral("processingSettingsDialog"))) {
    desktop::testing::clickOn(
        desktop::testing::findShownNamed(options, QStringLiteral("applyButton")));
    waitUntil([&j] { return j.named(QStringLiteral("processingSettingsDialog")) == nullptr; },
              3000);
  }
  const int fallBacksBefore = presentation::testing::cpuFallBacksInTheLogs();
  if (!j.clickNamed(QStringLiteral("startProcessingButton"))) return false;
  Project* project = facade()->currentProject();
  const bool ended = waitUntil(
      [&j, project] {
        if (QQuickItem* warnings = j.named(QStringLiteral("scanImagesWarningsDialog"))) {
          desktop::testing::clickOn(
              desktop::testing::findShownNamed(warnings, QStringLiteral("warningsProcess")));
        }
        return project->numLayers() == 2 && !project->isProcessing() &&
               !facade()->busyStateController()->isBusy();
      },
      kRunTimeoutMs);
  presentation::testing::answerTheCpuFallbackNotice(j, fallBacksBefore);
  return ended && noticeTitle().isEmpty();
}

void BM_agricultureSession(benchmark::State& state) {
  const int rounds = static_cast<int>(state.range(0));
  Journey& j = journey();
  for (auto _ : state) {
    presentation::testing::openSurvey(j);
    const double base = residentMb();
    presentation::testing::backToTheStartPage(j);
    const double firstClosed = residentMb();
    double walked = 0.0;
    double afterRuns = firstClosed;  // closed, after the last run
    double walksGrew = 0.0;          // closed after a walk, against closed before it
    double runsGrew = 0.0;
    for (int round = 0; round < rounds; ++round) {
      if (!walkTheSurvey(j)) {
        state.SkipWithError("the walk through the survey failed");
        return;
      }
      presentation::testing::backToTheStartPage(j);
      const double afterWalk = residentMb();
      walksGrew += afterWalk - afterRuns;
      if (!processTheFlight(j)) {
        state.SkipWithError("the flight's run failed");
        return;
      }
      if (round + 1 == rounds) walked = residentMb();
      presentation::testing::backToTheStartPage(j);
      afterRuns = residentMb();
      runsGrew += afterRuns - afterWalk;
    }
    const double closed = afterRuns;
    state.counters["base_MB"] = base;
    state.counters["walked_MB"] = walked;
    state.counters["walked_ratio"] = walked / base;
    state.counters["closed_MB"] = closed;
    state.counters["closed_ratio"] = closed / base;
    state.counters["each_round_MB"] = (closed - firstClosed) / rounds;
    state.counters["each_walk_MB"] = walksGrew / rounds;
    state.counters["each_run_MB"] = runsGrew / rounds;
    // GDAL's block cache, which keeps blocks of rasters read up to its limit: part of what stays.
    state.counters["gdal_cache_MB"] = static_cast<double>(GDALGetCacheUsed64()) / (1 << 20);
    state.counters["gdal_cache_max_MB"] = static_cast<double>(GDALGetCacheMax64()) / (1 << 20);
  }
}
BENCHMARK(BM_agricultureSession)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);

// The journey set-up runs its steps as test cases inside the application's event loop: signing
// in, the benchmark, and the quit.
class ProjectMemory : public presentation::testing::JourneyTest {};

TEST_F(ProjectMemory, a1_signsIn) {
  ASSERT_FALSE(presentation::testing::flightImages().isEmpty());
  presentation::testing::signIn(journey());
}

TEST_F(ProjectMemory, a2_measures) { benchmark::RunSpecifiedBenchmarks(); }

TEST_F(ProjectMemory, b1_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  return presentation::testing::runJourneyProgram(argc, argv, "project-memory", true);
}
