#pragma once

// Deleting files and folders of projects. Each function answers true when
// nothing is left at the path. A folder is never removed as a file nor a file
// as a folder. No state; safe on any thread.

#include <QString>

namespace fileService {

// True when nothing exists at `path` or the regular file (or link to one)
// there was removed; false, logged, otherwise.
bool deleteFile(const QString& path);
// True when nothing exists at `path` or the folder there was removed with all
// its content; false, logged, otherwise.
bool deleteDirectory(const QString& path);
// Deletes the file of a bare name in `dataFolder` (ending with "/"). Any
// other text (a path, "..") is refused: false and an ERROR line, and nothing
// is touched.
bool deleteDataFile(const QString& dataFolder, const QString& fileName);
// Deletes a data file of `dataFolder` and every side file of
// relatedFileNames(); every deletion is tried, and the answer is true only
// when all worked. A name that is not bare is refused as by deleteDataFile.
bool deleteUntrackedLayerRelatedFiles(const QString& dataFolder, const QString& fileName);
// Renames a file inside `folder`; false when a file of the new name exists
// or the rename fails otherwise.
bool renameFile(const QString& folder, const QString& oldName, const QString& newName);

namespace detail {
// Removes one file; false with an ERROR line giving the system's reason.
bool removeFile(const QString& path);
}  // namespace detail

}  // namespace fileService
