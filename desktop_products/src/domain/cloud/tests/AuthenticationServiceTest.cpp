/*
 * Drives the authentication service through sign-in, token hand-out, refresh, logout and
 * certificate checks, over real TLS connections to a local test server. Tests on the fixture share
 * one server and one session: a test plans the server's next answer, makes the call, waits in the
 * Qt event loop, then compares the callback or signal with the server's request log and with the
 * token in the settings store. What the server is told about token lifetime has to come before the
 * login or refresh it is meant for. The certificate tests do without the fixture, since they need
 * several servers or none.
 */
#include "domain/cloud/services/AuthenticationService.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <optional>
#include <thread>
#include <utility>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "application/desktop_common/settings/SettingsBase.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/CloudSettings.h"
#include "domain/cloud/entities/CloudChannel.h"
#include "domain/cloud/helpers/UrlHelper.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/common/utils/EncryptionUtils.h"
#include "domain/common/utils/ProtectorKeys.h"
#include "domain/core/edition/EditionIdentity.h"

namespace {

using cloud::AuthenticationStatus;
using cloud::GenericStatus;
using cloud::entities::CloudChannel;
using cloud::entities::CloudReplyHandle;
using cloud::entities::CloudRequest;
using cloud::entities::OAuth2Token;
using cloud::services::AuthenticationService;
using cloud::testing::CloudTestServer;
using cloud::testing::CloudTestSession;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

// Both paths are compared for equality with the path the server logged, trailing slash included; a
// path that differs gives an empty list, not an error.
const QString kTokenPath = QStringLiteral("/oauth2/token/");
const QString kUserPath = QStringLiteral("/user_account/api/v3/users/current/");

// What one token request brought back. `status` stays empty until the callback runs, and `calls`
// tells a missing answer (0) from a repeated one (2 or more).
struct TokenAnswer {
  std::optional<GenericStatus> status;
  QString token;
  int calls = 0;
};

// Asks for a token with a context of the test's; the answer fills `answer`.
void askToken(AuthenticationService& service, QObject* context, TokenAnswer& answer) {
  // The callback writes through a reference, so `answer` has to outlive either the request or
  // `context`; destroying the context is what cancels the callback.
  service.requestAccessToken(context, [&answer](GenericStatus status, const QString& token) {
    answer.status = status;
    answer.token = token;
    ++answer.calls;
  });
}

// Counts the token requests that were refreshes. Logins go to the same path, so the grant type has
// to tell them apart.
int refreshRequests(const CloudTestServer& server) {
  int count = 0;
  for (const QJsonObject& request : server.requests(kTokenPath)) {
    // The form is a list of [name, value] pairs: at(0) is the first field and its at(1) the value.
    // A login has "password" there and is passed over; a request without a form yields an empty
    // string and is not counted either.
    if (request["form"].toArray().at(0).toArray().at(1).toString() == "refresh_token") ++count;
  }
  return count;
}

// The GET of one path through an unauthenticated channel of `service`.
GenericStatus fetch(AuthenticationService& service, const QString& url) {
  CloudChannel channel(&service, false);
  auto handle = std::make_shared<CloudReplyHandle>();
  std::optional<GenericStatus> status;
  // Connected before the send, so that a result arriving early is not missed.
  QObject::connect(handle.get(), &CloudReplyHandle::currentRequestFinished,
                   [&](GenericStatus s) { status = s; });
  channel.send(std::make_shared<CloudRequest>(CloudRequest::Method::GET, QUrl(url)), handle);
  // Waiting this way keeps the event loop running, which the reply needs to get through. After 20
  // s without a result the expectation fails, and OTHER_ERROR is returned, which no caller here
  // expects.
  EXPECT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 20000));
  return status.value_or(GenericStatus::OTHER_ERROR);
}

class AuthenticationServiceTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. The session has been built by then,
  // because members are constructed before SetUp.
  void SetUp() override { ASSERT_TRUE(m_server.started()); }

  // The order of these members matters: the session needs the server's port and authority, and the
  // service belongs to the session. Destruction runs backwards, so the service goes and the
  // settings are cleared while the server is still running.
  CloudTestServer m_server;
  CloudTestSession m_session{m_server};
  AuthenticationService& m_service = m_session.authentication();
};

TEST_F(AuthenticationServiceTest, theLoginFormCarriesEveryCharacterInOrder) {
  const QString user = QStringLiteral("pilot+1@example.com");
  // Characters that a form body gives a meaning of its own: a bare + reads as a space, & and =
  // separate fields, % starts an escape, and é takes more than one byte in UTF-8.
  const QString password = QStringLiteral("+&=% é");
  // Set up before the login, so that the lines logged during it are among those searched for
  // secrets at the end.
  const LogCapture log(LogLevel::VERBOSE);
  m_server.addUser(user, password);
  // A service of the test's own, so that the client id in the form is a known one. It shares the
  // session's settings and therefore reaches the same server.
  AuthenticationService service(QStringLiteral("harbour-client"), m_service.developmentSettings(),
                                m_server.authorityFolder());
  QSignalSpy finished(&service, &AuthenticationService::authenticationFinished);
  service.logIn(user, password);
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_EQ(finished.at(0).at(0).value<AuthenticationStatus>(), AuthenticationStatus::SUCCESS);
  const auto requests = m_server.requests(kTokenPath);
  // The fixture does not sign in by itself, so this login is the only token request in the log.
  ASSERT_EQ(requests.size(), 1);
  const QJsonArray form = requests[0]["form"].toArray();
  const QStringList names = {"grant_type", "username", "password", "client_id", "token_format"};
  const QStringList values = {"password", user, password, "harbour-client", "jwt"};
  ASSERT_EQ(form.size(), names.size());
  for (int n = 0; n < names.size(); ++n) {
    EXPECT_EQ(form[n].toArray()[0].toString(), names[n]);
    EXPECT_EQ(form[n].toArray()[1].toString(), values[n]);
  }
  EXPECT_EQ(requests[0]["headers"].toObject()["Authorization"], QJsonValue());
  const OAuth2Token stored = OAuth2Token::readFromSettings(application::testing::testEditionName());
  EXPECT_TRUE(stored.isComplete());
  // Neither the password nor either of the tokens just issued may appear in a log line.
  for (const auto& line : log.lines()) {
    for (const QString& secret : {password, stored.accessToken(), stored.refreshToken()}) {
      EXPECT_EQ(line.text.find(secret.toStdString()), std::string::npos) << line.text;
    }
  }
}

TEST_F(AuthenticationServiceTest, loginFailuresLeaveTheHeldToken) {
  ASSERT_EQ(m_session.signIn(), AuthenticationStatus::SUCCESS);
  const OAuth2Token before = OAuth2Token::readFromSettings(application::testing::testEditionName());
  // One planned answer, the login status it must lead to, and how many error lines about invalid
  // JSON it must log.
  struct Case {
    QString answer;
    AuthenticationStatus expected;
    unsigned invalidJsonLines;
  };
  // The rows up to "drop" fail by status or connection and log nothing about JSON. Those after it
  // arrive with status 200 and fail by content: expires_in missing, expires_in zero, an access
  // token without the three dotted parts, JSON cut short, and garbage.
  const Case cases[] = {
      {CloudTestServer::body("", 400), AuthenticationStatus::INVALID_CREDENTIALS, 0},
      {CloudTestServer::body(R"({"error":"invalid_grant"})", 400),
       AuthenticationStatus::INVALID_CREDENTIALS, 0},
      // A failed reply's body never reaches the service: only 400 tells.
      {CloudTestServer::body(R"({"error":"invalid_grant"})", 401),
       AuthenticationStatus::NETWORK_ERROR, 0},
      {"401", AuthenticationStatus::NETWORK_ERROR, 0},
      {"500", AuthenticationStatus::NETWORK_ERROR, 0},
      {"drop", AuthenticationStatus::NETWORK_ERROR, 0},
      {CloudTestServer::body(R"({"access_token":"eyJhIjoxfQ.e30.x","refresh_token":"r"})"),
       AuthenticationStatus::INVALID_JSON, 1},
      {CloudTestServer::body(
           R"({"access_token":"eyJhIjoxfQ.e30.x","refresh_token":"r","expires_in":0})"),
       AuthenticationStatus::INVALID_JSON, 1},
      {CloudTestServer::body(R"({"access_token":"plain","refresh_token":"r","expires_in":60})"),
       AuthenticationStatus::INVALID_JSON, 1},
      {CloudTestServer::body(R"({"access_token":)"), AuthenticationStatus::INVALID_JSON, 1},
      {"garbage:3000000", AuthenticationStatus::INVALID_JSON, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.left(60).toStdString());
    ASSERT_TRUE(m_server.plan(kTokenPath, {c.answer}));
    // A new spy and a new log capture for each case, so that the counts below start at zero.
    QSignalSpy finished(&m_service, &AuthenticationService::authenticationFinished);
    const LogCapture log;
    m_service.logIn("pilot@example.com", "correct horse");
    ASSERT_TRUE(finished.wait(20000));
    // Leaves time for a second signal, which the exact count on the next line would catch.
    QTest::qWait(30);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<AuthenticationStatus>(), c.expected);
    // A failed login hands out an empty token with its status, never a partly read one.
    EXPECT_EQ(finished[0][1].value<OAuth2Token>(), OAuth2Token());
    EXPECT_EQ(log.count(LogLevel::ERROR, "AuthenticationServiceInvalid JSON content"),
              c.invalidJsonLines);
    EXPECT_EQ(OAuth2Token::readFromSettings(application::testing::testEditionName()), before);
  }
  TokenAnswer answer;
  askToken(m_service, &m_service, answer);  // still the held token, at once
  EXPECT_EQ(answer.token, before.accessToken());
}

TEST_F(AuthenticationServiceTest, aValidTokenIsGivenAtOnceWithoutTraffic) {
  ASSERT_EQ(m_session.signIn(), AuthenticationStatus::SUCCESS);
  const int before = m_server.requests().size();
  TokenAnswer answer;
  askToken(m_service, &m_service, answer);
  // No event loop has run since the request, so the callback must have been called inside
  // requestAccessToken itself.
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.status, GenericStatus::SUCCESS);
  EXPECT_EQ(answer.token,
            OAuth2Token::readFromSettings(application::testing::testEditionName()).accessToken());
  // Gives a refresh started in the background time to reach the server's log before the count is
  // compared.
  QTest::qWait(100);
  EXPECT_EQ(m_server.requests().size(), before);
}

TEST_F(AuthenticationServiceTest, manyRequestsFromFourThreadsCauseOneRefresh) {
  // Just above the 300 s limit under which a token is refreshed: 302 s at sign-in, at most 299 s
  // after the 3 s wait below.
  ASSERT_TRUE(m_server.setExpiresIn(302));
  ASSERT_EQ(m_session.signIn(), AuthenticationStatus::SUCCESS);
  // Applies to the token the refresh will bring. With the short lifetime still set, that token
  // would soon be due for a refresh too, and more than one could follow.
  ASSERT_TRUE(m_server.setExpiresIn(3600));
  QTest::qWait(3000);  // now fewer than 300 s are left
  // With `true` the channel sends its requests with an access token, so each of them has to ask
  // the service for one first.
  CloudChannel channel(&m_service, true);
  constexpr int kRequests = 200;
  std::vector<std::shared_ptr<CloudReplyHandle>> handles(kRequests);
  std::atomic<int> succeeded{0};
  std::atomic<int> finished{0};
  for (auto& handle : handles) {
    handle = std::make_shared<CloudReplyHandle>();
    // The handle is also the context object, so the slot ends with it and runs in the thread the
    // handle lives in.
    QObject::connect(handle.get(), &CloudReplyHandle::currentRequestFinished, handle.get(),
                     [&](GenericStatus status) {
                       if (status == GenericStatus::SUCCESS) ++succeeded;
                       ++finished;
                     });
  }
  const QUrl url(cloud::helpers::UrlHelper(m_service.developmentSettings()).userEndpoint());
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // `t` is captured by value because the loop goes on changing it. Each thread takes every
    // fourth handle, thread 1 the handles 1, 5, ... 197, so 50 each and none shared.
    threads.emplace_back([&, t] {
      for (int n = t; n < kRequests; n += 4) {
        channel.send(std::make_shared<CloudRequest>(CloudRequest::Method::GET, url), handles[n]);
      }
    });
  }
  // Joining blocks this thread's event loop, so whatever the service or the handles deliver to
  // this thread waits until all 200 requests have been sent.
  for (auto& thread : threads) thread.join();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished == kRequests; }, 120000));
  EXPECT_EQ(succeeded, kRequests);
  EXPECT_EQ(refreshRequests(m_server), 1);
  const QString refreshed =
      OAuth2Token::readFromSettings(application::testing::testEditionName()).accessToken();
  const auto users = m_server.requests(kUserPath);
  // Exactly one request per handle: none was sent with the old token and then repeated. The loop
  // below checks that each carried the refreshed one.
  ASSERT_EQ(users.size(), kRequests);
  for (const QJsonObject& request : users) {
    EXPECT_EQ(request["headers"].toObject()["Authorization"].toString(), "Bearer " + refreshed);
  }
}

TEST_F(AuthenticationServiceTest, aFailedRefreshAnswersEachWaiterAndTheNextStartsAgain) {
  ASSERT_TRUE(m_server.setExpiresIn(10));  // soon expiring from the start
  ASSERT_EQ(m_session.signIn(), AuthenticationStatus::SUCCESS);
  const OAuth2Token before = OAuth2Token::readFromSettings(application::testing::testEditionName());
  struct Case {
    QString answer;
    GenericStatus expected;
  };
  // Only status 400 counts as a refusal of the credentials; 403 with the same kind of body is a
  // network error. The last two rows arrive with 200 but hold no usable token.
  const Case cases[] = {
      {CloudTestServer::body("", 400), GenericStatus::AUTHENTICATION_ERROR},
      {CloudTestServer::body(R"({"error":"invalid_grant"})", 403), GenericStatus::NETWORK_ERROR},
      {"500", GenericStatus::NETWORK_ERROR},
      {"drop", GenericStatus::NETWORK_ERROR},
      {CloudTestServer::body("no json"), GenericStatus::JSON_ERROR},
      {CloudTestServer::body(R"({"access_token":"x"})"), GenericStatus::JSON_ERROR},
  };
  int refreshes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.left(60).toStdString());
    ASSERT_TRUE(m_server.plan(kTokenPath, {c.answer}));
    // Three waiters for one refresh: two with a living context, and one whose context is destroyed
    // before the reply can be handled.
    TokenAnswer first, second, gone;
    QObject context;
    auto goneContext = std::make_unique<QObject>();
    askToken(m_service, &context, first);
    askToken(m_service, &context, second);
    askToken(m_service, goneContext.get(), gone);
    // No events are processed between the request and this line, so the refresh is still under way
    // when the context goes.
    goneContext.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.calls && second.calls; }, 20000));
    QTest::qWait(30);
    // One refresh per case although three callers asked: the total is 1 after the first case and 6
    // after the last. It also shows that a failure is not remembered, since the next case reaches
    // the server again.
    EXPECT_EQ(refreshRequests(m_server), ++refreshes);
    for (const TokenAnswer* answer : {&first, &second}) {
      EXPECT_EQ(answer->status, c.expected);
      EXPECT_EQ(answer->token, "");
      EXPECT_EQ(answer->calls, 1);
    }
    // Checked after the other two were answered and a further 30 ms had passed, so a late call
    // would have been counted.
    EXPECT_EQ(gone.calls, 0);
    EXPECT_EQ(OAuth2Token::readFromSettings(application::testing::testEditionName()), before);
  }
  // The refresh token was never used: the next refresh succeeds.
  TokenAnswer answer;
  QObject context;
  // The planned answers are used up, so the server now answers in its ordinary way.
  askToken(m_service, &context, answer);
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.calls == 1; }, 20000));
  EXPECT_EQ(answer.status, GenericStatus::SUCCESS);
  EXPECT_EQ(answer.token,
            OAuth2Token::readFromSettings(application::testing::testEditionName()).accessToken());
  EXPECT_NE(answer.token, before.accessToken());
}

TEST_F(AuthenticationServiceTest, aRefreshLandingAfterLogoutIsDropped) {
  ASSERT_TRUE(m_server.setExpiresIn(10));
  ASSERT_EQ(m_session.signIn(), AuthenticationStatus::SUCCESS);
  // The server holds its answer for 500 ms and then grants the refresh. The logout below comes
  // first, so a good token arrives for a user who has left.
  ASSERT_TRUE(m_server.plan(kTokenPath, {"delay:500:200"}));
  TokenAnswer answer;
  QObject context;
  askToken(m_service, &context, answer);
  m_service.clearAllLoginData();
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.calls == 1; }, 20000));
  // The waiter still gets its one answer, an error instead of the late token.
  EXPECT_EQ(answer.status, GenericStatus::AUTHENTICATION_ERROR);
  EXPECT_EQ(refreshRequests(m_server), 1);
  // Read after the late reply was handled: the token it brought was not written to the store.
  const OAuth2Token stored = OAuth2Token::readFromSettings(application::testing::testEditionName());
  EXPECT_TRUE(stored.accessToken().isEmpty());
  EXPECT_TRUE(stored.refreshToken().isEmpty());
  EXPECT_TRUE(cloud::common::CloudSettings(application::testing::testEditionName())
                  .getUserInfo()
                  .isEmpty());
  // Signed out: the refresh goes with empty tokens and is refused.
  TokenAnswer next;
  askToken(m_service, &context, next);
  ASSERT_TRUE(QTest::qWaitFor([&] { return next.calls == 1; }, 20000));
  EXPECT_EQ(next.status, GenericStatus::AUTHENTICATION_ERROR);
  // The last token request is the one made after the logout. Its fields are read by position: 0 is
  // the grant type, 1 and 2 must be empty.
  const QJsonArray form = m_server.requests(kTokenPath).back()["form"].toArray();
  EXPECT_EQ(form[1].toArray()[1].toString(), "");
  EXPECT_EQ(form[2].toArray()[1].toString(), "");
}

TEST_F(AuthenticationServiceTest, theStoredTokenIsProtectedAndBoundToThisInstallation) {
  ASSERT_EQ(m_session.signIn(), AuthenticationStatus::SUCCESS);
  const OAuth2Token stored = OAuth2Token::readFromSettings(application::testing::testEditionName());
  ASSERT_TRUE(stored.isComplete());
  // Names the same store the product uses, only to learn its file name; the file is then read as
  // raw text.
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                     Product::defaultOrganizationName(), Product::instance()->name());
  QFile file(settings.fileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << settings.fileName().toStdString();
  const QByteArray text = file.readAll();
  for (const QString& secret : {stored.accessToken(), stored.refreshToken()}) {
    EXPECT_FALSE(text.contains(secret.toUtf8()));
    // Plain base64 is looked for as well, because merely encoding the token would hide it from the
    // first check.
    EXPECT_FALSE(text.contains(secret.toUtf8().toBase64()));
  }
  cloud::common::CloudSettings cloudSettings{application::testing::testEditionName()};
  // Decrypting gives the tokens back, so their absence from the file's text is due to encryption
  // and not to their never having been stored.
  EXPECT_EQ(EncryptionUtils::decryptFromBase64(cloudSettings.getAccessToken()),
            stored.accessToken().toUtf8());
  EXPECT_EQ(EncryptionUtils::decryptFromBase64(cloudSettings.getRefreshToken()),
            stored.refreshToken().toUtf8());
  EXPECT_EQ(cloudSettings.getTokenExpiry(), stored.expiry().toSecsSinceEpoch());

  // Another installation's key: the values read as empty, and the user
  // signs in again.
  ASSERT_TRUE(QFile::remove(protector::keyFilePath()));
  EXPECT_EQ(OAuth2Token::readFromSettings(application::testing::testEditionName()).accessToken(),
            "");
  // Built after the key is gone, so it depends on the store, as after a restart; the session's own
  // service may still hold the token in memory.
  AuthenticationService restarted(QString(), m_service.developmentSettings(),
                                  m_server.authorityFolder());
  TokenAnswer answer;
  QObject context;
  askToken(restarted, &context, answer);
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.calls == 1; }, 20000));
  EXPECT_EQ(answer.status, GenericStatus::AUTHENTICATION_ERROR);
  EXPECT_EQ(m_session.signIn(), AuthenticationStatus::SUCCESS);
}

TEST_F(AuthenticationServiceTest, offlineLoginFailsAtOnceAndKeepsTheStoredToken) {
  ASSERT_EQ(m_session.signIn(), AuthenticationStatus::SUCCESS);
  const OAuth2Token before = OAuth2Token::readFromSettings(application::testing::testEditionName());
  // signIn() also adds the user on the server, but that goes through the server's standard input
  // and does not count as a request.
  const int requests = m_server.requests().size();
  const QString refused = CloudTestServer::refusedBase();
  ASSERT_FALSE(refused.isEmpty());
  // No base at all: no cloud service in this build, which is not a network
  // failure.
  const std::pair<QString, AuthenticationStatus> cases[] = {
      {QString(), AuthenticationStatus::NO_SERVICE_CONFIGURED},
      {refused, AuthenticationStatus::NETWORK_ERROR}};
  for (const auto& [base, expected] : cases) {
    SCOPED_TRACE(base.toStdString());
    // The service is not rebuilt, so the login has to pick up the changed base from the settings.
    cloud::testing::useBase(application::testing::testEditionName(), base);
    EXPECT_EQ(m_session.signIn(), expected);
    EXPECT_EQ(OAuth2Token::readFromSettings(application::testing::testEditionName()), before);
  }
  EXPECT_EQ(m_server.requests().size(), requests);
}

// A certificate the client refuses fails the login as a TLS failure, and the
// password never leaves.
TEST(AuthenticationServiceTls, aRefusedCertificateFailsTheLoginAsSsl) {
  CloudTestServer trusted;
  CloudTestServer other;
  CloudTestServer otherHost({QStringLiteral("DNS:other.example"), false});
  CloudTestServer expired({QStringLiteral("IP:127.0.0.1"), true});
  for (const CloudTestServer* peer : {&trusted, &other, &otherHost, &expired}) {
    ASSERT_TRUE(peer->started());
  }
  const std::pair<const char*, CloudTestServer*> cases[] = {
      {"another authority", &other}, {"another host", &otherHost}, {"expired", &expired}};
  for (const auto& [name, peer] : cases) {
    SCOPED_TRACE(name);
    // Only `other` is paired with a foreign authority. The empty folder makes the session use the
    // peer's own, which leaves the host name or the expiry date as the one thing wrong.
    cloud::testing::CloudTestSession session(
        *peer, peer == &other ? trusted.authorityFolder() : QString());
    EXPECT_EQ(session.signIn(), AuthenticationStatus::SSL_ERROR);
    // The handshake failed before any request was sent, so the server has none to log.
    EXPECT_TRUE(peer->requests().isEmpty());
  }
}

// The client's verdict on each peer matches curl's with the same authority.
TEST(AuthenticationServiceTls, trustsWhatCurlTrustsWithTheSameAuthority) {
  CloudTestServer good;
  CloudTestServer other;
  CloudTestServer otherHost({QStringLiteral("DNS:other.example"), false});
  CloudTestServer expired({QStringLiteral("IP:127.0.0.1"), true});
  for (const CloudTestServer* server : {&good, &other, &otherHost, &expired}) {
    ASSERT_TRUE(server->started());
  }
  // `peer` is the server contacted, `authority` the one whose certificate is trusted; they differ
  // only in the row about another authority.
  struct Case {
    const char* name;
    const CloudTestServer* peer;
    const CloudTestServer* authority;
    GenericStatus expected;
  };
  const Case cases[] = {{"good", &good, &good, GenericStatus::SUCCESS},
                        {"another authority", &other, &good, GenericStatus::SSL_ERROR},
                        {"another host", &otherHost, &otherHost, GenericStatus::SSL_ERROR},
                        {"expired", &expired, &expired, GenericStatus::SSL_ERROR}};
  // The requests go to complete addresses, so no staging base has to be set in this store.
  common::helpers::CommonSettings development{edition::noIdentity().name};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AuthenticationService service(QString(), development, c.authority->authorityFolder());
    EXPECT_EQ(fetch(service, c.peer->webBase() + "/"), c.expected);
    // Without --fail, curl exits with 0 whatever the HTTP status, so the exit status tells whether
    // the connection and its certificate were accepted.
    const auto curl =
        quarn::testing::runProgram({"curl", "--silent", "--output", "/dev/null", "--cacert",
                                    (c.authority->authorityFolder() + "/ca.pem").toStdString(),
                                    (c.peer->webBase() + "/").toStdString()});
    ASSERT_TRUE(curl.started);
    // Only success or failure is compared; curl's particular error code is just printed when the
    // two disagree.
    EXPECT_EQ(curl.exitStatus == 0, c.expected == GenericStatus::SUCCESS) << curl.exitStatus;
  }
}

TEST(AuthenticationServiceTls, anEmptyFolderLogsOnceAndFailsEveryHandshake) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  QTemporaryDir empty;
  const LogCapture log;
  common::helpers::CommonSettings development{edition::noIdentity().name};
  // Two services on the same folder: the message must appear once for both, while each of them
  // must refuse the connection.
  AuthenticationService first(QString(), development, empty.path());
  AuthenticationService second(QString(), development, empty.path());
  EXPECT_EQ(fetch(first, server.webBase() + "/"), GenericStatus::SSL_ERROR);
  EXPECT_EQ(fetch(second, server.webBase() + "/"), GenericStatus::SSL_ERROR);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Unable to load certificates, directory empty."), 1u);
  EXPECT_TRUE(server.requests().isEmpty());
}

// Every compiled-in authority is trusted, an expired one too (the handshake
// itself refuses a chain that has expired), and loading them logs no error.
TEST(AuthenticationServiceTls, theCompiledInAuthoritiesAreAllLoadedWithoutAnError) {
  // Starts before the load, so that an error logged while loading is counted.
  const LogCapture log;
  const QSslConfiguration configuration =
      cloud::services::CertificateLoader(cloud::services::CertificateLoader::kCompiledInFolder)
          .load();
  QStringList names;
  for (const QSslCertificate& certificate : configuration.caCertificates()) {
    // A subject may hold several common names, so Qt returns a list.
    names << certificate.subjectInfo(QSslCertificate::CommonName).join(' ');
  }
  // Both lists are compared in sorted order, so the order of loading does not matter. A missing,
  // additional or repeated authority still makes them differ.
  names.sort();
  QStringList expected = {"Amazon Root CA 1", "Baltimore CyberTrust Root",
                          "DigiCert High Assurance EV Root CA", "ISRG Root X1",
                          "Starfield Services Root Certificate Authority - G2"};
  if (!QStringLiteral(QUARN_LOCAL_CLOUD_AUTHORITY).isEmpty()) {
    expected << QStringLiteral("Quarn local cloud service authority");
    // The appended name belongs before the last one, so the list has to be sorted again.
    expected.sort();
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(log.count(LogLevel::ERROR), 0u);
}

}  // namespace
