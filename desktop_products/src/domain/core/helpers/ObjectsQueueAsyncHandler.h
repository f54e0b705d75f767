#pragma once

// A queue that applies one function to the objects handed to it, one at a
// time and in the order they came, on one task of the global thread pool, so
// the thread that hands them in never waits for the work. Objects that come
// while the task is busy wait in the queue; one task serves a whole burst.
//
// Threads: enqueue and replaceFirstIf are called from the owner's thread;
// the function runs on a pool thread, never twice at once for one handler;
// resultUpdated() is emitted on that pool thread (connect with a receiver on
// the owner's thread to have the slot run there). A stop request (the
// interface's stopRequested, set by the background service, or destruction)
// is final: the object in work is finished, the waiting ones are dropped and
// nothing handed in afterwards is processed. The destructor waits for the
// task, or runs it on its first object when no pool thread has begun it.

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include "domain/core/helpers/AsyncTaskHandlerInterface.h"
#include "domain/core/services/job/PoolTask.h"

namespace core::helpers {

// The signal of every handler, which a template cannot declare itself.
class ObjectsQueueAsyncHandlerInternal : public QObject {
  Q_OBJECT

 signals:
  // A result has been stored; emitted on the worker.
  void resultUpdated();

 protected:
  // Guards the queue, the last result and the worker. A standard mutex, which
  // ThreadSanitizer follows.
  mutable std::mutex m_mutex;
  // The pool task serving the current burst, or the one that served the last.
  std::optional<jobs::PoolTask<void>> m_worker;
};

template <typename T, typename R>
class ObjectsQueueAsyncHandler : public ObjectsQueueAsyncHandlerInternal,
                                 public AsyncTaskHandlerInterface {
 public:
  struct Settings {
    std::function<R(T)> processFunction;
    // Announce a result only when nothing waits: a burst gives one signal,
    // after its last object.
    bool emitOnlyWhenIdle = false;
    // The waiting bound: when this many objects wait, a new one replaces the
    // newest waiting one. 0 or less: no bound.
    int maxQueueSize = -1;
  };

  explicit ObjectsQueueAsyncHandler(Settings&& settings)
      : m_processFunction(std::move(settings.processFunction)),
        m_emitOnlyWhenIdle(settings.emitOnlyWhenIdle),
        m_maxQueueSize(settings.maxQueueSize) {}

  ~ObjectsQueueAsyncHandler() override {
    std::optional<jobs::PoolTask<void>> worker;
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      stopRequested = true;
      worker = std::move(m_worker);
    }
    // Outside the lock, which the worker takes between objects. A worker no
    // pool thread has begun runs here, on its first object alone.
    if (worker) worker->take();
  }

  ObjectsQueueAsyncHandler(const ObjectsQueueAsyncHandler&) = delete;
  ObjectsQueueAsyncHandler& operator=(const ObjectsQueueAsyncHandler&) = delete;

  // Hands an object in: starts a task when none runs, else queues it.
  void enqueue(const T& object) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (stopRequested) return;
    if (running) {
      if (m_maxQueueSize > 0 && static_cast<int>(m_queue.size()) >= m_maxQueueSize) {
        if (&m_queue.back() != &object) m_queue.back() = object;
      } else {
        m_queue.push_back(object);
      }
      return;
    }
    running = true;
    // The last burst's worker has let go of the lock for good and is about
    // to return: taking it costs no wait worth the name, orders all it did
    // before the next burst, and leaves the destructor one worker to wait for.
    if (m_worker) m_worker->take();
    m_worker.emplace([this, first = object]() mutable { processImpl(std::move(first)); });
  }

  // Replaces the first waiting object by `object` when predicate(first
  // waiting, object) holds; only the first one is compared.
  bool replaceFirstIf(const T& object, const std::function<bool(const T&, const T&)>& predicate) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_queue.empty() || !predicate(m_queue.front(), object)) return false;
    m_queue.front() = object;
    return true;
  }

  // The result of the object processed last; R's default before any.
  R result() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastResult;
  }

 private:
  void processImpl(T object) {
    for (;;) {
      R value = m_processFunction(std::move(object));
      bool announce = true;
      {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_lastResult = std::move(value);
        announce = !m_emitOnlyWhenIdle || m_queue.empty();
      }
      if (announce) emit resultUpdated();

      const std::lock_guard<std::mutex> lock(m_mutex);
      if (m_queue.empty() || stopRequested) {
        m_queue.clear();
        running = false;
        return;
      }
      object = std::move(m_queue.front());
      m_queue.pop_front();
    }
  }

  std::function<R(T)> m_processFunction;
  const bool m_emitOnlyWhenIdle;
  const int m_maxQueueSize;
  R m_lastResult{};
  std::deque<T> m_queue;
};

}  // namespace core::helpers
