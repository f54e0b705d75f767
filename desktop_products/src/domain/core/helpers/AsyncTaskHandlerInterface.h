#pragma once

#include <atomic>

namespace core::helpers {

// What the background service sees of a queue handler: two flags shared
// between the handler's worker and the main thread.
class AsyncTaskHandlerInterface {
 public:
  virtual ~AsyncTaskHandlerInterface() = default;

  // Set by the background service; the worker stops at its next item.
  std::atomic<bool> stopRequested{false};
  // Set by the handler while it works on queued items; cleared whenever its
  // work stops, also when it ends early on a stop request.
  std::atomic<bool> running{false};
};

// A handler processing queued values of T into results of R on a worker
// task; constructed from its Settings. Defined with the geometry items.
template <typename T, typename R>
class ObjectsQueueAsyncHandler;

}  // namespace core::helpers
