/*
 * Chooses separators by the interface language: spaceTr and commaWithSpaceTr ask
 * writtenWithoutSpaces at each call, so a language switch shows in the next text built, while
 * texts already built keep their separators.
 */
#include "application/desktop_common/helpers/TrHelpers.h"

#include "domain/localization/services/LocalizationService.h"

namespace {

bool writtenWithoutSpaces() {
  const localization::Language language = LocalizationService::language();
  return language == localization::Language::JA_JP || language == localization::Language::ZH_CN;
}

}  // namespace

QString noTr(const char* text) { return QString::fromUtf8(text); }

QString spaceTr() { return writtenWithoutSpaces() ? QString() : spaceNoTr(); }

QString spaceNoTr() { return QStringLiteral(" "); }

QString commaWithSpaceTr() {
  return writtenWithoutSpaces() ? QString(QChar(0x3001)) : QStringLiteral(", ");
}
