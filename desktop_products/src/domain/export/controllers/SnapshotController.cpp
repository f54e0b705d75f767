/*
 * Keeps a snapshot's options, its frame on the map and its estimates in step, and starts the
 * export with them. The constructor wires the controller's own change signals to its slots, so a
 * setter's emit does the rebinding before it returns. A map move, a new menu width or a new export
 * type asks for the viewport; the answer sets the area's rectangle, and the corners written back
 * give the view region, the size limits, the output size and the estimates. The map type and
 * annotation display found at binding are put back at the end.
 */
#include "domain/export/controllers/SnapshotController.h"

#include <QGeoCoordinate>
#include <QGeoShape>
#include <QMetaEnum>
#include <QQmlPropertyMap>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "Common/utils/Log.h"
#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/export/controllers/SnapshotArea.h"
#include "domain/export/services/SnapshotGenerator.h"
#include "domain/export/services/SnapshotSizes.h"
#include "domain/export/utils/ExportNotices.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using application::AnnotationDisplayState;
using application::MapType;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using quarn::log::LogLevel;

namespace application::exports {

namespace {

// The same key publishes the area in bindProject and clears it in releaseProject.
const QString kAreaProperty = QStringLiteral("snapshotArea");
// After a switch to FULL_MAP the map moves to the layer; moves within this
// time are the controller's own and keep the extent.
constexpr int kCenteringMs = 1000;
// The frame keeps this much free on each side of the part of the map the
// sidebar leaves free; the sidebar itself floats this far from the map's
// right edge.
constexpr int kFrameMarginPx = 8;

}  // namespace

// Qt calls slots in the order they were connected: on exportTypeChanged the frame logic runs
// before the estimates are announced, and all of these run ahead of slots connected later from
// outside.
SnapshotController::SnapshotController(QObject* parent) : QObject(parent) {
  connect(this, &SnapshotController::projectChanged, this, &SnapshotController::bindProject);
  connect(this, &SnapshotController::mapServiceChanged, this,
          &SnapshotController::bindMapService);
  // The generator receives these three services when it is made, so a replaced service takes
  // effect only through a new generator.
  for (auto signal : {&SnapshotController::busyStateControllerChanged,
                      &SnapshotController::progressServiceChanged,
                      &SnapshotController::notificationServiceChanged}) {
    connect(this, signal, this, &SnapshotController::remakeGenerator);
  }
  connect(this, &SnapshotController::exportTypeChanged, this,
          &SnapshotController::onExportTypeChanged);
  // The menu narrows the free part of the map without moving the map, so the frame has to be asked
  // for here.
  connect(this, &SnapshotController::menuWidthChanged, this, [this] {
    if (m_mapService) requestViewport();
  });
  connect(this, &SnapshotController::includeBasemapChanged, this,
          &SnapshotController::estimatedOutputChanged);
  connect(this, &SnapshotController::exportTypeChanged, this,
          &SnapshotController::estimatedOutputChanged);
  connect(this, &SnapshotController::imageFormatChanged, this,
          &SnapshotController::estimatedOutputChanged);
  connect(this, &SnapshotController::qualityChanged, this, &SnapshotController::updateSize);
}

// Restoring the annotation display clears its saved flag, so the second restore inside
// releaseProject does nothing. The map type goes back to the one bindMapService found, even when
// the basemap was switched off meanwhile.
SnapshotController::~SnapshotController() {
  restoreAnnotationDisplayState();
  if (m_mapService) m_mapService->setMapType(m_savedMapType);
  releaseProject();
}

void SnapshotController::setProject(Project* project) {
  if (project == m_project) return;
  // Release works on m_project, so it has to run while that still points to the old project.
  releaseProject();
  m_project = project;
  // bindProject runs inside this emit, so the estimates announced next already come from the new
  // project's generator.
  emit projectChanged();
  // Without a project the estimates are empty and no annotation is shown;
  // with a new one they are its.
  emit estimatedOutputChanged();
  // bindProject emits this itself for a project, but returns early without one.
  if (!m_project) emit annotationDisplayStateChanged();
}

void SnapshotController::setBusyStateController(BusyStateController* controller) {
  if (controller == m_busyStateController) return;
  m_busyStateController = controller;
  emit busyStateControllerChanged();
}

void SnapshotController::setProgressService(ProgressService* service) {
  if (service == m_progressService) return;
  m_progressService = service;
  emit progressServiceChanged();
}

void SnapshotController::setNotificationService(NotificationService* notices) {
  if (notices == m_notices) return;
  m_notices = notices;
  emit notificationServiceChanged();
}

void SnapshotController::setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents) {
  if (usageEvents == m_usageEvents) return;
  m_usageEvents = usageEvents;
  emit usageEventsChanged();
}

void SnapshotController::setMapService(MapService* mapService) {
  if (mapService == m_mapService) return;
  // Cuts every connection from the old service, so its moves no longer reach onMapMoved;
  // bindMapService connects the new one.
  if (m_mapService) disconnect(m_mapService, nullptr, this, nullptr);
  m_mapService = mapService;
  emit mapServiceChanged();
}

void SnapshotController::setMenuWidth(int width) {
  if (width == m_menuWidth) return;
  m_menuWidth = width;
  emit menuWidthChanged();
}

void SnapshotController::setExportType(SnapshotExportType type) {
  if (type == m_exportType) return;
  m_exportType = type;
  emit exportTypeChanged();
}

void SnapshotController::setImageFormat(ImageFormat format) {
  if (format == m_imageFormat) return;
  m_imageFormat = format;
  emit imageFormatChanged();
}

void SnapshotController::setQuality(double quality) {
  // NaN would pass std::clamp unchanged, as its comparisons are all false, and go on into the size
  // computation.
  if (std::isnan(quality)) {
    QUARN_LOG(LogLevel::WARNING) << "Export: snapshot quality is not a number; keeping "
                                 << m_quality;
    return;
  }
  // Clamped before the comparison, so asking for more than the maximum while already at the
  // maximum emits nothing.
  const double clamped = std::clamp(quality, minQuality(), maxQuality());
  if (qFuzzyCompare(clamped, m_quality)) return;
  m_quality = clamped;
  emit qualityChanged();
}

double SnapshotController::maxQuality() { return snapshotSizes::kMaxQuality; }

double SnapshotController::minQuality() { return snapshotSizes::kMinQuality; }

AnnotationDisplayState SnapshotController::annotationsDisplayState() const {
  if (!m_project || !m_project->annotationBackend()) return AnnotationDisplayState::INVISIBLE;
  return m_project->annotationBackend()->annotationDisplayState();
}

void SnapshotController::setIncludeBasemap(bool exportMap) {
  // The map type to return to is known only once a map service was bound; without one the request
  // is dropped and the flag stays as it is.
  if (!m_mapService || exportMap == m_includeBasemap) return;
  m_includeBasemap = exportMap;
  m_mapService->setMapType(exportMap ? m_savedMapType : MapType::NONE);
  emit includeBasemapChanged();
}

// Nothing is stored here: the backend holds the state, and its change signal comes back through
// the connection made in bindProject.
void SnapshotController::setAnnotationsDisplayState(AnnotationDisplayState state) {
  if (m_project && m_project->annotationBackend())
    m_project->annotationBackend()->setAnnotationDisplayStateOnController(state);
}

// Binding.

void SnapshotController::bindProject() {
  if (!m_project) return;
  // The project gets a bare pointer while this controller keeps the ownership, which is why
  // releaseProject must clear the property.
  m_snapshotArea = std::make_unique<SnapshotArea>();
  m_project->setCustomProperty(kAreaProperty, QVariant::fromValue(m_snapshotArea.get()));
  connect(m_snapshotArea.get(), &SnapshotArea::coordinatesChanged, this,
          &SnapshotController::onCoordinatesChanged);

  makeGenerator();

  // The senders of these connections are not deleted by the controller, so the connections are
  // collected for releaseProject to cut. Those of the area and the generator end with their
  // objects.
  Project* project = m_project;
  m_projectConnections.append(
      connect(project, &Project::selectedLayerChanged, this, [project](AbstractLayerItem* layer) {
        if (layer) project->centerLayer(layer->id());
      }));
  if (AnnotationBackend* annotations = project->annotationBackend()) {
    // Read at binding, before this controller sets another state; the flag tells that there is a
    // state to put back.
    m_savedAnnotationDisplayState = annotations->annotationDisplayState();
    m_annotationStateSaved = true;
    m_projectConnections.append(connect(annotations,
                                        &AnnotationBackend::annotationDisplayStateChanged, this,
                                        &SnapshotController::annotationDisplayStateChanged));
  }
  emit annotationDisplayStateChanged();
  if (MapOverlayController* overlay = project->mapOverlayController())
    overlay->setIsSnapshotExportMode(true);
}

// The flag is cleared even when there is no backend to write to, so a saved state is put back at
// most once and never lands on a later project.
void SnapshotController::restoreAnnotationDisplayState() {
  if (m_annotationStateSaved && m_project && m_project->annotationBackend())
    m_project->annotationBackend()->setAnnotationDisplayStateOnController(
        m_savedAnnotationDisplayState);
  m_annotationStateSaved = false;
}

void SnapshotController::releaseProject() {
  // Cut first, so that putting the annotation state back is not forwarded as a change of this
  // controller's own state.
  for (const auto& connection : m_projectConnections) disconnect(connection);
  m_projectConnections.clear();
  restoreAnnotationDisplayState();
  if (m_project) {
    // QML bound to the property sees it go before the area does. (Qt 5's
    // property map keeps a key once made: the value is what goes.)
    m_project->setCustomProperty(kAreaProperty, QVariant());
    if (MapOverlayController* overlay = m_project->mapOverlayController())
      overlay->setIsSnapshotExportMode(false);
  }
  m_snapshotArea.reset();
  m_generator.reset();
}

void SnapshotController::makeGenerator() {
  // The old generator goes even when no new one can be made. A null generator then means empty
  // estimates, unchanged size limits, no reaction to map moves and a refused export.
  m_generator.reset();
  if (!m_progressService || !m_notices) return;
  // Progress and notices are dereferenced, hence the check above; the map service and the busy
  // state go in as they are and may still be unset.
  m_generator = std::make_unique<SnapshotGenerator>(m_project, m_mapService, *m_progressService,
                                                    *m_notices, m_busyStateController);
  connect(m_generator.get(), &SnapshotGenerator::fileEstimatorReady, this,
          &SnapshotController::estimatedOutputChanged);
  connect(m_generator.get(), &SnapshotGenerator::generationFinished, this,
          &SnapshotController::onExportFinished);
}

void SnapshotController::remakeGenerator() {
  if (!m_project) return;
  makeGenerator();
  emit estimatedOutputChanged();
}

void SnapshotController::bindMapService() {
  // The generator draws through the map service it was made with.
  remakeGenerator();
  // Tested only after the remake, so that clearing the service also replaces the generator that
  // was made with it.
  if (!m_mapService) return;
  // A resize of the map counts as a move, since onMapMoved treats all four signals alike.
  for (auto signal : {&MapService::mapCenterChanged, &MapService::mapZoomLevelChanged,
                      &MapService::mapWidthChanged, &MapService::mapHeightChanged}) {
    connect(m_mapService, signal, this, &SnapshotController::onMapMoved);
  }
  // Read before setIncludeBasemap, which writes this value to the map when it turns the basemap
  // on.
  m_savedMapType = m_mapService->mapType();
  setIncludeBasemap(m_savedMapType != MapType::NONE);
  requestViewport();
}

// The frame.

void SnapshotController::requestViewport() {
  // Dereferences the map service unchecked: callers test it first.
  m_mapService->invokeOnViewportReceived(
      application::MapPosition::LEFT, this,
      [this](const QGeoShape& visibleRegion, const QSize& mapSize, const QGeoCoordinate&,
             double zoomLevel) { onViewportReceived(visibleRegion, mapSize, zoomLevel); });
}

void SnapshotController::onViewportReceived(const QGeoShape& visibleRegion, const QSize& mapSize,
                                            double zoomLevel) {
  // The project may have been released between the request and its answer.
  if (!m_snapshotArea) return;
  QPoint origin(kFrameMarginPx, kFrameMarginPx);
  // For a map of 1200 x 800 and a menu of 300 the free width is 900, and the frame is 884 x 784 at
  // (8, 8). A map 10 high would give -6, which becomes 0.
  const int freeWidth = mapSize.width() - m_menuWidth;
  // A map smaller than the margins (while it is laid out) has no frame.
  QSize frame(std::max(0, freeWidth - 2 * kFrameMarginPx),
              std::max(0, mapSize.height() - 2 * kFrameMarginPx));
  if (m_exportType == SnapshotExportType::FULL_MAP) {
    AbstractLayerItem* layer = m_project ? m_project->selectedLayer() : nullptr;
    // Without a selected layer the rectangle keeps its last values.
    if (!layer) return;
    // The layer's corners are taken relative to the top-left of the visible region, so a layer
    // that begins outside the view can give a negative origin.
    const QGeoCoordinate reference = visibleRegion.boundingGeoRectangle().topLeft();
    const QGeoRectangle box = layer->boundingBox();
    const QPointF topLeft =
        helpers::coordinates::geoCoordinateToMapPixelPoint(zoomLevel, reference, box.topLeft());
    const QPointF bottomRight = helpers::coordinates::geoCoordinateToMapPixelPoint(
        zoomLevel, reference, box.bottomRight());
    // Truncated toward zero, as the map's pixel grid counts them.
    const QPoint first(int(topLeft.x()), int(topLeft.y()));
    // Corners at (-12.7, 30.9) and (500.2, 400.6) become (-12, 30) and (500, 400), a frame of 512
    // x 370.
    const QPoint last(int(bottomRight.x()), int(bottomRight.y()));
    origin = first;
    frame = QSize(std::max(0, last.x() - first.x()), std::max(0, last.y() - first.y()));
  }
  // A changed rectangle makes the overlay write the corners again, which leads on to
  // onCoordinatesChanged.
  m_snapshotArea->setOriginInPixels(origin);
  m_snapshotArea->setSizeInPixels(frame);
  placeSliderOnFrame();
}

// Sets the quality once, to match the width of the first usable frame; later frames leave the
// chosen quality alone. It is tried after each viewport answer and after each corner change,
// because either the frame or the limits may come first.
void SnapshotController::placeSliderOnFrame() {
  if (!m_snapshotArea) return;
  const QSize frame = m_snapshotArea->sizeInPixels();
  // No sidebar may cover the map (menuWidth 0): the first frame is the one.
  if (m_qualityInitialised || frame == QSize(0, 0)) return;
  // The limits come with the frame's corners, which the map writes once it
  // is ready: until then there is no width to match.
  const auto quality = snapshotSizes::qualityForWidth(frame.width(), m_minSize, m_maxSize);
  // The flag is still unset here, so a later call tries again.
  if (!quality) return;
  m_qualityInitialised = true;
  setQuality(*quality);
}

void SnapshotController::onCoordinatesChanged() {
  // Runs once for each changed corner, so between two writes the region can pair a new corner with
  // an old one; the second run corrects it.
  m_viewRegion =
      QGeoRectangle(m_snapshotArea->topLeftCorner(), m_snapshotArea->bottomRightCorner());
  // The limits are asked for before updateSize, which reads both of them.
  updateMaxSize();
  updateMinSize();
  updateSize();
  // The overlay writes one corner after the other: the limits are whole
  // once it is done.
  QMetaObject::invokeMethod(this, &SnapshotController::placeSliderOnFrame, Qt::QueuedConnection);
}

void SnapshotController::onExportTypeChanged() {
  if (m_exportType == SnapshotExportType::FULL_MAP && m_project) {
    QTimer::singleShot(kCenteringMs, this, [this] { m_isCentering = false; });
    // Must be set before centerLayer: the move it causes would otherwise reach onMapMoved and
    // switch the type straight back to CURRENT_VIEW. The timer cannot fire before control returns
    // to the event loop, so starting it first is no problem.
    m_isCentering = true;
    m_project->centerLayer(selectedLayerId());
  }
  if (m_mapService) requestViewport();
}

void SnapshotController::onMapMoved() {
  // While a snapshot is generated, map moves change neither the export type nor the frame.
  if (!m_generator || m_generator->isGenerating()) return;
  // Once the centring time is over, a move ends FULL_MAP. setExportType already requests a
  // viewport through onExportTypeChanged; the second answer changes nothing if its rectangle is
  // the same.
  if (!m_isCentering && m_exportType != SnapshotExportType::CURRENT_VIEW)
    setExportType(SnapshotExportType::CURRENT_VIEW);
  if (m_mapService) requestViewport();
}

// Sizes and estimates.

QGeoRectangle SnapshotController::exportRegion() const {
  // The full extent is read from the layer on each call and does not depend on the frame; without
  // a selected layer the region is an invalid rectangle. Otherwise it is the region last built
  // from the frame's corners.
  if (m_exportType == SnapshotExportType::FULL_MAP) {
    AbstractLayerItem* layer = m_project ? m_project->selectedLayer() : nullptr;
    return layer ? layer->boundingBox() : QGeoRectangle();
  }
  return m_viewRegion;
}

QUuid SnapshotController::selectedLayerId() const {
  AbstractLayerItem* layer = m_project ? m_project->selectedLayer() : nullptr;
  return layer ? layer->id() : QUuid();
}

void SnapshotController::updateMaxSize() {
  if (!m_generator) return;
  // The limit arrives through the callback, and m_maxSize keeps its former value until then.
  m_generator->calculateMaxSize(exportRegion(), selectedLayerId(), this,
                                [this](QSize size) { m_maxSize = size; });
}

void SnapshotController::updateMinSize() {
  if (!m_generator) return;
  m_generator->calculateMinSize(exportRegion(), selectedLayerId(), this,
                                [this](QSize size) { m_minSize = size; });
}

void SnapshotController::updateSize() {
  // This size serves both the estimates and the export, so the file is requested at the size the
  // panel last showed.
  m_size = snapshotSizes::sizeAtQuality(m_minSize, m_maxSize, m_quality);
  emit estimatedOutputChanged();
}

// Computed on every read from the current region, size, basemap and format, with nothing cached
// here; whatever changes one of these has to lead to estimatedOutputChanged, or the display goes
// stale.
QString SnapshotController::estimatedGSD() const {
  if (!m_generator) return QString();
  const auto info = m_generator->calculateOutputInfo(exportRegion(), selectedLayerId(), m_size,
                                                     m_includeBasemap,
                                                     m_imageFormat == ImageFormat::JPEG);
  return MeasurementSystemHelper::gsdToString(info.gsd, 3);
}

QString SnapshotController::estimatedDimensions() const {
  if (!m_generator) return QString();
  const auto info = m_generator->calculateOutputInfo(exportRegion(), selectedLayerId(), m_size,
                                                     m_includeBasemap,
                                                     m_imageFormat == ImageFormat::JPEG);
  return MeasurementSystemHelper::pixelsSizeToString(info.dimensions);
}

// The size test is written as a negated comparison so that NaN, too, ends in the dash; 0.4 gives
// the dash as well, 1.0 a figure.
QString SnapshotController::estimatedFileSize() const {
  if (!m_generator) return QString();
  const auto info = m_generator->calculateOutputInfo(exportRegion(), selectedLayerId(), m_size,
                                                     m_includeBasemap,
                                                     m_imageFormat == ImageFormat::JPEG);
  // Nothing known yet (no sample, no estimate from the layer's pixels).
  if (!(info.fileSize >= 1.0)) return QStringLiteral("–");
  // The cast drops the fraction: 2048.7 is formatted as 2048 bytes.
  return tr("about %1").arg(helpers::formatDataSize(qint64(info.fileSize), 1));
}

// The export.

void SnapshotController::doExport(QUrl destinationPath) {
  // The project and the recorder are dereferenced in startMixpanelEvent, so all three are tested
  // before anything begins.
  if (!m_project || !m_generator || !m_usageEvents) {
    QUARN_LOG(LogLevel::WARNING) << "Export: no project for a snapshot";
    return;
  }
  QUARN_LOG(LogLevel::INFO) << "Export: Starting export of type "
                            << exportTypeToString(ExportType::SNAPSHOT).toStdString();
  // Begun before generate, so that onExportFinished has an event to complete however soon the
  // generation ends.
  startMixpanelEvent(m_imageFormat);
  const QUrl destination =
      FileExtensionHelper::appendDefaultSuffix(destinationPath, toFileExtension(m_imageFormat));
  // Kept for the success notice, and taken after the suffix was added so that it names the same
  // file as the settings.
  m_exportPath = destination.toLocalFile();

  SnapshotGenerator::GenerationSettings settings;
  settings.destination = destination;
  settings.includeBasemap = m_includeBasemap;
  settings.size = m_size;
  settings.imageFormat = m_imageFormat;
  m_generator->generate(exportRegion(), m_project->selectedLayer(), settings);
}

void SnapshotController::onExportFinished(application::Result result, QStringList messages) {
  // Replaces the provisional SUCCESS that startMixpanelEvent put into the event, which is then
  // finished for every result.
  m_usageEvents->updateMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED,
                                     MixpanelProperty::EXPORT_RESULT, enumeratorName(result),
                                     application::mixpanel::ValueSetMethod::SET);
  m_usageEvents->finishMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED);
  // Only a success names the file and moves the project to its next state; the finish notices
  // below are given for every result.
  if (result == application::Result::SUCCESS) {
    exportNotices::showExportedTo(*m_notices, m_exportPath);
    if (m_project) m_project->goToNextProjectState();
  }
  exportNotices::showFinishNotices(*m_notices, result, messages.toVector());
}

void SnapshotController::startMixpanelEvent(ImageFormat format) {
  QStringList exported;
  QStringList notExported;
  // Without a selected layer this is a null id, so layers with ids of their own all count as not
  // exported.
  const QUuid selected = selectedLayerId();
  LayersListModel* layers = m_project->layersModel();
  for (int row = 0; layers && row < layers->numLayers(); ++row) {
    const AbstractLayerItem* layer = layers->getLayer(row);
    if (!layer) continue;
    // Each list names a type once, but one type can be in both: with a selected layer of type A
    // and others of types A, B and B, the lists are [A] and [A, B].
    QStringList& list = layer->id() == selected ? exported : notExported;
    const QString type = enumeratorName(layer->layerType());
    if (!list.contains(type)) list.append(type);
  }
  m_usageEvents->initMixpanelEvent(
      MixpanelEventType::ITEMS_EXPORTED,
      {{MixpanelProperty::EXPORT_TYPE, QVariant::fromValue(ExportType::SNAPSHOT)},
       {MixpanelProperty::EXPORTED_LAYER_TYPES, exported},
       {MixpanelProperty::LAYER_TYPES_NOT_EXPORTED, notExported},
       {MixpanelProperty::EXPORTED_FORMATS, enumeratorName(format)},
       {MixpanelProperty::EXPORT_RESULT, QStringLiteral("SUCCESS")}});
}

}  // namespace application::exports
