#pragma once

// The files of a stored project in the storage folder's Data folder, listed
// by kind: each layer's raster with its ".aux.xml", its annotation file and
// the attachments that file names, its zones grid, each boundary's vector
// file and the project's snapshot; with their total size, whether a file a
// record names is missing, and the records as JSON. The project export
// copies what is listed, the deletion removes it.
//
// Names are relative to the Data folder. A record's file name that is not a
// bare name, and an attachment path that is absolute or climbs out through
// "..", names nothing in the Data folder: it is logged, never listed and
// never counted, and a record file name of that kind counts as missing.
//
// Records come from the `store` given; nothing is changed, nothing throws,
// no lock is taken beyond the store's own, so any thread that may use the
// store may list. Unloadable records (all, without a store) are logged at
// ERROR and give an empty result.

#include <QFileInfoList>
#include <QFlags>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <utility>
#include <vector>

namespace interfaces::storage {
class DataStorageInterface;
}

namespace project::listFiles {

enum Strategy {
  // Named files that are not on disk are listed too (records' JSON taken).
  LIST_MISSING_FILES = 1,
  // The filter names the kinds to list...
  INCLUDE_FILTERED = 2,
  // ...or the kinds to leave out; with neither flag every kind is listed.
  EXCLUDE_FILTERED = 4,
};
Q_DECLARE_FLAGS(Strategies, Strategy)

enum FilterType {
  LAYER_DATA_FILES = 1,  // a layer's data file, its ".aux.xml" and the layer's JSON
  BOUNDARY_FILES = 2,    // boundaries' vector files and JSON
  ANNOTATION_FILES = 4,  // a layer's annotation file
  ATTACHMENT_FILES = 8,  // the attachments its annotation file names
  SNAPSHOT_FILE = 16,    // the project's snapshot image
};
Q_DECLARE_FLAGS(FilterTypes, FilterType)

struct ItemListResult {
  QSet<QString> files;
  qint64 size = 0;  // bytes of the existing files examined
  bool hasMissingFiles = false;
  QJsonObject json;  // the record, when its data file was listed
};

struct AttachmentListResult {
  // (name shown, path relative to the annotation file's folder), in file order.
  std::vector<std::pair<QString, QString>> attachments;
  bool hasMissingFiles = false;  // only attachments of a supported type count
  qint64 size = 0;
};

struct ProjectListResult {
  QString name;
  QSet<QString> files;
  // Bytes of the distinct existing files examined for layers and boundaries:
  // a file two layers share counts once; the snapshot does not count.
  qint64 size = 0;
  QJsonObject json;  // the project record with the listed items' records inlined
  bool hasMissingFiles = false;
  bool loadFailed = false;
  bool snapshotExists = false;  // false too when the snapshot is not listed by kind
};

bool shouldIncludeType(QFlags<Strategy> strategy, QFlags<FilterType> filter, FilterType type);

}  // namespace project::listFiles

Q_DECLARE_OPERATORS_FOR_FLAGS(project::listFiles::Strategies)
Q_DECLARE_OPERATORS_FOR_FLAGS(project::listFiles::FilterTypes)

namespace projectService {

// The records name files of `dataFolder` (ending with "/").
project::listFiles::ItemListResult listFilesFromLayer(
    const QString& dataFolder, interfaces::storage::DataStorageInterface* store,
    const QString& layerId, QFlags<project::listFiles::Strategy> strategy,
    QFlags<project::listFiles::FilterType> filter);
// `annotationFilePath` is a full path; attachments lie relative to its
// folder. A file that cannot be read gives an empty result.
project::listFiles::AttachmentListResult listAnnotationAttachments(
    const QString& annotationFilePath, QFlags<project::listFiles::Strategy> strategy);
project::listFiles::ItemListResult listFilesFromBoundary(
    const QString& dataFolder, interfaces::storage::DataStorageInterface* store,
    const QString& boundaryId, QFlags<project::listFiles::Strategy> strategy);
// With `includeGroupNames` the JSON's group keys hold the groups' names.
project::listFiles::ProjectListResult listFilesFromProject(
    const QString& dataFolder, interfaces::storage::DataStorageInterface* store,
    const QString& projectId, bool includeGroupNames, QFlags<project::listFiles::Strategy> strategy,
    QFlags<project::listFiles::FilterType> filter);
// The regular files of `logFolder` whose names start with the project's
// identifier text and end with ".log"; none, with an ERROR line, for a text
// that is not an identifier (it would widen the pattern).
QFileInfoList listLogFilesFromProject(const QString& logFolder, const QString& projectId);

}  // namespace projectService
