// What a layer list pays when QML reads the data-availability role of every
// row: 1,000 image layer items, half of whose data files exist, each asked
// dataItemAvailable() (the Data folder from the settings, then a look at the
// file), against a bare stat() of the same 1,000 full paths, call by call in
// turns. A second run puts the same item calls beside QFileInfo::exists of
// the full paths, made once, which shows what the Data-folder look-up in the
// settings adds to every call.
//
// The program's home and XDG folders are a temporary folder of its own
// (Desktop::isolatedUserFolders); the storage folder is a bench folder.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "Alternate.h"
#include "BenchFolder.h"
#include "BenchSettings.h"
#include "Common/utils/Log.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/ImageLayerItem.h"

namespace {

constexpr int kLayers = 1000;

struct Layers {
  quarn::bench::BenchFolder folder{"layeritems"};
  std::vector<std::unique_ptr<ImageLayerItem>> items;
  std::vector<std::string> paths;
  std::vector<QString> qPaths;

  Layers() {
    quarn::bench::benchSettings().setStorageFolder(QString::fromStdString(folder.path));
    const QString data = quarn::bench::benchFolders().dataFolder();
    QDir().mkpath(data);
    for (int i = 0; i < kLayers; ++i) {
      data::storage::Layer record;
      record.setId(QUuid::createUuid());
      record.setName(QString("Layer %1").arg(i));
      record.setFileName(QString("img_%1.tif").arg(i));
      items.push_back(std::make_unique<ImageLayerItem>(record, application::ImageLayerType::INDEX,
                                                       nullptr, edition::noEdition(), nullptr));
      items.back()->setDataFolder(data);
      const QString path = data + record.getFileName();
      if (i % 2 == 0) QFile(path).open(QIODevice::WriteOnly);
      paths.push_back(path.toStdString());
      qPaths.push_back(path);
    }
  }
};

Layers& layers() {
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  if (!Product::instance()) application::testing::installTestEdition();
  static int argc = 1;
  static char name[] = "layeritems_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  static Layers layers;
  return layers;
}

void BM_dataItemAvailableOverLayers(benchmark::State& state) {
  Layers& all = layers();
  int available = 0;
  int existing = 0;
  quarn::bench::alternate(
      state, kLayers, [&](int i) { available += all.items[i]->dataItemAvailable(); },
      [&](int i) {
        struct stat info;
        existing += ::stat(all.paths[i].c_str(), &info) == 0;
      });
  benchmark::DoNotOptimize(available);
  benchmark::DoNotOptimize(existing);
  state.counters["layers"] = kLayers;
  state.counters["sweep_ms"] = benchmark::Counter(state.counters["ours_us"] * kLayers / 1000.0);
}
BENCHMARK(BM_dataItemAvailableOverLayers)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_dataItemAvailableBesideQFileInfo(benchmark::State& state) {
  Layers& all = layers();
  int available = 0;
  int existing = 0;
  quarn::bench::alternate(
      state, kLayers, [&](int i) { available += all.items[i]->dataItemAvailable(); },
      [&](int i) { existing += QFileInfo::exists(all.qPaths[i]); });
  benchmark::DoNotOptimize(available);
  benchmark::DoNotOptimize(existing);
}
BENCHMARK(BM_dataItemAvailableBesideQFileInfo)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
