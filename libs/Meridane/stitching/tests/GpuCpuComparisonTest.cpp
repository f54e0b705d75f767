// The measures that hold two orthomosaics of one grid against each other, on small rasters
// whose shift, colour offset, coverage and cameras are known.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "Meridane/stitching/testing/GpuCpuComparison.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

using quarn::image::Mask;
using quarn::stitching::testing::Plane;
namespace testing = quarn::stitching::testing;

// A smooth random texture of 128 x 128 pixels, fixed by its seed.
cv::Mat texture() {
  cv::Mat noise(128, 128, CV_64FC1);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(0.0, 255.0);
  for (int r = 0; r < noise.rows; ++r)
    for (int c = 0; c < noise.cols; ++c) noise.at<double>(r, c) = value(random);
  cv::Mat smooth;
  cv::GaussianBlur(noise, smooth, {0, 0}, 1.0);
  return smooth;
}

Plane toPlane(const cv::Mat& mat) {
  Plane plane(mat.rows, mat.cols);
  for (int r = 0; r < mat.rows; ++r)
    for (int c = 0; c < mat.cols; ++c) plane(r, c) = mat.at<double>(r, c);
  return plane;
}

// `mat` moved by (dx, dy) pixels, interpolated linearly.
cv::Mat moved(const cv::Mat& mat, double dx, double dy) {
  const cv::Mat transform = (cv::Mat_<double>(2, 3) << 1, 0, dx, 0, 1, dy);
  cv::Mat out;
  cv::warpAffine(mat, out, transform, mat.size(), cv::INTER_LINEAR, cv::BORDER_REFLECT);
  return out;
}

Mask rectangle(long rows, long cols, long top, long left, long height, long width) {
  Mask mask = Mask::Constant(rows, cols, false);
  mask.block(top, left, height, width).setConstant(true);
  return mask;
}

TEST(GpuCpuComparison, phaseShiftFindsTheShiftThatMovesTheFirstOntoTheSecond) {
  struct Case {
    double dx, dy;
    bool partial;  // only the middle of the raster compared
  };
  // exactly half a pixel reads low (see phaseShift), so the fractions keep off it
  const Case cases[] = {{0.0, 0.0, false},  {3.0, -2.0, false}, {0.25, 0.0, false},
                        {0.75, 0.0, false}, {0.3, -0.3, false}, {-1.25, 0.75, false},
                        {3.0, -2.0, true}};
  const cv::Mat a = texture();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy) +
                 (c.partial ? " partial" : ""));
    const Mask compared =
        c.partial ? rectangle(128, 128, 16, 16, 96, 96) : Mask::Constant(128, 128, true);
    const Eigen::Vector2d shift =
        testing::phaseShift(toPlane(a), toPlane(moved(a, c.dx, c.dy)), compared);
    EXPECT_NEAR(shift.x(), c.dx, 0.1);
    EXPECT_NEAR(shift.y(), c.dy, 0.1);
  }
}

TEST(GpuCpuComparison, bandDifferenceMeasuresOnlyTheComparedPixels) {
  const Plane a = toPlane(texture()) + 10.0;
  const Mask compared = rectangle(128, 128, 0, 0, 100, 128);  // 12800 pixels
  struct Case {
    std::string name;
    long offPixels;  // compared pixels, from the first, off by `off`
    double off;
    bool alternate;                                  // every other one of them off by -off instead
    double expectedMean, expectedP99, expectedBias;  // the bias in grey levels per pixel
  };
  const Case cases[] = {
      {"a colour offset of 3 everywhere", 12800, 3.0, false, 3.0, 3.0, 3.0},
      {"2 % off by 50: the 99th percentile sees them", 256, 50.0, false, 1.0, 50.0, 1.0},
      {"0.5 % off by 50: it does not", 64, 50.0, false, 0.25, 0.0, 0.25},
      {"noise of +-5 everywhere: no bias", 12800, 5.0, true, 5.0, 5.0, 0.0},
  };
  const double reference = compared.select(a, 0.0).sum();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plane b = a;
    b.bottomRows(28) += 1000.0;  // not compared
    for (long i = 0; i < c.offPixels; ++i)
      b(i / 128, i % 128) += c.alternate && i % 2 == 1 ? -c.off : c.off;
    const testing::BandDifference difference = testing::bandDifference(a, b, compared);
    EXPECT_NEAR(difference.meanAbsolute, c.expectedMean, 1e-9);
    EXPECT_NEAR(difference.percentile99, c.expectedP99, 1e-9);
    EXPECT_NEAR(difference.meanRelative, c.expectedMean * 12800.0 / reference, 1e-12);
    EXPECT_NEAR(difference.relativeOfMeans, c.expectedBias * 12800.0 / reference, 1e-12);
  }
  EXPECT_THROW(testing::bandDifference(a, a, Mask::Constant(128, 128, false)),
               std::invalid_argument);
}

TEST(GpuCpuComparison, coverageIoULeavesTheBorderBandOut) {
  const Mask a = rectangle(60, 60, 10, 10, 40, 40);
  const Mask movedRight = rectangle(60, 60, 10, 11, 40, 40);
  EXPECT_DOUBLE_EQ(testing::coverageIoU(a, movedRight, 2), 1.0);
  EXPECT_DOUBLE_EQ(testing::coverageIoU(a, movedRight, 0), 39.0 / 41.0);

  // a 20 x 20 hole inside a 60 x 60 square: outside both bands 2816 pixels remain, 256 of them
  // (the hole's inner 16 x 16) covered by the square alone
  const Mask square = rectangle(80, 80, 10, 10, 60, 60);
  Mask holed = square;
  holed.block(30, 30, 20, 20).setConstant(false);
  EXPECT_DOUBLE_EQ(testing::coverageIoU(square, holed, 2), 2560.0 / 2816.0);
  EXPECT_DOUBLE_EQ(testing::coverageIoU(square, square, 2), 1.0);
}

TEST(GpuCpuComparison, sameCameraShareCountsNoCameraAsADisagreement) {
  Plane a = Plane::Zero(10, 10);
  a.rightCols(5).setConstant(1.0);
  Plane b = a;
  b.block(0, 0, 2, 5).setConstant(1.0);  // 10 pixels of another camera
  a(9, 9) = b(9, 9) = -1.0;              // no camera in either
  const Mask compared = Mask::Constant(10, 10, true);
  EXPECT_DOUBLE_EQ(testing::sameCameraShare(a, b, compared), 89.0 / 100.0);
  EXPECT_DOUBLE_EQ(testing::sameCameraShare(a, b, rectangle(10, 10, 5, 0, 5, 10)), 49.0 / 50.0);
}

// A Float64 GeoTIFF of `bands` whose top-left corner is pixel (row, col) of a 0.5 m grid at
// (1000, 2000), the last band alpha when `alpha`.
void writeRaster(const std::string& path, const std::vector<Plane>& bands, double row, double col,
                 bool alpha) {
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDatasetUniquePtr dataset(driver->Create(path.c_str(), int(bands[0].cols()),
                                              int(bands[0].rows()), int(bands.size()), GDT_Float64,
                                              nullptr));
  std::array<double, 6> transform = {1000.0 + 0.5 * col, 0.5, 0.0, 2000.0 - 0.5 * row, 0.0, -0.5};
  dataset->SetGeoTransform(transform.data());
  for (std::size_t i = 0; i < bands.size(); ++i) {
    Plane copy = bands[i];
    GDALRasterBand* band = dataset->GetRasterBand(int(i) + 1);
    ASSERT_EQ(band->RasterIO(GF_Write, 0, 0, int(copy.cols()), int(copy.rows()), copy.data(),
                             int(copy.cols()), int(copy.rows()), GDT_Float64, 0, 0, nullptr),
              CE_None);
    if (alpha && i + 1 == bands.size()) band->SetColorInterpretation(GCI_AlphaBand);
  }
}

TEST(GpuCpuComparison, readsTheMosaicAndPlacesADebugMosaicOnItsGrid) {
  const velmora::sys::testing::TemporaryFolder folder;
  Plane alpha = Plane::Zero(20, 30);
  alpha.block(2, 3, 10, 10).setConstant(255.0);
  writeRaster(folder.file("mosaic.tif"), {Plane::Constant(20, 30, 7.0), alpha}, 0, 0, true);
  const testing::MosaicRaster mosaic = testing::readMosaic(folder.file("mosaic.tif"));
  ASSERT_EQ(mosaic.bands.size(), 1u);
  EXPECT_EQ(mosaic.bands[0](0, 0), 7.0);
  EXPECT_EQ(mosaic.covered.count(), 100);
  EXPECT_TRUE(mosaic.covered(2, 3));

  Plane cameras = Plane::Constant(8, 40, 3.0);  // runs past the mosaic's right edge
  writeRaster(folder.file("tiles.tif"), {cameras}, 4, 8, false);
  const Plane placed = testing::readOnGrid(folder.file("tiles.tif"), 1, mosaic, -1.0);
  ASSERT_EQ(placed.rows(), 20);
  ASSERT_EQ(placed.cols(), 30);
  EXPECT_EQ((placed == 3.0).count(), 8 * 22);
  EXPECT_EQ(placed(4, 8), 3.0);
  EXPECT_EQ(placed(3, 8), -1.0);
  EXPECT_EQ(placed(4, 7), -1.0);

  writeRaster(folder.file("half.tif"), {cameras}, 4, 8.5, false);
  EXPECT_THROW(testing::readOnGrid(folder.file("half.tif"), 1, mosaic, -1.0), std::runtime_error);
  EXPECT_THROW(testing::readMosaic(folder.file("missing.tif")), std::runtime_error);
}

}  // namespace
