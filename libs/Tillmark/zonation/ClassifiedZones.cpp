/*
 * Gathers superpixels of one class into connected zones and merges zones while keeping their
 * adjacency current. A SuperpixelCluster floods outward from one superpixel; ClassifiedZones takes
 * the finished clusters and derives the owner of each superpixel, the zone adjacency and the class
 * counts. Callers speak in zone indices, which shift with each merge, while the stored owners and
 * adjacency use fixed identities. Two tables translate between them, so a merge renumbers one
 * short table and not every stored reference.
 */
#include "Tillmark/zonation/ClassifiedZones.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quarn::zonation {

SuperpixelCluster::SuperpixelCluster(const SuperpixelStats& stats, std::uint64_t superpixelIndex,
                                     const ClassLabels& classLabels)
    : m_classLabel(classLabels[superpixelIndex]) {
  populateCluster(classLabels, superpixelIndex, stats);
}

// Only superpixels of the starting class are pushed, so the others met on the way form the border.
// With classes 7, 7, 3 in a chain 0-1-2, starting at 0 gives members 0 and 1 and neighbour 2.
void SuperpixelCluster::populateCluster(const ClassLabels& classLabels,
                                        std::uint64_t superpixelIndex,
                                        const SuperpixelStats& stats) {
  std::vector<std::uint64_t> stack{superpixelIndex};
  while (!stack.empty()) {
    const std::uint64_t index = stack.back();
    stack.pop_back();
    // A superpixel pushed again before it was taken has had its neighbours visited already.
    if (m_superpixels.count(index) != 0) continue;
    const std::uint64_t classLabel = classLabels[index];
    addSuperpixel(index, stats);
    for (const std::int32_t neighborLabel : stats[index].neighbors) {
      const auto neighbor = static_cast<std::uint64_t>(neighborLabel);
      if (m_superpixels.count(neighbor) != 0) continue;
      if (classLabels[neighbor] == classLabel) {
        stack.push_back(neighbor);
      } else {
        m_neighbors.insert(neighbor);
      }
    }
  }
}

void SuperpixelCluster::addSuperpixel(std::uint64_t index, const SuperpixelStats& stats) {
  m_neighbors.erase(index);
  // A repeated superpixel stops here, before the sums, so it is not counted twice.
  if (!m_superpixels.insert(index).second) return;
  m_pixelCount += stats[index].pixelCount;
  m_indexValueSum += stats[index].indexValueSum;
}

void SuperpixelCluster::addNeighbor(std::uint64_t index) {
  if (m_superpixels.count(index) == 0) m_neighbors.insert(index);
}

void SuperpixelCluster::addNeighbors(const SuperpixelSet& indices) {
  for (const std::uint64_t index : indices) addNeighbor(index);
}

// The order matters: adding the members last removes from the border those that touched this zone
// before. Neighbours of the other zone that are already members here are turned away by
// addNeighbor.
void SuperpixelCluster::extend(const SuperpixelCluster& other, const SuperpixelStats& stats) {
  if (other.m_superpixels.empty()) return;
  // The other zone's neighbours are never its members, so adding them once before its
  // members leaves the same sets as adding them again before each member.
  addNeighbors(other.m_neighbors);
  for (const std::uint64_t index : other.m_superpixels) addSuperpixel(index, stats);
}

ClassifiedZones::ClassifiedZones(std::vector<SuperpixelCluster> clusters,
                                 std::uint64_t superpixelCount)
    : m_zoneClusters(std::move(clusters)) {
  // Without clusters the tables stay empty and the class count stays 0.
  if (m_zoneClusters.empty()) return;
  const std::uint64_t zoneCount = m_zoneClusters.size();
  m_identityOfIndex.resize(zoneCount);
  m_indexOfIdentity.resize(zoneCount);
  m_superpixelZone.assign(superpixelCount, 0);
  for (std::uint64_t zone = 0; zone < zoneCount; ++zone) {
    m_identityOfIndex[zone] = zone;
    m_indexOfIdentity[zone] = zone;
    for (const std::uint64_t superpixel : m_zoneClusters[zone].superpixels()) {
      m_superpixelZone[superpixel] = zone;
    }
  }
  // Needs the owner of every superpixel, so it can run only after the loop above is complete.
  updateNeighborIDs();
  updateNumClasses();
}

void ClassifiedZones::updateNeighborIDs() {
  // Sized by identities and not by current zones, because identities of merged zones are not
  // reused and the remaining ones can exceed the zone count.
  m_zoneNeighbors.assign(m_indexOfIdentity.size(), SuperpixelSet());
  for (std::uint64_t zone = 0; zone < m_zoneClusters.size(); ++zone) {
    SuperpixelSet& neighbors = m_zoneNeighbors[m_identityOfIndex[zone]];
    for (const std::uint64_t superpixel : m_zoneClusters[zone].neighbors()) {
      // Several border superpixels may lie in the same zone; the set keeps that zone once.
      neighbors.insert(m_superpixelZone[superpixel]);
    }
  }
}

void ClassifiedZones::updateNumClasses() {
  m_zonesOfClass.clear();
  for (const SuperpixelCluster& zone : m_zoneClusters) ++m_zonesOfClass[zone.classLabel()];
  m_classCount = m_zonesOfClass.size();
}

SuperpixelSet ClassifiedZones::neighborsOf(std::uint64_t index) const {
  SuperpixelSet indices;
  for (const std::uint64_t identity : m_zoneNeighbors[m_identityOfIndex[index]]) {
    indices.insert(m_indexOfIdentity[identity]);
  }
  return indices;
}

// Translates the stored identities on each call, so the returned indices hold only until the next
// merge.
std::vector<std::uint64_t> ClassifiedZones::superpixelZoneIDs() const {
  std::vector<std::uint64_t> indices(m_superpixelZone.size());
  for (std::size_t superpixel = 0; superpixel < indices.size(); ++superpixel) {
    indices[superpixel] = m_indexOfIdentity[m_superpixelZone[superpixel]];
  }
  return indices;
}

std::uint64_t ClassifiedZones::indexOfSmallest() const {
  std::uint64_t smallest = 0;
  for (std::uint64_t zone = 1; zone < m_zoneClusters.size(); ++zone) {
    // The strict comparison keeps the lowest index among zones of equal size.
    if (m_zoneClusters[zone].pixelCount() < m_zoneClusters[smallest].pixelCount()) {
      smallest = zone;
    }
  }
  return smallest;
}

// With a zone mean of 4 and candidate means of 3 and 5, both are 1 away and the one listed first
// is returned. If the zone's own mean is NaN, no candidate is closer and zone itself comes back.
std::uint64_t ClassifiedZones::closestMeanAmong(const std::vector<std::uint64_t>& candidates,
                                                std::uint64_t zone) const {
  double best = std::numeric_limits<double>::max();
  std::uint64_t result = zone;
  for (const std::uint64_t candidate : candidates) {
    if (candidate == zone) continue;
    const double distance = std::abs(m_zoneClusters[zone].meanIndexValue() -
                                     m_zoneClusters[candidate].meanIndexValue());
    // Strictly closer: the first candidate met wins among equals, and NaN never wins.
    if (distance < best) {
      result = candidate;
      best = distance;
    }
  }
  return result;
}

std::uint64_t ClassifiedZones::indexOfSmallestAgronomicIndexDistanceNeighbor(
    std::uint64_t zone) const {
  std::vector<std::uint64_t> candidates;
  // The candidates follow the set's iteration order, so among equally close neighbours the winner
  // is not tied to the lowest index.
  for (const std::uint64_t identity : m_zoneNeighbors[m_identityOfIndex[zone]]) {
    candidates.push_back(m_indexOfIdentity[identity]);
  }
  return closestMeanAmong(candidates, zone);
}

std::uint64_t ClassifiedZones::indexOfSmallestAgronomicIndexDistanceIn(
    const std::vector<std::uint64_t>& candidates, std::uint64_t zone) const {
  return closestMeanAmong(candidates, zone);
}

std::uint64_t ClassifiedZones::indexOfSmallestAgronomicIndexDistanceZone(std::uint64_t zone) const {
  std::vector<std::uint64_t> all(m_zoneClusters.size());
  // Listing the indices in ascending order is what makes the lowest one win a tie; zone itself is
  // in the list and is skipped later.
  for (std::uint64_t index = 0; index < all.size(); ++index) all[index] = index;
  return closestMeanAmong(all, zone);
}

// Indices above source are stale after this call, the target's included: merging source 0 into
// target 2 leaves the merged zone at index 1.
void ClassifiedZones::mergeTargetSource(std::uint64_t target, std::uint64_t source,
                                        const SuperpixelStats& stats) {
  if (target == source) return;
  SuperpixelCluster& targetZone = m_zoneClusters[target];
  // This reference and the one to the target are valid only until the erase below, so everything
  // read from the source has to be read before it.
  const SuperpixelCluster& sourceZone = m_zoneClusters[source];
  const std::uint64_t targetIdentity = m_identityOfIndex[target];
  const std::uint64_t sourceIdentity = m_identityOfIndex[source];
  targetZone.extend(sourceZone, stats);
  for (const std::uint64_t superpixel : sourceZone.superpixels()) {
    m_superpixelZone[superpixel] = targetIdentity;
  }

  // The source's neighbours become the target's, and the two are no longer adjacent.
  SuperpixelSet& targetNeighbors = m_zoneNeighbors[targetIdentity];
  for (const std::uint64_t neighbor : m_zoneNeighbors[sourceIdentity]) {
    // This changes the sets of the neighbours and not the one being iterated, since a zone is not
    // listed as its own neighbour.
    m_zoneNeighbors[neighbor].erase(sourceIdentity);
    if (neighbor == targetIdentity) continue;
    m_zoneNeighbors[neighbor].insert(targetIdentity);
    targetNeighbors.insert(neighbor);
  }
  targetNeighbors.erase(sourceIdentity);
  m_zoneNeighbors[sourceIdentity].clear();

  const auto sourceClass = m_zonesOfClass.find(sourceZone.classLabel());
  // A class disappears from the count only when its last zone is merged away.
  if (--sourceClass->second == 0) m_zonesOfClass.erase(sourceClass);
  m_classCount = m_zonesOfClass.size();

  m_zoneClusters.erase(m_zoneClusters.begin() + static_cast<std::ptrdiff_t>(source));
  m_identityOfIndex.erase(m_identityOfIndex.begin() + static_cast<std::ptrdiff_t>(source));
  // Only zones behind the erased one have moved. With identities 0, 1, 2 and source 0, the table
  // becomes 1, 2, so identity 1 now maps to index 0 and identity 2 to index 1. The entry of
  // identity 0 is left stale, as no owner or neighbour set refers to it any more.
  for (std::uint64_t index = source; index < m_identityOfIndex.size(); ++index) {
    m_indexOfIdentity[m_identityOfIndex[index]] = index;
  }
}

}  // namespace quarn::zonation
