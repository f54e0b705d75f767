#pragma once

// Signs the user in with the credentials the manager set before entry:
// removes the stored token, asks the authentication service for a new one
// and stores it. A failure shows the notice of its kind. The credentials are
// emptied on exit.

#include "domain/cloud/GenericStatus.h"
#include "domain/cloud/entities/OAuth2Credentials.h"
#include "domain/cloud/entities/OAuth2Token.h"
#include "domain/login/entities/StateBase.h"

class ApplicationSettings;
class NotificationService;

namespace cloud::services {
class AuthenticationService;
}

class AuthenticateState : public StateBase {
  Q_OBJECT

 public:
  // `authenticationService`, `settings`, whose stored token is removed, and
  // `notices`, where a failed sign-in is told, are not owned and must
  // outlive the state.
  AuthenticateState(BusyStateController* busyStateController,
                    cloud::services::AuthenticationService* authenticationService,
                    ApplicationSettings& settings, NotificationService& notices, QState* parent);

  void setCredentials(const cloud::entities::OAuth2Credentials& credentials);
  // Whether a password is held (for the checks that none lingers).
  bool holdsCredentials() const;

 signals:
  void finishedAuthenticationSucceeded();
  void finishedAuthenticationFailed();

 protected:
  void onEntry(QEvent* event) override;
  void onExit(QEvent* event) override;

 private slots:
  // Answers that arrive while the state is not active are ignored.
  void handleAuthenticationResponse(cloud::AuthenticationStatus status,
                                    cloud::entities::OAuth2Token token);

 private:
  cloud::entities::OAuth2Credentials m_credentials;
  cloud::services::AuthenticationService* m_authenticationService;
  ApplicationSettings& m_settings;
  NotificationService& m_notices;
};
