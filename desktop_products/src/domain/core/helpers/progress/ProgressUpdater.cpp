#include "domain/core/helpers/progress/ProgressUpdater.h"

#include <cmath>

#include "domain/core/services/progress/ProgressService.h"

namespace helpers::progress {

std::shared_ptr<ProgressUpdater> ProgressUpdater::create(Config config) {
  return std::shared_ptr<ProgressUpdater>(new ProgressUpdater(config));
}

ProgressUpdater::ProgressUpdater(Config config) : m_config(config) {}

ProgressUpdater::~ProgressUpdater() {
  if (m_config.mode == Config::Mode::PARTIAL) {
    // A step that ends early still fills its share.
    const float rest = m_config.progressFraction * (1.0F - m_localProgress);
    if (rest > 0.0F) ProgressService::instance()->incrementProgress(rest);
  }
  disconnectCallback();
}

void ProgressUpdater::startGlobalProgress(const QString& message, ProgressBarFlags flags) {
  if (m_config.mode != Config::Mode::GLOBAL) return;
  ProgressService::instance()->startProgress(flags);
  ProgressService::instance()->setProgressMessage(message);
}

void ProgressUpdater::setProgress(float localFraction) {
  if (!std::isfinite(localFraction) || localFraction <= m_localProgress) return;
  const float increase = localFraction - m_localProgress;
  m_localProgress = localFraction;
  ProgressService::instance()->incrementProgress(increase * m_config.progressFraction);
}

void ProgressUpdater::setProgressCancelledCallback(QObject* context,
                                                   std::function<void()> callback) {
  disconnectCallback();
  if (!callback || context == nullptr) return;
  m_cancelled = QObject::connect(ProgressService::instance(), &ProgressService::progressCancelled,
                                 context, std::move(callback), Qt::DirectConnection);
}

void ProgressUpdater::stopGlobalProgress(application::Result result) {
  disconnectCallback();
  if (m_config.mode != Config::Mode::GLOBAL) return;
  switch (result) {
    case application::Result::SUCCESS:
      ProgressService::instance()->completeProgress();
      break;
    case application::Result::FAILED:
    case application::Result::INCOMPLETE:
      ProgressService::instance()->stopProgress();
      break;
    case application::Result::CANCELLED:
      break;
  }
}

void ProgressUpdater::disconnectCallback() {
  if (m_cancelled) QObject::disconnect(m_cancelled);
  m_cancelled = {};
}

}  // namespace helpers::progress
