/*
 * Keeps the value, message, visibility and estimate of the progress bar together and signals their
 * changes. Value changes go through setValue, which recomputes the remaining time before it emits.
 * Starting, stopping and cancelling all pass through clear, while completion leaves a visible bar
 * full and lets a timer clear it. The flag for an open cancel question pairs each closing signal
 * with a question that was really open, whichever of answer, completion or clear comes first.
 */
#include "domain/core/services/progress/ProgressBackend.h"

#include <QDeadlineTimer>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/DateTimeHelpers.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace {

using quarn::log::LogLevel;

const char* boolText(bool value) { return value ? "true" : "false"; }

// Milliseconds of a steady clock, which changes of the system time do not disturb. Only
// differences between two readings mean anything.
qint64 steadyMilliseconds() { return QDeadlineTimer::current().deadline(); }

}  // namespace

ProgressBackend::ProgressBackend(NotificationService& notices, QObject* parent)
    : QObject(parent), m_notices(notices), m_clock(steadyMilliseconds), m_clearTimer(this) {
  m_clearTimer.setSingleShot(true);
  m_clearTimer.setInterval(1000);
  connect(&m_clearTimer, &QTimer::timeout, this, &ProgressBackend::clear);
}

ProgressBackend::~ProgressBackend() = default;

int ProgressBackend::valueAsPercentage() const {
  // Rounds to the nearest whole number, so 0.426 reads as 43 and 0.996 already as 100.
  return static_cast<int>(std::lround(static_cast<double>(m_value) * 100.0));
}

QString ProgressBackend::text() const {
  // Under a second there is nothing worth saying: "about 0 sec(s)" would
  // read as done.
  const QString remaining = m_remaining && *m_remaining >= 1.0F
                                ? helpers::datetime::formatEstimatedTime(*m_remaining)
                                : QString();
  const QString percentage = QString::number(valueAsPercentage());
  // Passing both arguments in one call replaces the markers in a single pass, so a message that
  // itself contains "%2" is not filled in.
  if (remaining.isEmpty()) return tr("%1 | %2%").arg(m_message, percentage);
  return tr("%1 | %2% (%3)").arg(m_message, percentage, tr("about %1 remaining").arg(remaining));
}

void ProgressBackend::setInitialTimeEstimation(float seconds) {
  // A refused value leaves the earlier estimate in place. Zero is accepted and has the effect of
  // having no precalculated estimate.
  if (!std::isfinite(seconds) || seconds < 0.0F) return;
  m_precalculated = seconds;
}

void ProgressBackend::setIsVisible(bool visible) {
  if (visible == m_visible) return;
  m_visible = visible;
  emit isVisibleChanged();
}

void ProgressBackend::setCanCancelProgress(bool canCancel) {
  if (canCancel == m_canCancel) return;
  m_canCancel = canCancel;
  emit canCancelProgressChanged();
}

void ProgressBackend::setClockForTesting(std::function<qint64()> milliseconds) {
  // Set the clock before a start: the start time is a reading of the clock in use then, and the
  // difference to another clock's reading would be meaningless.
  m_clock = milliseconds ? std::move(milliseconds) : steadyMilliseconds;
}

void ProgressBackend::askCancelProgress() {
  if (!m_canCancel) return;
  if (m_cancelCode == notification::Code::NONE) {
    cancelProgress();
    return;
  }
  // Must be set before an answer can arrive, because closeCancelQuestion ignores answers while no
  // question is marked open.
  m_cancelQuestionOpen = true;
  NotificationData question =
      m_notices.composeNotification(notification::Type::QUESTION, m_cancelCode, 0);
  // The notification service outlives this object and may still hold the callbacks, so they check
  // a pointer that becomes null on destruction.
  const QPointer<ProgressBackend> self(this);
  question.callbacks.insert({notification::YES, [self] {
                               if (!self) return;
                               // Closing comes first: cancelProgress clears, and clear would
                               // withdraw a question still marked open and report it as not
                               // cancelled.
                               self->closeCancelQuestion(true);
                               self->cancelProgress();
                             }});
  question.callbacks.insert({notification::NO, [self] {
                               if (self) self->closeCancelQuestion(false);
                             }});
  m_notices.show(question);
  emit cancelQuestionOpened();
}

void ProgressBackend::closeCancelQuestion(bool cancel) {
  if (!m_cancelQuestionOpen) return;
  m_cancelQuestionOpen = false;
  emit cancelQuestionClosed(cancel);
}

void ProgressBackend::startProgress(bool canCancelProgress, bool isProgressBarVisible,
                                    bool usePrecalculatedTimeEstimation) {
  QUARN_LOG(LogLevel::DEBUG) << "ProgressBackend: "
                             << "Starting progress, canCancel = " << boolText(canCancelProgress)
                             << ", progressBarVisible = " << boolText(isProgressBarVisible)
                             << ", usePrecalculatedTimeEstimation = "
                             << boolText(usePrecalculatedTimeEstimation);
  // Also stops the timer left by a completed run, which would otherwise wipe the new one within a
  // second. A precalculated estimate set before the start survives this.
  clear();
  setIsVisible(isProgressBarVisible);
  setCanCancelProgress(canCancelProgress);
  m_startMs = m_clock();
  m_usePrecalculated = usePrecalculatedTimeEstimation;
  m_remaining = 0.0F;
}

void ProgressBackend::startProgress(bool canCancelProgress, bool isProgressBarVisible) {
  startProgress(canCancelProgress, isProgressBarVisible, false);
}

void ProgressBackend::stopProgress() {
  QUARN_LOG(LogLevel::DEBUG) << "ProgressBackend: "
                             << "Stopping progress.";
  // Clearing before the signal means that listeners already find an idle bar.
  clear();
  emit progressStopped();
}

void ProgressBackend::cancelProgress() {
  QUARN_LOG(LogLevel::DEBUG) << "ProgressBackend: "
                             << "Cancelling progress.";
  clear();
  emit progressCancelled();
}

void ProgressBackend::completeProgress() {
  QUARN_LOG(LogLevel::DEBUG) << "ProgressBackend: "
                             << "Completing progress.";
  if (m_cancelQuestionOpen) {
    // The question has to be hidden before the new notice is shown, since hiding afterwards would
    // take that notice away.
    hideCancelQuestion();
    // The answer the user is about to give would land on the window below.
    NotificationData finished;
    finished.type = notification::Type::MESSAGE;
    finished.title = tr("Already finished");
    finished.message = tr("The work finished before it could be cancelled. Its results are kept.");
    finished.options = notification::OK;
    m_notices.show(finished);
  }
  // Returns early if the value is already 1, which is why the remaining time is set separately
  // below.
  setValue(1.0F, false);
  m_remaining = 0.0F;
  // The estimate belonged to this run; a later one has to supply its own.
  m_precalculated = 0.0F;
  // Finished work has nothing left to cancel: the full bar stays on screen
  // for a second, without its cancel button.
  setCanCancelProgress(false);
  // A hidden bar gets no timer and keeps its full value until something else clears it.
  if (m_visible) m_clearTimer.start();
}

void ProgressBackend::incrementProgress(float valueStep) {
  if (std::isfinite(valueStep)) setValue(valueStep, true);
}

void ProgressBackend::setProgress(float value) {
  if (std::isfinite(value)) setValue(value, false);
}

void ProgressBackend::setProgressMessage(const QString& message) {
  if (message == m_message) return;
  QUARN_LOG(LogLevel::DEBUG) << "ProgressBackend: "
                             << "Setting progress message to " << message.toStdString();
  m_message = message;
  emit textChanged();
}

void ProgressBackend::setCancelNotificationCode(notification::Code code) {
  if (code == m_cancelCode) return;
  const QString name = notification::codeName(code);
  // A code counts as having a notice when the composed question has a message. On refusal the
  // previous code stays in force.
  if (code != notification::Code::NONE &&
      m_notices.composeNotification(notification::Type::QUESTION, code, 0).message.isEmpty()) {
    QUARN_LOG(LogLevel::WARNING) << "ProgressBackend: "
                                 << "Ignoring cancel notification code without a notice: "
                                 << static_cast<int>(code);
    return;
  }
  QUARN_LOG(LogLevel::DEBUG) << "ProgressBackend: "
                             << "Setting progress cancel notification code to "
                             << name.toStdString();
  m_cancelCode = code;
}

void ProgressBackend::clear() {
  QUARN_LOG(LogLevel::DEBUG) << "ProgressBackend: "
                             << "Clearing.";
  hideCancelQuestion();
  m_clearTimer.stop();
  setIsVisible(false);
  setCanCancelProgress(false);
  setProgressMessage(QString());
  // Does nothing if the value is already 0, as when a run stops before its first step, so the 0
  // seconds set by the start are dropped separately.
  setValue(0.0F, false);
  // An idle bar has no estimate.
  m_remaining.reset();
  emit cleared();
}

void ProgressBackend::setValue(float value, bool increment) {
  const float old = m_value;
  // When incrementing, 0.95 plus 0.1 stops at 1, and a negative step leaves the old value. A value
  // set directly may go down.
  const float updated =
      increment ? std::max(std::min(1.0F, old + value), old) : std::clamp(value, 0.0F, 1.0F);
  // The tolerance is the smallest normal float, so practically only an unchanged value is dropped.
  // Such a call does not refresh the estimate either.
  if (std::abs(old - updated) <= std::numeric_limits<float>::min()) return;

  const double done = updated;
  // Whole seconds would make the first second's estimates 0.
  const double elapsedS = m_startMs ? static_cast<double>(m_clock() - *m_startMs) / 1000.0 : 0.0;
  const double precalculated = m_precalculated;
  // A quarter done after 30 s gives 0.75 / 0.25 * 30 = 90 s. Without a start the elapsed time is
  // 0.
  double estimate = (1.0 - done) / done * elapsedS;
  if (m_usePrecalculated && updated <= 0.1F && precalculated > 0.0) {
    // At 0.05 after 10 s with 100 s precalculated, the weight is 0.5: half of the extrapolated 190
    // s plus half of the 90 s left gives 140 s.
    const double w = done / 0.1;
    estimate = w * estimate + (1.0 - w) * (precalculated - elapsedS);
  }
  // At 0 nothing can be extrapolated (the quotient is infinite or NaN); a
  // precalculated estimate the elapsed time has overtaken gives 0, not a
  // negative time.
  if (done > 0.0 && std::isfinite(estimate)) {
    m_remaining = static_cast<float>(std::max(0.0, estimate));
  } else {
    m_remaining.reset();
  }
  // Value and estimate are both stored before the signals, so a listener that reads the text sees
  // a matching pair.
  m_value = updated;
  emit valueChanged();
  emit textChanged();
}

void ProgressBackend::hideCancelQuestion() {
  if (!m_cancelQuestionOpen) return;
  // Reached only while the question is open, so other notices are not hidden. Withdrawing it
  // counts as an answer not to cancel.
  m_notices.hide();
  closeCancelQuestion(false);
}
