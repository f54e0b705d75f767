// The layer export of a 20,480 x 20,480 RGBA orthomosaic (cogeo.tif enlarged twenty times by
// gdal_translate), in the same run as GDAL's tools writing the same files:
// - DATA at full scale beside gdal_translate -co TILED=YES;
// - RGB with embedded overviews beside gdal_translate -co TILED=YES -co COMPRESS=JPEG followed
//   by gdaladdo;
// - the time from a cancel on the progress bar to the end of the export.
// Ours runs through the backend (folder, questions, process, tasks, the files put in place) in
// a forked child with its own Qt application and project; the counters give our time, the
// tool's, their ratio and the peak resident sizes. Files live in a folder of the run.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ForkedRun.h"
#include "IndexBenchData.h"
#include "QuietLog.h"
#include "StorageApplication.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/export/ExportLayersBackend.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Layer.h"

namespace {

using application::exports::LayerExportType;
using application::exports::OverviewsType;
using quarn::bench::benchFile;

// Objects at namespace scope in one source file are constructed in the order they are written, so
// kSetup comes before kQuietLog, and storage() and orthomosaic() are first called from the
// benchmark bodies.
const quarn::bench::IndexBenchSetup kSetup;
const quarn::bench::QuietLog kQuietLog;

const char* const kSource = QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/cogeo.tif";

// The folder is both what each export child gets as its storage and the parent of Data/ortho.tif;
// the layer record in exportInChild names the same "ortho.tif", so the two must change together.
std::string storage() { return benchFile("storage"); }
std::string orthomosaic() { return storage() + "/Data/ortho.tif"; }

// The source, made once per run: red, green, blue and the sample's mask as alpha, tiled.
bool makeOrthomosaic() {
  // The static keeps a failure as well as a success: after one failed gdal_translate every later
  // benchmark is skipped without another try.
  static const bool made = [] {
    // gdal_translate does not create missing folders, so Data has to exist first.
    std::filesystem::create_directories(storage() + "/Data");
    // 2000% scales each side by twenty, so 1024 pixels become 20,480 and the pixel count grows 400
    // times. Four bands of one byte make 20,480 x 20,480 x 4 = about 1.68 GB before compression.
    // Turning PAM off keeps GDAL from writing an .aux.xml file beside the output.
    return quarn::testing::runProgram({"gdal_translate",
                                       "-q",
                                       "-outsize",
                                       "2000%",
                                       "2000%",
                                       "-b",
                                       "1",
                                       "-b",
                                       "2",
                                       "-b",
                                       "3",
                                       "-b",
                                       "mask",
                                       "-colorinterp",
                                       "red,green,blue,alpha",
                                       "-co",
                                       "TILED=YES",
                                       "-co",
                                       "COMPRESS=LZW",
                                       "-co",
                                       "BIGTIFF=YES",
                                       "-co",
                                       "NUM_THREADS=ALL_CPUS",
                                       "--config",
                                       "GDAL_PAM_ENABLED",
                                       "NO",
                                       kSource,
                                       orthomosaic()})
        .succeeded();
  }();
  return made;
}

// The only data that comes back from the child. The defaults stand for a failed run, because ok
// starts as false; times are whole microseconds and memory is in kilobytes.
struct ExportFigures {
  bool ok = false;
  long exportUs = 0;  // startExport to the end of the process
  long peakKb = 0;    // resident growth during the export
  long cancelUs = 0;  // cancel to the end, when cancelled
};

// In a forked child: the application, a project with the orthomosaic, one export into a new
// folder. With `cancelAfterMs` > 0 the bar's cancel comes that long after the start.
ExportFigures exportInChild(LayerExportType type, OverviewsType overviews, int cancelAfterMs) {
  // What the child changes in its own memory is not seen by the parent, so the figures are
  // returned, and the g_ours times are set by the benchmarks in the parent.
  const auto figures = quarn::bench::runInChild([&] {
    ExportFigures result;
    quarn::bench::prepareStorageApplication(QString::fromStdString(storage()));
    OverlayController overlay;
    MapService map{quarn::bench::benchSettings()};
    BusyStateController busy(0, nullptr);
    const LayerService layers;
    ProgressService progress;
    NotificationService notices;
    application::mixpanel::testing::MixpanelEventRecorder usageEvents;
    // The dependencies hold plain addresses of the locals above. Those are declared before the
    // project, so they are destroyed after it; moving one below the project would leave the
    // project with a dangling pointer while it is torn down.
    ProjectDependencies dependencies;
    dependencies.overlayController = &overlay;
    dependencies.mapService = &map;
    dependencies.settings = &quarn::bench::benchSettings();
    dependencies.storage = &core::DataStorageManager::instance();
    dependencies.layers = &layers;
    dependencies.progress = &progress;
    dependencies.notices = &notices;
    dependencies.usageEvents = &usageEvents;
    dependencies.busyStateController = &busy;
    std::unique_ptr<Project> project(
        ProjectFactory::generate(QUuid::createUuid(), "Bench", dependencies));
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName("Ortho");
    record.setFileName("ortho.tif");
    record.setType(application::LayerType::IMAGE);
    auto* layer = new ImageLayerItem(record, application::ImageLayerType::ORTHOMOSAIC,
                                     project->imageManager(), project->capabilities(), nullptr);
    // The order of the two tests matters: the layer's GeoTIFF image is dereferenced only once
    // addGeoTiffImage has succeeded for the layer's id.
    if (!project->imageManager()->addGeoTiffImage(layer->id(),
                                                  QString::fromStdString(orthomosaic())) ||
        !layer->populateImageLayerItem(*layer->getGeoTiffImage(), {})) {
      std::cerr << "the orthomosaic cannot be loaded\n";
      return result;
    }
    project->insertLayerIntoModel(layer);

    const QString destination = QString::fromStdString(benchFile("out"));
    // The result is judged by whether a file exists, so a leftover from an earlier run would pass
    // a failed export and fail a cancelled one.
    QDir(destination).removeRecursively();
    QDir().mkpath(destination);
    ExportLayersBackend::Settings settings;
    settings.exportType = type;
    settings.overviewsType = overviews;
    settings.destinationUrl = QUrl::fromLocalFile(destination);
    // This suffix appears in the file name expected below for DATA, Ortho.geo.tif; the name
    // expected for RGB is Ortho.rgb.tif.
    settings.dataFileSuffix = ".geo";

    ExportLayersBackend backend(project.get(), progress, notices, usageEvents, &busy);
    // The baseline is taken after the project and its layer are loaded, so their memory is not
    // counted. VmHWM is the kernel's high-water mark of resident size, and its distance from this
    // baseline becomes peakKb.
    const long before = quarn::bench::resetPeakKb();
    QElapsedTimer clock;
    clock.start();
    // -1 means that the cancel has not fired; 0 could not serve, being a valid clock reading.
    qint64 cancelledAtNs = -1;
    if (cancelAfterMs > 0) {
      // The timer fires only while events are processed, so the cancel comes at cancelAfterMs or
      // later. The time is noted before the signal is emitted, so work done by directly connected
      // slots counts towards the latency.
      QTimer::singleShot(cancelAfterMs, [&] {
        cancelledAtNs = clock.nsecsElapsed();
        emit progress.progressCancelled();
      });
    }
    backend.startExport({layer}, std::move(settings));
    // No exec() runs in this child, so the loop has to process the events itself; without it the
    // cancel timer would never fire.
    while (ExportLayersBackend::isExportRunning())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // The clock is read before the memory figure, the file check and the clean-up, so none of them
    // adds to the export time.
    const qint64 endNs = clock.nsecsElapsed();
    result.exportUs = long(endNs / 1000);
    result.peakKb = quarn::bench::statusKb("VmHWM") - before;
    if (cancelledAtNs >= 0) result.cancelUs = long((endNs - cancelledAtNs) / 1000);
    // The path is built from the project's name, "Bench", and the layer's name, "Ortho", both set
    // above; renaming either breaks the check.
    const QString written = destination + (type == LayerExportType::DATA ? "/Bench/Ortho.geo.tif"
                                                                         : "/Bench/Ortho.rgb.tif");
    // The meaning of ok turns round with a cancel: a full export must leave the file, a cancelled
    // one must not.
    result.ok = cancelAfterMs > 0 ? !QFileInfo::exists(written) : QFileInfo::exists(written);
    if (!result.ok) {
      std::cerr << "after " << result.exportUs / 1000 << " ms the export folder holds:";
      // Hidden files are listed too, so that output under a dotted name also shows in the message.
      QDirIterator files(destination, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
      while (files.hasNext()) std::cerr << " " << files.next().toStdString();
      std::cerr << "\n";
    }
    QDir(destination).removeRecursively();
    return result;
  });
  // A child that gave no result yields the defaults, which callers see as a failed export through
  // ok.
  return figures ? *figures : ExportFigures{};
}

// Ours, then the tools, so that each ratio compares runs of the same moment.
double g_oursDataS = 0.0;
// Both globals carry our time to the peer benchmark registered next. Benchmarks run in order of
// registration by default, so ours must stay registered first; if a filter leaves it out, the
// ratio reads 0.
double g_oursRgbS = 0.0;

void BM_exportDataOurs(benchmark::State& state) {
  if (!makeOrthomosaic()) return state.SkipWithError("cannot make the orthomosaic");
  for (auto _ : state) {
    const ExportFigures figures = exportInChild(LayerExportType::DATA, OverviewsType::NONE, 0);
    // Leaving the loop early is allowed here because SkipWithError has been called first.
    if (!figures.ok) return state.SkipWithError("the export failed");
    // Microseconds become seconds, the unit SetIterationTime expects: 2,500,000 us gives 2.5 s,
    // shown as 2500 ms.
    g_oursDataS = double(figures.exportUs) * 1e-6;
    state.SetIterationTime(g_oursDataS);
    state.counters["peakRssMB"] = double(figures.peakKb) / 1024.0;
  }
}
BENCHMARK(BM_exportDataOurs)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_exportDataGdalTranslate(benchmark::State& state) {
  if (!makeOrthomosaic()) return state.SkipWithError("cannot make the orthomosaic");
  const std::string output = benchFile("peer_data.tif");
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!quarn::bench::runPeer(
            state, {"gdal_translate", "-q", "-co", "TILED=YES", "-co", "BIGTIFF=IF_SAFER",
                    "--config", "GDAL_PAM_ENABLED", "NO", orthomosaic(), output}))
      return;
    const double seconds = quarn::bench::secondsSince(start);
    state.SetIterationTime(seconds);
    // Above 1 our export is the slower one: 3 s against 2 s gives 1.5.
    state.counters["ours_over_peer"] = g_oursDataS / seconds;
  }
  std::filesystem::remove(output);
}
BENCHMARK(BM_exportDataGdalTranslate)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void BM_exportRgbWithOverviewsOurs(benchmark::State& state) {
  if (!makeOrthomosaic()) return state.SkipWithError("cannot make the orthomosaic");
  for (auto _ : state) {
    const ExportFigures figures = exportInChild(LayerExportType::RGB, OverviewsType::EMBEDDED, 0);
    if (!figures.ok) return state.SkipWithError("the export failed");
    g_oursRgbS = double(figures.exportUs) * 1e-6;
    state.SetIterationTime(g_oursRgbS);
    state.counters["peakRssMB"] = double(figures.peakKb) / 1024.0;
  }
}
BENCHMARK(BM_exportRgbWithOverviewsOurs)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// One clock spans both tools, since our export writes the image and its overviews in one go.
// gdaladdo works on the file that gdal_translate has just written, so the order is fixed.
void BM_exportRgbWithOverviewsGdal(benchmark::State& state) {
  if (!makeOrthomosaic()) return state.SkipWithError("cannot make the orthomosaic");
  const std::string output = benchFile("peer_rgb.tif");
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!quarn::bench::runPeer(state, {"gdal_translate", "-q", "-co", "TILED=YES", "-co",
                                       "COMPRESS=JPEG", "-co", "BIGTIFF=IF_SAFER", "--config",
                                       "GDAL_PAM_ENABLED", "NO", orthomosaic(), output}))
      return;
    // The second runPeer replaces this counter, so the first tool's peak is saved here.
    const double translateMb = state.counters["peakRssMB"];
    if (!quarn::bench::runPeer(state, {"gdaladdo", "-q", "-r", "average", "--config",
                                       "COMPRESS_OVERVIEW", "JPEG", output}))
      return;
    const double seconds = quarn::bench::secondsSince(start);
    state.SetIterationTime(seconds);
    // The tools run one after the other, so their peaks are not added: 300 MB and 450 MB give 450
    // MB.
    state.counters["peakRssMB"] = std::max(translateMb, double(state.counters["peakRssMB"]));
    state.counters["ours_over_peer"] = g_oursRgbS / seconds;
  }
  std::filesystem::remove(output);
}
BENCHMARK(BM_exportRgbWithOverviewsGdal)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The cancel comes 3 s into the RGB export; the time is from the cancel to the end, when
// nothing of the export is left.
void BM_cancelLatency(benchmark::State& state) {
  if (!makeOrthomosaic()) return state.SkipWithError("cannot make the orthomosaic");
  for (auto _ : state) {
    const ExportFigures figures =
        exportInChild(LayerExportType::RGB, OverviewsType::EMBEDDED, 3000);
    // An export that finishes before the cancel leaves its file, so ok is false and the run is
    // skipped instead of reporting a latency of zero.
    if (!figures.ok) return state.SkipWithError("the cancelled export left a file");
    state.SetIterationTime(double(figures.cancelUs) * 1e-6);
    state.counters["cancel_ms"] = double(figures.cancelUs) / 1000.0;
  }
  // This removes the shared orthomosaic, while makeOrthomosaic still remembers it as made and
  // would not build it again. The benchmark therefore has to stay the last one registered.
  std::filesystem::remove_all(storage());
}
BENCHMARK(BM_cancelLatency)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
