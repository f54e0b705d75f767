#pragma once

// What users see of the background service: quitting waits on it for every
// background thread of the process, so one is in force at a time. Code that
// has one hands it in; items made by QML and other paths with no owner to hand
// it take the installed one.

#include <QObject>

#include <memory>

#include "domain/core/helpers/AsyncTaskHandlerInterface.h"

namespace core::services {

class BackgroundServiceInterface : public QObject {
  Q_OBJECT

 public:
  ~BackgroundServiceInterface() override = default;

  // Runs `object` (no parent, of the calling thread) in a new thread of its
  // own until `watched` is destroyed; the service owns the object from now on.
  // Called on the main thread.
  virtual void handleObjectInSeparateThread(QObject* object, QObject* watched) = 0;

  // Makes a handler from `settings` and registers it under `owner`.
  template <typename T, typename R>
  std::shared_ptr<helpers::ObjectsQueueAsyncHandler<T, R>> createObjectsQueueAsyncHandler(
      typename helpers::ObjectsQueueAsyncHandler<T, R>::Settings&& settings, QObject* owner) {
    auto handler = std::make_shared<helpers::ObjectsQueueAsyncHandler<T, R>>(std::move(settings));
    registerAsyncHandler(handler, owner);
    return handler;
  }

  // Registers `handler` under `owner`, from any thread; when the owner is
  // destroyed the handler is asked to stop.
  virtual void registerAsyncHandler(
      const std::shared_ptr<helpers::AsyncTaskHandlerInterface>& handler, QObject* owner) = 0;

  // Whether a registered handler or a thread of the service still runs.
  virtual bool isRunning() const = 0;
  // Asks all work to end; onFinished follows once nothing runs.
  virtual void stop() = 0;

 signals:
  void onFinished();

 protected:
  BackgroundServiceInterface() = default;
};

// The installed service; with none installed, the process's own, made on the
// first call (once the Qt application exists: its timer runs on the
// application's thread) and never destroyed. Safe from any thread.
BackgroundServiceInterface& installedBackgroundService();

// Installs `service` (not owned; null goes back to the process's own) and
// gives the one installed before, null for the process's own. Called on the
// main thread while no background work is being started.
BackgroundServiceInterface* installBackgroundService(BackgroundServiceInterface* service);

}  // namespace core::services
