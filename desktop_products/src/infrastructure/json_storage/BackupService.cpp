/*
 * Keeps a second copy of a record file and puts it back on request. `backup` leaves the newest
 * contents under the mutex and schedules `copyPass`, which writes them in the background.
 * `restore` and `setAside` first wait for that writer, so neither works on a backup file that is
 * about to be replaced.
 */
#include "infrastructure/json_storage/BackupService.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include "Common/utils/Log.h"
#include "infrastructure/json_storage/detail/DurableFile.h"

namespace json_storage {
namespace {

// For example "/data/layers.json" gives "/data/.layers.json.backup".
QString backupPathOf(const QString& protectedFilePath) {
  const QFileInfo file(protectedFilePath);
  return file.path() + "/." + file.fileName() + ".backup";
}

// Empty bytes do not parse, and "{}" parses but is no array, so both are refused.
bool isRecordArray(const QByteArray& bytes) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  return error.error == QJsonParseError::NoError && document.isArray();
}

}  // namespace

BackupService::BackupService(const QString& protectedFilePath)
    : m_backupPath(backupPathOf(protectedFilePath)), m_writer([this] { return copyPass(); }) {
  // Nothing has been scheduled yet, so no temporary found here can belong to a copy of this
  // object.
  for (const QString& removed : detail::removeStaleTemporaries(m_backupPath)) {
    QUARN_LOG(quarn::log::LogLevel::NOTICE)
        << "BackupService: removed the unfinished temporary file " << removed.toStdString();
  }
  QFile file(m_backupPath);
  // ReadWrite creates a missing file but does not truncate an existing one, so an earlier backup
  // survives.
  if (!file.open(QIODevice::ReadWrite)) {
    QUARN_LOG(quarn::log::LogLevel::WARNING)
        << "BackupService: could not open backup file: " << m_backupPath.toStdString();
  }
}

BackupService::~BackupService() { m_writer.finish(); }

QString BackupService::generateBackupFileName() const { return m_backupPath; }

bool BackupService::isEmpty() const { return QFileInfo(m_backupPath).size() == 0; }

void BackupService::backup(const QByteArray& contents) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_latest = contents;
    m_hasLatest = true;
  }
  sync();
}

void BackupService::sync() { m_writer.schedule(); }

bool BackupService::copyPass() {
  QByteArray contents;
  {
    // Only the copy is taken under the lock; the disk write happens outside it, so `backup` never
    // waits for the disk.
    std::lock_guard<std::mutex> lock(m_mutex);
    contents = m_latest;
  }
  const detail::WriteOutcome outcome = detail::writeFileDurably(m_backupPath, contents);
  if (!outcome.ok) {
    QUARN_LOG(quarn::log::LogLevel::ERROR) << "BackupService: could not write backup file: "
                                           << m_backupPath.toStdString() << ": "
                                           << outcome.error.toStdString();
  }
  return outcome.ok;
}

BackupService::RestoreResult BackupService::restore(const QString& targetPath,
                                                    QByteArray* contents) {
  m_writer.waitForIdle();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Contents in memory win over the file, which may be older if the last copy failed. `contents`
    // must come in empty, since the file is read only when it is still empty here.
    if (m_hasLatest) *contents = m_latest;
  }
  QString error;
  if (contents->isEmpty() && !detail::readWholeFile(m_backupPath, contents, &error)) {
    QUARN_LOG(quarn::log::LogLevel::ERROR) << "BackupService: could not read backup file: "
                                           << m_backupPath.toStdString() << ": "
                                           << error.toStdString();
    return RestoreResult::UNUSABLE;
  }
  // Checked before the write, so an unusable backup leaves the target as it was.
  if (!isRecordArray(*contents)) return RestoreResult::UNUSABLE;
  const detail::WriteOutcome outcome = detail::writeFileDurably(targetPath, *contents);
  if (!outcome.ok) {
    QUARN_LOG(quarn::log::LogLevel::ERROR) << "BackupService: could not restore "
                                           << targetPath.toStdString() << ": "
                                           << outcome.error.toStdString();
    return RestoreResult::WRITE_FAILED;
  }
  return RestoreResult::RESTORED;
}

QString BackupService::setAside(const QString& stamp) {
  // A copy still running could otherwise create the file again after the move.
  m_writer.waitForIdle();
  return isEmpty() ? QString() : detail::moveAside(m_backupPath, stamp);
}

}  // namespace json_storage
