/*
 * Sends login and refresh forms to the token endpoint through post, and turns each reply into a
 * new held token or an error status. Login replies go to onLoginReply, refresh replies to
 * onRefreshReply; both change the token under the mutex, then store it in the settings and emit
 * their signal after releasing it. Requests that find the token about to expire wait on
 * tokenRefreshFinish, which ends one shared refresh. The generation number ties a refresh reply to
 * the login it was started for.
 */
#include "domain/cloud/services/AuthenticationService.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <utility>

#include "Common/utils/Log.h"
#include "domain/cloud/CloudSettings.h"
#include "domain/cloud/helpers/ConnectOnce.h"
#include "domain/cloud/helpers/RequestHelpers.h"
#include "domain/cloud/helpers/UrlHelper.h"

namespace cloud::services {
namespace {

using entities::CloudReplyHandle;
using entities::CloudRequest;
using entities::OAuth2Token;
using quarn::log::LogLevel;

constexpr const char* kTag = "AuthenticationService";

// The token service's refusal of the credentials.
bool refused(const QJsonValue& value, int httpStatus) {
  // Either sign is enough: a 400 with an empty body counts, and so does "invalid_grant" under
  // another status. A null value reads as an empty object, so the error text is then empty and the
  // status decides alone.
  return value.toObject().value(QStringLiteral("error")).toString() ==
             QLatin1String("invalid_grant") ||
         httpStatus == helpers::request::getBadRequestCode();
}

}  // namespace

AuthenticationService::AuthenticationService(QString clientId,
                                             ::common::helpers::CommonSettings& development,
                                             const QString& certificateFolder)
    : m_clientId(std::move(clientId)),
      m_development(development),
      m_urls(development),
      m_sslConfiguration(CertificateLoader::shared(certificateFolder)),
      m_token(OAuth2Token::readFromSettings(development.editionName())),
      m_channel(std::make_shared<entities::CloudChannel>(this, false)) {
  qRegisterMetaType<cloud::AuthenticationStatus>();
  qRegisterMetaType<cloud::entities::OAuth2Token>();
}

AuthenticationService::~AuthenticationService() = default;

QSslConfiguration AuthenticationService::generateSslConfiguration() { return m_sslConfiguration; }

void AuthenticationService::logIn(const QString& username, const QString& password) {
  if (m_urls.cloudUrl().isEmpty()) {
    // Queued, as a reply would be: the caller is still entering its state.
    QMetaObject::invokeMethod(
        this,
        [this] {
          emit authenticationFinished(AuthenticationStatus::NO_SERVICE_CONFIGURED, OAuth2Token());
        },
        Qt::QueuedConnection);
    return;
  }
  QUrlQuery form;
  // Encoded beforehand, so that "+", "&", "=" and "%" keep their meaning.
  form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("password"));
  form.addQueryItem(QStringLiteral("username"),
                    QString::fromLatin1(QUrl::toPercentEncoding(username)));
  // A password "a&b=1" goes out as "a%26b%3D1" and stays one form field.
  form.addQueryItem(QStringLiteral("password"),
                    QString::fromLatin1(QUrl::toPercentEncoding(password)));
  form.addQueryItem(QStringLiteral("client_id"), m_clientId);
  form.addQueryItem(QStringLiteral("token_format"), QStringLiteral("jwt"));
  post(form, [this](GenericStatus status, const QByteArray& body, int httpStatus) {
    onLoginReply(status, body, httpStatus);
  });
}

void AuthenticationService::onLoginReply(GenericStatus status, const QByteArray& body,
                                         int httpStatus) {
  // Parsed before the status is looked at, because the body of a failed reply can name the
  // refusal.
  const auto [value, parseError] = helpers::request::extractJson(kTag, body);
  if (status != GenericStatus::SUCCESS) {
    AuthenticationStatus outcome = AuthenticationStatus::NETWORK_ERROR;
    if (status == GenericStatus::SSL_ERROR) {
      outcome = AuthenticationStatus::SSL_ERROR;  // a refused certificate
    } else if (refused(value, httpStatus)) {
      outcome = AuthenticationStatus::INVALID_CREDENTIALS;
    }
    // The held token and the stored one stay as they were: a failed login does not sign out the
    // earlier user.
    emit authenticationFinished(outcome, OAuth2Token());
    return;
  }
  const OAuth2Token token(value.toObject());
  if (parseError != QJsonParseError::NoError || !token.isComplete()) {
    QUARN_LOG(LogLevel::ERROR) << kTag << "Invalid JSON content for authentication request.";
    emit authenticationFinished(AuthenticationStatus::INVALID_JSON, OAuth2Token());
    return;
  }
  // A copy taken under the lock, so that storing and the signal can run without it.
  OAuth2Token held;
  {
    std::lock_guard<std::mutex> lock(m_tokenMutex);
    m_token = token;
    ++m_loginGeneration;
    held = m_token;
  }
  held.writeToSettings(m_development.editionName());
  emit authenticationFinished(AuthenticationStatus::SUCCESS, held);
}

void AuthenticationService::clearAllLoginData() {
  {
    std::lock_guard<std::mutex> lock(m_tokenMutex);
    m_token = OAuth2Token();
    ++m_loginGeneration;
  }
  common::CloudSettings settings(m_development.editionName());
  settings.clearOAuth2Token();
  // Every change syncs the store to disk; an empty record is not emptied again.
  if (!settings.getUserInfo().isEmpty()) settings.setUserInfo(QByteArray());
}

void AuthenticationService::updateToken(const OAuth2Token& token) {
  {
    std::lock_guard<std::mutex> lock(m_tokenMutex);
    m_token = token;
  }
  token.writeToSettings(m_development.editionName());
}

void AuthenticationService::requestAccessToken(
    QObject* context, std::function<void(cloud::GenericStatus, QString)> callback) {
  // A unique_lock, so that it can be released before other code runs: the mutex is not recursive,
  // and refreshToken, or a callback that asks for a token again, would lock it a second time.
  std::unique_lock<std::mutex> lock(m_tokenMutex);
  if (!m_token.willSoonExpire()) {
    const QString accessToken = m_token.accessToken();
    lock.unlock();
    callback(GenericStatus::SUCCESS, accessToken);
    return;
  }
  // Attached under the lock: a refresh that ends later reaches it, and one
  // that ended before left a fresh token, seen above.
  helpers::connectOnce(this, &AuthenticationService::tokenRefreshFinish, context,
                       std::move(callback));
  // The first caller swaps false for true and starts the refresh; a second one arriving meanwhile
  // gets true back and only waits for the signal.
  if (std::exchange(m_refreshing, true)) return;
  lock.unlock();
  refreshToken();
}

void AuthenticationService::refreshToken() {
  QUrlQuery form;
  quint64 generation = 0;
  {
    std::lock_guard<std::mutex> lock(m_tokenMutex);
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
    form.addQueryItem(QStringLiteral("access_token"), m_token.accessToken());
    form.addQueryItem(QStringLiteral("refresh_token"), m_token.refreshToken());
    // Read under the same lock as the tokens, so that it names the login they came from.
    generation = m_loginGeneration;
  }
  form.addQueryItem(QStringLiteral("client_id"), m_clientId);
  form.addQueryItem(QStringLiteral("token_format"), QStringLiteral("jwt"));
  post(form, [this, generation](GenericStatus status, const QByteArray& body, int httpStatus) {
    onRefreshReply(status, body, httpStatus, generation);
  });
}

void AuthenticationService::onRefreshReply(GenericStatus status, const QByteArray& body,
                                           int httpStatus, quint64 generation) {
  const auto [value, parseError] = helpers::request::extractJson(kTag, body);
  GenericStatus outcome = GenericStatus::SUCCESS;
  QString accessToken;
  OAuth2Token stored;
  {
    std::lock_guard<std::mutex> lock(m_tokenMutex);
    // Cleared whatever the outcome, or no later request could start a refresh. It shares the lock
    // with the new token, so the next caller sees either the refresh still running or its result.
    m_refreshing = false;
    const OAuth2Token token(value.toObject());
    // Tested first, since even a successful answer is void then: a refresh begun at generation 4
    // that returns after a logout made it 5 stores nothing.
    if (generation != m_loginGeneration) {
      // Signed out or in again meanwhile: this answer belongs to the
      // earlier account.
      outcome = GenericStatus::AUTHENTICATION_ERROR;
    } else if (status != GenericStatus::SUCCESS) {
      outcome = refused(value, httpStatus) ? GenericStatus::AUTHENTICATION_ERROR
                                           : GenericStatus::NETWORK_ERROR;
    } else if (parseError != QJsonParseError::NoError || !token.isComplete()) {
      outcome = GenericStatus::JSON_ERROR;
    } else {
      m_token = token;
      stored = token;
      accessToken = token.accessToken();
    }
  }
  if (outcome == GenericStatus::SUCCESS) stored.writeToSettings(m_development.editionName());
  // Emitted on failure too, since the waiting requests learn the outcome from this signal.
  emit tokenRefreshFinish(outcome, accessToken);
}

void AuthenticationService::post(
    const QUrlQuery& form, std::function<void(GenericStatus, const QByteArray&, int)> onReply) {
  auto handle = std::make_shared<CloudReplyHandle>();
  auto request =
      std::make_shared<CloudRequest>(CloudRequest::Method::POST, QUrl(m_urls.authEndpoint()), form);
  // Connected before the request is sent, so that no reply is missed. The callback holds the
  // handle, which keeps it alive while it waits and supplies the HTTP status code that the signal
  // does not carry.
  helpers::connectOnce(
      handle.get(), &CloudReplyHandle::currentRequestFinished, this,
      [handle, onReply = std::move(onReply)](GenericStatus status, const QByteArray& body) {
        onReply(status, body, handle->getStatusCode());
      });
  m_channel->send(request, handle);
}

}  // namespace cloud::services
