/*
 * Mixes the images stacked in slots into one output image with 16-bit weight maps, one map per
 * slot. Work runs in two phases: computeWeights sets the weights of one pixel from distances,
 * nadir cosines or border values, and blend then reads the whole maps, so the weights must be
 * complete before blend runs. The linear and window blenders mix exactly two slots through
 * blendTwoSlots, while the nadir blender sums over as many slots as it was built for. makeBlender
 * picks the class from the parameters; BlenderNone needs no weights and passes slot 0 on.
 */
#include "Meridane/stitching/include/stitching/Blender.h"

#include "Meridane/stitching/include/stitching/BlenderNadirsRobust.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <type_traits>

namespace quarn::stitching {

namespace {

// The weight of a slot that makes up a pixel alone, and the largest value a 16-bit map can hold.
constexpr double kFullWeight = 65535.0;

// A weight from a fraction of 65535, rounded to the nearest; fractions outside [0, 65535] and
// those that are not a number (a window of width 0) cannot leave 16 bits.
std::uint16_t toWeight(double value) {
  // Written as a negation because NaN fails every comparison: `value <= 0.0` would let it through
  // to the cast, which is undefined for NaN.
  if (!(value > 0.0)) return 0;
  if (value >= kFullWeight) return 65535;
  return static_cast<std::uint16_t>(std::round(value));
}

// Slot 0 starts with the full weight and the others with none, so a pixel that computeWeights
// leaves alone from the start comes out as slot 0's sample.
std::vector<WeightMap> initialMaps(std::size_t count, std::size_t rows, std::size_t cols) {
  std::vector<WeightMap> maps;
  const auto r = static_cast<Eigen::Index>(rows);
  const auto c = static_cast<Eigen::Index>(cols);
  for (std::size_t k = 0; k < count; ++k) {
    maps.push_back(WeightMap::Constant(r, c, k == 0 ? std::uint16_t{65535} : std::uint16_t{0}));
  }
  return maps;
}

// A blended value in T: rounded half away from zero (0.49999997 is the largest float below
// one half) and held within T's range, so that two weights rounded up to 65536 together cannot
// wrap the largest sample; floats as they are.
template <typename T>
struct Pixel {
  static constexpr float kLowest = static_cast<float>(std::numeric_limits<T>::lowest());
  // The largest float not above T's maximum: 2^31 itself would overflow an int.
  static constexpr float kHighest =
      std::is_same_v<T, int> ? 2147483520.0f : static_cast<float>(std::numeric_limits<T>::max());
  static T from(float value) {
    // Blends of unsigned samples are never negative: their half is always added.
    const float rounded =
        std::is_unsigned_v<T> ? value + 0.49999997f : value + std::copysign(0.49999997f, value);
    // The clamp comes before the cast, since casting a float outside T's range is undefined. For
    // 16-bit samples of 65535 with weights 32768 + 32768, the blend is about 65536 and is held at
    // 65535.
    return static_cast<T>(std::min(kHighest, std::max(kLowest, rounded)));
  }
};

template <>
struct Pixel<float> {
  // No rounding and no clamp, so NaN, the mark of a missing sample, passes through unchanged.
  static float from(float value) { return value; }
};

// A target that already has the right shape keeps its buffer and its values, which matters when
// the output is itself one of the slot images.
template <typename T>
void resizeLike(typename image::Layer<T>::data_t& target,
                const typename image::Layer<T>::data_t& source) {
  if (target.rows() != source.rows() || target.cols() != source.cols()) {
    target.resize(source.rows(), source.cols());
  }
}

// Pixels blended at a time: the block's weights, converted to float once, stay in the first
// level cache while every layer is blended with them.
constexpr Eigen::Index kBlendBlock = 1024;

// Samples 100 and 200 with weights 16384 and 49151 give 11468600 / 65535 = 174.9996, stored as 175
// in an integer type. Each output pixel depends only on the inputs at its own index, so `o` may be
// the same buffer as `s0` or `s1`.
template <typename T>
inline void blendRunPortable(const T* s0, const T* s1, const float* f0, const float* f1, T* o,
                             Eigen::Index n) {
  for (Eigen::Index i = 0; i < n; ++i) {
    o[i] = Pixel<T>::from((static_cast<float>(s0[i]) * f0[i] + static_cast<float>(s1[i]) * f1[i]) /
                          65535.0f);
  }
}

// The same loop in 32-byte vectors; without fused multiply-adds, so bit for bit the same.
template <typename T>
__attribute__((target("avx2"), flatten)) void blendRunAvx2(const T* s0, const T* s1,
                                                           const float* f0, const float* f1, T* o,
                                                           Eigen::Index n) {
  // `flatten` inlines the portable loop into this function, where it is compiled with AVX2
  // instructions; as an ordinary call it would run the baseline code.
  blendRunPortable(s0, s1, f0, f1, o, n);
}

template <typename T>
void blendRun(const T* s0, const T* s1, const float* f0, const float* f1, T* o, Eigen::Index n) {
  // The processor is asked once per pixel type; later calls only read the stored answer. AVX2 code
  // must not run without this check, as it would stop on an illegal instruction.
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) {
    blendRunAvx2(s0, s1, f0, f1, o, n);
  } else {
    blendRunPortable(s0, s1, f0, f1, o, n);
  }
}

// out = (s0 w0 + s1 w1) / 65535 in single precision, layer by layer. With `skipMissing` a NaN
// sample hands the whole pixel to the other slot (float pixels only).
template <typename T>
void blendTwoSlots(const std::vector<image::Image<T>>& slots, const std::vector<WeightMap>& maps,
                   image::Image<T>& output, bool skipMissing) {
  // The output's layer count decides how many layers are blended, so both slots need at least that
  // many.
  for (std::size_t b = 0; b < output.layers.size(); ++b) {
    resizeLike<T>(output.layers[b].data, slots[1].layers[b].data);
  }
  // Maps and layers are walked by one linear index, which pairs weight and sample correctly only
  // if they share shape and storage order.
  const std::uint16_t* w0 = maps[0].data();
  const std::uint16_t* w1 = maps[1].data();
  const Eigen::Index pixels = maps[0].size();
  float f0[kBlendBlock];
  float f1[kBlendBlock];
  for (Eigen::Index start = 0; start < pixels; start += kBlendBlock) {
    // The last block takes what is left: 2500 pixels are blended as 1024, 1024 and 452.
    const Eigen::Index count = std::min(kBlendBlock, pixels - start);
    for (Eigen::Index i = 0; i < count; ++i) {
      f0[i] = static_cast<float>(w0[start + i]);
      f1[i] = static_cast<float>(w1[start + i]);
    }
    for (std::size_t b = 0; b < output.layers.size(); ++b) {
      auto& out = output.layers[b].data;
      // Held to the layer's own size as well, so maps larger than the layer do not lead to writes
      // past its end.
      const Eigen::Index n = std::min(count, out.size() - start);
      const T* s0 = slots[0].layers[b].data.data() + start;
      const T* s1 = slots[1].layers[b].data.data() + start;
      T* o = out.data() + start;
      if constexpr (std::is_same_v<T, float>) {
        if (skipMissing) {
          for (Eigen::Index i = 0; i < n; ++i) {
            const float mixed = (s0[i] * f0[i] + s1[i] * f1[i]) / 65535.0f;
            // A zero weight would not hide a missing sample, because NaN times 0 is still NaN. The
            // remaining sample is taken whole, whatever its weight: 0.3 with weight 10000 beside a
            // NaN stays 0.3. If both are NaN the result is NaN. The choice is made for each layer
            // separately.
            o[i] = std::isnan(s1[i]) ? s0[i] : std::isnan(s0[i]) ? s1[i] : mixed;
          }
          continue;
        }
      }
      blendRun(s0, s1, f0, f1, o, n);
    }
  }
}

// The weights of the linear blend: each camera takes the other's share of the summed distance.
void linearWeights(std::vector<WeightMap>& maps, Eigen::Index row, Eigen::Index col, double s0,
                   double s1) {
  // The caller must rule out a sum of 0. With s0 = 1 and s1 = 3 the nearer slot 0 gets 3/4, or
  // 49151, and slot 1 gets 16384. Equal distances give 32768 twice, one more than the full weight,
  // which Pixel's clamp absorbs.
  const double sum = s0 + s1;
  maps[0](row, col) = toWeight(s1 * kFullWeight / sum);
  maps[1](row, col) = toWeight(s0 * kFullWeight / sum);
}

}  // namespace

template <typename T>
void BlenderNone<T>::blend(const std::vector<image::Image<T>>& slotImages,
                           image::Image<T>& output) {
  // The output may be slot 0 itself; it then already holds the result and the copy is skipped.
  if (&slotImages[0] != &output) output = slotImages[0];
}

template <typename T>
BlenderLinear<T>::BlenderLinear(std::size_t rows, std::size_t cols) {
  this->weights = initialMaps(2, rows, cols);
}

template <typename T>
void BlenderLinear<T>::computeWeights(std::size_t row, std::size_t col,
                                      const std::vector<double>& distances,
                                      const std::vector<double>&, const std::vector<double>&) {
  // With a single distance there is nothing to share, and the pixel keeps the weights it has.
  if (distances.size() < 2) return;
  // The distances are taken as squared lengths; the weights are shares of the lengths themselves.
  const double s0 = std::sqrt(distances[0]);
  const double s1 = std::sqrt(distances[1]);
  // Two zero distances would divide 0 by 0. The negated test also stops NaN, and the pixel's
  // weights stay as they are.
  if (!(s0 + s1 > 0.0)) return;
  linearWeights(this->weights, static_cast<Eigen::Index>(row), static_cast<Eigen::Index>(col), s0,
                s1);
}

template <typename T>
void BlenderLinear<T>::blend(const std::vector<image::Image<T>>& slotImages,
                             image::Image<T>& output) {
  // a slot that one image alone fills holds NaN in the other: that slot weighs nothing
  blendTwoSlots(slotImages, this->weights, output, true);
}

// `gsd` converts window amounts and border values given in pixels to projected units. Only a ratio
// is clamped here; the other units depend on the distances and are capped for each pixel in
// computeWeights.
template <typename T>
BlenderWindow<T>::BlenderWindow(std::size_t rows, std::size_t cols, WindowType windowType,
                                double gsd, double windowAmount)
    : m_gsd(gsd),
      m_windowAmount(windowType == WindowType::RATIO ? std::clamp(windowAmount, 0.0, 1.0)
                                                     : windowAmount),
      m_windowType(windowType) {
  this->weights = initialMaps(2, rows, cols);
}

// Blends only inside a band around the seam where both distances are equal; outside it the nearer
// slot takes the whole pixel. Being close to slot 0's border overrides this rule. All lengths here
// are in projected units.
template <typename T>
void BlenderWindow<T>::computeWeights(std::size_t row, std::size_t col,
                                      const std::vector<double>& distances,
                                      const std::vector<double>&,
                                      const std::vector<double>& borderValues) {
  if (distances.size() < 2) return;
  const double s0 = std::sqrt(distances[0]);
  const double s1 = std::sqrt(distances[1]);
  const double sum = s0 + s1;
  if (!(sum > 0.0)) return;
  // The window as a fraction of the summed distance, so that the three units can share one cap
  // below.
  double relative = 0.0;
  switch (m_windowType) {
    case WindowType::METER:
      relative = m_windowAmount / sum;
      break;
    case WindowType::PIXEL:
      relative = m_windowAmount * m_gsd / sum;
      break;
    case WindowType::RATIO:
      relative = m_windowAmount;
      break;
  }
  // Back to a length, at most the whole sum. At that cap `half` is 0 and the weights equal those
  // of the linear blend; a wider window would leave slot 1 some weight even where slot 0's
  // distance is 0.
  const double width = std::min(1.0, relative) * sum;
  // Without a border value the border counts as infinitely far, so the fade below never applies.
  const double border = borderValues.empty() ? DBL_MAX : borderValues[0] * m_gsd;
  const auto r = static_cast<Eigen::Index>(row);
  const auto c = static_cast<Eigen::Index>(col);
  std::vector<WeightMap>& maps = this->weights;
  if (!(width > 0.0)) {
    // No window: a hard seam where the distances are equal, the first image losing its border
    // pixels.
    if (border <= 0.0) {
      maps[0](r, c) = 0;
      maps[1](r, c) = 65535;
    } else {
      // Passing 0 for the nearer slot and 1 for the other gives the nearer one the full weight. At
      // equal distances both arguments are 1 and the two slots share the pixel evenly.
      linearWeights(maps, r, c, s0 < s1 ? 0.0 : 1.0, s1 < s0 ? 0.0 : 1.0);
    }
    return;
  }
  if (width >= border) {
    // Within a window width of the first image's border, it fades out towards it.
    const double t = border / width;
    // With border 1 and width 4, slot 0 keeps a quarter (16384) and slot 1 takes 49151. A negative
    // border gives a negative `t`, which toWeight turns into 0 and 65535.
    maps[0](r, c) = toWeight(t * kFullWeight);
    maps[1](r, c) = toWeight((1.0 - t) * kFullWeight);
    return;
  }
  // The distance from a camera at which the band begins. `half` cannot exceed both s0 and s1,
  // since twice `half` is the sum less a positive width, so the order of the next two tests does
  // not matter.
  const double half = (sum - width) / 2.0;
  if (half > s1) {
    maps[0](r, c) = 0;
    maps[1](r, c) = 65535;
  } else if (half > s0) {
    maps[0](r, c) = 65535;
    maps[1](r, c) = 0;
  } else {
    // For s0 = 4, s1 = 6 and width 4, `half` is 3: slot 0 gets (6 - 3) / 4, or 49151, and slot 1
    // gets (4 - 3) / 4, or 16384.
    maps[0](r, c) = toWeight((s1 - half) * kFullWeight / width);
    maps[1](r, c) = toWeight((s0 - half) * kFullWeight / width);
  }
}

// Window weights count only where both samples are numbers; for integer pixels the missing-sample
// flag has no effect.
template <typename T>
void BlenderWindow<T>::blend(const std::vector<image::Image<T>>& slotImages,
                             image::Image<T>& output) {
  blendTwoSlots(slotImages, this->weights, output, true);
}

template <typename T>
BlenderNadirs<T>::BlenderNadirs(std::size_t rows, std::size_t cols, std::size_t numImages)
    : m_numImages(numImages) {
  this->weights = initialMaps(numImages, rows, cols);
}

template <typename T>
void BlenderNadirs<T>::computeWeights(std::size_t row, std::size_t col, const std::vector<double>&,
                                      const std::vector<double>& nadirCosines,
                                      const std::vector<double>& borderValues) {
  // Maps from `n` on are not written and keep the value they held.
  const std::size_t n = std::min({nadirCosines.size(), borderValues.size(), this->weights.size()});
  double sum = 0.0;
  for (std::size_t i = 0; i < n; ++i) sum += nadirCosines[i] * nadirCosines[i] * borderValues[i];
  if (n == 0 || !(sum > 0.0)) return;
  const auto r = static_cast<Eigen::Index>(row);
  const auto c = static_cast<Eigen::Index>(col);
  for (std::size_t i = 0; i < n; ++i) {
    // Truncated, so that the weights never sum to more than 65535.
    const double share = nadirCosines[i] * nadirCosines[i] * borderValues[i] * kFullWeight / sum;
    // The floor must come before toWeight, which rounds: two equal shares of 32767.5 become 32767
    // each instead of 32768, which would total 65536.
    this->weights[i](r, c) = toWeight(std::floor(share));
  }
}

template <typename T>
void BlenderNadirs<T>::blend(const std::vector<image::Image<T>>& slotImages,
                             image::Image<T>& output) {
  if (output.layers.empty()) return;
  // Slots beyond the configured number have no weight map and are ignored.
  const std::size_t slots = std::min(m_numImages, slotImages.size());
  Eigen::ArrayXf sum(output.layers[0].data.size());
  Eigen::ArrayXf weightSum;  // float pixels: the weights of the slots whose sample is a number
  for (std::size_t b = 0; b < output.layers.size(); ++b) {
    sum.setZero();
    // Also gives the array its size; for integer pixels it stays empty and unused.
    if constexpr (std::is_same_v<T, float>) weightSum.setZero(sum.size());
    const Eigen::Index n = sum.size();
    float* a = sum.data();
    for (std::size_t k = 0; k < slots; ++k) {
      const T* s = slotImages[k].layers[b].data.data();
      const std::uint16_t* w = this->weights[k].data();
      if constexpr (std::is_same_v<T, float>) {
        float* u = weightSum.data();
        for (Eigen::Index i = 0; i < n; ++i) {
          const bool valid = !std::isnan(s[i]);
          // A missing sample adds neither value nor weight, so it cannot turn the sum into NaN.
          a[i] += valid ? s[i] * static_cast<float>(w[i]) : 0.0f;
          u[i] += valid ? static_cast<float>(w[i]) : 0.0f;
        }
      } else {
        for (Eigen::Index i = 0; i < n; ++i) {
          a[i] += static_cast<float>(s[i]) * static_cast<float>(w[i]);
        }
      }
    }
    // Written only after every slot of this layer has been summed, so an output of matching size
    // may be one of the slot images.
    auto& out = output.layers[b].data;
    if (out.size() != n) out.resize(output.layers[0].data.rows(), output.layers[0].data.cols());
    T* o = out.data();
    if constexpr (std::is_same_v<T, float>) {
      const float* u = weightSum.data();
      for (Eigen::Index i = 0; i < n; ++i) {
        // Dividing by the weights actually used makes up for missing samples and for truncation:
        // 0.2 and 0.4 with weight 20000 each, beside a NaN, give 0.3. With no usable weight the
        // pixel is marked missing.
        o[i] = u[i] > 0.0f ? a[i] / u[i] : std::numeric_limits<float>::quiet_NaN();
      }
    } else {
      // Integer pixels have no missing mark, so the divisor is fixed; weights lost to truncation
      // lower the result very slightly.
      for (Eigen::Index i = 0; i < n; ++i) o[i] = Pixel<T>::from(a[i] / 65535.0f);
    }
  }
}

// Only the window blender uses `gsd`, and only the robust one uses `numThreads`.
template <typename T>
std::unique_ptr<Blender<T>> makeBlender(const BlenderParameters& parameters, std::size_t rows,
                                        std::size_t cols, std::size_t numThreads, double gsd) {
  switch (parameters.blenderType) {
    case BlenderType::NONE:
      return std::make_unique<BlenderNone<T>>();
    case BlenderType::LINEAR:
      return std::make_unique<BlenderLinear<T>>(rows, cols);
    case BlenderType::WINDOW:
      return std::make_unique<BlenderWindow<T>>(rows, cols, parameters.windowType, gsd,
                                                parameters.windowAmount);
    case BlenderType::NADIRS:
      return std::make_unique<BlenderNadirs<T>>(rows, cols, parameters.numImages);
    case BlenderType::NADIRS_ROBUST:
      return std::make_unique<BlenderNadirsRobust<T>>(rows, cols, parameters.numImages, numThreads);
  }
  // Reached only by a value outside the enumeration, so the caller gets null for it.
  return nullptr;
}

// The template bodies live in this source file, so other sources can link only against the pixel
// types instantiated here.
#define QUARN_STITCHING_BLENDERS(T)                                                          \
  template class BlenderNone<T>;                                                             \
  template class BlenderLinear<T>;                                                           \
  template class BlenderWindow<T>;                                                           \
  template class BlenderNadirs<T>;                                                           \
  template std::unique_ptr<Blender<T>> makeBlender<T>(const BlenderParameters&, std::size_t, \
                                                      std::size_t, std::size_t, double);
QUARN_STITCHING_BLENDERS(unsigned char)
QUARN_STITCHING_BLENDERS(unsigned short)
QUARN_STITCHING_BLENDERS(float)
QUARN_STITCHING_BLENDERS(int)
#undef QUARN_STITCHING_BLENDERS

}  // namespace quarn::stitching
