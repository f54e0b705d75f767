/*
 * Drives the backend directly, without a window, and checks its states, signals and ownership
 * along with the sizes its items compute. The sizes are compared with the GeographicLib command
 * line tools, which work on the ellipsoid. Notices arrive through the real notification service
 * and are collected by the fixture. No event loop runs here, so deferred deletions have to be
 * flushed before a test can see an item gone.
 */
#include "domain/core/services/measurement/MeasurementBackend.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <cmath>
#include <vector>

#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/models/MeasurementItem.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace {

using application::GeometryType;
using State = MeasurementBackend::State;

// Over the beach of the Brighton survey.
const std::vector<QGeoCoordinate> kPath = {
    {46.8425, -91.9940}, {46.8431, -91.9921}, {46.8444, -91.9917}, {46.8449, -91.9936}};

// The peer's answer to `input`, one output line per input line.
QStringList peer(const QString& program, const QStringList& arguments, const QString& input) {
  QProcess process;
  process.start(program, arguments);
  process.write(input.toUtf8());
  // The end of input lets the tool finish; otherwise it would wait for more lines until the
  // timeout.
  process.closeWriteChannel();
  process.waitForFinished(30000);
  // Trimming removes the final line break, which would otherwise add an empty last line.
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed().split('\n');
}

// Delivers the pending deleteLater() calls at once.
void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class MeasurementBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application::testing::installTestEdition();
    // An empty pointer means no notice and is left out; the others are copied, so tests can
    // inspect them later.
    QObject::connect(&m_noticeService, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       if (notice) notices.push_back(*notice);
                     });
  }
  void TearDown() override { Product::setInstance(nullptr); }

  MeasurementItem* draw(GeometryType type) {
    // Entering the mode drops the item of an earlier call, so a pointer from a previous draw()
    // must not be used after the next one.
    backend.enterMeasurementMode(type);
    backend.addMeasurement(kPath[0]);
    MeasurementItem* item = backend.measurementItem();
    // The first point was already given to addMeasurement(), so this starts at index 1.
    for (std::size_t i = 1; i < kPath.size(); ++i) item->addPoint(int(i), kPath[i]);
    return item;
  }

  application::testing::MemorySettings settings;

  // The services are declared before the backend, which refers to them, and so are destroyed after
  // it.
  MapService mapService{settings};
  NotificationService m_noticeService;
  MeasurementBackend backend{mapService, m_noticeService, nullptr};
  std::vector<NotificationData> notices;
  // Declared after the vector and so destroyed before it, which ends the connection that fills it.
  QObject m_receiver;
};

TEST_F(MeasurementBackendTest, lengthAndAreaMatchTheGeodesicPeers) {
  if (QStandardPaths::findExecutable("GeodSolve").isEmpty() ||
      QStandardPaths::findExecutable("Planimeter").isEmpty()) {
    GTEST_SKIP() << "no geographiclib-tools";
  }
  QString pairs;
  // Four points make three open segments; the path is not closed for the length.
  for (std::size_t i = 0; i + 1 < kPath.size(); ++i) {
    pairs += QString("%1 %2 %3 %4\n")
                 .arg(kPath[i].latitude(), 0, 'f', 7)
                 .arg(kPath[i].longitude(), 0, 'f', 7)
                 .arg(kPath[i + 1].latitude(), 0, 'f', 7)
                 .arg(kPath[i + 1].longitude(), 0, 'f', 7);
  }
  double length = 0.0;
  for (const QString& line : peer("GeodSolve", {"-i"}, pairs)) {
    // For the inverse problem the tool prints two azimuths and then the distance in metres.
    length += line.simplified().split(' ').at(2).toDouble();
  }
  QString ring;
  for (const QGeoCoordinate& c : kPath) {
    ring += QString("%1 %2\n").arg(c.latitude(), 0, 'f', 7).arg(c.longitude(), 0, 'f', 7);
  }
  // The third value is the area, after the point count and the perimeter. Its sign depends on the
  // direction of the ring, hence the absolute value.
  const double area =
      std::abs(peer("Planimeter", {}, ring).last().simplified().split(' ').at(2).toDouble());
  // The tolerances below are relative, so a peer result near zero would leave them without
  // meaning.
  ASSERT_GT(length, 100.0);
  ASSERT_GT(area, 10000.0);

  // The tolerance is 0.2 percent, or 1 m on a length of 500 m.
  EXPECT_NEAR(draw(GeometryType::LINE)->sizeInMetric(), length, length * 0.002);
  EXPECT_NEAR(draw(GeometryType::POLYGON)->sizeInMetric(), area, area * 0.002);
  EXPECT_TRUE(backend.validateMeasurementWithNotification());
  EXPECT_TRUE(notices.empty());
}

TEST_F(MeasurementBackendTest, statesFollowTheTransitionTable) {
  QSignalSpy state(&backend, &MeasurementBackend::measurementStateChanged);
  QSignalSpy type(&backend, &MeasurementBackend::geometryTypeChanged);
  // Before any type, unblocking changes nothing.
  backend.block();
  EXPECT_EQ(backend.measurementState(), State::BLOCKED);
  backend.unblock();
  EXPECT_EQ(backend.measurementState(), State::BLOCKED);
  backend.addMeasurement(kPath[0]);
  EXPECT_EQ(backend.measurementItem(), nullptr);

  // Set to the arrow first, so the cross seen below must come from the change of state.
  mapService.setMapCursor(Qt::ArrowCursor);
  backend.enterMeasurementMode(GeometryType::POLYGON);
  EXPECT_EQ(backend.measurementState(), State::DEFAULT);
  EXPECT_EQ(mapService.mapCursor(), Qt::CrossCursor);
  backend.addMeasurement(kPath[0]);
  EXPECT_EQ(backend.measurementState(), State::MEASURE);
  ASSERT_NE(backend.measurementItem(), nullptr);
  EXPECT_EQ(backend.measurementItem()->type(), GeometryType::POLYGON);

  // Blocking drops the item and leaves the cursor; unblocking starts afresh.
  QPointer<MeasurementItem> dropped = backend.measurementItem();
  mapService.setMapCursor(Qt::ArrowCursor);
  backend.block();
  EXPECT_EQ(backend.measurementItem(), nullptr);
  EXPECT_EQ(mapService.mapCursor(), Qt::ArrowCursor);
  flushDeletions();
  EXPECT_TRUE(dropped.isNull());
  backend.unblock();
  EXPECT_EQ(backend.measurementState(), State::DEFAULT);
  EXPECT_EQ(mapService.mapCursor(), Qt::CrossCursor);

  // Leaving keeps the item's type.
  backend.addMeasurement(kPath[0]);
  backend.exitMeasurementMode();
  EXPECT_EQ(backend.measurementItem(), nullptr);
  EXPECT_EQ(backend.measurementState(), State::DEFAULT);
  EXPECT_EQ(backend.geometryType(), GeometryType::POLYGON);
  // The one signal is the change from INVALID to POLYGON; leaving sets the same type again and
  // stays silent.
  EXPECT_EQ(type.count(), 1);
}

TEST_F(MeasurementBackendTest, aNewMeasurementDropsTheOneLeftOpen) {
  backend.enterMeasurementMode(GeometryType::LINE);
  backend.addMeasurement(kPath[0]);
  QPointer<MeasurementItem> first = backend.measurementItem();
  backend.addMeasurement(kPath[1]);
  EXPECT_NE(backend.measurementItem(), first.data());
  flushDeletions();
  EXPECT_TRUE(first.isNull());
  // Only the second item is left as a child.
  EXPECT_EQ(backend.children().size(), 1);
}

TEST_F(MeasurementBackendTest, anInvalidAreaIsReportedAndAReleasedItemSurvives) {
  // Without an item the answer is false but no notice is raised, so the count below is exactly
  // one.
  EXPECT_FALSE(backend.validateMeasurementWithNotification());
  backend.enterMeasurementMode(GeometryType::POLYGON);
  backend.addMeasurement(kPath[0]);
  // A single point does not make an area.
  EXPECT_FALSE(backend.validateMeasurementWithNotification());
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].code, notification::Code::FAILED_TO_CREATE_AREA);
  EXPECT_EQ(notices[0].type, notification::Type::ERROR);

  QPointer<MeasurementItem> released;
  {
    // This backend ends with the block while the released item has to outlive it.
    MeasurementBackend owner(mapService, m_noticeService, nullptr);
    owner.enterMeasurementMode(GeometryType::LINE);
    owner.addMeasurement(kPath[0]);
    QSignalSpy item(&owner, &MeasurementBackend::measurementItemChanged);
    released = owner.releaseMeasurement();
    EXPECT_EQ(item.count(), 1);
    EXPECT_EQ(owner.measurementItem(), nullptr);
    // Releasing the item leaves the state alone.
    EXPECT_EQ(owner.measurementState(), State::MEASURE);
  }
  // Shows that no deletion was left pending for the item.
  flushDeletions();
  ASSERT_FALSE(released.isNull());
  EXPECT_EQ(released->parent(), nullptr);
  // It has no parent any more, so the test has to delete it.
  delete released.data();
}

}  // namespace
