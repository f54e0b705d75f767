#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Meridane/pipeline/testing/RunLoop.h"
#include "Meridane/stitching/testing/MapScore.h"
#include "Meridane/stitching/testing/ReliefSurvey.h"

namespace quarn::pipeline::testing {

struct SurveyMapping {
  RunOutcome outcome;
  std::string orthomosaicPath;
  std::string elevationPath;
  stitching::testing::MapScores scores;  // against the truth as the GPS places it
};

// The standard workflow over `images` on `threads` threads, composed on the CPU into `folder`
// with the cameras of `cameraXml` beside the built-in ones, and its map scored by `score`, whose
// map paths are set here. The scores stay empty when the run does not end in END.
SurveyMapping mapImages(const std::vector<std::string>& images, const std::string& cameraXml,
                        stitching::testing::MapScoreSetup score, const std::string& folder,
                        std::uint64_t threads);

// The standard workflow over the survey's images on `threads` threads, composed on the CPU into
// `folder`, and its map scored against the survey's truth as the cameras' GPS positions place
// it: a map cannot know better than its GPS where it lies and how large it is. The scores stay
// empty when the run does not end in END.
SurveyMapping mapSurvey(const stitching::testing::ReliefSurvey& survey, const std::string& folder,
                        std::uint64_t threads);

}  // namespace quarn::pipeline::testing
