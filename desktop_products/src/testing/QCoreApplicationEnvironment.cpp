#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <memory>

#include "Velmora/sys/ThreadEnds.h"

namespace {

class QCoreApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { m_application = std::make_unique<QCoreApplication>(m_argc, m_argv); }
  void TearDown() override {
    m_application.reset();
    // Its end ended Qt's pool; the threads' own teardown comes before the exit.
    velmora::sys::waitForAwaitedThreads(std::chrono::seconds(30));
  }

 private:
  // QCoreApplication keeps references to both for its whole life.
  int m_argc = 1;
  char m_name[6] = "tests";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<QCoreApplication> m_application;
};

const ::testing::Environment* const kQCoreApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new QCoreApplicationEnvironment);

}  // namespace
