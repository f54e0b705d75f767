#pragma once

// What every journey program shares: the program's own main runs the
// application's body (launch::runApplication) of one edition and, once the
// event loop runs, the program's test cases, in order. Before start-up a
// local cloud service of the journey's own (LocalCloudService.h, its
// authority mounted among the trusted ones) and the loopback tile server are
// started, and the signed-in user's record store holds the Brighton survey
// with its orthomosaic, elevation model and snapshot, copied into a temporary
// storage folder, and a second project without layers. The steps every journey takes through the window (signing in,
// opening the survey, closing the window) are here too; they work only the
// controls shown, and what the application holds is only read, to say what
// went wrong.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/entities/UIApplication.h"
#include "application/desktop_quillon_assembly/ApplicationFacade.h"
#include "domain/cloud/testing/LocalCloudService.h"
#include "presentation/tests/InProcessApplication.h"
#include "testing/JourneyTesting.h"

namespace presentation::testing {

inline const QString kSurveyName = QStringLiteral("Brighton beach");
inline const QString kOrthomosaicName = QStringLiteral("Orthomosaic");
inline const QString kElevationName = QStringLiteral("Elevation");
inline const QString kSecondProjectName = QStringLiteral("Harbour");

// The journey's cloud service; null before start-up.
cloud::testing::LocalCloudService* cloudService();
// The storage folder the application keeps its files in.
QString storageFolder();
// The files and folders of the storage folder's Data folder, by name.
QStringList dataFiles();
// The stored projects' ids.
QString surveyId();
QString secondProjectId();

// A copy of the Brighton flight's images in a folder of the program's own,
// made at the first call, so that nothing is written beside the samples;
// empty when it cannot be made.
QString flightImages();

// A map_from_images configuration that makes the program process as the
// window does by default where the two differ: the pipeline's 4,096-pixel
// tiles (the program composes 2,048-pixel ones) and occlusion holes filled
// instead of rays tested against the elevation model. `capped` keeps the
// program's 50-megapixel cap, the agriculture edition's default and the
// window's once its cap is ticked; else no cap, as the emergency-response
// edition's window by default. Written into `folder`; its path, empty when it
// cannot be written.
QString mapFromImagesAsTheWindow(const QString& folder, bool capped);

// The number of images the scan summary's file statistics give; -1 without
// them.
int imagesInTheSummary(desktop::testing::Journey& journey);
// The text of the item of that name; empty when none is shown.
QString namedText(desktop::testing::Journey& journey, const QString& name);

// The open project's state, by name ("no project" when none is open).
QString state();
// The title of the notice shown, empty when none is.
QString noticeTitle();
// The notice that an export finished comes and names `folder` (or a folder
// in it); its "Close" answers it.
void closeTheExportFinishedNotice(desktop::testing::Journey& journey, const QString& folder);
// How many times the logs say that a composition fell back to the CPU.
int cpuFallBacksInTheLogs();
// After a run that the logs say fell back to the CPU (more fall-backs than
// `fallBacksBefore`), the notice that says so comes and gives the CPU as
// the reason; its "OK" answers it. Without a usable GPU (here, as a rule:
// no device but the CPU's) every run falls back.
void answerTheCpuFallbackNotice(desktop::testing::Journey& journey, int fallBacksBefore);
// "Start processing": applies the processing options the scan opened, if
// it did, as they are, and passes the warnings the scan found, if any.
void startTheRun(desktop::testing::Journey& journey);
// Waits for the open project's run to end, its progress bar to go and the
// new layers' overviews to be made (the toolbar answers again), then answers
// the CPU fall-back notice as answerTheCpuFallbackNotice does.
void waitForTheRunToEnd(desktop::testing::Journey& journey, int fallBacksBefore);

// A layer more in the survey, for the journeys that need one: `make` writes
// its raster into the Data folder it is given, before start-up, and answers
// the raster's path (empty when it cannot); `annotate`, when set, then
// writes the layer's annotation file there and answers its name; `created`,
// when valid, is the layer's creation date (the layer list shows the newest
// first). Added before runJourneyProgram.
struct SurveyLayer {
  QString name;
  application::ImageLayerType type;
  std::function<QString(const QString& dataFolder)> make;
  std::function<QString(const QString& dataFolder, const QString& raster)> annotate;
  QDateTime created;
};
void addSurveyLayer(SurveyLayer layer);

// For a journey whose program starts the application more than once over
// the same user folders: the cloud service that the starting program runs
// (its folder) is used instead of one of the journey's own, and the storage
// folder is the one given, kept between the starts. Only the first start
// stores the survey and the second project there; later ones find what the
// earlier ones left. Set before runJourneyProgram.
struct SharedStart {
  QString serviceFolder;
  QString storageFolder;
  bool first = true;
};
void shareStart(SharedStart start);

// The fixture of a journey's cases: the window shown and active.
class JourneyTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

// Signs in as the service's account on the login page, applies the
// localization (after `chooseOnLocalizationPage`, when given, has worked the
// page's controls) and answers the start page's notices, until the dashboard
// lists the survey.
void signIn(desktop::testing::Journey& journey,
            const std::function<void()>& chooseOnLocalizationPage = {});
// Opens the survey whose card shows `name` from the dashboard and waits for
// its layers to be read.
void openSurvey(desktop::testing::Journey& journey, const QString& name = kSurveyName);
// Back from the open project to the start page; an unfinished project is
// discarded, as the question asks.
void backToTheStartPage(desktop::testing::Journey& journey);
// From the start page, as the edition offers it: the agriculture edition's
// new-project card, or the other edition's "New map" and the
// getting-started panel. The new project opens on its import page.
void createAProject(desktop::testing::Journey& journey);
// Opens the combo box named `box` and picks its entry showing `entry`; its
// list, which fades out and takes clicks until it has gone, is gone after.
void choose(desktop::testing::Journey& journey, const QString& box, const QString& entry);
// Opens the open project's export menu once its toolbar takes clicks (the
// opening's work holds it disabled for a while).
void openTheExportMenu(desktop::testing::Journey& journey);
// Waits until the export to `file` has ended: the file written and the
// progress bar gone, or a notice shown. False when neither came in time.
bool waitForTheExport(const QString& file, int timeoutMs);
// In the file chooser that the shown button `button` opens: `path` typed
// into the chooser's path field and accepted, as a user may. When
// `startsIn` is given, the chooser must open showing that folder.
void chooseInTheFileChooser(desktop::testing::Journey& journey, const QString& button,
                            const QString& path, const QString& startsIn = QString());
// Leaves the open project's mode with Escape, as a user does, until it is
// back in its DEFAULT state (three presses at the most).
void leaveTheMode(desktop::testing::Journey& journey);
// Opens the combo box named `box`, picks its entry showing `entry` and
// waits until the box shows it and its list has closed.
void chooseInTheBox(desktop::testing::Journey& journey, const QString& box, const QString& entry);
// The window at `size`, laid out again.
void resizeTheWindow(desktop::testing::Journey& journey, QSize size);
// Closes the window, answering the closing question, until the application
// quits.
void closeWindowUntilItQuits(desktop::testing::Journey& journey);

// The program's journey, made at its first use; its screenshots go to
// "<journey name>-<edition>".
desktop::testing::Journey& journey();

// The program's main: the edition's application (the agriculture one when
// `agriculture`) with the program's cases, the journey `journeyName`, run
// inside it; its exit code.
int runJourneyProgram(int argc, char** argv, const char* journeyName, bool agriculture);

}  // namespace presentation::testing
