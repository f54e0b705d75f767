#pragma once

// Every folder and file name the application keeps on disk outside its record
// files. Three roots:
//   S  the storage folder the user chose (settings): "Data" for the
//      projects' files, "Temp" for work folders of running jobs;
//   A  the application-local data folder (settings override, else the
//      platform's): "Log", and "DBS/<user>/" with each user's records;
//   R  the platform's owner-only runtime folder (else A) for the lock file.
// "/" is the only separator and every folder path ends with it. The folders
// of S and A come from a Folders made over the settings the assembly hands
// out (a test makes its own); the free functions need no settings. Nothing is
// cached: each call reads the settings again, so a new storage folder counts
// from the next call. Safe on any thread; init and the lock belong to the
// main thread.
//
// Project and user identifiers become path elements, so they must be
// identifier texts (36 characters, 8-4-4-4-12 hexadecimal digits): any other
// text ("", "..", a path) gives the empty path, or false, with an ERROR line,
// and nothing is touched.

#include <QString>

class ApplicationSettings;

namespace application::paths {

// The folders of one settings object. A small value: copies share the
// settings, which must outlive every copy.
class Folders {
 public:
  explicit Folders(ApplicationSettings& settings) : m_settings(&settings) {}

  // Makes Data, Log, Temp and Temp/Storage exist, removes from Data the
  // half-written files of processes that no longer run (one NOTICE line
  // each) and clears Temp of the work folders of earlier runs: only entries
  // named by an identifier text are deleted (a storage folder the user picked
  // may have a "Temp" of its own); the others are kept and named once in a
  // WARNING line. False when a folder cannot be made or an entry cannot be
  // deleted; then the entries after it are left alone. Logs nothing else.
  bool init() const;

  QString storageFolder() const;
  QString dataFolder() const;
  QString tempFolder() const;
  QString jsonStorageFolder() const;
  QString projectTempFolder(const QString& projectId) const;
  // Deletes the project's work folder with its content (a link only as a
  // link); true when it is gone or never was, false when something stayed or
  // the identifier is refused.
  bool removeProjectTempFolder(const QString& projectId) const;

  // Empty, with an ERROR line, when neither the override nor the platform
  // gives a location.
  QString appLocalDataFolder() const;
  QString logFolder() const;
  QString applicationLevelLogFilePath() const;
  QString projectLogFilePath(const QString& projectId) const;
  QString dbFolder(const QString& userId) const;
  QString userStaticDataFolder(const QString& userId) const;

  // The single-instance lock: `editionName` and ".lock" in the platform's
  // runtime folder, which only this user can write to, so that no other
  // user can take the name first; in A where the platform has no runtime
  // folder.
  QString applicationLockFilePath(const QString& editionName) const;
  QString snapshotFilePath(const QString& projectId) const;
  QString cameraParametersFile() const;

 private:
  ApplicationSettings* m_settings;
};

// The platform's temporary location followed by "/".
QString systemTempFolder();

QString snapshotFilePath(const QString& projectId, const QString& base);
// The static-data folder of one user below `appLocalDataFolder`; empty, with
// an ERROR line, for a user id that is not an identifier.
QString userStaticDataFolder(const QString& userId, const QString& appLocalDataFolder);

// Folders of the older layout below `base`, for the migration.
QString legacyDataFolder(const QString& base);
QString legacyLogFolder(const QString& base);
QString legacyExportFolder(const QString& base);
QString legacyDbFolder(const QString& base);

// "fonts" in the resource folder beside the executable, without a trailing
// "/". Throws boost::system::system_error when the executable's location
// cannot be determined.
QString fontsResourcesFolder();

QString logFileSuffix();
QString applicationLevelLogFileName();
QString projectLogFileName(const QString& projectId);
QString lockFileSuffix();
QString snapshotFileNameSuffix();
QString snapshotFileName(const QString& projectId);
QString dbName();

// Whether `text` is an identifier text: 36 characters, hexadecimal digits
// in groups of 8-4-4-4-12 joined by "-".
bool isIdentifierText(const QString& text);

}  // namespace application::paths
