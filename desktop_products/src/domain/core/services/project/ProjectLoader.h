#pragma once

// Opening a stored project: the record is read and its version checked on
// the calling thread; one task of the global thread pool builds the Project
// with every stored layer and boundary (the progress bar advancing once per
// item) and moves it to the main thread; there, from the event loop, the
// loading ends, entering the page mode asked for, and the project reaches
// the callback. Opening writes nothing to the store.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/entities/ProjectDependencies.h"

class LayerService;
class Project;

namespace jobs {
class JobFeedback;
}

namespace data::storage {
class Boundary;
class Layer;
class Project;

namespace jobs {
class JobFeedback;
}
}  // namespace data::storage

namespace projectService {

// Nothing at all for a null `context` or an empty `callback`. A project that
// is not stored, or whose id does not parse, gives callback(nullptr) at once;
// so does a record that is no project of this application (version -1,
// notice INVALID_PROJECT_FILE) or of an unsupported version (a WARNING line
// and notice PROJECT_VERSION_NOT_SUPPORTED, whose OK opens the edition's
// download page). Otherwise the callback receives the project, which it
// then owns; when `context` is destroyed before that, the project is
// deleted.
void loadProject(const QString& projectId, application::ProjectState state,
                 const ProjectDependencies& dependencies, QObject* context,
                 std::function<void(Project*)> callback);

// The task: builds and fills the project on the calling thread and moves it
// to the application's main thread, still loading (Project::endLoadProject
// is the receiver's, there), telling its progress (0.1 once begun, then an
// equal step per item) through `feedback`. Layers and boundaries that
// cannot be loaded are logged and counted in one PROJECT_LOAD_FAIL notice.
Project* loadProjectHelper(std::shared_ptr<data::storage::Project> record,
                           const ProjectDependencies& dependencies, jobs::JobFeedback& feedback);

// False when the layer stays out of the project: its data cannot be read
// or placed by `layers`. A layer whose raster is missing enters without
// data, one whose annotation file cannot be read enters with its
// annotations unavailable.
bool loadLayer(const data::storage::Layer& layer, const LayerService& layers, Project* project);
// False when the boundary's file holds no geometry a boundary supports; a
// missing or unreadable file gives a boundary without geometry.
bool loadBoundary(const data::storage::Boundary& boundary, Project* project);

// Whether the path's last suffix, with its dot, is the edition's project
// file `suffix` (case-sensitive; never for an empty one); the file is not
// opened.
bool isProjectFile(const QString& path, const QString& suffix);

}  // namespace projectService
