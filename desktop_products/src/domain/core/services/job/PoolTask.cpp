#include "domain/core/services/job/PoolTask.h"

#include <QThreadPool>

#include <condition_variable>
#include <mutex>

#include "Velmora/sys/ThreadSanitizer.h"

namespace jobs::detail {

namespace {

// Where the hand-over of a piece to the pool is marked (see BackgroundJob).
char kPoolHandOver;

}  // namespace

struct PoolTaskCore::State {
  std::mutex mutex;  // a standard mutex, so that ThreadSanitizer follows it
  std::condition_variable ended;
  std::function<void()> piece;  // until it is claimed
  bool claimed = false;
  bool done = false;
  std::exception_ptr thrown;
};

PoolTaskCore::PoolTaskCore(std::function<void()> piece) : m_state(std::make_unique<State>()) {
  m_state->piece = std::move(piece);
}

PoolTaskCore::~PoolTaskCore() = default;

void PoolTaskCore::start() {
  {
    // Orders the construction before the pool thread's first lock.
    const std::lock_guard<std::mutex> lock(m_state->mutex);
  }
  std::function<void()> task = [core = shared_from_this()] {
    velmora::sys::takeOver(&kPoolHandOver);
    if (core->claim()) core->runPiece();
  };
  velmora::sys::handOver(&kPoolHandOver);
  QThreadPool::globalInstance()->start(std::move(task));
}

bool PoolTaskCore::claim() {
  const std::lock_guard<std::mutex> lock(m_state->mutex);
  if (m_state->claimed) return false;
  m_state->claimed = true;
  return true;
}

void PoolTaskCore::runPiece() {
  std::function<void()> piece;
  {
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    piece = std::move(m_state->piece);
    m_state->piece = nullptr;
  }
  std::exception_ptr thrown;
  try {
    piece();
  } catch (...) {
    thrown = std::current_exception();
  }
  piece = nullptr;  // its captures go on this thread, before the end is told
  const std::lock_guard<std::mutex> lock(m_state->mutex);
  m_state->thrown = thrown;
  m_state->done = true;
  m_state->ended.notify_all();
}

void PoolTaskCore::take() {
  if (claim()) runPiece();
  std::unique_lock<std::mutex> lock(m_state->mutex);
  m_state->ended.wait(lock, [this] { return m_state->done; });
  if (m_state->thrown) std::rethrow_exception(m_state->thrown);
}

void PoolTaskCore::drop() {
  std::function<void()> forgotten;
  const std::lock_guard<std::mutex> lock(m_state->mutex);
  if (m_state->claimed) return;
  m_state->claimed = true;
  forgotten = std::move(m_state->piece);
  m_state->piece = nullptr;
  m_state->done = true;
}

}  // namespace jobs::detail
