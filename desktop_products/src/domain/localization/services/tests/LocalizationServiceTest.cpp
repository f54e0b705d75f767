/*
 * Drives LocalizationService against the settings store of the edition without identity, and
 * compares what the service reports with the raw entries it leaves there. The current language
 * belongs to the class and the default QLocale to the process, so both outlive a service object
 * and the fixture has to put them back after each test. The signed-in user is simulated by writing
 * the account record that the settings read. Start-up under a particular system language cannot be
 * arranged inside the running process, so those tests run in a child started from the same
 * program.
 */
#include "domain/localization/services/LocalizationService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMetaEnum>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/common/utils/EncryptionUtils.h"
#include "domain/core/edition/EditionIdentity.h"
#include "domain/localization/services/LocalizationSettings.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "testing/TestTranslations.h"

namespace {

using application::ApplicationPage;
using application::MeasurementSystem;
using localization::Language;
using localization::common::LocalizationSettings;
using Save = LocalizationService::SaveInSettingFile;

// Set by runChild and looked up by LocalizationServiceChild, whose tests run only where it is
// present.
const char* const kChildVariable = "QUARN_LOCALIZATION_CHILD";

// The user record, in the application's main settings store, which the
// signed-in user is read from.
void signIn(int id) {
  // The record is encrypted JSON: signIn(17) stores {"id":17}, while 0 stores an empty record,
  // which means that nobody is signed in.
  ApplicationSettings(edition::noIdentity().name).setUserInfo(
      id == 0 ? QByteArray()
              : EncryptionUtils::encryptToBase64(QStringLiteral(R"({"id":%1})").arg(id).toUtf8()));
}

// A new holder for each call is enough, since the settings cache nothing. It shares its store with
// m_service because both use the same edition name.
LocalizationSettings settings() { return LocalizationSettings(edition::noIdentity().name); }

// Reads the stored text itself, past the typed getters, so that a test sees what was written and
// not a fallback. userEntry(17, "Language") reads the entry "Language" in group "17" of
// "UserSettings"; a missing entry gives an empty string.
QString userEntry(int id, const char* key) {
  return settings().read("UserSettings", QString::number(id), QVariant(), key).toString();
}

// Runs the test `name` of this program in a child whose system language is
// `lang`: the machine facts take it when the program is loaded.
bool runChild(const char* name, const char* lang) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Both variables take precedence over LANG and would hide the language asked for.
  environment.remove("LC_ALL");
  environment.remove("LC_MESSAGES");
  environment.insert("LANG", lang);
  environment.insert(kChildVariable, "1");
  child.setProcessEnvironment(environment);
  // The child's failed expectations then appear in the output of this run.
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=LocalizationServiceChild.") + name});
  // False when the child does not start, runs longer than a minute, crashes or exits with an error
  // code.
  return child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit &&
         child.exitCode() == 0;
}

// Gives each test an empty store with nobody signed in, and undoes the process-wide changes
// afterwards.
class LocalizationServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings().removeSection("Settings");
    settings().removeSection("UserSettings");
    signIn(0);
    // Copies the default locale before the test body can switch it.
    m_locale = QLocale();
  }
  void TearDown() override {
    // Must come before the default locale is restored, because switching the language can itself
    // change that locale.
    m_service.switchLanguageWithoutSave(Language::NONE);
    QLocale::setDefault(m_locale);
    qunsetenv("VELMORA_LANGUAGE_PATH");
    // Empties the store again, so that nothing a test saved reaches other tests or a later run.
    SetUp();
  }

  // The application object is needed for installing translations: a service built without it
  // cannot switch to a language, as aLanguageThatCannotLoadChangesNothing shows.
  LocalizationService m_service{edition::noIdentity().name, QCoreApplication::instance()};
  QLocale m_locale;
};

TEST_F(LocalizationServiceTest, languageNamesAndValuesAreThoseStored) {
  const QMetaEnum meta = QMetaEnum::fromType<Language>();
  // The position in this list is the enum value, from NONE at 0 to PL_PL at 12, so inserting or
  // reordering a language fails here.
  const char* const names[] = {"NONE",  "DE_DE", "EN_US", "ES_ES", "JA_JP", "PT_BR", "ZH_CN",
                               "KO_KR", "FR_FR", "IT_IT", "RU_RU", "UK_UA", "PL_PL"};
  ASSERT_EQ(meta.keyCount(), 13);
  for (int value = 0; value < 13; ++value) {
    SCOPED_TRACE(value);
    EXPECT_STREQ(meta.valueToKey(value), names[value]);
  }
  EXPECT_STREQ(meta.scope(), "localization");
}

TEST_F(LocalizationServiceTest, valuesAreClassLevelAndSignalledOncePerChange) {
  QSignalSpy languageSpy(&m_service, &LocalizationService::languageChanged);
  QSignalSpy systemSpy(&m_service, &LocalizationService::measurementSystemChanged);

  m_service.switchLanguage(Language::JA_JP);
  // Repeating the value in force must not signal again; the units below follow the same rule.
  m_service.switchLanguage(Language::JA_JP);
  EXPECT_EQ(LocalizationService::language(), Language::JA_JP);
  EXPECT_EQ(languageSpy.count(), 1);

  m_service.setMeasurementSystem(MeasurementSystem::IMPERIAL);
  m_service.setMeasurementSystem(MeasurementSystem::IMPERIAL);
  EXPECT_EQ(m_service.measurementSystem(), MeasurementSystem::IMPERIAL);
  EXPECT_EQ(systemSpy.count(), 1);

  // Another instance of the edition sees the same values: the language
  // belongs to the class, the system to the edition's store.
  LocalizationService other(edition::noIdentity().name, QCoreApplication::instance());
  other.setMeasurementSystem(MeasurementSystem::METRIC);
  EXPECT_EQ(m_service.measurementSystem(), MeasurementSystem::METRIC);
  // The other instance made the change, so this one reports the new value when asked but emits no
  // signal of its own.
  EXPECT_EQ(systemSpy.count(), 1);
}

TEST_F(LocalizationServiceTest, eachEditionKeepsItsOwnUserAndChoices) {
  // Two editions of the test's own, so that the account record and the units of one can be told
  // apart from those of the other.
  const QString signedIn = QStringLiteral("LocalizationServiceTestSignedIn");
  const QString other = QStringLiteral("LocalizationServiceTestOther");
  ApplicationSettings(signedIn).setUserInfo(
      EncryptionUtils::encryptToBase64(QByteArrayLiteral(R"({"id":17})")));
  LocalizationService first(signedIn);
  LocalizationService second(other);
  first.initialize();
  first.setMeasurementSystem(MeasurementSystem::IMPERIAL);
  second.setMeasurementSystem(MeasurementSystem::METRIC);
  EXPECT_EQ(first.measurementSystem(), MeasurementSystem::IMPERIAL);
  EXPECT_EQ(second.measurementSystem(), MeasurementSystem::METRIC);
  EXPECT_TRUE(first.userLocalizationSettingsValid());
  EXPECT_FALSE(second.userLocalizationSettingsValid());  // nobody signed in there
  // The fixture clears only the edition without identity, so these two stores have to be emptied
  // here.
  ApplicationSettings(signedIn).setUserInfo(QByteArray());
  for (const QString& edition : {signedIn, other}) {
    LocalizationSettings(edition).removeSection("Settings");
    LocalizationSettings(edition).removeSection("UserSettings");
  }
}

TEST_F(LocalizationServiceTest, aLanguageThatCannotLoadChangesNothing) {
  LocalizationService without(edition::noIdentity().name);  // no application: no translator
  const quarn::testing::LogCapture log;
  QSignalSpy spy(&without, &LocalizationService::languageChanged);
  without.switchLanguage(Language::DE_DE);
  // 99 is outside the enum and has no text form, so its log message ends right after "to ".
  m_service.switchLanguage(static_cast<Language>(99));
  EXPECT_EQ(LocalizationService::language(), Language::NONE);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(log.count(quarn::log::LogLevel::ERROR, "Language: Failed to set language to de_DE"),
            1u);
  // The shorter text also matches the de_DE message, hence two: one for each failed switch.
  EXPECT_EQ(log.count(quarn::log::LogLevel::ERROR, "Language: Failed to set language to "), 2u);
}

TEST_F(LocalizationServiceTest, systemLanguagesAtStartUp) {
  struct Case {
    const char* test;
    const char* lang;
  };
  // The names must match the LocalizationServiceChild tests exactly, since runChild selects the
  // test by name.
  const Case cases[] = {{"swissGermanWithEmptySettings", "de_CH.UTF-8"},
                        {"frenchSystemDefaultsToTheUnitedStates", "fr_FR.UTF-8"},
                        {"spanishSystemFindsSpainForAnUnknownCode", "es_ES.UTF-8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.test);
    EXPECT_TRUE(runChild(c.test, c.lang));
  }
}

TEST_F(LocalizationServiceTest, aLegacyLanguageIsCarriedOverToTheUser) {
  // Written as raw text because LocalizationSettings offers no setter for the global language.
  settings().write("Settings", "Language", "ja_JP", {});
  settings().setMeasurementSystem(MeasurementSystem::IMPERIAL);
  signIn(17);
  ASSERT_FALSE(m_service.userLocalizationSettingsValid());
  m_service.initialize();
  EXPECT_EQ(LocalizationService::language(), Language::JA_JP);
  // There is no older global entry for the country, so the user gets the default one, while
  // language and units are copied from the global entries.
  EXPECT_EQ(userEntry(17, "Country"), CountryModel::defaultCountryCode());
  EXPECT_EQ(userEntry(17, "Language"), "ja_JP");
  EXPECT_EQ(userEntry(17, "MeasurementSystem"), "IMPERIAL");
  EXPECT_EQ(m_service.countryCode(), CountryModel::defaultCountryCode());
  EXPECT_EQ(m_service.measurementSystemIndex(), 1);
  EXPECT_TRUE(m_service.userLocalizationSettingsValid());
}

TEST_F(LocalizationServiceTest, switchesWriteOnlyWhatTheyShould) {
  signIn(42);
  // With all three entries present the user's settings are complete, so initialize() takes the
  // language from them.
  settings().setLanguageForUser(Language::FR_FR);
  settings().setCountryForUser("FR");
  settings().setMeasurementSystemForUser(MeasurementSystem::METRIC);
  m_service.initialize();
  ASSERT_EQ(LocalizationService::language(), Language::FR_FR);
  QSignalSpy languageSpy(&m_service, &LocalizationService::languageChanged);
  QSignalSpy countrySpy(&m_service, &LocalizationService::countryChanged);

  // Both calls name the language already in force, so languageChanged stays silent whatever the
  // other arguments say.
  m_service.switchLanguage(Language::FR_FR, true, Save::NO_SAVE);
  m_service.switchLanguage(Language::FR_FR, true, Save::SAVE);  // complete: not written
  EXPECT_EQ(languageSpy.count(), 0);

  m_service.switchCountry("CH", Save::NO_SAVE);
  // The default locale joins the current language with the current country: "fr" and "CH" here,
  // and "de" with the same "CH" after the next switch.
  EXPECT_EQ(QLocale().name(), "fr_CH");
  EXPECT_EQ(countrySpy.count(), 1);
  // The switch took effect in the process only; the store still holds the country from before.
  EXPECT_EQ(userEntry(42, "Country"), "FR");

  m_service.switchLanguageWithoutSave(Language::DE_DE);
  EXPECT_EQ(QLocale().name(), "de_CH");
  EXPECT_EQ(userEntry(42, "Language"), "fr_FR");
  // Without further arguments switchLanguage saves, unlike the call above.
  m_service.switchLanguage(Language::IT_IT);
  EXPECT_EQ(userEntry(42, "Language"), "it_IT");
  // French to German and German to Italian; the two repeated calls at the start added nothing.
  EXPECT_EQ(languageSpy.count(), 2);
}

TEST_F(LocalizationServiceTest, aTranslationInTheLanguagePathLoadsAndReloads) {
  QTemporaryDir folder;
  // A source file with one translatable text, from which buildTranslation makes a real .qm file.
  const QString source = folder.filePath("source.cpp");
  QFile file(source);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "#include <QCoreApplication>\n"
      "void f() { QCoreApplication::translate(\"Probe\", \"Hello\"); }\n");
  file.close();
  // Each text in a work folder of its own, then copied into the language path.
  const auto build = [&](const QString& text) {
    QTemporaryDir work;
    const QString qm = desktop::testing::buildTranslation(work.path(), "app_pl_PL", {source},
                                                          "pl_PL", {{"Hello", {text}}});
    const QString target = folder.filePath("app_pl_PL.qm");
    // QFile::copy does not overwrite an existing file, so the second build would fail without
    // this.
    QFile::remove(target);
    return !qm.isEmpty() && QFile::copy(qm, target);
  };
  ASSERT_TRUE(build("Cześć"));
  // Set before the switch, which looks for app_pl_PL.qm in this folder. TearDown removes the
  // variable again.
  qputenv("VELMORA_LANGUAGE_PATH", folder.path().toLatin1());

  m_service.switchLanguage(Language::PL_PL);
  EXPECT_EQ(LocalizationService::language(), Language::PL_PL);
  EXPECT_EQ(QCoreApplication::translate("Probe", "Hello"), "Cześć");
  EXPECT_TRUE(m_service.canReloadLanguage());

  // F5 picks up a changed file, without a restart and without a signal.
  ASSERT_TRUE(build("Dzień dobry"));
  QQmlApplicationEngine engine;
  m_service.setQmlEngine(&engine);
  QSignalSpy spy(&m_service, &LocalizationService::languageChanged);
  const quarn::testing::LogCapture log;
  m_service.reloadLanguage();
  EXPECT_EQ(QCoreApplication::translate("Probe", "Hello"), "Dzień dobry");
  EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, "Language: Reloaded Language pl_PL"), 1u);
  EXPECT_EQ(spy.count(), 0);

  // A language whose file is not there comes from the resources.
  m_service.switchLanguage(Language::KO_KR);
  EXPECT_EQ(LocalizationService::language(), Language::KO_KR);
  EXPECT_FALSE(m_service.canReloadLanguage());
  // The Korean translation does not know the context "Probe", so the source text comes back. It
  // also shows that the Polish translation no longer answers.
  EXPECT_EQ(QCoreApplication::translate("Probe", "Hello"), "Hello");
}

TEST_F(LocalizationServiceTest, allTwelveTranslationsAreCompiledIn) {
  const QMetaEnum meta = QMetaEnum::fromType<Language>();
  // Starts at 1 to leave out NONE, which has no translation.
  for (int i = 1; i < meta.keyCount(); ++i) {
    const auto language = static_cast<Language>(meta.value(i));
    SCOPED_TRACE(meta.key(i));
    EXPECT_TRUE(QFile::exists(":/" + LocalizationService::qmFileName(language)));
    m_service.switchLanguageWithoutSave(language);
    // A failed switch keeps the previous language, so this comparison reveals a resource that
    // exists but does not load.
    EXPECT_EQ(LocalizationService::language(), language);
  }
}

TEST_F(LocalizationServiceTest, theModelsFollowThePages) {
  QSignalSpy spy(&m_service, &LocalizationService::applicationPageChanged);
  m_service.onApplicationPageChanged(ApplicationPage::DASHBOARD);
  EXPECT_EQ(spy.count(), 1);
  // A QPointer becomes null when its object is deleted, which lets the test tell a model that was
  // let go from one that is gone.
  QPointer<CountryModel> country = m_service.countryModel();
  QPointer<LanguageModel> language = m_service.languageModel();
  ASSERT_TRUE(country && language);

  m_service.onApplicationPageChanged(ApplicationPage::PROJECT);
  EXPECT_EQ(spy.count(), 2);
  // The service gives up its pointers at once, although the objects live a little longer.
  EXPECT_EQ(m_service.countryModel(), nullptr);
  EXPECT_EQ(m_service.languageModel(), nullptr);
  // QML may still hold them in this turn: they go with the next one.
  EXPECT_TRUE(country && language);
  // Delivers the pending deleteLater() requests directly, without running an event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(country || language);

  m_service.onApplicationPageChanged(ApplicationPage::PROJECT);
  // Reporting the page that is already shown counts as no change.
  EXPECT_EQ(spy.count(), 2);
  m_service.onApplicationPageChanged(ApplicationPage::LOCALIZATION);
  EXPECT_EQ(spy.count(), 3);
  EXPECT_NE(m_service.countryModel(), nullptr);
}

TEST_F(LocalizationServiceTest, pickingALanguageResortsTheCountriesAndApplyingSwitches) {
  signIn(17);
  m_service.initialize();
  m_service.switchCountry("BR", Save::SAVE);
  m_service.onApplicationPageChanged(ApplicationPage::LOCALIZATION);
  // The models exist only while a page that needs them is shown, so they are fetched after the
  // page change.
  CountryModel* countries = m_service.countryModel();
  LanguageModel* languages = m_service.languageModel();
  ASSERT_EQ(countries->getCountryCode(countries->selectedIndex()), "BR");

  languages->setSelectedIndex(languages->findLanguageIndex(Language::JA_JP));
  EXPECT_EQ(countries->getCountryCode(0), "JP");
  // The selection follows the country code and not the row: Brazil stays selected although the new
  // order moves Japan to the top.
  EXPECT_EQ(countries->getCountryCode(countries->selectedIndex()), "BR");
  EXPECT_NE(LocalizationService::language(), Language::JA_JP);  // not applied yet

  QSignalSpy systemSpy(&m_service, &LocalizationService::measurementSystemChanged);
  m_service.setMeasurementSystemIndex(1);
  m_service.updateLocalizationFromModels();
  // The units are checked before the event loop runs, because they are stored and signalled within
  // the call itself. The language and country below must wait for the next turn.
  EXPECT_EQ(userEntry(17, "MeasurementSystem"), "IMPERIAL");
  EXPECT_EQ(systemSpy.count(), 1);
  EXPECT_EQ(m_service.measurementSystemIndex(), 1);
  QTest::qWait(10);  // the switches run on the next turn
  EXPECT_EQ(LocalizationService::language(), Language::JA_JP);
  EXPECT_EQ(userEntry(17, "Language"), "ja_JP");
  EXPECT_EQ(userEntry(17, "Country"), "BR");
  EXPECT_EQ(languages->getLanguage(languages->selectedIndex()), Language::JA_JP);
}

TEST_F(LocalizationServiceTest, theChoicesAreReportedAsAUsageEvent) {
  // Leaves the store untouched; the country model still starts on this country, as the event
  // shows.
  m_service.switchCountry("CH", Save::NO_SAVE);
  m_service.onApplicationPageChanged(ApplicationPage::LOCALIZATION);
  LanguageModel* languages = m_service.languageModel();
  languages->setSelectedIndex(languages->findLanguageIndex(Language::DE_DE));
  m_service.setMeasurementSystemIndex(1);
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  QSignalSpy spy(&usageEvents,
                 &application::mixpanel::testing::MixpanelEventRecorder::eventReceived);
  m_service.sendLocalizationMixpanelEvent(usageEvents);
  // Has to stop the test on failure, since the lines below read the first recorded signal.
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy[0][0].toString(), "LOCALIZATION_SETTINGS_INITIALIZED");
  // Registered by name only, as the signal needs it.
  const auto& properties = *static_cast<const QMultiMap<QString, QVariant>*>(spy[0][1].constData());
  EXPECT_EQ(properties.value("COUNTRY_CODE_SELECTED"), "CH");
  // The event carries the enum key "DE_DE", not the text "de_DE" that the settings store.
  EXPECT_EQ(properties.value("LANGUAGE_SELECTED"), "DE_DE");
  EXPECT_EQ(properties.value("MEASUREMENT_SYSTEM_SELECTED"), "IMPERIAL");
  EXPECT_NE(LocalizationService::language(), Language::DE_DE);  // reported, not applied
}

// The children of systemLanguagesAtStartUp, in a process whose LANG the
// parent chose; skipped otherwise.
class LocalizationServiceChild : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so an ordinary run of the program only
    // lists these tests as skipped.
    if (qEnvironmentVariableIsEmpty(kChildVariable)) GTEST_SKIP() << "run by its parent";
  }
};

TEST_F(LocalizationServiceChild, swissGermanWithEmptySettings) {
  LocalizationService service(edition::noIdentity().name, QCoreApplication::instance());
  QSignalSpy spy(&service, &LocalizationService::languageChanged);
  // Taken before initialize(), to show that a start without a stored country leaves the default
  // locale alone.
  const QLocale before;
  service.initialize();
  EXPECT_EQ(LocalizationService::language(), Language::DE_DE);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(service.countryCode(), "");
  EXPECT_EQ(QLocale(), before);
  // The default country goes by the language here: a Swiss German system gives "DE", not "CH".
  EXPECT_EQ(CountryModel::defaultCountryCode(), "DE");
}

TEST_F(LocalizationServiceChild, frenchSystemDefaultsToTheUnitedStates) {
  // The language follows the system while the default country does not, so the two must not be
  // derived from each other.
  EXPECT_EQ(LocalizationService::defaultLanguage(), Language::FR_FR);
  EXPECT_EQ(CountryModel::defaultCountryCode(), "US");
}

TEST_F(LocalizationServiceChild, spanishSystemFindsSpainForAnUnknownCode) {
  const CountryModel model("XX", Language::ES_ES, nullptr);
  // Searching for an unknown code ends on the default country's row, and the constructor's
  // selection below lands on the same one.
  EXPECT_EQ(model.getCountryCode(model.findCountryIndex("XX")), "ES");
  EXPECT_EQ(model.getCountryCode(model.selectedIndex()), "ES");
}

}  // namespace
