// The user-interface services beside the bare Qt calls that do the same
// work, in the same run.
//
// - A UIProcess of 1,000 empty tasks, from start() to uiProcessFinished(),
//   against 1,000 plain QtConcurrent::run calls of empty functions waited
//   for on the pool.
// - 1,000,000 incrementProgress calls from a worker while the main thread is
//   busy elsewhere: the worker's time and the events waiting for the main
//   thread when it comes back (the peak it has to take), against a queued
//   signal per call, which is how a request travels from a worker thread to
//   an object of the main thread when nothing merges them.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThreadPool>
#include <QtConcurrent>

#include <chrono>
#include <functional>

#include "Alternate.h"
#include "QuietLog.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/uiprocess/UIProcess.h"

namespace {

const quarn::bench::QuietLog kQuietLog;

constexpr int kTasks = 1000;
constexpr int kIncrements = 1000000;

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "uiservices_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// The queued calls delivered on the main thread while it processes events.
class MetaCallCounter : public QObject {
 public:
  MetaCallCounter() { application().installEventFilter(this); }
  ~MetaCallCounter() override { application().removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MetaCall) ++count;
    return false;
  }
  long count = 0;
};

void runProcessOfEmptyTasks() {
  ProgressService bar;
  UIProcessConfiguration configuration;
  configuration.bar = &bar;
  UIProcess process(std::move(configuration));
  for (int i = 0; i < kTasks; ++i) process.addTask([](UIProcessTask&) { return true; });
  QEventLoop loop;
  QObject::connect(&process, &UIProcess::uiProcessFinished, &loop, &QEventLoop::quit);
  process.start();
  loop.exec();
}

void runPlainTasks() {
  for (int i = 0; i < kTasks; ++i) QtConcurrent::run([] {});
  QThreadPool::globalInstance()->waitForDone();
}

void BM_uiProcessOfEmptyTasks(benchmark::State& state) {
  application();
  runProcessOfEmptyTasks();  // warm the pool
  quarn::bench::alternate(
      state, 20, [](int) { runProcessOfEmptyTasks(); }, [](int) { runPlainTasks(); });
  QCoreApplication::processEvents();
}
BENCHMARK(BM_uiProcessOfEmptyTasks)->Iterations(1)->Unit(benchmark::kMillisecond);

// The way a request reaches the main thread without merging.
class Requester : public QObject {
  Q_OBJECT
 signals:
  void increment(float step);
};

class Receiver : public QObject {
  Q_OBJECT
 public slots:
  void onIncrement(float step) { total += step; }

 public:
  double total = 0.0;
};

struct Flood {
  double callsMs = 0.0;     // the worker's calls
  double deliveryMs = 0.0;  // the main thread taking what waits for it
  long pendingEvents = 0;
};

// Runs `calls` on a worker while the main thread waits, then lets the main
// thread take the events left for it.
Flood flood(const std::function<void()>& calls) {
  using Clock = std::chrono::steady_clock;
  MetaCallCounter pending;
  const auto start = Clock::now();
  QtConcurrent::run(calls).waitForFinished();
  const auto middle = Clock::now();
  QCoreApplication::processEvents();
  return {std::chrono::duration<double, std::milli>(middle - start).count(),
          std::chrono::duration<double, std::milli>(Clock::now() - middle).count(), pending.count};
}

void BM_incrementProgressFromAWorker(benchmark::State& state) {
  application();
  ProgressService bar;
  for (auto _ : state) {
    const Flood ours = flood([&bar] {
      for (int i = 0; i < kIncrements; ++i) bar.incrementProgress(1e-6F);
    });
    Requester requester;
    Receiver receiver;
    QObject::connect(&requester, &Requester::increment, &receiver, &Receiver::onIncrement,
                     Qt::QueuedConnection);
    const Flood peer = flood([&requester] {
      for (int i = 0; i < kIncrements; ++i) emit requester.increment(1e-6F);
    });
    benchmark::DoNotOptimize(receiver.total);
    state.counters["ours_calls_ms"] = ours.callsMs;
    state.counters["ours_pending_events"] = static_cast<double>(ours.pendingEvents);
    state.counters["ours_delivery_ms"] = ours.deliveryMs;
    state.counters["peer_calls_ms"] = peer.callsMs;
    state.counters["peer_pending_events"] = static_cast<double>(peer.pendingEvents);
    state.counters["peer_delivery_ms"] = peer.deliveryMs;
    state.counters["calls_ratio"] = ours.callsMs / peer.callsMs;
  }
}
BENCHMARK(BM_incrementProgressFromAWorker)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#include "UiServicesBench.moc"
