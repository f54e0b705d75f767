#include "domain/core/services/FileCopy.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "Common/utils/Log.h"
#include "Velmora/sys/FileReplacement.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/FileFailure.h"
#include "domain/core/services/FileService.h"

namespace fileService {
namespace {

using application::Result;
using application::ResultWrapper;
using quarn::log::LogLevel;

constexpr qint64 kBlockBytes = 1 << 20;
constexpr float kReportStep = 0.01f;
constexpr qint64 kReportIntervalMs = 100;

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool somethingAt(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// A copy of one file in one go, put in place of `destination` whole.
bool copyWhole(const QString& source, const QString& destination) {
  const auto outcome = velmora::sys::file::replaceWithCopy(local(source), local(destination), true);
  if (!outcome.ok) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to copy file " << source.toStdString() << " to "
                               << destination.toStdString() << ": " << outcome.error;
  }
  return outcome.ok;
}

// A hidden name beside `path` that nothing uses yet.
QString besideName(const QString& path, const char* purpose) {
  const QFileInfo info(path);
  return info.absolutePath() + "/." + info.fileName() + "." + purpose + "-" +
         QUuid::createUuid().toString(QUuid::Id128).left(12);
}

bool removeEntry(const QString& path) {
  return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink() ? deleteDirectory(path)
                                                                 : deleteFile(path);
}

// Puts the complete copy `fresh` where `destination` is. A file replaces a
// file in one rename; anything else first moves the old entry aside, and
// moves it back if the new one cannot take its place.
bool putInPlace(const QString& fresh, const QString& destination) {
  const QFileInfo old(destination);
  const bool bothFiles = QFileInfo(fresh).isFile() && old.isFile() && !old.isSymLink();
  if (!somethingAt(destination) || bothFiles) {
    return std::rename(local(fresh).c_str(), local(destination).c_str()) == 0;
  }
  const QString aside = besideName(destination, "old");
  if (std::rename(local(destination).c_str(), local(aside).c_str()) != 0) return false;
  if (std::rename(local(fresh).c_str(), local(destination).c_str()) != 0) {
    std::rename(local(aside).c_str(), local(destination).c_str());
    return false;
  }
  if (!removeEntry(aside)) {
    QUARN_LOG(LogLevel::WARNING) << "Could not remove the replaced " << aside.toStdString();
  }
  return true;
}

}  // namespace

ResultWrapper copyReplace(const QString& source, const QString& destination,
                          const CopyProgress& progress) {
  const QFileInfo target(destination);
  const bool targetIsFolder = target.isDir() && !target.isSymLink();
  auto replacementFailed = [&] {
    QUARN_LOG(LogLevel::WARNING) << "Failed to delete " << (targetIsFolder ? "directory " : "file ")
                                 << destination.toStdString() << " for copying from "
                                 << source.toStdString();
    return failure(targetIsFolder ? ReasonForFailure::FAILED_TO_DELETE_DIRECTORY
                                  : ReasonForFailure::FAILED_TO_DELETE_FILE,
                   destination);
  };
  if (!QFileInfo::exists(source)) {
    if (somethingAt(destination) && !removeEntry(destination)) return replacementFailed();
    return ResultWrapper();
  }
  if (!somethingAt(destination)) {
    return copyFileOrFolder(source, destination, ExistingFileHandling::FAIL, progress);
  }
  const QString fresh = besideName(destination, "new");
  const ResultWrapper copied =
      copyFileOrFolder(source, fresh, ExistingFileHandling::FAIL, progress);
  if (copied != Result::SUCCESS || !somethingAt(fresh)) {
    removeEntry(fresh);
    return copied;
  }
  if (!putInPlace(fresh, destination)) {
    removeEntry(fresh);
    return replacementFailed();
  }
  return ResultWrapper();
}

ResultWrapper copyFileOrFolder(const QString& source, const QString& destination,
                               ExistingFileHandling handling, const CopyProgress& progress) {
  const QFileInfo from(source);
  if (!from.exists()) return ResultWrapper();
  if (from.isDir()) {
    return copyDirRecursive(source, destination, handling)
               ? ResultWrapper()
               : failure(ReasonForFailure::FAILED_TO_COPY_DIRECTORY, source);
  }
  if (!from.isFile()) return ResultWrapper();
  if (somethingAt(destination) && handling != ExistingFileHandling::OVERWRITE) {
    return failure(ReasonForFailure::FILE_ALREADY_EXISTS, destination);
  }
  if (progress) return blockwiseCopyFile(source, destination, progress);
  return copyWhole(source, destination) ? ResultWrapper()
                                        : failure(ReasonForFailure::FAILED_TO_COPY_FILE, source);
}

bool copyDirRecursive(QString source, QString destination, ExistingFileHandling handling) {
  source = ensureEndsWithSeparator(QDir::cleanPath(source));
  destination = ensureEndsWithSeparator(QDir::cleanPath(destination));
  // A folder that cannot be made shows as a failed file copy below.
  QDir().mkpath(destination);
  const QDir from(source);
  for (const QString& name : from.entryList(QDir::Files, QDir::Unsorted)) {
    const QString target = destination + name;
    if (somethingAt(target)) {
      if (handling == ExistingFileHandling::SKIP) continue;
      if (handling == ExistingFileHandling::FAIL) return false;
    }
    if (!copyWhole(source + name, target)) return false;
  }
  for (const QString& name : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
    if (!QDir().mkpath(destination + name)) return false;
    if (!copyDirRecursive(source + name, destination + name, handling)) return false;
  }
  return true;
}

ResultWrapper blockwiseCopyFile(const QString& source, const QString& destination,
                                const CopyProgress& progress) {
  QFile input(source);
  if (!input.open(QIODevice::ReadOnly)) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to copy file: Cannot open " << source.toStdString();
    return failure(ReasonForFailure::CANNOT_OPEN_FILE, source);
  }
  // The old destination stays until the complete copy is renamed over it;
  // a failed or cancelled copy removes only its own new file.
  velmora::sys::file::FileReplacement output(local(destination));
  if (!output.ok()) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to copy file: Cannot open " << destination.toStdString()
                               << " (" << output.error() << ")";
    return failure(ReasonForFailure::CANNOT_OPEN_FILE, destination);
  }

  const qint64 size = input.size();
  std::vector<char> block(static_cast<std::size_t>(kBlockBytes));
  qint64 copied = 0;
  float reported = 0.0f;
  QElapsedTimer sinceReport;
  sinceReport.start();
  bool written = true;
  while (written) {
    const qint64 n = input.read(block.data(), kBlockBytes);
    if (n <= 0) break;
    written = output.write(block.data(), static_cast<std::size_t>(n));
    copied += n;
    const float done = static_cast<float>(copied) / static_cast<float>(size);
    const bool due = done >= 1.0f || done - reported >= kReportStep ||
                     sinceReport.elapsed() >= kReportIntervalMs;
    if (!written || !due || !progress) continue;
    reported = done;
    sinceReport.restart();
    if (!progress(done)) {
      QUARN_LOG(LogLevel::DEBUG) << "Copying " << source.toStdString() << " to "
                                 << destination.toStdString() << " canceled.";
      return ResultWrapper(Result::CANCELLED);
    }
  }
  if (written && copied == size && output.commit()) return ResultWrapper();
  QUARN_LOG(LogLevel::ERROR) << "Failed to copy file: Read size is " << copied << "/" << size
                             << ". Deleting file " << destination.toStdString() << " "
                             << output.error();
  // The source is not at fault when the destination's disk is full.
  if (output.errorNumber() == ENOSPC || output.errorNumber() == EDQUOT) {
    return failure(ReasonForFailure::NO_SPACE_LEFT, QFileInfo(destination).absolutePath());
  }
  return failure(ReasonForFailure::FAILED_TO_COPY_FILE, source);
}

namespace {

// Every entry to move up: files, links and hidden entries at any depth below
// `folder`; real subfolders are walked and listed in `folders`, deepest last.
void collectEntries(const QDir& folder, QStringList& entries, QStringList& folders) {
  const QFileInfoList infos = folder.entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
  for (const QFileInfo& info : infos) {
    if (info.isDir() && !info.isSymLink()) {
      folders.append(info.absoluteFilePath());
      collectEntries(QDir(info.absoluteFilePath()), entries, folders);
    } else {
      entries.append(info.absoluteFilePath());
    }
  }
}

}  // namespace

bool flattenDirectories(const QString& folder) {
  return flattenDirectories(normalizePath(folder), QDir(folder), true);
}

bool flattenDirectories(const QString& targetFolder, const QDir& folder, bool topLevel) {
  const QString target = ensureEndsWithSeparator(targetFolder);
  QStringList entries;
  QStringList folders;
  if (topLevel) {
    // The top folder's own hidden subfolders and folder links stay.
    for (const QFileInfo& sub : folder.entryInfoList(
             QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted)) {
      folders.append(sub.absoluteFilePath());
      collectEntries(QDir(sub.absoluteFilePath()), entries, folders);
    }
  } else {
    collectEntries(folder, entries, folders);
  }

  // Same-named entries would replace one another: refuse before anything moves.
  QHash<QString, QString> byName;
  for (const QFileInfo& kept : QDir(target).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot)) {
    byName.insert(kept.fileName(), kept.absoluteFilePath());
  }
  for (const QString& entry : entries) {
    const QString name = QFileInfo(entry).fileName();
    const auto met = byName.constFind(name);
    if (met != byName.constEnd()) {
      QUARN_LOG(LogLevel::ERROR) << "Failed to flatten directory " << folder.path().toStdString()
                                 << ": " << entry.toStdString() << " and "
                                 << met.value().toStdString() << " have the same name";
      return false;
    }
    byName.insert(name, entry);
  }

  for (const QString& entry : entries) {
    const QString destination = target + QFileInfo(entry).fileName();
    if (std::rename(local(entry).c_str(), local(destination).c_str()) != 0) {
      QUARN_LOG(LogLevel::ERROR) << "Failed to move file " << entry.toStdString() << " to "
                                 << destination.toStdString();
      return false;
    }
  }
  // Deepest first; rmdir removes only what is empty, so nothing unmoved is lost.
  for (auto it = folders.crbegin(); it != folders.crend(); ++it) {
    if (!QDir().rmdir(*it)) {
      QUARN_LOG(LogLevel::ERROR) << "Failed to delete directory " << it->toStdString();
      return false;
    }
  }
  return true;
}

}  // namespace fileService
