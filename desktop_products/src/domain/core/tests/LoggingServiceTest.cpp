/*
 * Runs LoggingService against log files in the test's own folders and checks where each line ends
 * up: application log, project log, console or nowhere. Tests switch the target through the
 * service, write a message, then read the file or the captured output back. Output stream, level,
 * tags and the Qt message handler are shared by the whole process, so the fixture sets them up
 * before each test and puts them back afterwards. Qt message routing, masking of credentials,
 * command line levels and rotation of full files are covered as well.
 */
#include "domain/core/LoggingService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <ostream>

#include "Common/utils/Log.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/SyncCountingStreamBuf.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using quarn::log::LogLevel;
using quarn::testing::LogCapture;

const QString kProject = "0f8fad5b-d9cb-469f-a165-70867728950e";

class LoggingServiceTest : public application::testing::CoreFoldersTest {
 protected:
  // The base class goes first because initialize() takes the settings whose storage and local data
  // folders it prepares.
  void SetUp() override {
    CoreFoldersTest::SetUp();
    QCoreApplication::setApplicationVersion("1.5.1 (0123456789)");
    LoggingService::initialize(settings());
  }
  // Undoes what a test may have changed in the process-wide log state. A test can point the output
  // at a stream on its own stack, so standard output has to be back before anything else logs.
  void TearDown() override {
    LoggingService::disableQtMessageLogging();
    quarn::log::setOutputStreamToStdCout();
    quarn::log::setLogLevel(LogLevel::NOTICE);
    quarn::log::setLogTags(quarn::log::getLogTagsDefault());
    quarn::log::setFlushEveryLogMessage(false);
    CoreFoldersTest::TearDown();
  }

  // Returns the lines of a log file without the empty piece that the final newline leaves:
  // "a\nb\n" splits into "a", "b" and "", and the last is removed. Flushing first brings buffered
  // messages into the file. A file that can't be opened fails the test but still returns, since a
  // function with a result can't use ASSERT_TRUE.
  static QStringList fileLines(const QString& path) {
    quarn::log::flush();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  // The texts after "LEVEL: ".
  static QStringList messages(const QStringList& lines) {
    QStringList texts;
    // Cuts at the first ": " only, so later ones stay in the text: "[...] NOTICE: Logging to: /x"
    // becomes "Logging to: /x". The colons in the time stamp aren't followed by a space and don't
    // count.
    for (const QString& line : lines) texts << line.section(": ", 1);
    return texts;
  }
  // The seven messages expected at the start of a log, in order. The heading is at index 5, which
  // the project test relies on when it picks that one line out.
  QStringList header(const QString& heading, const QString& loggingTo) const {
    return {QString(64, '-'),
            QCoreApplication::applicationName() + ": 1.5.1 (0123456789)",
            QString("Qt (runtime): ") + qVersion(),
            QString("Qt (build-time): ") + QT_VERSION_STR,
            "Application: " + settings().getOrCreateApplicationId(),
            heading,
            "Logging to: " + loggingTo};
  }
};

TEST_F(LoggingServiceTest, theApplicationLogStartsWithItsHeaderInDatedLines) {
  LoggingService::resumeApplicationLevelLogging(settings(), "Launching");
  QUARN_LOG(LogLevel::WARNING) << "after the header";
  const QString path = folders().applicationLevelLogFilePath();
  const QStringList lines = fileLines(path);
  const QRegularExpression prefix(
      "^\\[\\d{4}-\\d{2}-\\d{2}\\] \\[\\d{2}:\\d{2}:\\d{2}\\.\\d{3}T[+-]\\d{4}\\] (NOTICE|WARNING): ");
  for (const QString& line : lines) EXPECT_TRUE(prefix.match(line).hasMatch()) << line.toStdString();
  EXPECT_EQ(messages(lines), header("Resuming application-level logging (Launching).", path)
                                 << "after the header");
  EXPECT_TRUE(lines.last().contains("] WARNING: after the header"));
}

TEST_F(LoggingServiceTest, eachProjectOpeningAddsItsHeaderToTheProjectLog) {
  // The second opening must append to the same file, which is why the header is expected twice in
  // a row below.
  for (int opening = 0; opening < 2; ++opening) {
    LoggingService::resumeProjectLevelLogging(settings(), kProject, "North field");
  }
  LoggingService::resumeApplicationLevelLogging(settings(), "Project closed");
  const QString path = local() + "/Log/" + kProject + "_logfile.log";
  // The space after the closing bracket is part of the logged heading and has to stay for the
  // comparison to hold.
  const QStringList expected = header("Project: North field (" + kProject + ") ", path);
  EXPECT_EQ(messages(fileLines(path)), expected + expected);
  EXPECT_EQ(messages(fileLines(folders().applicationLevelLogFilePath())).mid(5, 1),
            QStringList{"Resuming application-level logging (Project closed)."});
}

TEST_F(LoggingServiceTest, afterAFailedSwitchThereIsNoFileToGoBackTo) {
  // A plain file named Log takes the place of the folder, so the directory can't be created.
  QFile blocker(local() + "/Log");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(LoggingService::beginLogging(settings(), local() + "/Log/", "applicationLog.log"),
            "Could not create log directory: " + local() + "/Log/");
  settings().setLogToConsole(true);
  // Turning the console off needs a log file to switch to. The failed beginLogging() left none, so
  // the setting stays true.
  LoggingService::setLogToConsole(settings(), false);
  EXPECT_TRUE(LoggingService::logToConsole(settings()));
}

TEST_F(LoggingServiceTest, resumingIntoAnUncreatableFolderWritesTheErrorToStandardOutput) {
  QFile blocker(local() + "/Log");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  testing::internal::CaptureStdout();
  LoggingService::resumeApplicationLevelLogging(settings(), "start");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Resuming application-level logging (start)."), std::string::npos);
  // The header still reaches standard output, and the reason for the failure follows as an ERROR
  // line that ends right after the folder's path.
  EXPECT_NE(out.find("] ERROR: Failed to log to file: Could not create log directory: " +
                     local().toStdString() + "/Log/\n"),
            std::string::npos)
      << out;
}

TEST_F(LoggingServiceTest, consoleOutputStillNamesTheFileAndSwitchesBackToIt) {
  settings().setLogToConsole(true);
  testing::internal::CaptureStdout();
  LoggingService::resumeApplicationLevelLogging(settings(), "start");
  const std::string out = testing::internal::GetCapturedStdout();
  const QString path = folders().applicationLevelLogFilePath();
  EXPECT_NE(out.find("Logging to: " + path.toStdString()), std::string::npos);
  // With the console chosen, the path is only announced; the file comes into being on the switch
  // below. The header isn't repeated there, so the file holds the one later message.
  EXPECT_FALSE(QFile::exists(path));
  LoggingService::setLogToConsole(settings(), false);
  EXPECT_FALSE(LoggingService::logToConsole(settings()));
  QUARN_LOG(LogLevel::NOTICE) << "into the file";
  EXPECT_EQ(messages(fileLines(path)), QStringList{"into the file"});
}

TEST_F(LoggingServiceTest, qtMessagesAreRoutedByTheirType) {
  struct Case {
    QtMsgType type;
    const char* text;
    LogLevel threshold;
    std::vector<std::string> lines;
  };
  // The first two rows differ in where the QQuickItem::stackAfter text stands: at the start the
  // warning is dropped even at VERBOSE, further in it is logged. The debug and info texts appear
  // twice, once under a threshold that hides them and once under one that lets them through. An
  // unnamed type is logged as INFO.
  const Case cases[] = {
      {QtWarningMsg, "QQuickItem::stackAfter: Cannot stack", LogLevel::VERBOSE, {}},
      {QtWarningMsg, "Binding loop near QQuickItem::stackAfter", LogLevel::NOTICE,
       {"WARNING: qt-msg: Binding loop near QQuickItem::stackAfter\n"}},
      {QtDebugMsg, "debug text", LogLevel::NOTICE, {}},
      {QtInfoMsg, "info text", LogLevel::NOTICE, {}},
      {QtDebugMsg, "debug text", LogLevel::DEBUG, {"DEBUG: qt-msg: debug text\n"}},
      {QtInfoMsg, "info text", LogLevel::INFO, {"INFO: qt-msg: info text\n"}},
      {QtCriticalMsg, "critical text", LogLevel::CRITICAL, {"CRITICAL: qt-msg: critical text\n"}},
      // a value of the type's range that names no message type (42 would be out of range)
      {static_cast<QtMsgType>(7), "other", LogLevel::INFO, {"INFO: qt-msg: other\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log(c.threshold);
    LoggingService::qtMessageHandler(c.type, QMessageLogContext(), c.text);
    std::vector<std::string> lines;
    for (const auto& line : log.lines()) lines.push_back(line.text);
    // Comparing the whole list also catches extra lines, and an empty list means nothing may be
    // written.
    EXPECT_EQ(lines, c.lines);
  }
  // through Qt's own entry point
  LogCapture log;
  // Passes only if the service's handler is installed in Qt, which the direct calls above can't
  // show.
  qWarning("through qWarning");
  EXPECT_EQ(log.texts(LogLevel::WARNING), std::vector<std::string>{"WARNING: qt-msg: through qWarning\n"});
}

TEST_F(LoggingServiceTest, aCriticalMessageBelowTheThresholdIsNotWrittenButFlushes) {
  quarn::testing::SyncCountingStreamBuf buffer;
  std::ostream stream(&buffer);
  quarn::log::setOutputStream(&stream);
  // A level below all the named ones, so that even CRITICAL is held back.
  quarn::log::setLogLevel(static_cast<LogLevel>(-1));
  // Counted after the stream and level are set, so that only flushes caused by the message itself
  // make the difference of one.
  const int before = buffer.syncs();
  LoggingService::qtMessageHandler(QtCriticalMsg, QMessageLogContext(), "hidden");
  EXPECT_EQ(buffer.str(), "");
  EXPECT_EQ(buffer.syncs(), before + 1);
}

TEST_F(LoggingServiceTest, credentialsInQtMessagesAreMasked) {
  struct Case {
    const char* text;
    const char* line;
  };
  // Only the secret value is replaced. A query value ends at "&", so size=256 survives, and a
  // quoted header keeps its closing quote. Text without a credential passes unchanged.
  const Case cases[] = {
      {"GET https://tiles.example.com/v4/1/2/3.png?access_token=pk.eyJ1Ijoi.abc&size=256 failed",
       "qt-msg: GET https://tiles.example.com/v4/1/2/3.png?access_token=***&size=256 failed"},
      {"refresh with token=r3fr3sh", "qt-msg: refresh with token=***"},
      {"header Authorization: Bearer eyJhbGciOi.x.y sent", "qt-msg: header Authorization: Bearer *** sent"},
      {"\"Authorization\": \"Bearer abc\"", "qt-msg: \"Authorization\": \"Bearer ***\""},
      {"no credential here", "qt-msg: no credential here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    LoggingService::qtMessageHandler(QtWarningMsg, QMessageLogContext(), c.text);
    EXPECT_EQ(log.texts(LogLevel::WARNING), std::vector<std::string>{std::string("WARNING: ") + c.line + "\n"});
  }
}

TEST_F(LoggingServiceTest, commandLineLevels) {
  struct Case {
    const char* word;
    LogLevel level;
    bool warned;
  };
  // Case doesn't matter, but "notice" is not an accepted word and is treated like the made-up
  // "loud". The level column isn't used for rows that warn.
  const Case cases[] = {{"INFO", LogLevel::INFO, false},    {"Info", LogLevel::INFO, false},
                        {"verbose", LogLevel::VERBOSE, false}, {"critical", LogLevel::CRITICAL, false},
                        {"notice", LogLevel::ERROR, true},   {"loud", LogLevel::ERROR, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    LogCapture log(LogLevel::ERROR);
    // Rows that warn start at WARNING, or the warning itself would be filtered out; their level
    // must then stay there. The others start at ERROR, which none of them names, so each has to
    // change the level.
    quarn::log::setLogLevel(c.warned ? LogLevel::WARNING : LogLevel::ERROR);
    LoggingService::setLogLevelFromCommandLine(c.word);
    EXPECT_EQ(quarn::log::getLogLevel(), c.warned ? LogLevel::WARNING : c.level);
    EXPECT_EQ(log.count(LogLevel::WARNING, std::string("Unknown log level provided : ") + c.word),
              c.warned ? 1u : 0u);
    EXPECT_TRUE(quarn::log::getFlushEveryLogMessage());
  }
  const LogLevel before = quarn::log::getLogLevel();
  // An empty word leaves the level as it was.
  LoggingService::setLogLevelFromCommandLine("");
  EXPECT_EQ(quarn::log::getLogLevel(), before);
}

TEST_F(LoggingServiceTest, aFullFileIsRotatedKeepingFiftyArchives) {
  const QString folder = local() + "/Log/";
  QDir().mkpath(folder);
  {
    // resize() gives the file its length without writing the content. Being exactly at the limit
    // is already enough to rotate. The block closes the file before the service opens it.
    QFile full(folder + "applicationLog.log");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    ASSERT_TRUE(full.resize(LoggingService::kMaxLogFileBytes));
  }
  for (int n = 0; n < 50; ++n) {
    QFile archive(folder + QString("applicationLog.%1.log").arg(n));
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
    // Each archive holds its own number, so its content tells where it was moved from.
    archive.write(QByteArray::number(n));
  }
  LoggingService::resumeApplicationLevelLogging(settings(), "start");
  // The fresh file holds little more than the header, while the full one has become archive 0.
  EXPECT_LT(QFileInfo(folder + "applicationLog.log").size(), 4096);
  EXPECT_EQ(QFileInfo(folder + "applicationLog.0.log").size(), LoggingService::kMaxLogFileBytes);
  QFile moved(folder + "applicationLog.49.log");
  ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
  // Every archive moves up by one: 48 lands in 49, and the old 49 is discarded instead of becoming
  // 50. That leaves 50 archives and the current file, 51 in all.
  EXPECT_EQ(moved.readAll(), "48");
  EXPECT_FALSE(QFile::exists(folder + "applicationLog.50.log"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 51);
}

}  // namespace
