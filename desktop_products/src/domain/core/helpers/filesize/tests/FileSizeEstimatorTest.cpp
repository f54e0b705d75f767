/*
 * Exercises the estimator on copies of a real orthomosaic inside a test project and holds its
 * figures against files GDAL writes from the same pixels. Layers come from addBrighton; where a
 * ratio is needed, the test monitors them and runs the event loop until the estimator is ready,
 * since ratios come back from background jobs. Later tests follow readiness itself, counting its
 * signal to show what holds it back and that no computation reports twice or after destruction.
 */
#include "domain/core/helpers/filesize/FileSizeEstimator.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"

namespace {

using quarn::log::LogLevel;
using quarn::testing::runProgram;

// An upper limit, not a delay: the waits end as soon as their condition holds.
constexpr int kWaitMs = 60000;

class FileSizeEstimatorTest : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    GDALAllRegister();
    // QFile::copy does not create folders, so the data folder has to exist before addBrighton
    // copies into it.
    QDir().mkpath(folders().dataFolder());
    ASSERT_TRUE(m_scratch.isValid());
    m_brighton = core::testing::brightonOrthomosaic(m_scratch.path().toStdString());
    ASSERT_FALSE(m_brighton.empty());
  }
  void TearDown() override {
    // A source set by one test would otherwise still be in place for the next.
    lowDiskSpaceChecker::setFreeSpaceSource({});
    ProjectFixture::TearDown();
  }
  QString dataFile(const QString& name) const { return folders().dataFolder() + name; }
  // A layer over a copy of the Brighton orthomosaic, with overviews unless
  // `overviews` is false.
  ImageLayerItem* addBrighton(Project& project, const QString& name, bool overviews = true) {
    const QString path = dataFile(name);
    // QFile::copy does not overwrite, so each layer of a test needs a file name of its own.
    EXPECT_TRUE(QFile::copy(QString::fromStdString(m_brighton), path));
    if (overviews) {
      // With -ro gdaladdo puts the overviews in a separate .ovr file, so the copy itself keeps its
      // size.
      EXPECT_TRUE(
          runProgram({"gdaladdo", "-q", "-r", "average", "-ro", path.toStdString(), "2", "4", "8"})
              .succeeded());
    }
    return addImageLayer(project, path, 1);
  }
  // Waiting runs the event loop, which delivers the outcomes; a plain sleep would not. isReady()
  // holds the answer of the last readiness step, so monitor has to come first.
  static bool waitUntilReady(const FileSizeEstimator& estimator) {
    return QTest::qWaitFor([&] { return estimator.isReady(); }, kWaitMs);
  }
  qint64 sizeOf(const QString& path) const { return QFileInfo(path).size(); }

  QTemporaryDir m_scratch;
  std::string m_brighton;
};

TEST_F(FileSizeEstimatorTest, theDataFileEstimateScalesAndGrowsByAThirdWithOverviews) {
  Project& project = open();
  ImageLayerItem* layer = addBrighton(project, "ortho.tif", false);
  FileSizeEstimator estimator(&project);
  const auto file = float(sizeOf(dataFile("ortho.tif")));
  ASSERT_GT(file, 0.0F);
  // The file size needs no ratio, so nothing is monitored here.
  EXPECT_FLOAT_EQ(estimator.estimate(layer->id(), 1.0, false, false), file);
  EXPECT_FLOAT_EQ(estimator.estimate(layer->id(), 1.0, false, true), file + 0.333F * file);
  EXPECT_FLOAT_EQ(estimator.estimate(layer->id(), 2.0, false, false), file / 4.0F);
  EXPECT_FLOAT_EQ(estimator.estimate(QUuid::createUuid(), 1.0, false, false), 0.0F);

  // GDAL's copy with embedded overviews comes within a tenth (its overview
  // blocks and tags add a little more).
  const std::string source = dataFile("ortho.tif").toStdString();
  const QString embedded = m_scratch.filePath("embedded.tif");
  ASSERT_TRUE(
      runProgram({"gdal_translate", "-q", source, m_scratch.filePath("plain.tif").toStdString()})
          .succeeded());
  // Without -ro the overviews go into plain.tif itself, and COPY_SRC_OVERVIEWS then carries them
  // into the final copy.
  ASSERT_TRUE(runProgram({"gdaladdo", "-q", "-r", "average",
                          m_scratch.filePath("plain.tif").toStdString(), "2", "4", "8", "16"})
                  .succeeded());
  ASSERT_TRUE(runProgram({"gdal_translate", "-q", "-co", "COPY_SRC_OVERVIEWS=YES",
                          m_scratch.filePath("plain.tif").toStdString(), embedded.toStdString()})
                  .succeeded());
  EXPECT_NEAR(estimator.estimate(layer->id(), 1.0, false, true), float(sizeOf(embedded)),
              0.1 * double(sizeOf(embedded)));
}

TEST_F(FileSizeEstimatorTest, theColourEstimateComesNearGdalsJpeg) {
  Project& project = open();
  ImageLayerItem* layer = addBrighton(project, "ortho.tif");
  FileSizeEstimator estimator(&project);
  EXPECT_FLOAT_EQ(estimator.estimate(layer->id(), 1.0, true, false), 0.0F);  // no ratio yet
  QSignalSpy readiness(&estimator, &FileSizeEstimator::isReadyChanged);
  estimator.monitor({layer});
  EXPECT_FALSE(estimator.isReady());
  ASSERT_TRUE(waitUntilReady(estimator));

  const QString jpeg = m_scratch.filePath("peer.jpg");
  // Only the three colour bands, as JPEG has no alpha channel, at the quality the estimator uses
  // for its preview.
  ASSERT_TRUE(
      runProgram({"gdal_translate", "-q", "-of", "JPEG", "-co", "QUALITY=80", "-b", "1", "-b", "2",
                  "-b", "3", dataFile("ortho.tif").toStdString(), jpeg.toStdString()})
          .succeeded());
  const double peer = double(sizeOf(jpeg));
  const float ours = estimator.estimate(layer->id(), 1.0, true, false);
  // The ratio comes from a small preview and not from the full raster, so only rough agreement can
  // be asked for.
  EXPECT_NEAR(ours, peer, 0.3 * peer);
  RecordProperty("estimateOverGdalJpeg", std::to_string(ours / peer));

  // A second monitor of a layer with its ratio computes nothing again.
  const int steps = readiness.count();
  estimator.monitor({layer});
  EXPECT_TRUE(estimator.isReady());
  // Time for a computation started by mistake to report; it would add a second step to monitor's
  // own.
  QTest::qWait(100);
  EXPECT_EQ(readiness.count(), steps + 1);
}

TEST_F(FileSizeEstimatorTest, snapshotsCountTheFootprintInViewAndHalfAgainForTheBasemap) {
  Project& project = open();
  ImageLayerItem* layer = addBrighton(project, "ortho.tif");
  FileSizeEstimator estimator(&project);
  estimator.monitor({layer});
  ASSERT_TRUE(waitUntilReady(estimator));
  const QGeoRectangle footprint = layer->getGeoTiffImage()->boundingBoxLatLng();
  const double megapixels = 1.0;
  const double bytesPerPixel =
      double(layer->getGeoTiffImage()->kBytesInMemory()) * 1024.0 /
      (double(layer->getGeoTiffImage()->cols()) * double(layer->getGeoTiffImage()->rows()));
  // One megapixel is 2^20 pixels here, as in the estimator.
  const double full = bytesPerPixel * 1048576.0;

  QGeoRectangle around = footprint;
  // Widened about its centre, the view takes in the whole footprint, so nothing is cropped and
  // only the pixel count matters.
  around.setWidth(footprint.width() * 3.0);
  around.setHeight(footprint.height() * 3.0);
  EXPECT_NEAR(estimator.estimateSnapshotSize(around, layer->id(), megapixels, false, false), full,
              1e-3 * full);
  const float plain = estimator.estimateSnapshotSize(around, layer->id(), megapixels, false, true);
  EXPECT_GT(plain, 0.0F);
  EXPECT_LT(plain, full);
  EXPECT_FLOAT_EQ(estimator.estimateSnapshotSize(around, layer->id(), megapixels, true, true),
                  1.5F * plain);

  // The western half of the footprint.
  QGeoRectangle west = around;
  // The view still reaches past the footprint to the north and south, so cutting it at the
  // centre's longitude leaves half the width and with it half the area.
  west.setBottomRight(
      QGeoCoordinate(around.bottomRight().latitude(), footprint.center().longitude()));
  EXPECT_NEAR(estimator.estimateSnapshotSize(west, layer->id(), megapixels, false, false),
              full / 2.0, 1e-3 * full);

  QGeoRectangle beside = footprint;
  // Two widths further east leaves a gap of one width, so nothing is in view and even the basemap
  // adds nothing.
  beside.translate(0.0, footprint.width() * 2.0);
  EXPECT_FLOAT_EQ(estimator.estimateSnapshotSize(beside, layer->id(), megapixels, true, true),
                  0.0F);
  EXPECT_FLOAT_EQ(
      estimator.estimateSnapshotSize(around, QUuid::createUuid(), megapixels, true, true), 0.0F);
}

// A layer whose raster still waits for overviews holds readiness back until
// its ratio is known, so a disk check before export never counts it as 0.
TEST_F(FileSizeEstimatorTest, readinessWaitsForOverviewsAndTheRatio) {
  // The project's snapshot asks before it builds overviews, and is never
  // answered: only the build below makes them.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1000); });
  // Opened only after the free-space source is replaced, so that the project meets the small
  // figure from the start.
  Project& project = open();
  FileSizeEstimator estimator(&project);
  QSignalSpy readiness(&estimator, &FileSizeEstimator::isReadyChanged);
  // No layers means nothing to wait for: ready at once, with the one signal monitor sends.
  estimator.monitor({});
  EXPECT_TRUE(estimator.isReady());
  EXPECT_EQ(readiness.count(), 1);

  ImageLayerItem* layer = addBrighton(project, "ortho.tif", false);
  ASSERT_FALSE(layer->getGeoTiffImage()->hasOverviews());
  estimator.monitor({layer, nullptr});
  EXPECT_FALSE(estimator.isReady());
  // Events run here without overviews being made, so readiness must not come with time alone.
  QTest::qWait(200);
  EXPECT_FALSE(estimator.isReady());

  std::vector<application::Result> built;
  layer->getGeoTiffImage()->operateOnOverviews(
      {}, [&built](application::Result result) { built.push_back(result); }, nullptr);
  ASSERT_TRUE(waitUntilReady(estimator));
  EXPECT_EQ(built, std::vector<application::Result>{application::Result::SUCCESS});
  EXPECT_GT(estimator.estimate(layer->id(), 1.0, true, false), 0.0F);
}

// A preview that cannot be read ends the wait too; the layer then counts at
// its size in memory.
TEST_F(FileSizeEstimatorTest, aFailedLayerIsReadyAtItsSizeInMemory) {
  Project& project = open();
  ImageLayerItem* layer = addBrighton(project, "ortho.tif");
  // Deleted after the layer is made, so the image is known and only the preview's reading fails.
  ASSERT_TRUE(QFile::remove(dataFile("ortho.tif")));
  quarn::testing::LogCapture log(LogLevel::ERROR);
  FileSizeEstimator estimator(&project);
  estimator.monitor({layer});
  ASSERT_TRUE(waitUntilReady(estimator));
  EXPECT_EQ(log.count(LogLevel::ERROR, "FileSizeEstimator failure: "), 1u);
  EXPECT_FLOAT_EQ(estimator.estimate(layer->id(), 1.0, true, false),
                  float(layer->getGeoTiffImage()->kBytesInMemory() * 1024));
}

// Computations started again while earlier ones run each hand their outcome
// back once, and nothing of them stays with the estimator afterwards.
TEST_F(FileSizeEstimatorTest, restartedComputationsEachEndAndLeaveNothingBehind) {
  Project& project = open();
  ImageLayerItem* layer = addBrighton(project, "ortho.tif");
  FileSizeEstimator estimator(&project);
  QSignalSpy readiness(&estimator, &FileSizeEstimator::isReadyChanged);
  estimator.monitor({layer});
  // None of these calls runs the readiness step itself, so with monitor's computation four
  // outcomes are due, and 1 + 4 = 5 steps.
  for (int i = 0; i < 3; ++i) estimator.calculateRGBSize(layer);
  // One step for monitor, then one per computation handed back.
  ASSERT_TRUE(QTest::qWaitFor([&] { return readiness.count() == 5; }, kWaitMs));
  EXPECT_TRUE(estimator.isReady());
  EXPECT_GT(estimator.estimate(layer->id(), 1.0, true, false), 0.0F);
  // Objects handed to deleteLater go only when this event is processed, so it is forced before the
  // children are counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(estimator.children().isEmpty());
  QTest::qWait(100);
  EXPECT_EQ(readiness.count(), 5);
}

TEST_F(FileSizeEstimatorTest, destructionWaitsForTheComputationsAndStoresNothing) {
  Project& project = open();
  QVector<AbstractLayerItem*> layers;
  for (int i = 0; i < 4; ++i) layers.push_back(addBrighton(project, QString("o%1.tif").arg(i)));
  int stepsAfterDestruction = 0;
  // Outlives the estimator, so the connection would still count a signal sent during its
  // destruction.
  QObject receiver;
  {
    FileSizeEstimator estimator(&project);
    estimator.monitor(layers);
    // Connected after monitor, whose own signal is not to be counted. No event loop runs before
    // the block ends, so no outcome is delivered inside it.
    QObject::connect(&estimator, &FileSizeEstimator::isReadyChanged, &receiver,
                     [&] { ++stepsAfterDestruction; });
  }
  // Whatever the computations handed back went with the estimator.
  QTest::qWait(200);
  EXPECT_EQ(stepsAfterDestruction, 0);
}

}  // namespace
