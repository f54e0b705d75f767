/*
 * Estimates an upper bound for a run's output size with a linear formula over image count, dataset
 * size and ground resolution, then words it as a GiB limit. Bounds are applied before and after
 * the margin, so the estimate is always a finite number.
 */
#include "domain/import/helpers/ProcessingOutputSizeEstimationModel.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace import {
namespace {

constexpr double kPerImage = -121106.6875;
constexpr double kIntercept = 444960416.0;
constexpr double kPerMb = 115718.5;
constexpr double kPerGsdM = -981209088.0;
constexpr double kMinimumBytes = 10485760.0;  // 10 MiB
constexpr float kMargin = 0.333F;             // fitted in single precision
constexpr double kOutputs = 5.0;

double finite(double value) {
  if (std::isnan(value)) return 0.0;
  return std::clamp(value, 0.0, std::numeric_limits<double>::max());
}

}  // namespace

double ProcessingOutputSizeEstimationModel::estimateUpperSizeBoundary(
    const ProcessingParameters& p) {
  double v = kPerImage * p.numberOfImages + kIntercept;
  v = kPerMb * p.datasetSizeMb + v;
  v = kPerGsdM * p.orthoMinGsd + v;
  // Written as a negated comparison so that NaN, which fails every comparison, also ends up at the
  // minimum.
  if (!(v >= kMinimumBytes)) v = kMinimumBytes;
  v = std::min(v, std::numeric_limits<double>::max());
  // Can still overflow to infinity, which finite() brings back to the largest double.
  const double w = (static_cast<double>(kMargin) * v + v) * kOutputs;
  return finite(w);
}

QString ProcessingOutputSizeEstimationModel::generateEstimationString(
    const ProcessingParameters& parameters) {
  return generateEstimationString(estimateUpperSizeBoundary(parameters));
}

QString ProcessingOutputSizeEstimationModel::generateEstimationString(double bytes) {
  // Rounds up to a tenth, so the limit shown is not below the estimate: 3525412196 bytes are about
  // 3.283 GiB and show as 3.3.
  const double tenthsOfGib = std::ceil(bytes * 10.0 * std::ldexp(1.0, -30)) / 10.0;
  return QCoreApplication::translate("QObject", "less than %1 GiB")
      .arg(QLocale().toString(tenthsOfGib, 'f', 1));
}

}  // namespace import
