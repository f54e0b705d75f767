#pragma once

// What window tests share: the application's surface format, failing on QML
// warnings, finding items, grabbing the window, and keeping screenshots for a
// person to look at (PNG files in the build's "screenshots" folder, named by
// the test).

#include <gtest/gtest.h>

#include <QDir>
#include <QMessageLogContext>
#include <QRegularExpression>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QSurfaceFormat>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <string>

namespace desktop::testing {

namespace detail {

inline QtMessageHandler& previousMessageHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

inline std::atomic<int>& qmlWarningCount() {
  static std::atomic<int> count{0};
  return count;
}

}  // namespace detail

// A warning or error that the QML engine or a QML file reports: from the
// engine's own categories, located in a QML or JavaScript file, or a type
// registration the engine refuses or overwrites.
inline bool isQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg) return false;
  const QString category = QString::fromLatin1(context.category ? context.category : "");
  if (category == QLatin1String("qml") || category == QLatin1String("js") ||
      category.startsWith(QLatin1String("qt.qml"))) {
    return true;
  }
  const QString file = QString::fromUtf8(context.file ? context.file : "");
  static const QRegularExpression qmlSource(
      QStringLiteral(R"(^(qrc:|file:|data:)|\.(qml|js)(:\d+)?$)"));
  if (qmlSource.match(file).hasMatch()) return true;
  static const QRegularExpression qmlText(QStringLiteral(
      R"(^(qrc:/|file:///)|\.qml:\d+|QQmlComponent|QQmlApplicationEngine|)"
      R"(Previously registered enum|Cannot register|qmlRegister)"));
  return qmlText.match(text).hasMatch();
}

// Makes every QML warning or error a failure of the running test (or of the
// program, outside a test), then hands the message on to the handler before.
// Window programs call it once, after their Qt application exists and before
// any QML is loaded; Desktop::guiTesting's environment does so.
inline void failOnQmlWarnings() {
  const QtMessageHandler before =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (isQmlWarning(type, context, text)) {
          ++detail::qmlWarningCount();
          ADD_FAILURE() << "QML warning: " << text.toStdString()
                        << (context.file ? std::string(" (") + context.file + ":" +
                                               std::to_string(context.line) + ")"
                                         : std::string());
        }
        if (QtMessageHandler next = detail::previousMessageHandler()) {
          next(type, context, text);
        } else {
          fprintf(stderr, "%s\n", qPrintable(text));
        }
      });
  if (detail::previousMessageHandler() == nullptr) detail::previousMessageHandler() = before;
}

// How many QML warnings have been reported since failOnQmlWarnings.
inline int qmlWarnings() { return detail::qmlWarningCount(); }

// Makes the application's surface format (OpenGL 4.1 core) the default; to be
// called before any window exists, as a namespace-scope initialiser:
//   const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();
inline bool useApplicationSurfaceFormat() {
  QSurfaceFormat format;
  format.setVersion(4, 1);
  format.setProfile(QSurfaceFormat::CoreProfile);
  QSurfaceFormat::setDefaultFormat(format);
  return true;
}

// The item named `name` under `root`, through the visual tree (delegates and
// loaded items have no QObject parent to find them by); null when none is.
inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
  if (root == nullptr) return nullptr;
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = findItem(child, name)) return found;
  }
  return nullptr;
}

// The window the QML text `qml` makes, once exposed; null when it makes none.
inline QQuickWindow* showQml(QQmlApplicationEngine& engine, const QByteArray& qml) {
  engine.loadData(qml);
  if (engine.rootObjects().isEmpty()) return nullptr;
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
  return window != nullptr && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// Whether `window`, asked to update, swaps a frame within five seconds.
inline bool drawsAFrame(QQuickWindow& window) {
  QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
  window.update();
  return swapped.wait(5000);
}

// A window of `size` on a `background` colour showing the QML file `source`
// at (10, 10), with `backend` set as its "backend" property; the window once
// exposed and drawn, or null when the file could not be shown.
inline QQuickWindow* showInWindow(QQmlApplicationEngine& engine, const QString& source,
                                  QObject* backend, QSize size, const QString& background) {
  engine.rootContext()->setContextProperty("shownBackend", backend);
  engine.loadData(QStringLiteral(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      Window {
        width: %1; height: %2; visible: true; color: "%3"
        Loader { x: 10; y: 10; source: "%4"; onLoaded: item.backend = shownBackend }
      })")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(background, source)
                      .toUtf8());
  if (engine.rootObjects().isEmpty()) return nullptr;
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
  if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
  QTest::qWait(50);  // images load asynchronously
  return window;
}

// The window as shown, once it has been exposed and rendered.
inline QImage grab(QQuickWindow& window) { return window.grabWindow(); }

// The pixels of `before` and `after` that differ in the square of `side` pixels centred on
// `centre`: whether something was drawn there in between.
inline int changedPixels(const QImage& before, const QImage& after, QPoint centre, int side) {
  int changed = 0;
  for (int y = centre.y() - side / 2; y < centre.y() + side / 2; ++y) {
    for (int x = centre.x() - side / 2; x < centre.x() + side / 2; ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) ++changed;
    }
  }
  return changed;
}

// Writes `image` as <build>/screenshots/<name>.png; answers the path, empty
// when it could not be written.
inline QString saveScreenshot(const QString& name, const QImage& image) {
  const QString folder = QStringLiteral(QUARN_SCREENSHOT_DIR);
  if (!QDir().mkpath(folder)) return {};
  const QString path = folder + '/' + name + ".png";
  return image.save(path) ? path : QString();
}

}  // namespace desktop::testing
