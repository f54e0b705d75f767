#include "domain/core/services/job/JobFeedback.h"

#include <algorithm>
#include <cmath>

#include "Common/utils/CanceledException.h"
#include "domain/core/helpers/progress/ProgressBarFlag.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/progress/ProgressService.h"

namespace jobs {

void JobFeedback::setProgress(float fraction) {
  if (!std::isfinite(fraction)) return;
  fraction = std::clamp(fraction, 0.0F, 1.0F);
  float reached = m_progress.load();
  do {
    if (fraction <= reached) return;
  } while (!m_progress.compare_exchange_weak(reached, fraction));
  if (m_bar != nullptr && !m_cancelled) m_bar->setSessionProgress(m_barSession, fraction);
}

void JobFeedback::setMessage(const QString& message) {
  if (m_bar != nullptr && !m_cancelled) m_bar->setSessionMessage(m_barSession, message);
}

void JobFeedback::throwIfCancelled() const {
  if (m_cancelled) throw quarn::utils::CanceledException();
}

std::function<bool(float)> JobFeedback::progressCallback(float from, float to) {
  return [this, from, to](float fraction) {
    if (std::isfinite(fraction)) setProgress(from + std::clamp(fraction, 0.0F, 1.0F) * (to - from));
    return !isCancelled();
  };
}

void JobFeedback::openBar(const JobOptions& options) {
  if (options.progressMessage.isEmpty()) return;
  helpers::progress::ProgressBarFlags flags = helpers::progress::IS_PROGRESS_BAR_VISIBLE;
  if (options.cancellable) flags |= helpers::progress::CAN_CANCEL_PROGRESS;
  m_bar = options.bar;
  m_barSession =
      m_bar->startSession(flags, options.progressMessage, options.cancelNotificationCode);
}

void JobFeedback::closeBar(bool finished) const {
  if (m_bar == nullptr) return;
  if (finished && !m_failed) {
    m_bar->completeSession(m_barSession);
  } else {
    m_bar->stopSession(m_barSession);
  }
}

bool JobFeedback::isCancelOfBar(bool orLater) const {
  if (m_bar == nullptr) return false;
  const quint64 cancelled = m_bar->cancelledSession();
  return cancelled == m_barSession || (orLater && cancelled > m_barSession);
}

}  // namespace jobs
