/*
 * Translates between the Language enum, its text form and Qt's locales. The text conversions go
 * through the enum's meta-object, so a new enumerator gets its text without a change here, whereas
 * qtLanguage() needs a case for it. A BCP 47 code is resolved the other way round, by trying the
 * locales of one language after another.
 */
#include "domain/localization/services/Language.h"

#include <QMetaEnum>

namespace localization {
namespace {

QLocale::Language qtLanguage(Language language) {
  switch (language) {
    case Language::DE_DE:
      return QLocale::German;
    case Language::EN_US:
      return QLocale::English;
    case Language::ES_ES:
      return QLocale::Spanish;
    case Language::JA_JP:
      return QLocale::Japanese;
    case Language::PT_BR:
      return QLocale::Portuguese;
    case Language::ZH_CN:
      return QLocale::Chinese;
    case Language::KO_KR:
      return QLocale::Korean;
    case Language::FR_FR:
      return QLocale::French;
    case Language::IT_IT:
      return QLocale::Italian;
    case Language::RU_RU:
      return QLocale::Russian;
    case Language::UK_UA:
      return QLocale::Ukrainian;
    case Language::PL_PL:
      return QLocale::Polish;
    case Language::NONE:
      break;
  }
  return QLocale::AnyLanguage;
}

}  // namespace

QString languageToString(Language language) {
  const char* key = QMetaEnum::fromType<Language>().valueToKey(static_cast<int>(language));
  if (key == nullptr) return {};
  QString text = QString::fromLatin1(key);
  // NONE keeps its case; the line below would turn it into "noNE".
  if (language == Language::NONE) return text;
  return text.left(2).toLower() + text.mid(2);
}

Language stringToLanguage(const QString& text) {
  bool ok = false;
  const int value = QMetaEnum::fromType<Language>().keyToValue(text.toUpper().toLatin1(), &ok);
  return ok ? static_cast<Language>(value) : Language::NONE;
}

QList<QLocale> getMatchingLocalesFor(Language language) {
  const QLocale::Language qt = qtLanguage(language);
  // AnyLanguage would match the locales of all languages, and NONE, the first key
  // languageFromBCP47Code() tries, would then claim every code Qt knows.
  if (qt == QLocale::AnyLanguage) return {};
  return QLocale::matchingLocales(qt, QLocale::AnyScript, QLocale::AnyCountry);
}

Language languageFromBCP47Code(const QString& code) {
  const QMetaEnum meta = QMetaEnum::fromType<Language>();
  for (int i = 0; i < meta.keyCount(); ++i) {
    const auto language = static_cast<Language>(meta.value(i));
    if (language == Language::EN_US) continue;
    for (const QLocale& locale : getMatchingLocalesFor(language)) {
      // Qt joins the parts of these names with a hyphen, so "de_CH" matches nothing here and ends
      // as EN_US.
      if (locale.bcp47Name() == code) return language;
    }
  }
  return Language::EN_US;
}

}  // namespace localization
