// The sign-in machine driven against the cloud test server: the start
// situations, logout, the no-network cases and bad input, each checked by the
// pages asked for, the notices, the manager's signals in order and what the
// settings hold afterwards. No secret may appear in the settings files or in
// the log.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/login/entities/AuthenticateState.h"
#include "domain/login/helpers/CommandLineOptionsHelper.h"
#include "domain/login/testing/SignInHarness.h"
#include "testing/QtPrinters.h"

namespace {

using application::ApplicationPage;
using cloud::entities::OAuth2Token;
using cloud::entities::UserInfo;
using login::testing::kAlivePath;
using login::testing::kEmail;
using login::testing::kPassword;
using login::testing::kResendPath;
using login::testing::kTokenPath;
using login::testing::kUserPath;
using login::testing::SignInHarness;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

const QString kLatestPath =
    QStringLiteral("/rest/license_manager/v4/product_release/velmora-quillon-desktop/latest/");
// Upper bound for the rows that wait on a spy themselves, equal to the harness's default timeout
// of 20 s.
constexpr int kWaitMs = 20000;

QByteArray compact(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The stored sign-in, as the settings hold it afterwards.
struct Stored {
  bool token;
  bool userInfo;
  QString email;
};

// Token and account record are looked up by the edition's name, the e-mail through `settings`, so
// `settings` must belong to that same edition. A partly filled token or record counts as not
// stored.
Stored stored(ApplicationSettings& settings) {
  return {OAuth2Token::readFromSettings(application::testing::testEditionName()).isComplete(),
          UserInfo::readFromSettings(application::testing::testEditionName()).isComplete(),
          settings.getUserEmail()};
}

std::vector<std::string> texts(const LogCapture& log) {
  std::vector<std::string> result;
  for (const LogCapture::Line& line : log.lines()) result.push_back(line.text);
  return result;
}

class SignInPaths : public ::testing::Test {
 public:
  // A fatal failure here makes gtest skip the test body, so no row runs without a server.
  void SetUp() override { ASSERT_TRUE(m_harness.started()); }

  void signIn(const QString& email, const QString& password) {
    EXPECT_TRUE(m_harness.signInAndWait(email, password));
  }
  bool waitForRequest(const QString& path) { return m_harness.waitForRequest(path); }

  // One harness serves the whole table, so server plans, requests and issued tokens outlive a row;
  // the loop resets what a row must not inherit.
  SignInHarness m_harness;
};

TEST_F(SignInPaths, eachStartSituationEndsWhereItShould) {
  enum class Account { COMPLETE, UNCONFIRMED, WITHOUT_UUID };
  // `before` runs while no manager for the row exists yet; `act` runs once the started manager has
  // shown its first page. The lists are compared whole, so order and repeats count.
  struct Row {
    const char* name;
    std::function<void(SignInHarness&)> before;  // stored data and server plans
    std::function<void(SignInPaths&)> act;       // after the first page
    QStringList paths;                           // requested after the start
    QStringList notices;
    QStringList signals_;
    Stored after;
  };
  const auto none = [](SignInPaths&) {};
  const auto typeCorrect = [](SignInPaths& t) { t.signIn(kEmail, kPassword); };
  const QStringList loginPage = {"clearPassword", "switchToPage LOGIN", "canLoginChanged"};
  const QStringList leaveLogin = {"userEmailChanged", "canLoginChanged"};
  const QStringList toStartPage = {"switchToStartupPage", "switchedToStartupPage",
                                   "canLogoutChanged"};
  // A sign-in whose account record the server gives as `account` and the
  // machine refuses with `notice`.
  const auto refusedAccount = [&](const char* name, QByteArray account, const char* notice) {
    // The bytes are captured by copy because the lambda runs later, in the row loop, when this
    // call's parameter is gone. A token has been issued by then, yet none may stay stored; the
    // typed e-mail does stay.
    return Row{name,
               [account](SignInHarness& h) { h.server().setAccount(account); },
               typeCorrect,
               {kTokenPath, kUserPath},
               {notice},
               loginPage + leaveLogin +
                   QStringList{"clearPassword", "switchToPage LOGIN", "canLoginChanged"},
               {false, false, kEmail}};
  };
  QJsonObject account = login::testing::completeAccount();
  account["is_confirmed"] = false;
  const QByteArray unconfirmed = compact(account);
  // Starts again from the complete record, so that the missing uuid is its one defect and the
  // account still counts as confirmed.
  account = login::testing::completeAccount();
  account.remove("uuid");
  const QByteArray withoutUuid = compact(account);
  // A sign-in that ends without a token clears the password twice before the login page returns; a
  // refused account clears it once. "wrong password" thus expects 3 + 2 + 4 = 9 signals, three of
  // them clearPassword.
  const QStringList failed = {"clearPassword", "clearPassword", "switchToPage LOGIN",
                              "canLoginChanged"};
  const Row rows[] = {
      {"stored sign-in, online",
       [](SignInHarness& h) { ASSERT_TRUE(h.storeCompleteSignIn()); },
       none,
       {kAlivePath, kLatestPath},
       {},
       QStringList{"clearPassword", "canLoginChanged", "canLoginChanged"} + toStartPage,
       {true, true, kEmail}},
      {"stored sign-in, offline",
       [](SignInHarness& h) {
         ASSERT_TRUE(h.storeCompleteSignIn());
         // Planned after the sign-in has been stored. The failed check still leads to the start
         // page, without a notice and without the version request.
         h.server().plan(kAlivePath, {"500"});
       },
       none,
       {kAlivePath},
       {},
       QStringList{"clearPassword", "canLoginChanged", "canLoginChanged"} + toStartPage,
       {true, true, kEmail}},
      {"stored sign-in without token",
       [](SignInHarness& h) {
         ASSERT_TRUE(h.storeCompleteSignIn());
         // The account record is still stored at this point; the row expects the machine to drop
         // it, keep the e-mail and show the login page without any request.
         h.settings().clearOAuth2Token();
       },
       none,
       {},
       {},
       loginPage,
       {false, false, kEmail}},
      {"first sign-in, localization stored",
       [](SignInHarness& h) {
         // Stored under id 7, the id the server's account carries, so the sign-in finds it and
         // passes over the LOCALIZATION page.
         login::testing::storeLocalizationFor(h.settings(), login::testing::completeAccount());
       },
       typeCorrect,
       {kTokenPath, kUserPath, kLatestPath},
       {},
       loginPage + leaveLogin + QStringList{"canLogoutChanged", "canLogoutChanged"} + toStartPage,
       {true, true, kEmail}},
      {"first sign-in, no localization stored",
       [](SignInHarness&) {},
       [](SignInPaths& t) {
         t.signIn(kEmail, kPassword);
         // The spy must exist before the call below. Its wait() counts only emissions that arrive
         // while it runs, so the signal has to come from the event loop, not from inside
         // userSavedLocalization().
         QSignalSpy startup(&t.m_harness.manager(), &LoginManager::switchedToStartupPage);
         t.m_harness.manager().userSavedLocalization();
         EXPECT_TRUE(startup.wait(kWaitMs));
         // Lets queued signals through: canLogoutChanged is expected after switchedToStartupPage,
         // which ends the wait.
         QCoreApplication::processEvents();
       },
       {kTokenPath, kUserPath, kLatestPath},
       {},
       loginPage + leaveLogin +
           QStringList{"switchToPage LOCALIZATION", "canLogoutChanged", "canLogoutChanged"} +
           toStartPage,
       {true, true, kEmail}},
      {"wrong password",
       [](SignInHarness&) {},
       [](SignInPaths& t) { t.signIn(kEmail, "wrong horse"); },
       {kTokenPath},
       {"ERROR AUTHENTICATION_FAILED_INVALID_CREDENTIALS"},
       loginPage + leaveLogin + failed,
       {false, false, kEmail}},
      refusedAccount("unconfirmed account", unconfirmed, "ERROR LOGIN_FAILED_UNCONFIRMED_ACCOUNT"),
      refusedAccount("account without uuid", withoutUuid, "ERROR LOGIN_FAILED_USER_INFO"),
      refusedAccount("account reply that is not JSON", "not json", "ERROR LOGIN_FAILED_USER_INFO"),
      {"cancelled sign-in",
       [](SignInHarness& h) { h.server().plan(kTokenPath, {"never"}); },
       [](SignInPaths& t) {
         QSignalSpy page(&t.m_harness.manager(), &LoginManager::switchToPage);
         t.m_harness.manager().userEnteredCredentials(kEmail, kPassword);
         // Cancelling before the request is out would leave kTokenPath missing from the requested
         // paths.
         EXPECT_TRUE(t.waitForRequest(kTokenPath));
         // The test emits the service's own signal in its place. The token is empty, so the
         // harness adds nothing to its issued secrets.
         emit t.m_harness.authentication().authenticationFinished(
             cloud::AuthenticationStatus::CANCELED, OAuth2Token());
         EXPECT_TRUE(page.wait(kWaitMs));
         QCoreApplication::processEvents();
       },
       {kTokenPath},
       {},
       loginPage + leaveLogin + failed,
       {false, false, kEmail}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Opened before the row's preparation, so that lines logged while a sign-in is being stored
    // are searched for secrets too.
    LogCapture log(LogLevel::VERBOSE);
    SignInHarness& harness = m_harness;
    login::testing::forgetStoredSignIn(harness.settings());
    // Undoes the account a refusing row gave the server, which would otherwise be served to the
    // next row.
    harness.server().setAccount(compact(login::testing::completeAccount()));
    row.before(harness);
    // An ASSERT inside `before` leaves only that lambda; this check ends the test instead of
    // starting a manager on half-made data.
    if (::testing::Test::HasFatalFailure()) return;
    // Requests made by storeCompleteSignIn() fall before the mark, which is why the stored rows do
    // not list kTokenPath.
    harness.markRequests();
    // Also makes a new record, so notices and signals start empty for each row.
    harness.makeManager();
    EXPECT_TRUE(harness.startAndWait());
    row.act(*this);
    // The version check does not hold the machine: its request may come later.
    if (row.paths.contains(kLatestPath)) {
      EXPECT_TRUE(waitForRequest(kLatestPath));
    }
    EXPECT_EQ(harness.requestedSinceMark(), row.paths);
    EXPECT_EQ(harness.record->notices, row.notices);
    EXPECT_EQ(harness.record->signals_, row.signals_);
    const Stored after = stored(harness.settings());
    EXPECT_EQ(after.token, row.after.token);
    EXPECT_EQ(after.userInfo, row.after.userInfo);
    EXPECT_EQ(after.email, row.after.email);
    EXPECT_FALSE(harness.record->signals_.contains("logoffDone 0"));
    // The mistyped password is passed in because the harness knows only the correct one. Issued
    // tokens pile up over the rows, so later rows look for earlier tokens as well.
    EXPECT_EQ(harness.secretsInClear(texts(log), {"wrong horse"}), QStringList());
  }
}

}  // namespace
