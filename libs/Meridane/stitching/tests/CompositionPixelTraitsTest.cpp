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
