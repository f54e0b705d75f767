/*
 * Runs CommonAPI against a local CloudTestServer and checks two sides of each call: the status its
 * callback gets and the requests the server recorded. Most tests start a server, sign in through a
 * CloudTestSession and then build the API on the session's authentication. The helpers send and
 * retrieveUser make the asynchronous calls blocking by running the event loop until a status is
 * set. Answers are scripted per path, before the request they are meant for. The server keeps its
 * requests for the length of a test, so several checks compare with a count taken earlier.
 */
#include "domain/cloud/CommonAPI.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTest>

#include <optional>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/entities/OAuth2Token.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"

namespace {

using cloud::GenericStatus;
using cloud::api::CommonAPI;
using cloud::entities::LatestVersionInfo;
using cloud::entities::UserInfo;
using cloud::testing::CloudTestServer;
using cloud::testing::CloudTestSession;

// Answers are planned and requests looked up by these paths, so they must equal the ones UrlHelper
// builds; with a different path the planned answer would never be used and the recorded list would
// stay empty.
const QString kPath = QStringLiteral("/logging_proxy/api/v3/mp-bulk/");
const QString kUserPath = QStringLiteral("/user_account/api/v3/users/current/");
const QString kEmailOfResend = QStringLiteral("pilot+1@example.com");

// The posted body is parsed and compared with this array as a whole, so the order of the records
// counts as well as their content.
const QJsonArray kEvents =
    QJsonDocument::fromJson(R"([{"event_name":"a"},{"event_name":"b"}])").array();

// Sends the two-record array and waits for the outcome; the number of
// callbacks lands in `calls`.
std::optional<GenericStatus> send(CommonAPI& api, int* calls = nullptr) {
  std::optional<GenericStatus> status;
  int count = 0;
  // Declared after status and count, which the callback captures by reference, so it is destroyed
  // before them. A context that is gone drops its callback, and an answer coming after a timed-out
  // wait cannot write to dead locals.
  QObject context;
  api.sendMixpanelEvents(kEvents, &context, [&](GenericStatus s) {
    status = s;
    ++count;
  });
  // The ASSERT macros work only in functions returning void. A timeout is therefore recorded here,
  // and the caller gets an empty optional, which equals no status and fails its comparison too.
  EXPECT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 40000));
  QTest::qWait(50);  // a second call would come now
  if (calls != nullptr) *calls = count;
  return status;
}

// Outcome of one retrieving call. The status stays empty until the callback has run, which keeps a
// timeout apart from a real error, and calls reveals a callback that came twice.
template <typename Record>
struct Answer {
  std::optional<GenericStatus> status;
  Record record;
  int calls = 0;
};

// Blocks like send, but also keeps the record handed over. The wait after the status leaves 50 ms
// in which a repeated callback would still be counted before the answer is returned.
Answer<UserInfo> retrieveUser(CommonAPI& api) {
  Answer<UserInfo> answer;
  QObject context;
  api.retrieveUserInfo(&context, [&](GenericStatus status, const UserInfo& record) {
    answer.status = status;
    answer.record = record;
    ++answer.calls;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return answer.status.has_value(); }, 20000));
  QTest::qWait(50);
  return answer;
}

TEST(CommonAPITest, withoutAnHttpsBaseNothingLeavesTheMachine) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  CloudTestSession session(server);
  ASSERT_EQ(session.signIn(), cloud::AuthenticationStatus::SUCCESS);
  // Signing in makes requests of its own, so the baseline is taken after it and the last
  // comparison covers only what CommonAPI sent.
  const int signInRequests = server.requests().size();
  const QString bases[] = {QString(), "http://127.0.0.1:" + server.webBase().section(':', 2),
                           QStringLiteral("ftp://127.0.0.1"), QStringLiteral("https://")};
  CommonAPI api(&session.authentication(), session.identity());
  for (const QString& base : bases) {
    SCOPED_TRACE(base.toStdString());
    // The API object is older than this base, so the base takes effect only because it is read
    // again for each request. A base remembered at construction would reach the server and end in
    // success.
    cloud::testing::useBase(application::testing::testEditionName(), base);
    int calls = 0;
    EXPECT_EQ(send(api, &calls), GenericStatus::NETWORK_ERROR);
    EXPECT_EQ(calls, 1);
  }
  EXPECT_EQ(server.requests().size(), signInRequests);
}

TEST(CommonAPITest, postsTheArrayWithTheBearerTokenAndMapsTheAnswer) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  CloudTestSession session(server);
  ASSERT_EQ(session.signIn(), cloud::AuthenticationStatus::SUCCESS);
  // The sign-in has stored its token in the settings; this is the value that the Authorization
  // header must carry below.
  const QString token =
      cloud::entities::OAuth2Token::readFromSettings(application::testing::testEditionName())
          .accessToken();
  struct Case {
    QStringList answers;  // one per request that reaches the server
    GenericStatus expected;
  };
  // HTTP error statuses and broken connections are network errors alike.
  const Case cases[] = {
      {{"200"}, GenericStatus::SUCCESS},       {{"204"}, GenericStatus::SUCCESS},
      {{"500"}, GenericStatus::NETWORK_ERROR}, {{"401"}, GenericStatus::NETWORK_ERROR},
      {{"403"}, GenericStatus::NETWORK_ERROR}, {{"drop"}, GenericStatus::NETWORK_ERROR}};
  CommonAPI api(&session.authentication(), session.identity());
  // Stays active over the whole loop, failures included, so that the search at the end covers the
  // detailed lines of every case: the bearer token must appear in none of them.
  const quarn::testing::LogCapture log(quarn::log::LogLevel::VERBOSE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.join(' ').toStdString());
    ASSERT_TRUE(server.plan(kPath, c.answers));
    const int before = server.requests(kPath).size();
    int calls = 0;
    EXPECT_EQ(send(api, &calls), c.expected);
    EXPECT_EQ(calls, 1);
    const QVector<QJsonObject> requests = server.requests(kPath);
    // Earlier cases have left requests on the same path, so only the growth counts. With one
    // planned answer there must be exactly one new request, which also rules out a silent retry
    // after "500" or "drop". As an ASSERT it guards the back() that follows.
    ASSERT_EQ(requests.size(), before + c.answers.size());
    const QJsonObject request = requests.back();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["headers"]["Authorization"].toString(), "Bearer " + token);
    EXPECT_EQ(request["headers"]["Content-Type"].toString(), "application/json");
    EXPECT_EQ(QJsonDocument::fromJson(request["body"].toString().toUtf8()).array(), kEvents);
  }
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(token.toStdString()), std::string::npos) << line.text;
  }
}

TEST(CommonAPITest, trustsOnlyTheAuthoritiesGiven) {
  CloudTestServer server;
  CloudTestServer other;
  ASSERT_TRUE(server.started() && other.started());
  QTemporaryDir empty;
  struct Case {
    const char* name;
    QString folder;
  };
  // The first folder holds no authority at all, the second the one of a different server. Neither
  // can vouch for the certificate of the server under test.
  const Case cases[] = {{"none", empty.path()}, {"another", other.authorityFolder()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloudTestSession session(server, c.folder);
    // Even the token request fails its handshake.
    EXPECT_EQ(session.signIn(), cloud::AuthenticationStatus::SSL_ERROR);
    CommonAPI api(&session.authentication(), session.identity());
    // The failed sign-in left no token. One with all three fields and an hour to live is put in
    // place, so that the send gets as far as its own handshake and does not end early for want of
    // a token.
    session.authentication().updateToken(
        cloud::entities::OAuth2Token(QJsonObject{{"access_token", "eyJhbGciOiJIUzI1NiJ9.e30.x"},
                                                 {"refresh_token", "r"},
                                                 {"expires_in", 3600}}));
    EXPECT_EQ(send(api), GenericStatus::SSL_ERROR);
  }
  // A handshake that fails comes before any HTTP data, so the server has no request to record,
  // neither for the token nor for the events.
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST(CommonAPITest, aCancelledRequestEndsCancelledOnce) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  CloudTestSession session(server);
  ASSERT_EQ(session.signIn(), cloud::AuthenticationStatus::SUCCESS);
  // The delay keeps the request open long enough to be cancelled before its answer arrives.
  ASSERT_TRUE(server.setDefault(kPath, "delay:2000:200"));
  CommonAPI api(&session.authentication(), session.identity());
  QObject context;
  std::optional<GenericStatus> status;
  int calls = 0;
  auto handle = api.sendMixpanelEvents(kEvents, &context, [&](GenericStatus s) {
    status = s;
    ++calls;
  });
  // Cancelling waits until the server has seen the request. What is cancelled is then surely a
  // request under way, not one that still waits to be sent.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests(kPath).isEmpty(); }, 10000));
  handle->cancel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 10000));
  QTest::qWait(50);
  EXPECT_EQ(status, GenericStatus::CANCELED);
  EXPECT_EQ(calls, 1);
  handle->cancel();  // after the end: nothing
  QTest::qWait(20);
  EXPECT_EQ(calls, 1);
}

TEST(CommonAPITest, userRepliesThatAreNoObjectAreJsonErrors) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  CloudTestSession session(server);
  ASSERT_EQ(session.signIn(), cloud::AuthenticationStatus::SUCCESS);
  CommonAPI api(&session.authentication(), session.identity());
  struct Case {
    QString answer;
    GenericStatus expected;
    bool complete;
    // Number of lines at ERROR level for the reply as a whole, so a failure must be logged once
    // and not again by each layer it passes through.
    unsigned errorLines;
  };
  // An empty body and an empty object both succeed with an incomplete record. "[1,2]" is valid
  // JSON but no object, so it gives JSON_ERROR without a logged line, while the object lacking its
  // closing brace fails in the parser and logs one.
  const Case cases[] = {
      {"200", GenericStatus::SUCCESS, true, 0},
      {CloudTestServer::body("{}"), GenericStatus::SUCCESS, false, 0},
      {CloudTestServer::body(""), GenericStatus::SUCCESS, false, 0},
      {CloudTestServer::body("not json"), GenericStatus::JSON_ERROR, false, 1},
      {CloudTestServer::body(R"({"uuid":"a", "id": 7)"), GenericStatus::JSON_ERROR, false, 1},
      {CloudTestServer::body("[1,2]"), GenericStatus::JSON_ERROR, false, 0},
      {"garbage:5000000", GenericStatus::JSON_ERROR, false, 1},
      {"404", GenericStatus::NETWORK_ERROR, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.left(60).toStdString());
    ASSERT_TRUE(server.plan(kUserPath, {c.answer}));
    // Created anew for each case, so the lines counted below belong to this reply alone.
    const quarn::testing::LogCapture log;
    const Answer<UserInfo> answer = retrieveUser(api);
    EXPECT_EQ(answer.status, c.expected);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.record.isComplete(), c.complete);
    if (c.complete) {
      EXPECT_EQ(answer.record.id(), 7);
    }
    EXPECT_EQ(log.count(quarn::log::LogLevel::ERROR), c.errorLines);
  }
  // The held token is untouched by what the account service answered.
  EXPECT_EQ(retrieveUser(api).status, GenericStatus::SUCCESS);
}

TEST(CommonAPITest, latestVersionAndConfirmationEmailRequests) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  CloudTestSession session(server);
  ASSERT_EQ(session.signIn(), cloud::AuthenticationStatus::SUCCESS);
  // The two values differ on purpose of the check: productCode must show up in the path of the
  // version request, and signUpFlow as "flow" in the body of the e-mail request.
  edition::Identity identity;
  identity.productCode = QStringLiteral("harbour-desktop");
  identity.signUpFlow = QStringLiteral("harbour");
  CommonAPI api(&session.authentication(), identity);
  QObject context;
  std::optional<GenericStatus> versionStatus;
  LatestVersionInfo version;
  api.retrieveLatestVersionInfo(&context, [&](GenericStatus status, const LatestVersionInfo& v) {
    versionStatus = status;
    version = v;
  });
  std::optional<GenericStatus> emailStatus;
  api.resendConfirmationEmail(
      "pilot+1@example.com",
      cloud::entities::OAuth2Token::readFromSettings(application::testing::testEditionName())
          .accessToken(),
      &context, [&](GenericStatus status) { emailStatus = status; });
  // Both requests run at the same time under one context. The condition tests whether each
  // optional holds a value, not which one, so an error status ends the wait too and is caught by
  // the comparisons below.
  ASSERT_TRUE(QTest::qWaitFor([&] { return versionStatus && emailStatus; }, 20000));
  EXPECT_EQ(versionStatus, GenericStatus::SUCCESS);
  EXPECT_EQ(version.version(), "2.4.1");
  EXPECT_EQ(version.releaseDate(), QDateTime(QDate(2026, 11, 2), QTime(8, 0), Qt::UTC));
  EXPECT_EQ(emailStatus, GenericStatus::SUCCESS);
  EXPECT_EQ(
      server.requests("/rest/license_manager/v4/product_release/harbour-desktop/latest/").size(),
      1);
  const auto email = server.requests("/user_account/api/v3/resend-verification-email/");
  ASSERT_EQ(email.size(), 1);
  // Compared as text: the plus sign must travel unescaped, and QJsonObject writes its keys in
  // sorted order, "email" before "flow".
  EXPECT_EQ(email[0]["body"].toString(), R"({"email":"pilot+1@example.com","flow":"harbour"})");
}

// The confirmation e-mail is asked for after the sign-in was forgotten: it
// goes with the caller's token alone, and without one not at all.
TEST(CommonAPITest, theConfirmationEmailGoesWithTheCallersTokenOnly) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  CloudTestSession session(server);
  ASSERT_EQ(session.signIn(), cloud::AuthenticationStatus::SUCCESS);
  // Read before clearAllLoginData, while the token of the sign-in is still stored.
  const QString kept =
      cloud::entities::OAuth2Token::readFromSettings(application::testing::testEditionName())
          .accessToken();
  session.authentication().clearAllLoginData();
  // The sign-in's own token request is part of this count, so an unchanged number at the end means
  // that no further token was requested.
  const int tokenRequests = server.requests("/oauth2/token/").size();
  const QString path = QStringLiteral("/user_account/api/v3/resend-verification-email/");
  struct Case {
    QString token;
    GenericStatus expected;
    int sent;
  };
  const Case cases[] = {{kept, GenericStatus::SUCCESS, 1},
                        {QString(), GenericStatus::AUTHENTICATION_ERROR, 0}};
  CommonAPI api(&session.authentication(), session.identity());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    const int before = server.requests(path).size();
    QObject context;
    std::optional<GenericStatus> status;
    api.resendConfirmationEmail(kEmailOfResend, c.token, &context,
                                [&](GenericStatus s) { status = s; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 20000));
    EXPECT_EQ(status, c.expected);
    const auto sent = server.requests(path);
    ASSERT_EQ(sent.size() - before, c.sent);
    if (c.sent > 0) {
      EXPECT_EQ(sent.back()["headers"]["Authorization"].toString(), "Bearer " + kept);
    }
  }
  // The signed-out provider was never asked for a token of its own.
  EXPECT_EQ(server.requests("/oauth2/token/").size(), tokenRequests);
}

TEST(CommonAPITest, aSignedOutUserGetsAuthenticationErrorAndNothingIsAsked) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  CloudTestSession session(server);
  session.authentication().clearAllLoginData();
  CommonAPI api(&session.authentication(), session.identity());
  const Answer<UserInfo> answer = retrieveUser(api);
  EXPECT_EQ(answer.status, GenericStatus::AUTHENTICATION_ERROR);
  EXPECT_TRUE(server.requests(kUserPath).isEmpty());
  EXPECT_EQ(server.requests("/oauth2/token/").size(), 1);
}

TEST(CommonAPITest, aGoneContextDropsTheCallbackButNotTheRequest) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  CloudTestSession session(server);
  ASSERT_EQ(session.signIn(), cloud::AuthenticationStatus::SUCCESS);
  ASSERT_TRUE(server.plan(kUserPath, {"delay:500:200"}));
  CommonAPI api(&session.authentication(), session.identity());
  int calls = 0;
  std::shared_ptr<cloud::entities::CloudReplyHandle> handle;
  {
    // Only the context dies with this block. The counter and the handle live outside it, so a
    // callback that came in spite of the missing context would still be counted correctly.
    QObject context;
    handle = api.retrieveUserInfo(&context, [&](GenericStatus, const UserInfo&) { ++calls; });
  }
  // No callback will announce the end, so the handle is polled instead. Its status code turning
  // 200 shows that the request ran to completion after its context was gone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return handle->getStatusCode() == 200; }, 20000));
  EXPECT_EQ(calls, 0);
}

}  // namespace
