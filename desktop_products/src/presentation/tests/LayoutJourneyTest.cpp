// One edition's pages at the smallest window the application allows
// (1024 x 640), at the journeys' own 1280 x 800 and at full HD
// (1920 x 1080), in English and then in German,
// through its real window, in process, on the journey programs' set-up
// (JourneyApplication.h): the login and localization pages, the start page
// with each menu of its sidebar, the open survey's toolbar (its name long,
// in German) and project menu, and every export page. Each is kept as a
// picture at each size for a person to look at; the checks are what a
// picture shows at a glance: the page's own controls lie inside the window,
// the toolbar's buttons do not run into each other and the snapshot page
// shows the size of its picture. Only the controls shown are worked.
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QQuickItem>

#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::choose;
using presentation::testing::journey;
using presentation::testing::state;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;
const QSize kSmallest(1024, 640);
const QSize kMiddle(1280, 800);
const QSize kLargest(1920, 1080);

// The language the pictures are named by.
QString& language() {
  static QString shown = QStringLiteral("en");
  return shown;
}

// The item's rectangle in the window.
QRectF inWindow(QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The shown item named `name` lies whole inside the window.
void expectInside(Journey& j, const QString& name) {
  QQuickItem* item = j.named(name);
  ASSERT_NE(item, nullptr) << name.toStdString() << " not shown";
  const QRectF window(0, 0, j.window()->width(), j.window()->height());
  EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inWindow(item)))
      << name.toStdString() << " reaches out of the " << j.window()->width() << " x "
      << j.window()->height() << " window";
}

// The step's picture at each size; `check`, when given, runs at each.
void atEachSize(Journey& j, const QString& what, const std::function<void()>& check = {}) {
  for (const QSize size : {kSmallest, kMiddle, kLargest}) {
    presentation::testing::resizeTheWindow(j, size);
    if (::testing::Test::HasFatalFailure()) return;
    j.step(QStringLiteral("%1-%2-%3x%4").arg(language(), what).arg(size.width()).arg(size.height()));
    if (check) check();
  }
  presentation::testing::resizeTheWindow(j, kSmallest);
}

// The start page and each menu of its sidebar.
void startPageAndMenus(Journey& j) {
  atEachSize(j, "start-page", [&] {
    if (!kAgriculture) expectInside(j, "newMapButton");
    expectInside(j, "settingsButton");
    expectInside(j, "helpButton");
    expectInside(j, "sortMenu");
  });
  ASSERT_TRUE(j.clickNamed("helpButton"));
  ASSERT_TRUE(j.waitForNamed("helpPage", 5000));
  atEachSize(j, "help");
  ASSERT_TRUE(j.clickNamed("settingsButton"));
  ASSERT_TRUE(j.waitForNamed("settingsPage", 5000));
  atEachSize(j, "settings", [&] { expectInside(j, "logoutButton"); });
  for (const char* entry : {"languageAndRegionEntry", "unitsEntry", "dataStorageFolderEntry",
                            "customPdfReportEntry", "acknowledgementsEntry"}) {
    SCOPED_TRACE(entry);
    ASSERT_TRUE(j.clickNamed(entry));
    ASSERT_TRUE(j.waitForNamed("subPageBackButton", 5000));
    QTest::qWait(300);
    atEachSize(j, QString::fromLatin1(entry).chopped(5), [&] {
      expectInside(j, "subPageBackButton");
      // The whole page, down to its last control, without scrolling.
      if (QString::fromLatin1(entry) == "customPdfReportEntry") expectInside(j, "addLogoButton");
    });
    ASSERT_TRUE(j.clickNamed("subPageBackButton"));
    ASSERT_TRUE(j.waitForNamed("settingsPage", 5000));
  }
}

// Renames the open project from its menu.
void renameOpenProject(Journey& j, const QString& name) {
  ASSERT_TRUE(j.clickNamed("projectMenuButton"));
  ASSERT_TRUE(j.waitForNamed("renameOpenProjectItem", 5000));
  ASSERT_TRUE(j.clickNamed("renameOpenProjectItem"));
  ASSERT_TRUE(j.waitForNamed("projectNameField", 5000));
  ASSERT_TRUE(j.enterText("projectNameField", name)) << j.shownText("projectNameField").toStdString();
  ASSERT_TRUE(j.clickNamed("renameProjectOkButton"));
  ASSERT_TRUE(waitUntil([&] {
    QQuickItem* title = j.named("projectName");
    return title != nullptr && title->property("text").toString() == name;
  }, 5000));
}

// The survey's toolbar (with the survey renamed to `longName` first, when
// given), project menu and export pages; back to the start page.
void projectPages(Journey& j, const QString& longName = {}) {
  presentation::testing::openSurvey(j);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  if (!longName.isEmpty()) renameOpenProject(j, longName);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const QStringList tools = {"backButton",    "projectName",    "projectMenuButton",
                             "importButton",  "exportButton",   "indicesButton",
                             "compareButton", "measureButton",  "annotateButton"};
  atEachSize(j, "project", [&] {
    QRectF previous;
    for (const QString& tool : tools) {
      expectInside(j, tool);
      QQuickItem* item = j.named(tool);
      if (item == nullptr) continue;
      const QRectF shown = inWindow(item);
      EXPECT_FALSE(previous.intersects(shown)) << tool.toStdString() << " overlaps its neighbour";
      // The title's row and the tools' row meet in the middle.
      previous = tool == "projectMenuButton" ? QRectF() : shown;
    }
  });
  ASSERT_TRUE(j.clickNamed("projectMenuButton"));
  ASSERT_TRUE(j.waitForNamed("closeProjectItem", 5000));
  atEachSize(j, "project-menu");
  j.press(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return j.named("closeProjectItem") == nullptr; }, 5000));

  for (const char* entry : {"exportMenuLayers", "exportMenuCsv", "exportMenuSnapshot",
                            "exportMenuPdf", "exportMenuShare"}) {
    SCOPED_TRACE(entry);
    ASSERT_TRUE(j.clickNamed("exportButton"));
    ASSERT_TRUE(j.waitForSettled(entry, 5000));
    if (QString::fromLatin1(entry) == "exportMenuLayers") atEachSize(j, "export-menu");
    ASSERT_TRUE(j.clickNamed(entry));
    ASSERT_TRUE(waitUntil([&] { return j.named("exportMenu") == nullptr; }, 5000));
    QTest::qWait(300);
    if (QString::fromLatin1(entry) == "exportMenuSnapshot") {
      EXPECT_TRUE(waitUntil([&] {
        QQuickItem* dimensions = j.named("snapshotDimensions");
        return dimensions != nullptr && !dimensions->property("text").toString().startsWith("-");
      }, 5000)) << "the snapshot's size is not worked out";
    }
    atEachSize(j, QString::fromLatin1(entry).mid(10).toLower());
    if (QString::fromLatin1(entry) == "exportMenuLayers") {
      ASSERT_TRUE(j.clickNamed("exportVisual"));
      ASSERT_TRUE(j.clickNamed("exportLayersContinue"));
      ASSERT_TRUE(j.waitForNamed("exportLayersExport", 5000));
      atEachSize(j, "export-settings", [&] { expectInside(j, "exportLayersExport"); });
      j.press(Qt::Key_Escape);
      ASSERT_TRUE(waitUntil([&] { return j.named("exportLayersExport") == nullptr; }, 5000));
    }
    for (int i = 0; i < 3 && state() != "DEFAULT"; ++i) {
      j.press(Qt::Key_Escape);
      waitUntil([] { return state() == "DEFAULT"; }, 3000);
    }
    ASSERT_EQ(state(), "DEFAULT");
  }
  ASSERT_TRUE(j.clickNamed("backButton"));
  if (waitUntil([&] { return j.named("notificationButton0") != nullptr; }, 3000)) {
    ASSERT_TRUE(j.clickNamed("notificationButton0"));
  }
  ASSERT_TRUE(j.waitForNamed("dashboardPage"));
}

class LayoutJourney : public presentation::testing::JourneyTest {};

TEST_F(LayoutJourney, a1_englishPagesFitEachSize) {
  Journey& j = journey();
  ASSERT_TRUE(j.waitForNamed("loginPage"));
  atEachSize(j, "login", [&] {
    expectInside(j, "emailField");
    expectInside(j, "loginButton");
  });
  presentation::testing::signIn(j, [&] {
    atEachSize(j, "localization", [&] { expectInside(j, "applyButton"); });
  });
  ASSERT_FALSE(HasFatalFailure());
  startPageAndMenus(j);
  ASSERT_FALSE(HasFatalFailure());
  projectPages(j);
}

TEST_F(LayoutJourney, a2_germanPagesFitEachSize) {
  Journey& j = journey();
  if (j.named("settingsPage") == nullptr) {
    ASSERT_TRUE(j.clickNamed("settingsButton"));
    ASSERT_TRUE(j.waitForNamed("settingsPage", 5000));
  }
  ASSERT_TRUE(j.clickNamed("languageAndRegionEntry"));
  ASSERT_TRUE(j.waitForNamed("languageBox", 5000));
  presentation::testing::chooseInTheBox(j, "languageBox", QStringLiteral("Deutsch"));
  ASSERT_FALSE(HasFatalFailure());
  language() = QStringLiteral("de");
  ASSERT_TRUE(j.clickNamed("subPageBackButton"));
  ASSERT_TRUE(j.waitForText(QStringLiteral("Einstellungen"), 5000));
  startPageAndMenus(j);
  ASSERT_FALSE(HasFatalFailure());
  // A name longer than the toolbar leaves room for beside the German tools.
  projectPages(j, QStringLiteral("Brighton beach survey of the north shore and the harbour"));
}

TEST_F(LayoutJourney, a3_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "layout", kAgriculture);
}
