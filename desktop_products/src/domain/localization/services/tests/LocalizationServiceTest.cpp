#include "domain/localization/services/LocalizationService.h"

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QSignalSpy>

namespace {

using application::MeasurementSystem;
using localization::Language;

TEST(LocalizationService, languageNamesAndValuesAreThoseStored) {
  const QMetaEnum meta = QMetaEnum::fromType<Language>();
  const char* const names[] = {"NONE",  "DE_DE", "EN_US", "ES_ES", "JA_JP", "PT_BR", "ZH_CN",
                               "KO_KR", "FR_FR", "IT_IT", "RU_RU", "UK_UA", "PL_PL"};
  ASSERT_EQ(meta.keyCount(), 13);
  for (int value = 0; value < 13; ++value) {
    SCOPED_TRACE(value);
    EXPECT_STREQ(meta.valueToKey(value), names[value]);
  }
  EXPECT_STREQ(meta.scope(), "localization");
}

TEST(LocalizationService, valuesAreClassLevelAndSignalledOncePerChange) {
  LocalizationService service;
  QSignalSpy languageSpy(&service, &LocalizationService::languageChanged);
  QSignalSpy systemSpy(&service, &LocalizationService::measurementSystemChanged);

  service.switchLanguage(Language::JA_JP);
  service.switchLanguage(Language::JA_JP);
  EXPECT_EQ(LocalizationService::language(), Language::JA_JP);
  EXPECT_EQ(languageSpy.count(), 1);

  service.setMeasurementSystem(MeasurementSystem::IMPERIAL);
  service.setMeasurementSystem(MeasurementSystem::IMPERIAL);
  EXPECT_EQ(LocalizationService::measurementSystem(), MeasurementSystem::IMPERIAL);
  EXPECT_EQ(systemSpy.count(), 1);

  // Another instance sees the same values: they belong to the class.
  LocalizationService other;
  other.setMeasurementSystem(MeasurementSystem::METRIC);
  EXPECT_EQ(LocalizationService::measurementSystem(), MeasurementSystem::METRIC);
  EXPECT_EQ(systemSpy.count(), 1);
  other.switchLanguage(Language::NONE);
}

}  // namespace
