#include "Meridane/cameralens/UndistortImage.h"

#include "Common/image/Image.h"
#include "Meridane/cameralens/Projection.h"
#include "Meridane/cameralens/UndistortGeometry.h"
#include "Meridane/cameralens/tests/LensFixtures.h"
#include "Velmora/sys/testing/SharedData.h"

#include <cpl_conv.h>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

namespace quarn::undistort {
namespace {

using cameralens::CameraParameters;
using cameralens::CameraType;
using cameralens::testing::brown;
using cameralens::testing::makeParams;

const Eigen::Matrix3d kIdentity = Eigen::Matrix3d::Identity();

/// An image whose layer k holds value(k, row, col), with band names "band<k>".
template <typename T, typename F>
image::Image<T> makeImage(std::size_t layers, long rows, long cols, F value) {
  image::Image<T> result;
  result.allocate(layers, rows, cols, true, T(0));
  for (std::size_t k = 0; k < layers; ++k) {
    result.layers[k].band.type = image::BandType::NIR;
    result.layers[k].band.name = "band" + std::to_string(k);
    for (long r = 0; r < rows; ++r) {
      for (long c = 0; c < cols; ++c) {
        result.layers[k].data(r, c) = static_cast<T>(value(k, r, c));
      }
    }
  }
  return result;
}

/// Source value naming its own position, so that each output pixel tells which source pixel
/// it sampled.
template <typename T = int>
image::Image<T> positionImage(long rows, long cols) {
  return makeImage<T>(1, rows, cols, [cols](std::size_t, long r, long c) { return r * cols + c; });
}

template <typename T>
image::Image<T> const& as(std::unique_ptr<image::ImageBase> const& image) {
  return image::imageCast<T>(*image);
}

/// Exact source position of an output pixel.
Eigen::Vector2d sourceOf(CameraType type, CameraParameters<double> const& params, double focal,
                         image::Dimensions const& outDims, long row, long col) {
  Eigen::Vector2d source;
  distortPixel(type, params, focal, {outDims.numCols() / 2.0, outDims.numRows() / 2.0}, kIdentity,
               {static_cast<double>(col), static_cast<double>(row)}, source);
  return source;
}

/// A lens with clear barrel distortion and a tangential term, on a 120 x 160 sensor.
CameraParameters<double> smallLens() {
  return makeParams(180, {81.3, 58.6}, brown(-0.15, 0.05, 0), {1e-3, -2e-3});
}

template <typename T>
class UndistortPixelTypes : public ::testing::Test {};
using PixelTypes = ::testing::Types<unsigned char, unsigned short, float, int>;
TYPED_TEST_SUITE(UndistortPixelTypes, PixelTypes);

// Every pixel type, both modes: layers and bands are carried over and each output pixel
// holds the source pixel nearest to its exact position; the grid mode does so on its nodes
// (every 16th row and column and the last ones), the exact mode everywhere.
TYPED_TEST(UndistortPixelTypes, copiesTheNearestSourcePixelOfEveryLayer) {
  const auto source = makeImage<TypeParam>(
      3, 40, 50, [](std::size_t k, long r, long c) { return (r * 3 + c + 17 * k) % 100; });
  const auto params = makeParams(60, {25.2, 19.7}, brown(-0.1, 0, 0));
  const image::Dimensions outDims(30, 36);
  const double focal = 55;
  const auto isNode = [](long i, long size) { return i % 16 == 0 || i == size - 1; };
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast);
    std::unique_ptr<image::ImageBase> out;
    Mask mask;
    ASSERT_TRUE(undistortImageWithOutputFocalAndDimensions(
        source, CameraType::PERSPECTIVE, params, kIdentity, focal, outDims, out, mask, fast));
    const auto& result = as<TypeParam>(out);
    ASSERT_EQ(result.dimensions(), outDims);
    ASSERT_EQ(result.layers.size(), 3u);
    ASSERT_EQ(mask.rows(), 30);
    ASSERT_EQ(mask.cols(), 36);
    EXPECT_TRUE(mask.all());
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(result.layers[k].band, source.layers[k].band);
    }
    for (long y = 0; y < 30; ++y) {
      for (long x = 0; x < 36; ++x) {
        if (fast && !(isNode(y, 30) && isNode(x, 36))) {
          continue;
        }
        const Eigen::Vector2d p = sourceOf(CameraType::PERSPECTIVE, params, focal, outDims, y, x);
        for (std::size_t k = 0; k < 3; ++k) {
          ASSERT_EQ(result.layers[k].data(y, x),
                    source.layers[k].data(std::lround(p.y()), std::lround(p.x())))
              << y << ", " << x;
        }
      }
    }
  }
}

TEST(UndistortImageExact, positionsAreRoundedClampedOrRejectedAtTheBorder) {
  // An ideal lens with matching focal lengths shifts by the principal point's offset from
  // the output centre (cols / 2): source x = output x + (cx - 8).
  const auto source = positionImage(4, 16);
  struct Case {
    double cx;
    long outputCol;
    long expectedCol;  // -1: rejected
  };
  const Case cases[] = {
      {8.6, 15, 15},               // 15.6 rounds to 16 = W and is clamped to W - 1
      {8.4, 15, 15},               // 15.4 rounds to 15
      {7.9, 0, -1},                // -0.1 is left of the image
      {8.0, 0, 0},   {7.5, 1, 1},  // 0.5 rounds away from zero
      {9.0, 15, -1},               // 16 = W is right of the image
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cx);
    const auto params = makeParams(64, {c.cx, 2.0}, brown(0, 0, 0));
    std::unique_ptr<image::ImageBase> out;
    Mask mask;
    undistortImageWithOutputFocalAndDimensions(source, CameraType::PERSPECTIVE, params, kIdentity,
                                               64, {4, 16}, out, mask, false);
    const int value = as<int>(out).layers[0].data(1, c.outputCol);
    EXPECT_EQ(mask(1, c.outputCol), c.expectedCol >= 0);
    EXPECT_EQ(value, c.expectedCol >= 0 ? 16 + c.expectedCol : 0);
  }
}

TEST(UndistortImageExact, nothingInsideGivesZerosAnEmptyMaskAndFalse) {
  const auto source = makeImage<float>(2, 10, 10, [](std::size_t, long, long) { return 5.0f; });
  const auto params = makeParams(20, {-500, -500}, brown(0, 0, 0));
  std::unique_ptr<image::ImageBase> out;
  Mask mask = Mask::Constant(3, 3, true);
  EXPECT_FALSE(undistortImageWithOutputFocalAndDimensions(source, CameraType::PERSPECTIVE, params,
                                                          kIdentity, 20, {6, 7}, out, mask, false));
  ASSERT_EQ(mask.rows(), 6);
  ASSERT_EQ(mask.cols(), 7);
  EXPECT_FALSE(mask.any());
  for (const auto& layer : as<float>(out).layers) {
    EXPECT_TRUE((layer.data == 0.0f).all());
  }
}

TEST(UndistortImage, sourceWithoutPixelsGivesZerosAnEmptyMaskAndFalseInBothModes) {
  // The grid mode clamps positions to the source border, which an empty source does not have.
  struct Case {
    long rows;
    long cols;
    bool fast;
  };
  const Case cases[] = {{0, 0, true}, {0, 5, true}, {5, 0, true}, {0, 0, false}, {0, 5, false}};
  const auto params = makeParams(20, {3, 3}, brown(0, 0, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols << (c.fast ? " grid" : " exact"));
    const auto source =
        makeImage<float>(1, c.rows, c.cols, [](std::size_t, long, long) { return 5.0f; });
    std::unique_ptr<image::ImageBase> out;
    Mask mask;
    EXPECT_FALSE(undistortImageWithOutputFocalAndDimensions(
        source, CameraType::PERSPECTIVE, params, kIdentity, 20, {6, 7}, out, mask, c.fast));
    ASSERT_EQ(mask.rows(), 6);
    ASSERT_EQ(mask.cols(), 7);
    EXPECT_FALSE(mask.any());
    ASSERT_TRUE(out);
    EXPECT_TRUE((as<float>(out).layers[0].data == 0.0f).all());
  }
}

TEST(UndistortImageGrid, borderPixelsRepeatBeyondTheSourceAndTheMaskIsFull) {
  const auto source = positionImage(10, 10);
  // Output twice as wide in angle as the source: most of it lies beyond the source border.
  const auto params = makeParams(10, {5, 5}, brown(0, 0, 0));
  std::unique_ptr<image::ImageBase> out;
  Mask mask;
  ASSERT_TRUE(undistortImageWithOutputFocalAndDimensions(source, CameraType::PERSPECTIVE, params,
                                                         kIdentity, 5, {20, 20}, out, mask, true));
  EXPECT_TRUE(mask.all());
  const auto& data = as<int>(out).layers[0].data;
  EXPECT_EQ(data(0, 0), 0);
  EXPECT_EQ(data(0, 19), 9);
  EXPECT_EQ(data(19, 0), 90);
  EXPECT_EQ(data(19, 19), 99);
  EXPECT_EQ(data(10, 0), 50);
}

// The nodes of the grid hold exact positions: on the node rows and columns (every 16th one and
// the last one) the grid mode samples exactly where the exact mode does, whatever the height
// of the last block.
TEST(UndistortImageGrid, nodeRowsAndColumnsAreExact) {
  const auto source = positionImage(120, 160);
  const auto params = smallLens();
  for (const long rows : {32L, 33L, 17L, 16L, 1L, 2L}) {
    SCOPED_TRACE(rows);
    const image::Dimensions outDims(rows, 49);
    const double focal = 150;
    std::unique_ptr<image::ImageBase> grid;
    std::unique_ptr<image::ImageBase> exact;
    Mask gridMask, exactMask;
    undistortImageWithOutputFocalAndDimensions(source, CameraType::PERSPECTIVE, params, kIdentity,
                                               focal, outDims, grid, gridMask, true);
    undistortImageWithOutputFocalAndDimensions(source, CameraType::PERSPECTIVE, params, kIdentity,
                                               focal, outDims, exact, exactMask, false);
    ASSERT_TRUE(exactMask.all());
    const auto& g = as<int>(grid).layers[0].data;
    const auto& e = as<int>(exact).layers[0].data;
    std::vector<long> nodeRows, nodeCols;
    for (long i = 0; i < rows - 1; i += 16) nodeRows.push_back(i);
    nodeRows.push_back(rows - 1);
    for (long j = 0; j < 48; j += 16) nodeCols.push_back(j);
    nodeCols.push_back(48);
    for (const long y : nodeRows) {
      for (const long x : nodeCols) {
        EXPECT_EQ(g(y, x), e(y, x)) << y << ", " << x;
      }
    }
    // In between, the interpolated position stays within a pixel of the exact one.
    for (long y = 0; y < rows; ++y) {
      for (long x = 0; x < 49; ++x) {
        const Eigen::Vector2d p = sourceOf(CameraType::PERSPECTIVE, params, focal, outDims, y, x);
        EXPECT_LE(std::abs(g(y, x) / 160 - p.y()), 1.0) << y << ", " << x;
        EXPECT_LE(std::abs(g(y, x) % 160 - p.x()), 1.0) << y << ", " << x;
      }
    }
  }
}

TEST(UndistortImageGrid, lastBlockOfThirtyTwoRowsStretchesOverFifteenSteps) {
  // A lens whose source row is linear in the output row makes the interpolation exact, so
  // the sampled rows show the block's parameter t directly: rows 16..31 use t = (y - 16)/15.
  const auto source = positionImage(64, 8);
  const auto params = makeParams(32, {4, 0}, brown(0, 0, 0));
  std::unique_ptr<image::ImageBase> out;
  Mask mask;
  // Output focal 16 doubles distances: output row y samples source row 2 (y - 16).
  undistortImageWithOutputFocalAndDimensions(source, CameraType::PERSPECTIVE, params, kIdentity, 16,
                                             {32, 8}, out, mask, true);
  const auto& data = as<int>(out).layers[0].data;
  for (long y = 16; y < 32; ++y) {
    EXPECT_EQ(data(y, 4) / 8, 2 * (y - 16)) << y;
  }
}

TEST(UndistortImage, picksTheSourceSizeForAnIdealLens) {
  const auto source = positionImage(60, 80);
  const auto params = makeParams(100, {40, 30}, brown(0, 0, 0));
  std::unique_ptr<image::ImageBase> out;
  Mask mask;
  ASSERT_TRUE(undistortImage(source, CameraType::PERSPECTIVE, params, kIdentity, out, mask, false));
  const auto& result = as<int>(out);
  ASSERT_EQ(result.dimensions(), image::Dimensions(60, 80));
  EXPECT_TRUE(mask.all());
  EXPECT_TRUE((result.layers[0].data == source.layers[0].data).all());
}

TEST(UndistortImage, degenerateExtentLeavesOutputAndMaskUntouched) {
  // A principal point on the top border puts the top border on the output axis: the
  // inscribed extent has no height.
  const auto source = positionImage(60, 80);
  const auto params = makeParams(100, {40, 0}, brown(0, 0, 0));
  std::unique_ptr<image::ImageBase> out = std::make_unique<image::Image<int>>(source);
  const image::ImageBase* before = out.get();
  Mask mask = Mask::Constant(2, 3, true);
  EXPECT_FALSE(undistortImage(source, CameraType::PERSPECTIVE, params, kIdentity, out, mask, true));
  EXPECT_EQ(out.get(), before);
  EXPECT_EQ(mask.rows(), 2);
  EXPECT_TRUE(mask.all());
}

/// Renders a pattern given in ideal (undistorted output) pixels into a distorted source
/// image: each source pixel centre takes the pattern value of its own ideal position.
template <typename F>
image::Image<float> renderDistorted(CameraParameters<double> const& params, long rows, long cols,
                                    double outputFocal, Eigen::Vector2d const& outputCentre,
                                    F pattern) {
  return makeImage<float>(1, rows, cols, [&](std::size_t, long r, long c) {
    Eigen::Vector2d normalised;
    if (!undistortPixelToProjectedSpace(CameraType::PERSPECTIVE, params,
                                        {static_cast<double>(c), static_cast<double>(r)},
                                        normalised)) {
      ADD_FAILURE() << r << ", " << c;
    }
    return pattern(outputCentre + outputFocal * normalised);
  });
}

// A grid of dots drawn through the lens comes back, once undistorted, with every dot centred
// where it was drawn, in both modes.
TEST(UndistortImage, renderedDotGridComesBackInPlace) {
  // The source resolves the scene finer than the output, as a camera image does its
  // undistorted thumbnail, so nearest-pixel sampling does not bias the dot centres.
  const auto params = makeParams(495, {305.1, 223.05}, brown(-0.12, 0.14, -0.023), {3e-4, -6e-4});
  const image::Dimensions outDims(240, 320);
  const double outputFocal = 270;
  const Eigen::Vector2d centre(160, 120);
  std::vector<Eigen::Vector2d> dots;
  for (double y = 30.3; y < 220; y += 30) {
    for (double x = 25.7; x < 300; x += 30) {
      dots.emplace_back(x, y);
    }
  }
  const double sigma = 2.5;
  const auto pattern = [&](Eigen::Vector2d const& q) {
    double value = 0;
    for (const Eigen::Vector2d& dot : dots) {
      value += std::exp(-(q - dot).squaredNorm() / (2 * sigma * sigma));
    }
    return static_cast<float>(1000 * value);
  };
  const auto source = renderDistorted(params, 450, 600, outputFocal, centre, pattern);
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast);
    std::unique_ptr<image::ImageBase> out;
    Mask mask;
    ASSERT_TRUE(undistortImageWithOutputFocalAndDimensions(
        source, CameraType::PERSPECTIVE, params, kIdentity, outputFocal, outDims, out, mask, fast));
    ASSERT_TRUE(mask.all());
    const auto& data = as<float>(out).layers[0].data;
    for (const Eigen::Vector2d& dot : dots) {
      double sum = 0;
      Eigen::Vector2d moment = Eigen::Vector2d::Zero();
      const long x0 = std::lround(dot.x()), y0 = std::lround(dot.y());
      for (long y = y0 - 9; y <= y0 + 9; ++y) {
        for (long x = x0 - 9; x <= x0 + 9; ++x) {
          sum += data(y, x);
          moment += data(y, x) * Eigen::Vector2d(x, y);
        }
      }
      const Eigen::Vector2d found = moment / sum;
      EXPECT_LT((found - dot).norm(), 0.1) << dot.transpose() << " found " << found.transpose();
    }
  }
}

/// A 16-bit band of the MicaSense RedEdge sample flight, read through GDAL.
cv::Mat readMicaSenseBand(std::string const& path) {
  // Nothing may be written next to the shared sample, not even GDAL's .aux.xml.
  CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
  GDALAllRegister();
  GDALDatasetUniquePtr dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!dataset) {
    ADD_FAILURE() << "cannot open " << path;
    return {};
  }
  cv::Mat band(dataset->GetRasterYSize(), dataset->GetRasterXSize(), CV_16UC1);
  const CPLErr error = dataset->GetRasterBand(1)->RasterIO(
      GF_Read, 0, 0, band.cols, band.rows, band.data, band.cols, band.rows, GDT_UInt16, 0, 0);
  EXPECT_EQ(error, CE_None);
  return band;
}

// The real band, undistorted with its own lens parameters, against OpenCV's undistortion with
// the same camera matrix and output geometry. The resampling here takes the nearest pixel, so
// pixel by pixel it is compared with OpenCV's nearest-neighbour remap of the maps that
// cv::undistort uses; cv::undistort itself interpolates bilinearly, which on this textured band
// differs from any nearest-pixel result by about 480 grey levels per pixel, so against it only
// the mean is compared.
TEST(UndistortImage, micaSenseBandMatchesOpenCv) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const cv::Mat band = readMicaSenseBand(std::string(QUARN_SHARED_DATA_DIR) +
                                         "/micasense-rededge-3/0000SET/000/IMG_0001_1.tif");
  ASSERT_EQ(band.rows, 960);
  ASSERT_EQ(band.cols, 1280);

  // From the file's metadata (exiv2 -pa): Xmp.Camera.PerspectiveFocalLength (pixels),
  // Xmp.Camera.PrincipalPoint (mm) times Exif.Photo.FocalPlaneXResolution
  // (266666667/1000000 pixels per mm), Xmp.Camera.PerspectiveDistortion (k1, k2, k3, p1, p2).
  const double focal = 1449.3582467018371;
  const double pixelsPerMm = 266666667.0 / 1000000.0;
  const double cx = 2.35363 * pixelsPerMm;
  const double cy = 1.79947 * pixelsPerMm;
  const double k1 = -0.09679655532374383, k2 = 0.14041893470790068, k3 = -0.022980842634993275;
  const double p1 = 0.00027583837742166351, p2 = 0.00066007295364609389;

  const cv::Matx33d k(focal, 0, cx, 0, focal, cy, 0, 0, 1);
  // The undistorted output keeps the focal length and has its centre at (cols / 2, rows / 2).
  const cv::Matx33d outputK(focal, 0, 640, 0, focal, 480, 0, 0, 1);
  const cv::Vec<double, 5> dist(k1, k2, p1, p2, k3);
  cv::Mat bilinear;
  cv::undistort(band, bilinear, k, dist, outputK);
  cv::Mat mapX, mapY, nearest;
  cv::initUndistortRectifyMap(k, dist, cv::Matx33d::eye(), outputK, band.size(), CV_32FC1, mapX,
                              mapY);
  cv::remap(band, nearest, mapX, mapY, cv::INTER_NEAREST);

  const auto source = makeImage<unsigned short>(
      1, band.rows, band.cols,
      [&](std::size_t, long r, long c) { return band.at<unsigned short>(r, c); });
  const auto params = makeParams(focal, {cx, cy}, brown(k1, k2, k3), {p1, p2});
  struct Case {
    bool fast;
    double meanAbsoluteToNearest;
    double meanToBilinear;
  };
  // OpenCV's own nearest-neighbour remap is 1.0 grey level above cv::undistort on average
  // (band mean 14468). The grid interpolates positions to within a few hundredths of a pixel,
  // which moves about one sample in a hundred to a neighbour.
  for (const Case& c : {Case{false, 0.5, 2.0}, Case{true, 10.0, 10.0}}) {
    SCOPED_TRACE(c.fast);
    std::unique_ptr<image::ImageBase> out;
    Mask mask;
    ASSERT_TRUE(undistortImageWithOutputFocalAndDimensions(
        source, CameraType::PERSPECTIVE, params, kIdentity, focal, {960, 1280}, out, mask, c.fast));
    const auto& ours = as<unsigned short>(out).layers[0].data;
    double toBilinear = 0, toNearest = 0;
    long count = 0;
    // One pixel in from the output border, where OpenCV blends with its zero border.
    for (long y = 1; y < 959; ++y) {
      for (long x = 1; x < 1279; ++x) {
        if (!mask(y, x) || bilinear.at<unsigned short>(y, x) == 0) {
          continue;
        }
        toBilinear += double(ours(y, x)) - bilinear.at<unsigned short>(y, x);
        toNearest += std::abs(double(ours(y, x)) - nearest.at<unsigned short>(y, x));
        ++count;
      }
    }
    ASSERT_GT(count, 900 * 1200);
    EXPECT_LT(toNearest / count, c.meanAbsoluteToNearest);
    EXPECT_LT(std::abs(toBilinear / count), c.meanToBilinear);
  }
}

TEST(UndistortImageToThumbnail, averagesBoxesAnchoredAtTheSourcePosition) {
  // 8 x 8 boxes: 80 source columns into 10 thumbnail columns. With the thumbnail's focal an
  // eighth of the source's, thumbnail pixel (x, y) lands on source column 8 (x - 5) + cx and
  // row 8 (y - 4.5) + cy.
  const auto source = makeImage<float>(2, 64, 80, [](std::size_t k, long r, long c) {
    return static_cast<float>(100 * r + c + 10000 * k);
  });
  struct Case {
    Eigen::Vector2d principal;
    long x, y;
    bool usable;
    double meanRow, meanCol;
  };
  const Case cases[] = {
      {{40, 36}, 0, 0, true, 3.5, 3.5},    // anchored at (0, 0)
      {{44, 36}, 9, 0, true, 3.5, 77.5},   // anchored at column 76: a 4-wide box
      {{40, 40}, 3, 7, true, 61.5, 27.5},  // anchored at row 60: a 4-high box
      {{35, 28}, 0, 0, true, 3.5, 3.5},    // (-5, -8) takes column 0 and row 0
      {{51, 36}, 9, 1, false, 0, 0},       // column 83 = W + 3 is not used
      {{40, 36}, 5, 8, false, 0, 0},       // row 64 = H is not used
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.principal.transpose());
    const auto params = makeParams(80, c.principal, brown(0, 0, 0));
    std::unique_ptr<image::ImageBase> out;
    Mask mask;
    undistortImageToThumbnail(source, CameraType::PERSPECTIVE, params, kIdentity, 10, {9, 10}, out,
                              mask);
    const auto& thumb = as<float>(out);
    ASSERT_EQ(thumb.dimensions(), image::Dimensions(9, 10));
    ASSERT_EQ(thumb.layers.size(), 2u);
    EXPECT_EQ(thumb.layers[1].band, source.layers[1].band);
    EXPECT_EQ(mask(c.y, c.x), c.usable);
    for (std::size_t k = 0; k < 2; ++k) {
      const double expected = c.usable ? 100 * c.meanRow + c.meanCol + 10000.0 * k : 0.0;
      EXPECT_NEAR(thumb.layers[k].data(c.y, c.x), expected, 1e-3) << k;
    }
  }
}

// Through a distorting lens every thumbnail pixel's box lies elsewhere; each must hold the mean
// of its own box, also where boxes are cut by the source's border. 17-column boxes cover a full
// and a partial group of 16 bytes.
TYPED_TEST(UndistortPixelTypes, thumbnailPixelsAreTheMeansOfTheirBoxes) {
  using T = TypeParam;
  std::mt19937 random(5);
  std::uniform_int_distribution<int> sample(0, 250);
  const auto source = makeImage<T>(
      2, 120, 160, [&](std::size_t, long, long) { return static_cast<T>(sample(random)); });
  const auto params = smallLens();
  const image::Dimensions thumbDims(7, 9);
  const double focal = 180.0 * 9.0 / 160.0;
  std::unique_ptr<image::ImageBase> out;
  Mask mask;
  ASSERT_TRUE(undistortImageToThumbnail(source, CameraType::PERSPECTIVE, params, kIdentity, focal,
                                        thumbDims, out, mask));
  const auto& thumb = as<T>(out);
  const long box = 160 / 9;
  long checked = 0;
  for (long y = 0; y < thumbDims.numRows(); ++y) {
    for (long x = 0; x < thumbDims.numCols(); ++x) {
      const Eigen::Vector2d p = sourceOf(CameraType::PERSPECTIVE, params, focal, thumbDims, y, x);
      const long ix = static_cast<long>(std::clamp(p.x(), 0.0, 160.0));
      const long iy = static_cast<long>(std::clamp(p.y(), 0.0, 120.0));
      ASSERT_EQ(mask(y, x), ix < 160 && iy < 120) << y << "," << x;
      if (!mask(y, x)) continue;
      for (std::size_t k = 0; k < 2; ++k) {
        double sum = 0.0;
        const long rows = std::min(box, 120 - iy);
        const long cols = std::min(box, 160 - ix);
        for (long r = iy; r < iy + rows; ++r) {
          for (long c = ix; c < ix + cols; ++c) sum += source.layers[k].data(r, c);
        }
        const double mean = sum / static_cast<double>(rows * cols);
        const double expected = std::is_floating_point_v<T> ? mean : std::trunc(mean);
        EXPECT_NEAR(thumb.layers[k].data(y, x), expected, 1e-3) << y << "," << x << " " << k;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 80);
}

TEST(UndistortImageToThumbnail, integerMeansAreTruncatedTowardZero) {
  // 2 x 2 boxes of 1000, 1001, 1001, 1001 (mean 1000.75) and their negatives.
  const auto value = [](long r, long c) { return (r % 2 == 0 && c % 2 == 0) ? 1000 : 1001; };
  const auto params = makeParams(4, {2, 2}, brown(0, 0, 0));
  const auto run = [&](auto const& source) {
    std::unique_ptr<image::ImageBase> out;
    Mask mask;
    EXPECT_TRUE(undistortImageToThumbnail(source, CameraType::PERSPECTIVE, params, kIdentity, 2,
                                          {2, 2}, out, mask));
    EXPECT_TRUE(mask.all());
    return out;
  };
  const auto u16 = run(
      makeImage<unsigned short>(1, 4, 4, [&](std::size_t, long r, long c) { return value(r, c); }));
  EXPECT_EQ(as<unsigned short>(u16).layers[0].data(0, 0), 1000);
  const auto i32 =
      run(makeImage<int>(1, 4, 4, [&](std::size_t, long r, long c) { return -value(r, c); }));
  EXPECT_EQ(as<int>(i32).layers[0].data(1, 1), -1000);
  const auto u8 = run(makeImage<unsigned char>(
      1, 4, 4, [&](std::size_t, long r, long c) { return value(r, c) - 800; }));
  EXPECT_EQ(as<unsigned char>(u8).layers[0].data(1, 0), 200);
  const auto f32 =
      run(makeImage<float>(1, 4, 4, [&](std::size_t, long r, long c) { return value(r, c); }));
  EXPECT_FLOAT_EQ(as<float>(f32).layers[0].data(0, 1), 1000.75f);
}

/// An image of a storage type outside the four, or one that misreports its type.
class ForeignImage : public image::ImageBase {
 public:
  explicit ForeignImage(image::StorageType type) : m_type(type) {}
  std::unique_ptr<image::ImageBase> createEmpty() const override {
    return std::make_unique<ForeignImage>(m_type);
  }
  std::size_t numLayers() const override { return 1; }
  std::size_t numLayersWithoutAlpha() const override { return 1; }
  long rows() const override { return 4; }
  long cols() const override { return 4; }
  image::Dimensions dimensions() const override { return {4, 4}; }
  std::vector<image::Band> bands() const override { return {image::Band()}; }
  void allocate(std::size_t, long, long, bool) override {}
  std::size_t kBytesInMemory() const override { return 0; }
  image::StorageType storageType() const override { return m_type; }

 private:
  image::StorageType m_type;
};

TEST(UndistortImageStorage, unknownStorageTypeChangesNothing) {
  const ForeignImage foreign(static_cast<image::StorageType>(9));
  const auto params = makeParams(4, {2, 2}, brown(0, 0, 0));
  for (const bool initiallyMasked : {false, true}) {
    SCOPED_TRACE(initiallyMasked);
    std::unique_ptr<image::ImageBase> out;
    Mask mask = Mask::Constant(2, 2, initiallyMasked);
    EXPECT_EQ(undistortImageWithOutputFocalAndDimensions(foreign, CameraType::PERSPECTIVE, params,
                                                         kIdentity, 4, {4, 4}, out, mask, false),
              initiallyMasked);
    EXPECT_EQ(undistortImageToThumbnail(foreign, CameraType::PERSPECTIVE, params, kIdentity, 4,
                                        {4, 4}, out, mask),
              initiallyMasked);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(mask.rows(), 2);
  }
}

TEST(UndistortImageStorage, misreportedStorageTypeThrowsBadCast) {
  const ForeignImage foreign(image::StorageType::UINT16);
  const auto params = makeParams(4, {2, 2}, brown(0, 0, 0));
  std::unique_ptr<image::ImageBase> out;
  Mask mask;
  EXPECT_THROW(undistortImageWithOutputFocalAndDimensions(foreign, CameraType::PERSPECTIVE, params,
                                                          kIdentity, 4, {4, 4}, out, mask, true),
               std::bad_cast);
}

}  // namespace
}  // namespace quarn::undistort
