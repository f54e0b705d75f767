#include "domain/core/services/job/BackgroundJob.h"

#include <QThreadPool>

#include <condition_variable>
#include <mutex>

#include "Common/utils/CanceledException.h"
#include "Common/utils/Log.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "domain/core/services/job/detail/JobCourier.h"
#include "domain/core/services/progress/ProgressService.h"

namespace jobs {

JobOptions barOptions(const helpers::progress::Config& config, const QString& message) {
  JobOptions options;
  if (config.bar == nullptr) return options;
  options.bar = config.bar;
  if (config.mode == helpers::progress::Config::Mode::PARTIAL) {
    options.barShare = config.progressFraction;
  } else {
    options.progressMessage = message;
    options.cancellable = true;
  }
  return options;
}

}  // namespace jobs

namespace jobs::detail {

using quarn::log::LogLevel;

namespace {
// The mark of every job's hand-over to the pool.
char kPoolHandOver;
}  // namespace

struct JobCore::State {
  explicit State(JobOptions jobOptions) : options(std::move(jobOptions)) {}
  JobOptions options;
  mutable std::mutex mutex;  // a standard mutex, which ThreadSanitizer follows
  std::condition_variable workEnded;
  bool workDone = false;  // under mutex
  // Under mutex. The courier is a child of the context, so it goes with it;
  // null once the delivery is forgotten.
  JobCourier* courier = nullptr;
  Deliver deliver;  // under mutex; called and destroyed on the context's thread
  std::shared_ptr<JobCore> pendingSelf;  // under mutex, while a delivery is posted
  Work work;                             // taken by the run
  JobEnd end = JobEnd::FINISHED;         // written by the run before it hands over
  QString error;
  std::atomic<bool> barEnded{false};
};

JobCore::JobCore(QObject* context, JobOptions options)
    : m_state(std::make_unique<State>(std::move(options))) {
  if (context == nullptr) throw std::invalid_argument("background job: the context is null");
  if (!m_state->options.progressMessage.isEmpty() && m_state->options.bar == nullptr)
    throw std::invalid_argument("background job: a progress message without a bar");
  m_state->courier = new JobCourier(context);
}

JobCore::~JobCore() = default;

void JobCore::start(Work work, Deliver deliver) {
  State& state = *m_state;
  state.work = std::move(work);
  state.deliver = std::move(deliver);
  const std::weak_ptr<JobCore> weak = weak_from_this();
  state.courier->core = weak;
  QObject* context = state.courier->parent();
  // The courier is still there while its parent announces its end.
  QObject::connect(context, &QObject::destroyed, state.courier, [weak] {
    if (const auto core = weak.lock()) core->forget(true);
  });
  m_feedback.openBar(state.options);
  if (m_feedback.m_bar != nullptr) {
    QObject::connect(m_feedback.m_bar, &ProgressService::progressCancelled, state.courier, [weak] {
      if (const auto core = weak.lock()) core->cancelFromBar();
    });
  }
  // The caller's captures and everything it did before, the task itself
  // included, reach the pool thread through Qt's queue, which
  // ThreadSanitizer does not see. The pool thread takes them over before it
  // reads the task's capture, so the mark cannot be the job itself.
  std::function<void()> task = [core = shared_from_this()] {
    velmora::sys::takeOver(&kPoolHandOver);
    core->run();
  };
  velmora::sys::handOver(&kPoolHandOver);
  QThreadPool::globalInstance()->start(std::move(task));
}

void JobCore::run() {
  State& state = *m_state;
  Work work = std::move(state.work);
  JobEnd end = JobEnd::CANCELLED;
  QString error;
  if (!m_feedback.isCancelled()) {
    try {
      work(m_feedback);
      end = m_feedback.isCancelled() ? JobEnd::CANCELLED : JobEnd::FINISHED;
    } catch (const quarn::utils::CanceledException&) {
      end = JobEnd::CANCELLED;
    } catch (const std::exception& exception) {
      end = JobEnd::FAILED;
      error = QString::fromUtf8(exception.what());
    } catch (...) {
      end = JobEnd::FAILED;
      error = QStringLiteral("unknown exception");
    }
  }
  // Its captures go here, before the hand-over, not with the pool's task.
  work = nullptr;
  if (end == JobEnd::FAILED) {
    QUARN_LOG(LogLevel::ERROR) << "Background job failed: " << error.toStdString();
  }
  endBar(end);
  state.end = end;
  state.error = error;
  std::lock_guard<std::mutex> lock(state.mutex);
  state.workDone = true;
  state.workEnded.notify_all();
  if (state.courier == nullptr) return;
  state.pendingSelf = shared_from_this();
  // By name, so that no slot object of ours crosses Qt's queue unseen.
  velmora::sys::handOver(this);
  QMetaObject::invokeMethod(state.courier, "deliver", Qt::QueuedConnection);
}

void JobCore::deliver() {
  velmora::sys::takeOver(this);
  const std::shared_ptr<JobCore> self = shared_from_this();  // past forget()
  Deliver done = forget(false);
  if (done) done(m_state->end, m_state->error);
}

JobCore::Deliver JobCore::forget(bool contextGoing) {
  State& state = *m_state;
  Deliver done;
  std::shared_ptr<JobCore> pending;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.courier != nullptr) {
      state.courier->core.reset();
      // Inside its own call when it delivers; with its parent when that goes.
      if (!contextGoing) state.courier->deleteLater();
      state.courier = nullptr;
    }
    done = std::move(state.deliver);
    state.deliver = nullptr;
    pending = std::move(state.pendingSelf);
  }
  if (contextGoing) cancel();
  return done;
}

void JobCore::drop() {
  cancel();
  // Destroyed here, on the context's thread, with what it captured.
  Deliver forgotten = forget(false);
}

void JobCore::cancel() {
  m_feedback.cancel();
  endBar(JobEnd::CANCELLED);
}

void JobCore::cancelFromBar() {
  if (!m_feedback.isCancelOfBar()) return;
  // The bar has cleared itself.
  m_state->barEnded = true;
  m_feedback.cancel();
}

void JobCore::endBar(JobEnd end) {
  if (m_state->barEnded.exchange(true)) return;
  m_feedback.closeBar(end == JobEnd::FINISHED);
}

bool JobCore::waitForWork(int timeoutMs) {
  State& state = *m_state;
  std::unique_lock<std::mutex> lock(state.mutex);
  const auto done = [&state] { return state.workDone; };
  if (timeoutMs < 0) {
    state.workEnded.wait(lock, done);
    return true;
  }
  return state.workEnded.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
}

bool JobCore::isWorking() const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return !m_state->workDone;
}

bool JobCore::isActive() const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return static_cast<bool>(m_state->deliver);
}

void JobCourier::deliver() {
  if (const auto job = core.lock()) job->deliver();
}

}  // namespace jobs::detail
