#pragma once

// One step of the stored data format, produced once per machine and
// registered with the MigrationService under the version it produces.

#include <QObject>

#include <functional>

#include "application/desktop_common/ApplicationEnums.h"

namespace common::interfaces::migration {

class MigratorImplInterface {
 public:
  virtual ~MigratorImplInterface() = default;

  // Constant for the object.
  virtual application::ProjectVersion getVersion() = 0;

  // Starts the step. `done` is called exactly once on the thread of
  // `context`: true when the step succeeded or had nothing to do. It may be
  // called before this returns, or later from the event loop; a step that
  // works on pool threads delivers it through a connection to `context`.
  virtual void migrateIfNeeded(QObject* context, std::function<void(bool)> done) = 0;
};

}  // namespace common::interfaces::migration
