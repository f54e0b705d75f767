/*
 * Measures what drawing a large map picture costs in time, memory and tile requests, with an
 * external program as the yardstick. A namespace-scope object sets up Qt, the product edition and
 * GDAL before the benchmarks run. Each benchmark builds its own MapService on the shared bench
 * settings; the two that draw tiles first point those settings at a server of their own and empty
 * the tile folder. Both snapshot benchmarks start from the same settings, so the renderer and
 * gdalwarp cover the same region. Setup stays outside the reported times.
 */
#include <benchmark/benchmark.h>
#include <gdal.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchSettings.h"
#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/testing/TileTestServer.h"
#include "domain/export/MapRenderer.h"

// A 4096 x 4096 map picture of cogeo.tif over basemap tiles from the loopback tile server,
// beside gdalwarp of the same region to the same size in the same run; and the basemap step
// drawing about 200 tiles from the renderer's cache.

namespace {

const QString kCogeo =
    QStringLiteral(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/cogeo.tif");
constexpr int kSide = 4096;

// The Qt application (offscreen: fonts for the map furniture), the edition and GDAL.
struct Setup {
  // The environment comes first: Qt reads QT_QPA_PLATFORM while the application object is
  // constructed, and GDAL_PAM_ENABLED=NO keeps GDAL from writing .aux.xml files beside the
  // rasters. The edition must be set before CogeoLayer asks Product::instance() for its
  // capabilities.
  Setup() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("GDAL_PAM_ENABLED", "NO", 1);
    application = std::make_unique<QGuiApplication>(argc, argv);
    Product::setInstance(std::make_unique<application::testing::TestEdition>(
        "VelmoraQuillon", application::ProductId::VELMORAQUILLON));
    GDALAllRegister();
  }
  // QGuiApplication keeps references to argc and argv, so they are members declared before it:
  // they are initialised earlier and destroyed later than the application.
  int argc = 1;
  char name[6] = "bench";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QGuiApplication> application;
};
// Constructed during static initialisation, so the application exists before main() runs a
// benchmark.
const Setup kSetup;

// The sample as an orthomosaic layer of a fresh image manager, from a copy in the data
// folder (the sample folder is read-only).
struct CogeoLayer {
  CogeoLayer() {
    QDir().mkpath(quarn::bench::benchFolders().dataFolder());
    const QString copy = quarn::bench::benchFolders().dataFolder() + QStringLiteral("cogeo.tif");
    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(copy);
    QFile::copy(kCogeo, copy);
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName("cogeo");
    record.setFileName("cogeo.tif");
    record.setType(application::LayerType::IMAGE);
    layer = std::make_unique<ImageLayerItem>(record, application::ImageLayerType::ORTHOMOSAIC,
                                             images, Product::instance()->capabilities(), nullptr);
    // The order matters: the image is dereferenced only once addGeoTiffImage has succeeded,
    // otherwise && stops and ready stays false.
    ready = images->addGeoTiffImage(layer->id(), copy) &&
            layer->populateImageLayerItem(*layer->getGeoTiffImage(), {});
  }
  // Declared before the layer that is built on it, so it is created first.
  std::shared_ptr<ImageManager> images = std::make_shared<ImageManager>();
  std::unique_ptr<ImageLayerItem> layer;
  bool ready = false;
};

// The satellite basemap from the tile server, with an empty tile cache.
void useTilesFrom(const desktop::testing::TileTestServer& server, MapService& map) {
  quarn::bench::benchSettings().setSatelliteBasemapUrl(server.url() + "/sat/{z}/{x}/{y}.png");
  map.setMapType(application::MapType::SATELLITE);
  QDir(map.basemapCacheFolder()).removeRecursively();
}

// The settings keep a plain pointer to the layer, which must outlive them.
MapRenderer::Settings snapshotSettings(const ImageLayerItem& layer) {
  MapRenderer::Settings settings;
  settings.imageSize = QSize(kSide, kSide);
  settings.region = layer.boundingBox();
  settings.layer = &layer;
  settings.lineWidth = 2.3f;
  return settings;
}

// Spherical Mercator as in EPSG:3857. Latitude times pi / 360 is half the latitude in radians; the
// equator gives log(tan(pi / 4)), about 0, and longitude 180 gives x of about 20037508. Latitudes
// must stay short of the poles, where y grows without bound.
QPointF mercatorMetres(const QGeoCoordinate& coordinate) {
  constexpr double kRadius = 6378137.0;
  constexpr double kPi = 3.14159265358979323846;
  return {kRadius * coordinate.longitude() * kPi / 180.0,
          kRadius * std::log(std::tan(kPi / 4.0 + coordinate.latitude() * kPi / 360.0))};
}

void BM_snapshotOurs(benchmark::State& state) {
  desktop::testing::TileTestServer server;
  MapService map{quarn::bench::benchSettings()};
  useTilesFrom(server, map);
  CogeoLayer cogeo;
  if (!cogeo.ready || server.port() == 0) {
    state.SkipWithError("no layer or no tile server");
    return;
  }
  for (auto _ : state) {
    MapRenderer renderer(cogeo.images, map);
    // Reset right before the render, so that the high-water mark read afterwards leaves out the
    // peak of the setup.
    const long startKb = quarn::bench::resetPeakKb();
    const auto start = std::chrono::steady_clock::now();
    const QImage picture = renderer.render(snapshotSettings(*cogeo.layer), {});
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    const double outputMb = picture.sizeInBytes() / (1024.0 * 1024.0);
    state.counters["outputMB"] = outputMb;
    // VmHWM is the process's peak resident size in kB. It is read before the second render below,
    // which could raise it.
    state.counters["peakAboveStartMB"] =
        static_cast<double>(quarn::bench::statusKb("VmHWM") - startKb) / 1024.0;
    state.counters["peakOverOutput"] = state.counters["peakAboveStartMB"] / outputMb;
    state.counters["tileRequests"] = server.requests().size();
    if (picture.size() != QSize(kSide, kSide)) state.SkipWithError("no picture");
    // Again with the tiles in the cache's folder: the render without the fetching.
    MapRenderer again(cogeo.images, map);
    // Reported as a counter only; the iteration's time has already been set from the first render.
    const auto cachedStart = std::chrono::steady_clock::now();
    again.render(snapshotSettings(*cogeo.layer), {});
    state.counters["cachedTilesMs"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - cachedStart).count() * 1e3;
  }
}
// One iteration, because the cache is emptied only once, before the loop: a second pass would find
// the tiles already fetched.
BENCHMARK(BM_snapshotOurs)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// gdalwarp of the picture's region (the viewport the renderer shows) to the same size.
void BM_snapshotGdalwarp(benchmark::State& state) {
  MapService map{quarn::bench::benchSettings()};
  CogeoLayer cogeo;
  MapRenderer renderer(cogeo.images, map);
  MapRenderer::Settings settings = snapshotSettings(*cogeo.layer);
  MapRenderData data;
  // The corners are read from settings after this call, so gdalwarp gets the region as the
  // renderer leaves it.
  renderer.initializeViewport(data, settings);
  const QPointF min = mercatorMetres(settings.region.bottomLeft());
  const QPointF max = mercatorMetres(settings.region.topRight());
  const std::string output = QDir::temp().filePath("map_render_bench_gdalwarp.tif").toStdString();
  for (auto _ : state) {
    // -te takes xmin, ymin, xmax, ymax in the target system's metres, and -ts the width and height
    // in pixels. -overwrite lets a file left at the output path be replaced.
    const quarn::testing::ProgramResult result = quarn::testing::runProgram(
        {"gdalwarp", "-q", "-overwrite", "-t_srs", "EPSG:3857", "-te", std::to_string(min.x()),
         std::to_string(min.y()), std::to_string(max.x()), std::to_string(max.y()), "-ts",
         std::to_string(kSide), std::to_string(kSide), "-dstalpha", kCogeo.toStdString(), output},
        false);
    if (!result.succeeded()) {
      state.SkipWithError("gdalwarp failed");
      // Leaves the loop rather than the function, so the output file is still removed.
      break;
    }
    state.counters["peakRssMB"] = static_cast<double>(result.peakRssKb) / 1024.0;
  }
  QFile::remove(QString::fromStdString(output));
}
// Wall-clock time, since the work happens in a child process whose CPU time is not counted in this
// one.
BENCHMARK(BM_snapshotGdalwarp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The basemap step over about 200 tiles already fetched: the memory part of the cache holds
// 10 MiB of them (40 tiles), the others come from its folder.
void BM_cachedTilesDrawn(benchmark::State& state) {
  desktop::testing::TileTestServer server;
  MapService map{quarn::bench::benchSettings()};
  useTilesFrom(server, map);
  MapRenderer renderer(nullptr, map);
  MapRenderer::Settings settings;
  // 3584 is 14 × 256, so 256-pixel tiles at their own size make 14 × 14 = 196, or up to 15 × 15 =
  // 225 when the view is off the tile grid.
  settings.imageSize = QSize(3584, 3584);
  settings.zoomLevel = 17.0;
  settings.region = QGeoRectangle(QGeoCoordinate(47.38, 8.53), QGeoCoordinate(47.37, 8.54));
  renderer.render(settings, {});  // fetches them
  const int fetched = server.requests().size();
  for (auto _ : state) {
    // Fresh data and a fresh copy of the settings each time, prepared before the clock starts, so
    // only generateTileImage is timed.
    MapRenderData data;
    MapRenderer::Settings viewport = settings;
    renderer.initializeViewport(data, viewport);
    const QGeoCoordinate topLeft = data.projection.itemPositionToCoordinate({0, 0});
    const QGeoCoordinate bottomRight = data.projection.itemPositionToCoordinate(
        QPointF(settings.imageSize.width(), settings.imageSize.height()));
    const auto start = std::chrono::steady_clock::now();
    const MapRenderer::MapImage tiles =
        renderer.generateTileImage(data, viewport, topLeft, bottomRight, {});
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (tiles.image.isNull()) state.SkipWithError("no basemap");
  }
  state.counters["tiles"] = fetched;
  // Requests made since the warming render; 0 means that the timed passes fetched nothing from the
  // server.
  state.counters["newRequests"] = server.requests().size() - fetched;
}
BENCHMARK(BM_cachedTilesDrawn)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
