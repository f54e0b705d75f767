// The usage-event service against the TLS test server, on a virtual X
// server: the graphics card of the default properties is probed once a
// window exists.

#include "domain/mixpanel/services/MixpanelService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QWindow>

#include <cmath>
#include <memory>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/CommonAPI.h"
#include "domain/cloud/entities/OAuth2Token.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/common/utils/Hardware.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/services/MixpanelEventsStorage.h"
#include "testing/ChildTemporaryFolder.h"

namespace {

using application::mixpanel::MixpanelEventType;
using cloud::testing::CloudTestServer;
using cloud::testing::CloudTestSession;
using quarn::log::LogLevel;

// Sign-in goes to the same server, so requests are told apart by this path.
const QString kPath = QStringLiteral("/logging_proxy/api/v3/mp-bulk/");
const QString kUser = QStringLiteral("pilot@example.com");
const QString kPassword = QStringLiteral("correct horse");
// Set only for the child process; its absence is how the child's test knows that it has to skip.
const char* const kChildVariable = "QUARN_MIXPANEL_CHILD_FOLDER";

// Keeps the API alive for as long as it exists itself. The service holds only a plain pointer to
// it, so a provider has to outlive its service.
class Provider : public cloud::interfaces::CloudAPIProviderInterface {
 public:
  explicit Provider(std::shared_ptr<cloud::api::CommonAPI> api) : m_api(std::move(api)) {}
  std::shared_ptr<cloud::api::CommonAPI> getCommonAPI() override { return m_api; }

 private:
  std::shared_ptr<cloud::api::CommonAPI> m_api;
};

// Settings of the test's own whose application-local data folder is
// `folder`, so that a child process finds the same offline files.
class LocalFolder {
 public:
  void use(const QString& folder) {
    m_settings.write(
        ApplicationSettings::toString(ApplicationSettings::Section::DEVELOPMENT),
        ApplicationSettings::toString(ApplicationSettings::Key::CUSTOM_APP_LOCAL_DATA_FOLDER),
        folder, {});
    // logFolder() is worked out from the setting just written, so this step cannot come first.
    QDir().mkpath(logFolder());
  }
  application::paths::Folders folders() { return application::paths::Folders(m_settings); }
  QString logFolder() { return folders().logFolder(); }
  // The pattern matches current files, archives and files moved aside alike, so an empty list
  // means that no record is on disk in any form.
  QStringList offlineFiles() {
    return QDir(logFolder()).entryList({"*mxp*"}, QDir::Files, QDir::Name);
  }

 private:
  application::testing::MemorySettings m_settings;
};

// The number identifies a record all the way to the server, where the tests read it back to check
// order, loss and duplicates.
QMultiMap<QString, QVariant> numbered(int n) {
  QMultiMap<QString, QVariant> properties;
  properties.insert("NUMBER_OF_DASHBOARD_PROJECTS", n);
  return properties;
}

// The arrays of the requests to the proxy, in order; only those given
// `answer` unless it is empty.
QVector<QJsonArray> bodies(const CloudTestServer& server, const QString& answer = {}) {
  // After one send answered 500 and one answered 200, this gives two arrays without a filter and
  // one with "200". A request counts as soon as the server has recorded it, whatever became of the
  // answer.
  QVector<QJsonArray> result;
  for (const QJsonObject& request : server.requests()) {
    if (request["path"].toString() == kPath &&
        (answer.isEmpty() || request["answer"].toString() == answer)) {
      result.append(QJsonDocument::fromJson(request["body"].toString().toUtf8()).array());
    }
  }
  return result;
}

class MixpanelServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_server.started());
    m_local.use(m_data.path());
    ASSERT_EQ(m_session.signIn(kUser, kPassword), cloud::AuthenticationStatus::SUCCESS);
    // Readable only after the sign-in above; kept so that a test can search the log for it.
    m_token =
        cloud::entities::OAuth2Token::readFromSettings(application::testing::testEditionName())
            .accessToken();
    // Sending stays forbidden after set-up, so each test chooses when to call startProcessing. The
    // provider has to be in place before that call.
    m_service->stopProcessing();
    m_service->reset();
    m_service->initalize(&m_provider);
  }
  void TearDown() override {
    // Sending is forbidden before the queues are emptied, so that no further request starts in
    // between.
    m_service->stopProcessing();
    m_service->reset();
  }

  void add(int n, MixpanelEventType type = MixpanelEventType::SESSION_STARTED) {
    m_service->addEvent(application::mixpanel::toString(type), numbered(n));
  }
  // Waits until `count` requests reached the proxy.
  bool waitForRequests(int count, int timeoutMs = 20000) {
    // The wait runs this thread's event loop, which the service needs for its own work. It ends
    // when the requests arrived, not when their answers were handled, hence the short extra waits
    // in the tests.
    return QTest::qWaitFor([&] { return bodies(m_server).size() >= count; }, timeoutMs);
  }

  CloudTestServer m_server;
  QTemporaryDir m_data;
  LocalFolder m_local;
  CloudTestSession m_session{m_server};
  Provider m_provider{
      std::make_shared<cloud::api::CommonAPI>(&m_session.authentication(), m_session.identity())};
  QString m_token;
  // Declared last and so destroyed first, while the provider, the session and the server it
  // depends on still exist.
  const std::unique_ptr<MixpanelService> m_service =
      std::make_unique<MixpanelService>(m_local.folders());
};

TEST_F(MixpanelServiceTest, beforeSignInThe30thEventWritesOneFragment) {
  // One short of the threshold of 30; the wait that follows gives a write that comes too early
  // time to show up.
  for (int n = 0; n < 29; ++n) add(n);
  QTest::qWait(100);
  EXPECT_TRUE(m_local.offlineFiles().isEmpty());
  add(29);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_local.offlineFiles().isEmpty(); }, 5000));
  // The file can appear before its text is complete, and a surplus second fragment would also need
  // a moment to arrive.
  QTest::qWait(100);
  const std::deque<QJsonArray> loaded = application::mixpanel::loadEvents(m_local.logFolder());
  // One bulk shows that the 30 events were written by a single save, not one by one.
  ASSERT_EQ(loaded.size(), 1u);
  ASSERT_EQ(loaded[0].size(), 30);
  for (int n = 0; n < 30; ++n) {
    EXPECT_EQ(loaded[0].at(n)["params"]["NUMBER_OF_DASHBOARD_PROJECTS"].toInt(), n);
  }
  EXPECT_TRUE(bodies(m_server).isEmpty());
}

TEST_F(MixpanelServiceTest, afterSignInEachEventGoesAloneInOrderWithTheDefaults) {
  for (int n = 0; n < 3; ++n) add(n);
  m_service->startProcessing();
  m_service->startProcessing();  // a second call sends nothing more
  ASSERT_TRUE(waitForRequests(3));
  // Leaves time for a fourth request, which a repeated start could cause, before the count is
  // checked.
  QTest::qWait(300);
  const QVector<QJsonArray> sent = bodies(m_server);
  ASSERT_EQ(sent.size(), 3);
  const QString prefix = QCoreApplication::applicationName() + " app ";
  QString session;
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(sent[n].size(), 1);
    const QJsonObject record = sent[n][0].toObject();
    EXPECT_EQ(record["event_name"].toString(), prefix + "SESSION_STARTED");
    const QJsonObject params = record["params"].toObject();
    EXPECT_EQ(params["NUMBER_OF_DASHBOARD_PROJECTS"].toInt(), n);
    EXPECT_EQ(params["IS_ONLINE"], true);
    // The length of a UUID without braces: 32 digits and 4 hyphens.
    EXPECT_EQ(params["session_id"].toString().size(), 36);
    // The first record supplies the identifier that the other two must share, as no reset lies
    // between them.
    if (n == 0) session = params["session_id"].toString();
    EXPECT_EQ(params["session_id"].toString(), session);
    // Twelve in all: the event's own number, IS_ONLINE, the session identifier and nine defaults.
    // A default that is added or dropped has to be counted here.
    EXPECT_EQ(params.size(), 1 + 1 + 9 + 1);
    EXPECT_EQ(params["APPLICATION_NAME"].toString(), QCoreApplication::applicationName());
    // The software renderer of Mesa, which draws on the virtual X server; on a display with a real
    // graphics card this check fails.
    EXPECT_TRUE(params["GPU"].toString().contains("llvmpipe"))
        << params["GPU"].toString().toStdString();
    // RAM is given in units of 2^30 bytes with its fraction: 6442450944 bytes are 6.0. The cast
    // comes before the division, which would otherwise cut the fraction off.
    EXPECT_NEAR(params["RAM"].toDouble(),
                static_cast<double>(hardware::totalRAMBytes()) / (1 << 30), 1e-9);
    EXPECT_GT(params["RAM"].toDouble(), 0.25);
    EXPECT_EQ(params["SYSTEM_LANGUAGE"].toString(),
              QLocale::languageToString(hardware::languageInfo()));
    EXPECT_FALSE(params["OS_KERNEL_VERSION"].toString().isEmpty());
    EXPECT_FALSE(params["CPU"].toString().isEmpty());
    EXPECT_EQ(params["CPU_ARCHITECTURE"].toString(), "x86_64");
  }
  // The operating system as /etc/os-release names it.
  QFile release("/etc/os-release");
  ASSERT_TRUE(release.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(release.readAll());
  const QString os = sent[0][0]["params"]["OPERATING_SYSTEM"].toString();
  // With the multiline option ^ matches at each line's start, so PRETTY_NAME= is not taken by
  // mistake. NAME="Example" and NAME=Example both give Example; only the start is compared because
  // more text may follow the name.
  const QRegularExpression name(R"(^NAME="?([^"\n]*))", QRegularExpression::MultilineOption);
  EXPECT_TRUE(os.startsWith(name.match(text).captured(1))) << os.toStdString();
}

TEST_F(MixpanelServiceTest, aFailedSendPutsTheRecordBackAtTheEndOffline) {
  m_service->startProcessing();
  for (const QString answers : {"500", "401", "drop"}) {
    SCOPED_TRACE(answers.toStdString());
    // The server keeps the requests of earlier rounds, so every count in a round is taken relative
    // to these two.
    const int before = bodies(m_server).size();
    const int acceptedBefore = bodies(m_server, "200").size();
    ASSERT_TRUE(m_server.plan(kPath, answers.split(' ')));
    add(1);
    // One request per planned answer: an entry without a blank holds one answer, so before + 0 +
    // 1.
    ASSERT_TRUE(waitForRequests(before + answers.count(' ') + 1));
    // Time for the failure to reach the service, so that record 1 is back in the queue before
    // record 2 is added.
    QTest::qWait(200);
    EXPECT_TRUE(m_local.offlineFiles().isEmpty());  // fewer than 30 queued: nothing written
    EXPECT_EQ(bodies(m_server).back().at(0)["params"]["IS_ONLINE"], true);
    add(2);  // the next event sends the failed one first, then itself
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bodies(m_server, "200").size() == acceptedBefore + 2; }, 20000));
    const QVector<QJsonArray> accepted = bodies(m_server, "200");
    // The queue was empty when record 1 went back to its end, so it is still ahead of record 2.
    EXPECT_EQ(accepted[acceptedBefore][0]["params"]["NUMBER_OF_DASHBOARD_PROJECTS"].toInt(), 1);
    // The same record went out with true at first; the failed send changed it to false before it
    // was queued again.
    EXPECT_EQ(accepted[acceptedBefore][0]["params"]["IS_ONLINE"], false);
    EXPECT_EQ(accepted[acceptedBefore + 1][0]["params"]["NUMBER_OF_DASHBOARD_PROJECTS"].toInt(), 2);
  }
}

TEST_F(MixpanelServiceTest, allOfAThousandEventsArriveUnderRandomFailures) {
  // A fixed seed gives the same sequence of failures in every run.
  QRandomGenerator random(20261229);
  QStringList answers;
  for (int i = 0; i < 1400; ++i) {
    // Of 100 rolls, 0 to 7 give 500, 8 to 11 a dropped connection, 12 and 13 a 401, and the other
    // 86 succeed. A thousand single sends then take about 1000 / 0.86 = 1163 requests, which the
    // 1400 answers cover.
    const int roll = random.bounded(100);
    answers << (roll < 8 ? "500" : roll < 12 ? "drop" : roll < 14 ? "401" : "200");
  }
  ASSERT_TRUE(m_server.plan(kPath, answers));
  // Captures from DEBUG up, so the search for the token at the end covers the most detailed lines
  // too.
  const quarn::testing::LogCapture log(LogLevel::DEBUG);
  m_service->startProcessing();
  constexpr int kEvents = 1000;
  for (int n = 0; n < kEvents; ++n) {
    add(n);
    // Lets answers come in between additions, at n = 0, 50, 100 and so on; otherwise all the
    // events would be added before the first answer is handled.
    if (n % 50 == 0) QCoreApplication::processEvents();
  }
  // No timer retries: nudge the service until every record has arrived.
  QSet<int> seen;
  int received = 0;
  // Starts from zero at each poll because the server returns its whole history each time. The set
  // holds the distinct numbers, the counter also the repeats.
  const auto count = [&] {
    seen.clear();
    received = 0;
    for (const QJsonObject& request : m_server.requests()) {
      if (request["answer"].toString() != "200") continue;  // not accepted
      for (const QJsonValue& record :
           QJsonDocument::fromJson(request["body"].toString().toUtf8()).array()) {
        seen.insert(record["params"]["NUMBER_OF_DASHBOARD_PROJECTS"].toInt());
        ++received;
      }
    }
    return seen.size() == kEvents;
  };
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // Runs at each poll, often with a request still in flight, and must not start a second one
        // then.
        m_service->sendNextMixpanelEvents();
        return count();
      },
      240000));
  // A record comes twice only when the proxy had it and the answer failed.
  int failedAfterReceipt = 0;
  for (const QJsonObject& request : m_server.requests()) {
    if (request["answer"].toString() != "200") {
      failedAfterReceipt +=
          QJsonDocument::fromJson(request["body"].toString().toUtf8()).array().size();
    }
  }
  // All 1000 numbers have been seen by now, so a total of 1000 means that each was accepted
  // exactly once; 1001 would be one duplicate. The sum of failed records only helps to explain a
  // mismatch.
  EXPECT_EQ(received, kEvents) << failedAfterReceipt << " records were answered with a failure";
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(m_token.toStdString()), std::string::npos) << line.text;
  }
}

// Three failed sends, each with a full queue behind it, write three fragments
// before any load: each is bigger than a file's limit, so a second rotation
// would drop the first.
TEST_F(MixpanelServiceTest, threeFailedSavesInARowLoseNoRecord) {
  ASSERT_TRUE(m_server.plan(kPath, {"500", "500", "500"}));
  const quarn::testing::LogCapture log(LogLevel::DEBUG);
  // Counts saves by their log line, as the files themselves may be rotated or moved aside at any
  // moment.
  const auto saves = [&log] {
    int count = 0;
    for (const auto& line : log.lines())
      count += line.text.find("Mixpanel: Saving events") != std::string::npos ? 1 : 0;
    return count;
  };
  m_service->startProcessing();
  // Leaves 59 records waiting behind the one in flight, well above the threshold of 30, so each
  // failure leads to a save.
  constexpr int kPerRound = 60;
  int n = 0;
  for (int round = 1; round <= 3; ++round) {
    for (int k = 0; k < kPerRound; ++k) add(n++);  // the first is sent, the rest wait behind it
    // The next round starts only once this one's save is logged, which keeps the three saves
    // separate.
    ASSERT_TRUE(QTest::qWaitFor([&] { return saves() >= round; }, 20000)) << round;
  }
  QSet<int> seen;
  // Three rounds of 60 make 180 numbers to find. The set grows from poll to poll and ignores
  // repeats, so this checks for loss, not for duplicates.
  const bool all = QTest::qWaitFor(
      [&] {
        m_service->sendNextMixpanelEvents();
        for (const QJsonArray& body : bodies(m_server, "200"))
          for (const QJsonValue& record : body)
            seen.insert(record["params"]["NUMBER_OF_DASHBOARD_PROJECTS"].toInt());
        return seen.size() == n;
      },
      20000);
  EXPECT_TRUE(all) << seen.size() << " of " << n << " records arrived";
}

// SESSION_ENDED is never sent in its own run: a child adds an event, which
// stays in flight, and SESSION_ENDED, then quits; this run sends both.
TEST_F(MixpanelServiceTest, theSessionsLastEventIsSentInTheNextRun) {
  // The child quits little more than a second after its request, well before the three seconds are
  // over, so it never gets the answer.
  ASSERT_TRUE(m_server.setDefault(kPath, "delay:3000:200"));
  const desktop::testing::ChildTemporaryFolder temporary;
  QProcess child;
  QProcessEnvironment environment = temporary.environment();
  // Three values separated by line breaks, in the order in which the child reads them: data
  // folder, server address, authority folder. None of them may contain a line break.
  environment.insert(kChildVariable,
                     m_data.path() + '\n' + m_server.webBase() + '\n' + m_server.authorityFolder());
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  // Starts this same test program again, limited by the filter to the child's test.
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=MixpanelServiceChild.*"});
  ASSERT_TRUE(child.waitForFinished(30000));
  ASSERT_EQ(child.exitCode(), 0);
  EXPECT_EQ(bodies(m_server).size(), 1);  // the first event reached the proxy, unanswered
  ASSERT_TRUE(m_server.setDefault(kPath, "200"));

  // This run's service uses the child's data folder, so allowing it to send makes it pick up the
  // file the child left.
  m_service->startProcessing();
  ASSERT_TRUE(waitForRequests(2));
  const QVector<QJsonArray> sent = bodies(m_server);
  ASSERT_EQ(sent.size(), 2);
  // Both records come back as one bulk and therefore in one request.
  ASSERT_EQ(sent[1].size(), 2);
  // SESSION_ENDED was queued first, then the event that was in flight.
  EXPECT_TRUE(sent[1][0]["event_name"].toString().endsWith(" app SESSION_ENDED"));
  EXPECT_TRUE(sent[1][1]["event_name"].toString().endsWith(" app SESSION_STARTED"));
}

TEST(MixpanelServiceChild, quitsWithAnEventInFlight) {
  const QStringList setup = qEnvironmentVariable(kChildVariable).split('\n');
  // Without the variable the split gives a single empty string, size 1, so an ordinary run of all
  // tests passes over this one.
  if (setup.size() != 3) GTEST_SKIP() << "run by theSessionsLastEventIsSentInTheNextRun";
  application::testing::installTestEdition();
  LocalFolder local;
  local.use(setup[0]);
  cloud::testing::useBase(application::testing::testEditionName(), setup[1]);
  common::helpers::CommonSettings development{application::testing::testEditionName()};
  cloud::services::AuthenticationService authentication(QString(), development, setup[2]);
  // Connected before logIn, so that the signal cannot be missed.
  QSignalSpy signedIn(&authentication,
                      &cloud::services::AuthenticationService::authenticationFinished);
  authentication.logIn(kUser, kPassword);
  ASSERT_TRUE(signedIn.wait(20000));
  Provider provider(
      std::make_shared<cloud::api::CommonAPI>(&authentication, edition::noIdentity()));
  const auto service = std::make_unique<MixpanelService>(local.folders());
  service->initalize(&provider);
  service->startProcessing();
  service->addEvent("SESSION_STARTED", numbered(1));
  QTest::qWait(1000);  // the request is on its way, the answer delayed
  // Stays in the queue, since the request before it is still unanswered.
  service->addEvent("SESSION_ENDED", numbered(2));
  // The pool is busy at quit, so the write of the offline files waits its turn.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // Holds the only thread for 300 ms, so the write cannot have started when the clean-up is
  // called. If the clean-up returned without waiting, the process would end before the file exists
  // and the parent would find nothing to send.
  QThreadPool::globalInstance()->start([] { QThread::msleep(300); });
  service->onCloseCleanup();
  // Gone at once, as a quit that does not wait for the thread pool.
  std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Created after InitGoogleTest, which takes its own flags out of the arguments first.
  QGuiApplication application(argc, argv);
  QWindow window;
  window.create();
  // Probed here, once the window has its native handle and before any test runs, so that the
  // events' GPU property has a card to name.
  hardware::GraphicsCard::current();
  return RUN_ALL_TESTS();
}
