#include "domain/core/services/uiprocess/UIProcess.h"

#include <QtConcurrent>

#include "Common/utils/Log.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "domain/core/helpers/progress/ProgressBarFlag.h"
#include "domain/core/services/progress/ProgressService.h"

using helpers::progress::CAN_CANCEL_PROGRESS;
using helpers::progress::IS_PROGRESS_BAR_VISIBLE;
using helpers::progress::ProgressBarFlags;
using quarn::log::LogLevel;

application::Result UIProcessReport::resultCode() const {
  if (failedTasks > 0) {
    return succeededTasks < 1 ? application::Result::FAILED : application::Result::INCOMPLETE;
  }
  return canceledTasks < 1 ? application::Result::SUCCESS : application::Result::CANCELLED;
}

UIProcess::UIProcess(UIProcessConfiguration&& configuration)
    : m_configuration(std::move(configuration)) {
  connect(
      &m_watcher, &QFutureWatcher<void>::finished, this,
      [this] {
        finish();
        emit uiProcessFinished();
      },
      Qt::DirectConnection);
  connect(ProgressService::instance(), &ProgressService::progressCancelled, this,
          &UIProcess::progressCanceled);
}

UIProcess::~UIProcess() {
  m_watcher.disconnect(this);
  m_canceled = true;
  for (const auto& task : startedTasks()) task->forceCancel();
  m_watcher.waitForFinished();
  // The bar belongs to the process: it must not outlive it.
  if (m_started) ProgressService::instance()->stopProgress();
}

std::shared_ptr<UIProcessTask> UIProcess::addTask(UITaskConfiguration&& configuration,
                                                  UIProcessTask::SyncBody body) {
  auto task = std::make_shared<UIProcessTask>(std::move(configuration), std::move(body));
  addTask(task, false);
  return task;
}

std::shared_ptr<UIProcessTask> UIProcess::addTask(UIProcessTask::SyncBody body) {
  return addTask(UITaskConfiguration{}, std::move(body));
}

void UIProcess::addTask(std::shared_ptr<UIProcessTask> task, bool queued) {
  if (!task) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (queued) {
      m_queue.push_back(task);
      return;
    }
    m_tasks.push_back(task);
    if (!m_started) return;
  }
  startTask(task);
}

void UIProcess::start() {
  if (m_started) {
    QUARN_LOG(LogLevel::WARNING) << "UIProcess: "
                                 << "already running; start ignored";
    return;
  }
  m_canceled = false;
  m_aborted = false;
  ProgressService& progress = *ProgressService::instance();
  ProgressBarFlags flags = IS_PROGRESS_BAR_VISIBLE;
  if (m_configuration.canCancel) flags |= CAN_CANCEL_PROGRESS;
  progress.startProgress(flags);
  progress.setProgressMessage(m_configuration.message);
  progress.setCancelNotificationCode(m_configuration.cancelNotificationCode);
  if (m_configuration.project) {
    if (BusyStateController* controller = m_configuration.project->busyStateController()) {
      m_busy = controller->createNewBusyStateHandle();
      m_busy->setBusyState(m_configuration.busyState);
    }
  }
  m_started = true;
  // Qt's pool hands its work over through locks that ThreadSanitizer does not
  // see; the process marks each hand-over, to its passes, to a task run, and
  // back to the main thread at the end.
  velmora::sys::handOver(this);
  m_watcher.setFuture(QtConcurrent::run([this] {
    velmora::sys::takeOver(this);
    runPasses();
    velmora::sys::handOver(this);
  }));
}

void UIProcess::setMessage(const QString& message) {
  m_configuration.message = message;
  ProgressService::instance()->setProgressMessage(message);
}

void UIProcess::progressCanceled() {
  m_canceled = true;
  // Outside the lock: a cancel waits for the task's own thread.
  for (const auto& task : startedTasks()) task->cancel();
}

void UIProcess::runPasses() {
  std::size_t first = 0;
  for (bool firstPass = true;; firstPass = false) {
    std::vector<std::shared_ptr<UIProcessTask>> due;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!firstPass && !m_queue.empty()) {
        m_tasks.push_back(m_queue.front());
        m_queue.pop_front();
      }
      due.assign(m_tasks.begin() + static_cast<std::ptrdiff_t>(std::min(first, m_tasks.size())),
                 m_tasks.end());
    }
    for (const auto& task : due) startTask(task);
    waitForRuns();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_queue.empty() || m_canceled) return;
    first = m_tasks.size();
    if (m_aborted) return;
  }
}

void UIProcess::waitForRuns() {
  // Runs may start while we wait (chained tasks, tasks added elsewhere).
  for (std::size_t waited = 0;;) {
    QFuture<void> run;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (waited == m_runs.size()) return;
      run = m_runs[waited++];
    }
    run.waitForFinished();
    velmora::sys::takeOver(this);
  }
}

void UIProcess::startTask(const std::shared_ptr<UIProcessTask>& task) {
  if (!task || task->isFinished() || !task->claimStart()) return;
  velmora::sys::handOver(task.get());
  // The pool destroys the function it ran only after its future has
  // finished, so the run lets go of the task itself: the process, on the
  // main thread, holds it last and releases it there.
  auto held = std::make_shared<std::shared_ptr<UIProcessTask>>(task);
  QFuture<void> run = QtConcurrent::run([this, held] {
    velmora::sys::takeOver(held->get());
    runTask(*held);
    held->reset();
    velmora::sys::handOver(this);
  });
  std::lock_guard<std::mutex> lock(m_mutex);
  m_runs.push_back(run);
}

void UIProcess::runTask(const std::shared_ptr<UIProcessTask>& task) {
  if (m_canceled) {
    ++m_cancelledCount;
    return;
  }
  const bool success = (*task)();
  if (m_canceled) {
    ++m_cancelledCount;
  } else if (!success) {
    ++m_failed;
    if (task->isMandatoryTask()) m_aborted = true;
  } else {
    ++m_succeeded;
  }
  // A child follows its parent whatever the parent's result.
  if (auto child = task->childTask(); child && !m_aborted && !m_canceled) addTask(child, false);
}

void UIProcess::finish() {
  velmora::sys::takeOver(this);
  std::vector<std::shared_ptr<UIProcessTask>> tasks;
  std::deque<std::shared_ptr<UIProcessTask>> queue;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    tasks.swap(m_tasks);
    queue.swap(m_queue);
    m_runs.clear();
  }
  for (const auto& task : tasks) {
    m_report.taskResults.push_back(task->result);
    m_report.taskFinished.push_back(task->isFinished());
    for (const QString& message : task->failureMessages())
      m_report.failureMessages.push_back(message);
  }
  m_report.succeededTasks = m_succeeded;
  m_report.failedTasks = m_failed;
  m_report.canceledTasks = m_cancelledCount;
  // Released here, so that what is left of their shares reaches the bar first.
  tasks.clear();
  queue.clear();
  m_started = false;
  if (m_canceled) {
    ProgressService::instance()->stopProgress();
  } else {
    ProgressService::instance()->completeProgress();
  }
  m_busy.reset();
}

std::vector<std::shared_ptr<UIProcessTask>> UIProcess::startedTasks() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_tasks;
}
