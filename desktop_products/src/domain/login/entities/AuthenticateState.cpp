#include "domain/login/entities/AuthenticateState.h"

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/cloud/services/AuthenticationService.h"
#include "domain/core/services/notificationservice/NotificationService.h"

using quarn::log::LogLevel;

namespace {

// The notice of a failed sign-in; NONE for a cancel, which shows nothing.
notification::Code noticeOf(cloud::AuthenticationStatus status) {
  switch (status) {
    case cloud::AuthenticationStatus::INVALID_CREDENTIALS:
      return notification::Code::AUTHENTICATION_FAILED_INVALID_CREDENTIALS;
    case cloud::AuthenticationStatus::NETWORK_ERROR:
      return notification::Code::AUTHENTICATION_FAILED_NETWORK_PROBLEM;
    case cloud::AuthenticationStatus::SSL_ERROR:
      return notification::Code::AUTHENTICATION_FAILED_SSL_PROBLEM;
    case cloud::AuthenticationStatus::NO_SERVICE_CONFIGURED:
      return notification::Code::AUTHENTICATION_FAILED_NO_CLOUD_SERVICE;
    case cloud::AuthenticationStatus::NO_CREDENTIALS_PROVIDED:
    case cloud::AuthenticationStatus::INVALID_JSON:
    case cloud::AuthenticationStatus::OTHER_ERROR:
      return notification::Code::AUTHENTICATION_FAILED;
    default:
      return notification::Code::NONE;
  }
}

}  // namespace

AuthenticateState::AuthenticateState(BusyStateController* busyStateController,
                                     cloud::services::AuthenticationService* authenticationService,
                                     ApplicationSettings& settings, NotificationService& notices,
                                     QState* parent)
    : StateBase(busyStateController, parent),
      m_authenticationService(authenticationService),
      m_settings(settings),
      m_notices(notices) {
  connect(m_authenticationService, &cloud::services::AuthenticationService::authenticationFinished,
          this, &AuthenticateState::handleAuthenticationResponse, Qt::DirectConnection);
}

void AuthenticateState::setCredentials(const cloud::entities::OAuth2Credentials& credentials) {
  m_credentials = credentials;
}

bool AuthenticateState::holdsCredentials() const {
  return !m_credentials.username.isEmpty() || !m_credentials.password.isEmpty();
}

void AuthenticateState::onEntry(QEvent* event) {
  m_settings.clearOAuth2Token();
  StateBase::onEntry(event);
  QUARN_LOG(LogLevel::DEBUG) << "AuthenticateState: Authenticating...";
  // The service adds the edition's client identifier itself.
  m_authenticationService->logIn(m_credentials.username, m_credentials.password);
}

void AuthenticateState::onExit(QEvent* event) {
  StateBase::onExit(event);
  m_credentials = {};
}

void AuthenticateState::handleAuthenticationResponse(cloud::AuthenticationStatus status,
                                                     cloud::entities::OAuth2Token token) {
  if (!active()) return;
  setIdle();
  if (status == cloud::AuthenticationStatus::SUCCESS) {
    QUARN_LOG(LogLevel::DEBUG) << "AuthenticateState: Storing OAuth2 token in settings.";
    // The service may have stored this very token already; each write syncs
    // the store to disk.
    const QString edition = m_settings.editionName();
    if (cloud::entities::OAuth2Token::readFromSettings(edition) != token) {
      token.writeToSettings(edition);
    }
    emit finishedAuthenticationSucceeded();
    return;
  }
  const notification::Code code = noticeOf(status);
  if (code != notification::Code::NONE) {
    m_notices.showNotification(notification::Type::ERROR, code);
  }
  emit finishedAuthenticationFailed();
}
