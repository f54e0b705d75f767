/*
 * Converts the three localization choices to and from the text kept in the settings store. Global
 * entries sit under "Settings", a user's own under "UserSettings" and the user's id, and both are
 * read afresh on each call. Text that names no known value is treated like a missing entry:
 * languages read as NONE, and measurement systems fall back from the user's entry to the global
 * one and then to the system's default.
 */
#include "domain/localization/services/LocalizationSettings.h"

#include <QLocale>

#include <optional>

#include "application/desktop_common/EnumConversions.h"
#include "domain/cloud/UserInfo.h"

namespace localization::common {
namespace {

using application::MeasurementSystem;

// The value of a stored key name, exactly as written; none for any other text.
std::optional<MeasurementSystem> fromKeyName(const QString& text) {
  // -1 is used as a value that belongs to no key, so an unknown name can be told from a real one.
  const auto none = static_cast<MeasurementSystem>(-1);
  const MeasurementSystem system = application::enumeratorNamed(text, none);
  if (system == none) return std::nullopt;
  return system;
}

}  // namespace

QString LocalizationSettings::userId() const {
  // Without a signed-in user the id is 0 and entries would go under "0"; callers that need a real
  // user test for one first.
  return QString::number(cloud::entities::UserInfo::readFromSettings(editionName()).id());
}

// These texts are the names in the store: with a changed one, entries already written would no
// longer be found.
QString LocalizationSettings::toString(Section section) {
  switch (section) {
    case Section::SETTINGS:
      return QStringLiteral("Settings");
    case Section::USER_SETTINGS:
      return QStringLiteral("UserSettings");
  }
  return {};
}

QString LocalizationSettings::toString(Key key) {
  switch (key) {
    case Key::MEASUREMENT_SYSTEM:
      return QStringLiteral("MeasurementSystem");
    case Key::LANGUAGE:
      return QStringLiteral("Language");
    case Key::COUNTRY:
      return QStringLiteral("Country");
  }
  return {};
}

QVariant LocalizationSettings::readUser(Key key) {
  // The id takes the place that the key name has in a global entry, and the key name moves to the
  // end.
  return read(toString(Section::USER_SETTINGS), userId(), QVariant(), toString(key));
}

void LocalizationSettings::writeUser(Key key, const QVariant& value) {
  // Every write syncs the store to disk; a stored value is not written again.
  const QVariant stored = readUser(key);
  // A missing entry reads as an invalid QVariant, so a first value is written even if it is an
  // empty text.
  if (stored.isValid() && stored == value) return;
  write(toString(Section::USER_SETTINGS), userId(), value, toString(key));
}

Language LocalizationSettings::legacyLanguage() {
  // A missing entry gives an empty text and so NONE, which initialize() takes as nothing to carry
  // over.
  return stringToLanguage(
      read(toString(Section::SETTINGS), toString(Key::LANGUAGE), QVariant(), QString()).toString());
}

Language LocalizationSettings::getLanguageForUser() {
  return stringToLanguage(readUser(Key::LANGUAGE).toString());
}

void LocalizationSettings::setLanguageForUser(Language language) {
  writeUser(Key::LANGUAGE, languageToString(language));
}

QString LocalizationSettings::getCountryForUser() { return readUser(Key::COUNTRY).toString(); }

void LocalizationSettings::setCountryForUser(const QString& code) { writeUser(Key::COUNTRY, code); }

MeasurementSystem LocalizationSettings::getDefaultMeasurementSystem() {
  // Asks the system's locale, not the default QLocale, which the service changes with the chosen
  // country. Both the US and the UK system count as IMPERIAL.
  return QLocale::system().measurementSystem() == QLocale::MetricSystem
             ? MeasurementSystem::METRIC
             : MeasurementSystem::IMPERIAL;
}

MeasurementSystem LocalizationSettings::getMeasurementSystem() {
  const MeasurementSystem fallback = getDefaultMeasurementSystem();
  const QString text = read(toString(Section::SETTINGS), toString(Key::MEASUREMENT_SYSTEM),
                            application::enumeratorName(fallback), QString())
                           .toString();
  // A text that is no key would read as -1, which nothing can format.
  return fromKeyName(text).value_or(fallback);
}

QString LocalizationSettings::getMeasurementSystemStringForUser() {
  // Returned unconverted, so that callers can tell an empty entry from a fallback.
  return readUser(Key::MEASUREMENT_SYSTEM).toString();
}

MeasurementSystem LocalizationSettings::getMeasurementSystemForUser() {
  const std::optional<MeasurementSystem> user = fromKeyName(getMeasurementSystemStringForUser());
  // An unknown text in the user's entry does not count: with "abc" stored there and METRIC
  // globally, the result is METRIC.
  return user ? *user : getMeasurementSystem();
}

void LocalizationSettings::setMeasurementSystem(MeasurementSystem system) {
  // Written without the comparison that writeUser() makes; the service calls this only when the
  // value differs.
  write(toString(Section::SETTINGS), toString(Key::MEASUREMENT_SYSTEM),
        application::enumeratorName(system), QString());
}

void LocalizationSettings::setMeasurementSystemForUser(MeasurementSystem system) {
  writeUser(Key::MEASUREMENT_SYSTEM, application::enumeratorName(system));
}

}  // namespace localization::common
