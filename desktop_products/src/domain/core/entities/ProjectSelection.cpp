// What the project page shows: the layers selected on the left and right
// maps, centring on layers and boundaries, the display mode, the backends of
// the measure and boundary modes, and turning a measurement into an
// annotation.

#include <QGeoRectangle>

#include "Common/utils/Log.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/helpers/progress/ProgressConfig.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/models/MeasurementItem.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/boundary/BoundaryBackend.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/measurement/MeasurementBackend.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/picker/MapItemPicker.h"

using application::MapPosition;
using application::ProjectState;
using quarn::log::LogLevel;

// Any position but RIGHT counts as LEFT. An unknown id, or a layer whose data item is unavailable,
// leads to a null item, which clears the selection on that map. While an annotation is being
// edited nothing changes yet: the user is asked first, and YES runs this whole method again.
void Project::setSelectedLayer(const QUuid& id, MapPosition map) {
  const MapPosition position = map == MapPosition::RIGHT ? MapPosition::RIGHT : MapPosition::LEFT;
  AbstractLayerItem* item = abstractLayerItem(id);
  if (item && !item->dataItemAvailable()) {
    QUARN_LOG(LogLevel::WARNING) << "Attempt to select layer with unavailable data item "
                                 << id.toString(QUuid::WithoutBraces).toStdString();
    item = nullptr;
  }
  if (m_annotationBackend->editingAnnotation()) {
    // The callback keeps the id and not the item pointer, so a layer removed before the answer
    // comes is looked up afresh and never touched through a stale pointer. The QPointer covers the
    // project itself being closed meanwhile.
    m_annotationBackend->askForCancel(
        [project = QPointer<Project>(this), id, position](notification::Option answer) {
          if (project && answer == notification::YES) project->setSelectedLayer(id, position);
        });
    return;
  }
  applySelection(item, position);
}

// Makes the selection final; setSelectedLayer has checked the item by now. A layer that must first
// be rendered is selected in the model at once, and its map image is requested later from the
// render callback. A null item skips the image part and clears the selection.
void Project::applySelection(AbstractLayerItem* item, MapPosition map) {
  if (auto* withImage = qobject_cast<AbstractLayerItemWithImage*>(item)) {
    if (withImage->needsRenderIntoFile()) {
      // The render callback holds a copy of this handle, so the handle lives as long as the
      // callback does and not just to the end of this block. It stays null without a busy state
      // controller.
      std::shared_ptr<BusyStateHandle> busy;
      if (m_busyStateController) {
        busy = m_busyStateController->createNewBusyStateHandle();
        busy->setBusyState(BusyStateController::BLOCKED);
      }
      helpers::progress::Config config;
      config.mode = helpers::progress::Config::Mode::GLOBAL;
      config.progressFraction = 1.0F;
      config.bar = m_progress;
      config.notices = m_notices;
      withImage->renderIntoFile(
          config, [project = QPointer<Project>(this), busy,
                   layer = QPointer<AbstractLayerItemWithImage>(withImage), map](bool rendered) {
            if (rendered && project && layer) emit project->requestMapImageUpdate(map, layer);
          });
    } else {
      emit requestMapImageUpdate(map, withImage);
    }
  }
  // Annotations are drawn on the left map's layer only (the backend follows
  // that selection), so only losing it ends the annotation mode. Leaving the
  // compare mode for ANNOTATE clears the right map while ANNOTATE is already
  // the current mode; that must not turn it back to DEFAULT.
  if (!item && map != MapPosition::RIGHT && projectState() == ProjectState::ANNOTATE)
    setProjectState(ProjectState::DEFAULT);
  const AnnotationController* annotations = item ? item->annotationController() : nullptr;
  if (map == MapPosition::RIGHT) {
    m_layersModel->setRightMapSelectedLayer(item);
  } else {
    m_layersModel->setSelectedLayer(item);
    m_annotationBackend->setAnnotationController(item ? item->annotationController() : nullptr);
  }
  // Emitted for a cleared selection too, and without waiting for a render started above.
  emit setSelectedLayersFinished();
  const char* side = map == MapPosition::RIGHT ? "Right Layer selected: " : "Layer selected: ";
  if (!item) {
    QUARN_LOG(LogLevel::DEBUG) << side << "null";
    return;
  }
  QUARN_LOG(LogLevel::DEBUG) << side << item->displayName().toStdString() << "\n  UUID: "
                             << item->id().toString(QUuid::WithoutBraces).toStdString()
                             << "\n  Filename: " << item->fileName().toStdString()
                             << "\n  Annotation filename: "
                             << (annotations ? annotations->annotationFileName().toStdString()
                                             : std::string());
}

void Project::setSelectedLayer(QUuid id) { setSelectedLayer(id, MapPosition::LEFT); }

void Project::setRightMapSelectedLayer(QUuid id) { setSelectedLayer(id, MapPosition::RIGHT); }

void Project::unsetSelectedLayersForComparison() { setSelectedLayer(QUuid(), MapPosition::RIGHT); }

void Project::selectDefaultLayer() { setSelectedLayer(m_defaultSelectedLayer, MapPosition::LEFT); }

// Fills the left map first if it is empty, then looks for a partner for the right one. With layers
// A and B, both with data, and nothing selected, A goes left and the search for the right map
// starts from A's place in the list; an edition that starts with elevation takes the first DSM
// layer instead. If no candidate is found, the right map keeps its selection.
void Project::setSelectedLayersForComparison() {
  if (m_layersModel->rowCountWithDataItems() == 0) return;
  if (!m_layersModel->selectedLayer()) {
    if (const AbstractLayerItem* first = m_layersModel->firstLayerWithAvailableDataItem()) {
      setSelectedLayer(first->id(), MapPosition::LEFT);
    }
  }
  QUuid candidate;
  if (m_capabilities.compareStartsWithElevation) {
    // The selection is read again here because the call above may have been put off by the
    // question about an edited annotation, in which case there is still no selected layer.
    candidate = m_layersModel->firstLayerWithAvailableDataItem(application::ImageLayerType::DSM);
  } else if (const AbstractLayerItem* selected = m_layersModel->selectedLayer()) {
    candidate =
        m_layersModel->nextLayerItemWithAvailableDataItem(m_layersModel->find(selected->id()));
  }
  if (!candidate.isNull()) setSelectedLayer(candidate, MapPosition::RIGHT);
}

void Project::moveLeftMapTo(const QGeoRectangle& bounds) {
  if (m_mapService) m_mapService->moveMapToBounds(MapPosition::LEFT, bounds, true);
}

void Project::centerLayer(QUuid id) {
  if (const AbstractLayerItem* item = abstractLayerItem(id)) moveLeftMapTo(item->boundingBox());
}

// The centring does not depend on the outcome of the selection: the map also moves to a layer
// whose data item is unavailable, or while the question about an edited annotation is open.
void Project::selectAndCenterLayer(const QUuid& id) {
  setSelectedLayer(id, MapPosition::LEFT);
  centerLayer(id);
}

// The boundary is read back from the model after the id is set, so the map follows what the model
// really has selected; it stays where it is when that is nothing or has no geometry.
void Project::selectAndCenterBoundary(QUuid id) {
  m_boundaryModel->setSelectedBoundaryId(id);
  const BoundaryItem* boundary = m_boundaryModel->selectedBoundary();
  if (boundary && boundary->geometry()) moveLeftMapTo(boundary->geometry()->geoBoundingBox());
}

// Must run while the row still exists, since the item is read from it. Acts on removals of a
// single row only. One layer can be selected on both maps, so the two checks are independent.
void Project::onLayersAboutToBeRemoved(const QModelIndex&, int first, int last) {
  if (first != last) return;
  const AbstractLayerItem* item = m_layersModel->getLayer(first);
  if (!item) return;
  if (item == m_layersModel->selectedLayer()) setSelectedLayer(QUuid(), MapPosition::LEFT);
  if (item == m_layersModel->rightMapSelectedLayer()) setSelectedLayer(QUuid(), MapPosition::RIGHT);
}

void Project::setMapDisplayMode(application::MapDisplayMode mode) {
  if (mode == m_mapDisplayMode) return;
  m_mapDisplayMode = mode;
  emit mapDisplayModeChanged(mode);
}

void Project::initMeasurementBackend() {
  if (m_mapService) setMeasurementBackend(new MeasurementBackend(*m_mapService, *m_notices, this));
}

// The old backend is cut off from its receivers first and deleted later, so code of its own that
// is still running can finish. Null is accepted and leaves the project without a measurement
// backend.
void Project::setMeasurementBackend(MeasurementBackend* backend) {
  if (backend == m_measurementBackend) return;
  if (m_measurementBackend) {
    disconnect(m_measurementBackend, nullptr, nullptr, nullptr);
    m_measurementBackend->deleteLater();
  }
  m_measurementBackend = backend;
  emit measurementBackendChanged();
}

void Project::initBoundaryBackend() {
  if (!m_capabilities.fieldBoundaries || !m_mapService) return;
  setBoundaryBackend(new BoundaryBackend(*m_boundaryModel, *m_mapService, *m_projectData,
                                         *m_notices, *m_usageEvents, folders(), this));
}

// Null drops the current backend and, unlike in setMeasurementBackend, is announced even when
// there was none.
void Project::setBoundaryBackend(BoundaryBackend* backend) {
  if (backend && backend == m_boundaryBackend) return;
  if (m_boundaryBackend && m_boundaryBackend != backend) {
    disconnect(m_boundaryBackend, nullptr, nullptr, nullptr);
    m_boundaryBackend->deleteLater();
  }
  // Assigned before the picker and the receivers of the signal are called, so whoever reads the
  // backend from there finds the new one.
  m_boundaryBackend = backend;
  if (backend) {
    connect(backend, &BoundaryBackend::boundaryCreated, this,
            &Project::updateProjectMixpanelEventAfterBoundariesCreated);
    m_mapItemPicker->boundaryBackendUpdated();
  }
  emit boundaryBackendChanged();
}

// The measurement is checked before anything changes, so a call without one leaves the display
// state alone. Hidden annotations are switched to visible, as the new one would otherwise not be
// seen. The layer passed along is null when the left map's selection is not an image layer.
void Project::storeCurrentMeasurementAsAnnotation() {
  if (!m_measurementBackend || !m_annotationBackend) return;
  if (!m_measurementBackend->measurementItem()) {
    QUARN_LOG(LogLevel::DEBUG) << "MeasurementItem is NULL";
    return;
  }
  if (m_annotationBackend->annotationDisplayState() ==
      application::AnnotationDisplayState::INVISIBLE) {
    m_annotationBackend->setAnnotationDisplayState(application::AnnotationDisplayState::VISIBLE);
  }
  MeasurementItem* measurement = m_measurementBackend->releaseMeasurement();
  m_annotationBackend->asAnnotation(measurement,
                                    qobject_cast<const ImageLayerItem*>(selectedLayer()));
}

void Project::notifyItemMissingData() {
  m_notices->showNotification(notification::Type::WARNING,
                              notification::Code::UNAVAILABLE_DATA_ITEM);
}
