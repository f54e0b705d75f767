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

bool hasUnavailableDataItems(interfaces::storage::DataStorageInterface* store,
                             const QString& projectId);
bool layerHasUnavailableDataItems(interfaces::storage::DataStorageInterface* store,
                                  const QString& layerId);
bool boundaryHasUnavailableDataItems(interfaces::storage::DataStorageInterface* store,
                                     const QString& boundaryId);
// `annotationFileName` names a file of the Data folder; empty: none, so false.
bool annotationsHasUnavailableDataItems(const QString& annotationFileName);
// `annotationFilePath` is a full path; false when the file cannot be read.
bool annotationAttachmentsHasUnavailableDataItems(const QString& annotationFilePath);

}  // namespace projectService
