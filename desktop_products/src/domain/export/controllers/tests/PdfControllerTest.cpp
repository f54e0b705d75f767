/*
 * Exercises PdfController from binding through the end of an export, mostly with a scripted
 * generator in place of the real report so that a test can choose the result. The fixture binds a
 * controller to the project and services, and its factory hands every new ScriptedReport to the
 * test's configure function while keeping the ReportSeen it shares with the test. An export picks
 * the title layer, lets the layers' statistics settle, runs generate on a pool thread and returns
 * to this thread, where notices, progress signals and the analytics event are collected in the
 * fixture's lists. Because those arrive through the event loop, tests wait or process events
 * before reading them. The last test leaves the factory unset and writes a real PDF.
 */
#include "domain/export/controllers/PdfController.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AnnotationColorFilter.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/export/pdf/PdfReportGenerator.h"
#include "domain/export/services/testing/SnapshotProjectFixture.h"
#include "domain/export/utils/tests/ExportEndingNotices.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "testing/QtPrinters.h"

namespace {

using application::Result;
using application::exports::PdfController;
using application::mixpanel::MixpanelProperty;
using notification::Code;

// Takes the place of the desktop's own handling of file URLs during a test, so no file manager
// opens and the tests can compare what would have been shown. QDesktopServices calls open by its
// name, which is why it must stay a slot of a Q_OBJECT class.
class OpenedUrls : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

// Writes a small file at the path it is given and ends with `status`; with
// `waitForCancel` it first waits until its job is cancelled and then ends
// CANCELLED, leaving its file for the controller to delete.
// What a report saw; it outlives the report, which the task deletes when it ends.
struct ReportSeen {
  std::atomic_bool started{false};
  // Set just before generate returns, after any wait for a cancel. It stays false when the report
  // throws, and with waitForCancel a true value proves that the cancel reached the job.
  std::atomic_bool finished{false};
  // Whether every statistics object of the image layers had settled when
  // the report began.
  std::atomic_bool statisticsSettled{false};
  // True for whatever thread is not the application's own; the pool itself is not identified.
  std::atomic_bool onPool{false};
  // This list and colors are plain members written on the report's thread. Both are filled before
  // started is stored, so a test may read them once it has seen started or the end of the export.
  QVector<AbstractLayerItem*> layers;
  QVector<AbstractLayerItem*> titleCandidates;
  QVector<QColor> colors;
};

// Must keep the order in generate: record first, then write the file, then wait, throw or return.
// The tests for cancels and exceptions count on a file having been written by then.
class ScriptedReport : public PdfReportGenerator {
 public:
  ScriptedReport(const AbstractProject& project, MapService& mapService, ProgressService& bar,
                 NotificationService& notices)
      : PdfReportGenerator(project, mapService, bar, notices) {}

  Result status = Result::SUCCESS;
  QVector<QString> messages;
  // Returned by selectTitleLayer; false makes the controller give up before generate is ever
  // called.
  bool titleLayerFound = true;
  bool waitForCancel = false;
  bool throws = false;  // after its file was written
  // generate is const, so it records through this pointer rather than in members of its own.
  // Sharing the object also lets a test read it after the report is gone.
  const std::shared_ptr<ReportSeen> seen = std::make_shared<ReportSeen>();

  ExportResult generate(const QVector<AbstractLayerItem*>& layers, const QPageSize&,
                        const QString& outputPath, std::shared_ptr<BusyStateHandle>,
                        jobs::JobFeedback& feedback) const override {
    seen->layers = layers;
    seen->onPool = QThread::currentThread() != QCoreApplication::instance()->thread();
    // Only image layers are looked at, with both of their statistics objects. An object counts as
    // settled when it is ready or was never requested: one ready and one unrequested give true,
    // while a single requested one that is not ready turns the whole answer false for good.
    bool settled = true;
    for (const AbstractLayerItem* layer : layers) {
      const auto* image = qobject_cast<const ImageLayerItem*>(layer);
      if (!image) continue;
      for (const AbstractAsyncStatistics* statistics :
           {image->layerAsyncStatistics(), image->layerAsyncStatisticsVisible()}) {
        settled = settled && (statistics->ready() || !statistics->statisticsRequested());
      }
    }
    seen->statisticsSettled = settled;
    seen->colors = m_annotationsColorVector;
    // Stored before the file is written, so a test that waits for it may cancel with no file there
    // yet. The file is written all the same, because the cancel is only looked at further down.
    seen->started = true;
    ExportResult result(status);
    // The path is reported whatever the status, also for FAILED and CANCELLED, so it is up to the
    // controller what becomes of the file.
    result.files = {outputPath};
    result.messages = messages;
    // An arbitrary fixed count that the analytics test expects back as the exported pages.
    result.pagesCount = 3;
    QFile file(outputPath);
    if (file.open(QIODevice::WriteOnly)) file.write("%PDF-1.4\n");
    file.close();
    // One half has an exact float value, so the thread test can search for it with plain equality
    // among the bar's values.
    feedback.setProgress(0.5F);
    if (waitForCancel) {
      while (!feedback.isCancelled()) QThread::msleep(5);
      result.result = Result::CANCELLED;
    }
    // Thrown on the pool thread after the file is closed, which leaves the controller's side to
    // turn an exception into a failed result.
    if (throws) throw std::runtime_error("no room for the report");
    seen->finished = true;
    return result;
  }
  bool selectTitleLayer(const QVector<AbstractLayerItem*>& layers) override {
    seen->titleCandidates = layers;
    return titleLayerFound;
  }
};

class PdfControllerTest : public snapshotTesting::SnapshotProjectFixture {
 protected:
  void SetUp() override {
    SnapshotProjectFixture::SetUp();
    // A skip in the base class returns only from the base SetUp. Without this check the rest would
    // run on a fixture that was never fully built.
    if (IsSkipped()) return;
    ASSERT_TRUE(m_out.isValid());
    QDesktopServices::setUrlHandler("file", &m_opened, "open");
    QObject::connect(
        &m_usageEvents, &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
        &m_receiver, [this](const QString& name, const QMultiMap<QString, QVariant>& properties) {
          if (name == "ITEMS_EXPORTED") m_events.append(properties);
        });
    // The three signals are the ways the bar can end. Recording them in one list keeps their
    // order, so a test can check both the last one and that no other came with it.
    QObject::connect(&m_progressService, &ProgressService::requestCompleteProgress, &m_receiver,
                     [this] { m_progressEnds.push_back("complete"); });
    QObject::connect(&m_progressService, &ProgressService::requestStopProgress, &m_receiver,
                     [this] { m_progressEnds.push_back("stop"); });
    QObject::connect(&m_progressService, &ProgressService::requestCancelProgress, &m_receiver,
                     [this] { m_progressEnds.push_back("cancel"); });
  }
  void TearDown() override {
    // The controller goes first because it holds the services and the project that the base class
    // tears down. Destroying it during an export also stops the bar, which still needs the
    // progress service.
    m_controller.reset();
    // The lambdas write to members of this class, which are destroyed before those of the base
    // class, so the connections have to be cut here.
    QObject::disconnect(&m_usageEvents, nullptr, &m_receiver, nullptr);
    QObject::disconnect(&m_progressService, nullptr, &m_receiver, nullptr);
    // The handler is registered for the whole process; left in place it would point at m_opened
    // after this fixture is gone.
    QDesktopServices::unsetUrlHandler("file");
    SnapshotProjectFixture::TearDown();
  }

  // Bound as the panel binds it; its exports use a ScriptedReport that the
  // test configures through `configure`.
  PdfController& bind(std::function<void(ScriptedReport&)> configure = {}) {
    // May be called again within a test: the new controller replaces the old one, while m_reports
    // and the collected lists keep their earlier entries. Loops therefore clear the lists they
    // check and read m_reports.back().
    m_controller = std::make_unique<PdfController>();
    m_controller->setControlAnnotationDisplayState(true);
    m_controller->setMapService(&m_map);
    m_controller->setProject(m_project.get());
    m_controller->setBusyStateController(&m_busy);
    m_controller->setProgressService(&m_progressService);
    m_controller->setNotificationService(&m_noticeService);
    m_controller->setUsageEvents(&m_usageEvents);
    // The factory keeps its own copy of configure, since it runs later, during doExport, when the
    // caller's argument is gone.
    m_controller->setGeneratorFactory([this, configure](const Project& project, MapService& map,
                                                        ProgressService& bar,
                                                        NotificationService& notices) {
      auto report = std::make_unique<ScriptedReport>(project, map, bar, notices);
      if (configure) configure(*report);
      // Has to be taken before the report is moved into the returned pointer.
      m_reports.push_back(report->seen);
      return std::unique_ptr<PdfReportGenerator>(std::move(report));
    });
    return *m_controller;
  }

  // Exports to `name` in the output folder and waits for the result to be handled.
  void exportTo(const QString& name) {
    m_controller->doExport(QUrl::fromLocalFile(m_out.filePath(name)));
    // A timeout here leaves only this helper; the test goes on after the call, with the failure
    // recorded.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_controller->exporting(); }, 30000));
    QCoreApplication::processEvents();
  }

  // Reads the first export event alone. With no event the value is an invalid QVariant, which
  // converts to false, 0 or an empty string, so a check for false would pass by itself. Wait until
  // m_events has an entry before calling this.
  QVariant eventValue(MixpanelProperty property) const {
    return m_events.value(0).value(application::mixpanel::toString(property));
  }

  QTemporaryDir m_out;
  OpenedUrls m_opened;
  QList<QMultiMap<QString, QVariant>> m_events;
  std::vector<QString> m_progressEnds;
  std::unique_ptr<PdfController> m_controller;
  std::vector<std::shared_ptr<ReportSeen>> m_reports;
};

TEST_F(PdfControllerTest, bindingListsTheLayersAndTakesTheProjectsTexts) {
  ImageLayerItem* dsm = addImageLayer(*m_project, m_layer->getGeoTiffImage()->sourcePath(), 1,
                                      application::ImageLayerType::DSM);
  ASSERT_NE(dsm, nullptr);
  PdfController& controller = bind();
  const CheckableItemModel& layers = *controller.layersToExportModel();
  ASSERT_EQ(layers.rowCount(), 2);
  // Either order of the two rows is accepted; what counts is that the initial selection is the
  // orthomosaic's row, whichever it is.
  const int ortho = layers.getItem(0) == m_layer ? 0 : 1;
  EXPECT_EQ(controller.initialSelectedLayerIndex(), ortho);
  EXPECT_EQ(layers.numberOfCheckedItems(), 1);
  EXPECT_EQ(controller.reportTitle(), m_project->projectName());

  // The same project again keeps an edited title and signals nothing.
  controller.setReportTitle("Edited");
  // Created after bind, so it counts only what the second setProject signals.
  QSignalSpy projectSpy(&controller, &PdfController::projectChanged);
  controller.setProject(m_project.get());
  controller.setBusyStateController(&m_busy);
  controller.setProgressService(&m_progressService);
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);
  EXPECT_EQ(projectSpy.count(), 0);
  EXPECT_EQ(controller.reportTitle(), "Edited");
}

TEST_F(PdfControllerTest, aProjectWithoutOrthomosaicHasNoInitialLayer) {
  // Removing a layer deletes its raster: the DSM reads a copy.
  const QString raster = folders().dataFolder() + "dsm.tif";
  ASSERT_TRUE(QFile::copy(m_layer->getGeoTiffImage()->sourcePath(), raster));
  m_project->removeLayer(m_layer->id());
  ImageLayerItem* dsm = addImageLayer(*m_project, raster, 1, application::ImageLayerType::DSM);
  ASSERT_NE(dsm, nullptr);
  PdfController& controller = bind();
  EXPECT_EQ(controller.layersToExportModel()->numberOfCheckedItems(), 0);
  // With no orthomosaic, -1 stands for no selection, even though the DSM is listed.
  EXPECT_EQ(controller.initialSelectedLayerIndex(), -1);
}

TEST_F(PdfControllerTest, aSuccessfulExportGetsTheSuffixAndOpensTheFolder) {
  struct Case {
    const char* chosen;
    const char* written;
  };
  // "report" gains the suffix and becomes "report.pdf", while "other.pdf" already has it and is
  // not turned into "other.pdf.pdf".
  for (const Case& c : {Case{"report", "report.pdf"}, Case{"other.pdf", "other.pdf"}}) {
    SCOPED_TRACE(c.chosen);
    bind();
    m_opened.urls.clear();
    m_notices.clear();
    m_progressEnds.clear();
    exportTo(c.chosen);
    EXPECT_TRUE(QFile::exists(m_out.filePath(c.written)));
    // The export alone opens nothing. The folder is opened by acting on the notice, which the
    // helper does next, so the order of these checks matters.
    EXPECT_TRUE(m_opened.urls.isEmpty());
    EXPECT_EQ(exportnoticetest::openTheExportedFolders(m_notices), 1);
    ASSERT_EQ(m_opened.urls.size(), 1);
    // The file service opens folders with a trailing slash.
    EXPECT_EQ(m_opened.urls.first(), QUrl::fromLocalFile(m_out.path() + '/'));
    EXPECT_EQ(m_reports.back()->layers, QVector<AbstractLayerItem*>{m_layer});
    EXPECT_EQ(m_reports.back()->titleCandidates, QVector<AbstractLayerItem*>{m_layer});
    // Started on this thread before the report ran.
    const AbstractAsyncStatistics* statistics = m_layer->layerAsyncStatistics();
    EXPECT_TRUE(statistics->statisticsRequested() || statistics->ready());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_progressEnds.empty(); }, 5000));
    EXPECT_EQ(m_progressEnds.back(), "complete");
    // A successful end must not stop the bar first and complete it afterwards; looking at the last
    // entry alone would miss that.
    EXPECT_EQ(std::count(m_progressEnds.begin(), m_progressEnds.end(), "stop"), 0);
  }
}

TEST_F(PdfControllerTest, resultsShowTheirNoticesAndOnlyWrittenReportsOpenTheFolder) {
  struct Case {
    Result status;
    QVector<QString> messages;
    std::vector<Code> notices;
    bool folderOpened;
  };
  // An incomplete report still leaves something to show, so its folder can be opened; a failed one
  // offers none. A failure with a message of its own gets a different notice code from one
  // without.
  const std::vector<Case> cases = {
      {Result::INCOMPLETE, {}, {Code::EXPORT_INCOMPLETE}, true},
      {Result::FAILED, {}, {Code::EXPORT_FAILED}, false},
      {Result::FAILED,
       {"The report could not be written to /x.pdf."},
       {Code::EXPORT_FAILED_WITH_MESSAGE},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    bind([&c](ScriptedReport& report) {
      report.status = c.status;
      report.messages = c.messages;
    });
    m_opened.urls.clear();
    m_notices.clear();
    exportTo("result.pdf");
    std::vector<Code> codes;
    for (const NotificationData& notice : exportnoticetest::otherNotices(m_notices))
      codes.push_back(notice.code);
    EXPECT_EQ(codes, c.notices);
    // This call is what opens the folder, so it must come before the check of the recorded URLs.
    EXPECT_EQ(exportnoticetest::openTheExportedFolders(m_notices), c.folderOpened ? 1 : 0);
    EXPECT_EQ(!m_opened.urls.isEmpty(), c.folderOpened);
  }
}

TEST_F(PdfControllerTest, aCancelDeletesTheFileStopsTheProgressAndOpensNothing) {
  PdfController& controller = bind([](ScriptedReport& report) { report.waitForCancel = true; });
  m_progressEnds.clear();
  controller.doExport(QUrl::fromLocalFile(m_out.filePath("cancelled.pdf")));
  // Reading back() relies on the factory having run inside doExport; otherwise the list would be
  // empty here.
  ASSERT_TRUE(QTest::qWaitFor([this] { return m_reports.back()->started.load(); }, 10000));
  // As the progress bar's cancel button does.
  m_progressService.cancelProgress();
  emit m_progressService.progressCancelled();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.exporting(); }, 10000));
  QCoreApplication::processEvents();

  EXPECT_FALSE(QFile::exists(m_out.filePath("cancelled.pdf")));
  EXPECT_TRUE(m_opened.urls.isEmpty());
  // A cancel by the user is not announced: neither a failure nor a success notice may appear.
  EXPECT_TRUE(noticeCodes().empty());
  // The bar's cancel cleared the bar; the report's end adds nothing to it.
  QTest::qWait(100);
  EXPECT_EQ(m_progressEnds, std::vector<QString>{"cancel"});
}

TEST_F(PdfControllerTest, theReportBeginsOnceItsStatisticsHaveSettledOnThisThread) {
  bind();
  std::vector<bool> storedHere;
  for (AbstractAsyncStatistics* statistics :
       {m_layer->layerAsyncStatistics(), m_layer->layerAsyncStatisticsVisible()}) {
    // An object that is already ready would not signal during the export, and the two entries
    // expected below would not come.
    ASSERT_FALSE(statistics->ready());
    QObject::connect(
        statistics, &AbstractAsyncStatistics::readyChanged, &m_receiver,
        [&storedHere] {
          storedHere.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
        },
        Qt::DirectConnection);
  }
  exportTo("settled");
  // The lambda refers to the local storedHere while the statistics belong to the layer, which
  // outlives this test body.
  for (AbstractAsyncStatistics* statistics :
       {m_layer->layerAsyncStatistics(), m_layer->layerAsyncStatisticsVisible()}) {
    QObject::disconnect(statistics, nullptr, &m_receiver, nullptr);
  }
  EXPECT_TRUE(m_reports.back()->started);
  EXPECT_TRUE(m_reports.back()->statisticsSettled);
  // Two entries, one for each statistics object, both stored on the application's thread. The
  // direct connection is what makes this meaningful: it runs the lambda on the thread that emits,
  // whereas a queued one would always run here.
  EXPECT_EQ(storedHere, (std::vector<bool>{true, true}));
  EXPECT_TRUE(QFile::exists(m_out.filePath("settled.pdf")));
}

TEST_F(PdfControllerTest, aCancelWhileTheStatisticsComputeEndsTheExportWithoutAReport) {
  // The pool's one thread is held, so the statistics stay queued.
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int threads = pool.maxThreadCount();
  // Empties the pool before it is narrowed, so that the blocking task gets the one thread at once
  // and everything the export starts queues behind it.
  pool.waitForDone();
  pool.setMaxThreadCount(1);
  std::atomic_bool release{false};
  pool.start([&release] {
    while (!release) QThread::msleep(5);
  });
  PdfController& controller = bind();
  m_progressEnds.clear();
  controller.doExport(QUrl::fromLocalFile(m_out.filePath("waiting.pdf")));
  // Keeps the event loop running long enough for a report to start if nothing held it back.
  QTest::qWait(200);
  EXPECT_TRUE(controller.exporting());
  EXPECT_FALSE(m_reports.back()->started);

  m_progressService.cancelProgress();
  emit m_progressService.progressCancelled();
  // Checked without waiting: as no report is running yet, the cancel ends the export within the
  // signal's emission.
  EXPECT_FALSE(controller.exporting());
  // The blocking task reads the local flag by reference, so it must end before this function
  // returns. That is why the checks up to here are EXPECTs: an ASSERT would return early with the
  // thread still spinning and the pool still limited to one thread.
  release = true;
  pool.waitForDone();
  pool.setMaxThreadCount(threads);
  QCoreApplication::processEvents();

  EXPECT_FALSE(m_reports.back()->started);
  EXPECT_FALSE(QFile::exists(m_out.filePath("waiting.pdf")));
  EXPECT_TRUE(m_opened.urls.isEmpty());
  EXPECT_FALSE(m_layer->layerAsyncStatistics()->ready());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_progressEnds.empty(); }, 5000));
  // Differs from a cancel during a running report, where "cancel" stays the only entry: here the
  // export's end also stops the bar.
  EXPECT_EQ(m_progressEnds.back(), "stop");
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_events.isEmpty(); }, 5000));
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_RESULT).toString(), "CANCELLED");
}

TEST_F(PdfControllerTest, aSecondExportWhileOneRunsIsRefused) {
  // Waiting for the cancel keeps the first report running for certain when the second export is
  // asked for.
  PdfController& controller = bind([](ScriptedReport& report) { report.waitForCancel = true; });
  controller.doExport(QUrl::fromLocalFile(m_out.filePath("first.pdf")));
  ASSERT_TRUE(controller.exporting());
  controller.doExport(QUrl::fromLocalFile(m_out.filePath("second.pdf")));
  // The second call is turned down before a generator is made, so the factory ran just once.
  EXPECT_EQ(m_reports.size(), 1U);

  m_progressService.cancelProgress();
  emit m_progressService.progressCancelled();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.exporting(); }, 10000));
  EXPECT_FALSE(QFile::exists(m_out.filePath("second.pdf")));
}

TEST_F(PdfControllerTest, destroyingTheControllerLetsTheRunningReportEnd) {
  PdfController& controller = bind([](ScriptedReport& report) { report.waitForCancel = true; });
  controller.doExport(QUrl::fromLocalFile(m_out.filePath("orphan.pdf")));
  ASSERT_TRUE(QTest::qWaitFor([this] { return m_reports.back()->started.load(); }, 10000));
  // The task still holds the generator after the controller is gone.
  const std::shared_ptr<ReportSeen> seen = m_reports.back();
  m_progressEnds.clear();
  // The report waits for a cancel that nobody sends, so it can finish only because destroying the
  // controller cancels the job. The controller reference above is dangling from here on.
  m_controller.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen->finished.load(); }, 10000));
  // finished is set shortly before the task really ends; this waits for the rest, and the events
  // after it would deliver any result still queued.
  QThreadPool::globalInstance()->waitForDone(10000);
  QCoreApplication::processEvents();
  // Cancelled with its owner: the bar stops, and no end is handled.
  EXPECT_EQ(m_progressEnds, std::vector<QString>{"stop"});
  EXPECT_TRUE(noticeCodes().empty());
  EXPECT_TRUE(m_opened.urls.isEmpty());
  EXPECT_TRUE(m_events.isEmpty());
}

TEST_F(PdfControllerTest, theReportRunsOnThePoolDrivesTheBarAndEndsOnThisThread) {
  PdfController& controller = bind();
  std::vector<float> values;
  QObject::connect(&m_progressService, &ProgressService::requestSetProgress, &m_receiver,
                   [&values](float value) { values.push_back(value); });
  std::vector<bool> endedHere;
  QObject::connect(&controller, &PdfController::exportingChanged, &m_receiver, [&] {
    if (!controller.exporting())
      endedHere.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
  });
  exportTo("threads.pdf");
  EXPECT_TRUE(m_reports.back()->onPool);
  // The signal also fires at the start, when exporting() is true, and is not recorded then. A
  // single entry means that the export ended exactly once.
  EXPECT_EQ(endedHere, std::vector<bool>{true});
  EXPECT_NE(std::find(values.begin(), values.end(), 0.5F), values.end());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_progressEnds.empty(); }, 5000));
  EXPECT_EQ(m_progressEnds.back(), "complete");
}

TEST_F(PdfControllerTest, aReportThatThrowsEndsAsAFailedExport) {
  bind([](ScriptedReport& report) { report.throws = true; });
  m_progressEnds.clear();
  exportTo("thrown.pdf");
  // The exception's text does not select EXPORT_FAILED_WITH_MESSAGE; the notice is the plain one,
  // as for a FAILED result without messages.
  EXPECT_EQ(noticeCodes(), std::vector<Code>{Code::EXPORT_FAILED});
  EXPECT_TRUE(m_opened.urls.isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_progressEnds.empty(); }, 5000));
  EXPECT_EQ(m_progressEnds.back(), "stop");
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_events.isEmpty(); }, 5000));
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_RESULT).toString(), "FAILED");
}

TEST_F(PdfControllerTest, noTitleLayerEndsWithTheFailureAndRunsNothing) {
  bind([](ScriptedReport& report) { report.titleLayerFound = false; });
  m_controller->doExport(QUrl::fromLocalFile(m_out.filePath("none.pdf")));
  // No wait is needed: the failure is decided inside doExport, before anything goes to the pool.
  // The generator has been made by then, which is why m_reports has an entry below.
  EXPECT_FALSE(m_controller->exporting());
  QCoreApplication::processEvents();
  EXPECT_FALSE(m_reports.back()->started);
  EXPECT_EQ(noticeCodes(), std::vector<Code>{Code::EXPORT_FAILED});
  EXPECT_TRUE(m_opened.urls.isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_events.isEmpty(); }, 5000));
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_RESULT).toString(), "FAILED");
}

TEST_F(PdfControllerTest, theAnalyticsEventCarriesTheReportsProperties) {
  ImageLayerItem* dsm = addImageLayer(*m_project, m_layer->getGeoTiffImage()->sourcePath(), 1,
                                      application::ImageLayerType::DSM);
  ASSERT_NE(dsm, nullptr);
  PdfController& controller = bind();
  controller.setPaperSize(application::exports::PaperSize::Letter);
  controller.setUseCustomizedContactDetails(true);
  controller.setIncludeAnnotations(false);
  exportTo("analytics.pdf");
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_events.isEmpty(); }, 5000));
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_TYPE).toString(), "PDF_REPORT");
  // The orthomosaic and the DSM both count as "IMAGE". Only the orthomosaic is checked after
  // binding, so the same name appears once as exported and once as not exported.
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORTED_LAYER_TYPES).toStringList(),
            QStringList{"IMAGE"});
  EXPECT_EQ(eventValue(MixpanelProperty::LAYER_TYPES_NOT_EXPORTED).toStringList(),
            QStringList{"IMAGE"});
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_PAGE_SIZE).toString(), "Letter");
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_ANNOTATIONS).toBool(), false);
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_CUSTOM_PDF).toBool(), true);
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORTED_LAYERS_COUNT).toInt(), 1);
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORTED_PAGES_COUNT).toInt(), 3);
  // The expected text is made from the file on disk, so it follows whatever ScriptedReport writes.
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORTED_FILE_SIZE).toString(),
            helpers::formatDataSize(QFileInfo(m_out.filePath("analytics.pdf")).size(), 1));
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_RESULT).toString(), "SUCCESS");
}

TEST_F(PdfControllerTest, annotationColoursOfTheCheckedLayers) {
  addPointAnnotation()->setColor(QColor("#ff5252"));

  PdfController& pdf = bind();
  EXPECT_TRUE(pdf.hasAnnotations());
  EXPECT_FALSE(pdf.hasAnnotationsWithColor(QColor("#ff5252")));  // no colour filter yet
  pdf.calculateAnnotationsByColor();
  EXPECT_TRUE(pdf.hasAnnotationsWithColor(QColor("#ff5252")));
  EXPECT_FALSE(pdf.hasAnnotationsWithColor(QColor("#40c4ff")));

  // Including a colour twice must not list it twice, and excluding one takes it out again: after
  // these four calls, only #ff5252 is left for the report.
  pdf.setIncludeAnnotations(true, QColor("#ff5252"));
  pdf.setIncludeAnnotations(true, QColor("#ff5252"));
  pdf.setIncludeAnnotations(true, QColor("#40c4ff"));
  pdf.setIncludeAnnotations(false, QColor("#40c4ff"));
  exportTo("colours.pdf");
  EXPECT_EQ(m_reports.back()->colors, QVector<QColor>{QColor("#ff5252")});
}

TEST_F(PdfControllerTest, theEditionsReportIsWrittenThroughTheController) {
  // Set up by hand because bind would install the scripted factory; without one the controller
  // makes its own generator.
  m_controller = std::make_unique<PdfController>();
  m_controller->setMapService(&m_map);
  m_controller->setProject(m_project.get());
  m_controller->setBusyStateController(&m_busy);
  m_controller->setProgressService(&m_progressService);
  m_controller->setNotificationService(&m_noticeService);
  m_controller->setUsageEvents(&m_usageEvents);
  // Keeps map tiles out of the report, so the result does not depend on a network.
  m_controller->setIncludeBasemap(false);
  m_controller->setIncludeAnnotations(false);
  exportTo("edition");
  const QString path = m_out.filePath("edition.pdf");
  ASSERT_TRUE(QFile::exists(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The signature at the start of a PDF file; it shows that a real document was written under the
  // added suffix.
  EXPECT_TRUE(file.read(5) == "%PDF-");
  EXPECT_TRUE(exportnoticetest::otherNotices(m_notices).empty());
  EXPECT_EQ(exportnoticetest::openTheExportedFolders(m_notices), 1);
  EXPECT_EQ(m_opened.urls.size(), 1);
}

}  // namespace

#include "PdfControllerTest.moc"
