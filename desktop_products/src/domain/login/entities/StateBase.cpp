#include "domain/login/entities/StateBase.h"

#include "Common/utils/Log.h"
#include "domain/core/services/busystate/BusyStateController.h"

using quarn::log::LogLevel;

StateBase::StateBase(BusyStateController* busyStateController, QState* parent)
    : QState(parent), m_busyStateController(busyStateController) {}

StateBase::~StateBase() = default;

void StateBase::onEntry(QEvent* event) {
  QState::onEntry(event);
  QUARN_LOG(LogLevel::NOTICE) << metaObject()->className() << ": Entered";
  setBusy();
}

void StateBase::onExit(QEvent* event) {
  QState::onExit(event);
  QUARN_LOG(LogLevel::DEBUG) << metaObject()->className() << ": Exited";
  setIdle();
}

void StateBase::setBusy() {
  if (m_busyStateController == nullptr) return;
  m_busyStateHandle = m_busyStateController->createNewBusyStateHandle();
  m_busyStateHandle->setBusyState(BusyStateController::BUSY);
}

void StateBase::setIdle() {
  if (!m_busyStateHandle) return;
  m_busyStateHandle->setBusyState(BusyStateController::IDLE);
  m_busyStateHandle.reset();
}
