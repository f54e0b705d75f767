#pragma once

// The sign-in machine wired to the cloud test server, for tests and the
// benchmark: the cloud client pointed at the server, the services and the
// settings the manager borrows, and a record of what the manager and the
// notices said, in order. The stored sign-in is emptied at construction and
// at the end.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/Config.h"
#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/cloud/QmlRegistrator.h"
#include "domain/cloud/UserInfo.h"
#include "domain/cloud/entities/OAuth2Token.h"
#include "domain/cloud/services/CloudAPIProvider.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/localization/services/LocalizationSettings.h"
#include "domain/login/helpers/CommandLineOptionsHelper.h"
#include "domain/login/services/LoginManager.h"
#include "domain/mixpanel/services/MixpanelService.h"

namespace login::testing {

inline const QString kEmail = QStringLiteral("pilot@example.com");
inline const QString kPassword = QStringLiteral("correct horse");
inline const QString kTokenPath = QStringLiteral("/oauth2/token/");
inline const QString kUserPath = QStringLiteral("/user_account/api/v3/users/current/");
inline const QString kAlivePath = QStringLiteral("/");
inline const QString kResendPath =
    QStringLiteral("/user_account/api/v3/resend-verification-email/");

// The account record the server gives by default.
inline QJsonObject completeAccount() {
  return QJsonObject{{"id", 7},
                     {"uuid", "7d0f2c1e-5a4b-4c3d-9e8f-0a1b2c3d4e5f"},
                     {"email", kEmail},
                     {"country", "DE"},
                     {"preferred_language", "de"},
                     {"is_confirmed", true}};
}

// Empties the stored sign-in of `settings`, e-mail included, and every
// user's localization.
inline void forgetStoredSignIn(ApplicationSettings& settings) {
  settings.removeSection(ApplicationSettings::toString(ApplicationSettings::Section::LOGIN_INFO));
  settings.removeSection(
      ApplicationSettings::toString(ApplicationSettings::Section::USER_SETTINGS));
}

// Stores the localization of the account `account` (by its "id"), leaving
// the account record of `settings` as it was.
inline void storeLocalizationFor(ApplicationSettings& settings, const QJsonObject& account) {
  const QByteArray before = settings.getUserInfo();
  cloud::entities::UserInfo(account).writeToSettings(settings.editionName());
  localization::common::LocalizationSettings choices{settings.editionName()};
  choices.setCountryForUser(QStringLiteral("DE"));
  choices.setLanguageForUser(localization::Language::DE_DE);
  choices.setMeasurementSystemForUser(application::MeasurementSystem::METRIC);
  settings.setUserInfo(before);
}

// What a manager said, in order: its signals ("switchToPage LOGIN",
// "logoffDone 1", ...) and the notices shown ("ERROR LOGOFF_WHILE_OFFLINE").
class SignInRecord : public QObject {
 public:
  SignInRecord(LoginManager& manager, NotificationService& noticeService) {
    const auto note = [this](QString text) { return [this, text] { signals_.append(text); }; };
    connect(&manager, &LoginManager::switchToPage, this, [this](application::ApplicationPage p) {
      signals_.append("switchToPage " + application::applicationPageToString(p));
      pages.append(p);
    });
    connect(&manager, &LoginManager::switchToStartupPage, this, note("switchToStartupPage"));
    connect(&manager, &LoginManager::switchedToStartupPage, this, note("switchedToStartupPage"));
    connect(&manager, &LoginManager::canLoginChanged, this, note("canLoginChanged"));
    connect(&manager, &LoginManager::canLogoutChanged, this, note("canLogoutChanged"));
    connect(&manager, &LoginManager::clearPassword, this, note("clearPassword"));
    connect(&manager, &LoginManager::userEmailChanged, this, note("userEmailChanged"));
    connect(&manager, &LoginManager::logoffDone, this, [this](bool success) {
      signals_.append(QStringLiteral("logoffDone %1").arg(success));
    });
    connect(
        &noticeService, &NotificationService::notificationChanged, this,
        [this](const NotificationDataPtr& notice) {
          if (!notice) return;
          notices.append(QStringLiteral("%1 %2").arg(application::enumeratorName(notice->type),
                                                     application::enumeratorName(notice->code)));
          lastNotice = notice;
        });
  }

  QStringList signals_;
  QVector<application::ApplicationPage> pages;
  QStringList notices;
  NotificationDataPtr lastNotice;
};

class SignInHarness {
 public:
  // With `application`, the localization service installs translations
  // (and sends its usage event), as in the application. The settings are
  // the store of the edition the session signs in as.
  explicit SignInHarness(QCoreApplication* application = nullptr)
      : m_session(m_server),
        m_localization(m_session.identity().name, application),
        m_settings(m_session.identity().name) {
    cloud::QmlRegistrator().registerTypes();
    // As the application does before the first start page: the manager
    // resumes analytics sending there.
    m_usageEvents.initalize(&m_provider);
    forgetStoredSignIn(m_settings);
    // The online checks wait 3 s at most.
    cloud::testing::setDevelopmentValue(m_settings.editionName(),
                                        QStringLiteral("LivenessTimeoutMs"), 3000);
    m_server.addUser(kEmail, kPassword);
    QObject::connect(
        &m_session.authentication(),
        &cloud::services::AuthenticationService::authenticationFinished,
        [this](cloud::AuthenticationStatus, const cloud::entities::OAuth2Token& token) {
          if (token.accessToken().isEmpty()) return;
          issuedSecrets << token.accessToken() << token.refreshToken();
        });
  }
  ~SignInHarness() {
    m_manager.reset();
    m_usageEvents.stopProcessing();
    m_usageEvents.initalize(nullptr);
    forgetStoredSignIn(m_settings);
  }
  SignInHarness(const SignInHarness&) = delete;
  SignInHarness& operator=(const SignInHarness&) = delete;

  bool started() const { return m_server.started(); }
  cloud::testing::CloudTestServer& server() { return m_server; }
  cloud::services::AuthenticationService& authentication() { return m_session.authentication(); }
  LocalizationService& localization() { return m_localization; }
  // Where the sign-in raises its notices, which the record takes.
  NotificationService& notices() { return m_notices; }
  quarn::config::Config& config() { return m_config; }
  // The manager's settings: the platform store the cloud client uses too.
  ApplicationSettings& settings() { return m_settings; }
  // The sign-in options of the command line the manager reads.
  login::helpers::CommandLineOptionsHelper& commandLine() { return m_commandLine; }

  // A manager over the services, made anew (the one before goes first).
  LoginManager& makeManager() {
    m_manager.reset();
    m_manager = std::make_unique<LoginManager>(
        m_config, m_localization, m_settings, &m_busy, &m_provider, &m_session.authentication(),
        m_commandLine, m_usageEvents, m_notices, *Product::instance());
    record = std::make_unique<SignInRecord>(*m_manager, m_notices);
    return *m_manager;
  }
  LoginManager& manager() { return *m_manager; }

  // Starts the manager and waits for its first page or the start page, and
  // for the queued notifications of that step.
  bool startAndWait(int timeoutMs = 20000) {
    QSignalSpy page(m_manager.get(), &LoginManager::switchToPage);
    QSignalSpy startup(m_manager.get(), &LoginManager::switchedToStartupPage);
    m_manager->start();
    const bool arrived =
        QTest::qWaitFor([&] { return page.count() + startup.count() > 0; }, timeoutMs);
    QCoreApplication::processEvents();
    return arrived;
  }
  // Types the credentials and waits for the page or the start page they
  // lead to.
  bool signInAndWait(const QString& email, const QString& password, int timeoutMs = 20000) {
    QSignalSpy page(m_manager.get(), &LoginManager::switchToPage);
    QSignalSpy startup(m_manager.get(), &LoginManager::switchedToStartupPage);
    m_manager->userEnteredCredentials(email, password);
    const bool arrived =
        QTest::qWaitFor([&] { return page.count() + startup.count() > 0; }, timeoutMs);
    QCoreApplication::processEvents();
    return arrived;
  }
  // Marks the requests made so far; waitForRequest looks after the mark.
  void markRequests() { m_requestMark = requestCount(); }
  QStringList requestedSinceMark() const { return requestedPaths().mid(m_requestMark); }
  bool waitForRequest(const QString& path, int timeoutMs = 20000) {
    return QTest::qWaitFor([&] { return requestedSinceMark().contains(path); }, timeoutMs);
  }

  // Signs in through the token service and stores what a completed sign-in
  // leaves: the token, the account record and the e-mail.
  bool storeCompleteSignIn(const QJsonObject& account = completeAccount()) {
    if (m_session.signIn(kEmail, kPassword) != cloud::AuthenticationStatus::SUCCESS) return false;
    cloud::entities::UserInfo(account).writeToSettings(m_settings.editionName());
    m_settings.setUserEmail(kEmail);
    return true;
  }

  // The paths requested so far, in order.
  QStringList requestedPaths() const {
    QStringList paths;
    for (const QJsonObject& request : m_server.requests()) paths << request["path"].toString();
    return paths;
  }
  int requestCount() const { return m_server.requests().size(); }

  // Every byte of every settings file of the user.
  static QByteArray settingsFiles() {
    QByteArray all;
    QDirIterator files(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      if (file.open(QIODevice::ReadOnly)) all += file.readAll();
    }
    return all;
  }

  // The secrets (the password, plain and form-encoded, every token issued or
  // stored, and `extra`) found in clear in the settings files or in `logLines`.
  QStringList secretsInClear(const std::vector<std::string>& logLines,
                             QStringList extra = {}) const {
    QStringList secrets = issuedSecrets + extra;
    secrets << kPassword << QString::fromLatin1(QUrl::toPercentEncoding(kPassword));
    const cloud::entities::OAuth2Token token =
        cloud::entities::OAuth2Token::readFromSettings(m_settings.editionName());
    if (!token.accessToken().isEmpty()) secrets << token.accessToken() << token.refreshToken();
    const QByteArray files = settingsFiles();
    QStringList found;
    for (const QString& secret : secrets) {
      if (files.contains(secret.toUtf8())) found << "settings: " + secret;
      for (const std::string& line : logLines) {
        if (line.find(secret.toStdString()) != std::string::npos) found << "log: " + secret;
      }
    }
    return found;
  }

  std::unique_ptr<SignInRecord> record;
  // The tokens the service issued while the harness lived.
  QStringList issuedSecrets;

 private:
  cloud::testing::CloudTestServer m_server;
  cloud::testing::CloudTestSession m_session;
  cloud::services::CloudAPIProvider m_provider{&m_session.authentication(), m_session.identity()};
  // The manager's, sending through the provider; its folders only keep the
  // address of m_settings, which is made before any event comes.
  MixpanelService m_usageEvents{application::paths::Folders(m_settings)};
  LocalizationService m_localization;
  BusyStateController m_busy{0, nullptr};
  quarn::config::Config m_config;
  NotificationService m_notices;
  ApplicationSettings m_settings;
  login::helpers::CommandLineOptionsHelper m_commandLine;
  std::unique_ptr<LoginManager> m_manager;
  int m_requestMark = 0;
};

}  // namespace login::testing
