#pragma once

// One user-visible operation made of several tasks (exporting layers,
// sharing to the cloud, migrating storage), run on the global thread pool
// behind the global progress bar and a busy state. Tasks added before the
// start run in parallel; queued tasks then run one at a time, each after
// everything before it has ended; a chained task follows its parent. A
// failed mandatory task starts no further queued or chained task; a cancel
// from the bar cancels the cancellable tasks and starts nothing more. When
// all runs have ended, uiProcessFinished() is emitted and the report tells
// what happened.
//
// The process, start(), the cancel and uiProcessFinished() belong to the main
// thread; tasks may be added from any thread. The passes are a background
// job, each task's run a pool task that the passes take in turn. A body that
// throws fails its task. A task added once the passes have ended (the
// process is finishing) is ignored.

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/job/BarFeedback.h"
#include "domain/core/services/job/PoolTask.h"
#include "domain/core/services/notification/NotificationEnums.h"
#include "domain/core/services/uiprocess/UIProcessTask.h"

class ProgressService;

struct UIProcessConfiguration {
  // Shows the process as busy while it runs; may be null, or gone by the
  // start.
  QPointer<BusyStateController> busyStateController;
  QString message;  // of the progress bar; required
  // The question asked when the user cancels; NONE cancels without one.
  notification::Code cancelNotificationCode = notification::Code::NONE;
  bool canCancel = false;
  BusyStateController::BusyState busyState = BusyStateController::BLOCKED;
  // The bar shown while the process runs, whose cancel cancels it; required,
  // and it outlives the process.
  ProgressService* bar = nullptr;
};

struct UIProcessReport {
  int succeededTasks = 0;                // returned true while the process was not cancelled
  int failedTasks = 0;                   // returned false while the process was not cancelled
  int canceledTasks = 0;                 // ran, or were due to run, while it was cancelled
  std::vector<QString> failureMessages;  // task after task
  std::vector<UIProcessTask::Result> taskResults;  // one per task, in task order
  // One per task: whether its body ran to its end. A task that could not be
  // cancelled counts as cancelled when the process was, though its work is
  // done and must be kept.
  std::vector<bool> taskFinished;

  // FAILED or INCOMPLETE after failures (INCOMPLETE when some task
  // succeeded), else CANCELLED after a cancel, else SUCCESS.
  application::Result resultCode() const;
};

class UIProcess : public QObject {
  Q_OBJECT

 public:
  // Throws std::invalid_argument without a bar or a message.
  explicit UIProcess(UIProcessConfiguration&& configuration);
  // Cancels every task, whatever it allows, and waits for the runs; emits
  // nothing.
  ~UIProcess() override;

  std::shared_ptr<UIProcessTask> addTask(UITaskConfiguration&& configuration,
                                         UIProcessTask::SyncBody body);
  std::shared_ptr<UIProcessTask> addTask(UIProcessTask::SyncBody body);
  // Queued: runs after everything started before it has ended. Unqueued:
  // starts at once when the process runs. A null task is ignored.
  void addTask(std::shared_ptr<UIProcessTask> task, bool queued);

  // Starts the bar, the busy state and the passes; ignored while running.
  void start();
  // Shown on the bar from now on, or from the start.
  void setMessage(const QString& message);
  bool isStarted() const { return m_started; }
  // Whether the run, or the last one, was cancelled; any thread.
  bool isCanceled() const;
  const UIProcessReport& report() const { return m_report; }

 public slots:
  // Cancels the run, as the bar's cancel does: its feedback, and the tasks
  // that may be cancelled.
  void progressCanceled();

 signals:
  void uiProcessFinished();

 private:
  void runPasses();
  // Under the lock.
  void startRun(const std::shared_ptr<UIProcessTask>& task);
  void runTask(const std::shared_ptr<UIProcessTask>& task);
  void finish();
  std::vector<std::shared_ptr<UIProcessTask>> startedTasks();

  UIProcessConfiguration m_configuration;
  std::mutex m_mutex;  // guards the two lists, the runs and m_passesEnded
  std::vector<std::shared_ptr<UIProcessTask>> m_tasks;
  std::deque<std::shared_ptr<UIProcessTask>> m_queue;
  std::deque<jobs::PoolTask<void>> m_runs;  // started, not yet taken by the passes
  bool m_passesEnded = false;               // no run starts any more
  jobs::JobHandle m_passes;
  // The run's bar, made by start() and kept until the next one: its
  // feedback takes the tasks' shares, and its cancel is the run's.
  std::unique_ptr<jobs::BarFeedback> m_progress;
  std::atomic<bool> m_started{false};
  std::atomic<bool> m_aborted{false};  // a mandatory task failed: nothing more starts
  std::atomic<int> m_succeeded{0};
  std::atomic<int> m_failed{0};
  std::atomic<int> m_cancelledCount{0};
  UIProcessReport m_report;
  std::shared_ptr<BusyStateHandle> m_busy;
};
