#pragma once

// The feedback of work that runs on its owner's thread in steps, waiting for
// signals rather than on the pool, shown on a bar as a job's is:
//
//   m_progress = std::make_unique<jobs::BarFeedback>(options);
//   connect(m_progress.get(), &jobs::BarFeedback::cancelled, this, &Export::onCancelled);
//   ...  m_progress->feedback().advance(step);  ...  m_progress->finish();
//
// Progress and messages reach the bar while it is this one's. The bar's
// cancel of it, or of a bar started while it lives (work begun while the
// steps wait is, as a rule, work they wait for), cancels the feedback, then
// emits cancelled(). The bar ends once, with finish() or with the object:
// completed when finished neither cancelled nor marked failed, stopped
// otherwise; a later start takes the bar from it. Owner's thread only.

#include <QObject>

#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/job/JobFeedback.h"

namespace jobs {

class BarFeedback : public QObject {
  Q_OBJECT

 public:
  // Shows the bar at once; throws std::invalid_argument for options without
  // a message or a bar.
  explicit BarFeedback(const JobOptions& options, QObject* parent = nullptr);
  ~BarFeedback() override;

  JobFeedback& feedback() { return m_feedback; }
  const JobFeedback& feedback() const { return m_feedback; }
  // Completes the bar, or stops it after a cancel or a marked failure.
  void finish();

 signals:
  void cancelled();

 private:
  void end(bool finished);

  JobFeedback m_feedback;
  bool m_ended = false;
};

}  // namespace jobs
