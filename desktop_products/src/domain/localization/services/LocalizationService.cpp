/*
 * Keeps the running application's language, country and measurement system in step with the
 * translator, the default QLocale, the user's stored settings and QML. initialize() picks the
 * starting values; later changes pass through switchLanguage(), switchCountry() and
 * setMeasurementSystem(), which apply a value, store it where asked and emit a signal. The list
 * models hold only a selection on the page, which takes effect through
 * updateLocalizationFromModels(). The language lives in one atomic shared by all instances,
 * whereas the country, the translator and the models belong to the instance.
 */
#include "domain/localization/services/LocalizationService.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <QTranslator>

#include <atomic>
#include <utility>

#include "Common/utils/Log.h"
#include "application/desktop_common/EnumConversions.h"
#include "domain/cloud/UserInfo.h"
#include "domain/common/utils/Hardware.h"
#include "domain/localization/services/LocalizationSettings.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

// The compiled-in translations live in this static library: referencing
// their resource from the constructor keeps the linker from dropping them.
static void initTranslationResources() { Q_INIT_RESOURCE(translations); }

namespace {

using application::MeasurementSystem;
using localization::Language;
using localization::common::LocalizationSettings;
using quarn::log::LogLevel;

// Atomic: helpers on worker threads read it while the main thread may set it.
std::atomic<Language> g_language{Language::NONE};

// Related languages share one translation: Swiss German and Low German give DE_DE, Literary
// Chinese gives ZH_CN. A system language without a translation gives EN_US, so the result is never
// NONE.
Language languageOfSystem(QLocale::Language language) {
  switch (language) {
    case QLocale::German:
    case QLocale::SwissGerman:
    case QLocale::LowGerman:
      return Language::DE_DE;
    case QLocale::Chinese:
    case QLocale::LiteraryChinese:
      return Language::ZH_CN;
    case QLocale::French:
      return Language::FR_FR;
    case QLocale::Italian:
      return Language::IT_IT;
    case QLocale::Japanese:
      return Language::JA_JP;
    case QLocale::Korean:
      return Language::KO_KR;
    case QLocale::Polish:
      return Language::PL_PL;
    case QLocale::Portuguese:
      return Language::PT_BR;
    case QLocale::Russian:
      return Language::RU_RU;
    case QLocale::Spanish:
      return Language::ES_ES;
    case QLocale::Ukrainian:
      return Language::UK_UA;
    default:
      return Language::EN_US;
  }
}

}  // namespace

LocalizationService::LocalizationService(QString editionName, QCoreApplication* application,
                                         QObject* parent)
    : QObject(parent), m_editionName(std::move(editionName)), m_application(application) {
  initTranslationResources();
}

bool LocalizationService::userSignedIn() const {
  // Id 0 means that nobody is signed in. The id is read from the settings on each call, so a
  // sign-in or sign-out shows at the next call without a notification.
  return cloud::entities::UserInfo::readFromSettings(m_editionName).id() != 0;
}

LocalizationSettings LocalizationService::settings() const {
  return LocalizationSettings(m_editionName);
}

Language LocalizationService::language() { return g_language.load(); }

void LocalizationService::setLanguageForTesting(Language language) { g_language.store(language); }

Language LocalizationService::defaultLanguage() {
  return languageOfSystem(hardware::languageInfo());
}

bool LocalizationService::userLocalizationSettingsValid() const {
  // The sign-in test comes first because the getters after it read under the current user's id. A
  // language text that is no key counts as missing, since it reads as NONE; the measurement system
  // is only tested for being non-empty.
  return userSignedIn() && !settings().getCountryForUser().isEmpty() &&
         settings().getLanguageForUser() != Language::NONE &&
         !settings().getMeasurementSystemStringForUser().isEmpty();
}

void LocalizationService::initialize() {
  // Later sources override earlier ones: the system's values, then the language entry of earlier
  // versions, then the user's own entries if they are complete.
  Language language = defaultLanguage();
  QString country = CountryModel::defaultCountryCode();
  if (settings().legacyLanguage() != Language::NONE) language = settings().legacyLanguage();
  if (userLocalizationSettingsValid()) {
    if (settings().getLanguageForUser() != Language::NONE)
      language = settings().getLanguageForUser();
    if (!settings().getCountryForUser().isEmpty()) country = settings().getCountryForUser();
  } else if (userSignedIn()) {
    // Carries the global entries of earlier versions over to the user.
    settings().setCountryForUser(country);
    // All three entries are written, so the user's settings are complete from here on and the next
    // start takes the branch above.
    settings().setLanguageForUser(language);
    settings().setMeasurementSystemForUser(settings().getMeasurementSystem());
  }
  // The language goes first because switchCountry() builds the default QLocale from it.
  // m_countryCode may still be empty at this point; the locale gets its country when
  // switchCountry() sets the code.
  switchLanguage(language, false, SaveInSettingFile::SAVE);
  if (userSignedIn()) switchCountry(country, SaveInSettingFile::SAVE);
  setMeasurementSystemIndex(static_cast<int>(measurementSystem()));
  // Connected after the first index is set; from then on each change of the system moves the index
  // that QML shows.
  connect(this, &LocalizationService::measurementSystemChanged, this,
          [this] { setMeasurementSystemIndex(static_cast<int>(measurementSystem())); });
}

void LocalizationService::retranslate() {
  // The QPointer becomes null when the engine is destroyed, so a late call does nothing.
  if (m_qmlEngine != nullptr) m_qmlEngine->retranslate();
}

void LocalizationService::switchLanguage(Language language, bool retranslateNow,
                                         SaveInSettingFile save) {
  // Read once, as each call goes to the settings.
  const bool signedIn = userSignedIn();
  // The translator is tried only for a different language, and the new language counts only once
  // its translator is in place. If loading fails, the language, the locale and the old translation
  // stay as they were and no signal is sent.
  if (language != g_language.load() && setApplicationTranslator(language)) {
    // Stored before retranslating and emitting, because bindings and slots read language() again
    // and must find the new value.
    g_language.store(language);
    if (signedIn) QLocale::setDefault(getQLocaleValue(language, m_countryCode));
    if (retranslateNow) retranslate();
    if (save == SaveInSettingFile::SAVE && signedIn) settings().setLanguageForUser(language);
    emit languageChanged();
  } else if (signedIn && save == SaveInSettingFile::SAVE && !userLocalizationSettingsValid()) {
    // The language in use did not change, but a user whose settings are incomplete still gets the
    // entry. Without this, choosing the language already shown would leave it unstored.
    settings().setLanguageForUser(language);
  }
}

void LocalizationService::switchLanguage(Language language) {
  switchLanguage(language, true, SaveInSettingFile::SAVE);
}

void LocalizationService::switchLanguageWithoutSave(Language language) {
  // The stored choice stays untouched, so a later read of the settings still finds the earlier
  // language.
  switchLanguage(language, true, SaveInSettingFile::NO_SAVE);
}

void LocalizationService::switchCountry(const QString& code, SaveInSettingFile save) {
  if (code != m_countryCode) {
    m_countryCode = code;
    // Only the region changes, not the translation: DE_DE with "CH" gives the locale "de_CH",
    // German text with Swiss formats.
    QLocale::setDefault(getQLocaleValue(g_language.load(), code));
    // Texts that contain formatted numbers or dates depend on the default locale, so QML evaluates
    // them again after it is set.
    retranslate();
    if (save == SaveInSettingFile::SAVE) settings().setCountryForUser(code);
    emit countryChanged();
  } else if (userSignedIn() && save == SaveInSettingFile::SAVE &&
             !userLocalizationSettingsValid()) {
    // As in switchLanguage(): an unchanged country is still written while the user's settings are
    // incomplete.
    settings().setCountryForUser(code);
  }
}

MeasurementSystem LocalizationService::measurementSystem() const {
  // The raw text is tested because the typed getter falls back to the global value and could not
  // show that the user has no entry.
  if (userSignedIn() && !settings().getMeasurementSystemStringForUser().isEmpty()) {
    return settings().getMeasurementSystemForUser();
  }
  return settings().getMeasurementSystem();
}

void LocalizationService::setMeasurementSystem(MeasurementSystem system) {
  const bool signedIn = userSignedIn();
  // The user's getter falls back to the global system, so this compares with the value in effect,
  // not with the user's own entry.
  if (signedIn && settings().getMeasurementSystemForUser() != system) {
    settings().setMeasurementSystemForUser(system);
    emit measurementSystemChanged();
  } else if (!signedIn && settings().getMeasurementSystem() != system) {
    settings().setMeasurementSystem(system);
    emit measurementSystemChanged();
  } else if (signedIn && !userLocalizationSettingsValid()) {
    // The value in effect is already `system`, so no signal is due, but the user may have no
    // entry. With METRIC stored globally and nothing for the user, setting METRIC ends here and
    // stores it for the user.
    settings().setMeasurementSystemForUser(system);
  }
}

void LocalizationService::setMeasurementSystemIndex(int index) {
  // Changes only the index shown; the system itself is stored by updateLocalizationFromModels().
  // The early return also ends the chain when setMeasurementSystem() signals back with the index
  // already set.
  if (index == m_measurementSystemIndex) return;
  m_measurementSystemIndex = index;
  emit measurementSystemIndexChanged();
}

QString LocalizationService::languageDisplayText() const {
  return LanguageModel::languageDisplayText(g_language.load());
}

QString LocalizationService::countryDisplayText() const {
  // The country model exists only on the pages that edit these settings; elsewhere the name comes
  // from the static lookup.
  return m_countryModel != nullptr ? m_countryModel->countryDisplayText(m_countryCode)
                                   : CountryModel::countryDisplayTextInAllLocales(m_countryCode);
}

bool LocalizationService::setApplicationTranslator(Language language) {
  // NONE needs no file: removing the current translator leaves the source texts, and that counts
  // as success.
  if (language == Language::NONE) {
    if (m_application != nullptr && m_translator != nullptr) {
      QCoreApplication::removeTranslator(m_translator);
      m_translator->deleteLater();
    }
    m_translator = nullptr;
    return true;
  }
  // For DE_DE the name is "app_de_DE.qm"; it is loaded from the environment's folder if the file
  // is there, else from the resource root ":/".
  const QString name = qmFileName(language);
  const QString environmentFolder = reloadFileDirectory(language);
  const QString folder = environmentFolder.isEmpty() ? QStringLiteral(":/") : environmentFolder;
  auto* translator = new QTranslator(this);
  // The new file is loaded before the old translator is removed, so a missing or unreadable file
  // leaves the current translation installed. Without an application this fails and
  // switchLanguage() keeps the old language.
  if (m_application != nullptr && translator->load(name, folder)) {
    if (m_translator != nullptr) {
      // Removed before the new one is installed, so that no text can come from the previous
      // language.
      QCoreApplication::removeTranslator(m_translator);
      m_translator->deleteLater();
    }
    m_translator = translator;
    QCoreApplication::installTranslator(translator);
    return true;
  }
  translator->deleteLater();
  QUARN_LOG(LogLevel::ERROR) << "Language: Failed to set language to "
                             << (environmentFolder.isEmpty()
                                     ? localization::languageToString(language)
                                     : environmentFolder + name)
                                    .toStdString();
  return false;
}

QString LocalizationService::qmFileName(Language language) {
  return "app_" + localization::languageToString(language) + ".qm";
}

QString LocalizationService::reloadFileDirectory() {
  return QString::fromLatin1(qgetenv("VELMORA_LANGUAGE_PATH"));
}

QString LocalizationService::reloadFileDirectory(Language language) {
  const QString folder = reloadFileDirectory();
  // Decided per language: a folder that holds only "app_de_DE.qm" serves German, while the other
  // languages still come from the resources.
  return !folder.isEmpty() && QDir(folder).exists(qmFileName(language)) ? folder : QString();
}

bool LocalizationService::canReloadLanguage() const {
  // Compiled-in translations cannot change while the program runs, so only a file in the
  // environment's folder makes a reload possible.
  return !reloadFileDirectory(g_language.load()).isEmpty();
}

QLocale LocalizationService::getQLocaleValue(Language language, const QString& country) {
  // Takes the language from the first two letters and the region from `country`, not from the
  // enumerator: PT_BR with "PT" gives "pt_PT".
  return QLocale(localization::languageToString(language).left(2) + '_' + country);
}

void LocalizationService::reloadLanguage() {
  const Language current = g_language.load();
  // Calls setApplicationTranslator() directly, since switchLanguage() does not load the language
  // already in use again. The translator is replaced even without an engine; only the
  // retranslation and the log entry are then left out.
  if (reloadFileDirectory(current).isEmpty() || !setApplicationTranslator(current) ||
      m_qmlEngine == nullptr) {
    return;
  }
  m_qmlEngine->retranslate();
  QUARN_LOG(LogLevel::NOTICE) << "Language: Reloaded Language "
                              << localization::languageToString(current).toStdString();
}

void LocalizationService::onApplicationPageChanged(application::ApplicationPage page) {
  // QML may still read the old models in this turn of the event loop: the
  // change is announced first and the models are deleted later.
  QPointer<CountryModel> oldCountry = m_countryModel;
  QPointer<LanguageModel> oldLanguage = m_languageModel;
  const bool hadModels = oldCountry != nullptr || oldLanguage != nullptr;
  for (QObject* old : {static_cast<QObject*>(oldCountry), static_cast<QObject*>(oldLanguage)}) {
    if (old == nullptr) continue;
    // The old models live on until the event loop deletes them. Cut off in both directions, they
    // can neither trigger sortCountryList() nor follow later changes.
    disconnect(old, nullptr, this, nullptr);
    disconnect(this, nullptr, old, nullptr);
  }
  m_countryModel = nullptr;
  m_languageModel = nullptr;
  if (page == application::ApplicationPage::LOCALIZATION ||
      page == application::ApplicationPage::DASHBOARD) {
    // Built anew from the values in effect on each entry, so a selection that was not applied is
    // dropped, even when moving between these two pages.
    m_countryModel = new CountryModel(m_countryCode, g_language.load(), this);
    m_languageModel = new LanguageModel(g_language.load(), this);
    LanguageModel* languageModel = m_languageModel;
    CountryModel* countryModel = m_countryModel;
    // The model is the context object, so the connection ends with it and the captured pointer is
    // not used after its deletion.
    connect(this, &LocalizationService::languageChanged, languageModel, [languageModel] {
      languageModel->setSelectedIndex(languageModel->findLanguageIndex(language()));
    });
    connect(this, &LocalizationService::countryChanged, countryModel, [this, countryModel] {
      countryModel->setSelectedIndex(countryModel->findCountryIndex(m_countryCode));
    });
    // Connected after construction, so the initial selection does not sort the countries a second
    // time.
    connect(languageModel, &LanguageModel::selectedIndexChanged, this,
            &LocalizationService::sortCountryList);
    emit applicationPageChanged();
  } else if (hadModels) {
    // Announced only if there were models, as otherwise nothing changes for QML.
    emit applicationPageChanged();
  }
  if (oldCountry != nullptr) oldCountry->deleteLater();
  if (oldLanguage != nullptr) oldLanguage->deleteLater();
}

void LocalizationService::sortCountryList() {
  if (m_countryModel == nullptr || m_languageModel == nullptr) return;
  // Sorting moves the rows, so the selection is remembered by country code and looked up again
  // afterwards.
  const QString code = m_countryModel->getCountryCode(m_countryModel->selectedIndex());
  // The language selected on the page, which need not be in effect yet: the country list follows
  // the choice before it is applied.
  const Language selected = m_languageModel->getLanguage(m_languageModel->selectedIndex());
  m_countryModel->sortByLanguage(selected);
  m_countryModel->setSelectedIndex(m_countryModel->findCountryIndex(code));
}

void LocalizationService::updateLocalizationFromModels() {
  // -1 means that no index was ever set. The measurement system comes before the sign-in test
  // because it also has a global entry for use without a user.
  if (m_measurementSystemIndex >= 0) {
    setMeasurementSystem(static_cast<MeasurementSystem>(m_measurementSystemIndex));
  }
  if (!userSignedIn()) return;
  const QString code = m_countryModel != nullptr
                           ? m_countryModel->getCountryCode(m_countryModel->selectedIndex())
                           : QString();
  const Language selected = m_languageModel != nullptr
                                ? m_languageModel->getLanguage(m_languageModel->selectedIndex())
                                : Language::NONE;
  updateLanguageAndCountryFromModels(selected, code);
}

void LocalizationService::updateLanguageAndCountryFromModels(Language language,
                                                             const QString& code) {
  // Runs in a later turn of the event loop, so the calling QML handler has returned before its
  // texts are retranslated. Both values are captured by copy and stay valid if the models are
  // deleted meanwhile.
  QTimer::singleShot(0, this, [this, language, code] {
    switchLanguage(language, true, SaveInSettingFile::SAVE);
    // Going from DE_DE and "DE" to FR_FR and "CH", the default locale becomes "fr_DE" first and
    // "fr_CH" here.
    switchCountry(code, SaveInSettingFile::SAVE);
  });
}

void LocalizationService::udpateLocalizationFromAppSettingFile() {
  switchLanguage(settings().getLanguageForUser(), true, SaveInSettingFile::SAVE);
  switchCountry(settings().getCountryForUser(), SaveInSettingFile::SAVE);
  // Set by hand, since rereading the store emits no measurementSystemChanged.
  setMeasurementSystemIndex(static_cast<int>(measurementSystem()));
}

void LocalizationService::sendLocalizationMixpanelEvent(
    application::mixpanel::MixpanelRecorder& usageEvents) {
  using application::mixpanel::MixpanelEventType;
  using P = application::mixpanel::MixpanelProperty;
  // Without both models there is no selection on a page to report.
  if (m_application == nullptr || m_countryModel == nullptr || m_languageModel == nullptr) return;
  const MixpanelEventType type = MixpanelEventType::LOCALIZATION_SETTINGS_INITIALIZED;
  // The event starts with empty values for its three properties; the update below fills them from
  // the page's selection before the event is finished.
  usageEvents.initMixpanelEvent(type, {{P::COUNTRY_CODE_SELECTED, QString()},
                                       {P::LANGUAGE_SELECTED, QString()},
                                       {P::MEASUREMENT_SYSTEM_SELECTED, QString()}});
  const Language selected = m_languageModel->getLanguage(m_languageModel->selectedIndex());
  usageEvents.updateMixpanelEvent(
      type,
      {{P::MEASUREMENT_SYSTEM_SELECTED,
        application::enumeratorName(static_cast<MeasurementSystem>(m_measurementSystemIndex))},
       {P::COUNTRY_CODE_SELECTED, m_countryModel->getCountryCode(m_countryModel->selectedIndex())},
       {P::LANGUAGE_SELECTED, application::enumeratorName(selected)}});
  usageEvents.finishMixpanelEvent(type);
}
