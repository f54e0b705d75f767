/*
 * Checks the language-dependent text pieces under each language value from 0 to PL_PL: Japanese
 * and Simplified Chinese drop the space and take the ideographic comma, while spaceNoTr stays a
 * space throughout.
 */
#include "application/desktop_common/helpers/TrHelpers.h"

#include <gtest/gtest.h>

#include "domain/localization/services/testing/ScopedLanguage.h"
#include "testing/QtPrinters.h"

namespace {

using localization::Language;

TEST(TrHelpers, onlyJapaneseAndSimplifiedChineseDropTheSpace) {
  // An enumerator added after PL_PL would go untested unless this bound moves with it.
  for (int value = 0; value <= static_cast<int>(Language::PL_PL); ++value) {
    const auto language = static_cast<Language>(value);
    SCOPED_TRACE(value);
    const localization::testing::ScopedLanguage scoped{QLocale::c(), language};
    const bool ideographic = language == Language::JA_JP || language == Language::ZH_CN;
    EXPECT_EQ(spaceTr(), ideographic ? "" : " ");
    EXPECT_EQ(commaWithSpaceTr(), ideographic ? QString(QChar(0x3001)) : ", ");
    EXPECT_EQ(spaceNoTr(), " ");
  }
  EXPECT_EQ(noTr("Größe"), QString::fromUtf8("Größe"));
}

}  // namespace
