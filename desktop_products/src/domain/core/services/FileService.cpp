/*
 * Converts locations between paths and URLs, lists and walks folders, creates missing folders and
 * hands files to the desktop. Paths are cleaned and made absolute in one helper, which the
 * normalizing functions and the folder creation share. A folder walk recurses through a private
 * helper that carries the set of folders open at that moment; the set lives only as long as one
 * scanDirectory call.
 */
#include "domain/core/services/FileService.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <sys/stat.h>

#include <cerrno>

#include "Common/utils/Log.h"
#include "Common/utils/PathUtils.h"

namespace fileService {
namespace {

const QString kSeparator = QStringLiteral("/");

QString cleanAbsolutePath(const QString& path) {
  return QFileInfo(QDir::cleanPath(path)).absoluteFilePath();
}

void scanFolder(const QString& folder, const QStringList& nameFilters,
                const std::function<void(const QFileInfo&)>& callback, ScanDirOptions options,
                QSet<QString>& walking) {
  // A link back into a folder being walked would make the walk endless.
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  // The canonical path is empty for a missing folder or a broken link, which ends the walk here
  // without a call.
  if (canonical.isEmpty() || walking.contains(canonical)) return;
  walking.insert(canonical);

  QDir dir(folder);
  dir.setNameFilters(nameFilters);
  for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
    callback(file);
  }
  if (options == ScanDirOptions::RECURSIVE) {
    // A fresh QDir without the name filters is used, as a filter such as "*.tif" would also drop
    // every subfolder whose name does not match.
    const QStringList subfolders =
        QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : subfolders) {
      scanFolder(folder + kSeparator + name, nameFilters, callback, options, walking);
    }
  }
  // Only the folders on the way down to the current one stay in the set, so a folder reached
  // through two separate links is walked twice, while a loop is still cut.
  walking.remove(canonical);
}

}  // namespace

QString normalizePath(const QString& path) {
  const QString absolute = cleanAbsolutePath(path);
  // Looks at the disk, so a folder's path gains its "/" only once the folder exists.
  return QFileInfo(absolute).isDir() ? ensureEndsWithSeparator(absolute) : absolute;
}

QString normalizeFolderPath(const QString& path) {
  return ensureEndsWithSeparator(cleanAbsolutePath(path));
}

QString ensureEndsWithSeparator(const QString& path) {
  return path.endsWith(kSeparator) ? path : path + kSeparator;
}

QString parentDirectory(const QUrl& url) {
  if (!url.isLocalFile()) return QString();
  return url.resolved(QUrl(QStringLiteral("."))).toLocalFile();
}

QUrl pathToUrl(const QString& path) {
  return isQrcPath(path) ? QUrl(path) : QUrl::fromLocalFile(path);
}

QString urlToPath(const QUrl& url) {
  const QString text = url.toString();
  if (isQrcPath(text)) return text;
  return url.isLocalFile() ? url.toLocalFile() : text;
}

bool isQrcPath(const QString& path) { return path.startsWith(QStringLiteral("qrc:")); }

bool isFilePrefixedPath(const QString& path) { return path.startsWith(QStringLiteral("file:")); }

QString getFileExtension(const QString& path) {
  if (path.isEmpty()) return QString();
  return QString::fromStdString(quarn::utils::getFileExtension(path.toStdString()));
}

bool hasFileExtension(const std::string& name, const std::string& extension) {
  // The size test comes first because the unsigned subtraction would wrap for a name shorter than
  // the extension. "map.tif" with ".tif" compares from byte 3.
  return extension.size() <= name.size() &&
         name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

bool ensureFolderExists(const QString& path) {
  if (path.isEmpty()) return false;
  QStringList missing;
  // Climbs until a folder exists, at the latest the root, and puts each parent in front: with only
  // "/a" present, "/a/b/c" gives "/a/b", then "/a/b/c", the order mkdir needs.
  for (QString folder = cleanAbsolutePath(path); !QFileInfo::exists(folder);
       folder = QFileInfo(folder).path()) {
    missing.prepend(folder);
  }
  // Owner-only: the folders hold the user's maps, records and logs. A
  // failure shows in the answer below.
  for (const QString& folder : qAsConst(missing)) {
    // EEXIST is no failure, since another thread or process may have created the folder after the
    // check above.
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST) break;
  }
  return QFileInfo(path).isDir();
}

QFileInfoList listFiles(const QString& folder, const QStringList& nameFilters) {
  QDir dir(folder);
  dir.setNameFilters(nameFilters);
  return dir.entryInfoList(QDir::Files, QDir::Unsorted);
}

void scanDirectory(const QString& folder, const QStringList& nameFilters,
                   const std::function<void(const QFileInfo&)>& callback, ScanDirOptions options) {
  QSet<QString> walking;
  scanFolder(folder, nameFilters, callback, options, walking);
}

qint64 fileSizeBytes(const QString& path) {
  const QFileInfo info(path);
  // A folder also answers 0, not the size of its directory entry.
  return info.isFile() ? info.size() : 0;
}

bool openFileOrFolder(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "Could not open file or folder " << path.toStdString() << " as it does not exist";
    return false;
  }
  const bool opened = QDesktopServices::openUrl(
      QUrl::fromLocalFile(info.isDir() ? ensureEndsWithSeparator(path) : path));
  if (!opened) {
    QUARN_LOG(quarn::log::LogLevel::WARNING)
        << "No application of the desktop opens " << path.toStdString();
  }
  return opened;
}

bool openFileOrFolder(const QUrl& url) { return openFileOrFolder(url.toLocalFile()); }

}  // namespace fileService
