#include "UiToolkit/appwidgets/NativeViewContainer.h"

NativeViewContainerBase::NativeViewContainerBase(QQuickItem* parent)
    : QQuickItem(parent), m_boundsTimer(new QTimer(this)) {
  m_boundsTimer->setSingleShot(true);
  m_boundsTimer->setInterval(0);
  connect(m_boundsTimer, &QTimer::timeout, this, &NativeViewContainerBase::boundsChanged);
  linkAncestors();
}

NativeViewContainerBase::~NativeViewContainerBase() {
  // QQuickItem's destructor still changes the parent, which must not reach
  // this part of the object any more.
  unlinkAncestors();
}

void NativeViewContainerBase::connectToForwarder(NativeViewSignalForwarder* forwarder) {
  if (forwarder == nullptr) return;
  connect(this, &NativeViewContainerBase::nativeViewAdded, forwarder,
          &NativeViewSignalForwarder::nativeViewAdded);
  connect(this, &NativeViewContainerBase::nativeViewRemoved, forwarder,
          &NativeViewSignalForwarder::nativeViewRemoved);
  const QVariant pointer = nativeViewPointer();
  if (pointer.isValid()) emit forwarder->nativeViewAdded(pointer);
}

void NativeViewContainerBase::linkAncestors() {
  unlinkAncestors();
  QTimer* timer = m_boundsTimer;
  const auto startTimer = [timer] { timer->start(); };
  for (QQuickItem* item = this; item != nullptr; item = item->parentItem()) {
    for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged,
                              &QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
      m_ancestorConnections.push_back(connect(item, signal, timer, startTimer));
    }
    m_ancestorConnections.push_back(connect(item, &QQuickItem::parentChanged, this, [this] {
      linkAncestors();
      m_boundsTimer->start();  // the item now sits elsewhere in the scene
    }));
  }
}

void NativeViewContainerBase::unlinkAncestors() {
  for (const QMetaObject::Connection& connection : m_ancestorConnections) {
    disconnect(connection);
  }
  m_ancestorConnections.clear();
}

NativeViewContainer::NativeViewContainer(QQuickItem* parent) : NativeViewContainerBase(parent) {
  m_windowConnection =
      connect(this, &QQuickItem::windowChanged, this, &NativeViewContainer::onWindowChanged);
}

NativeViewContainer::~NativeViewContainer() {
  // Leaving the window while QQuickItem is torn down would announce the
  // removal a second time.
  disconnect(m_windowConnection);
  emit nativeViewRemoved();
}

QVariant NativeViewContainer::nativeViewPointer() const {
  // A view exists only while the container is in a window.
  if (window() == nullptr) return QVariant();
  return QVariant::fromValue(static_cast<const NativeViewContainer*>(this));
}

void NativeViewContainer::onWindowChanged(QQuickWindow* window) {
  if (window == nullptr) {
    emit nativeViewRemoved();
  } else {
    emit nativeViewAdded(nativeViewPointer());
  }
}
