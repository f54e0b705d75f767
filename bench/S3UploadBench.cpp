// The S3 uploader against s3rver over TLS on loopback, beside
// `curl --aws-sigv4 -T` sending the same 512 MB file to the same peer:
//
// - MB/s of each, in turns (counters ours_MBps, peer_MBps, ratio = ours /
//   peer; the target is a ratio of at least 0.9);
// - the resident growth of this process during the upload (rss_growth_mb;
//   the target is under 64 MB).
//
// The peer runs from the build folder's s3rver (project.sh installs it).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "BenchFolder.h"
#include "QuietLog.h"
#include "domain/core/edition/EditionIdentity.h"
#include "infrastructure/AwsUploader/AwsUploader.h"
#include "infrastructure/AwsUploader/testing/S3TestPeer.h"

namespace {

constexpr qint64 kFileBytes = 512LL << 20;
const quarn::bench::QuietLog kQuietLog;

// Resident memory now, in bytes.
qint64 residentBytes() {
  // The second field of statm is the resident size in pages, hence the multiplication: 25,600
  // pages of 4096 bytes are 100 MiB. If the file can't be read, the result is 0.
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<qint64>(resident) * ::sysconf(_SC_PAGESIZE);
}

// Runs the server and owns the file to upload. The folder is a member, so it exists before the
// constructor body starts the server and is still there when the destructor body stops it.
struct Peer {
  Peer() : folder("s3upload_bench") {
    const QString script = QStringLiteral(QUARN_S3_PEER_SCRIPT);
    const QString run = QString::fromStdString(folder.path) + QStringLiteral("/peer");
    // Waits for the script to exit and takes only exit code 0 as a start. A script that can't be
    // run gives a negative code, so it counts as not ready too.
    ready = QProcess::execute(
                QStringLiteral("/usr/bin/python3"),
                {script, QStringLiteral("start"), run, QStringLiteral(QUARN_S3RVER_MODULES)}) == 0;
    QFile portFile(run + QStringLiteral("/port"));
    if (ready && portFile.open(QIODevice::ReadOnly)) port = portFile.readAll().trimmed().toInt();
    QFile cert(run + QStringLiteral("/cert.pem"));
    if (cert.open(QIODevice::ReadOnly)) authority = cert.readAll();
    certPath = run + QStringLiteral("/cert.pem");
    dataPath = run + QStringLiteral("/data/quarn-test/");
    filePath = QString::fromStdString(folder.path) + QStringLiteral("/upload.bin");
    std::ofstream out(filePath.toStdString(), std::ios::binary);
    // The fixed seed gives the same bytes in every run.
    std::mt19937_64 random(7);
    std::vector<std::uint64_t> chunk(1 << 17);
    // A chunk is 131,072 words of 8 bytes, which is 1 MiB, so 512 rounds hit kFileBytes exactly. A
    // file size that isn't a multiple of the chunk would be overshot.
    for (qint64 written = 0; written < kFileBytes; written += chunk.size() * 8) {
      for (auto& word : chunk) word = random();
      out.write(reinterpret_cast<const char*>(chunk.data()), chunk.size() * 8);
    }
    // An unreadable port file leaves port at 0, so this one flag covers the script, the port and
    // the writing of the file.
    ready = ready && port > 0 && out.good();
  }
  ~Peer() {
    QProcess::execute(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(QUARN_S3_PEER_SCRIPT), QStringLiteral("stop"),
                       QString::fromStdString(folder.path) + QStringLiteral("/peer")});
  }
  QString endpoint() const { return QStringLiteral("https://127.0.0.1:%1").arg(port); }

  quarn::bench::BenchFolder folder;
  bool ready = false;
  int port = 0;
  QByteArray authority;
  QString certPath;
  QString dataPath;
  QString filePath;
};

// The first call starts the server and writes 512 MiB, so the benchmark makes it before its timed
// loop.
Peer& peer() {
  static Peer instance;
  return instance;
}

// The benchmark calls this before peer(), so the application is built first and destroyed last,
// and still exists when ~Peer runs its stop process. argc and argv are static because Qt keeps
// references to them.
QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "s3upload_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// Seconds of one upload by the uploader, and the largest resident growth
// seen meanwhile; negative seconds when it failed.
std::pair<double, qint64> uploadOurs(const QString& key) {
  Peer& p = peer();
  AwsUploader uploader(AwsUploader::Settings{QStringLiteral("S3RVER"), QStringLiteral("S3RVER"),
                                             QStringLiteral("token"), QStringLiteral("us-east-1")},
                       common::helpers::CommonSettings(edition::noIdentity().name), p.authority);
  std::mutex mutex;
  std::condition_variable condition;
  bool done = false;
  bool ok = false;
  std::atomic<bool> sampling{true};
  // Taken once the uploader exists, so its construction isn't part of the growth.
  const qint64 before = residentBytes();
  std::atomic<qint64> peak{before};
  std::thread sampler([&] {
    while (sampling) {
      // Only this thread writes peak, so reading and then storing it loses no update. Samples are
      // 20 ms apart, and the result is the largest one.
      peak = std::max<qint64>(peak, residentBytes());
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  const auto start = std::chrono::steady_clock::now();
  uploader.upload(
      QStringLiteral("quarn-test"), key, p.filePath, [](float) { return true; },
      [&](bool result) {
        // Notifying under the lock keeps the waiter from returning, and destroying the condition,
        // before notify_all is done.
        std::lock_guard<std::mutex> lock(mutex);
        ok = result;
        done = true;
        condition.notify_all();
      });
  {
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate covers a callback that came before the wait. No Qt event loop runs here, so
    // the callback can't depend on this thread's events.
    condition.wait(lock, [&] { return done; });
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The time is already taken, so the sampler's last sleep isn't counted. The join must precede
  // the return, since the thread uses these locals by reference.
  sampling = false;
  sampler.join();
  return {ok ? seconds : -1.0, peak - before};
}

double uploadPeer(const QString& key) {
  Peer& p = peer();
  const auto start = std::chrono::steady_clock::now();
  // The time includes starting curl. --fail turns an HTTP error status into a non-zero exit code,
  // which becomes -1 below, and UNSIGNED-PAYLOAD leaves the body's hash out of the signature.
  const int code = QProcess::execute(
      QStringLiteral("curl"),
      {QStringLiteral("-sS"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
       QStringLiteral("--fail"), QStringLiteral("--cacert"), p.certPath,
       QStringLiteral("--aws-sigv4"), QStringLiteral("aws:amz:us-east-1:s3"), QStringLiteral("-u"),
       QStringLiteral("S3RVER:S3RVER"), QStringLiteral("-H"),
       QStringLiteral("x-amz-content-sha256: UNSIGNED-PAYLOAD"), QStringLiteral("-H"),
       QStringLiteral("Content-Type: text/plain"), QStringLiteral("-T"), p.filePath,
       p.endpoint() + QStringLiteral("/quarn-test/") + key});
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return code == 0 ? seconds : -1.0;
}

// Deletes the object's files directly in the server's data folder, bench-0._S3rver_object for
// example, so no request is spent on it. A file that isn't there is ignored.
void removeObject(const QString& key) {
  for (const char* suffix : {"._S3rver_object", "._S3rver_object.md5", "._S3rver_metadata.json"}) {
    QFile::remove(peer().dataPath + key + QLatin1String(suffix));
  }
}

void BM_Upload512MB(benchmark::State& state) {
  application();
  Peer& p = peer();
  if (!p.ready) {
    state.SkipWithError("s3rver did not start (run ./project.sh build)");
    return;
  }
  // Uses the same identity name as the settings in uploadOurs and stays in scope for all rounds.
  const s3::testing::S3TestPeer::UseEndpoint endpoint(edition::noIdentity().name, p.endpoint());
  double ours = 0;
  double theirs = 0;
  qint64 growth = 0;
  int round = 0;
  for (auto _ : state) {
    const QString key = QStringLiteral("bench-%1").arg(round++);
    const auto [seconds, grown] = uploadOurs(key);
    // Both sides upload under the same key, so the first object goes before curl sends its own,
    // and at most one copy stays on disk.
    removeObject(key);
    const double peerSeconds = uploadPeer(key);
    removeObject(key);
    if (seconds < 0 || peerSeconds < 0) {
      state.SkipWithError("an upload failed");
      return;
    }
    ours += seconds;
    theirs += peerSeconds;
    // Seconds add up over the rounds, but growth keeps the worst round.
    growth = std::max(growth, grown);
  }
  // Megabytes here are decimal: one file is 536.87 MB, three rounds about 1610.6 MB. The memory
  // counter below divides by 2^20 instead.
  const double megabytes = static_cast<double>(kFileBytes) / 1e6 * round;
  state.counters["ours_MBps"] = megabytes / ours;
  state.counters["peer_MBps"] = megabytes / theirs;
  // The sizes cancel out, so this equals ours_MBps / peer_MBps: 3.6 s for curl against 4 s for the
  // uploader gives 0.9.
  state.counters["ratio"] = theirs / ours;
  state.counters["rss_growth_mb"] = static_cast<double>(growth) / (1 << 20);
}
BENCHMARK(BM_Upload512MB)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
