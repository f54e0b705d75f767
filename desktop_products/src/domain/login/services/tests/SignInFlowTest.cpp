// Logout, the command-line sign-in, the cloud service out of reach, bad
// input and the log lines of the sign-in machine, against the cloud test
// server.

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/login/entities/AuthenticateState.h"
#include "domain/login/entities/UserInfoState.h"
#include "domain/login/helpers/CommandLineOptionsHelper.h"
#include "domain/login/testing/SignInHarness.h"
#include "testing/QtPrinters.h"

namespace {

using application::ApplicationPage;
using cloud::entities::OAuth2Token;
using cloud::entities::UserInfo;
using login::helpers::CommandLineOptionsHelper;
using login::testing::kAlivePath;
using login::testing::kEmail;
using login::testing::kPassword;
using login::testing::kResendPath;
using login::testing::kTokenPath;
using login::testing::SignInHarness;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

// Upper limit in milliseconds for a single wait on the machine or the test server.
constexpr int kWaitMs = 20000;

// The server's account record, complete but not confirmed.
QByteArray unconfirmedAccount() {
  QJsonObject account = login::testing::completeAccount();
  account["is_confirmed"] = false;
  return QJsonDocument(account).toJson(QJsonDocument::Compact);
}

// Takes the lines of every captured level, so the search for secrets covers the most detailed ones
// too.
std::vector<std::string> texts(const LogCapture& log) {
  std::vector<std::string> result;
  for (const LogCapture::Line& line : log.lines()) result.push_back(line.text);
  return result;
}

// The state is a grandchild, below the machine that is itself the manager's child, and findChild()
// searches recursively. It returns null if there is none.
AuthenticateState* authenticateState(LoginManager& manager) {
  return manager.findChild<AuthenticateState*>();
}

// Gives the command-line options of `helper` these values, as the
// start-up's parsing would.
void parseCommandLine(CommandLineOptionsHelper& helper, const QStringList& arguments) {
  QCommandLineParser parser;
  // Each entry pairs a parser option with the handler that stores its values in the helper.
  const auto options = helper.getCommandLineOptions();
  for (const auto& option : options) parser.addOption(option.first);
  // The parser skips the first element as the program's name, hence the leading "quarn".
  ASSERT_TRUE(parser.parse(QStringList{"quarn"} + arguments)) << parser.errorText().toStdString();
  for (const auto& option : options) {
    // Handlers of options not given are not called, so those values stay as the helper had them.
    if (parser.isSet(option.first)) option.second(parser.values(option.first));
  }
}

// The account step alone in a machine of its own, on the harness's
// services: entered, it asks for the account; an error ends in `end`.
struct AccountStep {
  explicit AccountStep(SignInHarness& harness)
      : provider(&harness.authentication(), edition::noIdentity()) {
    // The null pointer takes the place of the busy state controller, so no busy display is
    // involved in this step.
    state = new UserInfoState(&provider, nullptr, harness.settings(), harness.notices(), &machine);
    end = new QState(&machine);
    // Only the error has a transition; after a success this machine would stay in `state`.
    state->addTransition(state, &UserInfoState::finishedError, end);
    machine.setInitialState(state);
  }
  // Starting is asynchronous, so the spy made first cannot miss the entry. False means the state
  // was not entered in time.
  bool enter() {
    QSignalSpy entered(state, &QState::entered);
    machine.start();
    return entered.wait(kWaitMs);
  }
  // Declared before the machine so that it outlives the machine and the state in it, which keeps a
  // pointer to this provider.
  cloud::services::CloudAPIProvider provider;
  QStateMachine machine;
  UserInfoState* state = nullptr;
  QState* end = nullptr;
};

class SignInFlow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_harness.started()); }

  // A manager started on the start page through a stored sign-in, online.
  LoginManager& onStartPage() {
    // The sign-in must be stored before the machine starts, since the first state examines it.
    // EXPECT is used because ASSERT cannot return from a function with a result.
    EXPECT_TRUE(m_harness.storeCompleteSignIn());
    LoginManager& manager = m_harness.makeManager();
    QSignalSpy startup(&manager, &LoginManager::switchedToStartupPage);
    manager.start();
    EXPECT_TRUE(startup.wait(kWaitMs));
    // Delivers the queued announcements of the last step, so they do not show up in what a test
    // records next.
    QCoreApplication::processEvents();
    return manager;
  }
  // Logs out and waits for the outcome.
  bool logoutAndWait(LoginManager& manager) {
    // Returns false when no logoffDone arrives in time. A logout from the localization page never
    // sends one, so this helper suits only the start page.
    QSignalSpy done(&manager, &LoginManager::logoffDone);
    manager.logout();
    const bool arrived = done.wait(kWaitMs);
    // logoffDone is emitted before the machine changes state, so the queued canLogoutChanged or
    // canLoginChanged that follows is still to be delivered.
    QCoreApplication::processEvents();
    return arrived;
  }

  SignInHarness m_harness;
};

TEST_F(SignInFlow, onlineLogoutFromTheStartPageForgetsTheUser) {
  LogCapture log(LogLevel::VERBOSE);
  LoginManager& manager = onStartPage();
  QSignalSpy done(&manager, &LoginManager::logoffDone);
  QSignalSpy page(&manager, &LoginManager::switchToPage);
  manager.logout();
  // During the logout's online check.
  EXPECT_FALSE(manager.canLogout());
  EXPECT_TRUE(manager.hasReachedStartupPage());
  ASSERT_TRUE(page.wait(kWaitMs));
  // Already counted by the time the page request arrives: logoffDone is emitted directly from the
  // check's result, the page request only through the queue.
  ASSERT_EQ(done.count(), 1);
  EXPECT_TRUE(done.at(0).at(0).toBool());
  EXPECT_EQ(page.at(0).at(0).value<ApplicationPage>(), ApplicationPage::LOGIN);
  // Only this way of logging out empties the e-mail; the one from the localization page keeps it.
  EXPECT_TRUE(manager.userEmail().isEmpty());
  EXPECT_TRUE(OAuth2Token::readFromSettings(application::testing::testEditionName())
                  .accessToken()
                  .isEmpty());
  EXPECT_TRUE(OAuth2Token::readFromSettings(application::testing::testEditionName())
                  .refreshToken()
                  .isEmpty());
  EXPECT_TRUE(
      UserInfo::readFromSettings(application::testing::testEditionName()).jsonObject().isEmpty());
  EXPECT_FALSE(manager.hasReachedStartupPage());
  EXPECT_EQ(m_harness.secretsInClear(texts(log)), QStringList());
}

TEST_F(SignInFlow, offlineLogoutIsRefusedAndALaterOneSucceeds) {
  LoginManager& manager = onStartPage();
  // One planned answer covers one request: the 500 makes the first logout's check end as offline,
  // and the later logout gets the server's normal answer.
  m_harness.server().plan(kAlivePath, {"500"});
  // Drops the signals of the start-up, so the sequence below can be compared exactly.
  m_harness.record->signals_.clear();
  ASSERT_TRUE(logoutAndWait(manager));
  EXPECT_EQ(m_harness.record->notices, QStringList{"ERROR LOGOFF_WHILE_OFFLINE"});
  // Leaving the start page gives the first canLogoutChanged, the failed check gives logoffDone
  // with false, and returning gives the second. The start page is not requested again.
  EXPECT_EQ(m_harness.record->signals_,
            (QStringList{"canLogoutChanged", "logoffDone 0", "canLogoutChanged"}));
  EXPECT_TRUE(manager.canLogout());
  EXPECT_EQ(manager.userEmail(), kEmail);
  EXPECT_TRUE(OAuth2Token::readFromSettings(application::testing::testEditionName()).isComplete());

  // The next entry of the start page asks for it again.
  QSignalSpy startup(&manager, &LoginManager::switchToStartupPage);
  ASSERT_TRUE(logoutAndWait(manager));
  // The last signal comes from entering the login page state, which follows the clearing done on
  // the check's result.
  EXPECT_EQ(m_harness.record->signals_.last(), "canLoginChanged");
  EXPECT_TRUE(m_harness.record->signals_.contains("logoffDone 1"));
  EXPECT_TRUE(manager.userEmail().isEmpty());
  EXPECT_EQ(startup.count(), 0);
}

TEST_F(SignInFlow, logoutFromTheLocalizationPageKeepsTheEmail) {
  LoginManager& manager = m_harness.makeManager();
  ASSERT_TRUE(m_harness.startAndWait());
  ASSERT_TRUE(m_harness.signInAndWait(kEmail, kPassword));
  ASSERT_EQ(m_harness.record->pages.last(), ApplicationPage::LOCALIZATION);
  EXPECT_TRUE(manager.canLogout());
  // The account record is already stored when the localization page is reached, so the id can be
  // read before the sign-in is complete.
  EXPECT_EQ(manager.userId(), login::testing::completeAccount()["uuid"].toString());
  QSignalSpy page(&manager, &LoginManager::switchToPage);
  QSignalSpy done(&manager, &LoginManager::logoffDone);
  manager.logout();
  ASSERT_TRUE(page.wait(kWaitMs));
  EXPECT_EQ(page.at(0).at(0).value<ApplicationPage>(), ApplicationPage::LOGIN);
  // logoffDone belongs to the logout's online check, which this path does not pass through.
  EXPECT_EQ(done.count(), 0);
  EXPECT_EQ(manager.userEmail(), kEmail);
  EXPECT_TRUE(
      UserInfo::readFromSettings(application::testing::testEditionName()).jsonObject().isEmpty());
  EXPECT_TRUE(OAuth2Token::readFromSettings(application::testing::testEditionName())
                  .accessToken()
                  .isEmpty());
}

TEST_F(SignInFlow, logoutDuringTheChecksOnlyLogs) {
  ASSERT_TRUE(m_harness.storeCompleteSignIn());
  // The delayed answer holds the machine in the online check while logout() is called.
  m_harness.server().plan(kAlivePath, {"delay:500:200"});
  LogCapture log(LogLevel::DEBUG);
  LoginManager& manager = m_harness.makeManager();
  QSignalSpy startup(&manager, &LoginManager::switchedToStartupPage);
  QSignalSpy done(&manager, &LoginManager::logoffDone);
  manager.start();
  (void)QTest::qWaitFor(
      [&] { return log.count(LogLevel::NOTICE, "OnlineCheckState: Entered") > 0; }, kWaitMs);
  manager.logout();
  // The manager's line shows that the call arrived; the missing state line after it shows that no
  // state acted on it.
  EXPECT_EQ(log.count(LogLevel::DEBUG, "LoginManager: User logged out."), 1u);
  EXPECT_EQ(log.count(LogLevel::DEBUG, "User selected log out button."), 0u);
  // The ignored logout does not stop the sign-in: the start page still follows.
  ASSERT_TRUE(startup.wait(kWaitMs));
  EXPECT_EQ(done.count(), 0);
  EXPECT_EQ(manager.userEmail(), kEmail);
}

TEST_F(SignInFlow, stateLinesAtNoticeAndDebug) {
  LogCapture log(LogLevel::DEBUG);
  m_harness.makeManager();
  ASSERT_TRUE(m_harness.startAndWait());
  ASSERT_TRUE(m_harness.signInAndWait(kEmail, "wrong horse"));
  const std::vector<std::string> notices = log.texts(LogLevel::NOTICE);
  for (const char* entered : {"LoginPageState: Entered", "AuthenticateState: Entered"}) {
    SCOPED_TRACE(entered);
    // The login page state is entered at the start and again after the refusal, so the count is a
    // lower bound; the line must come at NOTICE and not at DEBUG.
    EXPECT_GE(log.count(LogLevel::NOTICE, entered), 1u);
    EXPECT_EQ(log.count(LogLevel::DEBUG, entered), 0u);
  }
  EXPECT_EQ(log.count(LogLevel::DEBUG, "AuthenticateState: Exited"), 1u);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Exited"), 0u);
  int pageLines = 0;
  for (const std::string& line : log.texts(LogLevel::DEBUG)) {
    for (const char* key : {"token complete: ", "token is JWT: ", "user info complete: ",
                            "hasEmail: ", "ok to proceed without login: "}) {
      const std::size_t at = line.find(key);
      if (at == std::string::npos) continue;
      ++pageLines;
      // Takes the character right after the key. In "hasEmail: 1" the key is 10 characters long,
      // so the value is read at offset 10 from where the key starts.
      const std::string value = line.substr(at + std::strlen(key), 1);
      EXPECT_TRUE(value == "0" || value == "1") << line;
      // Nothing but 0, 1 or a line break may follow the key, so a line that printed the address or
      // token itself would fail here.
      EXPECT_EQ(line.find_first_not_of("01\n", at + std::strlen(key)), std::string::npos) << line;
    }
  }
  EXPECT_EQ(pageLines, 10);  // five lines at each of two entries
}

TEST_F(SignInFlow, credentialsAreNotKeptWhenNoSignInStarts) {
  // Before the change, credentials typed off the login page stayed in the
  // authenticate state until the next sign-in.
  LoginManager& manager = onStartPage();
  AuthenticateState* authenticate = authenticateState(manager);
  ASSERT_NE(authenticate, nullptr);
  // The baseline for the comparison below: an unchanged count shows that no sign-in request went
  // out.
  const int requests = m_harness.requestCount();
  QSignalSpy email(&manager, &LoginManager::userEmailChanged);
  manager.userEnteredCredentials("other@example.com", kPassword);
  EXPECT_FALSE(authenticate->holdsCredentials());
  EXPECT_EQ(manager.userEmail(), "other@example.com");  // stored, as before
  EXPECT_EQ(email.count(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(m_harness.requestCount(), requests);

  struct Case {
    const char* name;
    QString email;
    QString password;
  };
  // Both are refused before the e-mail is stored, so the address from the first part of the test
  // must still be there after each.
  const Case refused[] = {{"empty password", kEmail, ""}, {"empty e-mail", "", kPassword}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    QSignalSpy changed(&manager, &LoginManager::userEmailChanged);
    manager.userEnteredCredentials(c.email, c.password);
    EXPECT_FALSE(authenticate->holdsCredentials());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(manager.userEmail(), "other@example.com");
  }
}

TEST_F(SignInFlow, emptyOrHugeCredentialsOnTheLoginPage) {
  LoginManager& manager = m_harness.makeManager();
  ASSERT_TRUE(m_harness.startAndWait());
  // Set before the two refused attempts, so the single token request found at the end also proves
  // that these sent nothing.
  m_harness.markRequests();
  QSignalSpy email(&manager, &LoginManager::userEmailChanged);
  manager.userEnteredCredentials(kEmail, QString());
  manager.userEnteredCredentials(QString(), kPassword);
  QCoreApplication::processEvents();
  EXPECT_TRUE(manager.canLogin());
  EXPECT_EQ(email.count(), 0);
  EXPECT_TRUE(manager.userEmail().isEmpty());
  EXPECT_FALSE(authenticateState(manager)->holdsCredentials());

  // Makes an address of 10000 + 12 = 10012 characters.
  const QString huge = QString(10000, 'a') + "@example.com";
  ASSERT_TRUE(m_harness.signInAndWait(huge, kPassword));
  EXPECT_EQ(m_harness.record->notices.last(), "ERROR AUTHENTICATION_FAILED_INVALID_CREDENTIALS");
  // The address is stored when the credentials are accepted for sending, not when the service
  // agrees, and it is kept uncut.
  EXPECT_EQ(manager.userEmail(), huge);
  EXPECT_TRUE(manager.canLogin());
  // The refusal comes from the service and not from a length check on the client: the request was
  // really sent, once.
  EXPECT_EQ(m_harness.requestedSinceMark(), QStringList{kTokenPath});
}

TEST_F(SignInFlow, unreadableStoredSignInShowsTheLoginPage) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
  };
  // Each entry damages one part of a complete stored sign-in, so the login page must follow from
  // that part alone.
  const Case cases[] = {
      {"token not a JWT",
       [] {
         cloud::common::CloudSettings(application::testing::testEditionName())
             .setAccessToken("bm90IGEgand0");
       }},
      {"account record that does not parse",
       [this] { m_harness.settings().setUserInfo("bm90IGpzb24="); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case left behind, so each case starts from the same stored data.
    login::testing::forgetStoredSignIn(m_harness.settings());
    ASSERT_TRUE(m_harness.storeCompleteSignIn());
    c.spoil();
    LoginManager& manager = m_harness.makeManager();
    ASSERT_TRUE(m_harness.startAndWait());
    EXPECT_EQ(m_harness.record->pages, QVector<ApplicationPage>{ApplicationPage::LOGIN});
    EXPECT_TRUE(manager.canLogin());
    // Not only ignored but removed: the login page state's request for LOGIN makes the manager
    // clear the token and the account record.
    EXPECT_TRUE(OAuth2Token::readFromSettings(application::testing::testEditionName())
                    .accessToken()
                    .isEmpty());
    EXPECT_TRUE(
        UserInfo::readFromSettings(application::testing::testEditionName()).jsonObject().isEmpty());
    EXPECT_EQ(manager.userEmail(), kEmail);
  }
}

TEST_F(SignInFlow, statusesOutsideTheEnumerationEndTheStepQuietly) {
  LoginManager& manager = m_harness.makeManager();
  ASSERT_TRUE(m_harness.startAndWait());
  // The token request is left unanswered, so the status emitted below is the only result the
  // authenticate state receives.
  m_harness.server().plan(kTokenPath, {"never"});
  manager.userEnteredCredentials(kEmail, kPassword);
  QSignalSpy page(&manager, &LoginManager::switchToPage);
  // Emits the service's own signal with 42, a value outside the enumeration; the machine must
  // still return to the login page instead of waiting for ever.
  emit m_harness.authentication().authenticationFinished(
      static_cast<cloud::AuthenticationStatus>(42), OAuth2Token());
  ASSERT_TRUE(page.wait(kWaitMs));
  EXPECT_TRUE(m_harness.record->notices.isEmpty());

  // The account step, given a status no enumerator has.
  QStateMachine machine;
  cloud::services::CloudAPIProvider provider(&m_harness.authentication(), edition::noIdentity());
  auto* state =
      new UserInfoState(&provider, nullptr, m_harness.settings(), m_harness.notices(), &machine);
  auto* end = new QState(&machine);
  state->addTransition(state, &UserInfoState::finishedError, end);
  machine.setInitialState(state);
  QSignalSpy entered(state, &QState::entered);
  machine.start();
  ASSERT_TRUE(entered.wait(kWaitMs));
  QSignalSpy error(state, &UserInfoState::finishedError);
  // The handler is called by name through the meta-object system, which returns false if the name
  // or argument types do not match. The call is direct, so finishedError can be counted right
  // after it.
  ASSERT_TRUE(
      QMetaObject::invokeMethod(state, "handleUserInfoResponse", Qt::DirectConnection,
                                Q_ARG(cloud::GenericStatus, static_cast<cloud::GenericStatus>(42)),
                                Q_ARG(cloud::entities::UserInfo, UserInfo())));
  EXPECT_EQ(error.count(), 1);
  EXPECT_TRUE(m_harness.record->notices.isEmpty());
}

TEST_F(SignInFlow, anUntrustedServiceGetsNoPassword) {
  cloud::testing::CloudTestServer untrusted;  // an authority the client is not given
  ASSERT_TRUE(untrusted.started());
  // The service address is changed before the manager is made and started, so all its requests go
  // to this server.
  cloud::testing::useBase(application::testing::testEditionName(), untrusted.webBase());
  LoginManager& manager = m_harness.makeManager();
  ASSERT_TRUE(m_harness.startAndWait());
  ASSERT_TRUE(m_harness.signInAndWait(kEmail, kPassword));
  EXPECT_EQ(m_harness.record->notices, QStringList{"ERROR AUTHENTICATION_FAILED_SSL_PROBLEM"});
  EXPECT_TRUE(manager.canLogin());
  // The connection fails in the TLS handshake, before any HTTP request is sent, so the password
  // does not leave the client.
  EXPECT_TRUE(untrusted.requests().isEmpty());

  // A stored sign-in: the online check fails, the start page follows.
  cloud::testing::useBase(application::testing::testEditionName(), m_harness.server().webBase());
  // The sign-in is stored while the harness's server is the base; the address changes back before
  // the new manager is made, so only that manager meets the other server.
  ASSERT_TRUE(m_harness.storeCompleteSignIn());
  cloud::testing::useBase(application::testing::testEditionName(), untrusted.webBase());
  LoginManager& again = m_harness.makeManager();
  QSignalSpy startup(&again, &LoginManager::switchedToStartupPage);
  again.start();
  // A failed TLS connection counts as offline in the online check, which leads to the start page
  // without a version check.
  ASSERT_TRUE(startup.wait(kWaitMs));
  EXPECT_TRUE(untrusted.requests().isEmpty());
}

TEST_F(SignInFlow, eachFailureShowsItsNotice) {
  LoginManager& manager = m_harness.makeManager();
  ASSERT_TRUE(m_harness.startAndWait());
  // One unanswered token request for each of the six cases below; a further case needs a further
  // entry.
  m_harness.server().plan(kTokenPath, {"never", "never", "never", "never", "never", "never"});
  struct SignInCase {
    cloud::AuthenticationStatus status;
    const char* notice;  // "" for none
  };
  const SignInCase signIns[] = {
      {cloud::AuthenticationStatus::SSL_ERROR, "ERROR AUTHENTICATION_FAILED_SSL_PROBLEM"},
      {cloud::AuthenticationStatus::NETWORK_ERROR, "ERROR AUTHENTICATION_FAILED_NETWORK_PROBLEM"},
      {cloud::AuthenticationStatus::INVALID_JSON, "ERROR AUTHENTICATION_FAILED"},
      {cloud::AuthenticationStatus::NO_CREDENTIALS_PROVIDED, "ERROR AUTHENTICATION_FAILED"},
      {cloud::AuthenticationStatus::OTHER_ERROR, "ERROR AUTHENTICATION_FAILED"},
      {cloud::AuthenticationStatus::NO_SERVICE_CONFIGURED,
       "ERROR AUTHENTICATION_FAILED_NO_CLOUD_SERVICE"}};
  for (const SignInCase& c : signIns) {
    SCOPED_TRACE(c.notice);
    m_harness.record->notices.clear();
    manager.userEnteredCredentials(kEmail, kPassword);
    QSignalSpy page(&manager, &LoginManager::switchToPage);
    emit m_harness.authentication().authenticationFinished(c.status, OAuth2Token());
    // Waits until the machine is back on the login page, since the next case's credentials would
    // start nothing anywhere else.
    ASSERT_TRUE(page.wait(kWaitMs));
    EXPECT_EQ(m_harness.record->notices, QStringList{c.notice});
  }

  struct AccountCase {
    cloud::GenericStatus status;
    const char* notice;
  };
  // SSL and network trouble have notices of their own; the other three statuses share the general
  // one.
  const AccountCase accounts[] = {
      {cloud::GenericStatus::SSL_ERROR, "ERROR LOGIN_FAILED_SSL_PROBLEM"},
      {cloud::GenericStatus::NETWORK_ERROR, "ERROR LOGIN_FAILED_NETWORK_PROBLEM"},
      {cloud::GenericStatus::AUTHENTICATION_ERROR, "ERROR LOGIN_FAILED_USER_INFO"},
      {cloud::GenericStatus::JSON_ERROR, "ERROR LOGIN_FAILED_USER_INFO"},
      {cloud::GenericStatus::OTHER_ERROR, "ERROR LOGIN_FAILED_USER_INFO"}};
  // A default and not a plan, because every case makes its own account request; none is answered,
  // so only the status passed in below counts.
  m_harness.server().setDefault(login::testing::kUserPath, "never");
  for (const AccountCase& c : accounts) {
    SCOPED_TRACE(c.notice);
    // A new machine for each case, because a step that has failed rests in `end` and takes no
    // second result.
    AccountStep step(m_harness);
    ASSERT_TRUE(step.enter());
    m_harness.record->notices.clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(
        step.state, "handleUserInfoResponse", Qt::DirectConnection,
        Q_ARG(cloud::GenericStatus, c.status), Q_ARG(cloud::entities::UserInfo, UserInfo())));
    // The direct call may already have moved the machine; the wait is only for the case where the
    // transition is still pending.
    EXPECT_TRUE(step.end->active() || QTest::qWaitFor([&] { return step.end->active(); }, 5000));
    (void)QTest::qWaitFor([&] { return !m_harness.record->notices.isEmpty(); }, kWaitMs);
    EXPECT_EQ(m_harness.record->notices, QStringList{c.notice});
  }
}

TEST_F(SignInFlow, anUnconfirmedAccountsResendCanFail) {
  // The step alone, still signed in; each case answers a notice of its own,
  // as each offers one resend.
  ASSERT_TRUE(m_harness.storeCompleteSignIn());
  m_harness.server().setAccount(unconfirmedAccount());
  m_harness.makeManager();  // not started: its record takes the notices
  struct Case {
    QString answer;
    QStringList notices;
  };
  // A failed resend brings a notice of its own, a successful one brings none.
  const Case cases[] = {{"500", {"ERROR RESEND_CONFIRMATION_EMAIL_FAIL"}}, {"200", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.toStdString());
    m_harness.record->notices.clear();
    AccountStep step(m_harness);
    ASSERT_TRUE(step.enter());
    ASSERT_TRUE(QTest::qWaitFor([&] { return step.end->active(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_harness.record->notices.isEmpty(); }, kWaitMs));
    ASSERT_EQ(m_harness.record->notices, QStringList{"ERROR LOGIN_FAILED_UNCONFIRMED_ACCOUNT"});
    const NotificationDataPtr notice = m_harness.record->lastNotice;
    // Checked first because at() throws when the notice offers no such answer.
    ASSERT_TRUE(notice && notice->callbacks.count(notification::YES));
    // The record of an unconfirmed account is not left in the settings, so it cannot pass for a
    // complete sign-in at the next start.
    EXPECT_TRUE(
        UserInfo::readFromSettings(application::testing::testEditionName()).jsonObject().isEmpty());
    m_harness.record->notices.clear();
    m_harness.markRequests();
    m_harness.server().plan(kResendPath, {c.answer});
    // Calling the callback stands for pressing the notice's button; the server's answer has been
    // planned just before.
    notice->callbacks.at(notification::YES)();
    ASSERT_TRUE(m_harness.waitForRequest(kResendPath));
    const QJsonObject sent = m_harness.server().requests(kResendPath).last();
    EXPECT_TRUE(sent["body"].toString().contains(kEmail)) << sent["body"].toString().toStdString();
    // A success shows nothing: give its answer time to arrive.
    (void)QTest::qWaitFor([&] { return !m_harness.record->notices.isEmpty(); },
                          c.notices.isEmpty() ? 2000 : kWaitMs);
    EXPECT_EQ(m_harness.record->notices, c.notices);
  }
}

// The whole flow: the login page forgets the sign-in before the user answers
// the notice, and the account service takes the resend only with the user's
// bearer token, which the notice keeps in memory for that one request.
TEST_F(SignInFlow, anUnconfirmedAccountsResendWorksFromTheLoginPageOnce) {
  LogCapture log(LogLevel::VERBOSE);
  m_harness.server().setAccount(unconfirmedAccount());
  m_harness.makeManager();
  ASSERT_TRUE(m_harness.startAndWait());
  struct Case {
    notification::Option firstAnswer;
    bool sendsTheEmail;
  };
  // Either first answer uses up the token the notice holds, but only YES sends a request with it.
  const Case cases[] = {{notification::YES, true}, {notification::NO, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sendsTheEmail);
    m_harness.record->notices.clear();
    // The list of secrets grows with each sign-in, so its size now is the index of the first one
    // issued in this case.
    const int issuedBefore = m_harness.issuedSecrets.size();
    ASSERT_TRUE(m_harness.signInAndWait(kEmail, kPassword));
    ASSERT_EQ(m_harness.record->notices, QStringList{"ERROR LOGIN_FAILED_UNCONFIRMED_ACCOUNT"});
    EXPECT_EQ(m_harness.record->pages.back(), ApplicationPage::LOGIN);
    EXPECT_TRUE(OAuth2Token::readFromSettings(application::testing::testEditionName())
                    .accessToken()
                    .isEmpty());
    ASSERT_GT(m_harness.issuedSecrets.size(), issuedBefore);
    const QString issued = m_harness.issuedSecrets.at(issuedBefore);  // the access token
    const NotificationDataPtr notice = m_harness.record->lastNotice;
    ASSERT_TRUE(notice && notice->callbacks.count(c.firstAnswer));

    m_harness.markRequests();
    notice->callbacks.at(c.firstAnswer)();
    if (c.sendsTheEmail) {
      ASSERT_TRUE(m_harness.waitForRequest(kResendPath));
      const QJsonObject sent = m_harness.server().requests(kResendPath).last();
      EXPECT_EQ(sent["headers"]["Authorization"].toString(), "Bearer " + issued);
      EXPECT_EQ(QJsonDocument::fromJson(sent["body"].toString().toUtf8()).object()["email"],
                kEmail);
      // The service's 200 shows nothing.
      (void)QTest::qWaitFor([&] { return m_harness.record->notices.size() > 1; }, 2000);
      EXPECT_EQ(m_harness.record->notices, QStringList{"ERROR LOGIN_FAILED_UNCONFIRMED_ACCOUNT"});
    }
    // The token went with the first answer: another resend has none to send.
    m_harness.markRequests();
    m_harness.record->notices.clear();
    // Answers the same notice a second time. With its token gone the resend fails on the client,
    // which is why the failure notice appears while no request reaches the resend path.
    notice->callbacks.at(notification::YES)();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_harness.record->notices.isEmpty(); }, kWaitMs));
    EXPECT_EQ(m_harness.record->notices, QStringList{"ERROR RESEND_CONFIRMATION_EMAIL_FAIL"});
    EXPECT_FALSE(m_harness.requestedSinceMark().contains(kResendPath));
  }
  EXPECT_EQ(m_harness.secretsInClear(texts(log)), QStringList());
}

TEST_F(SignInFlow, withoutAServiceHostNothingHangs) {
  cloud::testing::useBase(application::testing::testEditionName(), QString());
  LogCapture log(LogLevel::NOTICE);
  {
    LoginManager& manager = m_harness.makeManager();
    ASSERT_TRUE(m_harness.startAndWait());
    EXPECT_EQ(m_harness.record->pages, QVector<ApplicationPage>{ApplicationPage::LOGIN});
    ASSERT_TRUE(m_harness.signInAndWait(kEmail, kPassword));
    // Not a network issue: this build names no cloud service.
    EXPECT_EQ(m_harness.record->notices,
              QStringList{"ERROR AUTHENTICATION_FAILED_NO_CLOUD_SERVICE"});
    // Asserted before the message is read, since the pointer is null when no notice was recorded.
    ASSERT_TRUE(m_harness.record->lastNotice);
    EXPECT_TRUE(m_harness.record->lastNotice->message.contains(
        QStringLiteral("No cloud service is configured")))
        << m_harness.record->lastNotice->message.toStdString();
    EXPECT_TRUE(manager.canLogin());
  }
  // A stored sign-in from an earlier run: the start page, without the
  // version check.
  cloud::testing::useBase(application::testing::testEditionName(), m_harness.server().webBase());
  ASSERT_TRUE(m_harness.storeCompleteSignIn());
  cloud::testing::useBase(application::testing::testEditionName(), QString());
  LoginManager& manager = m_harness.makeManager();
  QSignalSpy startup(&manager, &LoginManager::switchedToStartupPage);
  manager.start();
  ASSERT_TRUE(startup.wait(kWaitMs));
  // The log covers both managers. The first had no stored sign-in and did not reach the check, so
  // the one entry belongs to the second.
  EXPECT_EQ(log.count(LogLevel::NOTICE, "OnlineCheckState: Entered"), 1u);
  // The check ended as offline, and that transition goes straight to the start page.
  EXPECT_EQ(log.count(LogLevel::NOTICE, "CheckNewVersionState: Entered"), 0u);
}

TEST_F(SignInFlow, commandLineSignInWhenNothingIsStored) {
  LogCapture log(LogLevel::VERBOSE);
  parseCommandLine(m_harness.commandLine(),
                   {"--login::username", kEmail, "--login::password", "wrong horse"});
  // Taking the options already writes one warning, before any manager exists.
  EXPECT_EQ(log.count(LogLevel::WARNING, "command line"), 1u);
  LoginManager& manager = m_harness.makeManager();
  QSignalSpy failed(&manager, &LoginManager::clearPassword);
  manager.start();
  // No credentials are passed in by the test: the manager takes them from the command line once
  // its machine has started.
  ASSERT_TRUE(m_harness.waitForRequest(kTokenPath));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_harness.record->notices.isEmpty(); }, kWaitMs));
  EXPECT_EQ(m_harness.record->notices,
            QStringList{"ERROR AUTHENTICATION_FAILED_INVALID_CREDENTIALS"});
  // Tried once; the password is not kept.
  EXPECT_TRUE(m_harness.commandLine().password().isEmpty());
  // This password was typed by the test and not issued by the server, so it is named as an
  // additional text to look for.
  EXPECT_EQ(m_harness.secretsInClear(texts(log), {"wrong horse"}), QStringList());
}

TEST_F(SignInFlow, commandLineSignInIsIgnoredWithAStoredSignIn) {
  ASSERT_TRUE(m_harness.storeCompleteSignIn());
  // Set after the sign-in is stored, so only requests made by the manager's own start are counted.
  m_harness.markRequests();
  parseCommandLine(m_harness.commandLine(),
                   {"--login::username", "other@example.com", "--login::password", kPassword});
  LoginManager& manager = m_harness.makeManager();
  QSignalSpy startup(&manager, &LoginManager::switchedToStartupPage);
  manager.start();
  ASSERT_TRUE(startup.wait(kWaitMs));
  // The stored sign-in wins: the machine goes through the online check and asks for no token for
  // the other address.
  EXPECT_FALSE(m_harness.requestedSinceMark().contains(kTokenPath));
  EXPECT_FALSE(authenticateState(manager)->holdsCredentials());
  // The password is cleared after the start whether or not it was used.
  EXPECT_TRUE(m_harness.commandLine().password().isEmpty());
}

}  // namespace
