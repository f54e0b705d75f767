#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Tillmark/zonation/Adaptels.h"

// Zones: maximal groups of superpixels of one class, connected through the adjacency of
// their statistics. A superpixel index is its adaptel label, that is, its position in the
// statistics vector. The agronomic index distance of two zones is the absolute difference of
// their mean index values (indexValueSum / pixelCount, in double). Members, borders and zone
// adjacency are hash sets, so queries and merges cost in proportion to the sets involved and
// not to the raster. Objects are used by one thread at a time; indices out of range are the
// caller's error.
namespace quarn::zonation {

using SuperpixelSet = std::unordered_set<std::uint64_t>;
using ClassLabels = std::vector<std::uint64_t>;  // one class per superpixel
using SuperpixelStats = std::vector<adaptels::SingleAdaptelStats>;

// One zone: its member superpixels, the adjacent superpixels outside it, and the sums of its
// members. No superpixel is in both sets, and the sums count each member once.
class SuperpixelCluster {
 public:
  // The zone of superpixelIndex: every superpixel of its class reachable through
  // same-class neighbours. Its class is classLabels[superpixelIndex].
  SuperpixelCluster(const SuperpixelStats& stats, std::uint64_t superpixelIndex,
                    const ClassLabels& classLabels);

  // The depth-first flood of the constructor.
  void populateCluster(const ClassLabels& classLabels, std::uint64_t superpixelIndex,
                       const SuperpixelStats& stats);
  // Makes a superpixel a member (and no longer a neighbour), adding its sums once.
  void addSuperpixel(std::uint64_t index, const SuperpixelStats& stats);
  // Records an adjacent superpixel unless it is a member.
  void addNeighbor(std::uint64_t index);
  void addNeighbors(const SuperpixelSet& indices);
  // Takes in every member of other; the class stays this zone's.
  void extend(const SuperpixelCluster& other, const SuperpixelStats& stats);

  const SuperpixelSet& neighbors() const { return m_neighbors; }
  const SuperpixelSet& superpixels() const { return m_superpixels; }
  std::uint64_t pixelCount() const { return m_pixelCount; }
  double indexValueSum() const { return m_indexValueSum; }
  std::uint64_t classLabel() const { return m_classLabel; }
  double meanIndexValue() const { return m_indexValueSum / static_cast<double>(m_pixelCount); }

 private:
  SuperpixelSet m_neighbors;
  SuperpixelSet m_superpixels;
  std::uint64_t m_pixelCount = 0;
  double m_indexValueSum = 0.0;
  std::uint64_t m_classLabel = 0;
};

// The zones of a raster with the zone of every superpixel, the adjacency between zones and
// the number of classes present; a zone's index is its position in zones(). A merge costs in
// proportion to the two zones and the number of zones, not to the superpixels or to the
// adjacency of the other zones: inside, every zone keeps the identity it was built with.
class ClassifiedZones {
 public:
  // clusters must hold every one of the superpixelCount superpixels once. No clusters give
  // the empty result: no zones and no classes.
  ClassifiedZones(std::vector<SuperpixelCluster> clusters, std::uint64_t superpixelCount);

  // Rebuild the zone adjacency from the zones' border superpixels, and the class count.
  void updateNeighborIDs();
  void updateNumClasses();

  // The zone with the fewest pixels, the lowest index among equals; 0 without zones.
  std::uint64_t indexOfSmallest() const;
  // The adjacent zone with the closest mean, zone itself when it has none.
  std::uint64_t indexOfSmallestAgronomicIndexDistanceNeighbor(std::uint64_t zone) const;
  // The candidate with the closest mean, the first met among equals; zone itself when there
  // is no candidate other than zone.
  std::uint64_t indexOfSmallestAgronomicIndexDistanceIn(
      const std::vector<std::uint64_t>& candidates, std::uint64_t zone) const;
  // The zone with the closest mean of all others, the lowest index among equals.
  std::uint64_t indexOfSmallestAgronomicIndexDistanceZone(std::uint64_t zone) const;

  // Zone source joins zone target, which keeps its class; source is erased and the later
  // zones move down by one. Equal indices change nothing.
  void mergeTargetSource(std::uint64_t target, std::uint64_t source, const SuperpixelStats& stats);

  const std::vector<SuperpixelCluster>& zones() const { return m_zoneClusters; }
  std::uint64_t numZones() const { return m_zoneClusters.size(); }
  const SuperpixelCluster& getZone(std::uint64_t index) const { return m_zoneClusters[index]; }
  std::uint64_t numClasses() const { return m_classCount; }
  // The indices of the zones adjacent to a zone.
  SuperpixelSet neighborsOf(std::uint64_t index) const;
  // The index of the zone of every superpixel.
  std::vector<std::uint64_t> superpixelZoneIDs() const;

 private:
  std::uint64_t closestMeanAmong(const std::vector<std::uint64_t>& candidates,
                                 std::uint64_t zone) const;

  // Zones in index order, and the identity each was built with (its index at construction).
  std::vector<SuperpixelCluster> m_zoneClusters;
  std::vector<std::uint64_t> m_identityOfIndex;
  std::vector<std::uint64_t> m_indexOfIdentity;
  // The identity of the zone of every superpixel.
  std::vector<std::uint64_t> m_superpixelZone;
  // The identities of the adjacent zones, by identity.
  std::vector<SuperpixelSet> m_zoneNeighbors;
  // Zones per class label, and the number of labels.
  std::unordered_map<std::uint64_t, std::uint64_t> m_zonesOfClass;
  std::uint64_t m_classCount = 0;
};

}  // namespace quarn::zonation
