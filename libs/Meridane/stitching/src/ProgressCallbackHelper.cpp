#include "Meridane/stitching/include/stitching/ProgressCallbackHelper.h"

#include <array>
#include <cstddef>
#include <map>
#include <utility>

#include "Common/utils/Progress.h"

namespace quarn::stitching {

namespace {

struct Share {
  double offset = 0.0;
  double weight = 0.0;
};

// Each step's offset is the sum of the weights before it; the weights add up to 1.
const std::map<ProgressStep, Share>& shares() {
  static const std::map<ProgressStep, Share> table = [] {
    constexpr std::array<std::pair<ProgressStep, double>, 4> weights = {{
        {ProgressStep::COLOR_BALANCE_COLLECTION, 0.045},
        {ProgressStep::COLOR_BALANCE_LOADING, 0.045},
        {ProgressStep::COLOR_BALANCE_SOLVING, 0.01},
        {ProgressStep::STITCHING, 0.9},
    }};
    std::map<ProgressStep, Share> result;
    double offset = 0.0;
    for (const auto& [step, weight] : weights) {
      result[step] = {offset, weight};
      offset += weight;
    }
    return result;
  }();
  return table;
}

}  // namespace

utils::Progress ProgressCallbackHelper::getStepCallback(const utils::Progress& callback,
                                                        ProgressStep step, double from, double to) {
  const Share share = shares().at(step);
  // the stages ask their callback without testing it first
  if (!callback) return [](float) { return true; };
  return utils::nestedProgress(callback, static_cast<float>(share.offset + from * share.weight),
                               static_cast<float>((to - from) * share.weight));
}

}  // namespace quarn::stitching
