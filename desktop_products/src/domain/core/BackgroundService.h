#pragma once

// The application's long-lived background work: objects that run in a thread
// of their own for as long as a watched object lives, and the queue handlers
// made through the service, one per owner. Quitting asks it all to end and
// waits for onFinished.
//
// The process's own is made by installedBackgroundService(); tests make their
// own (testing/ScopedBackgroundService.h).
//
// The service lives on the main thread, and so does its registry of
// threads: handleObjectInSeparateThread is called there. Handlers are
// registered from any thread (items made while a file is read on a pool
// thread make theirs), so their registry is locked. Reactions to the destruction
// of watched objects and owners are queued to the main thread. A 100 ms timer
// deletes handed-over objects whose threads have ended and drops handlers
// whose owner is gone once they have stopped.

#include <QHash>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>

#include "domain/core/BackgroundServiceInterface.h"

namespace core::services {

class BackgroundService : public BackgroundServiceInterface {
  Q_OBJECT

 public:
  // Made on the main thread once the Qt application exists.
  BackgroundService();
  // Ends the threads left and deletes their objects; what they watch has gone
  // before.
  ~BackgroundService() override;

  void handleObjectInSeparateThread(QObject* object, QObject* watched) override;
  // Replaces a handler registered for `owner` before. Once a stopped handler
  // no longer runs, the service lets it go.
  void registerAsyncHandler(const std::shared_ptr<helpers::AsyncTaskHandlerInterface>& handler,
                            QObject* owner) override;
  bool isRunning() const override;
  // onFinished follows at every tick once nothing runs.
  void stop() override;

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  struct Handler {
    std::shared_ptr<helpers::AsyncTaskHandlerInterface> handler;
    bool ownerGone = false;
  };

  std::atomic<bool> m_stopping{false};
  // Guards m_asyncHandlers. A std::mutex: ThreadSanitizer follows it, not QMutex.
  mutable std::mutex m_handlersLock;
  QHash<QObject*, Handler> m_asyncHandlers;
  QHash<QObject*, std::shared_ptr<QThread>> m_threads;
  QHash<QObject*, std::shared_ptr<QThread>> m_unusedThreads;  // watched object gone, thread not ended
  int m_timerId = 0;
};

}  // namespace core::services
