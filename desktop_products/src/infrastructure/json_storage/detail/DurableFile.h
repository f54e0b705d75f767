#pragma once

// Whole-file writes that a crash or a kill cannot leave half done, and the
// clean-up of what an interrupted write leaves behind.

#include <QByteArray>
#include <QString>

namespace json_storage::detail {

struct WriteOutcome {
  bool ok = false;
  qint64 written = -1;  // bytes written into the temporary file; -1 when none could be
  QString error;        // why it failed; empty on success
};

// Writes `contents` into a temporary file in the folder of `path`, flushes it to
// the disk, renames it over `path` and flushes the folder, so that `path` holds
// either its old or its new contents, whatever happens. The old contents stay
// when anything fails. The file is the owner's alone (mode 0600): records hold
// the user's clients, companies and farms.
WriteOutcome writeFileDurably(const QString& path, const QByteArray& contents);

// Told on the writing thread as writeFileDurably begins (`writing` true) and
// ends (false) a write of `path`, for a program that must know whether it was
// stopped in the middle of one. One watcher for the process, set before any
// store writes; none by default.
using WriteWatcher = void (*)(const QString& path, bool writing);
void setWriteWatcher(WriteWatcher watcher);

// Reads the whole file. A missing file reads as empty; false (with `error`)
// when the file exists but cannot be read.
bool readWholeFile(const QString& path, QByteArray* contents, QString* error);

// Removes the temporary files that writeFileDurably leaves when the process
// dies before the rename (the target's name, a dot and six letters or digits;
// where the system offers unnamed temporary files there are none). Returns
// the paths removed.
QStringList removeStaleTemporaries(const QString& path);

// Renames `path` to path + ".unreadable-" + `stamp` (with a counter when that
// name is taken) and returns the new path; empty when the rename failed.
QString moveAside(const QString& path, const QString& stamp);

}  // namespace json_storage::detail
