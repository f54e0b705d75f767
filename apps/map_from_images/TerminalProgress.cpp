/*
 * Turns the callbacks of a run into stage lines on one stream and a percentage on another. Both
 * may reach the same terminal, so whatever prints a full line first calls endLine to close a
 * percentage still being rewritten.
 */
#include "map_from_images/TerminalProgress.h"

#include <algorithm>
#include <cmath>

namespace quarn::apps {

TerminalProgress::TerminalProgress(std::ostream& stages, std::ostream& progress,
                                   bool progressIsTerminal)
    : m_stages(stages), m_progress(progress), m_inPlace(progressIsTerminal) {}

TerminalProgress::~TerminalProgress() { endLine(); }

MapFromImagesFeedback TerminalProgress::feedback() {
  MapFromImagesFeedback feedback;
  // The callbacks capture `this`, so they must not be called once this object is gone.
  feedback.imageUse = [this](const std::string& summary) { imageUse(summary); };
  feedback.stageStarted = [this](const std::string& stage) { stageStarted(stage); };
  feedback.stitchProgress = [this](float fraction) { stitchProgress(fraction); };
  return feedback;
}

void TerminalProgress::imageUse(const std::string& summary) {
  endLine();
  m_stages << summary << std::flush;
}

void TerminalProgress::stageStarted(const std::string& stage) {
  endLine();
  // Lets the next stage show its percentage from 0 again.
  m_shown = -1;
  m_stages << "state " << stage << std::endl;
}

void TerminalProgress::stitchProgress(float fraction) {
  // A NaN would pass through the clamp, and converting it to int is undefined.
  if (!std::isfinite(fraction)) return;
  const int percent = static_cast<int>(std::clamp(fraction, 0.0f, 1.0f) * 100.0f);
  // Off a terminal 47 becomes 40, so a stage prints 11 lines at most, 0 to 100.
  const int step = m_inPlace ? percent : percent / 10 * 10;
  if (step <= m_shown) return;
  m_shown = step;
  if (m_inPlace) {
    m_progress << "\rSTITCH " << step << "%" << std::flush;
    m_lineOpen = true;
  } else {
    m_progress << "STITCH " << step << "%" << std::endl;
  }
}

void TerminalProgress::endLine() {
  if (!m_lineOpen) return;
  m_progress << "\n" << std::flush;
  m_lineOpen = false;
}

}  // namespace quarn::apps
