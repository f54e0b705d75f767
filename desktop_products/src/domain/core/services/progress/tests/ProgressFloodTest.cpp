// Progress reported from a worker much faster than the main thread takes it:
// the main thread gets a bounded number of events, the increments add up,
// and no change crosses a start or a stop.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QtConcurrent>

#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressBackend.h"
#include "domain/core/services/progress/ProgressService.h"

namespace {

using helpers::progress::IS_PROGRESS_BAR_VISIBLE;

// Counts the queued calls delivered on the main thread.
class MetaCallCounter : public QObject {
 public:
  MetaCallCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~MetaCallCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MetaCall) ++count;
    return false;
  }
  int count = 0;
};

TEST(ProgressFlood, aWorkersIncrementsReachTheMainThreadAsOneEvent) {
  NotificationService notices;
  ProgressBackend backend{notices};
  ProgressService service;
  service.initialize(&backend);
  QSignalSpy stopped(&backend, &ProgressBackend::progressStopped);
  QSignalSpy started(&backend, &ProgressBackend::cleared);
  constexpr int kIncrements = 100000;
  MetaCallCounter events;
  QThreadPool pool;
  QtConcurrent::run(&pool, [&service] {
    service.startProgress(IS_PROGRESS_BAR_VISIBLE);
    for (int i = 0; i < kIncrements; ++i) service.incrementProgress(0.5F / kIncrements);
    service.stopProgress();
    service.startProgress(IS_PROGRESS_BAR_VISIBLE);
    service.setProgressMessage("Copying");
    for (int i = 0; i < kIncrements; ++i) service.incrementProgress(0.25F / kIncrements);
  });
  // The main thread is busy elsewhere while the worker reports.
  pool.waitForDone();
  QCoreApplication::processEvents();
  EXPECT_LE(events.count, 2);
  EXPECT_EQ(stopped.count(), 1);
  EXPECT_TRUE(backend.isVisible());
  EXPECT_NEAR(backend.value(), 0.25F, 1e-3F);
  EXPECT_EQ(backend.message(), "Copying");
}

}  // namespace
