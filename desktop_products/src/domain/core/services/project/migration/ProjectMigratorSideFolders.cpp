// What is left of a legacy project folder after its data: the log file,
// the snapshot, the Export folder, the deletion of migrated files (MOVE
// mode) and the move of the rest into the backup folder.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Common/utils/Log.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/project/migration/ProjectMigrator.h"
#include "domain/core/services/project/migration/detail/LegacyPaths.h"

using projectMigration::detail::pathInside;
using projectMigration::detail::safeFolderName;

namespace {

using quarn::log::LogLevel;

const std::string kPrefix = "Project Migration: ";
// Created below m_storageFolder. The log message in cleanupToBackupFolder spells this name out
// itself, so a change here has to be made there too.
const QString kBackupFolder = QStringLiteral("backup_migrated_projects");

std::string text(const QString& value) { return value.toStdString(); }

// Hidden and system entries count, so a folder with nothing but dot files is not taken for empty
// and deleted. With QDir::NoSymLinks as `extra`, a folder holding only working links does count as
// empty. So does a path that does not exist, which is why several callers test isDir() first.
bool isEmptyFolder(const QString& path, QDir::Filters extra = {}) {
  return QDir(path)
      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | extra)
      .isEmpty();
}

}  // namespace

// Moves the project's log file into the common log folder under a name made from the project id. A
// missing Log folder is a success with nothing to do, and so is a cancelled run.
bool ProjectMigrator::migrateLogFolder(const QString& projectFolder) {
  const QString legacyLog = application::paths::legacyLogFolder(projectFolder);
  if (!QFileInfo(legacyLog).isDir() || isCanceled()) return true;
  // A Log folder or log file that is a link leading out of the project is refused before anything
  // is created or moved.
  if (!pathInside(projectFolder, "Log/logfile" + application::paths::logFileSuffix())) return false;
  if (!QFileInfo(m_logFolder).isDir() && !QDir().mkpath(m_logFolder)) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix
                                 << "project migration failed to create all projects log folder "
                                 << text(m_logFolder);
    return false;
  }
  const QString legacyFile =
      QFileInfo(legacyLog).absoluteFilePath() + "/logfile" + application::paths::logFileSuffix();
  const QString newFile = m_logFolder + application::paths::projectLogFileName(m_projectId);
  if (QFileInfo::exists(legacyFile)) {
    // QFile::rename() does not overwrite: a log that already exists for this project id makes the
    // step fail and leaves the legacy file in place.
    if (!QFile::rename(legacyFile, newFile)) {
      QUARN_LOG(LogLevel::WARNING)
          << kPrefix << "failed to copy/move project log file when migrating project : "
          << text(m_projectName);
      return false;
    }
    // Registered only after the move has succeeded, so undo has a file to bring back.
    onUndo([legacyFile, newFile] { QFile::rename(newFile, legacyFile); });
  }
  // Tested after the move, when the log file no longer counts. Other files in the folder keep it
  // from being queued.
  if (isEmptyFolder(legacyLog)) addItemForDeletion(QFileInfo(legacyLog).absoluteFilePath());
  return true;
}

// The file name is appended without a separator, so `projectFolder` has to end with one. A missing
// snapshot is a success. QFile::copy() does not overwrite, so an existing target is a failure.
bool ProjectMigrator::migrateSnapshot(const QString& projectFolder) {
  const QString legacy = projectFolder + application::paths::snapshotFileNameSuffix();
  if (!QFileInfo::exists(legacy)) return true;
  if (!pathInside(projectFolder, application::paths::snapshotFileNameSuffix())) return false;
  const QString target = application::paths::snapshotFilePath(m_projectId, m_storageFolder);
  if (!QFile::copy(legacy, target)) {
    QUARN_LOG(LogLevel::WARNING)
        << kPrefix << "failed to copy/move project snapshot file when migrating project: '"
        << text(m_projectName) << ", to : " << text(target) << ", from: " << text(legacy);
    return false;
  }
  wrote(target);
  // The original stays until the deletion step, unlike the log file, which is moved at once.
  addItemForDeletion(legacy);
  return true;
}

// Works through the list the earlier steps filled through addItemForDeletion, so it belongs after
// all of them. A listed item that is already gone gives a warning, not a failure. After the first
// failed deletion, `ok &&` skips the remaining ones.
bool ProjectMigrator::removeMigratedFilesAndFolders(const QString& legacyDataFolder) {
  bool ok = true;
  for (const QString& item : m_itemsForDeletion) {
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "deleting an item: " << text(item);
    const QFileInfo info(item);
    // isDir() and isFile() follow links, so this test must come first: a link to a folder would
    // otherwise reach removeRecursively() and empty the folder behind it.
    if (info.isSymLink()) {
      ok = ok && QFile::remove(item);  // the link only, never what it leads to
    } else if (info.isDir()) {
      ok = ok && QDir(item).removeRecursively();
    } else if (info.isFile()) {
      ok = ok && QFile::remove(item);
    } else {
      QUARN_LOG(LogLevel::WARNING)
          << kPrefix << "can't delete an item which does not exist: " << text(item);
    }
  }
  // Files no item referred to, hidden ones included, keep the legacy data folder alive. Working
  // links do not, and they go with the folder.
  if (QFileInfo(legacyDataFolder).isDir() && isEmptyFolder(legacyDataFolder, QDir::NoSymLinks)) {
    ok = ok && QDir(legacyDataFolder).removeRecursively();
  }
  return ok;
}

// Moves the Export folder as a whole and renames it after the project, so a project "a/b" ends up
// in "a_b". A project without an Export folder is a success.
bool ProjectMigrator::migrateExportFolder(const QString& projectFolder) {
  const QString legacyExport = application::paths::legacyExportFolder(projectFolder);
  if (!QFileInfo(legacyExport).isDir()) return true;
  if (!pathInside(projectFolder, "Export")) return false;
  const QString newExport = m_exportFolder + safeFolderName(m_projectName);
  if (!QFileInfo::exists(newExport) && !isEmptyFolder(legacyExport, QDir::NoSymLinks) &&
      !QDir().mkpath(m_exportFolder)) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix
                               << "failed to create global export dir: " << text(m_exportFolder);
    return false;
  }
  // Exports are not merged: if a folder of that name is already there, the legacy one stays where
  // it is and the result is false.
  if (QFileInfo::exists(newExport) || !QDir().rename(QFileInfo(legacyExport).absoluteFilePath(),
                                                     QFileInfo(newExport).absoluteFilePath())) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed to copy/move project exported file from: '"
                               << text(QFileInfo(legacyExport).absolutePath()) << "' to: '"
                               << text(newExport)
                               << "' file when migrating project: " << text(m_projectName);
    return false;
  }
  return true;
}

// Looks at the top level only; what lies inside Data, Export or Log is not examined. Hidden
// entries count, so a single "notes.txt" or ".git" beside the project file gives false. Names are
// compared with case, except for the lock file suffix.
bool holdsOnlyLegacyProject(const QString& projectFile) {
  static const QStringList kLayout{"Data", "Export", "Log",
                                   application::paths::snapshotFileNameSuffix()};
  const QFileInfo file(projectFile);
  for (const QString& name : file.dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                  QDir::Hidden | QDir::System)) {
    if (name == file.fileName() || kLayout.contains(name)) continue;
    if (name.endsWith(application::paths::lockFileSuffix(), Qt::CaseInsensitive)) continue;
    return false;
  }
  return true;
}

// Deletes the project folder if nothing is left in it, otherwise moves it into the backup folder.
// False means the folder is still in its old place, though lock files and empty subfolders may be
// gone by then.
bool ProjectMigrator::cleanupToBackupFolder(const QString& projectFolder) {
  const QString absolute = QFileInfo(projectFolder).absoluteFilePath();
  // A folder that holds more than the legacy project (the user's own files)
  // is not the project's to move.
  if (!holdsOnlyLegacyProject(QDir(projectFolder).filePath(m_projectFileName))) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "the folder " << text(absolute)
                                 << " holds more than the legacy project; it is left where it is";
    return false;
  }
  if (isEmptyFolder(projectFolder)) return QDir(projectFolder).removeRecursively();
  const QDir folder(projectFolder);
  // The list is complete before the loop starts, so entries can be deleted while walking it.
  // Clearing lock files and empty subfolders first spares a backup that would hold nothing else.
  for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                     QDir::Hidden | QDir::System)) {
    if (entry.fileName().endsWith(application::paths::lockFileSuffix(), Qt::CaseInsensitive)) {
      fileService::deleteFile(entry.absoluteFilePath());
    } else if (entry.isDir() && !entry.isSymLink() && isEmptyFolder(entry.absoluteFilePath())) {
      QDir().rmdir(entry.absoluteFilePath());
    }
  }
  if (isEmptyFolder(projectFolder)) return QDir(projectFolder).removeRecursively();

  const QString root = m_storageFolder + "/" + kBackupFolder;
  if (!QFileInfo(root).isDir() && !QDir().mkpath(root)) {
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Could not create backup_migrated_projects folder.";
    return false;
  }
  // The time keeps backups of equally named projects apart, to the second. Its colons are replaced
  // because some file systems refuse them: "12:30:05" becomes "12_30_05".
  const QString backup = QFileInfo(root).absoluteFilePath() + "/" + safeFolderName(m_projectName) +
                         "_" + QDateTime::currentDateTime().toString(Qt::ISODate).replace(':', '_');
  // cleanPath() drops a trailing separator, so the rename is given the folder's own name.
  if (QFileInfo::exists(backup) || !QDir().rename(QDir::cleanPath(absolute), backup)) {
    QUARN_LOG(LogLevel::DEBUG) << kPrefix
                               << "Could not move the unneeded project files into the backup; the "
                                  "migrated project stays in "
                               << text(absolute);
    return false;
  }
  return true;
}
