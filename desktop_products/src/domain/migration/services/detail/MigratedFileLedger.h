#pragma once

// Which files the multipolygon step wrote, and with what content: one line
// "<file name>|<sha256 in hex>" per file in a text file, replaced through a
// temporary file and a rename. A file whose content still has its recorded
// digest needs no second rewrite.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>

namespace migration::services::detail {

class MigratedFileLedger {
 public:
  explicit MigratedFileLedger(QString path);

  QString path() const { return m_path; }
  // Reads the ledger; a missing file is an empty ledger.
  void load();
  bool isUnchangedSinceWritten(const QString& file) const;
  // Records the file's present content; false when the ledger could not be
  // written (the file is then simply migrated again next time).
  bool record(const QString& file);

  static QByteArray digest(const QString& file);

 private:
  QString m_path;
  mutable std::mutex m_mutex;
  QHash<QString, QByteArray> m_digests;  // by file name
};

}  // namespace migration::services::detail
