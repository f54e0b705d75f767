/*
 * Checks the two ways of applying a boolean mask to an image: maskToAlpha writes it into an alpha
 * layer and can clear the other layers too, while applyMask puts a fill value into the non-alpha
 * layers of float images. Each test keeps an untouched copy and compares the result with it. An
 * unsuitable image or mask is refused by returning false, whereas a plane of the wrong size or a
 * wrong type label throws. The refusal tests also check that the pixels are unchanged.
 */
#include "Common/image/Mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "Common/image/Image.h"
#include "Common/image/testing/TestImages.h"

namespace {

using quarn::image::applyMask;
using quarn::image::BandType;
using quarn::image::Image;
using quarn::image::Layer;
using quarn::image::Mask;
using quarn::image::maskToAlpha;
using quarn::image::PixelTraits;
using quarn::image::StorageType;
using quarn::image::testing::makeImage;
using quarn::image::testing::MislabelledImage;

// Rows and columns differ in number, so swapping them anywhere would show as a size mismatch.
constexpr long kRows = 3;
constexpr long kCols = 4;

// Drops the first row and the last column.
Mask makeTestMask() {
  // True means the pixel is kept. Rows 1 and 2 stay true in columns 0 to 2, which is 6 of the 12
  // pixels, and the lopsided pattern exposes a flipped mask.
  Mask mask = Mask::Constant(kRows, kCols, true);
  mask.row(0).setConstant(false);
  mask.col(kCols - 1).setConstant(false);
  return mask;
}

// Every pixel of `actual` is `dropped` where the mask is false and that of `kept` elsewhere.
template <typename T>
void expectMasked(const Layer<T>& actual, const Mask& mask, const typename Layer<T>::data_t& kept,
                  T dropped) {
  ASSERT_EQ(actual.data.rows(), mask.rows());
  ASSERT_EQ(actual.data.cols(), mask.cols());
  for (long r = 0; r < mask.rows(); ++r) {
    for (long c = 0; c < mask.cols(); ++c) {
      SCOPED_TRACE(::testing::Message() << "(" << r << ", " << c << ")");
      const T expected = mask(r, c) ? kept(r, c) : dropped;
      // NaN never equals itself, so an expected NaN needs its own test. It occurs when a float
      // image is filled with NaN.
      if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(expected)) {
          EXPECT_TRUE(std::isnan(actual.data(r, c)));
          continue;
        }
      }
      EXPECT_EQ(actual.data(r, c), expected);
    }
  }
}

// Planes are compared with each other and not with the nominal size, so this also works for images
// given a stray plane on purpose. The pixels must be free of NaN, which would make even identical
// planes compare unequal.
template <typename T>
void expectSameImage(const Image<T>& actual, const Image<T>& expected) {
  ASSERT_EQ(actual.numLayers(), expected.numLayers());
  EXPECT_EQ(actual.dimensions(), expected.dimensions());
  EXPECT_EQ(actual.bands(), expected.bands());
  for (std::size_t k = 0; k < actual.numLayers(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE((actual.layers[k].data == expected.layers[k].data).all());
  }
}

template <typename T>
class MaskTyped : public ::testing::Test {};
TYPED_TEST_SUITE(MaskTyped, quarn::image::testing::PixelTypes);

TYPED_TEST(MaskTyped, maskToAlphaAddsOpaqueAlphaAndKeepsColours) {
  const Image<TypeParam> before =
      makeImage<TypeParam>({BandType::RED, BandType::GREEN, BandType::BLUE}, kRows, kCols);
  Image<TypeParam> image = before;
  const Mask mask = makeTestMask();

  // With the last argument false the colour layers must stay as they were, and the mask is visible
  // in the new alpha layer alone.
  ASSERT_TRUE(maskToAlpha(image, mask, false));

  ASSERT_EQ(image.numLayers(), 4u);
  EXPECT_EQ(image.layers[3].band.type, BandType::ALPHA);
  const typename Layer<TypeParam>::data_t opaque =
      Layer<TypeParam>::data_t::Constant(kRows, kCols, PixelTraits<TypeParam>::kOpaqueAlpha);
  expectMasked(image.layers[3], mask, opaque, TypeParam(0));
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE((image.layers[k].data == before.layers[k].data).all());
  }
}

// With the last argument true, masked pixels become 0 in colour and alpha layers alike. Alpha
// already exists here, so no layer is added, and its old values stay where the mask is true.
TYPED_TEST(MaskTyped, maskToAlphaClearsMaskedPixelsOfEveryLayer) {
  const Image<TypeParam> before = makeImage<TypeParam>(
      {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA}, kRows, kCols);
  Image<TypeParam> image = before;
  const Mask mask = makeTestMask();

  ASSERT_TRUE(maskToAlpha(image, mask, true));

  ASSERT_EQ(image.numLayers(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    expectMasked(image.layers[k], mask, before.layers[k].data, TypeParam(0));
  }
}

// With two alpha layers the first one takes the mask and the second is left alone. Kept pixels
// retain their earlier alpha and are not raised to opaque.
TYPED_TEST(MaskTyped, maskToAlphaKeepsExistingAlphaWhereMaskIsTrue) {
  const Image<TypeParam> before =
      makeImage<TypeParam>({BandType::ALPHA, BandType::GRAY, BandType::ALPHA}, kRows, kCols);
  Image<TypeParam> image = before;
  const Mask mask = makeTestMask();

  ASSERT_TRUE(maskToAlpha(image, mask, false));

  ASSERT_EQ(image.numLayers(), 3u);
  expectMasked(image.layers[0], mask, before.layers[0].data, TypeParam(0));
  EXPECT_TRUE((image.layers[1].data == before.layers[1].data).all());
  EXPECT_TRUE((image.layers[2].data == before.layers[2].data).all());
}

TYPED_TEST(MaskTyped, maskToAlphaRefusesMaskOfOtherSize) {
  const Image<TypeParam> before = makeImage<TypeParam>({BandType::RED}, kRows, kCols);
  // The masks are entirely false, so applying one in part would clear pixels and fail the
  // comparison. They are one row short, one column too wide, and empty.
  const Mask masks[] = {Mask::Constant(kRows - 1, kCols, false),
                        Mask::Constant(kRows, kCols + 1, false), Mask()};
  for (const Mask& mask : masks) {
    SCOPED_TRACE(::testing::Message() << mask.rows() << " x " << mask.cols());
    Image<TypeParam> image = before;
    EXPECT_FALSE(maskToAlpha(image, mask, true));
    expectSameImage(image, before);
  }
}

TYPED_TEST(MaskTyped, maskToAlphaRefusesPlaneOfOtherSizeUnchanged) {
  Image<TypeParam> before = makeImage<TypeParam>({BandType::RED, BandType::ALPHA}, kRows, kCols);
  // Gives the colour plane 4 rows while the image still reports 3, so the mask fits the image but
  // not this plane.
  before.layers[0].data.setConstant(kRows + 1, kCols, TypeParam(1));
  {
    // Only cleared layers are written, so a stray colour plane matters only then.
    Image<TypeParam> image = before;
    EXPECT_THROW(maskToAlpha(image, makeTestMask(), true), std::logic_error);
    expectSameImage(image, before);
  }
  {
    Image<TypeParam> image = before;
    EXPECT_TRUE(maskToAlpha(image, makeTestMask(), false));
  }
  // The alpha plane is now the unusable one. It is written whatever the last argument says, so the
  // call must throw even when the colours are not to be cleared.
  before.layers[1].data.resize(0, 0);
  Image<TypeParam> image = before;
  EXPECT_THROW(maskToAlpha(image, makeTestMask(), false), std::logic_error);
  expectSameImage(image, before);
}

// Float is the one type applyMask accepts. For the others it returns false and must leave each
// pixel as it was.
TYPED_TEST(MaskTyped, applyMaskOnlyChangesFloatImages) {
  const Image<TypeParam> before = makeImage<TypeParam>({BandType::DSM}, kRows, kCols);
  Image<TypeParam> image = before;
  const bool isFloat = std::is_same_v<TypeParam, float>;
  EXPECT_EQ(applyMask(image, makeTestMask(), 5.0f), isFloat);
  if (!isFloat) expectSameImage(image, before);
}

TEST(MaskToAlpha, unknownStorageTypeIsRefused) {
  MislabelledImage<unsigned char, static_cast<StorageType>(4)> image;
  // The plane is filled with 1, so any clearing done before the refusal would show as 0.
  image.allocate(1, kRows, kCols, true, 1);
  EXPECT_FALSE(maskToAlpha(image, makeTestMask(), true));
  ASSERT_EQ(image.numLayers(), 1u);
  EXPECT_TRUE((image.layers[0].data == 1).all());
}

TEST(MaskToAlpha, mislabelledImageThrowsBadCast) {
  MislabelledImage<unsigned char, StorageType::UINT16> image;
  image.allocate(1, kRows, kCols, true, 1);
  EXPECT_THROW(maskToAlpha(image, makeTestMask(), false), std::bad_cast);
}

TEST(ApplyMask, fillsNonAlphaLayersOfFloatImage) {
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  // The NaN fill takes the separate NaN branch in expectMasked, and the ordinary number takes the
  // plain comparison.
  const float fills[] = {-10000.0f, kNaN};
  for (float fill : fills) {
    SCOPED_TRACE(fill);
    const Image<float> before =
        makeImage<float>({BandType::RED, BandType::ALPHA, BandType::NIR}, kRows, kCols);
    Image<float> image = before;
    const Mask mask = makeTestMask();

    ASSERT_TRUE(applyMask(image, mask, fill));

    expectMasked(image.layers[0], mask, before.layers[0].data, fill);
    // Alpha stands between two colour layers, so this shows that it is skipped without ending the
    // pass over the layers.
    EXPECT_TRUE((image.layers[1].data == before.layers[1].data).all());
    expectMasked(image.layers[2], mask, before.layers[2].data, fill);
  }
}

// With no layer that could take the fill value, the call returns false. An image made up of alpha
// layers counts the same as one without layers.
TEST(ApplyMask, refusesImageWithoutColourLayers) {
  struct Case {
    std::vector<BandType> types;
  };
  const Case cases[] = {{{}}, {{BandType::ALPHA}}, {{BandType::ALPHA, BandType::ALPHA}}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Image<float> before = makeImage<float>(cases[i].types, kRows, kCols);
    Image<float> image = before;
    EXPECT_FALSE(applyMask(image, makeTestMask(), 0.0f));
    expectSameImage(image, before);
  }
}

TEST(ApplyMask, refusesMaskOfOtherSize) {
  const Image<float> before = makeImage<float>({BandType::DSM}, kRows, kCols);
  Image<float> image = before;
  EXPECT_FALSE(applyMask(image, Mask::Constant(kRows, kCols - 1, false), 0.0f));
  expectSameImage(image, before);
}

TEST(ApplyMask, refusesPlaneOfOtherSizeUnchanged) {
  Image<float> before = makeImage<float>({BandType::DSM, BandType::NIR}, kRows, kCols);
  // The first layer is sound and the second has a 1 x 1 plane. All planes must be checked before
  // the first write, or layer 0 would already be filled when the exception is thrown.
  before.layers[1].data.setConstant(1, 1, 2.0f);
  Image<float> image = before;
  EXPECT_THROW(applyMask(image, makeTestMask(), 0.0f), std::logic_error);
  expectSameImage(image, before);
}

TEST(ApplyMask, mislabelledImageThrowsBadCast) {
  // The label claims float, so the image gets past the refusal of other types. The checked cast
  // must then throw before int pixels are handled as float.
  MislabelledImage<int, StorageType::FLOAT32> image;
  image.allocate(1, kRows, kCols, true, 1);
  EXPECT_THROW(applyMask(image, makeTestMask(), 0.0f), std::bad_cast);
}

}  // namespace
