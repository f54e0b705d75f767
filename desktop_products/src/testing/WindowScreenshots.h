#pragma once

// Screenshots that window tests keep for a person to look at: PNG files in
// the build's "screenshots" folder, named by the test.

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QString>

namespace desktop::testing {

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
