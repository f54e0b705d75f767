// The legacy document database with 10,000 documents of every record kind.
//
// - The nine load-alls of the legacy store, as the migration runs them,
//   beside a plain SQLite scan of the same table in the same run.
// - Peak resident memory of the nine load-alls, measured in a forked child,
//   against the size of the database file.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ChildMemory.h"
#include "Common/utils/Log.h"
#include "domain/couchbase/CouchBaseStorage.h"
#include "domain/couchbase/testing/LegacyDocument.h"
#include "domain/storage/RecordJson.h"

namespace {

using namespace data::storage;
namespace json = helpers::serializers;

// The count is a multiple of 20, the length of the pattern in recordOf, so the mix comes out
// exact: 1,000 projects, 5,000 layers, 1,000 boundaries, 500 formulas and 500 of each group kind.
constexpr int kDocuments = 10000;

QUuid idOf(int i, int kind) {
  // The index fills the first field and the kind the second, so ids are unique and the same on
  // each run. 0x4abc and 0x8d carry the version 4 and variant bits: idOf(1, 4) is
  // 00000001-0004-4abc-8d01-020304050607.
  return QUuid(static_cast<uint>(i), static_cast<ushort>(kind), 0x4abc, 0x8d, 1, 2, 3, 4, 5, 6, 7);
}

// The record JSON of document i: a tenth projects, half layers, the rest
// boundaries, formulas and the five group kinds.
QJsonObject recordOf(int i) {
  const int slot = i % 20;
  if (slot < 2) {
    Project project;
    project.setId(idOf(i, 4));
    project.setName(QString("Field %1").arg(i));
    project.setDescription("Flown at 80 m, overcast");
    // The layer ids are only computed, so some name no layer document: project 0 refers to indices
    // 0 to 4, but documents 0 and 1 are projects themselves.
    for (int k = 0; k < 5; ++k) project.addLayer(idOf(i + k, 0));
    return json::projectToJson(project);
  }
  if (slot < 12) {
    Layer layer;
    layer.setId(idOf(i, 0));
    layer.setName(QString("NDVI %1").arg(i));
    layer.setFileName(QString("img_%1.tif").arg(i));
    layer.setType(slot % 2 ? application::LayerType::IMAGE : application::LayerType::ZONATION);
    layer.setProcessingOptions(QJsonObject{{"workflow", "standard"}, {"gsdCm", 2.5}});
    return json::layerToJson(layer);
  }
  if (slot < 14) return json::boundaryToJson(Boundary(idOf(i, 2), "North", "bdr.geojson"));
  if (slot == 14) {
    IndexFormula formula;
    formula.setId(idOf(i, 5));
    formula.setFormula("(G-R)/(G+R)");
    return json::indexToJson(formula);
  }
  Farm farm;  // group records all have the same form; their kind is set below
  farm.setId(idOf(i, 7));
  farm.setName(QString("Group %1").arg(i));
  QJsonObject group = json::farmToJson(farm);
  const int kinds[] = {7, 8, 9, 10, 11};
  // Slots 15 to 19 pick 7 to 11. The ids keep kind 7 in all five cases and still differ, because i
  // does.
  group.insert("layerType", kinds[slot - 15]);
  return group;
}

// A database of kDocuments documents in the 2.x layout, written in one
// transaction.
struct Database {
  Database() {
    const std::string file = (folder.path() + "/db.sqlite3").toStdString();
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The journal mode has to be set before BEGIN, since SQLite cannot switch to or from WAL
    // inside a transaction.
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA user_version=302; BEGIN;"
                 "CREATE TABLE kvmeta (name TEXT PRIMARY KEY, lastSeq INTEGER DEFAULT 0, purgeCnt "
                 "INTEGER DEFAULT 0) WITHOUT ROWID;"
                 "CREATE TABLE kv_default (key TEXT PRIMARY KEY, sequence INTEGER, flags INTEGER "
                 "DEFAULT 0, version BLOB, body BLOB);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO kv_default VALUES (?1, ?2, 0, '1-a', ?3)", -1, &insert, nullptr);
    for (int i = 0; i < kDocuments; ++i) {
      const QJsonObject record = recordOf(i);
      const std::string id = record.value("uuid").toString().toStdString();
      // The document body gets the same number, i + 1, as the row's sequence column below.
      const std::string tree =
          couchbase::testing::legacyDocumentBody(record, static_cast<std::uint64_t>(i + 1));
      // SQLITE_TRANSIENT makes SQLite copy the text and the blob, because bindings outlive the
      // reset while the strings end with this pass.
      sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 2, i + 1);
      sqlite3_bind_blob(insert, 3, tree.data(), static_cast<int>(tree.size()), SQLITE_TRANSIENT);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // The checkpoint works only after the commit. It moves the log's pages into db.sqlite3, so the
    // file size read by BM_nineLoadAllsMemory covers all documents.
    sqlite3_exec(db, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  // Constructed before the constructor body runs, which needs its path; the folder is deleted
  // along with the database object.
  QTemporaryDir folder;
};

const Database& database() {
  // Built on the first call and shared by the benchmarks, which call this ahead of their loops so
  // that filling the tables is not timed.
  static const Database made;
  return made;
}

std::size_t loadEverything(couchbase::CouchBaseStorage& store) {
  // Lists returned by value live until the whole expression ends, so the peak memory can include
  // all nine at once.
  return store.loadProjects().size() + store.loadLayers().size() + store.loadBoundaries().size() +
         store.loadIndexFormulas().size() + store.loadClients().size() +
         store.loadCompanies().size() + store.loadCropTypes().size() +
         store.loadCropVarieties().size() + store.loadFarms().size();
}

void BM_nineLoadAlls(benchmark::State& state) {
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  const QString folder = database().folder.path();
  for (auto _ : state) {
    // A new store for each iteration puts opening and closing into the time, as the SQLite peer
    // does with its connection.
    couchbase::CouchBaseStorage store;
    store.openStorage(folder);
    if (loadEverything(store) != kDocuments) state.SkipWithError("documents lost");
  }
  state.SetItemsProcessed(state.iterations() * kDocuments);
}
BENCHMARK(BM_nineLoadAlls)->Unit(benchmark::kMillisecond);

// Peer: every row of the same table read through SQLite.
void BM_sqliteScanPeer(benchmark::State& state) {
  const std::string file = (database().folder.path() + "/db.sqlite3").toStdString();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* scan = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, body FROM kv_default", -1, &scan, nullptr);
    std::size_t bytes = 0;
    while (sqlite3_step(scan) == SQLITE_ROW) {
      // Adding up the sizes gives the scan a result to keep; the bodies are not decoded.
      bytes += static_cast<std::size_t>(sqlite3_column_bytes(scan, 0) + sqlite3_column_bytes(scan, 1));
    }
    sqlite3_finalize(scan);
    sqlite3_close(db);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kDocuments);
}
BENCHMARK(BM_sqliteScanPeer)->Unit(benchmark::kMillisecond);

void BM_nineLoadAllsMemory(benchmark::State& state) {
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  const QString folder = database().folder.path();
  const double fileKb = static_cast<double>(QFileInfo(folder + "/db.sqlite3").size()) / 1024.0;
  for (auto _ : state) {
    quarn::bench::ChildMemory memory;
    const bool measured = quarn::bench::measureInChild(
        [] { return true; },
        [&folder] {
          // The store is created inside the callable, not captured, so that opening it counts
          // towards the measured memory too.
          couchbase::CouchBaseStorage store;
          store.openStorage(folder);
          return loadEverything(store) == kDocuments;
        },
        memory);
    if (!measured) {
      state.SkipWithError("child failed");
      return;
    }
    state.counters["file_MB"] = fileKb / 1024.0;
    state.counters["peak_MB"] = static_cast<double>(memory.peakKb) / 1024.0;
    // Both figures are in kB, so the units cancel: a peak of 40960 kB for a file of 20480 kB gives
    // 2.0.
    state.counters["peak_per_file_byte"] = static_cast<double>(memory.peakKb) / fileKb;
  }
}
BENCHMARK(BM_nineLoadAllsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
