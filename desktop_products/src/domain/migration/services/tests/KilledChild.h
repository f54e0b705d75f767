#pragma once

// Crash tests: the test program runs one of its tests again as a child that
// kills itself with SIGKILL when the n-th log line holding a marker text is
// written, so that it dies at a chosen point of a migration.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "Common/utils/Log.h"
#include "testing/ChildTemporaryFolder.h"

namespace migration::services::testing {

constexpr const char* kKillAtVariable = "QUARN_MIGRATION_KILL_AT";
constexpr const char* kKillCountVariable = "QUARN_MIGRATION_KILL_COUNT";

// In the child: true, after setting up the kill at the marker of the
// environment; false in the test itself.
inline bool isKilledChild() {
  const char* marker = std::getenv(kKillAtVariable);
  if (marker == nullptr) return false;
  static std::string killAt = marker;
  static int remaining =
      std::atoi(std::getenv(kKillCountVariable) ? std::getenv(kKillCountVariable) : "1");
  static std::function<void(quarn::log::LogLevel, const std::string&)> killer =
      [](quarn::log::LogLevel, const std::string& line) {
        if (line.find(killAt) != std::string::npos && --remaining <= 0) ::raise(SIGKILL);
      };
  quarn::log::setLogLevel(quarn::log::LogLevel::DEBUG);
  quarn::log::setOutputCallback(&killer);
  return true;
}

// Runs the current test as a child killed at the `count`-th line holding
// `marker`, with `environment` added; true when it died by the signal.
inline bool runKilledAt(const std::string& marker, int count,
                        const std::map<QString, QString>& environment) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const desktop::testing::ChildTemporaryFolder temporary;
  QProcess child;
  QProcessEnvironment variables = temporary.environment();
  variables.insert(kKillAtVariable, QString::fromStdString(marker));
  variables.insert(kKillCountVariable, QString::number(count));
  for (const auto& [name, value] : environment) variables.insert(name, value);
  child.setProcessEnvironment(variables);
  child.setStandardOutputFile(QProcess::nullDevice());
  child.start(QCoreApplication::applicationFilePath(),
              {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
  const bool finished = child.waitForFinished(120000);
  EXPECT_TRUE(finished);
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit)
      << "not killed at " << marker << ": " << child.readAllStandardError().toStdString();
  return finished && child.exitStatus() == QProcess::CrashExit;
}

}  // namespace migration::services::testing
