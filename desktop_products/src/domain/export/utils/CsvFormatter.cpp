/*
 * Turns cell values into CSV strings. A text cell gets its formula check and its quotes in
 * toString. A figure goes through the toMeasurementUnits specialisation of its unit, then
 * toNumber, and comes back unquoted; the header's render adds the quotes.
 */
#include "domain/export/utils/CsvFormatter.h"

#include "application/desktop_common/units/MeasurementSystemHelper.h"

namespace csv {
namespace {

// What a spreadsheet reads as the start of a formula.
bool startsLikeAFormula(const QString& text) {
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
         first == QLatin1Char('@');
}

}  // namespace

QString enquote(const QString& text) {
  QString doubled = text;
  // Inner quotes are doubled before the outer pair is added, as the other order would double that
  // pair too: 5" pipe becomes "5"" pipe".
  doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + doubled + QLatin1Char('"');
}

Formatter::Formatter(const QString& decimalSeparator, QChar separator, int precision)
    : m_separator(separator), m_decimalSeparator(decimalSeparator), m_precision(precision) {}

QString Formatter::toString(const cell::Text& text) {
  if (text.value.isEmpty()) return {};
  // The apostrophe goes in before quoting and so lands inside the quotes: =A1 becomes "'=A1".
  return enquote(startsLikeAFormula(text.value) ? QLatin1Char('\'') + text.value : text.value);
}

template <>
QString Formatter::toMeasurementUnits<cell::units::none>(double value) const {
  return toNumber(value);
}

template <>
QString Formatter::toMeasurementUnits<cell::units::length>(double value) const {
  return toNumber(MeasurementSystemHelper::lengthToLocalUnits(value));
}

template <>
QString Formatter::toMeasurementUnits<cell::units::area>(double value) const {
  return toNumber(MeasurementSystemHelper::areaToLocalUnits(value));
}

QString Formatter::toNumber(double value) const {
  // QString::number formats as the C locale does, without grouping.
  return replaceCLocaleDecimalSeparator(QString::number(value, 'f', m_precision));
}

QString Formatter::replaceCLocaleDecimalSeparator(QString text) const {
  // With two decimals and a comma, 1234.5 arrives as 1234.50 and leaves as 1234,50.
  return text.replace(QLatin1Char('.'), m_decimalSeparator);
}

}  // namespace csv
