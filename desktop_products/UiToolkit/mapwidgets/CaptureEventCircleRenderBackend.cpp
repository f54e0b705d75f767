/*
 * Turns a dataset report into a list of positioned events and answers questions about the selected
 * one and those inside a drawn polygon. setDatasetReport copies what it needs, so the queries read
 * m_events and not the report. The selection is an index into that list, and the polygon a list of
 * nodes. Each change updates the state first and then emits, so a slot reads the new values.
 */
#include "UiToolkit/mapwidgets/CaptureEventCircleRenderBackend.h"

#include <QGeoPolygon>

#include <cmath>

#include "Meridane/pipeline/scan/DatasetReport.h"

CaptureEventCircleRenderBackend::CaptureEventCircleRenderBackend(QObject* parent)
    : QObject(parent) {}

CaptureEventCircleRenderBackend::~CaptureEventCircleRenderBackend() = default;

void CaptureEventCircleRenderBackend::setDatasetReport(
    const quarn::pipeline::DatasetReport* report) {
  m_report = report;
  m_events.clear();
  if (report) {
    for (const auto& capture : report->captures) {
      // Captures without a position are left out, so an event's index can differ from its index in
      // the report: if capture 0 has no latitude, capture 1 becomes event 0.
      if (std::isnan(capture.latitude) || std::isnan(capture.longitude)) continue;
      m_events.push_back({QGeoCoordinate(capture.latitude, capture.longitude), capture.filePaths});
    }
  }
  // The old index belongs to the old list and could lie past the end of the new one. It is reset
  // before any signal, as slots may read the selection.
  m_selected.reset();
  m_highlight.clear();
  emit eventsChanged();
  emit selectionChanged();
  emit highlightChanged();
}

std::vector<std::string> CaptureEventCircleRenderBackend::getSelectedEventFileNames() const {
  if (!m_selected) return {};
  return m_events[*m_selected].filePaths;
}

std::vector<std::string> CaptureEventCircleRenderBackend::getHighlightedEventFileNames() const {
  // Fewer than three nodes enclose no area.
  if (m_highlight.size() < 3) return {};
  const QGeoPolygon polygon(m_highlight);
  std::vector<std::string> paths;
  for (const Event& event : m_events) {
    if (!polygon.contains(event.coordinate)) continue;
    paths.insert(paths.end(), event.filePaths.begin(), event.filePaths.end());
  }
  return paths;
}

QGeoCoordinate CaptureEventCircleRenderBackend::origin() const {
  return m_events.empty() ? QGeoCoordinate() : m_events.front().coordinate;
}

QGeoCoordinate CaptureEventCircleRenderBackend::eventCoordinate(int index) const {
  if (index < 0 || index >= eventCount()) return {};
  return m_events[static_cast<std::size_t>(index)].coordinate;
}

QGeoCoordinate CaptureEventCircleRenderBackend::selectedCoordinate() const {
  return m_selected ? m_events[*m_selected].coordinate : QGeoCoordinate();
}

QStringList CaptureEventCircleRenderBackend::selectedFileNames() const {
  QStringList names;
  for (const std::string& path : getSelectedEventFileNames()) names << QString::fromStdString(path);
  return names;
}

QVariantList CaptureEventCircleRenderBackend::highlight() const {
  QVariantList nodes;
  for (const QGeoCoordinate& node : m_highlight) nodes << QVariant::fromValue(node);
  return nodes;
}

bool CaptureEventCircleRenderBackend::selectEvent(const QGeoCoordinate& coordinate) {
  std::optional<std::size_t> nearest;
  // Starting from the radius makes it the limit as well as the first best distance. With `<=`, an
  // event at exactly 15 m is hit and the later of two equal ones wins: 12, 8 and 8 m select index
  // 2.
  double nearestM = kSelectionRadiusM;
  for (std::size_t i = 0; i < m_events.size(); ++i) {
    const double distanceM = m_events[i].coordinate.distanceTo(coordinate);
    if (distanceM <= nearestM) {
      nearestM = distanceM;
      nearest = i;
    }
  }
  m_selected = nearest;
  emit selectionChanged();
  return nearest.has_value();
}

void CaptureEventCircleRenderBackend::clearSelection() {
  m_selected.reset();
  emit selectionChanged();
}

void CaptureEventCircleRenderBackend::appendHighlight(const QGeoCoordinate& coordinate) {
  m_highlight << coordinate;
  emit highlightChanged();
}

void CaptureEventCircleRenderBackend::clearHighlight() {
  m_highlight.clear();
  emit highlightChanged();
}
