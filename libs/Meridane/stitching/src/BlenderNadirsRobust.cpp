/*
 * Blends each pixel from the slots that have a weight and valid samples there, after dropping
 * those that disagree with the rest. Rows are shared among worker threads; each worker gathers a
 * pixel's candidates in its own buffers, tests them and writes the weighted mean of those that
 * pass. The weight maps belong to the base class and must be filled before blend. The debug
 * variant follows the same path but writes candidate and inlier counts in place of the blended
 * samples.
 */
#include "Meridane/stitching/include/stitching/BlenderNadirsRobust.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <type_traits>

#include "Common/utils/DynamicIndices.h"
#include "Meridane/stitching/include/stitching/InlierMask.h"

namespace quarn::stitching {

namespace {

constexpr float kMadFactor = 3.0f;

// A worker's candidates of one pixel, allocated once per worker.
struct Candidates {
  // Sized for the case that every slot is a candidate, so collect never has to grow anything.
  Candidates(Eigen::Index layers, Eigen::Index slots)
      : values(layers, slots), work(layers, slots), mask(slots), weights(slots) {}

  CandidateMatrix values;  // column j: the samples of the j-th candidate, one row per layer
  CandidateMatrix work;
  CandidateMask mask;
  Eigen::ArrayXf weights;  // 0 to 65535, not normalised
  // Only the first `count` columns and entries belong to the current pixel; the rest are leftovers
  // from earlier ones.
  Eigen::Index count = 0;

  // The slots of pixel (row, col) whose weight is not 0 and whose samples are numbers, in slot
  // order.
  template <typename T>
  void collect(const std::vector<image::Image<T>>& images, const std::vector<WeightMap>& maps,
               Eigen::Index row, Eigen::Index col) {
    count = 0;
    // `maps` needs an entry for every image, so no more slot images may be passed than the blender
    // was built for.
    for (std::size_t k = 0; k < images.size(); ++k) {
      const std::uint16_t weight = maps[k](row, col);
      if (weight == 0) continue;
      bool valid = true;
      for (Eigen::Index b = 0; b < values.rows(); ++b) {
        const auto sample = static_cast<float>(images[k].layers[std::size_t(b)].data(row, col));
        valid = valid && !std::isnan(sample);
        // Written before the candidate is known to be valid; a rejected one does not advance
        // `count`, so the next slot overwrites its column.
        values(b, count) = sample;
      }
      if (!valid) continue;
      weights(count) = weight;
      ++count;
    }
  }

  // Flags the inliers among three or more candidates; the number of inliers.
  Eigen::Index test() {
    computeInlierMask(values, work, count, mask, kMadFactor);
    // Limited to `count`, because flags further on are not part of this pixel.
    return mask.head(count).count();
  }
};

template <typename T>
T stored(float value) {
  if constexpr (std::is_same_v<T, float>) {
    return value;
  } else {
    // Rounds half away from zero. There is no clamp: 8 and 16-bit results are single samples or
    // means of samples and so stay in range.
    return static_cast<T>(std::lround(value));
  }
}

// Runs `work(candidates, row)` for every row of the tile on `threads` workers (at least one)
// that take rows from one pool.
template <typename T, typename Work>
void forEachRow(const std::vector<image::Image<T>>& images, Eigen::Index layers,
                std::size_t threads, Work&& work) {
  utils::DynamicIndices<std::int64_t> rows([](float) { return true; },
                                           static_cast<std::uint64_t>(images[0].rows()));
  const auto worker = [&] {
    // Built inside the worker, so that threads share no scratch memory; they share only the
    // inputs, which they read, and the output, where each writes its own rows.
    Candidates candidates(layers, static_cast<Eigen::Index>(images.size()));
    std::int64_t row = 0;
    while (rows.next(row)) work(candidates, static_cast<Eigen::Index>(row));
  };
  // No thread count would leave the output as it was and look like success.
  const std::size_t count = std::max<std::size_t>(1, threads);
  // A single worker runs on the calling thread, without the cost of starting one.
  if (count == 1) {
    worker();
    return;
  }
  std::vector<std::thread> workers;
  workers.reserve(count);
  for (std::size_t i = 0; i < count; ++i) workers.emplace_back(worker);
  // All threads must end before the return, since the worker refers to local variables of this
  // function.
  for (std::thread& thread : workers) thread.join();
}

// The smaller count keeps both images within their layers; further output layers are left
// untouched.
Eigen::Index testedLayers(std::size_t imageLayers, std::size_t outputLayers) {
  return static_cast<Eigen::Index>(std::min(imageLayers, outputLayers));
}

}  // namespace

template <typename T>
BlenderNadirsRobust<T>::BlenderNadirsRobust(std::size_t rows, std::size_t cols,
                                            std::size_t numImages, std::size_t numThreads)
    : BlenderNadirs<T>(rows, cols, numImages), m_numThreads(numThreads) {}

// The output is not resized here and must already have the slots' shape. A pixel's samples are
// copied before its result is written, so the output may be one of the slot images.
template <typename T>
void BlenderNadirsRobust<T>::blend(const std::vector<image::Image<T>>& slotImages,
                                   image::Image<T>& output) {
  if (slotImages.empty()) return;
  const Eigen::Index layers = testedLayers(slotImages[0].layers.size(), output.layers.size());
  const std::vector<WeightMap>& maps = this->weights;
  forEachRow(slotImages, layers, m_numThreads, [&](Candidates& candidates, Eigen::Index row) {
    for (Eigen::Index col = 0; col < slotImages[0].cols(); ++col) {
      candidates.collect(slotImages, maps, row, col);
      const Eigen::Index n = candidates.count;
      // Without a candidate the output pixel keeps the value it had.
      if (n == 0) continue;
      // Two samples cannot show which one is the outlier. The first in slot order is taken alone,
      // not their mean: if slot 0 has no weight, slot 1's samples are stored.
      if (n <= 2) {
        for (Eigen::Index b = 0; b < layers; ++b) {
          output.layers[std::size_t(b)].data(row, col) = stored<T>(candidates.values(b, 0));
        }
        continue;
      }
      // Outliers lose their weight, unless no candidate passes: then all stay.
      if (candidates.test() > 0) {
        // A rejected candidate drops out of every layer together, so the layers of a pixel always
        // mix the same images.
        candidates.weights.head(n) =
            candidates.mask.head(n).select(candidates.weights.head(n), 0.0f);
      }
      // Summed after the rejection, so the remaining weights are rescaled. Weights 20000 and 10000
      // on samples 100 and 130 give 3300000 / 30000 = 110. The total is above 0, as collect admits
      // no zero weight and at least one candidate remains.
      const float total = candidates.weights.head(n).sum();
      for (Eigen::Index b = 0; b < layers; ++b) {
        const float sum =
            (candidates.values.row(b).head(n).array() * candidates.weights.head(n).transpose())
                .sum();
        output.layers[std::size_t(b)].data(row, col) = stored<T>(sum / total);
      }
    }
  });
}

template <typename T>
void DebugBlenderNadirsRobust<T>::blend(const std::vector<image::Image<T>>& slotImages,
                                        image::Image<T>& output) {
  if (slotImages.empty() || output.layers.empty()) return;
  // At most two layers are read and tested, so for images with more layers the counts can differ
  // from those behind the real blend.
  const Eigen::Index layers =
      testedLayers(std::min<std::size_t>(2, slotImages[0].layers.size()), output.layers.size());
  const std::vector<WeightMap>& maps = this->weights;
  forEachRow(slotImages, layers, this->m_numThreads, [&](Candidates& candidates, Eigen::Index row) {
    for (Eigen::Index col = 0; col < slotImages[0].cols(); ++col) {
      candidates.collect(slotImages, maps, row, col);
      const Eigen::Index n = candidates.count;
      if (n == 0) continue;
      output.layers[0].data(row, col) = static_cast<T>(n);
      if (output.layers.size() > 1) {
        // Up to two candidates count as one, matching the single one that blend uses. A 0 means
        // that none passed, the case in which blend keeps them all.
        output.layers[1].data(row, col) = static_cast<T>(n <= 2 ? 1 : candidates.test());
      }
    }
  });
}

// makeBlender creates the robust blender from another source file and relies on these
// instantiations to link.
#define QUARN_STITCHING_ROBUST_BLENDERS(T) \
  template class BlenderNadirsRobust<T>;   \
  template class DebugBlenderNadirsRobust<T>;
QUARN_STITCHING_ROBUST_BLENDERS(unsigned char)
QUARN_STITCHING_ROBUST_BLENDERS(unsigned short)
QUARN_STITCHING_ROBUST_BLENDERS(float)
QUARN_STITCHING_ROBUST_BLENDERS(int)
#undef QUARN_STITCHING_ROBUST_BLENDERS

}  // namespace quarn::stitching
