#pragma once

// Applies the signed-in user's stored language, country and units, or, when
// some are missing, prefills the localization page from the account record
// and asks for it, then waits for apply or logout.

#include <QString>

#include "domain/login/entities/StateBase.h"

class LocalizationService;

namespace application::mixpanel {
class MixpanelRecorder;
}

class LocalizationPageState : public StateBase {
  Q_OBJECT

 public:
  // The choice applied is recorded on `usageEvents`; both outlive the state.
  // The account record is read from the cloud settings of the edition
  // called `editionName`.
  LocalizationPageState(LocalizationService& localizationService,
                        application::mixpanel::MixpanelRecorder& usageEvents, QString editionName,
                        QState* parent);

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
  const QString m_editionName;
};
