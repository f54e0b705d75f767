/*
 * Checks the geometry that links mosaic pixels, ground units and camera images, and the cache that
 * records which mosaic pixels each image covers. The transforms are compared with independent
 * references: gdalwarp for the georeference, OpenCV for the projection, and points worked out by
 * hand for the rig. The cache tests follow records from single pixels, through a map per worker,
 * to the merged result. Bounds gather over the whole run, while the centre information is reset
 * for each tile.
 */
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"

#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>

#include <array>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

using quarn::stitching::Box;
using quarn::stitching::ImageProjectionData;
using quarn::stitching::ImageProjectionDataMap;
using quarn::stitching::ThreadSafeProjectionDataCache;
using Pixel = ImageProjectionData::Pixel;

// Dividing by the third coordinate matters for the homographies; for the affine pixel and unit
// transforms it is 1.
Eigen::Vector2d apply(const Eigen::Matrix3d& m, double x, double y) {
  return (m * Eigen::Vector3d(x, y, 1.0)).hnormalized();
}

TEST(ProjectionHelpers, mosaicPixelsAndUnits) {
  // A box holds its minimum corner and then its maximum. Pixel rows run downwards, so pixel (0, 0)
  // lies at minimum x and maximum y. At 0.5 units per pixel, pixel (4, 2) is at 100 + 2 = 102 and
  // 400 - 1 = 399.
  const Box box = {Eigen::Vector2d(100.0, 200.0), Eigen::Vector2d(300.0, 400.0)};
  const Eigen::Matrix3d toUnits = quarn::stitching::getPixelsToUnitsTransform(box, 0.5);
  const Eigen::Matrix3d toPixels = quarn::stitching::getUnitsToPixelsTransform(box, 0.5);
  EXPECT_EQ(apply(toUnits, 0.0, 0.0), Eigen::Vector2d(100.0, 400.0));
  EXPECT_EQ(apply(toUnits, 4.0, 2.0), Eigen::Vector2d(102.0, 399.0));
  EXPECT_EQ(apply(toPixels, 100.0, 400.0), Eigen::Vector2d(0.0, 0.0));
  EXPECT_EQ(apply(toPixels, 102.0, 399.0), Eigen::Vector2d(4.0, 2.0));
  EXPECT_TRUE((toUnits * toPixels).isApprox(Eigen::Matrix3d::Identity(), 1e-15));
}

// gdalwarp given the same box and resolution is the reference georeference.
TEST(ProjectionHelpers, pixelsToUnitsIsGdalsGeotransformOfTheBox) {
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string source = folder.file("source.tif");
  quarn::imageio::testing::writeRaster(source, {64, 48, 1, GDT_Byte, false, true});
  // The corners are multiples of 0.25, so the six decimals of std::to_string pass them to gdalwarp
  // without loss. The box of 100 x 80 units makes 400 x 320 pixels.
  const Box box = {Eigen::Vector2d(440012.25, 5600003.5), Eigen::Vector2d(440112.25, 5600083.5)};
  const double gsd = 0.25;
  const std::string out = folder.file("mosaic.vrt");
  ASSERT_TRUE(
      quarn::testing::runProgram({"gdalwarp", "-q", "-of", "VRT", "-t_srs", "EPSG:32630", "-te",
                                  std::to_string(box[0].x()), std::to_string(box[0].y()),
                                  std::to_string(box[1].x()), std::to_string(box[1].y()), "-tr",
                                  std::to_string(gsd), std::to_string(gsd), source, out})
          .succeeded());
  const quarn::imageio::testing::GdalDatasetPtr dataset = quarn::imageio::testing::openDataset(out);
  ASSERT_TRUE(dataset);
  std::array<double, 6> gdal{};
  ASSERT_EQ(dataset->GetGeoTransform(gdal.data()), CE_None);
  const Eigen::Matrix3d ours = quarn::stitching::getPixelsToUnitsTransform(box, gsd);
  // GDAL orders a geotransform as x origin, x per column, x per row, then the same for y, so the
  // translation in the matrix's last column comes first in each group of three.
  const std::array<double, 6> expected = {ours(0, 2), ours(0, 0), ours(0, 1),
                                          ours(1, 2), ours(1, 0), ours(1, 1)};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(gdal[i], expected[i], 1e-9) << i;
}

// OpenCV's pinhole projection of the plane points under the mosaic pixels is the reference.
TEST(ProjectionHelpers, mosaicToImageHomographyAgreesWithOpenCv) {
  const Eigen::Vector3d position(12.0, -7.0, 45.0);
  const Eigen::Quaterniond orientation = quarn::stitching::testing::downwardOrientation(30.0, 12.0);
  const Eigen::Vector2f centre(2000.0f, 1125.0f);
  const double focal = 2311.0;
  const quarn::surface::Plane plane{0.05, -0.02, 1.0, 2.0};
  // The box of 60 x 50 units at 0.02 units per pixel is 3000 x 2500 pixels, so the grid of test
  // points below reaches all corners of the mosaic.
  const Box box = {Eigen::Vector2d(-20.0, -30.0), Eigen::Vector2d(40.0, 20.0)};
  const Eigen::Matrix3d pixelsToUnits = quarn::stitching::getPixelsToUnitsTransform(box, 0.02);
  const Eigen::Matrix3d homography = quarn::stitching::computeHomographyComposeImage(
      centre, focal, position, orientation, plane, pixelsToUnits);
  // A homography is defined up to a factor; this one is scaled so that its last element is exactly
  // 1.
  EXPECT_EQ(homography(2, 2), 1.0);

  std::vector<Eigen::Vector2d> mosaicPixels;
  std::vector<cv::Point3d> object;
  for (double x = 0.0; x <= 3000.0; x += 500.0) {
    for (double y = 0.0; y <= 2500.0; y += 500.0) {
      const Eigen::Vector2d ground = apply(pixelsToUnits, x, y);
      // Solves nx * x + ny * y + nz * z = d for z. At ground point (0, 0) this gives 2.0 / 1.0 =
      // 2. The homography holds for points on this plane, so the reference must use them too.
      const double z = (plane.d - plane.nx * ground.x() - plane.ny * ground.y()) / plane.nz;
      mosaicPixels.emplace_back(x, y);
      object.emplace_back(ground.x(), ground.y(), z);
    }
  }
  // The orientation turns camera axes into world axes, whereas OpenCV expects the opposite
  // direction, hence the inverse here and the translation -R * position below.
  const Eigen::Matrix3d worldToCamera = orientation.inverse().toRotationMatrix();
  cv::Mat rotation(3, 3, CV_64F);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) rotation.at<double>(r, c) = worldToCamera(r, c);
  }
  cv::Mat rvec;
  cv::Rodrigues(rotation, rvec);
  const Eigen::Vector3d t = -worldToCamera * position;
  const cv::Mat tvec = (cv::Mat_<double>(3, 1) << t.x(), t.y(), t.z());
  const cv::Mat k = (cv::Mat_<double>(3, 3) << focal, 0, centre.x(), 0, focal, centre.y(), 0, 0, 1);
  std::vector<cv::Point2d> projected;
  // No distortion is passed, as a homography can express the pinhole part alone.
  cv::projectPoints(object, rvec, tvec, k, cv::noArray(), projected);
  for (std::size_t i = 0; i < object.size(); ++i) {
    const Eigen::Vector2d ours = apply(homography, mosaicPixels[i].x(), mosaicPixels[i].y());
    EXPECT_NEAR(ours.x(), projected[i].x, 1e-6) << i;
    EXPECT_NEAR(ours.y(), projected[i].y, 1e-6) << i;
  }
}

TEST(ProjectionHelpers, rigHomographyMapsPlanePointsIntoTheSecondaryCamera) {
  const Eigen::Vector3d position(5.0, 3.0, 60.0);
  const Eigen::Quaterniond orientation = quarn::stitching::testing::downwardOrientation(-40.0, 8.0);
  const quarn::surface::Plane plane{0.1, 0.05, 1.0, 1.5};
  const Eigen::Vector3d referenceT(0.01, 0.0, 0.0);
  const Eigen::Vector3d secondaryT(-0.03, 0.02, 0.01);
  const Eigen::Matrix3d secondaryR =
      Eigen::AngleAxisd(0.02, Eigen::Vector3d(1.0, 2.0, 0.5).normalized()).toRotationMatrix();
  // The reference camera's rotation must not affect the result; sevens would show up at once if it
  // did.
  const Eigen::Matrix3d unused = Eigen::Matrix3d::Constant(7.0);
  // With equal translations the cameras share one centre, so the plane drops out and the secondary
  // rotation is returned unchanged, bit for bit.
  EXPECT_EQ(quarn::stitching::computeRigHomography(referenceT, unused, referenceT, secondaryR,
                                                   position, orientation, plane),
            secondaryR);

  const Eigen::Matrix3d h = quarn::stitching::computeRigHomography(
      referenceT, unused, secondaryT, secondaryR, position, orientation, plane);
  for (const Eigen::Vector2d& ground :
       {Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(20.0, -15.0), Eigen::Vector2d(-30.0, 25.0)}) {
    const double z = (plane.d - plane.nx * ground.x() - plane.ny * ground.y()) / plane.nz;
    const Eigen::Vector3d inReference =
        orientation.inverse() * (Eigen::Vector3d(ground.x(), ground.y(), z) - position);
    // The second camera sees a point after its rotation and the difference of the two
    // translations. For points on the plane, the homography folds that constant shift into a
    // matrix product.
    const Eigen::Vector3d inSecondary = secondaryR * inReference + (secondaryT - referenceT);
    // The vectors are compared before any division by depth, so the scale of the homography is
    // checked as well as its direction.
    EXPECT_TRUE((h * inReference).isApprox(inSecondary, 1e-12));
  }
}

ImageProjectionData record(Pixel min, Pixel max, double distance, Pixel centre) {
  ImageProjectionData data;
  data.minPixel = min;
  data.maxPixel = max;
  data.centerDistance = distance;
  data.centerPixel = centre;
  return data;
}

// The per-pixel loops rely on the same bits as Eigen's product, not merely a close value.
TEST(ProjectionHelpers, homographyTimesIsEigensProductBitForBit) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> value(-1e4, 1e4);
  for (int i = 0; i < 1000; ++i) {
    Eigen::Matrix3d h;
    for (int k = 0; k < 9; ++k) h(k / 3, k % 3) = value(random) / (1.0 + k);
    const Eigen::Vector2d p(value(random), value(random));
    const Eigen::Vector3d eigen = h * p.homogeneous();
    EXPECT_EQ(quarn::stitching::homographyTimes(h, p.x(), p.y()), eigen) << i;
  }
}

TEST(ProjectionDataCache, mergesBoundsAndKeepsTheClosestCentre) {
  ThreadSafeProjectionDataCache cache;
  cache.resetCenterInfoForNewTile();  // nothing to reset
  const ImageProjectionData first = record({10, 20}, {30, 40}, 5.0, {25, 15});
  cache.update({{3, first}});
  EXPECT_EQ(cache.get().at(3), first);

  // Each side of the bounds is merged on its own: minimum (10, 20) with (5, 25) gives (5, 20), and
  // maximum (30, 40) with (50, 35) gives (50, 40). Distance 7 is farther than 5, so the centre
  // stays.
  cache.update({{3, record({5, 25}, {50, 35}, 7.0, {1, 1})}});
  EXPECT_EQ(cache.get().at(3), record({5, 20}, {50, 40}, 5.0, {25, 15}));
  cache.update({{3, record({12, 22}, {14, 24}, 5.0, {2, 2})}});  // a tie keeps the first
  EXPECT_EQ(cache.get().at(3).centerPixel, Pixel(25, 15));
  cache.update({{3, record({12, 22}, {14, 24}, 4.0, {3, 3})}});
  EXPECT_EQ(cache.get().at(3).centerPixel, Pixel(3, 3));

  // An entry that has received no pixels, to compare with image 3 when null entries are removed.
  cache.update({{8, ImageProjectionData()}});
  cache.resetCenterInfoForNewTile();
  const ImageProjectionData& reset = cache.get().at(3);
  EXPECT_EQ(reset.minPixel, Pixel(5, 20));
  EXPECT_EQ(reset.maxPixel, Pixel(50, 40));
  EXPECT_EQ(reset.centerDistance, DBL_MAX);
  EXPECT_EQ(reset.centerPixel, Pixel(-1, -1));
  cache.removeNullEntries();
  // Resetting the centre leaves the bounds in place, and these keep image 3 from counting as null.
  EXPECT_EQ(cache.get().count(3), 1u);  // it received pixels once
  EXPECT_EQ(cache.get().count(8), 0u);
}

TEST(ProjectionDataCache, addingPixels) {
  ImageProjectionData data;
  EXPECT_TRUE(data.isNull());
  // The arguments are row, then column, but bounds are stored as (column, row), so row 7 and
  // column 3 give (3, 7). The centre pixel checked below keeps the order of the arguments.
  data.add(7, 3, std::nan(""));  // a projection that is not a number counts for the bounds only
  EXPECT_EQ(data.minPixel, Pixel(3, 7));
  EXPECT_EQ(data.centerPixel, Pixel(-1, -1));
  data.add(2, 9, 12.5);
  // At equal distance the earlier pixel stays the centre, though the bounds still grow to column
  // 1.
  data.add(4, 1, 12.5);
  EXPECT_EQ(data.minPixel, Pixel(1, 2));
  EXPECT_EQ(data.maxPixel, Pixel(9, 7));
  EXPECT_EQ(data.centerDistance, 12.5);
  EXPECT_EQ(data.centerPixel, Pixel(2, 9));
}

// Mapping workers each fill a map of their own and merge it once; any number of them give what
// one gives.
TEST(ProjectionDataCache, workersMergeToWhatOneThreadGives) {
  struct Sample {
    unsigned long image;
    std::int64_t row, col;
    double distance;
  };
  std::mt19937 random(5);
  std::uniform_int_distribution<int> image(0, 40);
  std::uniform_int_distribution<int> pixel(0, 4095);
  std::vector<Sample> samples(80000);
  for (Sample& s : samples) {
    s = {static_cast<unsigned long>(image(random)), pixel(random), pixel(random),
         static_cast<double>(pixel(random))};
  }
  const auto fill = [&samples](unsigned threads) {
    ThreadSafeProjectionDataCache cache;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
      // The worker's number is captured by value because the loop goes on changing it; the rest is
      // captured by reference and lives until the threads are joined.
      workers.emplace_back([&, t] {
        ImageProjectionDataMap own;
        // Worker t takes samples t, t + threads, t + 2 * threads and so on, so the slices do not
        // overlap and together cover all samples.
        for (std::size_t i = t; i < samples.size(); i += threads) {
          own[samples[i].image].add(samples[i].row, samples[i].col, samples[i].distance);
        }
        cache.update(own);
      });
    }
    for (std::thread& worker : workers) worker.join();
    // The lambda returns a map by value, so the result outlives the local cache.
    return cache.get();
  };
  const ImageProjectionDataMap one = fill(1);
  const ImageProjectionDataMap eight = fill(8);
  ASSERT_EQ(one.size(), eight.size());
  for (const auto& [id, data] : one) {
    const ImageProjectionData& other = eight.at(id);
    EXPECT_EQ(data.minPixel, other.minPixel) << id;
    EXPECT_EQ(data.maxPixel, other.maxPixel) << id;
    // The centre pixel is left out on purpose: distances are whole numbers and can tie, and which
    // of the tied pixels wins depends on the order in which the workers merge.
    EXPECT_EQ(data.centerDistance, other.centerDistance) << id;
  }
}

}  // namespace
