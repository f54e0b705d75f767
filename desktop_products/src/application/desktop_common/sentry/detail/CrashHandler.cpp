#include "application/desktop_common/sentry/detail/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "application/desktop_common/sentry/detail/SignalSafeText.h"

namespace vlm::sentry::detail {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr std::size_t kAlternateStackBytes = 128 * 1024;
constexpr int kMaxFrames = 64;
using PathText = FixedText<4352>;

// Set and read on the installing thread only, but for g_folder, which the
// handler reads and which changes only while no handler is installed.
struct sigaction g_previousActions[kSignalCount];
stack_t g_previousStack;
bool g_installed = false;
std::string g_folder;

// The published text. A crash sets g_crashing before it reads g_text, and a
// publisher frees a text only once it has been replaced twice and no crash
// has begun, so the text a crash reads is never freed under it.
std::mutex g_publishMutex;
std::atomic<const std::string*> g_text{nullptr};
const std::string* g_retired = nullptr;  // under g_publishMutex
std::atomic<bool> g_crashing{false};

std::atomic<bool> g_reportStarted{false};
std::atomic<bool> g_reportDone{false};

const char* signalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGILL:
      return "SIGILL";
    case SIGFPE:
      return "SIGFPE";
    case SIGABRT:
      return "SIGABRT";
    default:
      return "signal";
  }
}

void writeReport(int signal, const siginfo_t* info) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const pid_t pid = getpid();
  PathText path;
  path.append(g_folder.c_str()).append("crash-").appendSigned(now.tv_sec).append("-");
  path.appendDecimal(static_cast<std::uint64_t>(pid)).append(".txt");
  PathText partial;
  partial.append(g_folder.c_str()).append(".crash-").appendDecimal(static_cast<std::uint64_t>(pid));
  partial.append(".partial");
  const int fd = open(partial.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return;

  FixedText<512> head;
  head.append("signal: ").appendDecimal(static_cast<std::uint64_t>(signal)).append(" (");
  head.append(signalName(signal)).append(")\n");
  if (info) {
    head.append("code: ").appendSigned(info->si_code).append("\n");
    if (signal != SIGABRT) {
      head.append("address: ")
          .appendHex(reinterpret_cast<std::uintptr_t>(info->si_addr))
          .append("\n");
    }
  }
  head.append("time: ").appendUtc(now.tv_sec).append(" (").appendSigned(now.tv_sec).append(")\n");
  head.append("process: ").appendDecimal(static_cast<std::uint64_t>(pid)).append("\n");
  bool complete = writeAll(fd, head.data(), head.size());
  if (const std::string* text = g_text.load())
    complete = complete && writeAll(fd, text->data(), text->size());
  static const char kStack[] = "stack:\n";
  complete = complete && writeAll(fd, kStack, sizeof kStack - 1);
  void* frames[kMaxFrames];
  backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), fd);
  complete = fsync(fd) == 0 && complete;
  close(fd);
  if (complete) {
    rename(partial.data(), path.data());
  } else {
    unlink(partial.data());
  }
}

void onCrash(int signal, siginfo_t* info, void*) {
  if (!g_reportStarted.exchange(true)) {
    g_crashing.store(true);
    writeReport(signal, info);
    g_reportDone.store(true);
  } else {
    // Another thread is writing the report: give it up to three seconds.
    for (int i = 0; i < 3000 && !g_reportDone.load(); ++i) {
      const timespec pause{0, 1000000};
      nanosleep(&pause, nullptr);
    }
  }
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  sigaction(signal, &defaultAction, nullptr);
  // Delivered once the handler returns, if the fault itself does not come again first.
  raise(signal);
}

}  // namespace

void installCrashHandler(const std::string& folder) {
  if (g_installed) return;
  g_folder = folder;
  // backtrace loads its unwinder on first use; that must not happen in the handler.
  void* frame = nullptr;
  backtrace(&frame, 1);

  static char* const alternateStack = new char[kAlternateStackBytes];  // kept for the process
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = kAlternateStackBytes;
  sigaltstack(&stack, &g_previousStack);

  for (std::size_t i = 0; i < kSignalCount; ++i) {
    struct sigaction action {};
    action.sa_sigaction = onCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(kSignals[i], &action, &g_previousActions[i]);
  }
  g_installed = true;
}

void removeCrashHandler() {
  if (!g_installed) return;
  for (std::size_t i = 0; i < kSignalCount; ++i)
    sigaction(kSignals[i], &g_previousActions[i], nullptr);
  sigaltstack(&g_previousStack, nullptr);
  g_installed = false;
}

bool crashHandlerInstalled() { return g_installed; }

void publishReportText(std::string text) {
  const std::lock_guard<std::mutex> lock(g_publishMutex);
  const std::string* replaced = g_text.exchange(new std::string(std::move(text)));
  if (g_crashing.load()) return;  // a crash may be reading it
  delete g_retired;
  g_retired = replaced;
}

}  // namespace vlm::sentry::detail
