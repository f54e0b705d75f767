#pragma once

// Driving a window as a user does, for the end-to-end journey tests: the
// shown control that carries a name or shows a text, clicks and keys on it,
// waiting for the window to change, and a numbered picture of every step in
// the journey's own folder (<build>/screenshots/journeys/<journey>/), for a
// person to look at. Nothing here calls into the application behind the
// window.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

#include <functional>

#include "Velmora/sys/ThreadSanitizer.h"
#include "testing/WindowTesting.h"

namespace desktop::testing {

// Shown: visible with all its ancestors, not transparent, of some size and
// at least partly inside the window.
inline bool isShown(QQuickItem* item) {
  if (item == nullptr || !item->isVisible() || item->width() <= 0 || item->height() <= 0) {
    return false;
  }
  for (QQuickItem* it = item; it != nullptr; it = it->parentItem()) {
    if (it->opacity() <= 0) return false;
  }
  QQuickWindow* window = item->window();
  if (window == nullptr) return false;
  const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  return scene.intersects(QRectF(0, 0, window->width(), window->height()));
}

// The first shown item under `root`, through the visual tree, for which
// `matches` holds; null when none does.
inline QQuickItem* findShown(QQuickItem* root, const std::function<bool(QQuickItem*)>& matches) {
  if (root == nullptr || !root->isVisible()) return nullptr;
  if (matches(root) && isShown(root)) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = findShown(child, matches)) return found;
  }
  return nullptr;
}

// The shown item named `name`.
inline QQuickItem* findShownNamed(QQuickItem* root, const QString& name) {
  return findShown(root, [&name](QQuickItem* item) { return item->objectName() == name; });
}

// The shown item whose text (a button's, a label's, a menu entry's) is `text`.
inline QQuickItem* findShownText(QQuickItem* root, const QString& text) {
  return findShown(root, [&text](QQuickItem* item) {
    const QVariant shown = item->property("text");
    return shown.isValid() && shown.toString() == text;
  });
}

// A click of the left button at `at` in `item` (its own coordinates), as
// the mouse gives it.
inline bool clickOn(QQuickItem* item, QPointF at) {
  if (!isShown(item)) return false;
  QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(at).toPoint());
  return true;
}

// A click in the middle of `item`.
inline bool clickOn(QQuickItem* item) {
  return item != nullptr && clickOn(item, QPointF(item->width() / 2, item->height() / 2));
}

// Waits until `condition` holds, turning the event loop; false after `ms` (scaled by the thread
// sanitizer's slowdown, under which a processing run takes many times longer).
inline bool waitUntil(const std::function<bool()>& condition, int ms = 30000) {
  return QTest::qWaitFor(condition, ms * velmora::sys::kThreadSanitizerSlowdown);
}

// Types `text` into `input`, in whichever window shows it, once a click gave
// it the focus; what it held is replaced.
inline bool typeInto(QQuickItem* input, const QString& text) {
  if (!clickOn(input) || !waitUntil([input] { return input->hasActiveFocus(); }, 10000)) {
    return false;
  }
  QQuickWindow* window = input->window();
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : text) {
    if (c.unicode() > 0x7f) return false;  // the key events of QTest carry Latin-1 keys only
    QTest::keyClick(window, c.toLatin1());
  }
  return true;
}

// Rests the pointer on the middle of `item` and waits until a tool tip (or
// anything shown) reads `text`.
inline bool showsToolTip(QQuickItem* item, const QString& text) {
  if (!isShown(item)) return false;
  QQuickWindow* window = item->window();
  const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  // A move onto the item from beside it: the window sees the pointer enter.
  QTest::mouseMove(window, at - QPoint(2, 2));
  QTest::mouseMove(window, at);
  return waitUntil([&] { return findShownText(window->contentItem(), text) != nullptr; }, 5000);
}

// Waits until the item `find` gives is shown and stands still: a sidebar or
// pop-up that slides or scales in moves its controls, and a click on the way
// may land beside them. On a loaded machine an animation can skip frames, so
// the item must keep its place in the scene over three looks 50 ms apart.
// Null when it does not after `ms`.
inline QQuickItem* waitForStill(const std::function<QQuickItem*()>& find, int ms = 10000) {
  QQuickItem* last = nullptr;
  QRectF lastPlace;
  int unchangedLooks = 0;
  const bool still = waitUntil(
      [&] {
        QQuickItem* item = find();
        const QRectF place =
            isShown(item) ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                          : QRectF();
        unchangedLooks = item != nullptr && item == last && place == lastPlace ? unchangedLooks + 1 : 0;
        last = item;
        lastPlace = place;
        if (unchangedLooks >= 2) return true;
        QTest::qWait(50);
        return false;
      },
      ms);
  return still ? last : nullptr;
}

// The shown window other than `window` (a file chooser opens its own),
// made active for the keys; null when none is shown after `ms`.
inline QQuickWindow* otherShownWindow(const QQuickWindow* window, int ms = 10000) {
  QQuickWindow* other = nullptr;
  waitUntil(
      [&] {
        for (QWindow* shown : QGuiApplication::topLevelWindows()) {
          auto* quick = qobject_cast<QQuickWindow*>(shown);
          if (quick != nullptr && quick != window && quick->isVisible()) other = quick;
        }
        return other != nullptr;
      },
      ms);
  if (other != nullptr) {
    other->requestActivate();
    if (!QTest::qWaitForWindowActive(other)) return nullptr;
  }
  return other;
}

// One journey through a window: finds and works its shown controls, and
// keeps a picture of every step as NN-<step>.png in its folder, which it
// empties first.
class Journey {
 public:
  Journey(QQuickWindow* window, const QString& name)
      : m_window(window), m_folder(QStringLiteral(QUARN_SCREENSHOT_DIR "/journeys/") + name) {
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);
  }

  QQuickWindow* window() const { return m_window; }
  const QString& folder() const { return m_folder; }
  QQuickItem* root() const { return m_window ? m_window->contentItem() : nullptr; }

  QQuickItem* named(const QString& name) const { return findShownNamed(root(), name); }
  QQuickItem* showing(const QString& text) const { return findShownText(root(), text); }

  bool waitForNamed(const QString& name, int ms = 30000) const {
    return waitUntil([&] { return named(name) != nullptr; }, ms);
  }
  bool waitForText(const QString& text, int ms = 30000) const {
    return waitUntil([&] { return showing(text) != nullptr; }, ms);
  }

  // Waits until the shown control named `name` stands still (see
  // waitForStill).
  bool waitForSettled(const QString& name, int ms = 10000) const {
    return waitForStill([&] { return named(name); }, ms) != nullptr;
  }

  // Clicks the shown control named `name` (showing `text`) once it stands
  // still, as a user waits for it; false when none is shown after 10 s.
  bool clickNamed(const QString& name) const {
    return clickOn(waitForStill([&] { return named(name); }));
  }
  bool clickText(const QString& text) const {
    return clickOn(waitForStill([&] { return showing(text); }));
  }

  // Types `text` into the shown field named `field`, once it stands still
  // and a click gave it the focus.
  bool typeInto(const QString& field, const QString& text) const {
    return testing::typeInto(waitForStill([&] { return named(field); }), text);
  }

  // Types `text` into the shown field named `field` until the field shows
  // it. On a loaded machine a field can lose the focus halfway through the
  // keys; a user then clicks into it and types again. False after three
  // tries.
  bool enterText(const QString& field, const QString& text) const {
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (typeInto(field, text) && waitUntil([&] { return shownText(field) == text; }, 10000)) {
        return true;
      }
    }
    return false;
  }

  // The text the field named `field` shows; "(no field)" when none is shown.
  QString shownText(const QString& field) const {
    QQuickItem* item = named(field);
    return item != nullptr ? item->property("text").toString() : QStringLiteral("(no field)");
  }

  void press(Qt::Key key) const { QTest::keyClick(m_window, key); }

  // The window (or `shown`, another one it opened) as drawn now, kept as the
  // next numbered step; its path.
  QString step(const QString& what, QQuickWindow* shown = nullptr) {
    QTest::qWait(150);  // images, fonts and animations arrive in their own time
    const QImage shot = grab(shown != nullptr ? *shown : *m_window);
    const QString path = QStringLiteral("%1/%2-%3.png")
                             .arg(m_folder)
                             .arg(++m_steps, 2, 10, QLatin1Char('0'))
                             .arg(what);
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
    return path;
  }

 private:
  QQuickWindow* m_window;
  QString m_folder;
  int m_steps = 0;
};

}  // namespace desktop::testing
