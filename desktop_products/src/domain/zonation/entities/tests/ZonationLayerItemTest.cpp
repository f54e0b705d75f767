/*
 * Runs zone layers through rates, saving, rendering and destruction against real files in the
 * test's folders. Each test makes its layer with item(), and most rendering goes through render(),
 * which keeps the event loop running until the answers arrive. Items of one test share the layer
 * id and, by default, the file name, so a second item meets the raster and the registered image
 * the first one left behind. The free-space source, the image manager and the notices are shared
 * state with which tests steer or observe a rendering.
 */
#include "domain/zonation/entities/ZonationLayerItem.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/indexgenerator/testing/IndexLayersTest.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/zonation/testing/ZoneGeometries.h"

namespace {

using quarn::log::LogLevel;
using RenderState = ZonationLayerItem::RenderState;
using namespace zonationTesting;

// The progress bar and the notices are fixture members handed out by pointer; the layers are
// locals of the tests and so are gone before them.
class ZonationLayerItemTest : public indexTesting::IndexLayersTest {
 protected:
  void SetUp() override {
    IndexLayersTest::SetUp();
    // GDAL finds no raster or vector driver until they are registered.
    GDALAllRegister();
  }
  void TearDown() override {
    // An empty source takes back the one a test may have set, so a faked full disk does not reach
    // the next test.
    lowDiskSpaceChecker::setFreeSpaceSource({});
    IndexLayersTest::TearDown();
  }

  // The id and source are those of the fixture, so repeated calls describe the same layer. An
  // empty `fileName` leaves the naming to the constructor.
  std::unique_ptr<ZonationLayerItem> item(const ZoneData::LatLngGroup& zones,
                                          const QString& fileName = "zon_item.zip") {
    data::storage::Layer record;
    record.setId(m_id);
    record.setName("Zones");
    record.setFileName(fileName);
    record.setSourceLayerUuid(m_source);
    auto layer = std::make_unique<ZonationLayerItem>(record, zones, m_manager, edition::noEdition(),
                                                     nullptr);
    // Has to come before any save or rendering, which are refused while the item has no folder.
    layer->setDataFolder(data());
    return layer;
  }

  // The whole of the test's own bar, which the rendering starts and ends.
  helpers::progress::Config onBar() {
    helpers::progress::Config config;
    config.bar = &m_bar;
    config.notices = &m_notices;
    return config;
  }
  // The answers of one renderIntoFile, after the event loop ran until it came.
  std::vector<bool> render(ZonationLayerItem& layer, int requests = 1) {
    std::vector<bool> answers;
    // All requests are made before the event loop runs again, so with two of them the second
    // arrives before the first is answered.
    for (int i = 0; i < requests; ++i) {
      layer.renderIntoFile(onBar(), [&answers](bool ok) { answers.push_back(ok); });
    }
    // A callback run inside renderIntoFile would already have filled the list here.
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    QElapsedTimer timer;
    timer.start();
    // After 60 seconds the loop gives up and returns the answers it has, so a lost answer fails
    // the caller's comparison instead of hanging the run.
    while (answers.size() < std::size_t(requests) && timer.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return answers;
  }

  // The parts are joined without a separator, so the folder has to end with a slash.
  QString rendering(const ZonationLayerItem& layer) const { return data() + layer.imageFileName(); }

  QUuid m_id = QUuid::createUuid();
  QUuid m_source = QUuid::createUuid();
  ProgressService m_bar;
  NotificationService m_notices;
};

TEST_F(ZonationLayerItemTest, zonesTotalsAndBoundingBox) {
  const auto layer = item(ringAndIsland(), QString());
  EXPECT_EQ(layer->fileName(),
            fileService::buildFileName(application::LayerType::ZONATION, m_id, {}));
  EXPECT_EQ(layer->layerType(), application::LayerType::ZONATION);
  EXPECT_EQ(layer->sourceLayerId(), m_source);
  ASSERT_EQ(layer->mapZones().size(), 2);
  // Zones are sorted by ascending average value, so index 0 is the ring with 0.2 and index 1 the
  // island; the later tests rely on this order.
  EXPECT_EQ(layer->mapZones()[0]->avgValue(), 0.2);
  EXPECT_EQ(layer->zones().size(), 2);
  EXPECT_NEAR(layer->totalArea(), 40000.0, 1.0);  // 30,000 m² ring and 10,000 m² island
  EXPECT_NEAR(layer->mapZones()[0]->area(), 30000.0, 1.0);
  // The top edge lies 200 m north of the origin of the test geometry.
  EXPECT_NEAR(layer->boundingBox().topLeft().latitude(), ringFromMetres({{0, 200}})[0].lat, 1e-9);
  EXPECT_TRUE(layer->needsRenderIntoFile());
  EXPECT_EQ(layer->imageFileName(), layer->fileName() + ".tif");
}

TEST_F(ZonationLayerItemTest, anEmptyLayerHasNothingToRender) {
  const auto layer = item({});
  EXPECT_TRUE(layer->mapZones().isEmpty());
  EXPECT_EQ(layer->totalArea(), 0.0);
  EXPECT_FALSE(layer->boundingBox().isValid());
  EXPECT_FALSE(layer->dataItemAvailable());
  // Even without zones the request gets its one answer, and gets it from the event loop.
  EXPECT_EQ(render(*layer), std::vector<bool>{false});
}

TEST_F(ZonationLayerItemTest, zoneRatesChangeAmountsAndTheTotal) {
  const auto layer = item(ringAndIsland());
  QSignalSpy total(layer.get(), &ZonationLayerItem::totalAmountAsStringChanged);
  struct Case {
    int zone;
    double rate;
    bool changed;
  };
  // With two zones, -1 and 2 are just outside the valid indices, and 0.0 is the rate zone 0
  // already has. Only the last case changes something, so a total of one signal shows that the
  // refused ones emit none.
  const Case cases[] = {{-1, 1.0, false}, {2, 1.0, false}, {0, 0.0, false}, {0, 0.01, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    EXPECT_EQ(layer->setZoneRate(c.zone, c.rate), c.changed);
  }
  EXPECT_EQ(total.count(), 1);
  // Only the ring has a rate: 0.01 × 30,000 m² = 300.
  EXPECT_NEAR(layer->totalAmount(), 0.01 * 30000.0, 0.1);
}

TEST_F(ZonationLayerItemTest, aStoredRateIsInTheDataFileOrTheOldRateComesBack) {
  const auto layer = item(ringAndIsland());
  ASSERT_TRUE(layer->saveWithCurrentFileName());
  EXPECT_TRUE(layer->setStoredZoneRate(1, 0.02));
  EXPECT_TRUE(layer->setStoredZoneRate(1, 0.02)) << "unchanged: nothing to write";
  // Two zones have the indices 0 and 1, so this is refused, unlike the unchanged rate above, which
  // counts as stored.
  EXPECT_FALSE(layer->setStoredZoneRate(2, 0.02));
  ZoneData::LatLngGroup stored;
  ASSERT_EQ(fileService::parseVectorFile(data() + layer->fileName(), stored, true),
            application::Result::SUCCESS);
  // Building a second item from the parsed file shows that the rate is on disk and not just in
  // memory. The average values are stored too, so the island is at index 1 again and its amount is
  // 0.02 × 10,000 = 200.
  const auto reloaded = item(stored);
  ASSERT_EQ(reloaded->mapZones().size(), 2);
  EXPECT_DOUBLE_EQ(reloaded->mapZones()[1]->rate(), 0.02);
  EXPECT_NEAR(reloaded->mapZones()[1]->amount(), 0.02 * 10000.0, 0.1);
  EXPECT_NEAR(reloaded->totalAmount(), layer->totalAmount(), 1e-9);

  // A data file that cannot be written: the zone keeps what is stored.
  const auto unwritable = item(ringAndIsland(), "missing-folder/zon.zip");
  // Changes the rate in memory without writing, so that the rate to come back is 0.01 and differs
  // from the initial 0.
  ASSERT_TRUE(unwritable->setZoneRate(0, 0.01));
  // Made after the first change, so it counts only the signals of the failed store: total 900 for
  // the rate 0.03, then 300 again.
  QSignalSpy total(unwritable.get(), &ZonationLayerItem::totalAmountAsStringChanged);
  quarn::testing::LogCapture log;
  EXPECT_FALSE(unwritable->setStoredZoneRate(0, 0.03));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Saving zonation file failed: "), 1u);
  EXPECT_DOUBLE_EQ(unwritable->mapZones()[0]->rate(), 0.01);
  EXPECT_NEAR(unwritable->totalAmount(), 0.01 * 30000.0, 0.1);
  EXPECT_EQ(unwritable->totalAmountAsString(), MapZone::mapZoneToTruncatedString(300.0));
  EXPECT_EQ(total.count(), 2) << "the new total, then the old one back";
}

TEST_F(ZonationLayerItemTest, filesLieInTheLayersOwnFolderAndNowhereWithoutOne) {
  const QString own = root() + "/own/";
  ASSERT_TRUE(QDir().mkpath(own));
  const auto layer = item(ringAndIsland());
  // Replaces the folder item() has set; the data file and the raster must both follow.
  layer->setDataFolder(own);
  ASSERT_TRUE(layer->saveWithCurrentFileName());
  EXPECT_TRUE(QFileInfo::exists(own + layer->fileName()));
  EXPECT_EQ(render(*layer), std::vector<bool>{true});
  EXPECT_TRUE(QFileInfo::exists(own + layer->imageFileName()));
  EXPECT_EQ(producedFiles(), QStringList());

  const auto homeless = item(ringAndIsland(), "zon_homeless.zip");
  homeless->setDataFolder(QString());
  quarn::testing::LogCapture log;
  EXPECT_FALSE(homeless->saveWithCurrentFileName());
  EXPECT_FALSE(homeless->saveWithNewFileName());
  EXPECT_EQ(render(*homeless), std::vector<bool>{false});
  // One line for each refused call: the two saves and the rendering.
  EXPECT_EQ(log.count(LogLevel::ERROR, "without a data folder"), 3u);
  // The refused save under a new name must not have renamed the layer.
  EXPECT_EQ(homeless->fileName(), "zon_homeless.zip");
  // A relative path, so this looks in the working directory, where an empty folder joined with the
  // file name would have put the file.
  EXPECT_FALSE(QFileInfo::exists("zon_homeless.zip"));
}

TEST_F(ZonationLayerItemTest, savingOverItsFileInItsOwnFolderIsLogged) {
  const QString own = root() + "/own/";
  ASSERT_TRUE(QDir().mkpath(own));
  const auto layer = item(ringAndIsland());
  layer->setDataFolder(own);
  const std::string warning = "Overwriting file " + (own + layer->fileName()).toStdString();
  // The first save finds no file and warns of nothing, the second replaces the file of the first.
  // The log capture is made anew in each round, so the counts do not add up.
  for (const unsigned expected : {0u, 1u}) {
    SCOPED_TRACE(expected);
    quarn::testing::LogCapture log;
    ASSERT_TRUE(layer->saveWithCurrentFileName());
    EXPECT_EQ(log.count(LogLevel::WARNING, warning), expected);
  }
}

TEST_F(ZonationLayerItemTest, aLayerRendersOnceAndThenAnswersAtOnce) {
  const auto layer = item(ringAndIsland());
  EXPECT_EQ(render(*layer), std::vector<bool>{true});
  EXPECT_EQ(layer->renderState(), RenderState::SUCCESS);
  EXPECT_TRUE(QFileInfo::exists(rendering(*layer)));
  EXPECT_TRUE(m_manager->hasGeoTiffImage(application::Uuid(m_id)));
  EXPECT_TRUE(layer->mapImageData()->coordinate().isValid());
  EXPECT_GT(layer->mapImageData()->zoomLevel(), 15.0);

  // With the file gone, a second look at the disk would end in a new rendering; the answers must
  // come from the remembered SUCCESS alone.
  QFile::remove(rendering(*layer));
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  EXPECT_EQ(render(*layer, 2), (std::vector<bool>{true, true}));
  EXPECT_FALSE(QFileInfo::exists(rendering(*layer)));  // the file system was not touched
  EXPECT_EQ(log.count(LogLevel::DEBUG, "rendering..."), 0u);
}

TEST_F(ZonationLayerItemTest, anExistingRasterIsReused) {
  item(ringAndIsland()).reset();
  {
    const auto first = item(ringAndIsland());
    ASSERT_EQ(render(*first), std::vector<bool>{true});
  }
  // Drops the registration but not the file, so the second item has to register the raster it
  // finds.
  m_manager->removeGeoTiffImage(application::Uuid(m_id));
  // An unchanged time shows that the raster was not written again; the log line confirms which
  // path was taken.
  const QDateTime written = QFileInfo(data() + "zon_item.zip.tif").lastModified();
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  const auto second = item(ringAndIsland());
  EXPECT_EQ(render(*second), std::vector<bool>{true});
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Rendered zonation already exists"), 1u);
  EXPECT_EQ(QFileInfo(data() + "zon_item.zip.tif").lastModified(), written);
  EXPECT_TRUE(m_manager->hasGeoTiffImage(application::Uuid(m_id)));
}

TEST_F(ZonationLayerItemTest, aCancelRendersAgainAndAFailureIsRemembered) {
  // The low-space question stays open; the user cancels the progress bar instead.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(10); });
  // As the connection's context object it makes the lambda run in the test's thread, even if the
  // signal comes from another one.
  QObject receiver;
  QObject::connect(&m_notices, &NotificationService::notificationChanged, &receiver,
                   [this](const NotificationDataPtr& notice) {
                     // The signal can carry a null pointer, which is no open question and must not
                     // cancel anything.
                     if (notice) emit m_bar.progressCancelled();
                   });
  const auto layer = item(ringAndIsland());
  EXPECT_EQ(render(*layer), std::vector<bool>{false});
  // A cancel leaves the state at NOT_STARTED, so the next request renders afresh; FAILED would
  // turn it away.
  EXPECT_EQ(layer->renderState(), RenderState::NOT_STARTED);
  EXPECT_FALSE(QFileInfo::exists(rendering(*layer)));

  // Without the faked 10 bytes no question comes up, so the lambda above does not cancel this
  // rendering.
  lowDiskSpaceChecker::setFreeSpaceSource({});
  EXPECT_EQ(render(*layer), std::vector<bool>{true});

  // Zones without polygons cannot be placed: the rendering fails for good.
  ZoneData::LatLngGroup points;
  points.geometries.emplace_back().type = quarn::geometry::GeometryType::Point;
  const auto failing = item(points, "zon_points.zip");
  EXPECT_EQ(render(*failing), std::vector<bool>{false});
  EXPECT_EQ(failing->renderState(), RenderState::FAILED);
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  // The second request is answered from the remembered FAILED state, which the debug line shows,
  // and still gets its own answer.
  EXPECT_EQ(render(*failing), std::vector<bool>{false});
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Ignoring request to render zonation"), 1u);
}

// The destructor waits for the rendering, which itself waits for an answer
// nobody gives; stopping answers it.
TEST_F(ZonationLayerItemTest, destroyingDuringAnOpenQuestionEnds) {
  // So little space makes the rendering ask and then wait for the answer.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(10); });
  QSignalSpy shown(&m_notices, &NotificationService::notificationChanged);
  auto layer = item(ringAndIsland());
  bool called = false;
  // Called directly, because render() would keep waiting for an answer that is not to come here.
  layer->renderIntoFile(onBar(), [&called](bool) { called = true; });
  // The worker may raise the question before the wait begins.
  ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown.count() > 0; }, 30000));
  // Blocks until the rendering has ended; if stopping did not answer the question, the test would
  // hang on this line.
  layer.reset();
  // Delivers whatever is still queued, so that a late answer would show up in `called`.
  QCoreApplication::processEvents();
  EXPECT_FALSE(called);
  EXPECT_FALSE(QFileInfo::exists(data() + "zon_item.zip.tif"));
}

TEST_F(ZonationLayerItemTest, savingUnderANewNameMovesTheRasterAndItsSideFiles) {
  const auto layer = item(ringAndIsland());
  ASSERT_TRUE(layer->saveWithCurrentFileName());
  ASSERT_EQ(render(*layer), std::vector<bool>{true});
  const QString oldName = layer->fileName();
  const QString oldImage = layer->imageFileName();
  // Made by hand to stand beside the raster; their names are the full raster name plus a suffix.
  for (const char* suffix : {".ovr.lock", ".aux.json"}) {
    QFile side(data() + oldImage + suffix);
    ASSERT_TRUE(side.open(QIODevice::WriteOnly));
  }

  ASSERT_TRUE(layer->saveWithNewFileName());
  EXPECT_NE(layer->fileName(), oldName);
  EXPECT_TRUE(layer->fileName().startsWith("zon_"));
  EXPECT_FALSE(QFileInfo::exists(data() + oldName));
  EXPECT_TRUE(QFileInfo::exists(data() + layer->fileName()));
  // The empty suffix is the raster itself.
  for (const char* suffix : {"", ".ovr.lock", ".aux.json"}) {
    SCOPED_TRACE(suffix);
    EXPECT_FALSE(QFileInfo::exists(data() + oldImage + suffix));
    EXPECT_TRUE(QFileInfo::exists(data() + layer->imageFileName() + suffix));
  }
  // The layer id stays the same, so the image must still be found under it after its file has
  // moved.
  const auto image = m_manager->getGeoTiffImage(application::Uuid(m_id));
  ASSERT_TRUE(image);

  ZoneData::LatLngGroup stored;
  ASSERT_EQ(fileService::parseVectorFile(data() + layer->fileName(), stored, true),
            application::Result::SUCCESS);
  ASSERT_EQ(stored.geometries.size(), 2u);
  // The hectare names are those of the metric system. The rate is stored as well, although none
  // was set here.
  for (const char* field : {"avgValue", "amount", "area_ha", "rate_ha"}) {
    EXPECT_EQ(stored.geometries[0].attributes.count(field), 1u) << field;
  }
}

TEST_F(ZonationLayerItemTest, aFailedSaveKeepsTheOldFile) {
  const auto layer = item(ringAndIsland());
  quarn::testing::LogCapture log;
  EXPECT_FALSE(layer->save(data() + "missing-folder/zon.zip"));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Saving zonation file failed: "), 1u);
  // A save to an explicit path that fails leaves the layer's own file name as it was.
  EXPECT_EQ(layer->fileName(), "zon_item.zip");
}

}  // namespace
