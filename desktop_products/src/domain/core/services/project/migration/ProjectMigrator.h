#pragma once

// Imports one legacy per-folder project (a project file beside "Data",
// "Export", "Log" and "snapshot.png") into the record store as a new
// project: its data files are copied into the storage folder's Data folder
// under new names, its layer, boundary, index-formula, group and project
// records are written, its log, snapshot and exports follow, and in MOVE
// mode the migrated legacy files are deleted and the rest of the legacy
// folder is moved into "backup_migrated_projects".
//
// Legacy data is never lost: every name the project file gives must stay
// inside the legacy Data folder, legacy files are deleted only after the
// project record was stored, and a failed or cancelled import removes what
// it wrote (files and records) and touches no legacy file.
//
// Synchronous, for one worker thread; one object per import. The cancel of
// the global progress bar reaches it through an atomic flag.

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/storage/Layer.h"

namespace edition {
struct Capabilities;
}

namespace interfaces::storage {
class DataStorageInterface;
}

// Whether the volume of `storageFolder` holds the legacy project's folder
// plus 500 MiB, with a line saying how much is there.
bool checkSpaceForMigration(const QString& storageFolder, const QString& projectFile);

// Whether the folder of `projectFile` holds that legacy project alone: the
// file itself, "Data", "Export", "Log", the snapshot and lock files. Only
// such a folder may be moved or deleted as the project's.
bool holdsOnlyLegacyProject(const QString& projectFile);

class ProjectMigrator : public QObject {
  Q_OBJECT

 public:
  enum MigrationMode { COPY = 0, MOVE = 1 };
  enum ProjectMigrationStatus {
    SUCCESS = 0,
    NOT_ENOUGH_DISK_SPACE = 1,
    GROUPS_MIGRATION_FAILED = 2,  // everything stored, but a project group unresolved
    FAILED = 3,
    CANCELED = 4,
  };

  // Imports into `store`; without one every import FAILS. Stops once
  // `feedback` (the running job's, which outlives the migrator) is cancelled.
  ProjectMigrator(std::shared_ptr<interfaces::storage::DataStorageInterface> store,
                  const QString& storageFolder, const QString& projectName,
                  const QString& projectId, MigrationMode mode, jobs::JobFeedback& feedback);
  ~ProjectMigrator() override;

  // Shows its work on the bar of its feedback's job, once the disk check
  // passed (JobOptions::barWhenAsked); the bar's cancel cancels the job.
  ProjectMigrationStatus migrateLocalProject(const QString& projectFile);
  // The text of that bar, in the edition's words.
  static QString progressMessage(const edition::Capabilities& capabilities);
  // The data step: data files and records. On FAILED or CANCELED nothing it
  // wrote remains.
  ProjectMigrationStatus migrateDataFolderAndJson(const QString& projectFile,
                                                  const QString& legacyDataFolder,
                                                  double progressShare);
  // Converts every obsolete annotation file a stored layer refers to; false
  // when any layer record could not be updated.
  bool migrateAnnotationFormatFromJsonToGeojson();

  ProjectMigrationStatus getMigrationStatus(ProjectMigrationStatus status) const;
  bool isCanceled() const { return m_feedback.isCancelled(); }
  // MOVE mode only: queues a legacy file or folder for deletion.
  void addItemForDeletion(const QString& path);

  // Items of a legacy project ("borders" or "layers").
  std::pair<QJsonArray, bool> migrateLayers(QHash<QUuid, QUuid>& idMap,
                                            const QString& legacyDataFolder,
                                            const QJsonArray& items, double progressShare);
  bool migrateLayer(std::shared_ptr<data::storage::Layer> layer, QHash<QUuid, QUuid>& idMap,
                    const QString& legacyDataFolder);
  bool migrateLegacyShapefile(const QString& folderPath, application::LayerType type,
                              QString& newFileName);
  // False when a new formula record could not be stored.
  bool migrateCustomIndex(QString& indexName, const QString& formula);
  bool migrateGroups(QJsonObject& projectJson);

  bool migrateLayerAnnotations(std::shared_ptr<data::storage::Layer> layer,
                               const QString& dataFileBaseName, const QString& legacyDataFolder);
  bool migrateAnnotationFileAndAttachments(const QString& legacyDataFolder,
                                           const QString& sourceFile, const QString& targetFile);

  bool migrateLogFolder(const QString& projectFolder);
  bool migrateSnapshot(const QString& projectFolder);
  bool removeMigratedFilesAndFolders(const QString& legacyDataFolder);
  bool migrateExportFolder(const QString& projectFolder);
  bool cleanupToBackupFolder(const QString& projectFolder);

 private:
  // Copies with the FAIL handling; the new file is undone on failure.
  bool copyItem(const QString& from, const QString& to);
  // A file or folder written into the storage folder, removed on undo.
  void wrote(const QString& path);
  void onUndo(std::function<void()> action);
  // Runs the undo actions, newest first, and forgets them.
  void undoWrites();
  void increment(double step) const;

  std::shared_ptr<interfaces::storage::DataStorageInterface> m_store;
  QString m_projectName;
  QString m_projectId;
  QString m_storageFolder;
  QString m_dataFolder;
  QString m_exportFolder;
  QString m_logFolder;
  QStringList m_itemsForDeletion;
  MigrationMode m_mode;
  jobs::JobFeedback& m_feedback;

  QString m_projectFileName;            // the legacy project file, for the layout check
  QSet<QString> m_migratedAnnotations;  // legacy annotation files already migrated
  std::vector<std::function<void()>> m_undo;
  bool m_reportProgress = false;
};
