/*
 * Pins the operations that work on a whole image of any pixel type: conversion to grey, conversion
 * to float, downsampling by block averages and building masks. They receive images through the
 * base class, so the tests also pass storage tags that are unknown or contradict the pixels. An
 * unknown tag gives an empty image or mask, or a null pointer from downsampleAA, while a
 * contradicting tag ends in std::bad_cast. Expected planes are written as flat lists of doubles
 * and compared through row.
 */
#include "Common/image/ImageOperations.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "Common/image/Mask.h"
#include "Common/image/testing/TestImages.h"

namespace {

using quarn::image::alphaToMask;
using quarn::image::BandType;
using quarn::image::convertToGrayscale;
using quarn::image::downsampleAA;
using quarn::image::Image;
using quarn::image::ImageBase;
using quarn::image::imageCast;
using quarn::image::Layer;
using quarn::image::makeMask;
using quarn::image::Mask;
using quarn::image::StorageType;
using quarn::image::toFloat;
using quarn::image::testing::bandOf;
using quarn::image::testing::imageOf;
using quarn::image::testing::makeImage;
using quarn::image::testing::MislabelledImage;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using Unknown = MislabelledImage<unsigned char, static_cast<StorageType>(4)>;
using Mislabelled = MislabelledImage<unsigned char, StorageType::INT32>;

// Double holds the values of these pixel types exactly, so one expected type serves them all. The
// pixel type has to be given explicitly because it cannot be deduced from a nested type.
template <typename T>
std::vector<double> row(const typename Layer<T>::data_t& plane) {
  return std::vector<double>(plane.data(), plane.data() + plane.size());
}

const std::vector<BandType> kRGB = {BandType::RED, BandType::GREEN, BandType::BLUE};
const std::vector<BandType> kRGBA = {BandType::RED, BandType::GREEN, BandType::BLUE,
                                     BandType::ALPHA};

TEST(ConvertToGrayscale, weightsByteColour) {
  // The columns are the pixels white, red, green and blue. The weights are 11, 16 and 5 out of 32,
  // truncated: pure red is 255 * 11 / 32 = 87.66, stored as 87. They sum to 32, so white stays
  // 255.
  const Image<unsigned char> source =
      imageOf<unsigned char>(kRGB, {{255, 255, 0, 0}, {255, 0, 255, 0}, {255, 0, 0, 255}});
  const Image<unsigned char> grey = convertToGrayscale(source);
  ASSERT_EQ(grey.layers.size(), 1u);
  EXPECT_EQ(grey.layers[0].band, bandOf(BandType::GRAY));
  EXPECT_EQ(grey.rows(), 1);
  EXPECT_EQ(grey.cols(), 4);
  EXPECT_EQ(row<unsigned char>(grey.layers[0].data), (std::vector<double>{255, 87, 127, 39}));
}

TEST(ConvertToGrayscale, keepsAlphaOfColourAndGreyImages) {
  // The bands are stored in reverse with alpha first, so the right weights can be found only by
  // type. Red 32 gives 11, and alpha moves to layer 1 unchanged.
  const Image<unsigned char> rgba =
      imageOf<unsigned char>({BandType::ALPHA, BandType::BLUE, BandType::GREEN, BandType::RED},
                             {{0, 128, 255}, {0, 0, 0}, {0, 0, 0}, {32, 32, 32}});
  const Image<unsigned char> grey = convertToGrayscale(rgba);
  ASSERT_EQ(grey.layers.size(), 2u);
  EXPECT_EQ(row<unsigned char>(grey.layers[0].data), (std::vector<double>{11, 11, 11}));
  EXPECT_EQ(grey.layers[1].band.type, BandType::ALPHA);
  EXPECT_EQ(row<unsigned char>(grey.layers[1].data), (std::vector<double>{0, 128, 255}));

  // Grey and alpha are scaled separately. Grey uses its own maximum, 300, and is halved to 150;
  // alpha uses the full range of the type, so 32767 is just under half and gives 127.
  const Image<unsigned short> greyAlpha =
      imageOf<unsigned short>({BandType::GRAY, BandType::ALPHA}, {{300, 30, 0}, {65535, 32767, 0}});
  const Image<unsigned char> out = convertToGrayscale(greyAlpha);
  ASSERT_EQ(out.layers.size(), 2u);
  EXPECT_EQ(row<unsigned char>(out.layers[0].data), (std::vector<double>{150, 15, 0}));
  EXPECT_EQ(row<unsigned char>(out.layers[1].data), (std::vector<double>{255, 127, 0}));
}

TEST(ConvertToGrayscale, unrecognisedBandsShowLayerZeroWithoutAlpha) {
  // One colour band out of three does not make a colour image, so layer 0 is shown by itself: the
  // maximum 1000 is divided by 4, giving 250 and 1.
  const Image<unsigned short> source = imageOf<unsigned short>(
      {BandType::NIR, BandType::RED_EDGE, BandType::GREEN}, {{1000, 4}, {9, 9}, {9, 9}});
  const Image<unsigned char> grey = convertToGrayscale(source);
  ASSERT_EQ(grey.layers.size(), 1u);
  EXPECT_EQ(row<unsigned char>(grey.layers[0].data), (std::vector<double>{250, 1}));

  // A fifth band makes even a complete colour set with alpha unrecognised, and the alpha is then
  // dropped.
  const Image<unsigned char> five = imageOf<unsigned char>(
      {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA, BandType::NIR},
      {{7}, {0}, {0}, {0}, {0}});
  const Image<unsigned char> fiveGrey = convertToGrayscale(five);
  ASSERT_EQ(fiveGrey.layers.size(), 1u);
  EXPECT_EQ(fiveGrey.layers[0].data(0, 0), 7);
}

TEST(ConvertToGrayscale, floatAndIntColourAreWeightedThenRescaled) {
  const Image<float> floats =
      imageOf<float>(kRGB, {{0, 32, 32, kNaN}, {0, 32, 0, 1}, {0, 32, 0, 1}});
  // Weighted: 0, 32, 11, NaN; stretched over 0..32, NaN shown like the top.
  EXPECT_EQ(row<unsigned char>(convertToGrayscale(floats).layers[0].data),
            (std::vector<double>{0, 255, 87, 255}));

  const Image<int> ints = imageOf<int>(kRGB, {{-1, 320, 0}, {0, 0, 0}, {0, 0, 64}});
  // Weighted: 0 (-11/32 truncates toward zero), 110, 10; maximum 110 needs no shift.
  EXPECT_EQ(row<unsigned char>(convertToGrayscale(ints).layers[0].data),
            (std::vector<double>{0, 110, 10}));
}

TEST(ConvertToGrayscale, rescalesAlphaOfEveryPixelType) {
  // Float alpha is taken as already in 0..255: it is truncated and clamped, not stretched to its
  // own extremes.
  const Image<float> floats = imageOf<float>(kRGBA, {{1, 1}, {1, 1}, {1, 1}, {127.9f, 300}});
  EXPECT_EQ(row<unsigned char>(convertToGrayscale(floats).layers[1].data),
            (std::vector<double>{127, 255}));
  // Int alpha is scaled by 255 over the largest int. 2^30 is about half of that and gives 127.5,
  // stored as 127; a plain shift by 23 bits would give 128.
  const Image<int> ints =
      imageOf<int>(kRGBA, {{1, 1}, {1, 1}, {1, 1}, {std::numeric_limits<int>::max(), 1 << 30}});
  EXPECT_EQ(row<unsigned char>(convertToGrayscale(ints).layers[1].data),
            (std::vector<double>{255, 127}));
}

TEST(ConvertToGrayscale, emptyAndUnknownImagesGiveNoLayers) {
  for (const Image<unsigned char>& grey :
       {convertToGrayscale(Image<float>()), convertToGrayscale(Unknown())}) {
    EXPECT_TRUE(grey.layers.empty());
    EXPECT_EQ(grey.rows(), 0);
    EXPECT_EQ(grey.cols(), 0);
  }
  Mislabelled mislabelled;
  mislabelled.allocate(1, 1, 1, true);
  EXPECT_THROW(convertToGrayscale(mislabelled), std::bad_cast);
}

TEST(ToFloat, copiesBandsAndValues) {
  Image<unsigned short> source = imageOf<unsigned short>(kRGB, {{65535, 0}, {1, 2}, {3, 4}});
  // Every field differs from its default, so a conversion that rebuilt the band from its type
  // would fail.
  source.layers[1].band = {BandType::GREEN_NARROW, 560, 27, 0.5, "Green"};
  const auto out = toFloat(source);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->bands(), source.bands());
  EXPECT_EQ(out->rows(), 1);
  EXPECT_EQ(out->cols(), 2);
  EXPECT_EQ(row<float>(out->layers[0].data), (std::vector<double>{65535, 0}));
  EXPECT_EQ(row<float>(out->layers[2].data), (std::vector<double>{3, 4}));

  // 16777217 is 2^24 + 1, the first integer a float cannot hold, and it rounds to 16777216.
  const auto ints = toFloat(imageOf<int>({BandType::DSM}, {{16777217, -3}}));
  EXPECT_EQ(row<float>(ints->layers[0].data), (std::vector<double>{16777216, -3}));
  EXPECT_EQ(toFloat(Unknown())->numLayers(), 0u);
}

TEST(DownsampleAA, averagesWholeBlocks) {
  Image<unsigned char> tens;
  tens.allocate(2, 10, 10, true, 3);
  tens.layers[1].band.name = "second";
  // Bringing 10 down to at most 4 takes a factor of 3. Ten pixels hold three whole blocks, so the
  // result is 3 x 3 and the tenth row and column are left out.
  const auto reduced = downsampleAA(tens, 4);
  ASSERT_TRUE(reduced);
  ASSERT_EQ(reduced->storageType(), StorageType::UINT8);
  const auto& typed = imageCast<unsigned char>(*reduced);
  EXPECT_EQ(typed.rows(), 3);
  EXPECT_EQ(typed.cols(), 3);
  EXPECT_EQ(typed.bands(), tens.bands());
  for (const auto& layer : typed.layers) EXPECT_TRUE((layer.data == 3).all());

  Image<unsigned char> block;
  block.allocate(1, 2, 2, true, 1);
  block.layers[0].data(0, 0) = 0;
  // The block 0, 1, 1, 1 has the mean 0.75, which integer pixels truncate to 0 rather than round
  // to 1.
  EXPECT_EQ(imageCast<unsigned char>(*downsampleAA(block, 1)).layers[0].data(0, 0), 0);
}

TEST(DownsampleAA, largeEnoughSideGivesAnEqualCopy) {
  const Image<int> source = makeImage<int>({BandType::RED, BandType::NIR}, 10, 7);
  // The limit applies to the longer side, 10, so a limit of exactly 10 already means no reduction.
  for (unsigned long maxSide : {10ul, 11ul, 1000ul}) {
    const auto copy = downsampleAA(source, maxSide);
    const auto& typed = imageCast<int>(*copy);
    EXPECT_EQ(typed.bands(), source.bands());
    ASSERT_EQ(typed.rows(), 10);
    ASSERT_EQ(typed.cols(), 7);
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_TRUE((typed.layers[k].data == source.layers[k].data).all());
    }
  }
}

TEST(DownsampleAA, dropsPartialBlocksAndPropagatesNaN) {
  Image<float> source;
  source.allocate(1, 1000, 750, true, 1.0f);
  // The factor is 4, since 1000 / 300 is rounded up. Pixel (5, 5) therefore falls in block (1, 1),
  // which becomes NaN as a whole, while block (0, 0) stays 1. Of the 750 columns the last two fill
  // no block, which leaves 187.
  source.layers[0].data(5, 5) = kNaN;
  const auto reduced = downsampleAA(source, 300);
  const auto& typed = imageCast<float>(*reduced);
  EXPECT_EQ(typed.rows(), 250);
  EXPECT_EQ(typed.cols(), 187);
  EXPECT_TRUE(std::isnan(typed.layers[0].data(1, 1)));
  EXPECT_EQ(typed.layers[0].data(0, 0), 1.0f);
}

TEST(DownsampleAA, matchesAreaResamplingOfOpenCv) {
  Image<float> source;
  source.allocate(1, 12, 18, true, 0.0f);
  Layer<float>::data_t& data = source.layers[0].data;
  // An irregular signal gives the blocks different means, so a shifted or transposed block would
  // show up.
  for (long i = 0; i < data.size(); ++i) data.data()[i] = std::sin(0.37f * i) * 100.0f + i;
  const auto reducedImage = downsampleAA(source, 6);  // factor 3
  const auto& reduced = imageCast<float>(*reducedImage);
  ASSERT_EQ(reduced.rows(), 4);
  ASSERT_EQ(reduced.cols(), 6);

  // The matrix borrows the layer's buffer instead of copying it, so source has to outlive it and
  // its pixels must lie row by row.
  const cv::Mat input(12, 18, CV_32F, data.data());
  cv::Mat expected;
  // The factor 3 divides both sides evenly, in which case area resampling is the plain block mean.
  // The size is given as width, then height.
  cv::resize(input, expected, cv::Size(6, 4), 0, 0, cv::INTER_AREA);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 6; ++c) {
      EXPECT_NEAR(reduced.layers[0].data(r, c), expected.at<float>(r, c), 1e-3) << r << "," << c;
    }
  }
}

TEST(DownsampleAA, unknownAndMislabelledImages) {
  EXPECT_FALSE(downsampleAA(Unknown(), 4));
  Mislabelled mislabelled;
  mislabelled.allocate(1, 4, 4, true);
  EXPECT_THROW(downsampleAA(mislabelled, 2), std::bad_cast);
  // The image claims 4 x 4 but its layer holds no pixels, and that mismatch is reported as
  // std::logic_error.
  Image<unsigned char> broken;
  broken.allocate(1, 4, 4, false, 0);
  EXPECT_THROW(downsampleAA(broken, 2), std::logic_error);
}

TEST(MakeMask, isAllTrueOverTheFirstLayer) {
  const Mask mask = makeMask(makeImage<unsigned short>({BandType::GRAY}, 3, 5));
  EXPECT_EQ(mask.rows(), 3);
  EXPECT_EQ(mask.cols(), 5);
  EXPECT_TRUE(mask.all());
  EXPECT_EQ(makeMask(Image<float>()).size(), 0);
  EXPECT_EQ(makeMask(Unknown()).size(), 0);
}

TEST(AlphaToMask, thresholdsStrictlyAboveTheDefaultOrGivenValue) {
  const Image<unsigned char> bytes =
      imageOf<unsigned char>({BandType::GRAY, BandType::ALPHA}, {{0, 0, 0}, {127, 128, 255}});
  // The default threshold is half of the type's maximum, 127.5 for bytes, so 127 is out and 128 is
  // in.
  EXPECT_EQ(row<bool>(alphaToMask(bytes)), (std::vector<double>{0, 1, 1}));
  EXPECT_EQ(row<bool>(alphaToMask(bytes, 127.9f)), (std::vector<double>{0, 1, 1}));
  EXPECT_EQ(row<bool>(alphaToMask(bytes, 200)), (std::vector<double>{0, 0, 1}));

  const Image<float> floats =
      imageOf<float>({BandType::ALPHA, BandType::GRAY}, {{127.5f, 128, kNaN}, {0, 0, 0}});
  // A negative threshold selects the default. 127.5 equals it and fails the strict comparison, and
  // NaN fails too.
  EXPECT_EQ(row<bool>(alphaToMask(floats, -1)), (std::vector<double>{0, 1, 0}));

  const Image<unsigned short> shorts = imageOf<unsigned short>({BandType::ALPHA}, {{32767, 32768}});
  EXPECT_EQ(row<bool>(alphaToMask(shorts)), (std::vector<double>{0, 1}));
  // Half of the largest int is 1073741823.5, which becomes 2^30 when held as a float, so 2^30
  // itself is not above it. 2^30 + 1 must be compared without first becoming a float, where it
  // would round to 2^30 as well.
  const Image<int> ints = imageOf<int>({BandType::ALPHA}, {{1 << 30, (1 << 30) + 1}});
  EXPECT_EQ(row<bool>(alphaToMask(ints)), (std::vector<double>{0, 1}));
}

TEST(AlphaToMask, withoutAlphaIsAllTrueAndUnknownIsEmpty) {
  // Without an alpha band each pixel counts as visible, so the mask is true at the full size of
  // the image.
  const Mask mask = alphaToMask(makeImage<float>(kRGB, 2, 3));
  EXPECT_EQ(mask.rows(), 2);
  EXPECT_EQ(mask.cols(), 3);
  EXPECT_TRUE(mask.all());
  EXPECT_EQ(alphaToMask(Unknown()).size(), 0);
  EXPECT_EQ(alphaToMask(Image<int>()).size(), 0);
  Mislabelled mislabelled;
  mislabelled.allocate(1, 1, 1, true);
  EXPECT_THROW(alphaToMask(mislabelled), std::bad_cast);
}

}  // namespace
