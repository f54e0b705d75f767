// A helper process outlives no test program: a program ended without running
// its destructors, as a sanitizer report or a crash ends it, takes the
// helpers it started with it, and the output they wrote into is closed.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>

#include <chrono>
#include <string>

#include "testing/HelperProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

// What `fd` gives until its end, or until `limit` has passed; whether the
// end came.
bool readToTheEnd(int fd, std::chrono::seconds limit, std::string& read) {
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (::poll(&ready, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n > 0) read.append(buffer, static_cast<std::size_t>(n));
  }
  return false;
}

TEST(HelperProcess, endsWithTheProgramThatStartedItWhenThatEndsAbruptly) {
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  const pid_t program = ::fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    // The test program: its standard error is the pipe, as a CTest test's is.
    ::close(output[0]);
    ::dup2(output[1], STDERR_FILENO);
    ::close(output[1]);
    // Never destroyed: _exit runs no destructor.
    desktop::testing::HelperProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("echo serving; exec sleep 600")});
    // Serving: it runs its program, and holds the pipe as its standard error.
    const bool serving = helper.waitForReadyRead(10000) && helper.readAll() == "serving\n";
    ::_exit(serving ? 0 : 3);
  }
  ::close(output[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(program, &status, 0), program);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::string read;
  // The helper would sleep for ten minutes.
  EXPECT_TRUE(readToTheEnd(output[0], std::chrono::seconds(30), read))
      << "the helper still holds the output";
  EXPECT_EQ(read, "");
  ::close(output[0]);
}

}  // namespace
