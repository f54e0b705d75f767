#include "domain/core/services/uiprocess/UIProcess.h"

#include <exception>
#include <stdexcept>

#include "Common/utils/Log.h"

using quarn::log::LogLevel;

application::Result UIProcessReport::resultCode() const {
  if (failedTasks > 0) {
    return succeededTasks < 1 ? application::Result::FAILED : application::Result::INCOMPLETE;
  }
  return canceledTasks < 1 ? application::Result::SUCCESS : application::Result::CANCELLED;
}

UIProcess::UIProcess(UIProcessConfiguration&& configuration)
    : m_configuration(std::move(configuration)) {
  if (m_configuration.bar == nullptr || m_configuration.message.isEmpty())
    throw std::invalid_argument("UIProcess: a progress bar and its message are needed");
}

UIProcess::~UIProcess() {
  if (m_progress) m_progress->feedback().cancel();
  const std::vector<std::shared_ptr<UIProcessTask>> tasks = startedTasks();
  for (const auto& task : tasks) task->forceCancel();
  // The passes take every run before they end, so waiting for them waits for
  // all; the end then goes with the handle, unsaid.
  m_passes.waitForFinished();
  m_passes.reset();
  // Tasks may outlive the process, its feedback may not outlive them.
  for (const auto& task : tasks) task->reportOn(nullptr);
  // The bar belongs to the process: it goes with it.
  m_progress.reset();
}

bool UIProcess::isCanceled() const { return m_progress && m_progress->feedback().isCancelled(); }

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
  std::lock_guard<std::mutex> lock(m_mutex);
  if (queued) {
    m_queue.push_back(task);
    return;
  }
  if (m_started && m_passesEnded) {
    QUARN_LOG(LogLevel::WARNING) << "UIProcess: "
                                 << "a task came after the last run; ignored";
    return;
  }
  m_tasks.push_back(task);
  if (m_started) startRun(task);
}

void UIProcess::start() {
  if (m_started) {
    QUARN_LOG(LogLevel::WARNING) << "UIProcess: "
                                 << "already running; start ignored";
    return;
  }
  m_aborted = false;
  jobs::JobOptions bar;
  bar.progressMessage = m_configuration.message;
  bar.cancellable = m_configuration.canCancel;
  bar.cancelNotificationCode = m_configuration.cancelNotificationCode;
  bar.bar = m_configuration.bar;
  m_progress = std::make_unique<jobs::BarFeedback>(bar);
  connect(m_progress.get(), &jobs::BarFeedback::cancelled, this, &UIProcess::progressCanceled);
  if (m_configuration.busyStateController) {
    m_busy = m_configuration.busyStateController->createNewBusyStateHandle();
    m_busy->setBusyState(m_configuration.busyState);
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_passesEnded = false;
  }
  m_started = true;
  // The passes refer to the process, which waits for them when it goes.
  m_passes = jobs::runJob(
      this, [this] { runPasses(); },
      [this](const jobs::JobResult<jobs::NoValue>&) {
        finish();
        emit uiProcessFinished();
      });
}

void UIProcess::setMessage(const QString& message) {
  m_configuration.message = message;
  if (m_progress) m_progress->feedback().setMessage(message);
}

void UIProcess::progressCanceled() {
  if (!m_progress) return;
  m_progress->feedback().cancel();
  // Outside the lock: a cancel waits for the task's own thread.
  for (const auto& task : startedTasks()) task->cancel();
}

void UIProcess::runPasses() {
  std::size_t first = 0;
  for (bool firstPass = true;; firstPass = false) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!firstPass && !m_queue.empty()) {
      m_tasks.push_back(m_queue.front());
      m_queue.pop_front();
    }
    for (std::size_t i = first; i < m_tasks.size(); ++i) startRun(m_tasks[i]);
    // Runs may start while we wait (chained tasks, tasks added elsewhere):
    // the pass ends when, under the lock, none is left to take.
    while (!m_runs.empty()) {
      jobs::PoolTask<void> run = std::move(m_runs.front());
      m_runs.pop_front();
      lock.unlock();
      run.take();
      lock.lock();
    }
    if (m_queue.empty() || isCanceled() || m_aborted) {
      m_passesEnded = true;
      return;
    }
    first = m_tasks.size();
  }
}

void UIProcess::startRun(const std::shared_ptr<UIProcessTask>& task) {
  if (!task || task->isFinished() || !task->claimStart()) return;
  task->reportOn(&m_progress->feedback());
  // The run's copy of the task goes on the run's thread; the process holds
  // the task last and releases it on the main thread.
  m_runs.emplace_back([this, task] { runTask(task); });
}

void UIProcess::runTask(const std::shared_ptr<UIProcessTask>& task) {
  if (isCanceled()) {
    ++m_cancelledCount;
    return;
  }
  bool success = false;
  try {
    success = (*task)();
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "UIProcess: "
                               << "a task failed: " << error.what();
  } catch (...) {
    QUARN_LOG(LogLevel::ERROR) << "UIProcess: "
                               << "a task failed";
  }
  if (isCanceled()) {
    ++m_cancelledCount;
  } else if (!success) {
    ++m_failed;
    if (task->isMandatoryTask()) m_aborted = true;
  } else {
    ++m_succeeded;
  }
  // A child follows its parent whatever the parent's result.
  if (auto child = task->childTask(); child && !m_aborted && !isCanceled()) addTask(child, false);
}

void UIProcess::finish() {
  std::vector<std::shared_ptr<UIProcessTask>> tasks;
  std::deque<std::shared_ptr<UIProcessTask>> queue;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    tasks.swap(m_tasks);
    queue.swap(m_queue);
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
  // What is left of their shares reaches the bar first.
  for (const auto& task : tasks) task->reportOn(nullptr);
  tasks.clear();
  queue.clear();
  m_started = false;
  // Completed also after failures; stopped after a cancel.
  m_progress->finish();
  m_busy.reset();
}

std::vector<std::shared_ptr<UIProcessTask>> UIProcess::startedTasks() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_tasks;
}
