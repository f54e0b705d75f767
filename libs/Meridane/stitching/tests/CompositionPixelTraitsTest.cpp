#include "Meridane/stitching/src/compositionPixelTraits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using quarn::stitching::CompositionPixelTraits;

TEST(CompositionPixelTraits, samplesAreTruncatedAndBalancedValuesClampedAndRounded) {
  struct Case {
    double value;
    double sample8, balanced8, sample16, balanced16;
  };
  const std::vector<Case> cases = {
      {254.9999, 254, 255, 254, 255},    {255.6, 255, 255, 255, 256},    {-3.0, 0, 0, 0, 0},
      {127.5, 127, 128, 127, 128},       {127.4999, 127, 127, 127, 127}, {0.5, 0, 1, 0, 1},
      {70000.0, 255, 255, 65535, 65535}, {std::nan(""), 0, 0, 0, 0},
      {65535.6, 255, 255, 65535, 65535}, {-3.2, 0, 0, 0, 0},
      {1000.5, 255, 255, 1000, 1001},    {1000.49, 255, 255, 1000, 1000},
  };
  for (const Case& c : cases) {
    const auto value = static_cast<float>(c.value);
    EXPECT_EQ(CompositionPixelTraits<unsigned char>::storeSample(value), c.sample8) << c.value;
    EXPECT_EQ(CompositionPixelTraits<unsigned char>::storeBalanced(c.value), c.balanced8)
        << c.value;
    EXPECT_EQ(CompositionPixelTraits<unsigned short>::storeSample(value), c.sample16) << c.value;
    EXPECT_EQ(CompositionPixelTraits<unsigned short>::storeBalanced(c.value), c.balanced16)
        << c.value;
  }
  // a balanced float keeps what was computed above 0, NaN included; below 0 it is 0
  struct FloatCase {
    double value;
    float stored;
  };
  for (const FloatCase& c : {FloatCase{70000.0, 70000.0f}, FloatCase{-0.25, 0.0f}})
    EXPECT_EQ(CompositionPixelTraits<float>::storeBalanced(c.value), c.stored) << c.value;
  EXPECT_TRUE(std::isnan(CompositionPixelTraits<float>::storeBalanced(std::nan(""))));
  // a composed cell that no source fills: NaN for float, 0 for the unsigned types
  EXPECT_TRUE(std::isnan(CompositionPixelTraits<float>::kSlotFill));
  EXPECT_EQ(CompositionPixelTraits<unsigned short>::kSlotFill, 0);
  EXPECT_EQ(CompositionPixelTraits<unsigned char>::kSlotFill, 0);
  // float pixels keep what was computed; int pixels round away from zero on both sides
  EXPECT_EQ(CompositionPixelTraits<float>::storeSample(-3.25f), -3.25f);
  EXPECT_EQ(CompositionPixelTraits<float>::storeBalanced(300.75), 300.75f);
  EXPECT_EQ(CompositionPixelTraits<int>::storeSample(-7.9f), -7);
  EXPECT_EQ(CompositionPixelTraits<int>::storeBalanced(-7.5),
            0);  // balanced int values are never negative
  EXPECT_EQ(CompositionPixelTraits<int>::storeSample(3e9f), std::numeric_limits<int>::max());
  EXPECT_EQ(CompositionPixelTraits<unsigned char>::kStorageType, quarn::image::StorageType::UINT8);
}

}  // namespace
