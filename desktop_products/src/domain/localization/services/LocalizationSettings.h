#pragma once

// The three localization choices in the settings store the application
// settings use: global entries in "Settings" (the language there is only
// read, left by earlier versions) and per-user entries in "UserSettings",
// filed under the signed-in user's account id (0 when nobody is signed in).
// Read-through: nothing is cached, so a change of the signed-in account is
// seen by the next call. Any thread.

#include <QString>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/settings/SettingsBase.h"
#include "domain/localization/services/Language.h"

namespace localization::common {

class LocalizationSettings : public ::common::helpers::SettingsBase {
 public:
  using SettingsBase::SettingsBase;

  enum class Section { SETTINGS = 0, USER_SETTINGS = 1 };
  enum class Key { MEASUREMENT_SYSTEM = 0, LANGUAGE = 1, COUNTRY = 2 };

  // "Settings", "UserSettings"; "MeasurementSystem", "Language", "Country";
  // empty for other values.
  static QString toString(Section section);
  static QString toString(Key key);

  Language legacyLanguage();
  Language getLanguageForUser();
  void setLanguageForUser(Language language);
  QString getCountryForUser();
  void setCountryForUser(const QString& code);

  // IMPERIAL unless the system's locale measures in metric units.
  static application::MeasurementSystem getDefaultMeasurementSystem();
  // The global entry; the system's units when it is absent or not a key
  // ("imperial" in lower case is none).
  application::MeasurementSystem getMeasurementSystem();
  QString getMeasurementSystemStringForUser();
  // The user's entry when it is a key, else the global one.
  application::MeasurementSystem getMeasurementSystemForUser();
  void setMeasurementSystem(application::MeasurementSystem system);
  void setMeasurementSystemForUser(application::MeasurementSystem system);

 private:
  QVariant readUser(Key key);
  void writeUser(Key key, const QVariant& value);
  // The signed-in account's id in this holder's edition, "0" for nobody.
  QString userId() const;
};

}  // namespace localization::common
