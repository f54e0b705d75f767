// Importing a legacy per-folder project of 2 GB in copy mode, in two
// layouts (8 files of 256 MiB, 2048 files of 1 MiB), beside `cp -a` of the
// same folder in the same run. The import's copies reach the disk before it
// goes on, so `cp -a` followed by a sync of the copied files is a second
// peer. The program's peak resident memory after all runs is reported too:
// the import must stay small whatever the file sizes. Run one layout per
// process for the memory figure of that layout.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUuid>

#include <sys/resource.h>

#include "BenchFolder.h"
#include "BenchSettings.h"
#include "Common/utils/Log.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/services/project/migration/ProjectMigrator.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace {

constexpr qint64 kTotalBytes = 2LL << 30;

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "projectimport_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// A legacy project of `files` image layers sharing kTotalBytes.
QString makeLegacyProject(const QString& folder, int files) {
  QDir().mkpath(folder + "/Data");
  const qint64 size = kTotalBytes / files;
  QByteArray block(1 << 20, '\0');
  for (int i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 7919) & 0xff);
  QJsonArray layers;
  for (int i = 0; i < files; ++i) {
    const QString name = QString("layer_%1.tif").arg(i);
    QFile file(folder + "/Data/" + name);
    if (!file.open(QIODevice::WriteOnly)) return {};
    for (qint64 written = 0; written < size; written += block.size()) {
      file.write(block.constData(), std::min<qint64>(block.size(), size - written));
    }
    layers.append(QJsonObject{{"uuid", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                              {"layerType", 0},
                              {"name", name},
                              {"fileName", name}});
  }
  QFile project(folder + "/Legacy.json");
  if (!project.open(QIODevice::WriteOnly)) return {};
  project.write(QJsonDocument(QJsonObject{{"version", 12}, {"layers", layers}}).toJson());
  return project.fileName();
}

double peakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_legacyImportAgainstCp(benchmark::State& state) {
  application();
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  if (!Product::instance()) application::testing::installTestEdition();
  const int files = static_cast<int>(state.range(0));
  quarn::bench::BenchFolder root("projectimport");
  const QString base = QString::fromStdString(root.path);
  const QString projectFile = makeLegacyProject(base + "/legacy", files);
  if (projectFile.isEmpty()) {
    state.SkipWithError("could not lay out the legacy project");
    return;
  }
  double importSeconds = 0, cpSeconds = 0, cpSyncSeconds = 0;
  int round = 0;
  for (auto _ : state) {
    const QString storage = base + QString("/store%1").arg(round);
    quarn::bench::benchSettings().setStorageFolder(storage);
    quarn::bench::benchFolders().init();
    auto* store = new json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON);
    store->openStorage(storage + "/DB");
    core::DataStorageManager::instance().setupStorage(store);

    QElapsedTimer timer;
    timer.start();
    jobs::JobFeedback feedback;
    ProjectMigrator migrator(core::DataStorageManager::instance().storage(), storage, "Legacy",
                             QUuid::createUuid().toString(QUuid::WithoutBraces),
                             ProjectMigrator::COPY, feedback);
    const auto status = migrator.migrateLocalProject(projectFile);
    core::DataStorageManager::instance().releaseStorage();
    importSeconds += timer.nsecsElapsed() / 1e9;
    if (status != ProjectMigrator::SUCCESS) {
      state.SkipWithError("import failed");
      return;
    }
    QDir(storage).removeRecursively();

    // Peers: the same folder copied by cp, then also flushed to the disk
    // as the import's copies are; the copy dropped again.
    timer.restart();
    const int cp = QProcess::execute("cp", {"-a", base + "/legacy", base + "/cp-copy"});
    cpSeconds += timer.nsecsElapsed() / 1e9;
    const int synced =
        QProcess::execute("sh", {"-c", "find \"$0\" -type f -exec sync {} +", base + "/cp-copy"});
    cpSyncSeconds += timer.nsecsElapsed() / 1e9;
    QDir(base + "/cp-copy").removeRecursively();
    if (cp != 0 || synced != 0) {
      state.SkipWithError("cp failed");
      return;
    }
    ++round;
  }
  state.counters["import_s"] = importSeconds / round;
  state.counters["cp_s"] = cpSeconds / round;
  state.counters["cp_sync_s"] = cpSyncSeconds / round;
  state.counters["import_per_cp"] = importSeconds / cpSeconds;
  state.counters["import_per_cp_sync"] = importSeconds / cpSyncSeconds;
  state.counters["peak_MB"] = peakResidentMb();
}
BENCHMARK(BM_legacyImportAgainstCp)->Arg(8)->Arg(2048)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
