// The PDF report panel on screen (xvfb), bound to a project with an
// orthomosaic and a DSM: the contact-details toggle, the elevation choice
// and the options reach the controller. Screenshots go to the build's
// "screenshots" folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>
#include <QUuid>

#include <memory>
#include <utility>

#include "UiToolkit/quickwidgets/QmlRegistrator.h"
#include "application/desktop_common/registration/QmlRegistrator.h"
#include "domain/cloud/SignedInUserInterface.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/export/contactdetails/UserStaticDataController.h"
#include "domain/export/controllers/ExportControllersQml.h"
#include "domain/export/controllers/PdfController.h"
#include "domain/export/services/testing/SnapshotProjectFixture.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "testing/QtPrinters.h"
#include "testing/JourneyTesting.h"
#include "testing/LayoutChecking.h"
#include "testing/WindowTesting.h"

namespace {

using application::exports::PdfController;

// Any warning of Qt or QML fails the test.
QtMessageHandler& innerHandler() {
  // A function-local static, because a Qt message handler is a plain function without captures and
  // has no other way to reach the handler it replaced. Null means that no replacement is in place.
  static QtMessageHandler handler = nullptr;
  return handler;
}
// ADD_FAILURE does not throw or return, so the test runs on and the message still goes to the
// previous handler. Debug, info and fatal messages are only passed on.
void failOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg || type == QtCriticalMsg) ADD_FAILURE() << "Qt: " << text.toStdString();
  if (QtMessageHandler inner = innerHandler()) inner(type, context, text);
}
using desktop::testing::findItem;

// The constant exists for the call in its initialiser, which runs during static initialisation,
// before the tests create a window.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// The signed-in user, as the login service gives it.
class SignedInUser : public cloud::interfaces::SignedInUserInterface {
 public:
  explicit SignedInUser(QString userId) : m_userId(std::move(userId)) {}
  QString userId() const override { return m_userId; }

 private:
  QString m_userId;
};

// Each test prepares the project, opens the page with show(), then finds items by name, clicks
// them and compares what the page displays with the state of its PdfController. Messages count as
// failures from the end of SetUp until TearDown has destroyed the engine.
class ExportPdfOptionsWindowTest : public snapshotTesting::SnapshotProjectFixture {
 protected:
  static void SetUpTestSuite() {
    // Qt Quick Controls takes the style only before the first QML that imports it is loaded, so
    // this belongs to the suite's setup and not to show().
    QQuickStyle::setStyle("Material");
    // the pages' file dialogs
    quick::widgets::QmlRegistrator().registerTypes();
    // the file dialog keeps its last folder in the application's settings
    QCoreApplication::setOrganizationName("Velmora");
    // The QML Settings type prints a warning when the organization identifiers are missing, and
    // failOnWarnings would turn that into a test failure.
    QCoreApplication::setOrganizationDomain("velmora.test");
    // The application's own registrations, of the types the page names among them.
    core::QmlRegistrator().registerTypes();
    application::QmlRegistrator().registerTypes();
    exportControllers::registerQmlTypes();
  }
  void SetUp() override {
    SnapshotProjectFixture::SetUp();
    if (IsSkipped()) return;
    // The elevation layer reuses the orthomosaic's raster file; only the layer type tells the page
    // that this one is a DSM.
    m_dsm = addImageLayer(*m_project, m_layer->getGeoTiffImage()->sourcePath(), 1,
                          application::ImageLayerType::DSM);
    ASSERT_NE(m_dsm, nullptr);
    // Installed last, so messages from the fixture's own setup do not count. The handler returned
    // here is kept both for forwarding and for TearDown to put back.
    innerHandler() = qInstallMessageHandler(&failOnWarnings);
  }
  // The engine goes first, while the project and services that its context points to still exist
  // and warnings from its destruction are still caught. GoogleTest also calls this after a skipped
  // or failed SetUp, when innerHandler() is still null and there is nothing to restore.
  void TearDown() override {
    m_engine.reset();
    if (innerHandler()) qInstallMessageHandler(innerHandler());
    innerHandler() = nullptr;
    QDir(application::paths::userStaticDataFolder(m_userId, localFolder())).removeRecursively();
    SnapshotProjectFixture::TearDown();
  }

  // The fixture's local data folder, where the users' data lie.
  QString localFolder() const {
    return application::paths::Folders(m_map.settings()).appLocalDataFolder();
  }

  // Has to run before show(), so that the page finds the details when it is created. It uses the
  // same folder and user id that the page gets. A failed assertion leaves only this helper, not
  // the calling test.
  void storeContactDetails() {
    UserStaticDataController userData;
    userData.setAppLocalDataFolder(localFolder());
    ASSERT_TRUE(userData.setUserId(m_userId));
    userData.userContactDetails()->setName("Ada Quillfeather");
  }

  // With `layerCheckBoxes`, the page as the agriculture edition shows it:
  // a check box per layer.
  QQuickWindow* show(bool layerCheckBoxes = false) {
    // The context properties are set before loadData, because the QML below reads them while it
    // loads.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->rootContext()->setContextProperty("theLayerCheckBoxes", layerCheckBoxes);
    m_engine->rootContext()->setContextProperty("theProject", m_project.get());
    m_engine->rootContext()->setContextProperty("theMapService", &m_map);
    m_engine->rootContext()->setContextProperty("signedIn", &m_signedIn);
    m_engine->rootContext()->setContextProperty("theBusyState", &m_busy);
    m_engine->rootContext()->setContextProperty("theBar", &m_progressService);
    m_engine->rootContext()->setContextProperty("theNotices", &m_noticeService);
    m_engine->rootContext()->setContextProperty(
        "theUsage", QVariant::fromValue<application::mixpanel::MixpanelRecorder*>(&m_usageEvents));
    // setSource takes the initial values together with the URL, so the page's bindings see them
    // from its creation on. Assigning them after loading would let bindings run first with missing
    // inputs, and the resulting warnings would fail the test.
    m_engine->loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 320; height: 560; visible: true
          // Made with its inputs, as the sidebar frame makes its pages.
          Loader {
            anchors.fill: parent
            Component.onCompleted: setSource(
                "qrc:/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml",
                { "loginController": signedIn, "mapService": theMapService,
                  "project": theProject, "sidebarController": null, "settings": null, "busyStateController": theBusyState,
                  "progressService": theBar, "notificationService": theNotices,
                  "usageEvents": theUsage, "exportStartsFromSelectedLayer": theLayerCheckBoxes })
          }
        })");
    // loadData returns nothing; a QML error shows only as an empty list of root objects. The null
    // result lets the test stop at its own ASSERT_NE.
    if (m_engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().last());
    if (!window || !QTest::qWaitForWindowExposed(window)) return nullptr;
    // what the settings service would hand the toggle
    if (QQuickItem* toggle = item(window, "exportCustomizedPdfToggle"))
      toggle->setProperty("appLocalDataFolder", localFolder());
    // qWait keeps the event loop turning, unlike a sleep, so changes that follow from the new
    // folder can reach the page before a test looks at it.
    QTest::qWait(100);
    return window;
  }
  QQuickItem* item(QQuickWindow* window, const char* name) {
    return findItem(window->contentItem(), name);
  }
  // Null when the panel is not found, and also when its property is missing or holds another type,
  // so tests assert on the result before using it.
  PdfController* controller(QQuickWindow* window) {
    QQuickItem* panel = item(window, "exportPdfOptions");
    return panel ? panel->property("controller").value<PdfController*>() : nullptr;
  }
  // Sends a real mouse click through the window, so a disabled item does not react to it. An item
  // of 40 by 20 whose corner is at (100, 50) in the scene is clicked at (120, 60).
  void click(QQuickWindow* window, QQuickItem* target) {
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  }
  void shoot(QQuickWindow* window, const char* name) {
    QTest::qWait(100);
    EXPECT_FALSE(desktop::testing::saveScreenshot(name, desktop::testing::grab(*window)).isEmpty());
  }

  // A new id for each test, so contact details stored by one test cannot turn up in another. It
  // must stay declared above m_signedIn, which copies it during member initialisation.
  const QString m_userId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  SignedInUser m_signedIn{m_userId};
  ImageLayerItem* m_dsm = nullptr;
  std::unique_ptr<QQmlApplicationEngine> m_engine;
};

TEST_F(ExportPdfOptionsWindowTest, withoutContactDetailsOnlyTheStandardReport) {
  QQuickWindow* window = show();
  ASSERT_NE(window, nullptr);
  QQuickItem* custom = item(window, "customPdfButton");
  ASSERT_NE(custom, nullptr);
  EXPECT_FALSE(custom->isEnabled());
  EXPECT_TRUE(item(window, "standardPdfButton")->property("checked").toBool());
  // The page says why the custom report is not offered, and where to change that.
  QQuickItem* hint = item(window, "customPdfHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_TRUE(hint->property("text").toString().contains("contact details"));
  EXPECT_TRUE(hint->property("text").toString().contains("Customize PDF report"));
  // The project has no annotations: the markers cannot be included, as the box says.
  EXPECT_FALSE(item(window, "includeMarkers")->isEnabled());
  // The box is disabled here and still has to show its tooltip, since that is where the reason is
  // given.
  EXPECT_TRUE(
      desktop::testing::showsToolTip(item(window, "includeMarkers"), "There are no markers yet"));
  shoot(window, "ExportPdfOptions_standardOnly");
}

TEST_F(ExportPdfOptionsWindowTest, aProjectWithMarkersLetsTheUserLeaveThemOut) {
  addPointAnnotation();
  QQuickWindow* window = show();
  ASSERT_NE(window, nullptr);
  QQuickItem* markers = item(window, "includeMarkers");
  ASSERT_NE(markers, nullptr);
  EXPECT_TRUE(markers->isEnabled());
  EXPECT_TRUE(markers->property("checked").toBool());
  // The box starts checked, so one click clears it; reading the controller afterwards proves that
  // the box is bound to it and does not merely change its look.
  click(window, markers);
  EXPECT_FALSE(markers->property("checked").toBool());
  const PdfController* pdf = controller(window);
  ASSERT_NE(pdf, nullptr);
  EXPECT_FALSE(pdf->includeAnnotations());
  shoot(window, "ExportPdfOptions_markers");
}

TEST_F(ExportPdfOptionsWindowTest,
       contactDetailsEnableTheCustomReportAndOptionsReachTheController) {
  storeContactDetails();
  QQuickWindow* window = show();
  ASSERT_NE(window, nullptr);
  PdfController* pdf = controller(window);
  ASSERT_NE(pdf, nullptr);
  QQuickItem* toggle = item(window, "exportCustomizedPdfToggle");
  ASSERT_TRUE(item(window, "customPdfButton")->isEnabled());
  EXPECT_FALSE(item(window, "customPdfHint")->isVisible());
  EXPECT_EQ(pdf->reportTitle(), m_project->projectName());

  click(window, item(window, "customPdfButton"));
  EXPECT_TRUE(toggle->property("customized").toBool());

  // The elevation entry is the DSM, beside the checked orthomosaic.
  CheckableItemModel& layers = *pdf->layersToExportModel();
  // The project holds two layers, so the DSM is in row 0 or else in row 1; the test does not rely
  // on the order.
  const int dsmRow = layers.getItem(0) == m_dsm ? 0 : 1;
  ASSERT_NE(pdf->initialSelectedLayerIndex(), dsmRow);
  QQuickItem* elevation = item(window, "includeElevation");
  ASSERT_TRUE(elevation->isEnabled());
  click(window, elevation);
  // One is the orthomosaic, checked from the start, and the other is the DSM, which the elevation
  // box has just checked in the same model.
  EXPECT_EQ(layers.numberOfCheckedItems(), 2);

  click(window, item(window, "includeBasemap"));
  EXPECT_FALSE(pdf->includeBasemap());
  shoot(window, "ExportPdfOptions_custom");
}

// With eleven layers the options scroll; in German, whose texts are the
// longest, the report choice and the hint beside the scroll bar stay whole
// and clear of it.
TEST_F(ExportPdfOptionsWindowTest, manyLayersInGermanLeaveTheScrollBarFree) {
  const localization::testing::ScopedLanguage german(QLocale("de_DE"),
                                                     localization::Language::DE_DE);
  QTranslator translator;
  ASSERT_TRUE(translator.load(LocalizationService::qmFileName(localization::Language::DE_DE), ":/"));
  // Installed before show(), because QML texts are translated when their bindings are evaluated,
  // and nothing here asks the engine to translate again.
  QCoreApplication::installTranslator(&translator);
  const QString raster = m_layer->getGeoTiffImage()->sourcePath();
  // Days 2 to 10 add nine layers, which with the fixture's orthomosaic and the DSM from SetUp make
  // eleven.
  for (int day = 2; day < 11; ++day) {
    ASSERT_NE(addImageLayer(*m_project, raster, day, application::ImageLayerType::INDEX), nullptr);
  }
  ASSERT_EQ(m_project->numLayers(), 11);
  QQuickWindow* window = show(true);
  ASSERT_NE(window, nullptr);
  const QStringList faults = desktop::testing::windowLayoutFaults(window);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  shoot(window, "ExportPdfOptions_manyLayersGerman");
  QCoreApplication::removeTranslator(&translator);
}

}  // namespace
