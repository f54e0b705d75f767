// Opening a stored project of 50 image layers whose side files are ready
// (a first opening made them): the time from projectService::loadProject
// until the project reaches its callback, call by call in turns with
// gdalinfo run over the same 50 rasters one after another, which reads
// what the layers need of their files. While a project loads, a timer of
// the main thread measures the longest time the event loop was held up
// (stall_ms, to stay within 50 ms). A second run renames a layer of the
// open project on the main thread, the layer record and the project record
// stored each time (rename_ms, to stay under 5 ms).
//
// The program's home and XDG folders are a temporary folder of its own
// (Desktop::isolatedUserFolders); the storage folder and the record store
// are bench folders.

#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "Alternate.h"
#include "BenchFolder.h"
#include "BenchSettings.h"
#include "Common/utils/Log.h"
#include "Common/utils/testing/RunProgram.h"
#include "ProcessFigures.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/core/services/project/ProjectLoader.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace {

constexpr int kLayers = 50;
constexpr int kSide = 1024;

// A 1024 x 1024 three-band byte raster of 5 cm pixels in UTM 15N, with
// noise so that it compresses like imagery.
bool writeRaster(const std::string& path, int index) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDatasetUniquePtr dataset(driver->Create(path.c_str(), kSide, kSide, 3, GDT_Byte, nullptr));
  if (!dataset) return false;
  OGRSpatialReference srs;
  srs.importFromEPSG(32615);
  dataset->SetSpatialRef(&srs);
  std::array<double, 6> transform = {500000.0 + 60.0 * index, 0.05, 0.0, 4500000.0, 0.0, -0.05};
  dataset->SetGeoTransform(transform.data());
  std::mt19937 random(static_cast<unsigned>(index));
  std::vector<unsigned char> pixels(static_cast<std::size_t>(kSide) * kSide);
  for (int band = 1; band <= 3; ++band) {
    for (auto& pixel : pixels) pixel = static_cast<unsigned char>(random() % 256);
    if (dataset->GetRasterBand(band)->RasterIO(GF_Write, 0, 0, kSide, kSide, pixels.data(), kSide,
                                               kSide, GDT_Byte, 0, 0, nullptr) != CE_None) {
      return false;
    }
  }
  return true;
}

struct StoredProject {
  quarn::bench::BenchFolder folder{"projectopening"};
  MapService mapService{quarn::bench::benchSettings()};
  OverlayController overlayController;
  LayerService layers;
  ProgressService progress;
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  ProjectDependencies dependencies;
  QString projectId;
  std::vector<std::string> rasters;
  bool ready = false;

  StoredProject() {
    GDALAllRegister();
    quarn::bench::benchSettings().setStorageFolder(QString::fromStdString(folder.path));
    if (!quarn::bench::benchFolders().init()) return;
    auto* store = new json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON);
    core::DataStorageManager::instance().setupStorage(store);
    if (!store->openStorage(QString::fromStdString(folder.path) + "/DB")) return;
    data::storage::Project project;
    project.setId(QUuid::createUuid());
    project.setName("Survey");
    project.metaData().setVersion(20);
    for (int i = 0; i < kLayers; ++i) {
      const QString name = QString("img_%1.tif").arg(i);
      rasters.push_back((quarn::bench::benchFolders().dataFolder() + name).toStdString());
      if (!writeRaster(rasters.back(), i)) return;
      data::storage::Layer layer;
      layer.setId(QUuid::createUuid());
      layer.setName(QString("Layer %1").arg(i));
      layer.setFileName(name);
      layer.setType(application::LayerType::IMAGE);
      layer.setImageLayerType(application::ImageLayerType::ORTHOMOSAIC);
      if (!store->saveLayer(layer)) return;
      project.addLayer(layer.getId());
    }
    if (!store->saveProject(project)) return;
    projectId = project.getId().toString(QUuid::WithoutBraces);
    dependencies.mapService = &mapService;
    dependencies.settings = &quarn::bench::benchSettings();
    dependencies.storage = &core::DataStorageManager::instance();
    dependencies.layers = &layers;
    dependencies.progress = &progress;
    dependencies.notices = &notices;
    dependencies.usageEvents = &usageEvents;
    dependencies.overlayController = &overlayController;
    ready = true;
  }

  // Opens the project and waits for it; the longest gap between two turns
  // of the main thread's 1 ms timer meanwhile goes to `stallMs`.
  std::unique_ptr<Project> open(double& stallMs) {
    Project* delivered = nullptr;
    bool done = false;
    QElapsedTimer sinceTick;
    qint64 longestNs = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      longestNs = std::max(longestNs, sinceTick.nsecsElapsed());
      sinceTick.restart();
    });
    QObject context;
    sinceTick.start();
    ticker.start();
    projectService::loadProject(projectId, application::ProjectState::DEFAULT, dependencies,
                                &context, [&](Project* project) {
                                  delivered = project;
                                  done = true;
                                });
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    longestNs = std::max(longestNs, sinceTick.nsecsElapsed());
    ticker.stop();
    stallMs = std::max(0.0, static_cast<double>(longestNs) * 1e-6 - 1.0);
    return std::unique_ptr<Project>(delivered);
  }
};

StoredProject& storedProject() {
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  if (!Product::instance()) application::testing::installTestEdition();
  static int argc = 1;
  static char name[] = "projectopening_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  static StoredProject stored;
  return stored;
}

void BM_openStoredProjectBesideGdalinfo(benchmark::State& state) {
  StoredProject& stored = storedProject();
  if (!stored.ready) {
    state.SkipWithError("the stored project could not be made");
    return;
  }
  double stallMs = 0.0;
  {
    // A first opening makes the side files; the project stays open until
    // the work it started in the background has ended, which closing would
    // cancel.
    std::unique_ptr<Project> first = stored.open(stallMs);
    do {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    } while (!QThreadPool::globalInstance()->waitForDone(50));
    QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  double longestStallMs = 0.0;
  int layers = 0;
  quarn::bench::alternate(
      state, 3,
      [&](int) {
        std::unique_ptr<Project> project = stored.open(stallMs);
        longestStallMs = std::max(longestStallMs, stallMs);
        layers = project ? project->numAvailableImageLayers() : 0;
        project.reset();
        QCoreApplication::processEvents();
      },
      [&](int) {
        for (const std::string& raster : stored.rasters) {
          if (!quarn::testing::runProgram({"gdalinfo", raster}).succeeded()) {
            state.SkipWithError("gdalinfo failed");
          }
        }
      });
  if (layers != kLayers) state.SkipWithError("not every layer opened");
  state.counters["stall_ms"] = longestStallMs;
  state.counters["layers"] = kLayers;
  state.counters["load_1min"] = quarn::bench::oneMinuteLoad();
}
BENCHMARK(BM_openStoredProjectBesideGdalinfo)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_renameLayerOnTheMainThread(benchmark::State& state) {
  StoredProject& stored = storedProject();
  if (!stored.ready) {
    state.SkipWithError("the stored project could not be made");
    return;
  }
  double stallMs = 0.0;
  std::unique_ptr<Project> project = stored.open(stallMs);
  if (!project || project->numLayers() != kLayers) {
    state.SkipWithError("the project did not open");
    return;
  }
  const QUuid id = project->layersModel()->find(0);
  int renames = 0;
  double totalMs = 0.0;
  double longestMs = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool renamed = project->renameItem(id, QString("Layer renamed %1").arg(renames++));
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    totalMs += ms;
    longestMs = std::max(longestMs, ms);
    if (!renamed) state.SkipWithError("the rename was refused");
    QCoreApplication::processEvents();
  }
  state.counters["rename_ms"] = renames > 0 ? totalMs / renames : 0.0;
  state.counters["longest_ms"] = longestMs;
  state.counters["load_1min"] = quarn::bench::oneMinuteLoad();
}
BENCHMARK(BM_renameLayerOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
