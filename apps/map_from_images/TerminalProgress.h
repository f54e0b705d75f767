#pragma once

#include <ostream>
#include <string>

#include "map_from_images/map_from_images_lib.h"

namespace quarn::apps {

// A run's progress for a person watching: on `stages` a line "state NAME" when a stage begins
// and, once matching has settled it, what the run uses of the images; during STITCH the composition's percentage on
// `progress` as "STITCH 42%", rewritten in place when `progress` is a terminal and as a line
// for every tenth otherwise. The streams must outlive the object; the feedback's calls come
// one at a time.
class TerminalProgress {
 public:
  TerminalProgress(std::ostream& stages, std::ostream& progress, bool progressIsTerminal);
  // Ends a line that is being rewritten.
  ~TerminalProgress();
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  MapFromImagesFeedback feedback();

 private:
  void imageUse(const std::string& summary);
  void stageStarted(const std::string& stage);
  void stitchProgress(float fraction);
  void endLine();

  std::ostream& m_stages;
  std::ostream& m_progress;
  const bool m_inPlace;
  int m_shown = -1;  // the percentage last shown in this stage; -1: none
  bool m_lineOpen = false;
};

}  // namespace quarn::apps
