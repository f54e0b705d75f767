#include "domain/core/services/job/JobFeedback.h"

#include <algorithm>
#include <cmath>

#include "Common/utils/CanceledException.h"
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

}  // namespace jobs
