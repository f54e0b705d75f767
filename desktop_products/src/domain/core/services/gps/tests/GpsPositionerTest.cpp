/*
 * Exercises GpsPositioner with a recorded track played by Qt's NMEA source and with a scripted
 * source whose signals the tests raise themselves. The positioner takes over the source it is
 * given, so the tests keep plain pointers that are valid while the positioner lives. Outcomes are
 * read from its getters, from the in-memory settings and from captured log lines.
 */
#include "domain/core/services/gps/GpsPositioner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QNmeaPositionInfoSource>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/services/gps/testing/ScriptedPositionSource.h"

namespace {

using ScriptedSource = gps::testing::ScriptedPositionSource;

// A QGeoPositionInfo counts as valid only with a timestamp next to its coordinate.
QGeoPositionInfo fix(const QGeoCoordinate& coordinate) {
  return QGeoPositionInfo(coordinate, QDateTime::currentDateTimeUtc());
}

// One RMC sentence at `time` (hhmmss) with its checksum.
QByteArray rmcSentence(const QString& time, const QGeoCoordinate& c) {
  // NMEA writes degrees and minutes in one number: 47.4 with two digits becomes "4724.0000", 8.5
  // with three becomes "00830.0000". The sign is dropped here, as the hemisphere letter carries
  // it.
  auto degreesMinutes = [](double value, int degreeDigits) {
    const double absolute = std::abs(value);
    const int degrees = static_cast<int>(absolute);
    const double minutes = (absolute - degrees) * 60.0;
    return QStringLiteral("%1%2")
        .arg(degrees, degreeDigits, 10, QChar('0'))
        .arg(minutes, 7, 'f', 4, QChar('0'));
  };
  const QString body =
      QStringLiteral("GPRMC,%1.00,A,%2,%3,%4,%5,0.0,0.0,010126,,,A")
          .arg(time, degreesMinutes(c.latitude(), 2), c.latitude() >= 0 ? "N" : "S",
               degreesMinutes(c.longitude(), 3), c.longitude() >= 0 ? "E" : "W");
  // The checksum is the XOR of the characters between "$" and "*", so it is taken over the body
  // alone and written as two uppercase hex digits.
  quint8 checksum = 0;
  for (char ch : body.toLatin1()) checksum ^= static_cast<quint8>(ch);
  return "$" + body.toLatin1() + "*" +
         QByteArray::number(checksum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// Each case on settings of its own: what a positioner saves is read back
// from the settings it was given.
class GpsPositionerTest : public ::testing::Test {
 protected:
  // Destroys the installed positioner while `settings` still exists, since it holds a reference to
  // them.
  void TearDown() override { GpsPositioner::setInstance(nullptr); }
  QGeoCoordinate stored() { return settings.latestGpsPosition(); }

  application::testing::MemorySettings settings;
};

const QGeoCoordinate kStart(47.4, 8.5);

TEST_F(GpsPositionerTest, overAnNmeaTrackOnlyMovesBeyondTwentyMetresAreSaved) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile track(folder.filePath("track.nmea"));
  ASSERT_TRUE(track.open(QIODevice::WriteOnly));
  // Both steps are measured from the start: 15 m is within the 20 m limit, 25 m beyond it. The
  // second step is just 10 m from the first, so it is saved only because distance counts from the
  // saved position.
  const QGeoCoordinate step15 = kStart.atDistanceAndAzimuth(15.0, 0.0);
  const QGeoCoordinate step25 = kStart.atDistanceAndAzimuth(25.0, 0.0);
  track.write(rmcSentence("120000", kStart) + rmcSentence("120001", step15) +
              rmcSentence("120002", step25));
  track.close();
  // Reopened so that the source reads the track from its beginning.
  ASSERT_TRUE(track.open(QIODevice::ReadOnly));

  // Simulation mode replays the sentences at the pace of their timestamps.
  auto* source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode);
  source->setDevice(&track);
  // The constructor sets the source's interval to 2000 ms, so the test's own interval has to be
  // set after it.
  GpsPositioner::setInstance(std::make_unique<GpsPositioner>(settings, source));
  GpsPositioner* positioner = GpsPositioner::instance();
  // Every fix of the track in turn, a second apart, rather than the newest
  // one every two seconds.
  source->setUpdateInterval(0);
  QSignalSpy moved(positioner, &GpsPositioner::latestGpsPositionChanged);
  positioner->startPositionUpdates();

  // The count is checked first because wait() reports only a signal that arrives during the wait;
  // one already received would end in a timeout.
  ASSERT_TRUE(moved.count() >= 1 || moved.wait(10000));
  EXPECT_TRUE(positioner->canLocateDevice());
  EXPECT_TRUE(positioner->gpsPositionUpToDate());
  // The tolerance absorbs the rounding of the track, whose minutes have four decimals, a step of
  // nearly 0.2 m.
  EXPECT_NEAR(stored().distanceTo(kStart), 0.0, 0.5);  // the first fix is always saved

  ASSERT_TRUE(moved.count() >= 2 || moved.wait(10000));
  EXPECT_NEAR(positioner->latestGpsPosition().distanceTo(step15), 0.0, 0.5);
  EXPECT_NEAR(stored().distanceTo(kStart), 0.0, 0.5);

  ASSERT_TRUE(moved.count() >= 3 || moved.wait(10000));
  EXPECT_NEAR(stored().distanceTo(step25), 0.0, 0.5);
  positioner->stopPositionUpdates();
}

TEST_F(GpsPositionerTest, theStoredPositionIsKnownBeforeTheFirstFixButNotShown) {
  settings.setLatestGpsPosition(kStart);
  GpsPositioner positioner(settings, new ScriptedSource);
  EXPECT_EQ(positioner.latestGpsPosition(), kStart);
  EXPECT_FALSE(positioner.canLocateDevice());
  EXPECT_FALSE(positioner.gpsPositionUpToDate());
}

TEST_F(GpsPositionerTest, theSeventhTimeoutFallsBackToTheLastKnownPosition) {
  auto* source = new ScriptedSource;
  GpsPositioner positioner(settings, source);
  // Far enough from the start to pass the 20 m limit, so the fallback position is saved as well.
  const QGeoCoordinate lastKnown = kStart.atDistanceAndAzimuth(100.0, 90.0);
  source->lastKnown = fix(lastKnown);
  emit source->positionUpdated(fix(kStart));
  source->fail(QGeoPositionInfoSource::ClosedError);  // stale now
  ASSERT_FALSE(positioner.gpsPositionUpToDate());
  emit source->positionUpdated(fix(kStart));

  // Six timeouts bring the count to its limit without touching the position; the next one triggers
  // the fallback.
  for (int i = 0; i < 6; ++i) emit source->updateTimeout();
  EXPECT_EQ(positioner.latestGpsPosition(), kStart);
  emit source->updateTimeout();
  EXPECT_EQ(positioner.latestGpsPosition(), lastKnown);
  EXPECT_TRUE(positioner.gpsPositionUpToDate());
  EXPECT_NEAR(stored().distanceTo(lastKnown), 0.0, 1e-6);
}

TEST_F(GpsPositionerTest, anErrorClearsThePositionAndKeepsTheSavedOne) {
  auto* source = new ScriptedSource;
  GpsPositioner positioner(settings, source);
  emit source->positionUpdated(fix(kStart));
  ASSERT_TRUE(positioner.canLocateDevice());
  // Created after the first fix, so it counts the loss of the position alone.
  QSignalSpy located(&positioner, &GpsPositioner::canLocateDeviceChanged);

  source->fail(QGeoPositionInfoSource::AccessError);
  EXPECT_FALSE(positioner.latestGpsPosition().isValid());
  EXPECT_FALSE(positioner.canLocateDevice());
  EXPECT_FALSE(positioner.gpsPositionUpToDate());
  EXPECT_EQ(located.count(), 1);
  // An invalid position is not written, so the settings still hold the last good one.
  EXPECT_NEAR(stored().distanceTo(kStart), 0.0, 1e-6);
}

TEST_F(GpsPositionerTest, itsLogLines) {
  using quarn::log::LogLevel;
  // Must exist before the positioners, because the warning is logged during construction.
  quarn::testing::LogCapture log(LogLevel::VERBOSE);
  GpsPositioner without(settings, nullptr);
  EXPECT_EQ(log.texts(LogLevel::WARNING),
            std::vector<std::string>{"WARNING: The device does not support GPS positioning. This "
                                     "feature will be disabled.\n"});

  auto* source = new ScriptedSource;
  GpsPositioner positioner(settings, source);
  QGeoPositionInfo accurate = fix(kStart);
  accurate.setAttribute(QGeoPositionInfo::HorizontalAccuracy, 4.5);
  emit source->positionUpdated(accurate);
  EXPECT_EQ(log.texts(LogLevel::DEBUG),
            std::vector<std::string>{"DEBUG: GpsPositioner::onGpsPositionRequestSuccess: "
                                     "QGeoPositionInfo::HorizontalAccuracy = 4.5\n"});
  emit source->positionUpdated(fix(kStart.atDistanceAndAzimuth(5.0, 0.0)));  // no accuracy
  // The second fix changes the position but has no accuracy attribute, so the count stays at one.
  EXPECT_EQ(log.count(LogLevel::DEBUG, "HorizontalAccuracy"), 1u);
  source->fail(QGeoPositionInfoSource::ClosedError);
  EXPECT_EQ(log.texts(LogLevel::NOTICE),
            std::vector<std::string>{"NOTICE: GPS failed with error: 1\n"});
}

TEST_F(GpsPositionerTest, updatesStartAndStopOnce) {
  auto* source = new ScriptedSource;
  GpsPositioner positioner(settings, source);
  // Nothing is running yet, so this call must not reach the source; the zero stops below confirm
  // it.
  positioner.stopPositionUpdates();
  positioner.startPositionUpdates();
  positioner.startPositionUpdates();
  EXPECT_EQ(source->starts, 1);
  EXPECT_EQ(source->stops, 0);
  positioner.stopPositionUpdates();
  EXPECT_EQ(source->stops, 1);
}

TEST_F(GpsPositionerTest, theInstanceIsStoppedAndDestroyedWhenTheApplicationQuits) {
  auto* source = new ScriptedSource;
  GpsPositioner::setInstance(std::make_unique<GpsPositioner>(settings, source));
  // Guarded pointers turn null when their object is destroyed, which shows the end of both the
  // positioner and its source.
  QPointer<GpsPositioner> positioner = GpsPositioner::instance();
  QPointer<ScriptedSource> watched = source;
  positioner->startPositionUpdates();

  int stopsAtQuit = -1;
  // The source cannot be asked once it is gone, so it leaves its count here. The value -1 would
  // mean it was never destroyed.
  source->stopsAtDestruction = &stopsAtQuit;
  // Raised by name, so the quit handler runs while the application itself carries on.
  ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
  EXPECT_TRUE(positioner.isNull());
  EXPECT_TRUE(watched.isNull());
  // The handler stops the source and the destructor tries again, but the running flag is off by
  // then, so one stop is counted.
  EXPECT_EQ(stopsAtQuit, 1);
}

}  // namespace
