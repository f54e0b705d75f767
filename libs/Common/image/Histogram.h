#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "Common/image/Image.h"
#include "Common/image/Mask.h"
#include "Common/utils/TaggedBool.h"

// Histograms of float rasters and the display ranges and colour lookups derived from them.
// Pure functions: no state, safe on any thread.

namespace quarn::image {

// Buckets of equal width over [min, max); the last bucket also holds max. The default value,
// with an inverted extreme range and no buckets, is the empty histogram that the functions below
// return when they have nothing to return. Instantiated for counts (unsigned long) and for
// fractions or running sums of fractions (float).
template <typename T>
struct Histogram {
  double min = std::numeric_limits<double>::max();
  double max = -std::numeric_limits<double>::max();
  std::vector<T> buckets;
};

// A value range.
struct MinMaxValue {
  double min = 0.0;
  double max = 0.0;
};

// Cumulative fractions in [0, 1] below which (lower) and above which (upper) the tails of a
// distribution are cut.
struct TailPercentiles {
  float lower = 0.0f;
  float upper = 1.0f;
};

struct Equalize_tag {};
using Equalize = utils::tagged_bool_ns::TaggedBool<Equalize_tag>;

// Counts of the layer's valid (non-NaN; infinities are valid) values in `bucketCount` buckets
// over their own range, found in single precision. A layer without valid values gives the range
// (largest float, its negative) and empty buckets. A layer index out of range gives the empty
// histogram.
Histogram<unsigned long> computeHistogram(const Image<float>& image, unsigned long layer,
                                          unsigned long bucketCount);

// Running sums of the buckets of a normalised histogram, kept in [0, 1] (a NaN sum stays NaN),
// the last one exactly 1.
Histogram<float> computeCumulativeHistogram(const Histogram<float>& normalised);

// For each of `levels` output levels i, the fraction k / m of the cumulative buckets (m of them)
// that do not exceed i / levels: the lookup that equalises the distribution.
Histogram<float> computeEqualization(const Histogram<float>& cumulative, unsigned long levels);

// The display range left after cutting both tails: from the lower edge of the bucket where the
// cumulative fraction first passes tails.lower to the lower edge of the bucket where it first
// passes tails.upper (max itself when upper is 1). No buckets give (largest double, its
// negative).
MinMaxValue minMaxWithTailRemoval(const Histogram<unsigned long>& histogram,
                                  const TailPercentiles& tails);

// The colour lookup of a layer shown over `window`: the buckets outside the window are emptied
// (at least one bucket is kept), the rest are flat unless equalize is set, and the result is
// reduced to `bucketCount` buckets. Returns {cumulative, normalised}, both over the histogram's
// own range; a pair of empty histograms when that range is too small for its buckets.
std::pair<Histogram<float>, Histogram<float>> recomputeHistogram(
    const Histogram<unsigned long>& histogram, MinMaxValue window, Equalize equalize,
    unsigned long bucketCount);

// The value of a cumulative lookup table at x in [0, 1] (clamped), quantised down to one of
// table.size() - 1 steps. NaN for NaN x, a one-entry or an empty table.
float getEqualizedBinValue(const std::vector<float>& table, float x);

// The histogram with neighbouring buckets summed into at most `bucketCount` buckets (none for
// 0); a copy when it has no more than that.
Histogram<unsigned long> reduceHistogramBins(const Histogram<unsigned long>& histogram,
                                             unsigned long bucketCount);

// True where the first layer's value is not NaN; an empty mask for an image without layers.
Mask makeNanMask(const Image<float>& image);

}  // namespace quarn::image
