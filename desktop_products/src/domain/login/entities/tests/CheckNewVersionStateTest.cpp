// The new-version check against the cloud test server: which latest release
// is offered, with and without the "testing" overrides of the versions.

#include "domain/login/entities/CheckNewVersionState.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStateMachine>
#include <QTest>

#include "Common/utils/Config.h"
#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/Product.h"
#include "domain/cloud/QmlRegistrator.h"
#include "domain/cloud/services/CloudAPIProvider.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "testing/QtPrinters.h"

namespace {

using quarn::log::LogLevel;
using quarn::testing::LogCapture;

const QString kLatestPath =
    QStringLiteral("/rest/license_manager/v4/product_release/velmora-quillon-desktop/latest/");

class CheckNewVersion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_server.started());
    cloud::QmlRegistrator().registerTypes();
  }

  // Runs the check once in a machine of its own and waits for the answer's
  // outcome (its INFO or ERROR line); the version offered afterwards.
  QString offered(const quarn::config::Config& config) {
    Product::instance()->setAvailableNewVersion(QString());
    LogCapture log(LogLevel::DEBUG);
    QStateMachine machine;
    auto* state = new CheckNewVersionState(&m_provider, config, *Product::instance(), &machine);
    auto* next = new QState(&machine);
    state->addTransition(state, &CheckNewVersionState::finishedStartedCheck, next);
    machine.setInitialState(state);
    QSignalSpy left(state, &QState::exited);
    machine.start();
    EXPECT_TRUE(left.wait(5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return log.count(LogLevel::INFO, "New version info: ") +
                     log.count(LogLevel::ERROR, "CheckNewVersionState: ") >
                 0;
        },
        20000));
    return Product::instance()->availableNewVersion();
  }

  cloud::testing::CloudTestServer m_server;
  cloud::testing::CloudTestSession m_session{m_server};
  cloud::services::CloudAPIProvider m_provider{&m_session.authentication(), m_session.identity()};
};

TEST_F(CheckNewVersion, offersOnlyANewerRelease) {
  ASSERT_TRUE(m_session.signIn());
  struct Row {
    const char* name;
    QString latest;          // "" : the plan's answer instead
    QString plan;            // an answer of the release path
    const char* current;     // testing/currentVersionString, when set
    const char* newVersion;  // testing/newVersionString, when set
    QString expected;
  };
  const Row rows[] = {
      {"newer release", "1.6.0", "", nullptr, nullptr, "1.6.0"},
      {"same release", "1.5.1", "", nullptr, nullptr, ""},
      {"older release", "1.4.9", "", nullptr, nullptr, ""},
      {"unparsable release", "x", "", nullptr, nullptr, ""},
      {"reply without version", "", cloud::testing::CloudTestServer::body("{}"), nullptr, nullptr,
       ""},
      {"failed request", "", "500", nullptr, nullptr, ""},
      {"current overridden to 0.0.0", "1.6.0", "", "0.0.0", nullptr, ""},
      {"current overridden lower", "1.5.1", "", "1.0.0", nullptr, "1.5.1"},
      {"latest overridden higher", "1.5.1", "", nullptr, "9.0.0", "9.0.0"},
      {"latest overridden, incomplete reply", "", cloud::testing::CloudTestServer::body("{}"),
       nullptr, "9.0.0", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    quarn::config::Config config;
    if (row.current) config.addValue("testing", "currentVersionString", row.current);
    if (row.newVersion) config.addValue("testing", "newVersionString", row.newVersion);
    if (!row.latest.isEmpty()) {
      ASSERT_TRUE(m_server.setLatestVersion(row.latest));
    }
    if (!row.plan.isEmpty()) {
      ASSERT_TRUE(m_server.plan(kLatestPath, {row.plan}));
    }
    EXPECT_EQ(offered(config), row.expected);
  }
}

TEST_F(CheckNewVersion, aStatusOutsideTheEnumerationIsOnlyLogged) {
  quarn::config::Config config;
  CheckNewVersionState state(&m_provider, config, *Product::instance(), nullptr);
  LogCapture log(LogLevel::ERROR);
  Product::instance()->setAvailableNewVersion(QString());
  ASSERT_TRUE(QMetaObject::invokeMethod(
      &state, "handleLatestVersionInfo", Qt::DirectConnection,
      Q_ARG(cloud::GenericStatus, static_cast<cloud::GenericStatus>(42)),
      Q_ARG(cloud::entities::LatestVersionInfo,
            cloud::entities::LatestVersionInfo(QJsonObject{{"version", "9.0.0"}}))));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Error retrieving new version string."), 1u);
  EXPECT_TRUE(Product::instance()->availableNewVersion().isEmpty());
}

}  // namespace
