#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include "Common/coordinates/Coordinates.h"
#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/helpers/statistics/AnnotationAsyncStatistics.h"
#include "domain/core/helpers/statistics/LayerAsyncStatistics.h"
#include "domain/core/helpers/statistics/MeasureFunctions.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/helpers/statistics/testing/PoolBlocker.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/storage/Layer.h"

namespace {

using application::ImageLayerType;
using application::Measurement;
using Mode = AbstractAsyncStatistics::PixelMode;
using core::testing::PoolBlocker;
using quarn::coordinates::LatLng;

// Spins the event loop until `done` or the wait for work on another thread
// runs out.
template <typename Done>
bool processEventsUntil(Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > std::chrono::milliseconds(quarn::testing::kFinishWithin).count() *
                              velmora::sys::kThreadSanitizerSlowdown)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

bool sameMeasurement(const Measurement& a, const Measurement& b) {
  const auto same = [](bool validA, double valueA, bool validB, double valueB) {
    return validA == validB && (!validA || valueA == valueB);
  };
  return same(a.meanValid, a.mean, b.meanValid, b.mean) &&
         same(a.stddevValid, a.stddev, b.stddevValid, b.stddev) &&
         same(a.areaValid, a.area, b.areaValid, b.area);
}

void expectAllInvalid(const AbstractAsyncStatistics& statistics) {
  EXPECT_FALSE(statistics.meanValid());
  EXPECT_FALSE(statistics.stddevValid());
  EXPECT_FALSE(statistics.areaValid());
  EXPECT_TRUE(std::isnan(statistics.mean()));
  EXPECT_TRUE(std::isnan(statistics.stddev()));
  EXPECT_TRUE(std::isnan(statistics.area()));
}

// Layers over rasters in the test's own Data folder.
class AsyncStatistics : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    GDALAllRegister();
    QDir().mkpath(folders().dataFolder());
  }
  void TearDown() override {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    CoreFoldersTest::TearDown();
  }
  std::string dataFolder() const { return folders().dataFolder().toStdString(); }

  // A layer of the given kind whose data file is `path` in the Data folder.
  std::unique_ptr<ImageLayerItem> layer(const std::string& path, ImageLayerType type) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName("Layer");
    record.setFileName(QFileInfo(QString::fromStdString(path)).fileName());
    record.setType(application::LayerType::IMAGE);
    auto layer = std::make_unique<ImageLayerItem>(record, type, m_manager, capabilities(), nullptr);
    layer->setDataFolder(folders().dataFolder());
    return layer;
  }
  // Its colour map shows every height.
  std::unique_ptr<ImageLayerItem> dsmLayer() {
    auto item = layer(core::testing::dsmCopy(dataFolder()), ImageLayerType::DSM);
    item->colorMapData()->setUserSetMinValue(0.0);
    item->colorMapData()->setUserSetMaxValue(1000.0);
    return item;
  }

  std::shared_ptr<ImageManager> m_manager = std::make_shared<ImageManager>();
};

// In ETRS89 / UTM 32N, over the DSM.
LatLng dsmLatLng(double eastM, double northM) {
  static const quarn::coordinates::Coordinates utm("EPSG:25832");
  return utm.unitsToLatLng(Eigen::Vector2d(eastM, northM));
}

quarn::geometry::Geometry<LatLng> dsmGeometry(quarn::geometry::GeometryType type,
                                              const std::vector<Eigen::Vector2d>& pointsM) {
  quarn::geometry::Geometry<LatLng> geometry;
  geometry.type = type;
  if (type == quarn::geometry::GeometryType::Point) {
    geometry.point = dsmLatLng(pointsM.front().x(), pointsM.front().y());
    return geometry;
  }
  auto& ring = geometry.polygons.emplace_back().outer;
  for (const Eigen::Vector2d& point : pointsM) ring.push_back(dsmLatLng(point.x(), point.y()));
  return geometry;
}

const std::vector<Eigen::Vector2d> kSquareM = {{356200.3, 5699200.7},
                                               {356600.3, 5699200.7},
                                               {356600.3, 5699600.7},
                                               {356200.3, 5699600.7},
                                               {356200.3, 5699200.7}};

TEST_F(AsyncStatistics, nothingIsKnownBeforeTheResult) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto item = dsmLayer();
  LayerAsyncStatistics statistics(*item, nullptr, Mode::ALL_PIXELS);
  EXPECT_FALSE(statistics.ready());
  EXPECT_FALSE(statistics.statisticsRequested());
  expectAllInvalid(statistics);
  statistics.waitOnFinished();  // nothing requested: returns at once
  statistics.cancelRequestStatistics();
  EXPECT_FALSE(statistics.ready());
}

// One computation per object, whose result arrives once through the event
// loop and equals the measure functions' on the layer's copied inputs.
TEST_F(AsyncStatistics, oneRequestGivesOneResult) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto item = dsmLayer();
  item->colorMapData()->setUserSetMinValue(110.0);
  item->colorMapData()->setUserSetMaxValue(125.0);
  const application::LayerSource source = application::layerSource(*item);
  const auto keepRunning = [](float) { return true; };
  for (const Mode mode : {Mode::ALL_PIXELS, Mode::VISIBLE_PIXELS}) {
    SCOPED_TRACE(mode);
    LayerAsyncStatistics statistics(*item, nullptr, mode);
    QSignalSpy readyChanged(&statistics, &AbstractAsyncStatistics::readyChanged);
    statistics.requestStatistics();
    EXPECT_TRUE(statistics.statisticsRequested());
    statistics.requestStatistics();
    ASSERT_TRUE(processEventsUntil([&] { return statistics.ready(); }));
    EXPECT_FALSE(statistics.statisticsRequested());
    EXPECT_EQ(readyChanged.count(), 1);
    const Measurement expected = mode == Mode::ALL_PIXELS
                                     ? application::layer::measure(source, keepRunning)
                                     : application::layer::measureVisible(source, keepRunning);
    EXPECT_TRUE(expected.meanValid);
    EXPECT_TRUE(sameMeasurement(statistics.measurement(), expected));
    EXPECT_EQ(statistics.mean(), expected.mean);

    statistics.requestStatistics();  // ready: ignored
    EXPECT_FALSE(statistics.statisticsRequested());
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(readyChanged.count(), 1);
  }
}

TEST_F(AsyncStatistics, waitingStoresTheResultAtOnceAndOnlyOnce) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto item = dsmLayer();
  LayerAsyncStatistics statistics(*item, nullptr, Mode::ALL_PIXELS);
  QSignalSpy readyChanged(&statistics, &AbstractAsyncStatistics::readyChanged);
  statistics.requestStatistics();
  statistics.waitOnFinished();
  EXPECT_TRUE(statistics.ready());
  EXPECT_TRUE(statistics.meanValid());
  EXPECT_EQ(readyChanged.count(), 1);
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(readyChanged.count(), 1);
}

// Stopped before it could start, the computation ends unseen: the object is
// not ready, and the next request computes the real figures.
TEST_F(AsyncStatistics, cancelledComputationLeavesTheFiguresToTheNextRequest) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto item = dsmLayer();
  const Measurement expected =
      application::layer::measure(application::layerSource(*item), [](float) { return true; });
  ASSERT_TRUE(expected.meanValid);
  LayerAsyncStatistics statistics(*item, nullptr, Mode::ALL_PIXELS);
  QSignalSpy readyChanged(&statistics, &AbstractAsyncStatistics::readyChanged);
  {
    PoolBlocker blocker;
    statistics.requestStatistics();
    statistics.cancelRequestStatistics();
    EXPECT_FALSE(statistics.statisticsRequested());
  }
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_FALSE(statistics.ready());
  EXPECT_EQ(readyChanged.count(), 0);
  expectAllInvalid(statistics);
  statistics.waitOnFinished();  // nothing requested any more: returns at once
  EXPECT_FALSE(statistics.ready());

  statistics.requestStatistics();
  ASSERT_TRUE(processEventsUntil([&] { return statistics.ready(); }));
  EXPECT_TRUE(sameMeasurement(statistics.measurement(), expected));
  EXPECT_EQ(readyChanged.count(), 1);
}

// Statistics whose computations each wait at a gate of their own once
// started, then give their number (1, 2, ...) as the mean, or nothing when
// asked to stop: so a test decides when each ends and sees which one's
// result was stored. Nothing else may use the global pool meanwhile.
class GatedStatistics : public AbstractAsyncStatistics {
 public:
  explicit GatedStatistics(const ImageLayerItem& layer)
      : AbstractAsyncStatistics(layer, nullptr, ALL_PIXELS) {}
  ~GatedStatistics() override {
    for (const auto& gate : m_gates) gate->open.release();
  }
  std::size_t computations() const { return m_gates.size(); }
  // Waits until the n-th computation (from 1) runs on a pool thread.
  bool started(std::size_t n) {
    Gate& gate = *m_gates.at(n - 1);
    if (!gate.started.tryAcquire(1, kWaitMs)) return false;
    gate.started.release();
    return true;
  }
  // Lets the n-th computation go on to its end.
  void open(std::size_t n) { m_gates.at(n - 1)->open.release(); }
  // Lets it end, and waits until its task is done and its finished signal
  // delivered, while `othersRunning` others stay at their gates.
  bool runToEnd(std::size_t n, int othersRunning) {
    if (!started(n)) return false;
    open(n);
    const bool ended = processEventsUntil(
        [&] { return QThreadPool::globalInstance()->activeThreadCount() <= othersRunning; });
    QCoreApplication::processEvents();
    return ended;
  }

 protected:
  Calculation makeCalculationFunctor() override {
    const auto gate = m_gates.emplace_back(std::make_shared<Gate>());
    return [gate, number = double(m_gates.size())](const std::function<bool(float)>& keepRunning) {
      gate->started.release();
      gate->open.acquire();
      Measurement measurement;
      if (keepRunning(0.5F)) {
        measurement.mean = number;
        measurement.meanValid = true;
      }
      return measurement;
    };
  }

 private:
  struct Gate {
    QSemaphore started;
    QSemaphore open;
  };
  static constexpr int kWaitMs =
      int(std::chrono::milliseconds(quarn::testing::kFinishWithin).count());
  std::vector<std::shared_ptr<Gate>> m_gates;
};

// Cancelled while it runs, a computation's result is dropped even when it
// ends after a new request (whose computation then supplies the figures),
// and the figures of a finished computation stay.
TEST_F(AsyncStatistics, onlyTheComputationNotCancelledSuppliesTheFigures) {
  const auto item = layer(dataFolder() + "gated.tif", ImageLayerType::INDEX);
  struct Case {
    const char* name;
    bool requestAgainBeforeTheCancelledEnds;
    bool wait;  // collect the second result with waitOnFinished
  };
  const Case cases[] = {{"request after the cancelled one ended", false, false},
                        {"request while the cancelled one runs", true, false},
                        {"request while it runs, then wait", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GatedStatistics statistics(*item);
    QSignalSpy readyChanged(&statistics, &AbstractAsyncStatistics::readyChanged);
    statistics.requestStatistics();
    ASSERT_TRUE(statistics.started(1));
    statistics.cancelRequestStatistics();
    if (c.requestAgainBeforeTheCancelledEnds) {
      statistics.requestStatistics();
      ASSERT_TRUE(statistics.started(2));
    }
    ASSERT_TRUE(statistics.runToEnd(1, c.requestAgainBeforeTheCancelledEnds ? 1 : 0));
    EXPECT_FALSE(statistics.ready());
    EXPECT_EQ(readyChanged.count(), 0);
    expectAllInvalid(statistics);
    if (!c.requestAgainBeforeTheCancelledEnds) {
      EXPECT_FALSE(statistics.statisticsRequested());
      statistics.requestStatistics();
    }
    ASSERT_EQ(statistics.computations(), 2u);
    EXPECT_TRUE(statistics.statisticsRequested());
    if (c.wait) {
      statistics.open(2);
      statistics.waitOnFinished();
      EXPECT_TRUE(statistics.ready());
    }
    ASSERT_TRUE(statistics.runToEnd(2, 0));
    EXPECT_TRUE(statistics.ready());
    EXPECT_TRUE(statistics.meanValid());
    EXPECT_EQ(statistics.mean(), 2.0);
    EXPECT_EQ(readyChanged.count(), 1);

    // Finished figures are kept: no new computation, not even after a cancel.
    statistics.cancelRequestStatistics();
    statistics.requestStatistics();
    EXPECT_EQ(statistics.computations(), 2u);
    EXPECT_TRUE(statistics.ready());
    EXPECT_EQ(statistics.mean(), 2.0);
  }
}

TEST_F(AsyncStatistics, dsmFiguresAreLengths) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string dsm = core::testing::dsmCopy(dataFolder());
  struct Case {
    ImageLayerType type;
    application::LegendType legend;
  };
  const Case cases[] = {{ImageLayerType::DSM, application::LegendType::LENGTH},
                        {ImageLayerType::INDEX, application::LegendType::NONE},
                        {ImageLayerType::ORTHOMOSAIC, application::LegendType::NONE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const auto item = layer(dsm, c.type);
    EXPECT_EQ(LayerAsyncStatistics(*item, nullptr, Mode::ALL_PIXELS).legendType(), c.legend);
  }
}

// An unreadable data file makes the readers throw: the object still becomes
// ready, all invalid, with an ERROR line, and nothing reaches the event loop.
TEST_F(AsyncStatistics, unreadableRasterGivesNoValue) {
  const std::string broken = dataFolder() + "broken.tif";
  {
    QFile file(QString::fromStdString(broken));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a tiff");
  }
  const auto item = layer(broken, ImageLayerType::DSM);
  for (const bool wait : {false, true}) {
    SCOPED_TRACE(wait ? "waited" : "through the event loop");
    quarn::testing::LogCapture log(quarn::log::LogLevel::ERROR);
    LayerAsyncStatistics statistics(*item, nullptr, Mode::ALL_PIXELS);
    statistics.requestStatistics();
    if (wait) statistics.waitOnFinished();
    ASSERT_TRUE(processEventsUntil([&] { return statistics.ready(); }));
    expectAllInvalid(statistics);
    EXPECT_EQ(log.count(quarn::log::LogLevel::ERROR, "AbstractAsyncStatistics: computation failed"),
              1u);
  }
}

// Polygons give the figures inside, a point only its value, a line nothing;
// the visible mode of a point gives nothing either.
TEST_F(AsyncStatistics, annotationsGiveTheFiguresOfTheirGeometry) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto item = dsmLayer();
  using quarn::geometry::GeometryType;
  struct Case {
    const char* name;
    quarn::geometry::Geometry<LatLng> geometry;
    bool mean[2];  // ALL_PIXELS, VISIBLE_PIXELS
    bool area[2];
  };
  const Case cases[] = {
      {"polygon", dsmGeometry(GeometryType::Polygon, kSquareM), {true, true}, {true, true}},
      {"point",
       dsmGeometry(GeometryType::Point, {{356321.5, 5699321.5}}),
       {true, false},
       {false, false}},
      {"line",
       dsmGeometry(GeometryType::LineString, {kSquareM[0], kSquareM[2]}),
       {false, false},
       {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AnnotationItem> annotation(
        AnnotationItem::create(c.geometry, item.get(), capabilities(), nullptr));
    ASSERT_NE(annotation, nullptr);
    for (const Mode mode : {Mode::ALL_PIXELS, Mode::VISIBLE_PIXELS}) {
      SCOPED_TRACE(mode);
      AnnotationAsyncStatistics statistics(*annotation, *item, nullptr, mode);
      statistics.requestStatistics();
      statistics.waitOnFinished();
      ASSERT_TRUE(statistics.ready());
      EXPECT_EQ(statistics.meanValid(), c.mean[mode]);
      EXPECT_EQ(statistics.areaValid(), c.area[mode]);
      if (c.area[mode]) {
        EXPECT_DOUBLE_EQ(statistics.area(), 400.0 * 400.0);
      }
    }
  }
}

// The computation works on what the items held when it was requested.
TEST_F(AsyncStatistics, laterChangesOfTheItemsDoNotReachARunningComputation) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto item = dsmLayer();
  item->colorMapData()->setUserSetMinValue(1000.0);
  item->colorMapData()->setUserSetMaxValue(2000.0);
  LayerAsyncStatistics statistics(*item, nullptr, Mode::VISIBLE_PIXELS);
  {
    PoolBlocker blocker;
    statistics.requestStatistics();
    item->colorMapData()->setUserSetMinValue(0.0);
  }
  statistics.waitOnFinished();
  expectAllInvalid(statistics);  // no height lies between 1000 m and 2000 m
}

// Many objects at once, half of them deleted while their computations run
// or wait, unstoppable ones (a footprint, a point) among them: the others
// get their results, and the deleted ones' computations end unseen.
TEST_F(AsyncStatistics, deletingObjectsWhileTheyComputeIsSafe) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto dsm = dsmLayer();
  const auto ndvi = layer(core::testing::ndviLayer(dataFolder()), ImageLayerType::INDEX);
  const auto ortho =
      layer(core::testing::brightonOrthomosaic(dataFolder()), ImageLayerType::ORTHOMOSAIC);
  std::unique_ptr<AnnotationItem> polygon(
      AnnotationItem::create(dsmGeometry(quarn::geometry::GeometryType::Polygon, kSquareM),
                             dsm.get(), capabilities(), nullptr));
  std::unique_ptr<AnnotationItem> point(AnnotationItem::create(
      dsmGeometry(quarn::geometry::GeometryType::Point, {{356321.5, 5699321.5}}), dsm.get(),
      capabilities(), nullptr));
  ASSERT_TRUE(polygon && point);

  ndvi->colorMapData()->setUserSetMinValue(-1.0);
  ndvi->colorMapData()->setUserSetMaxValue(1.0);

  // 50 layer and 500 annotation objects, in both modes.
  const std::array<const ImageLayerItem*, 3> layers = {dsm.get(), ndvi.get(), ortho.get()};
  const auto modeOf = [](int i) { return i % 2 == 0 ? Mode::ALL_PIXELS : Mode::VISIBLE_PIXELS; };
  std::vector<std::unique_ptr<AbstractAsyncStatistics>> all;
  std::vector<bool> withMean;  // the visible mode of a point has none
  for (int i = 0; i < 50; ++i) {
    all.push_back(std::make_unique<LayerAsyncStatistics>(*layers[i % 3], nullptr, modeOf(i)));
    withMean.push_back(true);
  }
  for (int i = 0; i < 500; ++i) {
    const bool isPoint = (i / 2) % 2 == 1;
    all.push_back(std::make_unique<AnnotationAsyncStatistics>(isPoint ? *point : *polygon, *dsm,
                                                              nullptr, modeOf(i)));
    withMean.push_back(!isPoint || modeOf(i) == Mode::ALL_PIXELS);
  }
  for (auto& statistics : all) statistics->requestStatistics();
  for (std::size_t i = 0; i < all.size(); i += 2) all[i].reset();
  ASSERT_TRUE(processEventsUntil([&] {
    return std::all_of(all.begin(), all.end(), [](const auto& s) { return !s || s->ready(); });
  }));
  for (std::size_t i = 1; i < all.size(); i += 2) {
    SCOPED_TRACE(i);
    EXPECT_EQ(all[i]->meanValid(), withMean[i]);
  }
  // The deleted ones end too; none of them reaches an object.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
}

}  // namespace
