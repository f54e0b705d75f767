// Tiles through the application's tile relay against the same tiles straight
// from the loopback tile server, in turns within one run; and the relay's
// resident memory over a second thousand tiles.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTimer>

#include <unistd.h>

#include "Alternate.h"
#include "BenchSettings.h"
#include "QuietLog.h"
#include "domain/core/services/tilerelay/TileRelay.h"
#include "domain/core/testing/TileTestServer.h"

namespace {

const quarn::bench::QuietLog kQuietLog;

constexpr int kTiles = 1000;

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "tilerelay_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// Tile i of a 1024 x 1024 grid at zoom 10.
QString tilePath(int i) { return QStringLiteral("10/%1/%2.png").arg(i % 1024).arg(i / 1024); }

bool fetch(QNetworkAccessManager& network, const QString& url) {
  QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
  QSignalSpy finished(reply, &QNetworkReply::finished);
  const bool answered = reply->isFinished() || finished.wait(10000);
  const bool ok =
      answered && reply->error() == QNetworkReply::NoError && reply->readAll().size() > 0;
  reply->deleteLater();
  return ok;
}

// `count` tiles from `first` on asked for at once, as the map plug-in asks
// for a view's tiles (Qt opens up to six connections per host).
bool fetchAll(QNetworkAccessManager& network, const QString& prefix, int first, int count) {
  int pending = count;
  bool ok = true;
  QEventLoop loop;
  for (int i = first; i < first + count; ++i) {
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(prefix + tilePath(i))));
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply] {
      ok = ok && reply->error() == QNetworkReply::NoError && reply->readAll().size() > 0;
      reply->deleteLater();
      if (--pending == 0) loop.quit();
    });
  }
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
  return ok && pending == 0;
}

long residentKb() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

struct Setup {
  desktop::testing::TileTestServer server;
  tilerelay::TileRelay relay{quarn::bench::benchSettings()};
  QNetworkAccessManager network;
  bool ready = false;
  QString relayed;   // the tile prefix through the relay
  QString straight;  // the same tiles' prefix at the server
  explicit Setup(benchmark::State& state) {
    application();
    quarn::bench::benchSettings().setSatelliteBasemapUrl(server.url() + "/sat/{z}/{x}/{y}.png");
    ready = server.port() != 0 && relay.listen();
    if (!ready) state.SkipWithError("the tile server or the relay did not start");
    relayed = relay.hostFor(application::MapType::SATELLITE);
    straight = server.url() + "/sat/";
  }
  ~Setup() { quarn::bench::benchSettings().setSatelliteBasemapUrl(QString()); }
};

void BM_tilesThroughTheRelayAgainstStraight(benchmark::State& state) {
  Setup setup(state);
  if (!setup.ready) return;
  const QString& relayed = setup.relayed;
  const QString& straight = setup.straight;
  bool ok = fetch(setup.network, relayed + tilePath(0)) &&
            fetch(setup.network, straight + tilePath(0));  // connections open
  quarn::bench::alternate(
      state, kTiles, [&](int i) { ok = fetch(setup.network, relayed + tilePath(i)) && ok; },
      [&](int i) { ok = fetch(setup.network, straight + tilePath(i)) && ok; });
  if (!ok) state.SkipWithError("a tile failed");

  // Memory: a second thousand tiles through the relay keeps what the first
  // left resident.
  const long before = residentKb();
  for (int i = 0; i < kTiles; ++i) ok = fetch(setup.network, relayed + tilePath(kTiles + i)) && ok;
  state.counters["rss_growth_kb"] = static_cast<double>(residentKb() - before);
}
BENCHMARK(BM_tilesThroughTheRelayAgainstStraight)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same thousand tiles in five rounds of 200 asked for at once, relay and
// straight in turns.
void BM_tileRoundsThroughTheRelayAgainstStraight(benchmark::State& state) {
  Setup setup(state);
  if (!setup.ready) return;
  const QString& relayed = setup.relayed;
  const QString& straight = setup.straight;
  constexpr int kRound = 200;
  bool ok = fetchAll(setup.network, relayed, 0, 12) && fetchAll(setup.network, straight, 0, 12);
  quarn::bench::alternate(
      state, kTiles / kRound,
      [&](int round) { ok = fetchAll(setup.network, relayed, round * kRound, kRound) && ok; },
      [&](int round) { ok = fetchAll(setup.network, straight, round * kRound, kRound) && ok; });
  if (!ok) state.SkipWithError("a tile failed");
}
BENCHMARK(BM_tileRoundsThroughTheRelayAgainstStraight)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
