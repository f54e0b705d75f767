/*
 * Compares paths by their real location and moves staged output to its target. The inside check
 * resolves both of its paths first, while the move takes its paths as given. The move tries a
 * single rename where that can work and otherwise goes through the staged folder file by file.
 */
#include "domain/export/ExportTargets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>

#include "Common/utils/Log.h"

namespace exportTargets {
namespace {

std::filesystem::path localPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

QString resolvedPath(const QString& path) {
  QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  QStringList rest;
  // Walks up to the nearest existing folder, since canonicalFilePath gives an empty string for a
  // missing path. With only /data present, /data/new/a.tif leaves "new" and "a.tif" in rest, in
  // that order.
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
  // The added slash keeps /data/maps2 from counting as inside /data/maps; the root already ends in
  // one.
  return resolved == base || resolved.startsWith(base == "/" ? base : base + QLatin1Char('/'));
}

bool moveIntoPlace(const QString& staging, const QString& target) {
  std::error_code error;
  if (!QFileInfo::exists(target) || QFileInfo(staging).isFile()) {
    // A file replaces a file in one step.
    std::filesystem::rename(localPath(staging), localPath(target), error);
    if (!error) return true;
    // Only a staged folder goes on from a failed rename, to the file-by-file move.
    if (QFileInfo(staging).isFile()) {
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "Export: could not move " << staging.toStdString() << " to " << target.toStdString()
          << ": " << error.message();
      return false;
    }
  }
  QDirIterator files(staging, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString source = files.next();
    // The part after the staging path keeps its leading slash: /tmp/s/a/b.tif staged in /tmp/s
    // lands at target + /a/b.tif.
    const QString placed = target + source.mid(staging.size());
    if (!QDir().mkpath(QFileInfo(placed).absolutePath())) return false;
    // A rename cannot put a file over a folder.
    if (QFileInfo(placed).isDir() && !QDir(placed).removeRecursively()) return false;
    std::filesystem::rename(localPath(source), localPath(placed), error);
    // Stops at the first failure; files moved before it stay in the target.
    if (error) {
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "Export: could not move " << source.toStdString() << " to " << placed.toStdString()
          << ": " << error.message();
      return false;
    }
  }
  return true;
}

}  // namespace exportTargets
