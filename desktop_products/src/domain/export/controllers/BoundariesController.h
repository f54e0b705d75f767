#pragma once

// The boundary export panel: the open project's boundaries and obstacles as
// two checklists, and the checked ones written into one vector file (zipped
// shapefile, GeoJSON or KML), each polygon named, or with the client, farm,
// field and polygon-type columns other farm software reads. While it has a
// project the selected boundary is drawn highlighted. Main thread; the file
// is written inside doExport.

#include <QPointer>
#include <QUrl>
#include <QUuid>

#include <memory>

#include "domain/core/services/map/MapService.h"
#include "domain/export/utils/GeometryController.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class BoundariesObstaclesController;
class CheckableItemModel;
class MapOverlayController;
class NotificationService;
class Project;

namespace application::exports {

class BoundariesController : public GeometryController {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(NotificationService* notificationService READ notificationService WRITE
                 setNotificationService NOTIFY notificationServiceChanged REQUIRED)
  Q_PROPERTY(application::mixpanel::MixpanelRecorder* usageEvents READ usageEvents WRITE
                 setUsageEvents NOTIFY usageEventsChanged REQUIRED)
  Q_PROPERTY(
      MapService* mapService READ mapService WRITE setMapService NOTIFY mapServiceChanged REQUIRED)
  Q_PROPERTY(CheckableItemModel* boundariesModel READ boundariesModel NOTIFY modelsChanged)
  Q_PROPERTY(CheckableItemModel* obstaclesModel READ obstaclesModel NOTIFY modelsChanged)

 public:
  explicit BoundariesController(QObject* parent = nullptr);
  ~BoundariesController() override;

  Project* project() const { return m_project; }
  // Emits projectChanged when the pointer changes; a new project rebuilds
  // the checklists (all unchecked) and switches the highlight on.
  void setProject(Project* project);
  // Where the export raises its notices, set by QML; it outlives the
  // controller. Without it nothing is exported.
  NotificationService* notificationService() const { return m_notificationService; }
  void setNotificationService(NotificationService* notices);
  // The application's recorder of usage events, set by QML; it outlives
  // the controller. Without it nothing is exported.
  application::mixpanel::MixpanelRecorder* usageEvents() const { return m_usageEvents; }
  void setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents);
  // The application's map service, which the checklists move to an entry.
  // The lists are built once both it and a project are there; a new one
  // rebuilds them.
  MapService* mapService() const { return m_mapService; }
  void setMapService(MapService* mapService);
  // Null before the first project with a map service.
  CheckableItemModel* boundariesModel() const;
  CheckableItemModel* obstaclesModel() const;

  Q_INVOKABLE void selectAndCenter(QUuid id);
  // Writes the checked boundaries, then the checked obstacles, at the chosen
  // path with the format's suffix appended unless it ends with it. Nothing
  // checked, or a path that may not be written, gives a notice naming why
  // and writes nothing.
  Q_INVOKABLE void doExport(QUrl destinationPath,
                            application::exports::GeometryFormat geometryFormat,
                            application::exports::AttributesFormat attributesFormat =
                                application::exports::AttributesFormat::REGULAR);

  // One shapefile layer named after the file up to its first dot.
  ResultWrapper writeShapefile(const QString& path, LatLngGroup group) const override;

 signals:
  void projectChanged();
  void notificationServiceChanged();
  void usageEventsChanged();
  void mapServiceChanged();
  void modelsChanged();

 private:
  void onProjectChanged();
  void rebuildChecklists();
  LatLngGroup checkedGroup(AttributesFormat attributesFormat) const;
  void recordEvent(GeometryFormat format, int boundaries, int obstacles, Result result) const;

  Project* m_project = nullptr;
  NotificationService* m_notificationService = nullptr;
  application::mixpanel::MixpanelRecorder* m_usageEvents = nullptr;
  QPointer<MapService> m_mapService;
  std::unique_ptr<BoundariesObstaclesController> m_checklists;
  // Whose highlight to switch off at the end; empties when it goes first.
  QPointer<MapOverlayController> m_highlightingOverlay;
};

}  // namespace application::exports
