// One edition's real program started twice over the same user folders, as a
// user quits and starts it again. The program of this test starts itself as
// a child for each start, with its own user folders, cloud service and
// storage folder handed down, and each child runs the journey programs'
// set-up (JourneyApplication.h) with the cases of its start.
//
// First start: the start-up's progress bar clears on the login page; the
// user signs in choosing German, renames the survey from its card, deletes
// the other project, opens the survey, exports its statistics, whose
// elevation figures, each in its kind's column, are GDAL's own for the
// same raster, and quits.
// Second start: the start page comes up without signing in again, still
// German, without the release notes or a progress bar, the deleted project
// stays away and the renamed survey's card shows its snapshot. Only the
// controls shown are worked.
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QQuickItem>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "presentation/tests/JourneyApplication.h"
#include "testing/IsolatedUserFolders.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::choose;
using presentation::testing::journey;
using presentation::testing::state;
using presentation::testing::window;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;

// What the program hands each start it runs: which start it is ("first" or
// "second"), the cloud service's folder and the storage folder.
constexpr char kStartVariable[] = "QUARN_RESTART_START";
constexpr char kServiceVariable[] = "QUARN_RESTART_SERVICE";
constexpr char kStorageVariable[] = "QUARN_RESTART_STORAGE";

const QString kSurveyRenamed = QStringLiteral("Brighton Strand");

QString start() { return qEnvironmentVariable(kStartVariable); }

// The folder the statistics go to, kept in the user's home.
QString statisticsFolder() { return QDir::home().filePath(QStringLiteral("statistics")); }

// The card of the project whose title shows `name`.
QQuickItem* cardShowing(Journey& j, const QString& name) {
  for (QQuickItem* item = j.showing(name); item != nullptr; item = item->parentItem()) {
    if (item->objectName().startsWith(QStringLiteral("projectCard_"))) return item;
  }
  return nullptr;
}

// How many colours `item`'s part of the picture `shot` holds.
int coloursIn(const QImage& shot, QQuickItem* item) {
  const qreal scale = static_cast<qreal>(shot.width()) / item->window()->width();
  const QRect area =
      item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
  const QImage part = shot.copy(QRect(area.topLeft() * scale, area.size() * scale));
  QSet<QRgb> colours;
  for (int y = 0; y < part.height(); ++y) {
    for (int x = 0; x < part.width(); ++x) colours.insert(part.pixel(x, y));
  }
  return colours.size();
}

// The cells of one CSV line, quotes taken off (the statistics files quote
// every cell and put no quote inside a number).
QStringList csvCells(const QString& line) {
  QStringList cells;
  QString cell;
  bool quoted = false;
  for (const QChar c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells << cell;
      cell.clear();
    } else {
      cell += c;
    }
  }
  cells << cell;
  return cells;
}

// The smallest, largest and mean value of the raster's valid pixels, read
// with GDAL itself.
struct RasterFigures {
  double min = NAN;
  double max = NAN;
  double mean = NAN;
};
RasterFigures figuresOf(const QString& path) {
  GDALAllRegister();
  GDALDatasetUniquePtr raster(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_RASTER));
  if (!raster) return {};
  GDALRasterBand* band = raster->GetRasterBand(1);
  int hasNoData = 0;
  const double noData = band->GetNoDataValue(&hasNoData);
  const int cols = raster->GetRasterXSize();
  std::vector<double> row(static_cast<std::size_t>(cols));
  RasterFigures figures{INFINITY, -INFINITY, 0};
  double sum = 0;
  long count = 0;
  for (int y = 0; y < raster->GetRasterYSize(); ++y) {
    if (band->RasterIO(GF_Read, 0, y, cols, 1, row.data(), cols, 1, GDT_Float64, 0, 0, nullptr) !=
        CE_None) {
      return {};
    }
    for (const double value : row) {
      if (std::isnan(value) || (hasNoData && value == noData)) continue;
      figures.min = std::min(figures.min, value);
      figures.max = std::max(figures.max, value);
      sum += value;
      ++count;
    }
  }
  figures.mean = count > 0 ? sum / count : NAN;
  return figures;
}

void expectGermanStartPage(Journey& j) {
  for (const char* text : {"Projekte", "Einstellungen", "Hilfe"}) {
    EXPECT_TRUE(j.waitForText(QString::fromUtf8(text), 5000)) << text;
  }
  EXPECT_EQ(j.showing(QStringLiteral("Settings")), nullptr);
}

class FirstStart : public presentation::testing::JourneyTest {};

// The start-up's storage migrations, with nothing to migrate, hold their
// full bar for a second only.
TEST_F(FirstStart, a0_theStartUpsProgressBarClearsOnTheLoginPage) {
  Journey& j = journey();
  ASSERT_TRUE(j.waitForNamed("loginPage"));
  EXPECT_TRUE(waitUntil([&] { return j.named("globalProgress") == nullptr; }, 3000)) << [&] {
    QQuickItem* text = j.named("progressText");
    return "the bar stays, showing \"" +
           (text != nullptr ? text->property("text").toString().toStdString() : std::string()) +
           "\"";
  }();
}

TEST_F(FirstStart, a1_signsInChoosingGerman) {
  Journey& j = journey();
  presentation::testing::signIn(j, [&] {
    choose(j, QStringLiteral("languageBox"), QStringLiteral("Deutsch"));
    j.step("german-chosen");
  });
  ASSERT_FALSE(HasFatalFailure());
  expectGermanStartPage(j);
  j.step("german-start-page");
}

TEST_F(FirstStart, a2_theSurveyIsRenamedFromItsCard) {
  Journey& j = journey();
  QQuickItem* card = cardShowing(j, presentation::testing::kSurveyName);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::findShownNamed(card, "cardMenuButton")));
  ASSERT_TRUE(j.waitForNamed("renameProjectItem", 5000));
  ASSERT_TRUE(j.clickNamed("renameProjectItem"));
  ASSERT_TRUE(j.waitForNamed("projectNameField", 5000));
  ASSERT_TRUE(j.enterText("projectNameField", kSurveyRenamed))
      << j.shownText("projectNameField").toStdString();
  ASSERT_TRUE(j.clickNamed("renameProjectOkButton"));
  ASSERT_TRUE(j.waitForText(kSurveyRenamed, 5000));
  EXPECT_EQ(j.showing(presentation::testing::kSurveyName), nullptr);
  j.step("renamed");
}

TEST_F(FirstStart, a2b_theSecondProjectIsDeletedAfterTheQuestion) {
  Journey& j = journey();
  QQuickItem* card = cardShowing(j, presentation::testing::kSecondProjectName);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::findShownNamed(card, "cardMenuButton")));
  ASSERT_TRUE(j.waitForNamed("deleteProjectItem", 5000));
  ASSERT_TRUE(j.clickNamed("deleteProjectItem"));
  ASSERT_TRUE(j.waitForNamed("notificationButtons", 5000)) << "no question";
  j.step("delete-question");
  ASSERT_TRUE(j.clickText(QStringLiteral("Ja")));
  ASSERT_TRUE(waitUntil(
      [&] { return cardShowing(j, presentation::testing::kSecondProjectName) == nullptr; }, 5000));
  EXPECT_NE(cardShowing(j, kSurveyRenamed), nullptr);
  j.step("deleted");
}

TEST_F(FirstStart, a3_theRenamedSurveysStatisticsAreExported) {
  Journey& j = journey();
  presentation::testing::openSurvey(j, kSurveyRenamed);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(waitUntil([] { return state() == "DEFAULT"; })) << state().toStdString();
  ASSERT_NO_FATAL_FAILURE(presentation::testing::openTheExportMenu(j));
  ASSERT_TRUE(j.waitForSettled("exportMenuCsv", 5000));
  j.step("export-menu");
  ASSERT_TRUE(j.clickNamed("exportMenuCsv"));
  ASSERT_TRUE(waitUntil([&] { return j.named("exportMenu") == nullptr; }, 5000));
  ASSERT_TRUE(j.waitForNamed("csvCheckAll", 5000)) << state().toStdString();
  ASSERT_TRUE(j.clickNamed("csvCheckAll"));
  j.step("csv-page");
  ASSERT_TRUE(QDir().mkpath(statisticsFolder()));
  presentation::testing::chooseInTheFileChooser(j, QStringLiteral("csvExport"), statisticsFolder());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(waitUntil(
      [] {
        return QDirIterator(statisticsFolder(), {QStringLiteral("*.csv")}, QDir::Files,
                            QDirIterator::Subdirectories)
            .hasNext();
      },
      30000))
      << "no statistics in " << statisticsFolder().toStdString();
  ASSERT_NO_FATAL_FAILURE(
      presentation::testing::closeTheExportFinishedNotice(j, statisticsFolder()));
  j.step("exported");
  // The elevation model's line: each figure in the columns of the kind its
  // Type cell names, as GDAL reads the same raster; the other kind's empty.
  // (The survey's elevation file carries no elevation band marker, so it is
  // read as an index layer.)
  QString file;
  QDirIterator found(statisticsFolder(), {QStringLiteral("layer-statistics.csv")}, QDir::Files,
                     QDirIterator::Subdirectories);
  if (found.hasNext()) file = found.next();
  QFile statistics(file);
  ASSERT_TRUE(statistics.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
  const QStringList lines = QString::fromUtf8(statistics.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 2);
  const QStringList header = csvCells(lines[0]);
  QStringList elevation;
  for (const QString& line : lines.mid(1)) {
    const QStringList cells = csvCells(line);
    if (cells.value(0) == presentation::testing::kElevationName) elevation = cells;
  }
  ASSERT_EQ(elevation.size(), header.size()) << lines.join('\n').toStdString();
  const auto cell = [&](const QString& column) {
    const int at = header.indexOf(column);
    EXPECT_GE(at, 0) << column.toStdString() << " in " << header.join('|').toStdString();
    return at >= 0 ? elevation[at] : QStringLiteral("(none)");
  };
  const QString type = cell(QStringLiteral("Type"));
  ASSERT_TRUE(type == QStringLiteral("DSM") || type == QStringLiteral("Index"))
      << type.toStdString();
  const bool height = type == QStringLiteral("DSM");
  const QStringList shown =
      height ? QStringList{"Min height [m]", "Max height [m]", "Mean height [m]"}
             : QStringList{"Min index value", "Max index value", "Mean index value"};
  const QStringList empty =
      height ? QStringList{"Min index value", "Max index value", "Mean index value"}
             : QStringList{"Min height [m]", "Max height [m]", "Mean height [m]"};
  const RasterFigures gdal =
      figuresOf(presentation::testing::storageFolder() + QStringLiteral("/Data/brighton_dsm.tif"));
  ASSERT_TRUE(std::isfinite(gdal.mean));
  EXPECT_NEAR(cell(shown[0]).toDouble(), gdal.min, 0.05);
  EXPECT_NEAR(cell(shown[1]).toDouble(), gdal.max, 0.05);
  EXPECT_NEAR(cell(shown[2]).toDouble(), gdal.mean, 1e-3);
  for (const QString& none : empty) EXPECT_EQ(cell(none), QString()) << none.toStdString();
  EXPECT_EQ(header.indexOf(QStringLiteral("Min")), -1) << "a column without its unit";
  // The keys go to the application's window again, as after a click on it.
  window()->requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  for (int i = 0; i < 3 && state() != "DEFAULT"; ++i) {
    j.press(Qt::Key_Escape);
    waitUntil([] { return state() == "DEFAULT"; }, 3000);
  }
  ASSERT_EQ(state(), "DEFAULT");
  ASSERT_TRUE(j.clickNamed("backButton"));
  ASSERT_TRUE(j.waitForNamed("dashboardPage"));
  ASSERT_TRUE(j.waitForText(kSurveyRenamed, 5000));
  j.step("back-on-the-start-page");
}

TEST_F(FirstStart, a4_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

class SecondStart : public presentation::testing::JourneyTest {};

TEST_F(SecondStart, b1_theStartPageComesUpInGermanWithoutTheReleaseNotes) {
  Journey& j = journey();
  ASSERT_TRUE(j.waitForNamed("dashboardPage"))
      << (j.named("loginPage") ? "the login page asks again" : "no start page");
  ASSERT_TRUE(j.waitForText(kSurveyRenamed));
  // The release notes come right after the start page, when they come.
  EXPECT_FALSE(waitUntil([&] { return j.named("releaseNotesText") != nullptr; }, 3000))
      << "the release notes are shown again";
  EXPECT_EQ(j.named("notificationButton0"), nullptr)
      << "notice \"" << presentation::testing::noticeTitle().toStdString() << "\"";
  EXPECT_EQ(j.named("globalProgress"), nullptr) << "nothing is left to migrate";
  EXPECT_EQ(j.showing(presentation::testing::kSecondProjectName), nullptr)
      << "the deleted project is back";
  expectGermanStartPage(j);
  j.step("german-start-page");
}

TEST_F(SecondStart, b2_theRenamedSurveysCardShowsItsSnapshot) {
  Journey& j = journey();
  QQuickItem* card = cardShowing(j, kSurveyRenamed);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(j.showing(presentation::testing::kSurveyName), nullptr);
  QQuickItem* picture = desktop::testing::findShownNamed(card, "cardSnapshot");
  ASSERT_NE(picture, nullptr) << "no snapshot on the card";
  ASSERT_TRUE(waitUntil([picture] { return picture->property("status").toInt() == 1; }, 5000))
      << "the snapshot is not read";  // Image.Ready
  const QImage shot(j.step("snapshot-on-card"));
  EXPECT_GT(coloursIn(shot, picture), 20) << "the snapshot is not drawn";
}

TEST_F(SecondStart, b3_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

// Runs the program again as the start `which`, on this program's user
// folders; true when all its cases passed.
::testing::AssertionResult runStart(const QString& which, const QString& serviceFolder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(desktop::testing::kInheritedUserFoldersVariable), "1");
  environment.insert(QString::fromLatin1(kStartVariable), which);
  environment.insert(QString::fromLatin1(kServiceVariable), serviceFolder);
  environment.insert(QString::fromLatin1(kStorageVariable),
                     QDir::home().filePath(QStringLiteral("storage")));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  const QString cases =
      which == "first" ? QStringLiteral("FirstStart.*") : QStringLiteral("SecondStart.*");
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + cases});
  if (!child.waitForStarted()) return ::testing::AssertionFailure() << "not started";
  if (!child.waitForFinished(240000)) {
    child.kill();
    child.waitForFinished();
    return ::testing::AssertionFailure() << "the " << which.toStdString() << " start hangs";
  }
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    return ::testing::AssertionFailure()
           << "the " << which.toStdString() << " start ended with " << child.exitCode();
  }
  return ::testing::AssertionSuccess();
}

TEST(RestartJourney, theSecondStartKeepsWhatTheFirstLeft) {
  const cloud::testing::LocalCloudService service;
  ASSERT_TRUE(service.started()) << "the local cloud service did not start";
  ASSERT_TRUE(runStart(QStringLiteral("first"), service.folder()));
  EXPECT_TRUE(runStart(QStringLiteral("second"), service.folder()));
}

}  // namespace

int main(int argc, char** argv) {
  const QString which = start();
  if (which.isEmpty()) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(filter) = "RestartJourney.*";
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
  }
  presentation::testing::shareStart({qEnvironmentVariable(kServiceVariable),
                                     qEnvironmentVariable(kStorageVariable), which == "first"});
  // Each start keeps its own screenshots: "restart-first-<edition>", "restart-second-<edition>".
  const std::string journeyName = "restart-" + which.toStdString();
  return presentation::testing::runJourneyProgram(argc, argv, journeyName.c_str(), kAgriculture);
}
