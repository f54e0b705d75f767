#pragma once

// Asks whether the cloud service answers, with the busy indicator raised
// until the answer (or the provider's time-out).

#include "domain/login/entities/StateBase.h"

namespace cloud::interfaces {
class CloudAPIProviderInterface;
}

class OnlineCheckState : public StateBase {
  Q_OBJECT

 public:
  // `cloudApiProvider` is not owned and must outlive the state.
  OnlineCheckState(BusyStateController* busyStateController,
                   cloud::interfaces::CloudAPIProviderInterface* cloudApiProvider, QState* parent);

 signals:
  void finishedOnline();
  void finishedOffline();

 protected:
  void onEntry(QEvent* event) override;

 private:
  cloud::interfaces::CloudAPIProviderInterface* m_cloudApiProvider;
};
