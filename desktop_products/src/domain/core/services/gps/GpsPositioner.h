#pragma once

// The device position for the map: the latest fix of a Qt Positioning
// source, whether it is current, and whether the device can be located at
// all. The position is written to the settings the positioner is given when
// the device has moved more than 20 m from the position saved last. GUI
// thread only.

#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QObject>

#include <memory>

class ApplicationSettings;

class GpsPositioner : public QObject {
  Q_OBJECT
  Q_PROPERTY(
      QGeoCoordinate latestGpsPosition READ latestGpsPosition NOTIFY latestGpsPositionChanged)
  Q_PROPERTY(bool gpsPositionUpToDate READ gpsPositionUpToDate NOTIFY gpsPositionUpToDateChanged)
  Q_PROPERTY(bool canLocateDevice READ canLocateDevice NOTIFY canLocateDeviceChanged)

 public:
  // Over the platform's default source; without one the feature is off for
  // the whole run (a WARNING line). The position starts from the one saved in
  // `settings`, which must outlive the positioner.
  explicit GpsPositioner(ApplicationSettings& settings);
  // Over `source`, which it takes over (null: no source).
  GpsPositioner(ApplicationSettings& settings, QGeoPositionInfoSource* source);
  ~GpsPositioner() override;

  // The installed instance; null until one is installed. It is stopped and
  // destroyed when the application quits (aboutToQuit), so that its source
  // never outlives the Qt application.
  static GpsPositioner* instance();
  // Installs `positioner` (start-up one over the default source, tests one
  // over a source of theirs) and destroys the one before.
  static void setInstance(std::unique_ptr<GpsPositioner> positioner);

  QGeoCoordinate latestGpsPosition() const { return m_latestGpsPosition; }
  bool gpsPositionUpToDate() const { return m_gpsPositionUpToDate; }
  bool canLocateDevice() const { return m_canLocateDevice; }

  // Start and stop the source's updates; each only when not yet in that state.
  void startPositionUpdates();
  void stopPositionUpdates();

 signals:
  void latestGpsPositionChanged();
  void gpsPositionUpToDateChanged();
  void canLocateDeviceChanged();

 private slots:
  void onGpsPositionRequestSuccess(const QGeoPositionInfo& positionInfo);
  void onGpsPositionUpdateTimeout();
  void onGpsPositionRequestFailed(QGeoPositionInfoSource::Error positioningError);

 private:
  void setUp();
  void setLatestGpsPosition(const QGeoCoordinate& position);
  void setGpsPositionUpToDate(bool upToDate);
  void setCanLocatedDevice(bool canLocate);
  void setToLastKnownPosition();
  void saveInfoToApplicationSettings();

  ApplicationSettings& m_settings;
  QGeoPositionInfoSource* m_source = nullptr;
  bool m_updatesRunning = false;
  QGeoCoordinate m_latestGpsPosition;
  QGeoCoordinate m_lastSavedPosition;
  bool m_gpsPositionUpToDate = false;
  int m_timeoutCount = 0;
  bool m_canLocateDevice = false;
};
