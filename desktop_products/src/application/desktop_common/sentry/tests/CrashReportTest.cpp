// Children that start the reporter and crash on purpose; the parent reads
// what they left in the report folder.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

#include "application/desktop_common/sentry/tests/SentryFixture.h"
#include "domain/common/utils/Hardware.h"
#include "testing/QtPrinters.h"

namespace vlm::sentry {
namespace {

using testing::SentryTest;

enum class Crash { NULL_WRITE, ABORT, FATAL_MESSAGE, WORKER_THREAD, TWO_THREADS_AT_ONCE };

// The store is the crash under test: the undefined-behaviour sanitizer must
// not end the child before the signal does.
__attribute__((no_sanitize_undefined)) void writeThroughNull() {
  // Volatile both ways: the compiler may neither see that the pointer is
  // null nor drop the store as unread.
  volatile int* volatile nowhere = nullptr;
  *nowhere = 42;
}

void crash(Crash kind) {
  switch (kind) {
    case Crash::NULL_WRITE:
      writeThroughNull();
      break;
    case Crash::ABORT:
      std::abort();
    case Crash::FATAL_MESSAGE:
      QMessageLogger("/src/app/Worker.cpp", 7, "run", "default").fatal("token=secret fatal");
    case Crash::WORKER_THREAD:
      std::thread(writeThroughNull).join();
      break;
    case Crash::TWO_THREADS_AT_ONCE: {
      std::atomic<int> ready{0};
      const auto both = [&] {
        ++ready;
        while (ready < 2) {
        }
        writeThroughNull();
      };
      std::thread first(both), second(both);
      first.join();
      second.join();
      break;
    }
  }
}

// How a child ended: by a signal, or by an exit code (0 when it did not crash).
struct ChildEnd {
  int signal = 0;
  int exitCode = 0;
};

ChildEnd runCrashingChild(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    body();
    _exit(0);  // did not crash
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFSIGNALED(status) ? WTERMSIG(status) : 0, WIFEXITED(status) ? WEXITSTATUS(status) : 0};
}

class CrashReportTest : public SentryTest {
 protected:
  // What the one report of the folder says; fails when there is not
  // exactly one, or anything else lies there.
  static QString onlyReport() {
    const QStringList entries =
        QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(entries.size(), 1) << entries.join(", ").toStdString();
    if (entries.size() != 1) return {};
    EXPECT_TRUE(QRegularExpression("^crash-\\d+-\\d+\\.txt$").match(entries[0]).hasMatch())
        << entries[0].toStdString();
    QFile file(folder() + entries[0]);
    EXPECT_EQ(file.permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
  }
};

TEST_F(CrashReportTest, eachCrashLeavesOneReport) {
  struct Case {
    const char* version;
    Crash crash;
    int signal;
    const char* release;
    const char* devbuild;
    const char* rcbuild;
    int breadcrumbs;  // the critical message, and the fatal one when there is one
  };
  const Case cases[] = {
      {"1.5.1", Crash::NULL_WRITE, SIGSEGV, "quillon-1.5.1", "no", "no", 1},
      {"1.5.1-rc1", Crash::NULL_WRITE, SIGSEGV, "0.0.0-dev", "yes", "yes", 1},
      {"1.5.1-dev", Crash::NULL_WRITE, SIGSEGV, "0.0.0-dev", "yes", "no", 1},
      {"1.5.1", Crash::ABORT, SIGABRT, "quillon-1.5.1", "no", "no", 1},
      {"1.5.1-rc1", Crash::ABORT, SIGABRT, "0.0.0-dev", "yes", "yes", 1},
      {"1.5.1-dev", Crash::ABORT, SIGABRT, "0.0.0-dev", "yes", "no", 1},
      {"1.5.1", Crash::FATAL_MESSAGE, SIGABRT, "quillon-1.5.1", "no", "no", 2},
      {"1.5.1", Crash::WORKER_THREAD, SIGSEGV, "quillon-1.5.1", "no", "no", 1},
  };
  const QString cpu = hardware::cpuInfo();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    SCOPED_TRACE(static_cast<int>(c.crash));
    QDir(folder()).removeRecursively();
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const ChildEnd end = runCrashingChild([&] {
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
      Sentry reporter(settings(c.version));
      reporter.setApplicationId("4f1c-installation");
      reporter.addActiveProcess("quarn::Stitch");
      qDebug("secret debug");
      qWarning("secret warning");
      QMessageLogger("/src/app/Main.cpp", 42, "main", "default")
          .critical("password=secret critical");
      crash(c.crash);
    });
    // The default action ran after the report: the child ended by its signal.
    EXPECT_EQ(end.signal, c.signal);

    const QString report = onlyReport();
    const QStringList lines = report.split('\n');
    EXPECT_TRUE(report.startsWith(QStringLiteral("signal: %1 (%2)\n")
                                      .arg(c.signal)
                                      .arg(c.signal == SIGSEGV ? "SIGSEGV" : "SIGABRT")))
        << report.left(200).toStdString();
    const QRegularExpressionMatch time =
        QRegularExpression("^time: (\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ) \\((\\d+)\\)$",
                           QRegularExpression::MultilineOption)
            .match(report);
    ASSERT_TRUE(time.hasMatch());
    const qint64 seconds = time.captured(2).toLongLong();
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, QDateTime::currentSecsSinceEpoch());
    EXPECT_EQ(time.captured(1),
              QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate));

    for (const QString& line :
         {QStringLiteral("release: ") + c.release, QStringLiteral("environment: VelmoraQuillon"),
          QStringLiteral("tag commit: ") + QUARN_SOURCE_REVISION,
          QStringLiteral("tag devbuild: ") + c.devbuild,
          QStringLiteral("tag rcbuild: ") + c.rcbuild, QStringLiteral("tag qt: ") + QT_VERSION_STR,
          "tag CPU: " + cpu, "tag RAM: " + memoryTag(hardware::totalRAMBytes()),
          QStringLiteral("tag application.id: 4f1c-installation"),
          QStringLiteral("tag process: Stitch"), "extra CPU: " + cpu}) {
      EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    }
    EXPECT_EQ(linesStartingWith(lines, "breadcrumb ").size(), c.breadcrumbs);
    EXPECT_TRUE(lines.contains("  file: Main.cpp"));
    EXPECT_EQ(lines.contains("  file: Worker.cpp"), c.breadcrumbs == 2);
    // Where messages came from, never what they said.
    EXPECT_FALSE(report.contains("secret"));

    const int stack = lines.indexOf("stack:");
    ASSERT_GE(stack, 0);
    EXPECT_GT(lines.size() - stack, 3);  // frames from backtrace_symbols_fd
  }
}

TEST_F(CrashReportTest, twoThreadsCrashingAtOnceLeaveOneReport) {
  const ChildEnd end = runCrashingChild([] {
    const Sentry reporter(settings());
    crash(Crash::TWO_THREADS_AT_ONCE);
  });
  EXPECT_EQ(end.signal, SIGSEGV);
  EXPECT_TRUE(onlyReport().startsWith("signal: 11 (SIGSEGV)\n"));
}

TEST_F(CrashReportTest, withoutAReporterNoReportIsWritten) {
  const ChildEnd end = runCrashingChild([] {
    { const Sentry reporter(settings()); }
    crash(Crash::NULL_WRITE);
  });
  // The actions in force before came back: the default one, or a
  // sanitizer's, which ends the process with an exit code of its own.
  EXPECT_TRUE(end.signal == SIGSEGV || end.exitCode != 0);
  EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
}  // namespace vlm::sentry
