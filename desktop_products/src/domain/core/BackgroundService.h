#pragma once

// The application's long-lived background work: objects that run in a thread
// of their own for as long as a watched object lives, and the queue handlers
// made through the service, one per owner. Quitting asks it all to end and
// waits for onFinished.
//
// The service lives on the main thread, and so does its registry of
// threads: handleObjectInSeparateThread is called there. Handlers are
// registered from any thread (items made while a file is read on a pool
// thread make theirs), so their registry is locked. Reactions to the destruction
// of watched objects and owners are queued to the main thread. A 100 ms timer
// deletes handed-over objects whose threads have ended and drops handlers
// whose owner is gone once they have stopped.

#include <QHash>
#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>

#include "domain/core/helpers/AsyncTaskHandlerInterface.h"

namespace core::services {

class BackgroundService : public QObject {
  Q_OBJECT

 public:
  // Created on the first call, never destroyed.
  static BackgroundService* instance();

  // Runs `object` (no parent, of the calling thread) in a new thread of its
  // own until `watched` is destroyed; then the thread is asked to quit and
  // the object is deleted on the main thread once the thread has ended. The
  // service owns the object from now on; talk to it through queued signals.
  void handleObjectInSeparateThread(QObject* object, QObject* watched);

  // Makes a handler from `settings` and registers it under `owner`.
  template <typename T, typename R>
  std::shared_ptr<helpers::ObjectsQueueAsyncHandler<T, R>> createObjectsQueueAsyncHandler(
      typename helpers::ObjectsQueueAsyncHandler<T, R>::Settings&& settings, QObject* owner) {
    auto handler = std::make_shared<helpers::ObjectsQueueAsyncHandler<T, R>>(std::move(settings));
    registerAsyncHandler(handler, owner);
    return handler;
  }

  // Registers `handler` under `owner`, replacing a handler registered for it
  // before. When the owner is destroyed the handler is asked to stop; once it
  // no longer runs, the service lets it go.
  void registerAsyncHandler(const std::shared_ptr<helpers::AsyncTaskHandlerInterface>& handler,
                            QObject* owner);

  // Whether a registered handler or a thread of the service still runs.
  bool isRunning() const;
  // Asks all work to end; onFinished follows at every tick once nothing runs.
  void stop();

 signals:
  void onFinished();

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  BackgroundService();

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
