/*
 * Checks the language and country lists a user picks from, and the mapping between the
 * application's languages and Qt's locales. The models are built directly, without
 * LocalizationService, and read back through their rows, so each test sees exactly the order and
 * selection that the constructor or a later sort produced. The last two tests work on the plain
 * functions: they collect the Qt locales of each language and check that their codes lead back to
 * it.
 */
#include <gtest/gtest.h>

#include <QCollator>
#include <QSet>
#include <QSignalSpy>

#include <clocale>

#include "domain/localization/services/CountryModel.h"
#include "domain/localization/services/LanguageModel.h"

namespace {

using localization::Language;

QStringList displayTexts(const LanguageModel& model) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row) {
    texts << model.data(model.index(row), Qt::DisplayRole).toString();
  }
  return texts;
}

TEST(LanguageModel, twelveSortedRowsUnderEachCollation) {
  // The collation is set before the model is built, because QString::localeAwareCompare may follow
  // the C library's LC_COLLATE. "C" exists on every system, so only the German pass can be
  // skipped.
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale);
    if (std::setlocale(LC_COLLATE, locale) == nullptr)
      GTEST_SKIP() << locale << " is not installed";
    const LanguageModel model(Language::DE_DE, nullptr);
    const QStringList texts = displayTexts(model);
    ASSERT_EQ(texts.size(), 12);
    EXPECT_FALSE(texts.contains("None"));
    EXPECT_EQ(texts[model.selectedIndex()], "Deutsch");
    for (int row = 1; row < texts.size(); ++row) {
      EXPECT_LE(QString::localeAwareCompare(texts[row - 1].toLower(), texts[row].toLower()), 0)
          << texts[row - 1].toStdString() << " before " << texts[row].toStdString();
    }
    EXPECT_EQ(texts.mid(0, 4), (QStringList{"Deutsch", "English", "Español", "Français"}));
    EXPECT_FALSE(model.data(model.index(0), Qt::EditRole).isValid());
  }
  // The collation belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_COLLATE, "C");
  const LanguageModel none(Language::NONE, nullptr);
  EXPECT_EQ(none.selectedIndex(), -1);
  // Rows run from 0 to 11, so 12 is the first index past the end.
  EXPECT_EQ(none.getLanguage(12), Language::NONE);
  EXPECT_EQ(none.getLanguage(-1), Language::NONE);
  EXPECT_EQ(LanguageModel::languageDisplayText(Language::JA_JP), "日本語");
  EXPECT_EQ(LanguageModel::languageDisplayText(static_cast<Language>(40)), "");
}

TEST(CountryModel, theLanguagesCountriesComeFirstThenTheRestAlphabetically) {
  CountryModel model("", Language::PT_BR, nullptr);
  QSet<QString> portuguese;
  for (const QLocale& locale : localization::getMatchingLocalesFor(Language::PT_BR)) {
    // The name "pt_BR" gives "BR". A set is used because several locales can share one country.
    portuguese.insert(locale.name().right(2));
  }
  const QVector<CountryModel::Item> items = model.getCountryItems();
  // Counts the leading rows that are Portuguese-speaking countries. The count equals the size of
  // the set only if none of them is left further down, as no code appears twice.
  int first = 0;
  while (first < items.size() && portuguese.contains(items[first].code)) ++first;
  EXPECT_EQ(first, portuguese.size());
  EXPECT_EQ(items[0].code, "BR");  // Qt's first Portuguese locale is pt_BR
  // Starts one row late: row `first` opens the alphabetical part, and its predecessor still
  // belongs to the language's own block.
  for (int row = first + 1; row < items.size(); ++row) {
    EXPECT_LE(QString::localeAwareCompare(items[row - 1].name.toLower(), items[row].name.toLower()),
              0);
  }
  QSet<QString> codes;
  for (const CountryModel::Item& item : items) {
    EXPECT_FALSE(item.code == "C" || item.code == "01" || item.code == "50" || item.code == "19");
    EXPECT_FALSE(codes.contains(item.code)) << item.code.toStdString();
    codes.insert(item.code);
  }
  EXPECT_GT(items.size(), 200);

  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  model.sortByLanguage(Language::JA_JP);
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.getCountryCode(0), "JP");
  // `items` was copied before the sort, so equal sizes show that sorting neither drops nor adds a
  // country.
  EXPECT_EQ(model.getCountryItems().size(), items.size());
  EXPECT_EQ(model.getCountryCode(items.size()), "");
  EXPECT_EQ(model.countryDisplayText("JP"), "Japan");
  EXPECT_EQ(CountryModel::countryDisplayTextInAllLocales("CH"), "Switzerland");
}

TEST(CountryModel, theSelectionIsTheCodeOrTheDefaultCountry) {
  const CountryModel swiss("CH", Language::FR_FR, nullptr);
  EXPECT_EQ(swiss.getCountryCode(swiss.selectedIndex()), "CH");
  const CountryModel unknown("XX", Language::FR_FR, nullptr);
  EXPECT_EQ(unknown.getCountryCode(unknown.selectedIndex()), CountryModel::defaultCountryCode());
}

TEST(Languages, fromBcp47Codes) {
  struct Case {
    const char* code;
    Language expected;
  };
  // A region after the language is accepted ("de-CH" is German), but "fr-ca" with its region in
  // lower case falls back to English, as empty and unknown codes do.
  const Case cases[] = {{"en-GB", Language::EN_US}, {"", Language::EN_US},
                        {"de", Language::DE_DE},    {"de-CH", Language::DE_DE},
                        {"zh-TW", Language::ZH_CN}, {"fr-ca", Language::EN_US},
                        {"pt", Language::PT_BR},    {"xx", Language::EN_US}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(localization::languageFromBCP47Code(c.code), c.expected);
  }
}

TEST(Languages, everyQtLocaleMapsToItsLanguage) {
  QHash<QLocale::Language, Language> ours;
  for (int value = 1; value <= 12; ++value) {
    const auto language = static_cast<Language>(value);
    for (const QLocale& locale : localization::getMatchingLocalesFor(language)) {
      ours.insert(locale.language(), language);
    }
  }
  EXPECT_EQ(ours.size(), 12);
  EXPECT_TRUE(localization::getMatchingLocalesFor(Language::NONE).isEmpty());
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)) {
    SCOPED_TRACE(locale.bcp47Name().toStdString());
    // A Qt language that none of the twelve covers has no entry in `ours`, so English is expected
    // for it.
    EXPECT_EQ(localization::languageFromBCP47Code(locale.bcp47Name()),
              ours.value(locale.language(), Language::EN_US));
  }
}

}  // namespace
