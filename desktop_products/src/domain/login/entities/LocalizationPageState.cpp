#include "domain/login/entities/LocalizationPageState.h"

#include <utility>

#include "Common/utils/Log.h"
#include "domain/cloud/UserInfo.h"
#include "domain/localization/services/Language.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/localization/services/LocalizationSettings.h"

using quarn::log::LogLevel;

LocalizationPageState::LocalizationPageState(LocalizationService& localizationService,
                                             application::mixpanel::MixpanelRecorder& usageEvents,
                                             QString editionName, QState* parent)
    : StateBase(nullptr, parent),
      m_localizationService(localizationService),
      m_usageEvents(usageEvents),
      m_editionName(std::move(editionName)) {}

void LocalizationPageState::onEntry(QEvent* event) {
  StateBase::onEntry(event);
  if (m_localizationService.userLocalizationSettingsValid()) {
    m_localizationService.udpateLocalizationFromAppSettingFile();
    emit finishedLocalizationPageSkipped();
    return;
  }
  const cloud::entities::UserInfo userInfo =
      cloud::entities::UserInfo::readFromSettings(m_editionName);
  if (!userInfo.country().isEmpty()) {
    m_localizationService.switchCountry(userInfo.country(),
                                        LocalizationService::SaveInSettingFile::NO_SAVE);
  }
  const localization::Language language =
      localization::languageFromBCP47Code(userInfo.preferredLanguage());
  if (language != localization::Language::NONE) {
    m_localizationService.switchLanguageWithoutSave(language);
  }
  const int measurementSystem =
      static_cast<int>(localization::common::LocalizationSettings::getDefaultMeasurementSystem());
  if (measurementSystem != -1) m_localizationService.setMeasurementSystemIndex(measurementSystem);
  emit switchToPage(application::ApplicationPage::LOCALIZATION);
}

void LocalizationPageState::userSavedLocalization() {
  QUARN_LOG(LogLevel::DEBUG) << "LocalizationPageState: User selected apply button.";
  m_localizationService.sendLocalizationMixpanelEvent(m_usageEvents);
  m_localizationService.updateLocalizationFromModels();
  emit finishedUserSavedLocalization();
}

void LocalizationPageState::userLoggedOut() {
  QUARN_LOG(LogLevel::DEBUG) << "LocalizationPageState: User selected log out button.";
  emit finishedLoggedOut();
}
