#include "domain/core/BackgroundService.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "Common/utils/Log.h"
#include "Velmora/sys/ThreadSanitizer.h"

namespace core::services {

using quarn::log::LogLevel;

namespace {

std::atomic<BackgroundServiceInterface*> installed{nullptr};

}  // namespace

BackgroundServiceInterface& installedBackgroundService() {
  if (BackgroundServiceInterface* service = installed.load()) return *service;
  // Never destroyed: items of the QML world reach it until the process ends.
  // Made first by a loading task, it reaches the main thread by moving there.
  static BackgroundService* const processService = new BackgroundService;
  return *processService;
}

BackgroundServiceInterface* installBackgroundService(BackgroundServiceInterface* service) {
  return installed.exchange(service);
}

BackgroundService::BackgroundService() {
  m_timerId = startTimer(100, Qt::CoarseTimer);
  if (QCoreApplication::instance()) moveToThread(QCoreApplication::instance()->thread());
}

BackgroundService::~BackgroundService() {
  const auto end = [](QHash<QObject*, std::shared_ptr<QThread>>& threads) {
    for (auto entry = threads.begin(); entry != threads.end(); ++entry) {
      entry.value()->quit();
      entry.value()->wait();
      velmora::sys::takeOver(entry.key());
      delete entry.key();
    }
    threads.clear();
  };
  end(m_threads);
  end(m_unusedThreads);
}

void BackgroundService::handleObjectInSeparateThread(QObject* object, QObject* watched) {
  const std::shared_ptr<QThread> thread(new QThread);
  m_threads.insert(object, thread);
  // A QThread's end reaches the thread that sees isRunning() false through locks
  // ThreadSanitizer cannot follow: the end of the object's work on its thread is marked here
  // and taken over before the object and its thread are deleted.
  connect(
      thread.get(), &QThread::finished, thread.get(), [object] { velmora::sys::handOver(object); },
      Qt::DirectConnection);
  connect(watched, &QObject::destroyed, this, [this, object, thread] {
    m_threads.remove(object);
    thread->quit();
    if (thread->isRunning()) {
      QUARN_LOG(LogLevel::DEBUG) << "BackgroundService: "
                                 << "thread for async handled object is still running while "
                                    "context object is destroyed";
      m_unusedThreads.insert(object, thread);
    } else {
      velmora::sys::takeOver(object);
      delete object;
    }
  });
  object->moveToThread(thread.get());
  thread->start(QThread::InheritPriority);
}

void BackgroundService::registerAsyncHandler(
    const std::shared_ptr<helpers::AsyncTaskHandlerInterface>& handler, QObject* owner) {
  {
    const std::lock_guard<std::mutex> lock(m_handlersLock);
    m_asyncHandlers.insert(owner, Handler{handler, false});
  }
  const std::weak_ptr<helpers::AsyncTaskHandlerInterface> registered = handler;
  // Run on the owner's thread as it goes: queued to this thread, the slot
  // object would be released on both threads through Qt's own reference count.
  connect(
      owner, &QObject::destroyed, this,
      [this, owner, registered] {
        const std::shared_ptr<helpers::AsyncTaskHandlerInterface> stopped = registered.lock();
        if (!stopped) return;
        stopped->stopRequested = true;
        const std::lock_guard<std::mutex> lock(m_handlersLock);
        // The owner may have registered a newer handler since.
        const auto entry = m_asyncHandlers.find(owner);
        if (entry != m_asyncHandlers.end() && entry->handler == stopped) entry->ownerGone = true;
      },
      Qt::DirectConnection);
}

bool BackgroundService::isRunning() const {
  {
    const std::lock_guard<std::mutex> lock(m_handlersLock);
    for (const Handler& entry : m_asyncHandlers) {
      if (entry.handler->running) return true;
    }
  }
  for (const auto& thread : m_threads) {
    if (thread->isRunning()) return true;
  }
  for (const auto& thread : m_unusedThreads) {
    if (thread->isRunning()) return true;
  }
  return false;
}

void BackgroundService::stop() {
  {
    const std::lock_guard<std::mutex> lock(m_handlersLock);
    for (const Handler& entry : m_asyncHandlers) entry.handler->stopRequested = true;
  }
  for (const auto& thread : m_threads) thread->quit();
  m_stopping = true;
}

void BackgroundService::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_timerId) return;
  for (QObject* object : m_unusedThreads.keys()) {
    if (m_unusedThreads.value(object)->isRunning()) continue;
    velmora::sys::takeOver(object);
    QUARN_LOG(LogLevel::DEBUG) << "BackgroundService: " << "removing thread from unused map";
    m_unusedThreads.remove(object);
    delete object;
  }
  // Without this the registry grew with every item that ever made a handler.
  // The dropped handlers go after the lock: what they hold may own objects
  // whose destruction tells this service, under the same lock.
  std::vector<std::shared_ptr<helpers::AsyncTaskHandlerInterface>> dropped;
  {
    const std::lock_guard<std::mutex> lock(m_handlersLock);
    for (auto entry = m_asyncHandlers.begin(); entry != m_asyncHandlers.end();) {
      if (entry->ownerGone && !entry->handler->running) {
        dropped.push_back(std::move(entry->handler));
        entry = m_asyncHandlers.erase(entry);
      } else {
        ++entry;
      }
    }
  }
  if (m_stopping && !isRunning()) emit onFinished();
}

}  // namespace core::services
