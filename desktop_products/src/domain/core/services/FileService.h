#pragma once

// Paths, URLs and folders as the services use them. The user interface hands
// locations over as URLs ("file:" from file dialogs, "qrc:" for compiled-in
// resources); the services work with "/"-separated paths, and a folder path
// ends with "/". Nothing here keeps state; every function may be called from
// any thread, openFileOrFolder from the main thread only (the desktop
// services run there).

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <string>

namespace fileService {

enum class ScanDirOptions { NONE = 0, RECURSIVE = 1 };

// The absolute form of the cleaned path (".", ".." and doubled separators
// collapsed, relative paths taken from the working folder), with "/" appended
// when it names an existing folder.
QString normalizePath(const QString& path);
// The same, always ending with "/", whether the folder exists or not.
QString normalizeFolderPath(const QString& path);
// `path` with "/" appended unless it already ends with one; "/" for "".
QString ensureEndsWithSeparator(const QString& path);

// The local path of the folder holding the URL's target, ending with "/";
// empty for a URL that is not a local file.
QString parentDirectory(const QUrl& url);
// A "qrc:" path as the URL of its text, any other path as a local-file URL.
QUrl pathToUrl(const QString& path);
// The full text of a "qrc:" URL, the local path of a local-file URL, else the
// full text.
QString urlToPath(const QUrl& url);

// Case-sensitive prefix tests.
bool isQrcPath(const QString& path);
bool isFilePrefixedPath(const QString& path);

// The extension of the last path element without its dot; null for "".
QString getFileExtension(const QString& path);
// Whether `name` ends with the bytes of `extension` (no dot added,
// case-sensitive). An empty extension always matches.
bool hasFileExtension(const std::string& name, const std::string& extension);

// Creates the folder with its missing parents, each readable by its owner
// only; true when it exists afterwards.
bool ensureFolderExists(const QString& path);

// The regular, not hidden files directly in `folder` whose names match one of
// the wildcard filters (all when there is none), in the file system's order.
QFileInfoList listFiles(const QString& folder, const QStringList& nameFilters);

// Calls `callback` on the calling thread for every regular file of `folder`
// whose name matches a filter, hidden ones included; with RECURSIVE then for
// the files of every subfolder, hidden ones too. A folder's files come before
// its subfolders. Folder links are followed, but a folder already being
// walked is not entered again. A missing folder gives no call.
void scanDirectory(const QString& folder, const QStringList& nameFilters,
                   const std::function<void(const QFileInfo&)>& callback, ScanDirOptions options);

// The size in bytes; 0 for a missing file.
qint64 fileSizeBytes(const QString& path);

// Asks the desktop to open an existing file or folder; a missing one is
// logged at ERROR and nothing is opened. False when nothing was opened: the
// path is missing, or the desktop has no application for it.
bool openFileOrFolder(const QString& path);
bool openFileOrFolder(const QUrl& url);

}  // namespace fileService
