#pragma once

#include <QLocale>

#include <array>

#include "domain/localization/services/LocalizationService.h"

namespace localization::testing {

// Makes `locale` the default QLocale and `language` the current language for
// as long as it lives, without installing a translation; the values in force
// before come back afterwards.
class ScopedLanguage {
 public:
  ScopedLanguage(const QLocale& locale, Language language)
      : m_previousLocale(), m_previousLanguage(LocalizationService::language()) {
    QLocale::setDefault(locale);
    LocalizationService::setLanguageForTesting(language);
  }
  ~ScopedLanguage() {
    QLocale::setDefault(m_previousLocale);
    LocalizationService::setLanguageForTesting(m_previousLanguage);
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  QLocale m_previousLocale;
  Language m_previousLanguage;
};

// The locales the text helpers are checked in: one that writes numbers and
// dates the C way, one with a decimal comma, and one that joins words
// without spaces.
struct LocaleCase {
  const char* locale;
  Language language;
};
inline constexpr std::array<LocaleCase, 3> kLocaleCases = {
    {{"C", Language::EN_US}, {"de_DE", Language::DE_DE}, {"ja_JP", Language::JA_JP}}};

}  // namespace localization::testing
