/*
 * Runs the cloud API provider against a local test server and checks both what its callbacks
 * receive and what the server saw. A test plans the server's answer for a path, calls the provider
 * and spins the Qt event loop until the callback has run. Lifetime counts as much as results: a
 * call is tied to a context object, and its callback must stay silent once that object is gone.
 * The last test needs no server and looks at type registration instead.
 */
#include "domain/cloud/services/CloudAPIProvider.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QMetaEnum>
#include <QTest>

#include <optional>

#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/QmlRegistrator.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"

namespace {

using cloud::GenericStatus;
using cloud::services::CloudAPIProvider;
using cloud::testing::CloudTestServer;
using cloud::testing::CloudTestSession;

class CloudAPIProviderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_server.started()); }

  // Asks once; waits up to `waitMs` for the answer, then half as long for
  // a second one.
  std::vector<bool> isAlive(int waitMs) {
    // Declared before `context`, so on return the context dies first and a callback dropped with
    // it cannot write to a dead vector.
    std::vector<bool> answers;
    QObject context;
    m_provider.isAlive(&context, [&](bool alive) { answers.push_back(alive); });
    // Not fatal, because gtest's fatal assertions need a function returning void. After a time-out
    // the vector comes back empty and fails the caller's comparison as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, waitMs));
    QTest::qWait(waitMs / 2);  // time for a second answer
    return answers;
  }

  // The order matters: the session is built from the server and the provider from the session, and
  // they are destroyed in reverse.
  CloudTestServer m_server;
  CloudTestSession m_session{m_server};
  CloudAPIProvider m_provider{&m_session.authentication(), m_session.identity()};
};

TEST_F(CloudAPIProviderTest, livenessAnswersOnceByWhateverComesFirst) {
  // 4 s lies between the delayed answer at 2 s and the 6 s wait. In the first case the helper
  // listens until about 2 + 3 = 5 s, past the moment when a timer left running would answer again.
  cloud::testing::setDevelopmentValue(application::testing::testEditionName(), "LivenessTimeoutMs",
                                      4000);
  struct Case {
    const char* name;
    QString answer;
    bool alive;
  };
  const Case cases[] = {{"200 after 2 s", "delay:2000:200", true},
                        {"404", "404", false},
                        {"500", "500", false},
                        {"no answer", "never", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_server.plan("/", {c.answer}));
    // Beyond the time-out, so that a late second answer would show.
    const std::vector<bool> answers = isAlive(6000);
    // Comparing whole vectors checks the value and the count together: {true, false} would fail as
    // well as {false}.
    EXPECT_EQ(answers, std::vector<bool>{c.alive});
  }
  // One request per case, so neither the 404 nor the 500 was retried.
  EXPECT_EQ(m_server.requests("/").size(), 4);
  EXPECT_FALSE(m_server.requests("/")[0]["headers"].toObject().contains("Authorization"));
}

TEST_F(CloudAPIProviderTest, offlineIsFalseAtOnce) {
  const QString refused = CloudTestServer::refusedBase();
  // An empty result would make the second round repeat the first.
  ASSERT_FALSE(refused.isEmpty());
  for (const QString& base : {QString(), refused}) {
    SCOPED_TRACE(base.toStdString());
    // The fixture has already built the provider, so the new base has to reach an existing object.
    cloud::testing::useBase(application::testing::testEditionName(), base);
    // Far below the 15 s time-out.
    EXPECT_EQ(isAlive(5000), std::vector<bool>{false});
  }
}

TEST_F(CloudAPIProviderTest, aGoneContextIsNeverCalled) {
  cloud::testing::setDevelopmentValue(application::testing::testEditionName(), "LivenessTimeoutMs",
                                      1500);
  ASSERT_TRUE(m_server.plan("/", {"delay:1000:200"}));
  // Lives outside the block, so a callback that wrongly ran late would still count into a valid
  // variable.
  int calls = 0;
  {
    QObject context;
    m_provider.isAlive(&context, [&](bool) { ++calls; });
    QTest::qWait(300);
  }
  // Covers both events that could still call back: the answer due at 1000 ms and the time-out at
  // 1500 ms.
  QTest::qWait(2500);
  EXPECT_EQ(calls, 0);
}

TEST_F(CloudAPIProviderTest, clientsAreSharedAndNeverEmpty) {
  EXPECT_TRUE(m_provider.getCommonAPI());
  EXPECT_EQ(m_provider.getCommonAPI(), m_provider.getCommonAPI());
  EXPECT_TRUE(m_provider.getThirdPartyServicesAPI());
  // The bare interface can be created and hands out empty clients, so code holding one has to
  // check before use.
  cloud::interfaces::CloudAPIProviderInterface nothing;
  EXPECT_FALSE(nothing.getCommonAPI());
  EXPECT_FALSE(nothing.getThirdPartyServicesAPI());
}

TEST_F(CloudAPIProviderTest, satelliteTokenAndQuota) {
  ASSERT_EQ(m_session.signIn(), cloud::AuthenticationStatus::SUCCESS);
  auto api = m_provider.getThirdPartyServicesAPI();
  struct Case {
    QString answer;
    GenericStatus status;
    double quota;
  };
  // Padding around the number is accepted, while a body that is no number gives JSON_ERROR. Both
  // failures report a quota of 0, so the status is what tells them from a real 0.
  const Case quotaCases[] = {{"200", GenericStatus::SUCCESS, 42.75},
                             {CloudTestServer::body(" 7 "), GenericStatus::SUCCESS, 7},
                             {CloudTestServer::body("lots"), GenericStatus::JSON_ERROR, 0},
                             {"500", GenericStatus::NETWORK_ERROR, 0}};
  for (const Case& c : quotaCases) {
    SCOPED_TRACE(c.answer.toStdString());
    ASSERT_TRUE(m_server.plan("/quotas", {c.answer}));
    QObject context;
    std::optional<std::pair<GenericStatus, double>> answer;
    api->getSentinelHubQuota(12.5, &context, [&](GenericStatus status, double quota) {
      answer = {status, quota};
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 20000));
    EXPECT_EQ(answer->first, c.status);
    EXPECT_EQ(answer->second, c.quota);
  }
  const QJsonObject sent = m_server.requests("/quotas")[0];
  EXPECT_EQ(sent["method"].toString(), "POST");
  EXPECT_EQ(sent["body"].toString(), R"({"quota":12.5})");

  struct TokenCase {
    QString answer;
    GenericStatus status;
    QString token;
  };
  // "[1]" is valid JSON but not an object, hence JSON_ERROR. In the failing rows the missing key
  // reads as an empty string.
  const TokenCase tokenCases[] = {{"200", GenericStatus::SUCCESS, "sentinel-hub-token"},
                                  {CloudTestServer::body("[1]"), GenericStatus::JSON_ERROR, ""},
                                  {"404", GenericStatus::NETWORK_ERROR, ""}};
  for (const TokenCase& c : tokenCases) {
    SCOPED_TRACE(c.answer.toStdString());
    ASSERT_TRUE(m_server.plan("/tokens", {c.answer}));
    QObject context;
    std::optional<std::pair<GenericStatus, QJsonObject>> answer;
    api->getSentinelHubToken(&context, [&](GenericStatus status, const QJsonObject& o) {
      answer = {status, o};
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 20000));
    EXPECT_EQ(answer->first, c.status);
    EXPECT_EQ(answer->second["access_token"].toString(), c.token);
  }
}

TEST_F(CloudAPIProviderTest, aGoneContextAbortsTheSatelliteCall) {
  ASSERT_EQ(m_session.signIn(), cloud::AuthenticationStatus::SUCCESS);
  ASSERT_TRUE(m_server.plan("/tokens", {"never"}));
  int calls = 0;
  // Held outside the block, so the handle and its finish signal outlast the context.
  std::shared_ptr<cloud::entities::CloudReplyHandle> handle;
  std::optional<GenericStatus> finished;
  {
    QObject context;
    handle = m_provider.getThirdPartyServicesAPI()->getSentinelHubToken(
        &context, [&](GenericStatus, const QJsonObject&) { ++calls; });
    QObject::connect(handle.get(), &cloud::entities::CloudReplyHandle::currentRequestFinished,
                     [&](GenericStatus status) { finished = status; });
    // Waits until the server has the request, so the context's end hits a call in flight and not
    // one still to be sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_server.requests("/tokens").isEmpty(); }, 20000));
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.has_value(); }, 5000));
  EXPECT_EQ(finished, GenericStatus::CANCELED);
  EXPECT_EQ(calls, 0);
}

TEST(CloudQmlRegistrator, registersTheTypesUnderTheirSignalNamesTwiceHarmlessly) {
  cloud::QmlRegistrator registrator;
  registrator.registerTypes();
  // The id is kept across the second registration, which must neither fail nor assign a new one.
  const int status = QMetaType::type("cloud::GenericStatus");
  registrator.registerTypes();
  EXPECT_NE(status, QMetaType::UnknownType);
  EXPECT_EQ(QMetaType::type("cloud::GenericStatus"), status);
  // Qt finds the types of queued signal arguments by name, so each spelling, partly qualified or
  // not, must be registered as written.
  for (const char* name : {"cloud::AuthenticationStatus", "entities::LatestVersionInfo",
                           "entities::OAuth2Token", "cloud::entities::UserInfo"}) {
    EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
  }
  const QMetaEnum generic = QMetaEnum::fromType<cloud::GenericStatus>();
  EXPECT_STREQ(generic.valueToKey(static_cast<int>(GenericStatus::NETWORK_ERROR)), "NETWORK_ERROR");
  // Pins the numeric values: inserting an enumerator ahead of these would shift them and fail
  // here.
  EXPECT_EQ(generic.keyToValue("CANCELED"), 5);
  const QMetaEnum login = QMetaEnum::fromType<cloud::AuthenticationStatus>();
  EXPECT_EQ(login.keyToValue("INVALID_CREDENTIALS"), 3);
  EXPECT_TRUE(generic.isScoped());
}

}  // namespace
