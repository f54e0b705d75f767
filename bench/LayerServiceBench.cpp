// What opening a project pays per stored layer whose raster is missing: the
// layer service turning 200 layer records (every field set, an annotation
// file name that names no file) into image layer items, call by call in
// turns with the record store's loadLayer of the same records, which the
// project loader calls first for each layer. A second run puts the same
// loads beside the bare construction of an image layer item from each
// record, which shows what the service adds to the item's own cost. The
// items stay alive until the program ends, as a loaded project keeps them,
// so no destruction is timed.
//
// The program's home and XDG folders are a temporary folder of its own
// (Desktop::isolatedUserFolders); the storage folder and the record store
// are bench folders.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <memory>
#include <vector>

#include "Alternate.h"
#include "BenchFolder.h"
#include "BenchSettings.h"
#include "Common/utils/Log.h"
#include "ProcessFigures.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/storage/Layer.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace {

constexpr int kLayers = 200;

struct StoredLayers {
  quarn::bench::BenchFolder folder{"layerservice"};
  json_storage::JsonStorage store{json_storage::JsonStorage::ENCODED_JSON};
  std::vector<QUuid> ids;
  std::vector<std::shared_ptr<data::storage::Layer>> records;
  std::shared_ptr<ImageManager> manager = std::make_shared<ImageManager>();
  std::vector<std::unique_ptr<AbstractLayerItem>> items;

  StoredLayers() {
    quarn::bench::benchSettings().setStorageFolder(QString::fromStdString(folder.path));
    QDir().mkpath(quarn::bench::benchFolders().dataFolder());
    store.openStorage(QString::fromStdString(folder.path) + "/DB");
    for (int i = 0; i < kLayers; ++i) {
      data::storage::Layer layer;
      layer.setId(QUuid::createUuid());
      layer.setName(QString("Layer %1").arg(i));
      layer.setFileName(QString("img_%1.tif").arg(i));
      layer.setType(application::LayerType::IMAGE);
      layer.setImageLayerType(application::ImageLayerType::INDEX);
      layer.setColorMode(application::ColorMode::TURBO);
      layer.setAnnotationFileName(QString("ann_%1.geojson").arg(i));
      layer.setImageIndexName("NDVI");
      layer.setImageIndexFormula("(NIR-R)/(NIR+R)");
      layer.setColorMapMinMaxValue(-0.25, 0.75);
      layer.setProcessingOptions(QJsonObject{{"gsd", 2.5}, {"workFlowType", "standard"}});
      store.saveLayer(layer);
      ids.push_back(layer.getId());
    }
    for (const QUuid& id : ids) records.push_back(store.loadLayer(id));
  }
};

StoredLayers& storedLayers() {
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  if (!Product::instance()) application::testing::installTestEdition();
  static int argc = 1;
  static char name[] = "layerservice_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  static StoredLayers layers;
  return layers;
}

void BM_loadLayersWithoutRastersBesideTheStore(benchmark::State& state) {
  StoredLayers& all = storedLayers();
  const QString dataFolder = quarn::bench::benchFolders().dataFolder();
  const LayerService layers;
  int missing = 0;
  quarn::bench::alternate(
      state, kLayers,
      [&](int i) {
        auto [item, code] =
            layers.loadLayer(edition::noEdition(), dataFolder, *all.records[i], all.manager);
        missing += item && code == application::LayerServiceErrorCode::NONE;
        all.items.push_back(std::move(item));
      },
      [&](int i) { benchmark::DoNotOptimize(all.store.loadLayer(all.ids[i])); });
  if (missing != kLayers * static_cast<int>(state.iterations())) {
    state.SkipWithError("a layer did not load");
  }
  state.counters["layers"] = kLayers;
  state.counters["load_1min"] = quarn::bench::oneMinuteLoad();
}
BENCHMARK(BM_loadLayersWithoutRastersBesideTheStore)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_loadLayersWithoutRastersBesideBareItems(benchmark::State& state) {
  StoredLayers& all = storedLayers();
  const QString dataFolder = quarn::bench::benchFolders().dataFolder();
  const LayerService layers;
  quarn::bench::alternate(
      state, kLayers,
      [&](int i) {
        all.items.push_back(
            layers.loadLayer(edition::noEdition(), dataFolder, *all.records[i], all.manager).first);
      },
      [&](int i) {
        all.items.push_back(
            std::make_unique<ImageLayerItem>(*all.records[i], application::ImageLayerType::INVALID,
                                             all.manager, edition::noEdition(), nullptr));
      });
  state.counters["load_1min"] = quarn::bench::oneMinuteLoad();
}
BENCHMARK(BM_loadLayersWithoutRastersBesideBareItems)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
