/*
 * Runs real exports through a SnapshotGenerator on the fixture's project and judges them by the
 * result, the messages and the files left on disk. generate() answers later through
 * generationFinished, so the tests listen with a QSignalSpy and let the event loop run; exportTo()
 * wraps that sequence, and tests that cancel or time an export spell it out. Output goes into one
 * temporary folder per test, which filesUnder() lists to catch partial or stray files, while
 * gdalSize() has an outside program read the written images. The generator works on the fixture's
 * project and map through plain pointers, so it has to go before them.
 */
#include "domain/export/services/SnapshotGenerator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include "Velmora/sys/ThreadSanitizer.h"
#include "Velmora/sys/testing/FileSizeLimit.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/testing/TileTestServer.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/zonation/entities/ZonationLayerItem.h"
#include "domain/zonation/services/ZonationLayerFactory.h"
#include "domain/zonation/testing/ZoneGeometries.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/export/services/SnapshotSizes.h"
#include "domain/export/services/testing/SnapshotProjectFixture.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using application::Result;
using application::exports::ImageFormat;
using application::exports::SnapshotGenerator;

// The raster size gdalinfo reads from a file, (-1, -1) when it cannot.
QSize gdalSize(const QString& path) {
  QProcess gdalinfo;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With PAM off, GDAL keeps no .aux.xml side files, which filesUnder() would otherwise list as
  // output of the export.
  environment.insert("GDAL_PAM_ENABLED", "NO");
  gdalinfo.setProcessEnvironment(environment);
  gdalinfo.start("gdalinfo", {"-json", path});
  // A program that cannot start, one that takes over 30 seconds and one that rejects the file end
  // alike in (-1, -1), which no expected size equals.
  if (!gdalinfo.waitForFinished(30000) || gdalinfo.exitCode() != 0) return {-1, -1};
  const QJsonArray size = QJsonDocument::fromJson(gdalinfo.readAllStandardOutput())
                              .object()
                              .value("size")
                              .toArray();
  // A missing "size" entry turns into an empty array on the way here, so odd output also ends in
  // (-1, -1) instead of an invalid index.
  return size.size() == 2 ? QSize(size.at(0).toInt(), size.at(1).toInt()) : QSize(-1, -1);
}

// A rectangle of `widthM` by `heightM` on the equator, east and south of 0, 0.
QGeoRectangle regionOfMetres(double widthM, double heightM) {
  // Azimuth 180 leads south and gives the bottom latitude, azimuth 90 leads east and gives the
  // right longitude; the two are combined into the bottom right corner.
  const QGeoCoordinate topLeft(0.0, 0.0);
  return QGeoRectangle(topLeft, QGeoCoordinate(topLeft.atDistanceAndAzimuth(heightM, 180.0).latitude(),
                                               topLeft.atDistanceAndAzimuth(widthM, 90.0).longitude()));
}

// Every file under `folder`, relative to it.
QStringList filesUnder(const QString& folder) {
  QStringList files;
  // Hidden files are listed too, so that a temporary file with a leading dot cannot go unnoticed.
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(QDir(folder).relativeFilePath(it.next()));
  // The iterator promises no order; sorting lets callers compare whole lists.
  files.sort();
  return files;
}

// Adds an output folder and a generator to the project fixture. The generator is made on demand,
// so a test can first change the project or choose how the generator is built.
class SnapshotGeneratorTest : public snapshotTesting::SnapshotProjectFixture {
 protected:
  void SetUp() override {
    SnapshotProjectFixture::SetUp();
    // A skip in the base SetUp() returns from that function alone, so it has to be asked for here
    // before going on.
    if (IsSkipped()) return;
    ASSERT_TRUE(m_out.isValid());
  }
  void TearDown() override {
    // Destroyed while the project, map and services it was given still exist; the base TearDown()
    // comes after.
    m_generator.reset();
    SnapshotProjectFixture::TearDown();
  }

  // Replaces the generator of an earlier call, whose reference is then dangling. `memory` stands
  // in for the question of how much memory is free; left empty, the generator gets an empty query.
  SnapshotGenerator& generator(SnapshotGenerator::MemoryQuery memory = {}) {
    m_generator = std::make_unique<SnapshotGenerator>(m_project.get(), &m_map, m_progressService,
                                                      m_noticeService, &m_busy, std::move(memory));
    return *m_generator;
  }

  // Exports the layer's box at `size`; the outcome and its messages.
  std::pair<Result, QStringList> exportTo(const QUrl& destination, QSize size,
                                          ImageFormat format = ImageFormat::PNG,
                                          QGeoRectangle region = QGeoRectangle(),
                                          AbstractLayerItem* layer = nullptr,
                                          bool includeBasemap = false) {
    // A generator the test has already made is used again, which is how a test exports with its
    // own memory query or without a map.
    SnapshotGenerator& snapshots = m_generator ? *m_generator : generator();
    // Connected before generate(), so that no early signal is missed.
    QSignalSpy finished(&snapshots, &SnapshotGenerator::generationFinished);
    SnapshotGenerator::GenerationSettings settings;
    settings.destination = destination;
    settings.includeBasemap = includeBasemap;
    settings.size = size;
    settings.imageFormat = format;
    // A default region is invalid and stands for the box of m_layer, even when another layer is
    // passed; tests of other layers therefore pass their region too.
    snapshots.generate(region.isValid() ? region : m_layer->boundingBox(),
                       layer ? layer : m_layer, settings);
    // Holds for refused exports as well: bad input is also reported through the signal later, not
    // from within generate().
    EXPECT_TRUE(snapshots.isGenerating());
    // wait() counts just the signals that arrive while it runs, so the spy is asked as well before
    // the export is taken for timed out.
    if (!finished.wait(120000) && finished.isEmpty()) return {Result::INCOMPLETE, {"timed out"}};
    EXPECT_FALSE(snapshots.isGenerating());
    // The signal carries the result first and the list of messages second.
    return {finished.at(0).at(0).value<Result>(), finished.at(0).at(1).toStringList()};
  }

  QString out(const QString& name) const { return m_out.filePath(name); }

  // Deleted with its contents when the test object goes.
  QTemporaryDir m_out;
  std::unique_ptr<SnapshotGenerator> m_generator;
};

// Without a layer the longer side gets 32767 pixels: 1000 m x 500 m gives 32767 x 16383, the half
// pixel being dropped. The lower limit gives the shorter side 500 pixels, hence 1000 x 500.
TEST_F(SnapshotGeneratorTest, sizeLimitsOfARegion) {
  SnapshotGenerator& snapshots = generator();
  const double layerGsd = m_project->gatherImageInformationForLayer(m_layer->id()).gsd;
  ASSERT_GT(layerGsd, 0.0);
  const QGeoRectangle box = m_layer->boundingBox();
  const auto [boxWidth, boxHeight] = helpers::coordinates::areaDimensionInMeters(box);
  struct Case {
    const char* what;
    QGeoRectangle region;
    QUuid layer;
    QSize upper, lower;
  };
  // The second case takes its expected sizes from snapshotSizes, whose numbers have their own
  // tests; here it shows that the generator passes on the box's metres and the layer's GSD.
  const Case cases[] = {
      {"1000 m x 500 m without layer", regionOfMetres(1000, 500), QUuid(), {32767, 16383},
       {1000, 500}},
      {"the layer's box: never finer than the layer", box, m_layer->id(),
       snapshotSizes::upperSize(boxWidth, boxHeight, layerGsd),
       snapshotSizes::lowerSize(boxWidth, boxHeight, layerGsd)},
      {"no region", QGeoRectangle(), m_layer->id(), {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No case expects -5, so a callback that is not called fails the check instead of passing by
    // chance.
    QSize upper(-5, -5);
    QSize lower(-5, -5);
    // The sizes are compared right after the two calls, so the callbacks have to run before these
    // return; they also write to locals of this loop.
    snapshots.calculateMaxSize(c.region, c.layer, nullptr, [&upper](QSize size) { upper = size; });
    snapshots.calculateMinSize(c.region, c.layer, nullptr, [&lower](QSize size) { lower = size; });
    EXPECT_EQ(upper, c.upper);
    EXPECT_EQ(lower, c.lower);
  }
}

TEST_F(SnapshotGeneratorTest, outputInfoOfASize) {
  SnapshotGenerator& snapshots = generator();
  const QGeoRectangle region = regionOfMetres(1000, 500);
  // A size of 0 x 0 yields no figures at all: dimensions of -1 and zero for the rest, with no
  // division by the empty size.
  const auto none = snapshots.calculateOutputInfo(region, m_layer->id(), {0, 0}, true, true);
  EXPECT_EQ(none.dimensions, QSize(-1, -1));
  EXPECT_EQ(none.gsd, 0.0);
  EXPECT_EQ(none.fileSize, 0.0);
  EXPECT_EQ(none.ramUsage, 0.0);
  const auto info = snapshots.calculateOutputInfo(region, m_layer->id(), {1000, 500}, true, true);
  EXPECT_EQ(info.dimensions, QSize(1000, 500));
  // The region's metres went through degrees and back, so the 1 m per pixel is compared with a
  // tolerance.
  EXPECT_NEAR(info.gsd, 1.0, 1e-6);
  // Eight bytes per pixel: 1000 x 500 x 8 = 4000000.
  EXPECT_DOUBLE_EQ(info.ramUsage, 4000000.0);
  EXPECT_DOUBLE_EQ(SnapshotGenerator::calculateRAMUsage(QSizeF(1000, 500)), 4000000.0);
}

// What the panel says a snapshot will take is within a quarter of what is
// written, for the Brighton survey's layers and the sample, in both formats,
// from the smallest output to the largest and over a part of the layer.
TEST_F(SnapshotGeneratorTest, theFileSizeEstimatesAreWithinAQuarterOfTheFiles) {
  const QString data = folders().dataFolder();
  ImageLayerItem* ortho = addImageLayer(
      *m_project, QString::fromStdString(core::testing::brightonOrthomosaic(data.toStdString())),
      1, application::ImageLayerType::ORTHOMOSAIC);
  ASSERT_TRUE(QFile::copy(QStringLiteral(QUARN_TEST_DATA_DIR "/brighton-beach-dji/model-median-1m.tif"),
                          data + "elevation.tif"));
  ImageLayerItem* elevation =
      addImageLayer(*m_project, data + "elevation.tif", 2, application::ImageLayerType::DSM);
  // Snapshots draw from the overviews, once they are there.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ortho->getGeoTiffImage()->hasOverviews(); }, 60000));
  // Made after the layers are in the project, since the waiting below is for the samples of these
  // layers.
  SnapshotGenerator& snapshots = generator();
  // Each layer's samples are measured in the background, and their result
  // handed over through the event loop.
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, 60000));
  QCoreApplication::processEvents();
  for (ImageLayerItem* layer : {ortho, elevation, m_layer}) {
    SCOPED_TRACE(layer->displayName().toStdString());
    const QGeoRectangle box = layer->boundingBox();
    QGeoRectangle westHalf = box;
    // setWidth() keeps the centre, so the centre then moves by a quarter of the full width to
    // bring the region against one side. With a box from 0 to 4 degrees, the centre goes from 2 to
    // 3 and the region covers 2 to 4.
    westHalf.setWidth(box.width() / 2);
    westHalf.setCenter(QGeoCoordinate(box.center().latitude(), box.center().longitude() + box.width() / 4));
    for (const QGeoRectangle& region : {box, westHalf}) {
      QSize upper;
      QSize lower;
      // The limits depend on region and layer, so they are asked anew for each pair before the
      // qualities are turned into sizes.
      snapshots.calculateMaxSize(region, layer->id(), nullptr, [&upper](QSize size) { upper = size; });
      snapshots.calculateMinSize(region, layer->id(), nullptr, [&lower](QSize size) { lower = size; });
      for (const double quality : {0.0, 50.0, 100.0}) {
        const QSize size = snapshotSizes::sizeAtQuality(lower, upper, quality);
        // 2000 x 2000 is still exported, 2001 x 2000 is not. For a layer with large limits, this
        // can leave the lowest quality alone.
        if (double(size.width()) * size.height() > 4.0e6) continue;  // kept quick
        for (const ImageFormat format : {ImageFormat::PNG, ImageFormat::JPEG}) {
          const bool jpeg = format == ImageFormat::JPEG;
          const QString path = out(jpeg ? "shot.jpeg" : "shot.png");
          SCOPED_TRACE(QStringLiteral("%1 x %2 %3").arg(size.width()).arg(size.height())
                           .arg(jpeg ? "JPEG" : "PNG").toStdString());
          // Asked before the export, as the panel would, so the estimate cannot draw on the
          // written file.
          const double estimate =
              snapshots.calculateOutputInfo(region, layer->id(), size, false, jpeg).fileSize;
          ASSERT_EQ(exportTo(QUrl::fromLocalFile(path), size, format, region, layer).first,
                    Result::SUCCESS);
          const double written = double(QFileInfo(path).size());
          // The margin is taken from the real size: for a file of 400000 bytes, estimates from
          // 300000 to 500000 pass.
          EXPECT_NEAR(estimate, written, 0.25 * written);
          QFile::remove(path);
        }
      }
    }
  }
}

// Checks two things at once: the picture shows the boundary, so the task had its data, and the
// project's own objects stay on their thread, in their order and without a change signal.
TEST_F(SnapshotGeneratorTest, theTaskWorksOnCopiesOfTheAnnotationsAndBoundaries) {
  AnnotationController* controller = m_layer->annotationController();
  ASSERT_NE(controller, nullptr);
  controller->createAnnotationModel();
  const QGeoCoordinate centre = m_layer->boundingBox().center();
  quarn::geometry::Geometry<quarn::coordinates::LatLng> point;
  point.type = quarn::geometry::GeometryType::Point;
  point.point = {centre.latitude(), centre.longitude()};
  quarn::geometry::Geometry<quarn::coordinates::LatLng> area;
  area.type = quarn::geometry::GeometryType::Polygon;
  quarn::geometry::Polygon<quarn::coordinates::LatLng> ring;
  // The ring is closed by repeating its first corner, which makes a triangle with sides of at most
  // a few hundred metres.
  for (const auto& [dLat, dLng] : {std::pair{0.0, 0.0}, {0.002, 0.0}, {0.002, 0.002}, {0.0, 0.0}})
    ring.outer.push_back({centre.latitude() + dLat, centre.longitude() + dLng});
  area.polygons.push_back(ring);
  QVector<AnnotationItem*> originals;
  for (const auto& geometry : {point, area}) {
    auto* item = new AnnotationItem(nullptr, edition::noEdition(), nullptr);
    item->setGeometry(GeometryItem::create(geometry, nullptr));
    item->setDisplayName(QStringLiteral("Marker"));
    controller->annotationModel()->addAnnotation(item);
    originals.append(item);
  }
  quarn::geometry::Geometry<quarn::coordinates::LatLng> field = area;
  // Moved by 0.003 degrees to the south and west, the boundary spans -0.003 to -0.001 from the
  // centre and stays clear of the annotation area at 0 to 0.002, so its outline is not hidden.
  for (auto& corner : field.polygons.front().outer) {
    corner.lat -= 0.003;
    corner.lng -= 0.003;
  }
  BoundaryItem* boundary = BoundaryItem::create(field, "geojson", nullptr);
  ASSERT_NE(boundary, nullptr);
  boundary->setDataFolder(folders().dataFolder());
  ASSERT_TRUE(boundary->saveBoundary());
  m_project->boundaryModel()->addBoundary(boundary->id(), boundary,
                                          application::ItemState::EXISTING, true);
  m_project->mapOverlayController()->setBoundariesVisible(true);
  // Makes sure that there is a boundary to draw before the pixels are counted.
  ASSERT_EQ(m_project->boundaryModel()->boundaryGeometries().size(), 1);
  // Objects the task could reach of the project: a signal of theirs from
  // another thread would show here.
  QSignalSpy renamed(originals.at(0), &NamedItemBase::displayNameChanged);
  // Watches the geometry, as `renamed` watches an item's name; both must still count 0 after the
  // export.
  QSignalSpy reshaped(boundary->geometry(), &GeometryItem::pointsChanged);

  const auto [result, messages] = exportTo(QUrl::fromLocalFile(out("marked.png")), {600, 600});
  EXPECT_EQ(result, Result::SUCCESS) << messages.join("; ").toStdString();
  EXPECT_EQ(gdalSize(out("marked.png")), QSize(600, 600));
  const QImage marked(out("marked.png"));
  desktop::testing::saveScreenshot("Snapshot_marked", marked);
  // The boundary's outline, in its fuchsia, is drawn from the copy.
  int outline = 0;
  for (int y = 0; y < marked.height(); ++y) {
    for (int x = 0; x < marked.width(); ++x) {
      const QRgb rgb = marked.pixel(x, y);
      // Adds 1 for a pixel with much red and blue and little green. Pure fuchsia (255, 0, 255)
      // counts, white (255, 255, 255) fails on green.
      outline += qRed(rgb) > 200 && qBlue(rgb) > 200 && qGreen(rgb) < 120;
    }
  }
  EXPECT_GT(outline, 200);
  // Compares pointers, so replaced or reordered items would fail even if they looked the same.
  EXPECT_EQ(controller->annotationModel()->annotations(), originals);
  for (AnnotationItem* item : originals) EXPECT_EQ(item->thread(), QThread::currentThread());
  EXPECT_EQ(boundary->geometry()->thread(), QThread::currentThread());
  EXPECT_EQ(renamed.count(), 0);
  EXPECT_EQ(reshaped.count(), 0);
}

// The JPEG sample a generator starts ends with it: the project's raster
// register goes with the project, on the project's thread.
TEST_F(SnapshotGeneratorTest, theSampleEndsWithItsGeneratorAndLeavesTheRasterRegisterToTheProject) {
  // The pool is held for a moment, so that the sample is still queued when
  // its generator goes.
  QThreadPool& pool = *QThreadPool::globalInstance();
  // Each blocking task waits on this mutex and condition. Both are locals, so the pool has to be
  // done with them before the test returns.
  std::mutex mutex;
  std::condition_variable never;
  // Qt's pool hands its tasks over through locks the thread sanitizer cannot see.
  velmora::sys::handOver(&mutex);
  // One task per pool thread leaves no thread free for the sample. wait_for() gives up the mutex
  // while it waits, so all of them can wait at the same time; nobody notifies, and they end by the
  // time limit.
  for (int i = 0; i < pool.maxThreadCount(); ++i) {
    pool.start([&mutex, &never] {
      velmora::sys::takeOver(&mutex);
      std::unique_lock<std::mutex> lock(mutex);
      never.wait_for(lock, std::chrono::milliseconds(500));
    });
  }
  // A weak pointer does not keep the manager alive, so it can tell whether anything else still
  // does.
  const std::weak_ptr<ImageManager> images = m_project->imageManager();
  generator();
  // The order matters: first the generator, then the project, both while the pool is still held.
  m_generator.reset();
  m_project.reset();
  // Checked before the pool is drained: a queued sample that still owned the manager would keep it
  // alive here and destroy it later on a pool thread.
  EXPECT_TRUE(images.expired());
  pool.waitForDone();
}

TEST_F(SnapshotGeneratorTest, aZoneLayerIsRenderedOnTheMainThreadFirst) {
  auto zones = ZonationLayerFactory().createLayer(
      m_project->capabilities(), zonationTesting::ringAndIsland(), m_project->imageManager(),
      m_layer->id(), QUuid::createUuid(), "zones.zip", "Zones");
  ASSERT_NE(zones, nullptr);
  // The precondition of the test: without a pending render, the export would have nothing to do
  // first.
  ASSERT_TRUE(zones->needsRenderIntoFile());
  // The plain pointer is kept because release() gives the layer away in the next line.
  ZonationLayerItem* layer = zones.get();
  m_project->insertLayerIntoModel(zones.release());
  const auto [result, messages] = exportTo(QUrl::fromLocalFile(out("zones.png")), {400, 400},
                                           ImageFormat::PNG, layer->boundingBox(), layer);
  EXPECT_EQ(result, Result::SUCCESS) << messages.join("; ").toStdString();
  // The render state is read from the project's layer itself, so the render has to have reached it
  // and not just a copy.
  EXPECT_EQ(layer->renderState(), ZonationLayerItem::RenderState::SUCCESS);
  EXPECT_EQ(gdalSize(out("zones.png")), QSize(400, 400));
  // The ring's colour where the ring is.
  const QImage written(out("zones.png"));
  // Every tenth pixel both ways gives 40 x 40 = 1600 samples, of which more than 100 must not be
  // fully transparent.
  int coloured = 0;
  for (int y = 0; y < written.height(); y += 10) {
    for (int x = 0; x < written.width(); x += 10) coloured += qAlpha(written.pixel(x, y)) > 0;
  }
  EXPECT_GT(coloured, 100);
}

TEST_F(SnapshotGeneratorTest, pngAndJpegReopenAtTheChosenSize) {
  struct Case {
    const char* what;
    QString destination;  // relative to the output folder; a folder without suffix
    ImageFormat format;
    QSize size;
    QString written;
    QString driver;
  };
  // The first destination names the file. The second is the output folder itself, so the file name
  // and the suffix for the format are the generator's choice.
  const Case cases[] = {
      {"PNG to a .png file", "shot.png", ImageFormat::PNG, {640, 480}, "shot.png", "PNG"},
      {"JPEG into a folder", "", ImageFormat::JPEG, {500, 300}, "cogeo.jpeg", "JPEG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [result, messages] =
        exportTo(QUrl::fromLocalFile(out(c.destination)), c.size, c.format);
    EXPECT_EQ(result, Result::SUCCESS);
    // A successful export has nothing to say; a message would point to something left out.
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
    EXPECT_EQ(gdalSize(out(c.written)), c.size);
    // The layer covers the region: its middle shows the raster, not the
    // background (white for JPEG, transparent for PNG).
    const QImage written(out(c.written));
    const QColor middle = written.pixelColor(written.width() / 2, written.height() / 2);
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_NE(middle.rgb(), QColor(Qt::white).rgb());
    // Removes just the file expected, so that the empty listing at the end proves that no other
    // file was written in either case.
    QFile::remove(out(c.written));
  }
  EXPECT_EQ(filesUnder(m_out.path()), QStringList());
}

// A missing basemap must not fail the export or hold it up: the result is still SUCCESS and the
// file has its full size.
TEST_F(SnapshotGeneratorTest, withoutATileHostTheBasemapIsLeftOutAtOnce) {
  m_map.setMapType(application::MapType::SATELLITE);
  SnapshotGenerator& snapshots = generator();
  QSignalSpy finished(&snapshots, &SnapshotGenerator::generationFinished);
  SnapshotGenerator::GenerationSettings settings;
  settings.destination = QUrl::fromLocalFile(out("offline.jpeg"));
  settings.includeBasemap = true;
  settings.size = QSize(300, 300);
  settings.imageFormat = ImageFormat::JPEG;
  // The time allowed is 30 seconds but the wait is 60, so a slow export shows up as a measured
  // time before it shows up as a missing signal.
  QElapsedTimer clock;
  clock.start();
  snapshots.generate(m_layer->boundingBox(), m_layer, settings);
  ASSERT_TRUE(finished.wait(60000));
  EXPECT_LT(clock.elapsed(), 30000);
  EXPECT_EQ(finished.at(0).at(0).value<Result>(), Result::SUCCESS);
  EXPECT_EQ(gdalSize(out("offline.jpeg")), QSize(300, 300));
}

TEST_F(SnapshotGeneratorTest, theBasemapIsFetchedOnTheExportsThread) {
  desktop::testing::TileTestServer server;
  // Port 0 means that the server is not listening, and the rest would test nothing.
  ASSERT_NE(server.port(), 0);
  settings().setSatelliteBasemapUrl(server.url() + "/sat/{z}/{x}/{y}.png");
  m_map.setMapType(application::MapType::SATELLITE);
  // Three times the layer's box: tiles all around it.
  QGeoRectangle region = m_layer->boundingBox();
  // Width and height grow around the same centre, so the layer fills about the middle third,
  // pixels 200 to 400 of 600. The pixel at (300, 40) read below is above it, where only the
  // basemap can draw.
  region.setWidth(region.width() * 3);
  region.setHeight(region.height() * 3);
  // No layer is passed, so exportTo() takes m_layer; the argument is there to reach the last one,
  // which turns the basemap on.
  const auto [result, messages] = exportTo(QUrl::fromLocalFile(out("tiles.png")), {600, 600},
                                           ImageFormat::PNG, region, nullptr, true);
  // The address is taken back while the server it names still exists.
  settings().setSatelliteBasemapUrl(QString());
  EXPECT_EQ(result, Result::SUCCESS) << messages.join("; ").toStdString();
  const QStringList requests = server.requests();
  // An opaque pixel alone would not tell where it came from; the request log shows that tiles were
  // asked of this server.
  EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                          [](const QString& line) { return line.startsWith("/sat/"); }));
  const QImage tiles(out("tiles.png"));
  desktop::testing::saveScreenshot("Snapshot_tiles", tiles);
  // Beside the layer, half way between its box and the image's edge: a tile.
  EXPECT_EQ(tiles.pixelColor(300, 40).alpha(), 255);
}

TEST_F(SnapshotGeneratorTest, aCancelWhileSavingDeletesTheFile) {
  SnapshotGenerator& snapshots = generator();
  QSignalSpy finished(&snapshots, &SnapshotGenerator::generationFinished);
  SnapshotGenerator::GenerationSettings settings;
  settings.destination = QUrl::fromLocalFile(out("shot.png"));
  settings.includeBasemap = false;
  // 36 million pixels take long enough to encode that the cancel can arrive before the file is
  // complete.
  settings.size = QSize(6000, 6000);
  settings.imageFormat = ImageFormat::PNG;
  snapshots.generate(m_layer->boundingBox(), m_layer, settings);
  // The task saves without the main thread: the cancel comes while the file
  // is written.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Sleeps instead of running the event loop, so a finish that needs the main thread cannot be
  // handled before the cancel. The deadline keeps a task that never writes from hanging the test.
  while (filesUnder(m_out.path()).isEmpty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_FALSE(filesUnder(m_out.path()).isEmpty());
  // Emitted in place of the progress display; the generator hears of a cancel through this signal.
  emit m_progressService.progressCancelled();
  ASSERT_TRUE(finished.wait(60000));
  EXPECT_EQ(finished.at(0).at(0).value<Result>(), Result::CANCELLED);
  // Covers the destination and any temporary file beside it, hidden ones included.
  EXPECT_EQ(filesUnder(m_out.path()), QStringList());
}

TEST_F(SnapshotGeneratorTest, aCancelDuringTheRenderWritesNothing) {
  SnapshotGenerator& snapshots = generator();
  QSignalSpy finished(&snapshots, &SnapshotGenerator::generationFinished);
  SnapshotGenerator::GenerationSettings settings;
  settings.destination = QUrl::fromLocalFile(out("shot.jpeg"));
  settings.includeBasemap = false;
  settings.size = QSize(4000, 4000);
  settings.imageFormat = ImageFormat::JPEG;
  snapshots.generate(m_layer->boundingBox(), m_layer, settings);
  // Follows generate() without a turn of the event loop, so the cancel comes as early as possible,
  // unlike in the test above, which waits for a file.
  emit m_progressService.progressCancelled();
  ASSERT_TRUE(finished.wait(60000));
  EXPECT_EQ(finished.at(0).at(0).value<Result>(), Result::CANCELLED);
  EXPECT_EQ(filesUnder(m_out.path()), QStringList());
}

TEST_F(SnapshotGeneratorTest, aFailedSaveKeepsTheOldFileAndLeavesNoPartialOne) {
  const QByteArray old("an older snapshot");
  {
    // The inner scope closes the file, so its bytes are on disk before the export starts.
    QFile file(out("shot.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
  }
  // Made before the limit is in force; exportTo() then uses this generator.
  generator();
  // Writes beyond 16 KiB fail (with EFBIG instead of the signal).
  auto small = std::make_unique<velmora::sys::testing::FileSizeLimit>(16 * 1024);
  ASSERT_TRUE(small->holds());
  const auto [result, messages] = exportTo(QUrl::fromLocalFile(out("shot.png")), {1000, 1000});
  // Lifted before the checks, whose own output could otherwise run into it.
  small.reset();

  EXPECT_EQ(result, Result::FAILED);
  QFile file(out("shot.png"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), old);
  // One file in the folder, still with the old bytes: the failed save neither touched it nor left
  // its own attempt behind.
  EXPECT_EQ(filesUnder(m_out.path()), QStringList{"shot.png"});
}

TEST_F(SnapshotGeneratorTest, badInputFailsWithAMessageAndWritesNothing) {
  const QString inside = out("chosen");
  ASSERT_TRUE(QDir().mkpath(inside));
  // A second layer over the same raster takes the bad name, so m_layer keeps its own for the other
  // cases.
  ImageLayerItem* unnamed = addImageLayer(*m_project, m_layer->getGeoTiffImage()->sourcePath(), 1);
  struct Case {
    const char* what;
    QString layerName;  // empty: the layer's own
    QUrl destination;
    QSize size;
    QGeoRectangle region;
    QString message;  // a part of the one message
  };
  const QGeoRectangle box = m_layer->boundingBox();
  // Top and bottom share a latitude, so the region has no height. It is still valid to Qt, which
  // is why exportTo() passes it on instead of falling back to the layer's box.
  const QGeoRectangle flat(box.topLeft(), QGeoCoordinate(box.topLeft().latitude(),
                                                         box.bottomRight().longitude()));
  // 40000 is above the 32767 pixels allowed for a side. In the last case the destination is a
  // folder, so the layer's name would become the file name.
  const Case cases[] = {
      {"an empty region", "", QUrl::fromLocalFile(inside + "/a.png"), {100, 100}, flat,
       "region is empty"},
      {"size 0 x 0", "", QUrl::fromLocalFile(inside + "/a.png"), {0, 0}, box, "0 x 0 pixels"},
      {"too large a size", "", QUrl::fromLocalFile(inside + "/a.png"), {40000, 100}, box,
       "40000 x 100 pixels"},
      {"\"..\" in the destination", "", QUrl::fromLocalFile(inside + "/../a.png"), {100, 100},
       box, "not a plain file path"},
      {"NUL in the destination", "", QUrl::fromLocalFile(inside + QChar(0) + "x.png"), {100, 100},
       box, "not a plain file path"},
      {"not a local file", "", QUrl("https://example.com/a.png"), {100, 100}, box,
       "not a local file"},
      {"a layer named \"..\"", "..", QUrl::fromLocalFile(inside), {100, 100}, box,
       "cannot be used as a file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.layerName.isEmpty()) unnamed->setDisplayName(c.layerName);
    const auto [result, messages] =
        exportTo(c.destination, c.size, ImageFormat::PNG, c.region,
                 c.layerName.isEmpty() ? m_layer : unnamed);
    EXPECT_EQ(result, Result::FAILED);
    // Exactly one message, so a bad input is not reported twice or followed by errors that come
    // from it.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.at(0).contains(c.message)) << messages.at(0).toStdString();
  }
  // The folder made above does not count, as filesUnder() lists files only.
  EXPECT_EQ(filesUnder(m_out.path()), QStringList());
}

TEST_F(SnapshotGeneratorTest, layerNamesBecomeOneFileNameInsideTheChosenFolder) {
  const QString inside = out("chosen");
  ASSERT_TRUE(QDir().mkpath(inside));
  // Names that could leave the folder or break a path: parent steps, a leading slash, a backslash,
  // a NUL and a line break. Unlike a bare "..", they are expected to be made usable, not refused.
  const QString names[] = {"../../escape/x", "/absolute", "back\\slash",
                           QStringLiteral("nul") + QChar(0) + "byte", "line\nbreak"};
  for (const QString& name : names) {
    // Works on a copy of the name, where the NUL is spelled out so that the trace stays readable.
    SCOPED_TRACE(QString(name).replace(QChar(0), "\\0").toStdString());
    m_layer->setDisplayName(name);
    const auto [result, messages] = exportTo(QUrl::fromLocalFile(inside), {100, 100});
    EXPECT_EQ(result, Result::SUCCESS) << messages.join("; ").toStdString();
    const QStringList files = filesUnder(m_out.path());
    // Holds for each name because the file of the round before was removed; a file outside
    // "chosen" would be listed as well.
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.at(0).startsWith("chosen/")) << files.at(0).toStdString();
    // Cuts off "chosen/", which is 7 characters long.
    const QString file = files.at(0).mid(7);
    EXPECT_FALSE(file.contains('/') || file.contains('\\') || file.contains(QChar(0)) ||
                 file.contains('\n'))
        << file.toStdString();
    EXPECT_TRUE(file.endsWith(".jpeg") || file.endsWith(".png")) << file.toStdString();
    QFile::remove(m_out.filePath(files.at(0)));
  }
}

TEST_F(SnapshotGeneratorTest, aMissingRasterFailsWithAMessage) {
  // The layer stays in the project while its raster leaves the image manager, so the export finds
  // a layer without pixels.
  ASSERT_TRUE(m_project->imageManager()->removeGeoTiffImage(application::Uuid(m_layer->id())));
  const auto [result, messages] = exportTo(QUrl::fromLocalFile(out("a.png")), {100, 100});
  EXPECT_EQ(result, Result::FAILED);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.at(0).contains("raster")) << messages.at(0).toStdString();
  EXPECT_EQ(filesUnder(m_out.path()), QStringList());
}

TEST_F(SnapshotGeneratorTest, withoutAMapServiceAnExportIsRefused) {
  // Built by hand, since generator() passes the fixture's map; exportTo() then finds it and uses
  // it.
  m_generator = std::make_unique<SnapshotGenerator>(m_project.get(), nullptr, m_progressService,
                                                    m_noticeService, &m_busy);
  const auto [result, messages] = exportTo(QUrl::fromLocalFile(out("a.png")), {100, 100});
  EXPECT_EQ(result, Result::FAILED);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.at(0), "No project is open.");
  EXPECT_EQ(filesUnder(m_out.path()), QStringList());
}

TEST_F(SnapshotGeneratorTest, anOutputLargerThanTheFreeMemoryFailsNamingTheSize) {
  // Reports 1000000 bytes free, while 1000 x 500 pixels need 8 bytes each, 4000000 in all, so the
  // export is refused.
  generator([] { return std::uint64_t(1000000); });
  const auto [result, messages] = exportTo(QUrl::fromLocalFile(out("a.png")), {1000, 500});
  EXPECT_EQ(result, Result::FAILED);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.at(0).contains("1000 x 500 pixels")) << messages.at(0).toStdString();
  // Formatted by the same helper, so the check follows its units and rounding.
  EXPECT_TRUE(messages.at(0).contains(helpers::formatDataSize(4000000, 1)))
      << messages.at(0).toStdString();
  EXPECT_EQ(filesUnder(m_out.path()), QStringList());
}

}  // namespace
