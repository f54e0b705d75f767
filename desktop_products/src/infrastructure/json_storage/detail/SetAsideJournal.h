#pragma once

// The record files of a store's folder that were moved aside and that the user has not been told
// of yet. They are kept in a file of that folder, not in the store that moved them: at start-up
// the migrations read the user's records through stores of their own, and the user's store,
// opened after them, must still tell what they moved aside.

#include <QString>
#include <QStringList>

namespace json_storage::detail {

// Adds `paths` to the folder's list. Safe from any thread of the process; false (with the
// reason logged) when the list could not be written, the files themselves staying aside.
bool noteSetAside(const QString& folder, const QStringList& paths);

// The folder's list, oldest first; empty when nothing waits to be told.
QStringList setAsideNotTold(const QString& folder);

// Empties the folder's list, once the user has been told.
void forgetSetAside(const QString& folder);

}  // namespace json_storage::detail
