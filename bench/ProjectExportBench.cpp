// Exporting a stored project of 2 GB of data files (8 files of 256 MiB, and
// 2048 files of 1 MiB) out of the storage folder, beside `cp -a` of the same
// files in the same run; `cp -a` followed by a sync of the copies is a second
// peer. The program's peak resident memory after all runs is reported too.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>

#include <sys/resource.h>

#include "BenchFolder.h"
#include "BenchSettings.h"
#include "Common/utils/Log.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/core/services/project/ProjectFileInventory.h"
#include "domain/export/ProjectExporter.h"

namespace {

constexpr qint64 kTotalBytes = 2LL << 30;

// Qt keeps references to argc and argv for as long as the application lives, so they are static
// like the application itself. The first call builds it and later benchmark runs get the same one.
QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "projectexport_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// `files` data files sharing kTotalBytes in the storage Data folder, listed
// as the inventory lists a project's files.
project::listFiles::ProjectListResult layOutProject(int files) {
  project::listFiles::ProjectListResult list;
  list.name = "Survey";
  list.json = QJsonObject{{"name", list.name}, {"exported", true}};
  const QString data = quarn::bench::benchFolders().dataFolder();
  QDir().mkpath(data);
  // The total stays the same whatever the count: 8 files get 268,435,456 bytes each, 2048 files
  // get 1,048,576. The division drops a remainder, so the count should divide kTotalBytes.
  const qint64 size = kTotalBytes / files;
  QByteArray block(1 << 20, '\0');
  for (int i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 7919) & 0xff);
  for (int i = 0; i < files; ++i) {
    const QString name = QString("img_%1.tif").arg(i);
    QFile file(data + name);
    // The empty result has no file names, which the caller takes as the sign of failure.
    if (!file.open(QIODevice::WriteOnly)) return {};
    for (qint64 written = 0; written < size; written += block.size()) {
      // The minimum trims the last block to the file's size. At 1 MiB a file one write is enough,
      // at 256 MiB it takes 256.
      file.write(block.constData(), std::min<qint64>(block.size(), size - written));
    }
    list.files.insert(name);
    list.size += size;
  }
  return list;
}

// On Linux ru_maxrss is in KiB, hence the division by 1024. It is a high-water mark of this
// process that never falls, so a later run also reports an earlier run's peak; the cp and sh
// children are not counted.
double peakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_projectExportAgainstCp(benchmark::State& state) {
  application();
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  // The benchmark function is entered again for each argument, so the edition is installed only
  // when there is none yet.
  if (!Product::instance()) application::testing::installTestEdition();
  quarn::bench::BenchFolder root("projectexport");
  const QString base = QString::fromStdString(root.path);
  // This comes before layOutProject, which writes into the data folder that benchFolders() names.
  quarn::bench::benchSettings().setStorageFolder(base + "/store");
  const auto list = layOutProject(static_cast<int>(state.range(0)));
  if (list.files.isEmpty()) {
    state.SkipWithError("could not lay out the project");
    return;
  }
  double exportSeconds = 0, cpSeconds = 0, cpSyncSeconds = 0;
  int round = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    jobs::JobFeedback feedback;
    const auto result = projectExporter::exportProjectFiles(feedback, list, base + "/out",
                                                            quarn::bench::benchFolders(), ".qln");
    // The time is read before the output is removed, so the clean-up stays out of export_s.
    exportSeconds += timer.nsecsElapsed() / 1e9;
    QDir(base + "/out").removeRecursively();
    if (result != application::Result::SUCCESS) {
      state.SkipWithError("export failed");
      return;
    }
    timer.restart();
    const int cp =
        QProcess::execute("cp", {"-a", quarn::bench::benchFolders().dataFolder(), base + "/cp"});
    cpSeconds += timer.nsecsElapsed() / 1e9;
    // The timer is not restarted after cp, so cpSyncSeconds covers the copy and the sync: 2 s of
    // cp and 1 s of sync count as 3 s. The shell receives the copy's path as $0.
    const int synced =
        QProcess::execute("sh", {"-c", "find \"$0\" -type f -exec sync {} +", base + "/cp"});
    cpSyncSeconds += timer.nsecsElapsed() / 1e9;
    // The target must be gone before the next round, or cp would put the folder inside the
    // existing one.
    QDir(base + "/cp").removeRecursively();
    if (cp != 0 || synced != 0) {
      state.SkipWithError("cp failed");
      return;
    }
    ++round;
  }
  state.counters["export_s"] = exportSeconds / round;
  state.counters["cp_s"] = cpSeconds / round;
  state.counters["cp_sync_s"] = cpSyncSeconds / round;
  // Both sums cover the same rounds, so their quotient equals that of the averages.
  state.counters["export_per_cp"] = exportSeconds / cpSeconds;
  state.counters["export_per_cp_sync"] = exportSeconds / cpSyncSeconds;
  state.counters["peak_MB"] = peakResidentMb();
}
BENCHMARK(BM_projectExportAgainstCp)->Arg(8)->Arg(2048)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
