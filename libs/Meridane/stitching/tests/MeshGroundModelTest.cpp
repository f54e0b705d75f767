/*
 * Checks how a ground mesh answers which face lies under a mosaic pixel, how high it is there, and
 * where a camera sees it. Pixel indices become map positions, a walk from face to face finds the
 * face, and a homography per camera and face carries the pixel into the image. Expected values
 * come from separate means: the regular grid's own face lookup, a search over all faces, and
 * OpenCV's projection. A model's face grid and a caller's cache carry state from one lookup to the
 * next, so several tests plant values in them or start with fresh ones.
 */
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"

#include <gtest/gtest.h>

#include <cpl_conv.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/core/eigen.hpp>

#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/OcclusionReference.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Dom1Mesh.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
using quarn::surface::GroundMesh;
using stitching::testing::GridMesh;
using stitching::testing::dom1Mesh;
using stitching::testing::gridMesh;
using stitching::MeshGroundModel;
using stitching::Tiler;

// Meshes use 0 in a face's neighbour slots for a border, and lookups return it for a point off the
// mesh; the small test grids number their faces from 1.
constexpr std::uint64_t kNoFace = 0;

// Read-only samples: GDAL keeps no side files beside them.
struct NoSideFiles {
  // The option is global to the process, so it holds for every test in the binary, not just for
  // those that read the samples.
  NoSideFiles() { CPLSetConfigOption("GDAL_PAM_ENABLED", "NO"); }
};
// Constructed at namespace scope, so the option is set before main runs the tests and GDAL opens a
// raster.
const NoSideFiles kNoSideFiles;

// Mosaic pixels of `gsd` metres whose pixel (0, 0) has its corner at (west, north).
Eigen::Matrix3d northUp(double west, double north, double gsd) {
  Eigen::Matrix3d pxToUnits;
  // Maps homogeneous (column, row, 1) to map units; the row term is negative because rows grow
  // southwards. With west -1, north 5 and gsd 0.5, the centre of pixel (0, 0) at (0.5, 0.5) lands
  // on (-0.75, 4.75).
  pxToUnits << gsd, 0.0, west, 0.0, -gsd, north, 0.0, 0.0, 1.0;
  return pxToUnits;
}

const stitching::CameraMap kNoCameras;

// Over dom1: a mosaic of 0.137 m pixels reaching 10 m past the mesh on every side, so that the
// pixel centres fall on no vertex or edge of the 1 m grid but rarely.
struct Dom1Scene {
  // Must stay declared before pxToUnits, whose initializer reads the grid's west and north;
  // members are initialized in declaration order.
  GridMesh grid = dom1Mesh();
  Eigen::Matrix3d pxToUnits = northUp(grid.west - 10.0, grid.north + 10.0, 0.137);
  // 1606 pixels of 0.137 m span 220.02 m: the 200 m of the mesh and the 10 m margin on both sides.
  Tiler::TileInfo window{0, 0, 1606, 1606};
};

// Random pixels make consecutive lookups jump across the surface, so the walk has to cover long
// distances from the face that the cache kept, or start afresh after a pixel off the mesh.
TEST(MeshGroundModel, theFaceWalkFindsTheFaceOfEveryPixelOnARealSurface) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const Dom1Scene scene;
  MeshGroundModel model(scene.grid.mesh, kNoCameras, scene.pxToUnits, scene.window, true);
  MeshGroundModel::Cache cache;
  std::mt19937 random(30);
  std::uniform_int_distribution<long> pick(0, scene.window.height - 1);
  int inside = 0, outside = 0;
  for (int n = 0; n < 100000; ++n) {
    const long row = pick(random), col = pick(random);
    const Eigen::Vector2d map = model.mapPosition(model.pixelPosition(row, col));
    const std::int64_t expected = scene.grid.faceAt(map.x(), map.y());
    // Looked up before the edge case is skipped, so the walk after an edge pixel starts from
    // whichever face was taken there.
    const std::uint64_t found = model.faceOf(row, col, map, cache);
    if (expected < 0) continue;  // an edge: either face holds it
    ASSERT_EQ(found, std::uint64_t(expected)) << row << " " << col;
    (expected == 0 ? outside : inside) += 1;
    // the grid remembers the answer: 0 off the mesh, the face id on it
    EXPECT_EQ(model.faceGrid()[std::size_t(row * scene.window.width + col)], expected);
  }
  // Guards against a loop that passes because it skipped nearly everything. The mesh fills about
  // (200 / 220)², or 83 %, of the window, so some 82,600 of the 100,000 picks are expected inside.
  EXPECT_GT(inside, 80000);
  EXPECT_GT(outside, 5000);
}

// The reference here uses neither neighbour links nor the regular layout of the grid, so an error
// shared by the walk and faceAt would still show.
TEST(MeshGroundModel, everyFaceTriedAtEveryPointAgreesWithTheWalk) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const Dom1Scene scene;
  const GroundMesh& mesh = scene.grid.mesh;
  std::mt19937 random(31);
  // Reaches 5 m past the 200 m mesh on each side, so about 9 % of the points lie off it.
  std::uniform_real_distribution<double> along(-5.0, 205.0);
  std::uint64_t last = 0;
  for (int n = 0; n < 1500; ++n) {
    const Eigen::Vector2d point(scene.grid.west + along(random), scene.grid.north - along(random));
    std::uint64_t bruteForce = kNoFace;
    for (const auto& [id, face] : mesh.faces()) {
      const Eigen::Vector3d& a = mesh.vertices()[face.vertices[0]].payload.position;
      const Eigen::Vector3d& b = mesh.vertices()[face.vertices[1]].payload.position;
      const Eigen::Vector3d& c = mesh.vertices()[face.vertices[2]].payload.position;
      if (point.x() < std::min({a.x(), b.x(), c.x()}) ||
          point.x() > std::max({a.x(), b.x(), c.x()}) ||
          point.y() < std::min({a.y(), b.y(), c.y()}) ||
          point.y() > std::max({a.y(), b.y(), c.y()}))
        continue;
      // Solves point = a + w0 (b - a) + w1 (c - a). The point is strictly inside when both weights
      // are positive and their sum is below 1: (0.25, 0.25) is inside, while (0.5, 0.5) lies on
      // the edge from b to c. The 1e-9 margin leaves edge points without a face, and the test
      // holds for either winding.
      Eigen::Matrix2d m;
      m << b.x() - a.x(), c.x() - a.x(), b.y() - a.y(), c.y() - a.y();
      const Eigen::Vector2d w = m.inverse() * (point - a.head<2>());
      if (w.minCoeff() > 1e-9 && w.sum() < 1.0 - 1e-9) bruteForce = id;
    }
    // Without a strictly containing face, the point is compared only if the grid also reports 0,
    // which means off the mesh. On an edge the walk may return the face of either side.
    if (bruteForce == kNoFace && scene.grid.faceAt(point.x(), point.y()) != 0) continue;  // edge
    std::size_t visits = 0;
    const std::uint64_t walked = stitching::walkToFace(mesh, point, last, visits);
    ASSERT_EQ(walked, bruteForce) << point.transpose();
    // After a miss the last good face is kept, so the next walk still starts on the mesh at a
    // known face rather than at 0.
    if (walked != kNoFace) last = walked;
  }
}

TEST(MeshGroundModel, aWalkAlongARowVisitsFewFacesPerPixel) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const Dom1Scene scene;
  const MeshGroundModel model(scene.grid.mesh, kNoCameras, scene.pxToUnits, scene.window, true);
  std::size_t visits = 0, pixels = 0;
  // rows and columns over the mesh, which spans window pixels 77 to 1536
  for (long row = 100; row < 1500; row += 97) {
    // Each row begins without a known face, so the average includes one walk from the default
    // start for each row.
    std::uint64_t last = 0;
    for (long col = 80; col < 1530; ++col) {
      std::size_t steps = 0;
      // Passing the previous pixel's face on is what keeps walks short: a 1 m cell spans about 1 /
      // 0.137 = 7.3 pixels along a row, so neighbouring pixels often share a face.
      last = stitching::walkToFace(scene.grid.mesh,
                                   model.mapPosition(model.pixelPosition(row, col)), last, steps);
      visits += steps;
      ++pixels;
    }
  }
  EXPECT_LT(double(visits) / double(pixels), 5.0);
}

// Two clockwise faces over the unit square, each naming the other across every edge: the walk
// goes round and round.
GroundMesh clockwiseCycle() {
  GroundMesh mesh = gridMesh(0.0, 1.0, 1, [](long, long) { return 0.0; }).mesh;
  // vertices: 0 at (0, 1), 1 at (1, 1), 2 at (0, 0), 3 at (1, 0)
  GroundMesh::Face& first = mesh.faces().at(1);
  GroundMesh::Face& second = mesh.faces().at(2);
  // (0, 0), (1, 1), (1, 0) turn clockwise, as do the second face's (1, 1), (0, 0), (0, 1). An
  // interior point then lies on the outer side of all three edges, so neither face accepts it.
  first.vertices = {2, 1, 3};
  second.vertices = {1, 2, 0};
  // No slot is 0, so the walk cannot end by stepping over a border; the limit on visits has to
  // stop it.
  first.neighbors = {2, 2, 2};
  second.neighbors = {1, 1, 1};
  return mesh;
}

TEST(MeshGroundModel, aClockwiseMeshHasNoFaceAfterOneVisitMoreThanItHasFaces) {
  const GroundMesh mesh = clockwiseCycle();
  // One point inside each triangle, so that the result does not depend on which of the two the
  // walk starts from.
  for (const Eigen::Vector2d& point : {Eigen::Vector2d(0.7, 0.3), Eigen::Vector2d(0.3, 0.7)}) {
    std::size_t visits = 0;
    EXPECT_EQ(stitching::walkToFace(mesh, point, 0, visits), kNoFace);
    // With two faces the walk gives up at the third visit. A lower limit could cut off a valid
    // walk that needs every face once.
    EXPECT_EQ(visits, mesh.faces().size() + 1);
  }
  // nor does the last resort take a clockwise triangle
  MeshGroundModel model(mesh, kNoCameras, northUp(0.0, 1.0, 0.1), {0, 0, 10, 10}, true);
  MeshGroundModel::Cache cache;
  // The position given is the centre of pixel (6, 7) at 0.1 m: x = 0.75 and y = 1 - 0.65 = 0.35,
  // inside the first triangle.
  EXPECT_EQ(model.faceOf(6, 7, Eigen::Vector2d(0.75, 0.35), cache), kNoFace);
}

// A 6 x 6 grid with its centre cell's faces removed and its north-east corner cells cut away:
// a hole and a concave border that stop a straight walk.
GridMesh holedMesh() {
  // All heights lie in one plane, for example 10 + 2 + 1.5 = 13.5 at (2, 3), so heights alone
  // cannot tell two faces apart; the walk test compares ids instead.
  GridMesh grid = gridMesh(0.0, 6.0, 6, [](long i, long j) { return 10.0 + i + 0.5 * j; });
  // Cells are numbered row by row, 6 to a row: 2 * 6 + 2 = 14 and 1 * 6 + 5 = 11.
  for (const long cell : {14L, 4L, 5L, 11L}) {  // (2, 2); (0, 4), (0, 5), (1, 5)
    grid.mesh.removeFace(grid.lowerFaces[std::size_t(cell)]);
    grid.mesh.removeFace(grid.upperFaces[std::size_t(cell)]);
    // Cleared last, because removeFace needs the ids stored here.
    grid.lowerFaces[std::size_t(cell)] = grid.upperFaces[std::size_t(cell)] = 0;
  }
  // the neighbours still name the removed faces: cut the links as a built mesh would have them
  for (auto& [id, face] : grid.mesh.faces())
    for (std::uint64_t& neighbor : face.neighbors)
      if (neighbor != 0 && grid.mesh.faces().count(neighbor) == 0) neighbor = 0;
  return grid;
}

TEST(MeshGroundModel, holesAndConcaveBordersGiveTheSameFaceFromEveryStart) {
  const GridMesh grid = holedMesh();
  const Eigen::Matrix3d pxToUnits = northUp(-0.5, 6.5, 0.1);
  const Tiler::TileInfo window{0, 0, 70, 70};
  // Start 0 stands for no known face; with the 64 faces left after removing 8 of 72, every pixel
  // is looked up from 65 starts.
  std::vector<std::uint64_t> starts = {0};
  for (const auto& [id, face] : grid.mesh.faces()) starts.push_back(id);
  int inside = 0;
  for (const std::uint64_t start : starts) {
    // A new model for each start, so that no face remembered in the grid from an earlier start can
    // answer for the walk.
    MeshGroundModel model(grid.mesh, kNoCameras, pxToUnits, window, false);
    for (long row = 0; row < 70; ++row) {
      for (long col = 0; col < 70; ++col) {
        const Eigen::Vector2d map = model.mapPosition(model.pixelPosition(row, col));
        std::int64_t expected = grid.faceAt(map.x(), map.y());
        if (expected < 0) continue;
        if (expected > 0 && grid.mesh.faces().count(std::uint64_t(expected)) == 0) expected = 0;
        // A new cache for each pixel, since faceOf updates lastFace and the next pixel would
        // otherwise start from there instead of from the chosen face.
        MeshGroundModel::Cache cache;
        cache.lastFace = start;
        ASSERT_EQ(model.faceOf(row, col, map, cache), std::uint64_t(expected))
            << "start " << start << " at " << map.transpose();
        inside += expected > 0;
      }
    }
  }
  EXPECT_GT(inside, 1000);
}

TEST(MeshGroundModel, theGridAnswersRepeatedLookupsWithoutTouchingTheLastFace) {
  const GridMesh grid = gridMesh(0.0, 4.0, 4, [](long, long) { return 0.0; });
  MeshGroundModel model(grid.mesh, kNoCameras, northUp(-1.0, 5.0, 0.5), {0, 0, 12, 12}, true);
  MeshGroundModel::Cache cache;
  const auto lookUp = [&](long row, long col) {
    return model.faceOf(row, col, model.mapPosition(model.pixelPosition(row, col)), cache);
  };
  // The grid has three states: -1 for not looked up yet, 0 for looked up and off the mesh, and a
  // positive face id.
  EXPECT_EQ(model.faceGrid(), std::vector<std::int32_t>(144, -1));
  // Pixel (5, 5) has its centre at (1.75, 2.25), inside the 4 m mesh and off the diagonal of its
  // cell, so exactly one face holds it.
  const std::uint64_t face = lookUp(5, 5);
  ASSERT_NE(face, kNoFace);
  EXPECT_EQ(cache.lastFace, face);
  EXPECT_EQ(lookUp(0, 0), kNoFace);  // off the mesh: the next walk starts afresh
  EXPECT_EQ(cache.lastFace, kNoFace);
  EXPECT_EQ(model.faceGrid()[0], 0);
  EXPECT_EQ(model.faceGrid()[5 * 12 + 5], std::int32_t(face));
  // A marker value: a lookup that walked again would overwrite it with the face found, or with 0
  // off the mesh.
  cache.lastFace = 7;
  EXPECT_EQ(lookUp(5, 5), face);  // remembered
  EXPECT_EQ(lookUp(0, 0), kNoFace);
  EXPECT_EQ(cache.lastFace, 7u);
}

TEST(MeshGroundModel, theGroundHeightIsTheFacePlaneAndNaNOffTheMesh) {
  const GridMesh grid = holedMesh();
  const MeshGroundModel model(grid.mesh, kNoCameras, northUp(-0.5, 6.5, 0.1), {3, 2, 60, 65}, true);
  std::uint64_t last = 0;
  int checked = 0;
  for (long row = 0; row < 60; row += 3) {
    for (long col = 0; col < 65; col += 3) {
      const Eigen::Vector2d map = model.mapPosition(model.pixelPosition(row, col));
      double expected = 0.0;
      std::int64_t face = grid.faceAt(map.x(), map.y(), &expected);
      if (face < 0) continue;
      if (face > 0 && grid.mesh.faces().count(std::uint64_t(face)) == 0) face = 0;
      // Unlike faceOf, which resets the cached face to 0 on a miss, pixelToGround leaves the
      // caller's last face as it was.
      const std::uint64_t before = last;
      const double height = model.pixelToGround(row, col, last);
      if (face == 0) {
        EXPECT_TRUE(std::isnan(height));
        EXPECT_EQ(last, before);
      } else {
        EXPECT_NEAR(height, expected, 1e-9);
        EXPECT_EQ(last, std::uint64_t(face));
        ++checked;
      }
    }
  }
  // The steps of 3 visit 20 x 22 = 440 pixels; more than 200 must have a face for the height
  // comparison to mean anything.
  EXPECT_GT(checked, 200);
  EXPECT_EQ(model.faceGrid(), std::vector<std::int32_t>(60 * 65, -1));  // not used
}

// OpenCV's pinhole projection of a map point into a camera of the scene, taken relative to the
// camera centre so that the large map coordinates lose no digits.
Eigen::Vector2d projectWithOpenCv(const quarn::geocamera::GeolocatedCamera& camera,
                                  const Eigen::Vector3d& point) {
  // The camera's orientation turns camera axes into map axes; the conjugate of a unit quaternion
  // is its inverse and gives the direction that OpenCV expects.
  const Eigen::Matrix3d cameraFromWorld =
      camera.adjustedOrientation().conjugate().toRotationMatrix();
  cv::Mat rotation, rvec, intrinsics;
  cv::eigen2cv(cameraFromWorld, rotation);
  cv::Rodrigues(rotation, rvec);
  const Eigen::Vector2f centre = camera.imageCenter();
  Eigen::Matrix3d k;
  k << camera.focalLength(), 0, centre.x(), 0, camera.focalLength(), centre.y(), 0, 0, 1;
  cv::eigen2cv(k, intrinsics);
  const Eigen::Vector3d relative = point - camera.adjustedLocation();
  const std::vector<cv::Point3d> points = {cv::Point3d(relative.x(), relative.y(), relative.z())};
  std::vector<cv::Point2d> projected;
  // The translation is zero because the point is already relative to the camera centre, and no
  // distortion coefficients are passed, so this is the pure pinhole model.
  cv::projectPoints(points, rvec, cv::Mat::zeros(3, 1, CV_64F), intrinsics, cv::noArray(),
                    projected);
  return {projected[0].x, projected[0].y};
}

TEST(MeshGroundModel, theFaceHomographyProjectsAsOpenCvDoes) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const Dom1Scene scene;
  const Eigen::Vector3d centre(scene.grid.west + 100.0, scene.grid.north - 100.0, 260.0);
  std::vector<stitching::testing::CameraSetup> setups(3);
  // One untilted camera and two tilted by 25 and 35 degrees about different headings, so that a
  // mistake in rotation or perspective cannot cancel out as it might in a straight-down view.
  setups[0].position = centre;
  setups[1].position = centre + Eigen::Vector3d(-60.0, 30.0, -40.0);
  setups[1].orientation = stitching::testing::downwardOrientation(70.0, 25.0);
  setups[2].position = centre + Eigen::Vector3d(40.0, -50.0, 20.0);
  setups[2].orientation = stitching::testing::downwardOrientation(200.0, 35.0);
  const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
  MeshGroundModel model(scene.grid.mesh, cameras, scene.pxToUnits, scene.window, true);
  MeshGroundModel::Cache cache;
  std::mt19937 random(32);
  std::uniform_int_distribution<long> pick(100, 1500);
  int checked = 0;
  for (int n = 0; n < 300; ++n) {
    const long row = pick(random), col = pick(random);
    const Eigen::Vector2d pixel = model.pixelPosition(row, col);
    const Eigen::Vector2d map = model.mapPosition(pixel);
    double height = 0.0;
    if (scene.grid.faceAt(map.x(), map.y(), &height) <= 0) continue;
    for (const auto& [id, camera] : cameras) {
      Eigen::Vector3d ground;
      Eigen::Vector2d image;
      ASSERT_TRUE(model.mapPixelToFace(row, col, pixel, map, ground, id, image, cache));
      // Checked against the grid first, because the OpenCV reference below projects this same
      // ground point and would not notice a wrong height.
      EXPECT_NEAR(ground.z(), height, 1e-6);
      const Eigen::Vector2d expected = projectWithOpenCv(*camera, ground);
      EXPECT_NEAR((image - expected).norm(), 0.0, 1e-6) << "camera " << id;
      ++checked;
    }
  }
  EXPECT_GT(checked, 500);
  // Each camera and face pair must have an entry in both maps; the two are filled together.
  EXPECT_EQ(cache.faceHomographies.size(), cache.bandHomographies.size());
}

TEST(MeshGroundModel, aFaceBehindTheCameraIsNotMapped) {
  const GridMesh grid = gridMesh(0.0, 10.0, 10, [](long, long) { return 0.0; });
  stitching::testing::CameraSetup up;
  up.position = Eigen::Vector3d(5.0, 5.0, 20.0);
  up.orientation = stitching::testing::downwardOrientation(0.0, 180.0);  // looking up
  stitching::testing::CameraSetup down;
  down.position = up.position;
  const stitching::CameraMap cameras = stitching::testing::makeCameras({up, down});
  MeshGroundModel model(grid.mesh, cameras, northUp(0.0, 10.0, 0.5), {0, 0, 20, 20}, true);
  MeshGroundModel::Cache cache;
  const Eigen::Vector2d pixel = model.pixelPosition(7, 9);
  const Eigen::Vector2d map = model.mapPosition(pixel);
  // Values that no successful mapping here would give, to show that a refused pixel leaves both
  // outputs untouched.
  Eigen::Vector3d ground = Eigen::Vector3d::Constant(-1.0);
  Eigen::Vector2d image = Eigen::Vector2d::Constant(-1.0);
  // Camera ids follow the order of the setups: 0 looks up, away from the ground, and 1 looks down
  // from the same place.
  EXPECT_FALSE(model.mapPixelToFace(7, 9, pixel, map, ground, 0, image, cache));
  EXPECT_EQ(ground, Eigen::Vector3d::Constant(-1.0));
  EXPECT_EQ(image, Eigen::Vector2d::Constant(-1.0));
  EXPECT_GT(model.faceGrid()[7 * 20 + 9], 0);  // the face is known all the same
  EXPECT_TRUE(model.mapPixelToFace(7, 9, pixel, map, ground, 1, image, cache));
  std::vector<Eigen::Vector2d> bands;
  // The pixel's face is already in the grid from the calls above, so the refusal comes from the
  // camera and not from a missing face.
  EXPECT_FALSE(model.mapPixelToBands(7, 9, 0, image, bands, cache));
  EXPECT_TRUE(model.mapPixelToBands(7, 9, 1, image, bands, cache));
  ASSERT_EQ(bands.size(), 1u);
  // an ideal pinhole band: the band pixel is the undistorted one
  EXPECT_NEAR((bands[0] - image).norm(), 0.0, 1e-6);
}

TEST(MeshGroundModel, unknownFacesAndPixelsOffTheMeshFailTheBandProjection) {
  const GridMesh grid = gridMesh(0.0, 2.0, 2, [](long, long) { return 0.0; });
  const stitching::CameraMap cameras =
      stitching::testing::makeCameras({stitching::testing::CameraSetup{}});
  MeshGroundModel model(grid.mesh, cameras, northUp(-1.0, 3.0, 0.5), {0, 0, 8, 8}, true);
  MeshGroundModel::Cache cache;
  try {
    model.getFaceHomography(0, 0, cache);
    FAIL() << "face 0 has a homography";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Mapping failed. Could not find face");
  }
  // A failed lookup must not leave an entry behind, or a later call would find the pair and return
  // it as computed.
  EXPECT_TRUE(cache.faceHomographies.empty());
  EXPECT_TRUE(cache.bandHomographies.empty());
  Eigen::Vector2d image;
  std::vector<Eigen::Vector2d> bands;
  // Pixel (0, 0) has its centre at (-0.75, 2.75), off the 2 m mesh, so it has no face to project
  // through.
  EXPECT_THROW(model.mapPixelToBands(0, 0, 0, image, bands, cache), std::runtime_error);
  // std::out_of_range derives from std::logic_error, not std::runtime_error, so a handler for the
  // missing face does not catch a missing camera.
  EXPECT_THROW(model.getFaceHomography(5, 1, cache), std::out_of_range);  // no camera 5
}

TEST(MeshGroundModel, aCachedPairNeedsNeitherMeshNorCameraAndMergingKeepsTheTarget) {
  const GridMesh grid = gridMesh(0.0, 2.0, 2, [](long, long) { return 0.0; });
  const stitching::CameraMap cameras =
      stitching::testing::makeCameras({stitching::testing::CameraSetup{}});
  MeshGroundModel model(grid.mesh, cameras, northUp(-1.0, 3.0, 0.5), {0, 0, 8, 8}, true);
  MeshGroundModel::Cache source;
  const Eigen::Matrix3d computed = model.getFaceHomography(0, 1, source);
  source.lastFace = 3;

  MeshGroundModel::Cache target;
  target.lastFace = 2;
  // The identity marks the target's own entry for camera 0 and face 1; the source holds a computed
  // matrix under the same key, so the test can see which one survives.
  target.faceHomographies[{0, 1}] = Eigen::Matrix3d::Identity();
  target.bandHomographies[{0, 1}] = {Eigen::Matrix3d::Identity()};
  model.getFaceHomography(0, 2, source);
  target.merge(source);
  // The last face comes from the source even though the target had one, while for homographies the
  // target's existing entries win and missing ones are added.
  EXPECT_EQ(target.lastFace, 3u);
  EXPECT_EQ(target.faceHomographies.at({0, 1}), Eigen::Matrix3d::Identity());
  EXPECT_EQ(target.faceHomographies.at({0, 2}), source.faceHomographies.at({0, 2}));
  EXPECT_EQ(target.bandHomographies.at({0, 2}).size(), 1u);

  // the stored matrix comes back from a model without cameras
  const MeshGroundModel blind(grid.mesh, kNoCameras, northUp(-1.0, 3.0, 0.5), {0, 0, 8, 8}, false);
  // With no cameras in the model, computing the pair would fail, so an equal matrix shows that the
  // cache is consulted first.
  EXPECT_EQ(blind.getFaceHomography(0, 1, source), computed);
}

TEST(MeshGroundModel, faceIdsBeyondTheGridsRangeAreRefused) {
  GroundMesh mesh = gridMesh(0.0, 1.0, 1, [](long, long) { return 0.0; }).mesh;
  EXPECT_NO_THROW(stitching::checkMeshFaceIds(mesh));
  GroundMesh::Face far = mesh.faces().begin()->second;
  // The grid stores ids as signed 32-bit values, so the largest that fits is 2^31 - 1; this is the
  // first one beyond it and would no longer come back as a positive id.
  far.id = std::uint64_t{1} << 31;
  mesh.faces().emplace(far.id, far);
  EXPECT_THROW(stitching::checkMeshFaceIds(mesh), stitching::InvalidInputError);
}

TEST(MeshGroundModel, theKeyHashMixesCameraThenFace) {
  const stitching::CameraFaceKeyHash hash;
  std::size_t seed = 0;
  // The camera goes in first, then the face. The second round shifts the seed left by the first,
  // so swapping the two numbers changes the result.
  seed ^= 3 + 0x9e3779b9 + (seed << 6) + (seed >> 2);
  seed ^= 8 + 0x9e3779b9 + (seed << 6) + (seed >> 2);
  EXPECT_EQ(hash({3, 8}), seed);
  EXPECT_NE(hash({3, 8}), hash({8, 3}));
}

TEST(MeshGroundModel, theTileLoaderFormHasAFreshGridAndNoMeshMeansNoFace) {
  const GridMesh grid = gridMesh(0.0, 2.0, 2, [](long, long) { return 1.0; });
  stitching::DsmGroundModelInputData input;
  input.mesh = &grid.mesh;
  const MeshGroundModel model(input, kNoCameras, northUp(0.0, 2.0, 0.5), {2, 1, 3, 5});
  // A window of 3 x 5 pixels gives 15 cells, none looked up yet.
  EXPECT_EQ(model.faceGrid(), std::vector<std::int32_t>(15, -1));
  std::uint64_t last = 0;
  EXPECT_DOUBLE_EQ(model.pixelToGround(0, 0, last), 1.0);

  const MeshGroundModel none(stitching::DsmGroundModelInputData{}, kNoCameras,
                             northUp(0.0, 2.0, 0.5), {0, 0, 2, 2});
  // The call above left a face id of the other mesh here, so the start is cleared before asking a
  // model that has no mesh.
  last = 0;
  EXPECT_TRUE(std::isnan(none.pixelToGround(0, 0, last)));
}

}  // namespace
