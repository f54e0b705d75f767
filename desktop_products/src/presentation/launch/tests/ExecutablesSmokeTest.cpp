// Both programs as a user starts them, on the X server of the test (xvfb-run):
// the window appears, closing it ends the program with 0 and frees the
// single-instance lock, a second start says the application is running, and
// the command line answers --help and unknown options. Each program gets
// home and XDG folders of its own.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// Last: Xlib's macros (Bool, Status, None) would break Qt's headers.
#include <X11/Xlib.h>

namespace {

// `name` does triple duty: it is the window title searched for, the base name of the lock file and
// the suffix of the test's name. `projectFileSuffix` is expected in the help text.
struct Edition {
  const char* name;
  const char* program;
  const char* projectFileSuffix;
};

const Edition kEditions[] = {{"VelmoraQuillon", QUARN_VELMORAQUILLON_PROGRAM, ".qln"},
                             {"VelmoraOstrel", QUARN_VELMORAOSTREL_PROGRAM, ".ost"}};

// An upper limit in milliseconds, not a fixed delay: the waits for windows, files, log text and
// process ends return as soon as they succeed.
constexpr int kStartMs = 60000;

// A user's folders: home, data, configuration, cache and the runtime folder
// the lock file lives in.
class UserFolders {
 public:
  // The runtime folder gets owner-only access (0700), which Qt expects of XDG_RUNTIME_DIR; mkpath
  // alone would leave the mode to the umask.
  UserFolders() {
    for (const char* name : {"home", "data", "config", "cache", "runtime"}) {
      QDir(m_root.path()).mkpath(name);
    }
    QFile::setPermissions(path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner);
  }
  QString path(const QString& name) const { return m_root.filePath(name); }

  // Starts from the test's own environment, so that DISPLAY still reaches the program; only the
  // five folder variables are replaced.
  QProcessEnvironment environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", path("home"));
    environment.insert("XDG_DATA_HOME", path("data"));
    environment.insert("XDG_CONFIG_HOME", path("config"));
    environment.insert("XDG_CACHE_HOME", path("cache"));
    environment.insert("XDG_RUNTIME_DIR", path("runtime"));
    return environment;
  }

  // Everything the programs logged into their log files.
  QString logText() const {
    QString text;
    // A name that fits several patterns is still visited once. The files come in no fixed order
    // and one that cannot be opened is skipped, so callers can look for a text but not rely on the
    // order between files.
    QDirIterator files(path("data"), {"*.log", "*.txt", "*log*"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll());
    }
    return text;
  }

 private:
  // Removes the whole tree when it is destroyed, so the programs have to be finished by then.
  QTemporaryDir m_root;
};

// The top-level windows on the display whose title is `title`, from xwininfo.
QList<Window> windowsTitled(const QString& title) {
  QProcess xwininfo;
  xwininfo.start("xwininfo", {"-root", "-tree"});
  // Also false when xwininfo could not be started, so an empty list means either no such window or
  // no answer within ten seconds.
  if (!xwininfo.waitForFinished(10000)) return {};
  QList<Window> windows;
  // The program's window carries a class hint; Qt's helper windows of the
  // same name do not.
  const QRegularExpression line(QStringLiteral("^\\s*(0x[0-9a-f]+) \"%1\": \\(\"")
                                    .arg(QRegularExpression::escape(title)));
  for (const QString& text : QString::fromLocal8Bit(xwininfo.readAllStandardOutput()).split('\n')) {
    const QRegularExpressionMatch match = line.match(text);
    // For example, a line beginning `0x1c00007 "VelmoraQuillon": ("` gives the id 0x1c00007;
    // toULong in base 16 accepts the 0x prefix.
    if (match.hasMatch()) windows << match.captured(1).toULong(nullptr, 16);
  }
  return windows;
}

// Polls about every 200 ms until at least `count` windows are there. It gives up early once
// `process` is no longer running, since no window can come from it then, and returns the last list
// seen. That list may be shorter or longer than `count`, so callers check its size.
QList<Window> waitForWindowsTitled(const QString& title, int count, QProcess& process) {
  QElapsedTimer clock;
  clock.start();
  QList<Window> windows;
  while (clock.elapsed() < kStartMs && process.state() == QProcess::Running) {
    windows = windowsTitled(title);
    if (windows.size() >= count) break;
    QTest::qWait(200);
  }
  return windows;
}

// Asks the window to close, as a window manager does when its close button
// is pressed (WM_DELETE_WINDOW).
bool askToClose(Window window) {
  // A connection of its own to the display named by DISPLAY, closed by the deleter on each way
  // out.
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window. A non-zero
  // result only says that the event could be sent, not that the window closed, so callers wait for
  // the process to end.
  const Status sent = XSendEvent(display.get(), window, False, NoEventMask, &event);
  XFlush(display.get());
  return sent != 0;
}

// The condition is tested before the first pause, so one that already holds costs no waiting. The
// time limit is checked between calls and does not interrupt a slow condition.
bool waitFor(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < kStartMs) {
    if (condition()) return true;
    QTest::qWait(200);
  }
  return false;
}

// Reads all the log files again on each poll. Both processes of a test log into the same folders,
// so the text may come from either one.
bool waitForLog(const UserFolders& folders, const QString& text) {
  return waitFor([&] { return folders.logText().contains(text); });
}

// GoogleTest makes a new fixture object for each test, so folders, logs and lock file start out
// empty every time.
class Executables : public ::testing::TestWithParam<Edition> {
 protected:
  // A failed ASSERT here returns from this helper only; the calling test goes on. Success means
  // that the process runs, not that its window is up.
  void start(QProcess& process, const QStringList& arguments = {}) {
    process.setProcessEnvironment(m_folders.environment());
    process.start(GetParam().program, arguments);
    ASSERT_TRUE(process.waitForStarted(10000)) << GetParam().program;
  }
  // Runs after a failed assertion too. A program left running would keep its window on the shared
  // display, and the next test of the same edition would count it by its title.
  void TearDown() override {
    for (QProcess* process : {&m_first, &m_second}) {
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(10000);
      }
    }
  }
  // What a program that showed no window left behind: how it ended, its
  // standard error and the logs, so that a failure tells its cause.
  std::string whyNoWindow(QProcess& process) const {
    // Reading standard error empties its buffer, so a second call reports only what came later.
    // The streamed text is built only when an assertion fails, so passing tests do not pay for it.
    QString text =
        process.state() == QProcess::Running
            ? QStringLiteral("still running")
            : QStringLiteral("ended with %1, code %2")
                  .arg(process.exitStatus() == QProcess::CrashExit ? "a crash" : "an exit")
                  .arg(process.exitCode());
    text += "\nstandard error:\n" + QString::fromLocal8Bit(process.readAllStandardError());
    text += "\nlogs:\n" + m_folders.logText();
    return text.toStdString();
  }
  // For the first edition this is VelmoraQuillon.lock in the test's runtime folder.
  QString lockFilePath() const {
    return m_folders.path("runtime") + '/' + GetParam().name + ".lock";
  }

  // Declared before the processes and therefore destroyed after them: the folders outlive the
  // programs that write into them.
  UserFolders m_folders;
  QProcess m_first;
  QProcess m_second;
};

TEST_P(Executables, showAWindowAndEndWithZeroWhenItIsClosed) {
  start(m_first);
  const QList<Window> windows = waitForWindowsTitled(GetParam().name, 1, m_first);
  ASSERT_EQ(windows.size(), 1) << whyNoWindow(m_first);
  // Waited for separately, as the window's appearance does not prove that the lock file exists
  // yet. Without this the check for its removal below could pass although it had never been there.
  ASSERT_TRUE(waitFor([this] { return QFile::exists(lockFilePath()); }));

  ASSERT_TRUE(askToClose(windows.first()));
  ASSERT_TRUE(m_first.waitForFinished(kStartMs));
  EXPECT_EQ(m_first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(m_first.exitCode(), 0) << m_first.readAllStandardError().toStdString();
  EXPECT_FALSE(QFile::exists(lockFilePath()));
  EXPECT_TRUE(windowsTitled(GetParam().name).isEmpty());
}

TEST_P(Executables, sayTheApplicationIsAlreadyRunningOnASecondStart) {
  start(m_first);
  ASSERT_EQ(waitForWindowsTitled(GetParam().name, 1, m_first).size(), 1) << whyNoWindow(m_first);
  // The second start must meet a lock already held, otherwise the two programs would race for it.
  ASSERT_TRUE(waitFor([this] { return QFile::exists(lockFilePath()); }));

  start(m_second);
  ASSERT_TRUE(waitForLog(m_folders, "Unable to obtain lock on application lock file "))
      << m_folders.logText().toStdString();
  EXPECT_TRUE(waitForLog(m_folders, "UNABLE_TO_START_SECOND_INSTANCE"));
  // The count includes the first instance's window, which has the same title: one of the first and
  // one of the second make 2. Watching `m_second` ends the wait early if that process exits.
  const QList<Window> windows = waitForWindowsTitled(GetParam().name, 2, m_second);
  ASSERT_EQ(windows.size(), 2) << whyNoWindow(m_first) << whyNoWindow(m_second);
  EXPECT_EQ(m_second.state(), QProcess::Running);

  // The first instance keeps its lock through the second one's attempt and end.
  for (Window window : windows) askToClose(window);
  // The second instance stays until its window is closed, so both ends are awaited before the lock
  // file is checked.
  ASSERT_TRUE(m_second.waitForFinished(kStartMs));
  ASSERT_TRUE(m_first.waitForFinished(kStartMs));
  EXPECT_EQ(m_first.exitCode(), 0);
  EXPECT_FALSE(QFile::exists(lockFilePath()));
}

// The display stays available here; the case without one has its own test below.
TEST_P(Executables, helpLeavesTheHiddenOptionsOut) {
  start(m_first, {"--help"});
  ASSERT_TRUE(m_first.waitForFinished(kStartMs));
  EXPECT_EQ(m_first.exitCode(), 0);
  const QString help = QString::fromLocal8Bit(m_first.readAllStandardOutput());
  for (const char* shown : {"--settingsSuffix", "--config", "--config-file", "project-file", "--help"}) {
    EXPECT_TRUE(help.contains(shown)) << shown << "\n" << help.toStdString();
  }
  EXPECT_FALSE(help.contains("log-level"));
  EXPECT_FALSE(help.contains("login::"));
  EXPECT_FALSE(QFile::exists(lockFilePath()));
}

TEST_P(Executables, printTheHelpWithoutADisplay) {
  // Does not use start(), which would put the unmodified environment back. QT_QPA_PLATFORM is
  // removed as well, because a platform already chosen would keep the program from switching to
  // offscreen.
  QProcessEnvironment environment = m_folders.environment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  m_first.setProcessEnvironment(environment);
  m_first.start(GetParam().program, {"--help"});
  ASSERT_TRUE(m_first.waitForFinished(kStartMs));
  EXPECT_EQ(m_first.exitStatus(), QProcess::NormalExit) << whyNoWindow(m_first);
  EXPECT_EQ(m_first.exitCode(), 0);
  // The help may be wrapped over several lines; simplified() turns each run of white space into
  // one blank, so that the sentence can be found whole.
  const QString help = QString::fromLocal8Bit(m_first.readAllStandardOutput()).simplified();
  EXPECT_TRUE(help.contains(QStringLiteral("Open the project of the supplied %1 project file.")
                                .arg(GetParam().projectFileSuffix)))
      << help.toStdString();
}

TEST_P(Executables, endWithOneOnAnUnknownOptionOrAMissingValue) {
  start(m_first, {"--no-such-option"});
  ASSERT_TRUE(m_first.waitForFinished(kStartMs));
  EXPECT_EQ(m_first.exitCode(), 1);
  EXPECT_TRUE(QString::fromLocal8Bit(m_first.readAllStandardError()).contains("no-such-option"));

  // The option needs a value and none follows. A second process keeps this case's output and exit
  // code apart from the first.
  start(m_second, {"--config-file"});
  ASSERT_TRUE(m_second.waitForFinished(kStartMs));
  EXPECT_EQ(m_second.exitCode(), 1);
}

TEST_P(Executables, writeThePasswordOfTheCommandLineAsStars) {
  // --help makes the program end by itself after the launch line is logged, so no window has to be
  // closed and the log is read when the process has finished.
  start(m_first, {"--login::username", "pilot@example.org", "--login::password", "s3cret-pw",
                  "--help"});
  ASSERT_TRUE(m_first.waitForFinished(kStartMs));
  const QString log = m_folders.logText();
  EXPECT_TRUE(log.contains("Launching app with arguments: '")) << log.toStdString();
  EXPECT_TRUE(log.contains("--login::password ***"));
  EXPECT_FALSE(log.contains("s3cret-pw"));
}

// The edition's name ends the test's name, as in
// BothEditions/Executables.helpLeavesTheHiddenOptionsOut/VelmoraQuillon. GoogleTest requires these
// suffixes to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothEditions, Executables, ::testing::ValuesIn(kEditions),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
