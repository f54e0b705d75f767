/*
 * Runs the share history controller against a local cloud test server, with a signed-in session
 * and an open project. Each test plans answers for the history path, gives the controller its
 * project and authentication provider, and waits for the change signal before it compares ids in
 * row order. Answers planned for one path are used in turn, so their order is the order of the
 * reloads.
 */
#include "domain/sharetocloud/api/ShareHistoryController.h"

#include <gtest/gtest.h>

#include <QTest>

#include <optional>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"

namespace {

using cloud::testing::CloudTestServer;
using cloud::testing::CloudTestSession;

class ShareHistoryControllerTest : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ASSERT_TRUE(m_server.started());
    m_session.emplace(m_server);
    cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                        QStringLiteral("ShareBase"), m_server.webBase());
    ASSERT_EQ(m_session->signIn(), cloud::AuthenticationStatus::SUCCESS);
  }
  void TearDown() override {
    cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                        QStringLiteral("ShareBase"), QVariant());
    // The session was made on `m_server`, so it ends while the server still exists.
    m_session.reset();
    ProjectFixture::TearDown();
  }

  QString historyPath(const Project& project) const {
    return QStringLiteral("/api/v2/shareables/?desktop_id=") + project.projectId() +
           QStringLiteral("&status=Processed&status=In%20progress");
  }
  static QList<int> ids(const SharedProjectModel& model) {
    QList<int> result;
    for (int i = 0; i < model.rowCount(); ++i) {
      result << model.data(model.index(i), SharedProjectModel::Id).toInt();
    }
    return result;
  }
  // Lets an answer in flight arrive.
  void settle(int requests) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_server.requests().size() >= requests; }, 20000));
    QTest::qWait(300);
  }

  CloudTestServer m_server;
  std::optional<CloudTestSession> m_session;
};

TEST_F(ShareHistoryControllerTest, LoadsOnceBothAreSetNewestFirst) {
  Project& project = open();
  const QString path = historyPath(project);
  // Neither sorted nor reversed, so the order must come from the controller. Ids compare as
  // numbers: as text, 7 would come before 12.
  m_server.plan(path, {CloudTestServer::body(R"([{"id": 3}, {"id": 12}, {"id": 7}])")});
  ShareHistoryController controller;
  QSignalSpy loaded(&controller, &ShareHistoryController::sharedProjectsChanged);
  const int before = m_server.requests().size();
  controller.setAuthProvider(&m_session->authentication());
  // That no request is sent can be seen only by giving one time to arrive.
  QTest::qWait(200);
  EXPECT_EQ(m_server.requests().size(), before);  // no project yet
  controller.setProject(&project);
  ASSERT_TRUE(loaded.wait(20000));
  EXPECT_EQ(ids(*controller.sharedProjects()), (QList<int>{12, 7, 3}));
  controller.setProject(&project);  // the same project: nothing
  QTest::qWait(300);
  EXPECT_EQ(m_server.requests(path).size(), 1);
}

TEST_F(ShareHistoryControllerTest, AFailedReloadKeepsTheRows) {
  Project& project = open();
  const QString path = historyPath(project);
  // Two rows, then a server error, then an object where a list is expected.
  m_server.plan(path, {CloudTestServer::body(R"([{"id": 1}, {"id": 2}])"), QStringLiteral("500"),
                       CloudTestServer::body(R"({"id": 9})")});
  quarn::testing::LogCapture log;
  ShareHistoryController controller;
  QSignalSpy loaded(&controller, &ShareHistoryController::sharedProjectsChanged);
  controller.setProject(&project);
  controller.setAuthProvider(&m_session->authentication());
  ASSERT_TRUE(loaded.wait(20000));
  for (int reload = 2; reload <= 3; ++reload) {
    // Taking the provider away and giving it back makes the controller ask again: request 2 meets
    // the 500, request 3 the object.
    controller.setAuthProvider(nullptr);
    controller.setAuthProvider(&m_session->authentication());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_server.requests(path).size() == reload; }, 20000));
    // The server counts a request before its answer has been handled here.
    QTest::qWait(300);
    EXPECT_EQ(ids(*controller.sharedProjects()), (QList<int>{2, 1}));
  }
  // Neither failure signals a change; each leaves one notice in the log.
  EXPECT_EQ(loaded.count(), 1);
  EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE,
                      "Share To Brenmark: failed to get the share history list"),
            2U);
}

}  // namespace
