/*
 * Parses, compares and prints three-part version numbers; text that cannot be read becomes 0.0.0,
 * which is newer than nothing that parsing yields.
 */
#include "domain/core/edition/Version.h"

#include <QRegularExpression>
#include <QStringList>

#include <tuple>

Version Version::fromVersionString(const QString& text) {
  static const QRegularExpression kLeadingVersion(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+"));
  const QRegularExpressionMatch match = kLeadingVersion.match(text);
  if (!match.hasMatch()) return {};
  const QStringList parts = match.captured(0).split('.');
  int numbers[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    numbers[i] = parts.at(i).toInt(&ok, 10);
    // One number beyond int discards the others too: "1.99999999999.0" gives 0.0.0, not 1.0.0.
    if (!ok) return {};
  }
  return {numbers[0], numbers[1], numbers[2]};
}

bool Version::isNewerThan(const Version& other) const {
  return std::tie(major, minor, patch) > std::tie(other.major, other.minor, other.patch);
}

QString Version::toString() const {
  return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}
