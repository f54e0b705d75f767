/*
 * Turns an index raster into classified zones. Superpixels are grown on a normalised copy, while
 * their statistics come from the raster passed to computeStatsOn. clusterSuperpixels then drives
 * the rest: superpixelKmeans labels the superpixels by mean value,
 * createSuperpixelClustersFromLabels cuts zones from the labels, and merging removes small zones
 * and surplus classes. If merging leaves the wrong number of classes, the whole round is repeated
 * from the same statistics with one more cluster.
 */
#include "Tillmark/zonation/SuperpixelClustering.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Common/utils/Log.h"
#include "Tillmark/zonation/Filters.h"
#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/ZoneMerging.h"

namespace quarn::zonation {

namespace {

constexpr unsigned long kMaxKmeansIterations = 1000;

// The index of the centre nearest to value; strictly nearer replaces, so ties go to the
// lower index.
std::size_t nearestCentre(double value, const std::vector<double>& centres) {
  std::size_t nearest = 0;
  // Reads the first centre unconditionally, so centres must not be empty. A NaN value fails every
  // later comparison and gets index 0.
  double best = (value - centres[0]) * (value - centres[0]);
  for (std::size_t j = 1; j < centres.size(); ++j) {
    const double squared = (value - centres[j]) * (value - centres[j]);
    if (squared < best) {
      best = squared;
      nearest = j;
    }
  }
  return nearest;
}

ClassLabels identityLabelling(std::size_t count) {
  ClassLabels labels(count);
  for (std::size_t i = 0; i < count; ++i) labels[i] = i;
  return labels;
}

}  // namespace

adaptels::Adaptels computeSuperpixelsOn(const Raster& indexMap, const AdaptelParameters& parameters,
                                        const utils::Progress& progress) {
  parameters.check();
  return adaptels::Adaptels(
      normalizeToZeroOne(indexMap),
      std::make_unique<adaptels::AccumulatorAdaptelGrower>(
          static_cast<double>(parameters.contentThreshold), parameters.costMetric),
      progress);
}

// The labels index pixels of indexMap, so it must have the same size as the raster the superpixels
// were grown on.
SuperpixelStats computeStatsOn(const adaptels::Adaptels& superpixels, const Raster& indexMap) {
  return adaptels::computeAdaptelStats(superpixels.labels(), superpixels.adaptelCount(), indexMap);
}

std::vector<double> weightedKmeans(const std::vector<double>& values,
                                   const std::vector<double>& weights,
                                   const std::vector<double>& seeds, unsigned long maxIterations) {
  if (values.size() != weights.size()) {
    throw ZonationError("values and weights must have same number of elements");
  }
  if (maxIterations == 0) {
    throw ZonationError("Number of iterations cannot be zero");
  }
  if (seeds.size() < 2) {
    throw ZonationError("Number of clusters must be at least 2");
  }
  if (seeds.size() > values.size()) {
    throw ZonationError("Cannot have more seeds/clusters than number of values");
  }
  std::vector<double> centres = seeds;
  std::vector<std::size_t> labels(values.size(), 0);
  std::vector<double> weightedSums(centres.size());
  std::vector<double> weightSums(centres.size());
  // Example: values 0, 1, 10 with weights 1, 3, 2 and seeds 2.5, 7.5 get labels 0, 0, 1, which
  // moves the centres to 0.75 and 10. The second pass changes no label and ends the loop.
  for (unsigned long iteration = 0; iteration < maxIterations; ++iteration) {
    bool changed = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::size_t nearest = nearestCentre(values[i], centres);
      if (nearest != labels[i]) {
        labels[i] = nearest;
        changed = true;
      }
    }
    // Labels start at 0, so a first pass that leaves every value at centre 0 ends here with
    // the seeds as centres.
    if (!changed) break;
    std::fill(weightedSums.begin(), weightedSums.end(), 0.0);
    std::fill(weightSums.begin(), weightSums.end(), 0.0);
    for (std::size_t i = 0; i < values.size(); ++i) {
      weightedSums[labels[i]] += weights[i] * values[i];
      weightSums[labels[i]] += weights[i];
    }
    for (std::size_t j = 0; j < centres.size(); ++j) {
      // Dividing by a zero weight sum would give NaN, and a NaN centre at index 0 would attract
      // every value, since no comparison against it succeeds. A centre reset to 0.0 can still win
      // values in a later pass.
      centres[j] = weightSums[j] == 0.0 ? 0.0 : weightedSums[j] / weightSums[j];
    }
  }
  return centres;
}

ClassLabels superpixelKmeans(const SuperpixelStats& stats, unsigned long numClusters,
                             unsigned long maxIterations) {
  // The minimum and maximum below are dereferenced, which needs at least one value.
  if (stats.empty()) {
    throw ZonationError("Cannot cluster without superpixels");
  }
  std::vector<double> values(stats.size());
  std::vector<double> weights(stats.size());
  for (std::size_t i = 0; i < stats.size(); ++i) {
    // Weighting by pixel count makes each centre the mean over pixels rather than over
    // superpixels. The division for the mean needs a non-zero count.
    weights[i] = static_cast<double>(stats[i].pixelCount);
    values[i] = stats[i].indexValueSum / weights[i];
  }
  const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
  // The centres of numClusters equal bins over the value range.
  const double step = std::abs(*largest - *smallest) / static_cast<double>(numClusters);
  std::vector<double> seeds(numClusters);
  for (unsigned long j = 0; j < numClusters; ++j) {
    // For values from 0 to 10 and four clusters the step is 2.5 and the seeds are 1.25, 3.75, 6.25
    // and 8.75. If all values are equal the seeds coincide, and the tie rule puts everything in
    // class 0.
    seeds[j] = static_cast<double>(j) * step + (*smallest + 0.5 * step);
  }
  const std::vector<double> centres = weightedKmeans(values, weights, seeds, maxIterations);
  ClassLabels labels(values.size());
  // Labels are worked out afresh because weightedKmeans returns centres only, and when it stops at
  // the iteration limit its last assignment predates the final centre move.
  for (std::size_t i = 0; i < values.size(); ++i) labels[i] = nearestCentre(values[i], centres);
  return labels;
}

std::vector<SuperpixelCluster> createSuperpixelClustersFromLabels(const SuperpixelStats& stats,
                                                                  const ClassLabels& classLabels) {
  std::vector<SuperpixelCluster> clusters;
  std::vector<bool> taken(stats.size(), false);
  // Scanning upwards means a zone is started from the lowest index not yet taken; marking its
  // members keeps them from starting another zone.
  for (std::uint64_t index = 0; index < stats.size(); ++index) {
    if (taken[index]) continue;
    SuperpixelCluster& cluster = clusters.emplace_back(stats, index, classLabels);
    for (const std::uint64_t member : cluster.superpixels()) taken[member] = true;
  }
  return clusters;
}

ClassifiedZones clusterSuperpixels(const SuperpixelStats& stats, unsigned long numClasses,
                                   unsigned long minAreaPixels, const utils::Progress& progress) {
  const std::uint64_t superpixelCount = stats.size();
  ClassifiedZones zones({}, superpixelCount);
  unsigned long extra = 0;
  bool mayRetry = true;
  // With 4 classes wanted and 6 superpixels, the attempts use 4 clusters, then 5, then every
  // superpixel as its own class, so the loop ends after three rounds at the latest.
  while (zones.numClasses() != numClasses && mayRetry) {
    const unsigned long wanted = numClasses + extra;
    ClassLabels labels;
    // The strict comparison also guarantees that superpixelKmeans has more values than seeds, as
    // weightedKmeans rejects the reverse.
    if (superpixelCount > wanted) {
      labels = superpixelKmeans(stats, wanted, kMaxKmeansIterations);
    } else {
      labels = identityLabelling(superpixelCount);
      mayRetry = false;
    }
    zones = ClassifiedZones(createSuperpixelClustersFromLabels(stats, labels), superpixelCount);

    // Attempt a reports into [1 - 2^-a, 1 - 2^-(a+1)).
    const auto weight = static_cast<float>(std::ldexp(1.0, -static_cast<int>(extra)));
    const utils::Progress attemptProgress =
        utils::nestedProgress(progress, 1.0f - weight, weight * 0.5f);
    // Merging works on zones directly, so the loop condition sees the class count after merging.
    // On a false return the half-processed zones are discarded.
    if (!mergeSmallZonesAndSurplusClasses(zones, minAreaPixels, numClasses, stats,
                                          attemptProgress)) {
      return ClassifiedZones({}, 0);
    }
    // Besides widening the next attempt, extra serves as the number of finished attempts in the
    // log line.
    ++extra;
  }
  QUARN_LOG(log::LogLevel::INFO) << "Superpixel clustering kept " << zones.numClasses() << " of "
                                 << numClasses << " classes in " << zones.numZones()
                                 << " zones after " << extra << " attempts"
                                 << (mayRetry ? "" : ", the last with every superpixel a class");
  return zones;
}

}  // namespace quarn::zonation
