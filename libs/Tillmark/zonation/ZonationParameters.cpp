/*
 * Validates parameter sets before a run and throws at the first bad field. The limits come from
 * the functions in ParameterChecks, which the configuration reader uses too, so configured and
 * hand-built sets obey the same rules.
 */
#include "Tillmark/zonation/ZonationParameters.h"

#include <string>

#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/detail/ParameterChecks.h"

namespace quarn::zonation {

void AdaptelParameters::check() const {
  detail::throwIf(detail::contentThresholdProblem(contentThreshold));
  // The enum can hold other numbers after a cast; 7 would give "Unknown adaptel cost metric 7".
  if (costMetric != CostMetricNorm::L1 && costMetric != CostMetricNorm::L2) {
    throw InvalidParametersError("Unknown adaptel cost metric " +
                                 std::to_string(static_cast<int>(costMetric)));
  }
}

void BilateralFilterParameters::check() const {
  detail::throwIf(detail::diameterProblem(neighborhoodDiameter));
  detail::throwIf(detail::sigmaProblem("sigmaColor", sigmaColor));
  detail::throwIf(detail::sigmaProblem("sigmaSpace", sigmaSpace));
  detail::throwIf(detail::iterationsProblem(numIterations));
}

void ZonationParameters::check() const {
  detail::throwIf(detail::numClassesProblem(numClasses));
  detail::throwIf(detail::minAreaProblem(minAreaM2));
  detail::throwIf(detail::gsdProblem(processingGsd));
  detail::throwIf(detail::gsdProblem(smoothingAndPolygonizeGsd));
  detail::throwIf(detail::medianKernelProblem(medianFilterKernelSize));
  detail::throwIf(detail::smoothingKernelProblem(smoothingKernelSize));
  adaptelParameters.check();
  bilateralFilterParameters.check();
  // Checked even when doSimplification is off, so unused thresholds must be valid too.
  simplificationParameters.check();
}

}  // namespace quarn::zonation
