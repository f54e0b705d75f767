/*
 * Turns calls from any thread into requests for one progress bar and carries the user's cancel
 * back to the work. The public methods build a Request that post() queues under m_mutex; deliver()
 * empties the queue on the service's thread and emits a signal for each entry, which initialize()
 * has wired to the backend. Session numbers are checked on entry to the queue, so old work cannot
 * touch a newer bar. The cancel question takes a separate path, with m_askMutex and m_askChanged
 * holding workers until it closes.
 */
#include "domain/core/services/progress/ProgressService.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cmath>

#include "Velmora/sys/ThreadSanitizer.h"
#include "domain/core/helpers/ApplicationThread.h"
#include "domain/core/services/progress/ProgressBackend.h"

using helpers::progress::ProgressBarFlag;

// The code is an argument of a signal, and Qt can carry it over a queued connection only once the
// type is registered under this name.
ProgressService::ProgressService() { qRegisterMetaType<notification::Code>("notification::Code"); }

ProgressService* ProgressService::instance() {
  // Made by whichever thread uses it first; it belongs to the main thread.
  static ProgressService* const service = core::helpers::onApplicationThread(new ProgressService);
  return service;
}

// A second call with the same backend would connect everything twice, and each delivered increment
// would then count double.
void ProgressService::initialize(ProgressBackend* backend) {
  // The requests are emitted by deliver() on the service's thread, so these
  // connections are direct when the backend lives there too.
  connect(this, &ProgressService::requestStartProgress, backend,
          qOverload<bool, bool, bool>(&ProgressBackend::startProgress));
  connect(this, &ProgressService::requestStopProgress, backend, &ProgressBackend::stopProgress);
  connect(this, &ProgressService::requestCancelProgress, backend, &ProgressBackend::cancelProgress);
  connect(this, &ProgressService::requestCompleteProgress, backend,
          &ProgressBackend::completeProgress);
  connect(this, &ProgressService::requestIncrementProgress, backend,
          &ProgressBackend::incrementProgress);
  connect(this, &ProgressService::requestSetProgress, backend, &ProgressBackend::setProgress);
  connect(this, &ProgressService::requestSetProgressMessage, backend,
          &ProgressBackend::setProgressMessage);
  connect(this, &ProgressService::requestSetCancelNotificationCode, backend,
          &ProgressBackend::setCancelNotificationCode);
  connect(this, &ProgressService::requestTimeEstimation, backend,
          &ProgressBackend::setInitialTimeEstimation);
  // The session is taken as the bar is cancelled: a start delivered before
  // the queued call runs must not take the cancel.
  // Direct: the hold is lifted before a cancel clears the bar.
  connect(backend, &ProgressBackend::cancelQuestionOpened, this,
          [this] { setCancelAsked(true, false); });
  connect(backend, &ProgressBackend::cancelQuestionClosed, this,
          [this](bool cancel) { setCancelAsked(false, cancel); });
  connect(backend, &ProgressBackend::progressCancelled, this, [this] {
    // Say the bar of session 4 is cancelled and start 5 is delivered before the queued call runs:
    // m_shownSession is 5 by then, but the lambda still carries 4.
    const quint64 session = m_shownSession;
    QMetaObject::invokeMethod(
        this, [this, session] { onBackendCancelled(session); }, Qt::QueuedConnection);
  });
}

void ProgressService::startProgress(helpers::progress::ProgressBarFlags flags) {
  // Cleared at the call and not at delivery, so work begun right after this cannot read the cancel
  // of an earlier bar.
  m_cancelled = false;
  Request request(Request::Kind::START);
  request.flags = flags;
  post(std::move(request));
}

quint64 ProgressService::startSession(helpers::progress::ProgressBarFlags flags,
                                      const QString& message,
                                      std::optional<notification::Code> cancelNotificationCode) {
  m_cancelled = false;
  Request start(Request::Kind::START);
  start.flags = flags;
  // post() reads the number under the lock that raised it, so it belongs to this start even when
  // other threads start bars at the same moment. Should one of them come in before the message or
  // the code is posted, those are dropped.
  const quint64 session = post(std::move(start));
  setSessionMessage(session, message);
  if (cancelNotificationCode) {
    Request code(Request::Kind::CODE);
    code.code = *cancelNotificationCode;
    post(std::move(code), session);
  }
  return session;
}

// The answer can be outdated as soon as it is returned, since another thread may start a bar. The
// session methods do not rely on it: post() compares again under its lock.
bool ProgressService::isCurrentSession(quint64 session) const { return m_session == session; }

quint64 ProgressService::cancelledSession() const {
  // 0 can stand for "none" because the first start already gets number 1.
  return m_cancelledSession != 0 ? m_cancelledSession : m_session.load();
}

void ProgressService::setSessionProgress(quint64 session, float value) {
  if (std::isfinite(value)) post(Request(Request::Kind::SET, value), session);
}

void ProgressService::incrementSessionProgress(quint64 session, float valueStep) {
  // The comparison alone would turn away NaN but let infinity through, hence both tests.
  if (std::isfinite(valueStep) && valueStep > 0.0F)
    post(Request(Request::Kind::INCREMENT, valueStep), session);
}

void ProgressService::setSessionMessage(quint64 session, const QString& message) {
  Request request(Request::Kind::MESSAGE);
  request.message = message;
  post(std::move(request), session);
}

void ProgressService::completeSession(quint64 session) {
  post(Request(Request::Kind::COMPLETE), session);
}

void ProgressService::stopSession(quint64 session) { post(Request(Request::Kind::STOP), session); }

// Posts without a session, so it ends whichever bar is current; stopSession() is the one that
// spares a later bar.
void ProgressService::stopProgress() { post(Request(Request::Kind::STOP)); }

void ProgressService::cancelProgress() {
  m_cancelled = true;
  post(Request(Request::Kind::CANCEL));
}

void ProgressService::completeProgress() { post(Request(Request::Kind::COMPLETE)); }

void ProgressService::setProgressMessage(const QString& message) { setSessionMessage(0, message); }

void ProgressService::setTimeEstimation(float seconds) {
  post(Request(Request::Kind::ESTIMATE, seconds));
}

void ProgressService::setCancelNotificationCode(notification::Code code) {
  Request request(Request::Kind::CODE);
  request.code = code;
  post(std::move(request));
}

// A value that is not finite would spoil the sum it merges into, and so would
// a negative step; the bar ignores both anyway (a step never lowers it).
void ProgressService::setProgress(float value) {
  if (std::isfinite(value)) post(Request(Request::Kind::SET, value));
}

void ProgressService::incrementProgress(float valueStep) { incrementSessionProgress(0, valueStep); }

void ProgressService::setCancelAsked(bool asked, bool cancel) {
  // The flag first: work released by the answer finds the cancel.
  if (cancel) m_cancelled = true;
  {
    // Changed under the mutex so that a worker between its test of m_cancelAsked and its wait
    // cannot miss the wake-up.
    std::lock_guard<std::mutex> lock(m_askMutex);
    m_cancelAsked = asked;
  }
  m_askChanged.notify_all();
}

// Answers m_cancelled only to a call that found the question open; without a question it returns
// false even if a cancel was recorded earlier. `released` runs with m_askMutex held, so it must
// not call heldWork() or this method, which would lock the same mutex again.
bool ProgressService::holdWhileCancelAsked(const std::function<bool()>& released) {
  if (QThread::currentThread() == thread()) return false;
  std::unique_lock<std::mutex> lock(m_askMutex);
  if (!m_cancelAsked) return false;
  ++m_held;
  while (m_cancelAsked && !(released && released())) {
    // Nothing signals m_askChanged when `released` turns true, so the wait ends every 50 ms to
    // look at it.
    m_askChanged.wait_for(lock, std::chrono::milliseconds(50));
  }
  --m_held;
  return m_cancelled;
}

int ProgressService::heldWork() const {
  std::lock_guard<std::mutex> lock(m_askMutex);
  return m_held;
}

quint64 ProgressService::post(Request request, quint64 session) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Checked and counted under the lock, so that a session's last request
  // cannot follow a later start into the queue.
  if (session != 0 && session != m_session) return m_session;
  if (request.kind == Request::Kind::START) request.session = ++m_session;
  // A queue that is not empty already has its delivery posted, so this branch adds no event. Only
  // the last entry is a merge partner: SET 0.2, SET 0.3, INCREMENT 0.1, INCREMENT 0.1 waits as SET
  // 0.3, INCREMENT 0.2, while a MESSAGE between two SETs keeps both.
  if (!m_pending.empty()) {
    Request& last = m_pending.back();
    if (last.kind == request.kind && request.kind == Request::Kind::INCREMENT) {
      last.value += request.value;
      return m_session;
    }
    if (last.kind == request.kind &&
        (request.kind == Request::Kind::SET || request.kind == Request::Kind::MESSAGE)) {
      last = std::move(request);
      return m_session;
    }
    m_pending.push_back(std::move(request));
    return m_session;
  }
  m_pending.push_back(std::move(request));
  // The first waiting request posts the one delivery. Qt's event queue hands it over unseen by
  // ThreadSanitizer: this thread may be the one that made the service, its mutex included.
  velmora::sys::handOver(this);
  // Queued even when called on the service's thread: a direct call would run deliver() while this
  // method holds m_mutex, which deliver() locks too.
  QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
  return m_session;
}

void ProgressService::deliver() {
  velmora::sys::takeOver(this);
  std::vector<Request> requests;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Leaves m_pending empty, so a request made during the loop below posts a new delivery. The
    // signals are emitted without the lock, which lets a slot call the service again.
    requests.swap(m_pending);
  }
  for (const Request& request : requests) {
    switch (request.kind) {
      case Request::Kind::START:
        // Set before the signal, so that a cancel coming from the backend while it starts the bar
        // already carries the new number.
        m_shownSession = request.session;
        emit requestStartProgress(
            request.flags.testFlag(ProgressBarFlag::CAN_CANCEL_PROGRESS),
            request.flags.testFlag(ProgressBarFlag::IS_PROGRESS_BAR_VISIBLE),
            request.flags.testFlag(ProgressBarFlag::USE_PRECALCULATED_TIME_ESTIMATION));
        break;
      case Request::Kind::STOP:
        emit requestStopProgress();
        break;
      case Request::Kind::CANCEL:
        emit requestCancelProgress();
        break;
      case Request::Kind::COMPLETE:
        emit requestCompleteProgress();
        break;
      case Request::Kind::SET:
        emit requestSetProgress(static_cast<float>(request.value));
        break;
      case Request::Kind::MESSAGE:
        emit requestSetProgressMessage(request.message);
        break;
      case Request::Kind::CODE:
        emit requestSetCancelNotificationCode(request.code);
        break;
      case Request::Kind::INCREMENT:
        emit requestIncrementProgress(static_cast<float>(request.value));
        break;
      case Request::Kind::ESTIMATE:
        emit requestTimeEstimation(static_cast<float>(request.value));
        break;
    }
  }
}

void ProgressService::onBackendCancelled(quint64 session) {
  m_cancelled = true;
  // Holds just for the emit: slots called directly can ask cancelledSession() which bar was meant,
  // a slot that runs later gets the latest session.
  m_cancelledSession = session;
  emit progressCancelled();
  m_cancelledSession = 0;
}
