#pragma once

// Whether a stored project or one of its items lacks a file its record
// names: the layer's data file, its annotation file, an attachment of a
// supported type that file names, a boundary's vector file. Side files,
// zones grids and the snapshot do not count. A record name that is not a
// bare name of the Data folder counts as missing; a record that cannot be
// loaded is logged and counts as available.
//
// Records come from the `store` given (none: every record counts as not
// loaded); no state, no lock of its own, any thread that may use the store.

#include <QString>

namespace interfaces::storage {
class DataStorageInterface;
}

namespace projectService {

// The records name files of `dataFolder` (ending with "/").
bool hasUnavailableDataItems(const QString& dataFolder,
                             interfaces::storage::DataStorageInterface* store,
                             const QString& projectId);
bool layerHasUnavailableDataItems(const QString& dataFolder,
                                  interfaces::storage::DataStorageInterface* store,
                                  const QString& layerId);
bool boundaryHasUnavailableDataItems(const QString& dataFolder,
                                     interfaces::storage::DataStorageInterface* store,
                                     const QString& boundaryId);
// `annotationFileName` names a file of `dataFolder`; empty: none, so false.
bool annotationsHasUnavailableDataItems(const QString& dataFolder,
                                        const QString& annotationFileName);
// `annotationFilePath` is a full path; false when the file cannot be read.
bool annotationAttachmentsHasUnavailableDataItems(const QString& annotationFilePath);

}  // namespace projectService
