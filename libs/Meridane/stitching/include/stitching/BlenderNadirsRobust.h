#pragma once

// The nadir blender that drops, pixel by pixel, the candidates whose samples disagree with the
// majority (a median and median-absolute-deviation test over the layers, factor 3), so that
// objects that moved between the overlapping images vanish from the mosaic; and its debug
// variant, which writes how many candidates each pixel had and how many the test kept.

#include <cstddef>

#include "Meridane/stitching/include/stitching/Blender.h"

namespace quarn::stitching {

// Weights as BlenderNadirs. A candidate of a pixel counts when its weight there is not 0 and,
// for float pixels, none of its samples is NaN. A pixel without candidates keeps the output's
// value; with one or two, it takes the first one's samples; with three or more, the weighted
// mean of the inliers (of all of them when none is one), rounded half away from zero for
// integer pixels. The blend runs on `numThreads` workers (at least one) taking tile rows from
// one pool; the output must be allocated with the tile's size and is never resized.
template <typename T>
class BlenderNadirsRobust : public BlenderNadirs<T> {
 public:
  BlenderNadirsRobust(std::size_t rows, std::size_t cols, std::size_t numImages,
                      std::size_t numThreads);

  BlenderType getType() const override { return BlenderType::NADIRS_ROBUST; }
  // Only the slots that weigh anything are candidates.
  bool readsWeightlessSlots() const override { return false; }
  void blend(const std::vector<image::Image<T>>& slotImages, image::Image<T>& output) override;

 protected:
  std::size_t m_numThreads;
};

// Writes, where a pixel has candidates, their number into output layer 0 and the number the
// test keeps into layer 1 (1 for one or two candidates; possibly 0), testing the first two
// layers of the slot images. The output is the two-layer debug image.
template <typename T>
class DebugBlenderNadirsRobust : public BlenderNadirsRobust<T> {
 public:
  using BlenderNadirsRobust<T>::BlenderNadirsRobust;

  void blend(const std::vector<image::Image<T>>& slotImages, image::Image<T>& output) override;
};

#define QUARN_STITCHING_ROBUST_BLENDERS(T)      \
  extern template class BlenderNadirsRobust<T>; \
  extern template class DebugBlenderNadirsRobust<T>;
QUARN_STITCHING_ROBUST_BLENDERS(unsigned char)
QUARN_STITCHING_ROBUST_BLENDERS(unsigned short)
QUARN_STITCHING_ROBUST_BLENDERS(float)
QUARN_STITCHING_ROBUST_BLENDERS(int)
#undef QUARN_STITCHING_ROBUST_BLENDERS

}  // namespace quarn::stitching
