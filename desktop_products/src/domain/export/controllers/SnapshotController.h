#pragma once

// The controller of the snapshot panel ("ExportSnapshotController" in QML).
// The panel binds the open project, the map service and the width of the
// sidebar over the map, in that order. While a project is bound it is in
// snapshot mode: the controller publishes a SnapshotArea as the project's
// custom property "snapshotArea", whose pixel frame it keeps on the part of
// the left map the sidebar leaves free (CURRENT_VIEW) or on the selected
// layer (FULL_MAP); the map overlay writes the frame's corners back, and
// they give the region to export. A quality slider picks the output size
// between the generator's limits; the estimates follow every change.
//
// Binding another project, and destroying the controller, takes the area
// off the previous project and leaves its snapshot mode; destruction also
// restores the map type and the annotation display state found at binding.
// Main thread only.

#include <QGeoRectangle>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/entities/Project.h"
#include "domain/core/services/map/MapService.h"
#include "domain/export/utils/ExportHelpers.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class BusyStateController;
class NotificationService;
class ProgressService;
class QGeoCoordinate;
class QGeoShape;

namespace application::exports {

class SnapshotArea;
class SnapshotGenerator;

class SnapshotController : public QObject {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(BusyStateController* busyStateController READ busyStateController WRITE
                 setBusyStateController NOTIFY busyStateControllerChanged REQUIRED)
  Q_PROPERTY(ProgressService* progressService READ progressService WRITE setProgressService NOTIFY
                 progressServiceChanged REQUIRED)
  Q_PROPERTY(NotificationService* notificationService READ notificationService WRITE
                 setNotificationService NOTIFY notificationServiceChanged REQUIRED)
  Q_PROPERTY(application::mixpanel::MixpanelRecorder* usageEvents READ usageEvents WRITE
                 setUsageEvents NOTIFY usageEventsChanged REQUIRED)
  Q_PROPERTY(
      MapService* mapService READ mapService WRITE setMapService NOTIFY mapServiceChanged REQUIRED)
  Q_PROPERTY(int menuWidth READ menuWidth WRITE setMenuWidth NOTIFY menuWidthChanged)
  Q_PROPERTY(bool includeBasemap READ includeBasemap NOTIFY includeBasemapChanged)
  Q_PROPERTY(application::AnnotationDisplayState annotationsDisplayState READ
                 annotationsDisplayState NOTIFY annotationDisplayStateChanged)
  Q_PROPERTY(QString estimatedGSD READ estimatedGSD NOTIFY estimatedOutputChanged)
  Q_PROPERTY(QString estimatedDimensions READ estimatedDimensions NOTIFY estimatedOutputChanged)
  Q_PROPERTY(QString estimatedFileSize READ estimatedFileSize NOTIFY estimatedOutputChanged)
  Q_PROPERTY(application::exports::SnapshotExportType exportType READ exportType WRITE
                 setExportType NOTIFY exportTypeChanged)
  Q_PROPERTY(application::exports::ImageFormat imageFormat READ imageFormat WRITE setImageFormat
                 NOTIFY imageFormatChanged)
  Q_PROPERTY(double quality READ quality WRITE setQuality NOTIFY qualityChanged)
  Q_PROPERTY(double maxQuality READ maxQuality CONSTANT)
  Q_PROPERTY(double minQuality READ minQuality CONSTANT)

 public:
  explicit SnapshotController(QObject* parent = nullptr);
  ~SnapshotController() override;

  Project* project() const { return m_project; }
  void setProject(Project* project);
  // The application's notices, bar and busy state, set by QML; each
  // outlives the controller. Without the bar or the notices there is no
  // generator: no estimate and no export.
  BusyStateController* busyStateController() const { return m_busyStateController; }
  void setBusyStateController(BusyStateController* controller);
  ProgressService* progressService() const { return m_progressService; }
  void setProgressService(ProgressService* service);
  NotificationService* notificationService() const { return m_notices; }
  void setNotificationService(NotificationService* notices);
  // The application's recorder of usage events, set by QML; it outlives
  // the controller. Without it nothing is exported.
  application::mixpanel::MixpanelRecorder* usageEvents() const { return m_usageEvents; }
  void setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents);
  MapService* mapService() const { return m_mapService; }
  // With a project bound, a new map service makes a new generator, which
  // draws through it.
  void setMapService(MapService* mapService);
  int menuWidth() const { return m_menuWidth; }
  void setMenuWidth(int width);
  bool includeBasemap() const { return m_includeBasemap; }
  // INVISIBLE without a project or its annotation backend.
  application::AnnotationDisplayState annotationsDisplayState() const;
  // Empty without a bound project.
  QString estimatedGSD() const;
  QString estimatedDimensions() const;
  QString estimatedFileSize() const;
  SnapshotExportType exportType() const { return m_exportType; }
  void setExportType(SnapshotExportType type);
  ImageFormat imageFormat() const { return m_imageFormat; }
  void setImageFormat(ImageFormat format);
  double quality() const { return m_quality; }
  // Clamped to minQuality..maxQuality; a NaN is refused with a WARNING line.
  // A value fuzzy-equal to the current one changes nothing.
  void setQuality(double quality);
  static double maxQuality();
  static double minQuality();

  QSize minSize() const { return m_minSize; }
  QSize maxSize() const { return m_maxSize; }
  QSize size() const { return m_size; }
  QGeoRectangle viewRegion() const { return m_viewRegion; }
  QString exportPath() const { return m_exportPath; }
  SnapshotArea* snapshotArea() const { return m_snapshotArea.get(); }
  SnapshotGenerator* generator() const { return m_generator.get(); }

  // Without a map service nothing changes.
  Q_INVOKABLE void setIncludeBasemap(bool exportMap);
  Q_INVOKABLE void setAnnotationsDisplayState(application::AnnotationDisplayState state);
  // Completes the destination with the format's suffix and starts the
  // export; nothing without a bound project.
  Q_INVOKABLE void doExport(QUrl destinationPath);

 signals:
  void projectChanged();
  void busyStateControllerChanged();
  void progressServiceChanged();
  void notificationServiceChanged();
  void usageEventsChanged();
  void mapServiceChanged();
  void menuWidthChanged();
  void annotationDisplayStateChanged();
  void includeBasemapChanged();
  void estimatedOutputChanged();
  void exportTypeChanged();
  void imageFormatChanged();
  void qualityChanged();

 private slots:
  void onExportFinished(application::Result result, QStringList messages);

 private:
  void bindProject();
  void bindMapService();
  // In place of any earlier one, over the project, the map service and the
  // services; none without a bar or notices.
  void makeGenerator();
  // A generator of the bound project over what is set now.
  void remakeGenerator();
  // Gives the bound project back the annotation display state it had.
  void restoreAnnotationDisplayState();
  // Restores the annotation display state, takes the area off the bound
  // project, leaves its snapshot mode, and drops the area and the generator.
  void releaseProject();
  void requestViewport();
  void onViewportReceived(const QGeoShape& visibleRegion, const QSize& mapSize, double zoomLevel);
  // Once per controller, when frame and limits are known: the slider
  // position whose output is as wide as the frame on screen.
  void placeSliderOnFrame();
  void onMapMoved();
  void onExportTypeChanged();
  void onCoordinatesChanged();
  // The selected layer's box for FULL_MAP, the frame's region otherwise.
  QGeoRectangle exportRegion() const;
  QUuid selectedLayerId() const;
  void updateMaxSize();
  void updateMinSize();
  void updateSize();
  void startMixpanelEvent(ImageFormat format);

  QPointer<Project> m_project;
  BusyStateController* m_busyStateController = nullptr;
  ProgressService* m_progressService = nullptr;
  application::mixpanel::MixpanelRecorder* m_usageEvents = nullptr;
  // Set by QML; it outlives the controller and its exports.
  NotificationService* m_notices = nullptr;
  QPointer<MapService> m_mapService;
  int m_menuWidth = 0;
  bool m_includeBasemap = true;
  QString m_exportPath;
  QGeoRectangle m_viewRegion;
  SnapshotExportType m_exportType = SnapshotExportType::CURRENT_VIEW;
  ImageFormat m_imageFormat = ImageFormat::JPEG;
  application::MapType m_savedMapType = application::MapType::NONE;
  application::AnnotationDisplayState m_savedAnnotationDisplayState =
      application::AnnotationDisplayState::VISIBLE;
  std::unique_ptr<SnapshotGenerator> m_generator;
  std::unique_ptr<SnapshotArea> m_snapshotArea;
  std::atomic<bool> m_isCentering{false};
  double m_quality = 75.0;
  QSize m_maxSize{0, 0};
  QSize m_minSize{0, 0};
  QSize m_size{0, 0};
  bool m_qualityInitialised = false;
  bool m_annotationStateSaved = false;  // the bound project has an annotation backend
  QList<QMetaObject::Connection> m_projectConnections;
};

}  // namespace application::exports
