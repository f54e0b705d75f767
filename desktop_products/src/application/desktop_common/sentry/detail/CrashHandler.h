#pragma once

// The process's crash handler: on SIGSEGV, SIGBUS, SIGILL, SIGFPE or SIGABRT
// it writes one report into a folder and then lets the signal take its
// default course (the process ends as it would have without the handler).
//
// The handler runs on an alternate stack of the thread that installed it
// (other threads crash on their own stack), allocates nothing, takes no
// lock and makes only async-signal-safe calls: everything but the signal,
// the time and the stack is text formatted beforehand and published here.
// The report goes to a hidden file that is renamed into place once
// complete, "crash-<seconds>-<pid>.txt", owner-only. No memory image is
// written. When several threads crash at once, the first writes the report
// and the others wait for it.

#include <string>

namespace vlm::sentry::detail {

// `folder` ends with "/". Install and remove on the same thread, the main one.
void installCrashHandler(const std::string& folder);
// The signal actions and the alternate stack in force before come back.
void removeCrashHandler();
bool crashHandlerInstalled();

// What a report holds between its own first lines and the stack. Any
// thread; the previous text stays readable by a crash already under way.
void publishReportText(std::string text);

}  // namespace vlm::sentry::detail
