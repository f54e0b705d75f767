#pragma once

// Background work with a typed result:
//
//   m_job = jobs::runJob(
//       this, [path](jobs::JobFeedback& feedback) { return measure(path, feedback); },
//       [this](jobs::JobResult<Size> result) { store(result); });
//
// The work runs on the global thread pool and reports through its
// JobFeedback. The result comes to `done` on the thread of `context`, the
// one that called runJob, and never once the context is gone or the handle
// has been dropped. With JobOptions::progressMessage the job shows the bar
// it is given while it runs; the bar's cancel then reaches this job only,
// and only while the bar is still the job's (a later start takes it). With
// JobOptions::barShare it is a step of a bar someone else shows, and that
// bar's cancel reaches it too. Either way the bar reads the job's feedback:
// its progress, and its cancel, which the work checks.
//
// Ends, as JobResult tells them:
// - the work returned: FINISHED, or CANCELLED when a cancel came first; the
//   value is there either way, and the work decides what a late cancel
//   means for it;
// - the work threw quarn::utils::CanceledException: CANCELLED, no value;
// - the work threw anything else: FAILED, no value, and error() holds the
//   exception's text (also logged). No exception leaves the pool thread;
// - a cancel before the work began: CANCELLED, no value; the work never runs.
//
// So work that must run whatever happens (a write of what the user made)
// belongs to a context that outlives it. `work` and `done` are held in
// std::function: they must be copyable.
//
// Dropping the handle, or destroying the context, cancels the job and
// forgets `done`, and waits for nothing: the work runs on to its next check
// with what it captured, which therefore must not refer to the context (copy
// what it needs). waitForFinished() waits when an owner must know the work
// has let go (files it writes, objects it reads). detach() lets a job run on
// bound to its context alone.
//
// Threads: runJob, the handle and `done` belong to the context's thread;
// waitForFinished() and isWorking() may also be called from other threads
// while the handle is neither reassigned nor destroyed.
// The job marks, for ThreadSanitizer, the hand-over of the work to the pool
// thread and of the result back, so that what the caller made before runJob
// happens before the work, and the work before `done`.

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "domain/core/helpers/progress/ProgressConfig.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/core/services/notification/NotificationEnums.h"

class ProgressService;

namespace jobs {

enum class JobEnd { FINISHED, CANCELLED, FAILED };

// The value of a job whose work returns nothing.
struct NoValue {};

struct JobOptions {
  // Not empty: the job starts `bar` with this message and drives it with its
  // feedback's progress; it completes the bar when the work finishes and
  // stops it after a cancel or a failure (a thrown one, or one the work
  // marks on its feedback).
  QString progressMessage;
  bool cancellable = false;  // the bar offers a cancel
  // The question the bar asks before it cancels (NONE: it cancels at once);
  // none: the bar keeps the question it has.
  std::optional<notification::Code> cancelNotificationCode;
  // The bar shown with a message; it outlives the job. runJob throws
  // std::invalid_argument for a message without a bar.
  ProgressService* bar = nullptr;
  // How the bar a message starts shows: unseen (its cancel still offered),
  // and blending in the estimate given to it during the first tenth.
  bool barVisible = true;
  bool precalculatedTimeEstimation = false;
  // The bar a message starts waits until the work calls
  // JobFeedback::showBar(), for work that first finds out whether it runs
  // at all (a disk check); until then its cancel reaches nothing.
  bool barWhenAsked = false;
  // Set, with a bar and no message: the job is a step of work someone else
  // shows on `bar`. It adds its progress times this share to the session
  // current when it starts, and the rest of the share when its work
  // finishes; that session's cancel, or a later one's, cancels the job. It
  // neither completes nor stops that bar.
  std::optional<float> barShare{};
};

// The options of a job that does the work `config` describes: GLOBAL shows
// `message` on the config's bar with a cancel; PARTIAL is a step of the
// config's bar with its share; no bar shows nothing.
JobOptions barOptions(const helpers::progress::Config& config, const QString& message);

template <typename T>
class JobResult {
 public:
  JobResult(JobEnd end, std::optional<T> value, QString error)
      : m_end(end), m_value(std::move(value)), m_error(std::move(error)) {}

  JobEnd end() const { return m_end; }
  bool finished() const { return m_end == JobEnd::FINISHED; }
  bool cancelled() const { return m_end == JobEnd::CANCELLED; }
  bool failed() const { return m_end == JobEnd::FAILED; }
  // Whether the work returned a value (see the ends above).
  bool hasValue() const { return m_value.has_value(); }
  // Throws std::logic_error without a value.
  T& value() {
    if (!m_value) throw std::logic_error("background job: no value to take");
    return *m_value;
  }
  const T& value() const { return const_cast<JobResult*>(this)->value(); }
  T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }
  // FAILED: what the work threw.
  const QString& error() const { return m_error; }

 private:
  JobEnd m_end;
  std::optional<T> m_value;
  QString m_error;
};

namespace detail {

// The untyped part of a job, shared by the handle, the pool task and the
// delivery.
class JobCore : public std::enable_shared_from_this<JobCore> {
 public:
  using Work = std::function<void(JobFeedback&)>;
  using Deliver = std::function<void(JobEnd, const QString&)>;

  JobCore(QObject* context, JobOptions options);
  ~JobCore();
  // Context's thread, once.
  void start(Work work, Deliver deliver);
  // Any thread.
  void cancel();
  // Context's thread: cancels and forgets the delivery.
  void drop();
  bool waitForWork(int timeoutMs);
  bool isActive() const;
  bool isWorking() const;
  const JobFeedback& feedback() const { return m_feedback; }
  // Context's thread, from the courier.
  void deliver();

 private:
  void run();
  void cancelFromBar();
  void endBar(JobEnd end);
  // Context's thread: forgets the delivery and the courier; answers the
  // delivery, to be called or destroyed by the caller outside the lock.
  Deliver forget(bool contextGoing);

  struct State;
  std::unique_ptr<State> m_state;
  JobFeedback m_feedback;
};

}  // namespace detail

// The owner's hold on a job. Destroying or reassigning it drops the job
// (see above) unless it was detached. Belongs to the context's thread.
class JobHandle {
 public:
  JobHandle() = default;
  explicit JobHandle(std::shared_ptr<detail::JobCore> core) : m_core(std::move(core)) {}
  JobHandle(JobHandle&& other) noexcept = default;
  JobHandle& operator=(JobHandle&& other) noexcept {
    if (this != &other) {
      reset();
      m_core = std::move(other.m_core);
    }
    return *this;
  }
  JobHandle(const JobHandle&) = delete;
  JobHandle& operator=(const JobHandle&) = delete;
  ~JobHandle() { reset(); }

  // The work sees the cancel at its next check; `done` still comes, telling
  // CANCELLED unless the work had returned already. Any thread.
  void cancel() {
    if (m_core) m_core->cancel();
  }
  // Until `done` has run or been forgotten.
  bool isActive() const { return m_core && m_core->isActive(); }
  // Until the work has returned (or found the job cancelled before it began).
  bool isWorking() const { return m_core && m_core->isWorking(); }
  float progress() const { return m_core ? m_core->feedback().progress() : 0.0F; }
  // Whether the job has been cancelled, by this handle, its bar or its
  // context's end; may be asked from other threads, as waitForFinished().
  bool isCancelled() const { return m_core && m_core->feedback().isCancelled(); }
  // Blocks until the work has returned (or never began), at most
  // `timeoutMs` (negative: without limit); answers whether it has.
  bool waitForFinished(int timeoutMs = -1) { return !m_core || m_core->waitForWork(timeoutMs); }
  // Lets the job run on, its result still delivered while the context lives.
  void detach() { m_core.reset(); }
  // Drops the job now, as the destructor does.
  void reset() {
    if (m_core) m_core->drop();
    m_core.reset();
  }

 private:
  std::shared_ptr<detail::JobCore> m_core;
};

namespace detail {

// Work that can neither report nor stop between steps takes no feedback.
template <typename Work>
decltype(auto) callWork(Work& work, JobFeedback& feedback) {
  if constexpr (std::is_invocable_v<Work&, JobFeedback&>) {
    return work(feedback);
  } else {
    return work();
  }
}

}  // namespace detail

// Runs `work(JobFeedback&)`, or `work()` for work that can neither report
// nor stop between its steps, on the global thread pool and calls
// `done(JobResult<T>)` on the thread of `context`, T being what the work
// returns (NoValue for void). `context` must not be null and must live on
// the calling thread.
template <typename Work, typename Done>
[[nodiscard]] JobHandle runJob(QObject* context, Work work, Done done, JobOptions options = {}) {
  using Returned =
      std::decay_t<decltype(detail::callWork(std::declval<Work&>(), std::declval<JobFeedback&>()))>;
  using T = std::conditional_t<std::is_void_v<Returned>, NoValue, Returned>;
  auto value = std::make_shared<std::optional<T>>();
  auto core = std::make_shared<detail::JobCore>(context, std::move(options));
  core->start(
      [work = std::move(work), value](JobFeedback& feedback) mutable {
        if constexpr (std::is_void_v<Returned>) {
          detail::callWork(work, feedback);
          value->emplace();
        } else {
          value->emplace(detail::callWork(work, feedback));
        }
      },
      [done = std::move(done), value](JobEnd end, const QString& error) mutable {
        done(JobResult<T>(end, std::move(*value), error));
      });
  return JobHandle(std::move(core));
}

}  // namespace jobs
