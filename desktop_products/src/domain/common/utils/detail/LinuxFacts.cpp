/*
 * Turns the raw texts of Linux system files and locale variables into the values shown to callers.
 * Each parser depends on its arguments alone; unusable text gives an empty string or no value.
 */
#include "domain/common/utils/detail/LinuxFacts.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace hardware::detail {
namespace {

QString osReleaseValue(const QString& text, const QString& name) {
  for (const QString& line : text.split('\n')) {
    // The "=" belongs to the prefix, so that a longer key beginning with the same name does not
    // match.
    if (!line.startsWith(name + '=')) continue;
    QString value = line.mid(name.size() + 1).trimmed();
    // Two characters at least, or a lone quote would count as both its opening and closing one.
    if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')) &&
        value.endsWith(value.front())) {
      value = value.mid(1, value.size() - 2);
    }
    return value;
  }
  return QString();
}

}  // namespace

QString osInfoFromOsRelease(const QString& osReleaseText) {
  return osReleaseValue(osReleaseText, "NAME") + ' ' + osReleaseValue(osReleaseText, "VERSION_ID");
}

std::optional<QString> uuidFromMachineId(const QString& machineIdText) {
  static const QRegularExpression kMachineId("^[0-9a-fA-F]{32}$");
  const QString digits = machineIdText.trimmed().toLower();
  if (!kMachineId.match(digits).hasMatch()) return std::nullopt;
  return digits.mid(0, 8) + '-' + digits.mid(8, 4) + '-' + digits.mid(12, 4) + '-' +
         digits.mid(16, 4) + '-' + digits.mid(20, 12);
}

QString localeName(const QString& lcAll, const QString& lcMessages, const QString& lang) {
  for (const QString& value : {lcAll, lcMessages, lang}) {
    if (value.isEmpty()) continue;
    // The second cut serves names without a codeset, such as "de_DE@euro".
    return value.section('.', 0, 0).section('@', 0, 0);
  }
  return QString();
}

std::optional<int> packageCount(const QStringList& packageIdTexts) {
  QSet<int> ids;
  for (const QString& text : packageIdTexts) {
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    // One unreadable text voids the whole count, since the ids left could give too low a number.
    if (!ok) return std::nullopt;
    ids.insert(id);
  }
  if (ids.isEmpty()) return std::nullopt;
  return ids.size();
}

}  // namespace hardware::detail
