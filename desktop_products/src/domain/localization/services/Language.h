#pragma once

// The user-interface languages. Stored and exchanged by number; the names
// are looked up at run time through the namespace meta-object "localization".

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

namespace localization {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// NONE: no language chosen yet; never offered to the user.
enum class Language {
  NONE = 0,
  DE_DE = 1,
  EN_US = 2,
  ES_ES = 3,
  JA_JP = 4,
  PT_BR = 5,
  ZH_CN = 6,
  KO_KR = 7,
  FR_FR = 8,
  IT_IT = 9,
  RU_RU = 10,
  UK_UA = 11,
  PL_PL = 12
};
Q_ENUM_NS(Language)

// The stored text form: the key with its first two letters in lower case
// ("de_DE"); "NONE" for NONE, empty for a value that is no key.
QString languageToString(Language language);
// The key of the text in upper case ("de_de" gives DE_DE); NONE otherwise.
Language stringToLanguage(const QString& text);

// All of Qt's locales of the language, in Qt's order; none for NONE.
QList<QLocale> getMatchingLocalesFor(Language language);
// The first language, in declaration order and EN_US aside, one of whose
// locales has exactly this BCP 47 name (de-CH gives DE_DE); EN_US otherwise.
Language languageFromBCP47Code(const QString& code);

}  // namespace localization
