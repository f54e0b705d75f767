#include <gtest/gtest.h>

#include <QGuiApplication>

#include <chrono>
#include <memory>

#include "Velmora/sys/ThreadEnds.h"
#include "testing/WindowTesting.h"

namespace {

// As the Qt application environment of the model tests, with a
// QGuiApplication: fonts, images and windows want one. Any QML warning fails
// the test that caused it.
class QGuiApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
    // As the application names itself: QML's settings (those of the file
    // dialogs among them) need the names.
    if (QCoreApplication::organizationName().isEmpty()) {
      QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
      QCoreApplication::setOrganizationDomain(QStringLiteral("velmora.test"));
    }
    desktop::testing::failOnQmlWarnings();
  }
  void TearDown() override {
    m_application.reset();
    // Its end ended Qt's pool; the threads' own teardown comes before the exit.
    velmora::sys::waitForAwaitedThreads(std::chrono::seconds(30));
  }

 private:
  int m_argc = 1;
  char m_name[6] = "tests";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<QGuiApplication> m_application;
};

const ::testing::Environment* const kQGuiApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new QGuiApplicationEnvironment);

}  // namespace
