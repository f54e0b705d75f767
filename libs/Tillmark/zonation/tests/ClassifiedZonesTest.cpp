/*
 * Checks how labelled superpixels are gathered into connected clusters, and how ClassifiedZones
 * numbers, compares and merges the zones made from them. The tests run on a chain in which each
 * superpixel touches the one before and the one after, given by pixel counts and mean values, so
 * the expected sets can be worked out by hand. A merge removes the source zone and closes the gap
 * in the numbering, so zone indices taken before it may no longer hold. Clusters, zones and merges
 * have to be given the same statistics.
 */
#include "Tillmark/zonation/ClassifiedZones.h"

#include <gtest/gtest.h>

#include "Tillmark/zonation/SuperpixelClustering.h"
#include "Tillmark/zonation/tests/ZoneTestSupport.h"

namespace quarn::zonation {
namespace {

using testing::chainOfSuperpixels;
using testing::ownClasses;

// Gives both steps the same stats; their size is the number of superpixels that the zone map has
// to cover.
ClassifiedZones zonesOf(const SuperpixelStats& stats, const ClassLabels& labels) {
  return ClassifiedZones(createSuperpixelClustersFromLabels(stats, labels), stats.size());
}

// No zone lists itself, and adjacency is symmetric.
void expectConsistentAdjacency(const ClassifiedZones& zones) {
  for (std::uint64_t zone = 0; zone < zones.numZones(); ++zone) {
    for (const std::uint64_t other : zones.neighborsOf(zone)) {
      EXPECT_NE(other, zone);
      EXPECT_EQ(zones.neighborsOf(other).count(zone), 1u);
    }
  }
}

TEST(ClassifiedZones, withoutClustersHoldsNothing) {
  // Without zones the queries answer 0 or hand back the index they were given.
  const ClassifiedZones zones({}, 0);
  EXPECT_EQ(zones.numZones(), 0u);
  EXPECT_EQ(zones.numClasses(), 0u);
  EXPECT_EQ(zones.indexOfSmallest(), 0u);
  EXPECT_EQ(zones.indexOfSmallestAgronomicIndexDistanceZone(3), 3u);
  EXPECT_EQ(zones.indexOfSmallestAgronomicIndexDistanceIn({}, 2), 2u);
}

TEST(SuperpixelCluster, growsThroughSameClassNeighboursOnly) {
  // Classes along the chain: 0 0 1 0 0
  const SuperpixelStats stats = chainOfSuperpixels({1, 2, 3, 4, 5}, {0.1, 0.2, 0.3, 0.4, 0.5});
  const ClassLabels labels{0, 0, 1, 0, 0};
  // Starts at superpixel 1 and reaches back to 0. Superpixels 3 and 4 have the same class but lie
  // behind 2, so they stay out.
  const SuperpixelCluster first(stats, 1, labels);
  EXPECT_EQ(first.superpixels(), (SuperpixelSet{0, 1}));
  EXPECT_EQ(first.neighbors(), (SuperpixelSet{2}));
  EXPECT_EQ(first.pixelCount(), 3u);
  // Sums are pixel count times mean: 1 * 0.1 + 2 * 0.2.
  EXPECT_DOUBLE_EQ(first.indexValueSum(), 0.1 + 0.4);
  EXPECT_EQ(first.classLabel(), 0u);

  // A superpixel whose neighbours all have other classes: one member, every neighbour border.
  const SuperpixelCluster alone(stats, 2, labels);
  EXPECT_EQ(alone.superpixels(), (SuperpixelSet{2}));
  EXPECT_EQ(alone.neighbors(), (SuperpixelSet{1, 3}));
}

TEST(SuperpixelCluster, extendUnitesMembersAndBorders) {
  const SuperpixelStats stats = chainOfSuperpixels({1, 2, 3, 4}, {0.1, 0.2, 0.3, 0.4});
  const ClassLabels labels = ownClasses(4);
  SuperpixelCluster target(stats, 1, labels);
  const SuperpixelCluster source(stats, 2, labels);
  // The borders {0, 2} and {1, 3} unite to {0, 1, 2, 3}, from which the members 1 and 2 must drop
  // out.
  target.extend(source, stats);
  EXPECT_EQ(target.superpixels(), (SuperpixelSet{1, 2}));
  EXPECT_EQ(target.neighbors(), (SuperpixelSet{0, 3}));
  EXPECT_EQ(target.pixelCount(), 5u);
  EXPECT_DOUBLE_EQ(target.indexValueSum(), 0.2 * 2 + 0.3 * 3);
  // The target keeps its own class, although the source brought class 2.
  EXPECT_EQ(target.classLabel(), 1u);
  // Members already held are not counted twice.
  target.extend(source, stats);
  EXPECT_EQ(target.pixelCount(), 5u);
}

TEST(CreateSuperpixelClustersFromLabels, splitsDisconnectedGroupsOfAClass) {
  const SuperpixelStats stats = chainOfSuperpixels({1, 1, 1, 1, 1}, {0.1, 0.1, 0.9, 0.1, 0.1});
  // Class 0 occurs on both sides of superpixel 2 and so yields two clusters: three zones, but two
  // classes. The clusters come in the order of their lowest superpixel.
  const std::vector<SuperpixelCluster> clusters =
      createSuperpixelClustersFromLabels(stats, {0, 0, 1, 0, 0});
  ASSERT_EQ(clusters.size(), 3u);
  EXPECT_EQ(clusters[0].superpixels(), (SuperpixelSet{0, 1}));
  EXPECT_EQ(clusters[1].superpixels(), (SuperpixelSet{2}));
  EXPECT_EQ(clusters[2].superpixels(), (SuperpixelSet{3, 4}));
  const ClassifiedZones zones(clusters, stats.size());
  EXPECT_EQ(zones.numClasses(), 2u);
  EXPECT_EQ(zones.superpixelZoneIDs(), (std::vector<std::uint64_t>{0, 0, 1, 2, 2}));
  EXPECT_EQ(zones.neighborsOf(1), (SuperpixelSet{0, 2}));
  EXPECT_TRUE(createSuperpixelClustersFromLabels({}, {}).empty());
}

TEST(ClassifiedZones, distanceQueriesTakeTheFirstOfEquals) {
  // Means 0.5 | 0.25 | 0.75 | 0.125 along the chain, each its own zone; binary fractions, so
  // that the distances 0.25 from zone 0 are exactly equal.
  const SuperpixelStats stats = chainOfSuperpixels({4, 1, 1, 1}, {0.5, 0.25, 0.75, 0.125});
  const ClassifiedZones zones = zonesOf(stats, ownClasses(4));
  EXPECT_EQ(zones.indexOfSmallest(), 1u);  // the lowest of the equal smallest
  // Zones 1 and 2 are both 0.25 from zone 0: the lower index wins among all zones, the first
  // candidate given among candidates.
  EXPECT_EQ(zones.indexOfSmallestAgronomicIndexDistanceZone(0), 1u);
  EXPECT_EQ(zones.indexOfSmallestAgronomicIndexDistanceIn({2, 1}, 0), 2u);
  EXPECT_EQ(zones.indexOfSmallestAgronomicIndexDistanceIn({1, 2}, 0), 1u);
  // Zone 1 is nearer in value (0.125 away, against 0.625 for zone 2) but is not adjacent to zone
  // 3, so it must not be chosen.
  EXPECT_EQ(zones.indexOfSmallestAgronomicIndexDistanceNeighbor(3), 2u);  // its only neighbour
}

TEST(ClassifiedZones, aZoneWithoutNeighboursIsItsOwnClosestNeighbour) {
  // The links are cut by hand, since a chain always connects its superpixels. The query over all
  // zones still finds the other one.
  SuperpixelStats stats = chainOfSuperpixels({1, 1}, {0.1, 0.9});
  stats[0].neighbors.clear();
  stats[1].neighbors.clear();
  const ClassifiedZones zones = zonesOf(stats, ownClasses(2));
  EXPECT_EQ(zones.indexOfSmallestAgronomicIndexDistanceNeighbor(0), 0u);
  EXPECT_EQ(zones.indexOfSmallestAgronomicIndexDistanceZone(0), 1u);
}

TEST(ClassifiedZones, mergingTheLastZoneIntoTheFirstKeepsLowerIndices) {
  const SuperpixelStats stats = chainOfSuperpixels({1, 1, 1, 1}, {0.1, 0.2, 0.3, 0.4});
  ClassifiedZones zones = zonesOf(stats, ownClasses(4));
  // The source is the last zone, so removing it shifts no index. Zone 2 bordered on zone 3 and now
  // borders on zone 0 in its place.
  zones.mergeTargetSource(0, 3, stats);
  EXPECT_EQ(zones.numZones(), 3u);
  EXPECT_EQ(zones.superpixelZoneIDs(), (std::vector<std::uint64_t>{0, 1, 2, 0}));
  EXPECT_EQ(zones.getZone(0).superpixels(), (SuperpixelSet{0, 3}));
  EXPECT_EQ(zones.neighborsOf(0), (SuperpixelSet{1, 2}));
  EXPECT_EQ(zones.neighborsOf(2), (SuperpixelSet{1, 0}));
  expectConsistentAdjacency(zones);
}

TEST(ClassifiedZones, mergingTheFirstZoneIntoTheLastShiftsEveryIndex) {
  const SuperpixelStats stats = chainOfSuperpixels({1, 1, 1, 1}, {0.1, 0.2, 0.3, 0.4});
  ClassifiedZones zones = zonesOf(stats, ownClasses(4));
  // Removing zone 0 moves zones 1, 2 and 3 down to 0, 1 and 2, so the target itself is found at
  // index 2 afterwards. Its neighbours, formerly 1 and 2, must be renumbered in the same way.
  zones.mergeTargetSource(3, 0, stats);
  EXPECT_EQ(zones.numZones(), 3u);
  EXPECT_EQ(zones.superpixelZoneIDs(), (std::vector<std::uint64_t>{2, 0, 1, 2}));
  EXPECT_EQ(zones.getZone(2).superpixels(), (SuperpixelSet{0, 3}));
  EXPECT_EQ(zones.getZone(2).classLabel(), 3u);
  EXPECT_EQ(zones.neighborsOf(2), (SuperpixelSet{0, 1}));
  expectConsistentAdjacency(zones);
  // Merging a zone into itself changes nothing.
  zones.mergeTargetSource(1, 1, stats);
  EXPECT_EQ(zones.numZones(), 3u);
}

TEST(ClassifiedZones, mergingAwayTheOnlyZoneOfAClassLowersTheClassCount) {
  const SuperpixelStats stats = chainOfSuperpixels({1, 1, 1}, {0.1, 0.5, 0.1});
  ClassifiedZones zones = zonesOf(stats, {0, 1, 0});
  ASSERT_EQ(zones.numClasses(), 2u);
  // The two zones are not adjacent; a merge does not ask for that.
  zones.mergeTargetSource(0, 2, stats);  // a zone of class 0 into another: still two classes
  EXPECT_EQ(zones.numClasses(), 2u);
  zones.mergeTargetSource(0, 1, stats);
  EXPECT_EQ(zones.numClasses(), 1u);
  EXPECT_EQ(zones.numZones(), 1u);
  // Once everything is one zone, it must not be left with itself as a neighbour.
  EXPECT_TRUE(zones.neighborsOf(0).empty());
}

}  // namespace
}  // namespace quarn::zonation
