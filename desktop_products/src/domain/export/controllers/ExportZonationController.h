#pragma once

// The zone export panel: the open project's zone layers as a checklist, and
// the checked ones written as vector files, one per layer, named
// "<project>_<layer>" in a folder named after the project inside the chosen
// folder: zipped or plain shapefile sets, GeoJSON or KML. Runs as a
// cancellable background process after asking before it overwrites.
//
// The files are written into a hidden folder inside the export folder and
// moved onto their names only when the export ends: a cancel, or a failure of
// every layer, leaves the folder as it was; after a partial failure the
// layers written take their places. Two layers of one name get " (2)" and
// up. The zones are copied on the main thread before the tasks start, which
// touch no layer item. A second export while one runs is refused.

#include <QUrl>

#include <memory>
#include <vector>

#include "domain/export/utils/GeometryController.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class BusyStateController;
class CheckableItemModel;
class NotificationService;
class ProgressService;
class Project;

class QTemporaryDir;
class UIProcess;

namespace application::exports {

class ExportZonationController : public GeometryController {
  Q_OBJECT
  Q_PROPERTY(CheckableItemModel* layersToExportModel READ layersToExportModel CONSTANT)
  Q_PROPERTY(int initialSelectedLayerIndex READ initialSelectedLayerIndex CONSTANT)
  Q_PROPERTY(bool zipped READ zipped WRITE setZipped NOTIFY zippedChanged)
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(BusyStateController* busyStateController READ busyStateController WRITE
                 setBusyStateController NOTIFY busyStateControllerChanged REQUIRED)
  Q_PROPERTY(ProgressService* progressService READ progressService WRITE setProgressService NOTIFY
                 progressServiceChanged REQUIRED)
  Q_PROPERTY(NotificationService* notificationService READ notificationService WRITE
                 setNotificationService NOTIFY notificationServiceChanged REQUIRED)
  Q_PROPERTY(application::mixpanel::MixpanelRecorder* usageEvents READ usageEvents WRITE
                 setUsageEvents NOTIFY usageEventsChanged REQUIRED)

 public:
  explicit ExportZonationController(QObject* parent = nullptr);
  // Cancels a running export and waits for its tasks.
  ~ExportZonationController() override;

  CheckableItemModel* layersToExportModel() const { return m_layers; }
  // The checklist row of the project's selected layer: 0 when it is not
  // listed, -1 for an empty list.
  int initialSelectedLayerIndex() const { return m_initialSelectedLayerIndex; }
  bool zipped() const { return m_zipped; }
  void setZipped(bool zipped);
  // "ZIP" or "INDIVIDUAL_FILES".
  QString zippedStr() const;
  Project* project() const { return m_project; }
  void setProject(Project* project);
  // The application's bar, notices and busy state, set by QML; each
  // outlives the controller. Without the bar or the notices nothing is
  // exported.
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

  // Selects the zone layer of that row on the main map.
  Q_INVOKABLE void setExportSelectedLayerIndex(int index);
  Q_INVOKABLE void setExportGeometryFormat(application::exports::GeometryFormat format);
  Q_INVOKABLE void doExport(QUrl destinationPath);

  // One shapefile layer named after the file up to its first dot.
  ResultWrapper writeShapefile(const QString& path, LatLngGroup group) const override;

 signals:
  void zippedChanged();
  void projectChanged();
  void busyStateControllerChanged();
  void progressServiceChanged();
  void notificationServiceChanged();
  void usageEventsChanged();

 private slots:
  void onExportFinished();

 private:
  // One layer's output: the zones, where they are written (set when the
  // process starts), where they go.
  struct Output {
    LatLngGroup zones;
    QString staged;
    QString target;
  };

  void refillChecklist();
  // The checked layers' outputs in `folder`, names made unique.
  std::vector<Output> plannedOutputs(const QString& folder) const;
  // Writes into a fresh staging folder; a folder that cannot take one is
  // refused.
  void startProcess(std::vector<Output> outputs);
  void refuse(const QString& reason);
  // True, with a notice, while an export of this controller runs.
  bool refusedWhileRunning() const;
  bool placeWrittenOutputs(const std::vector<QString>& written);
  void finishEvent(Result result) const;

  Project* m_project = nullptr;
  BusyStateController* m_busyStateController = nullptr;
  ProgressService* m_progressService = nullptr;
  application::mixpanel::MixpanelRecorder* m_usageEvents = nullptr;
  // Set by QML; it outlives the controller and its exports.
  NotificationService* m_notices = nullptr;
  CheckableItemModel* m_layers;
  bool m_zipped = true;
  GeometryFormat m_format = GeometryFormat::SHAPEFILE;
  QUrl m_destination;
  int m_initialSelectedLayerIndex = 0;
  std::unique_ptr<QTemporaryDir> m_staging;
  std::vector<Output> m_outputs;
  std::unique_ptr<UIProcess> m_process;
};

}  // namespace application::exports
