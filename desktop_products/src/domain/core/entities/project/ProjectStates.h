#pragma once

// The page modes that switch tools on and off. Each takes the project and the
// mode being left; entering is init(), leaving is the destructor. A step that
// needs a backend, the overlay controller or a selected layer is skipped when
// the project has none; the rest of the step still runs.
//
// Annotation clicks are the annotation backend's setClickEnabled, boundary
// clicks the map overlay controller's setBoundariesClickEnabled.

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/entities/project/ProjectState.h"

class AbstractLayerItem;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace core::entities::project {

// Browsing: annotations and boundaries react to clicks. Leaving remembers
// the selected layer as the project's default one.
class DefaultState : public ProjectState {
 public:
  DefaultState(Project* project, application::ProjectState previousState);
  ~DefaultState() override;
  void init() override;
};

class MagicToolState : public ProjectState {
 public:
  MagicToolState(Project* project, application::ProjectState previousState);
};

// Goes back to INDEX.
class IndexCalculatorState : public ProjectState {
 public:
  IndexCalculatorState(Project* project, application::ProjectState previousState);
  void goToNextState() override;
};

// Two map views, the second showing the comparison layer; every display
// mode used is recorded in the PROJECT_CLOSED analytics event on
// `usageEvents`, which outlives the state.
class CompareState : public ProjectState {
 public:
  CompareState(Project* project, application::ProjectState previousState,
               application::mixpanel::MixpanelRecorder& usageEvents);
  ~CompareState() override;
  void init() override;

 private:
  application::mixpanel::MixpanelRecorder& m_usageEvents;
};

// A measurement backend of its own, blocked while the annotation backend is
// in any annotation state.
class MeasureState : public ProjectState {
  Q_OBJECT

 public:
  MeasureState(Project* project, application::ProjectState previousState);
  ~MeasureState() override;
  void init() override;

 public slots:
  void onAnnotationStateChanged(application::AnnotationState annotationState);
};

// The map's annotation mode. Selecting a layer whose kind does not fit what
// is being drawn returns the project to DEFAULT.
class AnnotationState : public ProjectState {
 public:
  AnnotationState(Project* project, application::ProjectState previousState);
  ~AnnotationState() override;
  void init() override;
  void onSelectedLayerChanged(AbstractLayerItem* layer);
};

// Goes back to IMPORT.
class ScanImageSummaryState : public ProjectState {
 public:
  ScanImageSummaryState(Project* project, application::ProjectState previousState);
  void goToNextState() override;
};

// The agriculture edition returns to the remembered layer before DEFAULT.
class ExportState : public ProjectState {
 public:
  ExportState(Project* project, application::ProjectState previousState);
  void goToNextState() override;
};

// Goes on to BOUNDARY.
class TrimState : public ProjectState {
 public:
  TrimState(Project* project, application::ProjectState previousState);
  void goToNextState() override;
};

// Boundary editing with a boundary backend of its own. Entered from
// SATELLITE_IMPORT it only draws one new boundary and returns there when
// the drawing ends; otherwise boundaries and annotations react to clicks,
// annotations not while a boundary's geometry is edited.
class BoundaryState : public ProjectState {
 public:
  BoundaryState(Project* project, application::ProjectState previousState);
  ~BoundaryState() override;
  void init() override;
  void goToNextState() override;
};

// Clears the left map's selection; a boundary backend for the area drawn.
class SatelliteImportState : public ProjectState {
 public:
  SatelliteImportState(Project* project, application::ProjectState previousState);
  ~SatelliteImportState() override;
  void init() override;
};

class TOperationState : public ProjectState {
 public:
  TOperationState(Project* project, application::ProjectState previousState);
};

}  // namespace core::entities::project
