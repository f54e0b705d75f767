/*
 * Fills the alignment settings from their configuration section key by key, then settles the one
 * pair of flags that can contradict each other. The defaults live in the struct's member
 * initialisers alone, because each read hands over the field's current value as the fallback.
 */
#include "Meridane/pipeline/rigAlignment/IndependentAlignmentConfig.h"

#include <string>
#include <type_traits>

#include "Common/utils/Log.h"

namespace quarn::pipeline {

namespace {

// The value is the fallback on the way in and the result on the way out, so it must be initialised
// before the call. T follows from the field's type, which thereby selects the accessor.
template <typename T>
void read(const config::Config& config, const char* key, T& value) {
  if constexpr (std::is_same_v<T, double>) {
    value = config.getAsDouble(kIndependentAlignmentSection, key, value);
  } else {
    value = config.getAs<T>(kIndependentAlignmentSection, key, value);
  }
  QUARN_LOG(log::LogLevel::DEBUG) << kIndependentAlignmentSection << ":" << key << " = " << value;
}

}  // namespace

IndependentAlignmentConfig readIndependentAlignmentConfig(const config::Config& config) {
  IndependentAlignmentConfig result;
  read(config, "force", result.force);
  read(config, "enable", result.enable);
  read(config, "align_layers_simultaneously", result.alignLayersSimultaneously);
  read(config, "max_num_cross_matches", result.maxNumCrossMatches);
  read(config, "num_features", result.numFeatures);
  bundle::IndependentRigOptimizationConfig& o = result.optimization;
  read(config, "cross_weight", o.crossWeight);
  read(config, "primary_weight", o.primaryWeight);
  read(config, "first_outlier_rejection_threshold", o.firstOutlierRejectionThreshold);
  read(config, "second_outlier_rejection_threshold", o.secondOutlierRejectionThreshold);
  read(config, "initial_loss_threshold", o.initialLossThreshold);
  read(config, "main_loss_threshold", o.mainLossThreshold);
  read(config, "final_loss_threshold", o.finalLossThreshold);
  // Callers therefore never see force = 1 together with enable = 0.
  if (result.force && !result.enable) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "inconsistent config section " << kIndependentAlignmentSection;
    result.force = false;
  }
  return result;
}

}  // namespace quarn::pipeline
