#pragma once

// The process of a helper server that a test starts (a local cloud service, a
// tile server): it is sent SIGTERM when the test program ends, however it
// ends. A program that a sanitizer report or a crash ends runs no destructor,
// so without this its servers live on; a server that writes into the test's
// output (a forwarded channel) keeps that output open, and CTest then waits
// for it until the test's time limit instead of reporting the failure.
//
// The signal follows the thread that started the process: start it from a
// thread that lives as long as the server is needed (the main thread).

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QProcess>

namespace desktop::testing {

class HelperProcess : public QProcess {
 protected:
  // Runs in the child, between fork and exec.
  void setupChildProcess() override {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A parent that ended before the call above sends nothing.
    if (::getppid() != m_parent) ::raise(SIGTERM);
  }

 private:
  const pid_t m_parent = ::getpid();
};

}  // namespace desktop::testing
