#include "domain/localization/services/LocalizationSettings.h"

#include <QLocale>
#include <QMetaEnum>

#include <optional>

#include "domain/cloud/UserInfo.h"

namespace localization::common {
namespace {

using application::MeasurementSystem;

QString userId() { return QString::number(cloud::entities::UserInfo::readFromSettings().id()); }

QString keyName(MeasurementSystem system) {
  return QString::fromLatin1(
      QMetaEnum::fromType<MeasurementSystem>().valueToKey(static_cast<int>(system)));
}

// The value of a stored key name, exactly as written; none for any other text.
std::optional<MeasurementSystem> fromKeyName(const QString& text) {
  bool ok = false;
  const int value = QMetaEnum::fromType<MeasurementSystem>().keyToValue(text.toLocal8Bit(), &ok);
  if (!ok) return std::nullopt;
  return static_cast<MeasurementSystem>(value);
}

}  // namespace

LocalizationSettings* LocalizationSettings::instance() {
  static LocalizationSettings* const settings = new LocalizationSettings();
  return settings;
}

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
  return read(toString(Section::USER_SETTINGS), userId(), QVariant(), toString(key));
}

void LocalizationSettings::writeUser(Key key, const QVariant& value) {
  write(toString(Section::USER_SETTINGS), userId(), value, toString(key));
}

Language LocalizationSettings::legacyLanguage() {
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
  return QLocale::system().measurementSystem() == QLocale::MetricSystem
             ? MeasurementSystem::METRIC
             : MeasurementSystem::IMPERIAL;
}

MeasurementSystem LocalizationSettings::getMeasurementSystem() {
  const MeasurementSystem fallback = getDefaultMeasurementSystem();
  const QString text = read(toString(Section::SETTINGS), toString(Key::MEASUREMENT_SYSTEM),
                            keyName(fallback), QString())
                           .toString();
  // A text that is no key would read as -1, which nothing can format.
  return fromKeyName(text).value_or(fallback);
}

QString LocalizationSettings::getMeasurementSystemStringForUser() {
  return readUser(Key::MEASUREMENT_SYSTEM).toString();
}

MeasurementSystem LocalizationSettings::getMeasurementSystemForUser() {
  const std::optional<MeasurementSystem> user = fromKeyName(getMeasurementSystemStringForUser());
  return user ? *user : getMeasurementSystem();
}

void LocalizationSettings::setMeasurementSystem(MeasurementSystem system) {
  write(toString(Section::SETTINGS), toString(Key::MEASUREMENT_SYSTEM), keyName(system), QString());
}

void LocalizationSettings::setMeasurementSystemForUser(MeasurementSystem system) {
  writeUser(Key::MEASUREMENT_SYSTEM, keyName(system));
}

}  // namespace localization::common
