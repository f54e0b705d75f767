#pragma once

// Numbers of the PDF tables and captions as text: lengths in the user's unit
// of length (metres, or feet with the imperial system, as the measurement
// system is at the call), in fixed notation with a set number of decimals in
// a given locale. The unit name is not appended. A small value; any thread.

#include <QLocale>
#include <QString>

#include "domain/export/utils/CsvCells.h"

namespace pdf {

class Formatter {
 public:
  Formatter(const QLocale& locale, int precision) : m_locale(locale), m_precision(precision) {}

  const QLocale& locale() const { return m_locale; }
  int precision() const { return m_precision; }

  // The metric value converted to the user's unit of the tag; only lengths
  // are defined.
  template <typename Unit>
  QString toMeasurementUnits(double value) const;

 private:
  QLocale m_locale;
  int m_precision;
};

template <>
QString Formatter::toMeasurementUnits<csv::cell::units::length>(double metres) const;

}  // namespace pdf
