#include "domain/core/services/progress/ProgressService.h"

#include <QCoreApplication>
#include <QThread>

#include <cmath>

#include "Velmora/sys/ThreadSanitizer.h"
#include "domain/core/helpers/ApplicationThread.h"
#include "domain/core/services/progress/ProgressBackend.h"

using helpers::progress::ProgressBarFlag;

ProgressService::ProgressService() { qRegisterMetaType<notification::Code>("notification::Code"); }

ProgressService* ProgressService::instance() {
  // Made by whichever thread uses it first; it belongs to the main thread.
  static ProgressService* const service = core::helpers::onApplicationThread(new ProgressService);
  return service;
}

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
  connect(backend, &ProgressBackend::progressCancelled, this, &ProgressService::onBackendCancelled,
          Qt::QueuedConnection);
}

void ProgressService::startProgress(helpers::progress::ProgressBarFlags flags) {
  m_cancelled = false;
  Request request(Request::Kind::START);
  request.flags = flags;
  post(std::move(request));
}

void ProgressService::stopProgress() { post(Request(Request::Kind::STOP)); }

void ProgressService::cancelProgress() {
  m_cancelled = true;
  post(Request(Request::Kind::CANCEL));
}

void ProgressService::completeProgress() { post(Request(Request::Kind::COMPLETE)); }

void ProgressService::setProgressMessage(const QString& message) {
  Request request(Request::Kind::MESSAGE);
  request.message = message;
  post(std::move(request));
}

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

void ProgressService::incrementProgress(float valueStep) {
  if (std::isfinite(valueStep) && valueStep > 0.0F)
    post(Request(Request::Kind::INCREMENT, valueStep));
}

bool ProgressService::cancelled() const { return m_cancelled; }

void ProgressService::post(Request request) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_pending.empty()) {
    Request& last = m_pending.back();
    if (last.kind == request.kind && request.kind == Request::Kind::INCREMENT) {
      last.value += request.value;
      return;
    }
    if (last.kind == request.kind &&
        (request.kind == Request::Kind::SET || request.kind == Request::Kind::MESSAGE)) {
      last = std::move(request);
      return;
    }
    m_pending.push_back(std::move(request));
    return;
  }
  m_pending.push_back(std::move(request));
  // The first waiting request posts the one delivery. Qt's event queue hands it over unseen by
  // ThreadSanitizer: this thread may be the one that made the service, its mutex included.
  velmora::sys::handOver(this);
  QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void ProgressService::deliver() {
  velmora::sys::takeOver(this);
  std::vector<Request> requests;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    requests.swap(m_pending);
  }
  for (const Request& request : requests) {
    switch (request.kind) {
      case Request::Kind::START:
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

void ProgressService::onBackendCancelled() {
  m_cancelled = true;
  emit progressCancelled();
}
