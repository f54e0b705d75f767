#pragma once

// Shares chosen layers of the open project, and the markers of one of them,
// to the cloud service as one shareable: creates it on the share service,
// converts each layer into a temporary GeoTIFF at the chosen scale, uploads
// each file to S3 with the shareable's temporary credentials, writes the
// markers as GeoJSON and finalizes the shareable. The whole share is one
// UIProcess behind the progress bar and one SHARE_TO_CLOUD analytics event;
// it ends with shared() and the three links, or with a notice, the objects
// it uploaded deleted from the bucket and the shareable cancelled.
//
// Everything the pool tasks need of the layers and markers is copied in
// share(), on the main thread; the tasks touch no layer item. Temporary
// files are named after the layer ids in a sub-folder of the project's
// temporary folder of its own, removed at the end of each share.
//
// Main thread, except the task bodies. Destroying the backend stops a share
// that runs and withdraws it as a failed one.

#include <QObject>
#include <QPair>
#include <QString>
#include <QUuid>
#include <QVector>

#include <memory>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/CloudAPIProviderInterface.h"
#include "domain/export/utils/ExportHelpers.h"
#include "domain/sharetocloud/services/ShareableProject.h"

class AbstractLayerItem;
class AbstractProject;
class BusyStateController;
class FileSizeEstimator;
class NotificationService;
class ProgressService;
class ShareUploads;
class UIProcess;
class UIProcessTask;

namespace cloud::api {
class ShareToCloudAPI;
}

namespace application::mixpanel {
class MixpanelRecorder;
}

class ShareToCloudBackend : public QObject {
  Q_OBJECT

 public:
  // A share reports on `bar`, raises `notices`, records its SHARE_TO_CLOUD
  // event on `usageEvents` and is busy through `busyState` (null: nothing
  // shows busy); each outlives the backend.
  ShareToCloudBackend(AbstractProject* project,
                      cloud::interfaces::CloudAPIProviderInterface* apiProvider,
                      cloud::interfaces::AuthenticationProviderInterface* authProvider,
                      ProgressService& bar, NotificationService& notices,
                      application::mixpanel::MixpanelRecorder& usageEvents,
                      BusyStateController* busyState, QObject* parent = nullptr);
  ~ShareToCloudBackend() override;

  bool isOnline() const { return m_isOnline; }
  // A share has started and not ended yet.
  bool isSharing() const;
  FileSizeEstimator* fileSizeEstimator() const { return m_fileSizeEstimator; }

  // Starts a share of the image layers among `layers` (at most one of each
  // kind) and, when `annotationLayer` is set, of its markers. The outcome
  // comes as shared() or a notice.
  void share(application::exports::ImageScale scale, const QString& name,
             const QVector<AbstractLayerItem*>& layers, AbstractLayerItem* annotationLayer);

  // (share of `layer` in the whole upload, bytes of the whole upload)
  QPair<float, float> estimateLayerRatio(AbstractLayerItem* layer) const;
  float calculateOverallSize() const;

  // Where the current share writes its files; empty before the first.
  QString shareFolder() const { return m_tempFolder; }

 signals:
  void shared(QString privateLink, QString publicLink, QString editableLink);
  void isOnlineChanged();

 private slots:
  void onUploadFinished();

 private:
  // What a pool task needs of one image layer, copied on the main thread.
  struct LayerSnapshot {
    QUuid id;
    QString displayName;
    QString fileName;
    application::ImageLayerType kind = application::ImageLayerType::INVALID;
    double minValue = 0.0;
    double maxValue = 0.0;
    QString kindInLog;  // the kind as the project's edition names it
  };

  void askIsOnline();
  void initMixpanelEvent();
  void snapshotAnnotations();
  void start();

  void storageExamineTask(UIProcessTask& task, qint64 neededBytes);
  void createProjectTask(UIProcessTask& task);
  bool compressionTask(UIProcessTask& task, const LayerSnapshot& layer);
  void uploadFileTask(UIProcessTask& task);
  bool generateAnnotationsGeoJsonTask(UIProcessTask& task);
  void finalizeTask(UIProcessTask& task);

  // Takes back what a share that is not finalized left: the objects it
  // uploaded, deleted while its credentials still hold once no upload runs,
  // then the shareable, cancelled. Outlives the backend.
  void withdrawShare();
  // After a share: its event out, its files gone, its credentials wiped.
  void endShare();

  AbstractProject* m_project;
  ProgressService& m_bar;
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  BusyStateController* m_busyState;
  cloud::interfaces::CloudAPIProviderInterface* m_apiProvider;
  std::shared_ptr<cloud::api::ShareToCloudAPI> m_shareToCloudApi;
  FileSizeEstimator* m_fileSizeEstimator;
  std::unique_ptr<UIProcess> m_process;
  ShareableProject m_shareableProject;
  QVector<AbstractLayerItem*> m_layers;
  AbstractLayerItem* m_annotationLayer = nullptr;
  QString m_tempFolder;
  QString m_dataFolder;  // of the project, taken with the temporary folder
  application::exports::ImageScale m_imageScale = application::exports::ImageScale::SCALE_100;
  bool m_isOnline = false;

  QVector<LayerSnapshot> m_layerSnapshots;
  bool m_hasAnnotations = false;
  quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> m_annotations;
  std::string m_annotationsWkt;
  std::shared_ptr<ShareUploads> m_uploads;  // of the current share
};
