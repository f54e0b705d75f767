/*
 * Exercises GeolocatedImage, which holds a raster together with its georeference, through
 * construction, cloning, release and cropping to a mask. Crop tests share one pattern: build the
 * object, call cropToMask, then cast the held raster back to its pixel type and compare pixels,
 * layers and transform. Between them they pin the two ways of marking masked pixels, an added
 * alpha layer or NaN, and what a false return leaves behind.
 */
#include "Common/geoimage/GeolocatedImage.h"

#include "Common/image/Image.h"
#include "Common/image/testing/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>

namespace quarn::geoimage {
namespace {

using image::BandType;
using image::Image;
using image::ImageBase;
using image::Mask;
using image::StorageType;
using image::testing::makeImage;

const Eigen::Matrix3d kPxToUnits = makePxToUnitsMatrix(0.5, Eigen::Vector2d(1000.0, 2000.0));

template <typename T>
std::unique_ptr<ImageBase> makeRaster(const std::vector<BandType>& types, long rows, long cols) {
  return std::make_unique<Image<T>>(makeImage<T>(types, rows, cols));
}

// True in rows [row, row + rows) and columns [col, col + cols).
Mask boxMask(long imageRows, long imageCols, long row, long col, long rows, long cols) {
  Mask mask = Mask::Constant(imageRows, imageCols, false);
  mask.block(row, col, rows, cols).setConstant(true);
  return mask;
}

// Matrices are compared exactly, which suits transforms that were copied or built from the same
// numbers, not recomputed ones.
void expectSameTransform(const GeoImageTransformUnits& actual,
                         const GeoImageTransformUnits& expected) {
  EXPECT_EQ(actual.getWkt(), expected.getWkt());
  EXPECT_EQ(actual.getPxToUnitsMatrix(), expected.getPxToUnitsMatrix());
  EXPECT_EQ(actual.rows(), expected.rows());
  EXPECT_EQ(actual.cols(), expected.cols());
}

TEST(GeolocatedImage, defaultHoldsNothing) {
  const GeolocatedImage empty;
  EXPECT_EQ(empty.getImagePtr(), nullptr);
  expectSameTransform(empty.getGeoImageTransform(),
                      GeoImageTransformUnits("", Eigen::Matrix3d::Zero(), 0, 0));
}

// The 10 x 10 size claimed by the transform gives way to the raster's 300 x 400. With a null
// raster there is nothing to measure, so the claimed size stays.
TEST(GeolocatedImage, sizeComesFromTheRaster) {
  const GeoImageTransformUnits claimed("EPSG:32632", kPxToUnits, 10, 10);
  const GeolocatedImage held(makeRaster<unsigned char>({BandType::GRAY}, 300, 400), claimed);
  ASSERT_NE(held.getImagePtr(), nullptr);
  EXPECT_EQ(&held.getImage(), held.getImagePtr());
  expectSameTransform(held.getGeoImageTransform(),
                      GeoImageTransformUnits("EPSG:32632", kPxToUnits, 300, 400));

  const GeolocatedImage none(nullptr, claimed);
  expectSameTransform(none.getGeoImageTransform(), claimed);
}

TEST(GeolocatedImage, cloneCopiesTheRaster) {
  const GeolocatedImage original(makeRaster<unsigned short>({BandType::RED, BandType::NIR}, 4, 3),
                                 GeoImageTransformUnits("EPSG:32632", kPxToUnits));
  const std::unique_ptr<GeolocatedImage> clone = original.clone();
  ASSERT_NE(clone->getImagePtr(), nullptr);
  EXPECT_NE(clone->getImagePtr(), original.getImagePtr());
  expectSameTransform(clone->getGeoImageTransform(), original.getGeoImageTransform());

  const auto& source = image::imageCast<unsigned short>(original.getImage());
  auto& copy = image::imageCast<unsigned short>(clone->getImage());
  EXPECT_EQ(copy.bands(), source.bands());
  ASSERT_EQ(copy.numLayers(), 2u);
  EXPECT_TRUE((copy.layers[1].data == source.layers[1].data).all());
  // Different addresses do not yet prove separate pixels: if both images shared storage, this
  // write would show up in the source.
  copy.layers[1].data(0, 0) = 999;
  EXPECT_NE(source.layers[1].data(0, 0), 999);
}

TEST(GeolocatedImage, cloneWithoutRasterKeepsTheTransform) {
  const GeoImageTransformUnits transform("EPSG:32632", kPxToUnits, 7, 8);
  const GeolocatedImage original(nullptr, transform);
  const std::unique_ptr<GeolocatedImage> clone = original.clone();
  EXPECT_EQ(clone->getImagePtr(), nullptr);
  expectSameTransform(clone->getGeoImageTransform(), transform);
}

TEST(GeolocatedImage, releaseHandsTheRasterOver) {
  std::unique_ptr<ImageBase> raster = makeRaster<float>({BandType::DSM}, 5, 6);
  // Taken before the move empties the pointer, so that the released raster can be recognised as
  // the same object and not a copy.
  const ImageBase* address = raster.get();
  GeolocatedImage held(std::move(raster), GeoImageTransformUnits("EPSG:32632", kPxToUnits));

  const std::unique_ptr<ImageBase> released = held.releaseImage();
  EXPECT_EQ(released.get(), address);
  EXPECT_EQ(held.getImagePtr(), nullptr);
  // The transform keeps the 5 x 6 size it took from the raster, even after the raster has left.
  expectSameTransform(held.getGeoImageTransform(),
                      GeoImageTransformUnits("EPSG:32632", kPxToUnits, 5, 6));
  EXPECT_EQ(held.releaseImage(), nullptr);
}

template <typename T>
class CropToMaskTyped : public ::testing::Test {};
TYPED_TEST_SUITE(CropToMaskTyped, image::testing::PixelTypes);

TYPED_TEST(CropToMaskTyped, cutsRasterAndTransformToTheKeptBox) {
  // Kept aside as the reference, because cropToMask alters the raster it works on; the object gets
  // a clone.
  const std::unique_ptr<ImageBase> sourceRaster =
      makeRaster<TypeParam>({BandType::RED, BandType::GREEN, BandType::BLUE}, 100, 100);
  const auto& source = image::imageCast<TypeParam>(*sourceRaster);
  const GeoImageTransformUnits before("EPSG:32632", kPxToUnits, 100, 100);
  GeolocatedImage held(image::cloneImage(*sourceRaster), before);

  // Keeps rows 10 to 19 and columns 5 to 9. The hole at (12, 7) leaves that bounding box alone and
  // lands at (12 - 10, 7 - 5) = (2, 2) after the crop.
  Mask mask = boxMask(100, 100, 10, 5, 10, 5);
  mask(12, 7) = false;  // a hole inside the box
  ASSERT_TRUE(held.cropToMask(mask, false));

  const auto& cropped = image::imageCast<TypeParam>(held.getImage());
  EXPECT_EQ(cropped.rows(), 10);
  EXPECT_EQ(cropped.cols(), 5);
  const GeoImageTransformUnits& after = held.getGeoImageTransform();
  EXPECT_EQ(after.getWkt(), before.getWkt());
  EXPECT_EQ(after.rows(), 10);
  EXPECT_EQ(after.cols(), 5);
  // Cropped pixel (0, 0) was (10, 5) before, so both must give the same position. The second
  // point, (10, 5) now and (20, 10) before, also catches a changed scale.
  EXPECT_EQ(after.pixelToUnits(0.0, 0.0), before.pixelToUnits(10.0, 5.0));
  EXPECT_EQ(after.pixelToUnits(10.0, 5.0), before.pixelToUnits(20.0, 10.0));

  ASSERT_EQ(cropped.numLayers(), 4u);
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(cropped.layers[k].band, source.layers[k].band);
    ASSERT_EQ(cropped.layers[k].data.rows(), 10);
    ASSERT_EQ(cropped.layers[k].data.cols(), 5);
    for (long r = 0; r < 10; ++r) {
      for (long c = 0; c < 5; ++c) {
        // The crop moved the origin by (10, 5), so mask and source are read with that shift; a
        // masked pixel inside the box is zero.
        const TypeParam expected = mask(r + 10, c + 5) ? source.layers[k].data(r + 10, c + 5) : 0;
        EXPECT_EQ(cropped.layers[k].data(r, c), expected) << "at " << r << ", " << c;
      }
    }
  }
  EXPECT_EQ(cropped.layers[3].band.type, BandType::ALPHA);
  EXPECT_EQ(cropped.layers[3].data(2, 2), TypeParam(0));
  EXPECT_EQ(cropped.layers[3].data(0, 0), image::PixelTraits<TypeParam>::kOpaqueAlpha);
}

// Passing true keeps the full size and the transform, so the mask shows in the pixels alone. (15,
// 7) lies in the box, (0, 0) and (0, 1) outside it.
TYPED_TEST(CropToMaskTyped, keepSizeOnlyMasks) {
  const GeoImageTransformUnits before("EPSG:32632", kPxToUnits, 100, 100);
  GeolocatedImage held(makeRaster<TypeParam>({BandType::GRAY, BandType::NIR}, 100, 100), before);
  ASSERT_TRUE(held.cropToMask(boxMask(100, 100, 10, 5, 10, 5), true));

  const auto& masked = image::imageCast<TypeParam>(held.getImage());
  EXPECT_EQ(masked.rows(), 100);
  EXPECT_EQ(masked.cols(), 100);
  expectSameTransform(held.getGeoImageTransform(), before);
  ASSERT_EQ(masked.numLayers(), 3u);
  EXPECT_EQ(masked.layers[2].band.type, BandType::ALPHA);
  EXPECT_EQ(masked.layers[2].data(0, 0), TypeParam(0));
  EXPECT_EQ(masked.layers[2].data(15, 7), image::PixelTraits<TypeParam>::kOpaqueAlpha);
  EXPECT_EQ(masked.layers[1].data(0, 1), TypeParam(0));
}

TEST(CropToMask, singleFloatLayerGetsNanAndNoAlpha) {
  GeolocatedImage held(makeRaster<float>({BandType::DSM}, 100, 100),
                       GeoImageTransformUnits("EPSG:32632", kPxToUnits));
  Mask mask = boxMask(100, 100, 10, 5, 10, 5);
  // Clearing the first pixel of the box does not shrink it, since row 10 and column 5 still hold
  // kept pixels. It becomes (0, 0) of the crop and must be NaN, while its kept neighbour (10, 6)
  // becomes (0, 1).
  mask(10, 5) = false;
  ASSERT_TRUE(held.cropToMask(mask, false));

  const auto& cropped = image::imageCast<float>(held.getImage());
  ASSERT_EQ(cropped.numLayers(), 1u);
  EXPECT_EQ(cropped.layers[0].band.type, BandType::DSM);
  EXPECT_EQ(cropped.rows(), 10);
  EXPECT_EQ(cropped.cols(), 5);
  EXPECT_TRUE(std::isnan(cropped.layers[0].data(0, 0)));
  EXPECT_FALSE(std::isnan(cropped.layers[0].data(0, 1)));
}

// Float alone does not select NaN: with two layers, masked pixels become 0 and an alpha layer is
// added. Columns 0 to 9 are kept, so column 15 is masked.
TEST(CropToMask, floatWithSeveralLayersGetsAlpha) {
  GeolocatedImage held(makeRaster<float>({BandType::RED, BandType::NIR}, 20, 20),
                       GeoImageTransformUnits("EPSG:32632", kPxToUnits));
  ASSERT_TRUE(held.cropToMask(boxMask(20, 20, 0, 0, 20, 10), true));
  const auto& masked = image::imageCast<float>(held.getImage());
  ASSERT_EQ(masked.numLayers(), 3u);
  EXPECT_EQ(masked.layers[2].band.type, BandType::ALPHA);
  EXPECT_EQ(masked.layers[0].data(0, 15), 0.0f);
}

// One kept pixel must give a 1 x 1 raster, not an empty one. The box starts at (0, 0), so the
// matrix must come out unchanged.
TEST(CropToMask, singleKeptPixelInTheCornerGivesOnePixel) {
  const GeoImageTransformUnits before("EPSG:32632", kPxToUnits, 8, 8);
  GeolocatedImage held(makeRaster<unsigned char>({BandType::GRAY}, 8, 8), before);
  ASSERT_TRUE(held.cropToMask(boxMask(8, 8, 0, 0, 1, 1), false));
  EXPECT_EQ(held.getImage().rows(), 1);
  EXPECT_EQ(held.getImage().cols(), 1);
  EXPECT_EQ(held.getGeoImageTransform().getPxToUnitsMatrix(), kPxToUnits);
}

// False does not mean untouched here: the pixels and the added alpha all become 0, but without a
// kept pixel there is no box to crop to, so size and transform stay.
TEST(CropToMask, emptyMaskMasksButDoesNotCrop) {
  const GeoImageTransformUnits before("EPSG:32632", kPxToUnits, 30, 40);
  GeolocatedImage held(makeRaster<unsigned char>({BandType::GRAY}, 30, 40), before);
  EXPECT_FALSE(held.cropToMask(Mask::Constant(30, 40, false), false));

  const auto& masked = image::imageCast<unsigned char>(held.getImage());
  EXPECT_EQ(masked.rows(), 30);
  EXPECT_EQ(masked.cols(), 40);
  expectSameTransform(held.getGeoImageTransform(), before);
  ASSERT_EQ(masked.numLayers(), 2u);
  EXPECT_TRUE((masked.layers[0].data == 0).all());
  EXPECT_TRUE((masked.layers[1].data == 0).all());
}

// Here false does mean unchanged. The mask has rows and columns swapped, so its 1200 pixels match
// the image in number and comparing counts alone would accept it.
TEST(CropToMask, refusesMaskOfAnotherSizeChangingNothing) {
  const GeoImageTransformUnits before("EPSG:32632", kPxToUnits, 30, 40);
  const std::unique_ptr<ImageBase> original = makeRaster<float>({BandType::RED}, 30, 40);
  struct Case {
    const char* name;
    std::vector<BandType> types;
  };
  // One case for each way of marking: a single float layer would gain NaN, two would gain an alpha
  // layer. Both begin with RED, so layer 0 can be compared with one reference.
  const Case cases[] = {{"one float layer", {BandType::RED}},
                        {"float layers", {BandType::RED, BandType::GREEN}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GeolocatedImage held(makeRaster<float>(c.types, 30, 40), before);
    EXPECT_FALSE(held.cropToMask(Mask::Constant(40, 30, true), false));
    const auto& unchanged = image::imageCast<float>(held.getImage());
    EXPECT_EQ(unchanged.numLayers(), c.types.size());
    EXPECT_TRUE(
        (unchanged.layers[0].data == image::imageCast<float>(*original).layers[0].data).all());
    expectSameTransform(held.getGeoImageTransform(), before);
  }
}

// The 0 x 0 mask agrees with the empty object's 0 x 0 transform, so the refusal must come from the
// absent raster, not from a size mismatch.
TEST(CropToMask, withoutRasterIsRefused) {
  GeolocatedImage empty;
  EXPECT_FALSE(empty.cropToMask(Mask::Constant(0, 0, true), false));
}

// The image is built with unsigned char pixels but the label UINT16, and cropToMask must throw
// instead of working on pixels of the wrong type.
TEST(CropToMask, mislabelledRasterThrowsBadCast) {
  auto mislabelled =
      std::make_unique<image::testing::MislabelledImage<unsigned char, StorageType::UINT16>>();
  mislabelled->allocate(1, 4, 4, true, 7);
  GeolocatedImage held(std::move(mislabelled), GeoImageTransformUnits("", kPxToUnits));
  EXPECT_THROW(held.cropToMask(boxMask(4, 4, 1, 1, 2, 2), false), std::bad_cast);
}

}  // namespace
}  // namespace quarn::geoimage
