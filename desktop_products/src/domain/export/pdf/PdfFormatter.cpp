/*
 * Converts metres to the user's unit before rounding, so the decimals count in that unit.
 */
#include "domain/export/pdf/PdfFormatter.h"

#include "application/desktop_common/units/MeasurementSystemHelper.h"

namespace pdf {

template <>
QString Formatter::toMeasurementUnits<csv::cell::units::length>(double metres) const {
  return m_locale.toString(MeasurementSystemHelper::lengthToLocalUnits(metres), 'f', m_precision);
}

}  // namespace pdf
