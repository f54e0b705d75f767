/*
 * Turns the results of a Qt position source into a position and two flags that observers can
 * follow. Fixes, timeouts and errors arrive in three slots, which pass through
 * setLatestGpsPosition(); that setter signals changes, has valid positions saved and derives
 * whether the device can be located. The shared instance lives in installed() and is torn down
 * when the application quits.
 */
#include "domain/core/services/gps/GpsPositioner.h"

#include <QCoreApplication>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/ApplicationSettings.h"

namespace {

constexpr int kUpdateIntervalMs = 2000;
constexpr double kSaveDistanceM = 20.0;
// Timeouts ignored after a valid fix before the last known position is used.
constexpr int kIgnoredTimeouts = 6;

// Returned by reference so that setInstance() and the quit handler can replace or reset the
// pointer itself.
std::unique_ptr<GpsPositioner>& installed() {
  static std::unique_ptr<GpsPositioner> positioner;
  return positioner;
}

// Destroys the installed positioner when the application quits: its source
// (a D-Bus client for geoclue) must not outlive the Qt application.
void tearDownAtQuit(GpsPositioner* positioner) {
  // Without an application object there is no quit signal to hook, and the positioner stays until
  // it is replaced or static objects are destroyed.
  if (QCoreApplication::instance() == nullptr) return;
  // The positioner is the context object, so the connection ends with it and a replaced instance
  // is not touched at quit.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, positioner,
                   [positioner] {
                     positioner->stopPositionUpdates();
                     // Must stay the last step, as it destroys the positioner. The comparison
                     // spares a different one installed meanwhile.
                     if (installed().get() == positioner) installed().reset();
                   });
}

}  // namespace

GpsPositioner::GpsPositioner(ApplicationSettings& settings)
    : QObject(nullptr), m_settings(settings) {
  m_source = QGeoPositionInfoSource::createDefaultSource(this);
  setUp();
}

GpsPositioner::GpsPositioner(ApplicationSettings& settings, QGeoPositionInfoSource* source)
    : QObject(nullptr), m_settings(settings), m_source(source) {
  if (m_source != nullptr) m_source->setParent(this);
  setUp();
}

// The source is a child object, deleted by the QObject destructor after this body, so it is still
// alive when it is stopped here.
GpsPositioner::~GpsPositioner() { stopPositionUpdates(); }

void GpsPositioner::setUp() {
  if (m_source == nullptr) {
    QUARN_LOG(quarn::log::LogLevel::WARNING)
        << "The device does not support GPS positioning. This feature will be disabled.";
    // Leaves the position invalid: without a source the saved position is not loaded either.
    return;
  }
  m_source->setUpdateInterval(kUpdateIntervalMs);
  m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
  connect(m_source, &QGeoPositionInfoSource::positionUpdated, this,
          &GpsPositioner::onGpsPositionRequestSuccess);
  connect(m_source, &QGeoPositionInfoSource::updateTimeout, this,
          &GpsPositioner::onGpsPositionUpdateTimeout);
  // The source class has a getter named error as well, so the overload must be chosen explicitly.
  connect(m_source, QOverload<QGeoPositionInfoSource::Error>::of(&QGeoPositionInfoSource::error),
          this, &GpsPositioner::onGpsPositionRequestFailed);
  // Assigned directly, not through the setter, so an old position neither emits a signal nor marks
  // the device as locatable.
  m_latestGpsPosition = m_settings.latestGpsPosition();
}

GpsPositioner* GpsPositioner::instance() { return installed().get(); }

void GpsPositioner::setInstance(std::unique_ptr<GpsPositioner> positioner) {
  installed() = std::move(positioner);
  // Installing null just destroys the previous positioner and hooks nothing.
  if (installed()) tearDownAtQuit(installed().get());
}

void GpsPositioner::startPositionUpdates() {
  if (m_source != nullptr && !m_updatesRunning) m_source->startUpdates();
  m_updatesRunning = true;
}

void GpsPositioner::stopPositionUpdates() {
  if (m_source != nullptr && m_updatesRunning) m_source->stopUpdates();
  m_updatesRunning = false;
}

void GpsPositioner::onGpsPositionRequestSuccess(const QGeoPositionInfo& positionInfo) {
  if (!positionInfo.coordinate().isValid()) {
    setToLastKnownPosition();
    return;
  }
  setLatestGpsPosition(positionInfo.coordinate());
  setGpsPositionUpToDate(true);
  // A valid fix starts the allowance of ignored timeouts again.
  m_timeoutCount = 0;
  if (positionInfo.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)) {
    QUARN_LOG(quarn::log::LogLevel::DEBUG)
        << "GpsPositioner::onGpsPositionRequestSuccess: QGeoPositionInfo::HorizontalAccuracy = "
        << positionInfo.attribute(QGeoPositionInfo::HorizontalAccuracy);
  }
}

void GpsPositioner::onGpsPositionUpdateTimeout() {
  // Timeouts 1 to 6 are counted and ignored; the seventh finds the count at 6 and falls through,
  // as do later ones until a valid fix.
  if (m_timeoutCount < kIgnoredTimeouts) {
    ++m_timeoutCount;
    return;
  }
  setToLastKnownPosition();
}

void GpsPositioner::onGpsPositionRequestFailed(QGeoPositionInfoSource::Error positioningError) {
  QUARN_LOG(quarn::log::LogLevel::NOTICE)
      << "GPS failed with error: " << static_cast<int>(positioningError);
  // Cleared before the position, so a listener to the position signal already sees the flag as
  // false.
  setGpsPositionUpToDate(false);
  setLatestGpsPosition(QGeoCoordinate());
}

void GpsPositioner::setToLastKnownPosition() {
  if (m_source != nullptr) {
    setLatestGpsPosition(m_source->lastKnownPosition(false).coordinate());
    setGpsPositionUpToDate(true);
  } else {
    setGpsPositionUpToDate(false);
    setLatestGpsPosition(QGeoCoordinate());
  }
}

void GpsPositioner::setLatestGpsPosition(const QGeoCoordinate& position) {
  if (position != m_latestGpsPosition) {
    m_latestGpsPosition = position;
    emit latestGpsPositionChanged();
    if (m_latestGpsPosition.isValid()) saveInfoToApplicationSettings();
  }
  // Outside the change check on purpose: a first fix equal to the loaded position changes nothing,
  // yet the device has become locatable.
  setCanLocatedDevice(m_latestGpsPosition.isValid());
}

void GpsPositioner::saveInfoToApplicationSettings() {
  // The distance runs from the position saved last, so small steps add up: two moves of 15 m in
  // one direction are saved at 30 m. The first changed position is saved regardless, as nothing
  // has been saved yet.
  if (m_lastSavedPosition.isValid() &&
      m_lastSavedPosition.distanceTo(m_latestGpsPosition) <= kSaveDistanceM) {
    return;
  }
  m_settings.setLatestGpsPosition(m_latestGpsPosition);
  m_lastSavedPosition = m_latestGpsPosition;
}

void GpsPositioner::setGpsPositionUpToDate(bool upToDate) {
  if (upToDate == m_gpsPositionUpToDate) return;
  m_gpsPositionUpToDate = upToDate;
  emit gpsPositionUpToDateChanged();
}

void GpsPositioner::setCanLocatedDevice(bool canLocate) {
  if (canLocate == m_canLocateDevice) return;
  m_canLocateDevice = canLocate;
  emit canLocateDeviceChanged();
}
