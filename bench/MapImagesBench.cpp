// Map images of an open project, in the same run as GDAL:
// - 200 scripted view changes (pans of 3 to 30 % of the view, zooms across
//   and within power-of-two levels) of a 1920 x 1080 map over a 20,000 x
//   20,000 RGBA orthomosaic with its overviews, handled by the map-image
//   update service: the time from the view change to the image in the image
//   manager (a refit only when no read is needed), p50 and p99, beside GDAL
//   reading the same windows into the same output sizes directly; the
//   longest the view-change handler held the main thread; the reads in
//   flight at once; and the peak resident growth against the enlarged window's
//   RGBA size;
// - the readiness of the size estimator on 10 layers with overviews.
// The rasters are written at run time in a folder removed at the end.

#include <benchmark/benchmark.h>

#include <gdal_priv.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGeoRectangle>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchSettings.h"
#include "Common/imageio/include/imageio/OverviewsManager.h"
#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "QuietLog.h"
#include "TiledRaster.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/helpers/filesize/FileSizeEstimator.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/mapimage/MapImageUpdateService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Layer.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace {

using Clock = std::chrono::steady_clock;
using application::MapPosition;

const quarn::bench::QuietLog kQuietLog;

constexpr int kLayerSide = 20000;
constexpr int kViewWidthPx = 1920;
constexpr int kViewHeightPx = 1080;
constexpr int kViewChanges = 200;
constexpr int kEstimatedLayers = 10;
constexpr int kEstimatedSide = 4000;
constexpr int kWaitMs = 60000;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(std::ceil(fraction * double(values.size()))) - 1;
  return values[std::min(index, values.size() - 1)];
}

bool withOverviews(const std::string& path, int side) {
  std::vector<std::string> command{"gdaladdo", "-q", "-r", "average", path};
  for (const int factor : quarn::imageio::overviewDecimationFactors(side, side))
    command.push_back(std::to_string(factor));
  return quarn::testing::runProgram(command).succeeded();
}

// An RGBA orthomosaic of 5 cm pixels in UTM 32N with its overview pyramid.
bool writeOrthomosaic(const std::string& path, int side) {
  const bool written = quarn::bench::writeTiledRaster(
      path, {side, 4, GDT_Byte, 25832, 0.05}, [](unsigned char* data, int top, int rows, int cols) {
        for (int r = 0; r < rows; ++r) {
          for (int c = 0; c < cols; ++c) {
            unsigned char* pixel = data + (std::size_t(r) * cols + c) * 4;
            const int y = top + r;
            pixel[0] = static_cast<unsigned char>((c / 3 + y) & 255);
            pixel[1] = static_cast<unsigned char>((c ^ y) & 255);
            pixel[2] = static_cast<unsigned char>((c + y / 5) & 255);
            pixel[3] = 255;
          }
        }
      });
  return written && withOverviews(path, side);
}

// An open project in a storage folder of the bench, with the application
// services it is given.
struct OpenProject {
  quarn::bench::BenchFolder folder{"mapimages_bench"};
  MapService mapService{quarn::bench::benchSettings()};
  OverlayController overlayController;
  BusyStateController busy{0, nullptr};
  LayerService layers;
  ProgressService progress;
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  std::unique_ptr<Project> project;

  OpenProject() {
    GDALAllRegister();
    lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 50; });
    quarn::bench::benchSettings().setStorageFolder(QString::fromStdString(folder.path));
    if (!quarn::bench::benchFolders().init()) return;
    auto* store = new json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON);
    core::DataStorageManager::instance().setupStorage(store);
    if (!store->openStorage(QString::fromStdString(folder.path) + "/DB")) return;
    ProjectDependencies dependencies;
    dependencies.mapService = &mapService;
    dependencies.settings = &quarn::bench::benchSettings();
    dependencies.storage = &core::DataStorageManager::instance();
    dependencies.layers = &layers;
    dependencies.progress = &progress;
    dependencies.notices = &notices;
    dependencies.usageEvents = &usageEvents;
    dependencies.overlayController = &overlayController;
    dependencies.busyStateController = &busy;
    project.reset(ProjectFactory::generate(QUuid::createUuid(), "Survey", dependencies));
  }
  ~OpenProject() {
    project.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::DataStorageManager::instance().releaseStorage();
    lowDiskSpaceChecker::setFreeSpaceSource({});
  }
  // A layer over `file` of the Data folder; null when it cannot be loaded.
  ImageLayerItem* addLayer(const QString& file) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName(file);
    record.setFileName(file);
    record.setType(application::LayerType::IMAGE);
    auto* item = new ImageLayerItem(record, application::ImageLayerType::ORTHOMOSAIC,
                                    project->imageManager(), project->capabilities(), nullptr);
    if (!project->imageManager()->addGeoTiffImage(
            item->id(), quarn::bench::benchFolders().dataFolder() + file) ||
        !item->populateImageLayerItem(*item->getGeoTiffImage(), {})) {
      delete item;
      return nullptr;
    }
    project->insertLayerIntoModel(item);
    return item;
  }
};

// The application of the run; each benchmark opens a project of its own,
// closed before the program's own static objects go.
void startApplication() {
  if (!Product::instance()) application::testing::installTestEdition();
  static int argc = 1;
  static char name[] = "mapimages_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

// The region of a 1920 x 1080 map view at `zoom` around `center`, on
// 256-pixel web-mercator tiles.
QGeoRectangle view(const QGeoCoordinate& center, double zoom) {
  const double degreesPerPx = 360.0 / (256.0 * std::pow(2.0, zoom));
  const double halfWidth = kViewWidthPx / 2.0 * degreesPerPx;
  const double halfHeight =
      kViewHeightPx / 2.0 * degreesPerPx * std::cos(center.latitude() * M_PI / 180.0);
  return QGeoRectangle(
      QGeoCoordinate(center.latitude() + halfHeight, center.longitude() - halfWidth),
      QGeoCoordinate(center.latitude() - halfHeight, center.longitude() + halfWidth));
}

// GDAL's own read of the window into the same output size, all four bands.
bool gdalRead(GDALDataset& dataset, const GeoTiffImage::ReadInfo& window) {
  const int outWidth = std::max(1, int(window.width / window.scaleFactor));
  const int outHeight = std::max(1, int(window.height / window.scaleFactor));
  std::vector<unsigned char> pixels(std::size_t(outWidth) * outHeight * 4);
  return dataset.RasterIO(GF_Read, int(window.left), int(window.top), int(window.width),
                          int(window.height), pixels.data(), outWidth, outHeight, GDT_Byte, 4,
                          nullptr, 4, 4 * outWidth, 1, nullptr) == CE_None;
}

void BM_viewChangesBesideGdal(benchmark::State& state) {
  startApplication();
  OpenProject open;
  const QString file = "layer.tif";
  const std::string path = (quarn::bench::benchFolders().dataFolder() + file).toStdString();
  if (!open.project || !writeOrthomosaic(path, kLayerSide)) {
    state.SkipWithError("no project or raster");
    return;
  }
  ImageLayerItem* layer = open.addLayer(file);
  if (!layer) {
    state.SkipWithError("layer not loaded");
    return;
  }
  open.project->setSelectedLayer(layer->id(), MapPosition::LEFT);
  core::services::MapImageUpdateService updates;
  updates.setProject(open.project.get());
  updates.setMapService(&open.mapService);
  updates.setBusyStateController(&open.busy);
  DynamicMapImageRequester* requester = updates.leftDynamicMapImageRequester();
  const std::shared_ptr<GeoTiffImage> image = layer->getGeoTiffImage();
  GDALDatasetUniquePtr peerDataset(
      GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  MapImageData* mapImage = layer->mapImageData();
  int installed = 0;
  QEventLoop* waitingLoop = nullptr;  // quit once the view change has settled
  QObject::connect(mapImage, &MapImageData::imageSourceChanged, [&] {
    ++installed;
    if (waitingLoop) waitingLoop->quit();
  });
  int inFlight = 0;
  int mostInFlight = 0;
  QObject::connect(requester, &DynamicMapImageRequester::requestStatusChanged, [&] {
    if (requester->requestStatus() == readImage::RequestStatus::IN_PROGRESS) {
      mostInFlight = std::max(mostInFlight, ++inFlight);
    } else if (requester->requestStatus() == readImage::RequestStatus::DONE) {
      inFlight = 0;
      // A discarded read installs nothing; the service is done all the same.
      if (waitingLoop) QTimer::singleShot(0, waitingLoop, &QEventLoop::quit);
    }
  });

  // The longest gap between two turns of a 1 ms main-thread timer: how long
  // the main thread was held, by the service or by the results it installs.
  QElapsedTimer sinceTick;
  qint64 longestGapNs = 0;
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  ticker.setInterval(1);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
    sinceTick.restart();
  });

  std::vector<double> ours, oursReads, peer, stallMs;
  std::vector<double> handlerMs;
  long peakGrowthKb = 0;
  double windowMB = 0.0;
  const QGeoCoordinate middle = image->boundingBoxLatLng().center();
  for (auto _ : state) {
    const long before = quarn::bench::resetPeakKb();
    sinceTick.start();
    ticker.start();
    QGeoCoordinate center = middle;
    double zoom = 19.0;
    for (int step = 0; step < kViewChanges; ++step) {
      // Mostly small pans, a zoom every seventh step, a long jump every 23rd.
      const QGeoRectangle current = view(center, zoom);
      const double pan = 0.03 + 0.27 * std::abs(std::sin(step * 1.7));
      center.setLongitude(center.longitude() + pan * current.width() * std::cos(step * 0.9));
      center.setLatitude(center.latitude() + pan * current.height() * std::sin(step * 0.9));
      if (step % 7 == 3) zoom = 17.0 + std::fmod(step * 0.77, 5.0);
      if (step % 23 == 11) center = middle;
      const QGeoRectangle region = view(center, zoom);

      const auto start = Clock::now();
      sinceTick.restart();  // GDAL's reads in between do not count
      emit open.mapService.mapCenterChanged(MapPosition::LEFT, region, center, zoom);
      handlerMs.push_back(msSince(start));
      longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
      const bool reads = requester->requestStatus() != readImage::RequestStatus::DONE;
      // An event loop, not a polling wait: that would sleep on the main thread.
      if (reads) {
        QEventLoop waiting;
        waitingLoop = &waiting;
        QTimer::singleShot(kWaitMs, &waiting, [&] { waiting.exit(1); });
        const bool arrived = waiting.exec() == 0;
        waitingLoop = nullptr;
        if (!arrived) {
          state.SkipWithError("no image arrived");
          return;
        }
      }
      ours.push_back(msSince(start));
      stallMs.push_back(std::max(0.0, double(longestGapNs) * 1e-6 - 1.0));
      longestGapNs = 0;
      if (!reads) continue;
      oursReads.push_back(ours.back());

      // The same window as the requester's read: the view enlarged by a fifth.
      const auto [northWest, southEast] = helpers::coordinates::toLatLngNWAndSE(region);
      const auto [readNorthWest, readSouthEast] =
          helpers::coordinates::enlargeGeoReactangle(northWest, southEast, 0.2);
      const GeoTiffImage::ReadInfo window =
          image->createReadInfoFromZoom(readNorthWest, readSouthEast, zoom);
      if (window.validity == quarn::imageio::GeoTiffReaderByLocation::ValidInfo::Valid) {
        const auto peerStart = Clock::now();
        if (!gdalRead(*peerDataset, window)) {
          state.SkipWithError("GDAL read failed");
          return;
        }
        peer.push_back(msSince(peerStart));
        windowMB = std::max(windowMB, double(window.width / window.scaleFactor) *
                                          double(window.height / window.scaleFactor) * 4.0 /
                                          (1024.0 * 1024.0));
      }
    }
    peakGrowthKb = quarn::bench::statusKb("VmHWM") - before;
    ticker.stop();
  }
  state.counters["firstStallMs"] = stallMs.empty() ? 0.0 : stallMs.front();
  if (!stallMs.empty()) stallMs.erase(stallMs.begin());
  state.counters["stall_p99_ms"] = percentile(stallMs, 0.99);
  state.counters["stall_max_ms"] = percentile(stallMs, 1.0);
  state.counters["ours_p50_ms"] = percentile(ours, 0.5);
  state.counters["ours_p99_ms"] = percentile(ours, 0.99);
  state.counters["reads"] = double(oursReads.size());
  state.counters["ours_reads_p50_ms"] = percentile(oursReads, 0.5);
  state.counters["ours_reads_p99_ms"] = percentile(oursReads, 0.99);
  state.counters["peer_p50_ms"] = percentile(peer, 0.5);
  state.counters["peer_p99_ms"] = percentile(peer, 0.99);
  // The first view change also opens the raster's read worker.
  state.counters["firstHandlerMs"] = handlerMs.empty() ? 0.0 : handlerMs.front();
  if (!handlerMs.empty()) handlerMs.erase(handlerMs.begin());
  state.counters["handler_p99_ms"] = percentile(handlerMs, 0.99);
  state.counters["handler_max_ms"] = percentile(handlerMs, 1.0);
  state.counters["mostReadsInFlight"] = mostInFlight;
  state.counters["peakGrowthMB"] = double(peakGrowthKb) / 1024.0;
  state.counters["enlargedWindowMB"] = windowMB;
}
BENCHMARK(BM_viewChangesBesideGdal)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// From monitor() to isReady() for 10 layers whose rasters have overviews.
void BM_estimatorReadinessOnTenLayers(benchmark::State& state) {
  startApplication();
  OpenProject open;
  QVector<AbstractLayerItem*> layers;
  for (int i = 0; i < kEstimatedLayers; ++i) {
    const QString file = QString("estimated_%1.tif").arg(i);
    if (!writeOrthomosaic((quarn::bench::benchFolders().dataFolder() + file).toStdString(),
                          kEstimatedSide)) {
      state.SkipWithError("raster not written");
      return;
    }
    layers.push_back(open.addLayer(file));
    if (!layers.back()) {
      state.SkipWithError("layer not loaded");
      return;
    }
  }
  for (auto _ : state) {
    FileSizeEstimator estimator(open.project.get());
    estimator.monitor(layers);
    if (!QTest::qWaitFor([&] { return estimator.isReady(); }, kWaitMs)) {
      state.SkipWithError("never ready");
      return;
    }
  }
}
BENCHMARK(BM_estimatorReadinessOnTenLayers)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
