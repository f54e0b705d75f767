// Linked into the report tests: any warning Qt writes while a test runs (a
// QPixmap used off the GUI thread, a painter on a device that did not open)
// fails that test.

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

namespace {

void failOnWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  ADD_FAILURE() << "Qt warning: " << message.toStdString();
}

class QtWarningsFail : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    m_previous = qInstallMessageHandler(failOnWarnings);
  }
  void OnTestEnd(const ::testing::TestInfo&) override { qInstallMessageHandler(m_previous); }

  QtMessageHandler m_previous = nullptr;
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new QtWarningsFail);
  return true;
}();

}  // namespace
