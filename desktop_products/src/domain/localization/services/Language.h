#pragma once

// The user-interface languages. Stored and exchanged by number; the names
// are looked up at run time through the namespace meta-object "localization".

#include <QObject>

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

}  // namespace localization
