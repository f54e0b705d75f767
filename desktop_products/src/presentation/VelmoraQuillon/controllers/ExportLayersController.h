#pragma once

// What the "Layers" export page of the right sidebar binds to: it offers the
// project's first orthomosaic ("Visual") and first surface model
// ("Elevation") in layer-model order (the newest first), each named by the
// layer it stands for; index layers are neither. It keeps the export options,
// shows the approximate size of the export and starts it into the folder the
// user chose. Main thread only.

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>

#include "domain/export/ExportLayersBackend.h"
#include "domain/export/ExportLayersExtraOptions.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class AbstractLayerItem;
class AbstractProject;
class BusyStateController;
class FileSizeEstimator;
class ImageLayerItem;
class NotificationService;
class ProgressService;

namespace quillon::controllers {

class ExportLayersController : public QObject {
  Q_OBJECT
  Q_PROPERTY(AbstractProject* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(BusyStateController* busyStateController READ busyStateController WRITE
                 setBusyStateController NOTIFY busyStateControllerChanged REQUIRED)
  Q_PROPERTY(ProgressService* progressService READ progressService WRITE setProgressService NOTIFY
                 progressServiceChanged REQUIRED)
  Q_PROPERTY(NotificationService* notificationService READ notificationService WRITE
                 setNotificationService NOTIFY notificationServiceChanged REQUIRED)
  Q_PROPERTY(application::mixpanel::MixpanelRecorder* usageEvents READ usageEvents WRITE
                 setUsageEvents NOTIFY usageEventsChanged REQUIRED)
  Q_PROPERTY(bool containsVisualLayer READ containsVisualLayer NOTIFY layersChanged)
  Q_PROPERTY(bool containsElevationLayer READ containsElevationLayer NOTIFY layersChanged)
  // The ImageLayerItems the two boxes stand for; null when there is none.
  Q_PROPERTY(QObject* visualLayer READ visualLayer NOTIFY offeredLayersChanged)
  Q_PROPERTY(QObject* elevationLayer READ elevationLayer NOTIFY offeredLayersChanged)
  Q_PROPERTY(bool visualLayerSelected READ visualLayerSelected WRITE setVisualLayerSelected NOTIFY
                 visualLayerSelectedChanged)
  Q_PROPERTY(bool elevationLayerSelected READ elevationLayerSelected WRITE setElevationLayerSelected
                 NOTIFY elevationLayerSelectedChanged)
  Q_PROPERTY(qint64 estimatedFileSize READ estimatedFileSize NOTIFY estimatedFileSizeChanged)
  Q_PROPERTY(ExportLayersExtraOptions* options READ options WRITE setOptions NOTIFY optionsChanged)

 public:
  explicit ExportLayersController(QObject* parent = nullptr);
  ~ExportLayersController() override;

  // Null once the project is gone.
  AbstractProject* project() const;
  void setProject(AbstractProject* project);
  // The application's bar, notices and busy state, set by QML; each
  // outlives the controller. Without the bar or the notices nothing is
  // exported.
  BusyStateController* busyStateController() const { return m_busyStateController; }
  void setBusyStateController(BusyStateController* controller);
  ProgressService* progressService() const { return m_progressService; }
  void setProgressService(ProgressService* service);
  NotificationService* notificationService() const { return m_notificationService; }
  void setNotificationService(NotificationService* notices);
  // The application's recorder of usage events, set by QML; it outlives
  // the controller. Without it nothing is exported.
  application::mixpanel::MixpanelRecorder* usageEvents() const { return m_usageEvents; }
  void setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents);
  bool containsVisualLayer() const { return m_containsVisualLayer; }
  bool containsElevationLayer() const { return m_containsElevationLayer; }
  void setContainsVisualLayer(bool contains);
  void setContainsElevationLayer(bool contains);
  QObject* visualLayer() const;
  QObject* elevationLayer() const;
  bool visualLayerSelected() const { return m_visualLayerSelected; }
  bool elevationLayerSelected() const { return m_elevationLayerSelected; }
  // On a change: the selection is rebuilt and its first layer of the chosen
  // kind is selected and centred on the map.
  void setVisualLayerSelected(bool selected);
  void setElevationLayerSelected(bool selected);
  // Bytes, as roundedExportSize gives them; 0 until the first estimate.
  qint64 estimatedFileSize() const { return m_estimatedFileSize; }
  // Null once the options object is gone.
  ExportLayersExtraOptions* options() const;
  void setOptions(ExportLayersExtraOptions* options);
  // Replaces the options with fresh ones of the controller: data, no
  // overviews, full scale.
  void initializeExtraOptions();
  // The layers an export writes, in layer-model order.
  const QVector<AbstractLayerItem*>& selectedLayers() const { return m_selectedLayers; }

  // Exports the selection into the folder; refused while a layer export
  // runs: the running one must keep its backend.
  Q_INVOKABLE void doExport(const QUrl& destinationPath);

  // Nothing without a project, without an estimator or while it is not ready.
  void estimateFileSize();
  // Finds the offered layers, rebuilds the selection from them and raises the
  // contains flags for what the project offers.
  void analyzeLayers();
  // Selects and centres the first selected layer that meets the condition.
  void selectLayerByCondition(const std::function<bool(ImageLayerItem*)>& condition);

  // The size the page shows for an export of `bytes`: at least 1 MiB, then
  // up to whole 10 MiB below 100 MiB and to whole 100 MiB above.
  static qint64 roundedExportSize(qint64 bytes);

 signals:
  void projectChanged();
  void busyStateControllerChanged();
  void progressServiceChanged();
  void notificationServiceChanged();
  void usageEventsChanged();
  void layersChanged();
  void offeredLayersChanged();
  void visualLayerSelectedChanged();
  void elevationLayerSelectedChanged();
  void estimatedFileSizeChanged();
  void optionsChanged();

 private:
  void setUpProject();
  void monitorSelection();
  void setOfferedLayers(ImageLayerItem* visual, ImageLayerItem* elevation);

  QPointer<AbstractProject> m_project;
  BusyStateController* m_busyStateController = nullptr;
  ProgressService* m_progressService = nullptr;
  NotificationService* m_notificationService = nullptr;
  application::mixpanel::MixpanelRecorder* m_usageEvents = nullptr;
  // Removals from the project's layer model rebuild the selection: it keeps
  // no layer the model has let go of.
  QList<QMetaObject::Connection> m_modelConnections;
  bool m_containsVisualLayer = false;
  bool m_containsElevationLayer = false;
  bool m_visualLayerSelected = false;
  bool m_elevationLayerSelected = false;
  QPointer<ImageLayerItem> m_visualLayer;
  QPointer<ImageLayerItem> m_elevationLayer;
  QVector<AbstractLayerItem*> m_selectedLayers;
  qint64 m_estimatedFileSize = 0;
  std::unique_ptr<ExportLayersExtraOptions> m_ownOptions;  // the ones the controller made
  QPointer<ExportLayersExtraOptions> m_options;
  QMetaObject::Connection m_optionsChanged;
  FileSizeEstimator* m_fileSizeEstimator = nullptr;  // child, one per project
  std::unique_ptr<ExportLayersBackend> m_backend;
};

}  // namespace quillon::controllers
