#pragma once

// The ".migration" file of the "DBS" folder: which format steps completed
// and when. One line per step, ascending, "<version>|<seconds since the
// epoch, UTC>\n". Reading is forgiving (see parseMigrationHistory); writing
// goes through a temporary file and a rename, so a crash leaves either the
// old or the new file, never an empty or half-written one.

#include <QByteArray>
#include <QString>

#include <map>

namespace migration::services {

using MigrationHistory = std::map<int, qint64>;

// Per line: split at "|" (empty parts kept); fewer than two parts skip the
// line; a part that is no base-10 number reads as 0; parts after the second
// are ignored; the first line of a version wins.
MigrationHistory parseMigrationHistory(const QByteArray& text);
QByteArray formatMigrationHistory(const MigrationHistory& history);

// "<folder>/DBS/.migration".
QString migrationHistoryPath(const QString& appLocalDataFolder);

// False, with an ERROR line, when the file cannot be read (a missing file
// is created empty when its folder exists, as an empty history).
bool readMigrationHistory(const QString& path, MigrationHistory& history);
// False, with an ERROR line, when the new file could not be put in place;
// the previous file then stays as it was.
bool writeMigrationHistory(const QString& path, const MigrationHistory& history);

}  // namespace migration::services
