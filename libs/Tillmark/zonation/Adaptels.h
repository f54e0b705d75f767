#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/image/Dimensions.h"
#include "Tillmark/zonation/Raster.h"
#include "Tillmark/zonation/ZonationParameters.h"

// Adaptels: the superpixels of the zonation library, 4-connected regions of an index raster
// each grown from one seed pixel by a pluggable growing rule. Pixel positions here are
// image::Dimensions read as (row, column), unlike zone points. Nothing runs in parallel; a
// grower keeps scratch state between the adaptels of one run, so an instance belongs to one
// Adaptels object and one thread. Failures are ZonationError.
namespace quarn::zonation::adaptels {

using PixelPosition = image::Dimensions;  // (row, column)

// Decides which pixels one adaptel takes.
class AbstractAdaptelGrower {
 public:
  virtual ~AbstractAdaptelGrower() = default;
  // The pixels of one adaptel grown from seed, in the order taken, the seed first. Throws
  // "Cannot start growing adaptel on NaN value" for a NaN seed.
  virtual std::vector<PixelPosition> growAdaptel(const PixelPosition& seed,
                                                 const Raster& indexMap) = 0;
};

// Takes pixels in order of increasing cost (the summed deviation of the adaptel's pixels
// from its running mean, plus the candidate's own deviation) while the cost stays below the
// threshold. A pixel taken by an earlier adaptel of the run is taken over only at a strictly
// lower cost than the one it was taken at.
class AccumulatorAdaptelGrower : public AbstractAdaptelGrower {
 public:
  // Throws "threshold must be positive" unless threshold > 0.
  AccumulatorAdaptelGrower(double threshold, CostMetricNorm norm);
  std::vector<PixelPosition> growAdaptel(const PixelPosition& seed,
                                         const Raster& indexMap) override;

 private:
  // The cost at which each pixel was last taken, +infinity where it never was; kept for the
  // whole run, reset only for an index map of another size.
  Eigen::Array<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> m_costMap;
  double m_threshold;
  CostMetricNorm m_costMetricNorm;
  // The pixels taken by the adaptel being grown; all false between calls.
  Mask m_visited;
};

// Floods the 4-connected region whose neighbouring values differ by at most epsilon per step
// (the difference taken in single precision): with a tiny epsilon, the region of one value.
class AbsoluteDifferenceAdaptelGrower : public AbstractAdaptelGrower {
 public:
  // Throws "epsilon must be positive" unless epsilon > 0.
  explicit AbsoluteDifferenceAdaptelGrower(double epsilon);
  std::vector<PixelPosition> growAdaptel(const PixelPosition& seed,
                                         const Raster& indexMap) override;

 private:
  // The pixels taken by the region being grown; all false between calls, so that growing a
  // region costs its own size and not the raster's.
  Mask m_visitedMask;
  double m_epsilon;
};

// The adaptels of an index map, grown in the constructor: every non-NaN pixel gets a label
// in [0, adaptelCount()), every label is carried at least by its seed, NaN pixels carry -1.
class Adaptels {
 public:
  // Grows adaptels breadth-first from the first valid pixel in row order, and again from the
  // first unlabelled one of every valid area that NaN pixels cut off. `progress` receives
  // the fraction of valid pixels labelled, in steps of more than 1 %, and 1.0 at the end; a
  // false answer stops the run with adaptelCount() 0 (no error). Throws "No valid pixels to
  // process in indexMap" for an empty or all-NaN map.
  Adaptels(const Raster& indexMap, std::unique_ptr<AbstractAdaptelGrower> grower,
           const utils::Progress& progress);

  // Grows adaptels from initialSeed, and from the unlabelled valid neighbours of every
  // adaptel grown, until no seed is left; false when progress asked to stop. Throws
  // "intialSeed is outside indexMap".
  bool computeAdaptels(const Raster& indexMap, const PixelPosition& initialSeed,
                       const utils::Progress& progress);

  const LabelRaster& labels() const { return m_labels; }
  // Adaptels grown, which is also the next label; 0 after a stopped run.
  std::int32_t adaptelCount() const { return m_adaptelCount; }
  std::uint64_t labelledPixelCount() const { return m_labelledPixelCount; }
  std::uint64_t validPixelCount() const { return m_validPixelCount; }

 private:
  LabelRaster m_labels;
  std::int32_t m_adaptelCount = 0;
  std::unique_ptr<AbstractAdaptelGrower> m_grower;
  std::uint64_t m_labelledPixelCount = 0;
  std::uint64_t m_validPixelCount = 0;
};

// The summary of one adaptel.
struct SingleAdaptelStats {
  std::uint64_t pixelCount = 0;         // non-NaN pixels carrying the label
  std::vector<std::int32_t> neighbors;  // 4-adjacent adaptels, each once, never itself
  double indexValueSum = 0.0;           // sum of those pixels' values; mean = sum / count
};

// The statistics of labels 0 to adaptelCount - 1, at their label's position. Throws
// "Adaptel map and index map sizes do not match" and "adaptelCount should be at least 1".
// Labels must be -1 or below adaptelCount, as Adaptels makes them.
std::vector<SingleAdaptelStats> computeAdaptelStats(const LabelRaster& labels,
                                                    std::int32_t adaptelCount,
                                                    const Raster& indexMap);

}  // namespace quarn::zonation::adaptels
