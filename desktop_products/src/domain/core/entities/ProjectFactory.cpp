/*
 * Builds an open project around a record. The overload for a new project fills in a fresh record
 * and passes it to the overload for a stored one, so both get the same sorting and field size; its
 * display mode is set last, on the finished project. The new record can be a local variable
 * because ProjectData keeps its own copy.
 */
#include "domain/core/entities/ProjectFactory.h"

#include <QDateTime>
#include <QSignalBlocker>

#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/storage/Project.h"

Project* ProjectFactory::generate(const data::storage::Project& record,
                                  const ProjectDependencies& dependencies) {
  auto* project = new Project(new ProjectData(record, nullptr), dependencies, nullptr);
  project->layersModel()->sortItems(AbstractLayerItemModel::SortType::NEWEST_FIRST);
  // The stored field size is no change: announced, it would store the
  // record (stamped and relabelled) on every opening.
  const QSignalBlocker quiet(project->boundaryModel());
  project->boundaryModel()->setFieldSize(record.getFieldSize());
  return project;
}

Project* ProjectFactory::generate(const QUuid& id, const QString& name,
                                  const ProjectDependencies& dependencies) {
  data::storage::Project record;
  record.setId(id);
  record.setName(name);
  record.metaData().setVersion(static_cast<int>(application::ProjectVersion::CURRENT));
  // One reading of the clock serves both dates, so a new project starts with equal creation and
  // modification times.
  const QDateTime now = QDateTime::currentDateTimeUtc();
  record.metaData().setCreationDate(now);
  record.metaData().setModificationDate(now);
  Project* project = generate(record, dependencies);
  project->setMapDisplayMode(application::MapDisplayMode::NORMAL);
  return project;
}
