/*
 * Tests how tiles are told near or far from the image footprints, from the point tree up to a real
 * survey. The tree is first compared with a brute force scan and with nanoflann. The finder is
 * then built from cameras, a ground mesh and a tiler, and is asked for its point count and, by a
 * tile's pixel offsets, whether that tile is near. Its points come from the footprints, so an
 * empty mesh leaves it disabled. The last test holds the one-sided rule that a tile whose centre
 * an image sees is kept.
 */
#include "Meridane/stitching/include/stitching/FarTileFinder.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "Common/utils/testing/NanoflannPoints.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/SharedData.h"

namespace {

using quarn::stitching::Box;
using quarn::stitching::CameraMap;
using quarn::stitching::FarTileFinder;
using quarn::stitching::Tiler;
namespace testing = quarn::stitching::testing;

const quarn::surface::Plane kGround{0.0, 0.0, 1.0, 0.0};
const std::string kLocalWkt = "EPSG:32615";

// A tiler of the box at `gsd` with square tiles of `side` pixels.
Tiler tilerOf(const Box& box, double gsd, long side) {
  const quarn::image::Dimensions size = quarn::stitching::getCompositeImageDimensions(box, gsd);
  return Tiler(size.numRows(), size.numCols(), side, 0, kLocalWkt,
               quarn::stitching::getPixelsToUnitsTransform(box, gsd));
}

TEST(FarTileFinder, theTreeFindsTheNearestPointOfAMillionAsBruteForceAndNanoflann) {
  const quarn::testing::PlanePoints cloud = quarn::testing::randomPlanePoints(1000000, 20000.0, 3);
  FarTileFinder::Tree tree;
  for (const auto& [x, y] : cloud.points)
    tree.insert(x, y, 0, FarTileFinder::Tree::Split::DEFERRED);
  // The inserts above defer their splits, so the tree is completed here, before a query is made on
  // it.
  tree.splitPending();
  quarn::testing::NanoflannTree reference(2, cloud, {10});
  reference.buildIndex();

  FarTileFinder::Tree::Query query(tree);
  const quarn::testing::PlanePoints queries = quarn::testing::randomPlanePoints(100, 20000.0, 4);
  // Squared, like the distances the tree reports: a reach of 12 is passed as 144.
  const double radius = 12.0 * 12.0;
  std::size_t found = 0;
  for (const auto& [x, y] : queries.points) {
    double brute = DBL_MAX;
    for (const auto& [px, py] : cloud.points) {
      brute = std::min(brute, (px - x) * (px - x) + (py - y) * (py - y));
    }
    std::uint64_t index = 0;
    double nano = 0.0;
    const double point[2] = {x, y};
    ASSERT_EQ(reference.knnSearch(point, 1, &index, &nano), 1u);
    EXPECT_DOUBLE_EQ(nano, brute);

    const auto& nearest = query.nearest(x, y, 1, radius);
    // The limit is exclusive: a nearest point at exactly 144 counts as out of reach, and the
    // result must then be empty.
    if (brute < radius) {
      ASSERT_EQ(nearest.size(), 1u);
      // Exact equality holds the tree to the same double arithmetic as the scan, while nanoflann
      // above may differ in the last places.
      EXPECT_EQ(nearest[0].squaredDistance, brute);
      ++found;
    } else {
      EXPECT_TRUE(nearest.empty());
    }
    const auto& unlimited = query.nearest(x, y, 1, DBL_MAX);
    ASSERT_EQ(unlimited.size(), 1u);
    EXPECT_EQ(unlimited[0].squaredDistance, brute);
  }
  // Between 11 and 99 hits show that both branches above ran; a radius too small or too large
  // would leave one untested.
  EXPECT_GT(found, 10u);
  EXPECT_LT(found, 100u);
}

TEST(FarTileFinder, withoutFootprintsNoTileIsFar) {
  const Box box{Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(100.0, 100.0)};
  const CameraMap cameras = testing::makeCameras({testing::CameraSetup{}});
  const quarn::surface::GroundMesh empty;
  const Tiler tiler = tilerOf(box, 0.1, 100);
  FarTileFinder finder(cameras, empty, tiler, 100, 100);
  EXPECT_FALSE(finder.enabled());
  EXPECT_EQ(finder.pointCount(), 0u);
  // The box of 100 m at 0.1 m is about 1000 pixels wide, so offset 900 is the last tile of 100.
  // Without points nothing can be ruled out, so it counts as near.
  EXPECT_TRUE(finder.isNear(900, 900, 1.1));
}

TEST(FarTileFinder, eachDirectionOfAFootprintIsSampledByItsOwnLength) {
  struct Case {
    double height;  // of the camera over the ground, metres
    long tile;      // pixels
    long across;    // samples along the image rows
    long along;     // samples along the image columns
  };
  // an 800 x 450 pixel image at focal 1000: a 16:9 footprint of 0.8 h x 0.45 h metres, seen at a
  // GSD of 0.1 m
  const Case cases[] = {
      {100.0, 100, 12, 7},  // 800 x 450 px over a half diagonal of 70.7 px
      {100.0, 1000, 2, 1},
      {10.0, 2000, 1, 1},  // much smaller than a tile: its corners alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    testing::CameraSetup setup;
    setup.position = Eigen::Vector3d(0.0, 0.0, c.height);
    setup.rows = 450;
    setup.cols = 800;
    const CameraMap cameras = testing::makeCameras({setup});
    const Box box{Eigen::Vector2d(-100.0, -100.0), Eigen::Vector2d(100.0, 100.0)};
    const quarn::surface::GroundMesh mesh = testing::levelMesh(box, 0.0);
    const Tiler tiler = tilerOf(box, 0.1, c.tile);
    FarTileFinder finder(cameras, mesh, tiler, c.tile, c.tile);
    EXPECT_TRUE(finder.enabled());
    // Each direction is cut into steps no longer than half the tile's diagonal, and n steps have n
    // + 1 points. In the first case 800 / 70.7 = 11.3 gives 12 steps and 450 / 70.7 = 6.4 gives 7,
    // so 13 x 8 = 104 points; the last case keeps 2 x 2.
    EXPECT_EQ(finder.pointCount(), static_cast<std::size_t>((c.across + 1) * (c.along + 1)));
  }
}

// Whether the ground point lies in the convex footprint.
bool inFootprint(const std::array<Eigen::Vector3d, 4>& corners, const Eigen::Vector2d& point) {
  // The point is inside if it lies on the same side of all four edges, so the corners may run in
  // either direction.
  int sign = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const Eigen::Vector2d a = corners[i].head<2>();
    const Eigen::Vector2d b = corners[(i + 1) % 4].head<2>();
    const double cross =
        (b.x() - a.x()) * (point.y() - a.y()) - (b.y() - a.y()) * (point.x() - a.x());
    // A point exactly on an edge counts as the positive side: inside for counterclockwise corners,
    // outside for clockwise ones.
    const int side = cross >= 0.0 ? 1 : -1;
    if (sign != 0 && side != sign) return false;
    sign = side;
  }
  return true;
}

TEST(FarTileFinder, everyBrightonTileWhoseCentreAnImageSeesIsKept) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
  const CameraMap cameras = testing::brightonCameras(utm);
  const Box box = quarn::stitching::getCompositeImageBoundingBox(cameras, kGround);
  // The mesh reaches 50 m beyond the composite box, so that footprint corners on the box's border
  // still meet the ground.
  Box meshBox = box;
  meshBox[0] -= Eigen::Vector2d(50.0, 50.0);
  meshBox[1] += Eigen::Vector2d(50.0, 50.0);
  const quarn::surface::GroundMesh mesh = testing::levelMesh(meshBox, 0.0);
  const auto footprints = quarn::stitching::getImageCornersInMesh(cameras, mesh);
  ASSERT_EQ(footprints.size(), 18u);

  for (const long side : {64L, 256L, 1024L}) {
    SCOPED_TRACE(side);
    const double gsd = 0.0175;
    const Tiler tiler = tilerOf(box, gsd, side);
    FarTileFinder finder(cameras, mesh, tiler, side, side);
    const Eigen::Matrix3d pxToUnits = tiler.getPxToUnitsMatrix();
    std::size_t seen = 0;
    std::size_t skipped = 0;
    for (unsigned long id = 0; id < tiler.numberTiles(); ++id) {
      const Tiler::TileInfo tile = tiler.getTileInfo(id);
      const bool kept = finder.isNear(tile.rowOffset, tile.colOffset, 1.1);
      // Pixel coordinates are x before y, so the column comes first here, while isNear takes the
      // row first. A 64 pixel tile at row 64, column 128 has its centre at (160, 96).
      const Eigen::Vector3d centre =
          pxToUnits * Eigen::Vector3d(tile.colOffset + side / 2, tile.rowOffset + side / 2, 1.0);
      // Only covered tiles are held to a result: an uncovered one may still be kept, since its
      // centre can lie just outside a footprint.
      const bool covered = std::any_of(footprints.begin(), footprints.end(), [&](const auto& f) {
        return inFootprint(f, centre.head<2>());
      });
      if (covered) {
        ++seen;
        EXPECT_TRUE(kept) << "tile " << id;
      }
      if (!kept) ++skipped;
    }
    EXPECT_GT(seen, 0u);
    EXPECT_GT(skipped, 0u);  // the strips leave corners of the box uncovered
  }
}

}  // namespace
