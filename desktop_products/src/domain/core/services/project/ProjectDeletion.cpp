/*
 * Deletes a stored project piece by piece: its layers, its boundaries, the project record, then
 * log files and snapshot. For a layer or boundary, the file names are gathered while the record
 * still exists, the record is removed, and then the files go. Whether layers share a file is asked
 * of the store anew for each layer, so layers already removed no longer count as users. One
 * ProjectDeletion object serves the whole run and remembers the names held by layer records that
 * would not go. The functions after deleteProject are small queries over the store and a cleanup
 * by set difference.
 */
#include "domain/core/services/project/ProjectDeletion.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "Common/utils/Log.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "domain/core/services/project/BoundaryService.h"
#include "domain/core/services/project/ProjectFileInventory.h"
#include "domain/core/services/project/detail/StoredRecords.h"

namespace projectService {
namespace {

using data::storage::Layer;
using quarn::log::LogLevel;

void logDeletedReference(const QUuid& id) {
  QUARN_LOG(LogLevel::ERROR) << " Project contains a reference to a deleted item: '"
                             << id.toString().toStdString()
                             << "', deletion of this item will be ignored.";
}

// The member pointer picks the name to compare, so data files and annotation files go through one
// loop but are never compared with each other. A project that cannot be loaded gives false, the
// same answer as "no other user".
bool usedByOtherLayers(interfaces::storage::DataStorageInterface* store, const QString& projectId,
                       const QString& layerId, const QString& name,
                       QString (Layer::*field)() const) {
  const auto project = detail::loadProjectOrLog(store, projectId);
  if (!project) return false;
  const QUuid self = QUuid::fromString(layerId);
  // A listed id whose record is already gone loads as null and does not count. With layers A and B
  // both naming "r.tif", deleting A finds B and leaves the file; deleting B then finds no A and
  // takes it.
  for (const QUuid& id : project->layers()) {
    if (id == self) continue;
    const auto layer = store->loadLayer(id);
    if (layer && ((*layer).*field)() == name) return true;
  }
  return false;
}

// A name that maps to no path in the Data folder counts as not existing, which keeps it out of the
// failure list when its record stays.
bool dataFileExists(const QString& dataFolder, const QString& name) {
  const QString path = fileService::dataFilePath(dataFolder, name);
  return !path.isNull() && QFileInfo::exists(path);
}

// What deleting one layer removes; names the layer shares stay empty.
struct LayerFiles {
  QString dataFile;
  QString annotationFile;
  QStringList attachments;
  QString zonesGrid;
};

// Lives for one deleteProject run. It writes failures straight into the caller's list, which must
// outlive it, and it carries m_kept from one layer to the next, so the layers of a project must
// share one instance.
class ProjectDeletion {
 public:
  ProjectDeletion(const QString& projectId, const QString& storageFolder, QStringList& failedFiles)
      : m_projectId(projectId),
        m_storageFolder(storageFolder),
        m_dataFolder(application::paths::legacyDataFolder(storageFolder)),
        m_failed(failedFiles) {}

  void deleteLayer(const QUuid& id, interfaces::storage::DataStorageInterface& storage) {
    const auto layer = storage.loadLayer(id);
    // A dangling id is only logged: there is no record to take file names from, so nothing is
    // added to the failure list.
    if (!layer) {
      logDeletedReference(id);
      return;
    }
    // Must come before any removal: the names are in the record, and the attachments are known
    // only by reading the annotation file that is deleted further down.
    const LayerFiles files = filesOf(storage, id.toString(), *layer);
    // The record goes first: a record must never name a file already deleted.
    if (!storage.removeLayer(id)) {
      QUARN_LOG(LogLevel::ERROR) << "Cannot remove the record of layer "
                                 << id.toString().toStdString() << "; its files are kept.";
      keep(*layer, files);
      return;
    }
    if (!files.dataFile.isEmpty()) {
      if (!fileService::deleteDataFile(m_dataFolder, files.dataFile)) m_failed << files.dataFile;
      // Side files are derived from a bare name only. They are extras to the data file, so the
      // result of deleting them is not reported.
      if (fileService::isBareFileName(files.dataFile)) {
        for (const QString& side : fileService::relatedFileNames(files.dataFile)) {
          fileService::deleteDataFile(m_dataFolder, side);
        }
      }
    }
    // Attachment paths are relative to the annotation file's folder. Attachments are read only for
    // a bare annotation name, so that folder is the Data folder and m_dataFolder is the right
    // base.
    for (const QString& attachment : files.attachments) {
      if (!fileService::deleteDataFile(m_dataFolder, attachment)) m_failed << attachment;
    }
    if (!files.annotationFile.isEmpty() &&
        !fileService::deleteDataFile(m_dataFolder, files.annotationFile)) {
      m_failed << files.annotationFile;
    }
    if (!files.zonesGrid.isEmpty()) fileService::deleteDataFile(m_dataFolder, files.zonesGrid);
  }

  void deleteBoundary(const QUuid& id, interfaces::storage::DataStorageInterface& storage) {
    const auto boundary = storage.loadBoundary(id);
    if (!boundary) {
      logDeletedReference(id);
      return;
    }
    // Taken while the record is still stored; both the failure branch and the file deletion below
    // need it.
    const QString fileName = boundary->getFileName();
    if (!storage.removeBoundary(id)) {
      QUARN_LOG(LogLevel::ERROR) << "Cannot remove the record of boundary "
                                 << id.toString().toStdString() << "; its file is kept.";
      // Reported only if there is a file that stays behind; a name without a file leaves nothing
      // to tell the user about.
      if (dataFileExists(m_dataFolder, fileName)) m_failed << fileName;
      return;
    }
    if (!fileName.isEmpty() && !boundary::deleteBoundaryDataFile(m_dataFolder, fileName)) {
      m_failed << fileName;
    }
  }

 private:
  // Decides which names may go, without deleting anything. The layer's own record is still stored
  // at this point, so the sharing checks leave it out by its id.
  LayerFiles filesOf(interfaces::storage::DataStorageInterface& storage, const QString& layerId,
                     const Layer& layer) {
    LayerFiles files;
    const QString dataFile = layer.getFileName();
    // m_kept is asked as well as the store because the sharing check compares one field only: a
    // name kept as another layer's annotation file would not be found as a data file.
    if (!dataFile.isEmpty() && !m_kept.contains(dataFile) &&
        !checkLayerFileUsedByOtherLayers(&storage, m_projectId, layerId, dataFile)) {
      files.dataFile = dataFile;
    }
    const QString annotationFile = layer.getAnnotationFileName();
    if (!annotationFile.isEmpty() && !m_kept.contains(annotationFile) &&
        !checkLayerAnnotationFileUsedByOtherLayers(&storage, m_projectId, layerId,
                                                   annotationFile)) {
      if (!fileService::isBareFileName(annotationFile)) {
        // Never read: it names no file of the Data folder, and its deletion
        // is refused.
        files.annotationFile = annotationFile;
      } else {
        // Reached only when no other layer uses the annotation file, so attachments of a shared
        // one are left for the last layer naming it. If the file is missing, its name stays empty
        // and no deletion is tried.
        const QFileInfo path(m_dataFolder + annotationFile);
        if (path.exists()) {
          files.annotationFile = annotationFile;
          // Without strategy flags only attachments present on disk come back, so a missing one is
          // not reported as a failed deletion. An annotation file that cannot be parsed gives no
          // attachments but is still deleted itself.
          const auto listed = listAnnotationAttachments(path.absoluteFilePath(), {});
          for (const auto& attachment : listed.attachments) files.attachments << attachment.second;
        }
      }
    }
    files.zonesGrid = layer.targetedOperationsSettings().zonesGridFileName();
    return files;
  }

  // A record that stays names its files: they stay too, also for the layers
  // after it that share them, and each is reported once.
  void keep(const Layer& layer, const LayerFiles& files) {
    // Names come from the record, since filesOf leaves shared ones empty. Attachments of a shared
    // annotation file are absent here, yet they stay: once that file is in m_kept, filesOf does
    // not read it for later layers.
    QStringList named{layer.getFileName()};
    named << files.attachments << layer.getAnnotationFileName();
    for (const QString& name : named) {
      // If layers A and B share "r.tif" and neither record can be removed, A adds and reports the
      // name and B skips it here, giving one entry.
      if (name.isEmpty() || m_kept.contains(name)) continue;
      m_kept << name;
      if (dataFileExists(m_dataFolder, name)) m_failed << name;
    }
  }

  const QString m_projectId;
  const QString m_storageFolder;
  const QString m_dataFolder;  // the Data folder of m_storageFolder
  QStringList& m_failed;
  // Names held by layer records that stayed. It only grows, and filesOf reads it for the layers
  // that follow.
  QSet<QString> m_kept;
};

}  // namespace

void deleteProject(interfaces::storage::DataStorageInterface* store, const QString& projectId,
                   const QString& projectName, const application::paths::Folders& folders,
                   QStringList& failedFiles, NotificationService& notices) {
  const QString storageFolder = folders.storageFolder();
  // A missing store and an unknown project leave by the same exit, before any record or file is
  // touched.
  const auto project = store ? store->loadProject(QUuid::fromString(projectId)) : nullptr;
  if (!project) {
    QUARN_LOG(LogLevel::ERROR) << "Project is not present id the storage : "
                               << projectId.toStdString();
    return;
  }
  ProjectDeletion deletion(projectId, storageFolder, failedFiles);
  // Copies: the loaded record is the store's, and may change as items go.
  const QVector<QUuid> layers = project->layers();
  const QVector<QUuid> boundaries = project->boundaries();
  // Both loops must run before removeProject. The sharing check loads the project record to find
  // the other layers; without it a shared file would look unshared and go with the first layer.
  for (const QUuid& id : layers) deletion.deleteLayer(id, *store);
  for (const QUuid& id : boundaries) deletion.deleteBoundary(id, *store);

  // A refusal raises the notice but does not end the run: the log files and the snapshot are still
  // deleted.
  if (!store->removeProject(project->getId())) {
    notification::handler::showNotificationWithArgument(
        notices, notification::Code::CANNOT_DELETE_PROJECT, projectName);
  }
  for (const QFileInfo& log : listLogFilesFromProject(folders.logFolder(), projectId)) {
    if (!fileService::deleteFile(log.absoluteFilePath())) {
      failedFiles << QDir::toNativeSeparators(log.absoluteFilePath());
    }
  }
  // An empty name means there is no snapshot to look for, so nothing is deleted or reported.
  const QString snapshot = application::paths::snapshotFileName(projectId);
  if (!snapshot.isEmpty() &&
      !fileService::deleteDataFile(application::paths::legacyDataFolder(storageFolder), snapshot)) {
    failedFiles << application::paths::snapshotFilePath(projectId, storageFolder);
  }
}

bool checkLayerFileUsedByOtherLayers(interfaces::storage::DataStorageInterface* store,
                                     const QString& projectId, const QString& layerId,
                                     const QString& fileName) {
  return usedByOtherLayers(store, projectId, layerId, fileName, &Layer::getFileName);
}

bool checkLayerAnnotationFileUsedByOtherLayers(interfaces::storage::DataStorageInterface* store,
                                               const QString& projectId, const QString& layerId,
                                               const QString& annotationFileName) {
  return usedByOtherLayers(store, projectId, layerId, annotationFileName,
                           &Layer::getAnnotationFileName);
}

// Stops at the first match. Null entries in the store's list are skipped, and without a store no
// name exists.
bool projectExists(interfaces::storage::DataStorageInterface* store, QString name) {
  if (!store) return false;
  for (const auto& project : store->loadProjects()) {
    if (project && project->getName() == name) return true;
  }
  return false;
}

int emptyProjectCount(interfaces::storage::DataStorageInterface* store) {
  if (!store) return 0;
  int count = 0;
  for (const auto& project : store->loadProjects()) {
    // A null entry is not counted as an empty project, since nothing is known about its layers.
    if (project && project->layers().isEmpty()) ++count;
  }
  return count;
}

void deleteFilesNoLongerInUse(const QString& dataFolder, const QSet<QString>& inUse,
                              const QSet<QString>& forDeletion) {
  for (const QString& name : forDeletion) {
    // With `forDeletion` {a, b} and `inUse` {b}, only a is deleted. The sets compare text exactly,
    // so a name spelled with other letter case in `inUse` does not protect the file.
    if (!inUse.contains(name)) fileService::deleteDataFile(dataFolder, name);
  }
}

}  // namespace projectService
