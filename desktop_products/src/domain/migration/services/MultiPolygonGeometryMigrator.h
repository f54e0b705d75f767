#pragma once

// Format step V20: every stored annotation file and boundary data file that
// holds a multipolygon is written again with the highest and lowest outer
// vertex ("highestPoint", "lowestPoint") on each polygon and multipolygon.
// Walks the record folders of every user ("DBS/<user>/DB/"), or the one
// folder of a given store.
//
// No file is ever lost: each is first copied into a backup folder of its
// own run (backups are never overwritten), then written anew beside itself
// and renamed over the original; a file that cannot be written keeps (or
// gets back) its original content. Each path is handled once per run, and a
// file this step wrote before, unchanged since, is skipped, so a second run
// changes nothing. The step fails when a backup folder cannot be made or a
// file is left neither rewritten nor as it was.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/migration/services/MigratorImplInterface.h"
#include "domain/storage/DataStorageInterface.h"

class ProgressService;
class UIProcess;

namespace migration::services {

namespace detail {
struct MultiPolygonRun;
}

class MultiPolygonGeometryMigrator : public QObject,
                                     public common::interfaces::migration::MigratorImplInterface {
  Q_OBJECT

 public:
  using Group = quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>;

  // Walks "DBS" of `appLocalDataFolder` with a JSON store of its own,
  // showing its work on `bar`. The geometry files are those of the Data
  // folder of `folders`, and backed up in its storage folder.
  MultiPolygonGeometryMigrator(ProgressService& bar, const application::paths::Folders& folders,
                               const QString& appLocalDataFolder);
  // Works on the one record folder of `store`, which it opens only when it
  // is closed and never closes.
  MultiPolygonGeometryMigrator(ProgressService& bar, const application::paths::Folders& folders,
                               std::shared_ptr<interfaces::storage::DataStorageInterface> store);
  ~MultiPolygonGeometryMigrator() override;

  application::ProjectVersion getVersion() override { return application::ProjectVersion::V20; }
  void migrateIfNeeded(QObject* context, std::function<void(bool)> done) override;

  bool isMigrationNeeded(quarn::geometry::GeometryType type) const;
  // Appends the file and its content when it holds a multipolygon and is
  // neither listed already in this run nor unchanged since this step wrote it.
  void updateMigrationGeometryLists(const QString& path, QStringList& files,
                                    std::vector<Group>& groups);
  // Schedules the backup and then the rewrite of one record folder's files.
  void migrate(const QStringList& files, std::vector<Group>& groups, float share,
               bool singleFolder);

 private:
  bool analyse();

  ProgressService& m_bar;  // outlives the migrator
  const application::paths::Folders m_folders;
  std::shared_ptr<interfaces::storage::DataStorageInterface> m_store;
  QString m_databasePath;
  std::unique_ptr<UIProcess> m_process;
  bool m_ownsStore;
  std::shared_ptr<detail::MultiPolygonRun> m_run;
};

}  // namespace migration::services
