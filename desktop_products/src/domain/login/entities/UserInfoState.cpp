#include "domain/login/entities/UserInfoState.h"

#include <QPointer>

#include <memory>
#include <utility>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/cloud/CloudAPIProviderInterface.h"
#include "domain/cloud/CommonAPI.h"
#include "domain/cloud/entities/OAuth2Token.h"
#include "domain/core/services/notificationservice/NotificationService.h"

using quarn::log::LogLevel;

namespace {

// The access token of the sign-in that found the account unconfirmed, kept
// in memory only, for the one resend its notice offers: the account service
// wants the bearer, and the login page forgets the sign-in before the user
// answers. Taken once; wiped when forgotten or dropped.
class HeldToken {
 public:
  explicit HeldToken(QString token) : m_token(std::move(token)) {}
  ~HeldToken() { forget(); }
  HeldToken(const HeldToken&) = delete;
  HeldToken& operator=(const HeldToken&) = delete;

  QString take() { return std::exchange(m_token, QString()); }
  void forget() {
    m_token.fill(QChar(0));
    m_token.clear();
  }

 private:
  QString m_token;
};

}  // namespace

UserInfoState::UserInfoState(cloud::interfaces::CloudAPIProviderInterface* cloudApiProvider,
                             BusyStateController* busyStateController,
                             ApplicationSettings& settings, NotificationService& notices,
                             QState* parent)
    : StateBase(busyStateController, parent),
      m_cloudApiProvider(cloudApiProvider),
      m_settings(settings),
      m_notices(notices) {}

void UserInfoState::onEntry(QEvent* event) {
  // Every write syncs the store to disk; an empty record is not emptied again.
  if (!m_settings.getUserInfo().isEmpty()) m_settings.setUserInfo(QByteArray());
  StateBase::onEntry(event);
  QUARN_LOG(LogLevel::DEBUG) << "UserInfoState: Retrieving user info...";
  m_cloudApiProvider->getCommonAPI()->retrieveUserInfo(
      this, [this](cloud::GenericStatus status, const cloud::entities::UserInfo& userInfo) {
        handleUserInfoResponse(status, userInfo);
      });
}

void UserInfoState::handleUserInfoResponse(cloud::GenericStatus status,
                                           cloud::entities::UserInfo userInfo) {
  if (!active()) return;
  setIdle();
  switch (status) {
    case cloud::GenericStatus::SUCCESS:
      if (!userInfo.isComplete()) {
        QUARN_LOG(LogLevel::ERROR) << "UserInfoState: Retrieved user information is incomplete.";
        m_notices.showNotification(notification::Type::ERROR,
                                   notification::Code::LOGIN_FAILED_USER_INFO);
      } else if (!userInfo.isConfirmed()) {
        QUARN_LOG(LogLevel::ERROR) << "UserInfoState: Retrieved user information is not confirmed.";
        showUnconfirmedAccountNotice(userInfo.email());
      } else {
        QUARN_LOG(LogLevel::DEBUG) << "UserInfoState: Storing user info in settings.";
        userInfo.writeToSettings(m_settings.editionName());
        emit finishedSuccess(userInfo);
        return;
      }
      break;
    case cloud::GenericStatus::AUTHENTICATION_ERROR:
    case cloud::GenericStatus::JSON_ERROR:
    case cloud::GenericStatus::OTHER_ERROR:
      m_notices.showNotification(notification::Type::ERROR,
                                 notification::Code::LOGIN_FAILED_USER_INFO);
      break;
    case cloud::GenericStatus::NETWORK_ERROR:
      m_notices.showNotification(notification::Type::ERROR,
                                 notification::Code::LOGIN_FAILED_NETWORK_PROBLEM);
      break;
    case cloud::GenericStatus::SSL_ERROR:
      m_notices.showNotification(notification::Type::ERROR,
                                 notification::Code::LOGIN_FAILED_SSL_PROBLEM);
      break;
    default:  // cancelled, or a value outside the enumeration: no notice
      break;
  }
  emit finishedError();
}

void UserInfoState::showUnconfirmedAccountNotice(const QString& email) {
  NotificationData notice = m_notices.composeNotification(
      notification::Type::ERROR, notification::Code::LOGIN_FAILED_UNCONFIRMED_ACCOUNT, 0);
  auto token = std::make_shared<HeldToken>(
      cloud::entities::OAuth2Token::readFromSettings(m_settings.editionName()).accessToken());
  // The user answers after the machine has moved on; the state outlives that
  // only as long as its machine.
  QPointer<UserInfoState> state(this);
  notice.callbacks.insert(
      {notification::YES, [state, email, token] {
         if (!state) return;
         NotificationService* notices = &state->m_notices;
         state->m_cloudApiProvider->getCommonAPI()->resendConfirmationEmail(
             email, token->take(), state, [notices](cloud::GenericStatus status) {
               if (status == cloud::GenericStatus::SUCCESS) return;
               notices->showNotification(notification::Type::ERROR,
                                         notification::Code::RESEND_CONFIRMATION_EMAIL_FAIL);
             });
       }});
  notice.callbacks.insert({notification::NO, [token] { token->forget(); }});
  m_notices.show(notice);
}
