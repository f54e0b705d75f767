#pragma once

// Applies the signed-in user's stored language, country and units, or, when
// some are missing, prefills the localization page from the account record
// and asks for it, then waits for apply or logout.

#include "domain/login/entities/StateBase.h"

class LocalizationService;

namespace application::mixpanel {
class MixpanelRecorder;
}

class LocalizationPageState : public StateBase {
  Q_OBJECT

 public:
  // The choice applied is recorded on `usageEvents`; both outlive the state.
  LocalizationPageState(LocalizationService& localizationService,
                        application::mixpanel::MixpanelRecorder& usageEvents, QState* parent);

  // Applies and stores the page's choice.
  void userSavedLocalization();
  void userLoggedOut();

 signals:
  void finishedUserSavedLocalization();
  void finishedLocalizationPageSkipped();
  void finishedLoggedOut();

 protected:
  void onEntry(QEvent* event) override;

 private:
  LocalizationService& m_localizationService;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
};
