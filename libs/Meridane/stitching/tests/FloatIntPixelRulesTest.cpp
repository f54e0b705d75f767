// The pixel rules of float and int compositions: validity, colour balance, kernel sampling,
// pan sharpening and the empty slot of a two-image blend.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Image.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/PanSharpener.h"
#include "Meridane/stitching/src/PanSharpener.h"
#include "Meridane/stitching/src/compositionPixelTraits.h"
#include "Meridane/stitching/src/resultsIO.h"
#include "Meridane/stitching/src/tileSampling.h"

namespace {

using quarn::image::Band;
using quarn::image::BandType;
using quarn::image::Image;
using quarn::log::LogLevel;
using quarn::stitching::CompositionPixelTraits;
using quarn::stitching::PanSharpener;

// NaN compares unequal to itself, so results that should be NaN are checked with isnan and not
// with EXPECT_EQ.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One row with a pixel per given alpha: layer 0 is filled with ones, and layer 1 is marked as the
// alpha band that the validity mask is read from.
template <typename T>
Image<T> alphaTile(const std::vector<T>& alphas) {
  Image<T> tile;
  tile.allocate(2, 1, static_cast<long>(alphas.size()), true, T(1));
  tile.layers[1].band.type = BandType::ALPHA;
  for (std::size_t i = 0; i < alphas.size(); ++i) tile.layers[1].data(long(i)) = alphas[i];
  return tile;
}

TEST(FloatIntPixelRules, alphaAboveHalfTheScaleIsValid) {
  // The threshold itself is invalid and the very next float above it is valid. NaN fails the
  // comparison and so is invalid too.
  const float half = 127.5f;
  const auto floatMask = quarn::stitching::getValidityMask(
      alphaTile<float>({half, std::nextafter(half, 300.0f), 255.0f, 0.0f, kNaN}));
  EXPECT_EQ(std::vector<bool>(floatMask.data(), floatMask.data() + floatMask.size()),
            (std::vector<bool>{false, true, true, false, false}));
  // For int, 2^30 is the last invalid alpha and 2^30 + 1 the first valid one. Floats near 2^30 are
  // 128 apart, so a comparison in single precision could not tell these two apart.
  const auto intMask = quarn::stitching::getValidityMask(
      alphaTile<int>({1073741824, 1073741825, std::numeric_limits<int>::max(), 0}));
  EXPECT_EQ(std::vector<bool>(intMask.data(), intMask.data() + intMask.size()),
            (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(CompositionPixelTraits<float>::kOpaqueAlpha, 255.0f);
  EXPECT_EQ(CompositionPixelTraits<int>::kOpaqueAlpha, 2147483647);
}

TEST(FloatIntPixelRules, balancedValues) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    float asFloat;
    int asInt;
  };
  // Negative values become 0 in both types. Float keeps the rest unrounded and unbounded, while
  // int rounds halves up (12.5 to 13, where rounding to even would give 12) and saturates at its
  // maximum, also for infinity.
  const Case cases[] = {
      {-12.3, 0.0f, 0},        {70000.5, 70000.5f, 70001},  {12.5, 12.5f, 13},
      {12.4999, 12.4999f, 12}, {3.0e9, 3.0e9f, 2147483647}, {inf, float(inf), 2147483647},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompositionPixelTraits<float>::storeBalanced(c.value), c.asFloat) << c.value;
    EXPECT_EQ(CompositionPixelTraits<int>::storeBalanced(c.value), c.asInt) << c.value;
  }
  // Float passes NaN on as its mark of no data; int has no such value and stores 0.
  EXPECT_TRUE(std::isnan(CompositionPixelTraits<float>::storeBalanced(std::nan(""))));
  EXPECT_EQ(CompositionPixelTraits<int>::storeBalanced(std::nan("")), 0);
}

// The kernel sample of a square source (1 x 1 or 3 x 3) around its centre pixel.
template <typename T>
T sampledCentre(const std::vector<T>& pixels) {
  // The input must hold 1 or 9 values; any size other than 1 is read as 3 x 3.
  const long side = pixels.size() == 1 ? 1 : 3;
  Image<T> source;
  source.allocate(1, side, side, true, T(0));
  for (long i = 0; i < side * side; ++i) source.layers[0].data(i) = pixels[std::size_t(i)];
  // Pixel centres lie at half coordinates: 0.5 is the middle of a single pixel, and 1.5 that of
  // the central pixel of three.
  const double centre = static_cast<double>(side) / 2.0;
  std::vector<Image<T>> slots(1);
  // The slot starts at the type's fill value, so a sample that finds no valid pixel can leave it
  // as it is.
  slots[0].allocate(1, 1, 1, true, CompositionPixelTraits<T>::kSlotFill);
  quarn::colorbalance::KernelScratch scratch;
  quarn::colorbalance::sampleKernelAverages<T>({&source}, {Eigen::Vector2d(centre, centre)}, {1.0f},
                                               scratch, {slots, 0, 0, 0});
  return slots[0].layers[0].data(0, 0);
}

TEST(FloatIntPixelRules, kernelSamples) {
  EXPECT_TRUE(std::isnan(CompositionPixelTraits<float>::kSlotFill));
  EXPECT_EQ(CompositionPixelTraits<int>::kSlotFill, 0);

  const std::vector<float> nanOnly(9, kNaN);
  EXPECT_TRUE(std::isnan(sampledCentre(nanOnly)));
  // First corner, centre and last corner of the 3 x 3 source: one valid pixel is enough at any of
  // these distances.
  for (long at : {0L, 4L, 8L}) {
    std::vector<float> one = nanOnly;
    one[std::size_t(at)] = 0.625f;  // the weights renormalise over it, wherever it lies
    EXPECT_FLOAT_EQ(sampledCentre(one), 0.625f) << at;
  }
  // under a single unit weight int values pass exactly, also beyond single precision's 2^24; an
  // opaque alpha stays opaque instead of overflowing
  EXPECT_EQ(sampledCentre(std::vector<int>{16777217}), 16777217);
  // 2^30 + 1 has no exact float, so this fails if the value passes through single precision on its
  // way.
  EXPECT_EQ(sampledCentre(std::vector<int>{(1 << 30) + 1}), (1 << 30) + 1);
  EXPECT_EQ(sampledCentre(std::vector<int>{std::numeric_limits<int>::max()}),
            std::numeric_limits<int>::max());
  EXPECT_EQ(sampledCentre(std::vector<int>{std::numeric_limits<int>::lowest()}),
            std::numeric_limits<int>::lowest());
  // Sampling keeps the sign, unlike storeBalanced, which turns negative values into 0.
  EXPECT_EQ(sampledCentre(std::vector<int>{-7}), -7);
  // Nine weights need not sum to exactly 1, so the result may fall up to 646 short of the maximum,
  // but an overflow to a negative value would fail.
  const int sampled = sampledCentre(std::vector<int>(9, std::numeric_limits<int>::max()));
  EXPECT_GT(sampled, 2147483000);  // a sum near 2^31 of many weights stays in range
}

Band bandOf(BandType type) {
  Band band;
  band.type = type;
  return band;
}

// A pixel of red, green, blue and pan, sharpened with fitted weights 0.5 / 0.5 / 0.
template <typename T>
std::vector<T> sharpened(PanSharpener& sharpener, const std::vector<T>& values) {
  // The values follow the order of the types below. Sharpening works in place, so the returned
  // vector holds the three new colours and then the pan value.
  Image<T> tile;
  const BandType types[] = {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::PANCHROMATIC};
  tile.allocate(4, 1, 1, true, T(0));
  for (std::size_t i = 0; i < 4; ++i) {
    tile.layers[i].band = bandOf(types[i]);
    tile.layers[i].data(0) = values[i];
  }
  quarn::stitching::panSharpenTile(sharpener, 0, tile);
  std::vector<T> out;
  for (const auto& layer : tile.layers) out.push_back(layer.data(0));
  return out;
}

// Has to run before sharpened. The colours respond along one axis each, so an exact match of the
// pan response would need a blue weight of -0.1; the fit yields 0 for it instead.
void fitWeights(PanSharpener& sharpener) {
  sharpener.calculateWeights({{bandOf(BandType::RED), Eigen::Vector3d(1, 0, 0)},
                              {bandOf(BandType::GREEN), Eigen::Vector3d(0, 1, 0)},
                              {bandOf(BandType::BLUE), Eigen::Vector3d(0, 0, 1)},
                              {bandOf(BandType::PANCHROMATIC), Eigen::Vector3d(0.5, 0.5, -0.1)}});
}

TEST(FloatIntPixelRules, panSharpenedFloatValuesAreKeptAsComputed) {
  PanSharpener sharpener(true, true, false);
  fitWeights(sharpener);
  // The numbers below depend on this exact zero: blue is then scaled by the ratio but adds nothing
  // to the intensity.
  ASSERT_EQ(sharpener.weights()[2], 0.0);
  // no intensity: the ratio is pan / 2^-23, and the weightless blue is not clamped
  EXPECT_EQ(sharpened<float>(sharpener, {0.0f, 0.0f, 0.5f, 0.25f}),
            (std::vector<float>{0.0f, 0.0f, 1048576.0f, 0.25f}));
  // Intensity 0.5 x 0.25 + 0.5 x 0.75 = 0.5 and pan 1 give a ratio of 2, which doubles each
  // colour, the negative blue included.
  EXPECT_EQ(sharpened<float>(sharpener, {0.25f, 0.75f, -0.5f, 1.0f}),
            (std::vector<float>{0.5f, 1.5f, -1.0f, 1.0f}));
  // A NaN in red reaches the others through the intensity, and one in pan through the ratio, so
  // all three colours are lost either way.
  for (const std::vector<float>& values :
       {std::vector<float>{kNaN, 0.5f, 0.5f, 0.5f}, std::vector<float>{0.5f, 0.5f, 0.5f, kNaN}}) {
    const std::vector<float> out = sharpened<float>(sharpener, values);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(std::isnan(out[i])) << i;
  }
}

// In the first tile the intensity is 0.5 x 3 + 0.5 x 17 = 10 and pan is 13, hence the ratio 1.3;
// green becomes 22.1 and is stored as 22.
TEST(FloatIntPixelRules, panSharpenedIntValuesAreTruncatedAndWarnedOnce) {
  PanSharpener sharpener(true, true, false);
  fitWeights(sharpener);
  // Created before the first int tile is sharpened, so that the single message is captured.
  const quarn::testing::LogCapture log(LogLevel::ERROR);
  // ratio 1.3: red 3 x 1.3 = 3.9 and blue -3 x 1.3 = -3.9 truncate toward zero
  EXPECT_EQ(sharpened<int>(sharpener, {3, 17, -3, 13}), (std::vector<int>{3, 22, -3, 13}));
  // no intensity: the ratio is pan / 2^-52, which saturates the weightless blue
  EXPECT_EQ(sharpened<int>(sharpener, {0, 0, 1, 200}), (std::vector<int>{0, 0, 2147483647, 200}));
  // The mirrored case saturates at the lowest int; red and green stay 0, as zero times a finite
  // ratio.
  EXPECT_EQ(sharpened<int>(sharpener, {0, 0, -1, 200}),
            (std::vector<int>{0, 0, std::numeric_limits<int>::lowest(), 200}));
  // Three tiles went through the same sharpener, yet the message may appear just once.
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "pan sharpening is used on higher resolution data than anticipated"),
            1u);
  EXPECT_EQ(CompositionPixelTraits<int>::storePanSharpened(3.9), 3);
  EXPECT_EQ(CompositionPixelTraits<int>::storePanSharpened(-3.9), -3);
  // The half above the maximum is cut off, which lands exactly on the largest int.
  EXPECT_EQ(CompositionPixelTraits<int>::storePanSharpened(2147483647.5), 2147483647);
}

TEST(FloatIntPixelRules, sampleImageValues) {
  // 2^24 + 1 has no exact float and rounds to the even neighbour 2^24, so large counts lose their
  // last digit.
  EXPECT_EQ(CompositionPixelTraits<float>::storeSampleCount(16777217), 16777216.0f);
  EXPECT_EQ(CompositionPixelTraits<float>::kSampleImageEmpty, -10000.0f);
  EXPECT_EQ(CompositionPixelTraits<int>::kSampleImageEmpty, -10000);
  // An unsigned byte cannot hold -10000, so its empty value is 0.
  EXPECT_EQ(CompositionPixelTraits<unsigned char>::kSampleImageEmpty, 0);
  EXPECT_EQ(CompositionPixelTraits<int>::storeSampleStatistic(-2.7), -2);
  // Statistics do not saturate as balanced values do: a value too large for int and NaN both give
  // the lowest int.
  EXPECT_EQ(CompositionPixelTraits<int>::storeSampleStatistic(3.0e9), -2147483648);
  EXPECT_EQ(CompositionPixelTraits<int>::storeSampleStatistic(std::nan("")), -2147483648);
  // Counts wrap modulo 2^32: 4294967298 is 2^32 + 2 and leaves 2.
  EXPECT_EQ(CompositionPixelTraits<int>::storeSampleCount(4294967298ULL), 2);
  EXPECT_EQ(CompositionPixelTraits<float>::storeSampleStatistic(0.1), 0.1f);
}

}  // namespace
