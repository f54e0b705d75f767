/*
 * Lets QDoubleValidator judge the text first and steps in only when the answer is Invalid: the
 * surplus decimals are cut and the shorter text is judged once more. The same cut serves fixup.
 */
#include "UiToolkit/quickwidgets/OstDoubleValidator.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

OstDoubleValidator::OstDoubleValidator(QObject* parent) : QDoubleValidator(parent) {}

void OstDoubleValidator::setLocaleName(const QString& name) {
  if (name == localeName()) return;
  QLocale locale(name);
  locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  setLocale(locale);
  emit localeNameChanged();
}

QValidator::State OstDoubleValidator::validate(QString& input, int& pos) const {
  const State state = QDoubleValidator::validate(input, pos);
  if (state != Invalid) return state;
  if (!trimDecimalPart(input)) return Invalid;
  // The cut may leave the cursor beyond the end of the shorter text, so it is pulled back.
  pos = std::min(pos, static_cast<int>(input.size()));
  return QDoubleValidator::validate(input, pos);
}

void OstDoubleValidator::fixup(QString& input) const { trimDecimalPart(input); }

bool OstDoubleValidator::isAcceptableInput(const QString& text, int pos) const {
  // validate may shorten its argument, so it gets a copy and the caller's text stays as typed.
  QString copy = text;
  return validate(copy, pos) == Acceptable;
}

bool OstDoubleValidator::trimDecimalPart(QString& input) const {
  const QLocale locale = this->locale();
  bool ok = false;
  locale.toDouble(input, &ok);
  const QString point = locale.decimalPoint();
  if (!ok || !input.contains(point)) return false;
  QStringList parts = input.split(point, Qt::SkipEmptyParts);
  // With 2 decimals, "1.2345" becomes "1.23". A text such as ".2345" yields a single part, because
  // empty parts are skipped, and is left alone.
  if (parts.size() != 2 || parts[1].size() <= decimals()) return false;
  parts[1].truncate(decimals());
  input = parts.join(point);
  return true;
}
