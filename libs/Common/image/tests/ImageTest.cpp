/*
 * Exercises the multi-layer image container through its public interface: allocation, layer
 * lookup, copying, size accounting, and recovery of the pixel type from an ImageBase. Typed tests
 * repeat each check per pixel type. They usually build an input with makeImage, change it, then
 * compare layers with expectPlane or with a copy taken beforehand. Several checks rest on the
 * image's nominal size being stored apart from the planes, so the two can differ after an allocate
 * without pixels. Tests at the end cover images whose reported storage type does not match their
 * pixels, and the error types.
 */
#include "Common/image/Image.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Common/image/ImageError.h"
#include "Common/image/testing/TestImages.h"

namespace {

using quarn::image::Band;
using quarn::image::BandType;
using quarn::image::Dimensions;
using quarn::image::Image;
using quarn::image::ImageBase;
using quarn::image::imageCast;
using quarn::image::ImageError;
using quarn::image::Layer;
using quarn::image::NonExistentBandError;
using quarn::image::PixelTraits;
using quarn::image::StorageType;
using quarn::image::visitImage;
using quarn::image::testing::bandOf;
using quarn::image::testing::makeImage;
using quarn::image::testing::MislabelledImage;

template <typename T>
class ImageTyped : public ::testing::Test {};
TYPED_TEST_SUITE(ImageTyped, quarn::image::testing::PixelTypes);

// The size checks come first because Eigen needs sound shapes for what follows, and an empty plane
// would pass all() trivially. ASSERT leaves just this helper, so a caller carries on after a
// failed size check.
template <typename T>
void expectPlane(const Layer<T>& layer, long rows, long cols, T value) {
  ASSERT_EQ(layer.data.rows(), rows);
  ASSERT_EQ(layer.data.cols(), cols);
  EXPECT_TRUE((layer.data == value).all());
}

// The images have no layers, so the storage type must come from the template argument and not from
// any pixels.
TEST(Image, storageTypeFollowsPixelType) {
  EXPECT_EQ(Image<unsigned char>().storageType(), StorageType::UINT8);
  EXPECT_EQ(Image<unsigned short>().storageType(), StorageType::UINT16);
  EXPECT_EQ(Image<float>().storageType(), StorageType::FLOAT32);
  EXPECT_EQ(Image<int>().storageType(), StorageType::INT32);
}

// Integer types use their largest value as opaque, but float uses 255 and not 1. Code that writes
// or reads float alpha has to keep to that scale.
TEST(Image, opaqueAlphaPerPixelType) {
  EXPECT_EQ(PixelTraits<unsigned char>::kOpaqueAlpha, 255);
  EXPECT_EQ(PixelTraits<unsigned short>::kOpaqueAlpha, 65535);
  EXPECT_EQ(PixelTraits<float>::kOpaqueAlpha, 255.0f);
  EXPECT_EQ(PixelTraits<int>::kOpaqueAlpha, 2147483647);
}

TYPED_TEST(ImageTyped, defaultIsEmpty) {
  const Image<TypeParam> image;
  EXPECT_EQ(image.numLayers(), 0u);
  EXPECT_EQ(image.rows(), 0);
  EXPECT_EQ(image.cols(), 0);
  EXPECT_EQ(image.dimensions(), Dimensions(0, 0));
  EXPECT_TRUE(image.bands().empty());
  EXPECT_EQ(image.kBytesInMemory(), 0u);
}

// The source has a layer and a size of 3 x 4, so anything carried over besides the pixel type
// would show. The result is owned by the caller through a base pointer, hence the dynamic_cast to
// find its real type.
TYPED_TEST(ImageTyped, createEmptyKeepsPixelTypeOnly) {
  const Image<TypeParam> image = makeImage<TypeParam>({BandType::RED}, 3, 4);
  const std::unique_ptr<ImageBase> empty = image.createEmpty();
  ASSERT_NE(dynamic_cast<const Image<TypeParam>*>(empty.get()), nullptr);
  EXPECT_EQ(empty->storageType(), image.storageType());
  EXPECT_EQ(empty->numLayers(), 0u);
  EXPECT_EQ(empty->dimensions(), Dimensions(0, 0));
}

TYPED_TEST(ImageTyped, allocateFillsNewLayersWithDefaultBands) {
  Image<TypeParam> image;
  image.allocate(3, 10, 20, true, TypeParam(7));
  ASSERT_EQ(image.numLayers(), 3u);
  EXPECT_EQ(image.dimensions(), Dimensions(10, 20));
  for (const Layer<TypeParam>& layer : image.layers) {
    EXPECT_EQ(layer.band, Band{});
    expectPlane(layer, 10, 20, TypeParam(7));
  }
}

// The base interface takes no fill value because it does not know the pixel type. Zero is the fill
// a caller gets through it.
TYPED_TEST(ImageTyped, allocateThroughBaseFillsWithZero) {
  std::unique_ptr<ImageBase> image = std::make_unique<Image<TypeParam>>();
  image->allocate(2, 4, 3, true);
  const Image<TypeParam>& typed = imageCast<TypeParam>(*image);
  ASSERT_EQ(typed.numLayers(), 2u);
  for (const Layer<TypeParam>& layer : typed.layers) expectPlane(layer, 4, 3, TypeParam(0));
}

// With pixel allocation off, allocate changes the layer count and the nominal size but leaves
// surviving planes alone. Afterwards rows() and cols() say 5 while the plane of layer 0 still
// holds 10 x 10 pixels.
TYPED_TEST(ImageTyped, allocateWithoutPixelsShrinksAndKeepsPlanes) {
  Image<TypeParam> image = makeImage<TypeParam>({BandType::RED, BandType::GREEN}, 10, 10);
  // Each band field gets a distinct value, so the later comparison shows that just the type is
  // reset to UNKNOWN and the other details survive.
  image.layers[0].band = Band{BandType::RED, 650, 16, 1.5, "red"};
  const typename Layer<TypeParam>::data_t pixels = image.layers[0].data;
  // The address is kept as well as the pixel values, since a reallocation that copied the pixels
  // would pass a comparison of values alone.
  const TypeParam* buffer = image.layers[0].data.data();

  image.allocate(1, 5, 5, false, TypeParam(0));

  ASSERT_EQ(image.numLayers(), 1u);
  EXPECT_EQ(image.rows(), 5);
  EXPECT_EQ(image.cols(), 5);
  EXPECT_EQ(image.layers[0].band, (Band{BandType::UNKNOWN, 650, 16, 1.5, "red"}));
  EXPECT_EQ(image.layers[0].data.data(), buffer);
  EXPECT_TRUE((image.layers[0].data == pixels).all());
}

// Layer 0 keeps its 16 pixels, while the two added layers have planes of 0 elements although the
// image reports 4 x 4. Code that uses this mode must give the new planes a size before indexing
// them.
TYPED_TEST(ImageTyped, allocateWithoutPixelsGivesNewLayersEmptyPlanes) {
  Image<TypeParam> image = makeImage<TypeParam>({BandType::NIR}, 4, 4);
  image.allocate(3, 4, 4, false, TypeParam(0));
  ASSERT_EQ(image.numLayers(), 3u);
  EXPECT_EQ(image.layers[0].data.size(), 16);
  EXPECT_EQ(image.layers[1].data.size(), 0);
  EXPECT_EQ(image.layers[2].data.size(), 0);
}

// Layer 0 existed before, so it keeps its name "band0" but loses its type, while layer 1 starts
// with a default band. Old and new layers alike take the new size and fill, so earlier pixels do
// not survive.
TYPED_TEST(ImageTyped, allocateGrowingResizesEveryLayerAndKeepsBandDetails) {
  Image<TypeParam> image = makeImage<TypeParam>({BandType::NIR}, 2, 3);
  image.allocate(2, 5, 6, true, TypeParam(9));
  ASSERT_EQ(image.numLayers(), 2u);
  EXPECT_EQ(image.layers[0].band.type, BandType::UNKNOWN);
  EXPECT_EQ(image.layers[0].band.name, "band0");
  EXPECT_EQ(image.layers[1].band, Band{});
  for (const Layer<TypeParam>& layer : image.layers) expectPlane(layer, 5, 6, TypeParam(9));
}

// Eigen keeps its buffer on a resize when the element count is unchanged. Here 4 x 6 and 6 x 4
// both hold 24 pixels, so the shape changes but the address must not.
TYPED_TEST(ImageTyped, allocateKeepsBufferOfSameElementCount) {
  Image<TypeParam> image = makeImage<TypeParam>({BandType::RED}, 4, 6);
  const TypeParam* buffer = image.layers[0].data.data();
  image.allocate(1, 6, 4, true, TypeParam(3));
  EXPECT_EQ(image.layers[0].data.data(), buffer);
  expectPlane(image.layers[0], 6, 4, TypeParam(3));
}

TYPED_TEST(ImageTyped, allocateEmptySizeGivesEmptyPlanes) {
  Image<TypeParam> image;
  image.allocate(2, 0, 0, true, TypeParam(1));
  ASSERT_EQ(image.numLayers(), 2u);
  for (const Layer<TypeParam>& layer : image.layers) EXPECT_EQ(layer.data.size(), 0);
}

// The nominal size belongs to the image and not to its layers, so it stays 2 x 2 with no layer
// left.
TYPED_TEST(ImageTyped, allocateToNoLayers) {
  Image<TypeParam> image = makeImage<TypeParam>({BandType::RED, BandType::ALPHA}, 2, 2);
  image.allocate(0, 2, 2, true, TypeParam(0));
  EXPECT_EQ(image.numLayers(), 0u);
  EXPECT_EQ(image.dimensions(), Dimensions(2, 2));
}

// The size has to be checked before anything is written. The call also asks for a second layer, so
// a late check would leave a changed layer count behind, even though the exception is the expected
// one.
TYPED_TEST(ImageTyped, allocateRefusesNegativeSizeUnchanged) {
  const Dimensions sizes[] = {{-1, 4}, {4, -1}, {-2, -3}};
  for (const Dimensions& size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.transpose());
    Image<TypeParam> image = makeImage<TypeParam>({BandType::RED}, 2, 3);
    const Image<TypeParam> before = image;
    EXPECT_THROW(image.allocate(2, size.numRows(), size.numCols(), true, TypeParam(0)),
                 std::invalid_argument);
    ASSERT_EQ(image.numLayers(), 1u);
    EXPECT_EQ(image.dimensions(), Dimensions(2, 3));
    EXPECT_EQ(image.layers[0].band, before.layers[0].band);
    EXPECT_TRUE((image.layers[0].data == before.layers[0].data).all());
  }
}

TYPED_TEST(ImageTyped, allocateOverflowingElementCountThrowsBadAlloc) {
  Image<TypeParam> image;
  // The element count would be 2^32 * 2^32 = 2^64. In 64-bit arithmetic that wraps to 0, which
  // looks like a valid empty plane, so the overflow must be detected before the product is used.
  const long huge = 1L << 32;
  EXPECT_THROW(image.allocate(1, huge, huge, true, TypeParam(0)), std::bad_alloc);
}

// The count follows layers x rows x cols x pixel size, whether or not planes were allocated. For
// unsigned char, 3 x 10 x 20 is 600 bytes and gives 0 KiB, 32 x 32 gives exactly 1, and 2 x 1000 x
// 1000 gives 1953 although no pixels were requested.
TYPED_TEST(ImageTyped, kBytesInMemoryCountsNominalPixelsInWholeKiB) {
  struct Case {
    std::size_t layers;
    long rows, cols;
    bool allocatePixels;
  };
  const Case cases[] = {
      {3, 10, 20, true}, {1, 32, 32, true}, {2, 1000, 1000, false}, {5, 0, 7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.layers << " x " << c.rows << " x " << c.cols);
    Image<TypeParam> image;
    image.allocate(c.layers, c.rows, c.cols, c.allocatePixels, TypeParam(0));
    const std::size_t bytes = c.layers * c.rows * c.cols * sizeof(TypeParam);
    EXPECT_EQ(image.kBytesInMemory(), bytes / 1024);
  }
}

TEST(Image, kBytesInMemoryDropsRemainder) {
  Image<unsigned short> image;
  image.allocate(3, 10, 20, true, 7);
  EXPECT_EQ(image.kBytesInMemory(), 1u);  // 1200 bytes
}

TYPED_TEST(ImageTyped, bandsAreCopiesInLayerOrder) {
  const Image<TypeParam> image =
      makeImage<TypeParam>({BandType::NIR, BandType::ALPHA, BandType::RED}, 1, 1);
  const std::vector<Band> bands = image.bands();
  ASSERT_EQ(bands.size(), 3u);
  for (std::size_t k = 0; k < bands.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(bands[k], image.layers[k].band);
  }
}

// Alpha layers are left out wherever they stand and however many there are: ALPHA, GRAY, ALPHA
// counts as 1. The total from numLayers still includes them.
TYPED_TEST(ImageTyped, numLayersWithoutAlphaCountsEveryAlphaLayer) {
  struct Case {
    std::vector<BandType> types;
    std::size_t expected;
  };
  const Case cases[] = {
      {{}, 0},
      {{BandType::ALPHA}, 0},
      {{BandType::RED, BandType::GREEN, BandType::BLUE}, 3},
      {{BandType::ALPHA, BandType::GRAY, BandType::ALPHA}, 1},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Image<TypeParam> image = makeImage<TypeParam>(cases[i].types, 2, 2);
    EXPECT_EQ(image.numLayersWithoutAlpha(), cases[i].expected);
    EXPECT_EQ(image.numLayers(), cases[i].types.size());
  }
}

// The first call appends an alpha plane at the image's nominal size, filled with the opaque value
// so that existing pixels stay visible. The second call finds that layer and must add nothing.
TYPED_TEST(ImageTyped, getOrAddLayerAppendsOpaqueAlphaOnce) {
  Image<TypeParam> image =
      makeImage<TypeParam>({BandType::RED, BandType::GREEN, BandType::BLUE}, 3, 5);
  // The reference points into the layers vector, so a later append may invalidate it. It is last
  // used before any further layer could be added.
  Layer<TypeParam>& alpha = image.getOrAddLayer(BandType::ALPHA);
  ASSERT_EQ(image.numLayers(), 4u);
  EXPECT_EQ(&alpha, &image.layers[3]);
  EXPECT_EQ(alpha.band, bandOf(BandType::ALPHA));
  expectPlane(alpha, 3, 5, PixelTraits<TypeParam>::kOpaqueAlpha);

  EXPECT_EQ(&image.getOrAddLayer(BandType::ALPHA), &image.layers[3]);
  EXPECT_EQ(image.numLayers(), 4u);
  EXPECT_EQ(image.numLayersWithoutAlpha(), 3u);
}

TYPED_TEST(ImageTyped, getOrAddLayerAppendsOtherTypesZeroed) {
  Image<TypeParam> image = makeImage<TypeParam>({BandType::RED}, 2, 4);
  const Layer<TypeParam>& nir = image.getOrAddLayer(BandType::NIR);
  ASSERT_EQ(image.numLayers(), 2u);
  EXPECT_EQ(nir.band, bandOf(BandType::NIR));
  expectPlane(nir, 2, 4, TypeParam(0));
}

TYPED_TEST(ImageTyped, getOrAddLayerReturnsFirstMatchWhateverItsSize) {
  Image<TypeParam> image =
      makeImage<TypeParam>({BandType::RED, BandType::NIR, BandType::NIR}, 4, 4);
  // This resizes the plane to 2 x 3 while the image stays nominally 4 x 4. A lookup that also
  // matched on size would skip this layer and return the second NIR layer or append a new one.
  image.layers[1].data.setConstant(2, 3, TypeParam(5));
  Layer<TypeParam>& nir = image.getOrAddLayer(BandType::NIR);
  EXPECT_EQ(&nir, &image.layers[1]);
  EXPECT_EQ(image.numLayers(), 3u);
  expectPlane(nir, 2, 3, TypeParam(5));
}

TYPED_TEST(ImageTyped, growingLayerListMovesBuffers) {
  Image<TypeParam> image = makeImage<TypeParam>({BandType::RED}, 8, 8);
  const TypeParam* buffer = image.layers[0].data.data();
  // Asks the vector to drop spare capacity, so that the appends below force it to reallocate.
  // std::vector moves its elements then only if their move constructor cannot throw or they cannot
  // be copied. Otherwise it would copy each Layer, pixels included, and the address would change.
  image.layers.shrink_to_fit();
  image.getOrAddLayer(BandType::GREEN);
  image.getOrAddLayer(BandType::BLUE);
  image.getOrAddLayer(BandType::ALPHA);
  EXPECT_EQ(image.layers[0].data.data(), buffer);
}

TYPED_TEST(ImageTyped, copyIsDeep) {
  Image<TypeParam> source = makeImage<TypeParam>({BandType::RED, BandType::CUSTOM}, 3, 2);
  const Image<TypeParam> copy = source;
  ASSERT_EQ(copy.numLayers(), 2u);
  EXPECT_EQ(copy.dimensions(), source.dimensions());
  for (std::size_t k = 0; k < copy.numLayers(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(copy.layers[k].band, source.layers[k].band);
    // Different addresses show that each plane has its own buffer. The writes to the source
    // further down then confirm that pixels and band names do not leak into the copy.
    EXPECT_NE(copy.layers[k].data.data(), source.layers[k].data.data());
    EXPECT_TRUE((copy.layers[k].data == source.layers[k].data).all());
  }
  const TypeParam before = copy.layers[1].data(2, 1);
  source.layers[1].data(2, 1) = TypeParam(before + 1);
  source.layers[1].band.name = "changed";
  EXPECT_EQ(copy.layers[1].data(2, 1), before);
  EXPECT_EQ(copy.layers[1].band.name, "band1");
}

TYPED_TEST(ImageTyped, copyAssignmentReplacesEverything) {
  const Image<TypeParam> source = makeImage<TypeParam>({BandType::GRAY}, 2, 5);
  // The target starts with more layers and larger planes than the source, so any layer, size or
  // pixel left over from before the assignment would show.
  Image<TypeParam> target = makeImage<TypeParam>({BandType::RED, BandType::GREEN}, 7, 7);
  target = source;
  ASSERT_EQ(target.numLayers(), 1u);
  EXPECT_EQ(target.dimensions(), Dimensions(2, 5));
  EXPECT_EQ(target.layers[0].band, source.layers[0].band);
  EXPECT_TRUE((target.layers[0].data == source.layers[0].data).all());
}

TYPED_TEST(ImageTyped, pixelsAreRowMajor) {
  Image<TypeParam> image;
  image.allocate(1, 2, 3, true, TypeParam(0));
  image.layers[0].data(1, 2) = TypeParam(42);
  EXPECT_EQ(image.layers[0].data.data()[1 * 3 + 2], TypeParam(42));
}

TYPED_TEST(ImageTyped, imageCastChecksPixelType) {
  Image<TypeParam> image;
  ImageBase& base = image;
  const ImageBase& constBase = image;
  EXPECT_EQ(&imageCast<TypeParam>(base), &image);
  EXPECT_EQ(&imageCast<TypeParam>(constBase), &image);
  // Any other pixel type is refused.
  if constexpr (std::is_same_v<TypeParam, unsigned char>) {
    EXPECT_THROW(imageCast<float>(base), std::bad_cast);
  } else {
    EXPECT_THROW(imageCast<unsigned char>(base), std::bad_cast);
  }
}

TYPED_TEST(ImageTyped, visitImageOpensReportedType) {
  const Image<TypeParam> image = makeImage<TypeParam>({BandType::RED}, 2, 2);
  const bool visited =
      visitImage(static_cast<const ImageBase&>(image), false, [&](const auto& typed) {
        EXPECT_TRUE((std::is_same_v<std::decay_t<decltype(typed)>, Image<TypeParam>>));
        EXPECT_EQ(static_cast<const ImageBase*>(&typed), static_cast<const ImageBase*>(&image));
        return true;
      });
  EXPECT_TRUE(visited);
}

TEST(Image, visitImageGivesFallbackForUnknownStorageType) {
  MislabelledImage<float, static_cast<StorageType>(7)> image;
  int calls = 0;
  // The visitor returns the incremented count, so a call by mistake would give 1 and could not be
  // confused with the fallback of -1.
  const int result = visitImage(image, -1, [&](auto&) { return ++calls; });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(calls, 0);
}

TEST(Image, visitImageThrowsForMislabelledImage) {
  // The label says INT32 but the pixels are float. Dispatch follows the label, and the checked
  // cast must then throw, because going on would read float pixels as int.
  MislabelledImage<float, StorageType::INT32> image;
  EXPECT_THROW(visitImage(image, false, [](auto&) { return true; }), std::bad_cast);
}

// Callers can catch the specific error as ImageError or as std::runtime_error, and both routes
// must keep the message text.
TEST(ImageError, errorsAreRuntimeErrorsWithTheirText) {
  EXPECT_THROW(throw NonExistentBandError(), ImageError);
  try {
    throw NonExistentBandError();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "band not present in image");
  }
  EXPECT_STREQ(ImageError().what(), "image error");
}

}  // namespace
