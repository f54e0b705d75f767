// One edition's journey through bad image folders in its real window, in
// process, on the journey programs' set-up (JourneyApplication.h).
//
// In new projects the user chooses, through the folder chooser: a flight
// whose images partly lost their GPS position, and reads the warning that
// names them before the run; a folder where no image has a position, and
// reads the summary's error; a flight with an image of a second camera among
// them, and reads the warning about the captures' different bands; then a flight on a volume
// with too little free space, and is asked before a run that could not be
// written. Each time the user turns back. Last, a run whose disk fills while
// it composes fails with its notice. The stored survey and its files stay as
// they were; the window answers throughout.
//
// The images are copies of the Brighton flight's, their GPS tags removed with
// exiv2 where a case needs it. The volume's free space is given to the
// application's free-space check (lowDiskSpaceChecker::setFreeSpaceSource).
// Every step's picture is kept (desktop::testing::Journey).
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/FileSizeLimit.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/Project.h"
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
using presentation::testing::journey;
using presentation::testing::kSurveyName;
using presentation::testing::noticeTitle;
using presentation::testing::state;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;
constexpr int kFlightImages = 6;
const QString kSecondCamera =
    QStringLiteral(QUARN_SHARED_DATA_DIR "/dji-thermal-rjpeg/images/DJI_H20T.jpg");

// The first `count` images of the Brighton flight, copied into `folder`;
// their paths.
QStringList copyFlightImages(const QTemporaryDir& folder, int count) {
  const QDir samples(QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images"));
  QStringList copied;
  for (const QString& name :
       samples.entryList({QStringLiteral("*.JPG")}, QDir::Files, QDir::Name).mid(0, count)) {
    const QString copy = folder.filePath(name);
    if (!QFile::copy(samples.filePath(name), copy)) return {};
    // The samples are read-only; their copies are changed.
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    copied << copy;
  }
  return copied.size() == count ? copied : QStringList();
}

// The image's position removed from its EXIF tags, as a camera without a
// GPS fix writes it.
bool removeGps(const QString& image) {
  std::vector<std::string> command = {"exiv2", "-q"};
  for (const char* tag : {"GPSLatitude", "GPSLatitudeRef", "GPSLongitude", "GPSLongitudeRef",
                          "GPSAltitude", "GPSAltitudeRef"}) {
    command.push_back(std::string("-Mdel Exif.GPSInfo.") + tag);
  }
  command.push_back("mo");
  command.push_back(image.toStdString());
  return quarn::testing::runProgram(command, true).succeeded();
}

// The folders the journey chooses, made on first use beside nothing of the
// samples.
struct Folders {
  QTemporaryDir partlyWithoutGps;  // the last two images without a position
  QTemporaryDir withoutGps;        // no image with a position
  QTemporaryDir secondCamera;      // the flight and a thermal camera's image
  QTemporaryDir flight;
  QStringList imagesWithoutGps;  // of partlyWithoutGps
  bool made = false;

  Folders() {
    const QStringList partly = copyFlightImages(partlyWithoutGps, kFlightImages);
    const QStringList none = copyFlightImages(withoutGps, 3);
    if (partly.isEmpty() || none.isEmpty()) return;
    imagesWithoutGps = partly.mid(kFlightImages - 2);
    for (const QString& image : imagesWithoutGps + none) {
      if (!removeGps(image)) return;
    }
    if (copyFlightImages(secondCamera, kFlightImages).isEmpty() ||
        !QFile::copy(kSecondCamera, secondCamera.filePath(QFileInfo(kSecondCamera).fileName())) ||
        copyFlightImages(flight, kFlightImages).isEmpty()) {
      return;
    }
    made = true;
  }
};

Folders& folders() {
  static Folders instance;
  return instance;
}

// The texts shown under `root`, one a line.
QString textsUnder(QQuickItem* root) {
  if (root == nullptr || !desktop::testing::isShown(root)) return {};
  QString texts;
  const QString text = root->property("text").toString();
  if (!text.isEmpty()) texts += text + QLatin1Char('\n');
  for (QQuickItem* child : root->childItems()) texts += textsUnder(child);
  return texts;
}

// The folder chosen in a new project; the scan has ended in its summary.
void chooseInANewProject(Journey& j, const QString& folder) {
  ASSERT_NO_FATAL_FAILURE(backToTheStartPage(j));
  ASSERT_TRUE(j.waitForText(kSurveyName)) << "the stored survey is gone";
  ASSERT_NO_FATAL_FAILURE(createAProject(j));
  ASSERT_NO_FATAL_FAILURE(chooseInTheFileChooser(j, QStringLiteral("importFolderButton"), folder));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("importDetailsSidebar"))) << state().toStdString();
  ASSERT_TRUE(waitUntil(
      [&j] {
        QQuickItem* start = j.named(QStringLiteral("startProcessingButton"));
        return j.named(QStringLiteral("importErrorsTitle")) != nullptr ||
               (start != nullptr && start->isEnabled());
      },
      60000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
}

// "Start processing" with the processing options applied as they are.
void startProcessing(Journey& j) {
  if (QQuickItem* options = j.named(QStringLiteral("processingSettingsDialog"))) {
    ASSERT_TRUE(desktop::testing::clickOn(
        desktop::testing::findShownNamed(options, QStringLiteral("applyButton"))));
    ASSERT_TRUE(waitUntil(
        [&j] { return j.named(QStringLiteral("processingSettingsDialog")) == nullptr; }, 3000));
  }
  ASSERT_TRUE(j.clickNamed(QStringLiteral("startProcessingButton")));
}

// The warnings the scan found, shown before the run, read and turned back
// from; the summary is shown again and nothing runs.
QString readTheWarningsAndTurnBack(Journey& j, const QString& step) {
  if (!j.waitForNamed(QStringLiteral("scanImagesWarningsDialog"), 10000)) {
    ADD_FAILURE() << "no warnings shown, notice \"" << noticeTitle().toStdString() << "\"";
    return {};
  }
  j.step(step);
  const QString warnings = textsUnder(j.named(QStringLiteral("scanImagesWarningsDialog")));
  EXPECT_TRUE(j.clickNamed(QStringLiteral("warningsCancel")));
  EXPECT_TRUE(waitUntil(
      [&j] { return j.named(QStringLiteral("scanImagesWarningsDialog")) == nullptr; }, 5000));
  EXPECT_TRUE(j.waitForNamed(QStringLiteral("startProcessingButton"), 5000));
  EXPECT_FALSE(facade()->currentProject()->isProcessing());
  return warnings;
}

// Nothing was added to the stored files or the open project.
void expectNothingStored(const QStringList& storedBefore) {
  EXPECT_EQ(dataFiles(), storedBefore);
  ASSERT_NE(facade()->currentProject(), nullptr);
  EXPECT_EQ(facade()->currentProject()->numLayers(), 0);
  // A finished scan's full bar stays on screen for a second.
  EXPECT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }, 5000));
}

class BadImagesJourney : public presentation::testing::JourneyTest {};

TEST_F(BadImagesJourney, a1_signsIn) {
  ASSERT_TRUE(folders().made);
  presentation::testing::signIn(journey());
}

TEST_F(BadImagesJourney, a2_imagesWithoutAPositionAreNamedBeforeTheRun) {
  Journey& j = journey();
  const QStringList stored = dataFiles();
  ASSERT_NO_FATAL_FAILURE(chooseInANewProject(j, folders().partlyWithoutGps.path()));
  j.step("partly-without-gps-summary");
  ASSERT_NO_FATAL_FAILURE(startProcessing(j));
  const QString warnings = readTheWarningsAndTurnBack(j, "without-gps-warning");
  EXPECT_TRUE(warnings.contains(QStringLiteral("Images without GPS data."))) << warnings.toStdString();
  for (const QString& image : folders().imagesWithoutGps) {
    EXPECT_TRUE(warnings.contains(QFileInfo(image).fileName())) << image.toStdString();
  }
  expectNothingStored(stored);
}

TEST_F(BadImagesJourney, a3_aFolderWithoutPositionsIsRefusedInTheSummary) {
  Journey& j = journey();
  const QStringList stored = dataFiles();
  ASSERT_NO_FATAL_FAILURE(chooseInANewProject(j, folders().withoutGps.path()));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("importErrorsTitle"), 5000)) << "no error shown";
  j.step("without-gps-summary");
  const QString errors = textsUnder(j.named(QStringLiteral("importDetailsSidebar")));
  EXPECT_TRUE(errors.contains(QStringLiteral("No GPS information found in your images.")))
      << errors.toStdString();
  QQuickItem* start = j.named(QStringLiteral("startProcessingButton"));
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->isEnabled());
  expectNothingStored(stored);
}

TEST_F(BadImagesJourney, a4_aSecondCamerasImageIsNamedBeforeTheRun) {
  Journey& j = journey();
  const QStringList stored = dataFiles();
  ASSERT_NO_FATAL_FAILURE(chooseInANewProject(j, folders().secondCamera.path()));
  j.step("second-camera-summary");
  ASSERT_NO_FATAL_FAILURE(startProcessing(j));
  // The thermal camera's one band is told from the flight's three, by name
  // and in the count's own form, and its image is named under it.
  const QString warnings = readTheWarningsAndTurnBack(j, "second-camera-warning");
  EXPECT_TRUE(warnings.contains(QStringLiteral("Band configuration warning.")))
      << warnings.toStdString();
  const QString thermalLine =
      QStringLiteral("1 of %1 capture events have 1 band: Thermal IR.").arg(kFlightImages + 1);
  EXPECT_TRUE(warnings.contains(thermalLine)) << warnings.toStdString();
  EXPECT_TRUE(warnings.contains(QStringLiteral("DJI_H20T.jpg"))) << warnings.toStdString();
  expectNothingStored(stored);
}

// The volume is given as nearly full while the user starts the run; the
// question comes before anything is written, and "Cancel" keeps it so.
TEST_F(BadImagesJourney, a5_aRunTheVolumeCannotHoldIsAskedAbout) {
  Journey& j = journey();
  const QStringList stored = dataFiles();
  ASSERT_NO_FATAL_FAILURE(chooseInANewProject(j, folders().flight.path()));
  struct AlmostFullVolume {
    AlmostFullVolume() {
      // below what the six images' maps take (about 90 MB) and the reserve beside them
      lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(100) << 20; });
    }
    ~AlmostFullVolume() { lowDiskSpaceChecker::setFreeSpaceSource({}); }
  } volume;
  ASSERT_NO_FATAL_FAILURE(startProcessing(j));
  ASSERT_TRUE(waitUntil([] { return noticeTitle() == "Low storage space detected"; }, 10000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("low-storage-question");
  const QString question = textsUnder(j.root());
  EXPECT_TRUE(question.contains(QStringLiteral("100.0 MiB"))) << question.toStdString();
  // The notice's own "Cancel", not the bar's.
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::findShownText(
      j.named(QStringLiteral("notificationButtons")), QStringLiteral("Cancel"))));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("startProcessingButton"), 5000));
  EXPECT_FALSE(facade()->currentProject()->isProcessing());
  j.step("low-storage-cancelled");
  expectNothingStored(stored);
}

// A disk that fills while the run composes its maps (another program's
// writes; here a limit on the size a file may reach, so that a write past it
// fails as on a full disk): the run fails with its notice, nothing of it is
// kept, and the window answers the next step.
TEST_F(BadImagesJourney, a6_aDiskThatFillsDuringTheRunFailsItAndKeepsNothing) {
  Journey& j = journey();
  const QStringList stored = dataFiles();
  ASSERT_NO_FATAL_FAILURE(chooseInANewProject(j, presentation::testing::flightImages()));
  ASSERT_NO_FATAL_FAILURE(startProcessing(j));
  if (j.waitForNamed(QStringLiteral("scanImagesWarningsDialog"), 1000)) {
    ASSERT_TRUE(j.clickNamed(QStringLiteral("warningsProcess")));
  }
  ASSERT_TRUE(j.waitForNamed(QStringLiteral("progressBar"), 10000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  {
    // Room for the log and the records the run adds to, not for a map.
    const qint64 logBytes =
        QFileInfo(presentation::testing::applicationFolders().applicationLevelLogFilePath()).size();
    const velmora::sys::testing::FileSizeLimit disk(rlim_t(logBytes) + (rlim_t(2) << 20));
    ASSERT_TRUE(disk.holds());
    j.step("run-on-a-filling-disk");
    ASSERT_TRUE(waitUntil([] { return !noticeTitle().isEmpty(); }, 240000)) << "no notice";
  }
  j.step("run-failed-on-a-full-disk");
  EXPECT_EQ(noticeTitle(), QStringLiteral("Failed to stitch images"))
      << textsUnder(j.root()).toStdString();
  // The emergency edition asks whether to save the logs before it discards
  // the new map.
  ASSERT_TRUE(j.clickText(kAgriculture ? QStringLiteral("OK") : QStringLiteral("No")));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
  ASSERT_TRUE(waitUntil(
      [] { return facade()->currentProject() == nullptr || !facade()->currentProject()->isProcessing(); },
      30000));
  EXPECT_EQ(dataFiles(), stored);
  if (Project* project = facade()->currentProject()) {
    EXPECT_EQ(project->numLayers(), 0);
  }
}

TEST_F(BadImagesJourney, b0_theStoredSurveyIsStillThere) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(backToTheStartPage(j));
  ASSERT_TRUE(j.waitForText(kSurveyName)) << "the stored survey is gone";
  ASSERT_NO_FATAL_FAILURE(presentation::testing::openSurvey(j));
  EXPECT_EQ(facade()->currentProject()->numLayers(), 2);
  j.step("survey");
}

TEST_F(BadImagesJourney, b1_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "bad-images", kAgriculture);
}
