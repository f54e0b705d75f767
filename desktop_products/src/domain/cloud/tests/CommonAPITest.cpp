#include "domain/cloud/CommonAPI.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTest>

#include <optional>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/common/utils/EncryptionUtils.h"

namespace {

using cloud::GenericStatus;
using cloud::api::CommonAPI;
using cloud::testing::CloudTestServer;

const QString kPath = QStringLiteral("/logging_proxy/api/v3/mp-bulk/");
const QByteArray kToken = "secret-access-token-4711";

class CommonAPITest : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplicationSettings::instance()->setAccessToken(EncryptionUtils::encryptToBase64(kToken));
  }

  // Sends a two-record array and waits for the outcome; the number of
  // callbacks lands in `calls`.
  std::optional<GenericStatus> send(CommonAPI& api, int* calls = nullptr) {
    std::optional<GenericStatus> status;
    int count = 0;
    QObject context;
    api.sendMixpanelEvents(kEvents, &context, [&](GenericStatus s) {
      status = s;
      ++count;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 20000));
    QTest::qWait(50);  // a second call would come now
    if (calls != nullptr) *calls = count;
    return status;
  }

  const QJsonArray kEvents =
      QJsonDocument::fromJson(R"([{"event_name":"a"},{"event_name":"b"}])").array();
};

TEST_F(CommonAPITest, withoutAnHttpsBaseNothingLeavesTheMachine) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  const QString bases[] = {QString(), "http://127.0.0.1:" + server.webBase().section(':', 2),
                           QStringLiteral("ftp://127.0.0.1"), QStringLiteral("https://")};
  for (const QString& base : bases) {
    SCOPED_TRACE(base.toStdString());
    CommonAPI api(base, server.authorities());
    int calls = 0;
    EXPECT_EQ(send(api, &calls), GenericStatus::NETWORK_ERROR);
    EXPECT_EQ(calls, 1);
  }
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CommonAPITest, postsTheArrayWithTheBearerTokenAndMapsTheAnswer) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  struct Case {
    QStringList answers;  // one per request that reaches the server
    GenericStatus expected;
  };
  const Case cases[] = {{{"200"}, GenericStatus::SUCCESS},
                        {{"204"}, GenericStatus::SUCCESS},
                        {{"500"}, GenericStatus::OTHER_ERROR},
                        {{"401"}, GenericStatus::AUTHENTICATION_ERROR},
                        {{"403"}, GenericStatus::AUTHENTICATION_ERROR},
                        {{"drop"}, GenericStatus::NETWORK_ERROR},
                        {{"delay:3000:200"}, GenericStatus::NETWORK_ERROR}};
  CommonAPI api(server.webBase(), server.authorities(), 1000);
  const quarn::testing::LogCapture log(quarn::log::LogLevel::VERBOSE);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.join(' ').toStdString());
    ASSERT_TRUE(server.plan(kPath, c.answers));
    int calls = 0;
    EXPECT_EQ(send(api, &calls), c.expected);
    EXPECT_EQ(calls, 1);
    const QVector<QJsonObject> requests = server.requests();
    n += c.answers.size();
    ASSERT_EQ(requests.size(), n);
    const QJsonObject request = requests.back();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["path"].toString(), kPath);
    EXPECT_EQ(request["headers"]["Authorization"].toString(), "Bearer " + kToken);
    EXPECT_EQ(request["headers"]["Content-Type"].toString(), "application/json");
    EXPECT_EQ(QJsonDocument::fromJson(request["body"].toString().toUtf8()).array(), kEvents);
  }
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(kToken.toStdString()), std::string::npos) << line.text;
  }
}

TEST_F(CommonAPITest, trustsOnlyTheAuthoritiesGiven) {
  CloudTestServer server;
  CloudTestServer other;
  ASSERT_TRUE(server.started() && other.started());
  CommonAPI none(server.webBase(), {});
  EXPECT_EQ(send(none), GenericStatus::SSL_ERROR);
  CommonAPI wrong(server.webBase(), other.authorities());
  EXPECT_EQ(send(wrong), GenericStatus::SSL_ERROR);
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CommonAPITest, aCancelledRequestEndsCancelledOnce) {
  CloudTestServer server;
  ASSERT_TRUE(server.started());
  ASSERT_TRUE(server.setDefault(kPath, "delay:2000:200"));
  CommonAPI api(server.webBase(), server.authorities());
  QObject context;
  std::optional<GenericStatus> status;
  int calls = 0;
  auto handle = api.sendMixpanelEvents(kEvents, &context, [&](GenericStatus s) {
    status = s;
    ++calls;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, 10000));
  handle->cancel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 10000));
  QTest::qWait(50);
  EXPECT_EQ(status, GenericStatus::CANCELED);
  EXPECT_EQ(calls, 1);
  handle->cancel();  // after the end: nothing
  QTest::qWait(20);
  EXPECT_EQ(calls, 1);
}

}  // namespace
