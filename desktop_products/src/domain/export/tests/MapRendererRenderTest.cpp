#include "domain/export/MapRenderer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <gdal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>

#include "Common/image/Image.h"
#include "Common/utils/testing/LogCapture.h"
#include "Tillmark/agIndex/colorMap.h"
#include "UiToolkit/qthelpers/QImageConversion.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/export/tests/OverlayMask.h"
#include "domain/export/tests/ProgressRecord.h"

namespace {

using exportTesting::ProgressRecord;

using quarn::log::LogLevel;

const QString kCogeo =
    QStringLiteral(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/cogeo.tif");
// A 1 m DSM, single float band, in EPSG:25832.
const QString kDsm =
    QStringLiteral(QUARN_SHARED_DATA_DIR "/geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");

// EPSG:3857 metres of a coordinate.
QPointF mercatorMetres(const QGeoCoordinate& coordinate) {
  constexpr double kRadius = 6378137.0;
  constexpr double kPi = 3.14159265358979323846;
  return {kRadius * coordinate.longitude() * kPi / 180.0,
          kRadius * std::log(std::tan(kPi / 4.0 + coordinate.latitude() * kPi / 360.0))};
}

// gdalwarp's picture of `region` (the output's bounds) at `size`, as RGBA:
// each pixel the average of the full-resolution pixels it covers.
QImage gdalwarpPicture(const QString& source, const QGeoRectangle& region, const QSize& size,
                       const QString& folder) {
  const QPointF min = mercatorMetres(region.bottomLeft());
  const QPointF max = mercatorMetres(region.topRight());
  const QString output = folder + "/warped.tif";
  QProcess warp;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("GDAL_PAM_ENABLED", "NO");
  warp.setProcessEnvironment(environment);
  warp.start("gdalwarp", {"-q", "-overwrite", "-t_srs", "EPSG:3857", "-te",
                          QString::number(min.x(), 'f', 6), QString::number(min.y(), 'f', 6),
                          QString::number(max.x(), 'f', 6), QString::number(max.y(), 'f', 6), "-ts",
                          QString::number(size.width()), QString::number(size.height()),
                          "-dstalpha", "-r", "average", "-ovr", "NONE", source, output});
  if (!warp.waitForFinished(60000) || warp.exitCode() != 0) return {};
  GDALDatasetH dataset = GDALOpen(output.toUtf8().constData(), GA_ReadOnly);
  if (!dataset || GDALGetRasterCount(dataset) != 4) return {};
  QImage picture(size, QImage::Format_RGBA8888);
  int bandMap[4] = {1, 2, 3, 4};
  const CPLErr error = GDALDatasetRasterIO(dataset, GF_Read, 0, 0, size.width(), size.height(),
                                           picture.bits(), size.width(), size.height(), GDT_Byte, 4,
                                           bandMap, 4, picture.bytesPerLine(), 1);
  GDALClose(dataset);
  return error == CE_None ? picture : QImage();
}

// gdalwarp's heights of `region` at `size` (NaN outside the raster).
std::optional<quarn::image::Image<float>> gdalwarpHeights(const QString& source,
                                                          const QGeoRectangle& region,
                                                          const QSize& size,
                                                          const QString& folder) {
  const QPointF min = mercatorMetres(region.bottomLeft());
  const QPointF max = mercatorMetres(region.topRight());
  const QString output = folder + "/heights.tif";
  QProcess warp;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("GDAL_PAM_ENABLED", "NO");
  warp.setProcessEnvironment(environment);
  warp.start("gdalwarp", {"-q",
                          "-overwrite",
                          "-t_srs",
                          "EPSG:3857",
                          "-te",
                          QString::number(min.x(), 'f', 6),
                          QString::number(min.y(), 'f', 6),
                          QString::number(max.x(), 'f', 6),
                          QString::number(max.y(), 'f', 6),
                          "-ts",
                          QString::number(size.width()),
                          QString::number(size.height()),
                          "-r",
                          "bilinear",
                          "-ot",
                          "Float32",
                          "-dstnodata",
                          "nan",
                          source,
                          output});
  if (!warp.waitForFinished(60000) || warp.exitCode() != 0) return std::nullopt;
  GDALDatasetH dataset = GDALOpen(output.toUtf8().constData(), GA_ReadOnly);
  if (!dataset) return std::nullopt;
  quarn::image::Image<float> heights;
  heights.allocate(1, size.height(), size.width(), true);
  const CPLErr error =
      GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Read, 0, 0, size.width(), size.height(),
                   heights.layers[0].data.data(), size.width(), size.height(), GDT_Float32, 0, 0);
  GDALClose(dataset);
  if (error != CE_None) return std::nullopt;
  return heights;
}

struct Difference {
  double meanLevels = 0.0;   // over the colour channels of pixels both cover
  int medianLevels = 0;      // of the pixels' largest channel difference
  double bothCovered = 0.0;  // fraction of the pixels
  double oneCovered = 0.0;   // fraction of pixels covered by only one of the two
};

Difference compare(const QImage& oursIn, const QImage& theirsIn,
                   const exportTesting::OverlayMask& overlays) {
  const QImage ours = oursIn.convertToFormat(QImage::Format_RGBA8888);
  const QImage theirs = theirsIn.convertToFormat(QImage::Format_RGBA8888);
  double sum = 0.0;
  long both = 0;
  long one = 0;
  std::array<long, 256> largest{};
  for (int y = 0; y < ours.height(); ++y) {
    const uchar* a = ours.constScanLine(y);
    const uchar* b = theirs.constScanLine(y);
    for (int x = 0; x < ours.width(); ++x, a += 4, b += 4) {
      if (overlays.covers(x, y)) continue;
      if (a[3] == 255 && b[3] == 255) {
        ++both;
        int most = 0;
        for (int c = 0; c < 3; ++c) {
          const int d = std::abs(int(a[c]) - int(b[c]));
          sum += d;
          most = std::max(most, d);
        }
        ++largest[most];
      } else if ((a[3] > 0) != (b[3] > 0)) {
        ++one;
      }
    }
  }
  int median = 0;
  for (long seen = largest[0]; median < 255 && seen * 2 < both; seen += largest[++median]) {
  }
  const double pixels = double(ours.width()) * ours.height();
  return {both ? sum / (3.0 * both) : 255.0, median, both / pixels, one / pixels};
}

// A zone layer whose rendering into its file fails at once, or never ends.
class ZoneLayer : public AbstractLayerItemWithImage {
 public:
  // ANSWERS_LATER answers as the real zone layer does: with an object made
  // on the layer's thread, from its event loop.
  enum class Rendering { FAILS, NEVER_ENDS, ANSWERS_LATER };
  explicit ZoneLayer(Rendering rendering)
      : AbstractLayerItemWithImage(nullptr, "Zones", QUuid::createUuid(),
                                   application::LayerType::ZONATION,
                                   application::LayerCreationType::PROCESSED, "zones.tif", "",
                                   application::AnnotationDisplayState::VISIBLE, {}, QUuid(),
                                   edition::noEdition(), nullptr),
        m_rendering(rendering) {}
  QString imageFileName() const override { return "zones.tif"; }
  void renderIntoFile(const helpers::progress::Config& config,
                      std::function<void(bool)> done) override {
    shareGiven = config.progressFraction;
    askedOn = QThread::currentThread();
    if (m_rendering == Rendering::FAILS) done(false);
    if (m_rendering == Rendering::ANSWERS_LATER) {
      auto* answer = new QTimer(this);
      answer->setSingleShot(true);
      QObject::connect(answer, &QTimer::timeout, this, [answer, done] {
        answer->deleteLater();
        done(true);
      });
      answer->start(0);
      return;
    }
    pending = std::move(done);
  }
  float shareGiven = 0.0f;
  QThread* askedOn = nullptr;
  std::function<void(bool)> pending;

 private:
  Rendering m_rendering;
};

// A white 200 x 150 picture of the zone layer alone: no basemap, no compass.
MapRenderer::Settings zonePictureSettings(ZoneLayer& zones) {
  MapRenderer::Settings settings;
  settings.imageSize = QSize(200, 150);
  settings.region = QGeoRectangle(QGeoCoordinate(47.4, 8.5), QGeoCoordinate(47.3, 8.6));
  settings.backgroundColor = Qt::white;
  settings.showBasemap = false;
  settings.showCompass = false;
  settings.layer = &zones;
  return settings;
}

class MapRendererRender : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    GDALAllRegister();
  }
  // An image layer over a copy of the sample: the sample folder is read-only.
  ImageLayerItem* addLayer(Project& project, const QString& sample) {
    EXPECT_TRUE(QDir().mkpath(folders().dataFolder()));
    const QString copy = folders().dataFolder() + QFileInfo(sample).fileName();
    EXPECT_TRUE(QFile::copy(sample, copy));
    return addImageLayer(project, copy, 1);
  }
  // The region of a render of `settings`, as the viewport step leaves it.
  QGeoRectangle visibleRegion(const MapRenderer& renderer, MapRenderer::Settings settings) {
    MapRenderData data;
    renderer.initializeViewport(data, settings);
    return settings.region;
  }
};

TEST_F(MapRendererRender, LayerRegionMatchesGdalwarp) {
  Project& project = open();
  ImageLayerItem* layer = addLayer(project, kCogeo);
  ASSERT_NE(layer, nullptr);
  MapRenderer renderer(project.imageManager(), m_map);
  QTemporaryDir folder;

  const QGeoRectangle raster = layer->boundingBox();
  // The renderer reads the raster at twice the output's resolution (from an
  // overview when the output is coarser than half the raster's) and scales
  // it smoothly; gdalwarp averages the full resolution. Where both read the
  // same pixels at 2:1 they agree closely; other scales differ by the two
  // filters, and the zoomed-out case also by the overview's own JPEG.
  struct Case {
    QSize size;
    double inset;  // of the raster's box, as a fraction of its sides
    double zoomLevel;
    double maxMeanLevels;
  };
  for (const Case& c : {Case{{512, 512}, 0.0, 0.0, 1.0}, Case{{600, 400}, 0.2, 0.0, 3.6},
                        Case{{300, 500}, 0.3, 19.4, 3.5}, Case{{400, 300}, -0.5, 0.0, 5.5}}) {
    MapRenderer::Settings settings;
    settings.imageSize = c.size;
    settings.zoomLevel = c.zoomLevel;
    settings.layer = layer;
    settings.showBasemap = false;
    const double dLat = raster.height() * c.inset;
    const double dLon = raster.width() * c.inset;
    settings.region = QGeoRectangle(
        QGeoCoordinate(raster.topLeft().latitude() - dLat, raster.topLeft().longitude() + dLon),
        QGeoCoordinate(raster.bottomRight().latitude() + dLat,
                       raster.bottomRight().longitude() - dLon));
    const QImage picture = renderer.render(settings, {});
    ASSERT_EQ(picture.size(), c.size);
    const QImage expected =
        gdalwarpPicture(kCogeo, visibleRegion(renderer, settings), c.size, folder.path());
    ASSERT_FALSE(expected.isNull());
    const Difference difference =
        compare(picture, expected, exportTesting::OverlayMask(renderer, settings));
    EXPECT_LT(difference.meanLevels, c.maxMeanLevels) << c.size.width() << "x" << c.size.height();
    EXPECT_GT(difference.bothCovered, c.inset < 0 ? 0.1 : 0.9);
    EXPECT_LT(difference.oneCovered, 0.02);
  }
}

// Heights and index values take the colours colorMapFromIndex gives them
// with the layer's colour map (mode, range, out-of-range drawing).
TEST_F(MapRendererRender, DsmAndIndexColoursAreTheColourMaps) {
  Project& project = open();
  ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
  QTemporaryDir folder;
  for (const auto type : {application::ImageLayerType::DSM, application::ImageLayerType::INDEX}) {
    const QString copy =
        folders().dataFolder() + QStringLiteral("heights%1.tif").arg(static_cast<int>(type));
    ASSERT_TRUE(QFile::copy(kDsm, copy));
    ImageLayerItem* layer = addImageLayer(project, copy, 1, type);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->imageLayerType(), type);
    // A range inside the heights of both pictures: the colours then depend on
    // the heights alone, not on the range each picture holds.
    ColorMapData& colorMap = *layer->colorMapData();
    colorMap.setMode(application::ColorMode::TURBO);
    colorMap.setEqualizationMode(application::ColorMapEqualizationMode::DISABLED);
    colorMap.setOutOfBoundsMode(application::ColorMapOutOfBoundsMode::SOLID);
    colorMap.setUserSetMinValue(100.0);
    colorMap.setUserSetMaxValue(135.0);
    MapRenderer renderer(project.imageManager(), m_map);
    MapRenderer::Settings settings;
    settings.imageSize = QSize(500, 400);
    settings.layer = layer;
    settings.showBasemap = false;
    settings.showCompass = false;
    const QGeoRectangle box = layer->boundingBox();
    settings.region =
        QGeoRectangle(QGeoCoordinate(box.topLeft().latitude() - box.height() * 0.15,
                                     box.topLeft().longitude() + box.width() * 0.15),
                      QGeoCoordinate(box.bottomRight().latitude() + box.height() * 0.15,
                                     box.bottomRight().longitude() - box.width() * 0.15));
    const QImage picture = renderer.render(settings, {});
    ASSERT_EQ(picture.size(), settings.imageSize);

    const auto heights =
        gdalwarpHeights(kDsm, visibleRegion(renderer, settings), settings.imageSize, folder.path());
    ASSERT_TRUE(heights);
    const std::shared_ptr<GeoTiffImage> raster =
        project.imageManager()->getGeoTiffImage(layer->id());
    const auto colouredWith = [&](application::ColorMode mode) {
      quarn::agIndex::OutOfRangeProperties outOfRange;
      outOfRange.minValue = colorMap.userSetMinValue();
      outOfRange.maxValue = colorMap.userSetMaxValue();
      outOfRange.mode = quarn::agIndex::OutOfRangeMode::Solid;
      const auto coloured =
          quarn::agIndex::colorMapFromIndex(*heights, quarn::agIndex::ColorMap(int(mode)),
                                            outOfRange, quarn::image::Equalize(false), 256);
      return quarn::qthelpers::convertToQImage(coloured, raster->minValue(), raster->maxValue(),
                                               false, quarn::image::RgbConversionType::RGB);
    };
    const exportTesting::OverlayMask overlays(renderer, settings);
    const Difference difference =
        compare(picture, colouredWith(application::ColorMode::TURBO), overlays);
    // Heights resampled before colouring (gdalwarp) or colours after it (the
    // renderer) differ where heights jump from pixel to pixel (roofs, trees),
    // by a few steps of the ramp; another colour map differs throughout.
    EXPECT_LE(difference.medianLevels, 6) << static_cast<int>(type);
    EXPECT_LT(difference.meanLevels, 7.0) << static_cast<int>(type);
    EXPECT_GT(compare(picture, colouredWith(application::ColorMode::GLOW), overlays).meanLevels,
              25.0);
    EXPECT_GT(difference.bothCovered, 0.9);
  }
}

TEST_F(MapRendererRender, ProgressAddsUpToTheRendersShare) {
  Project& project = open();
  ImageLayerItem* layer = addLayer(project, kCogeo);
  MapRenderer renderer(project.imageManager(), m_map);
  for (const bool withLayer : {true, false}) {
    MapRenderer::Settings settings;
    settings.imageSize = QSize(200, 100);
    settings.region = layer->boundingBox();
    settings.layer = withLayer ? layer : nullptr;
    settings.showBasemap = false;
    ProgressRecord progress;
    EXPECT_FALSE(renderer.render(settings, progress.report()).isNull());
    EXPECT_FLOAT_EQ(progress.reached, 1.0f) << withLayer;
    EXPECT_TRUE(progress.rising) << withLayer;
  }
}

TEST_F(MapRendererRender, WithoutLayerTheBackgroundIsDrawn) {
  MapRenderer renderer(nullptr, m_map);
  MapRenderer::Settings settings;
  settings.imageSize = QSize(400, 300);
  settings.region = QGeoRectangle(QGeoCoordinate(47.4, 8.5), QGeoCoordinate(47.3, 8.6));
  settings.backgroundColor = QColor(10, 20, 30);
  settings.showBasemap = false;
  const QImage picture = renderer.render(settings, {});
  ASSERT_EQ(picture.size(), QSize(400, 300));
  EXPECT_EQ(picture.format(), QImage::Format_RGBA8888);
  const exportTesting::OverlayMask overlays(renderer, settings);
  int background = 0;
  for (int y = 0; y < 300; y += 3) {
    for (int x = 0; x < 400; x += 3) {
      if (overlays.covers(x, y)) continue;
      ASSERT_EQ(picture.pixelColor(x, y), QColor(10, 20, 30)) << x << "," << y;
      ++background;
    }
  }
  EXPECT_GT(background, 8000);
}

TEST_F(MapRendererRender, CancelBeforeTheViewportReportsNothing) {
  MapRenderer renderer(nullptr, m_map);
  MapRenderer::Settings settings;
  settings.imageSize = QSize(40, 30);
  settings.region = QGeoRectangle(QGeoCoordinate(47.4, 8.5), QGeoCoordinate(47.3, 8.6));
  // The caller's cancel is the caller's: the global bar is left alone.
  QSignalSpy cancels(&m_progressService, &ProgressService::requestCancelProgress);
  std::vector<float> told;
  EXPECT_TRUE(renderer
                  .render(settings,
                          [&told](float fraction) {
                            told.push_back(fraction);
                            return false;
                          })
                  .isNull());
  EXPECT_EQ(told, std::vector<float>{0.0f});
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(cancels.count(), 0);
}

TEST_F(MapRendererRender, FailedZoneRenderingLeavesTheLayerOut) {
  MapRenderer renderer(nullptr, m_map);
  ZoneLayer zones(ZoneLayer::Rendering::FAILS);
  const MapRenderer::Settings settings = zonePictureSettings(zones);
  quarn::testing::LogCapture log(LogLevel::ERROR);
  ProgressRecord progress;
  const QImage picture = renderer.render(settings, progress.report());
  ASSERT_EQ(picture.size(), QSize(200, 150));
  EXPECT_EQ(picture.pixelColor(100, 75), QColor(Qt::white));
  EXPECT_EQ(log.count(LogLevel::ERROR, "MapRenderer Fail: Failed to render zonation layer image"),
            1U);
  // The zone rendering adds nothing to a bar: the render reports the whole.
  EXPECT_FLOAT_EQ(zones.shareGiven, 0.0f);
  EXPECT_FLOAT_EQ(progress.reached, 1.0f);
}

// The wait for a zone rendering that does not end gives up on cancel.
TEST_F(MapRendererRender, CancelEndsTheWaitForTheZoneRendering) {
  MapRenderer renderer(nullptr, m_map);
  ZoneLayer zones(ZoneLayer::Rendering::NEVER_ENDS);
  MapRenderer::Settings settings;
  settings.imageSize = QSize(40, 30);
  settings.region = QGeoRectangle(QGeoCoordinate(47.4, 8.5), QGeoCoordinate(47.3, 8.6));
  settings.layer = &zones;
  QElapsedTimer clock;
  clock.start();
  const QImage picture =
      renderer.render(settings, [&clock](float) { return clock.elapsed() <= 300; });
  EXPECT_TRUE(picture.isNull());
  EXPECT_LT(clock.elapsed(), 5000);
  // An answer after the render gave up touches nothing of it.
  ASSERT_TRUE(zones.pending);
  zones.pending(true);
}

QMutex qtWarningsMutex;
QStringList qtWarnings;

void recordQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  QMutexLocker lock(&qtWarningsMutex);
  qtWarnings << message;
}

// A report renders on a pool thread while the zone layer lives on the main
// thread: the layer is asked on its own thread, and the render waits for its
// answer, or gives up on cancel while the main thread does not answer.
TEST_F(MapRendererRender, ZoneLayerOfTheMainThreadIsAskedOnItsThread) {
  ZoneLayer zones(ZoneLayer::Rendering::ANSWERS_LATER);
  const MapRenderer::Settings settings = zonePictureSettings(zones);
  qtWarnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(recordQtWarnings);
  const auto renderOnThePool = [this, settings](std::function<bool()> isCancelled) {
    return QtConcurrent::run(QThreadPool::globalInstance(), [this, settings, isCancelled] {
      MapRenderer renderer(nullptr, m_map);
      return renderer.render(settings,
                             [isCancelled](float) { return !isCancelled || !isCancelled(); });
    });
  };

  QFuture<QImage> answered = renderOnThePool({});
  QElapsedTimer clock;
  clock.start();
  while (!answered.isFinished() && clock.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ASSERT_TRUE(answered.isFinished());
  EXPECT_EQ(zones.askedOn, zones.thread());
  EXPECT_EQ(answered.result().size(), QSize(200, 150));
  EXPECT_EQ(answered.result().pixelColor(100, 75), QColor(Qt::white));

  // The main thread is busy and does not answer: a cancel ends the wait.
  zones.askedOn = nullptr;
  std::atomic<bool> cancel{false};
  QFuture<QImage> cancelled = renderOnThePool([&cancel] { return cancel.load(); });
  QThread::msleep(200);
  cancel = true;
  cancelled.waitForFinished();
  EXPECT_TRUE(cancelled.result().isNull());
  EXPECT_EQ(zones.askedOn, nullptr);
  // The call left for the main thread is asked there and its answer goes
  // nowhere.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(zones.askedOn, zones.thread());
  QTest::qWait(50);
  qInstallMessageHandler(previous);
  // Without the queued call, Qt says "Cannot create children for a parent
  // that is in a different thread".
  EXPECT_TRUE(qtWarnings.isEmpty()) << qtWarnings.join('\n').toStdString();
}

// Requests that cannot be drawn fail with the renderer's failure line and
// still report their share.
TEST_F(MapRendererRender, BadRequestsFailWithTheirReason) {
  MapRenderer renderer(nullptr, m_map);
  const QGeoRectangle region(QGeoCoordinate(47.4, 8.5), QGeoCoordinate(47.3, 8.6));
  struct Case {
    QSize size;
    QGeoRectangle region;
    const char* reason;
  };
  for (const Case& c : {Case{{-1, -1}, region, "No image size and no layer to take it from"},
                        Case{{0, 0}, region, "Empty image size 0 x 0"},
                        Case{{100, 0}, region, "Empty image size 100 x 0"},
                        Case{{100, 100}, QGeoRectangle(), "No region to show"}}) {
    MapRenderer::Settings settings;
    settings.imageSize = c.size;
    settings.region = c.region;
    quarn::testing::LogCapture log(LogLevel::ERROR);
    ProgressRecord progress;
    EXPECT_TRUE(renderer.render(settings, progress.report()).isNull());
    EXPECT_EQ(log.count(LogLevel::ERROR, std::string("MapRenderer Fail: ") + c.reason), 1U)
        << c.reason;
    EXPECT_FLOAT_EQ(progress.reached, 1.0f);
  }
}

}  // namespace
