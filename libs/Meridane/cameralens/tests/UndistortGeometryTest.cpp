#include "Meridane/cameralens/UndistortGeometry.h"

#include "Meridane/cameralens/Projection.h"
#include "Meridane/cameralens/tests/LensFixtures.h"

#include <gtest/gtest.h>
#include <Eigen/Geometry>

#include <cmath>
#include <limits>

namespace quarn::undistort {
namespace {

using cameralens::CameraParameters;
using cameralens::CameraType;
using cameralens::testing::brown;
using cameralens::testing::makeParams;
using cameralens::testing::radialOf;

constexpr double kPi = 3.141592653589793;
const Eigen::Matrix3d kIdentity = Eigen::Matrix3d::Identity();

/// The MicaSense RedEdge band lens, which the rig fusion undistorts.
CameraParameters<double> micaSenseLens() {
  return makeParams(1449.358, {627.635, 479.859}, brown(-0.0968, 0.1404, -0.0230),
                    {2.76e-4, 6.60e-4});
}

TEST(GetExtent, idealLensFindsEveryBorderPixelAtItsFirstSample) {
  const double f = 250;
  const auto params = makeParams(f, {200, 150}, brown(0, 0, 0));
  Eigen::Vector2d inscribed, circumscribed;
  getExtent({300, 400}, CameraType::PERSPECTIVE, params, kIdentity, inscribed, circumscribed);
  EXPECT_NEAR(inscribed.x(), (200 - 1e-9) / f, 1e-15);
  EXPECT_NEAR(inscribed.y(), (150 - 1e-9) / f, 1e-15);
  EXPECT_LT(inscribed.x(), 200 / f);
  EXPECT_LT(inscribed.y(), 150 / f);
  EXPECT_NEAR(circumscribed.x(), 200 / f, 1e-15);
  EXPECT_NEAR(circumscribed.y(), 150 / f, 1e-15);
}

TEST(GetExtent, borderOutsideTheUnitSquareKeepsTheStartValues) {
  // With f = cx / 2 every border pixel lies beyond the unit square and the walks only move
  // further out.
  const auto params = makeParams(100, {200, 150}, brown(0, 0, 0));
  Eigen::Vector2d inscribed(7, 7), circumscribed(7, 7);
  getExtent({300, 400}, CameraType::PERSPECTIVE, params, kIdentity, inscribed, circumscribed);
  EXPECT_EQ(inscribed, Eigen::Vector2d(1, 1));
  EXPECT_EQ(circumscribed, Eigen::Vector2d(0, 0));
}

// The inscribed rectangle, seen through the lens and the rotation, lies inside the image; the
// circumscribed one reaches outside it.
TEST(GetExtent, inscribedRectangleProjectsInsideTheImage) {
  const auto params = micaSenseLens();
  const image::Dimensions dims(960, 1280);
  for (const double angle : {0.0, 0.03}) {
    SCOPED_TRACE(angle);
    const Eigen::Matrix3d R =
        Eigen::AngleAxisd(angle, Eigen::Vector3d(0.3, -1, 0.2).normalized()).toRotationMatrix();
    Eigen::Vector2d inscribed, circumscribed;
    getExtent(dims, CameraType::PERSPECTIVE, params, R, inscribed, circumscribed);
    ASSERT_TRUE((inscribed.array() < circumscribed.array()).all());
    const auto sourceOf = [&](double x, double y) {
      Eigen::Vector2d pixel;
      cameralens::project(CameraType::PERSPECTIVE, params, R * Eigen::Vector3d(x, y, 1), pixel);
      return pixel;
    };
    // The border is sampled every 8 pixels; stay a hair inside the found rectangle.
    const Eigen::Vector2d h = inscribed * 0.999;
    for (int i = 0; i <= 100; ++i) {
      const double s = -1.0 + i / 50.0;
      for (const Eigen::Vector2d& pixel :
           {sourceOf(s * h.x(), -h.y()), sourceOf(s * h.x(), h.y()), sourceOf(-h.x(), s * h.y()),
            sourceOf(h.x(), s * h.y())}) {
        EXPECT_TRUE(pixel.x() >= 0 && pixel.x() < 1280 && pixel.y() >= 0 && pixel.y() < 960)
            << pixel.transpose();
      }
    }
    const Eigen::Vector2d corner = sourceOf(circumscribed.x() * 1.001, circumscribed.y() * 1.001);
    EXPECT_TRUE(corner.x() >= 1280 || corner.y() >= 960) << corner.transpose();
  }
}

TEST(GetMinExtent, marginShrinksTheInscribedExtent) {
  const auto params = micaSenseLens();
  const image::Dimensions dims(960, 1280);
  Eigen::Vector2d inscribed, circumscribed;
  getExtent(dims, CameraType::PERSPECTIVE, params, kIdentity, inscribed, circumscribed);
  EXPECT_EQ(getMinExtent(CameraType::PERSPECTIVE, params, dims, kIdentity, 0.0), inscribed);
  EXPECT_TRUE(getMinExtent(CameraType::PERSPECTIVE, params, dims, kIdentity, 0.02)
                  .isApprox(0.98 * inscribed, 1e-15));
}

TEST(IterateTowardsPrincipalPoint, walk) {
  const auto ideal = makeParams(100, {200, 150}, brown(0, 0, 0));
  Eigen::Matrix3d m;
  m << 1, 0, 0.1, 0, 1, 0, 0, 0, 2;
  struct Case {
    const char* name;
    CameraType type;
    CameraParameters<double> params;
    Eigen::Vector2d start;
    Eigen::Matrix3d m;
    bool found;
    Eigen::Vector2d out;
  };
  const Case cases[] = {
      // Found at the first sample, then carried into the wanted frame by M.
      {"firstSample", CameraType::PERSPECTIVE, ideal, {250, 170}, m, true, {0.3, 0.1}},
      // Beyond the unit square the walk moves outwards and gives up after floor(cx) samples,
      // keeping the last normalised point: 350 + 199 * 0.75 = 499.25.
      {"outward", CameraType::PERSPECTIVE, ideal, {350, 150}, kIdentity, false, {2.9925, 0}},
      // A fisheye ray at 90 degrees has no perspective image; further out the rays turn
      // behind the camera, where x / z comes back inside the unit square.
      {"fisheyeBehind",
       CameraType::FISHEYE,
       ideal,
       {300, 150},
       kIdentity,
       true,
       {std::tan(1.505 * kPi / 2), 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Eigen::Vector2d out(-7, -7);
    ASSERT_EQ(iterateTowardsPrincipalPoint(c.start, c.type, c.params, c.m, out), c.found);
    EXPECT_NEAR((out - c.out).norm(), 0.0, 1e-9) << out.transpose();
  }
}

TEST(IterateTowardsPrincipalPoint, principalPointLeftOfColumnOneGivesUpAtOnce) {
  for (const double cx : {0.5, 0.0, -3.0, std::nan("")}) {
    SCOPED_TRACE(cx);
    const auto params = makeParams(100, {cx, 150}, brown(0, 0, 0));
    Eigen::Vector2d out(-7, -7);
    EXPECT_FALSE(
        iterateTowardsPrincipalPoint({10, 10}, CameraType::PERSPECTIVE, params, kIdentity, out));
    EXPECT_EQ(out, Eigen::Vector2d(-7, -7));
  }
}

TEST(EstimateArea, idealLensCoversTheWholeImage) {
  const double f = 300;
  const auto params = makeParams(f, {200, 150}, brown(0, 0, 0));
  double area = 0;
  estimateArea(CameraType::PERSPECTIVE, params, {400 / (2 * f), 300 / (2 * f)}, kIdentity, area);
  EXPECT_NEAR(area, 400 * 300, 1e-8);
  // A principal point off the rectangle's centre still counts the unsigned fan.
  auto shifted = params;
  shifted.principalPoint = {180, 160};
  estimateArea(CameraType::PERSPECTIVE, shifted, {400 / (2 * f), 300 / (2 * f)}, kIdentity, area);
  EXPECT_NEAR(area, 400 * 300, 1e-8);
}

TEST(GetOutputParametersWithArea, scaleIsLimitedByAreaAndSize) {
  struct Case {
    double area;
    Eigen::Vector2d extent;
    double focal;
    image::Dimensions dims;
  };
  const double byArea = std::sqrt(1e6 / 0.2);
  const Case cases[] = {
      {1e6, {0.5, 0.4}, byArea / 2, {894, 1118}},
      // Only the source's rows limit it: 3000 / 0.4 = 7500.
      {1e9, {0.5, 0.4}, 3750, {3000, 3750}},
      // Only the source's columns limit it: 4000 / 0.8 = 5000.
      {1e9, {0.8, 0.4}, 2500, {2000, 4000}},
      // A NaN area falls back to the size limits.
      {std::nan(""), {0.5, 0.4}, 3750, {3000, 3750}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    double focal = 0;
    image::Dimensions dims;
    ASSERT_TRUE(getOutputParametersWithArea({3000, 4000}, c.area, c.extent, focal, dims));
    EXPECT_NEAR(focal, c.focal, 1e-9);
    EXPECT_EQ(dims, c.dims);
  }
}

TEST(GetOutputParametersWithArea, degenerateExtentLeavesTheOutputsUnwritten) {
  for (const Eigen::Vector2d& extent :
       {Eigen::Vector2d(1e-16, 0.4), Eigen::Vector2d(0.5, 1e-16), Eigen::Vector2d(0.5, -1),
        Eigen::Vector2d(std::nan(""), 0.4)}) {
    SCOPED_TRACE(extent.transpose());
    double focal = 5;
    image::Dimensions dims(7, 8);
    EXPECT_FALSE(getOutputParametersWithArea({3000, 4000}, 1e6, extent, focal, dims));
    EXPECT_EQ(focal, 5);
    EXPECT_EQ(dims, image::Dimensions(7, 8));
  }
}

// distortPixel and undistortPixelToProjectedSpace are inverse through the output geometry.
TEST(PixelMapping, distortPixelInvertsUndistortPixelToProjectedSpace) {
  const auto params = micaSenseLens();
  const double outputFocal = 1100;
  const Eigen::Vector2d centre(600, 450);
  for (int i = 0; i <= 16; ++i) {
    for (int j = 0; j <= 16; ++j) {
      const Eigen::Vector2d source(1279.0 * i / 16, 959.0 * j / 16);
      Eigen::Vector2d normalised;
      ASSERT_TRUE(
          undistortPixelToProjectedSpace(CameraType::PERSPECTIVE, params, source, normalised));
      Eigen::Vector2d back;
      distortPixel(CameraType::PERSPECTIVE, params, outputFocal, centre, kIdentity,
                   centre + outputFocal * normalised, back);
      EXPECT_LT((back - source).cwiseAbs().maxCoeff(), 0.011) << source.transpose();
    }
  }
}

TEST(PixelMapping, distortPixelOfAnIdealLensScalesAboutTheCentres) {
  const auto params = makeParams(400, {210, 140}, brown(0, 0, 0));
  Eigen::Vector2d source;
  distortPixel(CameraType::PERSPECTIVE, params, 200, {100, 80}, kIdentity, {150, 60}, source);
  EXPECT_TRUE(source.isApprox(Eigen::Vector2d(210 + 2 * 50, 140 - 2 * 20), 1e-14));
  // A quarter turn about the optical axis: output x is camera y.
  const Eigen::Matrix3d quarter =
      Eigen::AngleAxisd(kPi / 2, Eigen::Vector3d::UnitZ()).toRotationMatrix();
  distortPixel(CameraType::PERSPECTIVE, params, 200, {100, 80}, quarter, {150, 80}, source);
  EXPECT_NEAR(source.x(), 210, 1e-12);
  EXPECT_NEAR(source.y(), 140 + 2 * 50, 1e-12);
}

TEST(PixelMapping, failedBackProjectionLeavesTheOutputUnchanged) {
  const auto degenerate = makeParams(0, {200, 150}, brown(0.1, 0, 0));
  Eigen::Vector2d normalised(3, 4);
  EXPECT_FALSE(
      undistortPixelToProjectedSpace(CameraType::PERSPECTIVE, degenerate, {10, 20}, normalised));
  EXPECT_EQ(normalised, Eigen::Vector2d(3, 4));
}

}  // namespace
}  // namespace quarn::undistort
