/*
 * Keeps a SHA-256 digest per bare file name and tells whether a file still has the content it was
 * recorded with. load() must come before the first record(), which rewrites the whole ledger from
 * the map and would otherwise drop the earlier lines. The mutex guards the map.
 */
#include "domain/migration/services/detail/MigratedFileLedger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace migration::services::detail {

MigratedFileLedger::MigratedFileLedger(QString path) : m_path(std::move(path)) {}

void MigratedFileLedger::load() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_digests.clear();
  QFile file(m_path);
  if (!file.open(QIODevice::ReadOnly)) return;
  for (const QByteArray& line : file.readAll().split('\n')) {
    // A hex digest holds no bar, so the last one separates: "a|b.zip|9f" gives the name "a|b.zip"
    // and the digest "9f".
    const int bar = line.lastIndexOf('|');
    if (bar > 0) m_digests.insert(QString::fromUtf8(line.left(bar)), line.mid(bar + 1));
  }
}

bool MigratedFileLedger::isUnchangedSinceWritten(const QString& file) const {
  const QByteArray now = digest(file);
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto recorded = m_digests.constFind(QFileInfo(file).fileName());
  // An unreadable file has an empty digest and never counts as unchanged, even against an empty
  // recorded one.
  return recorded != m_digests.constEnd() && !now.isEmpty() && *recorded == now;
}

bool MigratedFileLedger::record(const QString& file) {
  const QByteArray now = digest(file);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_digests.insert(QFileInfo(file).fileName(), now);
  QByteArray text;
  for (auto it = m_digests.constBegin(); it != m_digests.constEnd(); ++it) {
    text += it.key().toUtf8() + '|' + it.value() + '\n';
  }
  QDir().mkpath(QFileInfo(m_path).path());
  QSaveFile out(m_path);
  return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit();
}

QByteArray MigratedFileLedger::digest(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&in);
  return hash.result().toHex();
}

}  // namespace migration::services::detail
