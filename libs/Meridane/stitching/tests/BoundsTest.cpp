/*
 * Checks how a mosaic's ground box, pixel size and ground sampling distance (GSD) are derived from
 * camera poses and the surface below them. The early tests place synthetic cameras at round
 * heights, so that expected footprints and GSDs can be worked out by hand; the last two repeat the
 * chain on real images whose poses come from their metadata. Data runs from cameras to a box or a
 * per-image GSD list, then to a median GSD, and finally to the dimensions under a pixel cap. Where
 * messages are counted, the log capture has to exist before the call that emits them.
 */
#include "Meridane/stitching/include/stitching/Bounds.h"

#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/sys/testing/SharedData.h"

namespace {

using quarn::log::LogLevel;
using quarn::stitching::Box;
using quarn::stitching::CameraMap;
using quarn::stitching::GsdMap;
using quarn::stitching::testing::CameraSetup;
using quarn::stitching::testing::downwardOrientation;
using quarn::stitching::testing::levelMesh;
using quarn::stitching::testing::makeCameras;

// The coefficients are a normal and an offset with normal · p = offset, so this is the level z =
// 0. The limits test below relies on the same form, where an offset of 1 means z = 1.
const quarn::surface::Plane kGround{0.0, 0.0, 1.0, 0.0};

// An empty box is inverted to the extremes, so the first point added to it would set both corners.
// The comparison is exact: a box that is merely inverted, such as the merge of two disjoint boxes,
// does not count as empty here.
bool isEmpty(const Box& box) {
  return box[0] == Eigen::Vector2d::Constant(DBL_MAX) &&
         box[1] == Eigen::Vector2d::Constant(-DBL_MAX);
}

// Each unusable camera is tried alone, so a single one that added a corner would turn the empty
// box into a real one and fail its own check.
TEST(MosaicBounds, camerasThatDoNotSeeTheGroundAddNothing) {
  CameraSetup disabled;
  disabled.enabled = false;
  CameraSetup sideways;  // looking along the ground: every corner ray is nearly level
  sideways.orientation =
      Eigen::Quaterniond(Eigen::AngleAxisd(M_PI / 2, Eigen::Vector3d::UnitX()).toRotationMatrix() *
                         downwardOrientation(0.0).toRotationMatrix());
  // The huge focal length narrows the view to about 400 / 1e9 radians either side of the axis,
  // which keeps all four corner rays close to level instead of letting the lower ones reach the
  // ground.
  sideways.focal = 1e9;
  CameraSetup underground;  // the ground lies behind it
  underground.position.z() = -5.0;
  EXPECT_TRUE(isEmpty(quarn::stitching::getCompositeImageBoundingBox(CameraMap(), kGround)));
  for (const CameraSetup& setup : {disabled, sideways, underground}) {
    EXPECT_TRUE(
        isEmpty(quarn::stitching::getCompositeImageBoundingBox(makeCameras({setup}), kGround)));
  }
  // Mixing a usable camera with a disabled one shows that the disabled one neither widens the box
  // nor empties it. Half the footprint is 20 m by 15 m, so x runs from 100 - 20 to 100 + 20 and y
  // from 200 - 15 to 200 + 15.
  CameraSetup seen;
  seen.position = Eigen::Vector3d(100.0, 200.0, 50.0);
  const Box box =
      quarn::stitching::getCompositeImageBoundingBox(makeCameras({seen, disabled}), kGround);
  // 800 x 600 pixels of 5 cm at 50 m and a focal length of 1000 pixels.
  EXPECT_TRUE(box[0].isApprox(Eigen::Vector2d(80.0, 185.0), 1e-12));
  EXPECT_TRUE(box[1].isApprox(Eigen::Vector2d(120.0, 215.0), 1e-12));
}

// Dimensions are given as rows, then columns, so the y extent comes first. Sizes are rounded to
// the nearest pixel: 50.5 becomes 51 and 100.4 becomes 100.
TEST(MosaicBounds, sizeAndGsdOfTheMosaic) {
  const quarn::testing::LogCapture log(LogLevel::NOTICE);
  const Box box = {Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(100.4, 50.5)};
  EXPECT_EQ(quarn::stitching::getCompositeImageDimensions(box, 1.0),
            quarn::image::Dimensions(51, 100));

  // The last argument is the smallest GSD allowed and the one before it the pixel cap, where 0
  // means no cap. The requested 0.03 is raised to 0.05, giving 50.5 / 0.05 = 1010 rows and 100.4 /
  // 0.05 = 2008 columns.
  const auto [limitedSize, minimum] =
      quarn::stitching::getCompositeImageDimensionsAndGsd(box, 0.03, 0.0, 0.05);
  EXPECT_EQ(minimum, 0.05);
  EXPECT_EQ(limitedSize, quarn::image::Dimensions(1010, 2008));
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Limiting gsd to 0.05"), 1u);
  EXPECT_EQ(log.count(LogLevel::WARNING, "Limiting ortho size"), 0u);

  // At 0.1 the square needs 2000 x 2000 = 4 million pixels, four times the cap. The GSD grows by
  // the square root of that ratio, 2, because it acts on both sides.
  const Box square = {Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(200.0, 200.0)};
  const auto [reduced, doubled] =
      quarn::stitching::getCompositeImageDimensionsAndGsd(square, 0.1, 1e6, 0.0);
  EXPECT_DOUBLE_EQ(doubled, 0.2);
  EXPECT_EQ(reduced, quarn::image::Dimensions(1000, 1000));
  // The cap is told, with how to lift it, only when it applies.
  EXPECT_EQ(log.count(LogLevel::WARNING, "Limiting ortho size to 1Mpx: 2000 x 2000 pixels at GSD "
                                         "0.1 become 1000 x 1000 at GSD 0.2; raise [stitching] "
                                         "max_size_mpx"),
            1u);
  // 500 x 500 is 250,000 pixels, under the cap, so the GSD comes back untouched. The log
  // accumulates over the whole test, hence the warning count stays at 1 rather than 0.
  const auto [kept, same] =
      quarn::stitching::getCompositeImageDimensionsAndGsd(square, 0.4, 1e6, 0.0);
  EXPECT_EQ(same, 0.4);
  EXPECT_EQ(kept, quarn::image::Dimensions(500, 500));
  EXPECT_EQ(log.count(LogLevel::WARNING, "Limiting ortho size"), 1u);
}

// An empty box or a GSD of 0 would make an infinite size, whose conversion to an integer is
// undefined.
TEST(MosaicBounds, emptyBoxesAndUnusableGsdsAreRefused) {
  const Box box = {Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(10.0, 10.0)};
  const Box empty = quarn::stitching::emptyBox();
  // Merging keeps the overlap, taking the larger of the minimums and the smaller of the maximums.
  // Here that gives a minimum of 20 and a maximum of 10, an inverted box that must be refused like
  // the empty one.
  const Box disjoint = quarn::stitching::mergeBoundingBoxes(
      box, {Eigen::Vector2d(20.0, 20.0), Eigen::Vector2d(30.0, 30.0)});
  EXPECT_GT(disjoint[0].x(), disjoint[1].x());
  struct Case {
    Box box;
    double gsd;
    std::string named;
  };
  // Each case names a fragment that the error text must contain, so a refusal for the wrong reason
  // fails too. In the last case 10 / 1e-300 is still a finite double, but far beyond any integer
  // size.
  const Case cases[] = {
      {empty, 0.05, "empty"},
      {disjoint, 0.05, "empty"},
      {box, quarn::stitching::getMedianGsd(GsdMap(), 0), "GSD 0"},
      {box, -0.1, "not a positive number"},  // raised to the minimum of 0 first
      {box, std::nan(""), "GSD nan"},
      {box, 1e-300, "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    try {
      quarn::stitching::getCompositeImageDimensionsAndGsd(c.box, c.gsd, 5e7, 0.0);
      // A recorded failure does not throw, so the handler below cannot swallow it.
      ADD_FAILURE() << "accepted";
    } catch (const quarn::stitching::InvalidInputError& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
  // A minimum GSD makes a GSD of 0 usable.
  EXPECT_EQ(quarn::stitching::getCompositeImageDimensionsAndGsd(box, 0.0, 0.0, 0.5).first,
            quarn::image::Dimensions(20, 20));
}

TEST(MosaicBounds, limitsBoxesAndMedians) {
  // The points span x from 0 to 10 and y from -2 to 4, and the highest lies at z = 3.
  const std::vector<Eigen::Vector3d> points = {{0.0, 0.0, 1.0}, {10.0, 4.0, 3.0}, {5.0, -2.0, 0.0}};
  const Box limits = quarn::stitching::getCompositeImageLimits(points, {0.0, 0.0, 1.0, 1.0}, 2.0);
  EXPECT_EQ(limits[0], Eigen::Vector2d(-4.0, -6.0));  // widened by 2 x (3 - 1)
  EXPECT_EQ(limits[1], Eigen::Vector2d(14.0, 8.0));
  // This plane lies above the highest point, so the height difference is 3 - 10 = -7. It counts as
  // no margin; applied as it is, it would shrink the box by 14 on each side.
  const Box below = quarn::stitching::getCompositeImageLimits(points, {0.0, 0.0, 1.0, 10.0}, 2.0);
  EXPECT_EQ(below[0], Eigen::Vector2d(0.0, -2.0));
  EXPECT_TRUE(isEmpty(quarn::stitching::getCompositeImageLimits({}, kGround, 2.0)));

  const Box merged = quarn::stitching::mergeBoundingBoxes(
      {Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(10.0, 10.0)},
      {Eigen::Vector2d(5.0, -5.0), Eigen::Vector2d(20.0, 8.0)});
  EXPECT_EQ(merged[0], Eigen::Vector2d(5.0, 0.0));
  EXPECT_EQ(merged[1], Eigen::Vector2d(10.0, 8.0));

  // With an even count the upper of the two middle values is taken: 1, 2, 3, 4 gives 3, not 2.5. A
  // band that no image has yields 0, which the size computation refuses unless a minimum GSD
  // raises it.
  const GsdMap gsds = {{0, {4.0, 0.1}}, {1, {1.0}}, {2, {3.0, 0.3}}, {5, {2.0, 0.2}}};
  EXPECT_EQ(quarn::stitching::getMedianGsd(gsds, 0), 3.0);
  EXPECT_EQ(quarn::stitching::getMedianGsd(gsds, 1), 0.2);  // the short list is left out
  EXPECT_EQ(quarn::stitching::getMedianGsd(gsds, 2), 0.0);

  quarn::surface::GroundMesh none;
  EXPECT_EQ(quarn::stitching::calcMinElevationGsd(none, 10.0), DBL_MAX / 10.0);
  // The result of 3.0 matches the shorter side of the rectangle, 30 m, divided by 10; the 40 m
  // side would give 4.
  const quarn::surface::GroundMesh mesh =
      levelMesh({Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(30.0, 40.0)}, 2.0);
  EXPECT_DOUBLE_EQ(quarn::stitching::calcMinElevationGsd(mesh, 10.0), 3.0);
}

// The order of the cameras matters, because an image that misses the mesh takes over the GSDs of
// an earlier one. Ids follow the list, so the image at position 3 inherits from 1 across the
// disabled 2, which gets no entry at all.
TEST(MosaicBounds, imageGsdsOnTheMesh) {
  const quarn::surface::GroundMesh mesh =
      levelMesh({Eigen::Vector2d(-50.0, -50.0), Eigen::Vector2d(50.0, 50.0)}, 0.0);
  CameraSetup low;  // 20 m up: 2 cm per pixel
  low.position = Eigen::Vector3d(0.0, 0.0, 20.0);
  CameraSetup high = low;
  high.position.z() = 30.0;
  CameraSetup outside = low;  // sees no mesh
  outside.position.x() = 500.0;
  // Each band is measured with its own focal length: 20 m / 1000 gives 0.02 and 20 m / 500 gives
  // 0.04.
  CameraSetup twoBands = low;
  twoBands.geometries = {quarn::stitching::testing::pinholeGeometry(1000.0, 600, 800),
                         quarn::stitching::testing::pinholeGeometry(500.0, 300, 400)};
  CameraSetup disabled = low;
  disabled.enabled = false;

  const GsdMap gsds = quarn::stitching::getImageGsds(
      makeCameras({outside, low, disabled, outside, high, twoBands}), mesh);
  ASSERT_EQ(gsds.size(), 5u);
  EXPECT_EQ(gsds.at(0), std::vector<double>({1.0}));  // before any image succeeded
  EXPECT_NEAR(gsds.at(1).at(0), 0.02, 1e-9);
  EXPECT_EQ(gsds.count(2), 0u);
  EXPECT_EQ(gsds.at(3), gsds.at(1));  // the last image that succeeded
  EXPECT_NEAR(gsds.at(4).at(0), 0.03, 1e-9);
  ASSERT_EQ(gsds.at(5).size(), 2u);
  EXPECT_NEAR(gsds.at(5)[0], 0.02, 1e-9);
  EXPECT_NEAR(gsds.at(5)[1], 0.04, 1e-9);
}

TEST(MosaicBounds, cornersInTheMesh) {
  const quarn::testing::LogCapture log(LogLevel::WARNING);
  const quarn::surface::GroundMesh mesh =
      levelMesh({Eigen::Vector2d(-50.0, -50.0), Eigen::Vector2d(50.0, 50.0)}, 1.0);
  CameraSetup inside;
  inside.position = Eigen::Vector3d(10.0, 0.0, 51.0);
  // Moved to x = 45, the 40 m wide footprint runs from 25 to 65 and passes the mesh edge at 50.
  // One corner off the mesh is enough to drop the whole image, with a warning.
  CameraSetup halfOut = inside;
  halfOut.position.x() = 45.0;
  const auto corners =
      quarn::stitching::getImageCornersInMesh(makeCameras({inside, halfOut}), mesh);
  ASSERT_EQ(corners.size(), 1u);
  // Clockwise from the top-left corner of an image whose top points north.
  EXPECT_TRUE(corners[0][0].isApprox(Eigen::Vector3d(-10.0, 15.0, 1.0), 1e-12));
  // The third corner is the bottom right one here, whereas getBoundsFromImage, used further down,
  // returns the bottom left one third. Code that moves between the two must reorder the corners.
  EXPECT_TRUE(corners[0][1].isApprox(Eigen::Vector3d(30.0, 15.0, 1.0), 1e-12));
  EXPECT_TRUE(corners[0][2].isApprox(Eigen::Vector3d(30.0, -15.0, 1.0), 1e-12));
  EXPECT_TRUE(corners[0][3].isApprox(Eigen::Vector3d(-10.0, -15.0, 1.0), 1e-12));
  EXPECT_EQ(log.count(LogLevel::WARNING, "Image image1_0.tif doesn't fit in the mesh"), 1u);
}

// Each ground point lies straight below its camera, so a camera's GSD is its height over the focal
// length. The twenty images are needed for the clamp: with fewer than 13 measured ones, the
// outlier of 1.0 would lift ten times the mean above itself and pass unclamped.
TEST(MosaicBounds, imageGsdsThroughTheDistortionModel) {
  const Eigen::Vector2d offset(0.001, 0.001);
  std::vector<CameraSetup> setups(20);  // 20 m up: 2 cm per pixel
  for (std::size_t i = 0; i < setups.size(); ++i) {
    setups[i].position = Eigen::Vector3d(static_cast<double>(i), 0.0, 20.0);
  }
  setups[7].position.z() = 1000.0;  // 50 times the others' GSD, beyond 10 times the mean
  std::map<unsigned long, Eigen::Vector3d> ground;
  for (unsigned long id = 0; id < setups.size(); ++id) {
    ground[id] = Eigen::Vector3d(static_cast<double>(id), 0.0, 0.0);
  }
  ground.erase(3);
  const GsdMap gsds = quarn::stitching::computeImageGsds(makeCameras(setups), ground, offset, 0.05);
  ASSERT_EQ(gsds.size(), 20u);
  // This is 1.36 / 19, about 0.0716, so image 7 drops from 1.0 to about 0.716. The default given
  // to image 3 stays out of the mean, and the sum divides by 19 instead of 20.
  const double mean = (18 * 0.02 + 1.0) / 19.0;  // image 3 has no ground point
  EXPECT_NEAR(gsds.at(0)[0], 0.02, 1e-9);
  EXPECT_NEAR(gsds.at(7)[0], 10.0 * mean, 1e-9);
  EXPECT_EQ(gsds.at(3)[0], 0.05);

  // The second band camera looks away from the ground point: the image falls back to the
  // default, and so does that band for every image, clamped around the default.
  CameraSetup rig;
  rig.geometries = {quarn::stitching::testing::pinholeGeometry(1000.0, 600, 800),
                    quarn::stitching::testing::pinholeGeometry(1000.0, 600, 800)};
  // Turning the second band by 0.8 radians about y moves the ground point out of its view while
  // the first band still sees it.
  rig.geometries[1].rigRelativeHomography =
      Eigen::AngleAxisd(0.8, Eigen::Vector3d::UnitY()).toRotationMatrix();
  CameraSetup noGeometry;
  noGeometry.withGeometry = false;
  const quarn::testing::LogCapture log(LogLevel::DEBUG);
  const GsdMap rigGsds = quarn::stitching::computeImageGsds(
      makeCameras({rig, noGeometry}), {{0, Eigen::Vector3d::Zero()}}, offset, 1.0);
  // The image without geometry gets no entry, not even the default, and is only reported by a
  // warning.
  ASSERT_EQ(rigGsds.size(), 1u);
  ASSERT_EQ(rigGsds.at(0).size(), 2u);
  // The first band's own measurement still feeds the band mean, although the image reports the
  // fallback of 1.0, which is then clamped to 0.4.
  EXPECT_NEAR(rigGsds.at(0)[0], 0.4, 1e-9);  // 10 x the band mean of 0.04
  EXPECT_EQ(rigGsds.at(0)[1], 1.0);
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Could not compute GSD for image 0 camera 1"), 1u);
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Failed to get distorted coord"), 1u);
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Rig geometries information was not found for image 1 "
                      "while trying to compute its GSD "),
            1u);
}

// --- the brighton flight: 18 nadir images of a Phantom 3 about 40 m over the beach ----------

constexpr double kFocalMm = 3.61;   // camera-facts: FC300S
constexpr double kPixelUm = 1.562;  // camera-facts: FC300S
constexpr long kRows = 2250;
constexpr long kCols = 4000;

// Converts degrees, minutes and seconds to signed decimal degrees: 30, 30, 36 with "S" gives -(30
// + 0.5 + 0.01) = -30.51. Fewer than three parts throw std::out_of_range.
double degrees(const std::vector<double>& dms, const std::string& ref) {
  const double value = dms.at(0) + dms.at(1) / 60.0 + dms.at(2) / 3600.0;
  return ref == "S" || ref == "W" ? -value : value;
}

// Poses from the images' EXIF GPS, relative altitude and gimbal angles, in UTM zone 15N.
CameraMap brightonCameras() {
  const std::string folder = std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images";
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files.push_back(entry.path().string());
  }
  // Directory iteration has no specified order; sorting keeps the assignment of ids to images the
  // same on every machine.
  std::sort(files.begin(), files.end());
  const quarn::coordinates::ProjectedCoordinates utm("EPSG:32615");
  std::vector<CameraSetup> setups;
  for (const std::string& file : files) {
    const velmora::ioimage::metadata::ExifView exif(file);
    const quarn::coordinates::LatLng position{
        degrees(exif.get<std::vector<double>>("Exif.GPSInfo.GPSLatitude"),
                exif.get<std::string>("Exif.GPSInfo.GPSLatitudeRef")),
        degrees(exif.get<std::vector<double>>("Exif.GPSInfo.GPSLongitude"),
                exif.get<std::string>("Exif.GPSInfo.GPSLongitudeRef"))};
    CameraSetup setup;
    // The projected position fills x and y and the relative altitude fills z, so heights count
    // from the altitude's own zero level, which kGround stands for.
    setup.position << utm.latLngToMeters(position),
        exif.get<double>("Xmp.drone-dji.RelativeAltitude");
    // A gimbal pitch of -90 degrees means straight down, while downwardOrientation takes the tilt
    // away from that, hence the added 90.
    setup.orientation =
        downwardOrientation(exif.get<double>("Xmp.drone-dji.GimbalYawDegree"),
                            exif.get<double>("Xmp.drone-dji.GimbalPitchDegree") + 90.0);
    // Focal length over pixel pitch, both in micrometres, gives pixels: 3610 / 1.562 is about
    // 2311.
    setup.focal = kFocalMm * 1000.0 / kPixelUm;
    setup.rows = kRows;
    setup.cols = kCols;
    setups.push_back(setup);
  }
  return makeCameras(setups);
}

TEST(MosaicBounds, brightonFootprintsProjectBackOntoTheImageCorners) {
  // The skip has to come before brightonCameras, whose directory iterator throws when the folder
  // is absent.
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const CameraMap cameras = brightonCameras();
  ASSERT_EQ(cameras.size(), 18u);
  for (const auto& [id, camera] : cameras) {
    SCOPED_TRACE(id);
    const Eigen::Matrix3d rotation = camera->adjustedOrientation().toRotationMatrix();
    std::array<Eigen::Vector3d, 4> corners;
    ASSERT_TRUE(quarn::stitching::getBoundsFromImage(
        camera->adjustedLocation(), rotation, camera->focalLength(),
        quarn::image::Dimensions(kRows, kCols), kGround, corners));
    // 40 m x 4000 / 2311 is about 69 m across, and 2250 rows give about 39 m. The 3 percent leaves
    // room for altitudes that differ from 40 m.
    EXPECT_NEAR((corners[1] - corners[0]).norm(), 69.0, 69.0 * 0.03);
    EXPECT_NEAR((corners[2] - corners[0]).norm(), 39.0, 39.0 * 0.03);

    // OpenCV's pinhole projection of the footprint, with the camera's pose. The points are
    // taken relative to the camera centre: OpenCV's rotation vector carries too few digits for
    // a lever arm of 5000 km.
    std::vector<cv::Point3d> object;
    for (const Eigen::Vector3d& corner : corners) {
      const Eigen::Vector3d local = corner - camera->adjustedLocation();
      object.emplace_back(local.x(), local.y(), local.z());
    }
    // The camera's orientation turns camera axes into world axes; OpenCV expects the opposite,
    // which for a rotation is the transpose.
    const Eigen::Matrix3d worldToCamera = rotation.transpose();
    cv::Mat rotationMatrix(3, 3, CV_64F);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) rotationMatrix.at<double>(r, c) = worldToCamera(r, c);
    }
    cv::Mat rvec;
    cv::Rodrigues(rotationMatrix, rvec);
    // The translation is zero because the points already have the camera centre subtracted; adding
    // one would count the position twice.
    const cv::Mat tvec = cv::Mat::zeros(3, 1, CV_64F);
    const double f = camera->focalLength();
    const cv::Mat k = (cv::Mat_<double>(3, 3) << f, 0, kCols / 2.0, 0, f, kRows / 2.0, 0, 0, 1);
    std::vector<cv::Point2d> projected;
    cv::projectPoints(object, rvec, tvec, k, cv::noArray(), projected);
    // These follow the footprint's corner order: top left, top right, bottom left, bottom right.
    const std::array<cv::Point2d, 4> imageCorners = {
        {{0.0, 0.0}, {double(kCols), 0.0}, {0.0, double(kRows)}, {double(kCols), double(kRows)}}};
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(projected[i].x, imageCorners[i].x, 1e-6) << i;
      EXPECT_NEAR(projected[i].y, imageCorners[i].y, 1e-6) << i;
    }
  }
}

TEST(MosaicBounds, brightonGsdAndMosaicSize) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const CameraMap cameras = brightonCameras();
  const Box box = quarn::stitching::getCompositeImageBoundingBox(cameras, kGround);
  // The 10 m margin on each side keeps the outermost footprint corners inside the mesh, since an
  // image that misses it would inherit another's GSD.
  const quarn::surface::GroundMesh mesh =
      levelMesh({box[0] - Eigen::Vector2d(10.0, 10.0), box[1] + Eigen::Vector2d(10.0, 10.0)}, 0.0);
  const GsdMap gsds = quarn::stitching::getImageGsds(cameras, mesh);
  ASSERT_EQ(gsds.size(), 18u);
  const double expected = 40.0 * kPixelUm * 1e-6 / (kFocalMm * 1e-3);
  for (const auto& [id, list] : gsds) EXPECT_NEAR(list.at(0), expected, expected * 0.03) << id;
  const double median = quarn::stitching::getMedianGsd(gsds, 0);
  EXPECT_NEAR(median, 0.0173, 0.0173 * 0.03);

  const quarn::testing::LogCapture log(LogLevel::NOTICE);
  const auto [size, gsd] =
      quarn::stitching::getCompositeImageDimensionsAndGsd(box, median, 50.0 * 1e6, 0.0);
  EXPECT_EQ(log.count(LogLevel::WARNING, "Limiting ortho size to 50Mpx"), 1u);
  // Enlarging the GSD by the square root of the area ratio alone rounds to 50,006,106 pixels
  // on this box.
  EXPECT_LE(size.numRows() * size.numCols(), 50000000);
  EXPECT_GE(gsd, median);
  // The lower bound catches a reduction that overshoots: the result must still use more than 80
  // percent of the cap.
  EXPECT_GT(size.numRows() * size.numCols(), 40000000);
}

}  // namespace
