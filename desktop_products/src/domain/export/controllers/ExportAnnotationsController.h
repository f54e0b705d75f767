#pragma once

// The markers export panel: the open project's annotations as a checklist
// (all checked at first) and the checked ones written into one vector file
// (zipped shapefile with the layer "areas", GeoJSON or KML) with the
// attributes the annotations carry. In this edition the annotations are the
// project's shared ones, listed from its first orthomosaic with data; in the
// agriculture edition they belong to layers, and a second checklist picks
// the layer. Main thread; the file is written inside doExport.

#include <QPointer>
#include <QUrl>

#include "domain/export/utils/GeometryController.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class AbstractLayerItem;
class AbstractLayerItemWithImage;
class AnnotationModel;
class BusyStateController;
class CheckableItemModel;
class NotificationService;
class Project;

namespace application::exports {

class ExportAnnotationsController : public GeometryController {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(BusyStateController* busyStateController READ busyStateController WRITE
                 setBusyStateController NOTIFY busyStateControllerChanged REQUIRED)
  Q_PROPERTY(NotificationService* notificationService READ notificationService WRITE
                 setNotificationService NOTIFY notificationServiceChanged REQUIRED)
  Q_PROPERTY(application::mixpanel::MixpanelRecorder* usageEvents READ usageEvents WRITE
                 setUsageEvents NOTIFY usageEventsChanged REQUIRED)
  Q_PROPERTY(
      CheckableItemModel* annotationsModel READ annotationsModel NOTIFY annotationsModelChanged)
  Q_PROPERTY(CheckableItemModel* layers READ layers NOTIFY layersChanged)

 public:
  explicit ExportAnnotationsController(QObject* parent = nullptr);

  Project* project() const { return m_project; }
  void setProject(Project* project);
  // The application's notices and busy state, set by QML; each outlives
  // the controller. Without the notices nothing is exported.
  BusyStateController* busyStateController() const { return m_busyStateController; }
  void setBusyStateController(BusyStateController* controller);
  NotificationService* notificationService() const { return m_notificationService; }
  void setNotificationService(NotificationService* notices);
  // The application's recorder of usage events, set by QML; it outlives
  // the controller. Without it nothing is exported.
  application::mixpanel::MixpanelRecorder* usageEvents() const { return m_usageEvents; }
  void setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents);
  CheckableItemModel* annotationsModel() const { return m_annotations; }
  CheckableItemModel* layers() const { return m_layers; }

  // Lists the layer's annotations, in display order, all checked; nothing
  // for no layer or no project.
  void setAnnotationsModel(const AbstractLayerItemWithImage* layer);
  // Lists the layers with annotations, the selected one checked (else the
  // first).
  void fetchAnnotatedLayers();

  // Writes the checked annotations, in the order of the annotation model, at
  // the chosen path with the format's suffix appended unless it ends with
  // it. No annotation source, nothing checked, or a path that may not be
  // written gives a notice naming why and writes nothing.
  Q_INVOKABLE void doExport(QUrl destinationPath, application::exports::GeometryFormat format);

  // One shapefile layer named "areas".
  ResultWrapper writeShapefile(const QString& path, LatLngGroup group) const override;

 signals:
  void projectChanged();
  void busyStateControllerChanged();
  void notificationServiceChanged();
  void usageEventsChanged();
  void annotationsModelChanged();
  void layersChanged();

 private:
  void listForProject();
  void listFromFirstOrthomosaic();
  void listFromCheckedLayer();
  // The model the export reads: that of the layer checked in `layers`, else
  // that of the layer listed last; null when there is none.
  AnnotationModel* sourceModel() const;
  ResultWrapper exportChecked(const QString& path, GeometryFormat format, int& count) const;

  Project* m_project = nullptr;
  BusyStateController* m_busyStateController = nullptr;
  NotificationService* m_notificationService = nullptr;
  application::mixpanel::MixpanelRecorder* m_usageEvents = nullptr;
  CheckableItemModel* m_annotations;
  CheckableItemModel* m_layers;
  QPointer<const AbstractLayerItem> m_listedLayer;
  bool m_listsByLayer = true;  // as the last project's edition says
};

}  // namespace application::exports
