/*
 * Shows a feedback on a progress bar for work stepped on its owner's thread: the constructor opens
 * a session and listens for the bar's cancel, and finish() or the destructor closes it, whichever
 * comes first.
 */
#include "domain/core/services/job/BarFeedback.h"

#include <stdexcept>

#include "domain/core/services/progress/ProgressService.h"

namespace jobs {

BarFeedback::BarFeedback(const JobOptions& options, QObject* parent) : QObject(parent) {
  if (options.progressMessage.isEmpty() || options.bar == nullptr)
    throw std::invalid_argument("bar feedback: a message and a bar are needed");
  m_feedback.openBar(options);
  connect(options.bar, &ProgressService::progressCancelled, this, [this] {
    if (m_ended || m_feedback.isCancelled() || !m_feedback.isCancelOfBar(true)) return;
    // Set before the signal, so that the slots already see the feedback cancelled.
    m_feedback.cancel();
    emit cancelled();
  });
}

BarFeedback::~BarFeedback() { end(false); }

void BarFeedback::finish() { end(!m_feedback.isCancelled()); }

void BarFeedback::end(bool finished) {
  if (m_ended) return;
  m_ended = true;
  m_feedback.closeBar(finished);
}

}  // namespace jobs
