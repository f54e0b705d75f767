/*
 * Checks the renderer's building blocks one at a time, without fetching a tile: how progress adds
 * up and stops, where the output size comes from, and which camera and tile zoom a region gets.
 * The tests pass Settings and MapRenderData in and then read what the renderer wrote back into
 * them. A null image manager serves wherever no layer's raster is read.
 */
#include "domain/export/MapRenderer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <gdal.h>

#include "Common/utils/testing/LogCapture.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/export/tests/ProgressRecord.h"

namespace {

using exportTesting::ProgressRecord;

using quarn::log::LogLevel;
using Step = MapRenderer::ProgressStep;

class MapRendererTest : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // GDAL can open a raster only once its drivers are registered, which the tests with layers
    // rely on.
    GDALAllRegister();
  }
};

TEST_F(MapRendererTest, StepSharesComeFromTheWeights) {
  MapRenderer renderer(nullptr, m_map);
  // The weights are 1, 10, 20 and 1, which add up to 32, so the four shares together make exactly
  // 1.
  EXPECT_FLOAT_EQ(renderer.progressStepFraction(Step::VIEWPORT_INIT), 1.0f / 32);
  EXPECT_FLOAT_EQ(renderer.progressStepFraction(Step::IMAGE_REQUEST), 10.0f / 32);
  EXPECT_FLOAT_EQ(renderer.progressStepFraction(Step::TILE_REQUEST), 20.0f / 32);
  EXPECT_FLOAT_EQ(renderer.progressStepFraction(Step::VIEWPORT_RENDER), 1.0f / 32);
}

TEST_F(MapRendererTest, ProgressAndFailureReportTheRendersShare) {
  MapRenderer renderer(nullptr, m_map);
  ProgressRecord progress;
  const MapRenderProgress report = progress.report();
  MapRenderData data;
  data.report = &report;
  renderer.reportProgress(data, 0.25f);
  EXPECT_FLOAT_EQ(data.progress, 0.25f);
  EXPECT_FLOAT_EQ(progress.reached, 0.25f);

  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_TRUE(renderer.failRender(data, "no raster").isNull());
  EXPECT_EQ(log.count(LogLevel::ERROR, "MapRenderer Fail: no raster"), 1U);
  EXPECT_FLOAT_EQ(data.progress, 1.0f);
  EXPECT_FLOAT_EQ(progress.reached, 1.0f);
  // Progress stops at 1.
  renderer.reportProgress(data, 0.5f);
  EXPECT_FLOAT_EQ(data.progress, 1.0f);
  EXPECT_TRUE(progress.rising);
}

TEST_F(MapRendererTest, AStopIsKeptAndTheReportIsNotAskedAgain) {
  MapRenderer renderer(nullptr, m_map);
  int asked = 0;
  const MapRenderProgress report = [&asked](float fraction) {
    ++asked;
    // The answer false asks the render to stop: 0.25 passes, while 0.5 or anything above it does
    // not.
    return fraction < 0.5f;
  };
  MapRenderData data;
  data.report = &report;
  renderer.reportProgress(data, 0.25f);
  EXPECT_FALSE(data.cancelled());
  renderer.reportProgress(data, 0.5f);
  EXPECT_TRUE(data.stopped);
  // Counted only now because the test does not fix how often report is asked before the stop; from
  // here on, neither cancelled() nor another reportProgress may ask it again.
  const int askedWhenStopped = asked;
  EXPECT_TRUE(data.cancelled());
  renderer.reportProgress(data, 0.25f);
  EXPECT_EQ(asked, askedWhenStopped);
  // Without a report nothing stops.
  MapRenderData silent;
  renderer.reportProgress(silent, 1.0f);
  EXPECT_FALSE(silent.cancelled());
}

TEST_F(MapRendererTest, DefaultSizeIsTheRastersAndAGivenSizeStays) {
  Project& project = open();
  ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
  const QString copy = folders().dataFolder() + QStringLiteral("rgb.tif");
  ASSERT_TRUE(QFile::copy(
      QStringLiteral(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif"), copy));
  ImageLayerItem* layer = addImageLayer(project, copy, 1);
  ASSERT_NE(layer, nullptr);
  MapRenderer renderer(project.imageManager(), m_map);

  MapRenderer::Settings settings;
  settings.layer = layer;
  ASSERT_TRUE(renderer.fillDefaultSettings(settings));
  EXPECT_EQ(settings.imageSize, QSize(791, 718));

  // A given size needs neither layer nor raster.
  MapRenderer::Settings given;
  given.imageSize = QSize(300, 200);
  EXPECT_TRUE(MapRenderer(nullptr, m_map).fillDefaultSettings(given));
  EXPECT_EQ(given.imageSize, QSize(300, 200));
}

TEST_F(MapRendererTest, DefaultSizeWithoutLayerOrRasterFails) {
  Project& project = open();
  MapRenderer renderer(nullptr, m_map);
  MapRenderer::Settings noLayer;
  // One negative side is enough to count as no size, and the failed call must leave the 100 as it
  // was.
  noLayer.imageSize = QSize(-1, 100);
  QString reason;
  EXPECT_FALSE(renderer.fillDefaultSettings(noLayer, &reason));
  EXPECT_EQ(noLayer.imageSize, QSize(-1, 100));
  EXPECT_EQ(reason, "No image size and no layer to take it from");

  ImageLayerItem stray(data::storage::Layer(), application::ImageLayerType::ORTHOMOSAIC,
                       project.imageManager(), project.capabilities(), nullptr);
  MapRenderer::Settings noRaster;
  noRaster.layer = &stray;
  // reason still holds the first failure's text here, so the prefix check also shows that a new
  // failure replaces it.
  EXPECT_FALSE(MapRenderer(project.imageManager(), m_map).fillDefaultSettings(noRaster, &reason));
  EXPECT_TRUE(reason.startsWith("No image size and no raster of layer ")) << reason.toStdString();
}

TEST_F(MapRendererTest, DebugImagesAreSavedOnlyUnderAPrefix) {
  QTemporaryDir folder;
  MapRenderer renderer(nullptr, m_map);
  QImage image(4, 3, QImage::Format_RGBA8888);
  image.fill(Qt::red);
  MapRenderer::Settings settings;
  renderer.saveDebugImage(settings, image, "tiles");
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  settings.debugImagePath = folder.filePath("render");
  renderer.saveDebugImage(settings, image, "viewport");
  EXPECT_EQ(QImage(folder.filePath("render_viewport.png")).size(), QSize(4, 3));
}

// Tile zoom caps: the larger side over 32 km against the ground resolution.
TEST(TileZoomCap, FollowsTheRegionsLargerSide) {
  const QGeoCoordinate west(0.0, 10.0);
  // Runs east from the equator for the full width and south for a quarter of it, so the width is
  // the larger side.
  const auto regionOfWidth = [&west](double metres) {
    return QGeoRectangle(
        west, west.atDistanceAndAzimuth(metres, 90.0).atDistanceAndAzimuth(metres / 4, 180.0));
  };
  // 64 km: v = 2.0, the first resolution below it is 1.194 at index 16.
  EXPECT_EQ(MapRenderer::tileZoomCap(regionOfWidth(64000.0)), 15);
  EXPECT_EQ(MapRenderer::tileZoomCap(regionOfWidth(300.0)), 22);
  // Resolutions halve with each index: 152.8 at 9 and 76.4 at 10, the first below 125, and the cap
  // is one less than that index.
  EXPECT_EQ(MapRenderer::tileZoomCap(regionOfWidth(4.0e6)), 9);  // v = 125
}

TEST_F(MapRendererTest, ViewportFitsRegionAndCapsTheTileZoom) {
  MapRenderer renderer(nullptr, m_map);
  const QGeoCoordinate west(47.0, 8.0);
  const QGeoRectangle region(
      west, west.atDistanceAndAzimuth(64000.0, 90.0).atDistanceAndAzimuth(20000.0, 180.0));
  struct Case {
    double zoomLevel;
    QSize size;
    double expectedZoom;  // NaN: fitted
    int expectedTileZoom;
  };
  const double fitted = std::nan("");
  // Zoom 0.0 asks for a fit, and results below 3 are raised to 3. The tile zoom is the next whole
  // number up, so 12.2 gives 13, but at most the region's cap: 16.3 would give 17 and stays at 15.
  for (const Case& c : {Case{0.0, {4096, 4096}, fitted, 13}, Case{0.0, {400, 300}, fitted, 10},
                        Case{1.5, {400, 300}, 3.0, 3}, Case{0.0, {4, 4}, 3.0, 3},
                        Case{12.2, {400, 300}, 12.2, 13}, Case{16.3, {400, 300}, 16.3, 15}}) {
    MapRenderData data;
    MapRenderer::Settings settings;
    settings.imageSize = c.size;
    settings.region = region;
    settings.zoomLevel = c.zoomLevel;
    // Writes the final zoom and the visible region back into settings, hence a fresh Settings per
    // case. The cap must come from the region asked for: at zoom 16.3 the 400 pixels show only
    // about 500 m, whose cap would be far above 15.
    renderer.initializeViewport(data, settings);
    // NaN equals nothing, itself included, so == could not find the fitted cases.
    if (std::isnan(c.expectedZoom)) {
      MapViewport alone;
      alone.setViewportSize(c.size);
      EXPECT_DOUBLE_EQ(settings.zoomLevel, alone.fitViewportToGeoRectangle(region, {}).zoomLevel);
    } else {
      EXPECT_DOUBLE_EQ(settings.zoomLevel, c.expectedZoom);
    }
    EXPECT_EQ(data.tileZoomLevel, c.expectedTileZoom) << c.size.width();
    EXPECT_EQ(data.projection.viewportSize(), c.size);
    EXPECT_DOUBLE_EQ(data.projection.zoomLevel(), settings.zoomLevel);
    const QGeoRectangle visible = data.projection.visibleRegion();
    EXPECT_EQ(settings.region, visible);
  }
}

}  // namespace
