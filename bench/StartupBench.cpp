// Start-up of both editions, from the process start to the first frame of
// the login page, beside a bare QML window that imports the same Qt modules
// (this program started with --bare-window), in turns, each start with fresh
// user folders: the median of five starts of each, the peak resident size
// once the page shows, and the time from the window manager's close request
// to the process's exit. Needs an X server: run it under `xvfb-run -a`.
//
// Targets: within 2x the bare window and under 3 s; peak under 400 MB; quit
// to exit under 1 s.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ProcessFigures.h"

// After Qt's headers: Xlib defines Bool and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;
using quarn::bench::median;

constexpr const char* kFirstFrameLine = "Start-up: first frame of page LOGIN shown";
constexpr const char* kBareFirstFrameLine = "bare window: first frame shown";
// The editions log into a file of the data folder, named after the company and the edition.
std::string logFileOf(const std::string& edition) {
  return "Velmora/" + edition + "/Log/applicationLog.log";
}
constexpr int kStarts = 5;
constexpr auto kStartTimeout = std::chrono::seconds(60);

// The modules the main window and the login page import, in a window with a
// few Material controls.
constexpr const char* kBareWindowQml = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
ApplicationWindow {
    visible: true; width: 1280; height: 800; title: "bare window"
    Material.theme: Material.Dark
    ColumnLayout {
        anchors.centerIn: parent
        Label { text: "Sign in" }
        TextField { placeholderText: "E-mail" }
        TextField { placeholderText: "Password"; echoMode: TextInput.Password }
        Button { text: "Log in" }
        BusyIndicator { running: true }
    }
}
)";

// --bare-window <file>: the peer, started as the editions are.
int runBareWindow(int argc, char** argv, const char* qmlFile) {
  QQuickStyle::setStyle(QStringLiteral("Material"));
  QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(qmlFile)));
  if (engine.rootObjects().isEmpty()) return 1;
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (window == nullptr) return 1;
  QObject::connect(
      window, &QQuickWindow::frameSwapped, &application,
      [] {
        static bool once = false;
        if (once) return;
        once = true;
        std::printf("%s\n", kBareFirstFrameLine);
        std::fflush(stdout);
      },
      Qt::QueuedConnection);
  return QGuiApplication::exec();
}

struct StartFigures {
  bool ok = false;
  double firstFrameS = 0.0;
  double peakMb = 0.0;
  double quitS = 0.0;
};

long statusKbOf(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// The top-level window of `pid` (by _NET_WM_PID, which Qt sets).
Window windowOf(Display* display, Window parent, pid_t pid, Atom pidAtom) {
  Window root = 0, parentOut = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data != nullptr) {
      if (items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid))
        found = children[i];
      XFree(data);
    }
    if (found == 0) found = windowOf(display, children[i], pid, pidAtom);
  }
  if (children != nullptr) XFree(children);
  return found;
}

// Asks the window of `pid` to close, as a window manager's close button does.
bool askToClose(pid_t pid) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  const Window window =
      windowOf(display, DefaultRootWindow(display), pid, XInternAtom(display, "_NET_WM_PID", False));
  if (window != 0) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
  }
  XCloseDisplay(display);
  return window != 0;
}

// Where a start announces its first frame: a line of the child's standard
// output (the bare window) or of the edition's log file.
struct FirstFrameLine {
  std::string text;
  std::string logFile;  // relative to the data folder; empty: standard output
};

// Reads the child's output, or its log file, until a line holds `line`;
// false at the output's end or the deadline.
bool waitForLine(int fd, const FirstFrameLine& line, const std::filesystem::path& dataFolder,
                 Clock::time_point deadline) {
  std::string pending;
  char buffer[4096];
  while (Clock::now() < deadline) {
    if (!line.logFile.empty()) {
      std::ifstream log(dataFolder / line.logFile);
      const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
      if (text.find(line.text) != std::string::npos) return true;
      usleep(2000);
      continue;
    }
    pollfd entry{fd, POLLIN, 0};
    const int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    if (poll(&entry, 1, std::max(left, 1)) <= 0) continue;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending.append(buffer, static_cast<std::size_t>(n));
    if (pending.find(line.text) != std::string::npos) return true;
    const std::size_t lastBreak = pending.rfind('\n');
    if (lastBreak != std::string::npos) pending.erase(0, lastBreak + 1);
  }
  return false;
}

// One start of `program` with `arguments`, in user folders of its own.
StartFigures startOnce(const std::string& program, const std::vector<std::string>& arguments,
                       const FirstFrameLine& firstFrameLine) {
  StartFigures figures;
  std::string pattern = (std::filesystem::temp_directory_path() / "startup-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return figures;
  const std::filesystem::path root = pattern;
  for (const char* name : {"home", "config", "data", "cache", "runtime"})
    std::filesystem::create_directory(root / name);
  std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);

  int output[2];
  if (pipe(output) != 0) return figures;
  const auto started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(output[1]);
  if (child > 0) {
    figures.ok = waitForLine(output[0], firstFrameLine, root / "data", started + kStartTimeout);
    figures.firstFrameS = std::chrono::duration<double>(Clock::now() - started).count();
    if (figures.ok) {
      // The rest of the output is read away, so that the child never waits on a full pipe.
      std::thread drain([fd = output[0]] {
        char sink[4096];
        while (read(fd, sink, sizeof sink) > 0) {
        }
      });
      // What the page holds once drawn.
      usleep(300 * 1000);
      figures.peakMb = static_cast<double>(statusKbOf(child, "VmHWM")) / 1024.0;
      const auto asked = Clock::now();
      figures.ok = askToClose(child);
      int status = 0;
      const bool closed = figures.ok;
      for (int i = 0; closed && i < 1000 && waitpid(child, &status, WNOHANG) == 0; ++i) usleep(10000);
      figures.quitS = std::chrono::duration<double>(Clock::now() - asked).count();
      if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        figures.ok = false;
      }
      figures.ok = figures.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      drain.join();
    } else {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
  }
  close(output[0]);
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return figures;
}

std::string g_self;
std::string g_bareQml;

void startUp(benchmark::State& state, const char* program, const char* edition) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no X server: run under xvfb-run -a");
    return;
  }
  for (auto _ : state) {
    std::vector<double> oursFrame, peer, oursPeak, peerPeak, oursQuit, peerQuit;
    for (int i = 0; i < kStarts; ++i) {
      const StartFigures ours = startOnce(program, {}, {kFirstFrameLine, logFileOf(edition)});
      const StartFigures bare =
          startOnce(g_self, {"--bare-window", g_bareQml}, {kBareFirstFrameLine, {}});
      if (!ours.ok || !bare.ok) {
        state.SkipWithError(ours.ok ? "the bare window did not start and quit"
                                       : "the edition did not reach its login page and quit");
        return;
      }
      oursFrame.push_back(ours.firstFrameS);
      peer.push_back(bare.firstFrameS);
      oursPeak.push_back(ours.peakMb);
      peerPeak.push_back(bare.peakMb);
      oursQuit.push_back(ours.quitS);
      peerQuit.push_back(bare.quitS);
    }
    state.counters["first_frame_s"] = median(oursFrame);
    state.counters["bare_first_frame_s"] = median(peer);
    state.counters["ratio"] = median(oursFrame) / median(peer);
    state.counters["peak_mb"] = *std::max_element(oursPeak.begin(), oursPeak.end());
    state.counters["bare_peak_mb"] = *std::max_element(peerPeak.begin(), peerPeak.end());
    state.counters["quit_s"] = *std::max_element(oursQuit.begin(), oursQuit.end());
    state.counters["bare_quit_s"] = *std::max_element(peerQuit.begin(), peerQuit.end());
    state.counters["load"] = quarn::bench::oneMinuteLoad();
  }
}

}  // namespace

BENCHMARK_CAPTURE(startUp, VelmoraQuillon, QUARN_VELMORAQUILLON_PROGRAM, "VelmoraQuillon")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(startUp, VelmoraOstrel, QUARN_VELMORAOSTREL_PROGRAM, "VelmoraOstrel")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--bare-window") return runBareWindow(argc, argv, argv[2]);
  g_self = std::filesystem::canonical("/proc/self/exe").string();
  const std::filesystem::path qml =
      std::filesystem::temp_directory_path() / ("startup-bench-" + std::to_string(getpid()) + ".qml");
  std::ofstream(qml) << kBareWindowQml;
  g_bareQml = qml.string();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(qml);
  return 0;
}
