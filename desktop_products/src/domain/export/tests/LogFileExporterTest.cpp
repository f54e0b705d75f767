/*
 * Runs the log export on real files and checks the copies, the notices and the completion
 * callback. The sources are the application log and the logs whose names begin with the project's
 * id; they end up in a folder named after the project. exportInto starts an export and waits for
 * the callback, which comes even when single files could not be copied. A refused export gives its
 * notice at once and never calls back, so that test calls the exporter directly.
 */
#include "domain/export/LogFileExporter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QThreadPool>

#include <sys/stat.h>
#include <unistd.h>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/export/tests/ExportFilesTestSupport.h"
#include "domain/export/utils/tests/ExportEndingNotices.h"

namespace {

using exportfilestest::entries;
using exportfilestest::sameBytes;
using exportfilestest::waitUntil;
using quarn::log::LogLevel;

// Adds two project logs and an application log to the base fixture's folders, together with a busy
// state and a count of completion calls.
class LogFileExporterTest : public exportfilestest::ExportFilesTest {
 protected:
  void SetUp() override {
    ExportFilesTest::SetUp();
    makeProjects();
    // Lines as the logging facility writes them.
    for (const QString& name :
         {QString("applicationLog.log"), m_project + "_logfile.log", m_project + "_2.log"}) {
      QFile log(logs() + name);
      ASSERT_TRUE(log.open(QIODevice::WriteOnly));
      // Every file contains its own name, so a copy stored under the wrong name fails the byte
      // comparison.
      log.write("2026-01-02 10:00:00 NOTICE Main.cpp:12 " + name.toUtf8() + "\n");
    }
  }
  // Runs the export and waits for its end; false when it did not end.
  bool exportInto(const QString& folder, const QString& name = "Harbour survey") {
    // Reset first, or the count from an earlier export in the same test would end the wait at
    // once.
    finished = 0;
    logFileExporter::exportLogs(folders(), m_project, name, QUrl::fromLocalFile(folder), &busy,
                                noticeService(), [this] { ++finished; });
    return waitUntil([this] { return finished > 0; });
  }
  QString out() const { return root() + "/out"; }

  BusyStateController busy{0, nullptr};
  int finished = 0;
};

TEST_F(LogFileExporterTest, copiesEqualTheirSourcesInAFolderNamedAfterTheProject) {
  // Has to exist before the export starts in order to catch its log line.
  const quarn::testing::LogCapture log(LogLevel::DEBUG);
  ASSERT_TRUE(exportInto(out()));

  const QString folder = out() + "/Harbour survey";
  // Kept in a variable because begin() and end() below must come from the same list. The set makes
  // the comparison independent of order.
  const QStringList copied = entries(folder);
  EXPECT_EQ(
      QSet<QString>(copied.begin(), copied.end()),
      (QSet<QString>{m_project + "_2.log", m_project + "_logfile.log", "applicationLog.log"}));
  for (const QString& name : entries(folder)) {
    EXPECT_TRUE(sameBytes(folder + "/" + name, logs() + name)) << name.toStdString();
  }
  EXPECT_TRUE(exportnoticetest::otherNotices(notices).empty());
  // Called for its effect as well as its count: only after it is a folder expected among the
  // opened ones.
  EXPECT_EQ(exportnoticetest::openTheExportedFolders(notices), 1);
  ASSERT_EQ(opened.opened.size(), 1);
  EXPECT_EQ(QDir::cleanPath(opened.opened.front().toLocalFile()), folder);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Gathering log files into " + folder.toStdString()), 1U);
  // The busy state has to be released by the time the export has ended.
  EXPECT_FALSE(busy.isBlocked());

  // A folder already named after the project takes the copies itself.
  opened.opened.clear();
  // Both records are emptied so that the counts below belong to the second export alone.
  notices.clear();
  ASSERT_TRUE(exportInto(folder));
  EXPECT_EQ(entries(folder).size(), 3);
  EXPECT_EQ(exportnoticetest::openTheExportedFolders(notices), 1);
  // The folder opened is still the chosen one, not another Harbour survey inside it.
  EXPECT_EQ(QDir::cleanPath(opened.opened.front().toLocalFile()), folder);
}

TEST_F(LogFileExporterTest, aSecondExportReplacesTheCopies) {
  ASSERT_TRUE(exportInto(out()));
  QFile log(logs() + m_project + "_logfile.log");
  ASSERT_TRUE(log.open(QIODevice::Append));
  // The longer source no longer matches the first copy, so equal bytes afterwards prove that the
  // copy was replaced and not kept.
  log.write("2026-01-02 10:05:00 ERROR Later.cpp:3 more\n");
  // Flushes the added line to disk before the exporter reads the file.
  log.close();

  ASSERT_TRUE(exportInto(out()));
  EXPECT_TRUE(sameBytes(out() + "/Harbour survey/" + m_project + "_logfile.log",
                        logs() + m_project + "_logfile.log"));
}

TEST_F(LogFileExporterTest, aMissingApplicationLogIsCountedAndTheOthersStillCopied) {
  ASSERT_TRUE(QFile::remove(folders().applicationLevelLogFilePath()));
  ASSERT_TRUE(exportInto(out()));

  const QStringList copied = entries(out() + "/Harbour survey");
  EXPECT_EQ(QSet<QString>(copied.begin(), copied.end()),
            (QSet<QString>{m_project + "_2.log", m_project + "_logfile.log"}));
  const auto failures = noticesOf(notification::Code::LOG_FILES_GATHER_ERROR);
  // One notice stands for the whole export, and no folder is opened after a failure.
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures.front().type, notification::Type::ERROR);
  EXPECT_TRUE(opened.opened.isEmpty());
  EXPECT_EQ(finished, 1);
}

TEST_F(LogFileExporterTest, aProjectWithoutLogsCopiesTheApplicationLogOnly) {
  finished = 0;
  // A fresh id matches no project log, which leaves the application log. The null busy state shows
  // that the export also runs without one.
  logFileExporter::exportLogs(folders(), QUuid::createUuid().toString(QUuid::WithoutBraces),
                              "Empty", QUrl::fromLocalFile(out()), nullptr, noticeService(),
                              [this] { ++finished; });
  ASSERT_TRUE(waitUntil([this] { return finished > 0; }));
  EXPECT_EQ(entries(out() + "/Empty"), QStringList{"applicationLog.log"});
  EXPECT_TRUE(exportnoticetest::otherNotices(notices).empty());
}

TEST_F(LogFileExporterTest, refusedNamesAndFoldersGiveTheNoticeAndCopyNothing) {
  const QString locked = root() + "/locked";
  ASSERT_TRUE(QDir().mkpath(locked));
  ::chmod(QFile::encodeName(locked).constData(), 0555);
  struct Case {
    const char* what;
    QString folder;
    QString name;
  };
  // Each case has one thing wrong: the first two have a usable folder, the last a usable name.
  const Case cases[] = {{"a name that climbs", out(), ".."},
                        {"an empty name", out(), ""},
                        {"an unwritable folder", locked, "Harbour survey"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Root may write despite the permission bits, so the locked folder would not be refused.
    if (::geteuid() == 0 && c.folder == locked) continue;
    notices.clear();
    finished = 0;
    logFileExporter::exportLogs(folders(), m_project, c.name, QUrl::fromLocalFile(c.folder), &busy,
                                noticeService(), [this] { ++finished; });
    // Looked at without waiting, so the refusal has to come before exportLogs returns.
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices.front().code, notification::Code::EXPORT_FAILED);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(busy.isBlocked());
  }
  EXPECT_TRUE(entries(locked).isEmpty());
  // Not even the destination folder may be created when the name is refused.
  EXPECT_FALSE(QFileInfo::exists(out()));
  ::chmod(QFile::encodeName(locked).constData(), 0755);
}

// A full disk: the copies that do not fit are counted, and none is left half
// written.
TEST_F(LogFileExporterTest, copiesThatDoNotFitAreCountedAndLeaveNoPartialFile) {
  // Made before the limit: the test runs again in the child up to the call.
  constexpr std::size_t kLimit = 64 * 1024;
  QFile big(logs() + m_project + "_logfile.log");
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // Three times the limit, 196608 bytes against 65536, so this log cannot fit whatever else is
  // copied. The two others are one short line each and do fit.
  big.write(QByteArray(3 * kLimit, 'x'));
  big.close();
  // The body runs in a child process, so it reports through its return value instead of through
  // assertions.
  const auto result = velmora::sys::testing::runOnSmallDisk(kLimit, [&](const std::string& disk) {
    // Pool threads started before the small disk would not see it.
    QThreadPool::globalInstance()->waitForDone();
    const QString folder = QString::fromStdString(disk);
    if (!exportInto(folder)) return false;
    const auto failures = noticesOf(notification::Code::LOG_FILES_GATHER_ERROR);
    const QStringList copied = entries(folder + "/Harbour survey");
    // The log that is too large must be absent altogether, not present and cut short, while the
    // small project log has to be complete.
    const bool ok = failures.size() == 1 && opened.opened.isEmpty() &&
                    QSet<QString>(copied.begin(), copied.end()) ==
                        QSet<QString>({m_project + "_2.log", "applicationLog.log"}) &&
                    sameBytes(folder + "/Harbour survey/" + m_project + "_2.log",
                              logs() + m_project + "_2.log");
    // Printed to stderr because the parent learns only the outcome, not which condition failed.
    if (!ok)
      fprintf(stderr, "notices %zu copied %s\n", failures.size(),
              copied.join(' ').toUtf8().constData());
    return ok;
  });
  // Some machines cannot provide the small disk; that skips the test and does not count as a
  // failure.
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

}  // namespace
