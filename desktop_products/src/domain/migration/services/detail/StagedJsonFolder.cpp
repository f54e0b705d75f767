/*
 * Moves a finished record store from its staging folder into the record folder in steps that can
 * be resumed. prepareStaging() comes first, the caller fills the folder, and placeStagedStore()
 * publishes it; recoverStagedStore() belongs at the start of a later run. The folder names are the
 * sole record of progress, so no state is kept in memory.
 */
#include "domain/migration/services/detail/StagedJsonFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Common/utils/Log.h"

namespace migration::services::detail {

namespace {

QStringList entries(const QString& folder) {
  // Hidden files must be listed too: whatever is missed here is not moved and is then deleted with
  // the completed folder.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

void logFailure(const QString& what, const QString& path) {
  QUARN_LOG(quarn::log::LogLevel::ERROR)
      << "CouchbaseToJsonMigrator: could not " << what.toStdString() << " " << path.toStdString();
}

// Renames every file of the completed folder into the record folder, then
// removes the completed folder.
bool moveCompletedFiles(const QString& recordFolder) {
  const QString completed = completedFolder(recordFolder);
  for (const QString& name : entries(completed)) {
    const QString target = recordFolder + "/" + name;
    // Stopping here keeps the remaining files in the completed folder; files already moved are no
    // longer listed when the move is resumed.
    if (QFileInfo::exists(target) || !QFile::rename(completed + "/" + name, target)) {
      logFailure("place", target);
      return false;
    }
  }
  if (!QDir(completed).removeRecursively()) {
    logFailure("remove", completed);
    return false;
  }
  return true;
}

}  // namespace

QString stagingFolder(const QString& recordFolder) { return recordFolder + "/.json-staging"; }
QString completedFolder(const QString& recordFolder) { return recordFolder + "/.json-completed"; }

bool recoverStagedStore(const QString& recordFolder) {
  // A completed folder is finished first; if that fails, the staging folder is left alone as well.
  if (QFileInfo(completedFolder(recordFolder)).isDir() && !moveCompletedFiles(recordFolder)) {
    return false;
  }
  return discardStaging(recordFolder);
}

bool holdsStore(const QString& recordFolder, const QStringList& fileNames) {
  for (const QString& name : fileNames) {
    if (QFileInfo::exists(recordFolder + "/" + name)) return true;
  }
  return false;
}

bool prepareStaging(const QString& recordFolder) {
  if (!discardStaging(recordFolder) || !QDir().mkpath(stagingFolder(recordFolder))) {
    logFailure("prepare", stagingFolder(recordFolder));
    return false;
  }
  return true;
}

bool discardStaging(const QString& recordFolder) {
  const QString staging = stagingFolder(recordFolder);
  if (!QFileInfo::exists(staging)) return true;
  if (!QDir(staging).removeRecursively()) {
    logFailure("discard", staging);
    return false;
  }
  return true;
}

bool placeStagedStore(const QString& recordFolder) {
  const QString staging = stagingFolder(recordFolder);
  // All names are checked before the first move, so a clash leaves both folders as they were.
  for (const QString& name : entries(staging)) {
    if (QFileInfo::exists(recordFolder + "/" + name)) {
      logFailure("replace the existing", recordFolder + "/" + name);
      return false;
    }
  }
  // From here on the copy is whole: a crash resumes the moves.
  if (!QDir().rename(staging, completedFolder(recordFolder))) {
    logFailure("complete", staging);
    return false;
  }
  return moveCompletedFiles(recordFolder);
}

}  // namespace migration::services::detail
