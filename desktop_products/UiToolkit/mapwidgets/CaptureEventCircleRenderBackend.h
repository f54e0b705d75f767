#pragma once

// The capture events of a scan's dataset report as the map shows them: one
// circle per event with a position, the event the user selected, and the
// polygon the user draws to highlight events. The scene-graph item that
// draws the circles reads it; until that item exists, this is the state it
// will draw. Main thread.

#include <QGeoCoordinate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

namespace quarn::pipeline {
struct DatasetReport;
}

class CaptureEventCircleRenderBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(int eventCount READ eventCount NOTIFY eventsChanged)
  Q_PROPERTY(QGeoCoordinate origin READ origin NOTIFY eventsChanged)
  Q_PROPERTY(bool hasSelectedEvent READ hasSelectedEvent NOTIFY selectionChanged)
  Q_PROPERTY(QGeoCoordinate selectedCoordinate READ selectedCoordinate NOTIFY selectionChanged)
  Q_PROPERTY(QStringList selectedFileNames READ selectedFileNames NOTIFY selectionChanged)
  Q_PROPERTY(QVariantList highlight READ highlight NOTIFY highlightChanged)

 public:
  // How far from a click an event is still hit.
  static constexpr double kSelectionRadiusM = 15.0;

  explicit CaptureEventCircleRenderBackend(QObject* parent = nullptr);
  ~CaptureEventCircleRenderBackend() override;

  // The report whose capture events are drawn, or null for none. The caller
  // owns it and keeps it alive until the next call. The events are read at
  // once; the selection and the highlight are cleared.
  void setDatasetReport(const quarn::pipeline::DatasetReport* report);
  const quarn::pipeline::DatasetReport* datasetReport() const { return m_report; }

  // UTF-8 file paths of the selected event, or of the events inside the
  // highlight polygon (empty below three nodes).
  std::vector<std::string> getSelectedEventFileNames() const;
  std::vector<std::string> getHighlightedEventFileNames() const;

  int eventCount() const { return static_cast<int>(m_events.size()); }
  // The first event's position; invalid without events.
  QGeoCoordinate origin() const;
  // The position of event `index`; invalid outside 0 to eventCount - 1.
  Q_INVOKABLE QGeoCoordinate eventCoordinate(int index) const;
  bool hasSelectedEvent() const { return m_selected.has_value(); }
  QGeoCoordinate selectedCoordinate() const;
  QStringList selectedFileNames() const;
  QVariantList highlight() const;

  // Selects the nearest event within kSelectionRadiusM of the coordinate;
  // true when one was hit. A miss clears the selection.
  Q_INVOKABLE bool selectEvent(const QGeoCoordinate& coordinate);
  Q_INVOKABLE void clearSelection();
  Q_INVOKABLE void appendHighlight(const QGeoCoordinate& coordinate);
  Q_INVOKABLE void clearHighlight();

 signals:
  void eventsChanged();
  void selectionChanged();
  void highlightChanged();

 private:
  struct Event {
    QGeoCoordinate coordinate;
    std::vector<std::string> filePaths;
  };
  const quarn::pipeline::DatasetReport* m_report = nullptr;
  std::vector<Event> m_events;
  std::optional<std::size_t> m_selected;
  QList<QGeoCoordinate> m_highlight;
};
