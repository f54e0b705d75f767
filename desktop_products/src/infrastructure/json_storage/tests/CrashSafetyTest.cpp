#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>

#include <random>

#include <signal.h>

#include "Common/utils/testing/LogCapture.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "infrastructure/json_storage/tests/CrashStates.h"
#include "infrastructure/json_storage/tests/StoreFiles.h"
#include "testing/QtPrinters.h"

namespace json_storage {
namespace {

using quarn::log::LogLevel;
using quarn::testing::LogCapture;

class CrashSafetyTest : public testing::StoreTest {};

// A writer killed with SIGKILL at random moments leaves, every time, a record
// file and a backup that hold states it really had, never a damaged or empty
// one, and never goes back to an earlier state than the last one found.
TEST_F(CrashSafetyTest, aKilledWriterAlwaysLeavesAStateItHad) {
  std::mt19937 random(20260321);
  std::uniform_int_distribution<int> delayMs(0, 40);
  // beside the record folder, which must hold nothing but the store's files
  const QString watchFile = root() + "/writing";
  int lastState = 0;
  int progressed = 0;
  int duringWrites = 0;
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QUARN_CRASH_WRITER, {folder(), watchFile});
    ASSERT_TRUE(writer.waitForStarted(5000));
    while (!writer.readAll().contains("ready")) {
      ASSERT_TRUE(writer.waitForReadyRead(5000)) << "the writer never got ready";
    }
    QThread::msleep(static_cast<unsigned long>(delayMs(random)));
    ASSERT_EQ(writer.state(), QProcess::Running) << "the writer stopped by itself";
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    ASSERT_TRUE(writer.waitForFinished(5000));
    duringWrites += testing::readFile(watchFile) == "1";

    const LogCapture log(LogLevel::WARNING);
    JsonStorage store(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(folder()));
    QString why;
    const int state = testing::writerState(store.loadProjects(), &why);
    ASSERT_GE(state, 0) << why.toStdString();
    EXPECT_GE(state, lastState);
    progressed += state > lastState;
    lastState = state;
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

    // the backup lags behind, but holds a state too
    const QByteArray backup = testing::readFile(backupPath("projects.json"));
    if (!backup.isEmpty()) {
      EXPECT_TRUE(QJsonDocument::fromJson(backup).isArray());
    }
    // nothing but the record files and their backups
    EXPECT_EQ(entries().size(), 18) << entries().join(", ").toStdString();
  }
  // many kills came after the writer had written, not only before it began,
  // and many in the middle of writing a record file
  EXPECT_GE(progressed, 10);
  EXPECT_GE(duringWrites, 10);
}

}  // namespace
}  // namespace json_storage
