/*
 * Places a report's capture events as circles on the left map and tracks one selected event and a
 * polygon drawn around several. setDatasetReport copies the events and waits for the viewport;
 * initEvents then classifies them, fixes the origin if needed and has updateEvents compute the
 * pixel centres. Centres and the pixel polygon are offsets from m_origin at m_zoomLevel, so
 * updateEvents recomputes both whenever the zoom changes. Events, states and centres share one
 * index, which also identifies the selection.
 */
#include "domain/import/circles/CaptureEventCircleRenderBackend.h"

#include <QFileInfo>
#include <QGeoRectangle>
#include <QStringList>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Meridane/pipeline/scan/DatasetReport.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/services/map/MapService.h"

using application::MapPosition;
namespace coords = helpers::coordinates;

CaptureEventCircleRenderBackend::CaptureEventCircleRenderBackend(MapService& mapService,
                                                                 QObject* parent)
    : QObject(parent), m_mapService(mapService) {
  // The circles are drawn on the left map only.
  connect(&m_mapService, &MapService::mapZoomLevelChanged, this,
          [this](MapPosition map, const QGeoShape&, const QGeoCoordinate&, double zoomLevel) {
            if (map == MapPosition::LEFT) updateEvents(zoomLevel);
          });
}

// The location is tested before the altitude, so an event lacking both reports the location.
// DBL_MIN is the smallest normal positive double, which in effect asks for zero, and both values
// must meet it: latitude 0 with longitude 10 is a valid place on the equator.
CaptureEventCircleRenderBackend::CircleState CaptureEventCircleRenderBackend::classify(
    double latitude, double longitude, double altitude) {
  if (std::isnan(latitude) || std::isnan(longitude)) return CircleState::INVALID_LOCATION;
  // A camera without a fix writes 0/0, which is no place the drone flew.
  if (std::fabs(latitude) <= DBL_MIN && std::fabs(longitude) <= DBL_MIN) {
    return CircleState::INVALID_LOCATION;
  }
  if (std::isnan(altitude)) return CircleState::ALTITUDE_NAN;
  return CircleState::NONE;
}

void CaptureEventCircleRenderBackend::setDatasetReport(
    const quarn::pipeline::DatasetReport* report) {
  // Read before anything is changed: the map is moved only if no circles are shown yet, so a new
  // report over existing ones leaves the user's view alone.
  const bool frame = m_centers.empty() || !m_origin.isValid();
  m_hasReport = report != nullptr;
  // The events are copied, so the report need not outlive this call. A null report leaves the list
  // empty, and initEvents then clears the circles.
  m_events.clear();
  if (report) {
    m_events.reserve(report->captures.size());
    for (const auto& capture : report->captures) {
      m_events.push_back(
          {capture.latitude, capture.longitude, capture.altitude, capture.filePaths});
    }
  }
  // The viewport answer may arrive after yet another report was set. If two reports are set in a
  // row as generations 1 and 2, the callback holding 1 no longer matches and does nothing.
  const unsigned generation = ++m_reportGeneration;
  // The selection and the highlight refer to the old events, whose indexes mean nothing in the new
  // list.
  clearSelectedEvent();
  clearHighlight();
  m_mapService.invokeOnViewportReceived(
      MapPosition::LEFT, this,
      [this, frame, generation](const QGeoShape&, const QSize&, const QGeoCoordinate&,
                                double zoomLevel) {
        if (generation == m_reportGeneration) initEvents(frame, zoomLevel);
      });
}

void CaptureEventCircleRenderBackend::initEvents(bool frame, double zoom) {
  if (!hasEvents()) {
    clearCircles();
    return;
  }
  QGeoRectangle bounds;
  m_states.resize(m_events.size());
  for (std::size_t i = 0; i < m_events.size(); ++i) {
    const Event& event = m_events[i];
    m_states[i] = classify(event.latitude, event.longitude, event.altitude);
    // Events without a usable location or altitude don't shape the bounds, so a stray 0/0 can't
    // stretch the view.
    if (frame && m_states[i] == CircleState::NONE) {
      coords::extendBoundingBox(bounds, QGeoCoordinate(event.latitude, event.longitude));
    }
  }
  // The centres must be sized before updateEvents, which fills existing slots and adds none.
  m_centers.resize(m_events.size());
  // If no event is valid the origin becomes invalid too, and updateEvents then removes the circles
  // instead of placing them.
  if (frame) setOrigin(bounds.isValid() ? bounds.center() : QGeoCoordinate());
  updateEvents(zoom);
  if (frame && bounds.isValid()) {
    // The margin is added after the origin is taken from the bounds, so it affects the view alone.
    coords::extendBoundingBox(bounds, kFramingMarginM);
    m_mapService.moveMapToBounds(MapPosition::LEFT, bounds, false);
  }
}

void CaptureEventCircleRenderBackend::updateEvents(double zoom) {
  // Without events or an origin there is nothing to project. The check on the centres limits the
  // clearing and its signals to the case where circles are still held.
  if (!hasEvents() || !m_origin.isValid()) {
    if (!m_centers.empty()) {
      clearSelectedEvent();
      clearHighlight();
      clearCircles();
    }
    return;
  }
  m_zoomLevel = zoom;
  // The origin is projected once, ahead of the loop, as it is the same for every event.
  const Eigen::Vector2d originUnit =
      coords::latLngToSquareUnitEarthTopLeft({m_origin.latitude(), m_origin.longitude()});
  const double factor = coords::squareUnitToPixelFactor(zoom);
  // A zoom change between a new report and its viewport answer finds the
  // centres still sized for the old report.
  const std::size_t count = std::min(m_centers.size(), m_events.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Event& event = m_events[i];
    // NaN can't be turned into a pixel, so such an event is placed at 0/0. It keeps its slot,
    // which keeps the indexes of events and centres aligned.
    const bool located = !std::isnan(event.latitude) && !std::isnan(event.longitude);
    const quarn::coordinates::LatLng position =
        located ? quarn::coordinates::LatLng{event.latitude, event.longitude}
                : quarn::coordinates::LatLng{0.0, 0.0};
    const Eigen::Vector2<long> pixel = coords::convertLatLngToPixel(originUnit, factor, position);
    m_centers[i] = QPoint(static_cast<int>(pixel.x()), static_cast<int>(pixel.y()));
  }
  emit circlesChanged();
  // The geographic polygon is the lasting one; the pixel polygon is rebuilt from it so that the
  // outline stays on the same ground after a zoom.
  coords::geoPolygonToMapPixelPolygon(zoom, m_origin, m_highlightGeoPolygon, m_highlightPolygon);
  emit highlightPolygonChanged();
}

// Dropping the origin along with the centres makes the next report frame the map again.
void CaptureEventCircleRenderBackend::clearCircles() {
  setOrigin(QGeoCoordinate());
  m_centers.clear();
  m_states.clear();
  emit circlesChanged();
}

void CaptureEventCircleRenderBackend::setOrigin(const QGeoCoordinate& origin) {
  if (origin == m_origin) return;
  m_origin = origin;
  emit originChanged();
}

bool CaptureEventCircleRenderBackend::selectEvent(const QGeoCoordinate& position) {
  if (!m_origin.isValid() || m_centers.empty()) return false;
  // Uses the zoom the centres were computed for, so both points are in the same pixel space.
  const QPointF offset = coords::geoCoordinateToMapPixelPoint(m_zoomLevel, m_origin, position);
  // Where circles overlap, the lowest index wins. A click that hits none clears the selection.
  for (std::size_t i = 0; i < m_centers.size(); ++i) {
    const QPointF d = offset - QPointF(m_centers[i]);
    // A click reaches here as a geographic position: allow its round-off.
    if (std::hypot(d.x(), d.y()) <= kPickRadiusPx + 1e-6) {
      return selectEventByIndex(static_cast<int>(i));
    }
  }
  clearSelectedEvent();
  return false;
}

bool CaptureEventCircleRenderBackend::selectEventByIndex(int index) {
  if (index < 0 || !m_hasReport || static_cast<std::size_t>(index) >= m_events.size()) {
    clearSelectedEvent();
    return false;
  }
  const Event& event = m_events[index];
  CaptureEventSelectedCircle selected;
  // Classified afresh from the event, since m_states is not filled for a new report until the
  // viewport answer arrives.
  switch (classify(event.latitude, event.longitude, event.altitude)) {
    case CircleState::NONE:
      break;
    case CircleState::ALTITUDE_NAN:
      selected.errorReason = tr("Invalid altitude");
      break;
    case CircleState::INVALID_LOCATION:
      selected.errorReason = tr("Invalid location");
      break;
  }
  QStringList names;
  for (const std::string& path : event.filePaths) {
    names << QFileInfo(QString::fromStdString(path)).fileName();
  }
  selected.fileNames = names.join(QLatin1Char('\n'));
  const bool located = !std::isnan(event.latitude) && !std::isnan(event.longitude);
  // A NaN altitude still gives a usable two-dimensional coordinate, whereas a NaN latitude or
  // longitude falls back to 0/0.
  selected.coordinate = located ? QGeoCoordinate(event.latitude, event.longitude, event.altitude)
                                : QGeoCoordinate(0.0, 0.0);
  selected.index = index;
  m_selected = selected;
  emit selectedEventChanged();
  return true;
}

void CaptureEventCircleRenderBackend::clearSelectedEvent() {
  // A negative index means no selection; returning early avoids a signal without a change.
  if (m_selected.index < 0) return;
  m_selected = CaptureEventSelectedCircle();
  emit selectedEventChanged();
}

void CaptureEventCircleRenderBackend::appendHighlight(const QGeoCoordinate& coordinate) {
  if (!m_origin.isValid() || !coordinate.isValid()) return;
  // The last point is the moving preview point: fixed points go before it.
  const int index = std::max(m_highlightGeoPolygon.size(), 1) - 1;
  // With 4 points the index is 3, just before the preview; with none or one it is 0. The same
  // index serves the pixel polygon below, so the two polygons must keep equal point counts.
  m_highlightGeoPolygon.insertCoordinate(index, coordinate);
  emit highlightGeoPolygonChanged();
  m_highlightPolygon.insert(
      index, coords::geoCoordinateToMapPixelPoint(m_zoomLevel, m_origin, coordinate));
  emit highlightPolygonChanged();
}

// The preview replaces the last point once there are two or more; before that it is added.
// Appending A, previewing P, appending B and previewing Q gives A, then A P, then A B P, then A B
// Q.
void CaptureEventCircleRenderBackend::setHighlightPreview(const QGeoCoordinate& coordinate) {
  if (!m_origin.isValid() || !coordinate.isValid()) return;
  const QPointF pixel = coords::geoCoordinateToMapPixelPoint(m_zoomLevel, m_origin, coordinate);
  if (m_highlightGeoPolygon.size() > 1) {
    m_highlightGeoPolygon.replaceCoordinate(m_highlightGeoPolygon.size() - 1, coordinate);
  } else {
    m_highlightGeoPolygon.addCoordinate(coordinate);
  }
  if (m_highlightPolygon.size() > 1) {
    m_highlightPolygon.last() = pixel;
  } else {
    m_highlightPolygon.append(pixel);
  }
  emit highlightGeoPolygonChanged();
  emit highlightPolygonChanged();
}

// Each polygon signals only if it held points, so clearing twice is silent the second time.
void CaptureEventCircleRenderBackend::clearHighlight() {
  if (m_highlightGeoPolygon.size() > 0) {
    m_highlightGeoPolygon = QGeoPolygon();
    emit highlightGeoPolygonChanged();
  }
  if (!m_highlightPolygon.isEmpty()) {
    m_highlightPolygon.clear();
    emit highlightPolygonChanged();
  }
}

bool CaptureEventCircleRenderBackend::highlightContainsEvent(int index) const {
  if (m_highlightPolygon.size() < 3 || index < 0 ||
      static_cast<std::size_t>(index) >= m_centers.size()) {
    return false;
  }
  // Polygon and centres are both pixel offsets from the same origin, so they compare directly.
  // Under the odd-even rule an area that a self-crossing outline encloses twice counts as outside.
  return m_highlightPolygon.containsPoint(QPointF(m_centers[index]), Qt::OddEvenFill);
}

std::vector<std::string> CaptureEventCircleRenderBackend::getSelectedEventFileNames() const {
  if (m_selected.index < 0 || static_cast<std::size_t>(m_selected.index) >= m_events.size()) {
    return {};
  }
  return m_events[m_selected.index].filePaths;
}

// Paths follow event order, and an event inside the polygon contributes every file it has, not
// just one.
std::vector<std::string> CaptureEventCircleRenderBackend::getHighlightedEventFileNames() const {
  std::vector<std::string> paths;
  if (!m_hasReport) return paths;
  const std::size_t count = std::min(m_centers.size(), m_events.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!highlightContainsEvent(static_cast<int>(i))) continue;
    const auto& eventPaths = m_events[i].filePaths;
    paths.insert(paths.end(), eventPaths.begin(), eventPaths.end());
  }
  return paths;
}
