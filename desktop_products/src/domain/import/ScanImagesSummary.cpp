/*
 * Gathers accepted image files from dropped URLs, merges them into a TIF and a JPG group, and
 * answers questions about counts, sizes, folders and suffixes from those groups. collectFiles
 * builds a plain list without a summary, addScannedFiles merges such a list, and addFilesOrFolder
 * runs the two in a row. m_scannedImageType selects the groups that count: merging widens it,
 * restrictToScannedImageType sets it outright, and coveredGroups translates it for the readers
 * that loop over groups. Sizes are stored per path at merge time, so that a later removal can
 * subtract what was added.
 */
#include "domain/import/ScanImagesSummary.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <unordered_set>

#include "Common/utils/Log.h"
#include "Meridane/pipeline/scan/DatasetReport.h"
#include "application/desktop_common/helpers/DateTimeHelpers.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/helpers/TrHelpers.h"
#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/services/FileService.h"

using quarn::log::LogLevel;
using scanImages::ScannedImageType;
using Extension = FileExtensionHelper::Extension;

namespace {

constexpr const char* kPrefix = "Scan File: ";

void logDiscarded(const QFileInfo& file) {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Discarding file '" << file.filePath().toStdString()
                             << "'";
}

// Canonical folders by folder as walked: a plain file's canonical path is
// its folder's and its name, which saves resolving every path component of
// every file of a large folder.
using CanonicalFolders = QHash<QString, QString>;

// Returns an empty string when the folder or the file can't be resolved. With /data/in a link to
// /mnt/a, the file /data/in/x.jpg gives /mnt/a/x.jpg, and a second file in /data/in takes the
// folder from the cache.
QString canonicalPathOf(const QFileInfo& file, CanonicalFolders& folders) {
  // A link's folder and name say nothing of its target, so it is resolved in full; this gives the
  // link and its target the same key.
  if (file.isSymLink()) return file.canonicalFilePath();
  const QString folder = file.path();
  auto known = folders.find(folder);
  if (known == folders.end()) known = folders.insert(folder, QFileInfo(folder).canonicalFilePath());
  // A folder that failed to resolve stays cached as an empty string, so its other files are turned
  // down without a new lookup.
  if (known->isEmpty() || !file.exists()) return {};
  return *known + QLatin1Char('/') + file.fileName();
}

// Appends the file when it is a regular file of an accepted group not
// collected yet.
void collectFile(const QFileInfo& file, Extension accepted, QSet<QString>& seen,
                 CanonicalFolders& folders, ScanImagesSummary::ScannedFiles& files) {
  const QString canonical = canonicalPathOf(file, folders);
  // isFile follows links, which lets a link to an image pass and stops a folder or a device.
  if (canonical.isEmpty() || !file.isFile() ||
      !FileExtensionHelper::isSupportedFile(accepted, file) || seen.contains(canonical)) {
    logDiscarded(file);
    return;
  }
  seen.insert(canonical);
  ScanImagesSummary::ScannedFile scanned;
  scanned.canonicalPath = canonical;
  scanned.givenPath = file.filePath();
  // Taken from the resolved path, so a linked image counts towards the folder its target lies in.
  scanned.folder = QFileInfo(canonical).path();
  scanned.suffix = file.suffix();
  scanned.sizeBytes = file.size();
  scanned.tif = FileExtensionHelper::isSupportedFile(Extension::TIF, file);
  files.push_back(std::move(scanned));
}

// A single folder is given bare; two become "1. /a" and "2. /b" on separate lines.
QString numberedLines(const QStringList& folders) {
  if (folders.size() == 1) return folders.front();
  QStringList lines;
  for (int i = 0; i < folders.size(); ++i) {
    // The folder goes in last, so a "%1" within a folder name is not taken for a placeholder.
    lines << QStringLiteral("%1. %2").arg(i + 1).arg(folders[i]);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

ScanImagesSummary::ScanImagesSummary(const edition::Capabilities& capabilities, QObject* parent)
    : QObject(parent), m_capabilities(capabilities) {}

ScanImagesSummary::ScannedFiles ScanImagesSummary::collectFiles(
    const QList<QUrl>& urls, const QStringList& nameFilters,
    const edition::Capabilities& capabilities) {
  const Extension accepted = capabilities.scanAcceptsTiff ? Extension::TIF_AND_JPG : Extension::JPG;
  ScannedFiles files;
  // Shared by all URLs of this call, so an image dropped both by itself and with its folder is
  // taken once. Repeats of earlier imports are left to addScannedFiles.
  QSet<QString> seen;
  CanonicalFolders folders;
  for (const QUrl& url : urls) {
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    if (!info.exists()) {
      QUARN_LOG(LogLevel::WARNING)
          << kPrefix << "Ignoring non-existing file path '" << path.toStdString() << "'";
      continue;
    }
    // The name filters apply to the walk only; a file dropped directly is judged by collectFile
    // alone.
    if (info.isDir()) {
      fileService::scanDirectory(
          path, nameFilters,
          [&](const QFileInfo& file) { collectFile(file, accepted, seen, folders, files); },
          fileService::ScanDirOptions::RECURSIVE);
    } else if (info.isFile()) {
      collectFile(info, accepted, seen, folders, files);
    }
  }
  return files;
}

// The signal comes after the loop, so QML re-reads the properties once for a whole list, and also
// when the list was empty or held nothing new.
void ScanImagesSummary::addScannedFiles(const ScannedFiles& files) {
  for (const ScannedFile& file : files) {
    // A walk knows only its own files, so its list may repeat what an earlier merge recorded.
    // Counting such a file again would raise sizeBytes while the map still held one entry.
    if (m_tif.sizeByPath.contains(file.canonicalPath) ||
        m_jpg.sizeByPath.contains(file.canonicalPath)) {
      logDiscarded(QFileInfo(file.givenPath));
      continue;
    }
    Group& group = file.tif ? m_tif : m_jpg;
    group.sizeBytes += file.sizeBytes;
    QUARN_LOG(LogLevel::DEBUG) << kPrefix
                               << (file.tif ? "Adding TIF image '" : "Adding JPG image '")
                               << file.givenPath.toStdString() << "'";
    group.sizeByPath.insert(file.canonicalPath, file.sizeBytes);
    // A list rather than a set keeps the order in which folders were first met, which is the order
    // the sidebar numbers them in.
    if (!group.folders.contains(file.folder)) group.folders << file.folder;
    group.suffixes.insert(file.suffix);
    // This also widens a type that restrictToScannedImageType had narrowed, as soon as a file of
    // the other group is recorded.
    updateScannedImageType(file.tif);
  }
  emit summaryChanged();
}

void ScanImagesSummary::addFilesOrFolder(const QList<QUrl>& urls, const QStringList& nameFilters) {
  addScannedFiles(collectFiles(urls, nameFilters, m_capabilities));
}

// Unknown paths are passed over, and the signal is emitted for any non-empty list, even if nothing
// matched.
void ScanImagesSummary::removeFiles(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  for (const std::string& path : paths) {
    const QFileInfo info(QString::fromStdString(path));
    QString key = info.canonicalFilePath();
    // A canonical path exists only for a file on disk. For a deleted one the absolute path finds
    // the entry if the caller passes the path as it was recorded.
    if (key.isEmpty()) key = info.absoluteFilePath();  // removed from disk since
    for (Group* group : {&m_tif, &m_jpg}) {
      const auto entry = group->sizeByPath.find(key);
      if (entry == group->sizeByPath.end()) continue;
      // The size comes from the map and not from the disk, where the file may have changed or gone
      // since.
      group->sizeBytes = std::max<qint64>(0, group->sizeBytes - entry.value());
      group->sizeByPath.erase(entry);
    }
  }
  emit summaryChanged();
}

// NONE is accepted too: coveredGroups is then empty, and the counts and sizes read 0 although the
// files stay recorded.
void ScanImagesSummary::restrictToScannedImageType(ScannedImageType type) {
  m_scannedImageType = type;
  emit summaryChanged();
}

// The pointers refer to members of this summary, so they are for immediate use and must not
// outlive it.
QList<const ScanImagesSummary::Group*> ScanImagesSummary::coveredGroups() const {
  switch (m_scannedImageType) {
    case ScannedImageType::TIF:
      return {&m_tif};
    case ScannedImageType::JPG:
      return {&m_jpg};
    case ScannedImageType::MIXED:
      return {&m_tif, &m_jpg};
    case ScannedImageType::NONE:
      break;
  }
  return {};
}

// For MIXED the TIF paths come first and the JPG paths after them, each group sorted by its map
// keys.
QList<QUrl> ScanImagesSummary::addedImages() const {
  QList<QUrl> urls;
  for (const Group* group : coveredGroups()) {
    for (auto it = group->sizeByPath.cbegin(); it != group->sizeByPath.cend(); ++it) {
      urls << QUrl::fromLocalFile(it.key());
    }
  }
  return urls;
}

qint64 ScanImagesSummary::numberOfImages() const {
  qint64 count = 0;
  for (const Group* group : coveredGroups()) count += group->sizeByPath.size();
  return count;
}

qint64 ScanImagesSummary::fileSizeBytes() const {
  qint64 bytes = 0;
  for (const Group* group : coveredGroups()) bytes += group->sizeBytes;
  return bytes;
}

QSet<QString> ScanImagesSummary::scannedImageFileExtensions() const {
  QSet<QString> suffixes;
  for (const Group* group : coveredGroups()) suffixes.unite(group->suffixes);
  return suffixes;
}

bool ScanImagesSummary::importedImagesFromMultipleFolder() const {
  int folders = 0;
  for (const Group* group : coveredGroups()) folders += group->folders.size();
  return folders >= 2;
}

// A folder holding images of both groups is recorded in each of them, so repeats are dropped while
// the lists are joined.
QString ScanImagesSummary::imagesImportFolders() const {
  QStringList folders;
  for (const Group* group : coveredGroups()) {
    for (const QString& folder : group->folders) {
      if (!folders.contains(folder)) folders << folder;
    }
  }
  return folders.isEmpty() ? QString() : numberedLines(folders);
}

QString ScanImagesSummary::imagesFileStatsString() const {
  return imageFileStatsForScannedImageType(m_scannedImageType, scanImages::ShowFileType::SHOW);
}

// Works from the type passed in and not from the covered one, so the caller can compare the groups
// before choosing. Three TIF files with SHOW give a file type line, "Number of images: 3" and a
// storage line; NONE gives an empty string.
QString ScanImagesSummary::imageFileStatsForScannedImageType(
    ScannedImageType type, scanImages::ShowFileType showFileType) const {
  const QString tif = FileExtensionHelper::defaultSuffix(Extension::TIF).toUpper();
  const QString jpg = FileExtensionHelper::defaultSuffix(Extension::JPG).toUpper();
  QString fileType;
  qint64 count = 0;
  qint64 bytes = 0;
  switch (type) {
    case ScannedImageType::NONE:
      return {};
    case ScannedImageType::TIF:
      fileType = tif;
      count = m_tif.sizeByPath.size();
      bytes = m_tif.sizeBytes;
      break;
    case ScannedImageType::JPG:
      fileType = jpg;
      count = m_jpg.sizeByPath.size();
      bytes = m_jpg.sizeBytes;
      break;
    case ScannedImageType::MIXED:
      fileType = tif + commaWithSpaceTr() + jpg;
      count = m_tif.sizeByPath.size() + m_jpg.sizeByPath.size();
      bytes = m_tif.sizeBytes + m_jpg.sizeBytes;
      break;
  }
  QStringList lines;
  if (showFileType == scanImages::ShowFileType::SHOW) {
    lines << tr("File type") + QStringLiteral(": %1").arg(fileType);
  }
  lines << tr("Number of images") + QStringLiteral(": %1").arg(count);
  lines << tr("Storage size") + QStringLiteral(": %1").arg(helpers::formatDataSize(bytes, 2));
  return lines.join(QLatin1Char('\n'));
}

// Compares the full groups whatever type is covered; with nothing recorded the answer is true, as
// 0 >= 0.
bool ScanImagesSummary::hasMoreTifThanJpgImages() const {
  return m_tif.sizeByPath.size() >= m_jpg.sizeByPath.size();
}

QString ScanImagesSummary::imageAcquisitionString() const {
  return helpers::datetime::formatAcquisition(m_acquisitionMidpoint, m_acquisitionDuration);
}

// The midpoint and the duration belong together: the acquisition text and the start date are both
// computed from the pair at each call.
void ScanImagesSummary::setAcquisitionInformation(qint64 midpointSecondsSinceEpoch,
                                                  float durationSeconds) {
  m_acquisitionMidpoint = midpointSecondsSinceEpoch;
  m_acquisitionDuration = durationSeconds;
  emit summaryChanged();
}

QDateTime ScanImagesSummary::acquisitionStartDate() const {
  return helpers::datetime::startFromMidpoint(m_acquisitionMidpoint, m_acquisitionDuration);
}

// Paths are compared as exact strings, so a file counts as processed only if the report spells its
// path as addedImages hands it out. The set keeps each lookup cheap for large imports.
QSet<QString> ScanImagesSummary::extractUnprocessedFiles(
    const quarn::pipeline::DatasetReport& report) const {
  if (m_scannedImageType == ScannedImageType::NONE) return {};
  std::unordered_set<std::string> processed;
  for (const auto& capture : report.captures) {
    processed.insert(capture.filePaths.begin(), capture.filePaths.end());
  }
  QSet<QString> unprocessed;
  for (const QUrl& url : addedImages()) {
    const QString path = url.toLocalFile();
    if (!processed.count(path.toStdString())) unprocessed.insert(path);
  }
  return unprocessed;
}

// A file of neither group leaves the type as it is. No signal is emitted here or in the overload
// below; addScannedFiles emits one after its loop.
void ScanImagesSummary::updateScannedImageType(const QFileInfo& file) {
  if (FileExtensionHelper::isSupportedFile(Extension::TIF, file)) {
    updateScannedImageType(true);
  } else if (FileExtensionHelper::isSupportedFile(Extension::JPG, file)) {
    updateScannedImageType(false);
  }
}

// The type only ever widens here: the files JPG, JPG, TIF take it from NONE to JPG, JPG and MIXED,
// and MIXED is final until restrictToScannedImageType sets another.
void ScanImagesSummary::updateScannedImageType(bool tif) {
  switch (m_scannedImageType) {
    case ScannedImageType::NONE:
      m_scannedImageType = tif ? ScannedImageType::TIF : ScannedImageType::JPG;
      break;
    case ScannedImageType::TIF:
      if (!tif) m_scannedImageType = ScannedImageType::MIXED;
      break;
    case ScannedImageType::JPG:
      if (tif) m_scannedImageType = ScannedImageType::MIXED;
      break;
    case ScannedImageType::MIXED:
      break;
  }
}
