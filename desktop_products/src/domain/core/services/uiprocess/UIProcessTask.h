#pragma once

// One step of a UIProcess: a body and its share of the progress bar. A
// synchronous body returns its success; an asynchronous one starts work that
// completes through callbacks and reports through finish(), while its run
// waits in an event loop on its pool thread.
//
// The task reports and sees its cancel through a feedback of its own, a step
// of its process's feedback, which the process's bar reads; a cancel of the
// process reaches it through cancel(), so that a task that may not be
// cancelled keeps running.
//
// Held by std::shared_ptr. The body runs on a pool thread; cancel() and
// forceCancel() come from the main thread. The context object belongs to the
// thread that first asked for it and is destroyed on that thread: a cancel
// from elsewhere waits until the task's own thread has destroyed it, between
// two deliveries of its event loop, or until the body has returned, so that
// no callback bound to it runs afterwards.

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/services/job/JobFeedback.h"

class QEventLoop;
class QTimer;

struct UITaskConfiguration {
  float progressFraction = 0.0F;  // the task's share of the bar
  bool isMandatoryTask = false;   // a failure starts no further queued or chained task
  bool isCancellable = true;      // a cancel of the process reaches the task
};

class UIProcessTask : public QObject {
  Q_OBJECT

 public:
  using Result = std::variant<bool, QString, QPair<QString, QString>, QObject*, QStringList>;
  using SyncBody = std::function<bool(UIProcessTask&)>;
  using AsyncBody = std::function<void(UIProcessTask&)>;
  using Body = std::variant<SyncBody, AsyncBody>;

  // An empty body fails when it runs.
  UIProcessTask(UITaskConfiguration&& configuration, Body body);
  ~UIProcessTask() override;

  // Runs the body (nothing once cancelled) and answers its success; for an
  // asynchronous body, what it finished with, false when a cancel ended it.
  bool operator()();
  // For asynchronous bodies, from any thread: fills the share, says
  // finished() while the run still waits, then ends the wait.
  void finish(bool success);
  // Passes fractions to the bar and answers true until the task is
  // cancelled; then false, reporting nothing. Valid while the task lives.
  std::function<bool(float)> progressCallback();

  // The context of the body's callback connections, made on the calling
  // thread at the first call; null once cancelled.
  QObject* context();
  void destroyContext();

  // Cancels unless the task cannot be cancelled, is cancelled or finished.
  void cancel();
  // Cancels whatever the configuration and the state.
  void forceCancel();

  bool isCanceled() const { return m_feedback.isCancelled(); }
  bool isFinished() const { return m_finished; }
  bool isMandatoryTask() const { return m_configuration.isMandatoryTask; }
  bool isCancellable() const { return m_configuration.isCancellable; }
  float progressFraction() const { return m_configuration.progressFraction; }
  // For the body to append to; read once the task has ended.
  std::vector<QString>& failureMessages() { return m_failureMessages; }

  // Chains a task that starts once this one has ended (replacing an earlier one).
  std::shared_ptr<UIProcessTask> then(UITaskConfiguration&& configuration, SyncBody body);
  std::shared_ptr<UIProcessTask> then(SyncBody body);
  // The same with a body that finishes through finish().
  std::shared_ptr<UIProcessTask> thenAsync(UITaskConfiguration&& configuration, AsyncBody body);
  std::shared_ptr<UIProcessTask> childTask() const { return m_child; }
  UIProcessTask* parentTask() const { return m_parent; }

  // A value the body may leave for the caller, such as a written file's path.
  Result result = false;

 signals:
  // What an asynchronous body finished with: SUCCESS, FAILED, or CANCELLED
  // for a failure once the task was cancelled.
  void finished(application::Result outcome);
  void canceled();

 private:
  friend class UIProcess;
  // True for the first caller only: each task runs once.
  bool claimStart() { return !m_claimed.exchange(true); }
  void markCanceled();
  // Before the task runs: its share goes to the process's `feedback`,
  // whose bar reads it (until then to none); null once the process is done
  // with it, which adds what is left of the share.
  void reportOn(jobs::JobFeedback* feedback);
  // At the end of a run, on the run's thread.
  void releaseContext();

  UITaskConfiguration m_configuration;
  Body m_body;
  jobs::JobFeedback m_feedback;  // the body's progress and cancel
  std::atomic<bool> m_finished{false};
  std::atomic<bool> m_claimed{false};
  std::vector<QString> m_failureMessages;
  std::shared_ptr<UIProcessTask> m_child;
  UIProcessTask* m_parent = nullptr;

  // Guards the context, the run's event loop and the finished flag handed to it.
  std::mutex m_mutex;
  std::condition_variable m_contextGone;
  QObject* m_context = nullptr;
  QEventLoop* m_loop = nullptr;  // while an asynchronous body's run waits
  QTimer* m_grace = nullptr;     // started by a cancel during that wait
  bool m_success = false;
};
