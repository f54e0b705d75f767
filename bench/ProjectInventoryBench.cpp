// A stored project's file inventory and data availability over the real
// record store, beside the tools that do the listing's file work, in one run:
//
// - listFilesFromProject over 200 layers, 50 of them with an annotation file
//   of 200 annotations (10,000 in all), each annotation naming one existing
//   attachment, against `find` listing the Data folder with sizes followed by
//   `ogrinfo -ro -al -q` reading each annotation file;
// - hasUnavailableDataItems over 500 stored projects of two layers (one with
//   an annotation file of 10 annotations) and a boundary each; no peer.
//
// The machine's load average at the start of each benchmark is a counter.

#include <benchmark/benchmark.h>

#include <gdal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "Alternate.h"
#include "BenchFolder.h"
#include "BenchSettings.h"
#include "Common/utils/testing/RunProgram.h"
#include "QuietLog.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/services/project/DataAvailability.h"
#include "domain/core/services/project/ProjectFileInventory.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace {

// A namespace-scope object, so it is constructed during static initialisation, ahead of the
// benchmarks, and lives until the program ends. No code below refers to it by name.
const quarn::bench::QuietLog kQuietLog;

// An existing file is truncated and rewritten. The QFile closes when it leaves scope, so the
// contents are out before the next step reads them.
void writeFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(contents);
}

// `count` point annotations, the i-th naming the attachment attachment(i).
template <typename Name>
QByteArray annotations(int count, Name attachment) {
  QJsonArray features;
  for (int i = 0; i < count; ++i) {
    // Each point lies 0.00001 degrees east of the one before, so 200 annotations run from 8.5 to
    // 8.50199. The attachment's name and path are parallel arrays with one entry each.
    features.append(QJsonObject{
        {"type", "Feature"},
        {"geometry",
         QJsonObject{{"type", "Point"}, {"coordinates", QJsonArray{8.5 + i * 1e-5, 47.4}}}},
        {"properties", QJsonObject{{"name", QString("Marker %1").arg(i)},
                                   {"description", "seen from the north road"},
                                   {"attachmentName", QJsonArray{"Photo"}},
                                   {"attachmentPath", QJsonArray{attachment(i)}}}}});
  }
  return QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", features}}).toJson();
}

// The storage folder, the Data folder and the record store of the program.
struct Storage {
  // Declared first, so the folder exists before the constructor body builds paths from it, and it
  // is destroyed only after the destructor body has run.
  quarn::bench::BenchFolder folder{"projectinventory"};
  json_storage::JsonStorage* store =
      new json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON);

  // Both folder settings are written before init() is called, and the store is opened before the
  // manager receives it. The drivers are registered once here, since GDAL opens no dataset without
  // them.
  Storage() {
    GDALAllRegister();
    if (!Product::instance()) application::testing::installTestEdition();
    const QString base = QString::fromStdString(folder.path);
    quarn::bench::benchSettings().setStorageFolder(base + "/store");
    quarn::bench::benchSettings().write("Development", "CustomAppLocalDataFolder", base + "/local",
                                        "");
    quarn::bench::benchFolders().init();
    store->openStorage(base + "/DB");
    core::DataStorageManager::instance().setupStorage(store);
  }
  // The store goes before its folder.
  ~Storage() { core::DataStorageManager::instance().releaseStorage(); }
  // Callers append file names straight to this string, so it has to end in a separator.
  QString data() const { return quarn::bench::benchFolders().dataFolder(); }

  // Saves one image layer under a fresh id and returns that id for project() to link. An empty
  // annotationFileName stands for a layer without annotations.
  QUuid layer(const QString& fileName, const QString& annotationFileName) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setType(application::LayerType::IMAGE);
    record.setFileName(fileName);
    record.setAnnotationFileName(annotationFileName);
    store->saveLayer(record);
    return record.getId();
  }
  // The project record holds ids only, so its layers and boundaries have to be saved on their own.
  // The id is returned as text without braces, the form both benchmarks pass to projectService.
  QString project(const QVector<QUuid>& layers, const QVector<QUuid>& boundaries) {
    data::storage::Project record;
    record.setId(QUuid::createUuid());
    record.setName("Survey");
    for (const QUuid& id : layers) record.addLayer(id);
    for (const QUuid& id : boundaries) record.addBoundary(id);
    store->saveProject(record);
    return record.getId().toString(QUuid::WithoutBraces);
  }
};

// Built on first use and shared by both benchmarks. Function statics are destroyed in reverse
// order, so the store and folder go while the QCoreApplication still exists. argc and argv are
// static because the application keeps references to them.
Storage& storage() {
  static int argc = 1;
  static char name[] = "projectinventory_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  static Storage storage;
  return storage;
}

double loadAverage() {
  double load[1] = {0};
  // getloadavg returns how many samples it filled in. A result of -1 marks a load that could not
  // be read, as a real load is never negative.
  return ::getloadavg(load, 1) == 1 ? load[0] : -1;
}

void BM_listFilesFromProject(benchmark::State& state) {
  Storage& s = storage();
  state.counters["load_avg_1m"] = loadAverage();
  constexpr int kLayers = 200, kAnnotated = 50, kAnnotationsEach = 200;
  QVector<QUuid> layers;
  std::vector<std::string> annotationFiles;
  for (int l = 0; l < kLayers; ++l) {
    const QString raster = QString("img_%1.tif").arg(l);
    writeFile(s.data() + raster, QByteArray(4096, 'r'));
    // No stored record names this side file, yet the expected count includes it, so the listing
    // has to find it from the raster's name.
    writeFile(s.data() + raster + ".aux.xml", QByteArray(300, 'a'));
    // Stays empty for layers 50 to 199, which are then stored without an annotation file.
    QString annotationFile;
    if (l < kAnnotated) {
      annotationFile = QString("ann_%1.geojson").arg(l);
      // One callable names the attachment both in the annotation and on disk, so the two always
      // agree: layer 3, annotation 7 gives ann_att_3_7.png. It captures l by reference and must
      // not outlive this pass of the loop.
      const auto attachment = [&](int i) { return QString("ann_att_%1_%2.png").arg(l).arg(i); };
      writeFile(s.data() + annotationFile, annotations(kAnnotationsEach, attachment));
      for (int i = 0; i < kAnnotationsEach; ++i) {
        writeFile(s.data() + attachment(i), QByteArray(512, 'p'));
      }
      annotationFiles.push_back((s.data() + annotationFile).toStdString());
    }
    layers << s.layer(raster, annotationFile);
  }
  const QString project = s.project(layers, {});
  const std::string dataFolder = s.data().toStdString();

  int files = 0;
  bool peerRan = true;
  // The peer's two parts apart: most of ogrinfo's time is 50 program starts.
  double findUs = 0, ogrinfoUs = 0;
  const auto usSince = [](std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
  };
  quarn::bench::alternate(
      state, 3,
      [&](int) {
        const auto result =
            projectService::listFilesFromProject(s.data(), s.store, project, true, {}, {});
        // Overwritten on each call, so the check at the end sees the last listing's count.
        files = result.files.size();
        benchmark::DoNotOptimize(result.size);
      },
      [&](int) {
        auto start = std::chrono::steady_clock::now();
        // &= does not short-circuit, so the program runs even after an earlier failure, and one
        // failure keeps peerRan false.
        peerRan &=
            quarn::testing::runProgram({"find", dataFolder, "-type", "f", "-printf", "%s %P\\n"})
                .succeeded();
        // Adds a third of each pass, matching the 3 given to alternate: passes of 30, 33 and 36 ms
        // sum to their mean, 33 ms. The two 3s must change together.
        findUs += usSince(start) / 3;
        start = std::chrono::steady_clock::now();
        for (const std::string& file : annotationFiles) {
          peerRan &= quarn::testing::runProgram({"ogrinfo", "-ro", "-al", "-q", file}).succeeded();
        }
        ogrinfoUs += usSince(start) / 3;
      });
  state.counters["peer_find_us"] = findUs;
  state.counters["peer_ogrinfo_us"] = ogrinfoUs;
  state.counters["files"] = files;
  state.counters["annotations"] = kAnnotated * kAnnotationsEach;
  if (!peerRan) state.SkipWithError("a peer failed");
  // 200 rasters with their .aux.xml, 50 annotation files, 10,000 attachments
  if (files != 2 * kLayers + kAnnotated + kAnnotated * kAnnotationsEach) {
    // The expected count is 400 + 50 + 10,000 = 10,450. The test is for equality, so surplus files
    // fail it too.
    state.SkipWithError("the listing missed files");
  }
}
// With a fixed iteration count the library does not call the function repeatedly to find one,
// which would lay out all the files again.
BENCHMARK(BM_listFilesFromProject)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_hasUnavailableDataItems(benchmark::State& state) {
  Storage& s = storage();
  state.counters["load_avg_1m"] = loadAverage();
  constexpr int kProjects = 500;
  std::vector<QString> projects;
  for (int p = 0; p < kProjects; ++p) {
    const QString raster = QString("p%1.tif").arg(p);
    const QString annotationFile = QString("p%1.geojson").arg(p);
    writeFile(s.data() + raster, QByteArray(1024, 'r'));
    // The prefixes p and bdr_ keep these files apart from the img_ and ann_ files of the other
    // benchmark, which go into the same Data folder.
    const auto attachment = [&](int i) { return QString("p%1_%2.jpg").arg(p).arg(i); };
    writeFile(s.data() + annotationFile, annotations(10, attachment));
    for (int i = 0; i < 10; ++i) writeFile(s.data() + attachment(i), QByteArray(64, 'p'));
    const QString boundaryFile = QString("bdr_%1.geojson").arg(p);
    writeFile(s.data() + boundaryFile, QByteArray(64, 'b'));
    const data::storage::Boundary boundary(QUuid::createUuid(), "Field", boundaryFile, nullptr);
    s.store->saveBoundary(boundary);
    // Both layers name the same raster, so a project has 13 files: one raster, one annotation
    // file, ten attachments and one boundary. The arguments are evaluated before the call, so the
    // layers are stored before the project that links them.
    projects.push_back(
        s.project({s.layer(raster, annotationFile), s.layer(raster, {})}, {boundary.getId()}));
  }
  int unavailable = 0;
  double totalUs = 0;
  int runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Reset on each pass, so the final check covers the last pass over the projects.
    unavailable = 0;
    for (const QString& project : projects) {
      unavailable += projectService::hasUnavailableDataItems(s.data(), s.store, project);
    }
    totalUs +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    ++runs;
  }
  // The library's own time covers a pass over all 500 projects. This divides by 3 × 500 = 1500
  // instead, so 150,000 µs in total gives 100 µs per project.
  state.counters["per_project_us"] = totalUs / (runs * kProjects);
  if (unavailable != 0) state.SkipWithError("an available project was reported unavailable");
}
BENCHMARK(BM_hasUnavailableDataItems)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
