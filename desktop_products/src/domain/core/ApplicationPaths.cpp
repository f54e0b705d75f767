/*
 * Builds the application's paths by joining names onto roots taken from the settings and the
 * platform, and clears away what earlier runs left behind. Folder paths come out of subFolder
 * ending with "/", so a file name can be appended directly. Identifiers pass checkedIdentifier
 * before they enter a path, and a refused one travels on as an empty string that callers must test
 * for. Folders::init empties Temp, so it has to run before jobs put work there.
 */
#include "domain/core/ApplicationPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include "Common/utils/Log.h"
#include "Common/utils/ResourcePaths.h"
#include "Velmora/sys/FileReplacement.h"
#include "Velmora/sys/Path.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/services/FileService.h"

namespace application::paths {
namespace {

using quarn::log::LogLevel;

const QString kStorage = QStringLiteral("Storage");

QString subFolder(const QString& base, const QString& name) {
  return fileService::ensureEndsWithSeparator(base) + name + '/';
}

// The identifier as a path element, or empty with the ERROR line.
bool checkedIdentifier(const QString& text) {
  if (isIdentifierText(text)) return true;
  QUARN_LOG(LogLevel::ERROR) << "Application paths: '" << text.toStdString()
                             << "' is not an identifier; no path is made for it.";
  return false;
}

QString userFolder(const QString& local, const QString& userId, const QString& name) {
  if (!checkedIdentifier(userId)) return QString();
  return subFolder(subFolder(subFolder(local, "DBS"), userId), name);
}

// Deletes one entry of Temp: a folder with its content, a link or a file as
// itself. True when it is gone.
bool removeEntry(const QString& path) {
  const QFileInfo entry(path);
  // isDir follows a link to its target, so the link test keeps a link to a folder out of
  // removeRecursively; QFile::remove then takes away the link and leaves the target's content
  // alone.
  if (entry.isDir() && !entry.isSymLink()) {
    QDir(path).removeRecursively();
  } else {
    QFile::remove(path);
  }
  // exists also follows links, so a link with a missing target that could not be deleted shows up
  // only through isSymLink. An entry that was never there counts as gone.
  return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
}

}  // namespace

bool isIdentifierText(const QString& text) {
  static const QRegularExpression kIdentifier(
      "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$");
  // The length test is needed: "$" also matches before a final line break, so 36 valid characters
  // followed by a line break would pass the pattern alone, but their size is 37.
  return text.size() == 36 && kIdentifier.match(text).hasMatch();
}

bool Folders::init() const {
  for (const QString& folder : {dataFolder(), logFolder(), tempFolder(), jsonStorageFolder()}) {
    if (!fileService::ensureFolderExists(folder)) return false;
  }
  // A kill or a crash during an import or a save leaves the half-written file.
  for (const std::string& abandoned :
       velmora::sys::file::removeAbandonedNewFiles(QFile::encodeName(dataFolder()).toStdString())) {
    QUARN_LOG(LogLevel::NOTICE) << "Application paths: removed the unfinished file " << abandoned;
  }
  const QString temp = tempFolder();
  bool removed = true;
  QStringList kept;
  const QDir dir(temp);
  // Folders first, then files, each in the order the file system gives.
  for (const QDir::Filters kind : {QDir::Dirs | QDir::NoDotAndDotDot, QDir::Files | QDir::System}) {
    // entryList returns a finished list, so deleting entries does not disturb the loop.
    // QDir::System adds links whose target is missing, which Files alone leaves out.
    for (const QString& name : dir.entryList(kind, QDir::Unsorted)) {
      if (name == kStorage) continue;
      if (!isIdentifierText(name)) {
        kept << name;
      } else if (removed) {
        // After a failure nothing more is deleted, but the loop goes on collecting names for the
        // warning. With identifier folders A, B and C, a failure at B leaves C in place.
        removed = removeEntry(temp + name);
      }
    }
  }
  if (!kept.isEmpty()) {
    QUARN_LOG(LogLevel::WARNING) << "Application paths: entries of " << temp.toStdString()
                                 << " that the application did not make are kept: "
                                 << kept.join(", ").toStdString();
  }
  return removed;
}

QString Folders::storageFolder() const { return m_settings->getStorageFolder(); }

QString Folders::dataFolder() const { return legacyDataFolder(storageFolder()); }

QString Folders::tempFolder() const { return subFolder(storageFolder(), "Temp"); }

QString Folders::jsonStorageFolder() const { return subFolder(tempFolder(), kStorage); }

// An empty identifier appended to tempFolder() would name Temp itself, and removeProjectTempFolder
// would then delete everything in it; the empty result prevents that.
QString Folders::projectTempFolder(const QString& projectId) const {
  return checkedIdentifier(projectId) ? tempFolder() + projectId + '/' : QString();
}

bool Folders::removeProjectTempFolder(const QString& projectId) const {
  const QString folder = projectTempFolder(projectId);
  if (folder.isEmpty()) return false;
  // The final "/" has to go: with it the system resolves a link to its target, and removeEntry
  // would take the link for a real folder and delete the target's content.
  return removeEntry(folder.chopped(1));
}

QString Folders::appLocalDataFolder() const {
  QString folder = m_settings->getCustomAppLocalDataFolder();
  if (folder.isEmpty()) {
    // Qt builds this location from the organization and application names, so both must be set
    // before paths are asked for.
    folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  }
  if (folder.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "Application local data location cannot be determined.";
    return QString();
  }
  return fileService::normalizeFolderPath(folder);
}

QString Folders::logFolder() const { return legacyLogFolder(appLocalDataFolder()); }

QString Folders::applicationLevelLogFilePath() const {
  return logFolder() + applicationLevelLogFileName();
}

QString Folders::projectLogFilePath(const QString& projectId) const {
  const QString name = projectLogFileName(projectId);
  return name.isEmpty() ? QString() : logFolder() + name;
}

QString Folders::dbFolder(const QString& userId) const {
  return userFolder(appLocalDataFolder(), userId, dbName());
}

QString Folders::userStaticDataFolder(const QString& userId) const {
  // The qualifier is needed: inside the class the plain name finds the one-argument member, which
  // hides the free function.
  return paths::userStaticDataFolder(userId, appLocalDataFolder());
}

QString userStaticDataFolder(const QString& userId, const QString& appLocalDataFolder) {
  return userFolder(appLocalDataFolder, userId, "Data");
}

QString systemTempFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::TempLocation) + '/';
}

QString Folders::applicationLockFilePath(const QString& editionName) const {
  const QString name = editionName + lockFileSuffix();
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? appLocalDataFolder() + name
                           : fileService::ensureEndsWithSeparator(runtime) + name;
}

QString Folders::snapshotFilePath(const QString& projectId) const {
  return paths::snapshotFilePath(projectId, storageFolder());
}

// With the base "/s" and an identifier U this gives "/s/Data/U_snapshot.png".
QString snapshotFilePath(const QString& projectId, const QString& base) {
  const QString name = snapshotFileName(projectId);
  return name.isEmpty() ? QString() : legacyDataFolder(base) + name;
}

QString legacyDataFolder(const QString& base) { return subFolder(base, "Data"); }
QString legacyLogFolder(const QString& base) { return subFolder(base, "Log"); }
QString legacyExportFolder(const QString& base) { return subFolder(base, "Export"); }
QString legacyDbFolder(const QString& base) { return subFolder(base, dbName()); }

QString Folders::cameraParametersFile() const { return m_settings->getCameraParametersFile(); }

QString fontsResourcesFolder() {
  return QString::fromStdString(
      velmora::sys::file::join(quarn::utils::resourceBasePath(), "fonts").toStdString());
}

QString logFileSuffix() { return QStringLiteral(".log"); }

QString applicationLevelLogFileName() { return "applicationLog" + logFileSuffix(); }

// LoggingService hands an empty result on to beginLogging, which reports it as a missing file name
// unless it logs to the console.
QString projectLogFileName(const QString& projectId) {
  return checkedIdentifier(projectId) ? projectId + "_logfile" + logFileSuffix() : QString();
}

QString lockFileSuffix() { return QStringLiteral(".lock"); }

QString snapshotFileNameSuffix() { return QStringLiteral("snapshot.png"); }

QString snapshotFileName(const QString& projectId) {
  return checkedIdentifier(projectId) ? projectId + '_' + snapshotFileNameSuffix() : QString();
}

QString dbName() { return QStringLiteral("DB"); }

}  // namespace application::paths
