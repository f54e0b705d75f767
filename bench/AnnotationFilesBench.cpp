// Annotation files and photo imports beside the tools that do the same work,
// in the same run:
//
// - a GeoJSON file of 10,000 polygons of 20 vertices imported into a layer's
//   annotations and saved as its annotation file (importAnnotationsSync
//   reads, names, stores and saves), against ogr2ogr copying the same file;
//   with the peak memory growth of ours in a forked child and of ogr2ogr;
// - the 18 photos of the Brighton survey imported as point annotations that
//   carry a copy of each photo, with the peak memory growth in a forked
//   child: sizes come from the image headers, no photo is decoded.

#include <benchmark/benchmark.h>

#include <gdal.h>

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Alternate.h"
#include "BenchFolder.h"
#include "BenchSettings.h"
#include "ChildMemory.h"
#include "Common/utils/testing/RunProgram.h"
#include "QuietLog.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

const quarn::bench::QuietLog kQuietLog;

// Built on the first call and shared from then on: the polygon file, the copy made by ogr2ogr and
// the storage folder all live under this one path. As a function-local static it stays alive until
// the process exits.
const quarn::bench::BenchFolder& folder() {
  static const quarn::bench::BenchFolder bench("annotationfiles_bench");
  return bench;
}

// A Qt application, an edition and a storage folder of the run.
void prepareApplication(application::ProductId edition) {
  // QCoreApplication keeps references to argc and argv for its whole life, so they are static like
  // the application itself. The application is built on the first call only; later calls go
  // straight on to the edition and the storage folder.
  static int argc = 1;
  static char name[] = "annotationfiles_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  // Replaced on every call. The import code takes its capabilities from Product::instance(), so
  // this function has to run before any controller or backend is built.
  Product::setInstance(std::make_unique<application::testing::TestEdition>(
      edition == application::ProductId::VELMORAOSTREL ? "VelmoraOstrel" : "VelmoraQuillon",
      edition));
  const QString storage = QString::fromStdString(folder().path + "/storage");
  QDir().mkpath(storage);
  quarn::bench::benchSettings().setStorageFolder(storage);
  // mkpath also returns true for a folder that already exists, so repeated calls in one process
  // pass this check.
  if (!quarn::bench::benchFolders().init() ||
      !QDir().mkpath(quarn::bench::benchFolders().dataFolder())) {
    throw std::runtime_error("no storage folder");
  }
}

// 10,000 squares-ish polygons of 20 vertices (closed), unnamed.
const std::string& polygonsFile() {
  // Generated once per process. If the lambda throws, the static stays uninitialised and the next
  // call tries again.
  static const std::string path = [] {
    GDALAllRegister();
    fileService::LatLngGroup group;
    for (int i = 0; i < 10000; ++i) {
      quarn::geometry::Geometry<quarn::coordinates::LatLng> polygon;
      polygon.type = quarn::geometry::GeometryType::Polygon;
      polygon.polygons.resize(1);
      // A grid of 100 by 100: integer division gives the row and the remainder the column, so i =
      // 250 is row 2, column 50, centred at 46.002, -91.95. Centres lie 0.001 degrees apart and
      // the radius is 0.0004, so neighbours keep a gap of about 0.0002 degrees.
      const double lat = 46.0 + 0.001 * (i / 100), lng = -92.0 + 0.001 * (i % 100);
      for (int v = 0; v < 19; ++v) {
        // The negative angle makes the ring run clockwise: v = 0 lies due east of the centre and v
        // = 1 about 19 degrees to the south of that.
        const double angle = -2.0 * 3.141592653589793 * v / 19;
        polygon.polygons[0].outer.push_back(
            {lat + 0.0004 * std::sin(angle), lng + 0.0004 * std::cos(angle)});
      }
      // Repeats the first vertex to close the ring, which turns the 19 distinct vertices into the
      // 20 stored ones.
      polygon.polygons[0].outer.push_back(polygon.polygons[0].outer.front());
      group.geometries.push_back(std::move(polygon));
    }
    const std::string file = folder().path + "/polygons.geojson";
    if (fileService::writeGeoJson(QString::fromStdString(file), group, {}) !=
        application::Result::SUCCESS) {
      throw std::runtime_error("cannot write " + file);
    }
    return file;
  }();
  return path;
}

// One import into a new layer's annotations; the model's row count.
int importOnce(const std::string& file) {
  // The backend is declared last and so destroyed first, while the services and the controller it
  // was given still exist.
  MapService mapService{quarn::bench::benchSettings()};
  OverlayController overlayController;
  AnnotationController controller("", application::AnnotationDisplayState::VISIBLE,
                                  Product::instance()->capabilities(), nullptr);
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  AnnotationBackend backend(Product::instance()->capabilities(), overlayController, mapService,
                            quarn::bench::benchSettings(), notices, usageEvents, nullptr,
                            nullptr);
  backend.setAnnotationController(&controller);
  backend.importAnnotationsSync(QUrl::fromLocalFile(QString::fromStdString(file)));
  const AnnotationModel* model = controller.annotationModel();
  // A missing model counts as zero rows, which the callers' comparison with 10000 turns into a
  // failure.
  const int rows = model ? model->rowCount() : 0;
  const QString saved = controller.annotationFileName();
  // Deletes the annotation file this import saved, so that repeated imports do not pile up in the
  // data folder. The deletion falls within the caller's timed span.
  if (!saved.isEmpty()) QFile::remove(quarn::bench::benchFolders().dataFolder() + saved);
  return rows;
}

void BM_polygonsImportedAndSaved(benchmark::State& state) {
  // Fetched before the timing starts, so generating the polygons is not charged to the first
  // import.
  const std::string& source = polygonsFile();
  const std::string peer = folder().path + "/peer.geojson";
  bool ok = true;
  long peerPeakKb = 0;
  // One benchmark iteration with three calls a side gives three import and copy pairs. ok is
  // combined with &=, so a single failure among them survives later successes.
  quarn::bench::alternate(
      state, 3,
      [&](int) {
        prepareApplication(application::ProductId::VELMORAOSTREL);
        ok &= importOnce(source) == 10000;
      },
      [&](int) {
        // Clears the previous copy so that ogr2ogr creates its output anew each time; on the first
        // call there is nothing to remove, which is not an error.
        std::filesystem::remove(peer);
        const auto result = quarn::testing::runProgram({"ogr2ogr", "-f", "GeoJSON", peer, source});
        ok &= result.succeeded();
        // Overwritten by each call, so the figure reported is that of the last copy.
        peerPeakKb = result.peakRssKb;
      });
  quarn::bench::ChildMemory memory;
  // A separate import after the timed loop, so forking and measuring do not enter ours_us. Setup
  // goes in as its own callable, apart from the import to be measured.
  ok &= quarn::bench::measureInChild(
      [] {
        prepareApplication(application::ProductId::VELMORAOSTREL);
        return true;
      },
      [&] { return importOnce(source) == 10000; }, memory);
  // The two memory counters differ in kind: ours is growth during the import, the peer's is the
  // peak of the whole ogr2ogr process. Both are converted from KB to MB.
  state.counters["ours_peak_growth_mb"] = static_cast<double>(memory.peakKb) / 1024.0;
  state.counters["peer_peak_mb"] = static_cast<double>(peerPeakKb) / 1024.0;
  if (!ok) state.SkipWithError("an import or copy failed");
}
BENCHMARK(BM_polygonsImportedAndSaved)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_geotaggedPhotosImported(benchmark::State& state) {
  const QDir images(QDir(QUARN_SHARED_DATA_DIR).filePath("brighton-beach-dji/images"));
  QList<QUrl> urls;
  // QDir name filters ignore case unless told otherwise, so files ending in .jpg match as well.
  for (const QString& name : images.entryList({"*.JPG"}, QDir::Files, QDir::Name)) {
    urls << QUrl::fromLocalFile(images.filePath(name));
  }
  // Checked before the loop because the row count expected below is the same 18; a partial set of
  // photos is reported as missing data and not as a failed import.
  if (urls.size() != 18) {
    state.SkipWithError("the Brighton photos are missing");
    return;
  }
  quarn::bench::ChildMemory memory;
  bool ok = true;
  for (auto _ : state) {
    // The services are built inside the measured callable, so their memory counts towards the
    // growth along with the import's.
    ok &= quarn::bench::measureInChild(
        [] {
          prepareApplication(application::ProductId::VELMORAOSTREL);
          return true;
        },
        [&] {
          MapService mapService{quarn::bench::benchSettings()};
          OverlayController overlayController;
          AnnotationController controller("", application::AnnotationDisplayState::VISIBLE,
                                          Product::instance()->capabilities(), nullptr);
          NotificationService notices;
          application::mixpanel::testing::MixpanelEventRecorder usageEvents;
          AnnotationBackend backend(Product::instance()->capabilities(), overlayController,
                                    mapService, quarn::bench::benchSettings(), notices,
                                    usageEvents, nullptr, nullptr);
          backend.setAnnotationController(&controller);
          backend.importGeoTaggedImagesAsPointAnnotations(urls);
          // One annotation is expected for each photo; a null model yields false instead of being
          // dereferenced.
          return controller.annotationModel() && controller.annotationModel()->rowCount() == 18;
        },
        memory);
  }
  state.counters["ours_peak_growth_mb"] = static_cast<double>(memory.peakKb) / 1024.0;
  if (!ok) state.SkipWithError("the import failed");
}
BENCHMARK(BM_geotaggedPhotosImported)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
