#include "Meridane/stitching/include/stitching/ProgressCallbackHelper.h"

#include <array>
#include <cstddef>
#include <map>
#include <utility>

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

std::function<bool(float)> ProgressCallbackHelper::getStepCallback(
    const std::function<bool(float)>& callback, ProgressStep step, double from, double to) {
  const Share share = shares().at(step);
  return [callback, share, from, to](float fraction) {
    if (!callback) return true;
    const double overall = (fraction * (to - from) + from) * share.weight + share.offset;
    return callback(static_cast<float>(overall));
  };
}

}  // namespace quarn::stitching
