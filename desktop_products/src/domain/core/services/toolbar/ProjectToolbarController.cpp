/*
 * Maps each tool button to a change of the project and reports the click once that change is made.
 * Buttons that merely open a page mode are looked up first and act at once; the others become a
 * function that is run directly or, while an annotation is being edited, handed over until the
 * user has answered. A click therefore ends in one signal, processed or canceled, which may come
 * long after buttonClicked has returned. Unknown buttons yield neither a mode nor a function and
 * end silently.
 */
#include "domain/core/services/toolbar/ProjectToolbarController.h"

#include <optional>

#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/entities/Project.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/boundary/BoundaryBackend.h"
#include "domain/core/services/measurement/MeasurementBackend.h"
#include "domain/core/services/notification/NotificationEnums.h"

namespace {

using application::GeometryType;
using application::MapDisplayMode;
using application::ProjectState;
using Button = application::ProjectToolbarButtonId;
using geometry::VisualGeometryType;

// The page mode of the buttons that open one without asking.
std::optional<ProjectState> modeOfPlainButton(Button button) {
  switch (button) {
    case Button::IMPORT:
      return ProjectState::IMPORT;
    case Button::EXPORT:
      return ProjectState::EXPORT;
    case Button::CREATE_INDICES:
      return ProjectState::INDEX;
    case Button::CREATE_OPERATION:
      return ProjectState::TARGETED_OPERATION;
    case Button::MAGIC_TOOL:
      return ProjectState::MAGIC_TOOL;
    default:
      return std::nullopt;
  }
}

// A template because the kind may be a GeometryType or a VisualGeometryType; the backend's
// addAnnotationStart accepts both.
template <typename Kind>
void annotate(Project* project, Kind kind) {
  // The mode is set before drawing starts, and the backend is looked up afterwards, so the one in
  // place after the change is used. Without a backend only the mode changes.
  project->setProjectState(ProjectState::ANNOTATE);
  if (AnnotationBackend* backend = project->annotationBackend()) backend->addAnnotationStart(kind);
}

void measure(Project* project, GeometryType kind) {
  // Same order as in annotate: the measurement backend is looked up only once the measure mode has
  // been entered, and it may be null even then.
  project->setProjectState(ProjectState::MEASURE);
  if (MeasurementBackend* backend = project->measurementBackend())
    backend->enterMeasurementMode(kind);
}

// Unlike annotate and measure, this leaves the page mode as it is; without a boundary backend it
// does nothing.
void drawBoundary(Project* project, VisualGeometryType kind) {
  if (BoundaryBackend* backend = project->boundaryBackend()) backend->addBoundaryStart(kind);
}

// The guarded action of every other button; none for unknown identifiers.
std::function<void()> actionOf(Project* project, Button button) {
  // The actions read the project's state when they run, not when the button is clicked, since a
  // question to the user may lie in between. They hold a plain pointer, so the project must still
  // exist then.
  switch (button) {
    case Button::ANNOTATE_ADD_POINT:
      return [project] { annotate(project, GeometryType::POINT); };
    case Button::ANNOTATE_ADD_LINE:
      return [project] { annotate(project, GeometryType::LINE); };
    case Button::ANNOTATE_ADD_AREA:
      return [project] { annotate(project, GeometryType::POLYGON); };
    case Button::DOUBLE_SCREEN:
      return [project] {
        // Entering the compare mode shows both maps itself.
        if (project->projectState() == ProjectState::COMPARE)
          project->setMapDisplayMode(MapDisplayMode::DOUBLE);
        else
          project->setProjectState(ProjectState::COMPARE);
      };
    case Button::SPLIT_SCREEN:
      return [project] {
        if (project->projectState() != ProjectState::COMPARE)
          project->setProjectState(ProjectState::COMPARE);
        // Has to come after the mode change, because entering the compare mode sets the double
        // display and would overwrite the split.
        project->setMapDisplayMode(MapDisplayMode::SPLIT);
      };
    case Button::MEASURE_LINE:
      return [project] { measure(project, GeometryType::LINE); };
    case Button::MEASURE_AREA:
      return [project] { measure(project, GeometryType::POLYGON); };
    case Button::DEFAULT_VIEW:
      return [project] { project->setProjectState(ProjectState::DEFAULT); };
    case Button::BOUNDARY:
      return [project] { project->setProjectState(ProjectState::BOUNDARY); };
    case Button::BOUNDARY_ADD_DEFAULT:
      return [project] { drawBoundary(project, VisualGeometryType::BOUNDARY); };
    case Button::BOUNDARY_ADD_OBSTACLE:
      return [project] { drawBoundary(project, VisualGeometryType::OBSTACLE); };
    case Button::BOUNDARY_TOPS_ADD_DEFAULT:
      return [project] { annotate(project, VisualGeometryType::BOUNDARY_TOPS); };
    // Passes the same kind as BOUNDARY_ADD_OBSTACLE but goes to the annotation backend, so it also
    // switches to the annotate mode.
    case Button::BOUNDARY_TOPS_ADD_OBSTACLE:
      return [project] { annotate(project, VisualGeometryType::OBSTACLE); };
    default:
      return {};
  }
}

}  // namespace

ProjectToolbarController::ProjectToolbarController(Project* project, QObject* parent)
    : QObject(parent), m_project(project) {
  // Lets the button identifier travel in queued signals and in QVariant.
  qRegisterMetaType<application::ProjectToolbarButtonId>();
}

void ProjectToolbarController::buttonClicked(Button buttonId) {
  if (const std::optional<ProjectState> mode = modeOfPlainButton(buttonId)) {
    m_project->setProjectState(*mode);
    emit buttonClickProcessed(buttonId);
    return;
  }
  // An empty function tests as false, which is how an unknown button ends here without a signal.
  if (std::function<void()> action = actionOf(m_project, buttonId))
    processButtonClicked(buttonId, std::move(action));
}

void ProjectToolbarController::processButtonClicked(Button buttonId, std::function<void()> action) {
  AnnotationBackend* backend = m_project->annotationBackend();
  if (backend && backend->editingAnnotation()) {
    // The answer can arrive after this method has returned, so the callback keeps its own copy of
    // the action.
    backend->askForCancel([this, buttonId, action](notification::Option answer) {
      // Only YES runs the action; any other answer counts as canceled and leaves the project
      // untouched here.
      if (answer == notification::Option::YES) {
        action();
        emit buttonClickProcessed(buttonId);
      } else {
        emit buttonClickCanceled(buttonId);
      }
    });
    return;
  }
  action();
  emit buttonClickProcessed(buttonId);
}
