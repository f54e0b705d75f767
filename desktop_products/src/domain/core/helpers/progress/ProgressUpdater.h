#pragma once

// A scoped reporter through which a step of a job reports its own fraction
// done (0 to 1) onto its share of the job's feedback, which the job's bar
// reads; the cancel the step sees is that feedback's. A PARTIAL step adds,
// when its updater is destroyed, whatever of its share it has not reported,
// so that a step that ends early still fills it; a GLOBAL one is the whole
// of its feedback and adds nothing then. Not locked: one thread drives one
// updater at a time, while the steps of one feedback may run in parallel.

#include <functional>
#include <memory>

#include "domain/core/helpers/progress/ProgressConfig.h"

namespace jobs {
class JobFeedback;
}

namespace helpers::progress {

class ProgressUpdater {
 public:
  // Reports the share of `config` onto `feedback`, which outlives the
  // updater; null: reports nowhere and is never cancelled.
  static std::shared_ptr<ProgressUpdater> create(Config config, jobs::JobFeedback* feedback);
  ~ProgressUpdater();
  ProgressUpdater(const ProgressUpdater&) = delete;
  ProgressUpdater& operator=(const ProgressUpdater&) = delete;

  // Adds the increase over the fraction reported before, times the share.
  // Lower, equal and non-finite fractions add nothing.
  void setProgress(float localFraction);
  // Whether the feedback reported onto is cancelled.
  bool isCancelled() const;
  // For the progress callbacks of the libraries: setProgress, then false
  // ("stop") once cancelled. Valid while this updater lives.
  std::function<bool(float)> progressCallback();

  const Config& config() const { return m_config; }
  float localProgress() const { return m_localProgress; }

 private:
  ProgressUpdater(Config config, jobs::JobFeedback* feedback);

  Config m_config;
  jobs::JobFeedback* m_feedback;
  float m_localProgress = 0.0F;
};

// Adds the whole share of `config` to its bar at once (if it has one): for
// work that ends, or is found done, without running.
void fillShare(const Config& config);

}  // namespace helpers::progress
