#pragma once

// Copying and flattening the files and folders of projects. Every file copy
// is written under a new name beside its target and renamed into place, so a
// copy that fails or is cancelled leaves an existing target as it was and no
// partial file; copyReplace does the same for whole folders. The functions
// block the calling thread and keep no state; long copies are run by their
// callers on worker threads, where the progress callback is called.

#include <QDir>
#include <QString>

#include <functional>

#include "application/desktop_common/Result.h"

namespace fileService {

// What a copy does with a file that already exists at a target path.
enum class ExistingFileHandling {
  OVERWRITE = 0,  // replace it
  SKIP = 1,       // a single file fails; inside a folder the old file is kept
  FAIL = 2,       // the copy fails
};

// Called with the fraction done (0 to 1); false asks the copy to stop.
using CopyProgress = std::function<bool(float)>;

// Puts a copy of `source` (file or folder) in place of whatever is at
// `destination`. The copy is made beside the destination first, so until it
// is complete the old destination stays whole. A missing source removes what
// is at the destination and succeeds.
application::ResultWrapper copyReplace(const QString& source, const QString& destination,
                                       const CopyProgress& progress);
// Copies a file or a folder tree. A missing source, or one that is neither a
// file nor a folder, succeeds without copying. The callback, when set, is
// used for a single file only.
application::ResultWrapper copyFileOrFolder(const QString& source, const QString& destination,
                                            ExistingFileHandling handling,
                                            const CopyProgress& progress);
// Copies the regular, not hidden files and subfolders of `source` into
// `destination`, made with its parents where missing. A failure stops the
// copy and keeps what was already copied.
bool copyDirRecursive(QString source, QString destination, ExistingFileHandling handling);
// Copies one file in blocks of 1 MiB, calling `progress` with a rising
// fraction at most every 1 % or 100 ms and once with 1 at the end (an empty
// file gives no call); cancelling between blocks gives CANCELLED. A volume
// that runs out of space fails with NO_SPACE_LEFT about the destination's
// folder (`QFileInfo::absolutePath`), whatever the source.
application::ResultWrapper blockwiseCopyFile(const QString& source, const QString& destination,
                                             const CopyProgress& progress);

// Moves every entry below the subfolders of `folder` (hidden files included)
// up into `folder` and removes the emptied subfolders. Two entries of one
// name, or one of the name of an entry of `folder`, make it fail before
// anything moves, with an ERROR line naming both paths. Hidden subfolders and
// folder links of `folder` itself stay as they are.
bool flattenDirectories(const QString& folder);
// The recursive step: moves the entries below `folder` into `targetFolder`
// (the entries directly in `folder` too unless `topLevel`).
bool flattenDirectories(const QString& targetFolder, const QDir& folder, bool topLevel);

}  // namespace fileService
