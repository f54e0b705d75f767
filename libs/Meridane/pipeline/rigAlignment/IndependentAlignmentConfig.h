#pragma once

// The configuration section "independent_rig_alignment" of the processing
// configuration, which steers the layer-wise alignment of rigs with one band
// per camera. Keys and defaults:
//
//   enable = 1                          the mode may be used
//   force = 0                           use it whatever the rigs' processing modes say
//   align_layers_simultaneously = 1     all target layers in one solve (0: one at a time)
//   max_num_cross_matches = 100         matches kept between two layers of a capture
//   num_features = 3000                 features per target-layer image
//   cross_weight = 3.5, primary_weight = 2.0,
//   first_outlier_rejection_threshold = 100, second_outlier_rejection_threshold = 100,
//   initial_loss_threshold = 40, main_loss_threshold = 20, final_loss_threshold = 5
//
// Booleans are written 1 or 0: any other text, "true" and "false"
// included, keeps the default and logs the configuration reader's WARNING.

#include <cstdint>

#include "Common/utils/Config.h"
#include "Meridane/bundle/include/bundle/independentRigOptimization.h"

namespace quarn::pipeline {

inline constexpr const char* kIndependentAlignmentSection = "independent_rig_alignment";

struct IndependentAlignmentConfig {
  bool enable = true;
  bool force = false;
  bool alignLayersSimultaneously = true;
  std::uint64_t maxNumCrossMatches = 100;
  std::uint64_t numFeatures = 3000;
  // The weights and thresholds of the layer alignment, in its own record.
  bundle::IndependentRigOptimizationConfig optimization;
};

// Reads the section, each key defaulting to (and registered with) the value
// above, each value logged at DEBUG. "force" without "enable" is
// inconsistent: a WARNING, and force is cleared. Values are not validated
// here; the layer alignment checks its own.
IndependentAlignmentConfig readIndependentAlignmentConfig(const config::Config& config);

}  // namespace quarn::pipeline
