#pragma once

// Parsers of the Linux sources behind the hardware facts, apart from the
// queries so that tests can feed them fixture texts. Nothing throws.

#include <QString>

#include <optional>

namespace hardware::detail {

// NAME, a blank and VERSION_ID of an os-release text; quotes are removed and
// a missing value reads as empty.
QString osInfoFromOsRelease(const QString& osReleaseText);

// The 32 hexadecimal digits of a machine-id text written 8-4-4-4-12 in lower
// case; empty for any other content (surrounding white space is allowed).
std::optional<QString> uuidFromMachineId(const QString& machineIdText);

// The first non-empty of the three locale variables, in the order of their
// precedence, without codeset and modifier ("de_DE.UTF-8@euro" gives
// "de_DE"); empty when all three are empty.
QString localeName(const QString& lcAll, const QString& lcMessages, const QString& lang);

// The number of distinct package ids among the texts of the
// physical_package_id files; empty when there is none or one is no number.
std::optional<int> packageCount(const QStringList& packageIdTexts);

}  // namespace hardware::detail
