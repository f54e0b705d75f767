#pragma once

// The initial state: skips the login page when the stored sign-in (token,
// account record and e-mail) is complete, otherwise asks for the LOGIN page
// and waits for credentials.

#include <QString>

#include "domain/login/entities/StateBase.h"

class LocalizationService;

class LoginPageState : public StateBase {
  Q_OBJECT

 public:
  LoginPageState(LocalizationService& localizationService, QState* parent);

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
};
