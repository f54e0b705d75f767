#pragma once

#include <cstdint>
#include <vector>

#include "Tillmark/zonation/Adaptels.h"
#include "Tillmark/zonation/ClassifiedZones.h"
#include "Tillmark/zonation/Raster.h"
#include "Tillmark/zonation/ZonationParameters.h"

// From a filtered index raster to classified zones: adaptel superpixels, their statistics,
// a weighted one-dimensional k-means over their mean values, and zones cut from the classes.
// No random numbers are involved and every tie goes to the lowest index, so equal input
// gives equal zones. Failures are ZonationError.
namespace quarn::zonation {

// Adaptels grown with the accumulator grower on the raster normalised to [0, 1], so that the
// content threshold is relative to the raster's own value range. A stop requested through
// progress gives adaptelCount() 0.
adaptels::Adaptels computeSuperpixelsOn(const Raster& indexMap, const AdaptelParameters& parameters,
                                        const utils::Progress& progress);

// The statistics of the superpixels, taken on indexMap itself.
SuperpixelStats computeStatsOn(const adaptels::Adaptels& superpixels, const Raster& indexMap);

// Clusters the superpixel means into numClasses classes and merges small zones and surplus
// classes (mergeSmallZonesAndSurplusClasses); when a class is lost, clusters again with one
// cluster more, until numClasses classes survive or an attempt has started from every
// superpixel as its own class, whose result is returned whatever its class count. Logs the
// outcome and the attempts at INFO. progress sees 0 to 0.5 in the first attempt, 0.5 to 0.75
// in the second, and so on, never 1; a stop gives the empty result (no zones). Throws
// "Number of clusters must be at least 2" when numClasses is 1 and there is more than one
// superpixel.
ClassifiedZones clusterSuperpixels(const SuperpixelStats& stats, unsigned long numClasses,
                                   unsigned long minAreaPixels, const utils::Progress& progress);

// Class labels 0 to numClusters - 1, one per superpixel: the nearest of the centres that
// weightedKmeans finds from seeds at the centres of numClusters equal bins over the value
// range, the lower centre on ties. stats must not be empty.
ClassLabels superpixelKmeans(const SuperpixelStats& stats, unsigned long numClusters,
                             unsigned long maxIterations);

// The zones of a labelling, ordered by their lowest member; every superpixel in exactly one.
std::vector<SuperpixelCluster> createSuperpixelClustersFromLabels(const SuperpixelStats& stats,
                                                                  const ClassLabels& classLabels);

// Weighted one-dimensional k-means from the given seeds: alternates assigning each value to
// its nearest centre (the lowest index on ties) and moving each centre to the weighted mean
// of its values, until no label changes or after maxIterations updates. A centre left
// without values moves to 0.0. Throws, in this order of checks, "values and weights must
// have same number of elements", "Number of iterations cannot be zero", "Number of clusters
// must be at least 2", "Cannot have more seeds/clusters than number of values".
std::vector<double> weightedKmeans(const std::vector<double>& values,
                                   const std::vector<double>& weights,
                                   const std::vector<double>& seeds, unsigned long maxIterations);

}  // namespace quarn::zonation
