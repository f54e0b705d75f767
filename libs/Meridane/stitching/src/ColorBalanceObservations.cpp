/*
 * Brings measured colour values into the per-location samples and marks the observations that
 * disagree with the others at their location. moveObservationPointsToSamples takes measured
 * entries out of data.observations, copies their points over the matching held ones and updates
 * the running statistics. markOutliersInObservations then tests the held points of each location,
 * sharing the locations among threads. It reads the values held in the samples, so the move has to
 * come first. An outlier stays in its list with imageId -1.
 */
#include "Meridane/stitching/include/stitching/ColorBalanceObservations.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "Common/utils/DynamicIndices.h"
#include "Meridane/stitching/include/stitching/InlierMask.h"

namespace quarn::colorbalance {

namespace {

constexpr Eigen::Index kTestedBands = 3;
constexpr float kMadFactor = 3.0f;
constexpr double kMinWeight = 1e-12;

using LocationPool = utils::DynamicIndices<GlobalLocation>;

// Each worker owns its scratch matrices and shares only the pool and the samples. The map is read
// with at(), which never inserts, so its structure stays fixed while several workers run.
void markOutliersOneThread(LocationPool& pool, unsigned long maxObservations,
                           AbsoluteCorrectionData& data) {
  const auto columns = static_cast<Eigen::Index>(maxObservations);
  stitching::CandidateMatrix values(kTestedBands, columns);
  stitching::CandidateMatrix work(kTestedBands, columns);
  std::vector<bool> used(maxObservations);
  stitching::CandidateMask inliers(columns);
  GlobalLocation location;
  while (pool.next(location)) {
    std::vector<ObservationPoint>& points = data.samples.at(location).points;
    // With one or two observations there is no majority to judge against, so they stay as they
    // are.
    if (points.size() < 3) continue;
    Eigen::Index count = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      ObservationPoint& point = points[i];
      // Unused points take no column in values, so the mask is read back by walking the points
      // again. If point 1 of 0, 1, 2 is unused, points 0 and 2 have columns 0 and 1.
      used[i] = point.values.size() >= std::size_t(kTestedBands);
      if (!used[i]) continue;
      if (point.values[0] == 0.0f && point.values[1] == 0.0f && point.values[2] == 0.0f) {
        used[i] = false;
        point.imageId = -1;
        continue;
      }
      for (Eigen::Index b = 0; b < kTestedBands; ++b)
        values(b, count) = point.values[std::size_t(b)];
      ++count;
    }
    if (count == 0) continue;
    stitching::computeInlierMask(values, work, count, inliers, kMadFactor);
    Eigen::Index column = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (!used[i]) continue;
      if (!inliers(column)) points[i].imageId = -1;
      ++column;
    }
  }
}

// The statistics of a location take in one accepted value per band (West's weighted update).
void accumulate(Sample& sample, const ObservationPoint& point, unsigned long bandCount) {
  if (sample.mean.empty()) {
    for (std::vector<double>* list :
         {&sample.mean, &sample.m2, &sample.min, &sample.max, &sample.weightSum}) {
      list->assign(bandCount, 0.0);
    }
  }
  // The lists start at zero, so the first value has to replace min and max: 5 then 7 would
  // otherwise leave a minimum of 0.
  const bool first = sample.count == 0;
  for (std::size_t b = 0; b < bandCount; ++b) {
    const auto x = static_cast<double>(point.values[b]);
    const double w = point.weight;
    sample.min[b] = first ? x : std::min(sample.min[b], x);
    sample.max[b] = first ? x : std::max(sample.max[b], x);
    sample.weightSum[b] += w;
    const double previous = sample.mean[b];
    // The weight is added to weightSum before this division, which therefore never divides by zero
    // for an accepted point. Values 2 with weight 1 and 4 with weight 3 give mean 2 + 2 * 3 / 4 =
    // 3.5 and m2 = 3 * 2 * 0.5 = 3.
    sample.mean[b] = previous + (x - previous) * w / sample.weightSum[b];
    sample.m2[b] += w * (x - previous) * (x - sample.mean[b]);
  }
  ++sample.count;
}

// A NaN weight fails the comparison too, so one bad value cannot turn a location's running mean
// into NaN.
bool accepted(const ObservationPoint& point, unsigned long bandCount) {
  return point.values.size() == bandCount && point.weight > kMinWeight &&
         std::all_of(point.values.begin(), point.values.end(),
                     [](float value) { return std::isfinite(value); });
}

}  // namespace

bool markOutliersInObservations(AbsoluteCorrectionData& data, unsigned long maxObservations,
                                unsigned long threadCount) {
  std::vector<GlobalLocation> locations;
  locations.reserve(data.samples.size());
  // The whole map is checked before work starts, so the exception leaves the samples unmarked.
  for (const auto& [location, sample] : data.samples) {
    // The workers' scratch space holds maxObservations points of a location.
    if (sample.points.size() > maxObservations) {
      throw std::logic_error("The sample location at row " + std::to_string(location.row()) +
                             ", column " + std::to_string(location.col()) + " holds " +
                             std::to_string(sample.points.size()) +
                             " observations, more than the " + std::to_string(maxObservations) +
                             " of the outlier test");
    }
    locations.push_back(location);
  }
  LocationPool pool([](float) { return true; });
  pool.reset(locations);
  // No thread would examine nothing and still report success.
  const unsigned long workers = std::max(1ul, threadCount);
  if (workers == 1) {
    markOutliersOneThread(pool, maxObservations, data);
  } else {
    std::vector<std::thread> threads;
    threads.reserve(workers);
    for (unsigned long i = 0; i < workers; ++i) {
      threads.emplace_back([&] { markOutliersOneThread(pool, maxObservations, data); });
    }
    for (std::thread& thread : threads) thread.join();
  }
  return !pool.isCanceled();
}

void moveObservationPointsToSamples(AbsoluteCorrectionData& data, unsigned long bandCount) {
  for (auto entry = data.observations.begin(); entry != data.observations.end();) {
    const std::vector<ObservationPoint>& points = entry->second;
    if (points.empty() || points.front().values.empty()) {
      ++entry;  // not measured: kept as collected
      continue;
    }
    const auto imageId = static_cast<std::int32_t>(entry->first);
    for (const ObservationPoint& point : points) {
      // The look-up creates the location when it is new, even if the point is then rejected.
      Sample& sample = data.samples[point.location];
      if (!accepted(point, bandCount)) continue;
      for (ObservationPoint& held : sample.points) {
        if (held.imageId == imageId) held = point;
      }
      accumulate(sample, point, bandCount);
    }
    entry = data.observations.erase(entry);
  }
}

}  // namespace quarn::colorbalance
