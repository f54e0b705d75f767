#include "Meridane/stitching/include/stitching/Occlusion.h"

#include <gtest/gtest.h>

#include <gdal_priv.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <limits>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

using quarn::image::PixelCoord;
using quarn::log::LogLevel;
using quarn::stitching::ElevationTile;
using quarn::stitching::MultiTileOcclusionChecker;
using quarn::stitching::OcclusionResult;
using quarn::stitching::SingleTileOcclusionChecker;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// North-up, 1 unit per pixel, pixel (0, 0) at (0, 0): units and pixels differ only in the sign
// of y, which keeps the cases readable.
Eigen::Matrix3d unitPixels() {
  Eigen::Matrix3d m;
  m << 1.0, 0.0, 0.0, 0.0, -1.0, 0.0, 0.0, 0.0, 1.0;
  return m;
}

// The projected point over pixel position (x, y) at height z.
Eigen::Vector3d at(double x, double y, double z) { return {x, -y, z}; }

SingleTileOcclusionChecker built(const ElevationTile& heights, long levels = 4) {
  SingleTileOcclusionChecker checker(levels, heights, unitPixels(), 0, 0);
  checker.buildOverviews(4, 1);
  return checker;
}

TEST(OcclusionResult, textForms) {
  EXPECT_EQ(toString(OcclusionResult::VISIBLE), "Visible");
  EXPECT_EQ(toString(OcclusionResult::OCCLUDED), "Occluded");
  std::ostringstream stream;
  stream << OcclusionResult::OCCLUDED;
  EXPECT_EQ(stream.str(), "Occluded");
  try {
    toString(static_cast<OcclusionResult>(2));
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "unknown enum value 2 in OcclusionResult");
  }
}

TEST(SingleTileOcclusion, overviewsHoldTheBlockMaximaOfTheHeights) {
  ElevationTile heights = ElevationTile::Zero(5, 7);
  heights(4, 4) = 3.0f;
  heights(4, 5) = 9.0f;
  heights(4, 6) = 2.0f;
  heights(0, 0) = kInf;
  heights(1, 1) = 3.0f;
  heights.block(0, 4, 4, 3).setConstant(-kInf);
  heights(0, 4) = kInf;
  heights(2, 2) = kNan;
  const SingleTileOcclusionChecker checker = built(heights, 1);
  const ElevationTile& overview = checker.getOverview(1);
  ASSERT_EQ(overview.rows(), 2);
  ASSERT_EQ(overview.cols(), 2);
  EXPECT_EQ(overview(1, 1), 9.0f);
  EXPECT_EQ(overview(0, 0), 3.0f);  // infinity is no height, and neither is NaN
  EXPECT_EQ(overview(0, 1), SingleTileOcclusionChecker::kNoHeight);  // only infinities
  EXPECT_EQ(checker.getOverview(0)(2, 2), SingleTileOcclusionChecker::kNoHeight);
  EXPECT_EQ(checker.levelCount(), 2u);
  EXPECT_EQ(checker.maxLevel(), 1u);
  Eigen::Matrix3d coarse = unitPixels();
  coarse(0, 0) = 4.0;
  coarse(1, 1) = -4.0;
  EXPECT_EQ(checker.getPxToUnitsMatrix(1), coarse);
}

// A 64 x 64 tile at height 0 with a wall 10 high in column 30.
ElevationTile wallTile(float wall = 10.0f) {
  ElevationTile heights = ElevationTile::Zero(64, 64);
  heights.col(30).setConstant(wall);
  return heights;
}

TEST(SingleTileOcclusion, raysAgainstAWall) {
  const SingleTileOcclusionChecker wall = built(wallTile());
  struct Case {
    std::string name;
    Eigen::Vector3d a, b;
    OcclusionResult expected;
  };
  const Case cases[] = {
      {"vertical", at(30.5, 20.5, 100.0), at(30.5, 20.5, 0.0), OcclusionResult::VISIBLE},
      {"above everything", at(2.5, 10.5, 50.0), at(60.5, 50.5, 20.0), OcclusionResult::VISIBLE},
      // From 20 high over column 26 down to the ground at column 33: 7 high where it leaves
      // the wall.
      {"behind the wall", at(26.5, 32.5, 20.0), at(33.5, 32.5, 0.0), OcclusionResult::OCCLUDED},
      {"argument order", at(33.5, 32.5, 0.0), at(26.5, 32.5, 20.0), OcclusionResult::OCCLUDED},
      {"over the wall", at(20.5, 32.5, 60.0), at(33.5, 32.5, 0.0), OcclusionResult::VISIBLE},
      {"in front of the wall", at(40.5, 32.5, 20.0), at(33.5, 32.5, 0.0), OcclusionResult::VISIBLE},
      {"outside the tile", at(-50.5, -8.0, 5.0), at(-10.5, 80.0, 0.0), OcclusionResult::VISIBLE},
      {"entering from outside", at(-10.5, 32.5, 20.0), at(33.5, 32.5, 0.0),
       OcclusionResult::OCCLUDED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wall.checkRay(c.a, c.b), c.expected);
  }
  // The ground point's own cell never blocks, however low it lies in it.
  const SingleTileOcclusionChecker flat = built(ElevationTile::Constant(64, 64, 5.0f));
  EXPECT_EQ(flat.checkRay(at(10.5, 10.5, 30.0), at(40.5, 40.5, 5.0)), OcclusionResult::VISIBLE);
  EXPECT_EQ(flat.checkRay(at(10.5, 10.5, 30.0), at(40.5, 40.5, 5.0), false),
            OcclusionResult::OCCLUDED);
}

// Cells without a height let rays through, however low the ray passes: a NaN wall is a hole.
TEST(SingleTileOcclusion, holesDoNotBlock) {
  for (const float hole : {kNan, kInf, -kInf}) {
    SCOPED_TRACE(hole);
    const SingleTileOcclusionChecker holes = built(wallTile(hole));
    EXPECT_EQ(holes.checkRay(at(26.5, 32.5, 20.0), at(33.5, 32.5, 0.0)), OcclusionResult::VISIBLE);
  }
}

struct Dsm {
  ElevationTile heights;
  Eigen::Matrix3d pxToUnits;
};

// The real 1 m surface model of the samples (1000 x 1000, 87 to 168 m).
const Dsm& realDsm() {
  static const Dsm dsm = [] {
    const std::string path = std::string(QUARN_SHARED_DATA_DIR) +
                             "/geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif";
    const quarn::imageio::testing::GdalDatasetPtr dataset =
        quarn::imageio::testing::openDataset(path);
    if (!dataset) throw std::runtime_error("cannot open " + path);
    Dsm result;
    result.heights.resize(dataset->GetRasterYSize(), dataset->GetRasterXSize());
    if (dataset->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, int(result.heights.cols()),
                                            int(result.heights.rows()), result.heights.data(),
                                            int(result.heights.cols()), int(result.heights.rows()),
                                            GDT_Float32, 0, 0) != CE_None) {
      throw std::runtime_error("cannot read " + path);
    }
    double t[6];
    dataset->GetGeoTransform(t);
    result.pxToUnits << t[1], t[2], t[0], t[4], t[5], t[3], 0.0, 0.0, 1.0;
    return result;
  }();
  return dsm;
}

Eigen::Vector3d onDsm(const Dsm& dsm, double x, double y, double z) {
  const Eigen::Vector3d units = dsm.pxToUnits * Eigen::Vector3d(x, y, 1.0);
  return {units.x(), units.y(), z};
}

// The reference: steps of 0.01 pixel from the higher point to one pixel short of the lower one,
// blocked where the ray is at or below the height of the pixel it is over.
OcclusionResult bruteForce(const Dsm& dsm, Eigen::Vector2d high, double highZ, Eigen::Vector2d low,
                           double lowZ) {
  const double length = (low - high).norm();
  const int samples = static_cast<int>((length - 1.0) / 0.01);
  for (int i = 0; i <= samples; ++i) {
    const double t = i * 0.01;
    const Eigen::Vector2d p = high + t / length * (low - high);
    const double z = highZ + t / length * (lowZ - highZ);
    const long c = static_cast<long>(std::floor(p.x()));
    const long r = static_cast<long>(std::floor(p.y()));
    if (c < 0 || r < 0 || c >= dsm.heights.cols() || r >= dsm.heights.rows()) continue;
    if (!std::isfinite(dsm.heights(r, c))) continue;  // a hole of the DSM
    if (!(static_cast<float>(z) > dsm.heights(r, c))) return OcclusionResult::OCCLUDED;
  }
  return OcclusionResult::VISIBLE;
}

// Random rays down to a point of `area` (pixels of the DSM) just above the surface, from up to
// `reach` pixels aside and up to 40 m higher.
class RandomRays {
 public:
  struct Ray {
    Eigen::Vector2d high, low;  // DSM pixels
    double highZ, lowZ;
  };

  RandomRays(unsigned seed, double areaFrom, double areaTo, double reach)
      : m_random(seed), m_position(areaFrom, areaTo), m_offset(-reach, reach) {}

  Ray next(const Dsm& dsm) {
    Ray ray;
    ray.low = Eigen::Vector2d(m_position(m_random), m_position(m_random));
    ray.high = ray.low + Eigen::Vector2d(m_offset(m_random), m_offset(m_random));
    ray.lowZ = dsm.heights(long(ray.low.y()), long(ray.low.x())) + m_rise(m_random) * 0.05;
    ray.highZ = ray.lowZ + m_rise(m_random);
    return ray;
  }

 private:
  std::mt19937 m_random;
  std::uniform_real_distribution<double> m_position, m_offset;
  std::uniform_real_distribution<double> m_rise{0.0, 40.0};
};

TEST(SingleTileOcclusion, randomRaysOnTheRealDsmAgreeWithABruteForceMarch) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const Dsm& dsm = realDsm();
  SingleTileOcclusionChecker checker(4, dsm.heights, dsm.pxToUnits, 0, 0);
  checker.buildOverviews(4, 2);
  RandomRays random(3, 0.0, 1000.0, 40.0);
  const int rays = 100000;
  int agree = 0;
  int occluded = 0;
  for (int i = 0; i < rays; ++i) {
    const RandomRays::Ray ray = random.next(dsm);
    const OcclusionResult expected = bruteForce(dsm, ray.high, ray.highZ, ray.low, ray.lowZ);
    const OcclusionResult ours = checker.checkRay(onDsm(dsm, ray.high.x(), ray.high.y(), ray.highZ),
                                                  onDsm(dsm, ray.low.x(), ray.low.y(), ray.lowZ));
    agree += ours == expected;
    occluded += expected == OcclusionResult::OCCLUDED;
  }
  RecordProperty("disagreeing", rays - agree);
  EXPECT_GE(agree, rays * 999 / 1000) << rays - agree << " rays disagree";
  EXPECT_GT(occluded, rays / 10);  // the rays test the surface, not only the sky
  EXPECT_LT(occluded, rays * 9 / 10);
}

// The real DSM with a 200 x 200 m hole in its middle: rays across the hole are tested only
// where there are heights, and many that the full DSM blocks get through.
TEST(SingleTileOcclusion, raysAcrossAHoleOfTheRealDsmAreTestedOnlyWhereThereAreHeights) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const Dsm& full = realDsm();
  Dsm masked = full;
  masked.heights.block(400, 400, 200, 200).setConstant(kNan);
  SingleTileOcclusionChecker fullChecker(4, full.heights, full.pxToUnits, 0, 0);
  fullChecker.buildOverviews(4, 2);
  SingleTileOcclusionChecker maskedChecker(4, masked.heights, masked.pxToUnits, 0, 0);
  maskedChecker.buildOverviews(4, 2);
  RandomRays random(5, 300.0, 700.0, 60.0);
  const int rays = 20000;
  int agree = 0;
  int throughTheHole = 0;
  for (int i = 0; i < rays; ++i) {
    const RandomRays::Ray ray = random.next(full);
    const Eigen::Vector3d a = onDsm(full, ray.high.x(), ray.high.y(), ray.highZ);
    const Eigen::Vector3d b = onDsm(full, ray.low.x(), ray.low.y(), ray.lowZ);
    const OcclusionResult ours = maskedChecker.checkRay(a, b);
    agree += ours == bruteForce(masked, ray.high, ray.highZ, ray.low, ray.lowZ);
    throughTheHole +=
        ours == OcclusionResult::VISIBLE && fullChecker.checkRay(a, b) == OcclusionResult::OCCLUDED;
  }
  EXPECT_GE(agree, rays * 999 / 1000) << rays - agree << " rays disagree";
  EXPECT_GT(throughTheHole, rays / 20);
}

// gdal_viewshed is the reference for what an observer 150 m up sees of the ground. It reads the
// heights as samples joined by sloping lines of sight, where our cells are flat-topped boxes,
// so that it sees a little more behind edges: about 95 % of the cells agree, wherever the
// observer stands.
TEST(SingleTileOcclusion, visibilityOfTheRealDsmAgreesWithGdalViewshed) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const Dsm& dsm = realDsm();
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string copy = folder.file("dsm.tif");
  std::filesystem::copy_file(std::string(QUARN_SHARED_DATA_DIR) +
                                 "/geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif",
                             copy);
  const Eigen::Vector2d observerPixel(300.5, 620.5);
  const Eigen::Vector3d observer =
      onDsm(dsm, observerPixel.x(), observerPixel.y(),
            dsm.heights(long(observerPixel.y()), long(observerPixel.x())) + 150.0);
  const std::string out = folder.file("viewshed.tif");
  ASSERT_TRUE(
      quarn::testing::runProgram({"gdal_viewshed", "-q", "-ox", std::to_string(observer.x()), "-oy",
                                  std::to_string(observer.y()), "-oz", "150", "-tz", "0", "-cc",
                                  "0", "-vv", "255", "-iv", "0", copy, out})
          .succeeded());
  const quarn::imageio::testing::GdalDatasetPtr viewshed =
      quarn::imageio::testing::openDataset(out);
  ASSERT_TRUE(viewshed);
  std::vector<unsigned char> visible(1000 * 1000);
  ASSERT_EQ(viewshed->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, 1000, 1000, visible.data(), 1000,
                                                 1000, GDT_Byte, 0, 0),
            CE_None);

  SingleTileOcclusionChecker checker(4, dsm.heights, dsm.pxToUnits, 0, 0);
  checker.buildOverviews(4, 2);
  int agree = 0;
  int cells = 0;
  int hidden = 0;
  for (long r = 1; r < 1000; r += 3) {
    for (long c = 1; c < 1000; c += 3) {
      const Eigen::Vector3d ground = onDsm(dsm, c + 0.5, r + 0.5, dsm.heights(r, c));
      const bool ours = checker.checkRay(observer, ground) == OcclusionResult::VISIBLE;
      const bool gdal = visible[std::size_t(r) * 1000 + std::size_t(c)] == 255;
      agree += ours == gdal;
      hidden += !gdal;
      ++cells;
    }
  }
  RecordProperty("agreeing per mille", agree * 1000 / cells);
  EXPECT_GE(agree, cells * 95 / 100);
  EXPECT_GT(hidden, cells / 20);  // the relief hides a fair share of the ground
}

// ---------------------------------------------------------------------------------------------
// Tile cache

// Loads tiles of a height raster cut into tiles of `tileSize`, counting the calls.
struct TiledRaster {
  const ElevationTile* heights = nullptr;
  long tileSize = 256;
  std::atomic<int> calls{0};
  std::mutex mutex;
  std::vector<PixelCoord> asked;

  MultiTileOcclusionChecker::TileLoader loader() {
    return [this](long column, long row, ElevationTile& tile) {
      ++calls;
      {
        const std::lock_guard<std::mutex> lock(mutex);
        asked.emplace_back(column, row);
      }
      if (column < 0 || row < 0) throw std::logic_error("negative tile asked for");
      const long top = row * tileSize;
      const long left = column * tileSize;
      if (top >= heights->rows() || left >= heights->cols()) return false;
      const long rows = std::min(tileSize, long(heights->rows()) - top);
      const long cols = std::min(tileSize, long(heights->cols()) - left);
      tile = heights->block(top, left, rows, cols);
      return true;
    };
  }
};

std::vector<long> allTiles(long perRow, long perColumn) {
  std::vector<long> ids;
  for (long id = 0; id < perRow * perColumn; ++id) ids.push_back(id);
  return ids;
}

TEST(MultiTileOcclusion, cachedTilesAnswerAsOneCheckerOverTheWholeDsm) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const Dsm& dsm = realDsm();
  SingleTileOcclusionChecker whole(4, dsm.heights, dsm.pxToUnits, 0, 0);
  whole.buildOverviews(4, 2);
  TiledRaster raster;
  raster.heights = &dsm.heights;
  const auto loader = raster.loader();
  MultiTileOcclusionChecker cache(dsm.pxToUnits, 256, 1000, loader);
  cache.loadTiles(allTiles(4, 4), 4);
  EXPECT_EQ(raster.calls, 16);

  std::mt19937 random(9);
  std::uniform_real_distribution<double> position(0.0, 1000.0);
  std::uniform_real_distribution<double> offset(-300.0, 300.0);
  std::uniform_real_distribution<double> rise(1.0, 120.0);
  const int rays = 20000;
  int agree = 0;
  int crossing = 0;
  for (int i = 0; i < rays; ++i) {
    const Eigen::Vector2d low(position(random), position(random));
    const Eigen::Vector2d high =
        (low + Eigen::Vector2d(offset(random), offset(random))).cwiseMax(0.0).cwiseMin(999.9);
    const double lowZ = dsm.heights(long(low.y()), long(low.x()));
    const Eigen::Vector3d camera = onDsm(dsm, high.x(), high.y(), lowZ + rise(random));
    const Eigen::Vector3d ground = onDsm(dsm, low.x(), low.y(), lowZ);
    agree += cache.checkRay(camera, ground) == whole.checkRay(camera, ground);
    crossing += cache.tileIdsForRay(camera, ground).size() > 1;
  }
  RecordProperty("disagreeing", rays - agree);
  EXPECT_GE(agree, rays * 999 / 1000) << rays - agree << " rays disagree";
  EXPECT_GT(crossing, rays / 2);
  EXPECT_EQ(cache.tooLongRayCount(), 0u);
}

// A pixel on the last column of a tile is an occluder for a ray whose pieces meet there.
TEST(MultiTileOcclusion, anOccluderOnATileBorderBlocks) {
  ElevationTile heights = ElevationTile::Zero(16, 32);
  heights(8, 15) = 50.0f;  // the last column of tile 0 with tiles of 16
  TiledRaster raster;
  raster.heights = &heights;
  raster.tileSize = 16;
  const auto loader = raster.loader();
  MultiTileOcclusionChecker cache(unitPixels(), 16, 32, loader);
  cache.loadTiles({0, 1}, 1);
  EXPECT_EQ(cache.checkRay(at(2.5, 8.5, 60.0), at(25.5, 8.5, 0.0)), OcclusionResult::OCCLUDED);
  EXPECT_EQ(cache.checkRay(at(25.5, 8.5, 0.0), at(2.5, 8.5, 60.0)), OcclusionResult::OCCLUDED);
  EXPECT_EQ(cache.checkRay(at(2.5, 8.5, 60.0), at(25.5, 3.5, 0.0)), OcclusionResult::VISIBLE);
}

TEST(MultiTileOcclusion, theCacheKeepsTheMostRecentlyUsedTiles) {
  const ElevationTile heights = ElevationTile::Zero(2000, 1000);
  TiledRaster raster;
  raster.heights = &heights;
  const auto loader = raster.loader();
  MultiTileOcclusionChecker cache(unitPixels(), 256, 1000, loader);
  const auto cached = [&cache](long id) {
    return cache.getCheckerInCache(PixelCoord(id % 4, id / 4)) != nullptr;
  };
  const quarn::testing::LogCapture log(LogLevel::DEBUG);
  std::vector<long> first;
  for (long id = 0; id < 12; ++id) first.push_back(id);
  cache.loadTiles(first, 3);
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Increasing occlusion cache size to 12"), 1u);
  EXPECT_EQ(raster.calls, 12);
  for (const long id : first) EXPECT_TRUE(cached(id)) << id;
  // Tile (1, 2) is tile 9 with 4 tiles a row.
  EXPECT_NE(cache.getCheckerInCache(PixelCoord(1, 2)), nullptr);
  EXPECT_EQ(raster.asked.size(), 12u);

  cache.loadTiles({0, 1, 2}, 2);  // all cached: nothing loads, they become the most recent
  EXPECT_EQ(raster.calls, 12);
  cache.loadTiles({20, 21, 22}, 2);
  EXPECT_EQ(raster.calls, 15);
  for (const long id : {0L, 1L, 2L, 20L, 21L, 22L}) EXPECT_TRUE(cached(id)) << id;
  int evicted = 0;
  for (long id = 3; id < 12; ++id) evicted += !cached(id);
  EXPECT_EQ(evicted, 3);
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Increasing occlusion cache size"), 1u);

  // A tile missing from the cache is reported once, however often it is looked up.
  cache.getCheckerInCache(PixelCoord(3, 7));
  cache.getCheckerInCache(PixelCoord(3, 7));
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Dsm tile not in cache 31 / "), 1u);
}

// A tile that cannot be loaded fails the load on any number of workers, not the process.
TEST(MultiTileOcclusion, aLoaderErrorReachesTheCaller) {
  const ElevationTile heights = ElevationTile::Zero(64, 64);
  TiledRaster raster;
  raster.heights = &heights;
  raster.tileSize = 32;
  const auto loader = raster.loader();
  const MultiTileOcclusionChecker::TileLoader failing = [&loader](long column, long row,
                                                                  ElevationTile& tile) {
    if (column == 1 && row == 1) throw std::runtime_error("tile 3 is unreadable");
    return loader(column, row, tile);
  };
  for (const unsigned long threads : {1ul, 2ul, 4ul}) {
    SCOPED_TRACE(threads);
    MultiTileOcclusionChecker cache(unitPixels(), 32, 64, failing);
    EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] {
                cache.loadTiles({0, 1, 2, 3}, threads);
              }),
              "tile 3 is unreadable");
    EXPECT_EQ(cache.getCheckerInCache(PixelCoord(1, 1)), nullptr);
  }
}

TEST(MultiTileOcclusion, aDisabledCheckerLoadsNothingAndBlocksNothing) {
  const ElevationTile heights = ElevationTile::Constant(64, 64, 100.0f);
  TiledRaster raster;
  raster.heights = &heights;
  raster.tileSize = 32;
  const auto loader = raster.loader();
  MultiTileOcclusionChecker cache(unitPixels(), 32, 64, loader);
  cache.loadTiles({0, 1, 2, 3}, 2);
  const Eigen::Vector3d camera = at(5.5, 5.5, 120.0);
  const Eigen::Vector3d ground = at(50.5, 40.5, 0.0);
  EXPECT_EQ(cache.checkRay(camera, ground), OcclusionResult::OCCLUDED);
  EXPECT_EQ(cache.tileIdsForRay(camera, ground), std::vector<long>({0, 1, 3}));
  cache.setEnabled(false);
  EXPECT_FALSE(cache.enabled());
  EXPECT_EQ(cache.getCheckerInCache(PixelCoord(0, 0)), nullptr);
  EXPECT_EQ(cache.checkRay(camera, ground), OcclusionResult::VISIBLE);
  EXPECT_TRUE(cache.tileIdsForRay(camera, ground).empty());
  cache.loadTiles({0}, 1);
  EXPECT_EQ(raster.calls, 4);
}

TEST(MultiTileOcclusion, raysOverUncachedTilesAndTooManyTiles) {
  // High ground under the first two tiles of 16, flat ground with one bump after them.
  ElevationTile heights = ElevationTile::Constant(64, 400, 100.0f);
  heights.rightCols(368).setZero();
  heights(8, 40) = 50.0f;
  TiledRaster raster;
  raster.heights = &heights;
  raster.tileSize = 16;
  const auto loader = raster.loader();
  MultiTileOcclusionChecker cache(unitPixels(), 16, 400, loader);
  const quarn::testing::LogCapture log(LogLevel::WARNING);
  // Only the last tile is cached: the high ground under the first tiles does not block.
  cache.loadTiles({2}, 1);
  EXPECT_EQ(cache.checkRay(at(1.5, 1.5, 99.0), at(40.5, 1.5, 0.0)), OcclusionResult::VISIBLE);
  EXPECT_EQ(log.count(LogLevel::WARNING), 0u);
  // The last tile is not cached: visible, with a warning.
  EXPECT_EQ(cache.checkRay(at(40.5, 1.5, 99.0), at(1.5, 1.5, 0.0)), OcclusionResult::VISIBLE);
  EXPECT_EQ(log.count(LogLevel::WARNING, "Current dsm tile not in cache"), 1u);
  // Rays within one tile.
  EXPECT_EQ(cache.checkRay(at(33.5, 13.5, 20.0), at(45.5, 14.5, 0.0)), OcclusionResult::VISIBLE);
  EXPECT_EQ(cache.checkRay(at(33.5, 8.5, 30.0), at(45.5, 8.5, 0.0)), OcclusionResult::OCCLUDED);
  // Eleven tiles along a row: occluded once ten pieces have passed, and counted.
  EXPECT_EQ(cache.checkRay(at(1.5, 5.5, 1000.0), at(180.5, 5.5, 999.0)), OcclusionResult::OCCLUDED);
  EXPECT_EQ(cache.tooLongRayCount(), 1u);
  EXPECT_EQ(cache.tileIdsForRay(at(1.5, 5.5, 1000.0), at(180.5, 5.5, 999.0)).size(), 10u);
  // Ten tiles are not too many.
  EXPECT_EQ(cache.checkRay(at(1.5, 5.5, 1000.0), at(155.5, 5.5, 999.0)), OcclusionResult::VISIBLE);
  EXPECT_EQ(cache.tooLongRayCount(), 1u);
}

// A point beyond the left border of row 1 is not the last tile of row 0, and no negative tile
// reaches the loader.
TEST(MultiTileOcclusion, pointsOutsideTheMosaicAreOutside) {
  const ElevationTile heights = ElevationTile::Zero(64, 64);
  TiledRaster raster;
  raster.heights = &heights;
  raster.tileSize = 32;
  const auto loader = raster.loader();
  MultiTileOcclusionChecker cache(unitPixels(), 32, 64, loader);
  const std::vector<long> ids = cache.tileIdsForRay(at(-40.0, 40.0, 50.0), at(10.0, 40.0, 0.0));
  EXPECT_EQ(ids, std::vector<long>({2}));
  EXPECT_TRUE(cache.tileIdsForRay(at(-20.0, -40.0, 50.0), at(-10.0, -50.0, 0.0)).empty());
  cache.loadTiles({-1, -5, 2}, 2);
  EXPECT_EQ(raster.calls, 1);
  EXPECT_EQ(cache.checkRay(at(-40.0, 40.0, 50.0), at(10.5, 40.5, 0.0)), OcclusionResult::VISIBLE);
  EXPECT_TRUE(cache.getOcclusionPyramid(-3).levels.empty());
  EXPECT_EQ(raster.calls, 1);
}

TEST(MultiTileOcclusion, pyramidsAndHeightsOfTiles) {
  ElevationTile heights = ElevationTile::Constant(600, 600, 4.0f);
  heights(10, 10) = kNan;
  heights(520, 3) = 9.0f;
  TiledRaster raster;
  raster.heights = &heights;
  raster.tileSize = 512;
  const auto loader = raster.loader();
  Eigen::Matrix3d matrix;
  matrix << 0.5, 0.0, 1000.0, 0.0, -0.5, 2000.0, 0.0, 0.0, 1.0;
  MultiTileOcclusionChecker cache(matrix, 512, 600, loader);

  const quarn::stitching::OcclusionPyramidData pyramid = cache.getOcclusionPyramid(0);
  ASSERT_EQ(pyramid.levels.size(), 5u);
  ASSERT_EQ(pyramid.pxToUnits.size(), 5u);
  const long sides[] = {512, 128, 32, 8, 2};
  for (std::size_t level = 0; level < 5; ++level) {
    EXPECT_EQ(pyramid.levels[level].rows(), sides[level]) << level;
    EXPECT_EQ(pyramid.levels[level].layers.size(), 1u);
    EXPECT_EQ(pyramid.levels[level].layers[0].band.type, quarn::image::BandType::UNKNOWN);
  }
  EXPECT_TRUE(std::isnan(pyramid.levels[0].layers[0].data(10, 10)));
  EXPECT_EQ(pyramid.levels[1].layers[0].data(2, 2), 4.0f);
  EXPECT_EQ(pyramid.pxToUnits[2](0, 0), 8.0);
  EXPECT_EQ(cache.getCheckerInCache(PixelCoord(0, 0)), nullptr);  // not kept

  ElevationTile out = ElevationTile::Constant(1, 1, 7.0f);
  EXPECT_FALSE(cache.copyTileToArray(0, 1, out));
  EXPECT_EQ(out.size(), 1);
  cache.loadTiles({0, 2}, 2);
  ASSERT_TRUE(cache.copyTileToArray(0, 0, out));
  EXPECT_EQ(out.rows(), 512);
  EXPECT_TRUE(std::isnan(out(10, 10)));
  EXPECT_EQ(out(11, 10), 4.0f);
  ASSERT_TRUE(cache.copyTileToArray(0, 1, out));
  EXPECT_EQ(out.rows(), 88);
  EXPECT_EQ(out(8, 3), 9.0f);
}

}  // namespace
