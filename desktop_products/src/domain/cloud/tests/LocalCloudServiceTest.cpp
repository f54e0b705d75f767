// The cloud client against the local cloud service (service/) in a build made
// for it: a service whose certificate the build's authority signed is
// trusted through the compiled-in authorities alone, and signing in through
// it keeps no secret in clear.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <optional>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/CommonAPI.h"
#include "domain/cloud/UserInfo.h"
#include "domain/cloud/entities/OAuth2Token.h"
#include "domain/cloud/services/AuthenticationService.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/cloud/testing/LocalCloudService.h"

namespace {

using cloud::AuthenticationStatus;
using cloud::GenericStatus;
using cloud::services::AuthenticationService;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

constexpr int kWaitMs = 20000;
using cloud::testing::LocalCloudService;
const QString kAccount = LocalCloudService::kAccount;

// Joins the contents of the readable files below the generic configuration folder, subfolders
// included. One search then covers the settings whichever file they went to; a file that does not
// open is passed over.
QByteArray settingsFiles() {
  QByteArray all;
  QDirIterator files(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                     QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly)) all += file.readAll();
  }
  return all;
}

// Starts the sign-in and runs the event loop until its outcome is signalled. The spy has to exist
// before logIn, and wait notices only a signal emitted after it was called, so the outcome must
// come through the event loop. An empty result means that nothing came within kWaitMs, which is
// not the same as a refusal.
std::optional<AuthenticationStatus> logIn(AuthenticationService& service,
                                          const QString& password) {
  QSignalSpy finished(&service, &AuthenticationService::authenticationFinished);
  service.logIn(kAccount, password);
  if (!finished.wait(kWaitMs)) return std::nullopt;
  return finished.at(0).at(0).value<AuthenticationStatus>();
}

TEST(LocalCloudService, aBuildForItSignsInThroughItsAuthorityAndKeepsNoSecretInClear) {
  if (!LocalCloudService::builtFor()) GTEST_SKIP() << "a default build trusts no local authority";
  // Another test in the same process may have installed a product already; in that case it is
  // kept.
  if (Product::instance() == nullptr) application::testing::installTestEdition();
  LocalCloudService service;
  ASSERT_TRUE(service.started());
  cloud::testing::useBase(application::testing::testEditionName(), service.base());
  // Starts before the first sign-in, so the search for secrets covers the refused attempt, the
  // accepted one and the user request.
  const LogCapture log(LogLevel::VERBOSE);
  {
    common::helpers::CommonSettings development{
        application::testing::testEditionName()};  // the platform store's, which useBase fills
    // The compiled-in authorities alone.
    AuthenticationService authentication{QString(), development};
    // The wrong password contains the right one, so a leak from this refused attempt would be
    // found by the same search as one from the accepted attempt.
    EXPECT_EQ(logIn(authentication, service.password() + "x"),
              AuthenticationStatus::INVALID_CREDENTIALS);
    ASSERT_EQ(logIn(authentication, service.password()), AuthenticationStatus::SUCCESS);
    const auto token =
        cloud::entities::OAuth2Token::readFromSettings(application::testing::testEditionName());
    EXPECT_TRUE(token.isComplete());
    EXPECT_FALSE(token.willSoonExpire());

    cloud::api::CommonAPI api(&authentication, edition::noIdentity());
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

    // Read while the user is signed in and before the clean-up at the end, when the token is still
    // in the store.
    const QByteArray settings = settingsFiles();
    const QByteArray serviceLog = service.read(QStringLiteral("service.log"));
    // Shows that the log was really read and covers the sign-in. In an empty log the search below
    // would find no secret and pass without meaning anything.
    EXPECT_TRUE(serviceLog.contains("POST /oauth2/token/ 200")) << serviceLog.toStdString();
    // A form body carries the password percent-encoded, and a search for the plain text would miss
    // it there if it has characters that need escaping. Both forms are looked for.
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
  // These values are kept in the store and would outlast the test, so a later one would start with
  // the address of a service that is gone. They are reset after the block, once the objects that
  // use them are destroyed.
  for (const char* key : {"StagingServers", "WebBase", "SatelliteBase"}) {
    cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                        QString::fromLatin1(key), QVariant());
  }
  cloud::common::CloudSettings(application::testing::testEditionName()).clearOAuth2Token();
}

}  // namespace
