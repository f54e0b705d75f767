/*
 * Runs ShareToCloudAPI against a test server with a signed-in session. A test plans the server's
 * answers for a path, makes a call, runs the event loop until the callback has come, and then
 * compares the status, the record and the request that the server noted. The API object borrows
 * the session's authentication, so the server, the session and the API are set up in that order
 * and taken down in reverse.
 */
#include "domain/cloud/api/ShareToCloudAPI.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <optional>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"

namespace {

using cloud::ShareToCloudStatus;
using cloud::api::ShareToCloudAPI;
using cloud::entities::ShareableProjectData;
using cloud::testing::CloudTestServer;
using cloud::testing::CloudTestSession;

const QString kShareables = QStringLiteral("/api/v2/shareables/");

// A complete answer to a create request, but without a status, which withStatus adds. The number
// 57 stands in the id, the cloud id and the three keys, which matters where a test replaces it.
const QByteArray kCreated = R"({"id": 57, "cloud_id": "c-57", "name": "Dunes",
  "desktop_id": "p-1", "layer_ortho_post_url": "o-url",
  "multipart_credentials": {"aws_access_key_id": "AK", "aws_secret_access_key": "SK",
    "aws_session_token": "ST", "aws_region": "us-east-1", "bucket": "quarn-test",
    "keys": {"ortho": "57/ortho.tif", "dsm": "57/dsm.tif", "ndvi": "57/ndvi.tif"}}})";

// A null status leaves the member out of the answer altogether, which is a different case from an
// empty text.
QByteArray withStatus(const QByteArray& body, const char* status) {
  QJsonObject object = QJsonDocument::fromJson(body).object();
  if (status != nullptr) object.insert(QStringLiteral("status"), QString::fromLatin1(status));
  return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The status stays empty until the callback runs, so a missing answer cannot be mistaken for
// FAILED. The count shows a callback that runs more than once.
struct ProjectAnswer {
  std::optional<ShareToCloudStatus> status;
  ShareableProjectData record;
  int calls = 0;
};

class ShareToCloudAPITest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes the test body be skipped, but TearDown still runs, possibly with no
  // API object made.
  void SetUp() override {
    ASSERT_TRUE(m_server.started());
    m_session.emplace(m_server);
    // Directs the share requests to the test server instead of the configured address.
    cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                        QStringLiteral("ShareBase"), m_server.webBase());
    ASSERT_EQ(m_session->signIn(), cloud::AuthenticationStatus::SUCCESS);
    m_api = std::make_unique<ShareToCloudAPI>(&m_session->authentication());
  }
  void TearDown() override {
    // The API goes first, because it holds a pointer to the authentication inside m_session.
    m_api.reset();
    cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                        QStringLiteral("ShareBase"), QVariant());
  }

  // The id 57 is the one in the finalize and cancel paths that the tests plan.
  static ShareableProjectData project() {
    ShareableProjectData data;
    data.name = QStringLiteral("Dunes");
    data.desktopId = QStringLiteral("p-1");
    data.id = 57;
    return data;
  }

  // Makes one call and blocks until it is answered. The call receives the context and a callback
  // that writes into the local answer. The context is declared after the answer and so is
  // destroyed before it, which keeps a late callback from writing to a dead object.
  template <typename Call>
  ProjectAnswer waitFor(Call call) {
    ProjectAnswer answer;
    QObject context;
    call(&context, [&](ShareToCloudStatus status, ShareableProjectData record) {
      answer.status = status;
      answer.record = record;
      ++answer.calls;
    });
    // EXPECT is used because ASSERT cannot leave a function that returns a value. After a timeout
    // the status is still empty, and the caller's comparison fails as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.status.has_value(); }, 20000));
    // Runs the event loop a little longer, so that a second callback would be counted.
    QTest::qWait(50);
    return answer;
  }
  ProjectAnswer create(const ShareableProjectData& data = project()) {
    return waitFor([&](QObject* context, ShareToCloudAPI::ProjectCallback callback) {
      m_api->createProject(data, QStringLiteral("Harbour Maps"), context, std::move(callback));
    });
  }
  ProjectAnswer finalize(const ShareableProjectData& data) {
    return waitFor([&](QObject* context, ShareToCloudAPI::ProjectCallback callback) {
      m_api->finalizeProject(data, context, std::move(callback));
    });
  }
  // Does the same as waitFor for the callback that carries a list. The context is again declared
  // last, so that it ends before the variables the callback writes to.
  std::pair<std::optional<ShareToCloudStatus>, QVector<ShareableProjectData>> history(
      const QString& desktopId) {
    std::optional<ShareToCloudStatus> status;
    QVector<ShareableProjectData> list;
    QObject context;
    m_api->retrieveSharedProjects(
        desktopId, &context, [&](ShareToCloudStatus s, const QVector<ShareableProjectData>& l) {
          status = s;
          list = l;
        });
    EXPECT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 20000));
    return {status, list};
  }

  // Members are destroyed from the last to the first, so the session never outlives the server it
  // was made with.
  CloudTestServer m_server;
  std::optional<CloudTestSession> m_session;
  std::unique_ptr<ShareToCloudAPI> m_api;
};

TEST_F(ShareToCloudAPITest, CreateSendsTheProjectAndMapsTheAnswer) {
  // The record is handed over whenever the answer is well formed, even with a status of Failed. It
  // is empty where the API itself refuses the answer or gets none it can use.
  const struct {
    QString answer;
    ShareToCloudStatus status;
    bool recordKept;
  } cases[] = {
      {CloudTestServer::body(withStatus(kCreated, "In progress")), ShareToCloudStatus::IN_PROGRESS,
       true},
      {CloudTestServer::body(withStatus(kCreated, "Processed")), ShareToCloudStatus::SUCCESS, true},
      {CloudTestServer::body(withStatus(kCreated, nullptr)), ShareToCloudStatus::SUCCESS, true},
      {CloudTestServer::body(withStatus(kCreated, "Failed")), ShareToCloudStatus::FAILED, true},
      {CloudTestServer::body(withStatus(kCreated, "400: Cloud allowance usage exceeded")),
       ShareToCloudStatus::ALLOWANCE_EXCEEDED, true},
      // Answers that go on without saying where the files go are refused.
      {CloudTestServer::body(R"({"id": 57})"), ShareToCloudStatus::FAILED, false},
      {CloudTestServer::body(withStatus(kCreated, nullptr).replace("57", "0")),
       ShareToCloudStatus::FAILED, false},
      {QStringLiteral("garbage:40"), ShareToCloudStatus::FAILED, false},
      {QStringLiteral("500"), ShareToCloudStatus::FAILED, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.toStdString());
    m_server.plan(kShareables, {c.answer});
    ShareableProjectData data = project();
    data.coordinateSystem = QStringLiteral("PROJCS[\"x\"]");
    const ProjectAnswer answer = create(data);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.record.id, c.recordKept ? 57 : 0);
    EXPECT_EQ(answer.record.multipartCredentials.orthoKey,
              c.recordKept ? QStringLiteral("57/ortho.tif") : QString());
  }
  // The server keeps the requests of all passes, so the last one belongs to the last case.
  const QJsonObject request = m_server.requests(kShareables).last();
  EXPECT_EQ(request["method"].toString(), QStringLiteral("POST"));
  EXPECT_TRUE(request["headers"].toObject()["Authorization"].toString().startsWith("Bearer "));
  const QJsonObject body = QJsonDocument::fromJson(request["body"].toString().toUtf8()).object();
  // QJsonObject gives its keys in alphabetical order. The project's id is set but is not sent,
  // since the service assigns it.
  EXPECT_EQ(body.keys(), (QStringList{"coordinate_system", "desktop_id", "name", "product_name"}));
  EXPECT_EQ(body["desktop_id"].toString(), QStringLiteral("p-1"));
  EXPECT_EQ(body["coordinate_system"].toString(), QStringLiteral("PROJCS[\"x\"]"));
  EXPECT_EQ(body["product_name"].toString(), QStringLiteral("Harbour Maps"));
}

TEST_F(ShareToCloudAPITest, FinalizeSendsOnlyTheSharedLayers) {
  const QString path = QStringLiteral("/api/v2/shareables/57/finalize/");
  // The answer carries no credentials. Finalize accepts that, while create would turn it into
  // FAILED.
  m_server.plan(path, {CloudTestServer::body(R"({"id": 57, "status": "In progress",
    "links": {"private_link": "p", "readable_link": "r", "writable_link": "w"}})")});
  ShareableProjectData data = project();
  data.orthoLayerUuid = QStringLiteral("u-o");
  data.orthoLayerName = QStringLiteral("Ortho");
  const ProjectAnswer answer = finalize(data);
  EXPECT_EQ(answer.status, ShareToCloudStatus::IN_PROGRESS);
  EXPECT_EQ(answer.record.editableLink, QStringLiteral("w"));
  ASSERT_EQ(m_server.requests(path).size(), 1);
  const QJsonObject request = m_server.requests(path).first();
  EXPECT_EQ(request["method"].toString(), QStringLiteral("PUT"));
  const QJsonObject body = QJsonDocument::fromJson(request["body"].toString().toUtf8()).object();
  // Only the ortho layer was filled in, so no dsm or index member may appear, not even an empty
  // one.
  EXPECT_EQ(body.keys(),
            (QStringList{"desktop_id", "layer_name_ortho", "layer_uuid_ortho", "name"}));

  data.dsmLayerUuid = QStringLiteral("u-d");
  data.dsmLayerName = QStringLiteral("DSM");
  // The annotations are held as JSON text but must be sent as a nested object. Sent as a string,
  // toObject() below would give an empty object and the type would not match.
  data.annotations = R"({"type": "FeatureCollection", "features": []})";
  // Only the request matters here, so the answer to this second call is not looked at.
  finalize(data);
  const QJsonObject second =
      QJsonDocument::fromJson(m_server.requests(path).last()["body"].toString().toUtf8()).object();
  EXPECT_EQ(second["layer_name_dsm"].toString(), QStringLiteral("DSM"));
  EXPECT_EQ(second["annotations"].toObject()["type"].toString(),
            QStringLiteral("FeatureCollection"));
}

TEST_F(ShareToCloudAPITest, CancelPostsToTheShareablesCancelPath) {
  const QString path = QStringLiteral("/api/v2/shareables/57/cancel/");
  // An answer with nothing but a status is enough for a cancel, whose callback takes no record.
  m_server.plan(path, {CloudTestServer::body(R"({"status": "Canceled"})")});
  std::optional<ShareToCloudStatus> status;
  QObject context;
  m_api->cancelProject(project(), &context, [&](ShareToCloudStatus s) { status = s; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 20000));
  EXPECT_EQ(status, ShareToCloudStatus::CANCELED);
  ASSERT_EQ(m_server.requests(path).size(), 1);
  EXPECT_EQ(m_server.requests(path).first()["method"].toString(), QStringLiteral("POST"));
}

TEST_F(ShareToCloudAPITest, HistoryIsAListInAnswerOrder) {
  // The query is part of the path that the server matches, and the space in "In progress" arrives
  // as %20.
  const QString path =
      QStringLiteral("/api/v2/shareables/?desktop_id=p-1&status=Processed&status=In%20progress");
  // The four answers are used up in order, one for each call of history below.
  m_server.plan(path, {CloudTestServer::body(R"([{"id": 3}, {"id": 12}, "odd", {"id": 7}])"),
                       CloudTestServer::body("[]"), CloudTestServer::body(R"({"id": 3})"),
                       QStringLiteral("500")});
  auto [status, list] = history(QStringLiteral("p-1"));
  EXPECT_EQ(status, ShareToCloudStatus::SUCCESS);
  // The text "odd" is not dropped but becomes an empty record with id 0 at index 2, so the entries
  // after it keep their places.
  ASSERT_EQ(list.size(), 4);
  EXPECT_EQ(list[1].id, 12);
  EXPECT_EQ(list[2].id, 0);
  std::tie(status, list) = history(QStringLiteral("p-1"));
  EXPECT_EQ(status, ShareToCloudStatus::SUCCESS);
  EXPECT_TRUE(list.isEmpty());
  // Not a list: refused, so that a history view keeps what it shows.
  std::tie(status, list) = history(QStringLiteral("p-1"));
  EXPECT_EQ(status, ShareToCloudStatus::FAILED);
  std::tie(status, list) = history(QStringLiteral("p-1"));
  EXPECT_EQ(status, ShareToCloudStatus::FAILED);
  EXPECT_EQ(m_server.requests(path).size(), 4);
}

TEST_F(ShareToCloudAPITest, CancelledCallsAnswerCanceled) {
  // The delay keeps the request open while the test waits 200 ms and then cancels.
  m_server.plan(kShareables, {QStringLiteral("delay:3000:200")});
  ProjectAnswer answer;
  QObject context;
  auto handle = m_api->createProject(project(), QString(), &context,
                                     [&](ShareToCloudStatus status, ShareableProjectData record) {
                                       answer.status = status;
                                       answer.record = record;
                                       ++answer.calls;
                                     });
  QTest::qWait(200);
  handle->cancel();
  // A cancelled call still answers: the callback runs with CANCELED and an empty record, so a
  // caller waiting for it is not left hanging.
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.status.has_value(); }, 20000));
  EXPECT_EQ(answer.status, ShareToCloudStatus::CANCELED);
  EXPECT_EQ(answer.record.id, 0);
}

TEST_F(ShareToCloudAPITest, NoCallbackOnceTheContextIsGone) {
  m_server.plan(kShareables, {QStringLiteral("delay:1000:200")});
  // The counter stands outside the block, because a late callback would still write to it after
  // the context is gone.
  int calls = 0;
  {
    QObject context;
    m_api->createProject(project(), QString(), &context,
                         [&](ShareToCloudStatus, ShareableProjectData) { ++calls; });
    QTest::qWait(200);
  }
  // Runs the event loop past the delayed answer, so that a callback still bound to it would have
  // had its chance.
  QTest::qWait(1500);
  EXPECT_EQ(calls, 0);
}

TEST_F(ShareToCloudAPITest, LogsNoCredentialsOfTheAnswer) {
  // Capture starts before the call and at VERBOSE, so that the most detailed lines are searched
  // too.
  quarn::testing::LogCapture log(quarn::log::LogLevel::VERBOSE);
  m_server.plan(kShareables, {CloudTestServer::body(withStatus(kCreated, nullptr))});
  EXPECT_EQ(create().status, ShareToCloudStatus::SUCCESS);
  // Shows that the call did log something. Without this, the search below would also pass on an
  // empty log.
  EXPECT_EQ(log.count(quarn::log::LogLevel::INFO, "ShareToCloudAPI: sending create request {"), 1U);
  for (const auto& line : log.lines()) {
    // The quotes are part of the search, so only the whole JSON value is found and not the same
    // letters inside another word.
    EXPECT_EQ(line.text.find("\"SK\""), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("\"ST\""), std::string::npos) << line.text;
  }
}

}  // namespace
