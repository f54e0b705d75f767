/*
 * Exercises deletion and renaming on real files below the fixture's folders. A test sets up paths
 * with touch(), calls the functions under test, then checks both the return value and the disk,
 * and where a call is refused also the captured log. A path that does not exist counts as already
 * deleted, while one of the wrong kind or a name leading out of the data folder is refused and
 * left alone.
 */
#include "domain/core/services/FileDeletion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "testing/QtPrinters.h"

namespace fileService {
namespace {

using quarn::log::LogLevel;

class FileDeletionTest : public application::testing::CoreFoldersTest {
 protected:
  QString data() const { return folders().dataFolder(); }
  QString touch(const QString& path) const {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
};

TEST_F(FileDeletionTest, filesAndFoldersAreDeletedOnlyAsWhatTheyAre) {
  const QString file = touch(root() + "/f.txt");
  const QString folder = root() + "/d";
  touch(folder + "/inner.txt");
  quarn::testing::LogCapture log;

  EXPECT_TRUE(deleteFile(root() + "/missing"));
  EXPECT_TRUE(deleteDirectory(root() + "/missing"));
  EXPECT_FALSE(deleteFile(folder));
  EXPECT_EQ(
      log.count(LogLevel::WARNING, "Ignoring attempt to delete non-file " + folder.toStdString()),
      1U);
  EXPECT_TRUE(QFileInfo(folder + "/inner.txt").exists());
  EXPECT_FALSE(deleteDirectory(file));
  EXPECT_EQ(log.count(LogLevel::WARNING, "Ignoring attempt to delete non-directory "), 1U);
  EXPECT_TRUE(QFileInfo::exists(file));

  EXPECT_TRUE(deleteFile(file));
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_TRUE(deleteDirectory(folder));
  EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(FileDeletionTest, sideFilesAreAllTriedAndAFailureIsReported) {
  const QString name = "zon_a.zip";
  touch(data() + name);
  // The side names are relative to the data folder, like the main name, so the folder is put in
  // front of both.
  for (const QString& side : relatedFileNames(name)) touch(data() + side);
  // A folder where a side file is expected cannot be deleted as a file.
  QFile::remove(data() + name + ".ovr");
  QDir().mkpath(data() + name + ".ovr");

  // The folder at ".ovr" makes the result false, yet the main file and the other side files must
  // still go: one failure does not end the loop.
  EXPECT_FALSE(deleteUntrackedLayerRelatedFiles(data(), name));
  EXPECT_FALSE(QFileInfo::exists(data() + name));
  for (const QString& side : relatedFileNames(name)) {
    SCOPED_TRACE(side.toStdString());
    EXPECT_EQ(QFileInfo::exists(data() + side), side == name + ".ovr");
  }
  QDir(data() + name + ".ovr").removeRecursively();
  // Everything is gone by now, and missing files are no failure, so a repeated call succeeds.
  EXPECT_TRUE(deleteUntrackedLayerRelatedFiles(data(), name));
}

TEST_F(FileDeletionTest, namesThatAreNotBareNeverReachBesideTheDataFolder) {
  const QString sentinel = touch(storage() + "/sentinel");
  touch(data() + "kept.tif");
  // A parent step, an absolute path, a detour through the folder itself, an empty name, and a NUL
  // that a C path would end at, leaving plain "sentinel".
  const QString names[] = {"../sentinel", sentinel, "../Data/../sentinel", "",
                           QString("sentinel") + QChar(0)};
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    quarn::testing::LogCapture log;
    EXPECT_FALSE(deleteDataFile(data(), name));
    EXPECT_FALSE(deleteUntrackedLayerRelatedFiles(data(), name));
    EXPECT_GE(log.count(LogLevel::ERROR, "Refusing data file name"), 1U);
    EXPECT_TRUE(QFileInfo::exists(sentinel));
  }
  EXPECT_TRUE(QFileInfo::exists(data() + "kept.tif"));
  // A bare name still works, so the refusals above come from the names.
  EXPECT_TRUE(deleteDataFile(data(), "kept.tif"));
  EXPECT_FALSE(QFileInfo::exists(data() + "kept.tif"));
}

TEST_F(FileDeletionTest, renameRefusesAnExistingNewName) {
  touch(root() + "/a");
  touch(root() + "/b");
  EXPECT_FALSE(renameFile(root(), "a", "b"));
  // This rename can succeed only if the refused one left "a" in place.
  EXPECT_TRUE(renameFile(root() + "/", "a", "c"));
  EXPECT_TRUE(QFileInfo::exists(root() + "/c"));
}

}  // namespace
}  // namespace fileService
