/*
 * Splits an index raster into labelled adaptels and summarises them. The Adaptels constructor
 * looks for an unlabelled valid pixel and hands it to computeAdaptels, which asks the grower for a
 * region, paints it with the next label and queues the unlabelled pixels around it as further
 * seeds. The growers work on flat indices and keep per-pixel scratch rasters between calls, so
 * they must leave their masks cleared. The cost map of the accumulating grower survives on
 * purpose: through it a later adaptel can take pixels from an earlier one. computeAdaptelStats
 * then reads the finished labels in one pass.
 */
#include "Tillmark/zonation/Adaptels.h"

#include <cmath>
#include <deque>
#include <limits>
#include <queue>
#include <unordered_set>
#include <utility>

#include "Tillmark/zonation/ZonationError.h"

namespace quarn::zonation::adaptels {

namespace {

// Pixels are addressed by their flat index row * columns + column inside the growers.
using FlatIndex = Eigen::Index;

// Inverse of flatIndexOf: with 5 columns, index 13 is row 2, column 3, and 2 * 5 + 3 gives 13
// again.
PixelPosition positionOf(FlatIndex index, Eigen::Index cols) {
  return PixelPosition(index / cols, index % cols);
}

FlatIndex flatIndexOf(const PixelPosition& position, Eigen::Index cols) {
  return position[0] * cols + position[1];
}

bool isInside(const PixelPosition& position, const Raster& indexMap) {
  return position[0] >= 0 && position[0] < indexMap.rows() && position[1] >= 0 &&
         position[1] < indexMap.cols();
}

// Calls visit(neighbour) for the 4-neighbours of a pixel inside the raster, in the fixed
// order up, down, left, right.
template <typename Visit>
void forEachNeighbour(FlatIndex index, Eigen::Index rows, Eigen::Index cols, Visit&& visit) {
  // Row and column are tested separately because a flat index runs on across row ends. With 3 rows
  // and 5 columns, index 4 is the end of row 0: it visits 9 and 3, but not 5, which starts the
  // next row.
  const Eigen::Index row = index / cols;
  const Eigen::Index col = index % cols;
  if (row > 0) visit(index - cols);
  if (row + 1 < rows) visit(index + cols);
  if (col > 0) visit(index - 1);
  if (col + 1 < cols) visit(index + 1);
}

// The bounds check has to come first, since the NaN test reads the raster at the seed.
void requireSeed(const PixelPosition& seed, const Raster& indexMap) {
  if (!isInside(seed, indexMap)) {
    throw ZonationError("intialSeed is outside indexMap");
  }
  if (std::isnan(indexMap(seed[0], seed[1]))) {
    throw ZonationError("Cannot start growing adaptel on NaN value");
  }
}

// Sizes a per-pixel flag raster to the index map, all false.
void fitMask(Mask& mask, const Raster& indexMap) {
  // A mask of the right size is kept as it is, which is correct only because each grower unmarks
  // its pixels before returning.
  if (mask.rows() != indexMap.rows() || mask.cols() != indexMap.cols()) {
    mask = Mask::Constant(indexMap.rows(), indexMap.cols(), false);
  }
}

struct HeapEntry {
  double cost;
  FlatIndex index;
};
// std::priority_queue puts the greatest element on top; ordering by higher cost turns it into a
// queue that yields the cheapest entry first.
struct HigherCost {
  bool operator()(const HeapEntry& a, const HeapEntry& b) const { return a.cost > b.cost; }
};

// L2 is the squared difference without a root, so the threshold is then measured in squared units:
// 3 and 5 are 2 apart in L1 and 4 in L2.
template <CostMetricNorm Norm>
double distance(double a, double b) {
  if constexpr (Norm == CostMetricNorm::L1) {
    return std::abs(a - b);
  } else {
    return (a - b) * (a - b);
  }
}

// Grows best-first, but the accumulated cost belongs to the whole adaptel and not to a path. Take
// the row 10, 13, 13, 13 with L1, threshold 5 and the first pixel as seed. The second pixel costs
// 3 and moves the mean to 11 and the accumulated cost to 2. The third costs 2 + 2 = 4 and moves
// them to 11.5 and 3.5. The fourth would cost 1.5 + 3.5 = 5, which is not below the threshold, so
// growth ends with three pixels.
template <CostMetricNorm Norm, typename CostMap>
std::vector<PixelPosition> growByAccumulatedCost(FlatIndex seed, const Raster& indexMap,
                                                 double threshold, CostMap& costMap,
                                                 Mask& visited) {
  const Eigen::Index rows = indexMap.rows();
  const Eigen::Index cols = indexMap.cols();
  const float* values = indexMap.data();
  double* costs = costMap.data();
  bool* taken = visited.data();

  // The seed enters the mean here and once more when it is taken, so it weighs twice.
  double count = 1.0;
  double sum = values[seed];
  double mean = sum;
  double accumulatedCost = 0.0;

  std::priority_queue<HeapEntry, std::vector<HeapEntry>, HigherCost> heap;
  heap.push({0.0, seed});
  std::vector<PixelPosition> result;
  while (!heap.empty()) {
    const HeapEntry entry = heap.top();
    heap.pop();
    const FlatIndex pixel = entry.index;
    // A pixel can be queued by several neighbours, as pushing does not mark it. Its cheapest entry
    // surfaces first and the later ones are dropped here.
    if (taken[pixel]) continue;
    result.push_back(positionOf(pixel, cols));
    taken[pixel] = true;
    const double value = values[pixel];
    count += 1.0;
    sum += value;
    mean = sum / count;
    accumulatedCost += distance<Norm>(value, mean);
    // Records the cost computed when the entry was pushed, even if the mean has moved since. The
    // seed records 0, and as no candidate is below 0, no later adaptel can take it; this is what
    // keeps every label in use.
    costs[pixel] = entry.cost;
    forEachNeighbour(pixel, rows, cols, [&](FlatIndex neighbour) {
      if (taken[neighbour] || std::isnan(values[neighbour])) return;
      const double candidate = distance<Norm>(values[neighbour], mean) + accumulatedCost;
      // The recorded cost may stem from an earlier adaptel of the run. At equal cost the pixel
      // stays where it is.
      if (candidate < threshold && candidate < costs[neighbour]) {
        heap.push({candidate, neighbour});
      }
    });
  }
  // Clears just the marks set above, which leaves the mask all false for the next call at the cost
  // of this adaptel's size.
  for (const PixelPosition& position : result) taken[flatIndexOf(position, cols)] = false;
  return result;
}

}  // namespace

AccumulatorAdaptelGrower::AccumulatorAdaptelGrower(double threshold, CostMetricNorm norm)
    : m_threshold(threshold), m_costMetricNorm(norm) {
  // Written as a negation so that NaN is rejected too; threshold <= 0.0 would let it through.
  if (!(threshold > 0.0)) {
    throw ZonationError("threshold must be positive");
  }
}

// The result depends on earlier calls: for a map of the same size the recorded costs stay in
// force, so a second run over it needs a new grower.
std::vector<PixelPosition> AccumulatorAdaptelGrower::growAdaptel(const PixelPosition& seed,
                                                                 const Raster& indexMap) {
  if (m_costMap.rows() != indexMap.rows() || m_costMap.cols() != indexMap.cols()) {
    m_costMap.setConstant(indexMap.rows(), indexMap.cols(),
                          std::numeric_limits<double>::infinity());
  }
  fitMask(m_visited, indexMap);
  requireSeed(seed, indexMap);
  const FlatIndex seedIndex = flatIndexOf(seed, indexMap.cols());
  // The norm is chosen once per adaptel and compiled into the growing loop, which then does not
  // branch on it per pixel.
  switch (m_costMetricNorm) {
    case CostMetricNorm::L1:
      return growByAccumulatedCost<CostMetricNorm::L1>(seedIndex, indexMap, m_threshold, m_costMap,
                                                       m_visited);
    case CostMetricNorm::L2:
      return growByAccumulatedCost<CostMetricNorm::L2>(seedIndex, indexMap, m_threshold, m_costMap,
                                                       m_visited);
  }
  throw ZonationError("reached unexpected switch default case");
}

AbsoluteDifferenceAdaptelGrower::AbsoluteDifferenceAdaptelGrower(double epsilon)
    : m_epsilon(epsilon) {
  if (!(epsilon > 0.0)) {
    throw ZonationError("epsilon must be positive");
  }
}

// Each pixel is compared with the neighbour it is reached from, not with the seed, so values may
// drift: with epsilon 1 the row 1, 2, 3, 4 is one region, while 1 beside 2.5 is a border. The test
// is symmetric, so any pixel of a region grows the same region and two regions do not overlap.
std::vector<PixelPosition> AbsoluteDifferenceAdaptelGrower::growAdaptel(const PixelPosition& seed,
                                                                        const Raster& indexMap) {
  fitMask(m_visitedMask, indexMap);
  requireSeed(seed, indexMap);
  const Eigen::Index rows = indexMap.rows();
  const Eigen::Index cols = indexMap.cols();
  const float* values = indexMap.data();
  bool* marked = m_visitedMask.data();

  std::vector<FlatIndex> stack{flatIndexOf(seed, cols)};
  std::vector<PixelPosition> result;
  while (!stack.empty()) {
    const FlatIndex pixel = stack.back();
    stack.pop_back();
    if (marked[pixel]) continue;
    result.push_back(positionOf(pixel, cols));
    marked[pixel] = true;
    const float current = values[pixel];
    forEachNeighbour(pixel, rows, cols, [&](FlatIndex neighbour) {
      if (marked[neighbour] || std::isnan(values[neighbour])) return;
      const float difference = std::abs(values[neighbour] - current);
      if (m_epsilon >= static_cast<double>(difference)) stack.push_back(neighbour);
    });
  }
  // Only the pixels of this region were marked; unmarking them is the whole reset.
  for (const PixelPosition& position : result) marked[flatIndexOf(position, cols)] = false;
  return result;
}

Adaptels::Adaptels(const Raster& indexMap, std::unique_ptr<AbstractAdaptelGrower> grower,
                   const utils::Progress& progress)
    : m_grower(std::move(grower)) {
  if (!m_grower) {
    throw ZonationError("Adaptels need a grower");
  }
  // Counted before growing because the total ends the loop below and divides the progress
  // fraction, so it must not be zero.
  m_validPixelCount = static_cast<std::uint64_t>((!indexMap.isNaN()).count());
  if (m_validPixelCount == 0) {
    throw ZonationError("No valid pixels to process in indexMap");
  }
  m_labels = LabelRaster::Constant(indexMap.rows(), indexMap.cols(), -1);

  // Labels never return to -1, so the search for the next seed resumes where the last one
  // was found and the whole raster is scanned once, however many areas NaN pixels cut off.
  const float* values = indexMap.data();
  const int* labels = m_labels.data();
  FlatIndex next = 0;
  // Each round labels at least its seed, so the count rises until it reaches the number of valid
  // pixels.
  while (m_labelledPixelCount < m_validPixelCount) {
    while (next < indexMap.size() && (std::isnan(values[next]) || labels[next] != -1)) ++next;
    if (next == indexMap.size()) {
      throw ZonationError("Couldn't find an initial seed");
    }
    if (!computeAdaptels(indexMap, positionOf(next, indexMap.cols()), progress)) {
      m_adaptelCount = 0;
      return;
    }
  }
  // The final report can stop the run as well, and then the count is 0 although all pixels are
  // labelled.
  if (progress && !progress(1.0f)) {
    m_adaptelCount = 0;
  }
}

bool Adaptels::computeAdaptels(const Raster& indexMap, const PixelPosition& initialSeed,
                               const utils::Progress& progress) {
  if (!isInside(initialSeed, indexMap)) {
    throw ZonationError("intialSeed is outside indexMap");
  }
  const Eigen::Index rows = indexMap.rows();
  const Eigen::Index cols = indexMap.cols();
  const float* values = indexMap.data();
  int* labels = m_labels.data();

  // A deque frees its blocks as seeds are taken, so it holds only the live front.
  std::deque<FlatIndex> seeds{flatIndexOf(initialSeed, cols)};
  std::uint64_t lastReportedCount = 0;
  while (!seeds.empty()) {
    const FlatIndex seed = seeds.front();
    seeds.pop_front();
    // The same pixel is often queued by several neighbours, and an adaptel grown in the meantime
    // may have covered it.
    if (labels[seed] != -1) continue;

    const std::vector<PixelPosition> pixels =
        m_grower->growAdaptel(positionOf(seed, cols), indexMap);
    for (const PixelPosition& position : pixels) {
      int& label = labels[flatIndexOf(position, cols)];
      // A pixel taken over from an earlier adaptel changes its label but is not counted again, so
      // the count cannot pass the number of valid pixels.
      if (label == -1) ++m_labelledPixelCount;
      label = m_adaptelCount;
    }
    // With 10000 valid pixels, 100 new ones are not yet enough for a report and 101 are.
    if (progress && static_cast<float>(m_labelledPixelCount - lastReportedCount) /
                            static_cast<float>(m_validPixelCount) >
                        0.01f) {
      lastReportedCount = m_labelledPixelCount;
      if (!progress(static_cast<float>(m_labelledPixelCount) /
                    static_cast<float>(m_validPixelCount))) {
        return false;
      }
    }
    // Runs after the whole adaptel is painted, so its own pixels no longer look unlabelled and
    // only those outside it become seeds.
    for (const PixelPosition& position : pixels) {
      forEachNeighbour(flatIndexOf(position, cols), rows, cols, [&](FlatIndex neighbour) {
        if (labels[neighbour] == -1 && !std::isnan(values[neighbour])) {
          seeds.push_back(neighbour);
        }
      });
    }
    ++m_adaptelCount;
  }
  return true;
}

// For one row with labels 0, 0, 1 and values 2, 4, 5, label 0 gets 2 pixels, sum 6 and neighbour
// 1; label 1 gets 1 pixel, sum 5 and neighbour 0.
std::vector<SingleAdaptelStats> computeAdaptelStats(const LabelRaster& labels,
                                                    std::int32_t adaptelCount,
                                                    const Raster& indexMap) {
  if (labels.rows() != indexMap.rows() || labels.cols() != indexMap.cols()) {
    throw ZonationError("Adaptel map and index map sizes do not match");
  }
  if (adaptelCount < 1) {
    throw ZonationError("adaptelCount should be at least 1");
  }
  std::vector<SingleAdaptelStats> stats(static_cast<std::size_t>(adaptelCount));
  std::vector<std::unordered_set<std::int32_t>> adjacent(stats.size());
  const Eigen::Index rows = labels.rows();
  const Eigen::Index cols = labels.cols();
  const int* labelData = labels.data();
  const float* values = indexMap.data();
  for (FlatIndex pixel = 0; pixel < labels.size(); ++pixel) {
    const int label = labelData[pixel];
    // The -1 of unlabelled pixels must be skipped before the label is used as an index, where it
    // would become a huge unsigned number.
    if (label == -1 || std::isnan(values[pixel])) continue;
    SingleAdaptelStats& entry = stats[static_cast<std::size_t>(label)];
    ++entry.pixelCount;
    entry.indexValueSum += static_cast<double>(values[pixel]);
    forEachNeighbour(pixel, rows, cols, [&](FlatIndex neighbour) {
      const int other = labelData[neighbour];
      if (other == -1 || other == label) return;
      adjacent[static_cast<std::size_t>(label)].insert(other);
      adjacent[static_cast<std::size_t>(other)].insert(label);
    });
  }
  for (std::size_t label = 0; label < stats.size(); ++label) {
    // The neighbours come out in hash set order, which is not sorted.
    stats[label].neighbors.assign(adjacent[label].begin(), adjacent[label].end());
  }
  return stats;
}

}  // namespace quarn::zonation::adaptels
