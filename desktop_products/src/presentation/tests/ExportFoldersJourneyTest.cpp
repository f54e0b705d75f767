// One edition's export choosers through its real window, in process, on the
// journey programs' set-up (JourneyApplication.h): the survey's statistics
// are exported into a folder typed into the CSV page's chooser, the notice
// that ends the export names it and opens it, and the snapshot page's
// chooser then opens in that folder; the export menu's entries for the whole
// survey and for the logs copy the survey, its layers' files with it, and the
// logs into folders of their choosers, and so does the whole survey's entry
// of the start page's project page. The pages speak the edition's words, a
// layer whose file is gone says so in the layers pop-up and is deleted from
// there, and the statistics page of a project without layers says it has
// none.
// Only the controls shown are worked; the written files are looked at to say
// that the export ran.
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>

#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::facade;
using presentation::testing::journey;
using presentation::testing::noticeTitle;
using presentation::testing::state;
using presentation::testing::window;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;

// The folder the statistics go to, outside the storage folder.
const QString& statisticsFolder() {
  static QTemporaryDir folder;
  static const QString path = QDir(folder.path()).canonicalPath();
  return path;
}

// Opens the export page of the export menu's `entry`.
void openExportPage(Journey& j, const QString& entry) {
  ASSERT_TRUE(j.clickNamed("exportButton"));
  ASSERT_TRUE(j.clickNamed(entry));
  ASSERT_TRUE(waitUntil([&] { return j.named("exportMenu") == nullptr; }, 5000));
}

void leaveTheExportPage(Journey& j) {
  for (int i = 0; i < 3 && state() != "DEFAULT"; ++i) {
    j.press(Qt::Key_Escape);
    waitUntil([] { return state() == "DEFAULT"; }, 3000);
  }
  ASSERT_EQ(state(), "DEFAULT");
}

// The chooser that the click on `button` opened, and its path field, which
// shows the folder it is in.
struct Chooser {
  QQuickWindow* window = nullptr;
  QQuickItem* pathField = nullptr;
};
Chooser openChooser(Journey& j, const QString& button) {
  Chooser chooser;
  if (!j.clickNamed(button)) return chooser;
  chooser.window = desktop::testing::otherShownWindow(j.window());
  if (chooser.window == nullptr) return chooser;
  chooser.pathField = desktop::testing::findShown(
      chooser.window->contentItem(), [](QQuickItem* item) { return item->inherits("QQuickTextInput"); });
  return chooser;
}

// Presses `key` in the chooser until it has gone.
void closeChooser(const Chooser& chooser, Qt::Key key) {
  // The chooser goes with the press that accepts it: the release goes to it
  // only if it stays.
  const QPointer<QQuickWindow> shown(chooser.window);
  QTest::keyPress(chooser.window, key);
  if (shown) QTest::keyRelease(chooser.window, key);
  ASSERT_TRUE(waitUntil([shown] { return !shown || !shown->isVisible(); }, 5000))
      << "the chooser stays";
  // The keys go to the application's window again, as after a click on it.
  window()->requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
}

// Takes the desktop's requests to open files and folders.
class FileManager : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

class ExportFoldersJourney : public presentation::testing::JourneyTest {};

TEST_F(ExportFoldersJourney, a1_signInAndOpenTheSurvey) {
  Journey& j = journey();
  presentation::testing::signIn(j);
  ASSERT_FALSE(HasFatalFailure());
  presentation::testing::openSurvey(j);
}

TEST_F(ExportFoldersJourney, a2_statisticsGoWhereTheUserChose) {
  Journey& j = journey();
  ASSERT_FALSE(statisticsFolder().isEmpty());
  openExportPage(j, QStringLiteral("exportMenuCsv"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(j.waitForNamed("csvCheckAll", 5000));
  EXPECT_EQ(j.shownText("csvDescription"),
            kAgriculture ? QStringLiteral("Layer and annotation statistics of the checked layers, "
                                          "as CSV files.")
                         : QStringLiteral("Layer and marker statistics of the checked layers, "
                                          "as CSV files."));
  ASSERT_TRUE(j.clickNamed("csvCheckAll"));
  const Chooser chooser = openChooser(j, QStringLiteral("csvExport"));
  ASSERT_NE(chooser.window, nullptr) << "no file chooser shown";
  ASSERT_NE(chooser.pathField, nullptr);
  ASSERT_TRUE(desktop::testing::typeInto(chooser.pathField, statisticsFolder()));
  j.step("statistics-folder", chooser.window);
  closeChooser(chooser, Qt::Key_Return);
  ASSERT_FALSE(HasFatalFailure());
  // In a folder of the project's own there.
  EXPECT_TRUE(waitUntil([] {
    return QDirIterator(statisticsFolder(), {QStringLiteral("*.csv")}, QDir::Files,
                        QDirIterator::Subdirectories)
        .hasNext();
  }, 30000)) << "no statistics in " << statisticsFolder().toStdString();
  // The notice names the folder and offers to open it, here with a file
  // manager of the journey's own.
  ASSERT_TRUE(waitUntil([] { return noticeTitle() == QLatin1String("Export finished"); }, 30000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  EXPECT_TRUE(facade()->notificationWindowBackend()->message().contains(statisticsFolder()));
  j.step("statistics-exported");
  FileManager files;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &files, "open");
  ASSERT_TRUE(j.clickText(QStringLiteral("Open folder")));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(files.opened.size(), 1);
  EXPECT_TRUE(files.opened.front().toLocalFile().startsWith(statisticsFolder()))
      << files.opened.front().toString().toStdString();
  leaveTheExportPage(j);
}

TEST_F(ExportFoldersJourney, a3_theSnapshotChooserOpensInThatFolder) {
  Journey& j = journey();
  openExportPage(j, QStringLiteral("exportMenuSnapshot"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(j.waitForNamed("snapshotExport", 5000));
  EXPECT_EQ(j.shownText("snapshotMarkers"),
            kAgriculture ? QStringLiteral("Show annotations") : QStringLiteral("Show markers"));
  const Chooser chooser = openChooser(j, QStringLiteral("snapshotExport"));
  ASSERT_NE(chooser.window, nullptr) << "no file chooser shown";
  ASSERT_NE(chooser.pathField, nullptr);
  j.step("snapshot-chooser", chooser.window);
  EXPECT_EQ(QDir::cleanPath(chooser.pathField->property("text").toString()).toStdString(),
            statisticsFolder().toStdString());
  closeChooser(chooser, Qt::Key_Escape);
  ASSERT_FALSE(HasFatalFailure());
  leaveTheExportPage(j);
}

TEST_F(ExportFoldersJourney, a3b_theLayerBoxesNameTheKindsInTheEditionsWords) {
  Journey& j = journey();
  openExportPage(j, QStringLiteral("exportMenuLayers"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(j.waitForNamed("exportVisual", 5000));
  EXPECT_EQ(j.shownText("exportVisual"),
            kAgriculture ? QStringLiteral("Orthomosaic") : QStringLiteral("Visual"));
  EXPECT_EQ(j.shownText("exportElevation"),
            kAgriculture ? QStringLiteral("Surface Model") : QStringLiteral("Elevation"));
  j.step("layers");
  leaveTheExportPage(j);
}

// A folder of its own for each copy of the export menu, outside the storage
// folder.
QString copyFolder(const QString& what) {
  static QTemporaryDir folder;
  const QString path = QDir(QDir(folder.path()).canonicalPath()).filePath(what);
  return QDir().mkpath(path) ? path : QString();
}

// The shown entry `entry` copies into `folder`, typed into its chooser, and
// the notice that ends the copy names the folder.
void copyThroughTheChooser(Journey& j, const QString& entry, const QString& folder) {
  ASSERT_FALSE(folder.isEmpty());
  const Chooser chooser = openChooser(j, entry);
  ASSERT_NE(chooser.window, nullptr) << "no file chooser shown";
  ASSERT_NE(chooser.pathField, nullptr);
  ASSERT_TRUE(desktop::testing::typeInto(chooser.pathField, folder));
  j.step(entry + "-folder", chooser.window);
  closeChooser(chooser, Qt::Key_Return);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_TRUE(waitUntil([] { return noticeTitle() == QLatin1String("Export finished"); }, 60000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  EXPECT_TRUE(facade()->notificationWindowBackend()->message().contains(folder));
  j.step(entry + "-done");
  ASSERT_TRUE(j.clickText(QStringLiteral("Close")));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
}

// From the export menu, the entry `entry` copies into `folder`.
void copyFromTheExportMenu(Journey& j, const QString& entry, const QString& folder) {
  ASSERT_TRUE(j.clickNamed("exportButton"));
  ASSERT_TRUE(j.waitForNamed(entry, 5000)) << "the export menu offers no " << entry.toStdString();
  j.step(entry);
  copyThroughTheChooser(j, entry, folder);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  leaveTheExportPage(j);
}

// In a folder named after the survey: its project file and its layers'
// rasters in its Data folder.
void expectTheSurveyCopiedInto(const QString& folder) {
  const QDir copy(QDir(folder).filePath(presentation::testing::kSurveyName));
  EXPECT_FALSE(copy.entryList(QDir::Files).isEmpty())
      << "no project file in " << copy.path().toStdString();
  EXPECT_GE(QDir(copy.filePath(QStringLiteral("Data")))
                .entryList({QStringLiteral("*.tif")}, QDir::Files)
                .size(),
            2)
      << "the layers' rasters are not in " << copy.path().toStdString();
}

TEST_F(ExportFoldersJourney, a4_theWholeSurveyIsCopiedWhereTheUserChose) {
  Journey& j = journey();
  const QString folder = copyFolder(QStringLiteral("survey"));
  ASSERT_TRUE(j.clickNamed("exportButton"));
  ASSERT_TRUE(j.waitForNamed("exportProjectEntry", 5000)) << "the export menu offers no copy";
  EXPECT_EQ(j.shownText("exportProjectEntry"),
            kAgriculture ? QStringLiteral("Whole project") : QStringLiteral("Whole map"));
  leaveTheExportPage(j);
  copyFromTheExportMenu(j, QStringLiteral("exportProjectEntry"), folder);
  ASSERT_FALSE(HasFatalFailure());
  expectTheSurveyCopiedInto(folder);
}

TEST_F(ExportFoldersJourney, a5_theLogsAreCopiedWhereTheUserChose) {
  Journey& j = journey();
  const QString folder = copyFolder(QStringLiteral("logs"));
  copyFromTheExportMenu(j, QStringLiteral("exportLogsEntry"), folder);
  ASSERT_FALSE(HasFatalFailure());
  // In a folder named after the survey: the application's log at least.
  const QDir copy(QDir(folder).filePath(presentation::testing::kSurveyName));
  EXPECT_FALSE(copy.entryList({QStringLiteral("*.log")}, QDir::Files).isEmpty())
      << "no log in " << copy.path().toStdString();
}

TEST_F(ExportFoldersJourney, a6_theStartPageCopiesTheSurveyFromItsProjectPage) {
  Journey& j = journey();
  const QString folder = copyFolder(QStringLiteral("from-the-start-page"));
  presentation::testing::backToTheStartPage(j);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(j.waitForNamed("dashboardPage", 10000));
  QQuickItem* card = j.named("projectCard_" + presentation::testing::surveyId());
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::findShownNamed(card, "cardMenuButton")));
  ASSERT_TRUE(j.waitForNamed("projectPageItem", 5000));
  ASSERT_TRUE(j.clickNamed("projectPageItem"));
  // The sidebar shows the survey's page, with its copies; the start page stays.
  ASSERT_TRUE(j.waitForNamed("projectPage", 5000)) << "no project page shown";
  ASSERT_TRUE(j.waitForNamed("exportProjectEntry", 5000)) << "the project page offers no copy";
  EXPECT_NE(desktop::testing::findShown(j.named("projectPage"), [](QQuickItem* item) {
              return item->property("text").toString() == presentation::testing::kSurveyName;
            }),
            nullptr)
      << "the page does not name the survey";
  EXPECT_EQ(j.shownText("exportProjectEntry"),
            kAgriculture ? QStringLiteral("Whole project") : QStringLiteral("Whole map"));
  j.step("project-page");
  copyThroughTheChooser(j, QStringLiteral("exportProjectEntry"), folder);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(j.named("dashboardPage"), nullptr);
  expectTheSurveyCopiedInto(folder);
  ASSERT_TRUE(j.clickNamed("projectPageCloseButton"));
  EXPECT_TRUE(waitUntil([&] { return j.named("projectPage") == nullptr; }, 5000))
      << "the project page stays";
}

// The elevation model's file is gone when the survey opens again: its row
// in the layers pop-up takes no click, its mark says that its data is
// missing, and its menu deletes the layer once the user has confirmed.
TEST_F(ExportFoldersJourney, a6b_aLayerWhoseFileIsGoneSaysSoAndCanBeDeleted) {
  Journey& j = journey();
  const QString elevation = QDir(presentation::testing::applicationFolders().dataFolder())
                                .filePath(QStringLiteral("brighton_dsm.tif"));
  ASSERT_TRUE(QFile::remove(elevation)) << elevation.toStdString();
  presentation::testing::openSurvey(j);
  ASSERT_FALSE(HasFatalFailure());
  const QString row = QStringLiteral("layerRow_") + presentation::testing::kElevationName;
  ASSERT_TRUE(j.clickNamed("layersButton"));
  ASSERT_TRUE(j.waitForSettled(row, 5000));
  EXPECT_FALSE(j.named(row)->isEnabled()) << "a layer without its data can be selected";
  EXPECT_TRUE(j.named(QStringLiteral("layerRow_") + presentation::testing::kOrthomosaicName)
                  ->isEnabled());
  j.step("layer-without-data");
  ASSERT_TRUE(j.clickNamed(QStringLiteral("layerMissingData_") +
                           presentation::testing::kElevationName));
  ASSERT_TRUE(waitUntil([] { return noticeTitle() == QLatin1String("Missing data"); }, 5000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("missing-data");
  ASSERT_TRUE(j.clickNamed("notificationButton0"));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));

  // The press on the notice's button, outside the pop-up, closed it.
  ASSERT_TRUE(waitUntil([&] { return j.named(row) == nullptr; }, 5000));
  ASSERT_TRUE(j.clickNamed("layersButton"));
  ASSERT_TRUE(j.clickNamed(QStringLiteral("layerMenuButton_") +
                           presentation::testing::kElevationName));
  ASSERT_TRUE(j.clickNamed("deleteLayerItem"));
  ASSERT_TRUE(
      waitUntil([] { return noticeTitle() == QLatin1String("Confirm to delete layer"); }, 5000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  ASSERT_TRUE(j.clickText(QStringLiteral("Yes")));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
  ASSERT_TRUE(j.clickNamed("layersButton"));
  ASSERT_TRUE(j.waitForSettled(
      QStringLiteral("layerRow_") + presentation::testing::kOrthomosaicName, 5000));
  EXPECT_EQ(j.named(row), nullptr) << "the deleted layer is still listed";
  j.step("layer-deleted");
  j.press(Qt::Key_Escape);
  presentation::testing::backToTheStartPage(j);
}

// A project without layers: the statistics page says that it has none to
// offer, in the edition's words.
TEST_F(ExportFoldersJourney, a7_theStatisticsPageOfAProjectWithoutLayersSaysSo) {
  Journey& j = journey();
  presentation::testing::openSurvey(j, presentation::testing::kSecondProjectName);
  ASSERT_FALSE(HasFatalFailure());
  openExportPage(j, QStringLiteral("exportMenuCsv"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(j.waitForNamed("csvNoLayers", 5000));
  EXPECT_EQ(j.shownText("csvNoLayers"),
            kAgriculture ? QStringLiteral("The project has no elevation or index layer.")
                         : QStringLiteral("The map has no elevation or index layer."));
  j.step("statistics-without-layers");
  presentation::testing::backToTheStartPage(j);
}

TEST_F(ExportFoldersJourney, a8_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "export-folders", kAgriculture);
}

#include "ExportFoldersJourneyTest.moc"
