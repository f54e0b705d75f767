/*
 * Rejects unusable extraction parameters before the passes start: the requirements are tested in
 * order and the first one that fails throws, so one field is reported at a time.
 */
#include "Meridane/features/include/features/FeatureExtraction.h"

#include <cmath>

#include "Velmora/sys/OptionCheck.h"

namespace quarn::features {

void FeatureExtractionParameters::check() const {
  using velmora::sys::requireOption;
  requireOption(numFeatures >= 1, "FeatureExtractionParameters.numFeatures", "at least 1",
                numFeatures);
  // The band's width is divided by this value to get the reduction factor, so zero has to be
  // refused here.
  requireOption(maxDownsampledWidth >= 1, "FeatureExtractionParameters.maxDownsampledWidth",
                "at least 1", maxDownsampledWidth);
  requireOption(std::isfinite(minThreshold) && minThreshold > 0.0f,
                "FeatureExtractionParameters.minThreshold", "positive and finite", minThreshold);
  // NaN fails both comparisons, so it is refused without a finiteness test; the lower bound above
  // does need one, because infinity is greater than zero.
  requireOption(thresholdDecreaseFactor > 0.0f && thresholdDecreaseFactor < 1.0f,
                "FeatureExtractionParameters.thresholdDecreaseFactor", "in (0, 1)",
                thresholdDecreaseFactor);
  requireOption(std::isfinite(thresholdIncreaseFactor) && thresholdIncreaseFactor >= 1.0f,
                "FeatureExtractionParameters.thresholdIncreaseFactor", "finite and at least 1",
                thresholdIncreaseFactor);
  requireOption(descriptorChannels >= 1 && descriptorChannels <= 3,
                "FeatureExtractionParameters.descriptorChannels", "1, 2 or 3", descriptorChannels);
  requireOption(numOctaves >= 1, "FeatureExtractionParameters.numOctaves", "at least 1",
                numOctaves);
  requireOption(numOctaveLayers >= 1, "FeatureExtractionParameters.numOctaveLayers", "at least 1",
                numOctaveLayers);
}

}  // namespace quarn::features
