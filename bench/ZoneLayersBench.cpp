#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "ForkedRun.h"
#include "GeoTiffOverviews.h"
#include "IndexBenchData.h"
#include "StorageApplication.h"
#include "Tillmark/zonation/Zonation.h"
#include "Tillmark/zonation/testing/ZonationTestSupport.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/zonation/services/ZonationBackend.h"
#include "domain/zonation/services/ZonationRenderer.h"

// Zone rendering of 5,000 zones into about 100 megapixels beside gdal_rasterize of the same
// polygons on the same grid, and the whole zonation of the 1 m surface model, in one run: as
// the window's backend runs it into 4 and 5 zones, and the zonation library alone on the same
// raster into 5 zones (the backend's 5 zones should take at most 1.3 times the library's).

namespace {

using quarn::bench::benchFile;
using quarn::bench::runMeasured;
using quarn::bench::runPeer;
using quarn::coordinates::LatLng;

// The same block cache for ours and for the tool: the renderer's memory is its tiles and
// GDAL's cache of written blocks.
struct ZonationBenchSetup {
  ZonationBenchSetup() { ::setenv("GDAL_CACHEMAX", "32", 1); }
  quarn::bench::ImageLibrary imageLibrary;
} const kSetup;

constexpr int kZonesPerSide = 71;  // 5,041 zones
constexpr double kZoneSideM = 40.0;
// One short edge per zone bounds the raster's ground sampling distance, and so its size:
// 1.3 m gives about 100 megapixels, 6 m about 6.
constexpr double kShortEdgeM = 1.3;

// A grid of square zones east and north of a point in Switzerland, rings clockwise.
std::vector<ZoneData> makeZones(double shortEdgeM) {
  {
    const quarn::coordinates::ProjectedCoordinates local(
        LatLng{47.0, 8.0}, quarn::coordinates::TransverseMercatorType::LOCAL);
    ZoneData::LatLngGroup group;
    for (int i = 0; i < kZonesPerSide; ++i) {
      for (int j = 0; j < kZonesPerSide; ++j) {
        const double x0 = i * kZoneSideM;
        const double y0 = j * kZoneSideM;
        const double x1 = x0 + kZoneSideM;
        const double y1 = y0 + kZoneSideM;
        ZoneData::LatLngGeometry geometry;
        geometry.type = quarn::geometry::GeometryType::Polygon;
        auto& ring = geometry.polygons.emplace_back().outer;
        for (const Eigen::Vector2d& p :
             {Eigen::Vector2d(x0, y0), Eigen::Vector2d(x0, y0 + shortEdgeM),
              Eigen::Vector2d(x0, y1), Eigen::Vector2d(x1, y1), Eigen::Vector2d(x1, y0),
              Eigen::Vector2d(x0, y0)}) {
          ring.push_back(local.toGPS(p));
        }
        geometry.setAttribute(ZoneData::AVG_VALUE_ATTRIBUTE_KEY, double((i * 7 + j * 13) % 97));
        group.geometries.push_back(geometry);
      }
    }
    return ZoneData::zoneDataFromGeometry(group);
  }
}

const std::vector<ZoneData>& zones() {
  static const std::vector<ZoneData> made = makeZones(kShortEdgeM);
  return made;
}

QString prepareApplication() {
  return quarn::bench::prepareStorageApplication(QString::fromStdString(benchFile("storage")));
}

// Ours: the renderer's whole run (geometry, disk check, polygons, tiles, GeoTIFF) on a worker,
// as the layer item runs it.
// The argument is the short edge in tenths of a metre, so that the peak can be seen not to
// grow with the raster.
void BM_renderZonesOurs(benchmark::State& state) {
  const std::vector<ZoneData> rendered = makeZones(double(state.range(0)) / 10.0);
  const ZonationRenderer probe(rendered, {}, quarn::bench::benchFolders().dataFolder(), "probe",
                               nullptr);
  const auto geometry = probe.calculateGeometry();
  for (auto _ : state) {
    const bool ok = runMeasured(
        state,
        [&] {
          ZonationRenderer renderer(rendered, {}, quarn::bench::benchFolders().dataFolder(),
                                    "zon_bench.zip.tif", nullptr);
          NotificationService notices;
          ZonationRenderer::ResultCode code = ZonationRenderer::ResultCode::CANCELED;
          std::thread worker([&] { code = renderer.renderToFile({}, &notices); });
          worker.join();
          if (code != ZonationRenderer::ResultCode::SUCCESS) throw std::runtime_error("render");
        },
        [] { prepareApplication(); });
    if (!ok) return;
  }
  std::filesystem::remove_all(benchFile("storage"));
  state.counters["zones"] = double(rendered.size());
  state.counters["megapixels"] = geometry.megapixels;
  state.counters["zoomLevel"] = geometry.zoomLevel;
  state.SetItemsProcessed(state.iterations() * geometry.size.width() * geometry.size.height());
}
BENCHMARK(BM_renderZonesOurs)
    ->Arg(13)
    ->Arg(60)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The zones' outer rings as a shapefile in Web-Mercator metres, with each zone's red value.
const std::string& zonesInMercator() {
  static const std::string path = [] {
    const std::string file = benchFile("zones_3857.shp");
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    GDALDatasetUniquePtr dataset(driver->Create(file.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRSpatialReference mercator;
    mercator.importFromEPSG(3857);
    OGRLayer* layer = dataset->CreateLayer("zones", &mercator, wkbPolygon, nullptr);
    OGRFieldDefn field("red", OFTInteger);
    layer->CreateField(&field);
    const quarn::coordinates::ProjectedCoordinates web("EPSG:3857");
    for (const ZoneData& zone : zones()) {
      OGRFeature feature(layer->GetLayerDefn());
      feature.SetField("red", zone.color().red());
      OGRLinearRing ring;
      for (const LatLng& vertex : zone.geometry().polygons.front().outer) {
        const Eigen::Vector2d m = web.latLngToMeters(vertex);
        ring.addPoint(m.x(), m.y());
      }
      OGRPolygon polygon;
      polygon.addRing(&ring);
      feature.SetGeometry(&polygon);
      if (layer->CreateFeature(&feature) != OGRERR_NONE) throw std::runtime_error("zone shapefile");
    }
    return file;
  }();
  return path;
}

// gdal_rasterize of the same polygons on the same grid, four bands, the same compression.
void BM_renderZonesGdalRasterize(benchmark::State& state) {
  const ZonationRenderer probe(zones(), {}, quarn::bench::benchFolders().dataFolder(), "probe",
                               nullptr);
  const auto geometry = probe.calculateGeometry();
  const quarn::coordinates::ProjectedCoordinates web("EPSG:3857");
  const Eigen::Vector2d tl = web.latLngToMeters(geometry.topLeft);
  const Eigen::Vector2d br = web.latLngToMeters(geometry.bottomRight);
  const std::string output = benchFile("zones_gdal.tif");
  // gdal_rasterize burns into existing bands only: the four-band file is made first, with our
  // creation options, and both steps are timed.
  const std::vector<std::string> create{"gdal_create",
                                        "-q",
                                        "-of",
                                        "GTiff",
                                        "-outsize",
                                        std::to_string(geometry.size.width()),
                                        std::to_string(geometry.size.height()),
                                        "-bands",
                                        "4",
                                        "-ot",
                                        "Byte",
                                        "-burn",
                                        "0",
                                        "-a_srs",
                                        "EPSG:3857",
                                        "-a_ullr",
                                        std::to_string(tl.x()),
                                        std::to_string(tl.y()),
                                        std::to_string(br.x()),
                                        std::to_string(br.y()),
                                        "-co",
                                        "TILED=YES",
                                        "-co",
                                        "COMPRESS=LZW",
                                        "-co",
                                        "PREDICTOR=2",
                                        "-co",
                                        "NUM_THREADS=ALL_CPUS",
                                        "-co",
                                        "BIGTIFF=IF_SAFER",
                                        output};
  const std::vector<std::string> rasterize{
      "gdal_rasterize",  "-q",  "-a", "red", "-b", "1", "-b", "2", "-b", "3", "-b", "4",
      zonesInMercator(), output};
  for (auto _ : state) {
    std::filesystem::remove(output);
    if (!runPeer(state, create) || !runPeer(state, rasterize)) return;
  }
  std::filesystem::remove(output);
  state.counters["megapixels"] = geometry.megapixels;
  state.SetItemsProcessed(state.iterations() * geometry.size.width() * geometry.size.height());
}
BENCHMARK(BM_renderZonesGdalRasterize)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole zonation of the 1 m surface model into Arg zones, as the backend runs it on a layer
// the window shows: reading, the library, polygons, rendering.
void BM_zonateSurfaceModel(benchmark::State& state) {
  const QString sample =
      QString(QUARN_SHARED_DATA_DIR) + "/geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif";
  if (!QFile::exists(sample)) {
    state.SkipWithError("no sample data");
    return;
  }
  for (auto _ : state) {
    std::shared_ptr<ImageManager> manager;
    std::unique_ptr<LayersListModel> layers;
    std::unique_ptr<ImageLayerItem> item;
    const quarn::config::Config config;
    ProgressService progress;
    NotificationService notices;
    application::mixpanel::testing::MixpanelEventRecorder usageEvents;
    const bool ok = runMeasured(
        state,
        [&] {
          ZonationBackend backend(config, manager, progress, notices, usageEvents, layers.get(),
                                  nullptr, quarn::bench::benchFolders(), nullptr);
          // The offered counts start at 2.
          backend.setSelectedClassIndex(static_cast<int>(state.range(0)) - 2);
          application::Result result = application::Result::INCOMPLETE;
          QEventLoop loop;
          QObject::connect(&backend, &ZonationBackend::computingZonationFinished,
                           [&](application::Result r) {
                             result = r;
                             loop.quit();
                           });
          backend.computeZoneMap({});
          if (result == application::Result::INCOMPLETE) loop.exec();
          if (result != application::Result::SUCCESS) throw std::runtime_error("zonation");
        },
        [&] {
          const QString data = prepareApplication();
          manager = std::make_shared<ImageManager>();
          layers = std::make_unique<LayersListModel>(edition::noEdition(), nullptr);
          item = LayerService::createEmptyOrthomosaicLayer(edition::noEdition(), "Surface", manager,
                                                           {});
          item->setDataFolder(data);
          QFile::copy(sample, data + item->fileName());
          QFile(data + item->fileName()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
          if (LayerService::addGeolocatedImageToImageLayer(*item, data + item->fileName(),
                                                           manager) !=
              application::LayerServiceErrorCode::NONE) {
            throw std::runtime_error("no source layer");
          }
          layers->addLayer(item->id(), item.get(), application::ItemState::EXISTING);
          // A layer the window shows has its overview pyramid: the map made it when it first
          // drew the layer.
          if (quarn::bench::makeOverviews(*manager->getGeoTiffImage(
                  application::Uuid(item->id()))) != application::Result::SUCCESS) {
            throw std::runtime_error("source overviews");
          }
        });
    if (!ok) return;
  }
  std::filesystem::remove_all(benchFile("storage"));
  state.SetItemsProcessed(state.iterations() * 1000 * 1000);
}
BENCHMARK(BM_zonateSurfaceModel)
    ->Arg(4)
    ->Arg(5)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The zonation library alone on the same raster, as read at 1 m, into 5 zones at the normal
// level with the default configuration, as the backend calls it.
void BM_zonateSurfaceModelLibrary(benchmark::State& state) {
  if (!QFile::exists(QString::fromStdString(quarn::zonation::testing::dom1Path()))) {
    state.SkipWithError("no sample data");
    return;
  }
  for (auto _ : state) {
    quarn::zonation::Raster raster;
    const quarn::config::Config config;
    const bool ok = runMeasured(
        state,
        [&] {
          const quarn::zonation::ZoneGroup zones = quarn::zonation::computeZoneMap(
              raster, 1.0F, 5, quarn::zonation::LevelOfDetail::Normal, "avgValue", config,
              [](float) { return true; });
          if (zones.geometries.size() != 5) throw std::runtime_error("zonation");
        },
        [&] { raster = quarn::zonation::testing::dom1(); });
    if (!ok) return;
  }
  state.SetItemsProcessed(state.iterations() * 1000 * 1000);
}
BENCHMARK(BM_zonateSurfaceModelLibrary)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
