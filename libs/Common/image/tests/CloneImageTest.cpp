/*
 * Checks that an image copied through its base class keeps its pixel type, bands, size and pixels
 * while owning separate buffers. The typed tests repeat this for the types in PixelTypes. The
 * plain tests cover images whose storage tag is unknown or contradicts the real pixel type.
 */
#include "Common/image/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "Common/image/testing/TestImages.h"

namespace {

using quarn::image::BandType;
using quarn::image::cloneImage;
using quarn::image::Image;
using quarn::image::ImageBase;
using quarn::image::StorageType;
using quarn::image::testing::makeImage;
using quarn::image::testing::MislabelledImage;

// The fixture is empty because typed tests need a class template to carry the pixel type.
template <typename T>
class CloneImageTyped : public ::testing::Test {};
TYPED_TEST_SUITE(CloneImageTyped, quarn::image::testing::PixelTypes);

TYPED_TEST(CloneImageTyped, copiesBandsSizeAndPixelsIntoNewBuffers) {
  Image<TypeParam> source =
      makeImage<TypeParam>({BandType::RED, BandType::CUSTOM, BandType::ALPHA}, 4, 3);
  // Non-default values in the middle band catch a copy that transfers band types alone.
  source.layers[1].band.centralWavelength = 730;
  source.layers[1].band.bandwidth = 10;
  source.layers[1].band.exposureFactor = 0.25;

  const std::unique_ptr<ImageBase> clone = cloneImage(source);

  // The cast succeeds only if the clone has the source's pixel type, and the lines below
  // dereference its result.
  const auto* typed = dynamic_cast<const Image<TypeParam>*>(clone.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->dimensions(), source.dimensions());
  EXPECT_EQ(typed->bands(), source.bands());
  ASSERT_EQ(typed->numLayers(), source.numLayers());
  for (std::size_t k = 0; k < source.numLayers(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NE(typed->layers[k].data.data(), source.layers[k].data.data());
    EXPECT_TRUE((typed->layers[k].data == source.layers[k].data).all());
  }
}

TYPED_TEST(CloneImageTyped, keepsNominalSizeOfUnallocatedImage) {
  Image<TypeParam> source;
  // The layers get no pixel buffers here, so 6 x 9 has to come from the size stored in the image.
  source.allocate(2, 6, 9, false, TypeParam(0));
  const std::unique_ptr<ImageBase> clone = cloneImage(source);
  EXPECT_EQ(clone->numLayers(), 2u);
  EXPECT_EQ(clone->rows(), 6);
  EXPECT_EQ(clone->cols(), 9);
}

TEST(CloneImage, unknownStorageTypeGivesEmptyImage) {
  MislabelledImage<float, static_cast<StorageType>(9)> source;
  source.allocate(1, 2, 2, true, 1.0f);
  const std::unique_ptr<ImageBase> clone = cloneImage(source);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->numLayers(), 0u);
  EXPECT_EQ(clone->rows(), 0);
  EXPECT_EQ(clone->cols(), 0);
}

TEST(CloneImage, mislabelledImageThrowsBadCast) {
  MislabelledImage<unsigned short, StorageType::UINT8> source;
  source.allocate(1, 2, 2, true, 1);
  EXPECT_THROW(cloneImage(source), std::bad_cast);
}

}  // namespace
