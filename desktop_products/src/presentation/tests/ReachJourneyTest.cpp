// Every page, sidebar, pop-up and dialog of one edition, in English, then in
// German, then in Russian with imperial units, through its real window, in
// process, on the journey programs' set-up (JourneyApplication.h) with nine index layers
// more in the survey (eleven in all). At each stop the window is looked at
// as laid out at the smallest size the application allows (1024 x 640) and
// at full HD (1920 x 1080), and kept as a picture at both: a control that
// lies outside the window (after scrolling what scrolls) or under another
// control, an elided text, a text that spills out of its frame and a list
// taller than its view without a scroll bar are faults (LayoutChecking.h).
//
// The stops: the login and localization pages (English only); the start
// page, its sort menu, help and settings with each settings page, a card's
// menu and the rename dialog; in the survey its toolbar, project menu,
// delete question, layers pop-up, each tool's pages (a measured distance
// and area among them), the layer settings' tabs and every export page with
// the layer export's settings and the share history; a new project's import
// page, its scanned flight's summary and processing options and the
// question on leaving it. The rename dialog, the delete question and the
// processing options dim the page alike. Only the controls shown are worked,
// by name, so that the same steps serve every language.
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>

#include <gdal.h>

#include <iostream>
#include <map>
#include <utility>
#include <vector>

#include "domain/core/entities/Project.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "presentation/tests/InProcessApplication.h"
#include "presentation/tests/JourneyApplication.h"
#include "testing/LayoutChecking.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::facade;
using presentation::testing::journey;
using presentation::testing::noticeTitle;
using presentation::testing::state;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;
const QSize kSmallest(1024, 640);
const QSize kLargest(1920, 1080);
const QStringList kExtraIndices = {"NDRE", "GNDVI", "BNDVI", "VARI", "TGI",
                                   "LCI",  "MCARI", "SIPI2", "NDVI"};

struct Language {
  const char* code;
  const char* shownAs;  // in the language box
};
const Language kEnglish{"en", "English"};
const Language kGerman{"de", "Deutsch"};
const Language kRussian{"ru", "русский"};

// The language the pictures are named by.
QString& language() {
  static QString shown = QString::fromLatin1(kEnglish.code);
  return shown;
}

int& looks() {
  static int count = 0;
  return count;
}

desktop::testing::LayoutOptions layoutOptions() {
  desktop::testing::LayoutOptions options;
  // The project's name and the storage folder's path are the user's own,
  // and as long as the user made them; the name's tool tip shows it whole.
  options.mayElide = QStringList{QStringLiteral("projectName"), QStringLiteral("storageFolderPath"),
                                 QStringLiteral("cameraParametersFilePath")};
  options.covers = QStringList{QStringLiteral("noticeLayer"), QStringLiteral("dialogLayer")};
  return options;
}

// The colour laid over the page under what asks for an answer: a notice's
// or an item dialog's layer, or the dim under a modal pop-up; invalid when
// none is shown.
QColor dimColour(Journey& j) {
  for (const char* layer : {"noticeLayer", "dialogLayer"}) {
    if (QQuickItem* shown = j.named(QString::fromLatin1(layer))) {
      return shown->property("color").value<QColor>();
    }
  }
  const QList<QQuickItem*> popups = desktop::testing::openPopupItems(j.window());
  for (QQuickItem* child : j.root()->childItems()) {
    if (!child->inherits("QQuickOverlay")) continue;
    for (QQuickItem* dim : child->childItems()) {
      if (dim->isVisible() && !popups.contains(dim) && dim->property("color").isValid()) {
        return dim->property("color").value<QColor>();
      }
    }
  }
  return {};
}

// The dims seen under each answer asked for, by what asked.
std::map<QString, QColor>& dims() {
  static std::map<QString, QColor> seen;
  return seen;
}

// Every answer asked for dims the page alike.
void expectOneDim() {
  ASSERT_FALSE(dims().empty());
  const QColor first = dims().begin()->second;
  for (const auto& [asker, colour] : dims()) {
    EXPECT_TRUE(colour.isValid()) << asker.toStdString() << " dims nothing";
    EXPECT_EQ(colour.name(QColor::HexArgb), first.name(QColor::HexArgb))
        << asker.toStdString() << " dims unlike " << dims().begin()->first.toStdString();
  }
}

// The stop `what` looked at and kept as a picture at both sizes.
void look(Journey& j, const QString& what) {
  for (const QSize size : {kSmallest, kLargest}) {
    ASSERT_NO_FATAL_FAILURE(presentation::testing::resizeTheWindow(j, size));
    const QString step =
        QStringLiteral("%1-%2-%3x%4").arg(language(), what).arg(size.width()).arg(size.height());
    j.step(step);
    ++looks();
    const QStringList faults = desktop::testing::windowLayoutFaults(j.window(), layoutOptions());
    EXPECT_TRUE(faults.isEmpty()) << step.toStdString() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
  }
  presentation::testing::resizeTheWindow(j, kSmallest);
}

// The last of the shown notice's buttons, which answers yes.
QString affirmativeButton(Journey& j) {
  QString last;
  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("notificationButton%1").arg(i);
    if (j.named(name) != nullptr) last = name;
  }
  return last;
}

// Clicks on the map's measuring area at the shares of its size given.
void clickOnTheMap(Journey& j, const QList<QPointF>& shares) {
  QQuickItem* area = j.named(QStringLiteral("measurementArea"));
  ASSERT_NE(area, nullptr);
  for (const QPointF share : shares) {
    ASSERT_TRUE(desktop::testing::clickOn(
        area, QPointF(area->width() * share.x(), area->height() * share.y())));
    QTest::qWait(200);
  }
}

// Clicks the figure's corners at the shares of the map's size given and,
// once the readout gives a figure, looks at it as `what`.
void measure(Journey& j, const QList<QPointF>& corners, const QString& what) {
  ASSERT_NO_FATAL_FAILURE(clickOnTheMap(j, corners));
  ASSERT_TRUE(waitUntil(
      [&] {
        QQuickItem* figure = j.named(QStringLiteral("measurementResult"));
        return figure != nullptr &&
               figure->property("text").toString().contains(QRegularExpression("\\d"));
      },
      5000));
  look(j, what);
}

// Measures a distance and then an area, looking at each readout.
void measureBoth(Journey& j) {
  ASSERT_NO_FATAL_FAILURE(measure(j, {{0.4, 0.5}, {0.6, 0.5}}, "measured-distance"));
  ASSERT_TRUE(j.clickNamed(QStringLiteral("measureAreaTool")));
  ASSERT_NO_FATAL_FAILURE(measure(j, {{0.4, 0.4}, {0.6, 0.4}, {0.5, 0.6}}, "measured-area"));
}

// The start page, its sort menu, help, settings with each of its pages, a
// card's menu, the rename dialog and the card's project page.
void startPage(Journey& j) {
  ASSERT_TRUE(j.waitForNamed("dashboardPage"));
  look(j, "start-page");
  ASSERT_TRUE(j.clickNamed("sortMenu"));
  QTest::qWait(300);
  look(j, "sort-menu");
  j.press(Qt::Key_Escape);
  QTest::qWait(300);

  ASSERT_TRUE(j.clickNamed("helpButton"));
  ASSERT_TRUE(j.waitForNamed("helpPage", 5000));
  look(j, "help");
  ASSERT_TRUE(j.clickNamed("settingsButton"));
  ASSERT_TRUE(j.waitForNamed("settingsPage", 5000));
  look(j, "settings");
  for (const char* entry : {"languageAndRegionEntry", "unitsEntry", "dataStorageFolderEntry",
                            "customPdfReportEntry", "acknowledgementsEntry"}) {
    SCOPED_TRACE(entry);
    ASSERT_TRUE(j.clickNamed(entry));
    ASSERT_TRUE(j.waitForNamed("subPageBackButton", 5000));
    QTest::qWait(300);
    look(j, QString::fromLatin1(entry).chopped(5));
    ASSERT_TRUE(j.clickNamed("subPageBackButton"));
    ASSERT_TRUE(j.waitForNamed("settingsPage", 5000));
  }
  ASSERT_TRUE(j.clickNamed("settingsButton"));
  ASSERT_TRUE(waitUntil([&] { return j.named("settingsPage") == nullptr; }, 5000));

  QQuickItem* card = j.named("projectCard_" + presentation::testing::surveyId());
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::findShownNamed(card, "cardMenuButton")));
  ASSERT_TRUE(j.waitForSettled("renameProjectItem"));
  look(j, "card-menu");
  ASSERT_TRUE(j.clickNamed("renameProjectItem"));
  ASSERT_TRUE(j.waitForSettled("projectNameField"));
  look(j, "rename-dialog");
  dims()["the rename dialog"] = dimColour(j);
  ASSERT_TRUE(j.clickNamed("renameProjectCancelButton"));
  ASSERT_TRUE(waitUntil([&] { return j.named("projectNameField") == nullptr; }, 5000));
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::findShownNamed(card, "cardMenuButton")));
  ASSERT_TRUE(j.clickNamed("projectPageItem"));
  ASSERT_TRUE(j.waitForSettled("exportProjectEntry"));
  look(j, "project-page");
  ASSERT_TRUE(j.clickNamed("projectPageCloseButton"));
  ASSERT_TRUE(waitUntil([&] { return j.named("projectPage") == nullptr; }, 5000));

  if (!kAgriculture) {
    ASSERT_TRUE(j.clickNamed("newMapButton"));
    ASSERT_TRUE(j.waitForSettled("createFirstProjectButton"));
    look(j, "getting-started");
    ASSERT_TRUE(j.clickNamed("closeGettingStartedButton"));
    ASSERT_TRUE(j.waitForNamed("dashboardPage"));
  }
}

// The open survey's toolbar, menu, delete question and layers pop-up.
void surveyToolbar(Journey& j) {
  look(j, "project");
  ASSERT_TRUE(j.clickNamed("projectMenuButton"));
  ASSERT_TRUE(j.waitForSettled("deleteOpenProjectItem"));
  look(j, "project-menu");
  ASSERT_TRUE(j.clickNamed("deleteOpenProjectItem"));
  ASSERT_TRUE(j.waitForSettled("notificationButton0"));
  look(j, "delete-question");
  dims()["the delete question"] = dimColour(j);
  ASSERT_TRUE(j.clickNamed("notificationButton0"));  // no
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
  ASSERT_NE(facade()->currentProject(), nullptr);

  ASSERT_TRUE(j.clickNamed("layersButton"));
  ASSERT_TRUE(j.waitForSettled("layerList"));
  look(j, "layers");
  j.press(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return j.named("layerList") == nullptr; }, 5000));
}

// The import page of the open survey. It is the emergency-response
// edition's home of a project: leaving it leaves the project, which is
// opened again.
void importPage(Journey& j) {
  ASSERT_TRUE(j.clickNamed("importButton"));
  ASSERT_TRUE(waitUntil([] { return state() == "IMPORT"; }, 5000)) << state().toStdString();
  QTest::qWait(400);
  look(j, "import");
  j.press(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([] { return state() == "DEFAULT" || state() == "no project"; }, 5000))
      << state().toStdString();
  if (state() == "no project") {
    ASSERT_NO_FATAL_FAILURE(presentation::testing::openSurvey(j));
  }
}

// Each tool's mode with its pages and map overlay.
void tools(Journey& j) {
  ASSERT_NO_FATAL_FAILURE(importPage(j));
  QStringList names = {"indicesButton", "compareButton", "measureButton", "annotateButton"};
  if (kAgriculture)
    names << "boundariesButton"
          << "zonesButton";
  for (const QString& tool : names) {
    SCOPED_TRACE(tool.toStdString());
    ASSERT_TRUE(j.clickNamed(tool)) << "no shown button";
    ASSERT_TRUE(waitUntil([] { return state() != "DEFAULT"; }, 5000)) << "the mode did not change";
    QTest::qWait(400);
    look(j, tool.chopped(6));
    if (tool == "measureButton") {
      ASSERT_NO_FATAL_FAILURE(measureBoth(j));
    }
    if (tool == "indicesButton" && kAgriculture) {
      ASSERT_TRUE(j.clickNamed("customIndexButton"));
      ASSERT_TRUE(j.waitForSettled("customIndexFormulaField"));
      look(j, "custom-index");
      ASSERT_TRUE(j.clickNamed("closeCustomIndexButton"));
    }
    ASSERT_NO_FATAL_FAILURE(presentation::testing::leaveTheMode(j));
  }
}

// The layer settings' tabs of the selected layer.
void layerSettings(Journey& j) {
  ASSERT_TRUE(j.clickNamed("layersButton"));
  ASSERT_TRUE(j.waitForSettled("layerList"));
  ASSERT_TRUE(j.clickText(presentation::testing::kOrthomosaicName));
  QTest::qWait(300);
  if (j.named("layerList") != nullptr) j.press(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return j.named("layerList") == nullptr; }, 5000));
  ASSERT_TRUE(waitUntil(
      [&] {
        QQuickItem* button = j.named("layerSettingsButton");
        return button != nullptr && button->isEnabled();
      },
      5000))
      << "no settings for the selected layer";
  if (j.named("layerSettingsTabs") == nullptr) {
    ASSERT_TRUE(j.clickNamed("layerSettingsButton"));
  }
  ASSERT_TRUE(j.waitForSettled("layerSettingsTabs"));
  for (const char* tab : {"visualTab", "infoTab", "annotateTab"}) {
    SCOPED_TRACE(tab);
    if (j.named(tab) == nullptr) continue;
    ASSERT_TRUE(j.clickNamed(tab));
    QTest::qWait(400);
    look(j, QString::fromLatin1(tab).chopped(3) + "-settings");
  }
  ASSERT_TRUE(j.clickNamed("layerSettingsButton"));
  ASSERT_TRUE(waitUntil([&] { return j.named("layerSettingsTabs") == nullptr; }, 5000));
}

// Opens the export menu's entry `entry`.
void openExport(Journey& j, const QString& entry) {
  if (j.named("exportMenu") == nullptr) {
    ASSERT_TRUE(j.clickNamed("exportButton"));
  }
  ASSERT_TRUE(j.waitForSettled(entry));
  ASSERT_TRUE(j.clickNamed(entry));
  ASSERT_TRUE(waitUntil([&] { return j.named("exportMenu") == nullptr; }, 5000));
  QTest::qWait(400);
}

// The export menu and every page it opens. Each page but the share page,
// which goes on to its history, is left by its header, back to the menu.
void exports(Journey& j) {
  ASSERT_TRUE(j.clickNamed("exportButton"));
  ASSERT_TRUE(j.waitForSettled("exportMenuLayers"));
  look(j, "export-menu");
  // Each entry with its page's way back.
  const std::vector<std::pair<QString, QString>> pages = {{"exportMenuLayers", "exportLayersBack"},
                                                          {"exportMenuCsv", "exportPageBack"},
                                                          {"exportMenuSnapshot", "exportPageBack"},
                                                          {"exportMenuPdf", "exportPageBack"}};
  for (const auto& [entry, back] : pages) {
    SCOPED_TRACE(entry.toStdString());
    ASSERT_NO_FATAL_FAILURE(openExport(j, entry));
    look(j, "export-" + entry.mid(10).toLower());
    if (entry == "exportMenuLayers") {
      ASSERT_TRUE(j.clickNamed("exportVisual"));
      ASSERT_TRUE(j.clickNamed("exportLayersContinue"));
      ASSERT_TRUE(j.waitForSettled("exportLayersExport"));
      look(j, "export-settings");
      j.press(Qt::Key_Escape);
      ASSERT_TRUE(waitUntil([&] { return j.named("exportLayersExport") == nullptr; }, 5000));
    }
    ASSERT_TRUE(j.clickNamed(back));
    ASSERT_TRUE(j.waitForSettled(entry)) << "no way back to the menu";
  }
  ASSERT_NO_FATAL_FAILURE(openExport(j, "exportMenuShare"));
  look(j, "export-share");
  ASSERT_TRUE(j.clickNamed("shareHistoryRow"));
  QTest::qWait(400);
  look(j, "share-history");
  ASSERT_NO_FATAL_FAILURE(presentation::testing::leaveTheMode(j));
}

// Back from the open project to the start page, answering yes to any
// question on the way.
void toTheStartPage(Journey& j, const QString& questionStep = {}) {
  ASSERT_TRUE(j.clickNamed("backButton"));
  if (waitUntil([&] { return j.named("notificationButton0") != nullptr; }, 3000)) {
    ASSERT_TRUE(j.waitForSettled("notificationButton0"));
    if (!questionStep.isEmpty()) look(j, questionStep);
    ASSERT_TRUE(j.clickNamed(affirmativeButton(j)));
  }
  ASSERT_TRUE(j.waitForNamed("dashboardPage"));
}

// A new project: its import page, the flight's folder scanned, the summary
// and the processing options, then left unprocessed.
void newProject(Journey& j) {
  if (kAgriculture) {
    ASSERT_TRUE(j.clickNamed("newProjectCard"));
  } else {
    ASSERT_TRUE(j.clickNamed("newMapButton"));
    ASSERT_TRUE(j.clickNamed("createFirstProjectButton"));
  }
  ASSERT_TRUE(j.waitForSettled("importImagesButton")) << state().toStdString();
  look(j, "import-page");
  const QString flight = presentation::testing::flightImages();
  ASSERT_FALSE(flight.isEmpty());
  ASSERT_NO_FATAL_FAILURE(presentation::testing::chooseInTheFileChooser(
      j, QStringLiteral("importFolderButton"), flight));
  ASSERT_TRUE(waitUntil(
      [&] {
        QQuickItem* start = j.named(QStringLiteral("startProcessingButton"));
        return start != nullptr && start->isEnabled();
      },
      60000))
      << state().toStdString() << ", notice \"" << noticeTitle().toStdString() << "\"";
  if (j.waitForSettled("processingSettingsDialog", 5000)) {
    look(j, "processing-options");
    dims()["the processing options"] = dimColour(j);
    ASSERT_TRUE(j.clickNamed("applyButton"));
    ASSERT_TRUE(waitUntil([&] { return j.named("processingSettingsDialog") == nullptr; }, 5000));
  }
  look(j, "scan-summary");
  // The summary's own button speaks the language chosen, as its texts do.
  if (language() != QLatin1String(kEnglish.code)) {
    QQuickItem* discard = j.named(QStringLiteral("discardScanButton"));
    ASSERT_NE(discard, nullptr);
    EXPECT_NE(discard->property("text").toString(), QStringLiteral("Discard images"));
  }
  ASSERT_NO_FATAL_FAILURE(toTheStartPage(j, "leaving-question"));
}

// The whole walk, from the start page back to it.
void everyPage(Journey& j) {
  ASSERT_NO_FATAL_FAILURE(startPage(j));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::openSurvey(j));
  ASSERT_NO_FATAL_FAILURE(surveyToolbar(j));
  ASSERT_NO_FATAL_FAILURE(tools(j));
  ASSERT_NO_FATAL_FAILURE(layerSettings(j));
  ASSERT_NO_FATAL_FAILURE(exports(j));
  ASSERT_NO_FATAL_FAILURE(toTheStartPage(j));
  ASSERT_NO_FATAL_FAILURE(newProject(j));
  expectOneDim();
}

// Chooses `to` on the settings' language page; the start page then speaks it.
void switchLanguage(Journey& j, const Language& to) {
  // Where an earlier language's walk stopped short.
  if (j.named("projectView") != nullptr) {
    while (j.named("notificationButton0") != nullptr) {
      ASSERT_TRUE(j.clickNamed("notificationButton0"));
    }
    for (int i = 0;
         i < 3 && (state() != "DEFAULT" || !desktop::testing::openPopupItems(j.window()).isEmpty());
         ++i) {
      j.press(Qt::Key_Escape);
      QTest::qWait(300);
    }
    ASSERT_NO_FATAL_FAILURE(toTheStartPage(j));
  }
  ASSERT_TRUE(j.clickNamed("settingsButton"));
  ASSERT_TRUE(j.waitForNamed("settingsPage", 5000));
  ASSERT_TRUE(j.clickNamed("languageAndRegionEntry"));
  ASSERT_TRUE(j.waitForNamed("languageBox", 5000));
  ASSERT_NO_FATAL_FAILURE(
      presentation::testing::chooseInTheBox(j, "languageBox", QString::fromUtf8(to.shownAs)));
  ASSERT_TRUE(j.clickNamed("subPageBackButton"));
  // The start page is made again in the new language, its sidebar closed.
  ASSERT_TRUE(waitUntil([&] { return j.named("subPageBackButton") == nullptr; }, 10000));
  QTest::qWait(500);
  if (j.named("settingsPage") != nullptr) {
    ASSERT_TRUE(j.clickNamed("settingsButton"));
  }
  ASSERT_TRUE(waitUntil(
      [&] { return j.named("settingsPage") == nullptr && j.named("dashboardPage"); }, 10000));
  language() = QString::fromLatin1(to.code);
}

// Chooses `system` (as the units box shows it) on the settings' units page
// and closes the settings.
void switchUnits(Journey& j, const QString& system) {
  ASSERT_TRUE(j.clickNamed("settingsButton"));
  ASSERT_TRUE(j.waitForNamed("settingsPage", 5000));
  ASSERT_TRUE(j.clickNamed("unitsEntry"));
  ASSERT_TRUE(j.waitForNamed("unitsBox", 5000));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::chooseInTheBox(j, "unitsBox", system));
  ASSERT_TRUE(j.clickNamed("subPageBackButton"));
  ASSERT_TRUE(j.waitForNamed("settingsPage", 5000));
  ASSERT_TRUE(j.clickNamed("settingsButton"));
  ASSERT_TRUE(waitUntil(
      [&] { return j.named("settingsPage") == nullptr && j.named("dashboardPage"); }, 10000));
}

class ReachJourney : public presentation::testing::JourneyTest {};

TEST_F(ReachJourney, a1_signsInWithEveryControlInReach) {
  Journey& j = journey();
  ASSERT_TRUE(j.waitForNamed("loginPage"));
  look(j, "login");
  presentation::testing::signIn(j, [&] { look(j, "localization"); });
}

TEST_F(ReachJourney, a2_everyEnglishPageIsReachedAndRead) { everyPage(journey()); }

TEST_F(ReachJourney, a3_everyGermanPageIsReachedAndRead) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(switchLanguage(j, kGerman));
  everyPage(j);
}

TEST_F(ReachJourney, a4_everyRussianPageIsReachedAndRead) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(switchLanguage(j, kRussian));
  // In imperial units, whose Russian texts are the longest ("дюйм/пкс").
  ASSERT_NO_FATAL_FAILURE(switchUnits(j, QString::fromUtf8("Имперская")));
  everyPage(j);
}

TEST_F(ReachJourney, a5_closingTheWindowQuits) {
  std::cout << looks() << " looks at the window, each kept as a picture" << std::endl;
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  // Eleven layers: the survey's two and nine index layers of one capture.
  for (const QString& name : kExtraIndices) {
    presentation::testing::addSurveyLayer(
        {name,
         application::ImageLayerType::INDEX,
         [name](const QString& data) {
           GDALAllRegister();  // made before the application sets up its libraries
           static const QString first =
               QString::fromStdString(core::testing::ndviLayer(data.toStdString()));
           const QString copy = QDir(data).filePath("index-" + name.toLower() + ".tif");
           return !first.isEmpty() && QFile::copy(first, copy) ? copy : QString();
         },
         {}});
  }
  return presentation::testing::runJourneyProgram(argc, argv, "reach", kAgriculture);
}
