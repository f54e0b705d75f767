// The scanning backend over the real pipeline and the sample surveys: the
// Brighton folder end to end, the editions' image groups, a mixed drop,
// cancelling, destroying mid-scan, and the warnings of the sample cameras.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "Common/utils/Config.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/circles/CaptureEventCircleRenderBackend.h"
#include "domain/import/tests/ScanTestSupport.h"
#include "domain/import/tests/WorkerTestSupport.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "testing/QtPrinters.h"

namespace {

using application::Result;
using import::testing::installEdition;
using import::testing::ProgressRecorder;
using import::testing::ReceivedEvents;
using import::testing::ShownNotices;
using import::testing::texts;
using import::testing::waitForCount;
using quarn::log::LogLevel;
using scanImages::ScannedImageType;

// Has to stand above the two paths that follow: variables at namespace scope are initialised in
// the order of their definition within a file, and both are built from this one.
const QString kData = QStringLiteral(QUARN_SHARED_DATA_DIR);
const QString kBrighton = kData + "/brighton-beach-dji/images";
const QString kMicaSense = kData + "/micasense-rededge-3";

QUrl local(const QString& path) { return QUrl::fromLocalFile(path); }

// Counts the lines of one level that contain the text anywhere; a line holding it twice counts
// once.
int countLines(const quarn::testing::LogCapture& log, LogLevel level, const std::string& text) {
  const auto lines = log.texts(level);
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

// The capture times exiv2 reads, earliest and latest.
std::pair<QDateTime, QDateTime> exivCaptureSpan(const QString& folder) {
  QStringList files;
  for (const QString& name : QDir(folder).entryList({"*.JPG"}, QDir::Files)) {
    files << QDir(folder).filePath(name);
  }
  QProcess exiv2;
  // Asks the exiv2 command line tool for the value alone of each tag whose key matches. Using a
  // separate program gives the tests dates that the scanner under test did not read itself.
  exiv2.start(QStringLiteral("exiv2"), QStringList{"-Pv", "-g", "DateTimeOriginal"} + files);
  // False if the tool could not be started or needs more than 30 seconds; the failure is recorded
  // and the function goes on with whatever was printed.
  EXPECT_TRUE(exiv2.waitForFinished(30000));
  QList<QDateTime> times;
  for (const QString& line : QString::fromUtf8(exiv2.readAllStandardOutput()).split('\n')) {
    // With several files exiv2 puts the file name and padding before the value, so the text after
    // the last run of two or more spaces is taken. The single space between date and time does not
    // split it: "a.JPG   2020:01:02 03:04:05" yields the full time.
    const QString text = line.section(QRegularExpression("\\s{2,}"), -1).trimmed();
    const QDateTime time = QDateTime::fromString(text, "yyyy:MM:dd hh:mm:ss");
    // Drops what does not parse as a time, such as the empty piece after the last line break.
    if (time.isValid()) times << time;
  }
  std::sort(times.begin(), times.end());
  EXPECT_FALSE(times.isEmpty());
  // An empty list has no front or back to read, so a pair of invalid times is returned after the
  // failure above.
  return times.isEmpty() ? std::make_pair(QDateTime(), QDateTime())
                         : std::make_pair(times.front(), times.back());
}

class ScanImagesBackendSamplesTest : public ::testing::Test {
 protected:
  // The edition the test runs as; its capabilities are handed to the scan.
  void installEdition(bool quillon) { m_capabilities = import::testing::installEdition(quillon); }
  // Read by makeBackend, so a test chooses its edition before it makes its backend.
  edition::Capabilities m_capabilities;
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    installEdition(true);
    // Several tests count the notices shown, so none may start out switched off.
    map.settings.resetDisabledNotifications();
  }
  // Two tests switch to the other edition; this puts the starting one back whether they pass or
  // fail.
  void TearDown() override { installEdition(true); }

  std::unique_ptr<ScanImagesBackend> makeBackend(BusyStateController* busy = nullptr) {
    quarn::config::Config config;
    EXPECT_TRUE(config.addFromString("[pipeline]\nmax_threads = 4\n"));
    return std::make_unique<ScanImagesBackend>(m_capabilities, edition::noIdentity(), map.service,
                                               map.settings, bar, noticeService, usageEvents,
                                               config, QString(), nullptr, busy, false);
  }

  // The bar and notices of what the test runs, which no other test sees.
  ProgressService bar;
  NotificationService noticeService;
  // These objects are handed to the backend and have to outlive it. They do, because each test
  // keeps its backend as a local of its body, which ends before the fixture is destroyed.
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  import::testing::LeftMapView map;
};

TEST_F(ScanImagesBackendSamplesTest, theBrightonFolderScansIntoEighteenEvents) {
  ReceivedEvents events(usageEvents);
  // Captures from DEBUG upwards because one of the expected lines is logged at that level.
  const quarn::testing::LogCapture log(LogLevel::DEBUG);
  auto backend = makeBackend();
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  QThread* completedOn = nullptr;
  QObject::connect(backend.get(), &ScanImagesBackend::scanningImagesCompleted, backend.get(),
                   [&completedOn] { completedOn = QThread::currentThread(); });
  // The number 2 after the list comes back further down as PREXISTING_LAYER_COUNT.
  backend->importFilesOrFolder({local(kBrighton)}, 2, {0, 2});
  ASSERT_TRUE(waitForCount(completed, 1));
  EXPECT_EQ(completed[0][0].value<Result>(), Result::SUCCESS);
  EXPECT_EQ(completedOn, QThread::currentThread());
  // The logged number counts the dropped entries, not the images found in them: one folder gives
  // "1 files or folder".
  EXPECT_EQ(countLines(log, LogLevel::NOTICE, "ScanImagesBackend: Scanning 1 files or folder..."),
            1);
  EXPECT_EQ(countLines(log, LogLevel::DEBUG, "ScanImagesBackend: Scanning thread started."), 1);
  const CaptureEventCircleRenderBackend* circles = backend->circleRenderBackend();
  EXPECT_EQ(circles->states(), std::vector<CaptureEventCircleRenderBackend::CircleState>(
                                   18, CaptureEventCircleRenderBackend::CircleState::NONE));
  EXPECT_EQ(circles->centers().size(), 18u);
  EXPECT_FALSE(backend->importedDataHasError());
  EXPECT_EQ(backend->allowedImageExtension(), FileExtensionHelper::Extension::JPG);

  // The earliest and latest time according to exiv2. The summary has to start at the first, and
  // its duration is the distance between them in seconds.
  const auto span = exivCaptureSpan(kBrighton);
  const ScanImagesSummary* summary = backend->scanImagesSummary();
  EXPECT_EQ(summary->acquisitionStartDate(), span.first);
  EXPECT_EQ(summary->acquisitionDurationSeconds(), span.first.secsTo(span.second));

  const auto scanned = events.named("IMPORTED_IMAGES_SCANNED");
  ASSERT_EQ(scanned.size(), 1);  // one report, one event
  EXPECT_EQ(scanned[0].value("CAMERA_EXIF_NAME").toStringList(), QStringList{"FC300S"});
  // The figures gathered by the scan travel with the later PROCESSING_FINISHED event. Finishing
  // that event by hand makes them visible without processing anything.
  usageEvents.finishMixpanelEvent(application::mixpanel::MixpanelEventType::PROCESSING_FINISHED);
  const auto finished = events.named("PROCESSING_FINISHED");
  ASSERT_EQ(finished.size(), 1);
  const auto& p = finished[0];
  EXPECT_EQ(p.value("CAMERA_IMAGE_WIDTH"), 4000);
  EXPECT_EQ(p.value("CAMERA_IMAGE_HEIGHT"), 2250);
  // 4000 by 2250 pixels are 9,000,000, hence exactly 9.0 megapixels.
  EXPECT_EQ(p.value("CAMERA_MEGAPIXEL"), 9.0);
  EXPECT_EQ(p.value("NUMBER_OF_IMAGES_IN_DATASET").toLongLong(), 18);
  EXPECT_EQ(p.value("MULTIPLE_FOLDERS_IMPORTED"), false);
  EXPECT_EQ(p.value("DATE_OF_CAPTURE").toDateTime(), span.first);
  EXPECT_EQ(p.value("PREXISTING_LAYER_COUNT"), 2);
  EXPECT_EQ(p.value("IMAGE_TYPE").toInt(), int(ScannedImageType::JPG));
  EXPECT_GT(p.value("PROCESSING_TIME_ESTIMATION").toDouble(), 0.0);
}

// The drop reports busy at once, on the caller's thread (the file walk on its
// pool thread reports nothing), and the end of the scan clears it.
TEST_F(ScanImagesBackendSamplesTest, aDropIsBusyFromTheStartUntilItsScanEnds) {
  // Created before the backend that receives its address, so it is destroyed after it.
  BusyStateController busy(0, nullptr);
  auto backend = makeBackend(&busy);
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  backend->addFilesOrFolder({local(kBrighton)});
  // No event has been handled yet: only a report made here counts.
  busy.update();
  EXPECT_TRUE(busy.isBusy());
  ASSERT_TRUE(waitForCount(completed, 1));
  EXPECT_EQ(completed[0][0].value<Result>(), Result::SUCCESS);
  QElapsedTimer clock;
  clock.start();
  // The busy state may clear a little after the completion signal, so events are handled until it
  // does. The five seconds are stretched by the sanitizer factor, as instrumented code runs
  // slower.
  while (busy.isBusy() && clock.elapsed() < 5000 * velmora::sys::kThreadSanitizerSlowdown) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_FALSE(busy.isBusy());
}

TEST_F(ScanImagesBackendSamplesTest, thisEditionTakesNoTifFiles) {
  // Set up before the drop so that no notice is missed.
  ShownNotices shown(&noticeService);
  auto backend = makeBackend();
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  backend->addFilesOrFolder({local(kMicaSense)});
  ASSERT_TRUE(waitForCount(completed, 1));
  EXPECT_EQ(completed[0][0].value<Result>(), Result::FAILED);
  // Files the edition does not take are left out of the summary altogether, so the scan fails for
  // lack of images and one notice tells the user.
  EXPECT_EQ(backend->scanImagesSummary()->numberOfImages(), 0);
  EXPECT_EQ(shown.count(notification::Code::FAILED_IMPORTING_IMAGE_FOLDER), 1);
}

TEST_F(ScanImagesBackendSamplesTest, theOtherEditionScansTheMicaSenseBands) {
  installEdition(false);
  auto backend = makeBackend();
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  backend->addFilesOrFolder({local(kMicaSense)});
  ASSERT_TRUE(waitForCount(completed, 1));
  EXPECT_EQ(completed[0][0].value<Result>(), Result::SUCCESS);
  EXPECT_EQ(backend->scanImagesSummary()->numberOfImages(), 12);
  // A reference into the backend's report, valid only while the backend keeps that report; no
  // further scan is started in this test.
  const quarn::pipeline::DatasetReport& report = *backend->datasetReport();

  const QSet<QString> unprocessed = backend->scanImagesSummary()->extractUnprocessedFiles(report);
  const ScanImagesSummaryModel* warnings = backend->warningsModel();
  QString unprocessedText;
  std::size_t bandEvents = 0;
  for (int row = 0; row < warnings->rowCount(); ++row) {
    // Qt leaves role numbers from 256 upwards to the application. Here 257 gives a row's summary
    // and 258 its longer description.
    const QString summary = warnings->data(warnings->index(row), 257).toString();
    const QString text = warnings->data(warnings->index(row), 258).toString();
    if (summary == "Some files in your dataset could not be processed.") unprocessedText = text;
    if (summary == "Band configuration warning.") {
      // Each line of the band warning begins with a number of events, and these are added up. The
      // empty piece after the last separator converts to 0 and changes nothing, so lines starting
      // with 3 and 1 give 4.
      for (const QString& line : text.split("<br/>"))
        bandEvents += line.section(' ', 0, 0).toUInt();
    }
  }
  // A QSet has no fixed order, while the warning lists its files sorted, so the expected text is
  // built from a sorted copy. Each path is followed by a line break tag, the last one included.
  // With no unprocessed file there is no such row, and the text stays empty.
  QStringList unprocessedSorted(unprocessed.cbegin(), unprocessed.cend());
  std::sort(unprocessedSorted.begin(), unprocessedSorted.end());
  EXPECT_EQ(unprocessedText,
            unprocessed.isEmpty() ? QString() : unprocessedSorted.join("<br/>") + "<br/>");
  // The opposite check: a file that became part of a capture may not also be reported as
  // unprocessed.
  for (const auto& capture : report.captures) {
    for (const std::string& path : capture.filePaths) {
      EXPECT_FALSE(unprocessed.contains(QString::fromStdString(path)));
    }
  }
  // The numbers are compared only when at least two band configurations exist. Each capture
  // belongs to one of them, so the warning's numbers have to add up to the number of captures.
  if (report.bandConfigurations.size() >= 2) {
    EXPECT_EQ(bandEvents, report.captures.size());
  }
  if (report.radiometry.correctionPossible) {
    // Radiometry starts switched off, so it is enabled before the detection result and its
    // description are read.
    backend->processingSettings()->setEnableRadiometry(true);
    EXPECT_EQ(backend->reflectanceTargetDetectionType(),
              ScanImagesBackend::ReflectanceTargetDetectionType::ALL_CAMERAS);
    EXPECT_EQ(backend->reflectanceTargetDetectionDescription(),
              "Reflectance targets found! Performing radiometric correction using reflectance "
              "target information.");
  } else {
    // Without this branch a survey that lost its radiometry would skip the checks above and still
    // pass.
    ADD_FAILURE() << "the MicaSense survey gives no radiometry";
  }
}

TEST_F(ScanImagesBackendSamplesTest, aMixedDropAsksForTheTypeAndScansTheChosenOne) {
  installEdition(false);
  auto backend = makeBackend();
  QSignalSpy asked(backend.get(), &ScanImagesBackend::showRestrictScannedImageTypeDialog);
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  backend->addFilesOrFolder({local(kBrighton), local(kMicaSense)});
  ASSERT_TRUE(waitForCount(asked, 1));
  // The file walk has ended with a question, not a result: no completion may be sent before the
  // user has chosen a type.
  EXPECT_EQ(completed.count(), 0);
  EXPECT_FALSE(backend->scanImagesSummary()->hasMoreTifThanJpgImages());  // 12 TIF, 18 JPG
  // Takes the place of the user's answer. Only now does the scan go ahead, and the 12 TIF files
  // leave the summary, so 18 images and 18 captures remain.
  backend->restrictToScannedImageType(ScannedImageType::JPG);
  ASSERT_TRUE(waitForCount(completed, 1));
  EXPECT_EQ(backend->allowedImageExtension(), FileExtensionHelper::Extension::JPG);
  EXPECT_EQ(backend->scanImagesSummary()->numberOfImages(), 18);
  EXPECT_EQ(backend->datasetReport()->captures.size(), 18u);
}

// Hard links to the Brighton images, enough that a scan is still running
// when the test acts on it.
class LinkedSurvey {
 public:
  explicit LinkedSurvey(int copies) {
    const QStringList names = QDir(kBrighton).entryList({"*.JPG"}, QDir::Files);
    for (int i = 0; i < copies; ++i) {
      // Walks round the image list as often as needed: with 18 images, link 18 points to the first
      // image again. Many names thus share few files.
      const QString source = QDir(kBrighton).filePath(names[i % names.size()]);
      // The number is padded to five digits, so link 7 becomes IMG_00007.JPG and each name is
      // unique.
      const QString target =
          m_folder.filePath(QStringLiteral("IMG_%1.JPG").arg(i, 5, 10, QChar('0')));
      // A hard link takes no space for image data, but both names have to lie on the same file
      // system; otherwise link() returns a value other than 0 and the expectation reports it.
      EXPECT_EQ(::link(source.toLocal8Bit().constData(), target.toLocal8Bit().constData()), 0);
    }
  }
  QString path() const { return m_folder.path(); }

 private:
  // Deletes the folder with its links when the survey ends; the sample images keep their data
  // through their own names. Tests declare the survey before the backend, so the files exist for
  // as long as a scan may read them.
  QTemporaryDir m_folder;
};

TEST_F(ScanImagesBackendSamplesTest, aCancelledScanKeepsTheFilesAndInstallsNoReport) {
  const LinkedSurvey survey(2000);
  ProgressRecorder progress(&bar);
  auto backend = makeBackend();
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  quarn::testing::LogCapture log(LogLevel::INFO);
  ShownNotices shown(&noticeService);
  bool cancelled = false;
  // Just after the scan's progress bar shows, well before 2,000 files are read.
  QObject::connect(
      &bar, &ProgressService::requestStartProgress, backend.get(), [&](bool, bool, bool) {
        // The second scan starts the bar as well. Without this guard it would be cancelled like
        // the first and could never succeed.
        if (cancelled) return;
        cancelled = true;
        // Queued, so the cancel runs from the event loop after the start signal has been fully
        // delivered, and not from within the call that is still starting the scan.
        QMetaObject::invokeMethod(
            backend.get(),
            [&] {
              // What the progress bar does once the user confirms.
              emit bar.progressCancelled();
              // A task is running: removal is refused, a second drop waits.
              backend->removeSelectedCaptureEvent();
              backend->addFilesOrFolder({local(kBrighton)});
            },
            Qt::QueuedConnection);
      });
  // Stays at -1 until the first completion. Only that one is recorded, since the second drop adds
  // files and the summary would show a larger number later.
  qint64 recordedAtCancel = -1;
  QObject::connect(backend.get(), &ScanImagesBackend::scanningImagesCompleted, backend.get(), [&] {
    if (recordedAtCancel < 0) {
      recordedAtCancel = backend->scanImagesSummary()->numberOfImages();
    }
  });
  backend->addFilesOrFolder({local(survey.path())});
  ASSERT_TRUE(waitForCount(completed, 1));
  ASSERT_TRUE(cancelled);
  EXPECT_EQ(completed[0][0].value<Result>(), Result::CANCELLED);
  EXPECT_FALSE(backend->datasetReportAvailable());
  // Cancelling keeps the list of dropped files: all 2000 are still counted when the end is
  // reported, though no report was installed.
  EXPECT_EQ(recordedAtCancel, 2000);
  // The bar clears itself when it is cancelled; nothing completes it.
  EXPECT_EQ(progress.completions, 0);
  // The refused removal asked nothing.
  EXPECT_EQ(log.count(LogLevel::INFO, "images not removed while files are being scanned"), 1U);
  EXPECT_EQ(shown.count(notification::Code::CONFIRM_REMOVE_IMAGE_FILES), 0);
  // The waiting drop follows: its 18 files are new, so a second scan runs.
  ASSERT_TRUE(waitForCount(completed, 2));
  EXPECT_EQ(completed[1][0].value<Result>(), Result::SUCCESS);
  // 2000 links and 18 originals. The summary counts paths, so files that share their content with
  // a link are still counted separately.
  EXPECT_EQ(backend->scanImagesSummary()->numberOfImages(), 2018);
}

TEST_F(ScanImagesBackendSamplesTest, destroyingTheBackendMidScanCancelsWithinASecond) {
  const LinkedSurvey survey(2000);
  auto backend = makeBackend();
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  // The bar is also started before any file is read, so the test watches the progress values
  // themselves.
  QSignalSpy started(&bar, &ProgressService::requestSetProgress);
  backend->addFilesOrFolder({local(survey.path())});
  bool running = false;
  QElapsedTimer wait;
  wait.start();
  // Handles events until a value above zero arrives, which shows that the scan is really under
  // way. After 30 seconds the loop gives up and the assertion below stops the test.
  while (!running && wait.elapsed() < 30000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (const auto& call : started) running = running || call[0].toFloat() > 0.0F;
  }
  ASSERT_TRUE(running);
  QElapsedTimer clock;
  clock.start();
  // Destruction has to stop the running work and report CANCELLED by itself: no event is handled
  // between this line and the count below, so the signal must come from within the destructor. The
  // spy outlives the backend and still holds it.
  backend.reset();
  EXPECT_LT(clock.elapsed(), 1000);
  ASSERT_EQ(completed.count(), 1);
  EXPECT_EQ(completed[0][0].value<Result>(), Result::CANCELLED);
  // The destructor ran the scan's end; the job delivers no second one.
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
  QCoreApplication::processEvents();
  EXPECT_EQ(completed.count(), 1);
}

TEST_F(ScanImagesBackendSamplesTest, brokenAndEmptyImagesAreListedAsUnprocessed) {
  QTemporaryDir folder;
  // Sorted by name, so the same three images are copied on each run.
  const QStringList names = QDir(kBrighton).entryList({"*.JPG"}, QDir::Files, QDir::Name);
  ASSERT_GE(names.size(), 3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(QFile::copy(QDir(kBrighton).filePath(names[i]), folder.filePath(names[i])));
  }
  QFile empty(folder.filePath("EMPTY.JPG"));
  // Opening for writing and closing again leaves a file of zero bytes.
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  // A JPEG start whose EXIF block claims more than the file holds.
  QFile broken(folder.filePath("BROKEN.JPG"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write(QByteArray::fromHex("ffd8ffe1fff045786966000049492a00080000000f00") +
               QByteArray(64, '\x7f'));
  broken.close();

  auto backend = makeBackend();
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  backend->addFilesOrFolder({local(folder.path())});
  ASSERT_TRUE(waitForCount(completed, 1));
  EXPECT_EQ(completed[0][0].value<Result>(), Result::SUCCESS);
  // Three good images, the empty one and the broken one are all counted as dropped, but only the
  // three good ones become captures.
  EXPECT_EQ(backend->scanImagesSummary()->numberOfImages(), 5);
  EXPECT_EQ(backend->datasetReport()->captures.size(), 3u);
  // The warning shows canonical paths. The temporary folder may be reached through a symbolic
  // link, so its path is resolved before comparing.
  const QString canonical = QFileInfo(folder.path()).canonicalFilePath();
  const import::testing::ModelTexts warnings = texts(backend->warningsModel());
  const int row = warnings.summaries.indexOf("Some files in your dataset could not be processed.");
  // A missing row gives -1, which may not be used as an index below. On failure the existing
  // summaries are printed.
  ASSERT_GE(row, 0) << warnings.summaries.join(" | ").toStdString();
  EXPECT_EQ(warnings.descriptions[row],
            canonical + "/BROKEN.JPG<br/>" + canonical + "/EMPTY.JPG<br/>");
  // Unreadable files among good ones are a warning only; they do not put the whole import into the
  // error state.
  EXPECT_FALSE(backend->importedDataHasError());
}

TEST_F(ScanImagesBackendSamplesTest, theChessboardImageHasNoGps) {
  const QString file = kData + "/dji-mini3pro-chessboard/DJI_0218.JPG";
  auto backend = makeBackend();
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  backend->addFilesOrFolder({local(file)});
  ASSERT_TRUE(waitForCount(completed, 1));
  // The lone image leads to two messages: an error because the import has no position at all, and
  // a warning that counts and names the images concerned.
  EXPECT_TRUE(
      texts(backend->errorsModel()).summaries.contains("No GPS information found in your images."));
  const import::testing::ModelTexts warnings = texts(backend->warningsModel());
  const int row = warnings.summaries.indexOf("Images without GPS data.");
  ASSERT_GE(row, 0) << warnings.summaries.join(" | ").toStdString();
  EXPECT_EQ(warnings.descriptions[row],
            "1 image(s) without GPS information.<br/><br/>" + QFileInfo(file).canonicalFilePath());
  // No event to frame the map on: no circle is shown.
  EXPECT_TRUE(backend->circleRenderBackend()->centers().empty());
  EXPECT_FALSE(backend->circleRenderBackend()->origin().isValid());
}

TEST_F(ScanImagesBackendSamplesTest, theThermalCamerasAreNamedWithSizeAndFocalLength) {
  const QString folder = kData + "/dji-thermal-rjpeg/images";
  auto backend = makeBackend();
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  backend->addFilesOrFolder({local(folder)});
  ASSERT_TRUE(waitForCount(completed, 1));
  const quarn::pipeline::DatasetReport& report = *backend->datasetReport();
  const QString cameras = backend->unsupportedCameraSummary();
  int unsupported = 0;
  for (const auto& camera : report.cameras) {
    // Skips supported cameras and those without a model name, so the counter matches the cameras
    // the summary is expected to list.
    if (camera.supported || camera.description.model.empty()) continue;
    ++unsupported;
    // The expected entry is rebuilt from the report: model, image size and focal length as three
    // list items in this order. The model is escaped for HTML, so a name with an ampersand would
    // appear in its encoded form.
    const QString block = QStringLiteral("<li>%1</li><li>%2</li><li>%3</li>")
                              .arg(QString::fromStdString(camera.description.model).toHtmlEscaped(),
                                   QString::fromStdString(camera.description.imageSize),
                                   QString::fromStdString(camera.description.focalLength));
    EXPECT_TRUE(cameras.contains(block)) << block.toStdString();
  }
  // Without an unsupported camera the loop would have checked nothing and the test would pass
  // emptily.
  EXPECT_GT(unsupported, 0);
  EXPECT_EQ(cameras.count("Camera found"), unsupported);
  // The camera text may stand among the error summaries or among the warning descriptions. Joining
  // both accepts either place but still requires the complete text.
  const QString all = texts(backend->errorsModel()).summaries.join("") +
                      texts(backend->warningsModel()).descriptions.join("");
  EXPECT_TRUE(all.contains(cameras));
}

}  // namespace

namespace {

TEST_F(ScanImagesBackendSamplesTest, hardLinksToTheSameImagesScanAsTheirImages) {
  // 40 links over 18 images: two full rounds make 36, and the remaining four give the first four
  // images a third link.
  const LinkedSurvey survey(40);
  auto backend = makeBackend();
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  backend->addFilesOrFolder({local(survey.path())});
  ASSERT_TRUE(waitForCount(completed, 1));
  EXPECT_EQ(completed[0][0].value<Result>(), Result::SUCCESS);
  // Links are told apart by path here, so all 40 count as images, while the report below
  // recognises the same image behind different names.
  EXPECT_EQ(backend->scanImagesSummary()->numberOfImages(), 40);
  const quarn::pipeline::DatasetReport& report = *backend->datasetReport();
  EXPECT_EQ(report.captures.size(), 18u);  // each image once, the other links left out
  // 40 files less the 18 that became captures leave 22, which are listed as unprocessed.
  EXPECT_EQ(backend->scanImagesSummary()->extractUnprocessedFiles(report).size(), 22);
}

}  // namespace
