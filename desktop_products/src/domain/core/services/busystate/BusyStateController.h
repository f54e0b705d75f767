#pragma once

// Combines the busy reports of independent activities into the two flags the
// interface binds to: isBusy (something runs) and isBlocked (something runs
// that forbids using the map). Each activity holds a BusyStateHandle; the
// controller keeps the latest state of every live handle and recomputes the
// combined state only once reports have stopped for the delay, so that short
// spells of work never show. A handle that goes away withdraws its entry at
// once.
//
// The controller lives on the main thread. Handles may be set and destroyed
// on any thread; their reports arrive queued, in the order one thread issued
// them.

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QUuid>

#include <memory>

class BusyStateHandle;

class BusyStateController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
  Q_PROPERTY(bool isBlocked READ isBlocked NOTIFY isBlockedChanged)

 public:
  enum BusyState : int {
    INVALID = -1,  // sent by a handle being destroyed: withdraw its entry
    IDLE = 0,
    BUSY = 1,
    BLOCKED = 2  // the map must not be used either
  };
  Q_ENUM(BusyState)

  // A negative delay counts as 0: the combined state then follows at the
  // next pass of the event loop.
  BusyStateController(int delayMs, QObject* parent);
  ~BusyStateController() override;

  // A new handle, registered as IDLE.
  std::shared_ptr<BusyStateHandle> createNewBusyStateHandle();

  bool isBusy() const;
  bool isBlocked() const;
  // Registered handles, idle ones included.
  int activeBusyHandleCount() const;

  // Recomputes the combined state from the recorded ones.
  void update();
  // Emits both change signals when the state differs from the one before.
  void setCombinedBusyState(BusyState state);

 signals:
  void isBusyChanged();
  void isBlockedChanged();

 private slots:
  // Any state but INVALID is recorded and (re)starts the delay; INVALID
  // withdraws the handle and recomputes at once. States outside the
  // enumeration are recorded and count as IDLE.
  void setBusyState(QUuid id, BusyStateController::BusyState busyState);

 private:
  BusyState m_combined = IDLE;
  QTimer m_updateTimer;
  QHash<QUuid, BusyState> m_states;
};

// One activity's report. Held by std::shared_ptr and made only by the
// controller; dropping the last reference withdraws the report.
class BusyStateHandle : public QObject {
  Q_OBJECT

 public:
  ~BusyStateHandle() override;
  void setBusyState(BusyStateController::BusyState busyState);

 signals:
  void busyStateChanged(BusyStateController::BusyState busyState);

 private:
  friend class BusyStateController;
  BusyStateHandle() = default;
};
