/*
 * Holds the range rules for single parameters. Each check returns an empty string for a good value
 * and otherwise the message, which lets the configuration reader warn and use a default while the
 * check() methods pass the same text to throwIf and fail.
 */
#include "Tillmark/zonation/detail/ParameterChecks.h"

#include <climits>
#include <cmath>

#include "Tillmark/zonation/ZonationError.h"

namespace quarn::zonation {
namespace detail {

namespace {
constexpr std::uint64_t kMaxBilateralIterations = 10;
}  // namespace

std::string gsdProblem(float gsd) {
  // The finiteness test is needed because infinity would pass the comparison with zero.
  return std::isfinite(gsd) && gsd > 0.0f ? std::string() : "GSDs must be positive floats";
}

std::string minAreaProblem(float areaM2) {
  return std::isfinite(areaM2) && areaM2 >= 0.0f
             ? std::string()
             : "The minimum zone area must be a non-negative number of square metres";
}

std::string numClassesProblem(std::uint64_t numClasses) {
  return numClasses >= 2 ? std::string() : "Number of clusters must be at least 2";
}

std::string medianKernelProblem(std::uint64_t kernelSize) {
  // Zero is even as well, so it is tested first to get its own message. Size 1 passes all three
  // tests.
  if (kernelSize == 0) return "Kernel size below 1";
  if (kernelSize % 2 == 0) return "Even kernel size";
  // OpenCV's median filter of float rasters has apertures 3 and 5 only.
  if (kernelSize > 5) {
    return "Median kernel size " + std::to_string(kernelSize) + " is not supported: 1, 3 or 5";
  }
  return {};
}

std::string smoothingKernelProblem(std::uint64_t kernelSize) {
  // This also refuses 0. The largest 64-bit value, which the metre conversion returns for an
  // impossible size, is odd and is caught by the next test.
  if (kernelSize % 2 == 0) return "Kernel size must be odd";
  // OpenCV takes element sizes as int.
  if (kernelSize > static_cast<std::uint64_t>(INT_MAX)) {
    return "Smoothing kernel size " + std::to_string(kernelSize) + " is too large";
  }
  return {};
}

std::string contentThresholdProblem(float threshold) {
  return std::isfinite(threshold) && threshold > 0.0f ? std::string()
                                                      : "threshold must be positive";
}

std::string diameterProblem(std::int32_t diameter) {
  return diameter > 0
             ? std::string()
             : "The bilateral filter diameter must be positive, not " + std::to_string(diameter);
}

std::string sigmaProblem(const char* name, double sigma) {
  return std::isfinite(sigma) && sigma > 0.0
             ? std::string()
             : std::string("The bilateral filter ") + name + " must be a positive number";
}

std::string iterationsProblem(std::uint64_t iterations) {
  // Zero passes and means that the filter is not applied.
  return iterations <= kMaxBilateralIterations
             ? std::string()
             : "The bilateral filter runs at most " + std::to_string(kMaxBilateralIterations) +
                   " times, not " + std::to_string(iterations);
}

std::string simplificationThresholdProblem(const char* name, double threshold) {
  // Negative and zero thresholds are accepted; just NaN and infinity are refused.
  return std::isfinite(threshold)
             ? std::string()
             : std::string("The simplification ") + name + " must be a finite number";
}

void throwIf(const std::string& problem) {
  // Relies on the empty string meaning success, so a check must never report a problem without
  // text.
  if (!problem.empty()) throw InvalidParametersError(problem);
}

}  // namespace detail

}  // namespace quarn::zonation
