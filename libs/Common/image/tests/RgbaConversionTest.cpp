/*
 * Checks how layers of byte, 16-bit, int and float pixels become an 8-bit RGB or RGBA image for
 * display. The first tests cover the parts: layer order, the choice of channels and the k-th
 * largest value behind the automatic range. The rest call convertToRGBAU8 on tiny images whose
 * expected bytes can be worked out by hand. A minimum and maximum of 0, 0 ask for the automatic
 * range. Integer pixels are mostly divided by a power of two, while float pixels are stretched and
 * may gain an alpha layer.
 */
#include "Common/image/RgbaConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

#include "Common/image/ChannelToU8.h"
#include "Common/image/testing/TestImages.h"

namespace {

using quarn::image::Band;
using quarn::image::BandType;
using quarn::image::convertToRGBAU8;
using quarn::image::getRgbaConversionBands;
using quarn::image::Image;
using quarn::image::isRGBAU8;
using quarn::image::kthLargestValue;
using quarn::image::Layer;
using quarn::image::layersOrderRGBA;
using quarn::image::RgbConversionType;
using quarn::image::StorageType;
using quarn::image::U8Plane;
using quarn::image::testing::bandOf;
using quarn::image::testing::imageOf;
using quarn::image::testing::MislabelledImage;

// In float layers NaN marks a pixel without data; the expected bytes show it as 255 in colour,
// with alpha 0 where it masks.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr RgbConversionType kRGB = RgbConversionType::RGB;

std::vector<Band> bandsOf(const std::vector<BandType>& types) {
  std::vector<Band> bands;
  for (BandType type : types) bands.push_back(bandOf(type));
  return bands;
}

// Widens the bytes to int so that a failure prints numbers instead of characters.
std::vector<int> row(const U8Plane& plane) {
  return std::vector<int>(plane.data(), plane.data() + plane.size());
}

// Compares whole bands, so a leftover wavelength or name from the source would fail as well.
// ASSERT_EQ leaves this helper before a missing layer is indexed, but the calling test goes on.
void expectLayerTypes(const Image<unsigned char>& image, bool alpha) {
  std::vector<BandType> expected = {BandType::RED, BandType::GREEN, BandType::BLUE};
  if (alpha) expected.push_back(BandType::ALPHA);
  ASSERT_EQ(image.layers.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(image.layers[i].band, bandOf(expected[i]));
  }
}

TEST(LayersOrderRGBA, recognisesColourAndGreyOrders) {
  using B = BandType;
  using Order = std::vector<std::size_t>;
  struct Case {
    std::vector<BandType> types;
    Order withIdentity, withoutIdentity;
  };
  // Position i of the result holds the source layer to show there: for ALPHA, BLUE, RED, GREEN,
  // red is layer 2, green 3, blue 1 and alpha 0, giving {2, 3, 1, 0}. When the bands form no known
  // set, the flag decides between the unchanged order and an empty one. Narrow colours and an
  // extra NIR layer count as no known set.
  const Case cases[] = {
      {{B::BLUE, B::GREEN, B::RED}, {2, 1, 0}, {2, 1, 0}},
      {{B::RED, B::GREEN, B::BLUE, B::ALPHA}, {0, 1, 2, 3}, {0, 1, 2, 3}},
      {{B::ALPHA, B::BLUE, B::RED, B::GREEN}, {2, 3, 1, 0}, {2, 3, 1, 0}},
      {{B::ALPHA, B::GRAY}, {1, 0}, {1, 0}},
      {{B::GRAY, B::NIR}, {0, 1}, {}},
      {{B::RED_NARROW, B::GREEN_NARROW, B::BLUE_NARROW}, {0, 1, 2}, {}},
      {{B::RED, B::GREEN, B::BLUE, B::NIR}, {0, 1, 2, 3}, {}},
      {{B::DSM}, {0}, {0}},
      {{B::RED, B::GREEN, B::BLUE, B::ALPHA, B::NIR}, {0, 1, 2, 3, 4}, {}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.types.size());
    EXPECT_EQ(layersOrderRGBA(bandsOf(c.types), true), c.withIdentity);
    EXPECT_EQ(layersOrderRGBA(bandsOf(c.types), false), c.withoutIdentity);
  }
}

TEST(IsRGBAU8, needsEightBitColourBands) {
  const auto rgb = bandsOf({BandType::RED, BandType::GREEN, BandType::BLUE});
  EXPECT_TRUE(isRGBAU8(StorageType::UINT8, rgb));
  EXPECT_FALSE(isRGBAU8(StorageType::UINT16, rgb));
  EXPECT_FALSE(isRGBAU8(StorageType::UINT8, bandsOf({BandType::GRAY, BandType::ALPHA})));
  EXPECT_FALSE(isRGBAU8(StorageType::UINT8, bandsOf({BandType::GRAY})));
  // The order of the layers doesn't matter, just their set of types and the 8-bit storage.
  EXPECT_TRUE(isRGBAU8(imageOf<unsigned char>(
      {BandType::ALPHA, BandType::BLUE, BandType::GREEN, BandType::RED}, {{1}, {1}, {1}, {1}})));
  EXPECT_FALSE(
      isRGBAU8(imageOf<float>({BandType::RED, BandType::GREEN, BandType::BLUE}, {{1}, {1}, {1}})));
}

TEST(GetRgbaConversionBands, picksTheDisplayedChannels) {
  using B = BandType;
  using Channels = std::vector<std::vector<BandType>>;
  // Each inner list holds the types accepted for one channel, and the order is green, red, blue.
  const Channels colours = {
      {B::GREEN, B::GREEN_NARROW}, {B::RED, B::RED_NARROW}, {B::BLUE, B::BLUE_NARROW}};
  struct Case {
    std::vector<BandType> types;
    Channels expected;
  };
  // One colour band, even a narrow one, among three bands selects the colour channels. Two bands,
  // NIR and RED, are listed as they are. Without any colour the first band stands in, and ALPHA is
  // not counted as something to show.
  const Case cases[] = {
      {{B::NIR, B::RED}, {{B::NIR}, {B::RED}}},
      {{B::BLUE, B::GREEN, B::RED, B::ALPHA}, colours},
      {{B::NIR, B::RED_EDGE, B::BLUE_NARROW}, colours},
      {{B::NIR, B::RED_EDGE, B::THERMAL_IR}, {{B::NIR}}},
      {{B::ALPHA}, {}},
      {{B::ALPHA, B::GRAY}, {{B::GRAY}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.types.size());
    EXPECT_EQ(getRgbaConversionBands(bandsOf(c.types)), c.expected);
  }
}

TEST(KthLargestValue, countsRepeatedValues) {
  Layer<int>::data_t plane(2, 4);
  plane << 5, 1, 9, 9, -3, 7, 2, 9;
  struct Case {
    std::uint64_t k;
    int expected;
  };
  // Sorted downwards the plane is 9, 9, 9, 7, 5, 2, 1, -3, and k counts from 1, so k = 4 gives 7.
  // A k of 0 acts like 1, and 20 is held at the smallest value.
  const Case cases[] = {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 7}, {5, 5}, {8, -3}, {20, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(kthLargestValue<int>(plane, c.k), c.expected);
  }
}

TEST(ConvertToRGBAU8, byteColourWithFullRangeIsCopied) {
  const Image<unsigned char> source = imageOf<unsigned char>(
      {BandType::BLUE, BandType::RED, BandType::GREEN}, {{0, 10, 255}, {1, 2, 3}, {7, 8, 9}});
  // A range of 0 to 255 leaves byte values unchanged, so just the layers move: blue, red, green
  // become red, green, blue.
  const auto out = convertToRGBAU8(source, 0.1f, 0, 255, kRGB);
  ASSERT_TRUE(out);
  expectLayerTypes(*out, false);
  EXPECT_EQ(row(out->layers[0].data), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(row(out->layers[1].data), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(row(out->layers[2].data), (std::vector<int>{0, 10, 255}));
}

TEST(ConvertToRGBAU8, automaticRangeClipsTheBrightestPixels) {
  constexpr long kSide = 1000;
  Image<unsigned char> source;
  source.allocate(3, kSide, kSide, true, 100);
  source.layers[0].band.type = BandType::RED;
  source.layers[1].band.type = BandType::GREEN;
  source.layers[2].band.type = BandType::BLUE;
  // 999 pixels brighter than 250, then exactly one at 250: the 1000th largest of 10^6 pixels.
  unsigned char* red = source.layers[0].data.data();
  // The 0.1 is a percentage: 0.1 % of 10^6 pixels is 1000, so the 1000th largest value, 250,
  // becomes the maximum and the 252s clip to 255.
  for (int i = 0; i < 999; ++i) red[i] = 252;
  red[999] = 250;
  red[1000] = 200;
  const auto out = convertToRGBAU8(source, 0.1f, 0, 0, kRGB);
  ASSERT_TRUE(out);
  expectLayerTypes(*out, false);
  const unsigned char* shown = out->layers[0].data.data();
  EXPECT_EQ(shown[0], 255);
  EXPECT_EQ(shown[999], 255);
  EXPECT_EQ(shown[1000], 204);  // trunc(200 * 255 / 250)
  // Green is 100 throughout, yet it shows 100 * 255 / 250 = 102 and not 255: the channels share
  // one range, which keeps the colour balance.
  EXPECT_EQ(out->layers[1].data(500, 500), 102);
}

TEST(ConvertToRGBAU8, sixteenBitSingleBandIsGreyOverItsMaximum) {
  const Image<unsigned short> source = imageOf<unsigned short>({BandType::GRAY}, {{0, 16, 4000}});
  const auto out = convertToRGBAU8(source, 50.0f, 0, 0, kRGB);
  ASSERT_TRUE(out);
  expectLayerTypes(*out, false);
  // The divisor is the power of two that brings 4000 into a byte: 4000 / 16 = 250, and 16 / 16 =
  // 1.
  for (const auto& layer : out->layers) EXPECT_EQ(row(layer.data), (std::vector<int>{0, 1, 250}));
}

TEST(ConvertToRGBAU8, floatDsmIsGreyWithAlphaFromNaN) {
  const Image<float> source = imageOf<float>({BandType::DSM}, {{100, kNaN, 105, 110}});
  const auto out = convertToRGBAU8(source, 0.1f, 0, 0, kRGB);
  ASSERT_TRUE(out);
  expectLayerTypes(*out, true);
  for (std::size_t i = 0; i < 3; ++i) {
    // A height model is stretched linearly from 100 to 110: 105 lies halfway, 127.5, cut to 127.
    // The NaN takes no part in the range.
    EXPECT_EQ(row(out->layers[i].data), (std::vector<int>{0, 255, 127, 255}));
  }
  EXPECT_EQ(row(out->layers[3].data), (std::vector<int>{255, 0, 255, 255}));
}

TEST(ConvertToRGBAU8, floatColourStretchesSquareRootsAndIgnoresNir) {
  const Image<float> source = imageOf<float>(
      {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::NIR}, {{0, 0.25f, 1, 0.0625f},
                                                                        {0.25f, 0.25f, 0.25f, kNaN},
                                                                        {1, 0, 0.0625f, 0.25f},
                                                                        {kNaN, 50, -4, 9}});
  const auto out = convertToRGBAU8(source, 0.0f, 0, 0, kRGB);
  ASSERT_TRUE(out);
  expectLayerTypes(*out, true);
  // The range is 0 to 1, so NIR's 50 doesn't count. The root of 0.25 is 0.5, giving 127, and the
  // root of 0.0625 is 0.25, giving 63. Green's NaN shows as 255.
  EXPECT_EQ(row(out->layers[0].data), (std::vector<int>{0, 127, 255, 255}));
  EXPECT_EQ(row(out->layers[1].data), (std::vector<int>{127, 127, 127, 255}));
  EXPECT_EQ(row(out->layers[2].data), (std::vector<int>{255, 0, 63, 255}));
  // Alpha follows NaN in the first layer only.
  EXPECT_EQ(row(out->layers[3].data), (std::vector<int>{255, 255, 255, 255}));
}

TEST(ConvertToRGBAU8, floatTwoBandShowsRedAsGreyWithBothBandsInTheRange) {
  const Image<float> source =
      imageOf<float>({BandType::NIR, BandType::RED}, {{0, 1, 4, kNaN}, {0, 0.25f, 1, 1}});
  const auto out = convertToRGBAU8(source, 0.0f, 0, 0, kRGB);
  ASSERT_TRUE(out);
  // Range 0..4 from NIR: sqrt stretch over 0..2; the NaN pixel in NIR is masked out.
  EXPECT_EQ(row(out->layers[0].data), (std::vector<int>{0, 63, 127, 255}));
  EXPECT_EQ(row(out->layers[1].data), row(out->layers[0].data));
  EXPECT_EQ(row(out->layers[2].data), row(out->layers[0].data));
  // The last pixel has a valid 1 in RED, but NaN in the first layer, NIR, still makes it
  // transparent.
  EXPECT_EQ(row(out->layers[3].data), (std::vector<int>{255, 255, 255, 0}));
}

TEST(ConvertToRGBAU8, translucentFloatAlphaMasksEverything) {
  const Image<float> source =
      imageOf<float>({BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA},
                     {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {100, 100, 100}});
  const auto out = convertToRGBAU8(source, 0.1f, 0, 0, kRGB);
  ASSERT_TRUE(out);
  expectLayerTypes(*out, true);
  // A float alpha is not scaled: 100 counts as not opaque and becomes 0.
  EXPECT_EQ(row(out->layers[3].data), (std::vector<int>{0, 0, 0}));
}

TEST(ConvertToRGBAU8, integerAlphaIsReducedAndKept) {
  const Image<unsigned short> source = imageOf<unsigned short>(
      {BandType::GRAY, BandType::ALPHA}, {{100, 200, 4000}, {65535, 32768, 32767}});
  const auto out = convertToRGBAU8(source, 0.1f, 0, 0, kRGB);
  ASSERT_TRUE(out);
  expectLayerTypes(*out, true);
  // The pixel that is not opaque is left out of the automatic maximum: 200 gives shift 0.
  EXPECT_EQ(row(out->layers[0].data), (std::vector<int>{100, 200, 255}));
  // The 16-bit alpha is divided by 256, so 32768 gives 128 and 32767 gives 127. In grey, 4000 lies
  // above the range and clips to 255.
  EXPECT_EQ(row(out->layers[3].data), (std::vector<int>{255, 128, 127}));
}

TEST(ConvertToRGBAU8, missingBlueIsTheMeanOfRedAndGreen) {
  const Image<unsigned char> source =
      imageOf<unsigned char>({BandType::RED, BandType::GREEN}, {{3, 200, 0}, {4, 100, 255}});
  const auto out = convertToRGBAU8(source, 0.1f, 0, 255, kRGB);
  ASSERT_TRUE(out);
  // The mean is cut, not rounded: (3 + 4) / 2 gives 3. The sum 200 + 100 no longer fits in a byte,
  // so it has to be formed in a wider type.
  EXPECT_EQ(row(out->layers[2].data), (std::vector<int>{3, 150, 127}));
}

TEST(ConvertToRGBAU8, imageWithoutColourBandsShowsItsFirstLayer) {
  const Image<unsigned short> source =
      imageOf<unsigned short>({BandType::NIR, BandType::RED_EDGE, BandType::THERMAL_IR},
                              {{10, 510, 1020}, {60000, 60000, 60000}, {9, 9, 9}});
  // If the 60000 in RED_EDGE counted, the divisor would be 256 and 1020 would show as 3.
  const auto out = convertToRGBAU8(source, 0.0f, 0, 0, kRGB);
  ASSERT_TRUE(out);
  // Range from NIR alone: 1020 divides by 4.
  for (const auto& layer : out->layers) {
    EXPECT_EQ(row(layer.data), (std::vector<int>{2, 127, 255}));
  }
}

TEST(ConvertToRGBAU8, intSingleBandUsesItsPositiveMaximum) {
  const Image<int> source = imageOf<int>({BandType::DSM}, {{-50, 300, 70000}});
  const auto out = convertToRGBAU8(source, 0.1f, 0, 0, kRGB);
  ASSERT_TRUE(out);
  expectLayerTypes(*out, false);
  // 70000 needs a divisor of 512 to fit: 70000 / 512 is 136, and 300 / 512 falls to 0. The
  // negative value is held at 0.
  EXPECT_EQ(row(out->layers[0].data), (std::vector<int>{0, 0, 136}));
}

TEST(ConvertToRGBAU8, ndviRampsFromRedThroughYellowToGreen) {
  // The index is (NIR - red) / (NIR + red), so the first three pixels give -1, 0 and 1: red,
  // yellow and green. The last has a zero sum and is expected to show green. RED_NARROW serves as
  // red.
  const Image<unsigned short> source =
      imageOf<unsigned short>({BandType::RED_NARROW, BandType::NIR, BandType::GREEN},
                              {{10, 5, 0, 0}, {0, 5, 10, 0}, {1, 1, 1, 1}});
  const auto out = convertToRGBAU8(source, 0.1f, 0, 0, RgbConversionType::NDVI);
  ASSERT_TRUE(out);
  expectLayerTypes(*out, false);
  EXPECT_EQ(row(out->layers[0].data), (std::vector<int>{255, 255, 0, 0}));
  EXPECT_EQ(row(out->layers[1].data), (std::vector<int>{0, 255, 255, 255}));
  EXPECT_EQ(row(out->layers[2].data), (std::vector<int>{0, 0, 0, 0}));
}

TEST(ConvertToRGBAU8, ndviOfConstantIndexIsGreenAndNeedsNirAndRed) {
  // All three pixels give an index of 1/3, so there is no spread to stretch over; the result is
  // plain green.
  const Image<float> constant =
      imageOf<float>({BandType::RED, BandType::NIR}, {{1, 2, 3}, {2, 4, 6}});
  const auto out = convertToRGBAU8(constant, 0.1f, 0, 0, RgbConversionType::NDVI);
  ASSERT_TRUE(out);
  expectLayerTypes(*out, true);
  EXPECT_EQ(row(out->layers[0].data), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(row(out->layers[1].data), (std::vector<int>{255, 255, 255}));

  const Image<float> noNir =
      imageOf<float>({BandType::RED, BandType::GREEN, BandType::BLUE}, {{1}, {2}, {3}});
  // Without NIR there is no index to form, so the result is null instead of an ordinary colour
  // picture.
  EXPECT_FALSE(convertToRGBAU8(noNir, 0.1f, 0, 0, RgbConversionType::NDVI));
  // A single band is grey under either type.
  EXPECT_TRUE(
      convertToRGBAU8(imageOf<float>({BandType::NIR}, {{1}}), 0.1f, 0, 0, RgbConversionType::NDVI));
}

TEST(ConvertToRGBAU8, unusableImagesGiveNoResult) {
  EXPECT_FALSE(convertToRGBAU8(Image<float>(), 0.1f, 0, 0, kRGB));
  // Storage value 4 lies outside the known types, which gives null just like an image without
  // layers.
  MislabelledImage<unsigned char, static_cast<StorageType>(4)> unknown;
  unknown.allocate(1, 2, 2, true);
  EXPECT_FALSE(convertToRGBAU8(unknown, 0.1f, 0, 0, kRGB));
  // This image reports FLOAT32 but holds bytes. The mismatch between label and pixel type throws
  // instead of giving null.
  MislabelledImage<unsigned char, StorageType::FLOAT32> mislabelled;
  mislabelled.allocate(1, 2, 2, true);
  EXPECT_THROW(convertToRGBAU8(mislabelled, 0.1f, 0, 0, kRGB), std::bad_cast);
}

TEST(ConvertToRGBAU8, emptyPlanesGiveAnEmptyImage) {
  Image<float> source;
  // Zero rows still count as a usable image because its three layers exist, so the result is not
  // null and keeps the 5 columns.
  source.allocate(3, 0, 5, true, 0.0f);
  const auto out = convertToRGBAU8(source, 0.1f, 0, 0, kRGB);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->rows(), 0);
  EXPECT_EQ(out->cols(), 5);
}

}  // namespace
