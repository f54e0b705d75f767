#pragma once

#include <cstdint>
#include <string>

// The allowed ranges of the zonation parameters, shared by the check() methods, the
// functions that take the values one by one, and the configuration reader (which keeps the
// default for a value out of range). Each returns an empty text for an allowed value and
// otherwise the error message.
namespace quarn::zonation::detail {

std::string gsdProblem(float gsd);
std::string minAreaProblem(float areaM2);
std::string numClassesProblem(std::uint64_t numClasses);
std::string medianKernelProblem(std::uint64_t kernelSize);
std::string smoothingKernelProblem(std::uint64_t kernelSize);
std::string contentThresholdProblem(float threshold);
std::string diameterProblem(std::int32_t diameter);
std::string sigmaProblem(const char* name, double sigma);
std::string iterationsProblem(std::uint64_t iterations);
std::string simplificationThresholdProblem(const char* name, double threshold);

// Throws InvalidParametersError with the problem, if there is one.
void throwIf(const std::string& problem);

}  // namespace quarn::zonation::detail
