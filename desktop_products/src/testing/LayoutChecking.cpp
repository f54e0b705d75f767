#include "testing/LayoutChecking.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace desktop::testing {
namespace {

// Rounding of item positions and anti-aliased edges: less is no fault.
constexpr qreal kTolerancePx = 1.0;

bool inheritsAny(const QObject* object, std::initializer_list<const char*> classNames) {
  return std::any_of(classNames.begin(), classNames.end(),
                     [object](const char* name) { return object->inherits(name); });
}

bool isText(const QQuickItem* item) { return item->inherits("QQuickText"); }

// Visible with all its ancestors, not transparent, and of some size.
bool isDrawn(const QQuickItem* item) {
  if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
  for (const QQuickItem* it = item; it != nullptr; it = it->parentItem()) {
    if (it->opacity() <= 0) return false;
  }
  return true;
}

// Whether `outer` holds `inner`, give or take the tolerance.
bool holds(const QRectF& outer, const QRectF& inner) {
  return outer.adjusted(-kTolerancePx, -kTolerancePx, kTolerancePx, kTolerancePx).contains(inner);
}

QString rectText(const QRectF& rect) {
  return QStringLiteral("(%1, %2, %3 x %4)")
      .arg(qRound(rect.x()))
      .arg(qRound(rect.y()))
      .arg(qRound(rect.width()))
      .arg(qRound(rect.height()));
}

// The drawn items under `root` (root included) in the order they are
// painted, without descending into what `skip` names or below `stopAt`.
void collectDrawn(QQuickItem* root, const std::function<bool(QQuickItem*)>& skip,
                  const std::function<bool(QQuickItem*)>& stopAt, std::vector<QQuickItem*>& out) {
  if (root == nullptr || !root->isVisible() || root->opacity() <= 0 || skip(root)) return;
  if (isDrawn(root)) out.push_back(root);
  if (stopAt(root)) return;
  QList<QQuickItem*> children = root->childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  for (QQuickItem* child : children) collectDrawn(child, skip, stopAt, out);
}

bool isOverlay(const QQuickItem* item) { return item->inherits("QQuickOverlay"); }

// The controls of `scope`, painted order.
std::vector<QQuickItem*> controlsOf(QQuickItem* scope) {
  std::vector<QQuickItem*> drawn;
  collectDrawn(scope, isOverlay, isControl, drawn);
  drawn.erase(std::remove_if(drawn.begin(), drawn.end(),
                             [](const QQuickItem* item) { return !isControl(item); }),
              drawn.end());
  return drawn;
}

// Every drawn item of `scope`, controls' parts included.
std::vector<QQuickItem*> everythingOf(QQuickItem* scope) {
  std::vector<QQuickItem*> drawn;
  collectDrawn(
      scope, isOverlay, [](QQuickItem*) { return false; }, drawn);
  return drawn;
}

// The control `item` is a part of, or the item itself.
const QQuickItem* owningControl(const QQuickItem* item) {
  for (const QQuickItem* it = item->parentItem(); it != nullptr; it = it->parentItem()) {
    if (isControl(it)) return it;
  }
  return item;
}

bool isNamedOrWithin(const QQuickItem* item, const QStringList& names) {
  for (const QQuickItem* it = item; it != nullptr; it = it->parentItem()) {
    if (!it->objectName().isEmpty() && names.contains(it->objectName())) return true;
  }
  return false;
}

// Scrolling areas moved to reach a control, with where they were.
class Scrolled {
 public:
  ~Scrolled() {
    for (auto& [flickable, position] : m_positions) {
      if (flickable) {
        flickable->setProperty("contentX", position.x());
        flickable->setProperty("contentY", position.y());
      }
    }
  }

  // Scrolls each scrolling area around `item`, innermost first, as little
  // as brings the item into its view.
  void bringIntoView(const QQuickItem* item) {
    for (QQuickItem* it = item->parentItem(); it != nullptr; it = it->parentItem()) {
      if (!it->inherits("QQuickFlickable")) continue;
      const QRectF place = item->mapRectToItem(it, QRectF(0, 0, item->width(), item->height()));
      const QPointF at(it->property("contentX").toReal(), it->property("contentY").toReal());
      const QPointF moved(
          scrolled(place.left(), place.right(), it->width(), at.x(),
                   it->property("originX").toReal() - it->property("leftMargin").toReal(),
                   it->property("originX").toReal() + it->property("contentWidth").toReal() +
                       it->property("rightMargin").toReal()),
          scrolled(place.top(), place.bottom(), it->height(), at.y(),
                   it->property("originY").toReal() - it->property("topMargin").toReal(),
                   it->property("originY").toReal() + it->property("contentHeight").toReal() +
                       it->property("bottomMargin").toReal()));
      if (moved == at) continue;
      m_positions.emplace_back(QPointer<QQuickItem>(it), at);
      it->setProperty("contentX", moved.x());
      it->setProperty("contentY", moved.y());
    }
  }

 private:
  // The content position along one axis that shows [from, to] (in the
  // view's coordinates) in a view of `size`, for content spanning
  // [first, last].
  static qreal scrolled(qreal from, qreal to, qreal size, qreal at, qreal first, qreal last) {
    qreal wanted = at;
    if (to > size) wanted = at + (to - size);
    if (from < 0 || to - from > size) wanted = at + from;
    const qreal highest = std::max(first, last - size);
    return std::clamp(wanted, first, highest);
  }

  std::vector<std::pair<QPointer<QQuickItem>, QPointF>> m_positions;
};

// The nearest clipping ancestor that cuts `rect` (in the scene), or null.
const QQuickItem* clipperCutting(const QQuickItem* item, const QRectF& rect) {
  for (const QQuickItem* it = item->parentItem(); it != nullptr; it = it->parentItem()) {
    if (it->clip() && !holds(sceneRect(it), rect)) return it;
  }
  return nullptr;
}

QRectF windowRect(const QQuickItem* item) {
  const QQuickWindow* window = item->window();
  return window ? QRectF(0, 0, window->width(), window->height()) : QRectF();
}

// Where the innermost scrolling area around `item` stands, for a fault
// that scrolling did not mend; empty outside any.
QString scrollingAround(const QQuickItem* item) {
  for (const QQuickItem* it = item->parentItem(); it != nullptr; it = it->parentItem()) {
    if (!it->inherits("QQuickFlickable")) continue;
    return QStringLiteral(", scrolled to %1 of the %2 pixels %3 holds in %4")
        .arg(qRound(it->property("contentY").toReal()))
        .arg(qRound(it->property("contentHeight").toReal()))
        .arg(describe(it))
        .arg(qRound(it->height()));
  }
  return {};
}

void reachability(const std::vector<QQuickItem*>& controls, QStringList& faults) {
  std::vector<QPointer<QQuickItem>> kept(controls.begin(), controls.end());
  for (const QPointer<QQuickItem>& control : kept) {
    if (!control || !isDrawn(control)) continue;
    Scrolled scrolled;
    scrolled.bringIntoView(control);
    const QRectF whole = sceneRect(control);
    const QRectF window = windowRect(control);
    if (!holds(window, whole)) {
      faults << QStringLiteral("%1 reaches out of the %2 x %3 window at %4%5")
                    .arg(describe(control))
                    .arg(window.width())
                    .arg(window.height())
                    .arg(rectText(whole), scrollingAround(control));
    } else if (const QQuickItem* clipper = clipperCutting(control, whole)) {
      faults << QStringLiteral("%1 is cut off by %2 at %3")
                    .arg(describe(control), describe(clipper), rectText(whole));
    }
  }
}

void overlaps(const std::vector<QQuickItem*>& controls, QStringList& faults) {
  std::vector<std::pair<QQuickItem*, QRectF>> parts;
  for (QQuickItem* control : controls) {
    const QRectF part = drawnPart(control);
    if (!part.isEmpty()) parts.emplace_back(control, part);
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const QRectF shared = parts[i].second & parts[j].second;
      if (shared.width() <= kTolerancePx || shared.height() <= kTolerancePx) continue;
      faults << QStringLiteral("%1 lies under %2 at %3")
                    .arg(describe(parts[i].first), describe(parts[j].first), rectText(shared));
    }
  }
}

// Where a text's glyphs are, in the scene: its content's size placed in
// the item by its alignment.
QRectF paintedRect(const QQuickItem* text) {
  const qreal width = text->property("contentWidth").toReal();
  const qreal height = text->property("contentHeight").toReal();
  const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
  const int vertical = text->property("verticalAlignment").toInt();
  qreal x = 0;
  if (horizontal & Qt::AlignRight) x = text->width() - width;
  if (horizontal & Qt::AlignHCenter) x = (text->width() - width) / 2;
  qreal y = 0;
  if (vertical & Qt::AlignBottom) y = text->height() - height;
  if (vertical & Qt::AlignVCenter) y = (text->height() - height) / 2;
  return text->mapRectToScene(QRectF(x, y, width, height));
}

// An ancestor a user sees as the frame a text belongs in: a filled or
// bordered rectangle, a control (a pane, a card), or a clipping item.
bool isFrame(const QQuickItem* item) {
  if (item->clip() || item->inherits("QQuickControl")) return true;
  if (!item->inherits("QQuickRectangle")) return false;
  const QObject* border = item->property("border").value<QObject*>();
  const bool bordered = border != nullptr && border->property("width").toReal() > 0 &&
                        border->property("color").value<QColor>().alpha() > 0;
  return bordered || item->property("color").value<QColor>().alpha() > 0;
}

void readability(QQuickItem* scope, const LayoutOptions& options, QStringList& faults) {
  const std::vector<QQuickItem*> drawn = everythingOf(scope);
  // Scrolling to a text may make and drop a list's rows.
  const std::vector<QPointer<QQuickItem>> kept(drawn.begin(), drawn.end());
  for (QQuickItem* item : kept) {
    if (item == nullptr || !isDrawn(item)) continue;
    // A field the user cannot scroll: read only, or a combo box's display.
    if (item->inherits("QQuickTextInput") &&
        (item->property("readOnly").toBool() || !item->isEnabled()) &&
        item->property("contentWidth").toReal() > item->width() + kTolerancePx &&
        !isNamedOrWithin(item, options.mayElide)) {
      faults << QStringLiteral("%1 shows only part of its text \"%2\"")
                    .arg(describe(owningControl(item)), item->property("text").toString());
      continue;
    }
    if (!isText(item) || item->property("text").toString().isEmpty()) continue;
    if (item->property("truncated").toBool() && !isNamedOrWithin(item, options.mayElide)) {
      faults << QStringLiteral("%1 elides its text \"%2\"")
                    .arg(describe(owningControl(item)), item->property("text").toString());
      continue;
    }
    if (owningControl(item) != item) continue;  // a control lays out its own label
    Scrolled scrolled;
    scrolled.bringIntoView(item);
    const QRectF painted = paintedRect(item);
    if (!holds(windowRect(item), painted)) {
      faults << QStringLiteral("%1 is drawn out of the window at %2")
                    .arg(describe(item), rectText(painted));
      continue;
    }
    for (const QQuickItem* it = item->parentItem(); it != nullptr && it != scope->parentItem();
         it = it->parentItem()) {
      if (isFrame(it) && !holds(sceneRect(it), painted)) {
        faults << QStringLiteral("%1 spills out of %2 at %3")
                      .arg(describe(item), describe(it), rectText(painted));
        break;
      }
    }
  }
}

// The shown scroll bars (and indicators) of `flickable` along
// `orientation`: attached ones and its parent's.
QList<QQuickItem*> scrollBarsOf(const QQuickItem* flickable, Qt::Orientation orientation) {
  QList<QQuickItem*> candidates = flickable->childItems();
  if (flickable->parentItem() != nullptr) candidates += flickable->parentItem()->childItems();
  QList<QQuickItem*> bars;
  for (QQuickItem* bar : candidates) {
    if (inheritsAny(bar, {"QQuickScrollBar", "QQuickScrollIndicator"}) && bar->isVisible() &&
        bar->property("orientation").toInt() == orientation) {
      bars << bar;
    }
  }
  return bars;
}

// Whether `bar` draws its handle over the whole of its track: all the content
// is in view, and the bar only hides what lies under it.
bool drawsAWholeTrackHandle(const QQuickItem* bar) {
  const auto* handle = bar->property("contentItem").value<QQuickItem*>();
  return bar->property("size").toReal() >= 1.0 && handle != nullptr && handle->isVisible() &&
         handle->opacity() > 0;
}

// Whether `bar` draws its handle now, not only while the user scrolls.
bool drawsItsHandle(const QQuickItem* bar) {
  const auto* handle = bar->property("contentItem").value<QQuickItem*>();
  return handle != nullptr && isDrawn(handle);
}

// The controls of `flickable` that reach under its drawn scroll bars: a
// control scrolled to lies across the bar's whole length, so only the
// crossing direction counts. A text counts by its glyphs.
void underScrollBars(QQuickItem* flickable, const QList<QQuickItem*>& bars, Qt::Orientation orientation,
                     QStringList& faults) {
  for (const QQuickItem* bar : bars) {
    if (!drawsItsHandle(bar)) continue;
    const QRectF barRect = sceneRect(bar);
    for (QQuickItem* control : controlsOf(flickable)) {
      if (control == flickable || bar->isAncestorOf(control)) continue;
      const QRectF rect = isText(control) ? paintedRect(control) : sceneRect(control);
      const bool crosses =
          orientation == Qt::Vertical
              ? rect.right() > barRect.left() + kTolerancePx && rect.left() < barRect.right()
              : rect.bottom() > barRect.top() + kTolerancePx && rect.top() < barRect.bottom();
      if (!crosses) continue;
      faults << QStringLiteral("%1 lies under the scroll bar of %2 at %3")
                    .arg(describe(control), describe(flickable), rectText(rect));
    }
  }
}

void scrollBars(QQuickItem* scope, QStringList& faults) {
  for (QQuickItem* item : everythingOf(scope)) {
    if (!item->inherits("QQuickFlickable") || !item->property("interactive").toBool()) continue;
    if (owningControl(item) != item) continue;  // a text field's own scrolling
    const bool tall = item->property("contentHeight").toReal() > item->height() + kTolerancePx;
    const bool wide = item->property("contentWidth").toReal() > item->width() + kTolerancePx;
    const QList<QQuickItem*> vertical = scrollBarsOf(item, Qt::Vertical);
    const QList<QQuickItem*> horizontal = scrollBarsOf(item, Qt::Horizontal);
    underScrollBars(item, vertical, Qt::Vertical, faults);
    underScrollBars(item, horizontal, Qt::Horizontal, faults);
    if (tall && vertical.isEmpty()) {
      faults << QStringLiteral("%1 holds %2 pixels of content in %3 without a scroll bar")
                    .arg(describe(item))
                    .arg(qRound(item->property("contentHeight").toReal()))
                    .arg(qRound(item->height()));
    }
    if (wide && horizontal.isEmpty()) {
      faults << QStringLiteral("%1 holds %2 pixels of content across %3 without a scroll bar")
                    .arg(describe(item))
                    .arg(qRound(item->property("contentWidth").toReal()))
                    .arg(qRound(item->width()));
    }
    if (std::any_of(vertical.begin(), vertical.end(), drawsAWholeTrackHandle) ||
        std::any_of(horizontal.begin(), horizontal.end(), drawsAWholeTrackHandle)) {
      faults << QStringLiteral("%1 shows a scroll bar though all its content is in view")
                    .arg(describe(item));
    }
  }
}

// The pop-up objects shown in `window`, tool tips left out.
std::vector<QObject*> shownPopups(QQuickWindow* window) {
  QSet<QObject*> seen;
  std::vector<QObject*> popups;
  const auto consider = [&](QObject* object) {
    if (!object->inherits("QQuickPopup") || object->inherits("QQuickToolTip") ||
        !object->property("visible").toBool() || seen.contains(object)) {
      return;
    }
    seen.insert(object);
    popups.push_back(object);
  };
  for (QObject* object : window->findChildren<QObject*>()) consider(object);
  if (window->contentItem() != nullptr) {
    for (QObject* object : window->contentItem()->findChildren<QObject*>()) consider(object);
  }
  return popups;
}

// The item that shows `popup` on the window's overlay.
QQuickItem* popupItem(QObject* popup) {
  auto* item = popup->property("contentItem").value<QQuickItem*>();
  while (item != nullptr && item->parentItem() != nullptr && !isOverlay(item->parentItem())) {
    item = item->parentItem();
  }
  return item != nullptr && item->parentItem() != nullptr ? item : nullptr;
}

// The last drawn item of `scope` named among `names`, or null.
QQuickItem* shownCover(QQuickItem* scope, const QStringList& names) {
  QQuickItem* cover = nullptr;
  if (names.isEmpty()) return cover;
  for (QQuickItem* item : everythingOf(scope)) {
    if (!item->objectName().isEmpty() && names.contains(item->objectName())) cover = item;
  }
  return cover;
}

}  // namespace

QRectF sceneRect(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QRectF drawnPart(const QQuickItem* item) {
  QRectF part = sceneRect(item) & windowRect(item);
  for (const QQuickItem* it = item->parentItem(); it != nullptr && !part.isEmpty();
       it = it->parentItem()) {
    if (it->clip()) part &= sceneRect(it);
  }
  return part;
}

bool isControl(const QQuickItem* item) {
  return inheritsAny(
      item, {"QQuickAbstractButton", "QQuickTextInput", "QQuickTextEdit", "QQuickComboBox",
             "QQuickSpinBox", "QQuickSlider", "QQuickRangeSlider", "QQuickDial", "QQuickText"});
}

QString describe(const QQuickItem* item) {
  QString name = item->objectName();
  if (name.isEmpty()) {
    name = QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
    const QString text = item->property("text").toString();
    if (!text.isEmpty()) name += QStringLiteral(" \"%1\"").arg(text.left(60));
  }
  for (const QQuickItem* it = item->parentItem(); it != nullptr; it = it->parentItem()) {
    if (!it->objectName().isEmpty()) return name + QStringLiteral(" (in %1)").arg(it->objectName());
  }
  return name;
}

QStringList layoutFaults(QQuickItem* scope, const LayoutOptions& options) {
  QStringList faults;
  if (scope == nullptr) return faults;
  const std::vector<QQuickItem*> controls = controlsOf(scope);
  reachability(controls, faults);
  overlaps(controls, faults);
  readability(scope, options, faults);
  scrollBars(scope, faults);
  return faults;
}

QList<QQuickItem*> openPopupItems(QQuickWindow* window) {
  QList<QQuickItem*> items;
  for (QObject* popup : shownPopups(window)) {
    if (QQuickItem* item = popupItem(popup)) items << item;
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  return items;
}

QStringList windowLayoutFaults(QQuickWindow* window, const LayoutOptions& options) {
  QStringList faults;
  if (window == nullptr || window->contentItem() == nullptr) return faults;
  const std::vector<QObject*> popups = shownPopups(window);
  const bool pageCovered = std::any_of(popups.begin(), popups.end(), [](const QObject* popup) {
    return popup->property("modal").toBool();
  });
  if (!pageCovered) {
    QQuickItem* cover = shownCover(window->contentItem(), options.covers);
    faults << layoutFaults(cover != nullptr ? cover : window->contentItem(), options);
  }
  for (QQuickItem* item : openPopupItems(window)) {
    for (const QString& fault : layoutFaults(item, options)) {
      faults << QStringLiteral("in a pop-up: ") + fault;
    }
  }
  return faults;
}

}  // namespace desktop::testing
