/*
 * Runs colorbalance::collectPointData over a small synthetic scene and compares what it gathers
 * with answers worked out independently from plain pinhole geometry. Scene supplies the mesh, the
 * cameras and the formulas for the expected pixels; Collection holds the settings of one run, and
 * its run() builds the ground model, the camera finder and the cache, then returns everything as a
 * Collected. The tests change a few settings, run, and check the samples kept by location, the
 * observations kept by image, the list of camera ids and the projection records. They also compare
 * runs with one and eight workers, and expect an error raised during collection to come out of
 * run().
 */
#include "Meridane/stitching/src/meshDataCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace colorbalance = quarn::colorbalance;
namespace stitching = quarn::stitching;
using colorbalance::AbsoluteCorrectionData;
using colorbalance::ObservationPoint;
using stitching::MeshGroundModel;
using stitching::Tiler;

constexpr double kPixel = 0.5;  // mosaic pixel (0, 0) at (-20, 20)
constexpr double kGround = 2.0;

// Maps a mosaic point given as (column, row, 1) to map units; row runs against y, hence the
// negative scale. mapOf() repeats this arithmetic by hand for pixel centres, so the origin and
// pixel size must change in both together.
Eigen::Matrix3d pxToUnits() {
  Eigen::Matrix3d m;
  m << kPixel, 0.0, -20.0, 0.0, -kPixel, 20.0, 0.0, 0.0, 1.0;
  return m;
}

// The map position of global mosaic pixel (row, col)'s centre.
Eigen::Vector2d mapOf(long row, long col) {
  // The half pixel moves from the corner to the centre: row 10, column 21 gives x = -20 + 0.5 *
  // 21.5 = -9.25 and y = 20 - 0.5 * 10.5 = 14.75.
  return {-20.0 + kPixel * (double(col) + 0.5), 20.0 - kPixel * (double(row) + 0.5)};
}

// Nadir cameras of small frames at 30 m over a level mesh at 2 m that ends at x = 5: some
// samples lie off the mesh, some off a frame; no sample lies equally far from two cameras.
// Camera 5 is disabled.
struct Scene {
  quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
      {Eigen::Vector2d(-30.0, -30.0), Eigen::Vector2d(5.0, 30.0)}, kGround);
  stitching::CameraMap cameras;
  // Neither offset is a multiple of the default stride 4, so a grid counted from the window's
  // corner would differ from one counted over the whole mosaic.
  Tiler::TileInfo window{10, 21, 40, 40};  // x from -9.5 to 10.5, y from 15 to -5

  Scene() {
    std::vector<stitching::testing::CameraSetup> setups(6);
    const double positions[][2] = {{-2.1, 5.3}, {2.2, 4.9},   {0.1, 7.2},
                                   {-0.3, 2.8}, {1.03, 4.01}, {-1, 6}};
    for (std::size_t i = 0; i < setups.size(); ++i) {
      // One height for all cameras makes the order by horizontal distance the same as the order by
      // distance in space, which the nearest-first check depends on.
      setups[i].position = Eigen::Vector3d(positions[i][0], positions[i][1], 30.0);
      setups[i].focal = 400.0;
      setups[i].rows = 300;
      setups[i].cols = 400;
    }
    setups[5].enabled = false;
    cameras = stitching::testing::makeCameras(setups);
  }

  // Where the nadir camera `id` sees the level ground at map position p: columns east, rows
  // south.
  Eigen::Vector2d pixelOf(unsigned long id, const Eigen::Vector2d& p) const {
    const quarn::geocamera::GeolocatedCamera& camera = *cameras.at(id);
    const Eigen::Vector3d c = camera.adjustedLocation();
    // Pixels per map unit on the ground: 400 / (30 - 2) is about 14.29, so a frame of 400 x 300
    // pixels covers 28 x 21 units. This holds only for a camera looking straight down at level
    // ground.
    const double scale = camera.focalLength() / (c.z() - kGround);
    return {camera.cols() / 2.0 + scale * (p.x() - c.x()),
            camera.rows() / 2.0 - scale * (p.y() - c.y())};
  }
  // Decides visibility on the rounded pixel, so positions slightly outside the frame still count:
  // x = -0.4 rounds to 0 and is seen, while -0.5 rounds away from zero to -1 and is not. At the
  // far side of 400 columns, 399.4 is seen and 399.5 is not.
  bool sees(unsigned long id, const Eigen::Vector2d& p) const {
    const quarn::geocamera::GeolocatedCamera& camera = *cameras.at(id);
    const Eigen::Vector2d pixel = pixelOf(id, p);
    const long x = std::lround(pixel.x());
    const long y = std::lround(pixel.y());
    return camera.enabled() && x >= 0 && x < camera.cols() && y >= 0 && y < camera.rows();
  }
};

// Lists the disabled camera 5 as well, so the 2-D tree finder is given its centre and the
// collection has to leave it out.
std::vector<stitching::CameraCenter> centersOf(const stitching::CameraMap& cameras) {
  std::vector<stitching::CameraCenter> centers;
  for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
  return centers;
}

struct Collected {
  AbsoluteCorrectionData data;
  std::vector<unsigned long> cameraIds;
  stitching::ImageProjectionDataMap projection;
};

// The settings of one run. It refers to the scene without owning it, so the Scene must outlive it,
// and scene must stay the first member because the defaults of window and centers read it.
struct Collection {
  const Scene& scene;
  Tiler::TileInfo window = scene.window;
  unsigned long threads = 4;
  std::uint64_t stride = 4;
  colorbalance::ColorBalanceParameters parameters{};
  bool axial = false;
  std::vector<stitching::CameraCenter> centers = centersOf(scene.cameras);

  // Creates the ground model, result and cache afresh, so one Collection can run repeatedly with
  // changed settings and nothing carries over between runs.
  Collected run() const {
    MeshGroundModel ground(scene.mesh, scene.cameras, pxToUnits(), window, true);
    Collected result;
    result.data.samplingStride = stride;
    // An id that no camera has: the tests compare the whole list, so they pass only if the
    // collection replaces the old contents instead of adding to them.
    result.cameraIds = {77};
    stitching::ThreadSafeProjectionDataCache cache;
    if (axial) {
      // This finder is built from the cameras themselves; changes to centers have no effect when
      // axial is set.
      const stitching::AxialCameraFinder finder(stitching::getCameraAxes(scene.cameras), {});
      colorbalance::collectPointData(parameters, scene.cameras, ground, finder, threads,
                                     result.data, window, result.cameraIds, cache);
    } else {
      const stitching::TwoDTreeCameraFinder finder(centers);
      colorbalance::collectPointData(parameters, scene.cameras, ground, finder, threads,
                                     result.data, window, result.cameraIds, cache);
    }
    result.projection = cache.get();
    return result;
  }
};

std::set<std::pair<long, long>> locationsOf(const AbsoluteCorrectionData& data) {
  std::set<std::pair<long, long>> locations;
  for (const auto& [location, sample] : data.samples)
    locations.emplace(location.row(), location.col());
  return locations;
}

// The samples lie on the mosaic's grid of rows and columns stride - 1 modulo the stride,
// wherever the tile starts; only those on the mesh and seen by a camera are kept.
TEST(MeshObservationCollection, samplesFollowTheGlobalGrid) {
  const Scene scene;
  struct Case {
    long rowOffset, colOffset;
    std::uint64_t stride;
    long firstRow, firstCol;  // local
  };
  // The first case starts at row 10, column 21 with stride 4: local row 1 is global row 11 and
  // local column 2 is global column 23, and 12 and 24 are the multiples of 4 that the grid
  // requires.
  const Case cases[] = {
      {10, 21, 4, 1, 2}, {10, 0, 4, 1, 3}, {12, 8, 4, 3, 3}, {10, 21, 7, 3, 6}, {10, 21, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rowOffset) + " " + std::to_string(c.colOffset) + " s " +
                 std::to_string(c.stride));
    Collection collection{scene};
    collection.window = {c.rowOffset, c.colOffset, 30, 30};
    collection.stride = c.stride;
    const Collected collected = collection.run();
    std::set<std::pair<long, long>> expected;
    const auto step = static_cast<long>(c.stride);
    for (long r = c.firstRow; r < 30; r += step) {
      for (long col = c.firstCol; col < 30; col += step) {
        const long row = c.rowOffset + r;
        const long column = c.colOffset + col;
        ASSERT_EQ((row + 1) % step, 0);
        ASSERT_EQ((column + 1) % step, 0);
        const Eigen::Vector2d p = mapOf(row, column);
        bool seen = false;
        for (unsigned long id = 0; id < 6; ++id) seen = seen || scene.sees(id, p);
        // Pixel centres have x ending in .25 or .75, so none falls exactly on the mesh edge at 5
        // and the strict comparison leaves no doubtful case.
        if (p.x() < 5.0 && seen) expected.emplace(row, column);
      }
    }
    // Without this, two empty sets would compare equal and the case would prove nothing.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(locationsOf(collected.data), expected);
  }
}

// Every camera that sees a sample observes it, at the pinhole pixel of the level mesh; the
// sample keeps the nearest of them, nearest first.
TEST(MeshObservationCollection, aLocationKeepsItsNearestObservations) {
  const Scene scene;
  for (const std::size_t kept : {1UL, 2UL, 4UL}) {
    SCOPED_TRACE(kept);
    Collection collection{scene};
    collection.parameters.numNearestObservations = kept;
    const Collected collected = collection.run();

    std::set<std::tuple<long, long, unsigned long>> expectedSeen;
    std::set<unsigned long> expectedIds;
    std::size_t capped = 0;  // locations where more cameras see the sample than it keeps
    for (const auto& [location, sample] : collected.data.samples) {
      const Eigen::Vector2d p = mapOf(location.row(), location.col());
      std::vector<std::pair<double, unsigned long>> seeing;
      for (unsigned long id = 0; id < 6; ++id) {
        if (!scene.sees(id, p)) continue;
        // The distance comes first in the pair so that sorting ranks by nearness; the id would
        // only settle a tie.
        seeing.emplace_back((scene.cameras.at(id)->adjustedLocation().head<2>() - p).squaredNorm(),
                            id);
        // Recorded before the cap is applied, unlike expectedIds below. If three cameras see a
        // sample and one is kept, three entries go in here but only one id goes there.
        expectedSeen.emplace(location.row(), location.col(), id);
      }
      std::sort(seeing.begin(), seeing.end());
      capped += seeing.size() > kept ? 1 : 0;
      ASSERT_EQ(sample.points.size(), std::min(kept, seeing.size()));
      for (std::size_t i = 0; i < sample.points.size(); ++i) {
        EXPECT_EQ(sample.points[i].imageId, static_cast<int>(seeing[i].second));
        expectedIds.insert(seeing[i].second);
      }
    }
    // Five cameras are enabled, so a limit of 4 bites only where all of them see the sample; only
    // the smaller limits are required to have dropped something.
    if (kept < 4) {
      EXPECT_GT(capped, 0u);
    }
    // The set iterates in ascending order, so the ids must come back sorted, without repeats, and
    // only for cameras with at least one kept observation.
    EXPECT_EQ(collected.cameraIds,
              std::vector<unsigned long>(expectedIds.begin(), expectedIds.end()));

    // the image table keeps every observation, at the camera's pixel of the mesh point
    std::set<std::tuple<long, long, unsigned long>> seen;
    for (const auto& [id, points] : collected.data.observations) {
      for (const ObservationPoint& point : points) {
        seen.emplace(point.location.row(), point.location.col(), id);
        ASSERT_EQ(point.layerPixels.size(), 1u);
        const Eigen::Vector2d expected =
            scene.pixelOf(id, mapOf(point.location.row(), point.location.col()));
        EXPECT_LT((point.layerPixels[0] - expected).norm(), 1e-6);
      }
    }
    EXPECT_EQ(seen, expectedSeen);
  }
}

// The accepted image positions round to pixels of their images; the projection records span
// the accepted samples and hold the one nearest the image centre.
TEST(MeshObservationCollection, everyAcceptedPositionRoundsInsideItsImage) {
  const Scene scene;
  for (const bool axial : {false, true}) {
    SCOPED_TRACE(axial ? "axial finder" : "2-D tree finder");
    Collection collection{scene};
    collection.axial = axial;
    collection.stride = 1;
    const Collected collected = collection.run();
    ASSERT_FALSE(collected.data.observations.empty());
    for (const auto& [id, points] : collected.data.observations) {
      const quarn::geocamera::GeolocatedCamera& camera = *scene.cameras.at(id);
      const Eigen::Vector2d imageCentre = camera.imageCenter().cast<double>();
      double nearest = 1e300;
      // Starting values beyond the window's rows and columns, so the first point replaces them
      // all.
      long minRow = 1L << 40, maxRow = -1, minCol = 1L << 40, maxCol = -1;
      for (const ObservationPoint& point : points) {
        const long x = std::lround(point.layerPixels.at(0).x());
        const long y = std::lround(point.layerPixels.at(0).y());
        EXPECT_TRUE(x >= 0 && x < camera.cols() && y >= 0 && y < camera.rows())
            << id << " " << point.layerPixels[0].transpose();
        minRow = std::min(minRow, point.location.row());
        maxRow = std::max(maxRow, point.location.row());
        minCol = std::min(minCol, point.location.col());
        maxCol = std::max(maxCol, point.location.col());
        nearest = std::min(nearest, (point.layerPixels[0] - imageCentre).norm());
      }
      const stitching::ImageProjectionData& projection = collected.projection.at(id);
      // Pixel takes the column first, whereas a location is read as row and column. Both are
      // positions in the whole mosaic, not in the window.
      EXPECT_EQ(projection.minPixel, stitching::ImageProjectionData::Pixel(minCol, minRow));
      EXPECT_EQ(projection.maxPixel, stitching::ImageProjectionData::Pixel(maxCol, maxRow));
      EXPECT_NEAR(projection.centerDistance, nearest, 1e-9);
      const Eigen::Vector2d centre =
          scene.pixelOf(id, mapOf(projection.centerPixel.x(), projection.centerPixel.y()));
      EXPECT_NEAR((centre - imageCentre).norm(), nearest, 1e-6);
    }
  }
}

// Rows are handed out as the workers ask: what they collect together must not depend on it.
TEST(MeshObservationCollection, oneAndEightWorkersCollectTheSameObservations) {
  const Scene scene;
  for (const bool axial : {false, true}) {
    SCOPED_TRACE(axial ? "axial finder" : "2-D tree finder");
    Collection collection{scene};
    collection.axial = axial;
    // Leaves 20 sampled rows in the 40-row window, more than the eight workers.
    collection.stride = 2;
    collection.threads = 1;
    const Collected one = collection.run();
    collection.threads = 8;
    const Collected eight = collection.run();

    // Compares floating-point values exactly, with no tolerance: the number of workers may not
    // change even the last bit of a result.
    const auto same = [](const ObservationPoint& a, const ObservationPoint& b) {
      return a.imageId == b.imageId && a.location == b.location &&
             a.imageCoordinates == b.imageCoordinates && a.weight == b.weight &&
             a.layerPixels == b.layerPixels;
    };
    // Must stop the test on failure, since the lookup by location below throws for a missing key.
    ASSERT_EQ(locationsOf(one.data), locationsOf(eight.data));
    for (const auto& [location, sample] : one.data.samples) {
      // Compared in stored order, because the order within a sample is part of the result.
      const std::vector<ObservationPoint>& other = eight.data.samples.at(location).points;
      ASSERT_EQ(sample.points.size(), other.size());
      for (std::size_t i = 0; i < other.size(); ++i) EXPECT_TRUE(same(sample.points[i], other[i]));
    }
    ASSERT_EQ(one.data.observations.size(), eight.data.observations.size());
    // Sorts a copy by row and then column, since the order of an image's observations may follow
    // the order in which workers finished their rows.
    const auto byLocation = [](std::vector<ObservationPoint> points) {
      std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return std::make_pair(a.location.row(), a.location.col()) <
               std::make_pair(b.location.row(), b.location.col());
      });
      return points;
    };
    for (const auto& [id, points] : one.data.observations) {
      const std::vector<ObservationPoint> a = byLocation(points);
      const std::vector<ObservationPoint> b = byLocation(eight.data.observations.at(id));
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(same(a[i], b[i]));
    }
    EXPECT_EQ(one.cameraIds, eight.cameraIds);
    EXPECT_EQ(one.projection, eight.projection);
  }
}

// The extra centre lies among the real ones, so the finder can offer id 99, for which the camera
// map has no entry. The resulting std::out_of_range has to be carried over to the calling thread,
// because an exception that escapes a std::thread's function terminates the program. The run keeps
// axial false, as only the 2-D tree finder reads centers.
TEST(MeshObservationCollection, aWorkerErrorReachesTheCaller) {
  const Scene scene;
  Collection collection{scene};
  collection.centers.emplace_back(99, Eigen::Vector3d(0.0, 5.0, 30.0));  // no such camera
  collection.threads = 8;
  EXPECT_THROW(collection.run(), std::out_of_range);
}

}  // namespace
