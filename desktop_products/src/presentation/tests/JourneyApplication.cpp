/*
 * Starts the application under test against a local cloud service and a local tile server, with
 * its record store filled beforehand, and supplies the steps that test cases take through its
 * window. runJourneyProgram records the edition and journey name in the state behind run() and
 * passes callbacks to runCasesInApplication; one of them, prepare, starts the servers, points the
 * settings at them and has storeSurvey write the projects. The steps act through a Journey and
 * poll with waitUntil, reading the application's state through facade(). Extra layers and a shared
 * start go into the same state, so they have to be registered before prepare runs. A fatal
 * assertion returns only from the step it stands in, so a caller that must stop has to check for
 * it.
 */
#include "presentation/tests/JourneyApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <iostream>
#include <optional>
#include <vector>

#include "Velmora/ioimage/setup/Init.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/testing/TileTestServer.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "presentation/tests/InProcessApplication.h"

namespace presentation::testing {
namespace {

using application::ProjectState;
using cloud::testing::LocalCloudService;
using desktop::testing::Journey;
using desktop::testing::waitUntil;

// State of the one journey this program runs. The servers and folders are held by pointer because
// prepare creates them late, and some only in certain cases; the servers are also destroyed before
// the program ends.
struct Run {
  std::unique_ptr<LocalCloudService> cloud;
  std::unique_ptr<desktop::testing::TileTestServer> tiles;
  // Stays null with a shared start, whose folder has to outlive this program; otherwise the folder
  // is deleted along with this object.
  std::unique_ptr<QTemporaryDir> storage;
  // Set only when the build has to be made to trust the service's authority.
  std::unique_ptr<QTemporaryDir> authority;
  QString lockPath;
  QString surveyId;
  QString secondProjectId;
  // Empty when preparation succeeded; signIn fails with this text otherwise.
  QString preparationError;
  bool quitRequested = false;
  bool agriculture = false;
  QString journeyName;
  std::vector<SurveyLayer> extraLayers;
  // Empty for an ordinary journey, which then gets its own cloud service and storage folder.
  std::optional<SharedStart> sharedStart;
};
// Built at the first call, so addSurveyLayer and shareStart can fill it before runJourneyProgram,
// even from static initialisers. It is destroyed at program exit, which is when its temporary
// folders go.
Run& run() {
  static Run instance;
  return instance;
}

// The user's record store: the survey with its orthomosaic and elevation
// model, made from the samples into the storage folder.
QString storeSurvey(const QString& userId) {
  // An empty result means success; anything else is the reason the store could not be made, and
  // the first failure ends the work.
  const QString data = applicationFolders().dataFolder();
  if (!QDir().mkpath(data)) return "cannot make " + data;
  const QString orthomosaic =
      QString::fromStdString(core::testing::brightonOrthomosaic(data.toStdString()));
  if (orthomosaic.isEmpty()) return QStringLiteral("no orthomosaic");
  if (!maskWhiteCollar(orthomosaic)) return QStringLiteral("collar not masked");
  // The sample holds heights alone; the band mark the pipeline writes on its
  // elevation output is what makes a layer load as an elevation model.
  const QString elevation = data + "/brighton_dsm.tif";
  // QFile::copy does not overwrite, so a copy already in the folder counts as a failure. It also
  // carries over the sample's permissions, so a read-only sample would give a read-only copy;
  // owner write access is set before the mark below is written into the file.
  if (!QFile::copy(QStringLiteral(QUARN_TEST_DATA_DIR "/brighton-beach-dji/model-median-1m.tif"),
                   elevation) ||
      !QFile::setPermissions(elevation, QFile::ReadOwner | QFile::WriteOwner)) {
    return QStringLiteral("no elevation model");
  }
  if (!ImageLayerItem::writeTypeToTiff(elevation, application::ImageLayerType::DSM)) {
    return QStringLiteral("elevation model not marked");
  }

  // A result of openStorage that converts to true is taken as failure, the reverse of saveLayer
  // and saveProject below, where true means stored.
  json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
  if (!store.openStorage(applicationFolders().dbFolder(userId)))
    return QStringLiteral("no store");
  data::storage::Project project;
  project.setId(QUuid::createUuid());
  project.setName(kSurveyName);
  project.metaData().setVersion(20);
  // Stores one layer and adds its id to the project in memory. The project itself is saved only
  // after all layers, so a layer that fails leaves no project record that refers to it.
  const auto addLayer = [&](const QString& name, application::ImageLayerType type,
                            const QString& file, const QString& annotations = QString(),
                            const QDateTime& created = QDateTime()) {
    data::storage::Layer layer;
    if (!annotations.isEmpty()) layer.setAnnotationFileName(annotations);
    if (created.isValid()) layer.metaData().setCreationDate(created);
    layer.setId(QUuid::createUuid());
    layer.setName(name);
    layer.setType(application::LayerType::IMAGE);
    layer.setImageLayerType(type);
    // Only the base name is recorded, for example "brighton_dsm.tif" without its folder, so every
    // raster has to lie directly in the data folder.
    layer.setFileName(QFileInfo(file).fileName());
    project.addLayer(layer.getId());
    return store.saveLayer(layer);
  };
  if (!addLayer(kOrthomosaicName, application::ImageLayerType::ORTHOMOSAIC, orthomosaic) ||
      !addLayer(kElevationName, application::ImageLayerType::DSM, elevation)) {
    return QStringLiteral("survey not stored");
  }
  // The raster comes first because annotate is given its path. An empty annotation name is a
  // failure only when annotate is set; a layer without that function is stored with no annotation
  // file.
  for (const SurveyLayer& extra : run().extraLayers) {
    const QString path = extra.make(data);
    if (path.isEmpty()) return "no " + extra.name;
    const QString annotations = extra.annotate ? extra.annotate(data, path) : QString();
    if (extra.annotate && annotations.isEmpty()) return "no annotations of " + extra.name;
    if (!addLayer(extra.name, extra.type, path, annotations, extra.created)) {
      return extra.name + " not stored";
    }
  }
  // Saved after the loop so that the record lists the extra layers' ids too.
  if (!store.saveProject(project)) return QStringLiteral("survey not stored");
  run().surveyId = project.getId().toString(QUuid::WithoutBraces);

  // The survey's snapshot, as closing it last time left it: a gradient.
  QImage snapshot(160, 80, QImage::Format_RGB32);
  for (int y = 0; y < snapshot.height(); ++y) {
    // Red follows x and green follows twice y, so the far corner (159, 79) gets red 159 and green
    // 158; both stay within 0 to 255 at this size. A larger image would need other factors.
    for (int x = 0; x < snapshot.width(); ++x) snapshot.setPixel(x, y, qRgb(x, 2 * y, 128));
  }
  // The path is built from the survey's id, so this has to follow the assignment of surveyId
  // above. The format is named so that it does not depend on the file's suffix.
  if (!snapshot.save(applicationFolders().snapshotFilePath(run().surveyId),
                     "PNG")) {
    return QStringLiteral("no snapshot");
  }

  data::storage::Project second;
  second.setId(QUuid::createUuid());
  second.setName(kSecondProjectName);
  second.metaData().setVersion(20);
  if (!store.saveProject(second)) return QStringLiteral("second project not stored");
  run().secondProjectId = second.getId().toString(QUuid::WithoutBraces);
  return {};
}

// Returns an empty string when all is ready, else the reason for the first step that failed. The
// order matters: the service must run before its authority and account can be asked for, and the
// storage folder must be set before storeSurvey asks for the paths it writes to.
QString prepare() {
  if (!QDir(QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji")).exists()) {
    return QStringLiteral("no shared samples");
  }
  const std::optional<SharedStart>& shared = run().sharedStart;
  run().cloud = shared ? std::make_unique<LocalCloudService>(shared->serviceFolder)
                       : std::make_unique<LocalCloudService>();
  if (!run().cloud->started()) return QStringLiteral("the local cloud service did not start");
  // A build for the local service trusts the build's authority compiled in,
  // which this service's is; any other build is made to trust it here.
  if (!LocalCloudService::builtFor()) {
    // Kept in the run's state rather than locally, since a local folder would be deleted as soon
    // as this function returned.
    run().authority = std::make_unique<QTemporaryDir>();
    if (const QString error =
            trustTestAuthority(run().cloud->authorityPath(), run().authority->path());
        !error.isEmpty()) {
      return error;
    }
  }
  run().cloud->use(presentation::testing::settings().editionName());

  run().tiles = std::make_unique<desktop::testing::TileTestServer>();
  if (run().tiles->port() == 0) return QStringLiteral("the tile server did not start");
  ApplicationSettings* settings = &presentation::testing::settings();
  // The braces are placeholders for zoom, column and row: tile 4, 2 at zoom 3 is asked for as
  // "/sat/3/4/2.png" on the local server. The address holds the server's port, so the server has
  // to be up first.
  settings->setSatelliteBasemapUrl(run().tiles->url() + "/sat/{z}/{x}/{y}.png");
  settings->setStreetBasemapUrl(run().tiles->url() + "/street/{z}/{x}/{y}.png");
  settings->setMapType(application::MapType::SATELLITE);

  if (shared) {
    // mkpath also succeeds when the folder exists, so later starts over the same folder pass here.
    if (!QDir().mkpath(shared->storageFolder)) return "cannot make " + shared->storageFolder;
    settings->setStorageFolder(shared->storageFolder);
  } else {
    run().storage = std::make_unique<QTemporaryDir>();
    settings->setStorageFolder(run().storage->path());
  }
  run().lockPath =
      applicationFolders().applicationLockFilePath(edition().name());
  // The record store's folder is chosen by user id, so the survey must be stored under the account
  // that signIn later uses.
  const QString userId = run().cloud->accountUuid();
  if (userId.isEmpty()) return QStringLiteral("the service's account has no uuid");
  // The store is filled without a shared start and on the first shared one. On a later shared
  // start it is left as found, and surveyId() and secondProjectId() stay empty, because only
  // storeSurvey sets them.
  return shared && !shared->first ? QString() : storeSurvey(userId);
}

// The popup that shows `item`: its ancestor on the window's overlay.
QQuickItem* popupOf(QQuickItem* item) {
  // Climbs until the parent is the overlay, so the result is the overlay's direct child. An item
  // with no overlay above it yields its topmost ancestor; `item` itself must not be null.
  while (item->parentItem() != nullptr && !item->parentItem()->inherits("QQuickOverlay")) {
    item = item->parentItem();
  }
  return item;
}

}  // namespace

// The service stays owned by the run's state and is destroyed by the shutdown callback in
// runJourneyProgram, so the pointer must not be kept beyond the cases.
LocalCloudService* cloudService() { return run().cloud.get(); }

// A shared folder is reported as soon as shareStart was called; the journey's own folder is known
// only once prepare has made it, and the result is empty until then.
QString storageFolder() {
  if (run().sharedStart) return run().sharedStart->storageFolder;
  return run().storage ? run().storage->path() : QString();
}
QString surveyId() { return run().surveyId; }

QStringList dataFiles() {
  return QDir(applicationFolders().dataFolder())
      .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// -1 covers both a statistics item that is not shown and a text without the pattern, so 0 remains
// a real count. "images: 12" gives 12.
int imagesInTheSummary(Journey& j) {
  QQuickItem* stats = j.named(QStringLiteral("imageFileStats"));
  if (stats == nullptr) return -1;
  const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("images: (\\d+)"))
                                            .match(stats->property("text").toString());
  return count.hasMatch() ? count.captured(1).toInt() : -1;
}

// An empty result does not tell an item that is not shown from one whose text is empty.
QString namedText(Journey& j, const QString& name) {
  QQuickItem* item = j.named(name);
  return item != nullptr ? item->property("text").toString() : QString();
}

QString flightImages() {
  // Declared before `copied`, whose initialiser writes into it. Both are static: the copying runs
  // once, a failure is remembered as well, and the folder is deleted at program exit.
  static QTemporaryDir folder;
  static const bool copied = [] {
    const QDir samples(QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images"));
    const QStringList names = samples.entryList({QStringLiteral("*.JPG")}, QDir::Files);
    for (const QString& name : names) {
      if (!QFile::copy(samples.filePath(name), folder.filePath(name))) return false;
    }
    // A sample folder without matching images counts as a failure, not as an empty flight.
    return !names.isEmpty();
  }();
  return copied ? folder.path() : QString();
}

QString mapFromImagesAsTheWindow(const QString& folder, bool capped) {
  QFile configuration(QDir(folder).filePath(QStringLiteral("window-defaults.ini")));
  if (!QDir().mkpath(folder) || !configuration.open(QIODevice::WriteOnly)) return QString();
  QByteArray text =
      "[pipeline]\ntile_size = 4096\nfill_occlusion_holes = 1\n"
      "[stitching]\nenable_occlusion = 0\n";
  // This line has to stay at the end of the text: it belongs to the [stitching] section, the last
  // one opened above.
  if (!capped) text += "max_size_mpx = 1e9\n";
  // Writes are buffered, so a full disk may show only at the flush; checking both keeps a
  // truncated configuration from being handed out.
  if (configuration.write(text) != text.size() || !configuration.flush()) return QString();
  return configuration.fileName();
}

void addSurveyLayer(SurveyLayer layer) { run().extraLayers.push_back(std::move(layer)); }
void shareStart(SharedStart start) { run().sharedStart = std::move(start); }
QString secondProjectId() { return run().secondProjectId; }

// Gives the enumerator's own name, which the steps compare with texts such as "DEFAULT" and
// "IMPORT"; renaming an enumerator breaks those comparisons. A value without an enumerator gives
// an empty string.
QString state() {
  Project* project = facade() ? facade()->currentProject() : nullptr;
  return project ? QString::fromLatin1(QMetaEnum::fromType<ProjectState>().valueToKey(
                       static_cast<int>(project->projectState())))
                 : QStringLiteral("no project");
}

// Needs a living facade, unlike state(). A notice that is shown without a title reads the same as
// no notice.
QString noticeTitle() {
  NotificationWindowBackend* notices = facade()->notificationWindowBackend();
  return notices->visible() ? notices->title() : QString();
}

// Reads every log in full and adds up the occurrences, so the number covers earlier runs too. To
// judge one run, take the count before it and compare afterwards. Logs that cannot be opened are
// skipped.
int cpuFallBacksInTheLogs() {
  int lines = 0;
  const QDir logs(applicationFolders().logFolder());
  for (const QString& name : logs.entryList({QStringLiteral("*.log")}, QDir::Files)) {
    QFile log(logs.filePath(name));
    if (log.open(QIODevice::ReadOnly)) {
      lines += QString::fromUtf8(log.readAll()).count(QStringLiteral("Falling back to CPU processing"));
    }
  }
  return lines;
}

// With 2 fall-backs before and 2 now, this returns at once; with 3 now, the notice is required to
// come within ten seconds. The message is checked with EXPECT, so a wrong text is reported but the
// notice is still closed and does not cover the window for the next step.
void answerTheCpuFallbackNotice(Journey& j, int fallBacksBefore) {
  if (cpuFallBacksInTheLogs() <= fallBacksBefore) return;
  ASSERT_TRUE(waitUntil([] { return noticeTitle() == QLatin1String("Composed without the GPU"); },
                        10000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  EXPECT_TRUE(facade()->notificationWindowBackend()->message().contains(
      QStringLiteral("so the map was composed on the CPU")));
  j.step("without-the-gpu");
  ASSERT_TRUE(j.clickText(QStringLiteral("OK")));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
}

void startTheRun(Journey& j) {
  if (QQuickItem* options = j.named(QStringLiteral("processingSettingsDialog"))) {
    j.step("processing-settings");
    // The button is looked for inside the dialog, because the name "applyButton" is not unique:
    // the localization page has one as well.
    ASSERT_TRUE(desktop::testing::clickOn(
        desktop::testing::findShownNamed(options, QStringLiteral("applyButton"))));
    ASSERT_TRUE(waitUntil(
        [&j] { return j.named(QStringLiteral("processingSettingsDialog")) == nullptr; }, 3000));
  }
  ASSERT_TRUE(j.clickNamed(QStringLiteral("startProcessingButton")));
  // The warnings dialog may rightly not come, so there is nothing to wait for; the pause gives it
  // time to appear before the single look below.
  QTest::qWait(300);
  if (j.named(QStringLiteral("scanImagesWarningsDialog"))) {
    j.step("scan-warnings");
    ASSERT_TRUE(j.clickNamed(QStringLiteral("warningsProcess")));
  }
}

// The waits follow the order in which the work ends: up to five minutes for the run, then the
// progress bar, then the busy state. Only then is the notice answered, and the wrapper passes a
// fatal failure in that step on to this one.
void waitForTheRunToEnd(Journey& j, int fallBacksBefore) {
  ASSERT_TRUE(waitUntil([] { return !facade()->currentProject()->isProcessing(); }, 300000))
      << "the run did not end";
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  ASSERT_TRUE(waitUntil([] { return !facade()->busyStateController()->isBusy(); }, 60000));
  ASSERT_NO_FATAL_FAILURE(answerTheCpuFallbackNotice(j, fallBacksBefore));
}

void closeTheExportFinishedNotice(Journey& j, const QString& folder) {
  // In the language the journey chose, as the user reads the notice.
  const QString title = QCoreApplication::translate("exportNotices", "Export finished");
  // Title and button are looked up in the same translation context as source texts; without a
  // loaded translation, translate returns the English text, so this works in the default language
  // too.
  ASSERT_TRUE(waitUntil([&] { return noticeTitle() == title; }, 30000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  const QString message = facade()->notificationWindowBackend()->message();
  // The message is HTML, so the folder is compared in escaped form: "a&b" stands there as
  // "a&amp;b".
  EXPECT_TRUE(message.contains(folder.toHtmlEscaped())) << message.toStdString();
  j.step("export-finished");
  ASSERT_TRUE(j.clickText(QCoreApplication::translate("exportNotices", "Close")));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
}

void JourneyTest::SetUp() {
  // A fatal failure here makes the test framework skip the case's body, so no case works on an
  // absent or inactive window.
  ASSERT_NE(window(), nullptr);
  if (QTest::qWaitForWindowExposed(window()) && !window()->isActive()) window()->requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
}

void signIn(Journey& j, const std::function<void()>& chooseOnLocalizationPage) {
  // Checked before anything else: it names the real cause instead of a login page that never
  // comes, and it guards the use of the cloud service below, which may not exist after a failed
  // preparation.
  ASSERT_TRUE(run().preparationError.isEmpty()) << run().preparationError.toStdString();
  ASSERT_TRUE(j.waitForNamed("loginPage")) << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("login");
  ASSERT_TRUE(j.typeInto("emailField", LocalCloudService::kAccount));
  ASSERT_TRUE(j.typeInto("passwordField", run().cloud->password()));
  ASSERT_TRUE(j.clickNamed("loginButton"));
  ASSERT_TRUE(j.waitForNamed("localizationPage"))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("localization");
  if (chooseOnLocalizationPage) {
    chooseOnLocalizationPage();
    // Assertions that fail inside the callback return only from the callback, so the failure is
    // picked up here.
    if (::testing::Test::HasFatalFailure()) return;
  }
  ASSERT_TRUE(j.clickNamed("applyButton"));
  // What a first start page shows over itself (the release notes, the
  // projects' ownership notice) is answered with its button, as a reader
  // would, the topmost first.
  for (int answered = 0; answered < 5; ++answered) {
    // Three seconds without either item means that no notice is left. The loop's limit of five
    // rounds keeps a notice that will not close from holding the journey forever; the wait for the
    // survey's name then decides.
    if (!waitUntil([&] { return j.named("releaseNotesText") || j.named("notificationButton0"); },
                   3000)) {
      break;
    }
    j.step("notice");
    if (QQuickItem* notes = j.named("releaseNotesText")) {
      // The search is limited to the popup that holds the notes, so that an "OK" in another popup
      // is not pressed instead.
      ASSERT_TRUE(desktop::testing::clickOn(
          desktop::testing::findShownText(popupOf(notes), QStringLiteral("OK"))));
    } else {
      // The click's result is not asserted; the next round looks again for whatever is still
      // shown.
      j.clickNamed("notificationButton0");
    }
    QTest::qWait(300);
  }
  ASSERT_TRUE(j.waitForText(kSurveyName)) << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("dashboard");
}

void openSurvey(Journey& j, const QString& name) {
  ASSERT_TRUE(j.clickText(name));
  ASSERT_TRUE(j.waitForNamed("projectView"));
  ASSERT_TRUE(j.waitForText(name));
  // The work that opening started (reading the layers) ends.
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  j.step("survey");
}

void backToTheStartPage(Journey& j) {
  // Does nothing when no project is open, so a case can call it without knowing where the one
  // before it ended.
  if (!j.named("projectView")) return;
  ASSERT_TRUE(j.clickNamed("backButton"));
  // The question may or may not come, so its absence after three seconds is not a failure.
  if (j.waitForNamed("notificationButton0", 3000)) {
    j.step("leaving-question");
    ASSERT_TRUE(j.clickText(QStringLiteral("Yes")));
  }
}

void createAProject(Journey& j) {
  ASSERT_TRUE(j.waitForNamed("dashboardPage")) << state().toStdString();
  if (run().agriculture) {
    ASSERT_TRUE(j.waitForNamed("newProjectCard"));
    ASSERT_TRUE(j.clickNamed("newProjectCard"));
  } else {
    // The two editions exclude each other's way in: here the card must not be shown at all.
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
      run().agriculture ? QStringLiteral("Unnamed project") : QStringLiteral("Unnamed map")));
  j.step("new-project");
}

void choose(Journey& j, const QString& box, const QString& entry) {
  ASSERT_TRUE(j.clickNamed(box)) << box.toStdString() << " not shown";
  ASSERT_TRUE(j.waitForText(entry, 5000)) << "no entry " << entry.toStdString();
  ASSERT_TRUE(j.clickText(entry));
  ASSERT_TRUE(
      waitUntil([&] { return j.named(box)->property("displayText").toString() == entry; }, 5000))
      << box.toStdString() << " shows "
      << j.named(box)->property("displayText").toString().toStdString();
  // A box whose popup property gives no object yields null, which the wait below accepts as
  // closed.
  const auto* list = j.named(box)->property("popup").value<QObject*>();
  ASSERT_TRUE(
      waitUntil([&] { return list == nullptr || !list->property("visible").toBool(); }, 5000));
}

void openTheExportMenu(Journey& j) {
  ASSERT_TRUE(waitUntil([&] {
    QQuickItem* button = j.named("exportButton");
    return button != nullptr && button->isEnabled();
  })) << "the toolbar stays disabled";
  ASSERT_TRUE(j.clickNamed("exportButton"));
}

// True means only that the export is over, not that it succeeded: a notice shown, whatever it
// says, ends the wait too. A file left from an earlier export meets the first condition as soon as
// no progress bar is shown, so `file` should not exist beforehand.
bool waitForTheExport(const QString& file, int timeoutMs) {
  return waitUntil(
      [&] {
        return (QFileInfo::exists(file) && !facade()->progressBackend()->isVisible()) ||
               !noticeTitle().isEmpty();
      },
      timeoutMs);
}

void chooseInTheFileChooser(Journey& j, const QString& button, const QString& path,
                            const QString& startsIn) {
  ASSERT_TRUE(j.clickNamed(button));
  QQuickWindow* chooser = desktop::testing::otherShownWindow(j.window());
  ASSERT_NE(chooser, nullptr) << "no file chooser shown";
  j.step("chooser", chooser);
  // The path field is found by its type, as the first shown text input in the chooser's window.
  QQuickItem* pathField = desktop::testing::findShown(
      chooser->contentItem(), [](QQuickItem* item) { return item->inherits("QQuickTextInput"); });
  ASSERT_NE(pathField, nullptr) << "the chooser shows no path";
  if (!startsIn.isEmpty()) {
    EXPECT_EQ(pathField->property("text").toString(), startsIn);
  }
  ASSERT_TRUE(desktop::testing::typeInto(pathField, path));
  j.step("chooser-path", chooser);
  // The chooser goes with the page that opened it once the press accepts
  // it: the release goes to it only if it stays.
  const QPointer<QQuickWindow> shown(chooser);
  QTest::keyPress(chooser, Qt::Key_Return);
  if (shown) QTest::keyRelease(chooser, Qt::Key_Return);
  // The lambda's copy of the guarded pointer still turns null when the window is destroyed, so
  // both a hidden and a deleted chooser count as closed.
  ASSERT_TRUE(waitUntil([shown] { return !shown || !shown->isVisible(); }, 5000))
      << "the chooser stays";
}

void leaveTheMode(Journey& j) {
  // No key is pressed when the state is DEFAULT already. The result of the inner wait is ignored
  // because a press may leave only one level; the next round presses again, and the assertion
  // after the loop decides.
  for (int i = 0; i < 3 && state() != "DEFAULT"; ++i) {
    j.press(Qt::Key_Escape);
    waitUntil([] { return state() == "DEFAULT"; }, 3000);
  }
  ASSERT_EQ(state(), "DEFAULT");
}

// Goes through the same steps as choose, but does not report what the box shows when the entry is
// not taken over.
void chooseInTheBox(Journey& j, const QString& box, const QString& entry) {
  ASSERT_TRUE(j.clickNamed(box)) << box.toStdString() << " not shown";
  ASSERT_TRUE(j.waitForText(entry, 5000)) << "no entry " << entry.toStdString();
  ASSERT_TRUE(j.clickText(entry));
  ASSERT_TRUE(waitUntil([&] { return j.named(box)->property("displayText").toString() == entry; },
                        5000));
  const auto* list = j.named(box)->property("popup").value<QObject*>();
  ASSERT_TRUE(waitUntil([&] { return list == nullptr || !list->property("visible").toBool(); }, 5000));
}

void resizeTheWindow(Journey& j, QSize size) {
  j.window()->resize(size);
  // The exact size is required, so a size that the platform restricts, such as one larger than the
  // screen allows, fails here.
  ASSERT_TRUE(waitUntil([&] { return j.window()->size() == size; }, 5000))
      << "the window stays " << j.window()->width() << " x " << j.window()->height();
  QTest::qWait(250);  // laid out and drawn again
}

void closeWindowUntilItQuits(Journey& j) {
  // The spy has to exist before close() is called, since the signal may be sent during that call
  // and would otherwise be missed.
  QSignalSpy quitting(facade()->projectService(),
                      &application::services::ApplicationProjectsService::triggerQuitApplication);
  window()->close();
  ASSERT_TRUE(waitUntil([&] { return !quitting.isEmpty() || !noticeTitle().isEmpty(); }));
  if (!noticeTitle().isEmpty()) {
    j.step("closing-question");
    ASSERT_TRUE(j.clickNamed("notificationButton0"));
  }
  // Passes at once when the window closed without a question; after a question it waits for the
  // quit that the answer sets off.
  ASSERT_TRUE(waitUntil([&] { return !quitting.isEmpty(); }));
  // Set only after the signal was seen; the callback given in runJourneyProgram reports it.
  run().quitRequested = true;
}

// The name and window are taken at the first call and kept, so that call has to come after
// runJourneyProgram has stored the journey's name and the window exists. A journey "export" of the
// agriculture edition gives "export-ostrel".
desktop::testing::Journey& journey() {
  static desktop::testing::Journey instance(
      window(),
      QStringLiteral("%1-%2").arg(run().journeyName, run().agriculture ? "ostrel" : "quillon"));
  return instance;
}

int runJourneyProgram(int argc, char** argv, const char* journeyName, bool agriculture) {
  run().agriculture = agriculture;
  run().journeyName = QString::fromLatin1(journeyName);
  // The callbacks read run() when they are called, not here, so the lock path is the one prepare
  // has filled in by then. The first both stores the error for signIn and returns it.
  static const InProcessCases cases{
      [] { return run().preparationError = prepare(); },
      [] {
        // Only the servers are stopped here; the temporary folders stay until program exit.
        run().cloud.reset();
        run().tiles.reset();
      },
      [] { return run().quitRequested; }, [] { return run().lockPath; }};
  // The survey is stored (its elevation model marked) before the application
  // sets up the image libraries itself.
  velmora::ioimage::init();
  // The status is held in a variable so that the image libraries are finalized after the
  // application has ended and before the exit code is returned.
  const int status = runCasesInApplication(argc, argv, agriculture, cases);
  velmora::ioimage::finalize();
  return status;
}

}  // namespace presentation::testing
