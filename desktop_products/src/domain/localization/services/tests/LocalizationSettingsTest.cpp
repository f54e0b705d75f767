/*
 * Checks how the localization choices are stored as text and which value is read when an entry is
 * missing or unusable. The tests write either through the typed setters or directly through
 * write(), then compare the typed getters with the raw entry. One settings object serves each
 * whole test while signIn changes the account record underneath it, so the tests also show that
 * the account is looked up anew on every call. The store outlives the process and is therefore
 * emptied before and after each test.
 */
#include "domain/localization/services/LocalizationSettings.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/common/utils/EncryptionUtils.h"
#include "domain/core/edition/EditionIdentity.h"

namespace {

using application::MeasurementSystem;
using localization::Language;
using localization::common::LocalizationSettings;

// The user record, in the application's main settings store, which the
// signed-in user is read from.
void signIn(int id) {
  // Id 0 stores an empty record in place of the encrypted JSON, and the settings then use the
  // group "0".
  ApplicationSettings(edition::noIdentity().name).setUserInfo(
      id == 0 ? QByteArray()
              : EncryptionUtils::encryptToBase64(QStringLiteral(R"({"id":%1})").arg(id).toUtf8()));
}

class LocalizationSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_settings.removeSection("Settings");
    m_settings.removeSection("UserSettings");
    signIn(0);
  }
  void TearDown() override { SetUp(); }

  // Returns the entry as stored, invalid when it is absent. For a user's entry `key` is the
  // account id and `subKey` the name of the choice.
  QVariant stored(const QString& section, const QString& key, const QString& subKey = {}) {
    return m_settings.read(section, key, QVariant(), subKey);
  }

  LocalizationSettings m_settings{edition::noIdentity().name};
};

TEST_F(LocalizationSettingsTest, textForms) {
  struct Case {
    Language language;
    const char* text;
  };
  // NONE has a text of its own, while 13, the first value after PL_PL, gives an empty one.
  const Case cases[] = {{Language::NONE, "NONE"},
                        {Language::DE_DE, "de_DE"},
                        {Language::PT_BR, "pt_BR"},
                        {Language::PL_PL, "pl_PL"},
                        {static_cast<Language>(13), ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(localization::languageToString(c.language), c.text);
  }
  // Reading ignores upper and lower case; text that names no language becomes NONE.
  EXPECT_EQ(localization::stringToLanguage("de_de"), Language::DE_DE);
  EXPECT_EQ(localization::stringToLanguage("DE_DE"), Language::DE_DE);
  EXPECT_EQ(localization::stringToLanguage("xx"), Language::NONE);
  EXPECT_EQ(localization::stringToLanguage(""), Language::NONE);
  // 2 and 3 are the first values past the last section and the last key.
  EXPECT_EQ(LocalizationSettings::toString(static_cast<LocalizationSettings::Section>(2)), "");
  EXPECT_EQ(LocalizationSettings::toString(static_cast<LocalizationSettings::Key>(3)), "");
  EXPECT_EQ(LocalizationSettings::toString(LocalizationSettings::Key::COUNTRY), "Country");
}

TEST_F(LocalizationSettingsTest, anEmptyStoreGivesTheDefaults) {
  EXPECT_EQ(m_settings.legacyLanguage(), Language::NONE);
  EXPECT_EQ(m_settings.getLanguageForUser(), Language::NONE);
  EXPECT_EQ(m_settings.getCountryForUser(), "");
  EXPECT_EQ(m_settings.getMeasurementSystem(), LocalizationSettings::getDefaultMeasurementSystem());
  // Whatever Qt reports other than its metric system, including either of its imperial ones,
  // counts as IMPERIAL.
  EXPECT_EQ(LocalizationSettings::getDefaultMeasurementSystem(),
            QLocale::system().measurementSystem() == QLocale::MetricSystem
                ? MeasurementSystem::METRIC
                : MeasurementSystem::IMPERIAL);
}

TEST_F(LocalizationSettingsTest, entriesAreStoredAsTexts) {
  signIn(17);
  m_settings.setLanguageForUser(Language::PT_BR);
  EXPECT_EQ(stored("UserSettings", "17", "Language"), "pt_BR");
  EXPECT_EQ(m_settings.getLanguageForUser(), Language::PT_BR);
  // Written past the setter to get unusual capitals into the store; the language is still
  // recognised.
  m_settings.write("UserSettings", "17", "PT_br", "Language");
  EXPECT_EQ(m_settings.getLanguageForUser(), Language::PT_BR);

  // The global value differs from the user's on purpose, so that the result tells which of the two
  // was read.
  m_settings.setMeasurementSystem(MeasurementSystem::METRIC);
  m_settings.setMeasurementSystemForUser(MeasurementSystem::IMPERIAL);
  EXPECT_EQ(stored("UserSettings", "17", "MeasurementSystem"), "IMPERIAL");
  EXPECT_EQ(m_settings.getMeasurementSystemForUser(), MeasurementSystem::IMPERIAL);
  m_settings.write("UserSettings", "17", "imperial", "MeasurementSystem");
  // Unit names, unlike languages, must match in case. "imperial" is therefore no key, and the
  // global METRIC is returned.
  EXPECT_EQ(m_settings.getMeasurementSystemForUser(), MeasurementSystem::METRIC);
}

TEST_F(LocalizationSettingsTest, aUnitTextThatIsNoKeyReadsAsTheSystemsUnits) {
  const MeasurementSystem system = LocalizationSettings::getDefaultMeasurementSystem();
  // "-1" and "2" show that a number in the store is not taken for an enum value.
  for (const char* text : {"imperial", "", "-1", "2"}) {
    SCOPED_TRACE(text);
    m_settings.write("Settings", "MeasurementSystem", text, {});
    EXPECT_EQ(m_settings.getMeasurementSystem(), system);
    signIn(42);
    // The user's entry and the global one now hold the same unusable text, so the read passes over
    // both and ends at the system's units.
    m_settings.write("UserSettings", "42", text, "MeasurementSystem");
    EXPECT_EQ(m_settings.getMeasurementSystemForUser(), system);
    signIn(0);
  }
}

TEST_F(LocalizationSettingsTest, usersKeepTheirOwnEntries) {
  struct User {
    int id;
    Language language;
    const char* country;
    MeasurementSystem system;
  };
  const User users[] = {{17, Language::FR_FR, "CA", MeasurementSystem::METRIC},
                        {42, Language::JA_JP, "JP", MeasurementSystem::IMPERIAL}};
  // Both users are stored before either is read back. If the entries were shared, the values of
  // user 42 would have replaced those of user 17, and the second loop would fail on its first
  // pass.
  for (const User& user : users) {
    signIn(user.id);
    m_settings.setLanguageForUser(user.language);
    m_settings.setCountryForUser(user.country);
    m_settings.setMeasurementSystemForUser(user.system);
  }
  for (const User& user : users) {
    SCOPED_TRACE(user.id);
    signIn(user.id);  // only the account record changes
    EXPECT_EQ(m_settings.getLanguageForUser(), user.language);
    EXPECT_EQ(m_settings.getCountryForUser(), user.country);
    EXPECT_EQ(m_settings.getMeasurementSystemForUser(), user.system);
  }
  signIn(0);  // nobody: the group "0", empty
  EXPECT_EQ(m_settings.getLanguageForUser(), Language::NONE);
  EXPECT_EQ(m_settings.getCountryForUser(), "");
}

}  // namespace
