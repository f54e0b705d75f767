/*
 * Switches the project's tools on in init() and off in the destructor of the mode that needs them,
 * while goToNextState() asks the project for a follow-up mode. Several modes share the same
 * switches and backends: DefaultState, AnnotationState and BoundaryState all set annotation
 * clicks, and BoundaryState and SatelliteImportState both fill and clear the boundary backend. The
 * old state therefore has to be destroyed before the new one's init() runs, or leaving one mode
 * would undo what the next has just set up. A call to setProjectState() destroys the calling
 * state, so it comes last wherever a state makes it.
 */
#include "domain/core/entities/project/ProjectStates.h"

#include <QVariant>

#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/boundary/BoundaryBackend.h"
#include "domain/core/services/measurement/MeasurementBackend.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

namespace core::entities::project {
namespace {

using application::LayerType;
using Mode = application::ProjectState;
using geometry::VisualGeometryType;

void setAnnotationClicks(Project* project, bool enabled) {
  if (AnnotationBackend* backend = project->annotationBackend()) backend->setClickEnabled(enabled);
}

void setBoundaryClicks(Project* project, bool enabled) {
  if (MapOverlayController* overlay = project->mapOverlayController())
    overlay->setBoundariesClickEnabled(enabled);
}

}  // namespace

DefaultState::DefaultState(Project* project, Mode previousState)
    : ProjectState(project, previousState, Mode::DEFAULT) {}

DefaultState::~DefaultState() {
  // With nothing selected, the default layer remembered earlier is left as it was.
  if (AbstractLayerItem* layer = m_project->selectedLayer())
    m_project->setDefaultSelectedLayer(layer->id());
  setAnnotationClicks(m_project, false);
  setBoundaryClicks(m_project, false);
}

void DefaultState::init() {
  setAnnotationClicks(m_project, true);
  setBoundaryClicks(m_project, true);
}

MagicToolState::MagicToolState(Project* project, Mode previousState)
    : ProjectState(project, previousState, Mode::MAGIC_TOOL) {}

IndexCalculatorState::IndexCalculatorState(Project* project, Mode previousState)
    : ProjectState(project, previousState, Mode::INDEX_CALCULATOR) {}

void IndexCalculatorState::goToNextState() { m_project->setProjectState(Mode::INDEX); }

CompareState::CompareState(Project* project, Mode previousState,
                           application::mixpanel::MixpanelRecorder& usageEvents)
    : ProjectState(project, previousState, Mode::COMPARE), m_usageEvents(usageEvents) {}

CompareState::~CompareState() {
  // The connection made in init() still stands here, because QObject drops it only in its own
  // destructor, which runs later. A display change signalled by this reset is therefore recorded
  // as well.
  m_project->setMapDisplayMode(application::MapDisplayMode::NORMAL);
  m_project->unsetSelectedLayersForComparison();
}

void CompareState::init() {
  m_project->setMapDisplayMode(application::MapDisplayMode::DOUBLE);
  m_project->setSelectedLayersForComparison();
  connect(m_project, &Project::mapDisplayModeChanged, this, [this]() {
    m_usageEvents.updateMixpanelEvent(application::mixpanel::MixpanelEventType::PROJECT_CLOSED,
                                      application::mixpanel::MixpanelProperty::COMPARISON,
                                      QVariant::fromValue(m_project->mapDisplayMode()),
                                      application::mixpanel::ValueSetMethod::APPEND_UNIQUE);
  });
}

MeasureState::MeasureState(Project* project, Mode previousState)
    : ProjectState(project, previousState, Mode::MEASURE) {}

MeasureState::~MeasureState() { m_project->setMeasurementBackend(nullptr); }

void MeasureState::init() {
  m_project->initMeasurementBackend();
  if (AnnotationBackend* backend = m_project->annotationBackend())
    connect(backend, &AnnotationBackend::annotationStateChanged, this,
            &MeasureState::onAnnotationStateChanged);
}

void MeasureState::onAnnotationStateChanged(application::AnnotationState annotationState) {
  MeasurementBackend* measurement = m_project->measurementBackend();
  // The slot can find no measurement backend, for instance once the destructor has cleared it
  // while the connection still stands.
  if (!measurement) return;
  // INVALID stands for no annotation state at all, so measuring resumes; another value, such as
  // ADD, blocks it.
  if (annotationState == application::AnnotationState::INVALID)
    measurement->unblock();
  else
    measurement->block();
}

AnnotationState::AnnotationState(Project* project, Mode previousState)
    : ProjectState(project, previousState, Mode::ANNOTATE) {
  // Made in the constructor and not in init(), so a selection change is already handled before the
  // annotation mode is entered.
  connect(project, &Project::selectedLayerChanged, this, &AnnotationState::onSelectedLayerChanged);
}

AnnotationState::~AnnotationState() {
  if (AnnotationBackend* backend = m_project->annotationBackend()) {
    // Undoes init() in reverse order: the mode is left first, then clicks go off.
    backend->exitAnnotationMode();
    backend->setClickEnabled(false);
  }
}

void AnnotationState::init() {
  if (AnnotationBackend* backend = m_project->annotationBackend()) {
    backend->setClickEnabled(true);
    backend->enterAnnotationMode();
  }
}

void AnnotationState::onSelectedLayerChanged(AbstractLayerItem* layer) {
  AnnotationBackend* backend = m_project->annotationBackend();
  if (!backend || !layer) return;
  const VisualGeometryType drawing = backend->currentVisualMode();
  const LayerType type = layer->layerType();
  // ZONATION counts as an image here. Selecting an IMAGE layer while an OBSTACLE is drawn ends the
  // mode, but the same layer while an ANNOTATION is drawn does not.
  const bool imageUnderTops =
      (type == LayerType::IMAGE || type == LayerType::ZONATION) &&
      (drawing == VisualGeometryType::BOUNDARY_TOPS || drawing == VisualGeometryType::OBSTACLE);
  const bool operationUnderAnnotation =
      type == LayerType::TARGETED_OPERATION && drawing == VisualGeometryType::ANNOTATION;
  // This object is destroyed by the change; nothing may follow it.
  if (imageUnderTops || operationUnderAnnotation) m_project->setProjectState(Mode::DEFAULT);
}

ScanImageSummaryState::ScanImageSummaryState(Project* project, Mode previousState)
    : ProjectState(project, previousState, Mode::SCAN_IMAGES_SUMMARY) {}

void ScanImageSummaryState::goToNextState() { m_project->setProjectState(Mode::IMPORT); }

ExportState::ExportState(Project* project, Mode previousState)
    : ProjectState(project, previousState, Mode::EXPORT) {}

void ExportState::goToNextState() {
  // Selected before the mode change, because that change destroys this state. The layer is the one
  // DefaultState stored when it was left.
  if (m_project->capabilities().exportStartsFromSelectedLayer) m_project->selectDefaultLayer();
  m_project->setProjectState(Mode::DEFAULT);
}

TrimState::TrimState(Project* project, Mode previousState)
    : ProjectState(project, previousState, Mode::TRIM) {}

// BoundaryState then gets TRIM as its previous mode, so it takes the ordinary editing path, and
// its own goToNextState() leads to DEFAULT.
void TrimState::goToNextState() { m_project->setProjectState(Mode::BOUNDARY); }

BoundaryState::BoundaryState(Project* project, Mode previousState)
    : ProjectState(project, previousState, Mode::BOUNDARY) {}

BoundaryState::~BoundaryState() {
  // The backend goes before the clicks are switched off: its edit listener can turn annotation
  // clicks on, so the switches below must have the last word.
  m_project->setBoundaryBackend(nullptr);
  setAnnotationClicks(m_project, false);
  setBoundaryClicks(m_project, false);
}

void BoundaryState::init() {
  m_project->initBoundaryBackend();
  BoundaryBackend* boundaries = m_project->boundaryBackend();
  // The lambdas capture this copy instead of the state, since one of them starts a mode change
  // that destroys the state.
  Project* project = m_project;
  if (m_previousState == Mode::SATELLITE_IMPORT) {
    setBoundaryClicks(project, false);
    if (!boundaries) return;
    boundaries->setOnlyAdding(true);
    // Started before the listener is connected, so changes signalled while the drawing begins
    // cannot be mistaken for its end.
    boundaries->addBoundaryStart(VisualGeometryType::BOUNDARY);
    connect(boundaries, &BoundaryBackend::editStatesChanged, this, [project, boundaries]() {
      // Runs on each change of the edit states and waits until no boundary is being added. How the
      // drawing ended makes no difference: a finished and an abandoned one both return to the
      // import.
      if (boundaries->addingBoundary()) return;
      // Reset before the mode change, whose destructor call takes the backend away from the
      // project.
      boundaries->setOnlyAdding(false);
      // Destroys this state; nothing may follow.
      project->setProjectState(Mode::SATELLITE_IMPORT);
    });
    return;
  }
  setBoundaryClicks(project, true);
  // Without an annotation backend the listener below would have nothing to switch, so boundary
  // clicks are all this path enables.
  if (!project->annotationBackend()) return;
  setAnnotationClicks(project, true);
  if (!boundaries) return;
  connect(boundaries, &BoundaryBackend::editStatesChanged, this, [project, boundaries]() {
    // Starting to edit a geometry turns annotation clicks off, and the change that ends the
    // editing turns them on again.
    setAnnotationClicks(project, !boundaries->editingBoundaryGeometry());
  });
}

void BoundaryState::goToNextState() {
  m_project->setProjectState(m_previousState == Mode::SATELLITE_IMPORT ? Mode::SATELLITE_IMPORT
                                                                       : Mode::DEFAULT);
}

SatelliteImportState::SatelliteImportState(Project* project, Mode previousState)
    : ProjectState(project, previousState, Mode::SATELLITE_IMPORT) {}

SatelliteImportState::~SatelliteImportState() { m_project->setBoundaryBackend(nullptr); }

void SatelliteImportState::init() {
  // A null id matches no layer, which is how the selection is cleared.
  m_project->setSelectedLayer(QUuid());
  m_project->initBoundaryBackend();
}

TOperationState::TOperationState(Project* project, Mode previousState)
    : ProjectState(project, previousState, Mode::TARGETED_OPERATION) {}

}  // namespace core::entities::project
