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
    if (rest > 0.0F && m_config.bar != nullptr) m_config.bar->incrementProgress(rest);
  }
  disconnectCallback();
}

void ProgressUpdater::startGlobalProgress(const QString& message, ProgressBarFlags flags) {
  if (m_config.mode != Config::Mode::GLOBAL || m_config.bar == nullptr) return;
  m_config.bar->startProgress(flags);
  m_config.bar->setProgressMessage(message);
}

void ProgressUpdater::setProgress(float localFraction) {
  if (!std::isfinite(localFraction) || localFraction <= m_localProgress) return;
  const float increase = localFraction - m_localProgress;
  m_localProgress = localFraction;
  if (m_config.bar != nullptr)
    m_config.bar->incrementProgress(increase * m_config.progressFraction);
}

void ProgressUpdater::setProgressCancelledCallback(QObject* context,
                                                   std::function<void()> callback) {
  disconnectCallback();
  if (!callback || context == nullptr || m_config.bar == nullptr) return;
  m_cancelled = QObject::connect(m_config.bar, &ProgressService::progressCancelled, context,
                                 std::move(callback), Qt::DirectConnection);
}

void ProgressUpdater::stopGlobalProgress(application::Result result) {
  disconnectCallback();
  if (m_config.mode != Config::Mode::GLOBAL || m_config.bar == nullptr) return;
  switch (result) {
    case application::Result::SUCCESS:
      m_config.bar->completeProgress();
      break;
    case application::Result::FAILED:
    case application::Result::INCOMPLETE:
      m_config.bar->stopProgress();
      break;
    case application::Result::CANCELLED:
      break;
  }
}

void ProgressUpdater::disconnectCallback() {
  if (m_cancelled) QObject::disconnect(m_cancelled);
  m_cancelled = {};
}

void fillShare(const Config& config) {
  if (config.bar != nullptr) config.bar->incrementProgress(config.progressFraction);
}

}  // namespace helpers::progress
