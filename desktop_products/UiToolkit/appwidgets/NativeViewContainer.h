#pragma once

// A place in the QML scene where native code may keep a native view. The
// container announces a handle for the view when it enters a window and
// withdraws it when it leaves the window or is destroyed, and reports every
// change of its own geometry or of its ancestors' as one boundsChanged per
// pass of the event loop. NativeViewSignalForwarder relays the handle's
// signals to native code that does not know the item. Main thread only.

#include <QMetaType>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>
#include <vector>

class NativeViewSignalForwarder : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void nativeViewAdded(QVariant pointer);
  void nativeViewRemoved();
};

class NativeViewContainerBase : public QQuickItem {
  Q_OBJECT

 public:
  explicit NativeViewContainerBase(QQuickItem* parent = nullptr);
  ~NativeViewContainerBase() override;

  // Repeats the view signals through the forwarder (null: nothing) and,
  // when a view exists already, announces it there at once.
  Q_INVOKABLE void connectToForwarder(NativeViewSignalForwarder* forwarder);
  // The view handle; an invalid QVariant when there is none.
  virtual QVariant nativeViewPointer() const = 0;

 signals:
  void nativeViewAdded(QVariant pointer);
  void nativeViewRemoved();
  void boundsChanged();

 private:
  // Follows the geometry of the item and of every ancestor item; QML sets
  // the parent after construction, so the chain is rebuilt whenever a
  // parent in it changes.
  void linkAncestors();
  void unlinkAncestors();

  QTimer* m_boundsTimer;
  std::vector<QMetaObject::Connection> m_ancestorConnections;
};

class NativeViewContainer : public NativeViewContainerBase {
  Q_OBJECT

 public:
  explicit NativeViewContainer(QQuickItem* parent = nullptr);
  // Emits nativeViewRemoved before the item is torn down.
  ~NativeViewContainer() override;

  // The container itself, as the meta type "const NativeViewContainer*",
  // while it is in a window; an invalid QVariant otherwise.
  QVariant nativeViewPointer() const override;

 private slots:
  void onWindowChanged(QQuickWindow* window);

 private:
  QMetaObject::Connection m_windowConnection;
};

Q_DECLARE_METATYPE(const NativeViewContainer*)
