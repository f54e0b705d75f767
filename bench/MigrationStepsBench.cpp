// The start-up format steps on large stores, each beside an outside tool
// doing the same reading or writing in the same run:
// - V11 over a legacy database of 50,000 documents against `sqlite3 -json`
//   dumping the same table, with the time of the legacy reader's load-alls
//   alone beside them;
// - V20 over 1,000 annotation files of multipolygons against `ogr2ogr`
//   rewriting each of them.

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

#include <sqlite3.h>

#include <gdal.h>

#include <cstdint>
#include <optional>

#include "BenchFolder.h"
#include "BenchSettings.h"
#include "Common/utils/Log.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/couchbase/CouchBaseStorage.h"
#include "domain/couchbase/testing/LegacyDocument.h"
#include "domain/migration/services/CouchbaseToJsonMigrator.h"
#include "domain/migration/services/MultiPolygonGeometryMigrator.h"
#include "domain/storage/RecordJson.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace {

namespace json = helpers::serializers;

// Function-local statics, since QCoreApplication keeps a reference to argc and the argv pointer
// for its whole life. Both benchmarks call this, and only the first call constructs the
// application, whose event loop runStep() then turns.
QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "migrationsteps_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// Runs a step and waits for its answer on this thread.
bool runStep(common::interfaces::migration::MigratorImplInterface& step) {
  QObject context;
  std::optional<bool> done;
  // The optional separates "no answer yet" from "answered false": the loop tests only whether a
  // value is there, so a failed step ends the wait as well and its false is returned. The callback
  // writes through a reference to this frame, so the function must not return before the answer
  // has come.
  step.migrateIfNeeded(&context, [&done](bool ok) { done = ok; });
  while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return *done;
}

// Wall time of one run of an outside program, its process start included. A non-zero exit code
// gives -1, which callers recognise as a negative time.
double runSeconds(const QString& program, const QStringList& arguments) {
  QElapsedTimer timer;
  timer.start();
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(program, arguments);
  // -1 lifts QProcess's default limit of 30 seconds, so a slow run is timed to its end.
  process.waitForFinished(-1);
  return process.exitCode() == 0 ? timer.nsecsElapsed() / 1e9 : -1;
}

constexpr int kDocuments = 50000;

// A legacy database of kDocuments documents: a tenth projects, the rest
// layers and farms.
void writeLegacyDatabase(const QString& folder) {
  QDir().mkpath(folder);
  sqlite3* db = nullptr;
  sqlite3_open((folder + "/db.sqlite3").toUtf8().constData(), &db);
  // BEGIN opens one transaction that holds the table creation and all the inserts until the COMMIT
  // after the loop. Without it SQLite would commit each row by itself.
  sqlite3_exec(db,
               "PRAGMA user_version=302; BEGIN;"
               "CREATE TABLE kvmeta (name TEXT PRIMARY KEY, lastSeq INTEGER DEFAULT 0, purgeCnt "
               "INTEGER DEFAULT 0) WITHOUT ROWID;"
               "CREATE TABLE kv_default (key TEXT PRIMARY KEY, sequence INTEGER, flags INTEGER "
               "DEFAULT 0, version BLOB, body BLOB);",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO kv_default VALUES (?1, ?2, 0, '1-a', ?3)", -1, &insert,
                     nullptr);
  for (int i = 0; i < kDocuments; ++i) {
    // Built from the index, so the ids are distinct and the same on every run: i = 1 gives
    // 00000001-0001-4abc-8d01-020304050607.
    const QUuid id(static_cast<uint>(i), 1, 0x4abc, 0x8d, 1, 2, 3, 4, 5, 6, 7);
    QJsonObject record;
    // The last digit of i picks the kind: 0 a project, 1 to 7 a layer, 8 and 9 a farm. Over 50,000
    // documents that makes 5,000 projects, 35,000 layers and 10,000 farms.
    if (i % 10 == 0) {
      data::storage::Project project;
      project.setId(id);
      project.setName(QString("Field %1").arg(i));
      project.setFieldSize(12.5);
      record = json::projectToJson(project);
    } else if (i % 10 < 8) {
      data::storage::Layer layer;
      layer.setId(id);
      layer.setName(QString("NDVI %1").arg(i));
      layer.setFileName(QString("img_%1.tif").arg(i));
      layer.setType(application::LayerType::IMAGE);
      record = json::layerToJson(layer);
    } else {
      data::storage::Farm farm;
      farm.setId(id);
      farm.setName(QString("Farm %1").arg(i));
      record = json::farmToJson(farm);
      record.insert("layerType", 7);
    }
    const std::string key = id.toString(QUuid::WithoutBraces).toStdString();
    // The body gets the same sequence number, i + 1, as the row's sequence column.
    const std::string tree =
        couchbase::testing::legacyDocumentBody(record, static_cast<std::uint64_t>(i + 1));
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on the life
    // of the loop's local strings.
    sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, i + 1);
    // The length is passed explicitly because a binary body may contain zero bytes.
    sqlite3_bind_blob(insert, 3, tree.data(), static_cast<int>(tree.size()), SQLITE_TRANSIENT);
    sqlite3_step(insert);
    // A stepped statement must be reset before new values can be bound to it for the next row.
    sqlite3_reset(insert);
  }
  // Finalized before closing, because sqlite3_close refuses to close a connection that still has a
  // prepared statement.
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void BM_v11AgainstSqliteJson(benchmark::State& state) {
  application();
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  quarn::bench::BenchFolder root("migrationsteps_v11");
  const QString local = QString::fromStdString(root.path);
  const QString folder = local + "/DBS/user/DB";
  // Written once, outside the loop; every round reads this same database.
  writeLegacyDatabase(folder);
  const QStringList storeFiles =
      json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON).getStorageFiles();
  double stepSeconds = 0, peerSeconds = 0, readSeconds = 0;
  int rounds = 0;
  for (auto _ : state) {
    // A fresh start: no JSON store beside the database.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
      // Hidden files are listed too, so the database alone survives from the round before.
      if (name != "db.sqlite3") QFile::remove(folder + "/" + name);
    }
    ProgressService progress;
    QElapsedTimer timer;
    timer.start();
    migration::services::CouchbaseToJsonMigrator step(progress, local);
    if (!runStep(step)) {
      state.SkipWithError("V11 failed");
      return;
    }
    stepSeconds += timer.nsecsElapsed() / 1e9;
    // hex() writes two digits for each byte of the body, so the blobs reach the output as plain
    // text.
    const double peer =
        runSeconds("sqlite3", {"-json", folder + "/db.sqlite3",
                               "SELECT key, sequence, flags, version, hex(body) FROM kv_default"});
    if (peer < 0) {
      state.SkipWithError("sqlite3 failed");
      return;
    }
    peerSeconds += peer;
    // What of the step is the legacy reader's: its nine load-alls alone.
    timer.restart();
    couchbase::CouchBaseStorage source;
    source.openStorage(folder);
    // For this database the sum should be 5,000 + 35,000 + 10,000 = 50,000. Only the total is
    // checked below, not the count of each kind.
    const std::size_t read = source.loadProjects().size() + source.loadLayers().size() +
                             source.loadBoundaries().size() + source.loadIndexFormulas().size() +
                             source.loadClients().size() + source.loadCropVarieties().size() +
                             source.loadCropTypes().size() + source.loadFarms().size() +
                             source.loadCompanies().size();
    readSeconds += timer.nsecsElapsed() / 1e9;
    if (read != kDocuments) {
      state.SkipWithError("documents lost");
      return;
    }
    ++rounds;
  }
  // The benchmark's own time covers the clean-up, the step, the peer and the reader together, so
  // the separate figures are given as counters, averaged per round.
  state.counters["legacy_read_s"] = readSeconds / rounds;
  state.counters["v11_s"] = stepSeconds / rounds;
  state.counters["sqlite3_json_s"] = peerSeconds / rounds;
  state.counters["v11_per_peer"] = stepSeconds / peerSeconds;
}
BENCHMARK(BM_v11AgainstSqliteJson)->Iterations(3)->Unit(benchmark::kSecond);

constexpr int kFiles = 1000;

// An annotation file of ten multipolygons of two parts of 40 vertices each.
QByteArray annotationFile(int seed) {
  QJsonArray features;
  for (int f = 0; f < 10; ++f) {
    QJsonArray parts;
    for (int p = 0; p < 2; ++p) {
      QJsonArray ring;
      // Circles of radius 0.001 with centres 0.003 apart keep the two parts of a feature from
      // touching. For example, seed 5, f = 2, p = 1 gives cx = 10.028 and cy = 50.004.
      const double cx = 10.0 + seed * 0.001 + f * 0.01 + p * 0.003, cy = 50.0 + f * 0.002;
      for (int v = 0; v < 40; ++v) {
        const double a = v * 2 * M_PI / 40;
        ring.append(QJsonArray{cx + 0.001 * std::cos(a), cy + 0.001 * std::sin(a)});
      }
      // GeoJSON rings must be closed, so the first position is repeated: 41 positions for 40
      // vertices.
      ring.append(ring.first());
      parts.append(QJsonArray{ring});
    }
    features.append(
        QJsonObject{{"type", "Feature"},
                    {"properties", QJsonObject{{"name", QString("Area %1").arg(f)}}},
                    {"geometry", QJsonObject{{"type", "MultiPolygon"}, {"coordinates", parts}}}});
  }
  return QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", features}}).toJson();
}

void BM_v20AgainstOgr2ogr(benchmark::State& state) {
  application();
  GDALAllRegister();
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  if (!Product::instance()) application::testing::installTestEdition();
  quarn::bench::BenchFolder root("migrationsteps_v20");
  const QString base = QString::fromStdString(root.path);
  // The storage folder has to be set before init(), and the data folder is asked for only after
  // it.
  quarn::bench::benchSettings().setStorageFolder(base + "/store");
  quarn::bench::benchFolders().init();
  const QString data = quarn::bench::benchFolders().dataFolder();
  std::vector<QByteArray> contents;
  {
    // The inner scope destroys this store before the migrator is built over the same local folder.
    json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
    store.openStorage(base + "/local/DBS/user/DB");
    for (int i = 0; i < kFiles; ++i) {
      data::storage::Layer layer;
      layer.setId(QUuid::createUuid());
      layer.setAnnotationFileName(QString("ann_%1.geojson").arg(i));
      store.saveLayer(layer);
      // The bytes stay in memory so that layOut can restore identical files as often as needed.
      contents.push_back(annotationFile(i));
    }
  }
  // Puts the input back to its starting state: the backup folder goes, and WriteOnly truncates
  // whatever each file held. The file name is appended directly to `data`, which therefore has to
  // end with a separator.
  auto layOut = [&] {
    QDir(base + "/store/backup_migrated_multipolygon").removeRecursively();
    for (int i = 0; i < kFiles; ++i) {
      QFile file(data + QString("ann_%1.geojson").arg(i));
      file.open(QIODevice::WriteOnly);
      file.write(contents[static_cast<std::size_t>(i)]);
    }
  };
  double stepSeconds = 0, peerSeconds = 0;
  int rounds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    layOut();
    state.ResumeTiming();
    ProgressService progress;
    QElapsedTimer timer;
    timer.start();
    migration::services::MultiPolygonGeometryMigrator step(progress, quarn::bench::benchFolders(),
                                                           base + "/local/");
    if (!runStep(step)) {
      state.SkipWithError("V20 failed");
      return;
    }
    stepSeconds += timer.nsecsElapsed() / 1e9;
    state.PauseTiming();
    // Laid out again so that ogr2ogr reads the original multipolygons and not what the step left
    // behind.
    layOut();
    QDir().mkpath(base + "/ogr");
    double peer = 0;
    // One process per file, so the peer's sum includes 1,000 program starts. The first failure
    // turns `peer` negative, which ends the loop.
    for (int i = 0; i < kFiles && peer >= 0; ++i) {
      const double one =
          runSeconds("ogr2ogr", {"-f", "GeoJSON", base + QString("/ogr/%1.geojson").arg(i),
                                 data + QString("ann_%1.geojson").arg(i)});
      peer = one < 0 ? -1 : peer + one;
    }
    QDir(base + "/ogr").removeRecursively();
    // Resumed before the failure check, so that neither way out leaves the timer paused.
    state.ResumeTiming();
    if (peer < 0) {
      state.SkipWithError("ogr2ogr failed");
      return;
    }
    peerSeconds += peer;
    ++rounds;
  }
  state.counters["v20_s"] = stepSeconds / rounds;
  state.counters["ogr2ogr_s"] = peerSeconds / rounds;
  // A ratio of sums equals the ratio of the two averages, as the number of rounds cancels out.
  state.counters["v20_per_peer"] = stepSeconds / peerSeconds;
}
BENCHMARK(BM_v20AgainstOgr2ogr)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
