#include "domain/login/entities/LoginPageState.h"

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/cloud/UserInfo.h"
#include "domain/cloud/entities/OAuth2Token.h"
#include "domain/localization/services/LocalizationService.h"

using quarn::log::LogLevel;

LoginPageState::LoginPageState(LocalizationService& localizationService,
                               ApplicationSettings& settings, QState* parent)
    : StateBase(nullptr, parent),
      m_localizationService(localizationService),
      m_settings(settings) {}

void LoginPageState::onEntry(QEvent* event) {
  StateBase::onEntry(event);
  const cloud::entities::OAuth2Token token =
      cloud::entities::OAuth2Token::readFromSettings(m_settings.editionName());
  const cloud::entities::UserInfo userInfo =
      cloud::entities::UserInfo::readFromSettings(m_settings.editionName());
  const QString email = m_settings.getUserEmail();

  const bool tokenComplete = token.isComplete();
  const bool tokenIsJwt = token.isJwtFormat();
  const bool userInfoComplete = userInfo.isComplete();
  const bool hasEmail = !email.isEmpty();
  const bool ok = tokenComplete && tokenIsJwt && userInfoComplete && hasEmail;
  QUARN_LOG(LogLevel::DEBUG) << "LoginPageState: entered";
  QUARN_LOG(LogLevel::DEBUG) << "    token complete: " << int(tokenComplete);
  QUARN_LOG(LogLevel::DEBUG) << "    token is JWT: " << int(tokenIsJwt);
  QUARN_LOG(LogLevel::DEBUG) << "    user info complete: " << int(userInfoComplete);
  QUARN_LOG(LogLevel::DEBUG) << "    hasEmail: " << int(hasEmail);
  QUARN_LOG(LogLevel::DEBUG) << "    ok to proceed without login: " << int(ok);

  if (userInfo.id() == 0)
    m_localizationService.switchLanguage(LocalizationService::defaultLanguage());
  if (ok) {
    emit finishedAllLoginDataPresent();
  } else {
    emit switchToPage(application::ApplicationPage::LOGIN);
  }
}

bool LoginPageState::userEnteredCredentials(const QString& email, const QString& password) {
  QUARN_LOG(LogLevel::DEBUG) << "LoginPageState: User entered credentials";
  if (email.isEmpty() || password.isEmpty()) return false;
  emit finishedStartAuthentication();
  return true;
}
