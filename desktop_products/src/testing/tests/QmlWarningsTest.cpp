// Which messages the window tests' handler takes for QML warnings.

#include <gtest/gtest.h>

#include <QMessageLogContext>

#include "testing/WindowTesting.h"

namespace {

struct Case {
  const char* what;
  QtMsgType type;
  const char* category;
  // Null where a message has no source location; isQmlWarning reads that as an empty name, which
  // leaves the category and the text to decide.
  const char* file;
  const char* text;
  bool qml;
};

TEST(QmlWarnings, areTheEnginesAndTheFilesWarningsAndErrors) {
  const Case cases[] = {
      {"a binding's error", QtWarningMsg, "default", "qrc:/Main.qml", "TypeError: x is undefined", true},
      {"console.error", QtCriticalMsg, "qml", nullptr, "Object creation failed", true},
      {"console.warn of a script", QtWarningMsg, "js", nullptr, "careful", true},
      {"a file the engine cannot read", QtWarningMsg, "default", nullptr,
       "qrc:/Sidebar/LeftSidebar/TrimLayers.qml: No such file or directory", true},
      {"an anchor refused", QtWarningMsg, "default", "file:///tmp/Page.qml",
       "Cannot anchor to an item that isn't a parent or sibling.", true},
      {"an enum overwritten at registration", QtWarningMsg, "default", nullptr,
       "Previously registered enum will be overwritten due to name clash: application.INVALID", true},
      {"a component created before it is ready", QtWarningMsg, "default", nullptr,
       "QQmlComponent: Component is not ready", true},
      {"the engine's own category", QtWarningMsg, "qt.qml.binding.removal", nullptr, "removed", true},
      {"console.log", QtDebugMsg, "qml", "qrc:/Main.qml", "hello", false},
      {"console.info", QtInfoMsg, "qml", "qrc:/Main.qml", "hello", false},
      {"a warning of the application's C++", QtWarningMsg, "default", "ScanImagesBackend.cpp",
       "Images cannot be removed while files are being scanned.", false},
      {"a warning of Qt's network", QtWarningMsg, "qt.network.ssl", nullptr, "no certificate", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The context keeps these pointers without copying the text, so they must outlive it, as the
    // table's literals do.
    const QMessageLogContext context(c.file, 1, nullptr, c.category);
    // Asks the predicate directly and sends no message, so a row that counts as a QML warning does
    // not itself add a failure.
    EXPECT_EQ(desktop::testing::isQmlWarning(c.type, context, QString::fromUtf8(c.text)), c.qml);
  }
}

}  // namespace
