/*
 * Replaces a file's contents through a temporary file and a rename, and reads, cleans up and moves
 * aside such files. A write goes through a fixed order: restrict the mode, write, flush the data,
 * rename, flush the folder; a failure before the rename leaves the old file in place. The
 * functions share no state but the watcher pointer, and report failures through their results.
 */
#include "infrastructure/json_storage/detail/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace json_storage::detail {
namespace {

// Call it straight after the failed call: a later system call may overwrite errno.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Makes the rename durable: without it a crash may bring back the old name.
bool syncFolder(const QString& folder, QString* error) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0 || ::fsync(fd) != 0) {
    *error = "cannot flush folder " + folder + ": " + systemError();
    // Closed after the message is built, since close may change errno.
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
  return true;
}

std::atomic<WriteWatcher> gWatcher{nullptr};

// Tells the watcher, if there is one, when a write begins and when it ends.
class WatchedWrite {
 public:
  // The watcher is read once, so the begin and the end of a write reach the same function even if
  // setWriteWatcher runs in between.
  explicit WatchedWrite(const QString& path) : m_path(path), m_watcher(gWatcher.load()) {
    if (m_watcher != nullptr) m_watcher(m_path, true);
  }
  ~WatchedWrite() {
    if (m_watcher != nullptr) m_watcher(m_path, false);
  }
  WatchedWrite(const WatchedWrite&) = delete;
  WatchedWrite& operator=(const WatchedWrite&) = delete;

 private:
  const QString& m_path;
  const WriteWatcher m_watcher;
};

}  // namespace

void setWriteWatcher(WriteWatcher watcher) { gWatcher = watcher; }

WriteOutcome writeFileDurably(const QString& path, const QByteArray& contents) {
  // Declared first and so destroyed last: the end is told on every return path, after QSaveFile
  // has cleaned up. It keeps a reference to `path`, which outlives it here.
  const WatchedWrite watched(path);
  WriteOutcome outcome;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    outcome.error = file.errorString();
    return outcome;
  }
  // QSaveFile gives a new file the permissions the umask leaves, and a rewritten one those of
  // the old file.
  if (::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
    outcome.error = "cannot make " + path + " the owner's alone: " + systemError();
    file.cancelWriting();
    return outcome;
  }
  outcome.written = file.write(contents);
  // A short write counts as a failure too; cancelling keeps a truncated file from replacing the
  // good one.
  if (outcome.written != contents.size()) {
    outcome.error = file.errorString();
    file.cancelWriting();
    return outcome;
  }
  // QSaveFile renames without asking the disk to keep the data first.
  if (!file.flush() || ::fsync(file.handle()) != 0) {
    outcome.error = "cannot flush " + path + ": " + systemError();
    file.cancelWriting();
    return outcome;
  }
  if (!file.commit()) {
    outcome.error = file.errorString();
    return outcome;
  }
  outcome.ok = syncFolder(QFileInfo(path).absolutePath(), &outcome.error);
  return outcome;
}

bool readWholeFile(const QString& path, QByteArray* contents, QString* error) {
  contents->clear();
  QFile file(path);
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) {
    *error = file.errorString();
    return false;
  }
  *contents = file.readAll();
  // readAll has no error result of its own, so a read that broke off shows up here alone.
  if (file.error() != QFileDevice::NoError) {
    *error = file.errorString();
    return false;
  }
  return true;
}

QStringList removeStaleTemporaries(const QString& path) {
  const QFileInfo target(path);
  const QRegularExpression temporary("^" + QRegularExpression::escape(target.fileName()) +
                                     "\\.[A-Za-z0-9]{6}$");
  QDir folder = target.absoluteDir();
  QStringList removed;
  // The wildcard accepts any six characters, so the expression above narrows the matches to
  // letters and digits: "farms.json.aB3xY9" goes, "farms.json.a-3xY9" stays. Hidden is needed for
  // targets whose names begin with a dot.
  const QStringList candidates = folder.entryList({target.fileName() + ".??????"},
                                                  QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : candidates) {
    if (temporary.match(name).hasMatch() && folder.remove(name)) {
      removed << folder.absoluteFilePath(name);
    }
  }
  return removed;
}

QString moveAside(const QString& path, const QString& stamp) {
  const QString base = path + ".unreadable-" + stamp;
  QString target = base;
  // With stamp S, farms.json becomes farms.json.unreadable-S, then farms.json.unreadable-S-1 and
  // so on, so earlier files set aside are kept.
  for (int n = 1; QFileInfo::exists(target); ++n) target = base + "-" + QString::number(n);
  if (!QFile::rename(path, target)) return QString();
  QString ignored;
  // The rename has already happened, so a failed flush does not change the answer.
  syncFolder(QFileInfo(path).absolutePath(), &ignored);
  return target;
}

}  // namespace json_storage::detail
