/*
 * Checks how zones become a georeferenced RGBA raster: the geometry picks zoom and pixel size, the
 * zones are converted to pixel polygons, and tiles are painted and written to a GeoTIFF. Most
 * tests call renderToFile on a worker thread while the main thread keeps its event loop running,
 * because a low-disk question is answered there. Others call the steps directly, in the order
 * calculateGeometry, convertPolygons, renderToGeoTiffFile or renderTile. Failed and cancelled runs
 * must leave an older raster untouched and no partial file beside it.
 */
#include "domain/zonation/services/ZonationRenderer.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTransform>

#include <atomic>
#include <cmath>
#include <cstring>
#include <iostream>
#include <mutex>
#include <thread>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/services/indexgenerator/testing/IndexLayersTest.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/zonation/testing/ZoneGeometries.h"

namespace {

using quarn::coordinates::LatLng;
using quarn::log::LogLevel;
using ResultCode = ZonationRenderer::ResultCode;
using ZonationRendererHelpers::CalculateGeometryResult;
using namespace zonationTesting;

std::vector<ZoneData> zonesOf(const ZoneData::LatLngGroup& group) {
  return ZoneData::zoneDataFromGeometry(group);
}

// The zone ring of the box from (47.0, 8.0) to (47.0027, 8.004) with the
// vertices `step` degrees apart along its edges, and one 2 m segment when
// `shortEdge`.
ZoneData boxZone(double step, bool shortEdge) {
  ZoneData::LatLngGeometry geometry;
  geometry.type = quarn::geometry::GeometryType::Polygon;
  auto& ring = geometry.polygons.emplace_back().outer;
  // Adds the start of an edge and the points between, but not its end, which the next edge adds as
  // its own start. With a step of 1.0 the 0.0027 degree side gives ceil(0.0027) = 1, the corner
  // alone; with 1.5e-6 it gives about 1800 points.
  const auto edge = [&](LatLng from, LatLng to) {
    const int n = std::max(
        1,
        int(std::ceil(std::max(std::abs(to.lat - from.lat), std::abs(to.lng - from.lng)) / step)));
    for (int i = 0; i < n; ++i) {
      ring.push_back(
          {from.lat + (to.lat - from.lat) * i / n, from.lng + (to.lng - from.lng) * i / n});
    }
  };
  edge({47.0, 8.0}, {47.0027, 8.0});
  edge({47.0027, 8.0}, {47.0027, 8.004});
  edge({47.0027, 8.004}, {47.0, 8.004});
  edge({47.0, 8.004}, {47.0, 8.0});
  // One degree of latitude is taken as 111195.08 m, so 2 m are about 0.000018 degrees. The point
  // belongs at index 1 because the first edge runs north from the first corner; this fits a coarse
  // step, where the next point lies farther away than 2 m.
  if (shortEdge) ring.insert(ring.begin() + 1, LatLng{47.0 + 2.0 / 111195.08, 8.0});
  // Closes the ring, and comes after the insertion so that the last point still equals the first.
  ring.push_back(ring.front());
  return ZoneData(geometry);
}

class ZonationRendererTest : public indexTesting::IndexLayersTest {
 protected:
  void SetUp() override {
    IndexLayersTest::SetUp();
    GDALAllRegister();
  }
  void TearDown() override {
    // The free-space source is global to the process, so a fake one left in place would reach the
    // tests that follow.
    lowDiskSpaceChecker::setFreeSpaceSource({});
    IndexLayersTest::TearDown();
  }

  // renderToFile on a thread of its own, asking on the test's service, the
  // main thread's event loop running meanwhile so that notices can be
  // answered. A plain thread and its join hand the renderer back visibly to
  // the thread sanitizer, which Qt's future does not.
  ResultCode renderOnWorker(ZonationRenderer& renderer,
                            ZonationRenderer::ProgressCallback callback = {}) {
    // Asks on the fixture's own service; the longer overload also takes a null service.
    return renderOnWorker(renderer, std::move(callback), &m_notices);
  }
  ResultCode renderOnWorker(ZonationRenderer& renderer, ZonationRenderer::ProgressCallback callback,
                            NotificationService* notices) {
    std::atomic<bool> done{false};
    // Starts as a failure, so a result that was never set cannot pass for success.
    ResultCode code = ResultCode::FAILED_TO_CALCULATE_HOMOGRAPHY;
    std::thread worker([&] {
      code = renderer.renderToFile(callback, notices);
      done = true;
    });
    QElapsedTimer timer;
    timer.start();
    // Events are handled in slices of at most 10 ms, so the end of the worker is noticed soon.
    // After 60 seconds the run counts as hanging.
    while (!done && timer.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (!done) {
      ADD_FAILURE() << "rendering hangs";
      // A hanging worker still refers to the locals of this function and cannot be joined, so
      // returning is not possible and the process ends here.
      std::abort();
    }
    // The join puts the worker's write of the result before the read below, which is why the code
    // itself need not be atomic.
    worker.join();
    return code;
  }

  QString rendering() const { return data() + "zon_test.zip.tif"; }

  NotificationService m_notices;
};

TEST_F(ZonationRendererTest, geometryFollowsDetailSizeAndTheCap) {
  struct Case {
    const char* name;
    ZoneData zone;
    double zoomLevel;
    QSize size;
  };
  // Sizes are rounded up from the span in world pixels. At zoom 18 the world is 2^26 pixels wide,
  // so 0.004 degrees of longitude make 745.7, hence 746. At zoom 17.5 the same span makes 527.3,
  // hence 528. The height is stretched by the Mercator projection, at this latitude by about 1.47.
  const Case cases[] = {
      {"2 m detail", boxZone(1.0, true), 18.0, QSize(746, 739)},
      {"no detail bound", boxZone(1.5e-6, false), 17.5, QSize(528, 522)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ZonationRenderer renderer({c.zone}, QUuid::createUuid(), data(), "zon_x.zip.tif", nullptr);
    const CalculateGeometryResult geometry = renderer.calculateGeometry();
    ASSERT_EQ(geometry.resultCode, ResultCode::SUCCESS);
    EXPECT_EQ(geometry.zoomLevel, c.zoomLevel);
    EXPECT_EQ(geometry.size, c.size);
    EXPECT_DOUBLE_EQ(geometry.megapixels, c.size.width() * c.size.height() / 1e6);
    EXPECT_NEAR(geometry.topLeft.lat, 47.0027, 1e-12);
    EXPECT_NEAR(geometry.bottomRight.lng, 8.004, 1e-12);
    // The centre of the box: halfway between 47.0 and 47.0027.
    EXPECT_NEAR(geometry.coordinate.latitude(), 47.00135, 1e-9);
    // The factor is the width of the whole world in pixels, with 2^8 pixels for a tile at zoom 0.
    // Zoom 18 gives 2^26 = 67108864.
    EXPECT_DOUBLE_EQ(geometry.squareUnitToPixelFactor, std::pow(2.0, c.zoomLevel + 8));
  }
}

TEST_F(ZonationRendererTest, aTinyZoneEndsAtTheDeepestZoomAndAHugeOneAtTheCap) {
  ZoneData::LatLngGroup tiny;
  // A square of one metre would allow ever finer zooms, so the limit of 19 decides.
  tiny.geometries.push_back(zone(rectangle(0, 0, 1, 1), 1));
  const auto small = ZonationRenderer(zonesOf(tiny), {}, data(), "t", nullptr).calculateGeometry();
  EXPECT_EQ(small.zoomLevel, 19.0);
  EXPECT_LT(small.megapixels, 0.2);

  ZoneData::LatLngGeometry huge;
  huge.type = quarn::geometry::GeometryType::Polygon;
  // The first edge of 0.00002 degrees, about 2 m, asks for fine detail while the box spans 40 by
  // 60 degrees. Both cannot be had, and the cap on megapixels wins.
  huge.polygons.push_back({{{0, 0}, {0.00002, 0}, {40, 0}, {40, 60}, {0, 60}, {0, 0}}, {}});
  const auto capped = ZonationRenderer({ZoneData(huge)}, {}, data(), "h", nullptr).calculateGeometry();
  ASSERT_EQ(capped.resultCode, ResultCode::SUCCESS);
  EXPECT_LE(capped.megapixels, 5000.0);
  EXPECT_GT(capped.megapixels, 2500.0);  // the next half step doubles it beyond the cap
  EXPECT_GT(capped.gsd.x(), 0.5);        // coarser than the detail asks for
  // Multiplied as doubles because up to 5000 megapixels, or 5e9 pixels, do not fit a 32-bit int.
  EXPECT_DOUBLE_EQ(capped.megapixels,
                   double(capped.size.width()) * double(capped.size.height()) / 1e6);
}

TEST_F(ZonationRendererTest, onlyOuterRingsSpanTheBoxAndNoPolygonIsAFailure) {
  ZoneData::LatLngGroup group;
  // The hole reaches up to 300 m, far beyond the outer ring. If inner rings counted, the top of
  // the box would lie at 300 m instead of the 100 m expected below.
  group.geometries.push_back(zone(rectangle(0, 0, 100, 100), 1, {rectangle(-50, -50, 300, 300)}));
  const auto geometry = ZonationRenderer(zonesOf(group), {}, data(), "b", nullptr).calculateGeometry();
  EXPECT_NEAR(geometry.topLeft.lat, ringFromMetres({{0, 100}})[0].lat, 1e-9);

  // A point has no polygon and so no ring to span a box. The failure is marked by a size and a
  // megapixel count of -1.
  ZoneData::LatLngGeometry point;
  point.type = quarn::geometry::GeometryType::Point;
  ZonationRenderer empty({ZoneData(point)}, {}, data(), "e", nullptr);
  quarn::testing::LogCapture log;
  const auto failed = empty.calculateGeometry();
  EXPECT_EQ(failed.resultCode, ResultCode::FAILED_TO_CALCULATE_HOMOGRAPHY);
  EXPECT_EQ(failed.size, QSize(-1, -1));
  EXPECT_EQ(failed.megapixels, -1.0);
  EXPECT_FALSE(empty.imageRenderData().valid);
  // Asked a second time on purpose: the log must hold the error once for both calls.
  EXPECT_FALSE(empty.imageRenderData().valid);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Calculating geometry for creating ImageRenderData failed"),
            1u);
  // The geometry failure comes back from the full rendering as well, before an output file exists.
  EXPECT_EQ(renderOnWorker(empty), ResultCode::FAILED_TO_CALCULATE_HOMOGRAPHY);
  EXPECT_FALSE(QFileInfo::exists(data() + "e"));
}

// The written GeoTIFF as GDAL sees it, against the geometry it was made for.
TEST_F(ZonationRendererTest, rasterIsAWebMercatorColourGeoTiffOfTheZones) {
  ZonationRenderer renderer(zonesOf(ringAndIsland()), QUuid::createUuid(), data(), "zon_test.zip.tif",
                            nullptr);
  // The callback runs off the main thread, so the list is filled under a lock. It is read without
  // one after the worker has been joined.
  std::vector<float> reported;
  std::mutex mutex;
  ASSERT_EQ(renderOnWorker(renderer,
                           [&](float p) {
                             std::lock_guard<std::mutex> lock(mutex);
                             reported.push_back(p);
                             return true;
                           }),
            ResultCode::SUCCESS);
  // Three fixed reports open the run, at 0, 0.01 and 0.05, the last is 1, and at least one more
  // has to be among them.
  ASSERT_GE(reported.size(), 5u);
  EXPECT_EQ(reported[0], 0.0f);
  EXPECT_EQ(reported[1], 0.01f);
  EXPECT_EQ(reported[2], 0.05f);
  EXPECT_EQ(reported.back(), 1.0f);
  EXPECT_FALSE(QFileInfo::exists(rendering() + ".partial"));

  const CalculateGeometryResult geometry = renderer.calculateGeometry();
  EXPECT_TRUE(renderer.imageRenderData().valid);
  EXPECT_EQ(renderer.imageRenderData().zoomLevel, geometry.zoomLevel);

  GDALAllRegister();
  GDALDatasetUniquePtr dataset(
      GDALDataset::Open(rendering().toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  ASSERT_TRUE(dataset);
  ASSERT_EQ(dataset->GetRasterCount(), 4);
  EXPECT_EQ(dataset->GetRasterXSize(), geometry.size.width());
  EXPECT_EQ(dataset->GetRasterYSize(), geometry.size.height());
  EXPECT_EQ(dataset->GetRasterBand(1)->GetRasterDataType(), GDT_Byte);
  EXPECT_EQ(dataset->GetRasterBand(4)->GetColorInterpretation(), GCI_AlphaBand);
  const OGRSpatialReference* srs = dataset->GetSpatialRef();
  ASSERT_NE(srs, nullptr);
  // 3857 is the EPSG code of Web Mercator, whose coordinates are metres.
  EXPECT_STREQ(srs->GetAuthorityCode(nullptr), "3857");
  double transform[6];
  ASSERT_EQ(dataset->GetGeoTransform(transform), CE_None);
  const quarn::coordinates::ProjectedCoordinates mercator("EPSG:3857");
  const Eigen::Vector2d tl = mercator.latLngToMeters(geometry.topLeft);
  const Eigen::Vector2d br = mercator.latLngToMeters(geometry.bottomRight);
  // Elements 0 and 3 of a GDAL transform are the top-left corner, 1 and 5 the pixel width and
  // height, 2 and 4 the rotation. The height is negative because rows run south while northing
  // grows north.
  EXPECT_NEAR(transform[0], tl.x(), 1e-6);
  EXPECT_NEAR(transform[3], tl.y(), 1e-6);
  EXPECT_NEAR(transform[1], (br.x() - tl.x()) / geometry.size.width(), 1e-9);
  EXPECT_NEAR(transform[5], -(tl.y() - br.y()) / geometry.size.height(), 1e-9);
  EXPECT_EQ(transform[2], 0.0);
  EXPECT_EQ(transform[4], 0.0);

  // Pixels of points given in metres: the ring, the island in its hole, and
  // outside every zone.
  const auto pixelOf = [&](double east, double north) {
    const LatLng position = ringFromMetres({{east, north}})[0];
    const auto pixel = helpers::coordinates::convertLatLngToPixel(
        geometry.squareTopLeft, geometry.squareUnitToPixelFactor, position);
    std::array<unsigned char, 4> rgba{};
    for (int band = 0; band < 4; ++band) {
      // GDAL counts bands from 1, the array from 0.
      EXPECT_EQ(
          dataset->GetRasterBand(band + 1)->RasterIO(GF_Read, int(pixel.x()), int(pixel.y()), 1, 1,
                                                     &rgba[band], 1, 1, GDT_Byte, 0, 0, nullptr),
          CE_None);
    }
    return rgba;
  };
  // The ring is #ff0000 and the island #ff6600, that is 255, 102, 0. Finding the island's colour
  // at (100, 100) also shows that the ring does not cover it.
  EXPECT_EQ(pixelOf(25, 25), (std::array<unsigned char, 4>{255, 0, 0, 255}));
  EXPECT_EQ(pixelOf(100, 100), (std::array<unsigned char, 4>{255, 102, 0, 255}));
  ZoneData::LatLngGroup wide = ringAndIsland();
  // A tiny zone far to the north-east stretches the box and opens a gap that belongs to no zone.
  wide.geometries.push_back(zone(rectangle(400, 400, 401, 401), 1.0));
  ZonationRenderer spread(zonesOf(wide), {}, data(), "zon_wide.zip.tif", nullptr);
  ASSERT_EQ(renderOnWorker(spread), ResultCode::SUCCESS);
  GDALDatasetUniquePtr wideSet(GDALDataset::Open((data() + "zon_wide.zip.tif").toUtf8().constData(),
                                                 GDAL_OF_RASTER | GDAL_OF_READONLY));
  ASSERT_TRUE(wideSet);
  // Starts at 1, so a read that left it untouched could not pass for transparent.
  unsigned char alpha = 1;
  ASSERT_EQ(wideSet->GetRasterBand(4)->RasterIO(GF_Read, wideSet->GetRasterXSize() / 2 + 40,
                                                wideSet->GetRasterYSize() / 2 - 40, 1, 1, &alpha, 1,
                                                1, GDT_Byte, 0, 0, nullptr),
            CE_None);
  EXPECT_EQ(alpha, 0);  // between the zones
}

TEST_F(ZonationRendererTest, tilesOf1024PixelsReportTheirProgress) {
  struct Case {
    QSize size;
    std::vector<float> expected;
  };
  // Progress after tile k of n is 0.05 + 0.95 * k / n. A width of 1500 needs two tiles, so the
  // first ends at 0.05 + 0.475 = 0.525 and the second at 1. Exactly 1024 by 1024 is one tile,
  // while a width of 1025 adds a second tile one pixel wide that counts as much as the first.
  const Case cases[] = {{QSize(1500, 700), {0.525f, 1.0f}},
                        {QSize(1024, 1024), {1.0f}},
                        {QSize(1025, 1), {0.525f, 1.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.width());
    ZonationRenderer renderer(zonesOf(ringAndIsland()), {}, data(), "zon_tiles.zip.tif", nullptr);
    CalculateGeometryResult geometry = renderer.calculateGeometry();
    // The size is replaced after the geometry has been calculated. It sets the number of tiles and
    // the raster's dimensions, whatever the zones cover.
    geometry.size = c.size;
    auto polygons = renderer.convertPolygons(geometry).polygons;
    std::vector<float> seen;
    renderer.setProgressCallback([&seen](float p) {
      seen.push_back(p);
      return true;
    });
    // Called directly, this step runs on the main thread and gives the tile reports alone, without
    // the three opening ones.
    ASSERT_EQ(renderer.renderToGeoTiffFile(geometry, polygons), ResultCode::SUCCESS);
    EXPECT_EQ(seen, c.expected);
    GDALDatasetUniquePtr dataset(GDALDataset::Open(
        (data() + "zon_tiles.zip.tif").toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    ASSERT_TRUE(dataset);
    EXPECT_EQ(dataset->GetRasterXSize(), c.size.width());
    EXPECT_EQ(dataset->GetRasterYSize(), c.size.height());
  }
}

// The file holds what the tiles paint, pixel for pixel and band for band, across tiles and
// blocks cut by the raster's edges, however its tiles reach it; only the top-left corner may
// carry the writer's mark.
TEST_F(ZonationRendererTest, theRasterHoldsThePaintedTilesPixelForPixel) {
  ZonationRenderer renderer(zonesOf(ringAndIsland()), {}, data(), "zon_pixels.zip.tif", nullptr);
  CalculateGeometryResult geometry = renderer.calculateGeometry();
  const QSize original = geometry.size;
  // Gives three columns and two rows of tiles, the last column 252 pixels wide (2300 - 2048) and
  // the last row 276 high (1300 - 1024).
  geometry.size = QSize(2300, 1300);
  auto polygons = renderer.convertPolygons(geometry).polygons;
  // Stretched over the whole raster, so that every tile has edges of zones in it.
  const QTransform stretch =
      QTransform::fromScale(double(geometry.size.width()) / original.width(),
                            double(geometry.size.height()) / original.height());
  for (auto& polygon : polygons) {
    polygon.polygon = stretch.map(polygon.polygon);
    // The rectangle is cleared so that painting derives it from the stretched polygon; one kept
    // from the old shape would not fit.
    polygon.boundingRect = QRect();
  }
  ASSERT_EQ(renderer.renderToGeoTiffFile(geometry, polygons), ResultCode::SUCCESS);
  GDALDatasetUniquePtr dataset(GDALDataset::Open(
      (data() + "zon_pixels.zip.tif").toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  ASSERT_TRUE(dataset);
  int transparent = 0;
  int coloured = 0;
  for (int top = 0; top < geometry.size.height(); top += ZonationRenderer::kTileSize) {
    for (int left = 0; left < geometry.size.width(); left += ZonationRenderer::kTileSize) {
      const QSize size(std::min(ZonationRenderer::kTileSize, geometry.size.width() - left),
                       std::min(ZonationRenderer::kTileSize, geometry.size.height() - top));
      // Paints the tile again, independently of the file, to have something to compare the stored
      // pixels with.
      const QImage painted = renderer.renderTile(geometry, polygons, QPoint(left, top), size);
      std::vector<unsigned char> stored(std::size_t(size.width()) * size.height() * 4);
      // Pixel spacing 4, line spacing four times the width and band spacing 1 make GDAL interleave
      // the bands as RGBA, the byte layout of the painted image. A null band list means the first
      // four bands.
      ASSERT_EQ(dataset->RasterIO(GF_Read, left, top, size.width(), size.height(), stored.data(),
                                  size.width(), size.height(), GDT_Byte, 4, nullptr, 4,
                                  size.width() * 4, 1, nullptr),
                CE_None);
      int differing = 0;
      for (int y = 0; y < size.height(); ++y) {
        const uchar* line = painted.constScanLine(y);
        for (int x = 0; x < size.width(); ++x) {
          if (left == 0 && top == 0 && y < 80 && x < 70) continue;  // the corner mark
          const unsigned char* pixel = stored.data() + (std::size_t(y) * size.width() + x) * 4;
          // Compares all four bytes, so the colour stored under a transparent pixel has to match
          // too.
          differing += std::memcmp(pixel, line + x * 4, 4) != 0;
          ++(line[x * 4 + 3] == 0 ? transparent : coloured);
        }
      }
      EXPECT_EQ(differing, 0) << left << "," << top;
    }
  }
  // Of 2300 * 1300 = 2990000 pixels, over a million must be coloured and over a thousand
  // transparent; otherwise two blank images would pass as equal.
  EXPECT_GT(coloured, 1000000);
  EXPECT_GT(transparent, 1000);
}

TEST_F(ZonationRendererTest, polygonsPaintLargestFirstAndSkipDegenerateOnes) {
  ZonationRenderer renderer(zonesOf(ringAndIsland()), {}, data(), "p", nullptr);
  const CalculateGeometryResult geometry = renderer.calculateGeometry();
  auto polygons = renderer.convertPolygons(geometry).polygons;
  ASSERT_EQ(polygons.size(), 2u);
  // Larger polygons come first so that smaller ones are painted over them and stay visible.
  EXPECT_GT(polygons[0].area, polygons[1].area);
  // Conversion leaves the rectangle null. renderTile fills it in the polygons it is given, which
  // is why it takes a list it can change.
  EXPECT_TRUE(polygons[0].boundingRect.isNull());
  ZonationRendererHelpers::RenderPolygon line;
  // Two points enclose no area. Appended last, the line would end up on top, so a blue pixel at
  // (2, 2) would show that it had been painted.
  line.polygon << QPoint(0, 0) << QPoint(5, 5);
  line.color = Qt::blue;
  polygons.push_back(line);
  const QImage tile = renderer.renderTile(geometry, polygons, QPoint(0, 0), geometry.size);
  EXPECT_FALSE(polygons[0].boundingRect.isNull());
  EXPECT_EQ(tile.format(), QImage::Format_RGBA8888);
  EXPECT_NE(tile.pixelColor(2, 2), QColor(Qt::blue));
  // A tile beside every polygon stays transparent.
  const QImage beside =
      renderer.renderTile(geometry, polygons, QPoint(geometry.size.width() + 10, 0), QSize(8, 8));
  EXPECT_EQ(beside.pixelColor(3, 3).alpha(), 0);
}

TEST_F(ZonationRendererTest, aCancelLeavesNoFileAndTheOlderRasterAsItWas) {
  // Stands for the result of an earlier run under the same name, which a cancelled run must not
  // replace.
  QFile older(rendering());
  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  older.write("older raster");
  older.close();
  struct Case {
    float stopAt;
  };
  // The callback returns false at the first report that reaches the limit. With 0.01 and 0.05 that
  // happens at the opening reports; 0.5 lets those pass and stops at the first tile report of 0.5
  // or more.
  for (const Case& c : {Case{0.01f}, Case{0.05f}, Case{0.5f}}) {
    SCOPED_TRACE(c.stopAt);
    ZonationRenderer renderer(zonesOf(ringAndIsland()), {}, data(), "zon_test.zip.tif", nullptr);
    EXPECT_EQ(renderOnWorker(renderer, [&c](float p) { return p < c.stopAt; }),
              ResultCode::CANCELED);
    QFile kept(rendering());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("older raster"));
    EXPECT_FALSE(QFileInfo::exists(rendering() + ".partial"));
  }
}

TEST_F(ZonationRendererTest, renderingOnTheMainThreadIsRefused) {
  ZonationRenderer renderer(zonesOf(ringAndIsland()), {}, data(), "zon_test.zip.tif", nullptr);
  quarn::testing::LogCapture log;
  // Called without the worker helper, so it runs on the main thread. Waiting there for an answer
  // to a notice would block the event loop that has to deliver it.
  EXPECT_EQ(renderer.renderToFile({}, &m_notices), ResultCode::REFUSED_ON_MAIN_THREAD);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Refusing to render on the main thread"), 1u);
  EXPECT_FALSE(QFileInfo::exists(rendering()));
}

// The question is answered on the main thread while the worker waits.
TEST_F(ZonationRendererTest, theLowSpaceQuestionDecidesWhetherToGoOn) {
  // Pretends that 1000 bytes are free, too few for the raster, so the question has to come.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1000); });
  struct Case {
    const char* name;
    notification::Option answer;  // NONE: no answer, the user cancels the progress instead
    ResultCode expected;
  };
  const Case cases[] = {{"continue", notification::YES, ResultCode::SUCCESS},
                        {"cancel", notification::CANCEL, ResultCode::CANCELED},
                        {"cancelled meanwhile", notification::NONE, ResultCode::CANCELED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the raster of the case before, so that the existence check below speaks for this
    // run.
    QFile::remove(rendering());
    // Atomic because the main thread sets it while the worker reads it through the progress
    // callback.
    std::atomic<bool> cancelled{false};
    std::vector<NotificationData> shown;
    // Ties the connection to this pass of the loop: when it is destroyed, the lambda with its
    // references to locals is disconnected. It also lives on the main thread, so the answer is
    // given there.
    QObject receiver;
    QObject::connect(&m_notices, &NotificationService::notificationChanged, &receiver,
                     [&](const NotificationDataPtr& notice) {
                       // The signal can carry a null notice, which asks nothing and must not be
                       // counted.
                       if (!notice) return;
                       shown.push_back(*notice);
                       if (c.answer == notification::NONE) {
                         // Leaves the question open. The waiting worker has to notice the
                         // cancellation through its progress callback, or the run would hang.
                         cancelled = true;
                       } else {
                         notice->callbacks.at(c.answer)();
                       }
                     });
    quarn::testing::LogCapture log;
    ZonationRenderer renderer(zonesOf(ringAndIsland()), {}, data(), "zon_test.zip.tif", nullptr);
    EXPECT_EQ(renderOnWorker(renderer, [&cancelled](float) { return !cancelled; }), c.expected);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].code, notification::Code::LOW_DISK_SPACE_FOR_ZONATION_RENDERING);
    EXPECT_TRUE(shown[0].message.contains(helpers::formatDataSize(1000, 1)));
    EXPECT_EQ(QFileInfo::exists(rendering()), c.expected == ResultCode::SUCCESS);
    // Both ways of not going on log the same error once; agreeing to continue logs none.
    EXPECT_EQ(log.count(LogLevel::ERROR, "Disk space check didn't succeed."),
              c.expected == ResultCode::SUCCESS ? 0u : 1u);
  }
}

// With no service to ask on, a short disk does not stop the rendering.
TEST_F(ZonationRendererTest, withoutAServiceTheDiskIsNotChecked) {
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1000); });
  ZonationRenderer renderer(zonesOf(ringAndIsland()), {}, data(), "zon_test.zip.tif", nullptr);
  // The same 1000 free bytes as in the question test, but with a null service the run goes through
  // unasked.
  EXPECT_EQ(renderOnWorker(renderer, {}, nullptr), ResultCode::SUCCESS);
  EXPECT_TRUE(QFileInfo::exists(rendering()));
}

// A full disk fails the write; the older raster stays and nothing is left beside it.
TEST_F(ZonationRendererTest, aFullDiskKeepsTheOlderRaster) {
  // The body reports by returning true or false, which comes back as the child result, instead of
  // using test assertions.
  const auto result =
      velmora::sys::testing::runOnSmallDisk(16 * 1024, [&](const std::string& disk) {
        // Claims 2^40 bytes free, so no question comes up and the write itself runs into the full
        // disk.
        lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 40; });
        // Moves the storage to the small disk before the folders are created, so that data() and
        // rendering() point there.
        settings().setStorageFolder(QString::fromStdString(disk));
        if (!folders().init() || !QDir().mkpath(data())) return false;
        QFile older(rendering());
        if (!older.open(QIODevice::WriteOnly)) return false;
        older.write("older raster");
        older.close();
        // Many small zones make a raster that does not compress below the disk's size.
        ZoneData::LatLngGroup group;
        for (int i = 0; i < 40; ++i) {
          for (int j = 0; j < 40; ++j) {
            // Makes 1600 zones of 7 by 9 m on a 10 m grid, with gaps between them. The values run
            // from 0 to 10 and differ between neighbours: one step in i adds 7 and one in j adds
            // 3, modulo 11.
            group.geometries.push_back(zone(rectangle(i * 10, j * 10, i * 10 + 7, j * 10 + 9),
                                            double((i * 7 + j * 3) % 11)));
          }
        }
        ZonationRenderer renderer(zonesOf(group), {}, data(), "zon_test.zip.tif", nullptr);
        const ResultCode code = renderOnWorker(renderer);
        QFile kept(rendering());
        const bool keptOlder = kept.open(QIODevice::ReadOnly) && kept.readAll() == "older raster";
        const QStringList left = QDir(data()).entryList(QDir::Files);
        // Space may run out while a tile is written or when buffered data is flushed at the end,
        // so either code is accepted.
        const bool writeFailed = code == ResultCode::FAILED_TO_WRITE_TILE ||
                                 code == ResultCode::FAILED_TO_FLUSH_GEOTIFFWRITER;
        // The folder must hold the older raster and nothing else, which rules out a leftover
        // partial file.
        if (!writeFailed || !keptOlder || left != QStringList{"zon_test.zip.tif"}) {
          std::cerr << "code " << int(code) << ", older kept " << keptOlder << ", files "
                    << left.join(",").toStdString() << "\n";
          return false;
        }
        return true;
      });
  // Where a small disk cannot be provided the test is skipped, not failed.
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

}  // namespace
