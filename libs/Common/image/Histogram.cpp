/*
 * Bins the non-NaN samples of a float layer and derives display ranges and lookup tables from the
 * counts. Counts become fractions, then running sums, and the running sums are searched for tail
 * cuts and equalisation levels. Range and buckets travel together: the steps that derive one
 * histogram from another copy min and max unchanged, so bucket width is (max - min) / bucket count
 * at each stage. Inputs are read only, and nothing is kept between calls.
 */
#include "Common/image/Histogram.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

namespace quarn::image {

namespace {

// Fractions of the total count; NaN everywhere when the total is 0.
Histogram<float> normalised(const Histogram<unsigned long>& histogram) {
  // Summed as integers so that the total is exact before its single rounding to float.
  unsigned long total = 0;
  for (unsigned long count : histogram.buckets) total += count;
  const auto totalF = static_cast<float>(total);
  Histogram<float> result;
  result.min = histogram.min;
  result.max = histogram.max;
  result.buckets.reserve(histogram.buckets.size());
  for (unsigned long count : histogram.buckets) {
    result.buckets.push_back(static_cast<float>(count) / totalF);
  }
  return result;
}

// Index of the first bucket greater than the threshold. A NaN bucket is never greater.
std::size_t firstAbove(const std::vector<float>& buckets, float threshold) {
  // The binary search needs ascending buckets, which running sums of non-negative fractions are.
  // Equal is not greater: in {0.2, 0.5, 1} a threshold of 0.5 gives index 2. When no bucket is
  // greater the result is the bucket count, one past the last index.
  return static_cast<std::size_t>(std::upper_bound(buckets.begin(), buckets.end(), threshold) -
                                  buckets.begin());
}

}  // namespace

// Works in two passes: the first finds the range of the valid samples, the second places each of
// them in a bucket of that range.
Histogram<unsigned long> computeHistogram(const Image<float>& image, unsigned long layer,
                                          unsigned long bucketCount) {
  Histogram<unsigned long> histogram;
  if (layer >= image.layers.size()) return histogram;
  const Layer<float>::data_t& data = image.layers[layer].data;
  const Mask valid = !data.isNaN();

  // Eigen's reductions are undefined on an empty plane.
  const float minimum = data.size() > 0 ? valid.select(data, FLT_MAX).minCoeff() : FLT_MAX;
  // NaN samples are replaced by the opposite extreme, so they cannot displace a finite sample.
  const float maximum = data.size() > 0 ? valid.select(data, -FLT_MAX).maxCoeff() : -FLT_MAX;
  histogram.min = minimum;
  histogram.max = maximum;
  histogram.buckets.assign(bucketCount, 0);
  // Leaves after the range is set but before bucketCount - 1 could wrap around.
  if (bucketCount == 0) return histogram;

  const auto bucketsF = static_cast<float>(bucketCount);
  const float range = maximum - minimum;
  const float* values = data.data();
  const bool* keep = valid.data();
  for (Eigen::Index i = 0; i < data.size(); ++i) {
    if (!keep[i]) continue;
    // With minimum 0, maximum 10 and 5 buckets, 2.5 gives q = 1.25 and bucket 1, while 10 gives q
    // = 5 and takes the last bucket, 4.
    const float q = (values[i] - minimum) / range * bucketsF;
    // A NaN q (equal values, infinities) goes to the last bucket, as does the maximum itself.
    const unsigned long last = bucketCount - 1;
    // The comparison comes before the cast because converting NaN to an integer is undefined. The
    // inner min matters for huge bucket counts, where bucketsF may round up and let q reach past
    // the last index.
    ++histogram.buckets[q < bucketsF ? std::min(static_cast<unsigned long>(q), last) : last];
  }
  return histogram;
}

Histogram<float> computeCumulativeHistogram(const Histogram<float>& normalisedHistogram) {
  Histogram<float> result;
  result.min = normalisedHistogram.min;
  result.max = normalisedHistogram.max;
  const std::vector<float>& in = normalisedHistogram.buckets;
  if (in.empty()) return result;
  result.buckets.resize(in.size());
  result.buckets[0] = in[0];
  for (std::size_t i = 1; i < in.size(); ++i) {
    float sum = result.buckets[i - 1] + in[i];
    // Rounding can push a sum slightly over 1. Both comparisons are false for NaN, which therefore
    // passes through.
    sum = sum > 1.0f ? 1.0f : sum;
    sum = sum < 0.0f ? 0.0f : sum;
    result.buckets[i] = sum;
  }
  // Hides the rounding drift of the sums, so a search for any threshold below 1 finds a bucket.
  result.buckets.back() = 1.0f;
  return result;
}

Histogram<float> computeEqualization(const Histogram<float>& cumulative, unsigned long levels) {
  Histogram<float> result;
  result.min = cumulative.min;
  result.max = cumulative.max;
  if (levels == 0) return result;
  // Three units in the last place above 1, so that a level that lands exactly on a cumulative
  // value (i / levels == bucket) moves past it despite rounding in the sums.
  constexpr float kNudge = 1.0f + 3.0f * FLT_EPSILON;
  const auto levelsF = static_cast<float>(levels);
  // An empty cumulative table makes each level 0 / 0, which is NaN.
  const auto m = static_cast<float>(cumulative.buckets.size());
  result.buckets.resize(levels);
  for (unsigned long i = 0; i < levels; ++i) {
    // For cumulative {0.25, 0.5, 0.75, 1} and 4 levels, level 1 passes one bucket and gives 1 / 4.
    // Had the first sum come out as 0.25000003, the nudged t of about 0.25000009 would still pass
    // it.
    const float t = static_cast<float>(i) / levelsF * kNudge;
    result.buckets[i] = static_cast<float>(firstAbove(cumulative.buckets, t)) / m;
  }
  return result;
}

MinMaxValue minMaxWithTailRemoval(const Histogram<unsigned long>& histogram,
                                  const TailPercentiles& tails) {
  if (histogram.buckets.empty()) {
    return {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
  }
  const Histogram<float> cumulative = computeCumulativeHistogram(normalised(histogram));
  const std::size_t lowIndex = firstAbove(cumulative.buckets, tails.lower);
  const std::size_t highIndex = firstAbove(cumulative.buckets, tails.upper);
  const auto n = static_cast<double>(histogram.buckets.size());
  // Counts 1, 4, 4, 1 over 0..8 give width 2 and sums 0.1, 0.5, 0.9, 1. Tails 0.2 and 0.8 then
  // find buckets 1 and 2, so the range is 2..4. The upper end is measured back from max, so an
  // index of n gives max without rounding.
  const double width = (histogram.max - histogram.min) / n;
  return {histogram.min + static_cast<double>(lowIndex) * width,
          histogram.max - (n - static_cast<double>(highIndex)) * width};
}

std::pair<Histogram<float>, Histogram<float>> recomputeHistogram(
    const Histogram<unsigned long>& histogram, MinMaxValue window, Equalize equalize,
    unsigned long bucketCount) {
  const std::size_t n = histogram.buckets.size();
  // Also rejects a layer holding a single value, whose range is 0, and so keeps the width below
  // from being 0.
  if (n == 0 || static_cast<double>(n) * std::numeric_limits<double>::epsilon() >
                    histogram.max - histogram.min) {
    return {};
  }
  Histogram<unsigned long> work = histogram;
  // A window wholly outside the range collapses onto the nearer end.
  const double lo = std::max(histogram.min, std::min(histogram.max, window.min));
  const double hi = std::max(histogram.min, std::min(histogram.max, window.max));
  // Flat counts make the lookup linear over the window.
  if (!equalize.value()) std::fill(work.buckets.begin(), work.buckets.end(), 1ul);

  const double width = (histogram.max - histogram.min) / static_cast<double>(n);
  // Window edges snap to the nearest bucket edge. Ten buckets over 0..10 with window 2..7 lose 2
  // at the bottom and 3 at the top, which leaves buckets 2 to 6.
  const long long lowBuckets = std::llround((lo - histogram.min) / width);
  const long long highBuckets = std::llround((histogram.max - hi) / width);
  const auto nSigned = static_cast<long long>(n);
  if (lowBuckets > 0) {
    std::fill_n(work.buckets.begin(), std::min(nSigned, lowBuckets), 0ul);
  }
  if (highBuckets > 0) {
    std::fill_n(work.buckets.rbegin(), std::min(nSigned, highBuckets), 0ul);
  }
  // A window narrower than one bucket still shows something.
  if (lowBuckets + highBuckets >= nSigned && lowBuckets >= 0 && lowBuckets <= nSigned) {
    // Here the two fills have emptied all buckets, and a total of 0 would turn the fractions into
    // NaN.
    work.buckets[static_cast<std::size_t>(std::max(lowBuckets, 1ll) - 1)] = 1;
  }

  Histogram<float> normalisedResult = normalised(reduceHistogramBins(work, bucketCount));
  Histogram<float> cumulative = computeCumulativeHistogram(normalisedResult);
  return {std::move(cumulative), std::move(normalisedResult)};
}

float getEqualizedBinValue(const std::vector<float>& table, float x) {
  if (std::isnan(x)) return x;
  if (table.empty()) return std::numeric_limits<float>::quiet_NaN();
  x = x > 1.0f ? 1.0f : x;
  x = x < 0.0f ? 0.0f : x;
  const std::size_t m = table.size();
  // For table {0, 0.3, 0.6, 1}, x = 0.5 reads entry 2, and 0.6 * 3 = 1.8 floors to 1, giving 1/3.
  // The cap is for x = 1, which would index one past the end.
  const auto index = std::min(static_cast<std::size_t>(x * static_cast<float>(m)), m - 1);
  const auto steps = static_cast<float>(m - 1);
  return std::floor(table[index] * steps) / steps;
}

Histogram<unsigned long> reduceHistogramBins(const Histogram<unsigned long>& histogram,
                                             unsigned long bucketCount) {
  const std::size_t n = histogram.buckets.size();
  if (n <= bucketCount) return histogram;
  Histogram<unsigned long> result;
  result.min = histogram.min;
  result.max = histogram.max;
  if (bucketCount == 0) return result;
  result.buckets.assign(bucketCount, 0);
  const float ratio = static_cast<float>(n) / static_cast<float>(bucketCount);
  std::size_t j = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The ratio is above 1 here, so one step of j per input bucket is enough. Five buckets into
    // two have ratio 2.5 and split as 3 and 2; the first test keeps j on the last bucket, so no
    // count is lost.
    if (j + 1 < bucketCount && static_cast<float>(i) >= static_cast<float>(j + 1) * ratio) {
      ++j;
    }
    result.buckets[j] += histogram.buckets[i];
  }
  return result;
}

// Same sense as the mask in computeHistogram: true marks a sample to keep.
Mask makeNanMask(const Image<float>& image) {
  if (image.layers.empty()) return Mask();
  return !image.layers[0].data.isNaN();
}

}  // namespace quarn::image
