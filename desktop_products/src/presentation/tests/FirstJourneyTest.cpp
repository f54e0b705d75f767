// One edition's first journey through its real window, in process, on the
// journey programs' set-up (JourneyApplication.h): a local cloud service of
// its own and the Brighton survey in the signed-in user's record store.
//
// The user signs in, sees the survey's snapshot on its card, renames and
// deletes the second project from its card's menu, opens the survey and
// every page that the project's tools reach: each sidebar that opens shows
// its page, drawn, and every map overlay is made; the open survey is renamed
// from its menu. Then, from the start page, the user creates a project,
// imports the flight's images through the folder chooser, reads the scan's
// summary and processes them to an orthomosaic and an elevation layer, whose
// PDF report gives the images' capture times as its acquisition; a
// second run is cancelled and leaves its project as it was; an orthomosaic
// GeoTIFF becomes a new project's layer. The file chooser's own window is
// worked as a user would. The journey works only the controls it finds shown in the
// window; what the application holds is only read, to say what went wrong.
// Every step's picture is kept (desktop::testing::Journey).
//
// Before the journey, every page that the sidebar controllers name or the
// overlay hosts hold is made in the window's engine with the inputs its host
// gives: it must exist, load, and find its required inputs among them.
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJSValue>
#include <QLocale>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "Common/imageio/testing/GdalInfo.h"
#include "Common/utils/testing/RunProgram.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/services/progress/ProgressService.h"
#include "presentation/VelmoraQuillon/controllers/ProjectLeftSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/ProjectRightSidebarController.h"
#include "presentation/tests/InProcessApplication.h"
#include "presentation/tests/JourneyApplication.h"
#include "testing/QtPrinters.h"

namespace {

using application::OverlayControllerDialog;
using application::ProjectState;
using application::SidebarContent;
using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::backToTheStartPage;
using presentation::testing::chooseInTheFileChooser;
using presentation::testing::createAProject;
using presentation::testing::dataFiles;
using presentation::testing::facade;
using presentation::testing::journey;
using presentation::testing::kElevationName;
using presentation::testing::kSecondProjectName;
using presentation::testing::kSurveyName;
using presentation::testing::noticeTitle;
using presentation::testing::secondProjectId;
using presentation::testing::state;
using presentation::testing::surveyId;
using presentation::testing::window;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;

// The second stored project is renamed and then deleted from the start page;
// the survey is renamed from its own menu once it is open.
const QString kSecondProjectRenamed = QStringLiteral("Harbour wall");
const QString kSurveyRenamed = QStringLiteral("Brighton beach survey");

// The colours drawn inside `item`, on a grid.
int coloursIn(const QImage& shot, QQuickItem* item) {
  const qreal ratio = shot.devicePixelRatio();
  const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  const QRect pixels = QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect() & shot.rect();
  QSet<QRgb> colours;
  for (int y = pixels.top(); y <= pixels.bottom(); y += 3) {
    for (int x = pixels.left(); x <= pixels.right(); x += 3) colours.insert(shot.pixel(x, y));
  }
  return colours.size();
}

// ---------------------------------------------------------------------------
// The named pages: what each sidebar controller names for every state and
// content, read from fresh controllers, and every page in the overlay hosts'
// tables, read from the window's hosts.

// A host's table from the values of `values` to their pages.
struct PageTable {
  const char* host;
  const char* property;
  QMetaEnum values;
  const char* namedBy;
};

std::map<QString, QString> namedPages() {
  std::map<QString, QString> pages;  // path -> who names it
  const auto name = [&pages](const QString& path, const QString& by) {
    if (!path.isEmpty()) pages.emplace(path, by);
  };
  const QMetaEnum states = QMetaEnum::fromType<ProjectState>();
  for (int i = 0; i < states.keyCount(); ++i) {
    quillon::controllers::ProjectLeftSidebarController left;
    left.updateContentFromProjectState(ProjectState::INVALID,
                                       static_cast<ProjectState>(states.value(i)));
    name(left.sidebarContentPath(), QStringLiteral("left sidebar, ") + states.key(i));
  }
  const QMetaEnum contents = QMetaEnum::fromType<SidebarContent>();
  for (int i = 0; i < contents.keyCount(); ++i) {
    quillon::controllers::ProjectRightSidebarController right;
    right.setSidebarContent(static_cast<SidebarContent>(contents.value(i)));
    name(right.sidebarContentPath(), QStringLiteral("right sidebar, ") + contents.key(i));
  }
  const PageTable tables[] = {
      {"mapOverlay", "pages", QMetaEnum::fromType<application::MapOverlay>(), "map overlay, "},
      {"overlayHost", "overlayPages", QMetaEnum::fromType<application::WindowOverlay>(),
       "window overlay, "},
      {"overlayHost", "dialogPages", QMetaEnum::fromType<OverlayControllerDialog>(), "dialog, "},
  };
  for (const PageTable& table : tables) {
    QQuickItem* host = desktop::testing::findItem(window()->contentItem(), table.host);
    EXPECT_NE(host, nullptr) << table.host;
    if (host == nullptr) continue;
    const QVariantMap hostPages = host->property(table.property).toMap();
    for (int i = 0; i < table.values.keyCount(); ++i) {
      name(hostPages.value(QString::number(table.values.value(i))).toString(),
           QString(table.namedBy) + table.values.key(i));
    }
  }
  if (QQuickItem* host = desktop::testing::findItem(window()->contentItem(), "overlayHost")) {
    name(host->property("notificationPage").toString(), QStringLiteral("notices"));
  }
  return pages;
}

// The inputs a page gets from its host, as the hosts put them together: the
// window's services, the open project, a sidebar controller, the map and the
// overlay controller (a dialog asked for without values).
QVariantMap hostInputs() {
  QVariantMap inputs = facade()->qmlServices()->pageInputs();
  QQuickItem* left = desktop::testing::findItem(window()->contentItem(), "leftSidebar");
  QQuickItem* map = desktop::testing::findItem(window()->contentItem(), "mapOverlay");
  Project* project = facade()->currentProject();
  inputs["project"] = QVariant::fromValue<QObject*>(project);
  inputs["sidebarController"] = left ? left->property("controller") : QVariant();
  inputs["map"] = map ? map->property("map") : QVariant();
  inputs["overlayController"] = QVariant::fromValue<QObject*>(facade()->overlayController());
  // Every host sizes what it shows: a sidebar's width, the window's height.
  inputs["width"] = 360;
  inputs["height"] = 600;
  return inputs;
}

// ---------------------------------------------------------------------------
// The journey.

class FirstJourney : public presentation::testing::JourneyTest {};

TEST_F(FirstJourney, a1_signsIn) { presentation::testing::signIn(journey()); }

TEST_F(FirstJourney, a1a_theSurveysCardShowsItsSnapshot) {
  Journey& j = journey();
  QQuickItem* card = j.named("projectCard_" + surveyId());
  ASSERT_NE(card, nullptr);
  QQuickItem* picture = desktop::testing::findShownNamed(card, "cardSnapshot");
  ASSERT_NE(picture, nullptr) << "no snapshot on the card";
  ASSERT_TRUE(waitUntil([picture] { return picture->property("status").toInt() == 1; }, 5000))
      << "the snapshot is not read";  // Image.Ready
  const QImage shot(j.step("snapshot-on-card"));
  EXPECT_GT(coloursIn(shot, picture), 20) << "the snapshot is not drawn";
  // The card without a snapshot shows none.
  QQuickItem* other = j.named("projectCard_" + secondProjectId());
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(desktop::testing::findShownNamed(other, "cardSnapshot"), nullptr);
}

// Renames through the dialog that shows: a name with a path separator is
// not offered, the new one is, and the start page shows it at once.
void renameInTheDialog(Journey& j, const QString& newName) {
  ASSERT_TRUE(j.waitForNamed("projectNameField")) << "no rename dialog";
  const auto replaceName = [&j](const QString& name) -> ::testing::AssertionResult {
    if (j.enterText("projectNameField", name)) return ::testing::AssertionSuccess();
    QQuickItem* focused = j.window()->activeFocusItem();
    return ::testing::AssertionFailure()
           << "the field shows \"" << j.shownText("projectNameField").toStdString()
           << "\", the focus is on "
           << (focused != nullptr ? focused->metaObject()->className() : "nothing") << " \""
           << (focused != nullptr ? focused->objectName().toStdString() : std::string()) << "\"";
  };
  // Neither a path, the parent folder's name nor an empty name is offered.
  for (const QString& refused : {QStringLiteral("a/b"), QStringLiteral(".."), QString()}) {
    SCOPED_TRACE(refused.toStdString());
    if (refused.isEmpty()) {
      ASSERT_TRUE(j.typeInto("projectNameField", QString()));
      QTest::keyClick(j.window(), Qt::Key_Delete);
      ASSERT_TRUE(waitUntil([&] {
        return j.named("projectNameField")->property("text").toString().isEmpty();
      }, 5000));
    } else {
      ASSERT_TRUE(replaceName(refused));
    }
    EXPECT_FALSE(j.named("renameProjectOkButton")->isEnabled());
  }
  ASSERT_TRUE(replaceName(newName));
  j.step("rename-dialog");
  ASSERT_TRUE(j.named("renameProjectOkButton")->isEnabled());
  ASSERT_TRUE(j.clickNamed("renameProjectOkButton"));
  ASSERT_TRUE(waitUntil([&] { return j.named("projectNameField") == nullptr; }, 5000));
}

TEST_F(FirstJourney, a1b_aProjectIsRenamedFromItsCardsMenu) {
  Journey& j = journey();
  QQuickItem* card = j.named("projectCard_" + secondProjectId());
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::findShownNamed(card, "cardMenuButton")));
  ASSERT_TRUE(j.waitForNamed("renameProjectItem"));
  j.step("card-menu");
  ASSERT_TRUE(j.clickNamed("renameProjectItem"));
  renameInTheDialog(j, kSecondProjectRenamed);
  ASSERT_TRUE(j.waitForText(kSecondProjectRenamed, 5000));
  EXPECT_EQ(j.showing(kSecondProjectName), nullptr);
  EXPECT_NE(j.showing(kSurveyName), nullptr);
  j.step("renamed-on-card");
}

TEST_F(FirstJourney, a1c_aProjectIsDeletedFromItsCardAfterTheQuestion) {
  Journey& j = journey();
  QQuickItem* card = j.named("projectCard_" + secondProjectId());
  ASSERT_NE(card, nullptr);
  const auto openMenuByRightClick = [&] {
    QTest::mouseClick(j.window(), Qt::RightButton, Qt::NoModifier,
                      card->mapToScene(QPointF(card->width() / 2, card->height() / 3)).toPoint());
    return j.waitForNamed("deleteProjectItem") && j.clickNamed("deleteProjectItem") &&
           j.waitForNamed("notificationButtons");
  };
  ASSERT_TRUE(openMenuByRightClick()) << "no question";
  j.step("delete-question");
  // "No" keeps it.
  ASSERT_TRUE(j.clickText(QStringLiteral("No")));
  ASSERT_TRUE(waitUntil([&] { return j.named("notificationButtons") == nullptr; }, 5000));
  ASSERT_NE(j.named("projectCard_" + secondProjectId()), nullptr);

  ASSERT_TRUE(openMenuByRightClick());
  ASSERT_TRUE(j.clickText(QStringLiteral("Yes")));
  ASSERT_TRUE(
      waitUntil([&] { return j.named("projectCard_" + secondProjectId()) == nullptr; }, 5000));
  EXPECT_EQ(j.showing(kSecondProjectRenamed), nullptr);
  EXPECT_NE(j.named("projectCard_" + surveyId()), nullptr);
  EXPECT_TRUE(noticeTitle().isEmpty())
      << noticeTitle().toStdString();
  j.step("deleted");
}

TEST_F(FirstJourney, a2_opensTheSurvey) { presentation::testing::openSurvey(journey()); }

TEST_F(FirstJourney, a3_everyNamedPageLoadsWithItsHostsInputs) {
  ASSERT_NE(facade()->currentProject(), nullptr);
  const QVariantMap inputs = hostInputs();
  QQmlEngine* engine = presentation::testing::application()->qmlEngine();
  int loaded = 0;
  for (const auto& [path, namedBy] : namedPages()) {
    SCOPED_TRACE((path + " (" + namedBy + ")").toStdString());
    const bool exists = QFile::exists(":" + QUrl(path).path());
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
  if (!overlayHost->property("page").toString().isEmpty()) {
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
  ASSERT_TRUE(waitUntil([&] {
    QQuickItem* result = j.named("measurementResult");
    return result != nullptr && result->property("text").toString().startsWith("Distance: ");
  }, 5000)) << j.named("measurementResult")->property("text").toString().toStdString();
  j.step("measured");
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
  for (const QString& tool : {QStringLiteral("Export"), QStringLiteral("Indices"),
                              QStringLiteral("Compare"), QStringLiteral("Measure"),
                              kAgriculture ? QStringLiteral("Annotate") : QStringLiteral("Mark")}) {
    SCOPED_TRACE(tool.toStdString());
    ASSERT_TRUE(j.clickText(tool)) << "no shown button";
    ASSERT_TRUE(waitUntil([] { return state() != "DEFAULT"; }, 5000)) << "the mode did not change";
    QTest::qWait(300);
    expectPagesShown(j, tool.toLower());
    if (tool == "Measure") measureADistance(j);
    // Custom formulas are the agriculture edition's.
    if (tool == "Indices") {
      EXPECT_EQ(j.named("customIndexButton") != nullptr, kAgriculture);
    }
    presentation::testing::leaveTheMode(j);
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
    ASSERT_TRUE(j.clickNamed(entry));
    ASSERT_TRUE(waitUntil([&] { return j.named("exportMenu") == nullptr; }, 5000))
        << "the menu stays";
    QTest::qWait(300);
    expectPagesShown(j, entry);
    if (entry == "exportMenuPdf") {
      // The emergency-response panel offers "Include elevation"; the
      // agriculture one lists every layer to check.
      QQuickItem* elevation =
          kAgriculture ? j.showing(kElevationName) : j.named("includeElevation");
      ASSERT_NE(elevation, nullptr);
      EXPECT_TRUE(elevation->isEnabled()) << "the survey has an elevation model";
    }
    if (entry == "exportMenuShare") {
      // Signed in and the cloud reachable: the upload text, no offline warning.
      EXPECT_TRUE(waitUntil([&] { return j.named("onlineText") != nullptr; }, 5000));
      EXPECT_EQ(j.named("offlineWarning"), nullptr);
      EXPECT_TRUE(j.named("visualBox") && j.named("visualBox")->isEnabled());
    }
    presentation::testing::leaveTheMode(j);
  }
}

TEST_F(FirstJourney, a6b_theOpenProjectIsRenamedFromItsMenu) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("projectMenuButton"));
  ASSERT_TRUE(j.waitForNamed("renameOpenProjectItem"));
  EXPECT_NE(j.named("deleteOpenProjectItem"), nullptr);
  j.step("project-menu");
  ASSERT_TRUE(j.clickNamed("renameOpenProjectItem"));
  renameInTheDialog(j, kSurveyRenamed);
  ASSERT_TRUE(waitUntil([&] {
    QQuickItem* name = j.named("projectName");
    return name != nullptr && name->property("text").toString() == kSurveyRenamed;
  }, 5000));
  j.step("project-renamed");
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

// An orthomosaic GeoTIFF outside the storage folder, made on first use.
QString orthomosaicToImport() {
  static QTemporaryDir folder;
  static const QString path = [] {
    const QString made =
        QString::fromStdString(core::testing::brightonOrthomosaic(folder.path().toStdString()));
    return !made.isEmpty() && presentation::testing::maskWhiteCollar(made) ? made : QString();
  }();
  return path;
}

// The rasters the Data folder holds beyond `before`, by their band count.
std::map<int, QString> newRastersByBands(const QStringList& before) {
  std::map<int, QString> rasters;
  const QDir data(presentation::testing::applicationFolders().dataFolder());
  for (const QString& name : data.entryList({QStringLiteral("*.tif")}, QDir::Files)) {
    if (before.contains(name)) continue;
    const std::string path = data.filePath(name).toStdString();
    rasters[static_cast<int>(quarn::imageio::testing::gdalRasterFacts(path).bandTypes.size())] =
        data.filePath(name);
  }
  return rasters;
}

// The window's orthomosaic (four bands) and elevation model (one) are, pixel
// for pixel and on the same grid, the maps map_from_images makes of the same
// images with the window's defaults where they differ from the program's.
void expectTheMapsOfMapFromImages(const QStringList& before) {
  using quarn::imageio::testing::gdalChecksums;
  using quarn::imageio::testing::gdalRasterFacts;
  const std::map<int, QString> window = newRastersByBands(before);
  ASSERT_EQ(window.size(), 2U) << "the run's rasters: " << window.size();
  QTemporaryDir output;
  ASSERT_TRUE(output.isValid());
  const QString configuration =
      presentation::testing::mapFromImagesAsTheWindow(output.path(), kAgriculture);
  ASSERT_FALSE(configuration.isEmpty());
  const quarn::testing::ProgramResult peer = quarn::testing::runProgram(
      {QUARN_MAP_FROM_IMAGES_PROGRAM, presentation::testing::flightImages().toStdString(),
       output.filePath(QStringLiteral("maps")).toStdString(), "--config",
       configuration.toStdString(), "--overwrite"});
  ASSERT_TRUE(peer.succeeded()) << "map_from_images ended with " << peer.exitStatus;
  for (const auto& [bands, name] :
       {std::pair{4, "orthomosaic.tif"}, std::pair{1, "elevation.tif"}}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(window.count(bands), 1U);
    const std::string ours = window.at(bands).toStdString();
    const std::string theirs =
        output.filePath(QStringLiteral("maps/") + QString::fromLatin1(name)).toStdString();
    EXPECT_EQ(gdalRasterFacts(ours), gdalRasterFacts(theirs));
    EXPECT_EQ(gdalChecksums(ours), gdalChecksums(theirs));
  }
}

// The flight's folder, chosen in the file chooser; the scan ends in its
// summary.
void importTheFlightFolder(Journey& j) {
  ASSERT_NO_FATAL_FAILURE(
      chooseInTheFileChooser(j, QStringLiteral("importFolderButton"), presentation::testing::flightImages()));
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
  ASSERT_NO_FATAL_FAILURE(presentation::testing::startTheRun(j));
  ASSERT_TRUE(j.waitForNamed("progressBar"))
      << state().toStdString() << ", notice \"" << noticeTitle().toStdString() << "\"";
  EXPECT_TRUE(facade()->currentProject()->isProcessing());
  j.step("processing");
}

// The name of the project made from the flight's images.
QString& processedProjectName() {
  static QString name;
  return name;
}

TEST_F(FirstJourney, a8_createsAProjectFromTheFlightsImages) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(backToTheStartPage(j));
  ASSERT_NO_FATAL_FAILURE(createAProject(j));
  const QStringList before = dataFiles();
  const int fallBacksBefore = presentation::testing::cpuFallBacksInTheLogs();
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
  ASSERT_NO_FATAL_FAILURE(presentation::testing::answerTheCpuFallbackNotice(j, fallBacksBefore));
  EXPECT_EQ(noticeTitle(), QString());
  Project* project = facade()->currentProject();
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->numLayers(), 2) << state().toStdString();
  processedProjectName() = project->projectName();
  j.step("processed");
  EXPECT_NO_FATAL_FAILURE(expectTheMapsOfMapFromImages(before));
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

// The capture times the flight's images carry, in the cameras' own clock:
// the first and the last.
std::pair<QDateTime, QDateTime> captureSpan() {
  QDateTime first;
  QDateTime last;
  for (const QFileInfo& image :
       QDir(presentation::testing::flightImages()).entryInfoList({"*.JPG", "*.jpg"}, QDir::Files)) {
    const auto read = quarn::testing::runProgram(
        {"exiv2", "-q", "-K", "Exif.Photo.DateTimeOriginal", "-Pv", image.filePath().toStdString()},
        true);
    const QDateTime taken = QDateTime::fromString(QString::fromStdString(read.output).trimmed(),
                                                  QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!taken.isValid()) continue;
    if (!first.isValid() || taken < first) first = taken;
    if (!last.isValid() || taken > last) last = taken;
  }
  return {first, last};
}

// The processed project's report gives its acquisition as the span of the
// images' capture times, read back from the PDF with pdftotext.
TEST_F(FirstJourney, a8b_theReportGivesTheImagesCaptureTimes) {
  Journey& j = journey();
  const auto [first, last] = captureSpan();
  ASSERT_TRUE(first.isValid() && last.isValid()) << "no capture times in the flight's images";
  // The Escape that closed the layer list went on to the start page: the
  // processed project is opened again from its card.
  ASSERT_FALSE(processedProjectName().isEmpty());
  if (facade()->currentProject() == nullptr) {
    ASSERT_NO_FATAL_FAILURE(presentation::testing::openSurvey(j, processedProjectName()));
  }
  ASSERT_NO_FATAL_FAILURE(presentation::testing::openTheExportMenu(j));
  ASSERT_TRUE(j.waitForSettled("exportMenuPdf", 5000));
  ASSERT_TRUE(j.clickNamed("exportMenuPdf"));
  ASSERT_TRUE(j.waitForNamed("exportPdfOptions"));
  QQuickItem* exportButton = j.named("pdfExport");
  ASSERT_NE(exportButton, nullptr);
  // The agriculture report lists the layers to check; one is enough.
  if (!exportButton->isEnabled()) {
    ASSERT_TRUE(j.clickText(QStringLiteral("Orthomosaic")));
  }
  ASSERT_TRUE(waitUntil([&] { return exportButton->isEnabled(); }, 5000));
  j.step("report-options");
  static QTemporaryDir reports;
  const QString pdf = reports.filePath(QStringLiteral("processed.pdf"));
  ASSERT_NO_FATAL_FAILURE(chooseInTheFileChooser(j, QStringLiteral("pdfExport"), pdf));
  ASSERT_TRUE(presentation::testing::waitForTheExport(pdf, 120000)) << "the report did not end";
  ASSERT_NO_FATAL_FAILURE(
      presentation::testing::closeTheExportFinishedNotice(j, reports.path()));
  const auto text =
      quarn::testing::runProgram({"pdftotext", "-layout", pdf.toStdString(), "-"}, true);
  ASSERT_TRUE(text.succeeded());
  const QString report = QString::fromStdString(text.output);
  // The cameras' clock, named by no zone: their day, the first capture's
  // time and, after a dash, the last one's, each to the second the
  // processing's middle-and-span arithmetic allows.
  const QLocale locale;
  const QString day = locale.toString(first.date(), locale.dateFormat(QLocale::ShortFormat));
  const QRegularExpressionMatch span =
      QRegularExpression(QRegularExpression::escape(day) +
                         QStringLiteral(" (\\S+(?: [AP]M)?) – (\\S+(?: [AP]M)?)"))
          .match(report);
  ASSERT_TRUE(span.hasMatch()) << report.toStdString();
  QString timeFormat = locale.timeFormat(QLocale::LongFormat);
  timeFormat.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
  const QTime from = QTime::fromString(span.captured(1), timeFormat.trimmed());
  const QTime to = QTime::fromString(span.captured(2), timeFormat.trimmed());
  ASSERT_TRUE(from.isValid() && to.isValid()) << span.captured(0).toStdString();
  // Within the flight's captures (the run may leave an image out), a span.
  EXPECT_GE(first.time().secsTo(from), -1) << span.captured(0).toStdString();
  EXPECT_LE(to.secsTo(last.time()), 1)
      << span.captured(0).toStdString() << " vs " << last.toString().toStdString();
  EXPECT_LT(from, to);
  EXPECT_FALSE(report.contains(QStringLiteral("Information not available")));
  presentation::testing::leaveTheMode(j);
}

// A second run, cancelled while it runs: it waits for the answer to the
// cancel question, then the project stays without layers and the Data
// folder holds what it held before.
TEST_F(FirstJourney, a9_aCancelledRunLeavesTheProjectAsItWas) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(backToTheStartPage(j));
  ASSERT_NO_FATAL_FAILURE(createAProject(j));
  const QStringList before = dataFiles();
  ASSERT_NO_FATAL_FAILURE(importTheFlightFolder(j));
  ASSERT_NO_FATAL_FAILURE(startProcessing(j));
  ASSERT_TRUE(j.clickNamed("cancelButton"));
  ASSERT_TRUE(j.waitForNamed("notificationButton0")) << "no question";
  // The run waits at its next check point for the answer: it cannot end
  // under the question, and the answer lands on the question.
  ASSERT_TRUE(waitUntil([] { return facade()->progress().heldWork() > 0; }, 60000))
      << "the run goes on under the question";
  EXPECT_TRUE(facade()->currentProject()->isProcessing());
  EXPECT_EQ(noticeTitle(), QStringLiteral("Confirm to cancel processing"));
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
      chooseInTheFileChooser(j, QStringLiteral("importOrthomosaicButton"), orthomosaicToImport()));
  ASSERT_TRUE(waitUntil([] { return facade()->currentProject()->numLayers() == 1; }, 60000))
      << state().toStdString() << ", notice \"" << noticeTitle().toStdString() << "\"";
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  j.step("orthomosaic-imported");
}

TEST_F(FirstJourney, b1_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "first", kAgriculture);
}
