#pragma once

// The one channel between the backends and the map views. The views (one QML
// map per application::MapPosition) own the camera; the service holds none
// of them. It asks them through request signals and relays what they report,
// and keeps the map-wide state QML binds to: basemap type and custom URL,
// cursor and hover switch, animation switch and the pending bounds-visible
// notice, the margins covered by panels and the last zoom level reported.
// One instance per application. GUI thread only: every request, answer and
// callback runs synchronously inside the emitting call.

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QGeoShape>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/services/gps/GpsPositioner.h"

class ApplicationSettings;
class Project;
namespace tilerelay {
class TileRelay;
}

class MapService : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool animationEnabled READ animationEnabled NOTIFY animationEnabledChanged)
  Q_PROPERTY(bool hoverEnabled READ hoverEnabled NOTIFY hoverEnabledChanged)
  Q_PROPERTY(float initialZoomLevel READ initialZoomLevel CONSTANT)
  Q_PROPERTY(double zoomLevel MEMBER m_zoomLevel)
  Q_PROPERTY(QGeoCoordinate initialCenter READ initialCenter CONSTANT)
  Q_PROPERTY(Qt::CursorShape mapCursor READ mapCursor WRITE setMapCursor NOTIFY mapCursorChanged)
  Q_PROPERTY(application::MapType mapType READ mapType WRITE setMapType NOTIFY mapTypeChanged)
  Q_PROPERTY(QString mapboxAccessToken READ mapboxAccessToken CONSTANT)
  Q_PROPERTY(bool mapPluginLoggingEnabled READ mapPluginLoggingEnabled WRITE
                 setMapPluginLoggingEnabled NOTIFY mapPluginLoggingEnabledChanged)
  Q_PROPERTY(QString customBasemapUrl READ customBasemapUrl WRITE setCustomBasemapUrl NOTIFY
                 customBasemapUrlChanged)
  Q_PROPERTY(bool customBasemapUrlValid READ customBasemapUrlValid NOTIFY customBasemapUrlChanged)
  Q_PROPERTY(bool customBasemapActive READ customBasemapActive NOTIFY customBasemapActiveChanged)
  Q_PROPERTY(float maximumBasemapZoomLevel READ maximumBasemapZoomLevel CONSTANT)
  // For the views' "osm" plug-in: the tile relay's prefix of the chosen
  // basemap (empty for NONE and for a basemap without a template: the view
  // then fetches nothing), and the tile cache folder of the basemap's
  // current template.
  Q_PROPERTY(QString basemapHost READ basemapHost NOTIFY basemapChanged)
  Q_PROPERTY(QString basemapCacheFolder READ basemapCacheFolder NOTIFY basemapChanged)

 public:
  using ViewportCallback =
      std::function<void(const QGeoShape& visibleRegion, const QSize& viewportSize,
                         const QGeoCoordinate& center, double zoomLevel)>;

  // The basemap choices and the last map centre are kept in `settings`,
  // which must outlive the service.
  explicit MapService(ApplicationSettings& settings, QObject* parent = nullptr);

  ApplicationSettings& settings() const { return m_settings; }
  // The device the map starts at and follows while a project is open; none
  // (the default) or one destroyed meanwhile: the map follows no device.
  void setPositioner(GpsPositioner* positioner) { m_positioner = positioner; }

  bool animationEnabled() const { return m_animationEnabled; }
  void setAnimationEnabled(bool enabled);
  bool hoverEnabled() const { return m_hoverEnabled; }
  void setHoverEnabled(bool enabled);
  static float initialZoomLevel() { return 17.0f; }
  static float maximumBasemapZoomLevel() { return 30.0f; }
  double zoomLevel() const { return m_zoomLevel; }
  // The device position when known, else the last map centre stored, else
  // a fixed default; worked out on each read.
  QGeoCoordinate initialCenter() const;
  Qt::CursorShape mapCursor() const { return m_mapCursor; }
  void setMapCursor(Qt::CursorShape cursor);
  application::MapType mapType() const { return m_mapType; }
  void setMapType(application::MapType type);
  // The basemap tile service's token (a protected setting; the build's value
  // when none is stored). Never logged.
  QString mapboxAccessToken() const;
  bool mapPluginLoggingEnabled() const;
  void setMapPluginLoggingEnabled(bool enabled);
  // Kept only in the settings: read there on every access.
  QString customBasemapUrl() const;
  void setCustomBasemapUrl(const QString& url);
  bool customBasemapUrlValid() const;
  bool customBasemapActive() const;
  QString basemapHost() const;
  QString basemapCacheFolder() const;

  Q_INVOKABLE void moveMapToCoordinate(application::MapPosition map,
                                       const QGeoCoordinate& coordinate);
  Q_INVOKABLE void zoomMap(application::MapPosition map, float zoomLevel);
  Q_INVOKABLE void animateMapUntilBoundsVisible(const QGeoRectangle& desiredVisibleRectangle,
                                                const QSize& bottomLeftMargin,
                                                const QSize& topRightMargin,
                                                bool emitVisibilityEnsuredSignal = true);
  // Centres the left map on `box` and widens the view until it shows whole.
  void showWholeOnLeftMap(const QGeoRectangle& box);
  Q_INVOKABLE void animationIsOver();
  Q_INVOKABLE void setVisibleMapMargins(int left, int top, int right, int bottom);
  // Empty when `url` is a template whose placeholders are all supported and
  // which parses as a URL; else the text the settings page shows.
  Q_INVOKABLE QString getCustomBasemapUrlError(const QString& url) const;

  // Asks the view at `map` for its viewport and calls `callback` (not empty)
  // once with that view's answer, and only with an answer of that view: a
  // request stays pending until the view answers or `context` is destroyed.
  void invokeOnViewportReceived(application::MapPosition map, QObject* context,
                                ViewportCallback callback);
  // Moves the view at `map` to show `bounds`; with `applyMargins`, inside
  // the area left free by the visible map margins (once the view reported
  // its viewport).
  void moveMapToBounds(application::MapPosition map, const QGeoRectangle& bounds,
                       bool applyMargins);
  // The rectangle that, fitted into a view of `viewportSize`, puts
  // `rectangle` inside the area left free by `margins` (pixels).
  QGeoRectangle calculateBoundsForMapAnimation(const QGeoRectangle& rectangle,
                                               const QMargins& margins,
                                               const QSize& viewportSize) const;
  // The centre that shows `center` a sixth of the visible height above the
  // view's centre.
  QGeoCoordinate calculateMapCenterPoint(const QGeoCoordinate& center,
                                         const QGeoRectangle& visibleRectangle,
                                         const QSize& viewportSize) const;

 signals:
  void mapCursorChanged();
  void mapTypeChanged();
  void hoverEnabledChanged();
  void animationEnabledChanged();
  void customBasemapUrlChanged();
  void customBasemapActiveChanged();
  void mapPluginLoggingEnabledChanged();
  // After every change of the map type or the custom URL.
  void basemapChanged();

  void mapZoomLevelChanged(application::MapPosition map, const QGeoShape& visibleRegion,
                           const QGeoCoordinate& center, double zoomLevel);
  void mapCenterChanged(application::MapPosition map, const QGeoShape& visibleRegion,
                        const QGeoCoordinate& center, double zoomLevel);
  void mapWidthChanged(application::MapPosition map, const QGeoShape& visibleRegion,
                       const QGeoCoordinate& center, double zoomLevel);
  void mapHeightChanged(application::MapPosition map, const QGeoShape& visibleRegion,
                        const QGeoCoordinate& center, double zoomLevel);

  void requestMoveMap(application::MapPosition map, const QGeoRectangle& visibleRegion);
  void requestCenterMap(application::MapPosition map, const QGeoCoordinate& centerCoordinate);
  void requestZoomMap(application::MapPosition map, float zoomLevel);
  void requestViewport(application::MapPosition map);

  void sendViewport(application::MapPosition map, const QGeoShape& visibleRegion,
                    const QSize& visibleViewportDimensions, const QGeoCoordinate& center,
                    double zoomLevel);

  void animatedBoundsVisible();

 public slots:
  // Hover and cursor for the project's new state; the open project connects
  // its state changes here.
  void onProjectStateChanged(application::ProjectState oldState,
                             application::ProjectState newState);
  // The device position is followed while a project is open (null: none is).
  void onCurrentProjectChanged(const Project* project);

 private:
  QMargins visibleMapMargins() const;

  ApplicationSettings& m_settings;
  QPointer<GpsPositioner> m_positioner;
  Qt::CursorShape m_mapCursor = Qt::ArrowCursor;
  bool m_animationEnabled = true;
  bool m_hoverEnabled = false;
  bool m_visibilityNoticePending = false;
  int m_marginLeft = 0;
  int m_marginTop = 0;
  int m_marginRight = 0;
  int m_marginBottom = 0;
  double m_zoomLevel = 0.0;
  application::MapType m_mapType = application::MapType::SATELLITE;
  tilerelay::TileRelay* m_relay;
};
