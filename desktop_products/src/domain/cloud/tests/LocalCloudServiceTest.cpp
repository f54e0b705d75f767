// The cloud client against the local cloud service (service/) in a build made
// for it: a service whose certificate the build's authority signed is
// trusted through the compiled-in authorities alone, and signing in through
// it keeps no secret in clear.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "Common/utils/testing/LogCapture.h"
#include "domain/cloud/CommonAPI.h"
#include "domain/cloud/UserInfo.h"
#include "domain/cloud/entities/OAuth2Token.h"
#include "domain/cloud/services/AuthenticationService.h"
#include "domain/cloud/testing/CloudTestSession.h"

namespace {

using cloud::AuthenticationStatus;
using cloud::GenericStatus;
using cloud::services::AuthenticationService;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

constexpr int kWaitMs = 20000;
const QString kAccount = QStringLiteral("user@quarn.localhost");

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray settingsFiles() {
  QByteArray all;
  QDirIterator files(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                     QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) all += readAll(files.next());
  return all;
}

// A service of its own in a temporary folder, on the authority of the
// build (copied with its key), so that the build folder's service and its
// accounts stay untouched.
class LocalService {
 public:
  LocalService() {
    const QString authority = QStringLiteral(QUARN_LOCAL_CLOUD_AUTHORITY);
    const QString key = QFileInfo(authority).absolutePath() + QStringLiteral("/ca-key.pem");
    if (!QDir().mkpath(m_folder.filePath("authority")) ||
        !QFile::copy(authority, m_folder.filePath("authority/ca.pem")) ||
        !QFile::copy(key, m_folder.filePath("authority/ca-key.pem"))) {
      return;
    }
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral(QUARN_LOCAL_CLOUD_SERVICE), "setup", m_folder.path()}) !=
        0) {
      return;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(QUARN_LOCAL_CLOUD_SERVICE), "serve", m_folder.path(),
                     QStringLiteral(QUARN_S3RVER_MODULES)});
    while (!m_process.canReadLine() && m_process.waitForReadyRead(30000)) {
    }
    if (m_process.readLine().trimmed() != "READY") return;
    m_port = readAll(m_folder.filePath("ports")).split(' ').value(0).toInt();
    m_password = QString::fromUtf8(readAll(m_folder.filePath("passwords/" + kAccount)).trimmed());
  }
  ~LocalService() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(20000)) m_process.kill();
    m_process.waitForFinished(5000);
  }

  bool started() const { return m_port > 0 && !m_password.isEmpty(); }
  QString base() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
  const QString& password() const { return m_password; }
  QByteArray log() const { return readAll(m_folder.filePath("service.log")); }

 private:
  QTemporaryDir m_folder;
  QProcess m_process;
  int m_port = 0;
  QString m_password;
};

std::optional<AuthenticationStatus> logIn(AuthenticationService& service,
                                          const QString& password) {
  QSignalSpy finished(&service, &AuthenticationService::authenticationFinished);
  service.logIn(kAccount, password);
  if (!finished.wait(kWaitMs)) return std::nullopt;
  return finished.at(0).at(0).value<AuthenticationStatus>();
}

TEST(LocalCloudService, aBuildForItSignsInThroughItsAuthorityAndKeepsNoSecretInClear) {
  if (QStringLiteral(QUARN_LOCAL_CLOUD_AUTHORITY).isEmpty()) {
    GTEST_SKIP() << "a default build trusts no local authority";
  }
  if (Product::instance() == nullptr) application::testing::installTestEdition();
  LocalService service;
  ASSERT_TRUE(service.started());
  cloud::testing::useBase(service.base());
  const LogCapture log(LogLevel::VERBOSE);
  {
    AuthenticationService authentication;  // the compiled-in authorities alone
    EXPECT_EQ(logIn(authentication, service.password() + "x"),
              AuthenticationStatus::INVALID_CREDENTIALS);
    ASSERT_EQ(logIn(authentication, service.password()), AuthenticationStatus::SUCCESS);
    const auto token = cloud::entities::OAuth2Token::readFromSettings();
    EXPECT_TRUE(token.isComplete());
    EXPECT_FALSE(token.willSoonExpire());

    cloud::api::CommonAPI api(&authentication);
    std::optional<GenericStatus> status;
    cloud::entities::UserInfo user;
    QObject context;
    api.retrieveUserInfo(&context, [&](GenericStatus s, const cloud::entities::UserInfo& u) {
      status = s;
      user = u;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, kWaitMs));
    EXPECT_EQ(*status, GenericStatus::SUCCESS);
    EXPECT_EQ(user.email(), kAccount);
    EXPECT_TRUE(user.isComplete());
    EXPECT_TRUE(user.isConfirmed());

    const QByteArray settings = settingsFiles();
    const QByteArray serviceLog = service.log();
    EXPECT_TRUE(serviceLog.contains("POST /oauth2/token/ 200")) << serviceLog.toStdString();
    for (const QString& secret :
         {service.password(), QString::fromLatin1(QUrl::toPercentEncoding(service.password())),
          token.accessToken(), token.refreshToken()}) {
      EXPECT_FALSE(settings.contains(secret.toUtf8()));
      EXPECT_FALSE(serviceLog.contains(secret.toUtf8()));
      for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(secret.toStdString()), std::string::npos) << line.text;
      }
    }
  }
  for (const char* key : {"StagingServers", "WebBase", "SatelliteBase"}) {
    cloud::testing::setDevelopmentValue(QString::fromLatin1(key), QVariant());
  }
  cloud::common::CloudSettings::instance()->clearOAuth2Token();
}

}  // namespace
