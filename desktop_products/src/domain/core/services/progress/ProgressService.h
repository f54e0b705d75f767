#pragma once

// The one global progress bar, driven from any thread. Every request goes to
// the ProgressBackend on the main thread in the order it was made; the user's
// cancel comes back as progressCancelled, and workers that do not take the
// signal poll cancelled().
//
// Requests wait in one queue until the service's thread takes them, and only
// one event at a time is posted for them; a value change merges into the
// one before it while that is still waiting (increments are summed, a set
// value replaces the last), so a worker that reports every few kilobytes
// costs the main thread one update per pass of its event loop, not one event
// per call. Merging never moves a change across a start, stop, cancel or
// completion.

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>
#include <vector>

#include "domain/core/helpers/progress/ProgressBarFlag.h"
#include "domain/core/services/notification/NotificationEnums.h"

class ProgressBackend;

class ProgressService : public QObject {
  Q_OBJECT

 public:
  // The singleton, created on first use by any thread and kept on the
  // application's thread.
  static ProgressService* instance();

  // Delivers the requests to `backend` from now on (once, at start-up).
  void initialize(ProgressBackend* backend);

  // Clears the cancelled flag, then asks for a fresh bar.
  void startProgress(helpers::progress::ProgressBarFlags flags);
  void stopProgress();
  // Sets the cancelled flag at once, then clears the bar.
  void cancelProgress();
  void completeProgress();
  void setProgressMessage(const QString& message);
  void setTimeEstimation(float seconds);
  void setCancelNotificationCode(notification::Code code);
  void setProgress(float value);
  void incrementProgress(float valueStep);
  bool cancelled() const;

 signals:
  void requestStartProgress(bool canCancelProgress, bool isProgressBarVisible,
                            bool usePrecalculatedTimeEstimation);
  void requestStopProgress();
  void requestCancelProgress();
  void requestCompleteProgress();
  void requestSetProgress(float value);
  void requestSetProgressMessage(QString message);
  void requestSetCancelNotificationCode(notification::Code code);
  void requestIncrementProgress(float valueStep);
  void requestTimeEstimation(float estimation);
  // The user cancelled; emitted on the service's thread.
  void progressCancelled();

 private:
  struct Request {
    enum class Kind { START, STOP, CANCEL, COMPLETE, SET, MESSAGE, CODE, INCREMENT, ESTIMATE };
    explicit Request(Kind requestKind, double requestValue = 0.0)
        : kind(requestKind), value(requestValue) {}
    Kind kind;
    double value = 0.0;  // summed in double: many small steps lose nothing
    helpers::progress::ProgressBarFlags flags;
    QString message;
    notification::Code code = notification::Code::NONE;
  };

  ProgressService();
  void post(Request request);
  // Queued by name, so that the queued call is made and run inside Qt: a
  // slot object made on the posting thread would reach the service's
  // thread through Qt's event queue, whose lock ThreadSanitizer cannot see.
  Q_INVOKABLE void deliver();
  void onBackendCancelled();

  std::atomic<bool> m_cancelled{false};
  std::mutex m_mutex;              // a standard mutex, so that ThreadSanitizer follows it
  std::vector<Request> m_pending;  // under m_mutex
};
