#pragma once

// The capture events of a scan as circles on the left map: each event's state
// (usable, altitude missing, location missing), its circle centre in map
// pixels relative to `origin` at the current zoom level, the framing of the
// map on the usable events, the pick of one event near a click and the
// highlight polygon the user draws around several events.
//
// The report is copied when it is set (positions and image paths only), so
// the viewport answer that arrives later, and every pick, read the
// backend's own copy: the caller may replace or destroy its report at once.
// Main thread only.

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QMetaType>
#include <QObject>
#include <QPoint>
#include <QPolygonF>
#include <QString>

#include <string>
#include <vector>

class MapService;

namespace quarn::pipeline {
struct DatasetReport;
}

// The picked event as QML reads it; the empty value has an invalid
// coordinate, empty texts and index -1.
class CaptureEventSelectedCircle {
  Q_GADGET
  Q_PROPERTY(QGeoCoordinate coordinate MEMBER coordinate CONSTANT)
  Q_PROPERTY(QString fileNames MEMBER fileNames CONSTANT)
  Q_PROPERTY(QString errorReason MEMBER errorReason CONSTANT)

 public:
  QGeoCoordinate coordinate;
  QString fileNames;    // the file names of the event's images, one per line
  QString errorReason;  // empty for a usable event
  int index = -1;
};
Q_DECLARE_METATYPE(CaptureEventSelectedCircle)

class CaptureEventCircleRenderBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(QGeoCoordinate origin READ origin NOTIFY originChanged)
  Q_PROPERTY(
      CaptureEventSelectedCircle selectedEvent READ selectedEvent NOTIFY selectedEventChanged)
  Q_PROPERTY(
      QGeoPolygon highlightGeoPolygon READ highlightGeoPolygon NOTIFY highlightGeoPolygonChanged)

 public:
  enum class CircleState {
    NONE = 0,              // usable
    ALTITUDE_NAN = 1,      // latitude and longitude known, altitude missing
    INVALID_LOCATION = 2,  // latitude or longitude missing, or both zero
  };
  Q_ENUM(CircleState)

  // How far from a circle centre a click still picks its event, in pixels.
  static constexpr double kPickRadiusPx = 8.0;
  // The margin around the usable events when the map is framed on them.
  static constexpr double kFramingMarginM = 20.0;

  CaptureEventCircleRenderBackend(MapService& mapService, QObject* parent = nullptr);

  // The state of one position as drawn and framed.
  static CircleState classify(double latitude, double longitude, double altitude);

  const std::vector<QPoint>& centers() const { return m_centers; }
  const std::vector<CircleState>& states() const { return m_states; }
  QGeoCoordinate origin() const { return m_origin; }
  double zoomLevel() const { return m_zoomLevel; }
  CaptureEventSelectedCircle selectedEvent() const { return m_selected; }
  QGeoPolygon highlightGeoPolygon() const { return m_highlightGeoPolygon; }
  const QPolygonF& highlightPolygon() const { return m_highlightPolygon; }

  // Whether the pixel highlight has three points or more and holds the
  // centre of event `index` (odd-even rule).
  bool highlightContainsEvent(int index) const;
  // UTF-8 image paths as stored in the report: of the selected event, or of
  // every event inside the highlight, in report order.
  std::vector<std::string> getSelectedEventFileNames() const;
  std::vector<std::string> getHighlightedEventFileNames() const;

  // Recomputes the centres and the pixel highlight for zoom level `zoom`.
  void updateEvents(double zoom);
  void clearCircles();

  Q_INVOKABLE bool selectEvent(const QGeoCoordinate& position);
  Q_INVOKABLE void clearSelectedEvent();
  Q_INVOKABLE void setHighlightPreview(const QGeoCoordinate& coordinate);
  Q_INVOKABLE void appendHighlight(const QGeoCoordinate& coordinate);
  Q_INVOKABLE void clearHighlight();

 public slots:
  // Copies the capture events of `report` (null for none) and lays them out
  // once the left map reports its viewport. The map is framed on the usable
  // events when no circles were shown before.
  void setDatasetReport(const quarn::pipeline::DatasetReport* report);

 signals:
  void circlesChanged();
  void originChanged();
  void selectedEventChanged();
  void highlightGeoPolygonChanged();
  void highlightPolygonChanged();

 private:
  struct Event {
    double latitude;
    double longitude;
    double altitude;
    std::vector<std::string> filePaths;
  };

  void initEvents(bool frame, double zoom);
  bool selectEventByIndex(int index);
  void setOrigin(const QGeoCoordinate& origin);
  bool hasEvents() const { return m_hasReport && !m_events.empty(); }

  MapService& m_mapService;
  bool m_hasReport = false;
  std::vector<Event> m_events;
  // Bumped by every report, so that an older report's late viewport answer
  // does nothing.
  unsigned m_reportGeneration = 0;
  std::vector<CircleState> m_states;
  std::vector<QPoint> m_centers;
  QGeoCoordinate m_origin;
  double m_zoomLevel = 0.0;
  CaptureEventSelectedCircle m_selected;
  QPolygonF m_highlightPolygon;
  QGeoPolygon m_highlightGeoPolygon;
};
