// The PDF reports of both editions on the Brighton survey with 150 markers, 100 of them with two
// photos, over basemap tiles from the loopback tile server: the emergency-response report
// (orthomosaic and DSM) and the agriculture report (orthomosaic, DSM and zones, annotations of
// every colour). Beside each, in the same run, the map renderer alone drawing the same pictures.
// Each side runs in a forked child with its own Qt application (offscreen), project, tile server
// and folders; the work runs on the global pool while the main thread turns its event loop, as
// the export panel runs it, and a 10 ms timer measures how long the main thread was held. The
// children delete what they write; the run's folder goes when the program ends.

#include <benchmark/benchmark.h>
#include <cpl_error.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QPageSize>
#include <QThread>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "BenchFolder.h"
#include "BenchSettings.h"
#include "Common/utils/System.h"
#include "ForkedRun.h"
#include "MainThreadTicks.h"
#include "ProcessFigures.h"
#include "QuietLog.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/AnnotationColorFilter.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/core/testing/TileTestServer.h"
#include "domain/export/MapRenderer.h"
#include "domain/export/pdf/OstrelPdfReportGenerator.h"
#include "domain/export/pdf/QuillonPdfReportGenerator.h"
#include "domain/export/pdf/testing/BrightonReportProject.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/zonation/entities/ZonationLayerItem.h"

namespace {

using application::ProductId;

// The platform and GDAL's side files are set before anything starts.
struct Environment {
  Environment() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("GDAL_PAM_ENABLED", "NO", 1);
  }
};
const Environment kEnvironment;
const quarn::bench::QuietLog kQuietLog;
// Made before the runs fork: each child works in a folder of its own inside it and removes that
// folder, and the whole goes when the program ends.
const quarn::bench::BenchFolder kFolder("pdfreport_bench");

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

pdfTesting::BrightonOptions surveyOptions() {
  pdfTesting::BrightonOptions options;
  options.markers = 150;
  options.annotationsWithPhotos = 100;
  options.photosEach = 2;
  return options;
}

// Qt's warnings in a child (objects of another thread, painters, fonts), still printed.
std::atomic<int> g_qtWarnings{0};
QtMessageHandler g_defaultHandler = nullptr;
void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) ++g_qtWarnings;
  if (g_defaultHandler) g_defaultHandler(type, context, message);
}

// A folder removed with the object.
struct OwnFolder {
  explicit OwnFolder(const QString& folder) : path(folder) { QDir().mkpath(path); }
  ~OwnFolder() { QDir(path).removeRecursively(); }
  const QString path;
};

// The edition, and storage and application-local folders inside `folder`; false when the
// storage folder cannot be made.
bool installEdition(ProductId edition, const QString& folder) {
  const bool emergency = edition == ProductId::VELMORAQUILLON;
  Product::setInstance(std::make_unique<application::testing::TestEdition>(
      emergency ? "VelmoraQuillon" : "VelmoraOstrel", edition));
  quarn::bench::benchSettings().setStorageFolder(folder + "/store");
  quarn::bench::benchSettings().write("Development", "CustomAppLocalDataFolder", folder + "/local/",
                                      "");
  return quarn::bench::benchFolders().init() &&
         QDir().mkpath(quarn::bench::benchFolders().dataFolder());
}

// A child's whole surroundings: the Qt application, the edition with its folders, the tile
// server as the satellite basemap, the project with the Brighton survey and, in the agriculture
// edition, the colour filters that the export panel makes.
class SurveyProject {
 public:
  SurveyProject(ProductId edition, const QString& folder)
      : m_folder(folder),
        m_application(m_argc, m_argv),
        m_installed(installEdition(edition, folder)),
        m_emergency(edition == ProductId::VELMORAQUILLON) {
    g_defaultHandler = qInstallMessageHandler(&countWarnings);
    // Drawing the zones asks for free disk space first, and a full disk would ask the user.
    lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 40; });
    quarn::bench::benchSettings().setSatelliteBasemapUrl(m_tiles.url() + "/sat/{z}/{x}/{y}.png");
    m_map.setMapType(application::MapType::SATELLITE);
    m_progress.startProgress({});
    if (!m_installed || m_tiles.port() == 0) return;

    ProjectDependencies dependencies;
    dependencies.overlayController = &m_overlay;
    dependencies.mapService = &m_map;
    dependencies.settings = &quarn::bench::benchSettings();
    dependencies.storage = &core::DataStorageManager::instance();
    dependencies.layers = &m_layers;
    dependencies.progress = &m_progress;
    dependencies.notices = &m_notices;
    dependencies.usageEvents = &m_usageEvents;
    dependencies.busyStateController = &m_busy;
    m_project.reset(ProjectFactory::generate(QUuid::createUuid(), "Brighton", dependencies));
    // Measuring a path also converts the line's unused zero point, for which GDAL logs "Point
    // outside of projection domain": noise of the set-up (a report logs it once per path).
    CPLPushErrorHandler(CPLQuietErrorHandler);
    m_survey = pdfTesting::addBrightonSurvey(*m_project, surveyOptions());
    CPLPopErrorHandler();
    if (!m_survey.orthomosaic || !m_survey.surfaceModel || !m_survey.zones) return;
    // The project's map asks for overviews of the orthomosaic; the user's report comes later.
    const auto start = std::chrono::steady_clock::now();
    while (!m_survey.orthomosaic->getGeoTiffImage()->hasOverviews() &&
           secondsSince(start) < 120.0) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    if (!m_emergency) {
      for (AbstractLayerItem* layer : layers()) {
        const AnnotationController* controller = layer->annotationController();
        if (AnnotationModel* model = controller ? controller->annotationModel() : nullptr) {
          model->createColorFilter();
          model->getColorFilter()->enterColorState();
        }
      }
    }
    m_ready = m_survey.orthomosaic->getGeoTiffImage()->hasOverviews();
  }
  ~SurveyProject() {
    QThreadPool::globalInstance()->waitForDone();
    m_project.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lowDiskSpaceChecker::setFreeSpaceSource({});
    qInstallMessageHandler(g_defaultHandler);
  }
  SurveyProject(const SurveyProject&) = delete;
  SurveyProject& operator=(const SurveyProject&) = delete;

  bool ready() const { return m_ready; }
  const QString& folder() const { return m_folder.path; }
  const Project& project() const { return *m_project; }
  MapService& map() { return m_map; }
  ProgressService& bar() { return m_progress; }
  NotificationService& notices() { return m_notices; }
  std::shared_ptr<BusyStateHandle> busyHandle() { return m_busy.createNewBusyStateHandle(); }
  int tileRequests() const { return m_tiles.requests().size(); }

  // What the user exports: the emergency-response report of the orthomosaic with the DSM's
  // elevation page, the agriculture report of every layer.
  QVector<AbstractLayerItem*> layers() const {
    QVector<AbstractLayerItem*> exported{m_survey.orthomosaic, m_survey.surfaceModel};
    if (!m_emergency) exported.append(m_survey.zones);
    return exported;
  }

  // The report's options as the panel sets them: basemap and annotations, in the agriculture
  // edition those of all three colours.
  void configure(PdfReportGenerator& report) const {
    report.setTitle("Brighton beach survey");
    report.setDescription("Markers with the survey's photos");
    report.withBasemap(true);
    report.withAnnotations(true);
    if (m_emergency) {
      report.selectTitleLayer(layers());
    } else {
      report.setAnnotationsColorVector(
          {pdfTesting::kMarkerColor, pdfTesting::kPathColor, pdfTesting::kFieldColor});
    }
  }

 private:
  OwnFolder m_folder;
  int m_argc = 1;
  char m_name[6] = "bench";
  char* m_argv[2] = {m_name, nullptr};
  QGuiApplication m_application;
  bool m_installed;
  bool m_emergency;
  desktop::testing::TileTestServer m_tiles;
  OverlayController m_overlay;
  MapService m_map{quarn::bench::benchSettings()};
  BusyStateController m_busy{0, nullptr};
  LayerService m_layers;
  ProgressService m_progress;
  NotificationService m_notices;
  application::mixpanel::testing::MixpanelEventRecorder m_usageEvents;
  std::unique_ptr<Project> m_project;
  pdfTesting::BrightonSurvey m_survey;
  bool m_ready = false;
};

// Runs `work` on the global pool while this thread turns its event loop until it is done.
template <typename Work>
auto onPool(Work work) {
  using Result = decltype(work());
  QFutureWatcher<Result> watcher;
  QEventLoop loop;
  QObject::connect(&watcher, &QFutureWatcher<Result>::finished, &loop, &QEventLoop::quit);
  watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), std::move(work)));
  loop.exec();
  return watcher.result();
}

// The export's run: statistics started on this thread, the report generated on the pool.
ExportResult exportReport(const PdfReportGenerator& report, SurveyProject& project,
                          const QString& pdf) {
  const QVector<AbstractLayerItem*> layers = project.layers();
  PdfReportGenerator::requestStatistics(layers);
  std::shared_ptr<BusyStateHandle> busy = project.busyHandle();
  return onPool([&report, layers, pdf, busy] {
    jobs::JobFeedback feedback;
    return report.generate(layers, QPageSize(QPageSize::A4), pdf, busy, feedback);
  });
}

using PictureRequests = std::vector<MapRenderer::Settings>;

// Keeps every picture request of a report and draws nothing: a blank picture of the size asked.
class RecordingRenderer : public MapRenderer {
 public:
  RecordingRenderer(std::shared_ptr<ImageManager> images, const MapService& map,
                    PictureRequests& requests)
      : MapRenderer(std::move(images), map), m_requests(requests) {}
  QImage render(Settings settings, const MapRenderProgress&) override {
    QImage blank(settings.imageSize, QImage::Format_RGB32);
    blank.fill(Qt::white);
    m_requests.push_back(std::move(settings));
    return blank;
  }

 private:
  PictureRequests& m_requests;
};

// The edition's report with the recording renderer in place of its own, made on this thread
// and handed to the generating thread as the report's own renderer is.
template <typename Report>
class RecordedReport : public Report {
 public:
  RecordedReport(const AbstractProject& project, MapService& map, ProgressService& bar,
                 NotificationService& notices, PictureRequests& requests)
      : Report(project, map, bar, notices),
        m_recorder(std::make_unique<RecordingRenderer>(this->m_imageManager, map, requests)) {
    m_recorder->moveToThread(nullptr);
  }
  std::unique_ptr<MapRenderer> makeMapRenderer() const override {
    if (m_recorder) m_recorder->moveToThread(QThread::currentThread());
    return std::move(m_recorder);
  }

 private:
  mutable std::unique_ptr<MapRenderer> m_recorder;
};

std::unique_ptr<PdfReportGenerator> editionReport(ProductId edition,
                                                  SurveyProject& project,
                                                  PictureRequests* recordInto = nullptr) {
  const bool emergency = edition == ProductId::VELMORAQUILLON;
  if (recordInto) {
    if (emergency) {
      return std::make_unique<RecordedReport<QuillonPdfReportGenerator>>(
          project.project(), project.map(), project.bar(), project.notices(), *recordInto);
    }
    return std::make_unique<RecordedReport<OstrelPdfReportGenerator>>(
        project.project(), project.map(), project.bar(), project.notices(), *recordInto);
  }
  if (emergency) {
    return std::make_unique<QuillonPdfReportGenerator>(project.project(), project.map(),
                                                       project.bar(), project.notices());
  }
  return std::make_unique<OstrelPdfReportGenerator>(project.project(), project.map(), project.bar(),
                                                    project.notices());
}

struct RunFigures {
  bool ok = false;
  double seconds = 0.0;
  double startRssMb = 0.0;  // when the measured work starts, project and application included
  double peakRssMb = 0.0;   // highest during the work
  double maxStallMs = 0.0;  // the main thread's longest hold beyond the timer's period
  int pages = 0;
  double fileMb = 0.0;
  int pictures = 0;
  int tileRequests = 0;  // by the measured work
  int qtWarnings = 0;    // during the measured work
};

// Marks the measured work's start and end in the child.
class Measure {
 public:
  explicit Measure(RunFigures& figures) : m_figures(figures) {
    quarn::system::releaseFreeMemoryToSystem();
    m_figures.startRssMb = static_cast<double>(quarn::bench::resetPeakKb()) / 1024.0;
    m_warningsBefore = g_qtWarnings;
    m_start = std::chrono::steady_clock::now();
    m_ticks.start();
  }
  void end() {
    m_figures.seconds = secondsSince(m_start);
    m_figures.maxStallMs = m_ticks.maxLateMs();
    m_figures.peakRssMb = static_cast<double>(quarn::bench::statusKb("VmHWM")) / 1024.0;
    m_figures.qtWarnings = g_qtWarnings - m_warningsBefore;
  }

 private:
  RunFigures& m_figures;
  quarn::bench::MainThreadTicks m_ticks;
  std::chrono::steady_clock::time_point m_start;
  int m_warningsBefore = 0;
};

QString childFolder(ProductId edition, const char* side) {
  return QString::fromStdString(kFolder.path) +
         (edition == ProductId::VELMORAQUILLON ? "/quillon_" : "/ostrel_") + side;
}

// The report as the user exports it, from the statistics' start to the finished file.
RunFigures reportInChild(ProductId edition) {
  const auto figures = quarn::bench::runInChild([edition] {
    RunFigures figures;
    SurveyProject project(edition, childFolder(edition, "report"));
    if (!project.ready()) return figures;
    const std::unique_ptr<PdfReportGenerator> report = editionReport(edition, project);
    project.configure(*report);
    const QString pdf = project.folder() + "/report.pdf";
    const int tilesBefore = project.tileRequests();
    Measure measure(figures);
    const ExportResult result = exportReport(*report, project, pdf);
    measure.end();
    figures.tileRequests = project.tileRequests() - tilesBefore;
    figures.pages = result.pagesCount;
    figures.fileMb = static_cast<double>(QFileInfo(pdf).size()) / (1024.0 * 1024.0);
    figures.ok = result.result == application::Result::SUCCESS && QFile::exists(pdf);
    QFile::remove(pdf);
    return figures;
  });
  return figures.value_or(RunFigures{});
}

// The same pictures drawn by a fresh renderer on the pool, with an empty tile cache: the
// requests come from a report run whose renderer draws nothing.
RunFigures rendererInChild(ProductId edition) {
  const auto figures = quarn::bench::runInChild([edition] {
    RunFigures figures;
    SurveyProject project(edition, childFolder(edition, "renderer"));
    if (!project.ready()) return figures;
    PictureRequests requests;
    {
      const std::unique_ptr<PdfReportGenerator> recorded =
          editionReport(edition, project, &requests);
      project.configure(*recorded);
      const QString scratch = project.folder() + "/recorded.pdf";
      const ExportResult result = exportReport(*recorded, project, scratch);
      QFile::remove(scratch);
      if (result.result != application::Result::SUCCESS || requests.empty()) return figures;
    }
    QThreadPool::globalInstance()->waitForDone();
    QDir(project.map().basemapCacheFolder()).removeRecursively();
    auto renderer = std::make_unique<MapRenderer>(project.project().imageManager(), project.map());
    renderer->moveToThread(nullptr);  // pulled in by the pool thread that draws
    const int tilesBefore = project.tileRequests();
    Measure measure(figures);
    const int drawn = onPool([&renderer, &requests] {
      renderer->moveToThread(QThread::currentThread());
      int pictures = 0;
      for (const MapRenderer::Settings& settings : requests)
        pictures += !renderer->render(settings, {}).isNull();
      renderer.reset();  // on the thread it belongs to
      return pictures;
    });
    measure.end();
    figures.tileRequests = project.tileRequests() - tilesBefore;
    figures.pictures = drawn;
    figures.ok = drawn == static_cast<int>(requests.size());
    return figures;
  });
  return figures.value_or(RunFigures{});
}

void putCounters(benchmark::State& state, const RunFigures& figures) {
  state.SetIterationTime(figures.seconds);
  state.counters["startRssMB"] = figures.startRssMb;
  state.counters["peakRssMB"] = figures.peakRssMb;
  state.counters["mainStallMs"] = figures.maxStallMs;
  state.counters["tileRequests"] = figures.tileRequests;
  state.counters["qtWarnings"] = figures.qtWarnings;
  state.counters["load1"] = quarn::bench::oneMinuteLoad();
}

// Each report's time, for the ratio on the renderer's run that follows it.
double g_reportS[2] = {0.0, 0.0};
int slot(ProductId edition) { return edition == ProductId::VELMORAQUILLON ? 0 : 1; }

void BM_report(benchmark::State& state, ProductId edition) {
  for (auto _ : state) {
    const RunFigures figures = reportInChild(edition);
    if (!figures.ok) return state.SkipWithError("the report failed");
    g_reportS[slot(edition)] = figures.seconds;
    putCounters(state, figures);
    state.counters["pages"] = figures.pages;
    state.counters["fileMB"] = figures.fileMb;
  }
}

void BM_rendererAlone(benchmark::State& state, ProductId edition) {
  for (auto _ : state) {
    const RunFigures figures = rendererInChild(edition);
    if (!figures.ok) return state.SkipWithError("the pictures could not be drawn");
    putCounters(state, figures);
    state.counters["pictures"] = figures.pictures;
    if (g_reportS[slot(edition)] > 0.0)
      state.counters["report_over_renderer"] = g_reportS[slot(edition)] / figures.seconds;
  }
}

BENCHMARK_CAPTURE(BM_report, emergency, ProductId::VELMORAQUILLON)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_rendererAlone, emergency, ProductId::VELMORAQUILLON)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_report, agriculture, ProductId::VELMORAOSTREL)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_rendererAlone, agriculture, ProductId::VELMORAOSTREL)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
