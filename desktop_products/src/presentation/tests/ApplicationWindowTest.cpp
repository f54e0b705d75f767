// One edition's real window from start to quit, in process: the program's
// own main runs the application's body (launch::runApplication) and, once the
// event loop runs, the cases below, in order, on the window it shows. Before
// start-up the cloud test server and the loopback tile server are started,
// the cloud client is pointed at the first (its authority joins the trusted
// ones) and the basemaps at the second, and the signed-in user's record store
// holds two projects, one with the Brighton survey's preview orthomosaic in a
// temporary storage folder. Each page is checked through the item tree and
// through grabbed pictures, which are kept in the build's "screenshots"
// folder. The process's exit code and the freed lock are checked after the
// event loop has ended.
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <iostream>
#include <memory>

#include "application/desktop_common/entities/UIApplication.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/ApplicationFacade.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/testing/TileTestServer.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "presentation/tests/InProcessApplication.h"
#include "testing/WindowTesting.h"

namespace {

using application::ApplicationPage;
using desktop::testing::findItem;
using presentation::testing::facade;
using presentation::testing::window;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;
constexpr int kWaitMs = 30000;
const QString kEmail = QStringLiteral("pilot@example.com");
const QString kPassword = QStringLiteral("correct horse");
// The user the cloud test server signs in.
const QString kUserId = QStringLiteral("7d0f2c1e-5a4b-4c3d-9e8f-0a1b2c3d4e5f");
const QString kSurveyName = QStringLiteral("Brighton beach");
const QString kOtherName = QStringLiteral("Harbour");

// What the cases share with the program's main: the servers and folders made
// before start-up, and what start-up and the cases leave for the checks after
// the event loop.
struct Run {
  std::unique_ptr<cloud::testing::CloudTestServer> cloud;
  std::unique_ptr<desktop::testing::TileTestServer> tiles;
  std::unique_ptr<QTemporaryDir> storage;
  std::unique_ptr<QTemporaryDir> authority;
  QString surveyId;
  QString otherId;
  QString surveyLayerId;
  QString lockPath;
  QString preparationError;
  bool quitRequested = false;
};
Run& run() {
  static Run instance;
  return instance;
}

ApplicationPage page() { return facade()->pageService()->page(); }

QQuickItem* item(const QString& name) { return findItem(window()->contentItem(), name); }

// Shown: visible with all its ancestors, and of some size.
bool isShown(const QString& name) {
  QQuickItem* found = item(name);
  return found != nullptr && found->isVisible() && found->width() > 0 && found->height() > 0;
}

QRect sceneRect(QQuickItem* it) {
  return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())).toAlignedRect();
}

// The window as drawn now, kept as <name>.png with the edition's prefix.
QImage shoot(const char* name) {
  QTest::qWait(100);  // images and fonts arrive asynchronously
  const QImage shot = desktop::testing::grab(*window());
  const QString file = QStringLiteral("%1-%2").arg(kAgriculture ? "AppOstrel" : "AppQuillon", name);
  EXPECT_FALSE(desktop::testing::saveScreenshot(file, shot).isEmpty()) << name;
  return shot;
}

// The picture's colours inside `rect` (in window coordinates), on a grid.
QSet<QRgb> coloursIn(const QImage& shot, const QRect& rect) {
  const qreal ratio = shot.devicePixelRatio();
  QSet<QRgb> colours;
  const QRect pixels(QPoint(rect.x() * ratio, rect.y() * ratio), rect.size() * ratio);
  const QRect inside = pixels.intersected(shot.rect());
  for (int y = inside.top(); y <= inside.bottom(); y += 2) {
    for (int x = inside.left(); x <= inside.right(); x += 2) colours.insert(shot.pixel(x, y));
  }
  return colours;
}

// Something is drawn over the item's place: more than its background.
bool drawsSomething(const QImage& shot, const QString& name) {
  QQuickItem* found = item(name);
  return found != nullptr && coloursIn(shot, sceneRect(found)).size() > 2;
}

void click(const QString& name) {
  QQuickItem* target = item(name);
  ASSERT_NE(target, nullptr) << name.toStdString();
  ASSERT_TRUE(target->isVisible()) << name.toStdString();
  const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
  QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void type(const QString& field, const QString& text) {
  QQuickItem* input = item(field);
  ASSERT_NE(input, nullptr) << field.toStdString();
  input->forceActiveFocus();
  for (const QChar c : text) QTest::keyClick(window(), c.toLatin1());
}

// The title of the notice shown, empty when none is.
QString noticeTitle() {
  NotificationWindowBackend* notices = facade()->notificationWindowBackend();
  return notices->visible() ? notices->title() : QString();
}

// Answers the notices that the first start page may show (the projects'
// ownership, the release notes) with their first button, as a reader
// would; returns their titles.
QStringList dismissNotices() {
  QStringList titles;
  for (int i = 0; i < 5 && QTest::qWaitFor([] { return !noticeTitle().isEmpty(); }, 1500); ++i) {
    titles << noticeTitle();
    click(QStringLiteral("notificationButton0"));
    if (!QTest::qWaitFor([&] { return noticeTitle() != titles.last(); }, 3000)) break;
  }
  return titles;
}

// The basemap tile that the map shows at `pixel` (window coordinates), at
// the zoom of the tiles last fetched; its colour as the server drew it.
QColor tileColourAt(QQuickItem* map, QPointF pixel, int zoom) {
  QGeoCoordinate coordinate;
  QMetaObject::invokeMethod(map, "toCoordinate", Q_RETURN_ARG(QGeoCoordinate, coordinate),
                            Q_ARG(QPointF, map->mapFromScene(pixel)), Q_ARG(bool, false));
  const double n = std::ldexp(1.0, zoom);
  const double latitude = coordinate.latitude() * M_PI / 180.0;
  const int x = static_cast<int>((coordinate.longitude() + 180.0) / 360.0 * n);
  const int y = static_cast<int>((1.0 - std::asinh(std::tan(latitude)) / M_PI) / 2.0 * n);
  return desktop::testing::TileTestServer::tileColour(QStringLiteral("sat"), zoom, x, y);
}

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <=
         12;
}

// ---------------------------------------------------------------------------
// Before start-up.

// The user's record store: the survey with its orthomosaic, and a project
// without layers.
QString storeProjects() {
  const QString data = presentation::testing::applicationFolders().dataFolder();
  if (!QDir().mkpath(data)) return "cannot make " + data;
  const QString orthomosaic = QString::fromStdString(core::testing::brightonOrthomosaic(data.toStdString()));
  if (orthomosaic.isEmpty()) return QStringLiteral("no orthomosaic");
  if (!presentation::testing::maskWhiteCollar(orthomosaic)) return QStringLiteral("the orthomosaic's collar is not masked");

  json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
  if (!store.openStorage(presentation::testing::applicationFolders().dbFolder(kUserId)))
    return QStringLiteral("no store");
  data::storage::Layer layer;
  layer.setId(QUuid::createUuid());
  layer.setName(QStringLiteral("Orthomosaic"));
  layer.setType(application::LayerType::IMAGE);
  layer.setImageLayerType(application::ImageLayerType::ORTHOMOSAIC);
  layer.setFileName(QFileInfo(orthomosaic).fileName());
  const auto save = [&store](const QString& name, const QVector<QUuid>& layers) {
    data::storage::Project project;
    project.setId(QUuid::createUuid());
    project.setName(name);
    project.metaData().setVersion(20);
    for (const QUuid& id : layers) project.addLayer(id);
    return store.saveProject(project) ? project.getId().toString(QUuid::WithoutBraces) : QString();
  };
  if (!store.saveLayer(layer)) return QStringLiteral("layer not stored");
  run().surveyLayerId = layer.getId().toString(QUuid::WithoutBraces);
  run().surveyId = save(kSurveyName, {layer.getId()});
  run().otherId = save(kOtherName, {});
  if (run().surveyId.isEmpty() || run().otherId.isEmpty()) return QStringLiteral("not stored");
  return {};
}

QString prepare() {
  if (!QDir(QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji")).exists()) {
    return QStringLiteral("no shared samples");
  }
  run().cloud = std::make_unique<cloud::testing::CloudTestServer>();
  if (!run().cloud->started()) return QStringLiteral("the cloud test server did not start");
  run().cloud->addUser(kEmail, kPassword);
  run().authority = std::make_unique<QTemporaryDir>();
  if (const QString error = presentation::testing::trustTestAuthority(
          run().cloud->certificatePath(), run().authority->path());
      !error.isEmpty()) {
    return error;
  }
  // The web base is empty in a default build: the staging switch of the
  // development settings points every base at the server.
  cloud::testing::useBase(presentation::testing::settings().editionName(), run().cloud->webBase());

  run().tiles = std::make_unique<desktop::testing::TileTestServer>();
  if (run().tiles->port() == 0) return QStringLiteral("the tile server did not start");
  ApplicationSettings* settings = &presentation::testing::settings();
  settings->setSatelliteBasemapUrl(run().tiles->url() + "/sat/{z}/{x}/{y}.png");
  settings->setStreetBasemapUrl(run().tiles->url() + "/street/{z}/{x}/{y}.png");
  settings->setMapType(application::MapType::SATELLITE);

  run().storage = std::make_unique<QTemporaryDir>();
  settings->setStorageFolder(run().storage->path());
  run().lockPath =
      presentation::testing::applicationFolders().applicationLockFilePath(
          presentation::testing::edition().name());
  return storeProjects();
}

// ---------------------------------------------------------------------------
// The cases, in the order a user meets the pages.

class ApplicationWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run().preparationError.isEmpty()) << run().preparationError.toStdString();
    ASSERT_NE(window(), nullptr);
    ASSERT_NE(facade(), nullptr);
    // Keys reach the active window, as on a desktop, where an open pop-up's
    // Escape shortcut takes the key before the page does.
    if (QTest::qWaitForWindowExposed(window()) && !window()->isActive()) {
      window()->requestActivate();
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  }
};

TEST_F(ApplicationWindow, a1_showsTheSplashThenTheLoginPage) {
  EXPECT_EQ(window()->title(), kAgriculture ? "VelmoraOstrel" : "VelmoraQuillon");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
  // Before the first page: the splash with the edition's logo over the window.
  if (page() == ApplicationPage::INVALID) {
    EXPECT_TRUE(isShown("splashScreen"));
    const QImage splash = shoot("splash");
    EXPECT_TRUE(drawsSomething(splash, "splashLogo"));
  }
  ASSERT_TRUE(QTest::qWaitFor([] { return page() == ApplicationPage::LOGIN; }, kWaitMs))
      << "page " << static_cast<int>(page()) << ", notice \"" << noticeTitle().toStdString()
      << "\"";
  ASSERT_TRUE(QTest::qWaitFor([] { return isShown("loginPage"); }, kWaitMs));
  EXPECT_FALSE(item("splashScreen")->isVisible());
  EXPECT_TRUE(isShown("emailField"));
  EXPECT_TRUE(isShown("passwordField"));
  EXPECT_FALSE(item("loginButton")->property("enabled").toBool());
  // The sign-in card keeps its size in the middle of the window.
  const QRect card = sceneRect(item("loginPage"));
  const QRect area = sceneRect(item("pageArea"));
  EXPECT_LT(card.width(), area.width() / 2);
  EXPECT_LE(std::abs(card.center().x() - area.center().x()), 1);
  EXPECT_LE(std::abs(card.center().y() - area.center().y()), 1);
  const QImage login = shoot("login");
  EXPECT_TRUE(drawsSomething(login, "loginButton"));
  EXPECT_TRUE(drawsSomething(login, "loginTitle"));
  // Beside the card the window's own colour, not the card's.
  const qreal ratio = login.devicePixelRatio();
  EXPECT_NE(login.pixel((QPointF(card.left() - 20, card.center().y()) * ratio).toPoint()),
            login.pixel((QPointF(card.left() + 10, card.center().y()) * ratio).toPoint()));
}

TEST_F(ApplicationWindow, a2_signingInGoesThroughLocalizationToTheDashboard) {
  ASSERT_EQ(page(), ApplicationPage::LOGIN);
  type("emailField", kEmail);
  // The whole address lands in the e-mail field.
  EXPECT_EQ(item("emailField")->property("text").toString(), kEmail);
  EXPECT_TRUE(item("emailField")->hasActiveFocus());
  if (item("emailField")->property("text").toString() != kEmail) {
    item("emailField")->setProperty("text", kEmail);
    item("passwordField")->setProperty("text", QString());
  }
  type("passwordField", kPassword);
  ASSERT_TRUE(item("loginButton")->property("enabled").toBool());
  click("loginButton");
  ASSERT_TRUE(QTest::qWaitFor([] { return page() == ApplicationPage::LOCALIZATION; }, kWaitMs))
      << "page " << static_cast<int>(page()) << ", notice \"" << noticeTitle().toStdString()
      << "\"";
  EXPECT_EQ(run().cloud->requests("/oauth2/token/").size(), 1);
  ASSERT_TRUE(QTest::qWaitFor([] { return isShown("localizationPage"); }, kWaitMs));
  for (const char* box : {"languageBox", "countryBox", "unitsBox"}) {
    SCOPED_TRACE(box);
    ASSERT_TRUE(isShown(box));
    EXPECT_TRUE(QTest::qWaitFor([box] { return item(box)->property("count").toInt() > 1; }, kWaitMs));
    EXPECT_FALSE(item(box)->property("displayText").toString().isEmpty());
  }
  const QImage localization = shoot("localization");
  EXPECT_TRUE(drawsSomething(localization, "applyButton"));

  click("applyButton");
  ASSERT_TRUE(QTest::qWaitFor([] { return page() == ApplicationPage::DASHBOARD; }, kWaitMs))
      << "page " << static_cast<int>(page()) << ", notice \"" << noticeTitle().toStdString()
      << "\"";
  const QStringList notices = dismissNotices();
  EXPECT_TRUE(noticeTitle().isEmpty()) << noticeTitle().toStdString();
  ASSERT_TRUE(QTest::qWaitFor([] { return isShown("dashboardPage"); }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return isShown("projectCard_" + run().surveyId) && isShown("projectCard_" + run().otherId); },
      kWaitMs));
  EXPECT_TRUE(facade()->dashboard()->canInteractWithProjects());
  const QImage dashboard = shoot("dashboard");
  for (const QString& id : {run().surveyId, run().otherId}) {
    SCOPED_TRACE(id.toStdString());
    EXPECT_TRUE(drawsSomething(dashboard, "projectCard_" + id));
  }
  std::cout << "Notices on the first start page: " << notices.join(", ").toStdString() << std::endl;
}

TEST_F(ApplicationWindow, a3_theEditionsStartPage) {
  ASSERT_EQ(page(), ApplicationPage::DASHBOARD);
  // Only the agriculture edition groups its projects and offers a card for
  // a new one.
  EXPECT_EQ(isShown("groupingMenu"), kAgriculture);
  EXPECT_EQ(isShown("newProjectCard"), kAgriculture);
  EXPECT_TRUE(isShown("sortMenu"));
  if (kAgriculture) {
    QQuickItem* grouping = item("groupingMenu");
    ASSERT_NE(grouping, nullptr);
    EXPECT_GT(grouping->property("count").toInt(), 1);
    const QImage shot = shoot("dashboard-agriculture");
    EXPECT_TRUE(drawsSomething(shot, "groupingMenu"));
    EXPECT_TRUE(drawsSomething(shot, "newProjectCard"));
  }
}

TEST_F(ApplicationWindow, a4_theStoredSurveyOpensOverLoopbackTiles) {
  ASSERT_EQ(page(), ApplicationPage::DASHBOARD);
  click("projectCard_" + run().surveyId);
  ASSERT_TRUE(QTest::qWaitFor([] { return page() == ApplicationPage::PROJECT; }, kWaitMs))
      << "page " << static_cast<int>(page()) << ", notice \"" << noticeTitle().toStdString()
      << "\"";
  ASSERT_TRUE(QTest::qWaitFor([] { return isShown("projectView"); }, kWaitMs));
  Project* project = facade()->currentProject();
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->projectId(), run().surveyId);
  EXPECT_EQ(item("projectName")->property("text").toString(), kSurveyName);
  ASSERT_NE(project->selectedLayer(), nullptr);
  EXPECT_EQ(QUuid(project->selectedLayer()->id()), QUuid(run().surveyLayerId));

  // The satellite basemap comes from the loopback server.
  const QRegularExpression tile(QStringLiteral("^/sat/(\\d+)/\\d+/\\d+\\.png"));
  const auto lastZoom = [&tile]() {
    int zoom = -1;
    for (const QString& request : run().tiles->requests()) {
      const QRegularExpressionMatch match = tile.match(request);
      if (match.hasMatch()) zoom = match.captured(1).toInt();
    }
    return zoom;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return lastZoom() >= 0; }, kWaitMs));
  QQuickItem* view = item("projectMap");
  ASSERT_NE(view, nullptr);
  auto* map = view->property("map").value<QQuickItem*>();
  ASSERT_NE(map, nullptr);
  const QRect area = sceneRect(item("mapArea"));
  ASSERT_GT(area.width(), 100);
  const QGeoRectangle box = project->selectedLayer()->boundingBox();
  const auto sceneOf = [map](const QGeoCoordinate& coordinate) {
    QPointF point;
    QMetaObject::invokeMethod(map, "fromCoordinate", Q_RETURN_ARG(QPointF, point),
                              Q_ARG(QGeoCoordinate, coordinate), Q_ARG(bool, false));
    return map->mapToScene(point);
  };
  // Two places where the basemap shows: a corner of the map, away from the
  // survey, and a point inside the survey's bounds but outside its
  // footprint (the collar its alpha band leaves out).
  const QPointF corner(area.left() + 12, area.bottom() - 40);
  const auto collar = [&] {
    return sceneOf(QGeoCoordinate(box.topLeft().latitude() - box.height() * 0.06,
                                  box.topLeft().longitude() + box.width() * 0.06));
  };
  QImage picture;
  const auto seenAt = [&](QPointF pixel) {
    return picture.pixelColor((pixel * picture.devicePixelRatio()).toPoint());
  };
  const auto showsTileAt = [&](QPointF pixel) {
    const int zoom = static_cast<int>(std::round(map->property("zoomLevel").toDouble()));
    for (int z : {zoom, zoom - 1, zoom + 1, lastZoom()}) {
      if (near(seenAt(pixel), tileColourAt(map, pixel, z))) return true;
    }
    return false;
  };
  // The view settles, and the survey and the tiles of the final view are
  // drawn in their own time; a loaded machine takes longer.
  (void)QTest::qWaitFor(
      [&] {
        picture = desktop::testing::grab(*window());
        return showsTileAt(corner) && showsTileAt(collar()) &&
               !showsTileAt(sceneOf(box.center()));
      },
      kWaitMs);
  picture = shoot("project");
  const QImage& shot = picture;
  EXPECT_TRUE(showsTileAt(corner)) << "seen " << seenAt(corner).name().toStdString()
                                   << " at zoom " << map->property("zoomLevel").toDouble();
  ASSERT_TRUE(area.contains(collar().toPoint()));
  EXPECT_TRUE(showsTileAt(collar())) << "seen " << seenAt(collar()).name().toStdString()
                                     << " in the collar";
  // The survey lies in the middle of the view, drawn over the basemap.
  const QPointF middle = sceneOf(box.center());
  EXPECT_TRUE(area.contains(middle.toPoint())) << middle.x() << "," << middle.y();
  EXPECT_FALSE(showsTileAt(middle)) << "the survey is not drawn";
  EXPECT_TRUE(drawsSomething(shot, "projectToolbar"));
  // A sidebar without a page takes no room from the map.
  for (const char* name : {"leftSidebar", "rightSidebar"}) {
    SCOPED_TRACE(name);
    QQuickItem* frame = item(name);
    ASSERT_NE(frame, nullptr);
    if (frame->property("page").value<QObject*>() == nullptr) {
      EXPECT_EQ(frame->width(), 0);
    }
  }
}

TEST_F(ApplicationWindow, a5_theExportMenuOpens) {
  ASSERT_EQ(page(), ApplicationPage::PROJECT);
  Project* project = facade()->currentProject();
  ASSERT_NE(project, nullptr);
  click("exportButton");
  ASSERT_TRUE(QTest::qWaitFor([] { return isShown("exportMenu"); }, kWaitMs));
  EXPECT_EQ(project->projectState(), application::ProjectState::EXPORT);
  for (const char* entry : {"exportMenuLayers", "exportMenuSnapshot", "exportMenuPdf"}) {
    SCOPED_TRACE(entry);
    EXPECT_TRUE(isShown(entry));
    EXPECT_TRUE(item(entry)->property("enabled").toBool());
  }
  const QImage shot = shoot("export-menu");
  EXPECT_TRUE(drawsSomething(shot, "exportMenuLayers"));
  // Escape leaves the export mode and the menu, once the work that opening
  // the survey started has ended (during it, Escape asks to cancel that).
  ASSERT_TRUE(QTest::qWaitFor([] { return !facade()->progressBackend()->isVisible(); }, kWaitMs));
  QTest::keyClick(window(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([] { return !isShown("exportMenu"); }, kWaitMs));
}

TEST_F(ApplicationWindow, a6_theLayersPopupListsTheSurvey) {
  ASSERT_EQ(page(), ApplicationPage::PROJECT);
  click("layersButton");
  ASSERT_TRUE(QTest::qWaitFor([] { return isShown("layerList"); }, kWaitMs));
  QTest::qWait(300);  // the opening animation
  QQuickItem* list = item("layerList");
  EXPECT_EQ(list->property("count").toInt(), 1);
  const QImage shot = shoot("layers-popup");
  EXPECT_TRUE(drawsSomething(shot, "layerList"));
  EXPECT_TRUE(item("layerList")->property("currentItem").value<QObject*>() != nullptr);
  // The button closes the pop-up it opened; Escape too.
  click("layersButton");
  EXPECT_TRUE(QTest::qWaitFor([] { return !isShown("layerList"); }, 2000))
      << "the layers button reopens its pop-up";
  click("layersButton");
  ASSERT_TRUE(QTest::qWaitFor([] { return isShown("layerList"); }, kWaitMs));
  QTest::keyClick(window(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([] { return !isShown("layerList"); }, kWaitMs));
}

// Nothing in the window leads to them yet: the satellite import mode's panel
// and the consent dialog, asked for as their backends would, show over the
// map and the window and close with their buttons.
TEST_F(ApplicationWindow, a6b_theSatellitePanelAndTheConsentDialogShowAndClose) {
  ASSERT_EQ(page(), ApplicationPage::PROJECT);
  Project* project = facade()->currentProject();
  ASSERT_NE(project, nullptr);
  project->setProjectState(application::ProjectState::SATELLITE_IMPORT);
  ASSERT_TRUE(QTest::qWaitFor([] { return isShown("satelliteDataImportPanel"); }, kWaitMs));
  EXPECT_TRUE(drawsSomething(shoot("satellite-import"), "satelliteDataUnavailable"));
  click("satelliteDataImportClose");
  ASSERT_TRUE(QTest::qWaitFor(
      [project] { return project->projectState() == application::ProjectState::DEFAULT; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([] { return !isShown("satelliteDataImportPanel"); }, 5000));

  using application::OverlayControllerDialog;
  facade()->overlayController()->showDialog(OverlayControllerDialog::SILVER_MARTEN_USER_CONSENT);
  ASSERT_TRUE(QTest::qWaitFor([] { return isShown("userConsentDeclineButton"); }, kWaitMs));
  QTest::qWait(300);  // the opening animation
  EXPECT_TRUE(drawsSomething(shoot("user-consent"), "userConsentText"));
  click("userConsentDeclineButton");
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return facade()->overlayController()->dialog() == OverlayControllerDialog::NONE; },
      5000));
  EXPECT_TRUE(QTest::qWaitFor([] { return !isShown("userConsentText"); }, 5000));
}

TEST_F(ApplicationWindow, a7_closingTheWindowQuits) {
  // The application's own log goes to the closed project's file and back,
  // so the decision to quit is watched on the projects service.
  QSignalSpy quitting(facade()->projectService(),
                      &application::services::ApplicationProjectsService::triggerQuitApplication);
  ASSERT_NE(facade()->currentProject(), nullptr);
  window()->close();
  // The window stays until the application decides; with a project open
  // it may ask first.
  EXPECT_TRUE(window()->isVisible());
  const bool answered =
      QTest::qWaitFor([&] { return !quitting.isEmpty() || !noticeTitle().isEmpty(); }, kWaitMs);
  ASSERT_TRUE(answered) << "neither a question nor quitting";
  if (!noticeTitle().isEmpty()) {
    std::cout << "Closing asks: " << noticeTitle().toStdString() << std::endl;
    shoot("closing-question");
    click(QStringLiteral("notificationButton0"));
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !quitting.isEmpty(); }, kWaitMs));
  EXPECT_EQ(facade()->currentProject(), nullptr);
  run().quitRequested = true;
}

}  // namespace

int main(int argc, char** argv) {
  static const presentation::testing::InProcessCases cases{
      [] { return run().preparationError = prepare(); },
      [] {
        run().cloud.reset();
        run().tiles.reset();
      },
      [] { return run().quitRequested; }, [] { return run().lockPath; }};
  return presentation::testing::runCasesInApplication(argc, argv, kAgriculture, cases);
}
