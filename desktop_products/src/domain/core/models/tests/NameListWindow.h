#pragma once

// What the list-model window tests share: a QML ListView of display names
// whose current row is a model's selection, and the loading of a window.

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

namespace modelstest {

inline constexpr const char* kSelectedRow = "#3080ff";
inline constexpr const char* kPlainRow = "#303030";
inline constexpr const char* kWindowBackground = "#202020";

// A ListView at (x, 10), 240 wide, of the context property `model`'s display
// names in 40-pixel rows; the current row is `currentIndex`, a QML expression,
// and each delegate is named `objectPrefix` followed by its display name.
inline QString namesListView(const QString& model, const QString& currentIndex,
                             const QString& objectPrefix, int x, int height) {
  return QStringLiteral(R"(
          ListView {
            x: %1; y: 10; width: 240; height: %2
            interactive: false
            model: %3
            currentIndex: %4
            delegate: Rectangle {
              objectName: "%5" + displayName
              width: 240; height: 40
              color: ListView.isCurrentItem ? "%6" : "%7"
              Text {
                x: 8; anchors.verticalCenter: parent.verticalCenter
                text: displayName; font.pixelSize: 16; color: "white"
              }
            }
          })")
      .arg(x)
      .arg(height)
      .arg(model, currentIndex, objectPrefix, kSelectedRow, kPlainRow);
}

// A window of `width` × `height` holding `content`, loaded into `engine` and
// shown; null, with a test failure, when it does not show.
inline QQuickWindow* showWindow(QQmlApplicationEngine& engine, int width, int height,
                                const QString& content) {
  engine.loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: %1; height: %2; visible: true; color: "%3"
          %4
        })")
                      .arg(width)
                      .arg(height)
                      .arg(kWindowBackground, content)
                      .toUtf8());
  auto* window = engine.rootObjects().isEmpty()
                     ? nullptr
                     : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  EXPECT_NE(window, nullptr);
  if (window && !QTest::qWaitForWindowExposed(window)) {
    ADD_FAILURE() << "the window did not show";
    return nullptr;
  }
  return window;
}

}  // namespace modelstest
