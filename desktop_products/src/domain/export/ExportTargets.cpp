#include "domain/export/ExportTargets.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "domain/core/ApplicationPaths.h"

namespace exportTargets {

QString resolvedPath(const QString& path) {
  QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  QStringList rest;
  while (!info.exists() && !info.isRoot() && !info.fileName().isEmpty()) {
    rest.prepend(info.fileName());
    info = QFileInfo(info.absolutePath());
  }
  QString resolved = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
  for (const QString& part : rest) resolved += QLatin1Char('/') + part;
  return QDir::cleanPath(resolved);
}

bool isInside(const QString& path, const QString& folder) {
  if (path.isEmpty() || folder.isEmpty()) return false;
  const QString resolved = resolvedPath(path);
  const QString base = resolvedPath(folder);
  return resolved == base || resolved.startsWith(base == "/" ? base : base + QLatin1Char('/'));
}

bool isInsideDataFolder(const QString& path) {
  return isInside(path, application::paths::dataFolder());
}

bool isInsideStorageFolder(const QString& path) {
  return isInside(path, application::paths::storageFolder());
}

}  // namespace exportTargets
