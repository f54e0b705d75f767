#pragma once

// Where a new JSON record store is built beside a legacy database, so that
// the folder never holds half a store: the store is written into a hidden
// staging folder, which is renamed to a completed folder once it is whole;
// its files are then renamed, one by one, into the record folder. A crash
// leaves either a staging folder (discarded, the copy starts over) or a
// completed folder (its remaining files are put in place). An existing store
// in the record folder is never deleted or replaced.

#include <QString>
#include <QStringList>

namespace migration::services::detail {

QString stagingFolder(const QString& recordFolder);
QString completedFolder(const QString& recordFolder);

// Finishes a placement that a crash interrupted and discards a staging
// folder left behind; false when either could not be done.
bool recoverStagedStore(const QString& recordFolder);

// Whether the record folder holds any of the store's `fileNames`.
bool holdsStore(const QString& recordFolder, const QStringList& fileNames);

// Makes an empty staging folder, discarding an earlier one.
bool prepareStaging(const QString& recordFolder);
bool discardStaging(const QString& recordFolder);

// Moves the whole staging folder's files into the record folder. False when
// the record folder already holds one of them (nothing is replaced) or a
// rename failed.
bool placeStagedStore(const QString& recordFolder);

}  // namespace migration::services::detail
