/*
 * Drives ApplicationSettingsService through changes of the storage folder, the dialog folders and
 * the disabled messages, and checks what reaches the settings, the dashboard, the notices and the
 * log. The fixture collects raised notices in a vector and swaps both migration steps for scripted
 * ones that write to a shared journal. Folder changes and notices are checked right after the
 * call, while migration steps report from the event loop, so a test that follows them has to pump
 * events through waitFor. The last test builds the plain service class instead, to run the real
 * steps.
 */
#include "application/desktop_common/services/ApplicationSettingsService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <sys/mount.h>

#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/tests/StoreTestSupport.h"
#include "domain/dashboard/services/Dashboard.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "testing/QtPrinters.h"

using application::services::ApplicationSettingsService;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

namespace {

// A format step that reports when the test lets it, and records what it saw.
class ScriptedMigrator : public common::interfaces::migration::MigratorImplInterface {
 public:
  // The journal is kept by reference and written to even by the destructor, so it has to outlive
  // every migrator.
  ScriptedMigrator(std::string name, bool succeeds, std::vector<std::string>& journal)
      : m_name(std::move(name)), m_succeeds(succeeds), m_journal(journal) {}
  // Makes the moment visible at which the last shared pointer to the step is dropped.
  ~ScriptedMigrator() override { m_journal.push_back(m_name + " released"); }

  application::ProjectVersion getVersion() override { return application::ProjectVersion::V12; }
  // "started" is recorded inside the call, "done" only in a later pass of the event loop. If the
  // context object is destroyed before that, Qt drops the timer and nothing is reported.
  void migrateIfNeeded(QObject* context, std::function<void(bool)> done) override {
    m_journal.push_back(m_name + " started");
    // From the event loop, as a step that works on the pool reports.
    QTimer::singleShot(0, context, [this, done] {
      // Recorded before the callback, since the callback may start the next step at once and its
      // "started" would then come ahead of this entry.
      m_journal.push_back(m_name + " done");
      done(m_succeeds);
    });
  }

 private:
  std::string m_name;
  bool m_succeeds;
  std::vector<std::string>& m_journal;
};

// Overrides only the two factories, so the order of the steps, their lifetime and the handling of
// their results are still those of the base class.
class ScriptedSettingsService : public ApplicationSettingsService {
 public:
  ScriptedSettingsService(Dashboard* dashboard, ApplicationSettings& settings,
                          ProgressService& progress, NotificationService& notices,
                          application::mixpanel::MixpanelRecorder& usageEvents,
                          std::vector<std::string>& journal)
      : ApplicationSettingsService(dashboard, settings, core::DataStorageManager::instance(),
                                   progress, notices, usageEvents),
        m_journal(journal) {}
  // Both flags are read when a step is made, so a test sets them before it triggers the
  // migrations.
  bool boundarySucceeds = true;
  bool multiPolygonSucceeds = true;

 protected:
  // The storage argument is ignored: a scripted step touches no project data.
  std::shared_ptr<Migrator> makeBoundaryMigrator(Storage) const override {
    return std::make_shared<ScriptedMigrator>("boundary", boundarySucceeds, m_journal);
  }
  std::shared_ptr<Migrator> makeMultiPolygonMigrator(Storage) const override {
    return std::make_shared<ScriptedMigrator>("multipolygon", multiPolygonSucceeds, m_journal);
  }

 private:
  // As a reference it can be handed on as a mutable vector from the const factories.
  std::vector<std::string>& m_journal;
};

class ApplicationSettingsServiceTest : public projectService::testing::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Sender and context live in the test's thread, so the slot runs directly and a notice is in
    // the vector by the time the call that raised it returns.
    QObject::connect(&m_notices, &NotificationService::notificationChanged, &context,
                     [this](const NotificationDataPtr& notice) { notices.push_back(notice); });
  }
  void TearDown() override {
    // Changing the folder sends the log to a file of this test's folder.
    quarn::log::setOutputStreamToStdCout();
    StoreTest::TearDown();
  }

  // Lets queued callbacks run until `done` holds or a few seconds passed.
  template <typename Condition>
  bool waitFor(Condition done) {
    QElapsedTimer waited;
    waited.start();
    // The deadline of 5000 ms turns a callback that never comes into a failed expectation instead
    // of a hanging test.
    while (!done() && waited.elapsed() < 5000) {
      QCoreApplication::processEvents();
      // processEvents returns at once when nothing is queued; the short sleep keeps the loop from
      // spinning and leaves time to other threads.
      QThread::msleep(2);
    }
    // Asked once more, so a condition that came true in the last pass before the deadline still
    // counts.
    return done();
  }

  QString storedFolder() const { return settings().getStorageFolder(); }
  QString newFolder() const { return root() + "/chosen"; }

  QString applicationLog() const {
    // Lines still held by the logger would otherwise be absent from the file. Each call reads the
    // file afresh, and a file that cannot be opened gives an empty string, so polling this from
    // waitFor simply goes on.
    quarn::log::flush();
    QFile file(folders().logFolder() + application::paths::applicationLevelLogFileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  // The order of these members matters: they are built from top to bottom and destroyed in
  // reverse. The dashboard takes the localization, the notices and the recorder, and the service
  // takes the dashboard and the journal, so each is declared after what it uses.
  LocalizationService localization{application::testing::testEditionName()};
  NotificationService m_notices;  // where the service under test raises its notices
  ProgressService m_progress;     // the bar its storage moves report on
  application::mixpanel::testing::MixpanelEventRecorder
      usageEvents;  // where the settings and the dashboard record their usage
  // settings() and capabilities() are called here while the fixture is constructed, which is
  // before SetUp runs.
  Dashboard dashboard{localization, settings(),  core::DataStorageManager::instance(),
                      m_notices,    usageEvents, capabilities(),
                      nullptr};
  std::vector<std::string> journal;
  ScriptedSettingsService service{&dashboard, settings(),  m_progress,
                                  m_notices,  usageEvents, journal};
  QObject context;
  std::vector<NotificationDataPtr> notices;
};

// A small tmpfs on a folder of the test, filled to the last byte. Needs the
// right to mount; the tests that use it are skipped without.
class FullVolume {
 public:
  explicit FullVolume(const QString& folder) : m_folder(folder) {
    QDir().mkpath(folder);
    m_mounted =
        ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
  }
  // The lazy unmount detaches the volume even while a file on it is still open. As a local of the
  // test body, the object goes before the fixture's TearDown.
  ~FullVolume() {
    if (m_mounted) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
  }
  bool mounted() const { return m_mounted; }
  void fill() const {
    QFile filler(m_folder + "/filler");
    if (!filler.open(QIODevice::WriteOnly)) return;
    const QByteArray block(4096, 'x');
    // write may only reach the buffer of QFile; it is flush that fails once the volume is full and
    // so ends the loop. With 64k there is room for at most sixteen blocks of 4096 bytes.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  }

 private:
  QString m_folder;
  bool m_mounted = false;
};

}  // namespace

TEST_F(ApplicationSettingsServiceTest, changingTheFolderBuildsItsTreeAndRefillsTheDashboard) {
  QSignalSpy changed(&service, &ApplicationSettingsService::storageFolderChanged);
  QSignalSpy filled(&dashboard, &Dashboard::projectModelFilled);
  QSignalSpy analytics(&usageEvents,
                       &application::mixpanel::testing::MixpanelEventRecorder::eventReceived);
  // Switched off beforehand, so that finding it on at the end proves the change turned it on.
  dashboard.setCanInteractWithProjects(false);
  dashboard.dashboardSidebarController()->toggle(DashboardSidebarController::Page::SETTINGS);
  ASSERT_TRUE(QDir().mkpath(newFolder()));

  // The path is stored in its clean form: "chosen/sub/../" becomes "chosen", without the trailing
  // slash and without "sub" having to exist.
  service.setStorageFolder(QUrl::fromLocalFile(newFolder() + "/sub/../"));

  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(storedFolder(), newFolder());
  EXPECT_EQ(service.storageFolder(), QUrl::fromLocalFile(newFolder()));
  EXPECT_TRUE(service.property("validStorageFolder").toBool());
  EXPECT_TRUE(QFileInfo(folders().dataFolder()).isDir());
  EXPECT_TRUE(QFileInfo(folders().jsonStorageFolder()).isDir());
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(filled.count(), 1);
  EXPECT_TRUE(dashboard.canInteractWithProjects());
  EXPECT_TRUE(applicationLog().contains(
      "Resuming application-level logging (Projects location changed to " + newFolder() + ")."));

  dashboard.dashboardSidebarController()->close();
  ASSERT_EQ(analytics.count(), 1);
  // constData gives an untyped pointer to the value inside the variant, so the cast holds only
  // while the second signal argument is exactly this map type. The count asserted above guards the
  // index.
  const auto properties =
      *static_cast<const QMultiMap<QString, QVariant>*>(analytics[0][1].constData());
  EXPECT_EQ(properties.value("PROJECT_LOCATION_CHANGED"), true);
}

TEST_F(ApplicationSettingsServiceTest, aRootFolderIsRefusedWithItsPath) {
  const QString linkToRoot = root() + "/to-root";
  ASSERT_TRUE(QFile::link("/", linkToRoot));
  const QString before = storedFolder();
  QSignalSpy changed(&service, &ApplicationSettingsService::storageFolderChanged);
  struct Case {
    QString chosen;
    QString shown;
  };
  // Three ways to reach the root. "/tmp/.." is shown as "/" because it is cleaned as text, while
  // the link is recognised by its target yet shown under the path that was chosen.
  for (const Case& c : {Case{"/", "/"}, Case{"/tmp/..", "/"}, Case{linkToRoot, linkToRoot}}) {
    SCOPED_TRACE(c.chosen.toStdString());
    // Emptied for each case, so that notices[0] belongs to the folder just tried.
    notices.clear();
    service.setStorageFolder(QUrl::fromLocalFile(c.chosen));
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0]->type, notification::Type::ERROR);
    EXPECT_EQ(notices[0]->code, notification::Code::CONFIRM_STORAGE_FOLDER_AT_ROOT);
    EXPECT_TRUE(notices[0]->message.endsWith(
        "Selecting the root folder of a drive as the data storage folder is not supported "
        "(selected folder was '" +
        c.shown + "')."))
        << notices[0]->message.toStdString();
  }
  EXPECT_EQ(storedFolder(), before);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(ApplicationSettingsServiceTest, aFullVolumeWarnsAndChangesOnlyOnOk) {
  FullVolume volume(newFolder());
  if (!volume.mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  // The tree exists before the volume fills up, so that confirming can succeed.
  for (const char* sub : {"Data", "Temp/Storage"}) QDir().mkpath(newFolder() + "/" + sub);
  // Filled only now, as the volume has to refuse further data when the service examines it.
  volume.fill();
  ASSERT_FALSE(ApplicationSettingsService::isValidStorageFolder(newFolder()));
  const QString before = storedFolder();
  QSignalSpy changed(&service, &ApplicationSettingsService::storageFolderChanged);

  service.setStorageFolder(QUrl::fromLocalFile(newFolder()));
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_EQ(notices[0]->type, notification::Type::WARNING);
  EXPECT_EQ(notices[0]->code, notification::Code::FAILED_TO_DETECT_DISK_SPACE);
  EXPECT_EQ(notices[0]->options, notification::OK | notification::CANCEL);
  // Cancel has no action: the folder stays.
  EXPECT_EQ(notices[0]->callbacks.count(notification::CANCEL), 0U);
  EXPECT_EQ(storedFolder(), before);

  // Stands in for the user pressing OK; at() throws if the notice carries no action for it.
  notices[0]->callbacks.at(notification::OK)();
  EXPECT_EQ(storedFolder(), newFolder());
  EXPECT_EQ(changed.count(), 1);
  // Confirming overrides the check without altering its outcome: the folder is in use and still
  // counts as not valid.
  EXPECT_FALSE(service.isCurrentStorageFolderValid());
}

TEST_F(ApplicationSettingsServiceTest, aFolderTreeThatCannotBeBuiltKeepsTheOldFolderAsItIs) {
  const QString before = storedFolder();
  // A job's work folder in the folder in use, which building its tree again would delete.
  const QString runningJob =
      folders().projectTempFolder(QUuid::createUuid().toString(QUuid::WithoutBraces));
  ASSERT_TRUE(QDir().mkpath(runningJob));
  // "Temp" is a file in the chosen folder, so the tree cannot be built there.
  ASSERT_TRUE(QDir().mkpath(newFolder()));
  // An empty file is enough, since a directory cannot be created under a name that a file already
  // has.
  QFile blocker(newFolder() + "/Temp");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QSignalSpy changed(&service, &ApplicationSettingsService::storageFolderChanged);
  LogCapture log(LogLevel::ERROR);

  service.setStorageFolder(QUrl::fromLocalFile(newFolder()));

  ASSERT_EQ(notices.size(), 1U);
  EXPECT_EQ(notices[0]->type, notification::Type::ERROR);
  EXPECT_EQ(notices[0]->code, notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS);
  EXPECT_EQ(storedFolder(), before);
  EXPECT_TRUE(QFileInfo(runningJob).isDir());
  EXPECT_EQ(changed.count(), 0);
  // Projects stay usable in the folder that is still in force.
  EXPECT_TRUE(dashboard.canInteractWithProjects());
  EXPECT_EQ(log.count(LogLevel::ERROR, "cannot build the application folders"), 1U);
}

TEST_F(ApplicationSettingsServiceTest, aFolderThatCannotBeMadeChangesNothing) {
  const QString before = storedFolder();
  QFile file(root() + "/plain-file");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  // The parent is a regular file, so no directory can be created below it, whatever the
  // permissions.
  service.setStorageFolder(QUrl::fromLocalFile(root() + "/plain-file/below"));

  // No volume behind a path that cannot exist: the warning first, then on OK the error.
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_EQ(notices[0]->code, notification::Code::FAILED_TO_DETECT_DISK_SPACE);
  // The second notice is appended while this callback is still running. That is fine even if the
  // vector moves its elements, because the callback belongs to the notice pointed to and not to
  // the vector's storage.
  notices[0]->callbacks.at(notification::OK)();
  ASSERT_EQ(notices.size(), 2U);
  EXPECT_EQ(notices[1]->code, notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS);
  EXPECT_EQ(storedFolder(), before);
}

TEST_F(ApplicationSettingsServiceTest, onlyLocalFolderUrlsAreTaken) {
  const QString before = storedFolder();
  // Known values are stored before the spies exist, so an overwrite would show and these two calls
  // are not counted.
  settings().setLastExportPath(root());
  settings().setLastFileImportPath(root());
  QSignalSpy storage(&service, &ApplicationSettingsService::storageFolderChanged);
  QSignalSpy exports(&service, &ApplicationSettingsService::lastExportPathChanged);
  QSignalSpy imports(&service, &ApplicationSettingsService::lastFileImportPathChanged);
  // An empty URL, a file URL without a path, two other schemes, a relative path without a scheme,
  // and an address whose bracket is never closed, which QUrl treats as invalid.
  for (const QUrl& url : {QUrl(), QUrl("file:"), QUrl("https://example.test/folder"),
                          QUrl("qrc:/folder"), QUrl("relative/folder"), QUrl("http://[::1")}) {
    SCOPED_TRACE(url.toString().toStdString());
    service.setStorageFolder(url);
    service.setLastExportPath(url);
    service.setLastFileImportPath(url);
  }
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(storedFolder(), before);
  EXPECT_EQ(settings().getLastExportPath(), root());
  EXPECT_EQ(settings().getLastFileImportPath(), root());
  // Counts cannot be negative, so a sum of zero means that none of the three signals was emitted.
  EXPECT_EQ(storage.count() + exports.count() + imports.count(), 0);
}

TEST_F(ApplicationSettingsServiceTest, dialogFoldersAreStoredAsLocalPathsOnAChange) {
  struct Property {
    const char* name;
    const char* signal;
    QString (ApplicationSettings::*stored)();
  };
  for (const Property& p : {Property{"lastExportPath", SIGNAL(lastExportPathChanged()),
                                     &ApplicationSettings::getLastExportPath},
                            Property{"lastFileImportPath", SIGNAL(lastFileImportPathChanged()),
                                     &ApplicationSettings::getLastFileImportPath}}) {
    SCOPED_TRACE(p.name);
    QSignalSpy changed(&service, p.signal);
    const QUrl chosen = QUrl::fromLocalFile(root() + "/" + p.name);
    // Set by name through Qt's property system, which also checks that the property is declared
    // writable and takes a URL.
    ASSERT_TRUE(service.setProperty(p.name, chosen));
    EXPECT_EQ((settings().*p.stored)(), root() + "/" + p.name);
    EXPECT_EQ(service.property(p.name).toUrl(), chosen);
    // Setting the same folder again succeeds but must stay silent, hence one signal after two
    // calls.
    ASSERT_TRUE(service.setProperty(p.name, chosen));
    EXPECT_EQ(changed.count(), 1);
  }
}

TEST_F(ApplicationSettingsServiceTest, messagesAndDialogsAreDisabledPerVersion) {
  EXPECT_FALSE(service.messageDisabled("welcome"));
  service.disableMessage("welcome");
  EXPECT_TRUE(service.messageDisabled("welcome"));
  // The version is part of the key: disabling without one does not cover "2.0", and below,
  // disabling for "2.0" covers neither the plain message nor "2.1".
  EXPECT_FALSE(service.messageDisabled("welcome", "2.0"));

  service.disableMessage("news", "2.0");
  EXPECT_TRUE(service.messageDisabled("news", "2.0"));
  EXPECT_FALSE(service.messageDisabled("news"));
  EXPECT_FALSE(service.messageDisabled("news", "2.1"));

  service.disableDialog(application::OverlayControllerDialog::RELEASE_NOTES, "1.5");
  EXPECT_TRUE(
      settings().dialogDisabled(application::OverlayControllerDialog::RELEASE_NOTES, "1.5"));
  EXPECT_FALSE(settings().dialogDisabled(application::OverlayControllerDialog::RELEASE_NOTES, ""));
}

TEST_F(ApplicationSettingsServiceTest, bothMigrationsRunInTurnWhateverTheFirstReports) {
  struct Case {
    bool boundary;
    bool multiPolygon;
  };
  for (const Case c :
       {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    // Names the case by its two flags: "01" is the one where the boundary step fails and the
    // multipolygon step succeeds.
    SCOPED_TRACE(std::to_string(c.boundary) + std::to_string(c.multiPolygon));
    journal.clear();
    service.boundarySucceeds = c.boundary;
    service.multiPolygonSucceeds = c.multiPolygon;
    LogCapture log(LogLevel::ERROR);
    // The signal alone sets the migrations going, so the folder itself need not change between the
    // cases.
    emit service.storageFolderChanged();
    // Six entries make a full run: started, done and released for each of the two steps. Waiting
    // for all of them also keeps late entries out of the next case's journal.
    ASSERT_TRUE(waitFor([&] { return journal.size() == 6; }));
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 4),
              (std::vector<std::string>{"boundary started", "boundary done", "multipolygon started",
                                        "multipolygon done"}));
    // Both stay alive until the last one has reported, then go.
    EXPECT_EQ(std::count(journal.begin() + 4, journal.end(), "boundary released"), 1);
    // The releases are counted rather than compared in sequence, so either step may go first.
    EXPECT_EQ(std::count(journal.begin() + 4, journal.end(), "multipolygon released"), 1);
    const std::string folder = folders().storageFolder().toStdString();
    EXPECT_EQ(log.count(LogLevel::ERROR,
                        "BoundaryMigrator: data storage folder " + folder + " migration failed!"),
              c.boundary ? 0U : 1U);
    EXPECT_EQ(log.count(LogLevel::ERROR, "MultiPolygonGeomeetryMigrator: data storage folder " +
                                             folder + " migration failed!"),
              c.multiPolygon ? 0U : 1U);
  }
}

TEST_F(ApplicationSettingsServiceTest, aChangeRunsTheRealStepsOnTheInstalledStore) {
  // The fixture's own service would make scripted steps, so a plain one is built on the same
  // collaborators.
  ApplicationSettingsService real(&dashboard, settings(), core::DataStorageManager::instance(),
                                  m_progress, m_notices, usageEvents);
  ASSERT_TRUE(QDir().mkpath(newFolder()));
  // The steps report at INFO; the change sends the lines to the application log.
  LogCapture threshold(LogLevel::INFO);
  real.setStorageFolder(QUrl::fromLocalFile(newFolder()));
  ASSERT_EQ(storedFolder(), newFolder());
  // Both steps report into the application log, the boundary step first.
  ASSERT_TRUE(waitFor([&] {
    return applicationLog().contains("MultiPolygonGeometryMigrator: process finished with 1");
  }));
  const QString log = applicationLog();
  const int boundary = log.indexOf("BoundaryMigrator: process finished with 1");
  // indexOf gives -1 for a missing line, which would pass the order check below unnoticed.
  ASSERT_GE(boundary, 0);
  EXPECT_LT(boundary, log.indexOf("MultiPolygonGeometryMigrator: process finished with 1"));
  EXPECT_FALSE(log.contains("migration failed!"));
}
