#pragma once

// The initial state: skips the login page when the stored sign-in (token,
// account record and e-mail) is complete, otherwise asks for the LOGIN page
// and waits for credentials. The e-mail is read from the settings given, the
// token and the account record from the cloud client's settings.

#include <QString>

#include "domain/login/entities/StateBase.h"

class ApplicationSettings;
class LocalizationService;

class LoginPageState : public StateBase {
  Q_OBJECT

 public:
  // `settings` must outlive the state.
  LoginPageState(LocalizationService& localizationService, ApplicationSettings& settings,
                 QState* parent);

  // Emits finishedStartAuthentication and answers true when both are
  // non-empty; whether the state is active is not examined.
  bool userEnteredCredentials(const QString& email, const QString& password);

 signals:
  void finishedStartAuthentication();
  void finishedAllLoginDataPresent();

 protected:
  void onEntry(QEvent* event) override;

 private:
  LocalizationService& m_localizationService;
  ApplicationSettings& m_settings;
};
