#include "domain/core/services/FileDeletion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Common/utils/Log.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileService.h"

namespace fileService {
namespace {

using quarn::log::LogLevel;

// QFileInfo::exists() follows links; a dangling link still names something.
bool somethingAt(const QFileInfo& info) { return info.exists() || info.isSymLink(); }

}  // namespace

namespace detail {

bool removeFile(const QString& path) {
  QFile file(path);
  if (file.remove()) return true;
  QUARN_LOG(LogLevel::ERROR) << "Failed to remove file " << path.toStdString() << ": "
                             << file.errorString().toStdString();
  return false;
}

}  // namespace detail

bool deleteFile(const QString& path) {
  const QFileInfo info(path);
  if (!somethingAt(info)) return true;
  if (info.isFile()) return detail::removeFile(path);
  QUARN_LOG(LogLevel::WARNING) << "Ignoring attempt to delete non-file " << path.toStdString();
  return false;
}

bool deleteDirectory(const QString& path) {
  const QFileInfo info(path);
  if (!somethingAt(info)) return true;
  if (info.isDir() && !info.isSymLink()) return QDir(path).removeRecursively();
  QUARN_LOG(LogLevel::WARNING) << "Ignoring attempt to delete non-directory " << path.toStdString();
  return false;
}

bool deleteDataFile(const QString& dataFolder, const QString& fileName) {
  const QString path = dataFilePath(dataFolder, fileName);
  return !path.isNull() && deleteFile(path);
}

bool deleteUntrackedLayerRelatedFiles(const QString& dataFolder, const QString& fileName) {
  if (dataFilePath(dataFolder, fileName).isNull()) return false;
  bool allDeleted = deleteDataFile(dataFolder, fileName);
  for (const QString& name : relatedFileNames(fileName)) {
    allDeleted = deleteDataFile(dataFolder, name) && allDeleted;
  }
  return allDeleted;
}

bool renameFile(const QString& folder, const QString& oldName, const QString& newName) {
  const QString base = ensureEndsWithSeparator(folder);
  return QFile::rename(base + oldName, base + newName);
}

}  // namespace fileService
