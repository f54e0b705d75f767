#pragma once

// Deleting a stored project with its records and files, the files layers of
// one project share, and two questions over all stored projects.
//
// Records come from the `store` given (none: nothing is found), files are
// those of the Data folder (see ProjectFileInventory.h). No state and no
// lock of its own: run on one thread per project.

#include <QSet>
#include <QString>
#include <QStringList>

#include "domain/core/ApplicationPaths.h"

class NotificationService;

namespace interfaces::storage {
class DataStorageInterface;
}

namespace projectService {

// Removes each layer's and boundary's record and then its files, then the
// project record, the project's log files and its snapshot. A file that two
// layers of the project share goes with the last of them. A record that the
// store refuses to remove keeps its files, which are reported. Files that
// could not be deleted (or were kept) are appended to `failedFiles`: data,
// annotation and boundary files by their name, attachments by their path,
// log files by their absolute native path, the snapshot by its full path.
// A project record that cannot be removed raises the CANNOT_DELETE_PROJECT
// notice with `projectName` on `notices`. An unknown project deletes
// nothing. The files are those of the storage and Log folders of `folders`.
void deleteProject(interfaces::storage::DataStorageInterface* store, const QString& projectId,
                   const QString& projectName, const application::paths::Folders& folders,
                   QStringList& failedFiles, NotificationService& notices);

// Whether another stored layer of the project names the same data file (or
// annotation file); exact, case-sensitive.
bool checkLayerFileUsedByOtherLayers(interfaces::storage::DataStorageInterface* store,
                                     const QString& projectId, const QString& layerId,
                                     const QString& fileName);
bool checkLayerAnnotationFileUsedByOtherLayers(interfaces::storage::DataStorageInterface* store,
                                               const QString& projectId, const QString& layerId,
                                               const QString& annotationFileName);

// Deletes from the Data folder each name of `forDeletion` that `inUse` does
// not hold; the results are not reported.
void deleteFilesNoLongerInUse(const QString& dataFolder, const QSet<QString>& inUse,
                              const QSet<QString>& forDeletion);

// Whether a stored project has exactly this name (case-sensitive).
bool projectExists(interfaces::storage::DataStorageInterface* store, QString name);
// The number of stored projects without layers.
int emptyProjectCount(interfaces::storage::DataStorageInterface* store);

}  // namespace projectService
