#include "domain/login/entities/OnlineCheckState.h"

#include "Common/utils/Log.h"
#include "domain/cloud/CloudAPIProviderInterface.h"

using quarn::log::LogLevel;

OnlineCheckState::OnlineCheckState(BusyStateController* busyStateController,
                                   cloud::interfaces::CloudAPIProviderInterface* cloudApiProvider,
                                   QState* parent)
    : StateBase(busyStateController, parent), m_cloudApiProvider(cloudApiProvider) {}

void OnlineCheckState::onEntry(QEvent* event) {
  StateBase::onEntry(event);
  m_cloudApiProvider->isAlive(this, [this](bool online) {
    if (!active()) return;
    QUARN_LOG(LogLevel::DEBUG) << "OnlineCheckState: Online check finished, online = "
                               << int(online);
    setIdle();
    if (online) {
      emit finishedOnline();
    } else {
      emit finishedOffline();
    }
  });
}
