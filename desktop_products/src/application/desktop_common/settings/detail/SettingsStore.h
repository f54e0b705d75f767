#pragma once

// The platform settings store as every settings holder of the application
// opens it: native format, user scope, organisation the maker's name,
// application the edition's name with the holder's suffix. Each operation
// opens the store anew and closes it before it returns, which writes the
// change; nothing is cached, and several holders (or threads) may use the
// store at once.

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

namespace common::helpers::detail {

// The edition's product name, followed by "-" and the suffix when there is
// one; a holder made for no edition names the store by the suffix alone.
QString storeApplicationName(const QString& editionName, const QString& suffix);

// The store of `application`, for reading. Reading never creates the file.
std::unique_ptr<QSettings> openStore(const QString& application);
// The same, for a change: the file is made owner-only (mode 0600) before
// anything is written to it, and a file open to other users is made so; the
// platform keeps the mode when it rewrites the file.
std::unique_ptr<QSettings> openStoreForChange(const QString& application);

// A value of `section` (the root when empty) under `key`, or under key "/"
// `subKey` when the section and the sub-key are both given.
void writeValue(const QString& application, const QString& section, const QString& key,
                const QVariant& value, const QString& subKey);
QVariant readValue(const QString& application, const QString& section, const QString& key,
                   const QVariant& defaultValue, const QString& subKey);
// Removes the key (and a group of that name) of `section`, or of the root.
void removeValue(const QString& application, const QString& section, const QString& key);

// Values that belong together, changed or read in one opening of the store.
// A change rewrites the file once, through a temporary file that replaces it
// whole, so that a crash leaves the file with all of the new values or with
// none of them; the batches of this process do not interleave, so that a
// batch read sees one batch write whole or not at all. `section` is not
// empty; keys are plain keys of it.
using KeyValues = std::vector<std::pair<QString, QVariant>>;
void writeValues(const QString& application, const QString& section, const KeyValues& values);
// Nothing is written when none of the keys is stored.
void removeValues(const QString& application, const QString& section, const QStringList& keys);
// In the order of `keys`; an absent key reads as an invalid QVariant.
QVariantList readValues(const QString& application, const QString& section,
                        const QStringList& keys);

}  // namespace common::helpers::detail
