/*
 * Checks the synthetic captures and reference algorithms of the stitching tests against
 * independent means: OpenCV's projection, fine ray sampling, a known image shift and pixel
 * positions worked out by hand. The first four cases build small cameras, textures and grids in
 * memory. The Brighton cases share a fixture: two read one rendered set of captures, built when
 * first asked for, while the third warps a height raster and compares two occlusion tests on it.
 * The grids written out here map (column, row, 1) to ground units, with y falling as the row
 * grows.
 */
#include "Meridane/stitching/testing/SyntheticTruth.h"

#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <filesystem>
#include <random>

#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/testing/FootprintUnion.h"
#include "Meridane/stitching/testing/MosaicReference.h"
#include "Meridane/stitching/testing/NearestCamera.h"
#include "Meridane/stitching/testing/OcclusionReference.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/ioimage/converters/Normalization.h"
#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

namespace testing = quarn::stitching::testing;

// An oblique capture through a strong lens over the plane z = 10.
std::unique_ptr<quarn::geocamera::GeolocatedCamera> strongLensCamera() {
  quarn::geocamera::GeolocatedCamera::Fields fields;
  fields.geometries = {testing::distortedGeometry(500.0, 300, 400, {-0.25, 0.08, 2e-3, -1e-3})};
  fields.focalLength = 500.0;
  fields.rows = 300;
  fields.cols = 400;
  fields.filenames = {"strong.tif"};
  fields.bands = {testing::band(quarn::image::BandType::RED),
                  testing::band(quarn::image::BandType::GREEN),
                  testing::band(quarn::image::BandType::BLUE)};
  auto camera = std::make_unique<quarn::geocamera::GeolocatedCamera>(
      std::move(fields), quarn::geocamera::GeoCameraThumbnail{}, 0);
  // At z = 40 the camera stands 30 units above the plane. It is tilted as well as distorted, so an
  // error in either the orientation or the lens model moves the expected pixel.
  camera->setAdjustedValues(true, {3.0, -2.0, 40.0}, testing::gimbalOrientation(30.0, -70.0, 4.0));
  return camera;
}

TEST(SyntheticTruth, aTexturePointLandsWhereOpenCvAndOurLensProjectIt) {
  const auto camera = strongLensCamera();
  testing::PlaneTexture texture;
  // 400 texels of 0.2 make a square of 80 units: x runs from -40 to 40 and y from 40 down to -40.
  // The texture is black apart from the spot, so the spot alone decides the centroid taken later.
  texture.image = cv::Mat::zeros(400, 400, CV_8UC3);
  texture.origin = {-40.0, 40.0};
  texture.texel = 0.2;
  texture.height = 10.0;
  // A bright 3 x 3 texel spot centred on texel (250, 170).
  texture.image(cv::Rect(249, 169, 3, 3)).setTo(cv::Scalar::all(255));
  // The centre of a texel lies half a texel in from its corner, hence 250.5 and 170.5: x = -40 +
  // 50.1 = 10.1 and y = 40 - 34.1 = 5.9. Dropping the half would move the point by 0.1 unit on
  // each axis, more than the 0.15 pixel tolerance on the centroid allows.
  const Eigen::Vector3d spot(-40.0 + 250.5 * 0.2, 40.0 - 170.5 * 0.2, 10.0);

  const testing::OpenCvView view = testing::openCvView(*camera);
  std::vector<cv::Point2d> projected;
  cv::projectPoints(std::vector<cv::Point3d>{{spot.x(), spot.y(), spot.z()}}, view.rvec, view.tvec,
                    view.cameraMatrix, view.distortion, projected);
  // The truth's camera is the one the composition projects with.
  const Eigen::Vector2d ours = quarn::stitching::projectToBand(*camera, 0, spot);
  // Both sides compute the same point by formula, so they may differ by little more than rounding.
  // The rendered spot gets a wider bound below because it has been sampled into pixels.
  EXPECT_NEAR(ours.x(), projected[0].x, 1e-6);
  EXPECT_NEAR(ours.y(), projected[0].y, 1e-6);

  const cv::Mat capture = testing::renderCapture(*camera, texture);
  ASSERT_EQ(capture.size(), cv::Size(400, 300));
  cv::Mat grey;
  cv::cvtColor(capture, grey, cv::COLOR_RGB2GRAY);
  // Grey levels act as weights, so m10 / m00 is the mean column of the spot and m01 / m00 its mean
  // row. The assertion on m00 stops the case before a division by zero if the spot missed the
  // frame.
  const cv::Moments moments = cv::moments(grey);
  ASSERT_GT(moments.m00, 0.0);
  EXPECT_NEAR(moments.m10 / moments.m00, projected[0].x, 0.15);
  EXPECT_NEAR(moments.m01 / moments.m00, projected[0].y, 0.15);
}

TEST(SyntheticTruth, phaseCorrelationFindsAKnownShiftInsideAnIrregularMask) {
  cv::Mat texture(256, 256, CV_8UC3);
  cv::randu(texture, cv::Scalar::all(0), cv::Scalar::all(255));
  // The blur spreads the noise over several pixels. A move by a fraction of a pixel has to
  // interpolate, which would distort noise that changes from one pixel to the next.
  cv::GaussianBlur(texture, texture, cv::Size(0, 0), 2.0);
  // Without an inverse flag, warpAffine takes this as the map from source to destination: the
  // content goes 1.5 pixels right and 0.75 up. mosaicShift must return the same signs when the
  // moved image is its first argument.
  const cv::Mat move = (cv::Mat_<double>(2, 3) << 1, 0, 1.5, 0, 1, -0.75);
  cv::Mat moved;
  cv::warpAffine(texture, moved, move, texture.size(), cv::INTER_CUBIC);
  cv::Mat mask = cv::Mat::zeros(texture.size(), CV_8UC1);
  cv::circle(mask, {128, 128}, 100, cv::Scalar(255), cv::FILLED);
  moved.setTo(cv::Scalar::all(0), mask == 0);  // what lies outside the mask must not count

  const cv::Rect inside = testing::largestRectangleInside(mask);
  // The count equals the area only if no pixel of the rectangle falls outside the mask. The
  // largest square in a circle of radius 100 has a side of about 141, so 140 x 140 is a tight
  // lower bound that a merely valid but small rectangle fails.
  EXPECT_EQ(cv::countNonZero(mask(inside)), inside.area());
  EXPECT_GT(inside.area(), 140 * 140);
  const cv::Point2d shift = testing::mosaicShift(moved, texture, mask);
  EXPECT_NEAR(shift.x, 1.5, 0.1);
  EXPECT_NEAR(shift.y, -0.75, 0.1);
}

TEST(SyntheticTruth, theMarchAgreesWithAFineSamplingOfRandomRays) {
  testing::MosaicGrid grid;
  // Pixels of 0.5 units start from the corner (100, 200): 80 columns reach x = 140 and 60 rows
  // reach y = 170. The ranges that x and y are drawn from below repeat these bounds and must
  // change with them, or ray ends leave the grid.
  grid.pixelsToUnits << 0.5, 0, 100.0, 0, -0.5, 200.0, 0, 0, 1;
  grid.rows = 60;
  grid.cols = 80;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> roof(0.0f, 8.0f);
  quarn::stitching::ElevationTile heights(grid.rows, grid.cols);
  // Integer division groups the pixels in blocks of 6 rows by 7 columns, and one diagonal of
  // blocks in three is raised, with a height drawn per pixel. Pixel (6, 14) gives 1 + 2 = 3 and
  // gets a roof; pixel (0, 7) gives 1 and stays at 0.
  for (long r = 0; r < grid.rows; ++r) {
    for (long c = 0; c < grid.cols; ++c)
      heights(r, c) = (r / 6 + c / 7) % 3 == 0 ? roof(random) : 0.f;
  }
  // Fine steps along the horizontal, short of the last pixel before the ground point.
  const auto sampledBlocked = [&](const Eigen::Vector3d& camera, const Eigen::Vector3d& ground) {
    const double length = (ground - camera).head<2>().norm();
    // t is the horizontal distance covered, in steps of 1/500 of a pixel. A ray whose ends lie
    // within 0.5 of each other never enters the loop and counts as clear, which also keeps t /
    // length from dividing by zero.
    for (double t = 0.0; t < length - 0.5; t += 1e-3) {
      const Eigen::Vector3d p = camera + (ground - camera) * (t / length);
      const Eigen::Vector3d cell = grid.pixelsToUnits.inverse() * Eigen::Vector3d(p.x(), p.y(), 1);
      const long c = long(std::floor(cell.x()));
      const long r = long(std::floor(cell.y()));
      // Samples off the grid block nothing, and touching a roof counts as blocked. Flat pixels
      // cannot block, since the ray stays above 0 until its end. Falling from 12, it can meet a
      // roof below 8 only after a third of its way.
      if (r >= 0 && r < grid.rows && c >= 0 && c < grid.cols && p.z() <= heights(r, c)) return true;
    }
    return false;
  };
  std::uniform_real_distribution<double> x(100.0, 140.0);
  std::uniform_real_distribution<double> y(170.0, 200.0);
  int blocked = 0;
  for (int i = 0; i < 300; ++i) {
    const Eigen::Vector3d ground(x(random), y(random), 0.0);
    const Eigen::Vector3d camera(x(random), y(random), 12.0);
    const bool expected = sampledBlocked(camera, ground);
    blocked += expected;
    EXPECT_EQ(testing::marchBlocked(heights, grid, camera, ground), expected) << i;
  }
  // Both answers must occur in at least a tenth of the 300 rays or so; otherwise a march that
  // returned one constant value could pass.
  EXPECT_GT(blocked, 30);
  EXPECT_LT(blocked, 270);
}

// A pincushion lens pushes the frame's border out of the band image: points there are not
// taken, so the nearest valid camera there is the other one.
TEST(SyntheticTruth, theNearestValidCameraSkipsPointsThatTheLensPushesOutOfTheImage) {
  std::vector<testing::CameraSetup> setups(2);
  setups[0].position = {0.0, 0.0, 40.0};
  // Focal length 1000 at height 40 gives the 25 pixels per unit used below. The lens scales
  // offsets by about 1 + 0.3 r²: pinhole pixel (798, 598) has r² = 0.247, factor 1.074, and lands
  // near column 827, beyond the 800 columns. Pixel (700, 300) has r² = 0.09 and lands near column
  // 708, still inside.
  setups[0].geometries = {testing::distortedGeometry(1000.0, 600, 800, {0.3, 0.0, 0.0, 0.0})};
  setups[1].position = {30.0, 0.0, 40.0};
  const quarn::stitching::CameraMap cameras = testing::makeCameras(setups);
  const auto& pincushion = *cameras.at(0);
  // Pinhole pixels (column, row) = 25 (x, -y) + (400, 300) on the ground z = 0.
  const auto groundOf = [](double column, double row) {
    return Eigen::Vector3d((column - 400.0) / 25.0, (300.0 - row) / 25.0, 0.0);
  };
  const std::vector<Eigen::Vector3d> points = {groundOf(400.0, 300.0), groundOf(798.0, 598.0),
                                               groundOf(700.0, 300.0), groundOf(900.0, 300.0),
                                               Eigen::Vector3d(0.0, 0.0, 50.0)};
  // One flag per point, in order. The fourth point is outside even the pinhole frame, and the
  // fifth is at z = 50, above the camera, so it must be refused although its pinhole formula would
  // give a pixel at the centre.
  EXPECT_EQ(testing::cameraTakes(pincushion, points), (std::vector<std::uint8_t>{1, 0, 1, 0, 0}));

  testing::MosaicGrid grid;
  // One unit per pixel from the corner (-16, 12): column 16 starts at x = 0, below camera 0, and
  // column 46 at x = 30, below camera 1. Row 12 starts at y = 0, the line both cameras stand over.
  grid.pixelsToUnits << 1.0, 0, -16.0, 0, -1.0, 12.0, 0, 0, 1;
  grid.rows = 24;
  grid.cols = 60;
  const cv::Mat chosen = testing::bruteForceNearestCameras(cameras, grid, 0.0);
  EXPECT_EQ(chosen.at<std::int32_t>(12, 16), 0);  // under camera 0
  EXPECT_EQ(chosen.at<std::int32_t>(12, 46), 1);  // under camera 1
  EXPECT_EQ(chosen.at<std::int32_t>(12, 31), 1);  // nearer 0, but pushed out of its image
  EXPECT_EQ(chosen.at<std::int32_t>(12, 27), 0);  // nearer 0 and inside its image
}

// Gives each case a scratch folder that is removed afterwards. The process id in its name keeps
// test processes running side by side from deleting each other's files.
struct SyntheticBrighton : ::testing::Test {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("synthetic_truth_" + std::to_string(::getpid()));
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // The overload with an error code does not report a failed removal by throwing, and a folder
    // that was never created is no error. This matters because GoogleTest runs TearDown after a
    // skipped SetUp too.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // The rendered brighton captures, made on first use in a folder of their own and read by the
  // suite's cases, which CTest runs in one process.
  static const testing::SyntheticTruth& brightonTruth() {
    // Function statics are built once and destroyed in reverse order, so the folder must be
    // declared before the truth whose files it holds. The fixture's own folder would not do, as it
    // is deleted after each case.
    static const velmora::sys::testing::TemporaryFolder rendered;
    static const testing::SyntheticTruth truth = testing::makeSyntheticTruth({rendered.path()});
    return truth;
  }
};

TEST_F(SyntheticBrighton, brightonCapturesSeeTextureEverywhereAndOurReaderLoadsThem) {
  const testing::SyntheticTruth& truth = brightonTruth();
  ASSERT_EQ(truth.cameras.size(), 18u);
  EXPECT_NEAR(truth.planeHeight, 158.5, 0.5);  // GPS altitude less relative altitude
  const auto reader = velmora::ioimage::readers::defaultImageReader();
  for (const auto& [id, camera] : truth.cameras) {
    const cv::Mat rendered = testing::renderCapture(*camera, truth.texture);
    cv::Mat grey;
    cv::cvtColor(rendered, grey, cv::COLOR_RGB2GRAY);
    // Zero grey stands for a pixel that found no texture, so this check relies on the texture
    // itself having no fully black spots.
    EXPECT_EQ(cv::countNonZero(grey == 0), 0) << "capture " << id << " sees past the texture";
    const auto planes = velmora::ioimage::converters::toNormalized(
        reader.read({camera->filenames().front()}, velmora::ioimage::DriverFeatures::None),
        velmora::ioimage::LinearTransformation{1.0, 0.0});
    // These assertions end the case before planes[0] or planes[2] is indexed on a short result,
    // and before pixel (100, 200) is compared between images of different sizes.
    ASSERT_EQ(planes.size(), 3u);
    ASSERT_EQ(planes[0].rows(), rendered.rows);
    ASSERT_EQ(planes[0].cols(), rendered.cols);
    EXPECT_EQ(planes[2](100, 200), rendered.at<cv::Vec3b>(100, 200)[2]);  // blue stays blue
  }
  // The DSM is the plane, and the footprints lie on the texture.
  const quarn::stitching::ElevationTile dsm = testing::readHeights(truth.dsmPath);
  EXPECT_FLOAT_EQ(dsm.minCoeff(), float(truth.planeHeight));
  EXPECT_FLOAT_EQ(dsm.maxCoeff(), float(truth.planeHeight));
  // Asks for the height by ground position, 50 units right of and below the texture's origin, so
  // the raster's georeference is tested and not just its cell values.
  EXPECT_NEAR(testing::locationValue(truth.dsmPath, truth.texture.origin.x() + 50.0,
                                     truth.texture.origin.y() - 50.0),
              truth.planeHeight, 1e-4);
  const testing::MosaicGrid textureGrid = testing::readMosaicGrid(truth.texturePath);
  const auto covered = testing::footprintUnion(truth.cameras, truth.planeHeight);
  const double share = testing::coverageShare(*covered, textureGrid);
  // Bounds on both sides keep the next comparison meaningful: with a share near 0 or 1, an empty
  // or a full mask would agree with it.
  EXPECT_GT(share, 0.2);
  EXPECT_LT(share, 0.8);
  const cv::Mat mask = testing::rasterise(*covered, textureGrid);
  EXPECT_NEAR(cv::countNonZero(mask) / double(mask.total()), share, 0.01);
}

// One capture laid back on the ground through OpenCV's projection matches the texture that
// gdalwarp puts on the same grid: the render, the texture's georeference and the grid agree.
TEST_F(SyntheticBrighton, aCaptureProjectedBackOntoAGridMatchesTheWarpedTexture) {
  const testing::SyntheticTruth& truth = brightonTruth();
  const auto& camera = *truth.cameras.at(9);
  const Eigen::Vector3d below = camera.adjustedLocation();
  testing::MosaicGrid grid;
  // 300 pixels of 0.1 units make a square of 30 units centred on the camera's position, 15 to each
  // side.
  grid.pixelsToUnits << 0.1, 0, below.x() - 15.0, 0, -0.1, below.y() + 15.0, 0, 0, 1;
  grid.rows = 300;
  grid.cols = 300;
  grid.projection = truth.projection;
  const std::string warped = (folder / "reference.tif").string();
  testing::warpOnto(truth.texturePath, grid, warped, "bilinear", true);
  const testing::ColourRaster reference = testing::readColourRaster(warped);

  const testing::OpenCvView view = testing::openCvView(camera);
  // The points go in row by row. The reshape below depends on this order to put point r * 300 + c
  // back at pixel (r, c).
  std::vector<cv::Point3d> ground;
  for (long r = 0; r < grid.rows; ++r) {
    for (long c = 0; c < grid.cols; ++c) {
      const Eigen::Vector2d centre = grid.pixelCentre(r, c);
      ground.emplace_back(centre.x(), centre.y(), truth.planeHeight);
    }
  }
  std::vector<cv::Point2d> pixels;
  cv::projectPoints(ground, view.rvec, view.tvec, view.cameraMatrix, view.distortion, pixels);
  cv::Mat map;
  // The vector becomes a matrix of 300 rows with two channels, x and y. remap does not take double
  // maps, hence the conversion to float.
  cv::Mat(pixels).reshape(2, int(grid.rows)).convertTo(map, CV_32FC2);
  cv::Mat ours;
  // For each grid pixel, remap fetches the colour at the capture position stored in the map, so
  // ground points are looked up in the capture and no gaps arise. Both coordinates share one map,
  // which leaves the second one empty.
  cv::remap(testing::renderCapture(camera, truth.texture), ours, map, cv::noArray(),
            cv::INTER_LINEAR);
  const cv::Point2d shift = testing::mosaicShift(ours, reference.colour, reference.alpha);
  // 0.05 pixels are 0.005 ground units here. The shift says nothing about wrong colours, so the
  // mean difference is bounded as well.
  EXPECT_LT(std::hypot(shift.x, shift.y), 0.05);
  EXPECT_LT(testing::meanDifferenceUnderMask(ours, reference.colour, reference.alpha), 2.0);
}

// The occlusion case is not empty: the low oblique cameras over dom1 leave holes behind the
// houses, and see most of the ground.
TEST_F(SyntheticBrighton, lowObliqueCamerasOverDom1LeaveSomeHoles) {
  const testing::ObliqueSetup setup;
  testing::MosaicGrid grid;
  // 160 pixels of 0.5 units cover 80 units a side, centred on the point the cameras aim at.
  grid.pixelsToUnits << 0.5, 0, setup.target.x() - 40.0, 0, -0.5, setup.target.y() + 40.0, 0, 0, 1;
  grid.rows = 160;
  grid.cols = 160;
  grid.projection = testing::kDom1Projection;
  const std::string dsm = (folder / "dom1.tif").string();
  // Nearest-neighbour sampling keeps the steps at the walls; interpolation would turn them into
  // ramps and change what they hide.
  testing::warpOnto(testing::dom1Path(), grid, dsm, "near", false);
  const quarn::stitching::ElevationTile heights = testing::readHeights(dsm);
  ASSERT_EQ(heights.rows(), grid.rows);
  EXPECT_GT(heights.maxCoeff() - heights.minCoeff(), 5.0f);  // houses stand out

  const quarn::stitching::CameraMap cameras = testing::lowObliqueCameras(setup);
  const cv::Mat view = testing::bruteForceHoles(cameras, heights, grid);
  const double pixels = double(view.total());
  const double holes = cv::countNonZero(view == int(testing::GroundView::HOLE)) / pixels;
  const double seen = cv::countNonZero(view == int(testing::GroundView::SEEN)) / pixels;
  // Of the 25600 pixels, more than 128 must be holes and more than 15360 seen.
  EXPECT_GT(holes, 0.005);
  EXPECT_GT(seen, 0.6);

  // The march reads the rays as the composition's occlusion checker does.
  quarn::stitching::SingleTileOcclusionChecker checker(4, heights, grid.pixelsToUnits, 0, 0);
  checker.buildOverviews(4, 1);
  long differ = 0;
  long rays = 0;
  for (const auto& [id, camera] : cameras) {
    // Every third row and column gives 54 x 54 = 2916 rays per camera, each ending on the height
    // of its own pixel.
    for (long r = 0; r < grid.rows; r += 3) {
      for (long c = 0; c < grid.cols; c += 3) {
        const Eigen::Vector3d ground(grid.pixelCentre(r, c).x(), grid.pixelCentre(r, c).y(),
                                     heights(r, c));
        const bool blocked = checker.checkRay(camera->adjustedLocation(), ground) ==
                             quarn::stitching::OcclusionResult::OCCLUDED;
        differ +=
            blocked != testing::marchBlocked(heights, grid, camera->adjustedLocation(), ground);
        ++rays;
      }
    }
  }
  // Fewer than one ray in 200 may differ, which leaves room for rays grazing a pixel's edge. The
  // comparison is strict, so a run without cameras, 0 against 0, fails too.
  EXPECT_LT(differ, rays / 200);
}

}  // namespace
