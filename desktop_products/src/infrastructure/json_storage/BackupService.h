#pragma once

#include <QByteArray>
#include <QString>

#include <mutex>

#include "infrastructure/json_storage/detail/CoalescingWriter.h"

namespace json_storage {

// The hidden copy of one record file's last complete write, kept beside it as
// "." + file name + ".backup". The copy is written in the background, always
// through a temporary file and a rename, so it is never half written. The
// repository of the record file owns the service; `backup` and `sync` may be
// called from any thread.
class BackupService {
 public:
  enum class RestoreResult {
    RESTORED,        // the record file now holds the backup
    UNUSABLE,        // the backup is empty or not a JSON array: nothing written
    WRITE_FAILED,    // the record file could not be written: it is unchanged
  };

  // Creates an empty backup file when there is none; logs a WARNING when it
  // cannot, and carries on (writes of the backup then fail and are logged).
  explicit BackupService(const QString& protectedFilePath);
  // Waits for the copy task and writes what is still pending.
  ~BackupService();

  BackupService(const BackupService&) = delete;
  BackupService& operator=(const BackupService&) = delete;

  // The backup's path: the protected file's folder + "/." + its name + ".backup".
  QString generateBackupFileName() const;

  // True when the backup file is empty or missing.
  bool isEmpty() const;

  // Makes `contents` what the backup is to hold and starts the copy; returns at
  // once. Several calls during one copy end up as one further copy of the last.
  void backup(const QByteArray& contents);
  void sync();

  // Writes the backup (the newest contents handed to `backup`, or else the
  // backup file's) into `targetPath`, through a temporary file, but only when
  // it parses as a JSON array. Waits for the copy task first. `contents`
  // receives the bytes written.
  RestoreResult restore(const QString& targetPath, QByteArray* contents);

  // Moves a non-empty backup file aside as its name + ".unreadable-" + `stamp`;
  // returns the new path, empty when nothing was moved.
  QString setAside(const QString& stamp);

 private:
  bool copyPass();

  QString m_backupPath;
  mutable std::mutex m_mutex;  // guards m_latest and m_hasLatest
  QByteArray m_latest;
  bool m_hasLatest = false;
  detail::CoalescingWriter m_writer;
};

}  // namespace json_storage
