#pragma once

// The QML model of the global progress bar: its value (0 to 1), message,
// remaining-time estimate and cancel button, and the cancel question. Lives
// on the main thread; ProgressService delivers the requests of other threads,
// and holds the work that waits at its check points while the question is
// open. Work that completes under the open question anyway replaces it with
// a notice saying so, so that the user's answer lands on that notice.
//
// The estimate extrapolates the time since the start from the value reached;
// with a precalculated estimate it slides from that estimate to the
// extrapolation over the first tenth of the work. It is unknown (and the text
// names no remaining time) while the bar is idle, at a value of 0 and when
// the arithmetic gives no finite number; right after a start it is 0. It
// never goes below 0.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

#include "domain/core/services/notification/NotificationEnums.h"

class NotificationService;

class ProgressBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(float value READ value NOTIFY valueChanged)
  Q_PROPERTY(int valueAsPercentage READ valueAsPercentage NOTIFY valueChanged)
  Q_PROPERTY(bool isVisible READ isVisible NOTIFY isVisibleChanged)
  Q_PROPERTY(QString text READ text NOTIFY textChanged)
  Q_PROPERTY(bool canCancelProgress READ canCancelProgress NOTIFY canCancelProgressChanged)

 public:
  // Asks its cancel question on `notices`, which outlives the backend.
  explicit ProgressBackend(NotificationService& notices, QObject* parent = nullptr);
  ~ProgressBackend() override;

  float value() const { return m_value; }
  int valueAsPercentage() const;
  bool isVisible() const { return m_visible; }
  // "message | 42% (about 8 min(s) remaining)", or "message | 42%" while the
  // remaining time is unknown.
  QString text() const;
  bool canCancelProgress() const { return m_canCancel; }
  QString message() const { return m_message; }
  notification::Code cancelNotificationCode() const { return m_cancelCode; }
  // Seconds; empty while unknown.
  std::optional<float> estimatedRemainingTime() const { return m_remaining; }

  // Stores the precalculated estimate (seconds) and nothing else; values
  // that are not finite or are negative are ignored.
  void setInitialTimeEstimation(float seconds);
  void setIsVisible(bool visible);
  void setCanCancelProgress(bool canCancel);

  // Test hook: the source of the monotonic milliseconds the estimate counts
  // the elapsed time in (null restores the steady clock).
  void setClockForTesting(std::function<qint64()> milliseconds);

  // The cancel button: asks the cancel question (or cancels at once when
  // the code is NONE); nothing when the bar cannot be cancelled.
  Q_INVOKABLE void askCancelProgress();

 public slots:
  void startProgress(bool canCancelProgress, bool isProgressBarVisible,
                     bool usePrecalculatedTimeEstimation);
  void startProgress(bool canCancelProgress, bool isProgressBarVisible);
  void stopProgress();
  void cancelProgress();
  void completeProgress();
  // Never lowers the value; non-finite steps are ignored.
  void incrementProgress(float valueStep);
  // Clamped to 0..1; non-finite values are ignored.
  void setProgress(float value);
  void setProgressMessage(const QString& message);
  // A value without a notice (other than NONE) is refused with a warning:
  // a question without buttons could never be answered.
  void setCancelNotificationCode(notification::Code code);
  void clear();

 signals:
  void valueChanged();
  void textChanged();
  void isVisibleChanged();
  void canCancelProgressChanged();
  void cleared();
  void progressCancelled();
  void progressStopped();
  // The cancel question was shown; it was answered or withdrawn, with
  // `cancel` when the answer was to cancel.
  void cancelQuestionOpened();
  void cancelQuestionClosed(bool cancel);

 private:
  void setValue(float value, bool increment);
  void hideCancelQuestion();
  void closeCancelQuestion(bool cancel);

  NotificationService& m_notices;
  float m_value = 0.0F;
  QString m_message;
  notification::Code m_cancelCode = notification::Code::CONFIRM_CANCEL_PROCESSING;
  bool m_visible = false;
  bool m_canCancel = false;
  bool m_cancelQuestionOpen = false;
  std::function<qint64()> m_clock;
  std::optional<qint64> m_startMs;   // set by a start
  std::optional<float> m_remaining;  // unknown until a start
  QTimer m_clearTimer;
  float m_precalculated = 0.0F;
  bool m_usePrecalculated = false;
};
