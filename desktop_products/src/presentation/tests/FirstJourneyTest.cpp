// One edition's first journey through its real window, in process: the
// program's own main runs the application's body (launch::runApplication)
// and, once the event loop runs, the cases below, in order. Before start-up
// the cloud test server and the loopback tile server are started and the
// signed-in user's record store holds the Brighton survey with its
// orthomosaic and elevation model, copied into a temporary storage folder.
//
// The user signs in, opens the survey and every page that the project's
// tools reach: each sidebar that opens shows its page, drawn, and every map
// overlay is made. Then, from the start page, the user creates a project,
// imports the flight's images through the folder chooser, reads the scan's
// summary and processes them to an orthomosaic and an elevation layer; a
// second run is cancelled and leaves its project as it was. The journey
// works only the controls it finds shown in the window (and in the file
// chooser's own); what the application holds is only read, to say what went
// wrong.
// Every step's picture is kept (desktop::testing::Journey).
//
// Before the journey, every page that the sidebar and overlay controllers
// name is made in the window's engine with the inputs its host gives: it
// must exist, load, and find its required inputs among them.
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QLockFile>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "application/desktop_common/entities/UIApplication.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/ApplicationFacade.h"
#include "application/desktop_quillon_assembly/entities/VelmoraOstrelProduct.h"
#include "application/desktop_quillon_assembly/entities/VelmoraQuillonProduct.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/testing/TileTestServer.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "presentation/VelmoraQuillon/controllers/ProjectLeftSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/ProjectRightSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/QmlRegistrator.h"
#include "presentation/launch/RunApplication.h"
#include "presentation/tests/InProcessApplication.h"
#include "testing/JourneyTesting.h"
#include "testing/QtPrinters.h"

namespace {

using application::OverlayControllerDialog;
using application::ProjectState;
using application::SidebarContent;
using desktop::testing::Journey;
using desktop::testing::waitUntil;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;
const QString kEmail = QStringLiteral("pilot@example.com");
const QString kPassword = QStringLiteral("correct horse");
// The user the cloud test server signs in.
const QString kUserId = QStringLiteral("7d0f2c1e-5a4b-4c3d-9e8f-0a1b2c3d4e5f");
const QString kSurveyName = QStringLiteral("Brighton beach");
const QString kOrthomosaicName = QStringLiteral("Orthomosaic");
const QString kElevationName = QStringLiteral("Elevation");

// Pages that a controller names and that are not built yet; each must still
// be missing, so that the list shrinks as they come.
const std::set<QString> kNotBuiltYet = {
    "qrc:/Sidebar/LeftSidebar/IndexGenerator.qml",
    "qrc:/Sidebar/LeftSidebar/TrimLayers.qml",
    "qrc:/MapOverlays/IndexCalculatorMapOverlay.qml",
    "qrc:/BottomPanel/SatelliteDataImport.qml",
    "qrc:/Workspace/Dialogs/RenameAttachmentDialog.qml",
    "qrc:/Components/SilverMarten/UserConsentDialog.qml",
};
// The toolbar's tools whose page is among them, not opened by the journey.
const QSet<QString> kToolsWithoutPage = {QStringLiteral("Indices")};

struct Run {
  std::unique_ptr<cloud::testing::CloudTestServer> cloud;
  std::unique_ptr<desktop::testing::TileTestServer> tiles;
  std::unique_ptr<QTemporaryDir> storage;
  std::unique_ptr<QTemporaryDir> authority;
  // A copy of the Brighton flight's images, and an orthomosaic GeoTIFF, for
  // the imports.
  std::unique_ptr<QTemporaryDir> images;
  std::unique_ptr<QTemporaryDir> orthomosaicFolder;
  QString orthomosaic;
  QString lockPath;
  QString preparationError;
  bool quitRequested = false;
  int testsResult = 1;
};
Run& run() {
  static Run instance;
  return instance;
}

UIApplication* application() { return static_cast<UIApplication*>(QCoreApplication::instance()); }

QQuickWindow* window() {
  QQmlApplicationEngine* engine = application()->qmlEngine();
  if (engine == nullptr || engine->rootObjects().isEmpty()) return nullptr;
  return qobject_cast<QQuickWindow*>(engine->rootObjects().first());
}

// Read only, to tell what went wrong.
application::ApplicationFacade* facade() {
  QQmlApplicationEngine* engine = application()->qmlEngine();
  if (engine == nullptr) return nullptr;
  return qobject_cast<application::ApplicationFacade*>(
      engine->rootContext()->contextProperty(QStringLiteral("AppManager")).value<QObject*>());
}

QString state() {
  Project* project = facade() ? facade()->currentProject() : nullptr;
  return project ? QString::fromLatin1(QMetaEnum::fromType<ProjectState>().valueToKey(
                       static_cast<int>(project->projectState())))
                 : QStringLiteral("no project");
}

Journey& journey() {
  static Journey instance(window(),
                          QStringLiteral("first-%1").arg(kAgriculture ? "ostrel" : "quillon"));
  return instance;
}

// The title of the notice shown, empty when none is.
QString noticeTitle() {
  NotificationWindowBackend* notices = facade()->notificationWindowBackend();
  return notices->visible() ? notices->title() : QString();
}

// The colours drawn inside `item`, on a grid.
int coloursIn(const QImage& shot, QQuickItem* item) {
  const qreal ratio = shot.devicePixelRatio();
  const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  const QRect pixels =
      QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect() & shot.rect();
  QSet<QRgb> colours;
  for (int y = pixels.top(); y <= pixels.bottom(); y += 3) {
    for (int x = pixels.left(); x <= pixels.right(); x += 3) colours.insert(shot.pixel(x, y));
  }
  return colours.size();
}

// ---------------------------------------------------------------------------
// Before start-up.

// The user's record store: the survey with its orthomosaic and elevation
// model, made from the samples into the storage folder.
QString storeSurvey() {
  const QString data = application::paths::dataFolder();
  if (!QDir().mkpath(data)) return "cannot make " + data;
  const QString orthomosaic =
      QString::fromStdString(core::testing::brightonOrthomosaic(data.toStdString()));
  if (orthomosaic.isEmpty()) return QStringLiteral("no orthomosaic");
  if (!presentation::testing::maskWhiteCollar(orthomosaic))
    return QStringLiteral("collar not masked");
  const QString elevation = data + "/brighton_dsm.tif";
  if (!QFile::copy(QStringLiteral(QUARN_TEST_DATA_DIR "/brighton-beach-dji/model-median-1m.tif"),
                   elevation) ||
      !QFile::setPermissions(elevation, QFile::ReadOwner | QFile::WriteOwner)) {
    return QStringLiteral("no elevation model");
  }

  json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
  if (!store.openStorage(application::paths::dbFolder(kUserId))) return QStringLiteral("no store");
  data::storage::Project project;
  project.setId(QUuid::createUuid());
  project.setName(kSurveyName);
  project.metaData().setVersion(20);
  const auto addLayer = [&](const QString& name, application::ImageLayerType type,
                            const QString& file) {
    data::storage::Layer layer;
    layer.setId(QUuid::createUuid());
    layer.setName(name);
    layer.setType(application::LayerType::IMAGE);
    layer.setImageLayerType(type);
    layer.setFileName(QFileInfo(file).fileName());
    project.addLayer(layer.getId());
    return store.saveLayer(layer);
  };
  if (!addLayer(kOrthomosaicName, application::ImageLayerType::ORTHOMOSAIC, orthomosaic) ||
      !addLayer(kElevationName, application::ImageLayerType::DSM, elevation) ||
      !store.saveProject(project)) {
    return QStringLiteral("survey not stored");
  }
  return {};
}

// The flight's images, copied beside nothing of the samples.
QString copyFlightImages() {
  run().images = std::make_unique<QTemporaryDir>();
  const QDir samples(QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images"));
  const QStringList names = samples.entryList({QStringLiteral("*.JPG")}, QDir::Files, QDir::Name);
  if (names.isEmpty()) return QStringLiteral("no flight images");
  for (const QString& name : names) {
    if (!QFile::copy(samples.filePath(name), run().images->filePath(name))) {
      return "cannot copy " + name;
    }
  }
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
  cloud::testing::useBase(run().cloud->webBase());

  run().tiles = std::make_unique<desktop::testing::TileTestServer>();
  if (run().tiles->port() == 0) return QStringLiteral("the tile server did not start");
  ApplicationSettings* settings = ApplicationSettings::instance();
  settings->setSatelliteBasemapUrl(run().tiles->url() + "/sat/{z}/{x}/{y}.png");
  settings->setStreetBasemapUrl(run().tiles->url() + "/street/{z}/{x}/{y}.png");
  settings->setMapType(application::MapType::SATELLITE);

  run().storage = std::make_unique<QTemporaryDir>();
  settings->setStorageFolder(run().storage->path());
  run().lockPath = application::paths::applicationLockFilePath();
  if (const QString error = copyFlightImages(); !error.isEmpty()) return error;
  run().orthomosaicFolder = std::make_unique<QTemporaryDir>();
  run().orthomosaic = QString::fromStdString(
      core::testing::brightonOrthomosaic(run().orthomosaicFolder->path().toStdString()));
  if (run().orthomosaic.isEmpty()) return QStringLiteral("no orthomosaic to import");
  if (!presentation::testing::maskWhiteCollar(run().orthomosaic)) {
    return QStringLiteral("collar of the orthomosaic to import not masked");
  }
  return storeSurvey();
}

void runCases() {
  run().testsResult = RUN_ALL_TESTS();
  run().cloud.reset();
  run().tiles.reset();
  if (!run().quitRequested) {
    std::cerr << "The application did not quit on its own; ending it." << std::endl;
    run().testsResult = 1;
    QCoreApplication::exit(2);
  }
}

void runCasesWhenLooping() {
  if (QThread::currentThread()->loopLevel() > 0) {
    runCases();
  } else {
    QTimer::singleShot(10, runCasesWhenLooping);
  }
}

// Called from the application object's constructor, before start-up.
void onApplicationCreated() {
  desktop::testing::failOnQmlWarnings();
  run().preparationError = prepare();
  QTimer::singleShot(0, runCasesWhenLooping);
}

// ---------------------------------------------------------------------------
// The named pages: what each controller names for every state, content and
// dialog, read from fresh controllers.

std::map<QString, QString> namedPages() {
  std::map<QString, QString> pages;  // path -> who names it
  const auto name = [&pages](const QString& path, const QString& by) {
    if (!path.isEmpty()) pages.emplace(path, by);
  };
  const QMetaEnum states = QMetaEnum::fromType<ProjectState>();
  for (int i = 0; i < states.keyCount(); ++i) {
    const auto state = static_cast<ProjectState>(states.value(i));
    quillon::controllers::ProjectLeftSidebarController left;
    left.updateContentFromProjectState(ProjectState::INVALID, state);
    name(left.sidebarContentPath(), QStringLiteral("left sidebar, ") + states.key(i));
    MapOverlayController overlays;
    overlays.onProjectStateChanged(ProjectState::INVALID, state);
    name(overlays.overlayPath(), QStringLiteral("map overlay, ") + states.key(i));
    name(overlays.statusMessagePath(), QStringLiteral("status strip"));
    OverlayController windowOverlays;
    windowOverlays.onProjectStateChanged(ProjectState::INVALID, state);
    name(windowOverlays.overlayPath(), QStringLiteral("window overlay, ") + states.key(i));
    name(windowOverlays.notificationPath(), QStringLiteral("notices"));
  }
  const QMetaEnum contents = QMetaEnum::fromType<SidebarContent>();
  for (int i = 0; i < contents.keyCount(); ++i) {
    quillon::controllers::ProjectRightSidebarController right;
    right.setSidebarContent(static_cast<SidebarContent>(contents.value(i)));
    name(right.sidebarContentPath(), QStringLiteral("right sidebar, ") + contents.key(i));
  }
  const QMetaEnum dialogs = QMetaEnum::fromType<OverlayControllerDialog>();
  for (int i = 0; i < dialogs.keyCount(); ++i) {
    name(OverlayController::dialogPathFor(static_cast<OverlayControllerDialog>(dialogs.value(i))),
         QStringLiteral("dialog, ") + dialogs.key(i));
  }
  return pages;
}

// The inputs a page gets from its host, as the hosts put them together: the
// window's services, the open project, a sidebar controller, the map, the
// overlay controller and (empty) dialog values.
QVariantMap hostInputs() {
  const QVariant services = window()->property("services");
  QVariantMap inputs = services.userType() == qMetaTypeId<QJSValue>()
                           ? services.value<QJSValue>().toVariant().toMap()
                           : services.toMap();
  QQuickItem* left = desktop::testing::findItem(window()->contentItem(), "leftSidebar");
  QQuickItem* map = desktop::testing::findItem(window()->contentItem(), "mapOverlay");
  Project* project = facade()->currentProject();
  inputs["project"] = QVariant::fromValue<QObject*>(project);
  inputs["currentProject"] = QVariant::fromValue<QObject*>(project);
  inputs["sidebarController"] = left ? left->property("controller") : QVariant();
  inputs["map"] = map ? map->property("map") : QVariant();
  inputs["overlayController"] = QVariant::fromValue<QObject*>(facade()->overlayController());
  inputs["dialogProperties"] = QVariantMap();
  // Every host sizes what it shows: a sidebar's width, the window's height.
  inputs["width"] = 360;
  inputs["height"] = 600;
  return inputs;
}

// ---------------------------------------------------------------------------
// The journey.

class FirstJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run().preparationError.isEmpty()) << run().preparationError.toStdString();
    ASSERT_NE(window(), nullptr);
    if (QTest::qWaitForWindowExposed(window()) && !window()->isActive())
      window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  }
};

TEST_F(FirstJourney, a1_signsIn) {
  Journey& j = journey();
  ASSERT_TRUE(j.waitForNamed("loginPage")) << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("login");
  ASSERT_TRUE(j.typeInto("emailField", kEmail));
  ASSERT_TRUE(j.typeInto("passwordField", kPassword));
  ASSERT_TRUE(j.clickNamed("loginButton"));
  ASSERT_TRUE(j.waitForNamed("localizationPage"))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("localization");
  ASSERT_TRUE(j.clickNamed("applyButton"));
  // The notices of a first start page (the projects' ownership, the release
  // notes) are answered with their first button, as a reader would.
  for (int i = 0;
       i < 5 && !j.named("dashboardPage") && j.waitForNamed("notificationButton0", 3000);) {
    j.step("notice");
    j.clickNamed("notificationButton0");
    QTest::qWait(300);
    if (!j.named("notificationButton0")) ++i;
  }
  ASSERT_TRUE(j.waitForText(kSurveyName)) << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("dashboard");
}

TEST_F(FirstJourney, a2_opensTheSurvey) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickText(kSurveyName));
  ASSERT_TRUE(j.waitForNamed("projectView"));
  ASSERT_TRUE(j.waitForText(kSurveyName));
  // The work that opening started (reading the layers) ends.
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  j.step("survey");
}

TEST_F(FirstJourney, a3_everyNamedPageLoadsWithItsHostsInputs) {
  ASSERT_NE(facade()->currentProject(), nullptr);
  const QVariantMap inputs = hostInputs();
  QQmlEngine* engine = application()->qmlEngine();
  int loaded = 0;
  for (const auto& [path, namedBy] : namedPages()) {
    SCOPED_TRACE((path + " (" + namedBy + ")").toStdString());
    const bool exists = QFile::exists(":" + QUrl(path).path());
    if (kNotBuiltYet.count(path) > 0) {
      EXPECT_FALSE(exists) << "built now: take it off the list of pages not built yet";
      std::cout << "Not built yet: " << path.toStdString() << " (" << namedBy.toStdString() << ")"
                << std::endl;
      continue;
    }
    ASSERT_TRUE(exists) << "no resource holds it";
    QQmlComponent component(engine, QUrl(path));
    ASSERT_TRUE(waitUntil([&] { return !component.isLoading(); }, 10000));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> page(component.createWithInitialProperties(inputs));
    EXPECT_NE(page, nullptr) << component.errorString().toStdString();
    if (auto* item = qobject_cast<QQuickItem*>(page.get())) item->setVisible(false);
    QTest::qWait(20);
    page.reset();
    ++loaded;
  }
  std::cout << loaded << " named pages made" << std::endl;
  EXPECT_GT(loaded, 10);
}

// Every sidebar that is open shows its page, drawn; the map overlay named
// for the state is made.
void expectPagesShown(Journey& j, const QString& step) {
  const QImage shot(j.step(step));
  for (const char* name : {"leftSidebar", "rightSidebar"}) {
    SCOPED_TRACE(std::string(name) + " in " + state().toStdString());
    QQuickItem* frame = desktop::testing::findItem(j.root(), name);
    ASSERT_NE(frame, nullptr);
    if (!desktop::testing::isShown(frame)) continue;
    auto* page = frame->property("page").value<QQuickItem*>();
    ASSERT_NE(page, nullptr) << "an empty frame for "
                             << frame->property("pagePath").toString().toStdString();
    EXPECT_TRUE(desktop::testing::isShown(page));
    EXPECT_GT(coloursIn(shot, page), 2) << "nothing drawn";
  }
  QQuickItem* overlayHost = desktop::testing::findItem(j.root(), "mapOverlay");
  ASSERT_NE(overlayHost, nullptr);
  if (!overlayHost->property("overlayPath").toString().isEmpty()) {
    EXPECT_NE(overlayHost->property("item").value<QObject*>(), nullptr)
        << "no overlay for " << state().toStdString();
  }
}

// Two clicks on the map, a fifth of its width apart, and the measuring
// overlay gives the distance.
void measureADistance(Journey& j) {
  QQuickItem* area = j.named("measurementArea");
  ASSERT_NE(area, nullptr);
  const QPointF from(area->width() * 0.4, area->height() / 2);
  ASSERT_TRUE(desktop::testing::clickOn(area, from));
  QTest::qWait(200);
  ASSERT_TRUE(desktop::testing::clickOn(area, from + QPointF(area->width() / 5, 0)));
  ASSERT_TRUE(waitUntil(
      [&] {
        QQuickItem* result = j.named("measurementResult");
        return result != nullptr && result->property("text").toString().startsWith("Distance: ");
      },
      5000))
      << j.named("measurementResult")->property("text").toString().toStdString();
  j.step("measured");
}

// Leaves the tool's mode with Escape, as a user does.
void leaveTool(Journey& j) {
  for (int i = 0; i < 3 && state() != "DEFAULT"; ++i) {
    j.press(Qt::Key_Escape);
    waitUntil([] { return state() == "DEFAULT"; }, 3000);
  }
  EXPECT_EQ(state(), "DEFAULT");
}

TEST_F(FirstJourney, a4_theElevationModelIsShown) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("layersButton"));
  ASSERT_TRUE(j.waitForText(kElevationName));
  j.step("layers");
  ASSERT_TRUE(j.clickText(kElevationName));
  QTest::qWait(500);
  if (j.named("layerList")) j.press(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  expectPagesShown(j, "elevation");
}

TEST_F(FirstJourney, a5_everyToolShowsItsPages) {
  Journey& j = journey();
  for (const QString& tool :
       {QStringLiteral("Export"), QStringLiteral("Indices"), QStringLiteral("Compare"),
        QStringLiteral("Measure"), QStringLiteral("Annotate")}) {
    SCOPED_TRACE(tool.toStdString());
    if (kToolsWithoutPage.contains(tool)) {
      std::cout << "Not opened, its page is not built yet: " << tool.toStdString() << std::endl;
      continue;
    }
    ASSERT_TRUE(j.clickText(tool)) << "no shown button";
    ASSERT_TRUE(waitUntil([] { return state() != "DEFAULT"; }, 5000)) << "the mode did not change";
    QTest::qWait(300);
    expectPagesShown(j, tool.toLower());
    if (tool == "Measure") measureADistance(j);
    leaveTool(j);
  }
}

TEST_F(FirstJourney, a6_everyExportPageShowsItself) {
  Journey& j = journey();
  const QStringList entries = {"exportMenuLayers", "exportMenuCsv", "exportMenuSnapshot",
                               "exportMenuPdf", "exportMenuShare"};
  for (const QString& entry : entries) {
    SCOPED_TRACE(entry.toStdString());
    ASSERT_TRUE(j.clickText(QStringLiteral("Export")));
    ASSERT_TRUE(j.waitForNamed("exportMenu"));
    ASSERT_TRUE(j.waitForNamed(entry));
    ASSERT_TRUE(j.clickNamed(entry));
    ASSERT_TRUE(waitUntil([&] { return j.named("exportMenu") == nullptr; }, 5000))
        << "the menu stays";
    QTest::qWait(300);
    expectPagesShown(j, entry);
    leaveTool(j);
  }
}

// Import is this edition's home of a project without layers: Escape there
// leaves the project, so it comes last.
TEST_F(FirstJourney, a7_theImportPageShowsItself) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickText(QStringLiteral("Import")));
  ASSERT_TRUE(waitUntil([] { return state() == "IMPORT"; }, 5000)) << state().toStdString();
  QTest::qWait(300);
  expectPagesShown(j, "import");
  EXPECT_NE(j.named("importImagesButton"), nullptr);
  // The page scans into the open project.
  QQuickItem* page = j.named("importImages");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->property("project").value<QObject*>(), facade()->currentProject());
}

// The files of the storage folder's Data folder.
QStringList dataFiles() {
  return QDir(application::paths::dataFolder())
      .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Back from the open project to the start page; an unfinished project is
// discarded, as the question asks.
void backToTheStartPage(Journey& j) {
  if (!j.named("projectView")) return;
  ASSERT_TRUE(j.clickNamed("backButton"));
  if (j.waitForNamed("notificationButton0", 3000)) {
    j.step("leaving-question");
    ASSERT_TRUE(j.clickText(QStringLiteral("Yes")));
  }
}

// From the start page, as this edition offers it: the agriculture edition's
// new-project card, or this edition's "New map" and the getting-started
// panel. The new project opens on its import page.
void createAProject(Journey& j) {
  ASSERT_TRUE(j.waitForNamed("dashboardPage")) << state().toStdString();
  if (kAgriculture) {
    ASSERT_TRUE(j.waitForNamed("newProjectCard"));
    ASSERT_TRUE(j.clickNamed("newProjectCard"));
  } else {
    ASSERT_EQ(j.named("newProjectCard"), nullptr);
    ASSERT_TRUE(j.clickNamed("newMapButton"));
    ASSERT_TRUE(j.waitForNamed("gettingStarted"));
    j.step("getting-started");
    ASSERT_TRUE(j.clickNamed("createFirstProjectButton"));
  }
  ASSERT_TRUE(j.waitForNamed("importImages")) << state().toStdString();
  EXPECT_EQ(state(), "IMPORT");
  EXPECT_EQ(facade()->currentProject()->numLayers(), 0);
  EXPECT_TRUE(facade()->currentProject()->projectName().startsWith(
      kAgriculture ? QStringLiteral("Unnamed project") : QStringLiteral("Unnamed map")));
  j.step("new-project");
}

// In the file chooser that the import page's button `button` opens: `path`
// typed into the chooser's path field and accepted, as a user may.
void chooseInTheFileChooser(Journey& j, const QString& button, const QString& path) {
  ASSERT_TRUE(j.clickNamed(button));
  QQuickWindow* chooser = desktop::testing::otherShownWindow(j.window());
  ASSERT_NE(chooser, nullptr) << "no file chooser shown";
  j.step("chooser", chooser);
  QQuickItem* pathField = desktop::testing::findShown(
      chooser->contentItem(), [](QQuickItem* item) { return item->inherits("QQuickTextInput"); });
  ASSERT_TRUE(desktop::testing::typeInto(pathField, path));
  j.step("chooser-path", chooser);
  // The chooser goes with the page that opened it once the press accepts
  // it: the release goes to it only if it stays.
  const QPointer<QQuickWindow> shown(chooser);
  QTest::keyPress(chooser, Qt::Key_Return);
  if (shown) QTest::keyRelease(chooser, Qt::Key_Return);
  ASSERT_TRUE(waitUntil([shown] { return !shown || !shown->isVisible(); }, 5000))
      << "the chooser stays";
}

// The flight's folder, chosen in the file chooser; the scan ends in its
// summary.
void importTheFlightFolder(Journey& j) {
  ASSERT_NO_FATAL_FAILURE(
      chooseInTheFileChooser(j, QStringLiteral("importFolderButton"), run().images->path()));
  ASSERT_TRUE(j.waitForNamed("importDetailsSidebar")) << state().toStdString();
  ASSERT_TRUE(waitUntil(
      [&j] {
        QQuickItem* start = j.named("startProcessingButton");
        return start != nullptr && start->isEnabled();
      },
      60000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  EXPECT_EQ(state(), "SCAN_IMAGES_SUMMARY");
  j.step("scan-summary");
}

// "Start processing", with the processing options the scan opened applied
// as they are, through the warnings the scan found, if any, and the run's
// progress shown.
void startProcessing(Journey& j) {
  if (QQuickItem* options = j.named("processingSettingsDialog")) {
    ASSERT_TRUE(
        desktop::testing::clickOn(desktop::testing::findShownNamed(options, "applyButton")));
    ASSERT_TRUE(waitUntil([&j] { return j.named("processingSettingsDialog") == nullptr; }, 3000));
  }
  ASSERT_TRUE(j.clickNamed("startProcessingButton"));
  QTest::qWait(300);
  if (j.named("scanImagesWarningsDialog")) {
    j.step("scan-warnings");
    ASSERT_TRUE(j.clickNamed("warningsProcess"));
  }
  ASSERT_TRUE(j.waitForNamed("progressBar"))
      << state().toStdString() << ", notice \"" << noticeTitle().toStdString() << "\"";
  EXPECT_TRUE(facade()->currentProject()->isProcessing());
  j.step("processing");
}

TEST_F(FirstJourney, a8_createsAProjectFromTheFlightsImages) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(backToTheStartPage(j));
  ASSERT_NO_FATAL_FAILURE(createAProject(j));
  ASSERT_NO_FATAL_FAILURE(importTheFlightFolder(j));
  ASSERT_NO_FATAL_FAILURE(startProcessing(j));
  // The bar moves on while the run goes on.
  ASSERT_TRUE(waitUntil(
      [&j] {
        QQuickItem* bar = j.named("progressBar");
        return bar == nullptr || bar->property("value").toDouble() > 0.05;
      },
      240000));
  if (facade()->currentProject()->isProcessing()) j.step("processing-progress");
  ASSERT_TRUE(waitUntil([] { return !facade()->currentProject()->isProcessing(); }, 240000))
      << "the run did not end";
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  EXPECT_EQ(noticeTitle(), QString());
  Project* project = facade()->currentProject();
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->numLayers(), 2) << state().toStdString();
  j.step("processed");
  ASSERT_TRUE(j.clickNamed("layersButton"));
  ASSERT_TRUE(j.waitForNamed("layerList"));
  j.step("new-layers");
  // The elevation model, chosen in the list, is shown instead.
  const QString elevation = kAgriculture ? QStringLiteral("Surface Model") : kElevationName;
  AbstractLayerItem* shown = project->selectedLayer();
  ASSERT_TRUE(j.clickText(elevation));
  ASSERT_TRUE(waitUntil([&] { return project->selectedLayer() != shown; }, 5000));
  // Its overviews are made first, under the bar.
  QTest::qWait(500);
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  j.step("new-elevation");
  j.press(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&j] { return j.named("layerList") == nullptr; }, 3000));
}

// A second run, cancelled while it runs: the project stays without layers
// and the Data folder holds what it held before.
TEST_F(FirstJourney, a9_aCancelledRunLeavesTheProjectAsItWas) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(backToTheStartPage(j));
  ASSERT_NO_FATAL_FAILURE(createAProject(j));
  const QStringList before = dataFiles();
  ASSERT_NO_FATAL_FAILURE(importTheFlightFolder(j));
  ASSERT_NO_FATAL_FAILURE(startProcessing(j));
  ASSERT_TRUE(j.clickNamed("cancelButton"));
  ASSERT_TRUE(j.waitForNamed("notificationButton0")) << "no question";
  j.step("cancel-question");
  ASSERT_TRUE(j.clickText(QStringLiteral("Yes")));
  ASSERT_TRUE(waitUntil([] { return !facade()->currentProject()->isProcessing(); }, 60000))
      << "the run did not end";
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  j.step("cancelled");
  EXPECT_EQ(facade()->currentProject()->numLayers(), 0);
  EXPECT_EQ(dataFiles(), before);
}

// An orthomosaic GeoTIFF chosen on the import page of a new project becomes
// its layer.
TEST_F(FirstJourney, b0_importsAnOrthomosaic) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(backToTheStartPage(j));
  ASSERT_NO_FATAL_FAILURE(createAProject(j));
  ASSERT_NO_FATAL_FAILURE(
      chooseInTheFileChooser(j, QStringLiteral("importOrthomosaicButton"), run().orthomosaic));
  ASSERT_TRUE(waitUntil([] { return facade()->currentProject()->numLayers() == 1; }, 60000))
      << state().toStdString()
      << ", notice "
         " << noticeTitle().toStdString() << "
         "";
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  j.step("orthomosaic-imported");
}

TEST_F(FirstJourney, b1_closingTheWindowQuits) {
  Journey& j = journey();
  QSignalSpy quitting(facade()->projectService(),
                      &application::services::ApplicationProjectsService::triggerQuitApplication);
  window()->close();
  ASSERT_TRUE(waitUntil([&] { return !quitting.isEmpty() || !noticeTitle().isEmpty(); }));
  if (!noticeTitle().isEmpty()) {
    j.step("closing-question");
    ASSERT_TRUE(j.clickNamed("notificationButton0"));
  }
  ASSERT_TRUE(waitUntil([&] { return !quitting.isEmpty(); }));
  run().quitRequested = true;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qAddPreRoutine(onApplicationCreated);
  // Kept until the process ends, as the types it registers are.
  static QmlRegistrator editionRegistrator;
  std::unique_ptr<Product> edition;
  if (kAgriculture) {
    edition = std::make_unique<VelmoraOstrelProduct>(nullptr);
  } else {
    edition = std::make_unique<VelmoraQuillonProduct>(nullptr);
  }
  const int exitCode = launch::runApplication(argc, argv, std::move(edition), &editionRegistrator);
  int result = run().testsResult;
  if (exitCode != 0) {
    std::cerr << "The application ended with " << exitCode << ", not 0." << std::endl;
    result = 1;
  }
  QLockFile lock(run().lockPath);
  if (run().lockPath.isEmpty() || !lock.tryLock(0)) {
    std::cerr << "The application's lock is still held after it ended." << std::endl;
    result = 1;
  }
  return result;
}
