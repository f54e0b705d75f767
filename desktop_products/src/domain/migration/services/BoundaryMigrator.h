#pragma once

// Format step V12: every boundary whose data file holds two or more areas
// is replaced by one boundary record and data file per area; the old file
// goes into "backup_migrated_boundaries" of the storage folder. Walks the
// record folders of every user ("DBS/<user>/DB/"), or the one folder of a
// given store.
//
// A boundary never vanishes: every new file is written first, then the new
// records and the project, and only then the old record is removed; the old
// files move once the store has its changes on disk. A failure undoes what
// was written, keeps the old boundary and fails the step. Each user folder has its own store, and
// the changes of one project are made one boundary at a time.

#include <QFlags>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/project/BoundaryService.h"
#include "domain/migration/services/MigratorImplInterface.h"
#include "domain/storage/DataStorageInterface.h"

class ProgressService;
class UIProcess;

namespace migration::services {

namespace detail {
struct BoundaryFolder;
}

class BoundaryMigrator : public QObject,
                         public common::interfaces::migration::MigratorImplInterface {
  Q_OBJECT

 public:
  using Group = quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>;
  using Storage = std::shared_ptr<interfaces::storage::DataStorageInterface>;

  // Walks "DBS" of `appLocalDataFolder`, one JSON store per user folder,
  // showing its work on `bar`. The boundary files are those of the Data
  // folder of `folders`, and backed up in its storage folder.
  BoundaryMigrator(ProgressService& bar, const application::paths::Folders& folders,
                   const QString& appLocalDataFolder);
  // Works on the one record folder of `storage`, which stays open.
  BoundaryMigrator(ProgressService& bar, const application::paths::Folders& folders,
                   Storage storage);
  ~BoundaryMigrator() override;

  application::ProjectVersion getVersion() override { return application::ProjectVersion::V12; }
  void migrateIfNeeded(QObject* context, std::function<void(bool)> done) override;

  // Two or more areas, read whole or after non-areas were dropped.
  bool isMigrationNeeded(QFlags<boundary::ShapeFileErrorCode> flags, int count) const;

 private:
  void queueSplit(const std::shared_ptr<detail::BoundaryFolder>& folder, const QUuid& projectId,
                  std::shared_ptr<data::storage::Boundary> record, const Group& group, float share);

  ProgressService& m_bar;  // outlives the migrator
  const application::paths::Folders m_folders;
  Storage m_storage;  // the given store; none in walk mode
  QString m_walkRoot;
  std::unique_ptr<UIProcess> m_process;
};

}  // namespace migration::services
