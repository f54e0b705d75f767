#pragma once

// Owns the user's OAuth2 token for the cloud services: signs in with user
// name and password, keeps the token in memory and protected in the
// settings, hands a valid access token to every authenticated request and
// renews it with the refresh grant when it is missing or has less than 300
// seconds left, with one refresh in flight however many requests wait.
// Passwords, tokens and the form bodies that hold them are never logged.
//
// Lives on the main thread, where its channel's replies are handled.
// requestAccessToken may be called from any thread; one mutex guards the
// held token, the refresh mark and the login generation, and is never held
// while a signal or callback runs. Logging out (clearAllLoginData) or a new
// login makes a refresh still in flight void: its reply stores nothing and
// its waiters get AUTHENTICATION_ERROR.

#include <QString>

#include <functional>
#include <memory>
#include <mutex>

#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/GenericStatus.h"
#include "domain/cloud/entities/CloudChannel.h"
#include "domain/cloud/entities/OAuth2Token.h"
#include "domain/cloud/helpers/UrlHelper.h"
#include "domain/cloud/services/CertificateLoader.h"

namespace cloud::services {

class AuthenticationService : public interfaces::AuthenticationProviderInterface {
  Q_OBJECT

 public:
  // `clientId`: the OAuth client id the token service knows the edition by,
  // sent with every login and refresh. `development` (not owned, outlives
  // the service): where the token service and the others live; the token
  // and the user record are kept in the cloud settings of its edition.
  // `certificateFolder`: the trusted authorities (tests name their own).
  AuthenticationService(QString clientId, ::common::helpers::CommonSettings& development,
                        const QString& certificateFolder = CertificateLoader::kCompiledInFolder);
  ~AuthenticationService() override;

  // The outcome arrives as authenticationFinished; every call sends its own
  // request, except in a build without a cloud service, which sends nothing
  // and answers NO_SERVICE_CONFIGURED.
  void logIn(const QString& username, const QString& password);
  // Empties the held and the stored token and the stored user record.
  // Nothing is sent.
  void clearAllLoginData();
  // Replaces the held token and stores it.
  void updateToken(const entities::OAuth2Token& token);

  QSslConfiguration generateSslConfiguration() override;
  void requestAccessToken(QObject* context,
                          std::function<void(cloud::GenericStatus, QString)> callback) override;
  ::common::helpers::CommonSettings& developmentSettings() override { return m_development; }

 signals:
  // The held token on SUCCESS, an empty one otherwise.
  void authenticationFinished(cloud::AuthenticationStatus status,
                              const cloud::entities::OAuth2Token& token);
  // The new access token on SUCCESS, empty otherwise.
  void tokenRefreshFinish(cloud::GenericStatus status, QString accessToken);

 private:
  void refreshToken();
  void onLoginReply(cloud::GenericStatus status, const QByteArray& body, int httpStatus);
  void onRefreshReply(cloud::GenericStatus status, const QByteArray& body, int httpStatus,
                      quint64 generation);
  void post(const QUrlQuery& form,
            std::function<void(cloud::GenericStatus, const QByteArray&, int)> onReply);

  const QString m_clientId;
  ::common::helpers::CommonSettings& m_development;
  const helpers::UrlHelper m_urls;  // over m_development
  const QSslConfiguration m_sslConfiguration;
  std::mutex m_tokenMutex;  // guards the three members below
  entities::OAuth2Token m_token;
  bool m_refreshing = false;
  // Counts logins and logouts, so that a refresh started before one of them
  // does not bring the earlier token back.
  quint64 m_loginGeneration = 0;
  std::shared_ptr<entities::CloudChannel> m_channel;
};

}  // namespace cloud::services
