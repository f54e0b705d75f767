/*
 * Keeps a list of paths in a hidden file of the folder, one path per line in UTF-8. Adding,
 * reading and emptying the list take the same process-wide mutex, and the list goes to disk
 * through writeFileDurably. Nothing is cached, so another store on the same folder sees the same
 * list.
 */
#include "infrastructure/json_storage/detail/SetAsideJournal.h"

#include <QDir>
#include <QFile>

#include <mutex>

#include "Common/utils/Log.h"
#include "infrastructure/json_storage/detail/DurableFile.h"

namespace json_storage::detail {
namespace {

using quarn::log::LogLevel;

// One list per folder, changed by read-modify-write: the repositories of one store move their
// files aside on their own threads.
std::mutex& journalMutex() {
  static std::mutex mutex;
  return mutex;
}

QString journalPath(const QString& folder) {
  // cleanPath drops a trailing slash, so "/data" and "/data/" share one list.
  return QDir::cleanPath(folder) + QStringLiteral("/.set-aside-files");
}

// The caller holds journalMutex. A missing file gives an empty list.
QStringList readJournal(const QString& folder) {
  QByteArray contents;
  QString error;
  if (!readWholeFile(journalPath(folder), &contents, &error)) {
    QUARN_LOG(LogLevel::ERROR) << "JsonStorage: cannot read the list of files moved aside: "
                               << error.toStdString();
    return {};
  }
  // Skipping empty parts drops the one after the final newline: "a\nb\n" gives a and b.
  return QString::fromUtf8(contents).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

bool noteSetAside(const QString& folder, const QStringList& paths) {
  const std::lock_guard<std::mutex> lock(journalMutex());
  QStringList listed = readJournal(folder);
  for (const QString& path : paths) {
    // A path already listed keeps its place; new ones go to the end, which keeps the list oldest
    // first.
    if (!listed.contains(path)) listed << path;
  }
  const WriteOutcome outcome =
      writeFileDurably(journalPath(folder), (listed.join(QLatin1Char('\n')) + '\n').toUtf8());
  if (!outcome.ok) {
    QUARN_LOG(LogLevel::ERROR) << "JsonStorage: cannot list the files moved aside in "
                               << journalPath(folder).toStdString() << ": "
                               << outcome.error.toStdString();
  }
  return outcome.ok;
}

QStringList setAsideNotTold(const QString& folder) {
  const std::lock_guard<std::mutex> lock(journalMutex());
  return readJournal(folder);
}

void forgetSetAside(const QString& folder) {
  const std::lock_guard<std::mutex> lock(journalMutex());
  QFile journal(journalPath(folder));
  // A missing list is already empty and is no error.
  if (journal.exists() && !journal.remove()) {
    QUARN_LOG(LogLevel::ERROR) << "JsonStorage: cannot empty the list of files moved aside "
                               << journalPath(folder).toStdString() << ": "
                               << journal.errorString().toStdString();
  }
}

}  // namespace json_storage::detail
