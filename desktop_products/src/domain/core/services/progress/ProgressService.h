#pragma once

// The one global progress bar, driven from any thread. Every request goes to
// the ProgressBackend on the main thread in the order it was made; the user's
// cancel comes back as progressCancelled, which a job's feedback takes
// (jobs::JobFeedback) and its work sees at its next check.
//
// Requests wait in one queue until the service's thread takes them, and only
// one event at a time is posted for them; a value change merges into the
// one before it while that is still waiting (increments are summed, a set
// value replaces the last), so a worker that reports every few kilobytes
// costs the main thread one update per pass of its event loop, not one event
// per call. Merging never moves a change across a start, stop, cancel or
// completion.
//
// Every start opens a new session of the bar. Work that must not act on a
// bar someone else has started since (its progress, its end, the user's
// cancel) keeps the number startSession() gave it and passes it along.
//
// While the bar asks the user whether to cancel, work that calls
// holdWhileCancelAsked at its check points waits for the answer, so that it
// cannot end under the question.

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "domain/core/helpers/progress/ProgressBarFlag.h"
#include "domain/core/services/notification/NotificationEnums.h"

class ProgressBackend;

class ProgressService : public QObject {
  Q_OBJECT

 public:
  // The application's bar, created on first use by any thread and kept on
  // the application's thread. Only start-up takes it; everything else is
  // handed the bar it reports on.
  static ProgressService* instance();
  // A bar of its own (a test's), living on the creating thread and showing
  // nothing until initialize().
  ProgressService();

  // Delivers the requests to `backend` from now on (once, at start-up).
  void initialize(ProgressBackend* backend);

  // Clears the cancel holdWhileCancelAsked answers, then asks for a fresh bar.
  void startProgress(helpers::progress::ProgressBarFlags flags);
  // The same with the bar's message and cancel question (none: the bar
  // keeps the one it has), answering the session it opens (never 0).
  quint64 startSession(helpers::progress::ProgressBarFlags flags, const QString& message,
                       std::optional<notification::Code> cancelNotificationCode);
  // Whether no start has been made since the one that opened `session`.
  bool isCurrentSession(quint64 session) const;
  // The session of the last start (0 before any): what work that adds its
  // share to a bar someone else started reports on.
  quint64 currentSession() const { return m_session; }
  // While progressCancelled is emitted: the session whose bar the user
  // cancelled, or the latest one when the signal came otherwise.
  quint64 cancelledSession() const;
  // These act as setProgress, incrementProgress, setProgressMessage,
  // completeProgress and stopProgress while `session` is current, and do
  // nothing after a later start.
  void setSessionProgress(quint64 session, float value);
  void incrementSessionProgress(quint64 session, float valueStep);
  void setSessionMessage(quint64 session, const QString& message);
  void completeSession(quint64 session);
  void stopSession(quint64 session);
  void stopProgress();
  // Records the cancel at once (see holdWhileCancelAsked), then clears the bar.
  void cancelProgress();
  void completeProgress();
  void setProgressMessage(const QString& message);
  void setTimeEstimation(float seconds);
  void setCancelNotificationCode(notification::Code code);
  void setProgress(float value);
  void incrementProgress(float valueStep);

  // A check point of work off the main thread: while the cancel question is
  // open, waits until it is answered or closed, or until `released` holds
  // (the work was stopped otherwise; looked at every 50 ms). True when the
  // user answered the question with a cancel. Returns false at once on the
  // service's thread, which answers the question.
  bool holdWhileCancelAsked(const std::function<bool()>& released);
  // How many calls of holdWhileCancelAsked wait now.
  int heldWork() const;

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
    quint64 session = 0;  // of a start
  };

  // Queues the request, unless `session` (when not 0) is no longer current;
  // answers the session current afterwards.
  quint64 post(Request request, quint64 session = 0);
  // Queued by name, so that the queued call is made and run inside Qt: a
  // slot object made on the posting thread would reach the service's
  // thread through Qt's event queue, whose lock ThreadSanitizer cannot see.
  Q_INVOKABLE void deliver();
  void onBackendCancelled(quint64 session);
  void setCancelAsked(bool asked, bool cancel);

  std::atomic<bool> m_cancelled{false};  // since the last start; what a held call answers
  std::mutex m_mutex;              // a standard mutex, so that ThreadSanitizer follows it
  std::vector<Request> m_pending;  // under m_mutex
  std::atomic<quint64> m_session{0};  // written under m_mutex, by each start
  quint64 m_shownSession = 0;         // the last start delivered; service's thread
  quint64 m_cancelledSession = 0;     // while progressCancelled is emitted

  mutable std::mutex m_askMutex;
  std::condition_variable m_askChanged;
  bool m_cancelAsked = false;  // under m_askMutex
  int m_held = 0;              // under m_askMutex
};
