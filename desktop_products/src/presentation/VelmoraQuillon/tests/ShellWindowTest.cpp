// The shell's window as the application shows it (xvfb): the real main file
// started by the start-up service, driven past sign-in through the services.
// A project opened from the store shows its raster centred over loopback
// tiles; the start page's settings open the storage-folder and PDF-report
// menus; a notice comes through the overlay host and goes on its answer.
// The screenshots are kept in the build's "screenshots" folder.
// The image libraries stay set up for the whole program (the environment of
// Velmora::ioimageTesting), as the application keeps them: each case's start
// and end only count them. GDAL is not made to come back once its driver
// manager went, and a later case's raster readers crashed now and then after it.

#include <cpl_error.h>
#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QFile>
#include <QGeoRectangle>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QUuid>

#include <cmath>
#include <memory>
#include <set>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/entities/UIApplication.h"
#include "application/desktop_common/services/ApplicationPageService.h"
#include "application/desktop_common/services/ApplicationProjectsService.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/ApplicationFacade.h"
#include "application/desktop_quillon_assembly/entities/VelmoraQuillonProduct.h"
#include "application/desktop_quillon_assembly/services/ApplicationInitializationService.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/testing/ScopedBackgroundService.h"
#include "domain/core/testing/TileTestServer.h"
#include "domain/dashboard/services/Dashboard.h"
#include "domain/storage/Layer.h"
#include "presentation/VelmoraQuillon/controllers/QmlRegistrator.h"
#include "testing/LayoutChecking.h"
#include "testing/WindowTesting.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initShellResources() { Q_INIT_RESOURCE(shell); }

namespace {

using application::ApplicationPage;
using application::services::ApplicationInitializationService;
using desktop::testing::findItem;
using desktop::testing::TileTestServer;

constexpr int kWaitMs = 30000;
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

int difference(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

class ShellWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto quillon = std::make_unique<VelmoraQuillonProduct>(nullptr);
    s_quillon = quillon.get();
    Product::setInstance(std::move(quillon));
    s_settings = std::make_unique<ApplicationSettings>(s_quillon->name());
    QQuickStyle::setStyle(QStringLiteral("Material"));  // as the application shows it
    s_application = new UIApplication(s_argc, s_argv, *s_settings, *s_quillon);
    desktop::testing::failOnQmlWarnings();
    initShellResources();
  }
  static void TearDownTestSuite() {
    delete s_application;
    s_application = nullptr;
  }

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(toTheStartPage());
  }
  // Starts the application up to its sign-in (or, when another instance
  // runs, its notice).
  void start() {
    lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 50; });
    m_background = std::make_unique<core::services::testing::ScopedBackgroundService>();
    s_application->setBackgroundService(&m_background->service());
    ApplicationInitializationService::Settings settings;
    settings.application = s_application;
    settings.mainQmlFile = QUrl(QStringLiteral("qrc:/Main.qml"));
    settings.editionRegistrator = &m_edition;
    settings.isBlacklisted = [](const hardware::GraphicsCard&) { return false; };
    m_service = std::make_unique<ApplicationInitializationService>(std::move(settings));
    ASSERT_EQ(m_service->init(), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return core::DataStorageManager::instance().storage() != nullptr; }, kWaitMs));
    m_window = qobject_cast<QQuickWindow*>(
        facade()->application()->qmlEngine()->rootObjects().value(0));
    ASSERT_NE(m_window, nullptr);
  }
  // The folders of the application's settings.
  static application::paths::Folders settingsFolders() {
    return application::paths::Folders(*s_settings);
  }
  void toTheStartPage() {
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return facade()->pageService()->page() == ApplicationPage::LOGIN; }, kWaitMs));
    // In place of a sign-in: the user's store and the start page.
    ASSERT_TRUE(core::DataStorageManager::instance().storage()->openStorage(
        settingsFolders().dbFolder(QUuid::createUuid().toString(QUuid::WithoutBraces))));
    facade()->dashboard()->initializeDashboardBackend();
    facade()->pageService()->setPage(ApplicationPage::DASHBOARD);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("dashboardPage") != nullptr; }, kWaitMs));
  }
  void TearDown() override {
    if (facade() && facade()->currentProject()) {
      facade()->projectService()->askCloseCurrentProject(
          application::ProjectCloseMode::PROJECT_ONLY, false);
      EXPECT_TRUE(QTest::qWaitFor([this] { return facade()->currentProject() == nullptr; }, kWaitMs));
    }
    // The image readers of a closed project end on their own threads and are
    // deleted at the background service's next tick (every 100 ms): that must
    // happen before the service below unloads the image libraries.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_background->service().isRunning(); }, kWaitMs));
    QTest::qWait(250);
    m_service.reset();
    s_application->setBackgroundService(nullptr);
    m_background.reset();
    // The same application object starts the next case: its lock goes too.
    s_application->lockFile()->unlock();
    core::DataStorageManager::instance().releaseStorage();
    lowDiskSpaceChecker::setFreeSpaceSource({});
  }

  application::ApplicationFacade* facade() const {
    return m_service ? m_service->applicationFacade() : nullptr;
  }
  QQuickItem* item(const QString& name) const { return findItem(m_window->contentItem(), name); }
  QImage shoot(const QString& name) {
    QTest::qWait(100);
    const QImage shot = desktop::testing::grab(*m_window);
    EXPECT_FALSE(desktop::testing::saveScreenshot("Shell-" + name, shot).isEmpty());
    return shot;
  }
  void click(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  }

  // A stored project with `layerCount` image layers over `raster` (copied
  // into the Data folder under a name of its own), closed again; answers
  // its id.
  QString storedProjectWith(const QString& raster, int layerCount = 1) {
    const QString file = settingsFolders().dataFolder() +
                         QUuid::createUuid().toString(QUuid::WithoutBraces) + "-" +
                         QFileInfo(raster).fileName();
    EXPECT_TRUE(QDir().mkpath(settingsFolders().dataFolder()));
    EXPECT_TRUE(QFile::copy(raster, file));
    EXPECT_TRUE(facade()->projectService()->createEmptyProject());
    Project* project = facade()->currentProject();
    if (project == nullptr) return {};
    QVector<ImageLayerItem*> layers;
    for (int i = 0; i < layerCount; ++i) {
      data::storage::Layer record;
      record.setId(QUuid::createUuid());
      record.setName(QFileInfo(raster).baseName() + (i > 0 ? QStringLiteral(" %1").arg(i) : ""));
      record.setFileName(QFileInfo(file).fileName());
      record.setType(application::LayerType::IMAGE);
      auto* layer = new ImageLayerItem(record, application::ImageLayerType::ORTHOMOSAIC,
                                       project->imageManager(), project->capabilities(), nullptr);
      EXPECT_TRUE(project->imageManager()->addGeoTiffImage(layer->id(), file) &&
                  layer->populateImageLayerItem(*layer->getGeoTiffImage(), {}));
      layers << layer;
    }
    project->insertLayers(layers);
    const QString id = project->projectId();
    facade()->projectService()->askCloseCurrentProject(application::ProjectCloseMode::PROJECT_ONLY,
                                                       false);
    EXPECT_TRUE(QTest::qWaitFor([this] { return facade()->currentProject() == nullptr; }, kWaitMs));
    return id;
  }

  QmlRegistrator m_edition;
  // The edition the application runs as, made once for every case.
  static inline const VelmoraQuillonProduct* s_quillon = nullptr;
  std::unique_ptr<core::services::testing::ScopedBackgroundService> m_background;
  std::unique_ptr<ApplicationInitializationService> m_service;
  QQuickWindow* m_window = nullptr;

 private:
  static inline int s_argc = 1;
  static inline char s_program[16] = "VelmoraQuillon";
  static inline char* s_argv[2] = {s_program, nullptr};
  // The application's settings: the platform store, through an object of
  // the test's own.
  static inline std::unique_ptr<ApplicationSettings> s_settings;
  static inline UIApplication* s_application = nullptr;
};

TEST_F(ShellWindow, aProjectOpensCentredOnItsRasterOverTheBasemap) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  TileTestServer tiles;
  ASSERT_NE(tiles.port(), 0);
  MapService* map = facade()->mapService();
  map->setCustomBasemapUrl(tiles.url() + "/custom/{z}/{x}/{y}.png");
  map->setMapType(application::MapType::CUSTOM);

  const QString raster = QStringLiteral(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif");
  const QString id = storedProjectWith(raster);
  ASSERT_FALSE(id.isEmpty());
  facade()->projectService()->loadProject(id, application::ProjectType::STORAGE_DOCUMENT);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item("projectView") != nullptr; }, kWaitMs));
  Project* project = facade()->currentProject();
  ASSERT_NE(project, nullptr);
  auto* layer = qobject_cast<ImageLayerItem*>(project->selectedLayer());
  ASSERT_NE(layer, nullptr);

  // The map centres on the layer and draws its image, read for its view.
  QQuickItem* leftMap = item("leftMap");
  ASSERT_NE(leftMap, nullptr);
  const QGeoRectangle bounds = layer->boundingBox();
  const auto mapItem = [&] { return leftMap->property("map").value<QQuickItem*>(); };
  // Centred: the view holds the whole raster, which fills a good part of it.
  const auto fitted = [&] {
    QQuickItem* shown = mapItem();
    if (!shown || !shown->property("mapReady").toBool()) return false;
    const QGeoRectangle view =
        shown->property("visibleRegion").value<QGeoShape>().boundingGeoRectangle();
    return bounds.contains(shown->property("center").value<QGeoCoordinate>()) &&
           view.contains(bounds) && bounds.width() > 0.3 * view.width();
  };
  ASSERT_TRUE(QTest::qWaitFor(fitted, kWaitMs))
      << "centre " << mapItem()->property("center").value<QGeoCoordinate>().toString().toStdString()
      << " zoom " << mapItem()->property("zoomLevel").toDouble();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        QQuickItem* image = findItem(leftMap, "mapImageImage");
        return image && image->property("status").toInt() == 1 &&
               image->property("source").toUrl() == QUrl(layer->mapImageData()->imageSource());
      },
      kWaitMs));
  QTest::qWait(1500);  // the tiles around
  const QImage shot = shoot("projectRaster");

  // Under the raster's centre its own colours, not a tile's; beside the
  // raster, outside its bounds, the tiles the server handed out.
  QSet<QRgb> tileColours;
  for (const QString& request : tiles.requests()) {
    const QStringList parts = request.section('?', 0, 0).split('/', Qt::SkipEmptyParts);
    if (parts.size() != 4) continue;
    tileColours.insert(TileTestServer::tileColour(parts[0], parts[1].toInt(), parts[2].toInt(),
                                                  QString(parts[3]).remove(".png").toInt())
                           .rgb());
  }
  ASSERT_FALSE(tileColours.isEmpty());
  const auto onScreen = [&](const QGeoCoordinate& coordinate) {
    QPointF point;
    QMetaObject::invokeMethod(mapItem(), "fromCoordinate", Q_RETURN_ARG(QPointF, point),
                              Q_ARG(QGeoCoordinate, coordinate), Q_ARG(bool, false));
    return mapItem()->mapToScene(point).toPoint();
  };
  const auto isTile = [&](const QColor& colour) {
    for (QRgb tile : tileColours) {
      if (difference(colour, QColor(tile)) < 12) return true;
    }
    return false;
  };

  GDALAllRegister();
  std::unique_ptr<GDALDataset> dataset(
      GDALDataset::Open(raster.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  ASSERT_TRUE(dataset);
  const int row = dataset->GetRasterYSize() / 2, col = dataset->GetRasterXSize() / 2;
  const auto latLng = layer->getGeoTiffImage()->geoImageTransform().pixelToLatLng(row, col);
  const QPoint centre = onScreen(QGeoCoordinate(latLng.lat, latLng.lng));
  ASSERT_TRUE(shot.rect().contains(centre));
  // The raster's colours around its centre (the map image may be read from
  // an overview): the screen pixel is one of them.
  int best = 765;
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      unsigned char rgb[3];
      for (int band = 1; band <= 3; ++band) {
        ASSERT_EQ(dataset->GetRasterBand(band)->RasterIO(GF_Read, col + dx, row + dy, 1, 1,
                                                         &rgb[band - 1], 1, 1, GDT_Byte, 0, 0,
                                                         nullptr),
                  CE_None);
      }
      best = std::min(best, difference(shot.pixelColor(centre), QColor(rgb[0], rgb[1], rgb[2])));
    }
  }
  EXPECT_LT(best, 30) << shot.pixelColor(centre).name().toStdString();
  EXPECT_FALSE(isTile(shot.pixelColor(centre)));
  const QPoint beside = onScreen(
      QGeoCoordinate(bounds.center().latitude(), bounds.bottomRight().longitude() +
                                                     bounds.width() * 0.2));
  ASSERT_TRUE(shot.rect().contains(beside));
  EXPECT_TRUE(isTile(shot.pixelColor(beside))) << shot.pixelColor(beside).name().toStdString();
}

TEST_F(ShellWindow, theSettingsOpenTheStorageFolderAndPdfReportMenus) {
  click(item("settingsButton"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item("dataStorageFolderEntry") != nullptr &&
                                               item("dataStorageFolderEntry")->isVisible(); },
                              kWaitMs));
  shoot("settings");

  click(item("dataStorageFolderEntry"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item("dataStorageFolder") != nullptr; }, kWaitMs));
  QQuickItem* path = item("storageFolderPath");
  ASSERT_NE(path, nullptr);
  EXPECT_TRUE(path->isVisible());
  EXPECT_EQ(QDir::cleanPath(path->property("text").toString()),
            QDir::cleanPath(settingsFolders().storageFolder()));
  EXPECT_FALSE(item("storageFolderWarning")->isVisible());
  EXPECT_FALSE(item("settingsPage")->isVisible());
  shoot("storageFolder");

  // Back to the settings, then the report menu, bound to the user.
  click(item("subPageBackButton"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item("settingsPage")->isVisible(); }, kWaitMs));
  EXPECT_EQ(item("dataStorageFolder"), nullptr);
  click(item("customPdfReportEntry"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item("nameField") != nullptr; }, kWaitMs));
  QQuickItem* menu = item("subPageLoader")->property("item").value<QQuickItem*>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->property("userId").toString(), facade()->loginController()->userId());
  // Its failures to save are told on the application's notices.
  QObject* details = menu->findChild<QObject*>("userStaticDataController");
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->property("notices").value<QObject*>(), &facade()->notices());
  shoot("customPdfReport");

  // Escape leaves the menu, back to the settings.
  QTest::keyClick(m_window, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item("settingsPage")->isVisible(); }, kWaitMs));
}

TEST_F(ShellWindow, aNoticeComesThroughTheOverlayHostAndGoesOnItsAnswer) {
  bool answered = false;
  NotificationData notice = facade()->notices().composeNotification(
      notification::Type::ERROR, notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS, 0);
  notice.callbacks[notification::OK] = [&answered] { answered = true; };
  facade()->notices().show(notice);

  ASSERT_TRUE(QTest::qWaitFor([this] { return item("noticeLayer") != nullptr; }, kWaitMs));
  QQuickItem* window = findItem(item("noticeLayer"), "notificationWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // In the middle of the window, not stretched over it.
  EXPECT_LT(window->width(), m_window->width() * 0.8);
  EXPECT_NEAR(window->mapToScene(QPointF(window->width() / 2, 0)).x(), m_window->width() / 2.0, 2);
  const QImage shot = shoot("notice");
  // The page under it is dimmed.
  EXPECT_LT(shot.pixelColor(5, shot.height() - 5).lightness(),
            QColor(QStringLiteral("#99000000")).lightness() + 60);

  QTest::keyClick(m_window, Qt::Key_Return);
  EXPECT_TRUE(answered);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item("noticeLayer") == nullptr; }, kWaitMs));
  // The keys are the page's again: Escape reaches the application.
  EXPECT_TRUE(item("dashboardPage")->hasActiveFocus() ||
              item("dashboardPage")->isAncestorOf(m_window->activeFocusItem()));
}

TEST_F(ShellWindow, theRenameDialogSaysWhyANameIsRefused) {
  facade()->overlayController()->showDialog(
      application::OverlayControllerDialog::RENAME_PROJECT,
      QVariantMap{{"projectId", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                  {"currentName", "Harbour"}});
  ASSERT_TRUE(QTest::qWaitFor([this] { return item("projectNameField") != nullptr; }, kWaitMs));
  QQuickItem* field = item("projectNameField");
  QQuickItem* ok = item("renameProjectOkButton");
  QQuickItem* problem = item("projectNameProblem");
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(problem, nullptr);
  struct Case {
    QString typed;
    bool offered;
    QString why;
  };
  const Case cases[] = {
      {"Harbour north", true, ""},
      {"", false, "Enter a name"},
      {"/", false, "Invalid characters, /\\ not permitted"},
      {"..", false, "\".\" and \"..\" cannot be names"},
      {QString(300, 'h'), false, "The name has 300 characters; at most 255 are allowed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    field->setProperty("text", c.typed);
    // What was typed stays whole, the reason beside it.
    EXPECT_EQ(field->property("text").toString(), c.typed);
    EXPECT_EQ(ok->isEnabled(), c.offered);
    EXPECT_EQ(problem->isVisible(), !c.why.isEmpty());
    EXPECT_EQ(problem->property("text").toString(), c.why);
  }
  shoot("renameRefused");
  click(item("renameProjectCancelButton"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item("projectNameField") == nullptr; }, kWaitMs));
}

TEST_F(ShellWindow, layerSettingsLeaveTheExportForTheLayersPage) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const QString id =
      storedProjectWith(QStringLiteral(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif"));
  ASSERT_FALSE(id.isEmpty());
  facade()->projectService()->loadProject(id, application::ProjectType::STORAGE_DOCUMENT);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item("projectView") != nullptr; }, kWaitMs));
  Project* project = facade()->currentProject();
  ASSERT_NE(project, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([project] { return project->selectedLayer() != nullptr; }, kWaitMs));
  const auto shown = [this](const char* name) {
    QQuickItem* found = item(name);
    return found != nullptr && found->isVisible() && found->width() > 0;
  };
  QQuickItem* rightSidebar = item("rightSidebar");
  ASSERT_NE(rightSidebar, nullptr);
  const auto sidebarOpen = [rightSidebar] { return rightSidebar->width() > 0; };
  // While work runs (the layers read, a page's figures computed) the toolbar takes no click.
  const auto toolbarTakesClicks = [this] { return item("projectToolbar")->isEnabled(); };
  ASSERT_TRUE(QTest::qWaitFor(toolbarTakesClicks, kWaitMs));

  click(item("exportButton"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown("exportMenu") && sidebarOpen(); }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor(toolbarTakesClicks, kWaitMs));
  click(item("layerSettingsButton"));
  // The sidebar stays open from the export while the project leaves that mode: the layer's
  // page is there once its button is lit.
  const auto layerPageShown = [&] {
    return !shown("exportMenu") && sidebarOpen() &&
           item("layerSettingsButton")->property("highlighted").toBool();
  };
  ASSERT_TRUE(QTest::qWaitFor(layerPageShown, kWaitMs));
  EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT);
  shoot("layerSettings");
  // The second press closes the layer's page; the export stays left.
  ASSERT_TRUE(QTest::qWaitFor(toolbarTakesClicks, kWaitMs));
  click(item("layerSettingsButton"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sidebarOpen(); }, kWaitMs));
  EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT);
  EXPECT_FALSE(shown("exportMenu"));
}

// More layers than the window leaves room for below the toolbar: the
// layers pop-up scrolls, and its rows stay clear of the bar that shows it.
TEST_F(ShellWindow, theLayersPopupOfManyLayersLeavesItsScrollBarFree) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const QString id = storedProjectWith(
      QStringLiteral(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif"), 24);
  ASSERT_FALSE(id.isEmpty());
  facade()->projectService()->loadProject(id, application::ProjectType::STORAGE_DOCUMENT);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item("projectView") != nullptr; }, kWaitMs));
  // The toolbar takes no click while work runs, and the layers' overviews are built one after
  // another: one may begin between the press and the release, and the user then clicks again.
  // A click taken opens the pop-up before it returns.
  const auto listShown = [this] { return item("layerList") != nullptr; };
  for (int attempt = 0; attempt < 10; ++attempt) {
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("projectToolbar")->isEnabled(); }, kWaitMs));
    click(item("layersButton"));
    if (QTest::qWaitFor(listShown, 1000)) break;
  }
  ASSERT_TRUE(listShown());
  QTest::qWait(300);  // the opening animation
  QQuickItem* list = item("layerList");
  EXPECT_EQ(list->property("count").toInt(), 24);
  EXPECT_GT(list->property("contentHeight").toReal(), list->height()) << "the layers do not scroll";
  const QStringList faults = desktop::testing::windowLayoutFaults(m_window);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  shoot("manyLayers");
  QTest::keyClick(m_window, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([this] { return item("layerList") == nullptr; }, kWaitMs));
}

// GDAL's and PROJ's messages go to the application's log, not to the
// terminal.
TEST_F(ShellWindow, gdalMessagesGoToTheLog) {
  const quarn::testing::LogCapture log(quarn::log::LogLevel::DEBUG);
  CPLError(CE_Failure, CPLE_AppDefined, "Point outside of projection domain");
  EXPECT_EQ(log.count(quarn::log::LogLevel::ERROR, "Point outside of projection domain"), 1u);
}

// A second instance: another holds the single-instance lock. Its window,
// which a file manager or the dock may open behind the running one's, comes
// to the front with its notice.
class ShellWindowSecondInstance : public ShellWindow {
 protected:
  void SetUp() override {
    m_running = std::make_unique<QLockFile>(
        settingsFolders().applicationLockFilePath(s_quillon->name()));
    ASSERT_TRUE(m_running->tryLock(0));
    ASSERT_NO_FATAL_FAILURE(start());
  }
  void TearDown() override {
    m_running.reset();
    ShellWindow::TearDown();
  }
  std::unique_ptr<QLockFile> m_running;
};

TEST_F(ShellWindowSecondInstance, itsNoticeComesToTheFront) {
  ASSERT_TRUE(QTest::qWaitFor(
      [this] { return facade()->notificationWindowBackend()->visible(); }, kWaitMs));
  EXPECT_EQ(facade()->notificationWindowBackend()->title(), "Application already running");
  EXPECT_TRUE(QTest::qWaitForWindowActive(m_window)) << "the window stays behind";
  shoot("secondInstance");
}

// The map's annotation labels never cover one another: an area's label at
// its centre and a point's at the same place, or a row of them close
// together, each take a free place near their anchor.
TEST_F(ShellWindow, annotationLabelsAtOnePlaceAreDrawnApart) {
  QQmlComponent component(facade()->application()->qmlEngine());
  component.setData(R"(
      import QtQml 2.15
      import "qrc:/Map/LabelPlacement.js" as LabelPlacement
      QtObject { function place(labels) { return LabelPlacement.baselines(labels, 10) } })",
                    QUrl(QStringLiteral("qrc:/Map/LabelPlacementTest.qml")));
  std::unique_ptr<QObject> placement(component.create());
  ASSERT_NE(placement, nullptr) << component.errorString().toStdString();
  struct Label {
    double x, y, width;
  };
  struct Case {
    const char* name;
    std::vector<Label> labels;
  };
  const Case cases[] = {
      {"an area and a point on one place", {{300, 200, 80}, {300, 200, 60}}},
      {"three on one place", {{300, 200, 80}, {300, 200, 60}, {300, 200, 70}}},
      {"side by side, overlapping", {{300, 200, 80}, {330, 205, 80}}},
  };
  constexpr double kHeight = 17;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QVariantList labels;
    for (const Label& label : c.labels) {
      labels << QVariantMap{{"x", label.x}, {"y", label.y}, {"width", label.width},
                            {"height", kHeight}};
    }
    QVariant answer;
    ASSERT_TRUE(QMetaObject::invokeMethod(placement.get(), "place", Q_RETURN_ARG(QVariant, answer),
                                          Q_ARG(QVariant, labels)));
    const QVariantList baselines = answer.toList();
    ASSERT_EQ(baselines.size(), int(c.labels.size()));
    std::vector<QRectF> boxes;
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      const double baseline = baselines[int(i)].toDouble();
      boxes.emplace_back(c.labels[i].x - c.labels[i].width / 2, baseline + 4 - kHeight,
                         c.labels[i].width, kHeight);
      EXPECT_LT(std::abs(baseline - c.labels[i].y), 4 * kHeight);  // near its anchor
    }
    EXPECT_EQ(baselines[0].toDouble(), c.labels[0].y - 10);  // the first above its anchor
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
      }
    }
  }
}

}  // namespace
