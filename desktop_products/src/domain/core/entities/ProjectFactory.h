#pragma once

// Makes open projects: one for a stored record (the loader then adds its
// items) and a new, empty one. The project has no parent and belongs to the
// caller. Neither writes anything.

#include <QString>
#include <QUuid>

#include "domain/core/entities/ProjectDependencies.h"

class Project;

namespace data::storage {
class Project;
}

class ProjectFactory {
 public:
  ProjectFactory() = delete;

  // The layers sorted newest first and the boundary model given the
  // record's field size.
  static Project* generate(const data::storage::Project& record,
                           const ProjectDependencies& dependencies);
  // A record of the current version, created and modified now (UTC), shown
  // in the NORMAL display mode.
  static Project* generate(const QUuid& id, const QString& name,
                           const ProjectDependencies& dependencies);
};
