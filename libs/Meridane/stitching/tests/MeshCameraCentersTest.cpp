#include "Meridane/stitching/include/stitching/MeshCameraCenters.h"

#include <gtest/gtest.h>

#include <cpl_conv.h>
#include <gdal_priv.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <Eigen/Geometry>

#include "Common/utils/testing/LogCapture.h"
#include "Dom1Mesh.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/SharedData.h"

namespace {

namespace stitching = quarn::stitching;
using quarn::log::LogLevel;
using stitching::testing::CameraSetup;

// Read-only samples: GDAL keeps no side files beside them.
struct NoSideFiles {
  NoSideFiles() { CPLSetConfigOption("GDAL_PAM_ENABLED", "NO"); }
};
const NoSideFiles kNoSideFiles;

Eigen::Matrix3d northUp(double west, double north, double gsd) {
  Eigen::Matrix3d pxToUnits;
  pxToUnits << gsd, 0.0, west, 0.0, -gsd, north, 0.0, 0.0, 1.0;
  return pxToUnits;
}

TEST(MeshCameraCenters, camerasStandWhereTheirRayMeetsTheMesh) {
  const quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
      {Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(100.0, 100.0)}, 12.0);
  std::vector<CameraSetup> setups(3);
  setups[0].position = {10.0, 20.0, 50.0};
  setups[1].position = {50.0, 50.0, 50.0};
  setups[1].orientation = stitching::testing::downwardOrientation(90.0, 30.0);
  setups[2].position = {40.0, 40.0, 50.0};
  setups[2].enabled = false;
  const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
  const stitching::MeshGroundModel model(mesh, cameras, northUp(0.0, 100.0, 1.0), {}, false);

  const quarn::testing::LogCapture log(LogLevel::WARNING);
  const auto vertical = stitching::getCameraCenters(cameras, model, true);
  ASSERT_EQ(vertical.size(), 2u);
  EXPECT_EQ(vertical[0].first, 0u);
  EXPECT_TRUE(vertical[0].second.isApprox(Eigen::Vector3d(10.0, 20.0, 12.0)));
  EXPECT_EQ(vertical[1].first, 1u);
  EXPECT_TRUE(vertical[1].second.isApprox(Eigen::Vector3d(50.0, 50.0, 12.0)));

  // along the axis: 38 m down, tilted 30 degrees towards the east
  const auto axial = stitching::getCameraCenters(cameras, model, false);
  ASSERT_EQ(axial.size(), 2u);
  EXPECT_TRUE(axial[0].second.isApprox(Eigen::Vector3d(10.0, 20.0, 12.0)));
  const Eigen::Vector3d direction = setups[1].orientation * Eigen::Vector3d::UnitZ();
  ASSERT_LT(direction.z(), 0.0);
  const Eigen::Vector3d expected = setups[1].position + (-38.0 / direction.z()) * direction;
  EXPECT_NEAR((axial[1].second - expected).norm(), 0.0, 1e-9);
  EXPECT_NEAR(std::abs(expected.x() - 50.0) + std::abs(expected.y() - 50.0),
              38.0 * std::tan(30.0 * M_PI / 180.0), 1e-9);
  EXPECT_EQ(log.count(LogLevel::WARNING), 0u);
}

// A ray that misses the mesh does not put the camera at the map's origin: an axis that misses
// falls back to the ground straight below, and a camera with no face below it (off the mesh,
// or under it: only faces in front of the camera count) stands at its own X, Y at the median
// height of the mesh's corners. Each fallback is a WARNING naming the camera.
TEST(MeshCameraCenters, aRayThatMissesTheMeshFallsBackWithAWarning) {
  // corners at 10, 10, 30 and 30 m: the upper median is 30
  quarn::surface::GroundMesh mesh;
  const auto vertex = [&mesh](double x, double y, double z) {
    return mesh.addVertex({Eigen::Vector3d(x, y, z), 0});
  };
  const std::uint64_t a = vertex(0.0, 0.0, 10.0), b = vertex(100.0, 0.0, 10.0),
                      c = vertex(100.0, 100.0, 30.0), d = vertex(0.0, 100.0, 30.0);
  mesh.addFace(a, b, c, {});
  mesh.addFace(a, c, d, {});
  struct Case {
    const char* name;
    Eigen::Vector3d position;
    double tiltDeg;  // towards the east
    bool vertical;
    Eigen::Vector3d expected;
    std::size_t warnings;
  };
  const Case cases[] = {
      // looking at the horizon from over the mesh: the ground below, at 10 + 20 * 50 / 100 m
      {"axis above the horizon", {50.0, 50.0, 80.0}, 100.0, false, {50.0, 50.0, 20.0}, 1},
      {"axis past the mesh", {90.0, 50.0, 80.0}, 60.0, false, {90.0, 50.0, 20.0}, 1},
      {"off the mesh, vertical", {150.0, 20.0, 80.0}, 0.0, true, {150.0, 20.0, 30.0}, 1},
      {"off the mesh, axis", {150.0, 20.0, 80.0}, 0.0, false, {150.0, 20.0, 30.0}, 2},
      {"under the mesh", {20.0, 20.0, 5.0}, 0.0, true, {20.0, 20.0, 30.0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CameraSetup> setups(1);
    setups[0].position = c.position;
    setups[0].orientation = stitching::testing::downwardOrientation(90.0, c.tiltDeg);
    const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
    const stitching::MeshGroundModel model(mesh, cameras, northUp(0.0, 100.0, 1.0), {}, false);
    const quarn::testing::LogCapture log(LogLevel::WARNING);
    const auto centers = stitching::getCameraCenters(cameras, model, c.vertical);
    ASSERT_EQ(centers.size(), 1u);
    EXPECT_NEAR((centers[0].second - c.expected).norm(), 0.0, 1e-9) << centers[0].second;
    EXPECT_EQ(log.count(LogLevel::WARNING, "Camera 0 "), c.warnings);
  }

  // without faces there is no height to fall back to
  const quarn::surface::GroundMesh empty;
  std::vector<CameraSetup> setups(1);
  const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
  const stitching::MeshGroundModel model(empty, cameras, northUp(0.0, 100.0, 1.0), {}, false);
  EXPECT_THROW(stitching::getCameraCenters(cameras, model, true), stitching::InvalidInputError);
}

// dom1's heights between its pixel centres as GDAL's bilinear resampling gives them.
class Dom1Heights {
 public:
  Dom1Heights()
      : m_dataset(GDALDataset::Open(stitching::testing::dom1Path().c_str(),
                                    GDAL_OF_RASTER | GDAL_OF_READONLY)) {
    if (!m_dataset || m_dataset->GetGeoTransform(m_transform) != CE_None)
      throw std::runtime_error("cannot read dom1");
  }

  double at(double x, double y) const {
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    extra.eResampleAlg = GRIORA_Bilinear;
    extra.bFloatingPointWindowValidity = TRUE;
    // a one-pixel window centred on the point
    extra.dfXOff = (x - m_transform[0]) / m_transform[1] - 0.5;
    extra.dfYOff = (y - m_transform[3]) / m_transform[5] - 0.5;
    extra.dfXSize = 1.0;
    extra.dfYSize = 1.0;
    const int column = int(std::floor(extra.dfXOff)), row = int(std::floor(extra.dfYOff));
    double height = std::numeric_limits<double>::quiet_NaN();
    if (m_dataset->GetRasterBand(1)->RasterIO(GF_Read, column, row, 1, 1, &height, 1, 1,
                                              GDT_Float64, 0, 0, &extra) != CE_None)
      throw std::runtime_error("cannot read dom1 at a point");
    return height;
  }

 private:
  GDALDatasetUniquePtr m_dataset;
  double m_transform[6] = {};
};

// Where the ray first runs at or below the heights: steps of 0.25 m, then bisection.
Eigen::Vector3d marchToGround(const Dom1Heights& heights, const Eigen::Vector3d& origin,
                              const Eigen::Vector3d& direction) {
  const Eigen::Vector3d unit = direction.normalized();
  const auto above = [&](double t) {
    const Eigen::Vector3d p = origin + t * unit;
    return p.z() > heights.at(p.x(), p.y());
  };
  double before = 0.0, after = 0.25;
  while (above(after)) {
    before = after;
    after += 0.25;
    if (after > 1000.0) throw std::runtime_error("the ray never meets the ground");
  }
  for (int i = 0; i < 40; ++i) {
    const double middle = 0.5 * (before + after);
    (above(middle) ? before : after) = middle;
  }
  return origin + after * unit;
}

// Cameras 128 m above the dom1 mesh, each looking at a point of the few level patches of the
// window (elsewhere roofs and trees make its two triangles per cell and GDAL's bilinear
// interpolation disagree by decimetres): straight down they stand on the face under them at
// its plane's height; along their axes where a march over GDAL's interpolation of the same
// heights meets the ground; a disabled camera has no centre.
TEST(MeshCameraCenters, onARealSurfaceTheCentresAreTheGroundBelowOrAlongTheAxis) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const stitching::testing::GridMesh grid = stitching::testing::dom1Mesh();
  const Dom1Heights heights;
  // the reference interpolates: halfway between two pixel centres lies their mean
  const double west = grid.west, north = grid.north;
  EXPECT_NEAR(heights.at(west + 0.5, north),
              0.5 * (heights.at(west, north) + heights.at(west + 1.0, north)), 1e-4);

  struct Case {
    Eigen::Vector2d target;  // from the mesh's north-west corner, east and south
    double headingDeg;
    double tiltDeg;
    bool enabled;
  };
  const Case cases[] = {{{162.3, 82.4}, 0.0, 0.0, true},   {{162.6, 82.9}, 90.0, 20.0, true},
                        {{174.1, 110.3}, 0.0, 25.0, true}, {{162.6, 82.9}, 0.0, 0.0, false},
                        {{162.4, 38.7}, 45.0, 15.0, true}, {{166.2, 30.4}, 90.0, 10.0, true}};
  std::vector<stitching::testing::CameraSetup> setups;
  for (const Case& c : cases) {
    stitching::testing::CameraSetup setup;
    const Eigen::Vector2d target(west + c.target.x(), north - c.target.y());
    double ground = 0.0;
    if (grid.faceAt(target.x(), target.y(), &ground) <= 0)
      throw std::runtime_error("a target on an edge");
    setup.orientation = stitching::testing::downwardOrientation(c.headingDeg, c.tiltDeg);
    const Eigen::Vector3d axis = setup.orientation * Eigen::Vector3d::UnitZ();
    setup.position = Eigen::Vector3d(target.x(), target.y(), ground) + (128.0 / axis.z()) * axis;
    setup.enabled = c.enabled;
    setups.push_back(setup);
  }
  const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
  const stitching::MeshGroundModel model(grid.mesh, cameras, northUp(grid.west, grid.north, 0.1),
                                         {}, false);
  const quarn::testing::LogCapture log(quarn::log::LogLevel::WARNING);

  const auto vertical = stitching::getCameraCenters(cameras, model, true);
  const auto axial = stitching::getCameraCenters(cameras, model, false);
  ASSERT_EQ(vertical.size(), 5u);
  ASSERT_EQ(axial.size(), 5u);
  std::size_t at = 0;
  for (unsigned long id = 0; id < setups.size(); ++id) {
    if (!setups[id].enabled) continue;
    SCOPED_TRACE(id);
    const Eigen::Vector3d& camera = setups[id].position;
    double height = 0.0;
    ASSERT_GT(grid.faceAt(camera.x(), camera.y(), &height), 0);
    EXPECT_EQ(vertical[at].first, id);
    EXPECT_NEAR((vertical[at].second - Eigen::Vector3d(camera.x(), camera.y(), height)).norm(), 0.0,
                1e-6);
    EXPECT_EQ(axial[at].first, id);
    const Eigen::Vector3d marched =
        marchToGround(heights, camera, setups[id].orientation * Eigen::Vector3d::UnitZ());
    EXPECT_LT((axial[at].second - marched).norm(), 0.05) << axial[at].second << "\n" << marched;
    ++at;
  }
  EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING), 0u);
}

}  // namespace
