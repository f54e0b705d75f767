/*
 * Turns the user's choice of layers into an estimated size and an upload. Property setters store a
 * value and emit, and the signals of the injected objects run setUp, which builds the backend once
 * what it needs is there. analyzeLayers is the centre: it rebuilds m_selectedLayers and
 * m_markersLayer from the layer model and the selection flags, then refreshes the estimate; it
 * runs after setUp, after a change of selection and after layers are removed or the model is
 * reset. doUpload hands the resulting lists to the backend. The estimator belongs to the backend,
 * so its pointer must never outlive it.
 */
#include "presentation/VelmoraQuillon/controllers/ShareToCloudController.h"

#include <QDate>

#include <cmath>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/DateTimeHelpers.h"
#include "application/desktop_common/qml/QmlMisc.h"
#include "domain/core/helpers/annotation/AnnotationHelper.h"
#include "domain/core/helpers/filesize/FileSizeEstimator.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/sharetocloud/services/ShareToCloudBackend.h"

namespace quillon::controllers {

using application::exports::ImageScale;
using quarn::log::LogLevel;

namespace {

constexpr char kPrefix[] = "Share To Brenmark: ";
constexpr qint64 kMiB = 1024 * 1024;

// The page's check of the name field: no path separator, no "." or "..",
// no control characters.
bool isValidName(const QString& trimmedName) {
  return QmlMisc::validFileOrFolderName(trimmedName, QmlMisc::InvalidCharsOption::SEPARATOR_ONLY);
}

// Integer division drops the remainder, so adding step - 1 first rounds up and leaves exact
// multiples alone: with a step of 10, 25 becomes 34 / 10 * 10 = 30 and 30 stays 30. Meant for
// bytes of zero or more and a positive step.
qint64 roundUpTo(qint64 bytes, qint64 step) { return (bytes + step - 1) / step * step; }

}  // namespace

ShareToCloudController::ShareToCloudController(QObject* parent) : QObject(parent) {
  // A new scale only needs a new figure; the backend and the choice of layers stay.
  connect(this, &ShareToCloudController::scaleChanged, this,
          &ShareToCloudController::estimateFileSize);
  connect(this, &ShareToCloudController::projectChanged, this, &ShareToCloudController::setUp);
  connect(this, &ShareToCloudController::apiProviderChanged, this,
          &ShareToCloudController::setUp);
  connect(this, &ShareToCloudController::authProviderChanged, this,
          &ShareToCloudController::setUp);
  // The loop works because these signals share one member-pointer type; a signal with parameters
  // could not join the list. QML may set the properties in any order, as setUp returns early until
  // the last required one is there.
  for (auto signal : {&ShareToCloudController::busyStateControllerChanged,
                      &ShareToCloudController::progressServiceChanged,
                      &ShareToCloudController::notificationServiceChanged,
                      &ShareToCloudController::usageEventsChanged}) {
    connect(this, signal, this, &ShareToCloudController::setUp);
  }
}

// Defined here, where ShareToCloudBackend is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
ShareToCloudController::~ShareToCloudController() = default;

void ShareToCloudController::setProject(AbstractProject* project) {
  if (project == m_project) return;
  if (m_project) disconnect(m_project, nullptr, this, nullptr);
  // The layer model is a sender of its own, connected in setUp, so cutting the project's
  // connections does not cover it.
  if (m_project && m_project->layersModel())
    disconnect(m_project->layersModel(), nullptr, this, nullptr);
  m_project = project;
  emit projectChanged();
}

void ShareToCloudController::setBusyStateController(BusyStateController* controller) {
  if (controller == m_busyStateController) return;
  m_busyStateController = controller;
  emit busyStateControllerChanged();
}

void ShareToCloudController::setProgressService(ProgressService* service) {
  if (service == m_progressService) return;
  m_progressService = service;
  emit progressServiceChanged();
}

void ShareToCloudController::setNotificationService(NotificationService* notices) {
  if (notices == m_notificationService) return;
  m_notificationService = notices;
  emit notificationServiceChanged();
}

void ShareToCloudController::setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents) {
  if (usageEvents == m_usageEvents) return;
  m_usageEvents = usageEvents;
  emit usageEventsChanged();
}

void ShareToCloudController::setApiProvider(
    cloud::interfaces::CloudAPIProviderInterface* provider) {
  if (provider == m_apiProvider) return;
  m_apiProvider = provider;
  emit apiProviderChanged();
}

void ShareToCloudController::setAuthProvider(
    cloud::interfaces::AuthenticationProviderInterface* provider) {
  if (provider == m_authProvider) return;
  m_authProvider = provider;
  emit authProviderChanged();
}

void ShareToCloudController::setUp() {
  // The busy state controller is not among the conditions: it is passed on as a plain pointer,
  // while the progress, notification and usage services are dereferenced below and have to be set.
  if (!m_project || !m_apiProvider || !m_authProvider || !m_progressService ||
      !m_notificationService || !m_usageEvents) {
    return;
  }
  // Runs on each complete pass, so a name typed earlier gives way to the proposed one when a
  // dependency changes.
  initializeProjectName();
  // Replacing m_backend destroys the old backend together with its estimator, so the borrowed
  // pointer is dropped beforehand.
  m_fileSizeEstimator = nullptr;
  m_backend = std::make_unique<ShareToCloudBackend>(m_project, m_apiProvider, m_authProvider,
                                                    *m_progressService, *m_notificationService,
                                                    *m_usageEvents, m_busyStateController);
  connect(m_backend.get(), &ShareToCloudBackend::shared, this,
          &ShareToCloudController::uploadFinished);
  connect(m_backend.get(), &ShareToCloudBackend::isOnlineChanged, this,
          &ShareToCloudController::isOnlineChanged);
  m_fileSizeEstimator = m_backend->fileSizeEstimator();
  LayersListModel* layers = m_project->layersModel();
  if (layers) {
    // Started for every layer at once, so that a layer's ratio is likely
    // known by the time the user chooses it; analyzeLayers then narrows the
    // estimator down to the chosen layers.
    m_fileSizeEstimator->monitor(layers->layersWithDataItems());
    // The selection keeps pointers to layers: a layer removed must leave it.
    disconnect(layers, nullptr, this, nullptr);
    connect(layers, &QAbstractItemModel::rowsRemoved, this,
            &ShareToCloudController::analyzeLayers);
    connect(layers, &QAbstractItemModel::modelReset, this,
            &ShareToCloudController::analyzeLayers);
  }
  // Estimates become ready later than the choice is made; this brings in the figure that
  // estimateFileSize had to leave at 0.
  connect(m_fileSizeEstimator, &FileSizeEstimator::isReadyChanged, this,
          &ShareToCloudController::estimateFileSize);
  // A closed project takes its layers along: nothing may be shared of it.
  connect(m_project, &QObject::destroyed, this, [this] {
    // The raw layer pointers and the estimator pointer go before the backend does, and the signal
    // comes last so that isOnline already answers false when QML reads it.
    m_selectedLayers.clear();
    m_markersLayer = nullptr;
    m_fileSizeEstimator = nullptr;
    m_backend.reset();
    emit isOnlineChanged();
  });
  // isOnline reads from the backend, which has just been replaced, so its value may differ without
  // the new backend having signalled anything.
  emit isOnlineChanged();
  analyzeLayers();
}

void ShareToCloudController::setContainsVisualLayer(bool contains) {
  if (contains == m_containsVisualLayer) return;
  m_containsVisualLayer = contains;
  emit layersChanged();
}

void ShareToCloudController::setContainsMarkers(bool contains) {
  if (contains == m_containsMarkers) return;
  m_containsMarkers = contains;
  emit layersChanged();
}

void ShareToCloudController::setContainsElevationLayer(bool contains) {
  if (contains == m_containsElevationLayer) return;
  m_containsElevationLayer = contains;
  emit layersChanged();
}

// The choice is made among m_selectedLayers by kind. With both layers chosen, elevationFirst picks
// the surface model and otherwise the orthomosaic wins. When the elevation box has just been
// cleared, elevationFirst is still true but elevation is false, so the view goes to the visual
// layer if that is chosen.
void ShareToCloudController::selectChosenLayer(bool elevationFirst) {
  const bool visual = m_visualLayerSelected;
  const bool elevation = m_elevationLayerSelected;
  selectLayerByCondition([visual, elevation, elevationFirst](ImageLayerItem* layer) {
    if (elevationFirst && elevation) return helpers::isSurfaceModelLayer(layer);
    if (visual) return helpers::isOrthomosaicLayer(layer);
    if (elevation) return helpers::isSurfaceModelLayer(layer);
    return false;
  });
}

void ShareToCloudController::setVisualLayerSelected(bool selected) {
  if (selected == m_visualLayerSelected) return;
  m_visualLayerSelected = selected;
  emit visualLayerSelectedChanged();
  // Has to precede selectChosenLayer, which searches the list that analyzeLayers rebuilds from the
  // new flag.
  analyzeLayers();
  selectChosenLayer(false);
}

// Markers hang on the visual layer, so the view is moved as for that layer.
void ShareToCloudController::setMarkersSelected(bool selected) {
  if (selected == m_markersSelected) return;
  m_markersSelected = selected;
  emit markersSelectedChanged();
  analyzeLayers();
  selectChosenLayer(false);
}

void ShareToCloudController::setElevationLayerSelected(bool selected) {
  if (selected == m_elevationLayerSelected) return;
  m_elevationLayerSelected = selected;
  emit elevationLayerSelectedChanged();
  analyzeLayers();
  selectChosenLayer(true);
}

void ShareToCloudController::setScale(ImageScale scale) {
  if (scale == m_scale) return;
  m_scale = scale;
  emit scaleChanged();
}

void ShareToCloudController::setProjectName(const QString& name) {
  const QString trimmed = name.trimmed();
  // The check comes before the cut, so an overlong name is shortened while a forbidden one is
  // refused whatever its length.
  if (!isValidName(trimmed)) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "refusing a project name the page would refuse";
    return;
  }
  storeProjectName(trimmed.left(kMaxProjectNameLength));
}

// Shared by the typed and the proposed name. It does not validate, which is why doUpload checks
// the name again.
void ShareToCloudController::storeProjectName(const QString& name) {
  if (name == m_projectName) return;
  m_projectName = name;
  emit projectNameChanged();
}

bool ShareToCloudController::isOnline() const { return m_backend && m_backend->isOnline(); }

void ShareToCloudController::initializeProjectName() {
  // What a user would type: the project, then today; a long project name
  // is cut, never the date.
  const QString date = helpers::datetime::formatDateForName(QDate::currentDate());
  const QString project =
      m_project->projectName().trimmed().left(kMaxProjectNameLength - date.size() - 1);
  storeProjectName(project.isEmpty() ? date : project + QLatin1Char(' ') + date);
}

void ShareToCloudController::analyzeLayers() {
  if (!m_project) return;
  // Both are raw pointers into the model, so they are emptied before the rescan rather than
  // adjusted; a removed layer thus cannot stay behind.
  m_selectedLayers.clear();
  m_markersLayer = nullptr;
  ImageLayerItem* visual = nullptr;
  ImageLayerItem* elevation = nullptr;
  LayersListModel* layers = m_project->layersModel();
  if (layers) {
    // Stops as soon as both kinds are found, so only the first layer of each kind counts. Rows
    // that are not image layers are skipped by the cast.
    for (int row = 0; row < layers->rowCount() && !(visual && elevation); ++row) {
      auto* layer = qobject_cast<ImageLayerItem*>(layers->getLayer(row));
      if (layer == nullptr) continue;
      if (!elevation && helpers::isSurfaceModelLayer(layer)) {
        elevation = layer;
        setContainsElevationLayer(true);
        if (m_elevationLayerSelected) m_selectedLayers.append(layer);
      } else if (!visual && helpers::isOrthomosaicLayer(layer)) {
        visual = layer;
        if (m_visualLayerSelected) m_selectedLayers.append(layer);
        setContainsVisualLayer(true);
        // Depends on the markers flag alone, not on the visual one. Markers by themselves do not
        // fill m_selectedLayers, so doUpload still refuses when no layer is chosen.
        if (m_markersSelected) m_markersLayer = layer;
        setContainsMarkers(hasUploadableAnnotations(*layer));
      }
    }
  }
  // The order matters: the estimator is first told which layers to wait for, and only then asked
  // for a figure.
  setOfferedLayers(visual, elevation);
  monitorChosenRenderings();
  estimateFileSize();
}

void ShareToCloudController::monitorChosenRenderings() {
  if (!m_fileSizeEstimator) return;
  QVector<AbstractLayerItem*> rendered;
  for (AbstractLayerItem* layer : qAsConst(m_selectedLayers)) {
    if (helpers::isOrthomosaicLayer(layer)) rendered.append(layer);
  }
  // Called even with an empty list, for instance when only the elevation layer is chosen, so that
  // the full list given in setUp no longer applies.
  m_fileSizeEstimator->monitor(rendered);
}

QObject* ShareToCloudController::visualLayer() const { return m_visualLayer.data(); }

QObject* ShareToCloudController::elevationLayer() const { return m_elevationLayer.data(); }

void ShareToCloudController::setOfferedLayers(ImageLayerItem* visual, ImageLayerItem* elevation) {
  // One signal serves both properties, so it is sent once even when both layers change.
  if (visual == m_visualLayer && elevation == m_elevationLayer) return;
  m_visualLayer = visual;
  m_elevationLayer = elevation;
  emit offeredLayersChanged();
}

// One fitting annotation is enough, and the search ends there. Points and lines count whatever
// their size; other shapes count only if they are not too big. A layer without a controller or
// model has none, and entries without geometry are passed over.
bool ShareToCloudController::hasUploadableAnnotations(const ImageLayerItem& layer) {
  const AnnotationController* controller = layer.annotationController();
  const AnnotationModel* model = controller ? controller->annotationModel() : nullptr;
  if (model == nullptr) return false;
  for (const AnnotationItem* annotation : model->annotations()) {
    const GeometryItem* geometry = annotation ? annotation->geometry() : nullptr;
    if (geometry == nullptr) continue;
    if (geometry->type() == application::GeometryType::POINT ||
        geometry->type() == application::GeometryType::LINE ||
        !helpers::annotationHelper::isAnnotationTooBig(*geometry))
      return true;
  }
  return false;
}

// Looks only at the chosen layers, in model order, and selects the first match; with no match the
// current selection stays.
void ShareToCloudController::selectLayerByCondition(
    const std::function<bool(ImageLayerItem*)>& condition) {
  if (!m_project) return;
  for (AbstractLayerItem* item : m_selectedLayers) {
    auto* layer = qobject_cast<ImageLayerItem*>(item);
    if (layer && condition(layer)) {
      m_project->selectAndCenterLayer(layer->id());
      return;
    }
  }
}

qint64 ShareToCloudController::roundedUploadSize(double bytes) {
  // Negative, infinite and NaN estimates become 0 and so end up as 1 MiB.
  const qint64 whole = bytes > 0.0 && std::isfinite(bytes) ? qint64(bytes) : 0;
  if (whole < kMiB) return kMiB;
  // Examples: exactly 1 MiB gives 10 MiB, 25 MiB gives 30 MiB and 95 MiB gives 100 MiB. From 100
  // MiB on the coarser step applies: 100 MiB stays, 101 MiB gives 200 MiB.
  if (whole < 100 * kMiB) return roundUpTo(whole, 10 * kMiB);
  return roundUpTo(whole, 100 * kMiB);
}

void ShareToCloudController::estimateFileSize() {
  if (!m_project || !m_fileSizeEstimator) return;
  // A figure of the previous choice would pass for this one's.
  if (!m_fileSizeEstimator->isReady()) {
    storeEstimatedFileSize(0);
    return;
  }
  const double factor = application::exports::scaleFactor(m_scale);
  float sum = 0.0F;
  for (AbstractLayerItem* item : m_selectedLayers) {
    const bool ortho = helpers::isOrthomosaicLayer(item);
    // Fractions are dropped after each layer, not once at the end: 10.7 and 5.6 give 10, then 15.
    // With no layer chosen the sum stays 0, which is shown as 1 MiB.
    sum = std::trunc(sum + m_fileSizeEstimator->estimate(item->id(), factor, ortho, false));
  }
  storeEstimatedFileSize(roundedUploadSize(sum));
}

void ShareToCloudController::storeEstimatedFileSize(qint64 bytes) {
  if (bytes == m_estimatedFileSize) return;
  m_estimatedFileSize = bytes;
  emit estimatedFileSizeChanged();
}

// The checks run from the backend to the name, and the first that fails logs its reason and ends
// the call without telling QML.
void ShareToCloudController::doUpload() {
  if (!m_backend) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "no upload without a project and a cloud login";
    return;
  }
  if (m_backend->isSharing()) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "an upload is running already";
    return;
  }
  if (m_selectedLayers.isEmpty()) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "no layer chosen for the upload";
    return;
  }
  // Repeated here because the name proposed by initializeProjectName is stored without passing
  // through setProjectName.
  if (m_projectName.trimmed().isEmpty() || !isValidName(m_projectName.trimmed())) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "no valid name for the upload";
    return;
  }
  QUARN_LOG(LogLevel::INFO) << kPrefix << "Starting upload to Brenmark";
  // m_markersLayer is null when markers are not chosen or there is no visual layer.
  m_backend->share(m_scale, m_projectName, m_selectedLayers, m_markersLayer);
}

}  // namespace quillon::controllers
