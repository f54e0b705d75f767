#include "domain/login/entities/StartupPageState.h"

#include "Common/utils/Log.h"

using quarn::log::LogLevel;

StartupPageState::StartupPageState(QState* parent) : StateBase(nullptr, parent) {}

void StartupPageState::setSkipNextSignalEmission(bool skip) { m_skipNextSignalEmission = skip; }

void StartupPageState::onEntry(QEvent* event) {
  StateBase::onEntry(event);
  if (!m_skipNextSignalEmission) emit switchToStartupPage();
  m_skipNextSignalEmission = false;
}

void StartupPageState::userLoggedOut() {
  QUARN_LOG(LogLevel::DEBUG) << "StartupPageState: User logged out.";
  emit finishedLoggedOut();
}
