#pragma once

// The share page of the project's right sidebar: which of the open
// project's layers can go to the cloud (in layer-model order, the newest
// first: the first orthomosaic as the visual layer, the first surface model
// as the elevation layer, each named by the layer it stands for; the visual
// layer's markers), the user's choice
// of them, the image scale and the cloud project's name, an approximate
// upload size, and the upload itself through a ShareToCloudBackend, made
// once project, API provider and authentication provider are all set and
// made anew on each change of one of them. Main thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/CloudAPIProviderInterface.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/export/utils/ExportHelpers.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class AbstractLayerItem;
class BusyStateController;
class FileSizeEstimator;
class ImageLayerItem;
class NotificationService;
class ProgressService;
class ShareToCloudBackend;

namespace quillon::controllers {

class ShareToCloudController : public QObject {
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
  Q_PROPERTY(cloud::interfaces::CloudAPIProviderInterface* apiProvider READ apiProvider WRITE
                 setApiProvider NOTIFY apiProviderChanged REQUIRED)
  Q_PROPERTY(cloud::interfaces::AuthenticationProviderInterface* authProvider READ authProvider
                 WRITE setAuthProvider NOTIFY authProviderChanged REQUIRED)
  Q_PROPERTY(bool containsVisualLayer READ containsVisualLayer NOTIFY layersChanged)
  Q_PROPERTY(bool containsMarkers READ containsMarkers NOTIFY layersChanged)
  Q_PROPERTY(bool containsElevationLayer READ containsElevationLayer NOTIFY layersChanged)
  // The ImageLayerItems the two boxes stand for; null when there is none.
  Q_PROPERTY(QObject* visualLayer READ visualLayer NOTIFY offeredLayersChanged)
  Q_PROPERTY(QObject* elevationLayer READ elevationLayer NOTIFY offeredLayersChanged)
  Q_PROPERTY(bool visualLayerSelected READ visualLayerSelected WRITE setVisualLayerSelected NOTIFY
                 visualLayerSelectedChanged)
  Q_PROPERTY(bool elevationLayerSelected READ elevationLayerSelected WRITE
                 setElevationLayerSelected NOTIFY elevationLayerSelectedChanged)
  Q_PROPERTY(
      bool markersSelected READ markersSelected WRITE setMarkersSelected NOTIFY markersSelectedChanged)
  Q_PROPERTY(application::exports::ImageScale scale READ scale WRITE setScale NOTIFY scaleChanged)
  Q_PROPERTY(qint64 estimatedFileSize READ estimatedFileSize NOTIFY estimatedFileSizeChanged)
  Q_PROPERTY(QString projectName READ projectName WRITE setProjectName NOTIFY projectNameChanged)
  Q_PROPERTY(bool isOnline READ isOnline NOTIFY isOnlineChanged)

 public:
  // The longest cloud project name the page lets the user type.
  static constexpr int kMaxProjectNameLength = 100;

  explicit ShareToCloudController(QObject* parent = nullptr);
  ~ShareToCloudController() override;

  AbstractProject* project() const { return m_project; }
  void setProject(AbstractProject* project);
  // The application's bar, notices and busy state the backend is made
  // with, set by QML; each outlives the controller. Without the bar or the
  // notices there is no backend.
  BusyStateController* busyStateController() const { return m_busyStateController; }
  void setBusyStateController(BusyStateController* controller);
  ProgressService* progressService() const { return m_progressService; }
  void setProgressService(ProgressService* service);
  NotificationService* notificationService() const { return m_notificationService; }
  void setNotificationService(NotificationService* notices);
  // The application's recorder of usage events, set by QML; it outlives
  // the controller. Without it there is no backend.
  application::mixpanel::MixpanelRecorder* usageEvents() const { return m_usageEvents; }
  void setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents);
  cloud::interfaces::CloudAPIProviderInterface* apiProvider() const { return m_apiProvider; }
  void setApiProvider(cloud::interfaces::CloudAPIProviderInterface* provider);
  cloud::interfaces::AuthenticationProviderInterface* authProvider() const {
    return m_authProvider;
  }
  void setAuthProvider(cloud::interfaces::AuthenticationProviderInterface* provider);

  bool containsVisualLayer() const { return m_containsVisualLayer; }
  bool containsMarkers() const { return m_containsMarkers; }
  bool containsElevationLayer() const { return m_containsElevationLayer; }
  void setContainsVisualLayer(bool contains);
  void setContainsMarkers(bool contains);
  void setContainsElevationLayer(bool contains);
  QObject* visualLayer() const;
  QObject* elevationLayer() const;

  bool visualLayerSelected() const { return m_visualLayerSelected; }
  bool elevationLayerSelected() const { return m_elevationLayerSelected; }
  bool markersSelected() const { return m_markersSelected; }
  // Each re-analyses the layers and selects and centres the chosen layer.
  void setVisualLayerSelected(bool selected);
  void setElevationLayerSelected(bool selected);
  void setMarkersSelected(bool selected);

  application::exports::ImageScale scale() const { return m_scale; }
  void setScale(application::exports::ImageScale scale);
  // Bytes, as roundedUploadSize gives them; 0 while the chosen layers'
  // estimates are being worked out.
  qint64 estimatedFileSize() const { return m_estimatedFileSize; }
  const QString& projectName() const { return m_projectName; }
  // Stores the trimmed name cut at kMaxProjectNameLength; a name the page
  // refuses (a path separator, "." or "..", control characters) is refused
  // and the stored one stays.
  void setProjectName(const QString& name);
  // False while there is no backend.
  bool isOnline() const;

  FileSizeEstimator* fileSizeEstimator() const { return m_fileSizeEstimator; }
  const QVector<AbstractLayerItem*>& selectedLayers() const { return m_selectedLayers; }

  // Refused, with a log line, without a backend, while an upload runs,
  // without a layer chosen and without a valid name.
  Q_INVOKABLE void doUpload();

  // Nothing without a project or an estimator.
  void estimateFileSize();
  // Re-reads the offered and chosen layers, then the estimate.
  void analyzeLayers();
  void selectLayerByCondition(const std::function<bool(ImageLayerItem*)>& condition);
  static bool hasUploadableAnnotations(const ImageLayerItem& layer);
  // Today's short date with its non-digits as blanks, a blank and the
  // project's name, cut at kMaxProjectNameLength.
  void initializeProjectName();
  // The upload size the page shows for an estimate of `bytes`: at least
  // 1 MiB, then in steps of 10 MiB up to 100 MiB, above in steps of 100 MiB.
  static qint64 roundedUploadSize(double bytes);

 signals:
  void projectChanged();
  void busyStateControllerChanged();
  void progressServiceChanged();
  void notificationServiceChanged();
  void usageEventsChanged();
  void apiProviderChanged();
  void authProviderChanged();
  void layersChanged();
  void offeredLayersChanged();
  void visualLayerSelectedChanged();
  void elevationLayerSelectedChanged();
  void markersSelectedChanged();
  void scaleChanged();
  void estimatedFileSizeChanged();
  void projectNameChanged();
  void isOnlineChanged();
  void uploadFinished(QString privateLink, QString publicLink, QString editableLink);

 private:
  void setUp();
  void storeProjectName(const QString& name);
  void storeEstimatedFileSize(qint64 bytes);
  // Only a colour rendering rests on a layer's ratio (a data file counts
  // as it is), so the estimator waits for the chosen orthomosaics alone: a
  // layer nobody chose must not hold the size back, as its raster may never
  // get the overviews its ratio waits for.
  void monitorChosenRenderings();
  void setOfferedLayers(ImageLayerItem* visual, ImageLayerItem* elevation);
  // Selects and centres the visual layer, or the elevation layer when that
  // alone is chosen; with `elevationFirst` the elevation layer wins.
  void selectChosenLayer(bool elevationFirst);

  QPointer<AbstractProject> m_project;
  BusyStateController* m_busyStateController = nullptr;
  ProgressService* m_progressService = nullptr;
  NotificationService* m_notificationService = nullptr;
  application::mixpanel::MixpanelRecorder* m_usageEvents = nullptr;
  QPointer<cloud::interfaces::CloudAPIProviderInterface> m_apiProvider;
  QPointer<cloud::interfaces::AuthenticationProviderInterface> m_authProvider;
  std::unique_ptr<ShareToCloudBackend> m_backend;
  FileSizeEstimator* m_fileSizeEstimator = nullptr;  // the backend's
  QVector<AbstractLayerItem*> m_selectedLayers;
  ImageLayerItem* m_markersLayer = nullptr;
  QPointer<ImageLayerItem> m_visualLayer;
  QPointer<ImageLayerItem> m_elevationLayer;
  application::exports::ImageScale m_scale = application::exports::ImageScale::SCALE_100;
  qint64 m_estimatedFileSize = 0;
  QString m_projectName;
  bool m_containsVisualLayer = false;
  bool m_containsElevationLayer = false;
  bool m_containsMarkers = false;
  bool m_visualLayerSelected = false;
  bool m_elevationLayerSelected = false;
  bool m_markersSelected = false;
};

}  // namespace quillon::controllers
