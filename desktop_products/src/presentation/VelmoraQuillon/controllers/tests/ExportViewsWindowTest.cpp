// The export menu and the layer export page on screen (xvfb), over a project
// with an orthomosaic and a DSM: the page each menu entry asks for, the
// layer boxes and the layers they name, the "Export settings" pop-up with its
// size estimate, and Escape back to the menu. The screenshots are kept in the build's
// "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <memory>

#include "application/desktop_common/qml/QmlMisc.h"
#include "domain/core/entities/Project.h"
#include "domain/export/tests/LayerExportFixture.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "presentation/VelmoraQuillon/controllers/ExportLayersController.h"
#include "presentation/VelmoraQuillon/controllers/ProjectRightSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/tests/ProjectViewQmlTypes.h"
#include "testing/JourneyTesting.h"
#include "testing/WindowTesting.h"

namespace {

using desktop::testing::findItem;
using layerExport::testing::LayerExportFixture;
using quillon::controllers::ExportLayersController;
using quillon::controllers::ProjectRightSidebarController;

// Loads one export page at a time into a real window, drives it with synthetic clicks and keys,
// and checks both what the page shows and what reaches the C++ side. The fixture hands its
// project, sidebar and services to a QML engine as context properties, and a Loader passes them on
// as the page's initial properties. A switch of page is not carried out here: the sidebar only
// records the requested content numbers, so the same page stays loaded. The engine points at
// fixture objects without owning them and must go first. The constant exists for its initialiser,
// which runs during static initialisation.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// The right sidebar's controller, recording each content the pages switch it to.
class RecordingSidebar : public ProjectRightSidebarController {
 public:
  RecordingSidebar() {
    // Sender and receiver share a thread, so the lambda runs inside the emit and the list is
    // filled by the time a click has been delivered. The enum is stored as int so that lists
    // compare and print plainly.
    connect(this, &ProjectSidebarController::sidebarContentChanged,
            [this](application::SidebarContent content) { contents.append(int(content)); });
  }
  QList<int> contents;
};

class ExportViews : public LayerExportFixture {
 protected:
  static void SetUpTestSuite() {
    // Qt Quick Controls takes its style when the controls are first loaded, so this has to come
    // before any engine loads a page.
    QQuickStyle::setStyle("Material");
    quillon::controllers::testing::registerProjectViewQmlTypes();
  }
  void TearDown() override {
    // The context properties are plain pointers to the project and services. Bindings must not
    // outlive them, so the engine goes before the base class tears its objects down.
    m_engine.reset();
    LayerExportFixture::TearDown();
  }

  // Returns null when the QML fails to load or the window is not exposed or activated, so callers
  // assert on it. The window belongs to the engine: a second call replaces the engine and leaves
  // an earlier pointer dangling.
  QQuickWindow* show(const QString& source, QSize size) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // All names have to be set before loadData, because the Loader reads them as soon as it
    // completes.
    m_engine->rootContext()->setContextProperty("shownProject", m_project);
    m_engine->rootContext()->setContextProperty("shownSidebar", &m_sidebar);
    m_engine->rootContext()->setContextProperty("shownBusy", &m_busy);
    m_engine->rootContext()->setContextProperty("shownBar", &m_progressService);
    m_engine->rootContext()->setContextProperty("shownNotices", &m_noticeService);
    // The explicit template argument makes the variant carry a MixpanelRecorder pointer, whatever
    // the member's own type is.
    m_engine->rootContext()->setContextProperty(
        "shownUsage",
        QVariant::fromValue<application::mixpanel::MixpanelRecorder*>(&m_usageEvents));
    // The page is always 300 wide and only its height follows the window. With QSize(420, 460) it
    // covers x 10 to 310 and y 10 to 450, which leaves a free strip on the right for parking the
    // pointer.
    m_engine->loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: %1; height: %2; visible: true; color: "#202020"
          Loader {
            x: 10; y: 10; width: 300; height: parent.height - 20
            focus: true
            // The inputs the sidebar frame gives every page.
            Component.onCompleted: setSource("%3", {
              project: shownProject,
              sidebarController: shownSidebar, settings: null, fieldBoundaries: false,
              managementZones: false, mapWording: false, projects: null,
              busyStateController: shownBusy, progressService: shownBar,
              notificationService: shownNotices, usageEvents: shownUsage })
            onLoaded: item.forceActiveFocus()
          }
        })")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(source)
                           .toUtf8());
    if (m_engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    // Key events reach the page's focus item only in an active window; without this the Return and
    // Escape steps would go nowhere.
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window)) return nullptr;
    QTest::qWait(50);
    return window;
  }
  static QQuickItem* item(QQuickWindow* window, const char* name) {
    return findItem(window->contentItem(), name);
  }
  static void click(QQuickWindow* window, QQuickItem* target) {
    // A failed assertion here leaves only this helper, not the calling test, which goes on with
    // its next check.
    ASSERT_NE(target, nullptr);
    // Item coordinates are local, so the centre is mapped to the scene first: a 280 by 40 item
    // with its corner at (10, 50) is clicked at (150, 70).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTest::qWait(30);
  }
  static void screenshot(QQuickWindow* window, const QString& name) {
    QTest::qWait(50);
    EXPECT_FALSE(desktop::testing::saveScreenshot(name, desktop::testing::grab(*window)).isEmpty());
  }

  RecordingSidebar m_sidebar;
  // Declared after the sidebar and therefore destroyed before it, even if TearDown has not run.
  std::unique_ptr<QQmlApplicationEngine> m_engine;
};

TEST_F(ExportViews, eachMenuEntryOpensItsPage) {
  addOrthomosaic();
  QQuickWindow* window = show("qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml", QSize(320, 400));
  ASSERT_NE(window, nullptr);
  screenshot(window, "export-menu");
  QQuickItem* annotations = item(window, "exportMenuAnnotations");
  ASSERT_NE(annotations, nullptr);
  EXPECT_FALSE(annotations->isEnabled()) << "no layer has annotations";
  const struct {
    const char* entry;
    // The value of application::SidebarContent as the recorder stores it. Renumbering that enum
    // means changing these.
    int content;
  } cases[] = {{"exportMenuLayers", 11},
               {"exportMenuCsv", 15},
               {"exportMenuSnapshot", 16},
               {"exportMenuPdf", 17},
               {"exportMenuShare", 22}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // Starting from an empty list makes the comparison below demand exactly one switch per click,
    // not just a matching last one.
    m_sidebar.contents.clear();
    click(window, item(window, c.entry));
    EXPECT_EQ(m_sidebar.contents, QList<int>{c.content});
  }
  m_sidebar.contents.clear();
  click(window, annotations);
  EXPECT_TRUE(m_sidebar.contents.isEmpty());
  // The disabled entry says why.
  EXPECT_TRUE(desktop::testing::showsToolTip(annotations, "There are no annotations yet"));
  screenshot(window, "export-menu-disabled-reason");
}

TEST_F(ExportViews, theLayerPageShowsTheApproximateSizeOfTheChosenLayers) {
  addOrthomosaic();
  QQuickWindow* window =
      show("qrc:/Sidebar/RightSidebar/Export/ExportLayersOptions.qml", QSize(420, 460));
  ASSERT_NE(window, nullptr);
  QObject* page = item(window, "exportLayersOptions");
  ASSERT_NE(page, nullptr);
  // This is the page's own controller, so the checks below see the state the boxes really write.
  auto* controller = page->property("controller").value<ExportLayersController*>();
  ASSERT_NE(controller, nullptr);
  QQuickItem* visual = item(window, "exportVisual");
  QQuickItem* elevation = item(window, "exportElevation");
  QQuickItem* proceed = item(window, "exportLayersContinue");
  ASSERT_TRUE(visual && elevation && proceed);
  EXPECT_TRUE(visual->isEnabled());
  EXPECT_FALSE(elevation->isEnabled()) << "the project has no elevation layer";
  // The disabled box says why, until the pointer leaves it.
  const QString why = QStringLiteral("There is no surface model yet");
  EXPECT_TRUE(desktop::testing::showsToolTip(elevation, why));
  // With a 420 by 460 window this is (415, 455), outside the page, so no other box comes under the
  // pointer.
  QTest::mouseMove(window, QPoint(window->width() - 5, window->height() - 5));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return desktop::testing::findShownText(window->contentItem(), why) == nullptr; },
      5000));
  EXPECT_FALSE(proceed->isEnabled());

  click(window, visual);
  EXPECT_TRUE(controller->visualLayerSelected());
  EXPECT_TRUE(proceed->isEnabled());
  // A Popup is a QObject but not an item, so it is reached through a property of the page and not
  // through the item search.
  auto* popup = page->property("settingsPopup").value<QObject*>();
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(window, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 5000));
  // The estimate arrives asynchronously and counts as pending while it is 0. The label must not be
  // read before this.
  ASSERT_TRUE(QTest::qWaitFor([&] { return controller->estimatedFileSize() > 0; }, 30000));
  QTest::qWait(300);  // the pop-up's opening transition
  QQuickItem* size = item(window, "exportSize");
  ASSERT_NE(size, nullptr);
  const QString text = size->property("text").toString();
  EXPECT_TRUE(text.startsWith("~")) << text.toStdString();
  // 1.7 MB rounds up to 10 MiB.
  EXPECT_EQ(text, "~" + QmlMisc::formattedDataSize(10 * 1024 * 1024));
  screenshot(window, "export-layers-settings");

  // The scale buttons and the overviews box write the options.
  click(window, item(window, "exportScale0"));
  // The label falls from 10 MiB to 1 MiB at this scale. No wait for a new estimate stands in
  // between, so the update has to arrive within the short pause of click().
  EXPECT_EQ(controller->options()->scaleType(), application::exports::ImageScale::SCALE_25);
  EXPECT_EQ(size->property("text").toString(), "~" + QmlMisc::formattedDataSize(1024 * 1024));

  QMetaObject::invokeMethod(popup, "close");
  // The page takes the focus back once the pop-up's closing transition has ended.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !popup->property("visible").toBool() && page->property("activeFocus").toBool(); },
      5000));
  // Emptied so that the one entry found afterwards can only come from Escape.
  m_sidebar.contents.clear();
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !m_sidebar.contents.isEmpty(); }, 5000));
  EXPECT_EQ(m_sidebar.contents, QList<int>{10}) << "back to the export menu";
}

// Each box names the layer it stands for: "Elevation" the surface model, not
// the index layers listed before it.
TEST_F(ExportViews, theLayerBoxesNameTheirLayers) {
  addOrthomosaic(QStringLiteral("Harbour orthomosaic"));
  ImageLayerItem* dsm = addDsm(QStringLiteral("Harbour surface"));
  addNdvi(QStringLiteral("NDVI"));
  addNdvi(QStringLiteral("GRVI"));
  QQuickWindow* window =
      show("qrc:/Sidebar/RightSidebar/Export/ExportLayersOptions.qml", QSize(420, 460));
  ASSERT_NE(window, nullptr);
  // A missing label and a hidden one both give an empty string, so text left in an invisible label
  // cannot pass for a shown name.
  const auto shown = [window](const char* name) {
    QQuickItem* label = item(window, name);
    return label != nullptr && label->isVisible() ? label->property("text").toString() : QString();
  };
  EXPECT_EQ(shown("exportVisualLayerName"), "Harbour orthomosaic");
  EXPECT_EQ(shown("exportElevationLayerName"), "Harbour surface");
  click(window, item(window, "exportElevation"));
  // Ticking a box also selects its layer in the project. Comparing pointers proves it is this very
  // surface model and not another layer of the same name.
  EXPECT_EQ(m_project->selectedLayer(), dsm);
  screenshot(window, "export-layers-names");
}

}  // namespace
