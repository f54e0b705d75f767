/*
 * Tests BackupService on real files in the test's folder: creating the backup, copying contents
 * into it, restoring from it and moving it aside. The tests prepare a record file or its hidden
 * backup, construct the service for the record file's path, and then check both the returned
 * result and what is on disk. Where a copy runs in the background, an inner block destroys the
 * service first, so that the checks see the finished file.
 */
#include "infrastructure/json_storage/BackupService.h"

#include <gtest/gtest.h>

#include "Common/utils/testing/LogCapture.h"
#include "infrastructure/json_storage/tests/StoreFiles.h"
#include "testing/QtPrinters.h"

namespace json_storage {
namespace {

using testing::readFile;
using testing::writeFile;

class BackupServiceTest : public testing::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The folder must exist before a test writes files into it; a failed assertion here keeps the
    // test body from running.
    ASSERT_TRUE(QDir().mkpath(folder()));
  }
};

TEST_F(BackupServiceTest, createsAnEmptyHiddenBackupBesideTheFile) {
  for (const char* name : {"projects.json", "farms.json"}) {
    SCOPED_TRACE(name);
    const BackupService service(path(name));
    EXPECT_EQ(service.generateBackupFileName(), backupPath(name));
    EXPECT_TRUE(QFileInfo::exists(backupPath(name)));
    // No contents have been handed over, so the backup exists but counts as empty.
    EXPECT_TRUE(service.isEmpty());
  }
}

TEST_F(BackupServiceTest, theLastOfQuickBackupsIsWhatStays) {
  {
    BackupService service(path("projects.json"));
    service.backup("[1]");
    service.backup("[1, 2]");
  }  // the destructor waits for the copy
  EXPECT_EQ(readFile(backupPath("projects.json")), "[1, 2]");
}

TEST_F(BackupServiceTest, restoreWritesTheBackupIntoTheTarget) {
  writeFile(backupPath("projects.json"), "[\"b\"]");
  // A record file cut off in the middle of a string, which the restore has to replace completely.
  writeFile(path("projects.json"), "[\"trunc");
  BackupService service(path("projects.json"));
  EXPECT_FALSE(service.isEmpty());
  QByteArray written;
  EXPECT_EQ(service.restore(path("projects.json"), &written), BackupService::RestoreResult::RESTORED);
  EXPECT_EQ(written, "[\"b\"]");
  EXPECT_EQ(readFile(path("projects.json")), "[\"b\"]");
}

TEST_F(BackupServiceTest, restoreWritesTheNewestContentsHandedOver) {
  writeFile(backupPath("projects.json"), "[\"old\"]");
  BackupService service(path("projects.json"));
  // The restore follows at once, with no wait for the copy: it must use "new" even if the disk
  // still holds "old".
  service.backup("[\"new\"]");
  QByteArray written;
  EXPECT_EQ(service.restore(path("projects.json"), &written), BackupService::RestoreResult::RESTORED);
  EXPECT_EQ(readFile(path("projects.json")), "[\"new\"]");
  EXPECT_EQ(readFile(backupPath("projects.json")), "[\"new\"]");
}

// Four unusable kinds: nothing at all, an object, an array cut off before its bracket, and a bare
// string. The last is valid JSON text but no array, so parsing alone is not enough to accept a
// backup. The damaged target must stay as it was.
TEST_F(BackupServiceTest, aBackupThatIsNoRecordArrayIsNeverRestored) {
  for (const QByteArray& backup : {QByteArray(), QByteArray("{}"), QByteArray("[1, 2"),
                                  QByteArray("\"text\"")}) {
    SCOPED_TRACE(backup.toStdString());
    writeFile(backupPath("layers.json"), backup);
    writeFile(path("layers.json"), "damaged");
    BackupService service(path("layers.json"));
    QByteArray written;
    EXPECT_EQ(service.restore(path("layers.json"), &written),
              BackupService::RestoreResult::UNUSABLE);
    EXPECT_EQ(readFile(path("layers.json")), "damaged");
  }
}

TEST_F(BackupServiceTest, setAsideMovesOnlyANonEmptyBackup) {
  {
    BackupService service(path("farms.json"));
    // The backup is still empty here, so there is nothing worth keeping: the answer is an empty
    // path and the file stays.
    EXPECT_TRUE(service.setAside("20260101T000000Z").isEmpty());
    EXPECT_TRUE(QFileInfo::exists(backupPath("farms.json")));
  }
  writeFile(backupPath("farms.json"), "junk");
  // A second service, constructed after the junk is written, so that it meets a backup with
  // contents, as after a restart.
  BackupService service(path("farms.json"));
  const QString moved = service.setAside("20260101T000000Z");
  // The name is the backup's own path plus ".unreadable-" and the stamp; no counter is added
  // because the name is free.
  EXPECT_EQ(moved, backupPath("farms.json") + ".unreadable-20260101T000000Z");
  EXPECT_EQ(readFile(moved), "junk");
  EXPECT_FALSE(QFileInfo::exists(backupPath("farms.json")));
}

TEST_F(BackupServiceTest, aBackupThatCannotBeWrittenIsLogged) {
  const quarn::testing::LogCapture log(quarn::log::LogLevel::WARNING);
  // a regular file where the folder should be: nothing can be created below it
  writeFile(path("blocker"), "x");
  {
    // The block ends before the log is counted, so the destructor has already waited for the
    // attempted write.
    BackupService service(path("blocker") + "/projects.json");
    service.backup("[]");
  }
  EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING,
                      "BackupService: could not open backup file: " +
                          (path("blocker") + "/.projects.json.backup").toStdString()),
            1U);
  EXPECT_GE(log.count(quarn::log::LogLevel::ERROR, "BackupService: could not write backup file"),
            1U);
}

}  // namespace
}  // namespace json_storage
