// The scanning backend over a pipeline with a scripted dataset report: its
// warnings, errors and texts, the report's life on the map and in the
// hand-over, capture times, removal of capture events and its question.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Common/utils/Config.h"
#include "Meridane/pipeline/testing/RecordingComponents.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ImportAnalyticsEvents.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/circles/CaptureEventCircleRenderBackend.h"
#include "domain/import/tests/ScanTestSupport.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "testing/QtPrinters.h"

namespace {

using import::testing::installEdition;
using import::testing::ReceivedEvents;
using import::testing::ShownNotices;
using import::testing::texts;
using quarn::pipeline::DatasetReport;
using EntryType = ScanImagesSummaryModel::EntryType;

// This text is joined at run time into expected strings that are compared exactly, with different
// line breaks around it. As an error it follows two breaks, or three when the GPS error stands
// before it. In the camera warning it is followed by two.
const QString kGoodNews =
    "Good news! Support for custom cameras can be added to Harbour Maps by downloading an XML "
    "file.";

// The name gets an "_id" suffix so that it differs from the model. An expected text with "M2"
// therefore proves that the model is shown, not the name. The size and focal length set here are
// the "4000x3000" and "8.8" items in the expected lists. The lens model stays empty, so the list
// has no fourth item unless a test sets one.
DatasetReport::Camera camera(bool supported, const std::string& model) {
  DatasetReport::Camera c;
  c.supported = supported;
  c.description.model = model;
  c.description.name = model + "_id";
  c.description.imageSize = "4000x3000";
  c.description.focalLength = "8.8";
  c.parameterSource = "database";
  return c;
}

// Runs each test against a real backend whose pipeline is built from fake components. A test edits
// a report, install() places it in the fake builder and asks the backend to update, and the test
// then reads the models, map circles, signals or analytics that result. The three files on disk
// supply the file count and paths that the report is compared with.
class ScanImagesBackendTest : public ::testing::Test {
 protected:
  // The edition the test runs as; its capabilities are handed to the scan.
  void installEdition(bool quillon) { m_capabilities = import::testing::installEdition(quillon); }
  edition::Capabilities m_capabilities;
  // What the reports name and link to.
  edition::Identity m_identity;
  // The edition and identity are filled in first because the backend's constructor receives them.
  // A failed ASSERT here returns at once, and gtest then skips the test body but still calls
  // TearDown.
  void SetUp() override {
    installEdition(true);
    m_identity.name = QStringLiteral("Harbour Maps");
    m_identity.unsupportedCamerasLearnMoreUrl = QUrl(QStringLiteral("https://example.org/cameras"));
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
      const QString path = folder.filePath(name);
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("x");
      file.close();
      // canonicalFilePath() gives an empty string for a file that does not exist, so the path can
      // be taken only after the file has been created. It also resolves symbolic links in the
      // temporary folder's path.
      paths.push_back(QFileInfo(path).canonicalFilePath().toStdString());
    }
    quarn::config::Config config;
    // The pipeline is moved into the backend below, so afterwards the tests steer it through the
    // fakes, whose builder holds the scripted report.
    auto pipeline = std::make_unique<quarn::pipeline::Pipeline>(quarn::pipeline::Settings(), config,
                                                                std::string(), fakes.components());
    backend = std::make_unique<ScanImagesBackend>(m_capabilities, m_identity, map.service,
                                                  map.settings, bar, noticeService, usageEvents,
                                                  std::move(pipeline), nullptr, nullptr, false);
    // The backend now knows three files. A report whose captures name fewer than these is what
    // raises the warnings and errors about unprocessed files.
    backend->scanImagesSummary()->addFilesOrFolder({QUrl::fromLocalFile(folder.path())}, {"*.jpg"});
    // One test disables the removal question through these settings, so each test begins with no
    // notification disabled.
    map.settings.resetDisabledNotifications();
  }
  // The backend goes before the services it was given. A test may already have reset it, in which
  // case this does nothing.
  void TearDown() override { backend.reset(); }

  // Captures of the three files, 100 m apart, one file each, at positions.
  DatasetReport threeCaptures() const {
    DatasetReport report;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      DatasetReport::CaptureEvent capture;
      // Gives latitudes 50.000, 50.001 and 50.002 on one meridian. The selection and highlight
      // tests rely on these exact positions.
      capture.latitude = 50.0 + 0.001 * double(i);
      capture.longitude = 0.0;
      // The index is the last digit of the minute, giving 10:00, 10:01 and 10:02. The format holds
      // for up to ten files.
      capture.dateTime = "2024:05:01 10:0" + std::to_string(i) + ":00";
      capture.filePaths = {paths[i]};
      capture.cameras.resize(1);
      report.captures.push_back(capture);
    }
    report.cameras = {camera(true, "FC300S")};
    report.processedFiles = 3;
    return report;
  }
  // The report must be in the builder before the update, which reads it from there. Calling this
  // again replaces the previous report, so one test can step through several.
  void install(const DatasetReport& report) {
    fakes.builder->report = report;
    backend->updateDatasetReport();
  }

  // The bar and notices of what the test runs, which no other test sees.
  ProgressService bar;
  NotificationService noticeService;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  import::testing::LeftMapView map;
  quarn::pipeline::testing::FakeComponents fakes;
  QTemporaryDir folder;
  std::vector<std::string> paths;
  // Declared last so that it is destroyed first, since it was constructed with the services,
  // settings and identity above.
  std::unique_ptr<ScanImagesBackend> backend;
};

// All cases run on the same backend, so each also checks that the texts of the case before it are
// gone. An unsupported camera is a warning while another camera is supported, and an error once no
// supported one is left.
TEST_F(ScanImagesBackendTest, warningsAndErrorsFollowTheReport) {
  struct Case {
    const char* name;
    std::function<void(DatasetReport&)> change;
    QStringList warnings;
    QStringList errors;
  };
  const Case cases[] = {
      {"a clean report", [](DatasetReport&) {}, {}, {}},
      {"one of two cameras unsupported",
       [](DatasetReport& r) { r.cameras.push_back(camera(false, "M2")); },
       {"One or more cameras are not supported at this time."},
       {}},
      {"the only camera unsupported",
       [](DatasetReport& r) { r.cameras = {camera(false, "M2")}; },
       {},
       {"Your camera(s) is not supported at this time.<br/><br/>Camera found<br/><ul><li>M2</li>"
        "<li>4000x3000</li><li>8.8</li></ul>",
        "<br/><br/>" + kGoodNews + "<br/>"}},
      {"the only camera unsupported and no GPS",
       [](DatasetReport& r) {
         // Replaces the camera list instead of adding to it, so no supported camera remains.
         r.cameras = {camera(false, "M2")};
         // These are indices into the captures. With all three listed, the missing GPS data
         // appears both as a warning and as an error.
         r.capturesWithoutGps = {0, 1, 2};
       },
       {"Images without GPS data."},
       {"Your camera(s) is not supported at this time.<br/><br/>Camera found<br/><ul><li>M2</li>"
        "<li>4000x3000</li><li>8.8</li></ul>",
        "No GPS information found in your images.", "<br/><br/><br/>" + kGoodNews + "<br/>"}},
      {"no camera", [](DatasetReport& r) { r.cameras.clear(); }, {}, {"No cameras were detected."}},
      {"one file left out",
       [](DatasetReport& r) { r.captures.pop_back(); },
       {"Some files in your dataset could not be processed."},
       {}},
      {"every file left out",
       [](DatasetReport& r) { r.captures.clear(); },
       {},
       {"No GPS information found in your images.", "No image was processed."}},
      {"two band configurations",
       [](DatasetReport& r) {
         // Each entry pairs a list of bands with the indices of the captures that have it. Here
         // captures 0 and 1 have five bands and capture 2 has one.
         r.bandConfigurations = {{std::vector<quarn::image::Band>(5), {0, 1}},
                                 {std::vector<quarn::image::Band>(1), {2}}};
       },
       {"Band configuration warning."},
       {}},
      {"one band configuration",
       [](DatasetReport& r) {
         // Captures 1 and 2 belong to no configuration, yet there is no warning: it takes a second
         // configuration to raise one.
         r.bandConfigurations = {{std::vector<quarn::image::Band>(5), {0}}};
       },
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so a change made by one case does not reach the next.
    DatasetReport report = threeCaptures();
    c.change(report);
    install(report);
    EXPECT_EQ(texts(backend->warningsModel()).summaries, c.warnings);
    EXPECT_EQ(texts(backend->errorsModel()).summaries, c.errors);
    EXPECT_EQ(backend->importedDataHasError(), !c.errors.isEmpty());
  }
}

TEST_F(ScanImagesBackendTest, warningTextsAreExactAndEscapeWhatComesFromTheFiles) {
  DatasetReport report = threeCaptures();
  // Model names, lens names, band names and paths come from image files and end up in rich text,
  // so markup in them must appear as plain characters.
  DatasetReport::Camera odd = camera(false, "<img src=\"http://example.com/x.png\">");
  // A lens model adds a fourth list item, and its "&" must come out as "&amp;".
  odd.description.lensModel = "L&1";
  report.cameras.push_back(odd);
  // The order is deliberately not 0, 1, 2: the expected listing starts with the files of capture
  // 1, then 2, then 0, so it follows this list and not the order of the captures.
  report.capturesWithoutGps = {1, 2, 0};
  report.captures[1].filePaths = {paths[1], "/d/<b>1.tif", "/d/2.tif", "/d/3.tif", "/d/4.tif"};
  using quarn::image::BandType;
  // The name matters for the custom band, which has no standard label. The other bands are
  // expected under labels that follow from their type, such as "Red edge" for RED_EDGE.
  const auto band = [](BandType type, int wavelengthNm, const char* name = "") {
    return quarn::image::Band{type, wavelengthNm, 0, 0.0, name};
  };
  report.bandConfigurations = {
      {{band(BandType::BLUE, 475), band(BandType::GREEN, 560), band(BandType::RED, 668),
        band(BandType::RED_EDGE, 717), band(BandType::NIR, 842)},
       {0, 1}},
      {{band(BandType::CUSTOM, 0, "<b>x")}, {2}}};
  install(report);
  const import::testing::ModelTexts warnings = texts(backend->warningsModel());
  // Stops the test here if a warning is missing, because the checks below index into the
  // descriptions.
  ASSERT_EQ(warnings.summaries.size(), 3);
  EXPECT_EQ(warnings.descriptions[0],
            "Camera found<br/><ul><li>&lt;img src=&quot;http://example.com/x.png&quot;&gt;</li>"
            "<li>4000x3000</li><li>8.8</li><li>L&amp;1</li></ul><br/>" +
                kGoodNews + "<br/><br/>");
  // The link travels beside the text under its own role, and is the address set on the identity in
  // SetUp.
  EXPECT_EQ(backend->warningsModel()->data(backend->warningsModel()->index(0),
                                           ScanImagesSummaryModel::ExtraData),
            QVariant(m_identity.unsupportedCamerasLearnMoreUrl));
  EXPECT_EQ(warnings.descriptions[1],
            "15 image(s) without GPS information.<br/><br/>" + QString::fromStdString(paths[1]) +
                "<br/>/d/&lt;b&gt;1.tif<br/>/d/2.tif<br/>/d/3.tif<br/>/d/4.tif<br/>" +
                QString::fromStdString(paths[2]) + "<br/>" + QString::fromStdString(paths[0]));
  // The counts come from the capture indices: two of three captures for the first configuration,
  // one of three for the second. File paths are listed under the second configuration but not
  // under the first.
  EXPECT_EQ(warnings.descriptions[2],
            "2 of 3 capture events have 5 band(s): Blue, Green, Red, Red edge, NIR.<br/>"
            "1 of 3 capture events have 1 band(s): &lt;b&gt;x.<br/>&nbsp;&nbsp;" +
                QString::fromStdString(paths[2]));
  // A rich-text view would treat an unescaped tag as an image, so this checks all the descriptions
  // together as well.
  EXPECT_FALSE(warnings.descriptions.join("").contains("<img"));
}

TEST_F(ScanImagesBackendTest, theUnprocessedWarningListsEachLeftOutFile) {
  DatasetReport report = threeCaptures();
  // The first file is now in no capture, so it is the one reported, with a line break after its
  // path.
  report.captures.erase(report.captures.begin());
  install(report);
  EXPECT_EQ(texts(backend->warningsModel()).descriptions,
            QStringList{QString::fromStdString(paths[0]) + "<br/>"});
}

// The position of each sentence is the numeric value of the detection result, so reordering that
// enum without reordering this list breaks the test.
TEST_F(ScanImagesBackendTest, theReflectanceSentenceFollowsDetectionAndTheRadiometrySwitch) {
  const QStringList expected = {
      "Reflectance targets could not be found. Performing radiometric correction without "
      "targets.",
      "Reflectance targets found! Performing radiometric correction using reflectance target "
      "information.",
      "Some reflectance targets were not found. Performing radiometric correction without "
      "reflectance targets.",
      "Reflectance targets were found, however, the reflectance factor could not be determined "
      "for all bands. Performing radiometric correction without reflectance targets.",
      "Reflectance targets were found, however, some of the reflectance target images are "
      "missing information for the radiometric correction. Performing radiometric correction "
      "without reflectance targets.",
      "Reflectance targets were found, however, some bands are not well exposed. Performing "
      "radiometric correction without reflectance targets."};
  DatasetReport report = threeCaptures();
  report.radiometry.correctionPossible = true;
  for (int detection = 0; detection < 6; ++detection) {
    SCOPED_TRACE(detection);
    report.radiometry.reflectanceTargetDetection =
        static_cast<quarn::pipeline::ReflectanceTargetDetection>(detection);
    install(report);
    EXPECT_TRUE(backend->processingSettings()->enableRadiometry());  // the first report's default
    EXPECT_EQ(backend->reflectanceTargetDetectionDescription(), expected[detection]);
    EXPECT_EQ(int(backend->reflectanceTargetDetectionType()), detection);
  }
  // Created after the loop, so it counts just the signal caused by the switch and none from the
  // six installs.
  QSignalSpy announced(backend.get(),
                       &ScanImagesBackend::reflectanceTargetDetectionDescriptionChanged);
  backend->processingSettings()->setEnableRadiometry(false);
  EXPECT_EQ(announced.count(), 1);
  EXPECT_TRUE(backend->reflectanceTargetDetectionDescription().isEmpty());
}

TEST_F(ScanImagesBackendTest, missingThermalFilesAreWarnedOnlyWithRadiometryOn) {
  DatasetReport report = threeCaptures();
  report.radiometry.correctionPossible = true;
  report.radiometry.missingThermalFileSerials = {"AW-7"};
  install(report);
  const import::testing::ModelTexts on = texts(backend->warningsModel());
  ASSERT_EQ(on.summaries, QStringList{"alderwick_therm.dat is missing."});
  EXPECT_EQ(on.descriptions[0],
            "The alderwick_therm.dat file is missing for the Alderwick+ camera with serial number "
            "'AW-7' in your dataset. Please copy that file into your dataset directory or click "
            "on locate, the app will copy it for you.");
  EXPECT_EQ(backend->warningsModel()->data(backend->warningsModel()->index(0), 260), "AW-7");
  // Turning radiometry off must rebuild the warnings once without a new report. The thermal file
  // was the report's sole warning, so the model ends up empty.
  QSignalSpy rebuilt(backend.get(), &ScanImagesBackend::warningsModelChanged);
  backend->processingSettings()->setEnableRadiometry(false);
  EXPECT_EQ(rebuilt.count(), 1);
  EXPECT_TRUE(backend->warningsModel()->isEmpty());
}

TEST_F(ScanImagesBackendTest, theMapDrawsEachNewReportUntilProcessingTakesIt) {
  CaptureEventCircleRenderBackend* circles = backend->circleRenderBackend();
  install(threeCaptures());
  EXPECT_EQ(circles->centers().size(), 3u);
  EXPECT_TRUE(circles->origin().isValid());
  DatasetReport second = threeCaptures();
  second.captures.pop_back();
  install(second);
  // Two circles, not five: a new report replaces the old circles instead of adding to them.
  EXPECT_EQ(circles->centers().size(), 2u);

  // 99 matches no count the map can have here, so the check below also fails if the signal is
  // never sent.
  std::size_t shownAtSettingsSignal = 99;
  // Records how many circles are left at the moment of the signal. Expecting 0 fixes the order:
  // the map is cleared before listeners learn that the settings have gone.
  QObject::connect(backend.get(), &ScanImagesBackend::processingSettingsChanged,
                   [&] { shownAtSettingsSignal = circles->centers().size(); });
  QSignalSpy reportChanged(backend.get(), &ScanImagesBackend::datasetReportChanged);
  ScanProcessingData data = backend->takeProcessingData();
  EXPECT_EQ(shownAtSettingsSignal, 0u);
  EXPECT_EQ(reportChanged.count(), 1);
  EXPECT_FALSE(circles->origin().isValid());
  // The report, pipeline and settings leave together, which is why the backend has no report or
  // settings afterwards and both estimates are 0.
  ASSERT_TRUE(data.datasetReport && data.pipeline && data.processingSettings);
  // Three images although the installed report has two captures: the hand-over carries the files
  // that were added, including the one left out of the report.
  EXPECT_EQ(data.images.size(), 3);
  EXPECT_FALSE(backend->datasetReportAvailable());
  EXPECT_EQ(backend->processingSettings(), nullptr);
  EXPECT_EQ(backend->estimateProcessingTime(), 0.0);
  EXPECT_EQ(backend->estimateOutputSize(), 0.0);
  backend->updateDatasetReport();  // handed over: nothing
  EXPECT_FALSE(backend->datasetReportAvailable());
}

// The start is the earliest valid time and the duration runs to the latest, whatever order the
// captures come in. For 10:00:00 and 10:10:00 that is 600 s, with the midpoint 300 s after the
// start.
TEST_F(ScanImagesBackendTest, captureTimesThatDoNotParseTakeNoPart) {
  struct Case {
    const char* name;
    std::vector<std::string> times;
    QString start;  // ISO, empty: unset
    qint64 durationS;
  };
  const Case cases[] = {
      {"two events ten minutes apart",
       {"2024:05:01 10:00:00", "2024:05:01 10:10:00"},
       "2024-05-01T10:00:00",
       600},
      {"a camera without a clock first",
       {"0000:00:00 00:00:00", "2024:05:01 10:10:00", "2024:05:01 10:00:00"},
       "2024-05-01T10:00:00",
       600},
      {"no valid time", {"0000:00:00 00:00:00", "", "garbage"}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installEdition(true);
    // Each case gets its own fakes and backend, so no times carry over from the case before. The
    // fakes are declared first and so outlive the backend that uses them.
    quarn::pipeline::testing::FakeComponents local;
    ScanImagesBackend scan(m_capabilities, m_identity, map.service, map.settings, bar,
                           noticeService, usageEvents,
                           std::make_unique<quarn::pipeline::Pipeline>(
                               quarn::pipeline::Settings(), quarn::config::Config(), std::string(),
                               local.components()),
                           nullptr, nullptr, false);
    DatasetReport report;
    for (const std::string& time : c.times) {
      DatasetReport::CaptureEvent capture;
      capture.dateTime = time;
      report.captures.push_back(capture);
    }
    local.builder->report = report;
    scan.updateDatasetReport();
    const ScanImagesSummary* summary = scan.scanImagesSummary();
    if (c.start.isEmpty()) {
      // With no valid time the midpoint stays 0 instead of being worked out from an invalid date.
      EXPECT_EQ(summary->acquisitionMidpointTimestamp(), 0);
    } else {
      EXPECT_EQ(summary->acquisitionStartDate().toString(Qt::ISODate), c.start);
      EXPECT_EQ(summary->acquisitionDurationSeconds(), c.durationS);
      // The ISO text has no offset and is read as local time, so the expected value is computed
      // here instead of being written as a number that would hold in one time zone only.
      EXPECT_EQ(summary->acquisitionMidpointTimestamp(),
                QDateTime::fromString(c.start, Qt::ISODate).toSecsSinceEpoch() + c.durationS / 2);
    }
  }
}

TEST_F(ScanImagesBackendTest, removingEventsWithoutTheQuestionChangesEverythingAtOnce) {
  install(threeCaptures());
  // With the question disabled, the removal runs inside the call below, so the results can be
  // checked without an event loop or an answer.
  map.settings.setNotificationDisabled(notification::Code::CONFIRM_REMOVE_IMAGE_FILES, QString());
  // The fake does not work out a report from the remaining files. What it should return after the
  // removal is scripted beforehand, without the first capture.
  fakes.builder->report.captures.erase(fakes.builder->report.captures.begin());
  CaptureEventCircleRenderBackend* circles = backend->circleRenderBackend();
  // This is the exact position of the first capture. Without a hit there would be no selection to
  // remove, so the test stops.
  ASSERT_TRUE(circles->selectEvent(QGeoCoordinate(50.0, 0.0)));
  backend->removeSelectedCaptureEvent();
  EXPECT_EQ(backend->scanImagesSummary()->numberOfImages(), 2);
  EXPECT_EQ(backend->datasetReport()->captures.size(), 2u);
  EXPECT_EQ(circles->centers().size(), 2u);
}

TEST_F(ScanImagesBackendTest, removingEventsWithTheQuestionWaitsForYes) {
  install(threeCaptures());
  // Must exist before the removal is requested, so that it sees the question.
  ShownNotices shown(&noticeService);
  CaptureEventCircleRenderBackend* circles = backend->circleRenderBackend();
  // The three points form a triangle whose tip is at latitude 50.0015. The captures at 50.000 and
  // 50.001 lie inside it and the one at 50.002 lies north of it.
  circles->appendHighlight(QGeoCoordinate(49.9995, -0.001));
  circles->appendHighlight(QGeoCoordinate(49.9995, 0.001));
  circles->appendHighlight(QGeoCoordinate(50.0015, 0.0));  // around the first two
  backend->removeHighlightedCaptureEvents();
  // Lets pending events run, so that the notice has been delivered before it is counted.
  QCoreApplication::processEvents();
  ASSERT_EQ(shown.notices.size(), 1u);
  const NotificationDataPtr question = shown.notices[0];
  EXPECT_EQ(question->code, notification::Code::CONFIRM_REMOVE_IMAGE_FILES);
  EXPECT_TRUE(question->canDisable);
  EXPECT_TRUE(question->message.contains('2')) << question->message.toStdString();
  EXPECT_EQ(backend->scanImagesSummary()->numberOfImages(), 3);  // nothing before the answer
  // Just YES has a callback. Answering NO runs nothing, so declining leaves the files as they are.
  ASSERT_EQ(question->callbacks.count(notification::YES), 1u);
  EXPECT_EQ(question->callbacks.count(notification::NO), 0u);
  question->callbacks.at(notification::YES)();
  // The two highlighted captures hold one file each, so one of the three files is left.
  EXPECT_EQ(backend->scanImagesSummary()->numberOfImages(), 1);

  backend->removeSelectedCaptureEvent();  // nothing selected: still asked, with 0
  QCoreApplication::processEvents();
  ASSERT_EQ(shown.notices.size(), 2u);
  // The test keeps its own pointer to the notice, so its callback can still be called after the
  // backend has been destroyed. The callback must notice this and not touch the backend.
  const NotificationDataPtr late = shown.notices[1];
  backend.reset();
  late->callbacks.at(notification::YES)();  // the backend is gone: nothing happens
}

TEST_F(ScanImagesBackendTest, scanAnalyticsCarryTheCamerasAndAFiniteRate) {
  ReceivedEvents events(usageEvents);
  DatasetReport report = threeCaptures();
  // Two entries share a model. The expected event names it once, with the support flag of the
  // first, so the later unsupported entry does not override it.
  report.cameras = {camera(true, "FC300S"), camera(false, "FC300S"), camera(false, "XT2")};
  // This size has no height and cannot be used. The event is expected to take the second camera's
  // 4000x2250, which is 9.0 megapixels, and not the third's 4000x3000.
  report.cameras[0].description.imageSize = "4000";
  report.cameras[1].description.imageSize = "4000x2250";
  // The rate per minute must come out as 0 when no file was processed. The unprocessed count is
  // also 0, because each of the three files is in a capture.
  report.processedFiles = 0;
  report.bandConfigurations = {{std::vector<quarn::image::Band>(1), {0}},
                               {std::vector<quarn::image::Band>(2), {1, 2}}};
  // Both events must be opened before the report arrives, since installing it is what fills them
  // in.
  application::mixpanel::initProcessingFinishedMixpanelEvents(usageEvents, 0, {});
  application::mixpanel::initImportedImagesScannedMixpanelEvent(usageEvents);
  install(report);
  // The finished event is sent by this call. The scanned event is not closed by the test, so it
  // has to be sent while the report is installed.
  usageEvents.finishMixpanelEvent(application::mixpanel::MixpanelEventType::PROCESSING_FINISHED);
  const auto scanned = events.named("IMPORTED_IMAGES_SCANNED");
  // Guards the indexing below, and also shows that the event was sent exactly once.
  ASSERT_EQ(scanned.size(), 1);
  EXPECT_EQ(scanned[0].value("CAMERA_EXIF_NAME").toStringList(), (QStringList{"FC300S", "XT2"}));
  EXPECT_EQ(scanned[0].value("CAMERA_SUPPORTED").toList(), (QVariantList{true, false}));
  const auto finished = events.named("PROCESSING_FINISHED");
  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(finished[0].value("CAMERA_IMAGE_WIDTH"), 4000);
  EXPECT_EQ(finished[0].value("CAMERA_IMAGE_HEIGHT"), 2250);
  EXPECT_EQ(finished[0].value("CAMERA_MEGAPIXEL"), 9.0);
  EXPECT_EQ(finished[0].value("CAMERA_BANDS").toStringList().size(), 2);
  EXPECT_EQ(finished[0].value("IMAGE_COUNT_PER_MINUTE"), 0.0);  // no processed file
  EXPECT_EQ(finished[0].value("NUMBER_OF_UNPROCESSED_FILES"), 0);
}

}  // namespace
