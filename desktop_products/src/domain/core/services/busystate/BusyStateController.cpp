/*
 * Keeps one state per handle under a random id and folds them into a combined state. A handle's
 * signal leads to setBusyState(), which records the state and restarts the single-shot timer,
 * whose timeout runs update(). A withdrawal bypasses the timer.
 */
#include "domain/core/services/busystate/BusyStateController.h"

#include <algorithm>

BusyStateController::BusyStateController(int delayMs, QObject* parent)
    : QObject(parent), m_updateTimer(this) {
  // Queued connections look the argument type up by name, so it is registered before any handle
  // exists.
  qRegisterMetaType<BusyStateController::BusyState>("BusyStateController::BusyState");
  m_updateTimer.setSingleShot(true);
  // A coarse timer may fire up to 5 % early, before the delay is over.
  m_updateTimer.setTimerType(Qt::PreciseTimer);
  m_updateTimer.setInterval(std::max(0, delayMs));
  connect(&m_updateTimer, &QTimer::timeout, this, &BusyStateController::update);
}

BusyStateController::~BusyStateController() = default;

std::shared_ptr<BusyStateHandle> BusyStateController::createNewBusyStateHandle() {
  const QUuid id = QUuid::createUuid();
  m_states.insert(id, IDLE);
  // The constructor is private to this friend, so std::make_shared could not call it.
  std::shared_ptr<BusyStateHandle> handle(new BusyStateHandle);
  // The id travels with the connection; a report from another thread is queued.
  connect(handle.get(), &BusyStateHandle::busyStateChanged, this,
          [this, id](BusyState state) { setBusyState(id, state); });
  return handle;
}

bool BusyStateController::isBusy() const { return m_combined == BUSY || m_combined == BLOCKED; }

bool BusyStateController::isBlocked() const { return m_combined == BLOCKED; }

int BusyStateController::activeBusyHandleCount() const { return m_states.size(); }

void BusyStateController::update() {
  BusyState combined = IDLE;
  for (const BusyState state : m_states) {
    // BLOCKED outranks the rest and ends the scan; BUSY must read on, as a BLOCKED may follow.
    if (state == BLOCKED) {
      combined = BLOCKED;
      break;
    }
    if (state == BUSY) combined = BUSY;
  }
  setCombinedBusyState(combined);
}

void BusyStateController::setCombinedBusyState(BusyState state) {
  if (state == m_combined) return;
  m_combined = state;
  emit isBusyChanged();
  emit isBlockedChanged();
}

void BusyStateController::setBusyState(QUuid id, BusyState busyState) {
  if (busyState == INVALID) {
    m_states.remove(id);
    update();
    return;
  }
  m_states.insert(id, busyState);
  // Restarts a running timer: with a 250 ms delay, reports at 0 and 100 ms lead to one update at
  // about 350 ms.
  m_updateTimer.start();
}

// Emitted here because the QObject destructor, which runs next, drops the connections.
BusyStateHandle::~BusyStateHandle() { emit busyStateChanged(BusyStateController::INVALID); }

void BusyStateHandle::setBusyState(BusyStateController::BusyState busyState) {
  emit busyStateChanged(busyState);
}
