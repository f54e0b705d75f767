// The sign-in machine against the TLS test server (cloud_test_server.py) on
// loopback:
//
// - a password sign-in from the login page until the start page is asked
//   for (token grant, account record, the version check started), call by
//   call in turns with the same token and account requests made on a bare
//   QNetworkAccessManager (counters ours_ms, peer_ms and added_ms, what the
//   machine adds; the target is under 5 ms), and what one protected settings
//   write costs on this disk (protected_write_ms);
// - the resident growth over 1,000 sign-in and logout cycles after a
//   warm-up (rss_growth_kb, and that of each half; the target is flat).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

#include <chrono>
#include <memory>

#include "Common/utils/System.h"
#include "ForkedRun.h"
#include "QuietLog.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/helpers/UrlHelper.h"
#include "domain/login/testing/SignInHarness.h"

namespace {

using login::testing::kEmail;
using login::testing::kPassword;
using Clock = std::chrono::steady_clock;

const quarn::bench::QuietLog kQuietLog;

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "login_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// A manager on the login page of a user whose localization is stored, so
// that a sign-in runs to the start page without input.
struct Peer {
  Peer() {
    application();
    // With the application, the language switches install translations.
    harness = std::make_unique<login::testing::SignInHarness>(&application());
    if (!harness->started()) return;
    login::testing::storeLocalizationFor(harness->settings(), login::testing::completeAccount());
    LoginManager& manager = harness->makeManager();
    QObject::connect(&manager, &LoginManager::switchToPage,
                     [this](application::ApplicationPage page) {
                       if (page == application::ApplicationPage::LOGIN) ++loginPages;
                     });
    QObject::connect(&manager, &LoginManager::switchToStartupPage, [this] { ++startPages; });
    manager.start();
    ready = waitFor([this] { return loginPages > 0; });
  }
  // Blocks for events as the bare requests do (processEvents with a time
  // limit never blocks, and a spinning main thread takes a core from the
  // network thread and the server); the timer wakes it to see the deadline.
  template <typename Condition>
  static bool waitFor(Condition condition) {
    QTimer wake;
    wake.start(50);
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (Clock::now() > deadline) return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
  }
  // From the login page to the start page request.
  bool signIn() {
    const int before = startPages;
    harness->manager().userEnteredCredentials(kEmail, kPassword);
    return waitFor([&] { return startPages > before; });
  }
  // From the start page back to the login page.
  bool logout() {
    const int before = loginPages;
    // The start page state is entered once the request has been handled.
    if (!waitFor([&] { return harness->manager().canLogout(); })) return false;
    harness->manager().logout();
    const bool ok = waitFor([&] { return loginPages > before; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
  }

  // What the harness keeps for the tests grows with every cycle.
  void forgetRecords() {
    harness->record->signals_.clear();
    harness->record->pages.clear();
    harness->record->notices.clear();
    harness->record->lastNotice.reset();
    harness->issuedSecrets.clear();
  }

  std::unique_ptr<login::testing::SignInHarness> harness;
  int loginPages = 0;
  int startPages = 0;
  bool ready = false;
};

Peer& peer() {
  static Peer instance;
  return instance;
}

// The token grant and the account request on a bare access manager, with
// the client's TLS configuration.
struct BareSignIn {
  explicit BareSignIn(cloud::services::AuthenticationService& authentication)
      : ssl(authentication.generateSslConfiguration()),
        urls(authentication.developmentSettings()) {}
  QNetworkReply* wait(QNetworkReply* reply) {
    while (!reply->isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return reply;
  }
  bool operator()() {
    QNetworkRequest tokenRequest{QUrl(urls.authEndpoint())};
    tokenRequest.setSslConfiguration(ssl);
    tokenRequest.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QUrlQuery form;
    form.addQueryItem("grant_type", "password");
    form.addQueryItem("username", QString::fromLatin1(QUrl::toPercentEncoding(kEmail)));
    form.addQueryItem("password", QString::fromLatin1(QUrl::toPercentEncoding(kPassword)));
    form.addQueryItem("client_id", QString());
    form.addQueryItem("token_format", "jwt");
    QNetworkReply* token =
        wait(manager.post(tokenRequest, form.toString(QUrl::FullyEncoded).toUtf8()));
    const QByteArray access =
        QJsonDocument::fromJson(token->readAll()).object()["access_token"].toString().toUtf8();
    const bool tokenOk = token->error() == QNetworkReply::NoError && !access.isEmpty();
    token->deleteLater();
    QNetworkRequest userRequest{QUrl(urls.userEndpoint())};
    userRequest.setSslConfiguration(ssl);
    userRequest.setRawHeader("Authorization", "Bearer " + access);
    QNetworkReply* user = wait(manager.get(userRequest));
    const bool userOk = user->error() == QNetworkReply::NoError &&
                        QJsonDocument::fromJson(user->readAll()).object().contains("uuid");
    user->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return tokenOk && userOk;
  }
  QNetworkAccessManager manager;
  const QSslConfiguration ssl;
  const cloud::helpers::UrlHelper urls;
};

void BM_signInBesideBareRequests(benchmark::State& state) {
  Peer& p = peer();
  if (!p.ready) {
    state.SkipWithError("the test server did not start");
    return;
  }
  BareSignIn bare(p.harness->authentication());
  int failures = 0;
  const int calls = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Clock::duration oursTime{}, peerTime{};
    for (int i = 0; i < calls; ++i) {
      const auto start = Clock::now();
      failures += p.signIn() ? 0 : 1;
      const auto middle = Clock::now();
      failures += bare() ? 0 : 1;
      oursTime += middle - start;
      peerTime += Clock::now() - middle;
      failures += p.logout() ? 0 : 1;  // not timed
    }
    const double oursMs = std::chrono::duration<double, std::milli>(oursTime).count() / calls;
    const double peerMs = std::chrono::duration<double, std::milli>(peerTime).count() / calls;
    state.counters["ours_ms"] = oursMs;
    state.counters["peer_ms"] = peerMs;
    state.counters["added_ms"] = oursMs - peerMs;
  }
  // What one protected settings write costs here: a sign-in syncs the store
  // three times (the e-mail, the token in one batch, the user record).
  const auto start = Clock::now();
  for (int n = 0; n < 20; ++n) {
    cloud::entities::UserInfo(login::testing::completeAccount())
        .writeToSettings(application::testing::testEditionName());
  }
  state.counters["protected_write_ms"] =
      std::chrono::duration<double, std::milli>(Clock::now() - start).count() / 20;
  state.counters["failures"] = failures;
}
BENCHMARK(BM_signInBesideBareRequests)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_residentGrowthOverCycles(benchmark::State& state) {
  Peer& p = peer();
  if (!p.ready) {
    state.SkipWithError("the test server did not start");
    return;
  }
  int failures = 0;
  const auto cycle = [&] {
    failures += p.signIn() && p.logout() ? 0 : 1;
    p.forgetRecords();
  };
  for (auto _ : state) {
    for (int n = 0; n < 100; ++n) cycle();
    quarn::system::releaseFreeMemoryToSystem();
    const long before = quarn::bench::statusKb("VmRSS");
    const int half = static_cast<int>(state.range(0) / 2);
    for (int n = 0; n < half; ++n) cycle();
    quarn::system::releaseFreeMemoryToSystem();
    const long middle = quarn::bench::statusKb("VmRSS");
    for (int n = half; n < state.range(0); ++n) cycle();
    quarn::system::releaseFreeMemoryToSystem();
    const long after = quarn::bench::statusKb("VmRSS");
    state.counters["rss_growth_kb"] = after - before;
    // Growth that stops is the allocator settling; growth that goes on is a leak.
    state.counters["rss_growth_first_half_kb"] = middle - before;
    state.counters["rss_growth_second_half_kb"] = after - middle;
  }
  state.counters["failures"] = failures;
}
BENCHMARK(BM_residentGrowthOverCycles)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
