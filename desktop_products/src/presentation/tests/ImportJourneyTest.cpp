// One edition's import journey through its real window, in process, on the
// journey programs' set-up (JourneyApplication.h).
//
// The user signs in and, in new projects: drops a folder that holds no
// image on the import page and reads why nothing was added; cancels the
// options a scan asks for and is back on the import page; leaves two scans
// from their summary, the options applied in the first kept for the second;
// cancels the options opened from a summary and stays on it; drops a
// flight's folder with a broken image among the good ones and reads the
// summary; adds more images with the summary's own folder button and by a
// drop on it; starts a run whose images went away after the scan and reads
// the failure notice; in the file chooser, which opens in the folder last
// chosen, picks a file that is no GeoTIFF and reads the refusal, then an
// elevation model GeoTIFF and sees its layer. The stored survey and its files
// stay as they were throughout.
//
// Drops reach the window as the platform hands over a user's drop: a drag
// entering it, moving over the page and let go there. Every step's picture
// is kept (desktop::testing::Journey).
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>

#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/import/ProcessingSettings.h"
#include "presentation/tests/InProcessApplication.h"
#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::backToTheStartPage;
using presentation::testing::chooseInTheFileChooser;
using presentation::testing::createAProject;
using presentation::testing::dataFiles;
using presentation::testing::facade;
using presentation::testing::imagesInTheSummary;
using presentation::testing::journey;
using presentation::testing::kSurveyName;
using presentation::testing::noticeTitle;
using presentation::testing::state;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;
const QString kImportFailed = QStringLiteral("Import failed");
const QString kRunFailed = QStringLiteral("Failed to stitch images");

QStringList flightImageNames() {
  return QDir(QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images"))
      .entryList({QStringLiteral("*.JPG")}, QDir::Files, QDir::Name);
}

bool copyFlightImage(const QString& name, const QString& folder) {
  return QFile::copy(QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images/") + name,
                     QDir(folder).filePath(name));
}

// The folders the journey drops and chooses, made on first use beside
// nothing of the samples.
struct Folders {
  QTemporaryDir notImages;  // a note and a spreadsheet
  QTemporaryDir flight;     // all but the last three images, one of them cut short
  QTemporaryDir more;       // the next two
  QTemporaryDir last;       // the last one
  QTemporaryDir elevation;  // an elevation model, and a text file named as a GeoTIFF
  QString brokenImage;
  QString elevationModel;
  QString notAGeoTiff;
  bool made = false;

  Folders() {
    const QStringList names = flightImageNames();
    if (names.size() < 6) return;
    QFile note(notImages.filePath("notes.txt"));
    QFile table(notImages.filePath("flight.csv"));
    if (!note.open(QIODevice::WriteOnly) || note.write("no image here\n") <= 0) return;
    if (!table.open(QIODevice::WriteOnly) || table.write("lat,lon\n50.8,-0.1\n") <= 0) return;
    for (int i = 0; i < names.size(); ++i) {
      const int fromTheEnd = names.size() - i;
      const QString into = fromTheEnd > 3 ? flight.path() : fromTheEnd > 1 ? more.path() : last.path();
      if (!copyFlightImage(names[i], into)) return;
    }
    // An interrupted copy: the file ends a little after its header.
    brokenImage = flight.filePath(names[names.size() - 4]);
    QFile broken(brokenImage);
    if (!broken.resize(broken.size() / 8)) return;
    notAGeoTiff = elevation.filePath("surface-notes.tif");
    QFile notes(notAGeoTiff);
    if (!notes.open(QIODevice::WriteOnly) || notes.write("no raster here\n") <= 0) return;
    elevationModel = elevation.filePath("surface.tif");
    made = QFile::copy(
        QStringLiteral(QUARN_SHARED_DATA_DIR
                       "/geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif"),
        elevationModel);
  }
};

Folders& folders() {
  static Folders instance;
  return instance;
}

// A drop of `urls` in the middle of `item`, as the platform hands a user's
// drop to the window: the drag enters, moves over the item, and is let go.
bool dropOn(QQuickItem* item, const QList<QUrl>& urls) {
  if (!desktop::testing::isShown(item)) return false;
  QQuickWindow* shown = item->window();
  const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  QMimeData data;
  data.setUrls(urls);
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(shown, &enter);
  QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(shown, &move);
  if (!move.isAccepted()) return false;
  QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(shown, &drop);
  return drop.isAccepted();
}

// The notice titled `title` is shown; its button `answer` answers it.
void answerTheNotice(Journey& j, const QString& title, const QString& answer,
                     const QString& step) {
  ASSERT_TRUE(waitUntil([&] { return noticeTitle() == title; }, 60000))
      << "notice \"" << noticeTitle().toStdString() << "\", " << state().toStdString();
  j.step(step);
  ASSERT_TRUE(j.clickText(answer)) << "no button " << answer.toStdString();
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
}

// Until the summary offers "Start processing": the scan's report is in.
bool summaryIsReady(Journey& j) {
  return waitUntil(
      [&j] {
        QQuickItem* start = j.named(QStringLiteral("startProcessingButton"));
        return start != nullptr && start->isEnabled();
      },
      60000);
}

// The processing options that open after a scan are a modal dialog: the
// summary under them takes no click until they are applied.
void applyTheProcessingOptions(Journey& j) {
  if (QQuickItem* options = j.named(QStringLiteral("processingSettingsDialog"))) {
    ASSERT_TRUE(desktop::testing::clickOn(
        desktop::testing::findShownNamed(options, QStringLiteral("applyButton"))));
    ASSERT_TRUE(waitUntil(
        [&] { return j.named(QStringLiteral("processingSettingsDialog")) == nullptr; }, 5000));
  }
}

class ImportJourney : public presentation::testing::JourneyTest {};

TEST_F(ImportJourney, a1_signsIn) {
  ASSERT_TRUE(folders().made);
  presentation::testing::signIn(journey());
}

TEST_F(ImportJourney, a2_aDroppedFolderWithoutImagesAddsNothingAndSaysSo) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(createAProject(j));
  ASSERT_TRUE(dropOn(j.named(QStringLiteral("importImages")),
                     {QUrl::fromLocalFile(folders().notImages.path())}))
      << "the page takes no drop";
  ASSERT_NO_FATAL_FAILURE(answerTheNotice(j, kImportFailed, QStringLiteral("OK"), "nothing-to-import"));
  ASSERT_TRUE(waitUntil([] { return state() == "IMPORT"; }, 5000)) << state().toStdString();
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("importImages")));
  EXPECT_EQ(facade()->currentProject()->numLayers(), 0);
}

// The processing options shown; opened from the summary's settings button
// when they do not show already. Null when they do not show.
QQuickItem* processingOptions(Journey& j) {
  if (!j.named(QStringLiteral("processingSettingsDialog")) &&
      !j.clickNamed(QStringLiteral("processingSettingsButton"))) {
    return nullptr;
  }
  return desktop::testing::waitForStill(
      [&j] { return j.named(QStringLiteral("processingSettingsDialog")); });
}

int modeOf(const QQuickItem* options) { return options->property("mode").toInt(); }

// A drop of the "more" folder on the import page, until its summary is ready.
void scanTheMoreFolder(Journey& j) {
  ASSERT_TRUE(dropOn(j.named(QStringLiteral("importImages")),
                     {QUrl::fromLocalFile(folders().more.path())}));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("importDetailsSidebar"))) << state().toStdString();
  ASSERT_TRUE(summaryIsReady(j)) << "notice \"" << noticeTitle().toStdString() << "\"";
}

void clickCancel(Journey& j, QQuickItem* options) {
  ASSERT_TRUE(desktop::testing::clickOn(
      desktop::testing::findShownNamed(options, QStringLiteral("cancelButton"))));
  ASSERT_TRUE(waitUntil(
      [&j] { return j.named(QStringLiteral("processingSettingsDialog")) == nullptr; }, 5000));
}

// The agriculture edition asks for the options after a scan: cancelling them
// drops the scan and its edits, and the import page comes back. The other
// edition does not ask.
TEST_F(ImportJourney, a2a_cancellingTheOptionsAScanAsksForGoesBackToTheImportPage) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(scanTheMoreFolder(j));
  if (!kAgriculture) {
    EXPECT_EQ(j.named(QStringLiteral("processingSettingsDialog")), nullptr);
    ASSERT_TRUE(j.clickNamed(QStringLiteral("importDetailsBack")));
    ASSERT_TRUE(j.waitForNamed(QStringLiteral("importImages"), 10000)) << state().toStdString();
    return;
  }
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("processingSettingsDialog"), 10000));
  QQuickItem* options = processingOptions(j);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(modeOf(options), static_cast<int>(ProcessingSettings::Mode::NEW));
  // An edit that the next scan must not start from.
  QQuickItem* blending =
      desktop::testing::findShownNamed(options, QStringLiteral("fullBlendingSwitch"));
  ASSERT_NE(blending, nullptr);
  ASSERT_TRUE(desktop::testing::clickOn(blending));
  ASSERT_TRUE(waitUntil([blending] { return blending->property("checked").toBool(); }, 5000));
  j.step("options-a-scan-asks-for");
  ASSERT_NO_FATAL_FAILURE(clickCancel(j, options));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("importImages"), 10000)) << state().toStdString();
  EXPECT_EQ(state(), "IMPORT");
  EXPECT_EQ(j.named(QStringLiteral("importDetailsSidebar")), nullptr);
  // The dropped scan takes its full bar with it, without the second it holds after a finish.
  EXPECT_TRUE(waitUntil([&j] { return j.named(QStringLiteral("globalProgress")) == nullptr; }, 100))
      << "the bar reads \"" << j.shownText(QStringLiteral("progressText")).toStdString() << "\"";
  j.step("options-cancelled");
}

// Two scans of a few images, each left from its summary, by its back button
// and by "Discard images": the import page comes back and the scan is gone.
// The options applied in the first stay for the second, which does not ask
// for them again.
TEST_F(ImportJourney, a2b_aScanIsLeftFromItsSummaryAndItsOptionsStay) {
  Journey& j = journey();
  const char* ways[] = {"importDetailsBack", "discardScanButton"};
  for (int scan = 0; scan < 2; ++scan) {
    SCOPED_TRACE(ways[scan]);
    ASSERT_NO_FATAL_FAILURE(scanTheMoreFolder(j));
    // The agriculture edition asks for the options after the first scan only.
    if (kAgriculture && scan == 0) {
      ASSERT_TRUE(j.waitForNamed(QStringLiteral("processingSettingsDialog"), 10000));
    }
    if (scan == 1) {
      EXPECT_EQ(j.named(QStringLiteral("processingSettingsDialog")), nullptr)
          << "the options are asked for again";
    }
    QQuickItem* options = processingOptions(j);
    ASSERT_NE(options, nullptr) << "no processing options";
    QQuickItem* blending =
        desktop::testing::findShownNamed(options, QStringLiteral("fullBlendingSwitch"));
    ASSERT_NE(blending, nullptr);
    if (scan == 0) {
      ASSERT_FALSE(blending->property("checked").toBool());
      ASSERT_TRUE(desktop::testing::clickOn(blending));
      ASSERT_TRUE(waitUntil([blending] { return blending->property("checked").toBool(); }, 5000));
    } else {
      EXPECT_TRUE(blending->property("checked").toBool()) << "the applied choice is lost";
    }
    j.step(QStringLiteral("options-of-scan-%1").arg(scan + 1));
    ASSERT_TRUE(desktop::testing::clickOn(
        desktop::testing::findShownNamed(options, QStringLiteral("applyButton"))));
    ASSERT_TRUE(waitUntil([&j] { return j.named(QStringLiteral("processingSettingsDialog")) == nullptr; },
                          5000));
    ASSERT_TRUE(j.clickNamed(QString::fromLatin1(ways[scan])));
    ASSERT_TRUE(j.waitForNamed(QStringLiteral("importImages"), 10000)) << state().toStdString();
    EXPECT_EQ(state(), "IMPORT");
    EXPECT_EQ(j.named(QStringLiteral("importDetailsSidebar")), nullptr);
    j.step(QStringLiteral("scan-%1-left").arg(scan + 1));
  }
  EXPECT_EQ(facade()->currentProject()->numLayers(), 0);
}

// The options opened from the summary's button: cancelling them only closes
// them, over the summary of the same scan.
TEST_F(ImportJourney, a2c_cancellingTheOptionsOpenedFromTheSummaryKeepsTheSummary) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(scanTheMoreFolder(j));
  ASSERT_EQ(j.named(QStringLiteral("processingSettingsDialog")), nullptr)
      << "the options are asked for again";
  QQuickItem* options = processingOptions(j);
  ASSERT_NE(options, nullptr) << "no processing options";
  EXPECT_EQ(modeOf(options), static_cast<int>(ProcessingSettings::Mode::EDIT));
  ASSERT_NO_FATAL_FAILURE(clickCancel(j, options));
  EXPECT_EQ(state(), "SCAN_IMAGES_SUMMARY");
  EXPECT_TRUE(desktop::testing::isShown(j.named(QStringLiteral("importDetailsSidebar"))));
  j.step("summary-after-cancelled-options");
  ASSERT_TRUE(j.clickNamed(QStringLiteral("importDetailsBack")));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("importImages"), 10000)) << state().toStdString();
}

TEST_F(ImportJourney, a3_aDroppedFlightWithABrokenImageIsSummed) {
  Journey& j = journey();
  ASSERT_TRUE(dropOn(j.named(QStringLiteral("importImages")),
                     {QUrl::fromLocalFile(folders().flight.path())}));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("importDetailsSidebar"))) << state().toStdString();
  ASSERT_TRUE(summaryIsReady(j)) << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("flight-summary");
  EXPECT_EQ(imagesInTheSummary(j), flightImageNames().size() - 3);
}

TEST_F(ImportJourney, a4_theSummarysFolderButtonAndADropAddMoreImages) {
  Journey& j = journey();
  const int before = imagesInTheSummary(j);
  ASSERT_NO_FATAL_FAILURE(applyTheProcessingOptions(j));
  ASSERT_NO_FATAL_FAILURE(
      chooseInTheFileChooser(j, QStringLiteral("importFolderButton"), folders().more.path()));
  ASSERT_TRUE(waitUntil([&] { return imagesInTheSummary(j) == before + 2; }, 60000))
      << imagesInTheSummary(j) << " images, notice \"" << noticeTitle().toStdString() << "\"";
  ASSERT_TRUE(summaryIsReady(j)) << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("more-images");
  // The summary takes drops once the added scan's report is in, which on a
  // loaded machine comes after the start button is offered again.
  ASSERT_TRUE(waitUntil([&] {
    return dropOn(j.named(QStringLiteral("importDetailsSidebar")),
                  {QUrl::fromLocalFile(folders().last.path())});
  }, 15000)) << "the summary takes no drop";
  ASSERT_TRUE(waitUntil([&] { return imagesInTheSummary(j) == before + 3; }, 60000))
      << imagesInTheSummary(j) << " images, notice \"" << noticeTitle().toStdString() << "\"";
  ASSERT_TRUE(summaryIsReady(j)) << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("dropped-image");
}

// The images go away between the scan and the run, as on a card pulled out:
// the run fails, the notice says so, and nothing stored is touched.
TEST_F(ImportJourney, a5_aRunThatFailsShowsItsNotice) {
  Journey& j = journey();
  const QStringList stored = dataFiles();
  for (QTemporaryDir* folder : {&folders().flight, &folders().more, &folders().last}) {
    for (const QString& name : QDir(folder->path()).entryList(QDir::Files)) {
      ASSERT_TRUE(QFile::remove(folder->filePath(name)));
    }
  }
  ASSERT_NO_FATAL_FAILURE(applyTheProcessingOptions(j));
  ASSERT_TRUE(j.clickNamed(QStringLiteral("startProcessingButton")));
  QTest::qWait(300);
  // The broken image is named before the run starts.
  QQuickItem* warnings = j.named(QStringLiteral("scanImagesWarningsDialog"));
  ASSERT_NE(warnings, nullptr);
  j.step("scan-warnings");
  EXPECT_NE(desktop::testing::findShown(warnings,
                                        [](QQuickItem* item) {
                                          return item->property("text").toString().contains(
                                              QFileInfo(folders().brokenImage).fileName());
                                        }),
            nullptr)
      << "the broken image is not named";
  ASSERT_TRUE(j.clickNamed(QStringLiteral("warningsProcess")));
  // The emergency edition asks whether to save the logs before it discards
  // the new map.
  ASSERT_NO_FATAL_FAILURE(answerTheNotice(
      j, kRunFailed, kAgriculture ? QStringLiteral("OK") : QStringLiteral("No"), "run-failed"));
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  ASSERT_TRUE(waitUntil(
      [] { return facade()->currentProject() == nullptr || !facade()->currentProject()->isProcessing(); },
      30000));
  j.step("after-the-failure");
  EXPECT_EQ(dataFiles(), stored);
  if (Project* project = facade()->currentProject()) {
    EXPECT_EQ(project->numLayers(), 0);
  }
}

TEST_F(ImportJourney, a6_anElevationModelBecomesALayer) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(backToTheStartPage(j));
  ASSERT_TRUE(j.waitForText(kSurveyName)) << "the stored survey is gone";
  ASSERT_NO_FATAL_FAILURE(createAProject(j));
  // The chooser opens in the folder that more images were chosen from; a
  // file that is no GeoTIFF is refused with a notice.
  ASSERT_NO_FATAL_FAILURE(chooseInTheFileChooser(j, QStringLiteral("importOrthomosaicButton"),
                                                 folders().notAGeoTiff, folders().more.path()));
  ASSERT_NO_FATAL_FAILURE(answerTheNotice(j, kImportFailed, QStringLiteral("OK"), "no-geotiff"));
  EXPECT_EQ(facade()->currentProject()->numLayers(), 0);
  ASSERT_NO_FATAL_FAILURE(chooseInTheFileChooser(j, QStringLiteral("importOrthomosaicButton"),
                                                 folders().elevationModel));
  ASSERT_TRUE(waitUntil([] { return facade()->currentProject()->numLayers() == 1; }, 60000))
      << state().toStdString() << ", notice \"" << noticeTitle().toStdString() << "\"";
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  EXPECT_EQ(noticeTitle(), QString());
  const auto* layer = qobject_cast<ImageLayerItem*>(facade()->currentProject()->selectedLayer());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->imageLayerType(), application::ImageLayerType::DSM);
  j.step("elevation-imported");
}

TEST_F(ImportJourney, b1_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "import", kAgriculture);
}
