/*
 * Keeps the state the map views share, such as basemap type, cursor, hover and margins, and turns
 * requests to move a map into signals for the views. Moves that depend on the current viewport
 * take two steps: requestViewport goes out, and the sendViewport answer runs a callback that
 * computes the target and emits requestMoveMap or requestCenterMap. Margins are read when that
 * answer arrives, not when the move is asked for. Basemap choices come from the settings and the
 * map type, and the TileRelay created here is kept in step with the logging setting.
 */
#include "domain/core/services/map/MapService.h"

#include <QCryptographicHash>

#include <memory>

#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/gps/GpsPositioner.h"
#include "domain/core/services/tilerelay/BasemapSettings.h"
#include "domain/core/services/tilerelay/TileRelay.h"
#include "domain/core/services/tilerelay/TileUrlTemplate.h"

using application::MapPosition;
using application::MapType;
using application::ProjectState;

namespace {

const QGeoCoordinate& defaultCenter() {
  static const QGeoCoordinate center(47.454659, 8.680956);
  return center;
}

}  // namespace

// The relay gets its zoom limit and logging flag before it starts to listen. The signal
// connections then pass a change of URL or type on to the values derived from both, so setters
// emit only their own signal.
MapService::MapService(ApplicationSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_relay(new tilerelay::TileRelay(settings, this)) {
  m_relay->setMaximumZoomLevel(static_cast<int>(maximumBasemapZoomLevel()));
  m_relay->setTileLoggingEnabled(mapPluginLoggingEnabled());
  m_relay->listen();
  connect(this, &MapService::customBasemapUrlChanged, this, &MapService::basemapChanged);
  connect(this, &MapService::mapTypeChanged, this, &MapService::basemapChanged);
  connect(this, &MapService::customBasemapUrlChanged, this,
          &MapService::customBasemapActiveChanged);
  connect(this, &MapService::mapTypeChanged, this, &MapService::customBasemapActiveChanged);
  // The map position is ignored: the zoom level kept is that of whichever map changed last.
  connect(this, &MapService::mapZoomLevelChanged, this,
          [this](MapPosition, const QGeoShape&, const QGeoCoordinate&, double zoomLevel) {
            m_zoomLevel = zoomLevel;
          });
}

void MapService::setAnimationEnabled(bool enabled) {
  if (enabled == m_animationEnabled) return;
  m_animationEnabled = enabled;
  emit animationEnabledChanged();
}

void MapService::setHoverEnabled(bool enabled) {
  if (enabled == m_hoverEnabled) return;
  m_hoverEnabled = enabled;
  emit hoverEnabledChanged();
}

// Prefers the device position, then the last centre from the settings, then the built-in one. A
// missing positioner counts as an invalid position, so the result falls through to the next
// source.
QGeoCoordinate MapService::initialCenter() const {
  const QGeoCoordinate device = m_positioner ? m_positioner->latestGpsPosition() : QGeoCoordinate();
  if (device.isValid()) return device;
  const QGeoCoordinate last = m_settings.lastMapCenter();
  if (last.isValid()) return last;
  return defaultCenter();
}

void MapService::setMapCursor(Qt::CursorShape cursor) {
  if (cursor == m_mapCursor) return;
  m_mapCursor = cursor;
  emit mapCursorChanged();
}

void MapService::setMapType(MapType type) {
  if (type == m_mapType) return;
  m_mapType = type;
  emit mapTypeChanged();
}

QString MapService::mapboxAccessToken() const { return tilerelay::accessToken(m_settings); }

bool MapService::mapPluginLoggingEnabled() const { return m_settings.enableMapPluginLogging(); }

// The relay was given its flag at construction, so a change has to be passed on to it as well as
// stored.
void MapService::setMapPluginLoggingEnabled(bool enabled) {
  if (enabled == mapPluginLoggingEnabled()) return;
  m_settings.setEnableMapPluginLogging(enabled);
  m_relay->setTileLoggingEnabled(enabled);
  emit mapPluginLoggingEnabledChanged();
}

QString MapService::customBasemapUrl() const { return m_settings.customBasemapUrl(); }

// The URL signal goes out before the type changes. When a first URL is entered under SATELLITE,
// listeners still see customBasemapActive() as false, and the switch to CUSTOM then signals again.
// When one URL replaces another under CUSTOM, setMapType returns early and the URL signal alone
// announces the new basemap.
void MapService::setCustomBasemapUrl(const QString& url) {
  if (url == customBasemapUrl()) return;
  m_settings.setCustomBasemapUrl(url);
  emit customBasemapUrlChanged();
  setMapType(customBasemapUrl().isEmpty() ? MapType::SATELLITE : MapType::CUSTOM);
}

// Tests for presence only; the form of a URL is judged by getCustomBasemapUrlError.
bool MapService::customBasemapUrlValid() const { return !customBasemapUrl().isEmpty(); }

bool MapService::customBasemapActive() const {
  return customBasemapUrlValid() && m_mapType == MapType::CUSTOM;
}

QString MapService::basemapHost() const {
  if (tilerelay::basemapTemplate(m_settings, m_mapType).isEmpty()) return QString();
  return m_relay->hostFor(m_mapType);
}

// The path is joined without a separator, so the data folder has to end in one. The name combines
// the map type with the first 12 hex digits of the template's hash, so a changed template leads to
// another folder. Without a data folder the result is empty.
QString MapService::basemapCacheFolder() const {
  const QString dataFolder = application::paths::Folders(m_settings).appLocalDataFolder();
  if (dataFolder.isEmpty()) return QString();
  // One folder per template, so that tiles of an earlier template never show.
  const QByteArray digest = QCryptographicHash::hash(
      tilerelay::basemapTemplate(m_settings, m_mapType).toUtf8(), QCryptographicHash::Sha1);
  return dataFolder + QStringLiteral("BasemapCache/%1-%2")
                          .arg(application::mapTypeToString(m_mapType).toLower(),
                               QString::fromLatin1(digest.toHex().left(12)));
}

void MapService::moveMapToCoordinate(MapPosition map, const QGeoCoordinate& coordinate) {
  emit requestCenterMap(map, coordinate);
}

void MapService::zoomMap(MapPosition map, float zoomLevel) { emit requestZoomMap(map, zoomLevel); }

// Only stores the values and signals nothing; they take effect with the next move that uses
// margins.
void MapService::setVisibleMapMargins(int left, int top, int right, int bottom) {
  m_marginLeft = left;
  m_marginTop = top;
  m_marginRight = right;
  m_marginBottom = bottom;
}

QMargins MapService::visibleMapMargins() const {
  return QMargins(m_marginLeft, m_marginTop, m_marginRight, m_marginBottom);
}

// An empty result means that the URL is acceptable; otherwise the text is translated and ready to
// show.
QString MapService::getCustomBasemapUrlError(const QString& url) const {
  const tilerelay::TemplateCheck check = tilerelay::checkTemplate(url);
  switch (check.problem) {
    case tilerelay::TemplateCheck::Problem::NONE:
      return QString();
    case tilerelay::TemplateCheck::Problem::INVALID_URL:
      return tr("Please enter a valid basemap URL");
    case tilerelay::TemplateCheck::Problem::UNSUPPORTED_PLACEHOLDER:
      return tr("'%1' not supported").arg(check.placeholder);
  }
  return QString();
}

// Runs the callback once, on the next viewport answer from the given map. If the context object is
// destroyed first, Qt drops the connection and the callback never runs. Requests waiting on the
// same map are all served by one answer, since an answer names only its map.
void MapService::invokeOnViewportReceived(MapPosition map, QObject* context,
                                          ViewportCallback callback) {
  Q_ASSERT(callback);
  // The handler owns the callback and a share of its own connection, so that
  // it can disconnect itself on the first answer of its view.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection =
      connect(this, &MapService::sendViewport, context,
              [map, connection, callback = std::move(callback)](
                  MapPosition answering, const QGeoShape& visibleRegion, const QSize& viewportSize,
                  const QGeoCoordinate& center, double zoomLevel) {
                // An answer from another map leaves the connection in place, so the wait goes on.
                if (answering != map) return;
                // Disconnected before the callback runs, so that an answer set off by the callback
                // itself cannot run it again.
                QObject::disconnect(*connection);
                callback(visibleRegion, viewportSize, center, zoomLevel);
              });
  // Emitted after connecting, as a view may answer within this very call.
  emit requestViewport(map);
}

// Without margins the move is requested at once. With them it waits for the view's answer, because
// converting pixel margins to metres needs the viewport size.
void MapService::moveMapToBounds(MapPosition map, const QGeoRectangle& bounds, bool applyMargins) {
  if (!applyMargins) {
    emit requestMoveMap(map, bounds);
    return;
  }
  invokeOnViewportReceived(
      map, this,
      [this, map, bounds](const QGeoShape&, const QSize& viewportSize, const QGeoCoordinate&,
                          double) {
        emit requestMoveMap(
            map, calculateBoundsForMapAnimation(bounds, visibleMapMargins(), viewportSize));
      });
}

// Centres at once and then zooms to fit only if the box is still not wholly visible. Passing false
// also drops a visibility notice still pending from an earlier call.
void MapService::showWholeOnLeftMap(const QGeoRectangle& box) {
  moveMapToCoordinate(application::MapPosition::LEFT, box.center());
  animateMapUntilBoundsVisible(box, QSize(), QSize(), false);
}

// Moves the left map only if the rectangle is not yet visible inside the margins. The notice, if
// wanted, is sent directly when no move is needed; otherwise it stays pending until
// animationIsOver() is called.
void MapService::animateMapUntilBoundsVisible(const QGeoRectangle& desiredVisibleRectangle,
                                              const QSize& bottomLeftMargin,
                                              const QSize& topRightMargin,
                                              bool emitVisibilityEnsuredSignal) {
  // One flag serves all calls, so the latest call decides whether a notice is due.
  m_visibilityNoticePending = emitVisibilityEnsuredSignal;
  invokeOnViewportReceived(
      MapPosition::LEFT, this,
      [this, desiredVisibleRectangle, bottomLeftMargin, topRightMargin](
          const QGeoShape& visibleRegion, const QSize& viewportSize, const QGeoCoordinate&,
          double zoomLevel) {
        // Each size adds to two sides. With stored margins of 10, 20, 30, 40 (left, top, right,
        // bottom), a bottom-left size of 1x2 and a top-right size of 3x4 give 11, 24, 33, 42.
        const QMargins margins(
            m_marginLeft + bottomLeftMargin.width(), m_marginTop + topRightMargin.height(),
            m_marginRight + topRightMargin.width(), m_marginBottom + bottomLeftMargin.height());
        const QGeoRectangle visible = visibleRegion.boundingGeoRectangle();
        if (!helpers::coordinates::isOutsideOfVisibleRegion(desiredVisibleRectangle, margins,
                                                            visible, viewportSize, zoomLevel)) {
          // No move follows, so no animation would end later to send the notice.
          animationIsOver();
          return;
        }
        // A rectangle without area has a zero width or height, by which the bounds calculation
        // would divide; such a target is centred instead of fitted.
        if (desiredVisibleRectangle.isEmpty()) {
          emit requestCenterMap(
              MapPosition::LEFT,
              calculateMapCenterPoint(desiredVisibleRectangle.center(), visible, viewportSize));
          return;
        }
        emit requestMoveMap(MapPosition::LEFT, calculateBoundsForMapAnimation(
                                                   desiredVisibleRectangle, margins, viewportSize));
      });
}

// Clears the flag before emitting, so each request yields at most one notice, even if a listener
// asks for another move.
void MapService::animationIsOver() {
  if (!m_visibilityNoticePending) return;
  m_visibilityNoticePending = false;
  emit animatedBoundsVisible();
}

// Widens the rectangle so that it fits the part of the viewport the margins leave free. Take a box
// of 200 by 100 m, a viewport of 1000 by 800 pixels and a left margin of 200: the scales are
// 800/200 = 4 and 800/100 = 8 pixels per metre. The smaller one fits both ways, so the west edge
// moves to 100 + 200/4 = 150 m from the centre, while the east edge stays at 100 m. The margins
// must leave some free space.
QGeoRectangle MapService::calculateBoundsForMapAnimation(const QGeoRectangle& rectangle,
                                                         const QMargins& margins,
                                                         const QSize& viewportSize) const {
  const auto [widthM, heightM] = helpers::coordinates::areaDimensionInMeters(rectangle);
  const int freeWidth = viewportSize.width() - (margins.left() + margins.right());
  const int freeHeight = viewportSize.height() - (margins.top() + margins.bottom());
  const double pixelsPerM = std::min(freeWidth / widthM, freeHeight / heightM);
  const QGeoCoordinate center = rectangle.center();
  const QGeoCoordinate north =
      center.atDistanceAndAzimuth(heightM / 2 + margins.top() / pixelsPerM, 0, 0);
  const QGeoCoordinate south =
      center.atDistanceAndAzimuth(heightM / 2 + margins.bottom() / pixelsPerM, 180, 0);
  const QGeoCoordinate east =
      center.atDistanceAndAzimuth(widthM / 2 + margins.right() / pixelsPerM, 90, 0);
  const QGeoCoordinate west =
      center.atDistanceAndAzimuth(widthM / 2 + margins.left() / pixelsPerM, -90, 0);
  QGeoRectangle result = rectangle;
  for (const QGeoCoordinate& point : {south, north, east, west}) result.extendRectangle(point);
  return result;
}

// Shifts the centre south by a sixth of the visible height, so that the point appears above the
// middle of the view. With 600 m visible on 900 pixels the scale is 1.5, and 150 pixels make 100
// m.
QGeoCoordinate MapService::calculateMapCenterPoint(const QGeoCoordinate& center,
                                                   const QGeoRectangle& visibleRectangle,
                                                   const QSize& viewportSize) const {
  const double heightM = helpers::coordinates::areaDimensionInMeters(visibleRectangle).second;
  const double pixelsPerM = viewportSize.height() / heightM;
  const double distanceM = viewportSize.height() * 0.16666666666666669 / pixelsPerM;
  return center.atDistanceAndAzimuth(distanceM, 180, 0);
}

// Position updates run only while a project is open; without a positioner there is nothing to
// switch.
void MapService::onCurrentProjectChanged(const Project* project) {
  if (!m_positioner) return;
  if (project) {
    m_positioner->startPositionUpdates();
  } else {
    m_positioner->stopPositionUpdates();
  }
}

// Hover depends on the numeric order of ProjectState: values from DEFAULT to TARGETED_OPERATION
// enable it, so a state added outside that range turns it off. The old state matters only for
// BOUNDARY, which gets the cross cursor when entered from SATELLITE_IMPORT and the arrow
// otherwise.
void MapService::onProjectStateChanged(ProjectState oldState, ProjectState newState) {
  const int state = static_cast<int>(newState);
  const bool known = state >= static_cast<int>(ProjectState::DEFAULT) &&
                     state <= static_cast<int>(ProjectState::TARGETED_OPERATION);
  setHoverEnabled(known);
  const bool cross =
      newState == ProjectState::MEASURE ||
      (newState == ProjectState::BOUNDARY && oldState == ProjectState::SATELLITE_IMPORT);
  setMapCursor(cross ? Qt::CrossCursor : Qt::ArrowCursor);
}
