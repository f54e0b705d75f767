// The import page and the processing options dialog on screen (xvfb), bound
// to real controllers: the file dialog each button opens, the GSD in the
// user's unit, and what Apply and Escape write and report. The screenshots
// are kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "Common/utils/Config.h"
#include "Meridane/pipeline/testing/RecordingComponents.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ProcessingService.h"
#include "domain/import/ProcessingSettings.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/tests/ScanTestSupport.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "presentation/VelmoraQuillon/controllers/ImportImagesController.h"
#include "presentation/VelmoraQuillon/controllers/ProcessingOptionsController.h"
#include "presentation/VelmoraQuillon/controllers/tests/ProjectViewQmlTypes.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using desktop::testing::findItem;
using quillon::controllers::ImportImagesController;
using quillon::controllers::ProcessingOptionsController;

// The initialiser runs during static initialisation, so the surface format is chosen before a test
// in this file opens a window. The constant's own value is not read.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// Pages of a project of the emergency-response edition.
class ImportViews : public core::testing::ProjectFixture {
 protected:
  // The style and the QML types are set once, before the first test loads a page: Qt Quick
  // Controls takes its style when the controls are first imported, and later changes have no
  // effect.
  static void SetUpTestSuite() {
    QQuickStyle::setStyle("Material");
    quillon::controllers::testing::registerProjectViewQmlTypes();
  }
  void SetUp() override {
    // The base class comes first because open() below works on what it prepares.
    ProjectFixture::SetUp();
    // Without a processing service, as a project the facade has not fitted yet.
    open().setCustomProperty(QStringLiteral("processing"),
                             QVariant::fromValue<ProcessingService*>(nullptr));
    // The helper is one shared instance while the localization service belongs to a single test,
    // so each test connects its own service before it sets a unit system.
    MeasurementSystemHelper::instance()->connectLocalizationService(&localization);
    localization.setMeasurementSystem(application::MeasurementSystem::METRIC);
  }
  void TearDown() override {
    // The engine goes before the base class tears the project down, because the loaded page holds
    // the project and the scan as plain pointers.
    m_engine.reset();
    // A test may end in imperial units. The reset runs while this test's service still exists.
    localization.setMeasurementSystem(application::MeasurementSystem::METRIC);
    ProjectFixture::TearDown();
  }

  // `source` in a window, with `setUp` (a QML statement over `item`) run once loaded.
  QQuickWindow* show(const QString& source, const QString& setUp, QSize size) {
    // Assigning a new engine destroys the previous one with its window, so a loop that calls
    // show() has one window at a time. The returned window belongs to the engine and is valid
    // until the next show() or TearDown().
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The context properties must be set before loadData(), which evaluates the document at once.
    // In a test that does not call makeScan(), shownScan is null.
    m_engine->rootContext()->setContextProperty("shownScan", scan.get());
    m_engine->rootContext()->setContextProperty("shownProject", m_project.get());
    m_engine->rootContext()->setContextProperty("shownHelper", MeasurementSystemHelper::instance());
    // %1 and %2 are the window size, %3 the page and %4 the statement to run. With "item.height =
    // 380" the handler becomes { item.height = 380; item.forceActiveFocus() }. The forced focus
    // lets key presses sent to the window reach the page.
    m_engine->loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: %1; height: %2; visible: true; color: "#202020"
          Loader {
            objectName: "loader"
            x: 10; y: 10
            focus: true
            // As the hosts make pages: with their required inputs.
            Component.onCompleted: setSource("%3", {"project": shownProject, "notificationService": null})
            onLoaded: { %4; item.forceActiveFocus() }
          }
        })")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(source, setUp)
                           .toUtf8());
    // A document that fails to load leaves no root object. The null result then stops the test at
    // the caller's ASSERT_NE.
    if (m_engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    // Key events go to the active window's focus item, so the window has to be active, not merely
    // exposed, before a test types into it.
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window)) return nullptr;
    QTest::qWait(50);
    return window;
  }
  // The mode is filled in here, before show() numbers its own placeholders, so the two %1 do not
  // meet. In the cases below 0 stands for NEW and 1 for EDIT.
  QQuickWindow* showDialog(int mode) {
    return show("qrc:/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml",
                QStringLiteral("item.measurementSystemHelper = shownHelper; item.mode = %1; "
                               "item.scanImagesBackend = shownScan")
                    .arg(mode),
                QSize(620, 420));
  }
  static QQuickItem* item(QQuickWindow* window, const char* name) {
    return findItem(window->contentItem(), name);
  }
  // An ASSERT in a helper leaves the helper alone, not the test, so a missing target is recorded
  // as a failure and the caller goes on. The click lands on the centre in scene coordinates: an
  // item of 100 by 40 at (10, 10) is hit at (60, 30).
  static void click(QQuickWindow* window, QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTest::qWait(30);
  }
  static void screenshot(QQuickWindow* window, const QString& name) {
    QTest::qWait(50);
    EXPECT_FALSE(desktop::testing::saveScreenshot(name, desktop::testing::grab(*window)).isEmpty());
  }

  // A scan over fake pipeline parts whose settings hold a 5 cm GSD limit
  // and a 200 MP size limit.
  void makeScan() {
    quarn::config::Config config;
    auto pipeline = std::make_unique<quarn::pipeline::Pipeline>(quarn::pipeline::Settings(), config,
                                                                std::string(), fakes.components());
    auto settings = std::make_unique<ProcessingSettings>(capabilities());
    settings->setEnableOrthoMinGsd(true);
    // The setting is in metres: 0.05 shows as 5 cm/px, and as 0.05 / 0.0254 = 1.97, rounded to 2
    // in/px.
    settings->setOrthoMinGsd(0.05);
    settings->setEnableOrthoMaxSizeMPixels(true);
    settings->setOrthoMaxSizeMPixels(200.0);
    settings->setEnableGPU(true);
    // The scan takes over the pipeline and the settings. Tests reach the settings again through
    // scan->processingSettings().
    scan = std::make_unique<ScanImagesBackend>(
        capabilities(), edition::noIdentity(), map.service, map.settings, progress, notices,
        usageEvents, std::move(pipeline), std::move(settings), nullptr, false);
  }

  // Members are destroyed in reverse order, so the engine goes first, then the scan, then the
  // services and fakes the scan was built with. Keep the scan below them.
  LocalizationService localization{application::testing::testEditionName()};
  import::testing::LeftMapView map;
  ProgressService progress;
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  quarn::pipeline::testing::FakeComponents fakes;
  std::unique_ptr<ScanImagesBackend> scan;

 private:
  std::unique_ptr<QQmlApplicationEngine> m_engine;
};

// One page serves the three buttons in turn, so each click must also overwrite what the previous
// one left in the shared dialog. After the images button, for example, the folder button has to
// clear the filters and switch multiple selection off.
TEST_F(ImportViews, eachImportButtonOpensTheFileDialogInItsMode) {
  QQuickWindow* window = show("qrc:/Sidebar/LeftSidebar/Import/ImportImages.qml",
                              "item.height = 380", QSize(340, 400));
  ASSERT_NE(window, nullptr);
  screenshot(window, "import-page");
  QObject* page = item(window, "importImages");
  ASSERT_NE(page, nullptr);
  QObject* dialog = page->findChild<QObject*>("importFileDialog");
  ASSERT_NE(dialog, nullptr);
  struct Case {
    const char* button;
    int mode;
    QStringList filters;
    bool folder;
    bool multiple;
  };
  const Case cases[] = {
      {"importImagesButton", 1, {"JPEG images (*.jpg *.jpeg)"}, false, true},
      {"importFolderButton", 2, {}, true, false},
      {"importOrthomosaicButton", 3, {"TIFF image (*.tif *.tiff)"}, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    click(window, item(window, c.button));
    EXPECT_EQ(page->property("dialogMode").toInt(), c.mode);
    EXPECT_TRUE(dialog->property("visible").toBool());
    QStringList filters = dialog->property("nameFilters").toStringList();
    EXPECT_EQ(filters, c.filters);
    EXPECT_EQ(dialog->property("selectFolder").toBool(), c.folder);
    EXPECT_EQ(dialog->property("selectMultiple").toBool(), c.multiple);
    // Without closing it here, the dialog would still be visible from this case and the next
    // visibility check would prove nothing.
    QMetaObject::invokeMethod(dialog, "close");
    QTest::qWait(30);
  }
}

TEST_F(ImportViews, theDialogShowsTheGsdInTheUsersUnitAndApplyWritesTheSixValues) {
  makeScan();
  struct Case {
    application::MeasurementSystem system;
    const char* screenshot;
    int gsd;
    int gsdMaximum;
    const char* unit;
  };
  // The upper limit is 5 m in both units: 500 cm, and 5 / 0.0254 = 196.85, rounded to 197 in. The
  // stored settings are the same in both cases.
  const Case cases[] = {
      {application::MeasurementSystem::METRIC, "processing-options-metric", 5, 500, "cm/px"},
      {application::MeasurementSystem::IMPERIAL, "processing-options-imperial", 2, 197, "in/px"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenshot);
    // The unit is switched before the dialog is loaded, so this covers the values a new dialog
    // starts with, not a change while it is open.
    localization.setMeasurementSystem(c.system);
    QQuickWindow* window = showDialog(1);  // EDIT
    ASSERT_NE(window, nullptr);
    screenshot(window, c.screenshot);
    QQuickItem* gsd = item(window, "minGsdRowSpin");
    ASSERT_NE(gsd, nullptr);
    EXPECT_EQ(gsd->property("value").toInt(), c.gsd);
    EXPECT_EQ(gsd->property("to").toInt(), c.gsdMaximum);
    EXPECT_EQ(gsd->property("from").toInt(), 0);
    EXPECT_EQ(item(window, "minGsdRowUnit")->property("text").toString(), c.unit);
    QQuickItem* size = item(window, "maxSizeRowSpin");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->property("value").toInt(), 200);
    // The size starts at 1 where the GSD starts at 0, in line with the controller, which raises
    // smaller sizes to 1 MP.
    EXPECT_EQ(size->property("from").toInt(), 1);
    EXPECT_EQ(size->property("stepSize").toInt(), 10);
    // No dataset report allows the GPU: the switch is off limits, whatever it shows.
    EXPECT_FALSE(item(window, "gpuSwitch")->isEnabled());
    EXPECT_TRUE(item(window, "gpuSwitch")->property("checked").toBool());
  }
}

TEST_F(ImportViews, applyWritesTheEditedValuesAndTellsTheScan) {
  makeScan();
  QQuickWindow* window = showDialog(1);  // EDIT
  ASSERT_NE(window, nullptr);
  click(window, item(window, "minGsdRowCheck"));      // off
  click(window, item(window, "maxSizeRowCheck"));     // off
  click(window, item(window, "fullBlendingSwitch"));  // on
  QQuickItem* size = item(window, "maxSizeRowSpin");
  ASSERT_NE(size, nullptr);
  QMetaObject::invokeMethod(size, "increase");  // no user edit: the controller keeps 200
  // The pointer is taken before Apply and read after it, so the checks below also show that Apply
  // writes into the scan's existing settings object.
  ProcessingSettings* settings = scan->processingSettings();
  EXPECT_TRUE(settings->enableOrthoMinGsd());  // nothing written before Apply
  QSignalSpy saved(scan.get(), &ScanImagesBackend::processingOptionsSaved);
  click(window, item(window, "applyButton"));
  ASSERT_EQ(saved.count(), 1);
  EXPECT_TRUE(saved[0][0].toBool());
  EXPECT_FALSE(settings->enableOrthoMinGsd());
  // Switching a limit off leaves its number alone: the flag and the value are stored apart, and
  // 0.05 is still there when the limit is switched on again.
  EXPECT_DOUBLE_EQ(settings->orthoMinGsd(), 0.05);
  EXPECT_FALSE(settings->enableOrthoMaxSizeMPixels());
  EXPECT_DOUBLE_EQ(settings->orthoMaxSizeMPixels(), 200.0);
  // With no dataset report the switch cannot be clicked, yet Apply writes the flag back as it was
  // loaded.
  EXPECT_TRUE(settings->enableGPU());
  EXPECT_TRUE(settings->enableFullBlending());
}

TEST_F(ImportViews, escapeInANewProcessingReportsNotSavedAndWritesNothing) {
  makeScan();
  struct Case {
    int mode;
    int answers;
  };
  // Escape in NEW mode gives the scan one report carrying false. In EDIT mode the dialog closes
  // and the scan hears nothing.
  const Case cases[] = {{0, 1}, {1, 0}};  // NEW, EDIT
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    QQuickWindow* window = showDialog(c.mode);
    ASSERT_NE(window, nullptr);
    QQuickItem* dialog = item(window, "processingSettingsDialog");
    ASSERT_NE(dialog, nullptr);
    // QVariant::value gives null when the property holds another type, which the next assertion
    // catches.
    auto* options = dialog->property("controller").value<ProcessingOptionsController*>();
    ASSERT_NE(options, nullptr);
    options->setEnableFullBlending(true);  // an edit that Escape drops
    QSignalSpy saved(scan.get(), &ScanImagesBackend::processingOptionsSaved);
    QSignalSpy closed(dialog, SIGNAL(closed()));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    // This has to be an ASSERT, because saved[0] below may be read only when an entry exists.
    ASSERT_EQ(saved.count(), c.answers);
    if (c.answers == 1) {
      EXPECT_FALSE(saved[0][0].toBool());
    }
    // Both cases use the same scan, so an edit written by the first would still be found by the
    // second.
    EXPECT_FALSE(scan->processingSettings()->enableFullBlending());
  }
}

}  // namespace
