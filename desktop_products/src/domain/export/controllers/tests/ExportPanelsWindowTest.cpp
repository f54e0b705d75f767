// The statistics and markers panels of the export sidebar on screen (xvfb),
// bound to their real controllers over a loaded project, beside a test page
// that makes the boundary and zone controllers, which have no page, and the
// notification dialog that asks before files are overwritten. The
// screenshots are kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <vector>

#include "UiToolkit/quickwidgets/QmlRegistrator.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/registration/QmlRegistrator.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/tests/BoundaryFixtures.h"
#include "domain/core/models/tests/GeometryFixtures.h"
#include "domain/core/models/tests/LayerModelFixtures.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"
#include "domain/export/controllers/BoundariesController.h"
#include "domain/export/controllers/CsvController.h"
#include "domain/export/controllers/ExportAnnotationsController.h"
#include "domain/export/controllers/ExportZonationController.h"
#include "domain/export/registration/QmlRegistrator.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "domain/storage/Layer.h"
#include "domain/zonation/entities/ZonationLayerItem.h"
#include "domain/zonation/testing/ZoneGeometries.h"
#include "testing/JourneyTesting.h"
#include "testing/LayoutChecking.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using application::ImageLayerType;
using desktop::testing::findItem;
using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;

// Evaluated during static initialisation, so the surface format is settled before a window is
// created.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// Runs the event loop in steps of 20 ms until done() holds, so that work reported through events
// can arrive. The condition is tested before the first wait, and after 60 seconds the result is
// false, which callers have to assert on.
bool waitUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 60000) return false;
    QTest::qWait(20);
  }
  return true;
}

// Builds a project with layers, annotations, zones and boundaries, then shows it with show(). The
// project has to be filled before show(), as the pages receive it while they are created. Tests
// act partly by clicks and partly by calling the controllers found in the window, and wait with
// waitUntil() for exports that go on after the call.
class ExportPanels : public core::testing::ProjectFixture {
 protected:
  static void SetUpTestSuite() {
    velmora::gdal::init();
    // Qt Quick Controls take their style when they are first loaded, so it has to be set before a
    // page is.
    QQuickStyle::setStyle("Material");
    // the file dialogs keep their last folder in the application's settings
    QCoreApplication::setOrganizationName("Velmora");
    // The application's own registrators, in its order.
    core::QmlRegistrator().registerTypes();
    application::QmlRegistrator().registerTypes();
    application::exports::QmlRegistrator().registerTypes();
    // All the types have to be registered before show() loads the QML that names them.
    quick::widgets::QmlRegistrator().registerTypes();  // the pages' file dialogs
  }
  void SetUp() override {
    ProjectFixture::SetUp();
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    open();
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
    ASSERT_TRUE(QDir().mkpath(out()));
  }
  void TearDown() override {
    // The order matters: first the pages, which point to the project and services, then the work
    // still running in the thread pool, and last the project and its folders, which that work may
    // be using.
    m_engine.reset();
    QThreadPool::globalInstance()->waitForDone();
    AbstractLayerItem::removeSharedAnnotationController();
    ProjectFixture::TearDown();
  }
  QString out() const { return root() + "/out"; }

  ImageLayerItem* addLayer(ImageLayerType type, const QString& name) {
    const QString data = folders().dataFolder();
    // A random name for every layer, so that a test can add several layers of one type to the same
    // folder.
    QString file = data + "img_" + QUuid::createUuid().toString(QUuid::Id128) + ".tif";
    if (type == ImageLayerType::ORTHOMOSAIC) {
      EXPECT_TRUE(
          QFile::copy(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/cogeo.tif", file));
    } else {
      // A type that is neither an orthomosaic nor a surface model gets the NDVI raster.
      const std::string made = type == ImageLayerType::DSM
                                   ? core::testing::dsmCopy(data.toStdString())
                                   : core::testing::ndviLayer(data.toStdString());
      // The helper picks its own file name, so the raster is renamed before the next call can make
      // one under the same name.
      EXPECT_TRUE(QFile::rename(QString::fromStdString(made), file));
    }
    ImageLayerItem* layer = addImageLayer(*m_project, file, 0, type);
    layer->setDisplayName(name);
    return layer;
  }
  // Gives the layer its own controller and model first, since the annotations are added to that
  // model. Each title becomes one square.
  static void annotate(ImageLayerItem* layer, const QStringList& titles) {
    layer->createAnnotationController(QString(), application::AnnotationDisplayState::VISIBLE,
                                      edition::noEdition());
    AnnotationController* controller = layer->ownAnnotationController();
    controller->createAnnotationModel();
    // The squares are placed from the middle of the layer's own raster, wherever that lies.
    const QGeoCoordinate centre = layer->boundingBox().center();
    std::vector<std::unique_ptr<AnnotationItem>> items;
    for (int i = 0; i < titles.size(); ++i) {
      LatLngGeometry area = geometrytest::quarnGeometry(
          quarn::geometry::GeometryType::Polygon,
          {geometrytest::squarePolygon(centre.latitude(), centre.longitude() + 0.0002 * i,
                                       0.0001)});
      // The text is set under both keys, "title" and "name", so either one yields it.
      area.setAttribute("title", titles[i].toStdString());
      area.setAttribute("name", titles[i].toStdString());
      items.emplace_back(AnnotationItem::create(area, layer, edition::noEdition(), nullptr));
    }
    controller->annotationModel()->addAnnotations(std::move(items));
  }
  void addZones(const QString& name) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName(name);
    record.setType(application::LayerType::ZONATION);
    // The layer is built with the project's own image manager and capabilities, and handed to the
    // project as a raw pointer without being kept here.
    m_project->insertLayerIntoModel(new ZonationLayerItem(record, zonationTesting::ringAndIsland(),
                                                          m_project->imageManager(),
                                                          m_project->capabilities(), nullptr));
  }

  void addBoundary(const QString& name) {
    // The vector owns the boundary and the project's model is given a raw pointer, so the vector's
    // entry has to stay for as long as the model is used. Growing the vector moves the unique_ptrs
    // and not the items, so earlier pointers stay valid.
    m_boundaries.push_back(boundarytest::boundary(
        name, "bdr_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".geojson",
        boundarytest::area(geometrytest::kLat, geometrytest::kLng, 0.001,
                           geometry::VisualGeometryType::BOUNDARY),
        true, folders().dataFolder()));
    BoundaryItem* item = m_boundaries.back().get();
    m_project->boundaryModel()->addBoundary(item->id(), item, application::ItemState::EXISTING,
                                            true);
  }

  // Both panels over the project, the test page and the notification dialog.
  QQuickWindow* show() {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Context properties are set before the QML is loaded, because its bindings look them up as
    // the objects are created.
    m_engine->rootContext()->setContextProperty("shownProject", m_project.get());
    m_engine->rootContext()->setContextProperty("shownNotices", &m_notices);
    m_engine->rootContext()->setContextProperty("shownMap", &m_map);
    m_engine->rootContext()->setContextProperty("shownBusy", &m_busy);
    m_engine->rootContext()->setContextProperty("shownBar", &m_progressService);
    m_engine->rootContext()->setContextProperty("shownNoticeService", &m_noticeService);
    // fromValue() is told the base type, so the pages receive a MixpanelRecorder pointer and not
    // one of the testing subclass.
    m_engine->rootContext()->setContextProperty(
        "shownUsage",
        QVariant::fromValue<application::mixpanel::MixpanelRecorder*>(&m_usageEvents));
    // The panels are loaded with setSource() and initial properties, so project and services are
    // there while a page is being created and not just after. The notification dialog comes after
    // the row in the window and is therefore drawn above the panels. The zone check boxes write a
    // change back to the model through onToggled, as showing model.checked alone would not.
    m_engine->loadData(R"(
        import QtQuick 2.15
        import QtQuick.Controls 2.15
        import QtQuick.Window 2.15
        import com.velmora.Backend 1.0
        Window {
          width: 960; height: 640; visible: true; color: "#151515"
          Row {
            x: 10; y: 10; spacing: 10
            Loader {
              width: 300; height: 620
              Component.onCompleted: setSource("qrc:/Sidebar/RightSidebar/Export/ExportCsvOptions.qml",
                                               { project: shownProject, sidebarController: null, settings: null,
                                                 busyStateController: shownBusy,
                                                 progressService: shownBar,
                                                 notificationService: shownNoticeService,
                                                 usageEvents: shownUsage })
            }
            Loader {
              width: 300; height: 620
              Component.onCompleted: setSource("qrc:/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml",
                                               { project: shownProject, sidebarController: null, settings: null,
                                                 busyStateController: shownBusy,
                                                 notificationService: shownNoticeService,
                                                 usageEvents: shownUsage })
            }
            // The controllers without a page of their own.
            Pane {
              objectName: "testPage"
              width: 300; height: 620
              ExportBoundariesController {
                id: boundaries; objectName: "boundaries"; project: shownProject; mapService: shownMap
                notificationService: shownNoticeService; usageEvents: shownUsage
              }
              ExportZonationController {
                id: zones; objectName: "zones"; project: shownProject
                busyStateController: shownBusy; progressService: shownBar
                notificationService: shownNoticeService; usageEvents: shownUsage
              }
              Column {
                spacing: 8
                Label { text: "Test page"; font.bold: true }
                Label { objectName: "boundaryCount"; text: "Boundaries: " + boundaryList.count }
                Repeater { id: boundaryList; model: boundaries.boundariesModel; Label { text: model.name } }
                Label { objectName: "zoneCount"; text: "Zone layers: " + zoneList.count }
                Repeater {
                  id: zoneList
                  model: zones.layersToExportModel
                  CheckBox {
                    objectName: "zoneCheck" + index
                    text: model.name
                    checked: model.checked
                    onToggled: zones.layersToExportModel.setItemChecked(index, checked)
                  }
                }
              }
            }
          }
          Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 360
            source: "qrc:/qml/NotificationWindow.qml"
            onLoaded: item.backend = shownNotices
          }
        })");
    // Null stands for QML that did not load or a window that was not exposed in time. Activation
    // is not waited for, as these tests click and do not type.
    if (m_engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    QTest::qWait(100);
    return window;
  }
  QQuickItem* item(QQuickWindow* window, const QString& name) {
    return findItem(window->contentItem(), name);
  }
  // Clicks the control once it stands still: a notice lays its buttons out
  // after it shows, and a click meant for one may land on its folder link.
  void click(QQuickWindow* window, const QString& name) {
    // The item is looked up again on each try, so a button that is created or replaced meanwhile
    // is still found. A failed assertion leaves click() and not the test.
    ASSERT_TRUE(desktop::testing::clickOn(
        desktop::testing::waitForStill([&] { return item(window, name); })))
        << name.toStdString();
  }
  // The pause gives the last change time to be drawn before the window is grabbed.
  void shoot(QQuickWindow* window, const char* name) {
    QTest::qWait(150);
    EXPECT_FALSE(desktop::testing::saveScreenshot(name, desktop::testing::grab(*window)).isEmpty());
  }
  template <typename T>
  T* controllerOf(QQuickWindow* window, const char* name) {
    // Searches the tree of QObjects by type and objectName, while item() starts from the window's
    // visual content. A wrong name or type gives null.
    return window->findChild<T*>(name);
  }

  application::testing::MemorySettings m_noticeSettings;
  // Built from the settings above, which must stay declared before it, and from the fixture's
  // notification service, so notices raised by the controllers reach the dialog.
  NotificationWindowBackend m_notices{m_noticeService, m_noticeSettings};
  std::vector<std::unique_ptr<BoundaryItem>> m_boundaries;
  // Declared last and so destroyed first, before the backend and the boundaries that the pages
  // use.
  std::unique_ptr<QQmlApplicationEngine> m_engine;
};

TEST_F(ExportPanels, theStatisticsAndMarkersPanelsOfALoadedProject) {
  ImageLayerItem* ortho = addLayer(ImageLayerType::ORTHOMOSAIC, "Harbour orthomosaic");
  annotate(ortho, {"Slipway", "Pier head", "Boat yard"});
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Harbour surface");
  // The surface model gets one annotation and is the selected layer, while the orthomosaic has
  // three. A markers list of three rows therefore shows that neither the selection nor the layer
  // added last decides the source.
  annotate(dsm, {"Sea wall"});
  addLayer(ImageLayerType::INDEX, "NDVI");
  m_project->setSelectedLayer(dsm->id());
  QQuickWindow* window = show();
  ASSERT_NE(window, nullptr);

  auto* csv = controllerOf<application::exports::CsvController>(window, "exportCsvController");
  ASSERT_NE(csv, nullptr);
  ASSERT_NE(csv->layersModel(), nullptr);
  // Three layers were added and two are listed: the orthomosaic is no source for the statistics.
  EXPECT_EQ(csv->layersModel()->rowCount(), 2);
  EXPECT_FALSE(item(window, "csvNoLayers")->isVisible());
  // Nothing ticked yet: the export says so and asks for no folder.
  EXPECT_TRUE(item(window, "csvNothingTicked")->isVisible());
  // The button's state is read as a property, since item() returns a general item.
  EXPECT_FALSE(item(window, "csvExport")->property("enabled").toBool());
  auto* markers = controllerOf<application::exports::ExportAnnotationsController>(
      window, "exportAnnotationsController");
  ASSERT_NE(markers, nullptr);
  EXPECT_EQ(markers->annotationsModel()->rowCount(), 3);
  EXPECT_EQ(markers->annotationsModel()->numberOfCheckedItems(), 3);
  EXPECT_TRUE(item(window, "markersExport")->property("enabled").toBool());

  // Checking a layer by its box, as the user does; unchecking every marker
  // disables their export.
  click(window, "csvLayerCheck1");
  // The box with index 1 is the second row, the NDVI layer, which is looked for in the written
  // file at the end.
  EXPECT_EQ(csv->layersModel()->numberOfCheckedItems(), 1);
  EXPECT_FALSE(item(window, "csvNothingTicked")->isVisible());
  EXPECT_TRUE(item(window, "csvExport")->property("enabled").toBool());
  click(window, "markerCheck1");
  // Markers start out checked, so a click on one box takes it away: 3 become 2.
  EXPECT_EQ(markers->annotationsModel()->numberOfCheckedItems(), 2);
  shoot(window, "ExportPanels_loadedProject");

  click(window, "markersUncheckAll");
  EXPECT_EQ(markers->annotationsModel()->numberOfCheckedItems(), 0);
  EXPECT_FALSE(item(window, "markersExport")->property("enabled").toBool());
  click(window, "markersCheckAll");
  EXPECT_EQ(markers->annotationsModel()->numberOfCheckedItems(), 3);

  // The panel's choice of separator reaches the file (the folder dialog is
  // the desktop's, so the test gives the folder).
  QQuickItem* separator = item(window, "csvDecimalSeparator");
  ASSERT_NE(separator, nullptr);
  // Set on the control directly, without opening its list. The index then picks the entry from the
  // panel's own list of separators, so the test follows the order in which the panel offers them.
  separator->setProperty("currentIndex", 1);
  QQuickItem* panel = item(window, "exportCsvOptions");
  const QString chosen =
      panel->property("separators").toStringList().at(separator->property("currentIndex").toInt());
  EXPECT_EQ(chosen, ",");
  // Called by name through the meta-object, with the folder and separator that the panel would
  // pass on.
  QMetaObject::invokeMethod(csv, "doExport", Q_ARG(QUrl, QUrl::fromLocalFile(out())),
                            Q_ARG(QString, chosen));
  const QString written = out() + "/Modes/layer-statistics.csv";
  // The export does not end within the call, so the file is waited for.
  ASSERT_TRUE(waitUntil([&] { return QFile::exists(written); }));
  QFile file(written);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The layer's name and type are followed by the opening quote of the next field, which shows
  // that a value was written for the row.
  EXPECT_TRUE(file.readAll().contains("\"NDVI\",\"Index\",\""));
}

// More layers and annotations than their lists hold: each list scrolls, and
// its rows stay clear of the bar that shows it. The layer names are longer
// than their rows, whose labels elide them.
TEST_F(ExportPanels, longListsLeaveTheirScrollBarsFree) {
  QStringList titles;
  // Eight markers and seven index layers are meant to be more than the lists can show at once; the
  // loop over the lists below checks that they are.
  for (int i = 1; i <= 8; ++i) titles << QStringLiteral("Collapsed building %1").arg(i);
  ImageLayerItem* ortho = addLayer(ImageLayerType::ORTHOMOSAIC, "Harbour orthomosaic");
  annotate(ortho, titles);
  for (int i = 1; i <= 7; ++i) {
    addLayer(ImageLayerType::INDEX,
             QStringLiteral("Normalised difference vegetation index, day %1").arg(i));
  }
  m_project->setSelectedLayer(ortho->id());
  QQuickWindow* window = show();
  ASSERT_NE(window, nullptr);
  for (const char* list : {"csvLayerList", "markersList"}) {
    QQuickItem* view = item(window, list);
    ASSERT_NE(view, nullptr) << list;
    // Content taller than the view is what makes a list scroll. Without it the layout check would
    // pass with no scroll bar in play.
    EXPECT_GT(view->property("contentHeight").toReal(), view->height()) << list << " does not scroll";
  }
  desktop::testing::LayoutOptions options;
  // Names the labels that may be cut short, so that other cut texts still count as faults.
  options.mayElide = QStringList{QStringLiteral("csvLayerName")};
  const QStringList faults = desktop::testing::windowLayoutFaults(window, options);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  shoot(window, "ExportPanels_longLists");
}

TEST_F(ExportPanels, theOverwriteQuestionOfTheZoneExport) {
  addZones("Management zones");
  addBoundary("North field");
  // Has no annotations and is no source for statistics, so the two real panels show their hints
  // for an empty list while the test page shows one zone layer and one boundary.
  addLayer(ImageLayerType::ORTHOMOSAIC, "Harbour orthomosaic");
  QQuickWindow* window = show();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(item(window, "zoneCount")->property("text").toString(), "Zone layers: 1");
  EXPECT_EQ(item(window, "boundaryCount")->property("text").toString(), "Boundaries: 1");
  EXPECT_EQ(item(window, "markersNone")->isVisible(), true);
  EXPECT_EQ(item(window, "csvNoLayers")->isVisible(), true);

  auto* zones = controllerOf<application::exports::ExportZonationController>(window, "zones");
  ASSERT_NE(zones, nullptr);
  // The click goes through the box's onToggled handler into the model, and the next check reads
  // the model and not the box.
  click(window, "zoneCheck0");
  EXPECT_EQ(zones->layersToExportModel()->numberOfCheckedItems(), 1);
  // The archive lies in a subfolder of the chosen folder and carries the zone layer's name, so a
  // second export to the same folder meets the same file.
  const QString target = out() + "/Modes/Modes_Management zones.zip";
  zones->doExport(QUrl::fromLocalFile(out()));
  ASSERT_TRUE(waitUntil([&] { return QFile::exists(target); }));
  // The file may exist before it is complete. Waiting for the busy state to end makes the size
  // below that of the finished archive.
  ASSERT_TRUE(waitUntil([&] { return !m_busy.isBusy(); }));
  const qint64 size = QFileInfo(target).size();
  // The export's end is told first; the user closes the notice.
  QQuickItem* dialog = item(window, "notificationWindow");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
  EXPECT_EQ(m_notices.property("title").toString(), "Export finished");
  // Compared in capitals, so the check does not depend on how the label is cased.
  EXPECT_EQ(item(window, "notificationButton0")->property("text").toString().toUpper(), "CLOSE");
  click(window, "notificationButton0");
  // The first notice has to be gone before the second export; otherwise the wait for the question
  // would be met at once by the old dialog.
  ASSERT_TRUE(waitUntil([&] { return !dialog->isVisible(); }));

  // The same call as before, but now the archive exists, so the user is asked first.
  zones->doExport(QUrl::fromLocalFile(out()));
  ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
  EXPECT_EQ(m_notices.property("title").toString(), "Confirm to overwrite files");
  shoot(window, "ExportPanels_overwriteQuestion");

  // The first button declines: the file stays.
  EXPECT_EQ(item(window, "notificationButton0")->property("text").toString().toUpper(), "NO");
  click(window, "notificationButton0");
  ASSERT_TRUE(waitUntil([&] { return !dialog->isVisible(); }));
  // The size from the first export is the measure that declining left the archive as it was.
  EXPECT_EQ(QFileInfo(target).size(), size);
}

}  // namespace
