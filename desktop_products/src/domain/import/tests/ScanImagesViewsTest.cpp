// The scan's views on screen (xvfb): the import-details sidebar over the
// Brighton report and over the chessboard's errors, the image type dialog
// of a mixed drop, the warnings dialog, and the capture events on a map,
// where a picked event's popup writes its position in the chosen coordinate
// format and Delete removes the highlighted ones. Screenshots go to the build's
// "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cmath>
#include <map>
#include <memory>

#include "Common/utils/Config.h"
#include "Meridane/pipeline/testing/RecordingComponents.h"
#include "UiToolkit/theme/DarkPalette.h"
#include "UiToolkit/theme/Fonts.h"
#include "UiToolkit/theme/Style.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ProcessingInterface.h"
#include "domain/import/QmlRegistrator.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/circles/CaptureEventCircleRenderBackend.h"
#include "domain/import/tests/ScanTestSupport.h"
#include "testing/LayoutChecking.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using desktop::testing::findItem;
using import::testing::installEdition;
using import::testing::waitForCount;

const QString kData = QStringLiteral(QUARN_SHARED_DATA_DIR);
// The application's OpenGL 4.1 core context, which the map's shaders are written for.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// The GPS positions exiv2 reads, by file name.
std::map<QString, QGeoCoordinate> exifPositions(const QString& folder) {
  // The files go to exiv2 in one call, and the parser below relies on each output line starting
  // with the file name, as exiv2 prints it when given several files.
  QStringList files;
  for (const QString& name : QDir(folder).entryList({"*.JPG"}, QDir::Files)) {
    files << QDir(folder).filePath(name);
  }
  QProcess exiv2;
  // The -g patterns match parts of a key, so GPSLatitude also brings the GPSLatitudeRef line that
  // holds the hemisphere.
  exiv2.start(QStringLiteral("exiv2"),
              QStringList{"-Pkv", "-g", "GPSLatitude", "-g", "GPSLongitude"} + files);
  EXPECT_TRUE(exiv2.waitForFinished(30000));
  // "<file>  Exif.GPSInfo.GPSLatitude  46/1 50/1 333855/10000", refs as "N"/"W".
  std::map<QString, std::array<double, 2>> degrees;
  std::map<QString, std::array<double, 2>> signs;
  for (const QString& line : QString::fromUtf8(exiv2.readAllStandardOutput()).split('\n')) {
    // Columns are split at spaces, so the path of a file must not contain any.
    const QStringList parts = line.simplified().split(' ');
    // Skips the empty line after the last newline and whatever has no value.
    if (parts.size() < 3) continue;
    const QString file = QFileInfo(parts[0]).fileName();
    const int axis = parts[1].contains("Latitude") ? 0 : 1;
    if (parts[1].endsWith("Ref")) {
      // South and west are negative in decimal degrees. Sign and magnitude come on separate lines,
      // so they are collected apart and joined once the output is read.
      signs[file][axis] = parts[2] == "S" || parts[2] == "W" ? -1.0 : 1.0;
    } else if (parts.size() == 5) {
      // Five parts are the file, the key and three ratios for degrees, minutes and seconds. The
      // sample line gives 46 + 50/60 + 33.3855/3600 = 46.842607.
      double value = 0.0;
      for (int i = 0; i < 3; ++i) {
        const QStringList ratio = parts[2 + i].split('/');
        value += ratio[0].toDouble() / ratio[1].toDouble() / std::pow(60.0, i);
      }
      degrees[file][axis] = value;
    }
  }
  std::map<QString, QGeoCoordinate> positions;
  for (const auto& [file, value] : degrees) {
    // A missing reference line leaves the sign at 0, since the map creates a zeroed array, and the
    // coordinate then becomes 0 on that axis.
    positions[file] = QGeoCoordinate(value[0] * signs[file][0], value[1] * signs[file][1]);
  }
  return positions;
}

// Web Mercator at `zoom`: the world is 2^(zoom + 8) pixels across.
QPointF mapPixel(const QGeoCoordinate& c, double zoom) {
  // The projection works on the latitude in radians and grows without bound towards the poles.
  const double phi = c.latitude() * M_PI / 180.0;
  // Both fractions run from 0 to 1, x eastwards from 180 degrees west and y downwards from the
  // north, so 0, 0 lands at (0.5, 0.5). At zoom 18 they are scaled by 256 x 2^18 = 67108864
  // pixels.
  return QPointF((c.longitude() + 180.0) / 360.0, (1.0 - std::asinh(std::tan(phi)) / M_PI) / 2.0) *
         256.0 * std::pow(2.0, zoom);
}

// The centre of the pixels near `color` within 9 px of `around`.
QPointF discCentre(const QImage& image, const QPointF& around, const QColor& color) {
  QPointF sum;
  int count = 0;
  // Looks at a square of 19 x 19 pixels. The point must lie at least 9 pixels inside the image,
  // because QImage::pixel needs valid coordinates.
  for (int y = int(around.y()) - 9; y <= int(around.y()) + 9; ++y) {
    for (int x = int(around.x()) - 9; x <= int(around.x()) + 9; ++x) {
      const QRgb p = image.pixel(x, y);
      // The differences of the three channels are added up, and a sum above 12 rules the pixel
      // out. This tolerates slight rounding of the colour but drops edge pixels blended well into
      // the background.
      if (std::abs(qRed(p) - color.red()) + std::abs(qGreen(p) - color.green()) +
              std::abs(qBlue(p) - color.blue()) >
          12) {
        continue;
      }
      // A pixel's middle lies half a unit from its corner; without the 0.5 the mean would be off
      // by half a pixel on both axes.
      sum += QPointF(x + 0.5, y + 0.5);
      ++count;
    }
  }
  // With no match the result lies far outside the window, so a comparison within one pixel fails
  // instead of dividing by zero.
  return count == 0 ? QPointF(-100, -100) : sum / count;
}

// Stands in for the project's processing service: the scan, no run, and the
// starts counted.
class ProcessingStandIn : public ProcessingInterface {
  Q_OBJECT
 public:
  // The backend is borrowed, so it must outlive the use of this object; the tests declare it
  // first.
  explicit ProcessingStandIn(ScanImagesBackend* backend) : m_backend(backend) {}
  ScanImagesBackend* scanImagesBackend() const override { return m_backend; }
  ProcessImagesBackend* processImagesBackend() const override { return nullptr; }
  void startProcessing(bool photoStreaming) override {
    // None of the views under test may ask for photo streaming when they start processing.
    EXPECT_FALSE(photoStreaming);
    ++started;
  }
  // Lets a test tell one start from none or from two.
  int started = 0;

 private:
  ScanImagesBackend* m_backend;
};

class ScanImagesViews : public ::testing::Test {
 protected:
  // The edition the test runs as; its capabilities are handed to the scan.
  void installEdition(bool quillon) { m_capabilities = import::testing::installEdition(quillon); }
  edition::Capabilities m_capabilities;
  // Style, fonts and type registration apply to the whole process, so they are set up once, before
  // any engine loads QML. Qt needs the style chosen before the first import of its controls.
  static void SetUpTestSuite() {
    QQuickStyle::setStyle("Material");
    style::appendFontsDatabase(application::paths::fontsResourcesFolder());
    // The application's own registrators, in its order.
    core::QmlRegistrator().registerTypes();
    application::imports::QmlRegistrator().registerTypes();
  }
  void SetUp() override {
    installEdition(true);
    // The deletion test switches a confirmation off; this makes each test start with notifications
    // enabled.
    m_map.settings.resetDisabledNotifications();
  }
  void TearDown() override {
    // The window goes first, because its bindings still read the measurement helper that is
    // changed next.
    m_engine.reset();
    // The helper is a singleton that outlives the fixture, so it must let go of the settings that
    // are destroyed with it.
    MeasurementSystemHelper::instance()->useSettings(nullptr);
    // The popup test ends in degrees, minutes and seconds, so the format is put back to decimal
    // degrees.
    m_map.settings.setCoordinatesFormat(application::CoordinatesFormat::DECIMAL_DEGREES);
    installEdition(true);
  }

  // Runs a scan and returns its backend once it either completed or asked which image type to
  // keep.
  std::unique_ptr<ScanImagesBackend> scan(const QList<QUrl>& urls) {
    quarn::config::Config config;
    EXPECT_TRUE(config.addFromString("[pipeline]\nmax_threads = 4\n"));
    auto backend = std::make_unique<ScanImagesBackend>(
        m_capabilities, edition::noIdentity(), m_map.service, m_map.settings, m_bar,
        m_noticeService, m_usageEvents, config, QString(), nullptr, nullptr, false);
    // Both spies are attached before the files are added, so a signal emitted during that call is
    // not missed.
    QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
    QSignalSpy asked(backend.get(), &ScanImagesBackend::showRestrictScannedImageTypeDialog);
    backend->addFilesOrFolder(urls);
    QElapsedTimer clock;
    clock.start();
    // A mixed drop stops at the question instead of completing, so either signal ends the wait.
    // After 30 seconds the loop gives up and the expectation below reports it.
    while (completed.isEmpty() && asked.isEmpty() && clock.elapsed() < 30000) {
      // Events have to be processed here for queued signals to arrive; a blocking wait would hold
      // them back.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_FALSE(completed.isEmpty() && asked.isEmpty());
    return backend;
  }

  // A window of `size` showing `body` (QML with `processing` bound to the
  // stand-in), once drawn.
  QQuickWindow* show(ProcessingStandIn& processing, const QString& body, QSize size) {
    // Replacing the engine destroys the window of an earlier call, so a test may call this
    // repeatedly but must not keep the old pointer.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Context properties are set before the QML is loaded, so that bindings find the names on
    // their first evaluation.
    m_engine->rootContext()->setContextProperty("standIn", &processing);
    // As start-up hands it the settings, so that positions follow their format.
    MeasurementSystemHelper::instance()->useSettings(&m_map.settings);
    m_engine->rootContext()->setContextProperty("measurementHelper",
                                                MeasurementSystemHelper::instance());
    // The body is substituted last, so a percent sign with a digit inside it is not taken for a
    // placeholder.
    m_engine->loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import QtLocation 5.15
        import QtPositioning 5.15
        import "qrc:/import"
        Window { width: %1; height: %2; visible: true; color: "#303030"
          %3
        })")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(body)
                           .toUtf8());
    // QML that fails to load yields no root object. Callers get a null pointer for this and for a
    // window that never appears, and assert on it before looking up items.
    if (m_engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    // Being exposed does not mean the layout has settled, so a few more frames are allowed.
    QTest::qWait(100);
    return window;
  }
  // The capture events over a 700 x 500 map centred on `centre` at zoom 18;
  // `overlayProperties` are more of the overlay's, as "; showWipUi: true".
  QQuickWindow* showOverlay(ProcessingStandIn& processing, const QGeoCoordinate& centre,
                            const QString& overlayProperties = QString()) {
    // The itemsoverlay plugin draws no map tiles, so the discs lie on a plain colour and no
    // network is needed. Seven decimals keep the centre within about a centimetre, while a pixel
    // at zoom 18 covers about 0.6 m at the equator. The extra properties are pasted right behind
    // the last binding, hence their leading semicolon.
    return show(processing,
                QStringLiteral(R"(
      Map { id: map; objectName: "map"; anchors.fill: parent
            plugin: Plugin { name: "itemsoverlay" }
            center: QtPositioning.coordinate(%1, %2); zoomLevel: 18; color: "#1b2a1b"
            ScanImagesMapOverlay { map: map; project: null; measurementSystem: measurementHelper
                                   processing: standIn%3 } })")
                    .arg(centre.latitude(), 0, 'f', 7)
                    .arg(centre.longitude(), 0, 'f', 7)
                    .arg(overlayProperties),
                QSize(700, 500));
  }
  static QQuickItem* item(QQuickWindow* window, const QString& name) {
    return findItem(window->contentItem(), name);
  }
  static void screenshot(QQuickWindow* window, const QString& name) {
    // Gives changes made just before the call time to reach the screen.
    QTest::qWait(50);
    EXPECT_FALSE(desktop::testing::saveScreenshot(name, desktop::testing::grab(*window)).isEmpty());
  }

  // The bar and notices of what the test runs, which no other test sees.
  ProgressService m_bar;
  NotificationService m_noticeService;
  application::mixpanel::testing::MixpanelEventRecorder m_usageEvents;
  import::testing::LeftMapView m_map;
  // Declared last, so the window would be destroyed before the services above even without the
  // reset in TearDown.
  std::unique_ptr<QQmlApplicationEngine> m_engine;
};

TEST_F(ScanImagesViews, theSidebarShowsTheBrightonImport) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const QString folder = kData + "/brighton-beach-dji/images";
  auto backend = scan({QUrl::fromLocalFile(folder)});
  ProcessingStandIn processing(backend.get());
  // The import has no errors, so source, statistics and an enabled start button are expected, and
  // no error title.
  QQuickWindow* window =
      show(processing,
           R"(ImportDetailsSidebar { x: 10; y: 10; project: null; processing: standIn; showWipUi: true })"
           "",
           QSize(340, 660));
  ASSERT_NE(window, nullptr);
  screenshot(window, "import-details-brighton");
  EXPECT_EQ(item(window, "imageSource")->property("text").toString(),
            QFileInfo(folder).canonicalFilePath());
  // The size at the end of the text is left out here; the start of it covers type and count.
  EXPECT_TRUE(item(window, "imageFileStats")
                  ->property("text")
                  .toString()
                  .startsWith("File type: JPEG\nNumber of images: 18\n"));
  EXPECT_FALSE(item(window, "importErrorsTitle")->isVisible());
  QQuickItem* start = item(window, "startProcessingButton");
  // Invoking the signal below bypasses the mouse and would work on a disabled button too, so the
  // state is checked first.
  ASSERT_TRUE(start->isEnabled());
  QMetaObject::invokeMethod(start, "clicked");
  EXPECT_EQ(processing.started, 1);  // no warnings: processing starts at once
}

// In a window too short for the whole report the details scroll, and their
// texts and buttons stay clear of the bar that shows it.
TEST_F(ScanImagesViews, aShortSidebarLeavesItsScrollBarFree) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto backend = scan({QUrl::fromLocalFile(kData + "/brighton-beach-dji/images")});
  ProcessingStandIn processing(backend.get());
  // The sidebar is fixed at 400 pixels, against a window of 660 in the test before, to make the
  // content taller than the view.
  QQuickWindow* window =
      show(processing,
           R"(ImportDetailsSidebar { x: 10; y: 10; height: 400; project: null; processing: standIn
                                     showWipUi: true })",
           QSize(340, 420));
  ASSERT_NE(window, nullptr);
  QQuickItem* view = item(window, "importDetailsView");
  ASSERT_NE(view, nullptr);
  // Guards the layout check below: if everything fitted, no bar would be needed and the check
  // would prove nothing about it.
  EXPECT_GT(view->property("contentHeight").toReal(), view->height()) << "the details do not scroll";
  const QStringList faults = desktop::testing::windowLayoutFaults(window);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  screenshot(window, "import-details-short");
}

TEST_F(ScanImagesViews, theSidebarListsTheChessboardsErrors) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto backend = scan({QUrl::fromLocalFile(kData + "/dji-mini3pro-chessboard/DJI_0218.JPG")});
  // The rest of the test depends on the scan reporting an error for this single image.
  ASSERT_TRUE(backend->importedDataHasError());
  ProcessingStandIn processing(backend.get());
  QQuickWindow* window = show(processing,
                              R"(ImportDetailsSidebar { x: 10; y: 10; project: null; processing: standIn })"
                              "",
                              QSize(340, 660));
  ASSERT_NE(window, nullptr);
  screenshot(window, "import-details-chessboard-errors");
  EXPECT_TRUE(item(window, "importErrorsTitle")->isVisible());
  // With errors the source gives way to the error list, and processing can't be started.
  EXPECT_FALSE(item(window, "imageSource")->isVisible());
  EXPECT_FALSE(item(window, "startProcessingButton")->isEnabled());
}

TEST_F(ScanImagesViews, theTypeDialogKeepsTheChosenType) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // This edition takes TIF as well as JPG. With the other one only the JPG files would count, and
  // there would be no choice to offer.
  installEdition(false);
  auto backend = scan({QUrl::fromLocalFile(kData + "/brighton-beach-dji/images"),
                       QUrl::fromLocalFile(kData + "/micasense-rededge-3")});
  ProcessingStandIn processing(backend.get());
  QQuickWindow* window =
      show(processing,
           R"(RestrictScannedImageTypeDialog { x: 10; y: 10; project: null; processing: standIn })"
           "",
           QSize(420, 320));
  ASSERT_NE(window, nullptr);
  screenshot(window, "image-type-selection");
  // JPG is the choice made in advance, and the test continues without touching it.
  EXPECT_FALSE(item(window, "tifChoice")->property("checked").toBool());
  EXPECT_TRUE(item(window, "jpgChoice")->property("checked").toBool());
  // The scan stopped at its question, so completion is still to come and the spy has to exist
  // before the click.
  QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
  QMetaObject::invokeMethod(item(window, "restrictContinue"), "clicked");
  ASSERT_TRUE(waitForCount(completed, 1));
  // 18 captures are those of the Brighton folder alone, so the second folder added nothing.
  EXPECT_EQ(backend->datasetReport()->captures.size(), 18u);
}

// A pipeline of fake components returns a report built by hand, so the issues do not depend on
// image data.
TEST_F(ScanImagesViews, theWarningsDialogListsTheIssuesAndProcesses) {
  quarn::pipeline::testing::FakeComponents fakes;
  // The fakes are declared before the backend and therefore outlive the pipeline that uses them.
  auto backend = std::make_unique<ScanImagesBackend>(
      m_capabilities, edition::noIdentity(), m_map.service, m_map.settings, m_bar, m_noticeService,
      m_usageEvents,
      std::make_unique<quarn::pipeline::Pipeline>(
          quarn::pipeline::Settings(), quarn::config::Config(), std::string(), fakes.components()),
      nullptr, nullptr, false);
  quarn::pipeline::DatasetReport report;
  for (int i = 0; i < 3; ++i) {
    quarn::pipeline::DatasetReport::CaptureEvent capture;
    // NaN stands for a capture without a position.
    capture.latitude = std::numeric_limits<double>::quiet_NaN();
    capture.filePaths = {"/survey/IMG_000" + std::to_string(i) + "_6.tif"};
    report.captures.push_back(capture);
  }
  // The list holds indices into the captures, here that of the first.
  report.capturesWithoutGps = {0};
  report.cameras.resize(2);
  report.cameras[0].supported = true;
  // The markup in the model name lets the screenshot show how the dialog draws a name that
  // contains tags.
  report.cameras[1].description.model = "Altum <b>PT</b>";
  report.cameras[1].description.imageSize = "320x256";
  report.cameras[1].description.focalLength = "4.5";
  report.radiometry.correctionPossible = true;
  report.radiometry.missingThermalFileSerials = {"AW-0042"};
  // The report has to be in the fake builder before the update below fetches it.
  fakes.builder->report = report;
  backend->updateDatasetReport();
  // One row each for the missing thermal file, the unsupported camera and the captures without
  // GPS. The supported camera adds none.
  ASSERT_EQ(backend->warningsModel()->rowCount(), 3);
  ProcessingStandIn processing(backend.get());
  QQuickWindow* window = show(processing,
                              R"(ScanImagesWarningsDialog { x: 10; y: 10; project: null; processing: standIn })"
                              "",
                              QSize(720, 470));
  ASSERT_NE(window, nullptr);
  screenshot(window, "detected-issues");
  EXPECT_TRUE(item(window, "locateButton0")->isVisible());
  EXPECT_FALSE(item(window, "locatedTick0")->isVisible());
  // The serial number is the key of the row, and replacing it with an empty string turns the row
  // into a located one: the tick appears and the text changes.
  backend->warningsModel()->updateItem(QString("AW-0042"), QString());  // as after a copy
  QTest::qWait(50);
  EXPECT_TRUE(item(window, "locatedTick0")->isVisible());
  EXPECT_EQ(item(window, "warningText0")->property("text").toString(),
            "Correct alderwick_therm.dat file found!");
  screenshot(window, "detected-issues-located");
  // Unlike the sidebar of a clean import, processing is started here from the dialog, with two
  // issues still open.
  QMetaObject::invokeMethod(item(window, "warningsProcess"), "clicked");
  EXPECT_EQ(processing.started, 1);
}

// Compares the discs as drawn with positions that exiv2 reads from the files, so an error in
// reading or projecting the coordinates shows up as an offset in pixels.
TEST_F(ScanImagesViews, theBrightonEventsAreCirclesOnTheirExifPositions) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const QString folder = kData + "/brighton-beach-dji/images";
  auto backend = scan({QUrl::fromLocalFile(folder)});
  CaptureEventCircleRenderBackend* circles = backend->circleRenderBackend();
  ASSERT_EQ(circles->centers().size(), 18u);
  const QGeoCoordinate origin = circles->origin();
  ProcessingStandIn processing(backend.get());
  QQuickWindow* window = showOverlay(processing, origin);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(item(window, "captureEventCircles"), nullptr);
  QTest::qWait(50);
  const QImage image = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("capture-events-brighton", image).isEmpty());

  const auto exif = exifPositions(folder);
  // The centre is read back from the map, since it was passed as rounded text and the expected
  // pixels have to follow what is really shown.
  const QGeoCoordinate center = item(window, "map")->property("center").value<QGeoCoordinate>();
  // Half of the 700 x 500 window that showOverlay opens.
  const QPointF windowCentre(350.0, 250.0);
  std::vector<QPointF> expected;
  for (const auto& capture : backend->datasetReport()->captures) {
    ASSERT_EQ(capture.filePaths.size(), 1u);
    const QString file = QFileInfo(QString::fromStdString(capture.filePaths[0])).fileName();
    // Checked before the lookup, because at() would throw on a name exiv2 gave no position for.
    ASSERT_EQ(exif.count(file), 1u) << file.toStdString();
    // The difference between two world positions is the offset from the window's centre. A point
    // 0.0001 degrees further east lies 0.0001 / 360 x 67108864 = 18.6 pixels to the right.
    expected.push_back(windowCentre + mapPixel(exif.at(file), 18.0) - mapPixel(center, 18.0));
  }
  const QColor fill = DarkPalette::getPrimaryBlue();
  int checked = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // A disc that another overlaps has no clean centre to measure.
    bool alone = true;
    for (std::size_t j = 0; j < expected.size(); ++j) {
      // 18 pixels is twice the reach of discCentre. Closer neighbours could add pixels of their
      // own colour and pull the mean away.
      alone = alone && (i == j || QLineF(expected[i], expected[j]).length() > 18.0);
    }
    if (!alone) continue;
    ++checked;
    const QPointF drawn = discCentre(image, expected[i], fill);
    EXPECT_LE(QLineF(drawn, expected[i]).length(), 1.0)
        << i << ": drawn at " << drawn.x() << ", " << drawn.y() << ", EXIF at " << expected[i].x()
        << ", " << expected[i].y();
  }
  // At least half of the 18 discs must have been measured, otherwise the loop could pass by
  // skipping them.
  EXPECT_GE(checked, 9);

  // A pick shows the event's popup with its file, the disc turns white.
  const auto& first = backend->datasetReport()->captures[0];
  // Picks by position, as a click on the map would supply it, and must hit an event for the popup
  // to have content.
  ASSERT_TRUE(circles->selectEvent(QGeoCoordinate(first.latitude, first.longitude)));
  QTest::qWait(50);
  const QImage picked = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("capture-event-picked", picked).isEmpty());
  EXPECT_TRUE(item(window, "captureEventPopup")->isVisible());
  EXPECT_EQ(item(window, "captureEventFileNames")->property("text").toString(),
            QFileInfo(QString::fromStdString(first.filePaths[0])).fileName());
  EXPECT_FALSE(item(window, "captureEventError")->isVisible());
  // The search is now for the light colour. Had the disc stayed blue, no pixel would match and the
  // result of (-100, -100) would fail the limit.
  EXPECT_LE(QLineF(discCentre(picked, expected[0], DarkPalette::getNeutralLightest()), expected[0])
                .length(),
            1.0);
}

// The popup writes the event's position in the format the user chose, as
// the rest of the application does.
TEST_F(ScanImagesViews, theEventPopupWritesThePositionInTheChosenFormat) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto backend = scan({QUrl::fromLocalFile(kData + "/brighton-beach-dji/images")});
  CaptureEventCircleRenderBackend* circles = backend->circleRenderBackend();
  ASSERT_EQ(circles->centers().size(), 18u);
  const auto& first = backend->datasetReport()->captures[0];
  // Taken from the report and not from EXIF, because the popup is compared as text down to the
  // last digit.
  const QGeoCoordinate position(first.latitude, first.longitude);
  using application::CoordinatesFormat;
  struct Case {
    CoordinatesFormat format;
    QString shown;
  };
  // The expected texts are built from the same coordinate: seven decimals joined by a comma for
  // the first format, Qt's own notation with hemisphere letters for the second.
  const Case cases[] = {
      {CoordinatesFormat::DECIMAL_DEGREES, QString::number(first.latitude, 'f', 7) + ", " +
                                               QString::number(first.longitude, 'f', 7)},
      {CoordinatesFormat::DEGREE_MINUTE_SECOND,
       position.toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere)},
  };
  ProcessingStandIn processing(backend.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    // Set before the window is created, so the popup is built with the format already in force.
    m_map.settings.setCoordinatesFormat(c.format);
    // The map is centred on the event itself, so its popup opens in view.
    QQuickWindow* window = showOverlay(processing, position);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(circles->selectEvent(position));
    QTest::qWait(50);
    ASSERT_TRUE(item(window, "captureEventPopup")->isVisible());
    EXPECT_EQ(item(window, "captureEventPosition")->property("text").toString(), c.shown);
    // The backend is shared by both rounds, so the selection is cleared for the next one to start
    // without a popup.
    circles->clearSelectedEvent();
  }
}

TEST_F(ScanImagesViews, deleteRemovesTheHighlightedEvents) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // With the confirmation disabled the key press removes the files directly, and the counts can be
  // checked right after it.
  m_map.settings.setNotificationDisabled(notification::Code::CONFIRM_REMOVE_IMAGE_FILES, QString());
  auto backend = scan({QUrl::fromLocalFile(kData + "/brighton-beach-dji/images")});
  CaptureEventCircleRenderBackend* circles = backend->circleRenderBackend();
  ASSERT_EQ(circles->centers().size(), 18u);
  const QGeoCoordinate origin = circles->origin();
  ProcessingStandIn processing(backend.get());
  QQuickWindow* window = showOverlay(processing, origin, QStringLiteral("; showWipUi: true"));
  ASSERT_NE(window, nullptr);
  QQuickItem* overlay = item(window, "scanImagesMapOverlayItem");
  ASSERT_NE(overlay, nullptr);
  // A triangle around the first event.
  const double d = 0.0002;
  // The corners run south-west, south-east, north around the origin of the circles.
  circles->appendHighlight(QGeoCoordinate(origin.latitude() - d, origin.longitude() - d));
  circles->appendHighlight(QGeoCoordinate(origin.latitude() - d, origin.longitude() + d));
  circles->appendHighlight(QGeoCoordinate(origin.latitude() + d, origin.longitude()));
  // Counted before the key press, as the events concerned are gone afterwards.
  const std::size_t inside = circles->getHighlightedEventFileNames().size();
  // With nothing inside, the checks below would expect 18 - 0 and pass without any removal.
  ASSERT_GT(inside, 0u);
  QTest::qWait(50);
  screenshot(window, "capture-events-highlighted");
  // Key events go to the item with active focus; without this the overlay would not receive
  // Delete.
  overlay->forceActiveFocus();
  QTest::keyClick(window, Qt::Key_Delete);
  // The summary and the circles have to shrink together. Each event of this set has one file, so
  // the same number is taken from both.
  EXPECT_EQ(backend->scanImagesSummary()->numberOfImages(), 18 - qint64(inside));
  EXPECT_EQ(circles->centers().size(), 18 - inside);
  screenshot(window, "capture-events-after-delete");
}

}  // namespace

#include "ScanImagesViewsTest.moc"
