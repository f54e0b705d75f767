#pragma once

// Whether a user can reach and read what a window shows, told from the items'
// geometry rather than from pixels: every control lies whole inside the
// window, scrolled into view where a scrolling area holds it; no control lies
// under another, nor under a scroll bar drawn while nothing scrolls; no text is elided or spills out of the frame it is drawn in;
// and a scrolling area whose content is taller than its view shows a scroll
// bar, while one whose content is all in view draws none. The window tests and
// journeys call it at each step they reach.
//
// Controls are buttons (menu entries and list rows among them), text fields
// and areas, combo and spin boxes, sliders and texts outside any of these;
// what a control is made of (a button's label, a box's indicator) is part of
// it. Main thread only.

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace desktop::testing {

struct LayoutOptions {
  // The names of texts elided by design: a name the user typed, a long path.
  QStringList mayElide;
  // The names of items that, once shown, lie over everything drawn before
  // them and take its clicks (a notice's dimmed layer): only what they hold
  // is looked at then.
  QStringList covers;
};

// The item's rectangle in the scene.
QRectF sceneRect(const QQuickItem* item);

// The part of `item` that can be drawn: its rectangle within every clipping
// ancestor and within the window; empty when nothing of it can.
QRectF drawnPart(const QQuickItem* item);

// Whether `item` is a control as above (and not a part of one).
bool isControl(const QQuickItem* item);

// How a fault names an item: its name, or its type and text, and the nearest
// named item around it.
QString describe(const QQuickItem* item);

// The faults of what `scope` shows, one sentence each; empty when a user can
// reach and read all of it. Scrolling areas are scrolled to reach a control
// and put back where they were.
QStringList layoutFaults(QQuickItem* scope, const LayoutOptions& options = {});

// The items of the window's open pop-ups (menus, dialogs; not tool tips), in
// the order they are drawn.
QList<QQuickItem*> openPopupItems(QQuickWindow* window);

// The faults of the page (unless a modal pop-up lies over it, or one of the
// options' covers is shown, when only the cover is looked at) and of each
// open pop-up.
QStringList windowLayoutFaults(QQuickWindow* window, const LayoutOptions& options = {});

}  // namespace desktop::testing
