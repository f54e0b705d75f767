// The start page over 2,000 stored projects, in one run:
//
// - Dashboard::fillProjectModel (records to cards, group names, data-file
//   checks, sorting, grouping) beside the store's loadProjects plus the same
//   data-file checks done alone, alternating; the target is ratio <= 1.5;
// - a re-sort of the 2,000 cards by each order; target under 5 ms; beside it
//   the whole change of the sort option, which also writes the settings;
// - opening the page on those cards: the main thread's longest stall from
//   loading the QML file to the first frame, and the whole time to it.
//
// The machine's load average at the start of each benchmark is a counter.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cstdlib>

#include "Alternate.h"
#include "BenchFolder.h"
#include "BenchSettings.h"
#include "QuietLog.h"
#include "UiToolkit/theme/Style.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/DataAvailability.h"
#include "domain/core/services/project/ProjectGroups.h"
#include "domain/dashboard/services/Dashboard.h"
#include "domain/dashboard/services/QmlRegistrator.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Layer.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace {

const quarn::bench::QuietLog kQuietLog;
constexpr int kProjects = 2000;

using application::ProjectGroupType;
using application::ProjectSortOption;

// 2,000 projects of one layer each (every tenth without its data file), in
// twelve farms, in the program's own record store.
struct Storage {
  quarn::bench::BenchFolder folder{"dashboard"};
  json_storage::JsonStorage* store =
      new json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON);

  Storage() {
    application::testing::installTestEdition();
    const QString base = QString::fromStdString(folder.path);
    quarn::bench::benchSettings().setStorageFolder(base + "/store");
    quarn::bench::benchSettings().write("Development", "CustomAppLocalDataFolder", base + "/local",
                                        "");
    quarn::bench::benchFolders().init();
    store->openStorage(base + "/DB");
    core::DataStorageManager::instance().setupStorage(store);
    QVector<QUuid> farms;
    for (int f = 0; f < 12; ++f) {
      farms << globalDataService::getOrCreateGlobalPropertyData(store, ProjectGroupType::FARM,
                                                                QString("Farm %1").arg(f), {});
    }
    for (int p = 0; p < kProjects; ++p) {
      data::storage::Layer layer;
      layer.setId(QUuid::createUuid());
      layer.setType(application::LayerType::IMAGE);
      layer.setFileName(QString("map_%1.tif").arg(p));
      store->saveLayer(layer);
      if (p % 10 != 0) {
        QFile file(quarn::bench::benchFolders().dataFolder() + "/" + layer.getFileName());
        file.open(QIODevice::WriteOnly);
      }
      data::storage::Project project;
      project.setId(QUuid::createUuid());
      project.setName(QString("Survey %1").arg((p * 7919) % kProjects));
      project.setFieldSize(1000.0 * p);
      project.setNumberOfAnnotations(p % 30);
      project.addLayer(layer.getId());
      project.setFarm(farms[p % farms.size()]);
      project.metaData().setVersion(20);
      store->saveProject(project);
    }
  }
  ~Storage() { core::DataStorageManager::instance().releaseStorage(); }
};

struct Program {
  int argc = 1;
  char name[16] = "dashboard_bench";
  char* argv[2] = {name, nullptr};
  QGuiApplication application{argc, argv};
  Storage storage;
  LocalizationService localization{application::testing::testEditionName()};
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  Dashboard dashboard{localization,
                      quarn::bench::benchSettings(),
                      core::DataStorageManager::instance(),
                      notices,
                      usageEvents,
                      Product::instance()->capabilities(),
                      nullptr};

  Program() {
    QQuickStyle::setStyle("Material");
    style::registerQmlTypes();
    dashboard::QmlRegistrator().registerTypes();
    dashboard.initializeDashboardBackend();
  }
};

Program& program() {
  static Program* p = new Program;  // lives until exit: Qt's objects go with the process
  return *p;
}

double loadAverage() {
  double load[1] = {0};
  return ::getloadavg(load, 1) == 1 ? load[0] : -1;
}

void BM_fillProjectModel(benchmark::State& state) {
  Program& p = program();
  state.counters["load_avg_1m"] = loadAverage();
  int cards = 0;
  quarn::bench::alternate(
      state, 5,
      [&](int) {
        p.dashboard.fillProjectModel();
        cards = p.dashboard.dashboardBackend()->projects().size();
      },
      [&](int) {
        const auto store = core::DataStorageManager::instance().storage();
        int unavailable = 0;
        for (const auto& record : store->loadProjects()) {
          unavailable += projectService::hasUnavailableDataItems(
              quarn::bench::benchFolders().dataFolder(), store.get(),
              record->getId().toString(QUuid::WithoutBraces));
        }
        benchmark::DoNotOptimize(unavailable);
      });
  // Released cards go with the event loop's deferred deletions.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  state.counters["cards"] = cards;
  if (cards != kProjects) state.SkipWithError("cards missing");
}
BENCHMARK(BM_fillProjectModel)->Iterations(1)->Unit(benchmark::kMillisecond);

// The re-sort itself, as a card's rename or a new option runs it, and the
// whole change of the sort option, which also writes the settings store.
void BM_resortCards(benchmark::State& state) {
  Program& p = program();
  state.counters["load_avg_1m"] = loadAverage();
  DashboardBackend* backend = p.dashboard.dashboardBackend();
  double slowestSortMs = 0, slowestChangeMs = 0, sortMs = 0;
  int sorts = 0;
  const auto msSince = [](std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  for (auto _ : state) {
    for (ProjectSortOption option : {ProjectSortOption::NAME_REVERSE, ProjectSortOption::DATE,
                                     ProjectSortOption::DATE_REVERSE, ProjectSortOption::NAME}) {
      auto start = std::chrono::steady_clock::now();
      backend->projectsModel()->sortItems(option);
      const double ms = msSince(start);
      slowestSortMs = std::max(slowestSortMs, ms);
      sortMs += ms;
      ++sorts;
      start = std::chrono::steady_clock::now();
      backend->setProjectSortOption(option);
      slowestChangeMs = std::max(slowestChangeMs, msSince(start));
    }
  }
  state.counters["slowest_resort_ms"] = slowestSortMs;
  state.counters["mean_resort_ms"] = sortMs / sorts;
  state.counters["slowest_option_change_ms"] = slowestChangeMs;
}
BENCHMARK(BM_resortCards)->Iterations(5)->Unit(benchmark::kMillisecond);

// A timer that should fire every millisecond measures how long the main
// thread went without turning its event loop.
void BM_openPage(benchmark::State& state) {
  Program& p = program();
  state.counters["load_avg_1m"] = loadAverage();
  double longestStallMs = 0, firstFrameMs = 0;
  for (auto _ : state) {
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("shownDashboard", &p.dashboard);
    QElapsedTimer sinceTick, sinceStart;
    double longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
      sinceTick.restart();
    });
    sinceStart.start();
    sinceTick.start();
    ticker.start();
    engine.loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 1280; height: 800; visible: true
          Loader {
            anchors.fill: parent
            source: "qrc:/qml/Dashboard/Dashboard.qml"
            onLoaded: item.dashboard = shownDashboard
          }
        })");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (window == nullptr) {
      state.SkipWithError("the page did not load");
      return;
    }
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    while (!swapped && sinceStart.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    firstFrameMs = double(sinceStart.nsecsElapsed()) / 1e6;
    longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
    longestStallMs = longest;
    ticker.stop();
  }
  state.counters["first_frame_ms"] = firstFrameMs;
  state.counters["longest_stall_ms"] = longestStallMs;
}
BENCHMARK(BM_openPage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
