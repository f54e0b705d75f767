#pragma once

// The image files dropped into one import, by group (TIF or JPG) with their
// folders, sizes and suffixes, and the texts of the import-details sidebar
// made from them. Files are keyed by their canonical path: a file reached
// twice, directly, through its folder or through a link, counts once, and
// these paths are the ones handed to the pipeline.
//
// Threads: collectFiles walks the file system and may run on any thread; it
// touches no summary. Everything else, the merge of what it collected
// included, belongs to the summary's (main) thread, so QML never reads a
// summary that a pool thread is writing.

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <string>
#include <vector>

#include "domain/core/edition/EditionCapabilities.h"
#include "domain/import/ScanImagesEnums.h"

namespace quarn::pipeline {
struct DatasetReport;
}

class ScanImagesSummary : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString imagesImportFolders READ imagesImportFolders NOTIFY summaryChanged)
  Q_PROPERTY(QString imagesFileStatsString READ imagesFileStatsString NOTIFY summaryChanged)
  Q_PROPERTY(QString imageAcquisitionString READ imageAcquisitionString NOTIFY summaryChanged)

 public:
  // One accepted image file as a walk found it.
  struct ScannedFile {
    QString canonicalPath;
    QString givenPath;  // as reached, for the log
    QString folder;     // folder of the canonical path
    QString suffix;     // as written
    qint64 sizeBytes = 0;
    bool tif = false;  // of the TIF group, else of the JPG group
  };
  using ScannedFiles = std::vector<ScannedFile>;

  // `capabilities` decide the image groups taken; they outlive the summary.
  explicit ScanImagesSummary(const edition::Capabilities& capabilities, QObject* parent = nullptr);

  // The accepted image files under the URLs, in walk order, each once:
  // folders are walked recursively with the name filters; missing paths are
  // logged and skipped, and so are files of a group the edition does not
  // take and anything that is not a regular file (a FIFO, a dangling link).
  static ScannedFiles collectFiles(const QList<QUrl>& urls, const QStringList& nameFilters,
                                   const edition::Capabilities& capabilities);
  // Records the files not recorded yet and emits summaryChanged once.
  void addScannedFiles(const ScannedFiles& files);
  // collectFiles and addScannedFiles in one step, on the summary's thread.
  void addFilesOrFolder(const QList<QUrl>& urls, const QStringList& nameFilters);
  // Forgets files (UTF-8 paths), subtracting the sizes recorded when they
  // were added; folders, suffixes and the type stay. Nothing for an empty list.
  void removeFiles(const std::vector<std::string>& paths);
  // The type the summary covers from now on; the other group stays recorded.
  void restrictToScannedImageType(scanImages::ScannedImageType type);

  scanImages::ScannedImageType scannedImageType() const { return m_scannedImageType; }
  // Local-file URLs of the canonical paths of the covered group(s), in path order.
  QList<QUrl> addedImages() const;
  qint64 numberOfImages() const;
  qint64 fileSizeBytes() const;
  QSet<QString> scannedImageFileExtensions() const;
  bool importedImagesFromMultipleFolder() const;

  QString imagesImportFolders() const;
  QString imagesFileStatsString() const;
  QString imageAcquisitionString() const;
  Q_INVOKABLE QString imageFileStatsForScannedImageType(
      scanImages::ScannedImageType type, scanImages::ShowFileType showFileType) const;
  // A tie counts as more TIF files.
  Q_INVOKABLE bool hasMoreTifThanJpgImages() const;

  void setAcquisitionInformation(qint64 midpointSecondsSinceEpoch, float durationSeconds);
  qint64 acquisitionMidpointTimestamp() const { return m_acquisitionMidpoint; }
  qint64 acquisitionDurationSeconds() const { return static_cast<qint64>(m_acquisitionDuration); }
  QDateTime acquisitionStartDate() const;

  // The covered files that no capture event of the report lists.
  QSet<QString> extractUnprocessedFiles(const quarn::pipeline::DatasetReport& report) const;
  // The type after a file of this file's group.
  void updateScannedImageType(const QFileInfo& file);

 signals:
  void summaryChanged();

 private:
  struct Group {
    QMap<QString, qint64> sizeByPath;  // canonical path to the size recorded when added
    QStringList folders;
    QSet<QString> suffixes;
    qint64 sizeBytes = 0;
  };
  void updateScannedImageType(bool tif);
  QList<const Group*> coveredGroups() const;

  const edition::Capabilities& m_capabilities;
  scanImages::ScannedImageType m_scannedImageType = scanImages::ScannedImageType::NONE;
  Group m_tif;
  Group m_jpg;
  qint64 m_acquisitionMidpoint = 0;
  float m_acquisitionDuration = 0.0F;
};
