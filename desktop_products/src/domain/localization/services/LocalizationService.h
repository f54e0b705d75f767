#pragma once

// The one owner of the user-interface language, the country and the
// measurement system of the running application. It installs the chosen
// language's translation, sets the default QLocale from language and country,
// stores the choices per signed-in user (LocalizationSettings) and offers QML
// the language and country lists while a page that edits them is shown.
//
// The choices and the signed-in user are those of the edition whose name the
// service is handed: it names the settings store they are read from.
//
// The language is class-level, so that text helpers read it without an
// instance and from any thread; measurementSystem() reads the settings and
// may run on any thread too. All else runs on the main thread.
//
// Translations: "app_" + language text form + ".qm", from the folder named by
// VELMORA_LANGUAGE_PATH when it holds that file, else from the compiled-in
// resources. Only one application translator is installed at a time.

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QString>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/localization/services/CountryModel.h"
#include "domain/localization/services/Language.h"
#include "domain/localization/services/LanguageModel.h"

class QCoreApplication;
class QTranslator;

namespace localization::common {
class LocalizationSettings;
}

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace localization::testing {
class ScopedLanguage;
}

class LocalizationService : public QObject {
  Q_OBJECT
  Q_PROPERTY(application::MeasurementSystem measurementSystem READ measurementSystem WRITE
                 setMeasurementSystem NOTIFY measurementSystemChanged)
  Q_PROPERTY(
      localization::Language language READ language WRITE switchLanguage NOTIFY languageChanged)
  Q_PROPERTY(QString languageDisplayText READ languageDisplayText NOTIFY languageChanged)
  Q_PROPERTY(QString countryCode READ countryCode WRITE switchCountrySaved NOTIFY countryChanged)
  Q_PROPERTY(QString countryDisplayText READ countryDisplayText NOTIFY countryChanged)
  Q_PROPERTY(LanguageModel* languageModel READ languageModel NOTIFY applicationPageChanged)
  Q_PROPERTY(CountryModel* countryModel READ countryModel NOTIFY applicationPageChanged)
  Q_PROPERTY(int measurementSystemIndex READ measurementSystemIndex WRITE setMeasurementSystemIndex
                 NOTIFY measurementSystemIndexChanged)

 public:
  enum class SaveInSettingFile { SAVE = 0, NO_SAVE = 1 };
  Q_ENUM(SaveInSettingFile)

  // `editionName` names the edition's settings store. Translators are
  // installed only with an application; tests may give a QCoreApplication.
  explicit LocalizationService(QString editionName, QCoreApplication* application = nullptr,
                               QObject* parent = nullptr);

  // Start-up: the language and country of the system, of earlier versions'
  // settings or of the signed-in user's, installed and stored for the user.
  void initialize();

  static localization::Language defaultLanguage();
  // A user is signed in and has a country, a language and a measurement system.
  bool userLocalizationSettingsValid() const;

  void switchLanguage(localization::Language language, bool retranslate, SaveInSettingFile save);
  void switchLanguage(localization::Language language);  // retranslated, saved
  void switchLanguageWithoutSave(localization::Language language);
  void switchCountry(const QString& code, SaveInSettingFile save);

  // The signed-in user's system when stored, else the global one.
  application::MeasurementSystem measurementSystem() const;
  void setMeasurementSystem(application::MeasurementSystem system);
  int measurementSystemIndex() const { return m_measurementSystemIndex; }
  void setMeasurementSystemIndex(int index);

  static localization::Language language();
  QString countryCode() const { return m_countryCode; }
  QString languageDisplayText() const;
  QString countryDisplayText() const;
  LanguageModel* languageModel() const { return m_languageModel; }
  CountryModel* countryModel() const { return m_countryModel; }

  void setQmlEngine(QQmlApplicationEngine* engine) { m_qmlEngine = engine; }

  void udpateLocalizationFromAppSettingFile();
  // LOCALIZATION_SETTINGS_INITIALIZED with the choice on the page, on
  // `usageEvents`.
  void sendLocalizationMixpanelEvent(application::mixpanel::MixpanelRecorder& usageEvents);
  bool canReloadLanguage() const;

  virtual bool setApplicationTranslator(localization::Language language);
  static QString qmFileName(localization::Language language);
  static QString reloadFileDirectory();
  static QString reloadFileDirectory(localization::Language language);
  static QLocale getQLocaleValue(localization::Language language, const QString& country);

 public slots:
  void onApplicationPageChanged(application::ApplicationPage page);
  void sortCountryList();

 public:
  Q_INVOKABLE void reloadLanguage();
  Q_INVOKABLE void updateLocalizationFromModels();
  virtual void updateLanguageAndCountryFromModels(localization::Language language,
                                                  const QString& code);

 signals:
  void languageChanged();
  void countryChanged();
  void measurementSystemChanged();
  void measurementSystemIndexChanged();
  void applicationPageChanged();

 private:
  friend class localization::testing::ScopedLanguage;
  // Sets the class-level language alone, for tests of the text helpers.
  static void setLanguageForTesting(localization::Language language);

  void switchCountrySaved(const QString& code) { switchCountry(code, SaveInSettingFile::SAVE); }
  void retranslate();
  bool userSignedIn() const;
  // A holder keeps nothing of its own: every call reads the store.
  localization::common::LocalizationSettings settings() const;

  const QString m_editionName;  // read from any thread: never changes
  QCoreApplication* m_application;
  QPointer<QQmlApplicationEngine> m_qmlEngine;  // not owned; may go first
  QString m_countryCode;
  QPointer<CountryModel> m_countryModel;
  QPointer<LanguageModel> m_languageModel;
  int m_measurementSystemIndex = -1;
  QTranslator* m_translator = nullptr;
};
