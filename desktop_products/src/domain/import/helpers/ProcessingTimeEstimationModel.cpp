/*
 * Sums weighted dataset and machine figures into seconds, scales the sum for the accurate workflow
 * and cuts it to a finite value of at least zero. The form without machine figures reads them and
 * hands over to the other, whose result depends on its arguments alone.
 */
#include "domain/import/helpers/ProcessingTimeEstimationModel.h"

#include <cmath>
#include <limits>

#include "domain/common/utils/Hardware.h"

namespace import {
namespace {

// The fitted coefficients; the processor terms were fitted in single
// precision and are evaluated so, to give the fitted figures exactly.
constexpr double kPerImage = 0.06751421093940735;
constexpr double kIntercept = 837.8038940429688;
constexpr double kPerMb = 0.11531716585159302;
constexpr double kPerGsdM = -880.5458984375;
constexpr double kPerRamGib = -0.2235037386417389;
constexpr float kPerPhysicalCpu = -45.22573471069336F;
constexpr float kPerLogicalCpu = -46.986209869384766F;
constexpr double kOffset = 120.13359069824219;
constexpr double kCategoryTerms[] = {-507.52557373046875, 317.06640625, -18.371124267578125,
                                     208.83029174804688};
constexpr double kAccurateFactor = 10.0;

double clampEstimate(double value) {
  // Every comparison with NaN is false, so the negated test catches it together with the
  // negatives.
  if (!(value >= 0.0)) return 0.0;  // NaN counts as nothing
  return std::min(value, std::numeric_limits<double>::max());
}

}  // namespace

double ProcessingTimeEstimationModel::estimate(const ProcessingParameters& parameters) {
  return estimate(parameters, hardware::totalRAMBytes(), hardware::physicalCPUsCount(),
                  hardware::logicalCPUsCount());
}

double ProcessingTimeEstimationModel::estimate(const ProcessingParameters& p,
                                               std::uint64_t totalRamBytes, int physicalCpus,
                                               int logicalCpus) {
  double t = kPerImage * p.numberOfImages + kIntercept;
  t = kPerMb * p.datasetSizeMb + t;
  t = kPerGsdM * p.orthoMinGsd + t;
  // Bytes become GiB before weighting: 8 GiB takes off about 1.79 s.
  t = (static_cast<double>(totalRamBytes) * std::ldexp(1.0, -30)) * kPerRamGib + t;
  t = t + static_cast<double>(static_cast<float>(physicalCpus) * kPerPhysicalCpu);
  t = t + static_cast<double>(static_cast<float>(logicalCpus) * kPerLogicalCpu);
  t = t + kOffset;
  // The range check keeps the index inside the table; category 7 adds nothing.
  if (p.imageCategory >= 0 && p.imageCategory < 4) t += kCategoryTerms[p.imageCategory];
  // Scales the whole sum, so it follows every term and precedes the clamp.
  if (p.accurateWorkflow) t *= kAccurateFactor;
  return clampEstimate(t);
}

}  // namespace import
