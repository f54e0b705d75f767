/*
 * Drives the layer export page: it finds the layers a project offers, tracks which kinds are
 * ticked, estimates the file size and starts the export. A new project runs setUpProject, which
 * rebuilds the estimator and calls analyzeLayers; that fills m_selectedLayers, the list shared by
 * the estimate, the map selection and the export. Changes to the ticks, the options, the model or
 * the estimator's readiness lead back to estimateFileSize, which does nothing until all its parts
 * exist. doExport finally hands the list and the options to a backend.
 */
#include "presentation/VelmoraQuillon/controllers/ExportLayersController.h"

#include <cmath>

#include "Common/utils/Log.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/helpers/filesize/FileSizeEstimator.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"

namespace quillon::controllers {

using application::exports::ImageScale;
using application::exports::LayerExportType;
using application::exports::OverviewsType;
using quarn::log::LogLevel;

namespace {

constexpr const char* kPrefix = "ExportLayersController: ";
constexpr qint64 kMiB = 1024 * 1024;

}  // namespace

// The controller listens to its own signals, so a setter only has to store its value and emit. The
// connections are made before anything can emit.
ExportLayersController::ExportLayersController(QObject* parent) : QObject(parent) {
  connect(this, &ExportLayersController::layersChanged, this,
          &ExportLayersController::monitorSelection);
  connect(this, &ExportLayersController::projectChanged, this,
          &ExportLayersController::setUpProject);
  initializeExtraOptions();
  estimateFileSize();
}

ExportLayersController::~ExportLayersController() = default;

// Rounds up to a coarse step: 10 MiB below 100 MiB and 100 MiB from there on. For example, 12 MiB
// gives 20, 95 gives 100, exactly 100 stays 100, and 101 gives 200. Anything below 1 MiB,
// including zero, gives 1 MiB.
qint64 ExportLayersController::roundedExportSize(qint64 bytes) {
  if (bytes < kMiB) return kMiB;
  const qint64 step = bytes < 100 * kMiB ? 10 * kMiB : 100 * kMiB;
  return (bytes + step - 1) / step * step;
}

AbstractProject* ExportLayersController::project() const { return m_project; }

void ExportLayersController::setProject(AbstractProject* project) {
  if (m_project == project) return;
  // Stored before the signal, because setUpProject runs from it and reads the member.
  m_project = project;
  emit projectChanged();
}

void ExportLayersController::setBusyStateController(BusyStateController* controller) {
  if (controller == m_busyStateController) return;
  m_busyStateController = controller;
  emit busyStateControllerChanged();
}

void ExportLayersController::setProgressService(ProgressService* service) {
  if (service == m_progressService) return;
  m_progressService = service;
  emit progressServiceChanged();
}

void ExportLayersController::setNotificationService(NotificationService* notices) {
  if (notices == m_notificationService) return;
  m_notificationService = notices;
  emit notificationServiceChanged();
}

void ExportLayersController::setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents) {
  if (usageEvents == m_usageEvents) return;
  m_usageEvents = usageEvents;
  emit usageEventsChanged();
}

void ExportLayersController::setContainsVisualLayer(bool contains) {
  if (m_containsVisualLayer == contains) return;
  m_containsVisualLayer = contains;
  emit layersChanged();
}

void ExportLayersController::setContainsElevationLayer(bool contains) {
  if (m_containsElevationLayer == contains) return;
  m_containsElevationLayer = contains;
  emit layersChanged();
}

QObject* ExportLayersController::visualLayer() const { return m_visualLayer.data(); }

QObject* ExportLayersController::elevationLayer() const { return m_elevationLayer.data(); }

void ExportLayersController::setVisualLayerSelected(bool selected) {
  if (m_visualLayerSelected == selected) return;
  m_visualLayerSelected = selected;
  emit visualLayerSelectedChanged();
  // Rebuilds m_selectedLayers with the new tick first, since selectLayerByCondition searches only
  // that list.
  analyzeLayers();
  // Ticking shows the visual layer; unticking falls back to the elevation layer if that is still
  // ticked, and otherwise leaves the project's selection alone.
  selectLayerByCondition([this](ImageLayerItem* layer) {
    if (m_visualLayerSelected) return helpers::isOrthomosaicLayer(layer);
    if (m_elevationLayerSelected) return helpers::isSurfaceModelLayer(layer);
    return false;
  });
}

void ExportLayersController::setElevationLayerSelected(bool selected) {
  if (m_elevationLayerSelected == selected) return;
  m_elevationLayerSelected = selected;
  emit elevationLayerSelectedChanged();
  analyzeLayers();
  // The same with the kinds swapped: the kind whose tick has just changed comes first, so ticking
  // elevation shows it even while the visual layer is ticked too.
  selectLayerByCondition([this](ImageLayerItem* layer) {
    if (m_elevationLayerSelected) return helpers::isSurfaceModelLayer(layer);
    if (m_visualLayerSelected) return helpers::isOrthomosaicLayer(layer);
    return false;
  });
}

ExportLayersExtraOptions* ExportLayersController::options() const { return m_options; }

void ExportLayersController::setOptions(ExportLayersExtraOptions* options) {
  if (m_options == options) return;
  // Cuts the link to the previous options, which may live on elsewhere and would otherwise still
  // trigger estimates here. On the first call the handle is empty and disconnecting does nothing.
  disconnect(m_optionsChanged);
  m_options = options;
  if (options)
    m_optionsChanged = connect(options, &ExportLayersExtraOptions::changed, this,
                               &ExportLayersController::estimateFileSize);
  emit optionsChanged();
  estimateFileSize();
}

// m_options may point at options set from outside, while m_ownOptions owns just the set made here.
void ExportLayersController::initializeExtraOptions() {
  auto fresh = std::make_unique<ExportLayersExtraOptions>();
  fresh->setExportType(LayerExportType::DATA);
  fresh->setOverviewsType(OverviewsType::NONE);
  fresh->setScaleType(ImageScale::SCALE_100);
  setOptions(fresh.get());
  // The previous own options go only once nothing points at them.
  m_ownOptions = std::move(fresh);
}

void ExportLayersController::setUpProject() {
  // One estimator per project: the previous one watches layers of a project
  // that is no longer shown.
  delete m_fileSizeEstimator;
  // Must be null before analyzeLayers runs below: that reaches estimateFileSize and, through
  // layersChanged, monitorSelection, and both test this pointer. It also stays null when there is
  // no project.
  m_fileSizeEstimator = nullptr;
  for (const QMetaObject::Connection& connection : qAsConst(m_modelConnections))
    disconnect(connection);
  // The handles are kept so that a change of project can cut exactly these connections to the old
  // model.
  m_modelConnections.clear();
  if (!m_project) return;
  if (LayersListModel* layers = m_project->layersModel()) {
    m_modelConnections << connect(layers, &QAbstractItemModel::rowsRemoved, this,
                                  &ExportLayersController::analyzeLayers)
                       << connect(layers, &QAbstractItemModel::modelReset, this,
                                  &ExportLayersController::analyzeLayers);
  }
  // Runs before the estimator is made so that monitor gets the new project's layers and not those
  // of the previous one.
  analyzeLayers();
  m_fileSizeEstimator = new FileSizeEstimator(m_project, this);
  m_fileSizeEstimator->monitor(m_selectedLayers);
  connect(m_fileSizeEstimator, &FileSizeEstimator::isReadyChanged, this,
          &ExportLayersController::estimateFileSize);
  // Called directly as well, in case the estimator is ready already and sends no signal after the
  // connection is made.
  estimateFileSize();
}

void ExportLayersController::monitorSelection() {
  if (m_fileSizeEstimator) m_fileSizeEstimator->monitor(m_selectedLayers);
}

// Takes the first layer of each kind in row order. With rows visual A, elevation B, visual C it
// offers A and B and never looks at C. A found layer is offered even when its kind is not ticked,
// but only ticked kinds enter m_selectedLayers.
void ExportLayersController::analyzeLayers() {
  if (!m_project) return;
  // Cleared before the model is read: this also runs after rows were removed or the model was
  // reset, when old entries may no longer belong to it.
  m_selectedLayers.clear();
  const LayersListModel* layers = m_project->layersModel();
  ImageLayerItem* visual = nullptr;
  ImageLayerItem* elevation = nullptr;
  // A project without a layers model counts as having no rows, so both offered layers become null.
  const int count = layers ? layers->numLayers() : 0;
  for (int row = 0; row < count && !(visual && elevation); ++row) {
    auto* layer = qobject_cast<ImageLayerItem*>(layers->getLayer(row));
    if (!layer) continue;
    if (!visual && helpers::isOrthomosaicLayer(layer)) {
      visual = layer;
      if (m_visualLayerSelected) m_selectedLayers.append(layer);
      setContainsVisualLayer(true);
    } else if (!elevation && helpers::isSurfaceModelLayer(layer)) {
      elevation = layer;
      if (m_elevationLayerSelected) m_selectedLayers.append(layer);
      setContainsElevationLayer(true);
    }
  }
  setOfferedLayers(visual, elevation);
  estimateFileSize();
}

// Sets both pointers before the single signal, so a listener never sees a new layer of one kind
// beside an outdated one of the other.
void ExportLayersController::setOfferedLayers(ImageLayerItem* visual, ImageLayerItem* elevation) {
  if (visual == m_visualLayer && elevation == m_elevationLayer) return;
  m_visualLayer = visual;
  m_elevationLayer = elevation;
  emit offeredLayersChanged();
}

void ExportLayersController::selectLayerByCondition(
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

void ExportLayersController::estimateFileSize() {
  // Leaving early keeps the last published size; the estimator's isReadyChanged signal brings
  // control back here later.
  if (!m_project || !m_fileSizeEstimator || !m_fileSizeEstimator->isReady() || !m_options) return;
  const double scale = application::exports::scaleFactor(m_options->scaleType());
  const bool withOverviews = m_options->overviewsType() == OverviewsType::EMBEDDED;
  // Sums the estimates and drops the fraction after each layer. The sum is rounded up only once,
  // at the end: 30 MiB and 25 MiB make 55 and are shown as 60, not as 30 plus 30.
  float total = 0.0F;
  for (const AbstractLayerItem* layer : m_selectedLayers)
    total =
        std::trunc(total + m_fileSizeEstimator->estimate(layer->id(), scale, false, withOverviews));
  const qint64 rounded = roundedExportSize(qint64(total));
  // Small changes within one rounding step send no signal.
  if (rounded == m_estimatedFileSize) return;
  m_estimatedFileSize = rounded;
  emit estimatedFileSizeChanged();
}

void ExportLayersController::doExport(const QUrl& destinationPath) {
  if (!m_project || !m_options || !m_progressService || !m_notificationService || !m_usageEvents) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix
                                 << "No project, options, bar, notices or recorder to export with.";
    return;
  }
  // Deleting the backend of a running export would cancel it: the busy state
  // normally keeps the page from asking, this keeps it whatever asks.
  if (ExportLayersBackend::isExportRunning()) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "Refused: a layer export is still running.";
    notification::handler::showNotificationWithArgument(
        *m_notificationService, notification::Code::EXPORT_FAILED_WITH_MESSAGE,
        tr("Another export is still running. Wait until it has finished or cancel it."));
    return;
  }
  ExportLayersBackend::Settings settings;
  settings.exportType = m_options->exportType();
  settings.overviewsType = m_options->overviewsType();
  settings.scaleType = m_options->scaleType();
  settings.destinationUrl = destinationPath;
  // This is the rounded size last published, not a fresh estimate.
  settings.estimatedFileSize = m_estimatedFileSize;
  settings.dataFileSuffix = QStringLiteral(".geo");
  // Assigning destroys the previous backend, which is why a running export is refused above. The
  // new one is held in a member because the export goes on after this call returns.
  m_backend = std::make_unique<ExportLayersBackend>(
      m_project, *m_progressService, *m_notificationService, *m_usageEvents, m_busyStateController);
  m_backend->startExport(m_selectedLayers, std::move(settings));
}

}  // namespace quillon::controllers
