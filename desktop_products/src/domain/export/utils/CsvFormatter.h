#pragma once

// Renders the cells of the statistics files as CSV text (RFC 4180): every
// non-empty cell is enclosed in double quotes with the quotes inside it
// doubled, numbers in fixed-point notation with a set number of decimals and
// the decimal separator the user chose, in the units of the measurement
// system in force. A text that a spreadsheet would take for a formula
// (starting with "=", "+", "-" or "@") gets a leading apostrophe, so that
// opening the file runs nothing. The caller joins a line's strings with
// separator() and ends the line. No state but the settings; any thread.

#include <QChar>
#include <QString>
#include <QStringList>

#include <tuple>
#include <type_traits>

#include "domain/export/utils/CsvCells.h"

namespace csv {

// The text in double quotes, each quote inside doubled.
QString enquote(const QString& text);

class Formatter {
 public:
  Formatter(const QString& decimalSeparator, QChar separator, int precision);

  const QString& separator() const { return m_separator; }

  // Empty for an empty text; else quoted, with the apostrophe before a
  // formula's first character.
  static QString toString(const cell::Text& text);
  // The metric value in the user's unit (metres or feet, hectares or acres;
  // none converts nothing), as toNumber renders it.
  template <typename Unit>
  QString toMeasurementUnits(double value) const;
  // Fixed-point with the precision, no digit grouping, the user's decimal
  // separator.
  QString toNumber(double value) const;
  // Every full stop becomes the decimal separator.
  QString replaceCLocaleDecimalSeparator(QString text) const;

  // The quoted header of a column: the cell's name, then " [unit]" when the
  // unit has a text.
  template <typename Cell>
  QString column() const {
    const QString unit = unitsString<typename Cell::unit>();
    const QString suffix = unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(unit);
    return enquote(Cell::name() + suffix);
  }

  // The header line of a row kind, one string per cell.
  template <typename Row>
  QStringList header() const {
    return std::apply(
        [this](const auto&... cells) {
          return QStringList{column<std::decay_t<decltype(cells)>>()...};
        },
        Row().fields());
  }

  // The data line of a row: as many strings as the header; an empty string
  // for a cell without text or figure.
  template <typename Row>
  QStringList toStrings(const Row& row) const {
    return std::apply([this](const auto&... cells) { return QStringList{render(cells)...}; },
                      row.fields());
  }

 private:
  static QString render(const cell::Text& text) { return toString(text); }
  template <typename Unit>
  QString render(const cell::Number<Unit>& number) const {
    return number.value ? enquote(toMeasurementUnits<Unit>(*number.value)) : QString();
  }

  QString m_separator;
  QString m_decimalSeparator;
  int m_precision;
};

template <>
QString Formatter::toMeasurementUnits<cell::units::none>(double value) const;
template <>
QString Formatter::toMeasurementUnits<cell::units::length>(double value) const;
template <>
QString Formatter::toMeasurementUnits<cell::units::area>(double value) const;

}  // namespace csv
