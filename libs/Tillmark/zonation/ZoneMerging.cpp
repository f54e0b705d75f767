/*
 * Reduces a set of classified zones by merging the smallest one repeatedly, and paints zones back
 * into a raster of class means. The small-area removal combines both: it splits a class raster
 * into areas of equal value, treats each as a zone, merges, and paints the result.
 */
#include "Tillmark/zonation/ZoneMerging.h"

#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>

#include "Tillmark/zonation/Adaptels.h"
#include "Tillmark/zonation/SuperpixelClustering.h"

namespace quarn::zonation {

namespace {
// Neighbouring class values closer than this are one area: with float class values, only
// equal values.
constexpr double kEqualValueEpsilon = 2.220446049250313e-16;
}  // namespace

void mergeSmallestZone(ClassifiedZones& zones, const SuperpixelStats& stats) {
  const std::uint64_t source = zones.indexOfSmallest();
  std::uint64_t target = zones.indexOfSmallestAgronomicIndexDistanceNeighbor(source);
  // The neighbour search answers with the source itself when there is no adjacent zone; merging a
  // zone into itself must be avoided, so the search widens to the other zones.
  if (target == source) {
    target = zones.indexOfSmallestAgronomicIndexDistanceZone(source);
  }
  zones.mergeTargetSource(target, source, stats);
}

bool mergeSmallZonesAndSurplusClasses(ClassifiedZones& zones, unsigned long minAreaPixels,
                                      unsigned long numClasses, const SuperpixelStats& stats,
                                      const utils::Progress& progress) {
  const auto initialZones = static_cast<float>(zones.numZones());
  float lastReported = 0.0f;
  while (zones.numZones() > 0) {
    const bool largeEnough = zones.getZone(zones.indexOfSmallest()).pixelCount() >= minAreaPixels;
    // Surplus classes alone also force merging: with 6 classes and a limit of 5 the smallest zone
    // goes even if it is large enough.
    if ((largeEnough && zones.numClasses() <= numClasses) || zones.numZones() < 2) {
      return true;
    }
    if (progress) {
      const float fraction = (initialZones - static_cast<float>(zones.numZones())) / initialZones;
      // With 200 starting zones the first report comes after 3 merges, at 0.015. An empty start
      // never gets here, so the division by initialZones is by at least 2.
      if (static_cast<double>(fraction - lastReported) > 0.01) {
        lastReported = fraction;
        if (!progress(fraction)) return false;
      }
    }
    mergeSmallestZone(zones, stats);
  }
  return true;
}

Raster toIndexRaster(const ClassifiedZones& zones, const LabelRaster& labels) {
  // Class means from float sums of the zones' sums, each converted to float first.
  std::unordered_map<std::uint64_t, std::pair<float, float>> classSums;
  for (const SuperpixelCluster& zone : zones.zones()) {
    std::pair<float, float>& sums = classSums[zone.classLabel()];
    // Sums are pooled before dividing, so larger zones weigh more: sums 30 and 90 over 10 and 20
    // pixels give 4, not 3.75, the average of the two means.
    sums.first += static_cast<float>(zone.indexValueSum());
    sums.second += static_cast<float>(zone.pixelCount());
  }
  const int largestLabel = labels.size() > 0 ? labels.maxCoeff() : -1;
  // Labels that belong to no zone keep NaN, as do pixels with a negative label.
  std::vector<float> valueOfLabel(
      largestLabel >= 0 ? static_cast<std::size_t>(largestLabel) + 1 : 0,
      std::numeric_limits<float>::quiet_NaN());
  for (const SuperpixelCluster& zone : zones.zones()) {
    const std::pair<float, float>& sums = classSums[zone.classLabel()];
    const float mean = sums.first / sums.second;
    for (const std::uint64_t superpixel : zone.superpixels()) valueOfLabel.at(superpixel) = mean;
  }
  Raster result =
      Raster::Constant(labels.rows(), labels.cols(), std::numeric_limits<float>::quiet_NaN());
  for (Eigen::Index pixel = 0; pixel < labels.size(); ++pixel) {
    const int label = labels.data()[pixel];
    if (label >= 0) result.data()[pixel] = valueOfLabel[static_cast<std::size_t>(label)];
  }
  return result;
}

Raster removeSmallAreasFromRaster(const Raster& raster, unsigned long minAreaPixels) {
  const adaptels::Adaptels regions(
      raster, std::make_unique<adaptels::AbsoluteDifferenceAdaptelGrower>(kEqualValueEpsilon),
      utils::Progress());
  const SuperpixelStats stats =
      adaptels::computeAdaptelStats(regions.labels(), regions.adaptelCount(), raster);

  // One class per value, numbered in order of first appearance; 0.0 and -0.0 are one value.
  ClassLabels classLabels(stats.size());
  std::unordered_map<double, std::uint64_t> classOfMean;
  for (std::size_t region = 0; region < stats.size(); ++region) {
    const double mean = stats[region].indexValueSum / static_cast<double>(stats[region].pixelCount);
    // A repeated mean finds its existing entry and number: means 0.3, 0.5, 0.3 give classes 0, 1,
    // 0.
    classLabels[region] = classOfMean.emplace(mean, classOfMean.size()).first->second;
  }
  const ClassifiedZones zones(createSuperpixelClustersFromLabels(stats, classLabels), stats.size());
  ClassifiedZones merged = zones;
  // The current class count is passed as the limit, so merging is driven by area alone.
  mergeSmallZonesAndSurplusClasses(merged, minAreaPixels, merged.numClasses(), stats,
                                   utils::Progress());
  // Merging that made a value disappear would lose a class: keep the areas as they are.
  const ClassifiedZones& kept = zones.numClasses() > merged.numClasses() ? zones : merged;
  return toIndexRaster(kept, regions.labels());
}

}  // namespace quarn::zonation
