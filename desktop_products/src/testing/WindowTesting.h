#pragma once

// What window tests share: finding items, grabbing the window, and keeping
// screenshots for a person to look at (PNG files in the build's
// "screenshots" folder, named by the test).

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace desktop::testing {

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

// The window as shown, once it has been exposed and rendered.
inline QImage grab(QQuickWindow& window) { return window.grabWindow(); }

// Writes `image` as <build>/screenshots/<name>.png; answers the path, empty
// when it could not be written.
inline QString saveScreenshot(const QString& name, const QImage& image) {
  const QString folder = QStringLiteral(QUARN_SCREENSHOT_DIR);
  if (!QDir().mkpath(folder)) return {};
  const QString path = folder + '/' + name + ".png";
  return image.save(path) ? path : QString();
}

}  // namespace desktop::testing
