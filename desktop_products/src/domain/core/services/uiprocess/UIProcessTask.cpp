#include "domain/core/services/uiprocess/UIProcessTask.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

// How long an asynchronous body may still finish after a cancel.
constexpr int kCancelGraceMs = 100;

}  // namespace

UIProcessTask::UIProcessTask(UITaskConfiguration&& configuration, Body body)
    : m_configuration(configuration), m_body(std::move(body)) {}

UIProcessTask::~UIProcessTask() { releaseContext(); }

bool UIProcessTask::operator()() {
  if (isCanceled()) return false;
  if (const auto* sync = std::get_if<SyncBody>(&m_body)) {
    const bool success = *sync ? (*sync)(*this) : false;
    m_feedback.setProgress(1.0F);
    m_finished = true;
    releaseContext();
    return success;
  }
  const AsyncBody& async = std::get<AsyncBody>(m_body);
  if (!async) {
    m_finished = true;
    return false;
  }
  QEventLoop loop;
  QTimer grace;
  grace.setSingleShot(true);
  grace.setInterval(kCancelGraceMs);
  QObject::connect(&grace, &QTimer::timeout, &loop, &QEventLoop::quit);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loop = &loop;
    m_grace = &grace;
  }
  async(*this);
  // A finish or cancel from now on posts to the loop and its timer, so none
  // is lost between this check and exec().
  if (!m_finished) loop.exec();
  bool success = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loop = nullptr;
    m_grace = nullptr;
    success = m_finished && m_success;
  }
  releaseContext();
  return success;
}

void UIProcessTask::finish(bool success) {
  m_feedback.setProgress(1.0F);
  // Said while the run still waits: once its wait ends, the process may
  // release the task on another thread before a later signal is out.
  using application::Result;
  emit finished(success ? Result::SUCCESS : isCanceled() ? Result::CANCELLED : Result::FAILED);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_success = success;
  m_finished = true;
  // By name, as a functor's slot object would be released by both threads.
  if (m_loop != nullptr) QMetaObject::invokeMethod(m_loop, "quit", Qt::QueuedConnection);
}

std::function<bool(float)> UIProcessTask::progressCallback() {
  return [this](float fraction) {
    if (isCanceled()) return false;
    m_feedback.setProgress(fraction);
    return true;
  };
}

QObject* UIProcessTask::context() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_context == nullptr && !isCanceled()) m_context = new QObject;
  return m_context;
}

void UIProcessTask::destroyContext() {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (m_context == nullptr) return;
  if (m_context->thread() == QThread::currentThread()) {
    delete m_context;
    m_context = nullptr;
    m_contextGone.notify_all();
    return;
  }
  // The context belongs to the run's thread. While that thread waits in the
  // run's event loop, the loop destroys it between two deliveries; otherwise
  // the run does when its body returns.
  if (m_loop != nullptr) {
    QMetaObject::invokeMethod(
        m_loop,
        [this] {
          std::lock_guard<std::mutex> inner(m_mutex);
          delete m_context;
          m_context = nullptr;
          m_contextGone.notify_all();
        },
        Qt::QueuedConnection);
  }
  m_contextGone.wait(lock, [this] { return m_context == nullptr; });
}

void UIProcessTask::cancel() {
  if (!m_configuration.isCancellable || isCanceled() || m_finished) return;
  markCanceled();
}

void UIProcessTask::forceCancel() { markCanceled(); }

void UIProcessTask::markCanceled() {
  m_feedback.cancel();
  destroyContext();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The body may still finish within the grace, timed on the run's thread.
    if (m_grace != nullptr) {
      // By name, so that no slot object crosses to the run's thread unseen by
      // ThreadSanitizer.
      QMetaObject::invokeMethod(m_grace, "start", Qt::QueuedConnection);
    }
  }
  emit canceled();
}

std::shared_ptr<UIProcessTask> UIProcessTask::then(UITaskConfiguration&& configuration,
                                                   SyncBody body) {
  m_child = std::make_shared<UIProcessTask>(std::move(configuration), std::move(body));
  m_child->m_parent = this;
  return m_child;
}

std::shared_ptr<UIProcessTask> UIProcessTask::thenAsync(UITaskConfiguration&& configuration,
                                                        AsyncBody body) {
  m_child = std::make_shared<UIProcessTask>(std::move(configuration), std::move(body));
  m_child->m_parent = this;
  return m_child;
}

void UIProcessTask::reportOn(jobs::JobFeedback* feedback) {
  m_feedback.reportInto(feedback, m_configuration.progressFraction);
}

std::shared_ptr<UIProcessTask> UIProcessTask::then(SyncBody body) {
  return then(UITaskConfiguration{}, std::move(body));
}

void UIProcessTask::releaseContext() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_context == nullptr) return;
  if (m_context->thread() == QThread::currentThread()) {
    delete m_context;
  } else {
    m_context->deleteLater();
  }
  m_context = nullptr;
  m_contextGone.notify_all();
}
