/*
 * Exercises the paths that Folders and the free path functions compose, and what init(),
 * removeProjectTempFolder() and the application lock do to real files. The fixture supplies
 * settings with a storage and a local data folder, and folders() gives the Folders made over them.
 * The tests of init() first lay out entries on disk, then call it and check what is left and what
 * was logged. Where permissions or process ids matter, a test runs part of its work in another
 * process and judges it by its result.
 */
#include "domain/core/ApplicationPaths.h"

#include <gtest/gtest.h>

#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <filesystem>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "testing/QtPrinters.h"

namespace application::paths {
namespace {

using quarn::log::LogLevel;
using velmora::sys::testing::ChildResult;
using velmora::sys::testing::runAsUnprivileged;
using testing::MemorySettings;

// Both count as identifiers, one in lower case and one in upper case. The expected paths keep the
// letters as given.
const QString kProject = "0f8fad5b-d9cb-469f-a165-70867728950e";
const QString kUser = "7C9E6679-7425-40DE-944B-E07FC1F90AE7";

// Adds helpers that put real entries below storage() and list what remains in its Temp folder.
class ApplicationPathsTest : public testing::CoreFoldersTest {
 protected:
  // Takes `relative` from storage() and makes missing parents either way, so "Temp/a/b" needs no
  // earlier call. With `folder` false the last part becomes an empty file. Returns the full path.
  QString make(const QString& relative, bool folder) const {
    const QString path = storage() + "/" + relative;
    if (folder) {
      QDir().mkpath(path);
    } else {
      QDir().mkpath(QFileInfo(path).path());
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    return path;
  }
  // Hidden and System are listed too, so neither a dot entry nor a dangling link can stay behind
  // unnoticed. The set makes the comparison independent of the listing order.
  std::set<QString> tempEntries() const {
    const QStringList names = QDir(storage() + "/Temp").entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return {names.begin(), names.end()};
  }
};

TEST_F(ApplicationPathsTest, foldersAndFilesAreComposedWithOneSeparator) {
  const QString s = storage() + "/";
  const QString a = local() + "/";
  EXPECT_EQ(folders().storageFolder(), storage());
  EXPECT_EQ(folders().dataFolder(), s + "Data/");
  EXPECT_EQ(folders().tempFolder(), s + "Temp/");
  EXPECT_EQ(folders().jsonStorageFolder(), s + "Temp/Storage/");
  EXPECT_EQ(folders().projectTempFolder(kProject), s + "Temp/" + kProject + "/");
  EXPECT_EQ(folders().appLocalDataFolder(), a);
  EXPECT_EQ(folders().logFolder(), a + "Log/");
  EXPECT_EQ(folders().applicationLevelLogFilePath(), a + "Log/applicationLog.log");
  EXPECT_EQ(folders().projectLogFilePath(kProject), a + "Log/" + kProject + "_logfile.log");
  EXPECT_EQ(folders().dbFolder(kUser), a + "DBS/" + kUser + "/DB/");
  EXPECT_EQ(folders().userStaticDataFolder(kUser), a + "DBS/" + kUser + "/Data/");
  EXPECT_EQ(folders().snapshotFilePath(kProject), s + "Data/" + kProject + "_snapshot.png");
  // The free functions take the storage folder as an argument instead of reading the settings, and
  // give the same path with or without a trailing slash.
  EXPECT_EQ(snapshotFilePath(kProject, "/old/store"), "/old/store/Data/" + kProject + "_snapshot.png");
  EXPECT_EQ(snapshotFilePath(kProject, "/old/store/"), snapshotFilePath(kProject, "/old/store"));
  EXPECT_EQ(legacyExportFolder("/old/store"), "/old/store/Export/");
  EXPECT_EQ(legacyDbFolder("/old/store/"), "/old/store/DB/");
  EXPECT_EQ(legacyLogFolder("/old"), "/old/Log/");
  EXPECT_EQ(systemTempFolder(), QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/");
  EXPECT_EQ(lockFileSuffix(), ".lock");
  EXPECT_EQ(logFileSuffix(), ".log");
  EXPECT_EQ(snapshotFileNameSuffix(), "snapshot.png");
  EXPECT_EQ(dbName(), "DB");
  EXPECT_TRUE(fontsResourcesFolder().endsWith("/Resources/fonts"));
}

TEST_F(ApplicationPathsTest, theFoldersAreThoseOfTheSettingsTheyAreMadeOver) {
  MemorySettings other;
  other.setStorageFolder(root() + "/other");
  other.write("Development", "CustomAppLocalDataFolder", root() + "/otherLocal", "");
  // Both objects are used side by side, so a folder cached in common would show up in the wrong
  // one.
  const Folders mine = folders();
  const Folders theirs(other);
  EXPECT_EQ(mine.dataFolder(), storage() + "/Data/");
  EXPECT_EQ(theirs.dataFolder(), root() + "/other/Data/");
  EXPECT_EQ(theirs.logFolder(), root() + "/otherLocal/Log/");
  // Read anew on each call: a new storage folder counts from the next one.
  other.setStorageFolder(root() + "/moved");
  EXPECT_EQ(theirs.tempFolder(), root() + "/moved/Temp/");
  EXPECT_EQ(mine.tempFolder(), storage() + "/Temp/");
}

TEST_F(ApplicationPathsTest, theLocalDataOverrideIsCleanedAndMadeAbsolute) {
  // The "." part and the doubled slash vanish and one slash ends the result: "/./x//y/" becomes
  // "/x/y/".
  settings().write("Development", "CustomAppLocalDataFolder", local() + "/./x//y/", "");
  EXPECT_EQ(folders().appLocalDataFolder(), local() + "/x/y/");
  // A relative override is resolved against the current folder. That folder belongs to the whole
  // process, hence the restoring below.
  const QString saved = QDir::currentPath();
  QDir::setCurrent(root());
  settings().write("Development", "CustomAppLocalDataFolder", "rel", "");
  EXPECT_EQ(folders().appLocalDataFolder(), root() + "/rel/");
  QDir::setCurrent(saved);
  // An empty override counts as none, and Qt's standard location applies.
  settings().write("Development", "CustomAppLocalDataFolder", "", "");
  EXPECT_EQ(folders().appLocalDataFolder(),
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/");
}

TEST_F(ApplicationPathsTest, textsThatAreNoIdentifierMakeNoPathAndDeleteNothing) {
  ASSERT_TRUE(folders().init());
  // These two files would be lost if a refused text were still appended to the Temp folder and
  // deleted: "" would name Temp itself and ".." the whole storage folder.
  make("Temp/Storage/projects.json", false);
  make("Data/img.tif", false);
  // Besides the empty and climbing texts these are near misses: braces around the identifier, 37
  // characters instead of 36, the right length with a "g" that is no hex digit, and underscores
  // for hyphens.
  const QString texts[] = {"", "..", "../..", "x/y", "{" + kProject + "}", kProject + "0",
                           kProject.left(35) + "g", QString(kProject).replace('-', '_')};
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    // Made anew for each text, so the count below covers this round alone.
    quarn::testing::LogCapture log;
    EXPECT_EQ(folders().projectTempFolder(text), "");
    EXPECT_FALSE(folders().removeProjectTempFolder(text));
    EXPECT_EQ(folders().dbFolder(text), "");
    EXPECT_EQ(folders().userStaticDataFolder(text), "");
    EXPECT_EQ(folders().projectLogFilePath(text), "");
    EXPECT_EQ(folders().snapshotFilePath(text), "");
    // One error from each of the six calls above.
    EXPECT_EQ(log.count(LogLevel::ERROR, "Application paths: '" + text.toStdString() +
                                             "' is not an identifier; no path is made for it."),
              6u);
  }
  EXPECT_TRUE(QFile::exists(storage() + "/Temp/Storage/projects.json"));
  EXPECT_TRUE(QFile::exists(storage() + "/Data/img.tif"));
}

TEST_F(ApplicationPathsTest, initKeepsWhatTheApplicationDidNotMake) {
  const QString outside = make("outside/keep.txt", false);
  make("Temp/Storage/projects.json", false);
  // Differs from Storage only in case and must be kept as a foreign entry, so the test needs a
  // file system that tells the two apart.
  make("Temp/storage", true);
  make("Temp/Photos/holiday.jpg", false);
  make("Temp/notes.txt", false);
  make("Temp/.hidden", true);
  // Named by an identifier, so it goes with everything in it. The plain file named kUser below
  // goes as well.
  make("Temp/" + kProject + "/work/tile.tif", false);
  make("Temp/" + kUser, false);
  const QString linked = "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee";
  // The link has an identifier for a name and is removed, but its target must not be followed:
  // outside/keep.txt is checked to survive.
  std::filesystem::create_directory_symlink((storage() + "/outside").toStdString(),
                                            (storage() + "/Temp/" + linked).toStdString());
  quarn::testing::LogCapture log;
  ASSERT_TRUE(folders().init());
  EXPECT_EQ(tempEntries(), (std::set<QString>{".hidden", "Photos", "Storage", "notes.txt", "storage"}));
  EXPECT_TRUE(QFile::exists(storage() + "/Temp/Storage/projects.json"));
  EXPECT_TRUE(QFile::exists(storage() + "/Temp/Photos/holiday.jpg"));
  EXPECT_TRUE(QFile::exists(outside));
  // The kept entries share a single warning. The hidden one is kept without being named in it.
  const std::vector<std::string> warnings = log.texts(LogLevel::WARNING);
  ASSERT_EQ(warnings.size(), 1u);
  for (const char* kept : {"Photos", "notes.txt", "storage"}) {
    EXPECT_NE(warnings[0].find(kept), std::string::npos) << warnings[0];
  }
  EXPECT_EQ(warnings[0].find(".hidden"), std::string::npos);
  const Folders made = folders();
  for (const QString& folder : {made.dataFolder(), made.logFolder(), made.jsonStorageFolder()}) {
    EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
  }
  // A folder that is already absent counts as removed.
  EXPECT_TRUE(folders().removeProjectTempFolder(kProject));  // gone already
}

TEST_F(ApplicationPathsTest, initRemovesTheHalfWrittenFilesOfProcessesThatNoLongerRun) {
  // The child ends at once and is reaped, so its pid names no running process. Without waitpid()
  // it would remain a zombie, whose pid still exists.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  // The writer's pid stands after the final file name: for pid 4711 the name ends in
  // ".tif.4711.0.part".
  const QString dead = "Data/img_" + kProject + ".tif." + QString::number(ended) + ".0.part";
  const QString running = "Data/img_" + kUser + ".tif.1.0.part";  // process 1 always runs
  const QString abandoned = make(dead, false);
  make(running, false);
  make("Data/img_" + kProject + ".tif", false);
  quarn::testing::LogCapture log;
  ASSERT_TRUE(folders().init());
  EXPECT_FALSE(QFileInfo::exists(abandoned));
  EXPECT_TRUE(QFileInfo::exists(storage() + "/" + running));
  EXPECT_TRUE(QFileInfo::exists(storage() + "/Data/img_" + kProject + ".tif"));
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Application paths: removed the unfinished file " +
                                            QFileInfo(abandoned).absoluteFilePath().toStdString()),
            1u);
}

TEST_F(ApplicationPathsTest, anEntryThatCannotBeDeletedStopsTheClearing) {
  // The first call makes the folders, so that their modes can be set before the second one.
  ASSERT_TRUE(folders().init());
  const QStringList ids = {"10000000-0000-4000-8000-000000000001", "20000000-0000-4000-8000-000000000002",
                           "30000000-0000-4000-8000-000000000003", "40000000-0000-4000-8000-000000000004"};
  for (const QString& id : ids) make("Temp/" + id + "/locked/file", false);
  // Every folder is open to the unprivileged user but one, whose content it
  // cannot delete.
  for (const char* folder : {"", "/Temp", "/Data", "/Temp/Storage"}) {
    ::chmod(QFile::encodeName(storage() + folder).constData(), 0777);
  }
  // Deleting an entry takes write permission on the folder that holds it, so both levels are
  // opened.
  for (const QString& id : ids) {
    ::chmod(QFile::encodeName(storage() + "/Temp/" + id).constData(), 0777);
    ::chmod(QFile::encodeName(storage() + "/Temp/" + id + "/locked").constData(), 0777);
  }
  // Taken before the clearing and unsorted, since the check below relies on init() meeting the
  // entries in this same order.
  const QStringList order = QDir(storage() + "/Temp").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
  const QString stuck = ids[2];
  ::chmod(QFile::encodeName(storage() + "/Temp/" + stuck + "/locked").constData(), 0755);

  // The result is inverted: PASSED means that init() returned false.
  const ChildResult result = runAsUnprivileged([&] { return !folders().init(); });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot run as an unprivileged user";
  ASSERT_EQ(result, ChildResult::PASSED);
  // Entries listed before the stuck one must be gone; it and the later ones must still exist. With
  // the order 1, 3, 2, 4 and 3 stuck, only 1 is deleted.
  bool reached = false;
  for (const QString& name : order) {
    if (name == "Storage") continue;
    if (name == stuck) reached = true;
    EXPECT_EQ(QFileInfo::exists(storage() + "/Temp/" + name), reached) << name.toStdString();
  }
  for (const char* folder : {"/Data", "/Temp", "/Temp/Storage"}) {
    EXPECT_TRUE(QFileInfo(storage() + folder).isDir());
  }
}

TEST_F(ApplicationPathsTest, initFailsWhenAFolderCannotBeMade) {
  // A plain file takes the place of the storage folder, so no folder can be made below it.
  QDir(storage()).removeRecursively();
  QFile file(storage());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_FALSE(folders().init());
  EXPECT_FALSE(QFileInfo::exists(folders().logFolder()));  // the first failing step ends it
}

TEST_F(ApplicationPathsTest, theLockIsOwnerOnlyAndASecondProcessCannotTakeIt) {
  const QString path = folders().applicationLockFilePath("Harbour Maps");
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  EXPECT_EQ(path, runtime + "/Harbour Maps.lock");
  EXPECT_NE(QFileInfo(path).path() + "/", systemTempFolder());
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(runtime).constData(), &status), 0);
  // The mask 077 picks the group and other bits: mode 0700 gives 0, 0755 would give 055.
  EXPECT_EQ(status.st_mode & 077, 0u);
  EXPECT_EQ(status.st_uid, ::geteuid());

  QLockFile lock(path);
  // Zero turns off expiry by age, so a lock is not taken over merely for being old.
  lock.setStaleLockTime(0);
  ASSERT_TRUE(lock.tryLock(0));
  const pid_t child = ::fork();
  // The child reports a refused lock as exit code 0. It leaves by _exit(), because returning from
  // the test would destroy its inherited copy of `lock` and release the parent's lock file.
  if (child == 0) {
    QLockFile second(path);
    second.setStaleLockTime(0);
    ::_exit(second.tryLock(0) ? 1 : 0);
  }
  int status2 = 0;
  ASSERT_EQ(::waitpid(child, &status2, 0), child);
  EXPECT_TRUE(WIFEXITED(status2) && WEXITSTATUS(status2) == 0);
}

TEST_F(ApplicationPathsTest, aLockFileOfAnotherUserInTheSharedTemporaryFolderBlocksNothing) {
  // A shared temporary folder of the test, sticky and open to all like /tmp.
  const QString shared = root() + "/tmp";
  QDir().mkpath(shared);
  ::chmod(QFile::encodeName(shared).constData(), 01777);
  const QByteArray savedTmp = qgetenv("TMPDIR");
  // systemTempFolder() follows TMPDIR; the assertion on `squatted` makes sure of it before
  // anything is written.
  qputenv("TMPDIR", QFile::encodeName(shared));
  const QString squatted = systemTempFolder() + "VelmoraQuillon.lock";
  ASSERT_TRUE(squatted.startsWith(shared));

  const ChildResult result = runAsUnprivileged([&] {
    // Shows first that the other user can lock here at all. Unlocking deletes the file, so the
    // leftover is written by hand.
    QLockFile squatter(squatted);
    if (!squatter.tryLock(0)) return false;
    squatter.unlock();
    // Left behind, holding the pid of a process that keeps running.
    QFile file(squatted);
    // The layout of a QLockFile: pid, application name and host name, one to a line.
    return file.open(QIODevice::WriteOnly) &&
           file.write(QByteArray::number(1) + "\nsquatter\nlocalhost\n") > 0;
  });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot run as an unprivileged user";
  ASSERT_EQ(result, ChildResult::PASSED);
  ASSERT_TRUE(QFile::exists(squatted));

  QLockFile lock(folders().applicationLockFilePath("VelmoraQuillon"));
  lock.setStaleLockTime(0);
  EXPECT_TRUE(lock.tryLock(0));
  // Null means that the variable was not set before, so it is removed rather than left empty.
  if (savedTmp.isNull()) {
    qunsetenv("TMPDIR");
  } else {
    qputenv("TMPDIR", savedTmp);
  }
}

// The folders fixture clears the user's settings: it runs only where home is
// the test's own, never with the account's home or none.
TEST(CoreFoldersIsolation, onlyAHomeOtherThanTheAccountsCountsAsIsolated) {
  // Copied, since the setenv() calls below may invalidate the pointer that getenv() returns.
  const std::string home = std::getenv("HOME");
  // Looked up by user id, so the account's home is known whatever HOME says.
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  EXPECT_TRUE(testing::userFoldersAreIsolated());
  EXPECT_FALSE(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Velmora", "VelmoraQuillon")
                   .fileName()
                   .startsWith(QString::fromLocal8Bit(account->pw_dir) + "/"));
  ::setenv("HOME", account->pw_dir, 1);
  EXPECT_FALSE(testing::userFoldersAreIsolated());
  ::unsetenv("HOME");
  EXPECT_FALSE(testing::userFoldersAreIsolated());
  ::setenv("HOME", home.c_str(), 1);
  // HOME is back to its first value here, which later tests in the same process depend on.
  EXPECT_TRUE(testing::userFoldersAreIsolated());
}

}  // namespace
}  // namespace application::paths
