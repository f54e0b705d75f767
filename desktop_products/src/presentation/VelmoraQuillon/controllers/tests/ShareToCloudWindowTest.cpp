// The share page on screen over the share controller of an open project
// with an orthomosaic: offline its warning and no upload; online the upload
// size, the name check and the Upload rule; the header and the history row
// switch the sidebar's content; with a surface model and index layers, the
// boxes name the layers they stand for.

#include <gdal.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <optional>

#include "domain/cloud/testing/NoCredentials.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/edition/EditionIdentity.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "presentation/VelmoraQuillon/controllers/ProjectRightSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/ShareToCloudController.h"
#include "presentation/VelmoraQuillon/controllers/tests/ProjectViewQmlTypes.h"
#include "testing/JourneyTesting.h"
#include "testing/WindowTesting.h"

namespace {

using application::SidebarContent;
using desktop::testing::findItem;
using quillon::controllers::ProjectRightSidebarController;
using quillon::controllers::ShareToCloudController;

// Answers the page's connectivity question with a value fixed at construction, so a test picks
// online or offline without touching the network.
class Reachability : public cloud::interfaces::CloudAPIProviderInterface {
 public:
  explicit Reachability(bool online) : m_online(online) {}
  // The answer is posted to the event loop, not given inside the call, so a caller sees its state
  // unchanged until events run. With `context` as the timer's receiver, the callback is dropped if
  // that object dies first. The lambda holds a copy of the flag, not `this`, so it doesn't depend
  // on the provider still existing.
  void isAlive(QObject* context, std::function<void(bool)> callback) override {
    const bool online = m_online;
    QTimer::singleShot(0, context, [callback, online] { callback(online); });
  }

 private:
  bool m_online;
};

// Each test gets a fresh project with one orthomosaic. Layers beyond that are added by the test
// itself before it calls showPage(), which builds the engine and fills m_controller; the other
// window helpers need the window it returns.
class ShareToCloudWindowTest : public core::testing::ProjectFixture {
 protected:
  static void SetUpTestSuite() {
    // Qt Quick Controls fixes its style when the controls are first loaded, so this has to run
    // before any engine loads QML; once for the suite is enough.
    QQuickStyle::setStyle("Material");
    quillon::controllers::testing::registerProjectViewQmlTypes();
  }
  void SetUp() override {
    ProjectFixture::SetUp();
    // GDAL opens no raster until its drivers are registered, so this precedes the first layer.
    GDALAllRegister();
    m_project = &open();
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
    const QString copy = folders().dataFolder() + "ortho.tif";
    ASSERT_TRUE(
        QFile::copy(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif", copy));
    // Day 1 makes this the oldest layer, so the surface copies, with days from 2 up, are listed
    // before it. No display name is set here; the page shows "ortho", the file's base name.
    addImageLayer(*m_project, copy, 1, application::ImageLayerType::ORTHOMOSAIC);
    m_project->setProjectName("Fire north");
  }
  void TearDown() override {
    // The QML objects hold plain pointers to the project and to members of this fixture, so they
    // have to go before the base class takes its own state down. m_controller dangles from here
    // on.
    m_engine.reset();
    ProjectFixture::TearDown();
  }

  // The page in a sidebar-wide window, made with the inputs the sidebar
  // frame gives it.
  QQuickWindow* showPage(bool online) {
    // Returns null when the QML fails to load, the window is never exposed, or the page or its
    // controller isn't found; callers assert on the result before using m_controller.
    m_reachability.emplace(online);
    m_engine.emplace();
    QQmlContext* context = m_engine->rootContext();
    context->setContextProperty("shownProject", m_project);
    context->setContextProperty("shownSidebar", &m_sidebar);
    context->setContextProperty("shownApiProvider", &*m_reachability);
    context->setContextProperty("shownAuthProvider", &m_auth);
    context->setContextProperty("shownBusy", &m_busy);
    context->setContextProperty("shownBar", &m_progressService);
    context->setContextProperty("shownNotices", &m_noticeService);
    // The explicit template argument stores the pointer as exactly a MixpanelRecorder*, whichever
    // type the member is declared with.
    context->setContextProperty(
        "shownUsage",
        QVariant::fromValue<application::mixpanel::MixpanelRecorder*>(&m_usageEvents));
    // Loading runs Component.onCompleted, which reads the shown... names, so all context
    // properties have to be set by now. setSource passes them as initial properties, so the page
    // has its inputs while it is being created.
    m_engine->loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 560; height: 720; visible: true; color: "white"
          Loader {
            width: 360; height: parent.height
            Component.onCompleted: setSource(
              "qrc:/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml", {
                project: shownProject,
                sidebarController: shownSidebar, apiProvider: shownApiProvider,
                authProvider: shownAuthProvider, busyStateController: shownBusy,
                progressService: shownBar, notificationService: shownNotices,
                usageEvents: shownUsage })
          }
        })");
    if (m_engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    QQuickItem* page = findItem(window->contentItem(), "shareToCloudPage");
    if (page == nullptr) return nullptr;
    // The page makes its own controller; the fixture only borrows the pointer.
    m_controller = page->property("controller").value<ShareToCloudController*>();
    if (m_controller == nullptr) return nullptr;
    // Time for the layout and the posted connectivity answer to settle. The offline test has no
    // further wait before its first checks.
    QTest::qWait(300);
    return window;
  }
  // A copy of the single-band surface sample as a layer of `type` named
  // `name`, created on `day` (the newest is listed first).
  ImageLayerItem* addSurfaceCopy(const QString& name, application::ImageLayerType type, int day) {
    // The name also becomes the file name, "NDVI" giving NDVI.tif, and QFile::copy refuses to
    // overwrite, so names must differ within a test.
    const QString copy = folders().dataFolder() + name + ".tif";
    // A failed copy is recorded without stopping: gtest's ASSERT macros can't be used in a
    // function that returns a value.
    EXPECT_TRUE(QFile::copy(
        QUARN_SHARED_DATA_DIR "/geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif", copy));
    // QFile::copy carries the source's permissions over, so a read-only sample would give a
    // read-only copy.
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    ImageLayerItem* layer = addImageLayer(*m_project, copy, day, type);
    layer->setDisplayName(name);
    return layer;
  }
  // A missing or hidden label gives an empty string, so comparing with a real name checks
  // visibility as well as text.
  QString shownText(QQuickWindow* window, const char* name) const {
    QQuickItem* label = item(window, name);
    return label != nullptr && label->isVisible() ? label->property("text").toString() : QString();
  }
  QQuickItem* item(QQuickWindow* window, const char* name) const {
    return findItem(window->contentItem(), name);
  }
  // Clicks the item's centre, mapped to scene coordinates because the item may be nested. The
  // assertion leaves only this helper on a missing item; the test itself goes on.
  void click(QQuickWindow* window, const char* name) {
    QQuickItem* target = item(window, name);
    ASSERT_NE(target, nullptr) << name;
    const QPointF middle = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
    QTest::qWait(50);
  }

  // Keys go to whichever item has the focus, so the caller has to focus the field first.
  static void type(QQuickWindow* window, const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window, *c);
  }

  Project* m_project = nullptr;
  // Declared before m_engine, as are the other objects handed to QML, so that reverse destruction
  // would remove the engine first even without TearDown().
  std::optional<Reachability> m_reachability;
  cloud::testing::NoCredentials m_auth{edition::noIdentity().name};
  ProjectRightSidebarController m_sidebar;
  std::optional<QQmlApplicationEngine> m_engine;
  ShareToCloudController* m_controller = nullptr;
};

TEST_F(ShareToCloudWindowTest, offlineThePageWarnsAndOffersNoUpload) {
  QQuickWindow* window = showPage(false);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(item(window, "offlineWarning")->isVisible());
  EXPECT_FALSE(item(window, "onlineText")->isVisible());
  EXPECT_FALSE(item(window, "shareHistoryRow")->isEnabled());
  // The box can be ticked offline, so the disabled upload button below is down to the connection,
  // not to a missing layer.
  click(window, "visualBox");
  EXPECT_TRUE(item(window, "visualBox")->property("checked").toBool());
  EXPECT_FALSE(item(window, "uploadButton")->isEnabled());
  EXPECT_FALSE(item(window, "projectNameField")->isEnabled());
  // The project has no markers, which the disabled box says.
  EXPECT_FALSE(item(window, "markersBox")->isEnabled());
  EXPECT_TRUE(desktop::testing::showsToolTip(item(window, "markersBox"), "There are no markers yet"));
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("ShareToCloud_offline", desktop::testing::grab(*window))
          .isEmpty());
}

TEST_F(ShareToCloudWindowTest, onlineTheNameAndALayerEnableTheUpload) {
  QQuickWindow* window = showPage(true);
  ASSERT_NE(window, nullptr);
  // The controller reports online only after the posted answer has arrived; the short wait after
  // it lets the page follow.
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_controller->isOnline(); }, 5000));
  QTest::qWait(100);
  EXPECT_FALSE(item(window, "offlineWarning")->isVisible());
  EXPECT_TRUE(item(window, "onlineText")->isVisible());
  EXPECT_FALSE(item(window, "elevationBox")->isEnabled());  // no elevation layer
  // The default name: the project's name and today's date.
  QQuickItem* name = item(window, "projectNameField");
  // Only the prefix is compared, so the test doesn't depend on the date or its format.
  EXPECT_TRUE(name->property("text").toString().startsWith("Fire north "))
      << name->property("text").toString().toStdString();
  EXPECT_FALSE(item(window, "uploadButton")->isEnabled());  // no layer chosen

  click(window, "visualBox");
  EXPECT_TRUE(m_controller->visualLayerSelected());
  EXPECT_TRUE(item(window, "uploadButton")->isEnabled());
  // The size as every page names one, once the chosen layer is estimated.
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_controller->estimatedFileSize() > 0; }, 30000));
  // One decimal with binary units: 1536 bytes would read "1.5 KiB" in an English locale.
  EXPECT_EQ(item(window, "uploadSize")->property("text").toString().toStdString(),
            "Upload size (approx.): ~" +
                QLocale().formattedDataSize(m_controller->estimatedFileSize(), 1,
                                            QLocale::DataSizeIecFormat).toStdString());

  // A separator in the name: an error and no upload; the controller keeps
  // the last valid name.
  const QString before = m_controller->projectName();
  name->forceActiveFocus();
  // Moves the cursor behind the default name, so the typed text is appended.
  QTest::keyClick(window, Qt::Key_End);
  type(window, "/x");
  QTest::qWait(50);
  EXPECT_TRUE(item(window, "projectNameError")->isVisible());
  // The text every name field gives for its refused characters.
  EXPECT_EQ(item(window, "projectNameError")->property("text").toString().toStdString(),
            "Invalid characters, /\\ not permitted");
  EXPECT_FALSE(item(window, "uploadButton")->isEnabled());
  EXPECT_EQ(m_controller->projectName(), before);
  EXPECT_FALSE(desktop::testing::saveScreenshot("ShareToCloud_online_invalid_name",
                                                desktop::testing::grab(*window))
                   .isEmpty());
  // Two presses remove the "x" and then the "/", which makes the name valid again before " 2" is
  // added.
  QTest::keyClick(window, Qt::Key_Backspace);
  QTest::keyClick(window, Qt::Key_Backspace);
  type(window, " 2");
  QTest::qWait(50);
  EXPECT_FALSE(item(window, "projectNameError")->isVisible());
  EXPECT_EQ(m_controller->projectName(), before + " 2");
  EXPECT_TRUE(item(window, "uploadButton")->isEnabled());
  click(window, "scaleButton0");
  EXPECT_EQ(m_controller->scale(), application::exports::ImageScale::SCALE_25);
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("ShareToCloud_online", desktop::testing::grab(*window))
          .isEmpty());

  // The history row and the header switch the sidebar.
  click(window, "shareHistoryRow");
  EXPECT_EQ(m_sidebar.sidebarContent(), SidebarContent::SHARE_HISTORY);
  click(window, "shareBackButton");
  EXPECT_EQ(m_sidebar.sidebarContent(), SidebarContent::EXPORT_LAYERS);
}

// Each box names the layer it stands for: "Elevation" the surface model,
// not the index layers listed before it; a rename shows at once.
TEST_F(ShareToCloudWindowTest, theBoxesNameTheirLayers) {
  // Newest first, the list runs GRVI, NDVI, Harbour surface, ortho. All three copies come from the
  // same raster, so only the layer type can tell the surface model from the indexes.
  ImageLayerItem* dsm = addSurfaceCopy("Harbour surface", application::ImageLayerType::DSM, 2);
  addSurfaceCopy("NDVI", application::ImageLayerType::INDEX, 3);
  addSurfaceCopy("GRVI", application::ImageLayerType::INDEX, 4);
  QQuickWindow* window = showPage(true);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(shownText(window, "visualLayerName"), "ortho");
  EXPECT_EQ(shownText(window, "elevationLayerName"), "Harbour surface");
  click(window, "elevationBox");
  // The exact list shows that the orthomosaic isn't chosen along with it; ticking the box also
  // makes the layer the project's selected one.
  EXPECT_EQ(m_controller->selectedLayers(), QVector<AbstractLayerItem*>{dsm});
  EXPECT_EQ(m_project->selectedLayer(), dsm);
  // Renamed on the layer itself, not through the page, so the label has to follow the layer's
  // change.
  dsm->setDisplayName("Harbour DSM");
  QTest::qWait(50);
  EXPECT_EQ(shownText(window, "elevationLayerName"), "Harbour DSM");
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("ShareToCloud_layer_names", desktop::testing::grab(*window))
          .isEmpty());
}

TEST_F(ShareToCloudWindowTest, withoutASurfaceModelNoElevationIsNamed) {
  // The same raster as a real surface model but typed as an index, which must not enable the
  // elevation box.
  addSurfaceCopy("NDVI", application::ImageLayerType::INDEX, 3);
  QQuickWindow* window = showPage(true);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(item(window, "elevationBox")->isEnabled());
  EXPECT_FALSE(item(window, "elevationLayerName")->isVisible());
  // The disabled box says why.
  EXPECT_TRUE(desktop::testing::showsToolTip(item(window, "elevationBox"),
                                             "There is no elevation layer yet"));
}

}  // namespace
