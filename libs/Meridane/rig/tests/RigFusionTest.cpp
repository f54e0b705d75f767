/*
 * Checks rig fusion in two ways: by its contract, with images of constant value, and by its
 * pixels, against OpenCV's undistortion. The contract tests cover refused input, layer order,
 * output size and thumbnail width. The pixel tests build a rig with one band per camera and pass
 * it to `expectMatchesOpenCv`, which fuses the bands, rebuilds each with OpenCV from the same lens
 * and output frame, and compares them away from the border. All aligned rigs here use identity
 * rotations, so the lenses alone account for the resampling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "Common/image/Image.h"
#include "Meridane/rig/Rig.h"
#include "Meridane/rig/testing/RigTestSupport.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::rig {
namespace {

using image::BandType;
using testing::band;
using testing::brownLens;
using Images = std::vector<std::unique_ptr<image::ImageBase>>;
using Pixels = image::Layer<unsigned short>::data_t;

// Rows and columns differ, so an exchange of the two shows up in the size checks.
constexpr long kRows = 240;
constexpr long kCols = 320;

// A smooth pattern, so that nearest-neighbour resampling by either implementation agrees
// closely with the other.
Pixels smoothBand(long rows, long cols, double phase) {
  Pixels pixels(rows, cols);
  for (long r = 0; r < rows; ++r) {
    for (long c = 0; c < cols; ++c) {
      // The values stay between 1100 and 2900, which fits 16 bits and keeps the sum that
      // `relativeDifference` divides by above zero. The phase makes the bands differ from each
      // other.
      pixels(r, c) = static_cast<unsigned short>(2000.0 + 900.0 * std::sin(c / 23.0 + phase) *
                                                              std::cos(r / 31.0 - phase));
    }
  }
  return pixels;
}

// The pixels are filled with 1, so a resampled layer can be recognised by its maximum. The
// template parameter sets the pixel type, 16-bit unless the caller asks for another.
template <typename T = unsigned short>
std::unique_ptr<image::ImageBase> makeImage(const std::vector<image::Band>& bands, long rows,
                                            long cols) {
  auto image = std::make_unique<image::Image<T>>();
  image->allocate(bands.size(), rows, cols, true, T(1));
  for (std::size_t i = 0; i < bands.size(); ++i) image->layers[i].band = bands[i];
  return image;
}

// The arguments of one `addCamera` call, with rows before columns as in Dimensions.
struct Camera {
  std::vector<image::Band> bands;
  cameralens::CameraParameters<double> lens;
  long rows;
  long cols;
};

Rig alignedRig(const std::vector<Camera>& cameras) {
  Rig rig;
  for (const Camera& camera : cameras) {
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A failure is
    // recorded and the rig is still returned.
    EXPECT_TRUE(rig.addCamera(cameralens::CameraType::PERSPECTIVE, camera.lens,
                              image::Dimensions(camera.rows, camera.cols), camera.bands));
  }
  EXPECT_TRUE(rig.align(std::vector<Eigen::Matrix3d>(cameras.size(), Eigen::Matrix3d::Identity()),
                        std::vector<Eigen::Vector3d>(cameras.size(), Eigen::Vector3d::Zero())));
  return rig;
}

// One band and then two, so the fused image has three layers and the second camera's start at
// layer 1. The focal lengths and distortions differ, which gives each camera a resampling of its
// own.
const std::vector<Camera> kTwoCameras = {
    {{band(BandType::GREEN, 560, 20)}, brownLens(300.0, kRows, kCols, -0.05), kRows, kCols},
    {{band(BandType::RED, 668, 10), band(BandType::NIR, 840, 40)},
     brownLens(305.0, kRows, kCols, -0.08, 0.02),
     kRows,
     kCols}};

// Builds new images at each call, since a vector of unique_ptr cannot be copied.
Images twoCameraImages() {
  Images images;
  images.push_back(makeImage(kTwoCameras[0].bands, kRows, kCols));
  images.push_back(makeImage(kTwoCameras[1].bands, kRows, kCols));
  return images;
}

// OpenCV's undistortion of one band into the rig's output frame (identity rig rotation).
cv::Mat openCvUndistorted(const Pixels& pixels, const cameralens::CameraParameters<double>& lens,
                          const Rig& rig) {
  // The Mat wraps the caller's pixels without copying them, so they must outlive it and lie row by
  // row in memory. The const_cast is there because the constructor takes a non-const pointer;
  // remap only reads from the source.
  const cv::Mat source(static_cast<int>(pixels.rows()), static_cast<int>(pixels.cols()), CV_16UC1,
                       const_cast<unsigned short*>(pixels.data()));
  const cv::Matx33d cameraMatrix(lens.focal, 0.0, lens.principalPoint.x(), 0.0,
                                 lens.focal * lens.aspectRatio, lens.principalPoint.y(), 0.0, 0.0,
                                 1.0);
  // OpenCV expects k1, k2, p1, p2, k3, which is why the third radial term comes after the
  // tangential ones.
  const cv::Matx<double, 5, 1> distortion(lens.radial[2], lens.radial[4], lens.tangential[0],
                                          lens.tangential[1], lens.radial[6]);
  long rows = 0;
  long cols = 0;
  double focal = 0.0;
  EXPECT_TRUE(rig.getRigOutputSize(rows, cols, focal));
  // The output frame has its principal point at half the size and one focal length for both axes.
  const cv::Matx33d outputMatrix(focal, 0.0, cols / 2.0, 0.0, focal, rows / 2.0, 0.0, 0.0, 1.0);
  cv::Mat mapX;
  cv::Mat mapY;
  // The maps hold, for each output pixel, the position to read in the source image, which remap
  // then looks up.
  cv::initUndistortRectifyMap(cameraMatrix, distortion, cv::Matx33d::eye(), outputMatrix,
                              cv::Size(static_cast<int>(cols), static_cast<int>(rows)), CV_32FC1,
                              mapX, mapY);
  cv::Mat result;
  cv::remap(source, result, mapX, mapY, cv::INTER_NEAREST, cv::BORDER_REPLICATE);
  return result;
}

// Mean absolute difference relative to the band's mean, a tenth of the size in from the border.
double relativeDifference(const Pixels& fused, const cv::Mat& expected) {
  // Integer division: 245 rows give a margin of 24, so rows 24 to 220 are compared.
  const long marginRows = fused.rows() / 10;
  const long marginCols = fused.cols() / 10;
  double difference = 0.0;
  double sum = 0.0;
  long count = 0;
  for (long r = marginRows; r < fused.rows() - marginRows; ++r) {
    for (long c = marginCols; c < fused.cols() - marginCols; ++c) {
      const double value = expected.at<unsigned short>(static_cast<int>(r), static_cast<int>(c));
      difference += std::abs(static_cast<double>(fused(r, c)) - value);
      sum += value;
      ++count;
    }
  }
  // Dividing the two sums gives the mean difference over the mean value, as the number of pixels
  // cancels out.
  return difference / sum;
}

// Needs a rig with exactly one band per camera: band i becomes layer 0 of camera i's image and is
// looked for in layer i of the fused one.
void expectMatchesOpenCv(const Rig& rig, const std::vector<Pixels>& bands) {
  Images images;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const RigCamera& camera = rig.getRigCameras()[i];
    auto image = makeImage(camera.bands, camera.dimensions.numRows(), camera.dimensions.numCols());
    image::imageCast<unsigned short>(*image).layers[0].data = bands[i];
    images.push_back(std::move(image));
  }
  std::unique_ptr<image::ImageBase> fused;
  double focal = 0.0;
  Rig::Mask mask;
  // A failing ASSERT returns from this helper only; the calling test goes on after it.
  ASSERT_TRUE(rig.fuseRigImages(images, fused, focal, mask));
  const auto& layers = image::imageCast<unsigned short>(*fused).layers;
  ASSERT_EQ(layers.size(), bands.size());
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const cv::Mat expected =
        openCvUndistorted(bands[i], rig.getRigCameras()[i].lensParameters, rig);
    // The limit is half a percent of the band's mean, or 10 counts for a mean of 2000.
    EXPECT_LT(relativeDifference(layers[i].data, expected), 0.005) << "band " << i;
  }
}

TEST(RigFusionTest, RefusesUnalignedRigsAndImagesThatDoNotFit) {
  Rig unaligned;
  ASSERT_TRUE(unaligned.addCamera(cameralens::CameraType::PERSPECTIVE, kTwoCameras[0].lens,
                                  image::Dimensions(kRows, kCols), kTwoCameras[0].bands));
  Images single;
  single.push_back(makeImage(kTwoCameras[0].bands, kRows, kCols));
  std::unique_ptr<image::ImageBase> out;
  // A value that no fusion would produce, so the checks below can tell whether a refused call has
  // written to it.
  double focal = -1.0;
  Rig::Mask mask;
  // Matching does not depend on alignment, so the two refusals that follow come from the missing
  // alignment and not from the image.
  EXPECT_TRUE(unaligned.matchesRigCameras(single));
  EXPECT_FALSE(unaligned.fuseRigImages(single, out, focal, mask));
  EXPECT_FALSE(unaligned.fuseRigThumbnail(single, 100, out));

  const Rig rig = alignedRig(kTwoCameras);
  struct Case {
    const char* what;
    Images images;
  };
  // Filled step by step because a Case holds unique_ptrs and can only be moved, whereas an
  // initializer list would have to copy it.
  std::vector<Case> cases;
  cases.push_back({"one image short", {}});
  cases.back().images.push_back(makeImage(kTwoCameras[0].bands, kRows, kCols));
  cases.push_back({"missing image", twoCameraImages()});
  // The vector keeps its two elements, so the count matches and the null test is what refuses it.
  cases.back().images[1].reset();
  cases.push_back({"bands in another order", {}});
  cases.back().images.push_back(makeImage(kTwoCameras[0].bands, kRows, kCols));
  // The same two bands as the camera's, but NIR before RED; `sameBands` compares position by
  // position.
  cases.back().images.push_back(
      makeImage({kTwoCameras[1].bands[1], kTwoCameras[1].bands[0]}, kRows, kCols));
  cases.push_back({"other dimensions", {}});
  cases.back().images.push_back(makeImage(kTwoCameras[0].bands, kRows, kCols));
  cases.back().images.push_back(makeImage(kTwoCameras[1].bands, kRows, kCols + 1));
  cases.push_back({"8-bit with 16-bit", {}});
  // Bands and sizes fit the rig here, so only the comparison of storage types in `canFuse` can
  // refuse this pair.
  cases.back().images.push_back(makeImage<unsigned char>(kTwoCameras[0].bands, kRows, kCols));
  cases.back().images.push_back(makeImage(kTwoCameras[1].bands, kRows, kCols));
  for (const Case& c : cases) {
    EXPECT_FALSE(rig.fuseRigImages(c.images, out, focal, mask)) << c.what;
    EXPECT_FALSE(rig.fuseRigThumbnail(c.images, 100, out)) << c.what;
    // One image pointer serves all the cases, and it stays null because `canFuse` is asked before
    // anything is allocated.
    EXPECT_EQ(out, nullptr) << c.what;
    EXPECT_EQ(focal, -1.0) << c.what;
  }
}

TEST(RigFusionTest, StacksLayersInBandOrderInTheOutputFrame) {
  const Rig rig = alignedRig(kTwoCameras);
  Images images = twoCameraImages();
  std::unique_ptr<image::ImageBase> fused;
  double focal = 0.0;
  Rig::Mask mask;
  ASSERT_TRUE(rig.fuseRigImages(images, fused, focal, mask));
  ASSERT_EQ(fused->storageType(), image::StorageType::UINT16);
  const std::vector<image::Band> bands = fused->bands();
  ASSERT_EQ(bands.size(), 3u);
  // Covers wavelength and width as well as type; the three lines below then spell out the order,
  // first camera first.
  EXPECT_TRUE(sameBands(bands, rig.getBands()));
  EXPECT_EQ(bands[0].type, BandType::GREEN);
  EXPECT_EQ(bands[1].type, BandType::RED);
  EXPECT_EQ(bands[2].type, BandType::NIR);
  EXPECT_EQ(fused->dimensions(), rig.getImageExtent());
  for (const auto& layer : image::imageCast<unsigned short>(*fused).layers) {
    EXPECT_EQ(layer.data.rows(), fused->rows());
    EXPECT_EQ(layer.data.cols(), fused->cols());
    // The inputs are all ones, so a maximum of 1 shows that resampled pixels arrived in the layer
    // and that none was scaled.
    EXPECT_EQ(layer.data.maxCoeff(), 1);
  }
  EXPECT_EQ(mask.rows(), fused->rows());
  EXPECT_EQ(mask.cols(), fused->cols());
  // The output is limited to the extent common to both cameras, so no pixel of it should lack a
  // source in either.
  EXPECT_TRUE(mask.all());
  long rows = 0;
  long cols = 0;
  double rigFocal = 0.0;
  ASSERT_TRUE(rig.getRigOutputSize(rows, cols, rigFocal));
  EXPECT_EQ(focal, rigFocal);
  // The inputs must come through a fusion unchanged: the layers that are moved belong to the
  // temporary undistorted images.
  EXPECT_TRUE(rig.matchesRigCameras(images));
}

TEST(RigFusionTest, ThumbnailHasTheRequestedWidth) {
  const Rig rig = alignedRig(kTwoCameras);
  const Images images = twoCameraImages();
  const image::Dimensions extent = rig.getImageExtent();
  struct Case {
    long width;
    long rows;
  };
  // The first case is half the width, with the expected rows computed in the same order as in the
  // fusion so that both truncate alike: 240 x 301 gives width 150 and 119 rows. The second is
  // wider than the output, where the scale stays at 1 and the rows do not change.
  const std::vector<Case> cases = {
      {extent.numCols() / 2,
       static_cast<long>(extent.numRows() * (static_cast<double>(extent.numCols() / 2) /
                                             static_cast<double>(extent.numCols())))},
      {extent.numCols() + 50, extent.numRows()},
  };
  for (const Case& c : cases) {
    std::unique_ptr<image::ImageBase> thumbnail;
    ASSERT_TRUE(rig.fuseRigThumbnail(images, c.width, thumbnail)) << c.width;
    EXPECT_EQ(thumbnail->dimensions(), image::Dimensions(c.rows, c.width)) << c.width;
    EXPECT_EQ(thumbnail->numLayers(), 3u);
    EXPECT_TRUE(sameBands(thumbnail->bands(), rig.getBands()));
  }
}

TEST(RigFusionTest, MatchesOpenCvUndistortionOnSyntheticBands) {
  // The first lens uses all five distortion terms and the second reverses the signs of k1 and k2,
  // so a mistaken term or order would show as a difference from OpenCV.
  const std::vector<Camera> cameras = {
      {{band(BandType::BLUE_NARROW, 475, 20)},
       brownLens(300.0, kRows, kCols, -0.1, 0.05, 0.01, 0.001, -0.0005),
       kRows,
       kCols},
      {{band(BandType::NIR, 840, 40)},
       brownLens(310.0, kRows, kCols, 0.04, -0.02, 0.0, -0.0008),
       kRows,
       kCols}};
  const Rig rig = alignedRig(cameras);
  // Different phases make the two bands unlike each other, so exchanged layers would not pass.
  expectMatchesOpenCv(rig, {smoothBand(kRows, kCols, 0.0), smoothBand(kRows, kCols, 0.7)});
}

// The lens values of the XMP of IMG_0001_1 to _5: principal point in millimetres, focal length
// in pixels, distortion k1, k2, k3, p1, p2.
TEST(RigFusionTest, MatchesOpenCvUndistortionOnMicaSenseCapture) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::filesystem::path folder = std::filesystem::path(QUARN_MICASENSE_DIR) / "0000SET/000";
  // Without the sample files the test is skipped, not failed.
  if (!std::filesystem::exists(folder / "IMG_0001_1.tif")) GTEST_SKIP() << "no sample capture";
  // Converts the principal points below from millimetres: 2.35363 and 1.79947 become about 627.6
  // and 479.9 pixels.
  constexpr double kPixelsPerMm = 266.667;
  struct Lens {
    image::Band band;
    double ppX, ppY, focal, k1, k2, k3, p1, p2;
  };
  const std::vector<Lens> lenses = {
      {band(BandType::BLUE_NARROW, 475, 20), 2.35363, 1.79947, 1449.3582467018371,
       -0.09679655532374383, 0.14041893470790068, -0.022980842634993275, 0.00027583837742166351,
       0.00066007295364609389},
      {band(BandType::GREEN_NARROW, 560, 20), 2.39744, 1.83008, 1444.7053421311762,
       -0.10085166820792826, 0.14392133186794012, -0.017381862626505307, -0.0006220597337013049,
       -0.00027268821051108322},
      {band(BandType::RED_NARROW, 668, 10), 2.38999, 1.82343, 1443.475109272867,
       -0.10507991438302525, 0.15259646288381182, -0.034132165097390581, 0.00016066183997370451,
       -5.5287414516564121e-05},
      {band(BandType::NIR, 840, 40), 2.43293, 1.82685, 1451.8234926600776, -0.10428356989444329,
       0.12967073297763304, 0.016513269443388014, -0.0002682064408800355, 0.001018942663763587},
      {band(BandType::RED_EDGE, 717, 10), 2.4354, 1.79714, 1441.1993107495564, -0.10376000235752858,
       0.13036764064506426, 0.011096475638322216, -0.00080578509137744982, 0.000231440491587603}};
  std::vector<Camera> cameras;
  std::vector<Pixels> bands;
  for (std::size_t i = 0; i < lenses.size(); ++i) {
    const Lens& l = lenses[i];
    // Files count from 1 and the table from 0, so the lenses must stay in the order of the file
    // numbers.
    const std::string file = (folder / ("IMG_0001_" + std::to_string(i + 1) + ".tif")).string();
    // The unchanged flag keeps the 16-bit samples; by default imread converts to 8-bit colour.
    const cv::Mat raw = cv::imread(file, cv::IMREAD_UNCHANGED);
    // This also stops on a file that cannot be read, since imread then returns an empty Mat, whose
    // type is not CV_16UC1.
    ASSERT_EQ(raw.type(), CV_16UC1) << file;
    Pixels pixels(raw.rows, raw.cols);
    for (int r = 0; r < raw.rows; ++r) {
      for (int c = 0; c < raw.cols; ++c) pixels(r, c) = raw.at<unsigned short>(r, c);
    }
    cameralens::CameraParameters<double> lens =
        brownLens(l.focal, raw.rows, raw.cols, l.k1, l.k2, l.k3, l.p1, l.p2);
    // Replaces the near-centre principal point that `brownLens` has set with the measured one.
    lens.principalPoint << l.ppX * kPixelsPerMm, l.ppY * kPixelsPerMm;
    cameras.push_back({{l.band}, lens, raw.rows, raw.cols});
    bands.push_back(std::move(pixels));
  }
  const Rig rig = alignedRig(cameras);
  // The rig keeps the order in which cameras were added, so NIR at 840 comes before RED_EDGE at
  // 717; neither wavelength nor feature priority sorts the bands.
  const std::vector<BandType> order = {BandType::BLUE_NARROW, BandType::GREEN_NARROW,
                                       BandType::RED_NARROW, BandType::NIR, BandType::RED_EDGE};
  ASSERT_EQ(rig.getNumBands(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(rig.getBands()[i].type, order[i]);
  expectMatchesOpenCv(rig, bands);
}

}  // namespace
}  // namespace quarn::rig
