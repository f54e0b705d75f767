// The measurement of geometries of 100 polygons or more on the thread pool.
// The pool is held to one busy thread while requests come in, so the test
// knows what waits.

#include "domain/core/models/GeometryItem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThreadPool>

#include <cstring>
#include <future>
#include <memory>
#include <vector>

#include "Common/utils/testing/FutureWait.h"
#include "domain/core/helpers/ObjectsQueueAsyncHandler.h"
#include "domain/core/models/tests/GeometryFixtures.h"
#include "domain/core/testing/ScopedBackgroundService.h"
#include "testing/QtPrinters.h"

namespace {

using application::GeometryType;
using Kind = quarn::geometry::GeometryType;
using namespace geometrytest;

// Keeps the global pool's only thread busy until release(), so that a task
// started meanwhile waits.
class HeldPool {
 public:
  HeldPool() : m_threads(pool()->maxThreadCount()) {
    EXPECT_TRUE(pool()->waitForDone(5000));
    pool()->setMaxThreadCount(1);
    std::promise<void> started;
    std::future<void> running = started.get_future();
    pool()->start([&started, gate = m_gate] {
      started.set_value();
      gate.wait();
    });
    quarn::testing::getWithin(running, "the pool's thread to be held");
  }
  ~HeldPool() {
    release();
    pool()->setMaxThreadCount(m_threads);
  }
  HeldPool(const HeldPool&) = delete;
  HeldPool& operator=(const HeldPool&) = delete;

  // Lets the pool go on and waits until it has run everything, then
  // delivers the queued results.
  void releaseAndFinish() {
    release();
    EXPECT_TRUE(pool()->waitForDone(5000));
    QCoreApplication::processEvents();
  }

 private:
  static QThreadPool* pool() { return QThreadPool::globalInstance(); }
  void release() {
    if (m_released) return;
    m_released = true;
    m_open.set_value();
  }

  int m_threads;
  bool m_released = false;
  std::promise<void> m_open;
  std::shared_future<void> m_gate = m_open.get_future().share();
};

// An item given its polygons directly, which shows what waits in its queue.
struct ProbedItem : GeometryItem {
  using GeometryItem::GeometryItem;
  void setPolygons(const QVector<QGeoPolygon>& polygons) { m_polygons = polygons; }
  QVector<QGeoPolygon> firstWaiting() const {
    QVector<QGeoPolygon> seen;
    m_asyncMeasureHelper->replaceFirstIf(
        {}, [&](const MeasurementRequest& waiting, const MeasurementRequest&) {
          seen = waiting.polygons;
          return false;
        });
    return seen;
  }
};

double summedArea(const QVector<QGeoPolygon>& polygons) {
  double area = 0;
  for (const QGeoPolygon& polygon : polygons) area += GeometryItem::calculateArea(polygon.path());
  return area;
}

TEST(GeometryMeasurement, ninetyNinePolygonsAreMeasuredAtOnceAHundredLaterAndOnce) {
  const QVector<QGeoPolygon> ninetyNine = squaresInARow(99);
  std::unique_ptr<GeometryItem> item(
      GeometryItem::create(quarnGeometry(Kind::MultiPolygon, ninetyNine), nullptr));
  EXPECT_NEAR(item->sizeInMetric(), summedArea(ninetyNine), 1e-3);
  QSignalSpy atOnce(item.get(), &GeometryItem::sizeInMetricChanged);
  item->updateSizeInMetric();
  EXPECT_EQ(atOnce.count(), 1);  // also when the size stays

  HeldPool pool;
  const QVector<QGeoPolygon> hundred = squaresInARow(100);
  item.reset(GeometryItem::create(quarnGeometry(Kind::MultiPolygon, hundred), nullptr));
  QSignalSpy later(item.get(), &GeometryItem::sizeInMetricChanged);
  for (int i = 0; i < 5; ++i) item->updateSizeInMetric();
  EXPECT_EQ(item->sizeInMetric(), 0.0);
  pool.releaseAndFinish();
  EXPECT_EQ(later.count(), 1);
  EXPECT_NEAR(item->sizeInMetric(), summedArea(hundred), 1e-3);

  // A result equal to the size held is not announced again.
  item->updateSizeInMetric();
  EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
  QCoreApplication::processEvents();
  EXPECT_EQ(later.count(), 1);
}

// A dragged shape asks for a measurement at every move; only the newest
// request waits.
TEST(GeometryMeasurement, theNewestRequestReplacesTheWaitingOne) {
  ProbedItem item(GeometryType::MULTIPOLYGON, nullptr);
  HeldPool pool;
  QVector<QGeoPolygon> last;
  for (int move = 0; move < 10; ++move) {
    last = squaresInARow(100, kLat + 0.01 * move);
    item.setPolygons(last);
    item.updateSizeInMetric();
  }
  EXPECT_EQ(item.firstWaiting(), last);
  QSignalSpy changed(&item, &GeometryItem::sizeInMetricChanged);
  pool.releaseAndFinish();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_NEAR(item.sizeInMetric(), summedArea(last), 1e-3);
}

// A request computed after its item is gone reads nothing of the item. The
// item's memory is reused at once, as in a busy application.
TEST(GeometryMeasurement, aRequestOutlivingItsItemNeverReadsIt) {
  core::services::testing::ScopedBackgroundService background;
  HeldPool pool;
  auto* item = GeometryItem::create(quarnGeometry(Kind::MultiPolygon, squaresInARow(100)), nullptr);
  delete item;
  std::vector<std::unique_ptr<char[]>> reused;
  for (int i = 0; i < 64; ++i) {
    reused.emplace_back(new char[sizeof(GeometryItem)]);
    std::memset(reused.back().get(), 0x7f, sizeof(GeometryItem));
  }
  pool.releaseAndFinish();
  EXPECT_FALSE(background.service().isRunning());
}

// Measuring on the main thread after a request went to the queue makes the
// queue's result stale: it must not overwrite the newer size.
TEST(GeometryMeasurement, aLateQueuedResultLeavesANewerSize) {
  ProbedItem item(GeometryType::MULTIPOLYGON, nullptr);
  HeldPool pool;
  item.setPolygons(squaresInARow(100));
  item.updateSizeInMetric();
  const QVector<QGeoPolygon> fewer = squaresInARow(99);
  item.setPolygons(fewer);
  item.updateSizeInMetric();
  const double newer = item.sizeInMetric();
  EXPECT_NEAR(newer, summedArea(fewer), 1e-3);
  pool.releaseAndFinish();
  EXPECT_EQ(item.sizeInMetric(), newer);

  // The next queued request is announced again.
  const QVector<QGeoPolygon> more = squaresInARow(120);
  item.setPolygons(more);
  item.updateSizeInMetric();
  EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
  QCoreApplication::processEvents();
  EXPECT_NEAR(item.sizeInMetric(), summedArea(more), 1e-3);
}

}  // namespace
