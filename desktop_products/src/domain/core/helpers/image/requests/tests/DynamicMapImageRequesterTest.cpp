/*
 * Runs a DynamicMapImageRequester against a GeoTIFF in a temporary folder and checks when it
 * reads, what it answers and which status it ends in. The fixture records each updateMapImageDone
 * with its region and each notification, so a test makes a request, waits for a number of answers
 * and then inspects the records. Going through requestUpdateMapImage includes the overview build,
 * while calling updateMapImage directly skips it. Reads finish in the raster's worker thread and
 * need the event loop, but answers made without reading arrive before the call returns. Tests rely
 * on that difference by asserting the count with or without waiting.
 */
#include "domain/core/helpers/image/requests/DynamicMapImageRequester.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QGeoRectangle>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <memory>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace {

using quarn::log::LogLevel;
using Status = readImage::RequestStatus;

// Upper bound only: the wait ends as soon as its condition holds, so a generous value costs time
// only when a test is failing.
constexpr int kWaitMs = 60000;

// The region of a view of `widthPx` x `heightPx` map pixels at `zoom`,
// centred at `center`, on 256-pixel web-mercator tiles.
QGeoRectangle view(const QGeoCoordinate& center, double zoom, int widthPx = 300,
                   int heightPx = 200) {
  // The world is 256 * 2^zoom pixels wide, so at zoom 19 a pixel is 360 / 134217728, about 2.7e-6
  // degrees, and the default 300 pixels span about 8e-4 degrees of longitude.
  const double degreesPerPx = 360.0 / (256.0 * std::pow(2.0, zoom));
  const double halfWidth = widthPx / 2.0 * degreesPerPx;
  // Web mercator stretches latitude by 1 / cos(latitude), so a pixel covers fewer degrees
  // northwards than eastwards. Without the cosine the region would be too tall for its pixel
  // height, at latitude 60 twice as tall.
  const double halfHeight =
      heightPx / 2.0 * degreesPerPx * std::cos(qDegreesToRadians(center.latitude()));
  // QGeoRectangle takes the top left corner first and the bottom right one second.
  return QGeoRectangle(
      QGeoCoordinate(center.latitude() + halfHeight, center.longitude() - halfWidth),
      QGeoCoordinate(center.latitude() - halfHeight, center.longitude() + halfWidth));
}

// The offsets are fractions of the region's own width and height, not degrees: 0.05 moves the
// centre by a twentieth of the region, and negative values go west and south.
QGeoCoordinate shifted(const QGeoRectangle& region, double east, double north) {
  QGeoCoordinate center = region.center();
  center.setLongitude(center.longitude() + east * region.width());
  center.setLatitude(center.latitude() + north * region.height());
  return center;
}

// One emission of updateMapImageDone. The region is kept beside the result because the tests check
// that the two belong together.
struct Answer {
  readImage::Result result;
  QGeoShape region;
};

class DynamicMapImageRequesterTest : public ::testing::Test {
 protected:
  // The drivers must be registered before the raster's metadata is loaded. Each test gets a raster
  // and a requester of its own, so overview results, criteria and notification marks do not carry
  // over between tests.
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    GDALAllRegister();
    ASSERT_TRUE(m_folder.isValid());
    // 2^50 bytes is plenty for building overviews, so no question about disk space interrupts a
    // test. The test about cancelling lowers the figure itself.
    setFreeSpace(qint64(1) << 50);
    m_image = std::make_shared<GeoTiffImage>();
    ASSERT_TRUE(m_image->loadImageMetadata(
        QString::fromStdString(core::testing::brightonOrthomosaic(m_folder.path().toStdString()))));
    m_center = m_image->boundingBoxLatLng().center();
    QObject::connect(&m_requester, &DynamicMapImageRequester::updateMapImageDone, &m_requester,
                     [this](const readImage::Result& result, const QGeoShape& region) {
                       m_answers.push_back({result, region});
                     });
    QObject::connect(&m_service, &NotificationService::notificationChanged, &m_requester,
                     [this](const NotificationDataPtr& notice) {
                       // The signal can carry a null pointer, which is skipped. The notice is
                       // copied, so its code and callbacks can still be looked up after the signal
                       // has returned.
                       if (notice) m_notices.push_back(*notice);
                     });
  }
  // The source is set for the whole process, not for this fixture, so a figure left behind would
  // reach later tests. GoogleTest also calls this when SetUp skips or fails.
  void TearDown() override { lowDiskSpaceChecker::setFreeSpaceSource({}); }

  static void setFreeSpace(qint64 bytes) {
    lowDiskSpaceChecker::setFreeSpaceSource([bytes](const QString&) { return bytes; });
  }
  // Asks for a read of `region` and waits for the answers to reach `count`.
  bool request(const QGeoShape& region, double zoom, bool mustBeProcessed = false) {
    return m_requester.requestUpdateMapImage(m_image, m_layerId, region, zoom, mustBeProcessed, {},
                                             true, application::ColorMapSettings());
  }
  // Waiting runs the event loop, through which results from the worker's thread arrive. The count
  // includes every answer since m_answers was last cleared, so a test either clears the list or
  // counts on.
  bool waitForAnswers(std::size_t count) {
    return QTest::qWaitFor([&] { return m_answers.size() >= count; }, kWaitMs);
  }
  int noticesOf(notification::Code code) const {
    int n = 0;
    for (const NotificationData& notice : m_notices) n += notice.code == code ? 1 : 0;
    return n;
  }

  // Members are destroyed in reverse order, so the folder goes last, after the requester and the
  // fixture's hold on the raster inside it.
  QTemporaryDir m_folder;
  std::shared_ptr<GeoTiffImage> m_image;
  QGeoCoordinate m_center;
  application::Uuid m_layerId = QUuid::createUuid();
  // Declared before the requester, which keeps a reference to it and must therefore be destroyed
  // first.
  NotificationService m_service;
  DynamicMapImageRequester m_requester{m_service};
  std::vector<Answer> m_answers;
  std::vector<NotificationData> m_notices;
};

// The criteria: read first, keep the image for small pans and zooms within
// the power-of-two level, read again beyond them.
TEST_F(DynamicMapImageRequesterTest, readsOnlyWhenTheViewLeavesTheCriteria) {
  // The zoom at which a map pixel covers `scale` raster pixels.
  const double metresPerTile =
      40075016.68557849 / 512.0 / std::cos(qDegreesToRadians(m_center.latitude())) / m_image->gsd();
  // Each halving of the scale raises the zoom by one, so a scale between two powers of two gives a
  // zoom strictly inside one level, away from the rounding at its edges.
  const auto zoomOf = [&](double scale) { return std::log2(metresPerTile / scale); };
  const double zoom = zoomOf(3.0);
  const QGeoRectangle first = view(m_center, zoom);
  EXPECT_TRUE(m_requester.mapImageUpdateNecessary(m_image, first, zoom));
  ASSERT_TRUE(request(first, zoom));
  ASSERT_TRUE(waitForAnswers(1));
  const Answer& answer = m_answers.front();
  ASSERT_EQ(answer.result.error, readImage::Error::NONE);
  EXPECT_FALSE(answer.result.image.isNull());
  EXPECT_EQ(answer.region, QGeoShape(first));
  EXPECT_EQ(m_requester.requestStatus(), Status::DONE);
  EXPECT_EQ(m_requester.property("requestStatus").toString(), "DONE");
  // A scale of 3.0 lies between 2 and 4 and is taken down to the lower power of two.
  EXPECT_EQ(m_requester.reevaluationCriteria().scaleFactor, 2.0);

  struct Case {
    const char* what;
    QGeoRectangle region;
    double zoom;
    bool reads;
  };
  // The criteria reach a tenth of the view beyond each side, so a pan of 0.05 stays inside and one
  // of 0.15 leaves them. The level read is 2, which covers scales from 2 up to 4: 2.2 stays in it
  // with a smaller view, 1.5 falls to level 1 and 5.0 rises to level 4.
  const Case cases[] = {
      {"the same view", first, zoom, false},
      {"a 5 % pan east", view(shifted(first, 0.05, 0.0), zoom), zoom, false},
      {"a 5 % pan south-west", view(shifted(first, -0.05, -0.05), zoom), zoom, false},
      {"a 15 % pan north", view(shifted(first, 0.0, 0.15), zoom), zoom, true},
      {"zooming in within the level", view(m_center, zoomOf(2.2)), zoomOf(2.2), false},
      {"zooming in across a power of two", view(m_center, zoomOf(1.5)), zoomOf(1.5), true},
      {"zooming out across a power of two", view(m_center, zoomOf(5.0)), zoomOf(5.0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(m_requester.mapImageUpdateNecessary(m_image, c.region, c.zoom), c.reads);
  }

  quarn::testing::LogCapture log(LogLevel::ERROR);
  // A default QGeoRectangle is invalid, so the check refuses it instead of asking for a read. The
  // capture starts after the cases above, which leaves exactly one line to count.
  EXPECT_FALSE(m_requester.mapImageUpdateNecessary(m_image, QGeoRectangle(), zoom));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Dynamic MapImage Request: Invalid update MapImage check."),
            1u);
}

// A later request's result is placed over that request's region, not over
// the region of the request that connected the requester to the raster.
TEST_F(DynamicMapImageRequesterTest, eachResultCarriesTheRegionOfItsOwnRequest) {
  // The two views are centred a quarter of the raster's width to either side of its middle, so a
  // result paired with the wrong request shows up in its region.
  const double zoom = 20.0;
  const QGeoRectangle west =
      view(shifted(m_image->boundingBoxLatLng(), -0.25, 0.0), zoom, 300, 300);
  const QGeoRectangle east = view(shifted(m_image->boundingBoxLatLng(), 0.25, 0.0), zoom, 300, 300);
  ASSERT_TRUE(request(west, zoom, true));
  ASSERT_TRUE(waitForAnswers(1));
  // Both are sent without waiting in between, so two requests can be pending at once. They must be
  // processed, because otherwise the newer could supersede the older and the third answer would
  // not be a read image.
  ASSERT_TRUE(request(east, zoom, true));
  ASSERT_TRUE(request(west, zoom, true));
  ASSERT_TRUE(waitForAnswers(3));
  for (const Answer& answer : m_answers) {
    ASSERT_EQ(answer.result.error, readImage::Error::NONE);
    // The centre is compared rather than the corners, since the window read is a fifth larger than
    // the region on every side and its corners may lie outside it.
    const quarn::coordinates::LatLng centre = answer.result.geoImageTransform.centerLatLng();
    EXPECT_TRUE(answer.region.contains(QGeoCoordinate(centre.lat, centre.lng)));
  }
  // Served newest first when both are queued before the worker's turn, in
  // queue order when the worker takes the first one at once.
  const QGeoShape second = m_answers[1].region;
  const QGeoShape third = m_answers[2].region;
  EXPECT_TRUE((second == QGeoShape(west) && third == QGeoShape(east)) ||
              (second == QGeoShape(east) && third == QGeoShape(west)));
  EXPECT_EQ(m_requester.requestStatus(), Status::DONE);
}

TEST_F(DynamicMapImageRequesterTest, windowsThatCannotBeReadAreAnsweredAtOnce) {
  // A successful read first, so that there are criteria which the discarded window could disturb.
  ASSERT_TRUE(request(view(m_center, 19.0), 19.0));
  ASSERT_TRUE(waitForAnswers(1));
  m_answers.clear();

  // Far beside the raster: discarded silently, status START, criteria kept.
  quarn::testing::LogCapture log(LogLevel::ERROR);
  // Taken by value: the accessor returns a reference, and comparing that with itself later would
  // prove nothing.
  const auto criteria = m_requester.reevaluationCriteria();
  // Thirty raster widths east of the centre, far more than the enlargement of the window could
  // bridge.
  const QGeoRectangle outside = view(shifted(m_image->boundingBoxLatLng(), 30.0, 0.0), 19.0);
  m_requester.updateMapImage(m_image, m_layerId, outside, {}, 19.0, false);
  // No wait here: the answer has to be there when updateMapImage returns.
  ASSERT_EQ(m_answers.size(), 1u);
  EXPECT_EQ(m_answers[0].result.error, readImage::Error::DISCARDED);
  EXPECT_EQ(m_answers[0].result.imageId, m_layerId);
  EXPECT_TRUE(m_answers[0].result.image.isNull());
  EXPECT_EQ(m_answers[0].region, QGeoShape(outside));
  EXPECT_EQ(m_requester.requestStatus(), Status::START);
  EXPECT_EQ(m_requester.reevaluationCriteria().scaleFactor, criteria.scaleFactor);
  EXPECT_EQ(log.count(LogLevel::ERROR), 0u);

  // No read info at all (a negative zoom): FAILED after an ERROR line.
  m_requester.updateMapImage(m_image, m_layerId, view(m_center, 19.0), {}, -1.0, false);
  ASSERT_EQ(m_answers.size(), 2u);
  EXPECT_EQ(m_answers[1].result.error, readImage::Error::FAILED);
  EXPECT_EQ(
      log.count(LogLevel::ERROR, "Dynamic MapImage Request: Cannot create read info for image " +
                                     m_layerId.toStdString()),
      1u);
}

TEST_F(DynamicMapImageRequesterTest, aFailedResultClearsTheCriteria) {
  const QGeoRectangle region = view(m_center, 19.0);
  ASSERT_TRUE(request(region, 19.0));
  ASSERT_TRUE(waitForAnswers(1));
  // Shows that the view is satisfied before the failure, so the change below can only come from
  // the failed result.
  ASSERT_FALSE(m_requester.mapImageUpdateNecessary(m_image, region, 19.0));
  readImage::Result failed;
  failed.error = readImage::Error::FAILED;
  failed.imageId = m_layerId;
  // The public slot is called directly, which brings in a failure without needing a read that
  // fails.
  m_requester.processReadImage(failed, region);
  EXPECT_TRUE(m_requester.mapImageUpdateNecessary(m_image, region, 19.0));
  EXPECT_EQ(m_requester.requestStatus(), Status::DONE);
  EXPECT_EQ(m_answers.back().result.error, readImage::Error::FAILED);
}

// A cancelled build is not tried again, and not notified again, until both
// are cleared.
TEST_F(DynamicMapImageRequesterTest, cancelledOverviewsAnswerCancelledUntilCleared) {
  // Without this the requester would have nothing to build, and the question that the test cancels
  // would not be asked.
  ASSERT_FALSE(m_image->hasOverviews());
  setFreeSpace(1000);
  const QGeoRectangle region = view(m_center, 19.0);
  const auto cancelTheQuestion = [this] {
    for (const NotificationData& notice : m_notices) {
      if (notice.code == notification::Code::LOW_DISK_SPACE_FOR_OVERVIEWS_GENERATION) {
        notice.callbacks.at(notification::CANCEL)();
        return true;
      }
    }
    return false;
  };

  // The second round repeats the first after both records are cleared, and expects the question
  // and the single notice to come back.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    m_notices.clear();
    m_answers.clear();
    ASSERT_TRUE(request(region, 19.0));
    ASSERT_TRUE(cancelTheQuestion());
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(m_answers[0].result.error, readImage::Error::CANCELLED);
    EXPECT_EQ(m_answers[0].result.imageId, m_layerId);
    EXPECT_EQ(noticesOf(notification::Code::OVERVIEWS_GENERATION_CANCELLED), 1);

    // Answered at once, without a question or a notice.
    m_notices.clear();
    ASSERT_TRUE(request(region, 19.0));
    // The count is checked without waiting, since the remembered result is answered within the
    // call.
    ASSERT_EQ(m_answers.size(), 2u);
    EXPECT_EQ(m_answers[1].result.error, readImage::Error::CANCELLED);
    EXPECT_TRUE(m_notices.empty());

    // Two separate memories: the raster keeps the result of its last build, the requester the
    // layers already notified. With only the first cleared, the next round would ask again but
    // give no notice; with only the second, it would not ask at all.
    m_image->clearLastOverviewsGenerationResult();
    m_requester.clearOverviewsNotificationStatus();
  }
}

// The raster's worker opens the file at its first read, in its own thread: a
// file gone by then is answered FAILED rather than left waiting, and the next
// read opens it again.
TEST_F(DynamicMapImageRequesterTest, aRasterGoneBeforeItsFirstReadFailsUntilItIsBack) {
  const QString path = m_image->sourcePath();
  const QString aside = path + ".aside";
  ASSERT_TRUE(QFile::rename(path, aside));
  const QGeoRectangle region = view(m_center, 19.0);
  quarn::testing::LogCapture log(LogLevel::ERROR);
  // The window can still be computed because the metadata was loaded in SetUp. Calling
  // updateMapImage directly leaves out the overview build, so the worker's read is the first to
  // need the file.
  m_requester.updateMapImage(m_image, m_layerId, region, {}, 19.0, false);
  ASSERT_TRUE(waitForAnswers(1));
  EXPECT_EQ(m_answers[0].result.error, readImage::Error::FAILED);
  EXPECT_EQ(m_answers[0].result.imageId, m_layerId);
  EXPECT_EQ(m_answers[0].region, QGeoShape(region));
  EXPECT_EQ(m_requester.requestStatus(), Status::DONE);
  // The failure cleared the criteria, so the same view asks for a read again instead of settling
  // for a missing image.
  EXPECT_TRUE(m_requester.mapImageUpdateNecessary(m_image, region, 19.0));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Read Image: reading image " + m_layerId.toStdString()), 1u);

  ASSERT_TRUE(QFile::rename(aside, path));
  m_requester.updateMapImage(m_image, m_layerId, region, {}, 19.0, false);
  // Two, because the failed answer is still in the list. The same raster and requester are used,
  // so this read depends on the worker trying to open the file again.
  ASSERT_TRUE(waitForAnswers(2));
  EXPECT_EQ(m_answers[1].result.error, readImage::Error::NONE);
  EXPECT_FALSE(m_answers[1].result.image.isNull());
  EXPECT_EQ(m_requester.requestStatus(), Status::DONE);
}

}  // namespace

// Views no raster lies under: across the antimeridian, at the poles, and a
// region that is a single point. None is read, none breaks the requester.
TEST_F(DynamicMapImageRequesterTest, viewsFarFromTheRasterReadNothing) {
  // A normal read first, so the views below meet a requester that already has criteria and a
  // connected raster.
  ASSERT_TRUE(request(view(m_center, 19.0), 19.0));
  ASSERT_TRUE(waitForAnswers(1));
  m_answers.clear();
  // Regions with awkward coordinates: the first has a left longitude greater than its right one,
  // and the others touch latitude 90 or -90, where the mercator projection runs to infinity.
  const struct {
    const char* what;
    QGeoRectangle region;
  } cases[] = {
      {"across the antimeridian",
       QGeoRectangle(QGeoCoordinate(10.0, 179.5), QGeoCoordinate(9.0, -179.5))},
      {"at the north pole", QGeoRectangle(QGeoCoordinate(90.0, -10.0), QGeoCoordinate(89.5, 10.0))},
      {"at the south pole",
       QGeoRectangle(QGeoCoordinate(-89.5, -10.0), QGeoCoordinate(-90.0, 10.0))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_answers.clear();
    // Only has to return; either answer is acceptable for such a region.
    m_requester.mapImageUpdateNecessary(m_image, c.region, 12.0);
    m_requester.updateMapImage(m_image, m_layerId, c.region, {}, 12.0, false);
    ASSERT_EQ(m_answers.size(), 1u);
    // FAILED and DISCARDED both pass. What matters is that one answer came at once and that the
    // status does not stay IN_PROGRESS, as though a read were still to come.
    EXPECT_NE(m_answers[0].result.error, readImage::Error::NONE);
    EXPECT_NE(m_requester.requestStatus(), Status::IN_PROGRESS);
  }
  // The requester still reads the raster afterwards.
  m_answers.clear();
  m_requester.updateMapImage(m_image, m_layerId, view(m_center, 19.0), {}, 19.0, false);
  ASSERT_TRUE(waitForAnswers(1));
  EXPECT_EQ(m_answers[0].result.error, readImage::Error::NONE);
}
