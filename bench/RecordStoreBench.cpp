// The JSON record store with 10,000 projects and 10,000 layers.
//
// - Resident memory of the loaded layers against the size of layers.json,
//   measured in a forked child.
// - First load of all records against a plain QJsonDocument::fromJson of the
//   same records (the store also decodes Base64 and builds the records).
// - Time a save takes its caller, with saves spread over a second so that
//   they meet every phase of the writes of the 10,000-layer file.
// - A burst of 1,000 saves until it is on disk: the number of file writes it
//   took (counted with inotify) and its time, beside SQLite writing the same
//   1,000 layer texts in one transaction.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

#include "ChildMemory.h"
#include "Common/utils/Log.h"
#include "domain/storage/RecordJson.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace {

using namespace data::storage;
using json_storage::JsonStorage;

constexpr int kRecords = 10000;
constexpr int kBurst = 1000;

QUuid idOf(int i, int kind) {
  return QUuid(static_cast<uint>(i), static_cast<ushort>(kind), 0x4abc, 0x8d, 1, 2, 3, 4, 5, 6, 7);
}

std::unique_ptr<Project> makeProject(int i) {
  auto project = std::make_unique<Project>();
  project->setId(idOf(i, 4));
  project->metaData().setVersion(20);
  project->setName(QString("Field %1 north of the river").arg(i));
  project->setDescription("Flown at 80 m, overcast, wind from the west");
  for (int k = 0; k < 3; ++k) project->addLayer(idOf(i * 3 + k, 0));
  project->addBoundary(idOf(i, 2));
  project->setFieldSize(12.5 + i);
  project->setFarm(idOf(i % 40, 7));
  project->setClient(idOf(i % 25, 9));
  return project;
}

std::unique_ptr<Layer> makeLayer(int i) {
  auto layer = std::make_unique<Layer>();
  layer->setId(idOf(i, 0));
  layer->metaData().setVersion(20);
  layer->setName(QString("NDVI %1").arg(i));
  layer->setFileName(QString("img_%1.tif").arg(QUuid(idOf(i, 0)).toString(QUuid::WithoutBraces)));
  layer->setType(application::LayerType::IMAGE);
  layer->setImageLayerType(application::ImageLayerType::INDEX);
  layer->setCreationType(application::LayerCreationType::PROCESSED);
  layer->setColorMode(application::ColorMode::RED_GREEN);
  layer->setColorMapMinMaxValue(-0.2, 0.9);
  layer->setImageIndexName("NDVI");
  layer->setImageIndexFormula("(NIR-RED)/(NIR+RED)");
  layer->setSourceLayerUuid(idOf(i + 1, 0));
  layer->setProcessingOptions(QJsonObject{{"workflow", "standard"},
                                          {"gsdCm", 2.5},
                                          {"radiometricCorrection", true},
                                          {"bands", QJsonArray{"RED", "GREEN", "NIR"}}});
  layer->targetedOperationsSettings().setPrescriptionUnit("l/ha");
  return layer;
}

// Record files of kRecords projects and layers, made once by the store itself.
struct Folder {
  Folder() {
    JsonStorage store(JsonStorage::ENCODED_JSON);
    store.openStorage(path);
    for (int i = 0; i < kRecords; ++i) {
      store.saveProject(*makeProject(i));
      store.saveLayer(*makeLayer(i));
    }
  }
  QTemporaryDir root;
  QString path = root.path() + "/DB";
};

const Folder& folder() {
  static const Folder made;
  return made;
}

// A fresh copy of the fixture's record files, for benchmarks that write.
std::unique_ptr<QTemporaryDir> copyOfFolder() {
  auto copy = std::make_unique<QTemporaryDir>();
  for (const QString& name : QDir(folder().path).entryList(QDir::Files | QDir::Hidden)) {
    QFile::copy(folder().path + "/" + name, copy->path() + "/" + name);
  }
  return copy;
}

// Counts the times a file of one folder is replaced by a rename or created.
class FileWrites {
 public:
  FileWrites(const QString& folder, const QString& name)
      : m_fd(inotify_init1(IN_NONBLOCK)), m_name(name.toStdString()) {
    inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CREATE);
  }
  ~FileWrites() { ::close(m_fd); }
  int count() {
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t got; (got = ::read(m_fd, buffer, sizeof(buffer))) > 0;) {
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 && m_name == event->name) ++m_count;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return m_count;
  }

 private:
  int m_fd;
  std::string m_name;
  int m_count = 0;
};

void quietLog() { quarn::log::setLogLevel(quarn::log::LogLevel::ERROR); }

// The loaded layers against the size of their file. The child makes its own
// record files, and this benchmark comes first, so that the child gets a
// thread pool that the parent has not used (see measureInChild).
void BM_loadedLayersMemory(benchmark::State& state) {
  quietLog();
  for (auto _ : state) {
    QTemporaryDir root;
    const QString path = root.path() + "/DB";
    quarn::bench::ChildMemory memory;
    std::unique_ptr<JsonStorage> kept;  // set in the child only, which never destroys it
    const bool measured = quarn::bench::measureInChild(
        [&path] {
          JsonStorage store(JsonStorage::ENCODED_JSON);
          store.openStorage(path);
          for (int i = 0; i < kRecords; ++i) store.saveLayer(*makeLayer(i));
          return store.closeStorage();
        },
        [&kept, &path] {
          kept = std::make_unique<JsonStorage>(JsonStorage::ENCODED_JSON);
          kept->openStorage(path);
          return kept->loadLayers().size() == kRecords;  // the store holds them until it closes
        },
        memory);
    if (!measured) {
      state.SkipWithError("child failed");
      return;
    }
    const double fileKb = static_cast<double>(QFileInfo(path + "/layers.json").size()) / 1024.0;
    state.counters["file_MB"] = fileKb / 1024.0;
    state.counters["retained_MB"] = static_cast<double>(memory.retainedKb) / 1024.0;
    state.counters["peak_MB"] = static_cast<double>(memory.peakKb) / 1024.0;
    state.counters["retained_per_file_byte"] = static_cast<double>(memory.retainedKb) / fileKb;
  }
}
BENCHMARK(BM_loadedLayersMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_firstLoadAll(benchmark::State& state) {
  quietLog();
  folder();
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_unique<JsonStorage>(JsonStorage::ENCODED_JSON);
    store->openStorage(folder().path);
    state.ResumeTiming();
    const auto projects = store->loadProjects();
    const auto layers = store->loadLayers();
    state.PauseTiming();
    if (projects.size() != kRecords || layers.size() != kRecords) state.SkipWithError("records lost");
    store.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 2 * kRecords);
}
BENCHMARK(BM_firstLoadAll)->Unit(benchmark::kMillisecond);

// Peer: the same 20,000 record objects as one plain JSON array, parsed.
void BM_plainFromJsonPeer(benchmark::State& state) {
  QJsonArray records;
  for (int i = 0; i < kRecords; ++i) {
    records.append(helpers::serializers::projectToJson(*makeProject(i)));
    records.append(helpers::serializers::layerToJson(*makeLayer(i)));
  }
  const QByteArray text = QJsonDocument(records).toJson();
  for (auto _ : state) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    benchmark::DoNotOptimize(document.array().size());
  }
  state.SetItemsProcessed(state.iterations() * 2 * kRecords);
}
BENCHMARK(BM_plainFromJsonPeer)->Unit(benchmark::kMillisecond);

// Saves into a loaded store of 10,000 layers, one every half millisecond: the
// first starts a write of the whole file, and the others come while writes
// run, also while a write copies the cache.
void BM_saveLatency(benchmark::State& state) {
  quietLog();
  const auto copy = copyOfFolder();
  std::vector<std::unique_ptr<Layer>> layers;
  for (int i = 0; i < 2000; ++i) layers.push_back(makeLayer(i % kRecords));
  std::vector<double> microseconds;
  int writes = 0;
  for (auto _ : state) {
    JsonStorage store(JsonStorage::ENCODED_JSON);
    store.openStorage(copy->path());
    store.loadLayers();
    FileWrites counter(copy->path(), "layers.json");
    for (const auto& layer : layers) {
      const auto start = std::chrono::steady_clock::now();
      store.saveLayer(*layer);
      microseconds.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    writes += counter.count();  // writes that landed while the saves went on
    state.PauseTiming();
    store.closeStorage();
    state.ResumeTiming();
  }
  std::sort(microseconds.begin(), microseconds.end());
  const auto at = [&](double q) { return microseconds[static_cast<std::size_t>(q * (microseconds.size() - 1))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = microseconds.back();
  state.counters["writes_meanwhile"] =
      benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_saveLatency)->Unit(benchmark::kMillisecond)->Iterations(2);

// 1,000 saves and the wait until they are on disk with their backup.
void BM_burstOfSaves(benchmark::State& state) {
  quietLog();
  const auto copy = copyOfFolder();
  std::vector<std::unique_ptr<Layer>> layers;
  for (int i = 0; i < kBurst; ++i) layers.push_back(makeLayer(i * 7 % kRecords));
  int writes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    JsonStorage store(JsonStorage::ENCODED_JSON);
    store.openStorage(copy->path());
    store.loadLayers();
    FileWrites counter(copy->path(), "layers.json");
    state.ResumeTiming();
    for (const auto& layer : layers) store.saveLayer(*layer);
    store.closeStorage();
    writes += counter.count();
  }
  state.counters["file_writes_per_burst"] =
      benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_burstOfSaves)->Unit(benchmark::kMillisecond);

// Peer: SQLite writing the same 1,000 layer texts in one transaction into a
// table of 10,000, with its default rollback journal and full synchronisation.
void BM_sqliteBurstPeer(benchmark::State& state) {
  QTemporaryDir dir;
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(dir.path() + "/layers.sqlite3").constData(), &db);
  sqlite3_exec(db, "CREATE TABLE layers(id TEXT PRIMARY KEY, body TEXT NOT NULL)", nullptr, nullptr,
               nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO layers(id, body) VALUES(?1, ?2)", -1, &upsert,
                     nullptr);
  const auto write = [&](const std::vector<QByteArray>& ids, const std::vector<QByteArray>& bodies) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      sqlite3_bind_text(upsert, 1, ids[i].constData(), ids[i].size(), SQLITE_STATIC);
      sqlite3_bind_text(upsert, 2, bodies[i].constData(), bodies[i].size(), SQLITE_STATIC);
      sqlite3_step(upsert);
      sqlite3_reset(upsert);
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  const auto texts = [](int count, int stride, std::vector<QByteArray>& ids,
                        std::vector<QByteArray>& bodies) {
    for (int i = 0; i < count; ++i) {
      const auto layer = makeLayer(i * stride % kRecords);
      ids.push_back(layer->getId().toByteArray(QUuid::WithoutBraces));
      bodies.push_back(QJsonDocument(helpers::serializers::layerToJson(*layer)).toJson());
    }
  };
  std::vector<QByteArray> allIds, allBodies, ids, bodies;
  texts(kRecords, 1, allIds, allBodies);
  texts(kBurst, 7, ids, bodies);
  write(allIds, allBodies);
  for (auto _ : state) {
    if (!write(ids, bodies)) state.SkipWithError("commit failed");
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_sqliteBurstPeer)->Unit(benchmark::kMillisecond);

}  // namespace
