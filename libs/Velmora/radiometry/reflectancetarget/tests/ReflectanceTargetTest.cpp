/*
 * Runs findReflectanceTarget end to end, from a grey image and camera parameters to a detected
 * panel or a failure code. Most images are rendered from a panel texture seen from a known pose,
 * so the recovered pose, serial number and reflectances can be compared with the values that went
 * in. The last tests use real captures from shared data with the lens parameters of each band. The
 * result is a variant: index 0 holds the failure, index 1 the target.
 */
#include "Velmora/radiometry/reflectancetarget/ReflectanceTarget.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <opencv2/imgcodecs.hpp>
#include <string>

#include "Velmora/radiometry/reflectancetarget/tests/SyntheticPanel.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::reflectancetarget {
namespace {

using namespace testing;  // NOLINT: test helpers

const ShutterParameters kGlobal = camera::GlobalShutterParameters{};
// Metres of panel per texture pixel. The marker rows are 0.0425 m apart, which is 425 px, so
// markers of 350 px leave gaps of 75 px.
constexpr double kTexturePxM = 0.0001;
constexpr int kMarkerPx = 350;  // 35 mm

// cv::rotate codes that give each quarter-turn index of a data marker.
cv::Mat turned(const cv::Mat& marker, int rotation) {
  // Rotation 0, like any value outside 1 to 3, returns the marker unturned.
  cv::Mat out = marker;
  if (rotation == 1) cv::rotate(marker, out, cv::ROTATE_90_COUNTERCLOCKWISE);
  if (rotation == 2) cv::rotate(marker, out, cv::ROTATE_180);
  if (rotation == 3) cv::rotate(marker, out, cv::ROTATE_90_CLOCKWISE);
  return out;
}

// Position is in metres on the panel, with y decreasing downwards; rotation counts quarter turns
// relative to the reference marker.
struct DataMarker {
  int id, rotation;
  double x, y;
};

GreyImage aircalibImage(const std::vector<DataMarker>& data, const Pose& pose) {
  // The bounds leave a 0.02 m border around the markers: the right column starts at 0.14 and ends
  // at 0.175, and the lowest row ends at -0.12.
  PanelTexture texture = blankTexture(-0.02, 0.02, 0.195, -0.14, kTexturePxM);
  // The reference marker is pasted unturned at the origin, which ties the panel's coordinates and
  // the rotations of the others to it.
  paste(texture, arucoMarker(cv::aruco::DICT_ARUCO_ORIGINAL, 255, kMarkerPx), 0.0, 0.0);
  for (const DataMarker& d : data) {
    paste(texture, turned(arucoMarker(cv::aruco::DICT_ARUCO_ORIGINAL, d.id, kMarkerPx), d.rotation),
          d.x, d.y);
  }
  return render(texture, pose);
}

// Runs down the left column and then up the right one. The ids and rotations encode serial number
// 3234, so changing an entry breaks the checksum or the expected values.
std::vector<DataMarker> exampleMarkers() {
  return {{831, 3, 0.0, -0.0425},
          {299, 3, 0.0, -0.085},
          {409, 1, 0.14, -0.085},
          {650, 2, 0.14, -0.0425},
          {25, 0, 0.14, 0.0}};
}

// From 0.3 m, a 1000 px focal length shows about 0.384 by 0.288 m, enough for the whole panel even
// when turned.
const Pose kTruth = downwardPose({0.09, -0.07, 0.3}, 0.25);

TEST(FindReflectanceTarget, aircalibPanelGivesSerialReflectancesAndPose) {
  const TargetDetectionResult result =
      findReflectanceTarget(pinholeSensor(), kGlobal, aircalibImage(exampleMarkers(), kTruth));
  // The streamed text is evaluated only when the assertion fails; on success the variant holds the
  // target and std::get<0> would throw.
  ASSERT_EQ(result.index(), 1u) << static_cast<int>(std::get<0>(result));
  const DetectedTarget& target = std::get<1>(result);
  EXPECT_EQ(target.type, radiometry::optical::ReflectanceTargetType::AirCalib);
  EXPECT_EQ(target.serialNumber, "3234");
  const auto& table = std::get<ReflectanceTable>(target.reflectances);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_FLOAT_EQ(table.at({790, 40}), 0.150f);
  EXPECT_FLOAT_EQ(table.at({735, 10}), 0.225f);
  EXPECT_FLOAT_EQ(table.at({660, 40}), 0.375f);
  EXPECT_FLOAT_EQ(table.at({550, 40}), 0.400f);
  EXPECT_LT((target.position.cast<double>() - kTruth.position).norm(), 1e-3);
  EXPECT_LT(target.rotation.angularDistance(kTruth.rotation) * 180.0 / M_PI, 0.1);
  ASSERT_EQ(target.contour.size(), 4u);
  // seen from 0.3 m by a 1000 px focal length: about 0.3 mm per pixel
  EXPECT_NEAR(target.scale, 0.3e-3, 0.03e-3);
}

TEST(FindReflectanceTarget, changedRotationIsNotMatched) {
  std::vector<DataMarker> markers = exampleMarkers();
  // Turns marker 409 from 1 to 0. The detection must answer with a failure code and let no
  // exception through.
  markers[2].rotation = 0;
  const TargetDetectionResult result =
      findReflectanceTarget(pinholeSensor(), kGlobal, aircalibImage(markers, kTruth));
  ASSERT_EQ(result.index(), 0u);
  EXPECT_EQ(std::get<0>(result), TargetDetectionFailure::PatternNotMatched);
}

TEST(FindReflectanceTarget, failureCodes) {
  const GreyImage blank = GreyImage::Constant(kHeight, kWidth, 128);
  EXPECT_EQ(std::get<0>(findReflectanceTarget(pinholeSensor(), kGlobal, blank)),
            TargetDetectionFailure::NoMarkerFound);
  PanelTexture texture = blankTexture(-0.02, 0.02, 0.06, -0.06, kTexturePxM);
  // Id 17 is a readable classic marker, but on its own it fits no database entry, so this failure
  // differs from finding no marker at all.
  paste(texture, arucoMarker(cv::aruco::DICT_ARUCO_ORIGINAL, 17, kMarkerPx), 0.0, 0.0);
  EXPECT_EQ(std::get<0>(findReflectanceTarget(pinholeSensor(), kGlobal, render(texture, kTruth))),
            TargetDetectionFailure::TargetNotInDatabase);
}

TEST(FindReflectanceTarget, senteraPanelGetsItsFunction) {
  PanelTexture texture = blankTexture(-0.02, 0.09, 0.09, -0.1, kTexturePxM);
  // 700 px at 0.1 mm make a marker of 0.07 m, pasted so that it spans 0 to 0.07 in both axes.
  paste(texture, arucoMarker(cv::aruco::DICT_6X6_250, 23, 700), 0.0, 0.07);
  const TargetDetectionResult result =
      findReflectanceTarget(pinholeSensor(), kGlobal, render(texture, kTruth));
  ASSERT_EQ(result.index(), 1u) << static_cast<int>(std::get<0>(result));
  const DetectedTarget& target = std::get<1>(result);
  EXPECT_EQ(target.type, radiometry::optical::ReflectanceTargetType::Sentera);
  // The single marker carries only its id, so the panel has no serial number to report.
  EXPECT_TRUE(target.serialNumber.empty());
  const auto& f = std::get<ReflectanceFunction>(target.reflectances);
  // Five coefficients describe a polynomial of degree four; the exact comparison works because the
  // value is a stored constant.
  ASSERT_EQ(f.coefficients.size(), 5);
  EXPECT_EQ(f.coefficients[0], 0.11261982f);
}

// MicaSense RedEdge panel capture; per band focal length and principal point in pixels.
struct Band {
  // The index also selects the image file and, less one, the row of published reflectances.
  int index;
  // The principal point is counted from the image corner: for band 1, 2.35363 / 0.00375 = 627.6
  // px, close to half the width of 1280.
  double focalPx, cxPx, cyPx;
  std::array<double, 5> distortion;  // k1, k2, k3, p1, p2
};

camera::SensorParameters rededgeSensor(const Band& band) {
  camera::SensorParameters sensor;
  sensor.width = 1280;
  sensor.height = 960;
  camera::PerspectiveParameters lens;
  lens.distortionType = 5;
  // The order must follow Band::distortion, with three radial terms first and two tangential ones
  // after; a swap would compile but bend the projection.
  lens.rd1 = band.distortion[0];
  lens.rd2 = band.distortion[1];
  lens.rd3 = band.distortion[2];
  lens.td1 = band.distortion[3];
  lens.td2 = band.distortion[4];
  lens.focal = band.focalPx;
  lens.cx = band.cxPx;
  lens.cy = band.cyPx;
  sensor.model = lens;
  return sensor;
}

GreyImage readGrey(const std::string& path) {
  // IMREAD_UNCHANGED keeps the 16-bit samples, which imread would otherwise reduce to 8 bits
  // itself.
  const cv::Mat raw = cv::imread(path, cv::IMREAD_UNCHANGED);
  cv::Mat grey;
  // 65535 / 257 = 255, so the full 16-bit range maps onto the full 8-bit range.
  raw.convertTo(grey, CV_8U, 1.0 / 257.0);
  GreyImage image(grey.rows, grey.cols);
  for (int r = 0; r < grey.rows; ++r) {
    for (int c = 0; c < grey.cols; ++c) image(r, c) = grey.at<std::uint8_t>(r, c);
  }
  return image;
}

const std::string kCaptureDir =
    std::string(QUARN_SHARED_DATA_DIR) + "/micasense-rededge-3/0000SET/000/";
// principal points are stored in mm; the pixels are 3.75 um
const Band kBands[] = {{1,
                        1449.358,
                        2.35363 / 0.00375,
                        1.79947 / 0.00375,
                        {-0.0967966, 0.1404189, -0.0229808, 0.0002758, 0.0006601}},
                       {2,
                        1444.705,
                        2.39744 / 0.00375,
                        1.83008 / 0.00375,
                        {-0.1008517, 0.1439213, -0.0173819, -0.0006221, -0.0002727}},
                       {3,
                        1443.475,
                        2.38999 / 0.00375,
                        1.82343 / 0.00375,
                        {-0.1050799, 0.1525965, -0.0341322, 0.0001607, -0.0000553}},
                       {4,
                        1451.823,
                        2.43293 / 0.00375,
                        1.82685 / 0.00375,
                        {-0.1042836, 0.1296707, 0.0165133, -0.0002682, 0.0010189}},
                       {5,
                        1441.199,
                        2.43540 / 0.00375,
                        1.79714 / 0.00375,
                        {-0.1037600, 0.1303676, 0.0110965, -0.0008058, 0.0002314}}};

// Central wavelength of bands 1 to 5 and the sample panel's published reflectance in it.
struct PublishedReflectance {
  float wavelengthNm;
  float reflectance;
};
// Rows follow the band number, not the wavelength: band 4 is at 840 nm and band 5 at 717 nm.
const PublishedReflectance kPanelReflectances[] = {
    {475.0f, 0.67f}, {560.0f, 0.69f}, {668.0f, 0.68f}, {840.0f, 0.61f}, {717.0f, 0.67f}};

TEST(FindReflectanceTarget, realMicasensePanelInEveryBand) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  for (const Band& band : kBands) {
    SCOPED_TRACE(band.index);
    const GreyImage image =
        readGrey(kCaptureDir + "IMG_0000_" + std::to_string(band.index) + ".tif");
    const TargetDetectionResult result = findReflectanceTarget(rededgeSensor(band), kGlobal, image);
    ASSERT_EQ(result.index(), 1u) << static_cast<int>(std::get<0>(result));
    const DetectedTarget& target = std::get<1>(result);
    EXPECT_EQ(target.type, radiometry::optical::ReflectanceTargetType::MicaSense);
    EXPECT_EQ(target.serialNumber, "RP02-1603036-SC");
    EXPECT_NEAR(target.position.norm(), 1.0, 0.1);
    // At about 1 m and a focal length near 1450 px, one pixel covers 1 / 1450 = 6.9e-4 m.
    EXPECT_NEAR(target.scale, 6.9e-4, 6.9e-4 * 0.05);
    // An older panel: its reflectance comes from the built-in table.
    const auto& f = std::get<ReflectanceFunction>(target.reflectances);
    ASSERT_EQ(f.coefficients.size(), 3);
    const PublishedReflectance& published =
        kPanelReflectances[static_cast<std::size_t>(band.index) - 1];
    const float nm = published.wavelengthNm;
    // The polynomial holds only between its two wavelength limits, so the band must lie inside
    // them before the value is compared.
    EXPECT_LE(f.minWavelengthNm, nm);
    EXPECT_GE(f.maxWavelengthNm, nm);
    EXPECT_NEAR(f.coefficients[0] + f.coefficients[1] * nm + f.coefficients[2] * nm * nm,
                published.reflectance, 0.0025f);
    ASSERT_EQ(target.contour.size(), 4u);
    if (band.index == 1) {
      // published reflectance area of the blue band, as a set of corners
      const std::vector<Eigen::Vector2i> published = {
          {809, 613}, {648, 615}, {646, 454}, {808, 452}};
      // The contour may start at a different corner or run the other way, so each corner is
      // compared with its nearest published one. The 20 px limit is small against sides of about
      // 160 px.
      for (const Eigen::Vector2i& corner : target.contour) {
        double nearest = 1e9;
        for (const Eigen::Vector2i& p : published)
          nearest = std::min(nearest, (corner - p).cast<double>().norm());
        EXPECT_LT(nearest, 20.0);
      }
    }
  }
}

TEST(FindReflectanceTarget, flightCaptureHasNoPanel) {
  const TargetDetectionResult result = findReflectanceTarget(
      rededgeSensor(kBands[0]), kGlobal, readGrey(kCaptureDir + "IMG_0001_1.tif"));
  // Any failure code is accepted here; what matters is that a scene without a panel yields no
  // target.
  EXPECT_EQ(result.index(), 0u);
}

}  // namespace
}  // namespace velmora::reflectancetarget
