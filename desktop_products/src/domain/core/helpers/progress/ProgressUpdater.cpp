/*
 * Turns the rising fraction of one step into increments on a feedback, scaled by the step's share.
 * Each report passes on just its rise over the last one, and the destructor of a PARTIAL step
 * passes on the remainder, so both must use the same stored fraction.
 */
#include "domain/core/helpers/progress/ProgressUpdater.h"

#include <cmath>

#include "domain/core/services/job/JobFeedback.h"
#include "domain/core/services/progress/ProgressService.h"

namespace helpers::progress {

std::shared_ptr<ProgressUpdater> ProgressUpdater::create(Config config,
                                                         jobs::JobFeedback* feedback) {
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<ProgressUpdater>(new ProgressUpdater(config, feedback));
}

ProgressUpdater::ProgressUpdater(Config config, jobs::JobFeedback* feedback)
    : m_config(config), m_feedback(feedback) {}

ProgressUpdater::~ProgressUpdater() {
  // With a share of 0.2 and 0.75 reported, this adds 0.2 * 0.25 = 0.05.
  if (m_config.mode == Config::Mode::PARTIAL && m_feedback != nullptr)
    m_feedback->advance(m_config.progressFraction * (1.0F - m_localProgress));
}

void ProgressUpdater::setProgress(float localFraction) {
  // NaN compares false with <=, so without the finite check it would be stored and turn later
  // increases into NaN.
  if (!std::isfinite(localFraction) || localFraction <= m_localProgress) return;
  const float increase = localFraction - m_localProgress;
  m_localProgress = localFraction;
  if (m_feedback != nullptr) m_feedback->advance(increase * m_config.progressFraction);
}

bool ProgressUpdater::isCancelled() const {
  return m_feedback != nullptr && m_feedback->isCancelled();
}

std::function<bool(float)> ProgressUpdater::progressCallback() {
  return [this](float fraction) {
    setProgress(fraction);
    return !isCancelled();
  };
}

void fillShare(const Config& config) {
  if (config.bar != nullptr) config.bar->incrementProgress(config.progressFraction);
}

}  // namespace helpers::progress
