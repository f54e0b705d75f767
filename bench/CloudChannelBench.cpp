// The cloud client's request channel against the TLS test server
// (cloud_test_server.py) on loopback, each beside the bare Qt call or the
// single round trip it is measured against:
//
// - 1,000 authenticated GETs on one channel, call by call in turns with a
//   bare QNetworkAccessManager GET carrying the same TLS configuration and
//   bearer header (counters ours_us, peer_us, ratio; the target is a ratio
//   within 1.2);
// - 200 token requests waiting on one refresh, against one request that
//   refreshes alone (round_trips: their times' ratio; the target is within
//   three);
// - the resident growth over 10,000 calls after a warm-up (rss_growth_kb; the
//   target is under 2 MB), of the channel and of a bare access manager, beside
//   the growth of the heap they hold (heap_growth_kb): the difference is freed
//   memory that tcmalloc keeps in its caches.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <chrono>
#include <cstddef>
#include <gperftools/malloc_extension_c.h>
#include <memory>

#include "Alternate.h"
#include "Common/utils/System.h"
#include "ForkedRun.h"
#include "QuietLog.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/entities/CloudChannel.h"
#include "domain/cloud/entities/OAuth2Token.h"
#include "domain/cloud/helpers/UrlHelper.h"
#include "domain/cloud/services/AuthenticationService.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"

namespace {

using cloud::GenericStatus;
using cloud::entities::CloudChannel;
using cloud::entities::CloudReplyHandle;
using cloud::entities::CloudRequest;

const quarn::bench::QuietLog kQuietLog;

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "cloudchannel_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// The server and a signed-in session, shared by the benchmarks.
struct Peer {
  Peer() {
    application();
    session = std::make_unique<cloud::testing::CloudTestSession>(server);
    ready = server.started() && session->signIn() == cloud::AuthenticationStatus::SUCCESS;
  }
  cloud::testing::CloudTestServer server;
  std::unique_ptr<cloud::testing::CloudTestSession> session;
  bool ready = false;
};

Peer& peer() {
  static Peer instance;
  return instance;
}

// One GET through `channel`, waited for; false unless it succeeded.
bool channelGet(CloudChannel& channel, const QUrl& url) {
  auto handle = std::make_shared<CloudReplyHandle>();
  bool done = false;
  bool ok = false;
  QObject::connect(handle.get(), &CloudReplyHandle::currentRequestFinished,
                   [&](GenericStatus status) {
                     done = true;
                     ok = status == GenericStatus::SUCCESS;
                   });
  channel.send(std::make_shared<CloudRequest>(CloudRequest::Method::GET, url), handle);
  while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return ok;
}

// The same GET on a bare access manager, with the channel's TLS
// configuration, bearer header and time-out.
struct BareGet {
  explicit BareGet(cloud::services::AuthenticationService& authentication)
      : ssl(authentication.generateSslConfiguration()),
        bearer("Bearer " + cloud::entities::OAuth2Token::readFromSettings(
                               application::testing::testEditionName())
                               .accessToken()
                               .toUtf8()) {}
  bool operator()(const QUrl& url) {
    QNetworkRequest request(url);
    request.setSslConfiguration(ssl);
    request.setRawHeader("Authorization", bearer);
    request.setTransferTimeout(CloudChannel::kTransferTimeoutMs);
    QNetworkReply* reply = manager.get(request);
    while (!reply->isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const bool ok = reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
  }
  QNetworkAccessManager manager;
  const QSslConfiguration ssl;
  const QByteArray bearer;
};

void BM_authenticatedGets(benchmark::State& state) {
  Peer& p = peer();
  if (!p.ready) {
    state.SkipWithError("the test server did not start");
    return;
  }
  CloudChannel channel(&p.session->authentication(), true);
  BareGet bare(p.session->authentication());
  const QUrl url(p.server.webBase() + "/bench");
  int failures = 0;
  quarn::bench::alternate(
      state, static_cast<int>(state.range(0)),
      [&](int) { failures += channelGet(channel, url) ? 0 : 1; },
      [&](int) { failures += bare(url) ? 0 : 1; });
  state.counters["failures"] = failures;
}
BENCHMARK(BM_authenticatedGets)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The time until `waiters` token requests are answered, with the held token
// soon expiring, so that they share one refresh.
double refreshMs(cloud::services::AuthenticationService& authentication, int waiters,
                 int& failures) {
  QObject context;
  int answered = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < waiters; ++n) {
    authentication.requestAccessToken(&context, [&](GenericStatus status, const QString&) {
      ++answered;
      if (status != GenericStatus::SUCCESS) ++failures;
    });
  }
  while (answered < waiters) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_waitersOnOneRefresh(benchmark::State& state) {
  Peer& p = peer();
  if (!p.ready) {
    state.SkipWithError("the test server did not start");
    return;
  }
  // Every token issued now expires soon, so every round refreshes.
  p.server.setExpiresIn(299);
  cloud::services::AuthenticationService& authentication = p.session->authentication();
  const cloud::entities::OAuth2Token held =
      cloud::entities::OAuth2Token::readFromSettings(application::testing::testEditionName());
  authentication.updateToken(
      cloud::entities::OAuth2Token(QJsonObject{{"access_token", held.accessToken()},
                                               {"refresh_token", held.refreshToken()},
                                               {"expires_in", 10}}));
  int failures = 0;
  refreshMs(authentication, 1, failures);
  double singleMs = 0.0;
  double manyMs = 0.0;
  for (auto _ : state) {
    singleMs += refreshMs(authentication, 1, failures);
    manyMs += refreshMs(authentication, static_cast<int>(state.range(0)), failures);
  }
  p.server.setExpiresIn(3600);
  refreshMs(authentication, 1, failures);  // a lasting token for the other benchmarks
  state.counters["single_ms"] = singleMs / state.iterations();
  state.counters["waiters_ms"] = manyMs / state.iterations();
  state.counters["round_trips"] = manyMs / singleMs;
  state.counters["failures"] = failures;
}
BENCHMARK(BM_waitersOnOneRefresh)->Arg(200)->Iterations(10)->Unit(benchmark::kMillisecond);

// The bytes the program holds on the allocator's heap now (tcmalloc's count, which leaves out
// what the allocator keeps in its own caches).
long heapKb() {
  std::size_t bytes = 0;
  MallocExtension_GetNumericProperty("generic.current_allocated_bytes", &bytes);
  return static_cast<long>(bytes / 1024);
}

// The growth of `calls` calls of `get` after a warm-up, in kB: of the resident size, and of the
// heap the program holds (freed memory that tcmalloc caches for reuse counts in the first only).
struct Growth {
  long residentKb = 0;
  long heapKb = 0;
};
template <typename Get>
Growth growthKb(int calls, Get get, int& failures) {
  for (int n = 0; n < 500; ++n) failures += get() ? 0 : 1;
  // Freed memory the allocator keeps would read as growth.
  QCoreApplication::processEvents();
  quarn::system::releaseFreeMemoryToSystem();
  const Growth before{quarn::bench::statusKb("VmRSS"), heapKb()};
  for (int n = 0; n < calls; ++n) failures += get() ? 0 : 1;
  QCoreApplication::processEvents();
  quarn::system::releaseFreeMemoryToSystem();
  return {quarn::bench::statusKb("VmRSS") - before.residentKb, heapKb() - before.heapKb};
}

// state.range(1): 0 for the channel, 1 for a bare access manager. Run each
// in a process of its own (--benchmark_filter=BM_residentGrowth/10000/0/):
// what the other side holds would blur the figure.
void BM_residentGrowth(benchmark::State& state) {
  Peer& p = peer();
  if (!p.ready) {
    state.SkipWithError("the test server did not start");
    return;
  }
  CloudChannel channel(&p.session->authentication(), true);
  BareGet bare(p.session->authentication());
  const QUrl url(p.server.webBase() + "/bench");
  int failures = 0;
  const int calls = static_cast<int>(state.range(0));
  const bool bareSide = state.range(1) == 1;
  for (auto _ : state) {
    const Growth growth = growthKb(
        calls, [&] { return bareSide ? bare(url) : channelGet(channel, url); }, failures);
    state.counters["rss_growth_kb"] = growth.residentKb;
    state.counters["heap_growth_kb"] = growth.heapKb;
  }
  state.counters["failures"] = failures;
}
BENCHMARK(BM_residentGrowth)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
