/*
 * Keeps a work's fraction done and passes its rises on, to the whole it is a step of and to a
 * session of a progress bar. setProgress() and advance() both raise one atomic value and hand the
 * rise they won to reportRise(). openBar() settles which session is reported to, unless the bar
 * waits for showBar(); closeBar() then completes or stops that session, or fills a step's share of
 * it.
 */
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
  // A failed exchange reloads `reached`, so the value is checked again against what another thread
  // just stored, and a rise is reported by the one call that made it.
  do {
    if (fraction <= reached) return;
  } while (!m_progress.compare_exchange_weak(reached, fraction));
  reportRise(reached, fraction);
}

void JobFeedback::advance(float share) {
  if (!std::isfinite(share) || share <= 0.0F) return;
  float reached = m_progress.load();
  float next = 0.0F;
  do {
    next = std::min(reached + share, 1.0F);
    if (next <= reached) return;
  } while (!m_progress.compare_exchange_weak(reached, next));
  reportRise(reached, next);
}

void JobFeedback::reportInto(JobFeedback* whole, float share) {
  std::lock_guard<std::mutex> lock(m_linkMutex);
  if (whole == m_whole) return;
  // Counts what was forwarded, not m_progress, which may include a rise still waiting for this
  // lock. With a share of 0.5 and 0.25 forwarded, the old whole gets the missing 0.5 * 0.75 =
  // 0.375.
  if (JobFeedback* left = m_whole.load()) left->advance(m_wholeShare * (1.0F - m_forwarded));
  m_wholeShare = share;
  m_forwarded = 0.0F;
  m_whole = whole;
}

void JobFeedback::reportRise(float from, float to) {
  // Also when cancelled: the whole decides what its bar shows. Unlinked,
  // a feedback takes no lock.
  if (m_whole.load() != nullptr) {
    std::lock_guard<std::mutex> lock(m_linkMutex);
    // Read again under the lock: reportInto() may have changed the link since the check above.
    if (JobFeedback* whole = m_whole.load()) {
      whole->advance((to - from) * m_wholeShare);
      m_forwarded += to - from;
    }
  }
  if (!showsBar() || m_cancelled) return;
  if (m_barShare) {
    m_bar->incrementSessionProgress(m_barSession, (to - from) * *m_barShare);
  } else {
    // The latest value, not this call's: parallel steps may post out of order.
    m_bar->setSessionProgress(m_barSession, m_progress.load());
  }
}

void JobFeedback::setMessage(const QString& message) {
  if (showsBar() && !m_cancelled) m_bar->setSessionMessage(m_barSession, message);
}

void JobFeedback::showBar() {
  if (!m_showBar) return;
  const std::function<quint64()> show = std::move(m_showBar);
  // Cleared by hand, since a moved-from function need not be empty and a second call must open
  // nothing.
  m_showBar = nullptr;
  m_barSession = show();
}

bool JobFeedback::showsBar() const {
  return m_bar != nullptr && (m_barShare || m_barSession != 0);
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
  if (options.barShare && options.bar != nullptr) {
    m_bar = options.bar;
    m_barShare = options.barShare;
    m_barSession = m_bar->currentSession();
    return;
  }
  if (options.progressMessage.isEmpty()) return;
  helpers::progress::ProgressBarFlags flags;
  if (options.barVisible) flags |= helpers::progress::IS_PROGRESS_BAR_VISIBLE;
  if (options.cancellable) flags |= helpers::progress::CAN_CANCEL_PROGRESS;
  if (options.precalculatedTimeEstimation)
    flags |= helpers::progress::USE_PRECALCULATED_TIME_ESTIMATION;
  m_bar = options.bar;
  const auto show = [bar = m_bar, flags, message = options.progressMessage,
                     code = options.cancelNotificationCode] {
    return bar->startSession(flags, message, code);
  };
  if (options.barWhenAsked) {
    m_showBar = show;
  } else {
    m_barSession = show();
  }
}

void JobFeedback::closeBar(bool finished) {
  if (!showsBar()) return;
  if (m_barShare) {
    // A step that ends without reporting all its work still fills its share.
    if (finished) advance(1.0F);
    return;
  }
  if (finished && !m_failed) {
    m_bar->completeSession(m_barSession);
  } else {
    m_bar->stopSession(m_barSession);
  }
}

bool JobFeedback::isCancelOfBar(bool orLater) const {
  if (!showsBar()) return false;
  const quint64 cancelled = m_bar->cancelledSession();
  // A larger number stands for a session started later. With session 4 here, a cancel of session 6
  // counts only with `orLater` or for a step.
  return cancelled == m_barSession || ((orLater || m_barShare) && cancelled > m_barSession);
}

}  // namespace jobs
