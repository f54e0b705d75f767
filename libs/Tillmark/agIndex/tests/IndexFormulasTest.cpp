/*
 * Checks the arithmetic of the built-in indices on tiny in-memory images, one row high, whose
 * results can be worked out by hand. rowImage builds such an image from band types and pixel
 * lists, and indexRow runs the calculation and returns the single result layer as a vector. The
 * cases cover zero denominators, clamping, the normalising maximum M, NaN and infinity, the alpha
 * threshold and the choice between two red bands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <typeinfo>
#include <vector>

#include "Common/image/Image.h"
#include "Tillmark/agIndex/agIndex.h"
#include "Tillmark/agIndex/tests/IndexTestRasters.h"

namespace quarn::agIndex {
namespace {

using image::BandType;
using I = BuiltinIndex;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// One row of pixels per layer: layer k holds pixels[k].
template <typename T>
image::Image<T> rowImage(const std::vector<BandType>& types,
                         const std::vector<std::vector<T>>& pixels) {
  image::Image<T> image;
  // The first list sets the width, so there must be at least one list, and the others must be no
  // shorter.
  const long cols = static_cast<long>(pixels.front().size());
  image.allocate(types.size(), 1, cols, true, T(0));
  for (std::size_t k = 0; k < types.size(); ++k) {
    image.layers[k].band.type = types[k];
    for (long c = 0; c < cols; ++c) {
      image.layers[k].data(0, c) = pixels[k][static_cast<std::size_t>(c)];
    }
  }
  return image;
}

// Also checks on each call that the result is one layer of the input's size with no band type.
// Without a maxValue the calculation derives M from the image.
std::vector<float> indexRow(const image::ImageBase& image, I index,
                            float maxValue = kDeriveMaxValue) {
  const auto result = calculateIndex(image, index, maxValue);
  EXPECT_EQ(result->numLayers(), 1u);
  EXPECT_EQ(result->dimensions(), image.dimensions());
  EXPECT_EQ(result->layers[0].band.type, BandType::UNKNOWN);
  const auto& data = result->layers[0].data;
  // Copies the pixels, because the result image ends with this function.
  return std::vector<float>(data.data(), data.data() + data.size());
}

using testing::expectSameFloats;

const std::vector<BandType> kNirRed{BandType::NIR, BandType::RED};
const std::vector<BandType> kRgb{BandType::RED, BandType::GREEN, BandType::BLUE};
const std::vector<BandType> kNirRedGreen{BandType::NIR, BandType::RED, BandType::GREEN};

TEST(IndexFormulas, casesOnEightBitPixels) {
  struct Case {
    const char* name;
    I index;
    std::vector<BandType> types;
    std::vector<std::vector<unsigned char>> pixels;
    float maxValue;
    std::vector<float> expected;
  };
  // Worked by hand: NDVI is (200 - 50) / 250 = 0.6. TGI is 200 - 0.39 * 100 - 0.61 * 50 = 130.5,
  // divided by 256. MCARI is (2.5 * 150 - 1.3 * 100) * 1.2 = 294, divided by 256, which stays
  // above 1 as it is not clamped. LCI is (100 - 60) / (100 + 100) = 0.2. Where M takes part, the
  // expected values multiply by 1 / M, because dividing by M could round differently.
  const Case cases[] = {
      {"NDVI", I::NDVI, kNirRed, {{200, 0}, {50, 0}}, kDeriveMaxValue, {0.6f, 0.0f}},
      // D = 0 becomes +eps: 5 / 0.00001 clamped.
      {"VARI at D = 0", I::VARI, kRgb, {{5}, {10}, {15}}, kDeriveMaxValue, {1.0f}},
      {"VARI", I::VARI, kRgb, {{10}, {30}, {0}}, kDeriveMaxValue, {0.5f}},
      // 255 rounds to M = 256.
      {"TGI",
       I::TGI,
       kRgb,
       {{100, 255}, {200, 0}, {50, 0}},
       kDeriveMaxValue,
       {0.509765625f, (0.0f - 0.39f * 255.0f) * (1.0f / 256.0f)}},
      // A given M is used as it is, even below the pixels.
      {"TGI with a given M",
       I::TGI,
       kRgb,
       {{100, 255}, {200, 0}, {50, 0}},
       100.0f,
       {130.5f * (1.0f / 100.0f), (0.0f - 0.39f * 255.0f) * (1.0f / 100.0f)}},
      {"MCARI",
       I::MCARI,
       kNirRedGreen,
       {{200, 255}, {50, 0}, {100, 0}},
       kDeriveMaxValue,
       {1.1484375f, ((2.5f * 255.0f - 1.3f * 255.0f) * 1.2f) * (1.0f / 256.0f)}},
      // N = R gives a zero denominator: +-infinity clamped, 0/0 kept.
      {"SIPI2",
       I::SIPI2,
       kNirRedGreen,
       {{50, 50, 50}, {50, 50, 50}, {20, 80, 50}},
       kDeriveMaxValue,
       {1.0f, -1.0f, kNaN}},
      {"LCI",
       I::LCI,
       {BandType::NIR, BandType::RED_EDGE, BandType::RED},
       {{100, 0}, {60, 0}, {100, 0}},
       kDeriveMaxValue,
       {0.2f, kNaN}},
      {"raw red", I::RedBand, kRgb, {{7, 255}, {1, 1}, {2, 2}}, kDeriveMaxValue, {7.0f, 255.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectSameFloats(indexRow(rowImage(c.types, c.pixels), c.index, c.maxValue), c.expected);
  }
}

TEST(IndexFormulas, indexTheBandsDoNotAllowGivesZeros) {
  // In memory, an index with missing bands gives an image of zeros, not NaN and not an exception.
  const auto image = rowImage<unsigned char>(kRgb, {{1, 2}, {3, 4}, {5, 6}});
  expectSameFloats(indexRow(image, I::NDVI), {0.0f, 0.0f});
  expectSameFloats(indexRow(image, I::Thermal), {0.0f, 0.0f});
}

// Integer rasters divide TGI by the power of two above 0.99999 times their largest operand.
TEST(IndexFormulas, integerMaximumRoundsUpToAPowerOfTwo) {
  struct Case {
    unsigned short largest;
    float expectedM;
  };
  // The factor keeps exact powers where they are: 256 * 0.99999 is 255.997, so M is 256, while 257
  // gives 256.997 and so 512. In the first case the G value of 1 set below is the largest operand,
  // hence M = 1.
  const Case cases[] = {{0, 1.0f},         {1, 1.0f},        {2, 2.0f},       {255, 256.0f},
                        {256, 256.0f},     {257, 512.0f},    {1000, 1024.0f}, {4095, 4096.0f},
                        {40000, 65536.0f}, {65535, 65536.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    // G is the only non-zero operand of pixel 0, so TGI there is G / M.
    const auto image = rowImage<unsigned short>(kRgb, {{0, c.largest}, {1, 0}, {0, 0}});
    EXPECT_EQ(indexRow(image, I::TGI)[0], 1.0f / c.expectedM);
  }
}

TEST(IndexFormulas, floatMaximumIsTheLargestFiniteOperand) {
  // Infinity and NaN are passed over in the search for the maximum, which leaves 0.8. NaN still
  // spoils its own pixel, the last one.
  const auto image = rowImage<float>(
      kRgb, {{0.0f, 0.8f, kInfinity, 0.5f}, {0.4f, 0.2f, 0.0f, kNaN}, {0.0f, 0.1f, 0.0f, 0.0f}});
  const std::vector<float> tgi = indexRow(image, I::TGI);
  EXPECT_EQ(tgi[0], 0.4f * (1.0f / 0.8f));
  EXPECT_TRUE(std::isnan(tgi[3]));
}

TEST(IndexFormulas, floatPixelsFollowIeeeArithmetic) {
  struct Case {
    const char* name;
    I index;
    std::vector<BandType> types;
    std::vector<std::vector<float>> pixels;
    std::vector<float> expected;
  };
  // For NDVI the sum is -1 + 0.5 = -0.5, so the denominator becomes 0.00001 and the result about
  // -150000: NDVI is not clamped. For VARI the denominator adds opposite infinities, which gives
  // NaN.
  const Case cases[] = {
      // A negative sum is replaced by eps as well.
      {"NDVI of negative values", I::NDVI, kNirRed, {{-1.0f}, {0.5f}}, {-1.5f / 0.00001f}},
      // D is NaN, which no epsilon replaces.
      {"VARI with opposite infinities", I::VARI, kRgb, {{-kInfinity}, {kInfinity}, {0.0f}}, {kNaN}},
      {"thermal copies", I::Thermal, {BandType::THERMAL_IR}, {{-12.5f}}, {-12.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectSameFloats(indexRow(rowImage(c.types, c.pixels), c.index), c.expected);
  }
}

TEST(IndexFormulas, nanOperandGivesNanForEveryIndex) {
  // With these six types every index finds its operands, as the loop asserts.
  const std::vector<BandType> types{BandType::BLUE,     BandType::GREEN, BandType::RED,
                                    BandType::RED_EDGE, BandType::NIR,   BandType::THERMAL_IR};
  for (int value = 0; value <= 14; ++value) {
    SCOPED_TRACE(value);
    std::vector<std::vector<float>> pixels;
    for (std::size_t k = 0; k < types.size(); ++k) {
      // Pixel 0 holds 1 to 6 over the layers and pixel 1 holds 2, 5, 8, 11, 14, 17. The values all
      // differ, so a denominator such as NIR - red (14 - 8) is not zero and pixel 1 cannot become
      // NaN by itself.
      pixels.push_back({1.0f + static_cast<float>(k), 2.0f + 3.0f * static_cast<float>(k)});
    }
    // Pixel 0 has NaN in the last operand layer only, pixel 1 none.
    image::Image<float> image = rowImage<float>(types, pixels);
    const auto used = bandsUsedForIndex(image.bands(), static_cast<I>(value));
    ASSERT_FALSE(used.empty());
    // The positions are ascending, so this is the operand in the highest layer; the other operands
    // stay valid.
    image.layers[used.back()].data(0, 0) = kNaN;
    const std::vector<float> result = indexRow(image, static_cast<I>(value));
    EXPECT_TRUE(std::isnan(result[0]));
    EXPECT_FALSE(std::isnan(result[1]));
  }
}

// The three pixels differ in alpha only. NDVI is (3 - 1) / (3 + 1) = 0.5 where the pixel is kept,
// and the raw band shows that the mask applies to copied layers too.
template <typename T>
void expectAlphaThreshold(T dropped, T kept) {
  auto image = rowImage<T>({BandType::NIR, BandType::RED, BandType::ALPHA},
                           {{T(3), T(3), T(3)}, {T(1), T(1), T(1)}, {dropped, kept, T(0)}});
  expectSameFloats(indexRow(image, I::NDVI), {kNaN, 0.5f, kNaN});
  expectSameFloats(indexRow(image, I::NirBand), {kNaN, 3.0f, kNaN});
}

TEST(IndexFormulas, alphaAboveHalfScaleKeepsAPixel) {
  // The comparison is strict, and each type has its own scale. Float alpha is measured against
  // 255, so exactly 127.5 is dropped.
  expectAlphaThreshold<unsigned char>(127, 128);
  expectAlphaThreshold<unsigned short>(32767, 32768);
  expectAlphaThreshold<float>(127.5f, 127.6f);
  expectAlphaThreshold<int>(1073741824, 1073741825);
}

// The normalising maximum counts pixels wherever alpha is not 0 (signed: at least 1), while the
// result keeps only those above half scale.
TEST(IndexFormulas, maximumCountsEveryPresentPixel) {
  const auto eightBit =
      rowImage<unsigned char>({BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA},
                              {{0, 0, 0}, {64, 255, 200}, {0, 0, 0}, {255, 1, 0}});
  // 255 counts (alpha 1), 200 does not (alpha 0): M = 256, though pixel 1 is NaN.
  expectSameFloats(indexRow(eightBit, I::TGI), {0.25f, kNaN, kNaN});
  const auto signedPixels =
      rowImage<int>({BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA},
                    {{0, 0}, {-8, 3000}, {0, 0}, {2147483647, 0}});
  // Only pixel 0 counts, whose largest operand is 0: M = 1.
  expectSameFloats(indexRow(signedPixels, I::TGI), {-8.0f, kNaN});
}

TEST(IndexFormulas, preferredRedIsTheNarrowOne) {
  const auto image = rowImage<unsigned short>({BandType::RED, BandType::NIR, BandType::RED_NARROW},
                                              {{1000}, {300}, {100}});
  expectSameFloats(indexRow(image, I::RedBand), {100.0f});
  // (300 - 100) / (300 + 100) = 0.5; the broad red of 1000 would make it negative.
  expectSameFloats(indexRow(image, I::NDVI), {0.5f});
  const auto thermal = rowImage<unsigned short>({BandType::THERMAL_IR}, {{30000}});
  expectSameFloats(indexRow(thermal, I::Thermal), {30000.0f});
}

// Reports a pixel type its object does not have.
class MislabelledImage : public image::Image<unsigned char> {
 public:
  image::StorageType storageType() const override { return image::StorageType::FLOAT32; }
};

TEST(IndexFormulas, imageOfAnotherClassThanItsTypeIsABadCast) {
  MislabelledImage image;
  image.allocate(2, 1, 1, true, 1);
  // Both NDVI operands are present, so the calculation gets as far as the pixels instead of
  // returning zeros.
  image.layers[0].band.type = BandType::NIR;
  image.layers[1].band.type = BandType::RED;
  // The mismatch has to end in an exception, so that 8-bit pixels are not read as floats.
  EXPECT_THROW(calculateIndex(image, I::NDVI, kDeriveMaxValue), std::bad_cast);
}

}  // namespace
}  // namespace quarn::agIndex
