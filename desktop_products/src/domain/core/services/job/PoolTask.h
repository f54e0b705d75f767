#pragma once

// A piece of a job's work handed to the global thread pool and taken back by
// that work, which waits for it where it needs the value:
//
//   std::vector<jobs::PoolTask<QImage>> reads;
//   for (const QString& path : paths) reads.emplace_back([path] { return read(path); });
//   for (auto& read : reads) use(read.take());
//
// For the waits of a thread that is a pool thread itself, with no context to
// be told on: take() runs the piece in the calling thread when no pool thread
// has begun it, so the wait never depends on a free pool thread. What the
// piece throws comes out of take(). A task dropped before it was taken still
// runs if a pool thread had begun it, with what it captured (copy what it
// needs); one not begun then never runs.
//
// A PoolTask<void> runs a piece that returns nothing; its take() waits.
//
// Threads: taken on one thread, the one that made it or one it reached
// through a lock (a list of pieces under a mutex); the piece runs on a pool
// thread or in take(). The start and the take are marked for
// ThreadSanitizer, so that what the maker did before happens before the
// piece, and the piece before take() returns.
//
// A library of its own, on Qt's core alone, so that the helpers the job
// module builds on may use it too.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace jobs {

namespace detail {

// The untyped part: who runs the piece, and its end.
class PoolTaskCore : public std::enable_shared_from_this<PoolTaskCore> {
 public:
  explicit PoolTaskCore(std::function<void()> piece);
  ~PoolTaskCore();
  // Once, after construction.
  void start();
  // Runs the piece here unless a pool thread began it, then waits for its
  // end; rethrows what it threw.
  void take();
  // The piece will not run unless it has begun.
  void drop();

 private:
  // Whether this call got to run the piece.
  bool claim();
  void runPiece();

  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace detail

template <typename T>
class PoolTask {
  // What the piece leaves for take(); a mere mark for void.
  using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

 public:
  // Starts `piece` on the global pool.
  template <typename Piece>
  explicit PoolTask(Piece piece) : m_value(std::make_shared<std::optional<Stored>>()) {
    m_core = std::make_shared<detail::PoolTaskCore>(
        [piece = std::move(piece), value = m_value]() mutable {
          if constexpr (std::is_void_v<T>) {
            piece();
            value->emplace(true);
          } else {
            value->emplace(piece());
          }
        });
    m_core->start();
  }
  PoolTask(PoolTask&&) noexcept = default;
  PoolTask& operator=(PoolTask&& other) noexcept {
    if (this != &other) {
      if (m_core) m_core->drop();
      m_core = std::move(other.m_core);
      m_value = std::move(other.m_value);
    }
    return *this;
  }
  PoolTask(const PoolTask&) = delete;
  PoolTask& operator=(const PoolTask&) = delete;
  ~PoolTask() {
    if (m_core) m_core->drop();
  }

  // The piece's value, once: waits, or runs the piece here (see above).
  T take() {
    m_core->take();
    m_core.reset();
    if constexpr (!std::is_void_v<T>) return std::move(**m_value);
  }
  // Whether the task still holds a piece to take (not moved from, not taken).
  bool valid() const { return static_cast<bool>(m_core); }

 private:
  std::shared_ptr<detail::PoolTaskCore> m_core;
  std::shared_ptr<std::optional<Stored>> m_value;
};

}  // namespace jobs
