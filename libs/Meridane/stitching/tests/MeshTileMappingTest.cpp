#include "Meridane/stitching/src/mapTileTask.h"
#include "Meridane/stitching/src/meshTileMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <Eigen/Geometry>

#include "Meridane/stitching/include/stitching/MeshCameraCenters.h"
#include "Meridane/stitching/src/cameraSlots.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"

namespace {

namespace stitching = quarn::stitching;
using stitching::BlenderType;
using stitching::MeshGroundModel;
using stitching::Tiler;

Eigen::Matrix3d northUp(double west, double north, double gsd) {
  Eigen::Matrix3d pxToUnits;
  pxToUnits << gsd, 0.0, west, 0.0, -gsd, north, 0.0, 0.0, 1.0;
  return pxToUnits;
}

// A sloped mesh of 40 x 40 m squares from x = 0 to `eastM`, each cut diagonally, under cameras
// of small 200 x 150 frames at 30 m over the first square (no two equally far from a pixel
// centre): the pixels of the mosaic, 5 m wider than the mesh on the east, fall off the mesh, into
// one camera or several, or, on the squares further east, into none.
struct Scene {
  double eastM;
  quarn::surface::GroundMesh mesh;
  stitching::CameraMap cameras;
  Eigen::Matrix3d pxToUnits = northUp(-10.0, 50.0, 0.5);
  Tiler::TileInfo tile;

  explicit Scene(double east = 40.0)
      : eastM(east), tile{10, 20, 80, static_cast<long>(2.0 * east) + 10} {
    const auto vertex = [this](double x, double y) {
      return mesh.addVertex({Eigen::Vector3d(x, y, 5.0 + 0.1 * x + 0.05 * y), 0});
    };
    std::uint64_t a = vertex(0, 0), d = vertex(0, 40);
    for (double x = 40.0; x <= eastM; x += 40.0) {
      const std::uint64_t b = vertex(x, 0), c = vertex(x, 40);
      mesh.addFace(a, b, c, {});
      mesh.addFace(a, c, d, {});
      a = b;
      d = c;
    }
    std::vector<stitching::testing::CameraSetup> setups;
    for (const Eigen::Vector2d& xy : {Eigen::Vector2d(10, 10), Eigen::Vector2d(30, 12),
                                      Eigen::Vector2d(20.3, 30.4), Eigen::Vector2d(5, 35)}) {
      stitching::testing::CameraSetup setup;
      setup.position = Eigen::Vector3d(xy.x(), xy.y(), 30.0);
      setup.focal = 100.0;
      setup.rows = 150;
      setup.cols = 200;
      setups.push_back(setup);
    }
    setups[3].enabled = false;
    cameras = stitching::testing::makeCameras(setups);
  }
};

// The reference: the ground point by the face's plane, the cameras by horizontal distance, a
// camera taken when the pinhole projection of the point lands on a pixel of its frame and in its
// band image.
std::vector<std::int32_t> expectedCameras(const Scene& scene, long row, long col,
                                          std::size_t inputs) {
  const Eigen::Vector3d pixel(col + scene.tile.colOffset + 0.5, row + scene.tile.rowOffset + 0.5,
                              1.0);
  const Eigen::Vector2d map = (scene.pxToUnits * pixel).hnormalized();
  std::vector<std::int32_t> ids(inputs, -1);
  if (map.x() < 0 || map.x() > scene.eastM || map.y() < 0 || map.y() > 40) return ids;
  const Eigen::Vector3d ground(map.x(), map.y(), 5.0 + 0.1 * map.x() + 0.05 * map.y());
  std::vector<std::pair<double, unsigned long>> ranked;
  for (const auto& [id, camera] : scene.cameras)
    ranked.emplace_back((camera->adjustedLocation().head<2>() - map).squaredNorm(), id);
  std::sort(ranked.begin(), ranked.end());
  std::size_t taken = 0;
  for (const auto& [distance, id] : ranked) {
    const auto& camera = *scene.cameras.at(id);
    if (!camera.enabled() || taken == inputs) continue;
    const Eigen::Vector3d local =
        camera.adjustedOrientation().conjugate() * (ground - camera.adjustedLocation());
    const Eigen::Vector2d image =
        camera.focalLength() * local.hnormalized() + camera.imageCenter().cast<double>();
    // on a pixel of the capture, and inside its one band image
    const long u = std::lround(image.x()), v = std::lround(image.y());
    if (u >= 0 && u < camera.cols() && v >= 0 && v < camera.rows() && image.x() >= 0.0 &&
        image.y() >= 0.0)
      ids[taken++] = static_cast<std::int32_t>(id);
  }
  return ids;
}

TEST(MeshTileMapping, everyPixelTakesTheNearestCamerasThatSeeItsFace) {
  // the wider mesh has faces that every camera sees wholly off its capture
  struct Case {
    double eastM;
    int leastUnseen;  // pixels on a face that no camera sees
  };
  for (const Case& scenario : {Case{40.0, 0}, Case{120.0, 1000}}) {
    for (const unsigned long threads : {1ul, 4ul}) {
      SCOPED_TRACE(testing::Message() << scenario.eastM << " m, " << threads << " threads");
      const Scene scene(scenario.eastM);
      MeshGroundModel model(scene.mesh, scene.cameras, scene.pxToUnits, scene.tile, true);
      const stitching::TwoDTreeCameraFinder finder(
          stitching::getCameraCenters(scene.cameras, model, true));
      stitching::BlenderParameters parameters;
      parameters.blenderType = BlenderType::NADIRS;
      parameters.numImages = 2;
      auto blender = stitching::makeBlender<unsigned char>(parameters, scene.tile.height,
                                                           scene.tile.width, 1, 0.5);
      stitching::ThreadSafeProjectionDataCache projection;
      stitching::MappingData mapping;
      stitching::BandImageGrids grids(scene.cameras.size());
      ASSERT_TRUE(stitching::createMapping(
          scene.tile, scene.cameras, model, finder, projection, [](float) { return true; }, threads,
          false, *blender, mapping, &grids));
      ASSERT_EQ(mapping.layers.size(), 2u);
      int single = 0, both = 0, unseen = 0;
      for (long r = 0; r < scene.tile.height; ++r) {
        for (long c = 0; c < scene.tile.width; ++c) {
          const std::size_t cell = std::size_t(r * scene.tile.width + c);
          const std::vector<std::int32_t> expected = expectedCameras(scene, r, c, 2);
          ASSERT_EQ(std::vector<std::int32_t>({mapping.layers[0][cell], mapping.layers[1][cell]}),
                    expected)
              << r << " " << c;
          single += expected[0] >= 0 && expected[1] < 0;
          both += expected[1] >= 0;
          // every pixel had a candidate, so its face is known
          EXPECT_GE(model.faceGrid()[cell], 0);
          unseen += model.faceGrid()[cell] > 0 && expected[0] < 0;
        }
      }
      EXPECT_GT(single, 100);
      EXPECT_GT(both, 100);
      EXPECT_GE(unseen, scenario.leastUnseen);
      // the tile's model holds the views of the enabled cameras on every face the mapping met,
      // for the sampling
      EXPECT_EQ(model.viewCount(), 3u * scene.mesh.faces().size());
      EXPECT_EQ(projection.get().count(3), 0u);
    }
  }
}

// The mapping step on a loaded mesh tile: the same cameras as the mapping itself, the tile's
// blender and empty image, and the GSD of each camera that serves the tile.
TEST(MeshTileMapping, theStepMapsALoadedTileAndMeasuresItsCameras) {
  const Scene scene;
  const Tiler tiler(100, 120, 80, 90, "EPSG:32615", scene.pxToUnits);
  stitching::DsmGroundModelInputData input;
  input.mesh = &scene.mesh;
  stitching::ThreadSafeProgressHelper progress([](float) { return true; }, 4, 4);
  const stitching::TileContext context{scene.cameras, tiler, tiler.getPxToUnitsMatrix(), &progress};
  stitching::TileTaskSettings settings;
  settings.gsd = 0.5;
  settings.threads = 3;
  settings.blender.blenderType = BlenderType::NADIRS;
  settings.blender.numImages = 2;
  MeshGroundModel whole(scene.mesh, scene.cameras, scene.pxToUnits, {}, false);
  const stitching::TwoDTreeCameraFinder finder(
      stitching::getCameraCenters(scene.cameras, whole, true));
  stitching::LoadTileTask<MeshGroundModel> load(context, input);
  stitching::MapTileTask<stitching::TwoDTreeCameraFinder> map(
      settings, context, finder, scene.cameras.begin()->second->bands());

  stitching::TileData<unsigned char, MeshGroundModel> loaded, mapped;
  ASSERT_TRUE(load(0, loaded));
  ASSERT_TRUE(map(std::move(loaded), mapped));
  EXPECT_EQ(mapped.status, quarn::stitching::CompositionStatus::COMPOSED);
  ASSERT_TRUE(mapped.blender);
  EXPECT_EQ(mapped.composite.rows(), 80);
  EXPECT_EQ(mapped.composite.numLayers(), 3u);
  ASSERT_EQ(mapped.mapping.layers.size(), 2u);
  const Scene shifted = [] {
    Scene moved;
    moved.tile = {0, 0, 80, 90};
    return moved;
  }();
  for (long r = 0; r < 80; r += 7)
    for (long c = 0; c < 90; c += 5)
      EXPECT_EQ(mapped.mapping.layers[0][std::size_t(r * 90 + c)],
                expectedCameras(shifted, r, c, 2)[0])
          << r << " " << c;
  // cameras 0 to 2 serve the tile, each with one GSD per band camera; the disabled one none
  ASSERT_EQ(mapped.imageGsds.size(), 3u);
  for (const auto& [id, gsds] : mapped.imageGsds) {
    ASSERT_EQ(gsds.size(), 1u) << id;
    // 100 px focal length at about 25 m above the slope: a quarter of a metre
    EXPECT_NEAR(gsds[0], 0.25, 0.05) << id;
  }
  EXPECT_EQ(mapped.groundModel->viewCount(), 6u);
}

// A camera's sight of the pixels along the rows, told from runs of columns, is that of every
// column told on its own: tilted cameras of strongly bent lenses whose captures and band images
// end inside the tile, each asked about a pixel or not the way a pixel's candidates are.
TEST(MeshTileMapping, runsOfColumnsSeeThePixelsAsEachColumnOnItsOwn) {
  Scene scene(80.0);
  std::vector<stitching::testing::CameraSetup> setups;
  struct Lens {
    Eigen::Vector2d xy;
    double headingDeg, tiltDeg;
    stitching::testing::LensDistortion distortion;
  };
  for (const Lens& lens : {Lens{{12, 10}, 0, 0, {-0.3, 0.08, 0, 0}},
                           Lens{{40, 22}, 30, 12, {0.25, 0.0, 2e-3, -1e-3}},
                           Lens{{62, 15}, 200, 25, {-0.2, 0.05, 0, 0}},
                           Lens{{25, 33}, 95, 5, {0.1, 0.0, 0, 0}}}) {
    stitching::testing::CameraSetup setup;
    setup.position = Eigen::Vector3d(lens.xy.x(), lens.xy.y(), 30.0);
    setup.orientation = stitching::testing::downwardOrientation(lens.headingDeg, lens.tiltDeg);
    setup.focal = 150.0;
    setup.rows = 150;
    setup.cols = 200;
    setup.geometries = {stitching::testing::distortedGeometry(150.0, 150, 200, lens.distortion)};
    setups.push_back(setup);
  }
  const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
  const Tiler::TileInfo tile{0, 0, 420, 850};
  MeshGroundModel model(scene.mesh, cameras, northUp(-2.0, 41.0, 0.1), tile, true);
  const stitching::CameraSlots slots(cameras);
  stitching::BandImageGrids grids(cameras.size());
  stitching::MappingGround<MeshGroundModel> byRuns(model, slots, &grids);
  stitching::MappingGround<MeshGroundModel> byColumns(model, slots, &grids, 1);
  long asked = 0, seen = 0, borders = 0;
  std::vector<int> last(slots.size(), -1);
  for (long r = 0; r < tile.height; ++r) {
    std::fill(last.begin(), last.end(), -1);
    for (long c = 0; c < tile.width; ++c) {
      byRuns.finderPoint<stitching::TwoDTreeCameraFinder>(r, c);
      byColumns.finderPoint<stitching::TwoDTreeCameraFinder>(r, c);
      for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if ((r + c + static_cast<long>(slot)) % 5 == 0) continue;  // a pixel full before asking
        stitching::GroundProjection run, own;
        const bool runSees = byRuns.project(slot, run);
        const bool ownSees = byColumns.project(slot, own);
        ++asked;
        seen += ownSees;
        borders += last[slot] >= 0 && last[slot] != int(ownSees);
        last[slot] = ownSees;
        ASSERT_EQ(runSees, ownSees) << r << " " << c << " " << slot;
        if (ownSees) {
          EXPECT_EQ(run.capturePixel, own.capturePixel) << r << " " << c << " " << slot;
          EXPECT_EQ(run.column, own.column);
          EXPECT_EQ(run.row, own.row);
          EXPECT_EQ(run.groundPoint, own.groundPoint);
        }
      }
    }
  }
  // the cameras see a part of the tile only, and their borders cross the rows many times
  EXPECT_GT(seen, asked / 10);
  EXPECT_LT(seen, asked / 2);
  EXPECT_GT(borders, 1000);
}

}  // namespace
