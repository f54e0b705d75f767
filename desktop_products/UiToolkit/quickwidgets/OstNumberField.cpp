/*
 * Holds a number together with the count of decimals it is shown with; the text is always
 * formatted from these two. Values set as numbers get the decimals they need, values set as text
 * keep the decimals typed. Stepping takes its own route through stepBy and stepValue, which is
 * where the bounds are applied. Setters return early when nothing changes, so a binding that
 * writes a value back does not set off another round of signals.
 */
#include "UiToolkit/quickwidgets/OstNumberField.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Compares the bytes, so 0.0 and -0.0 count as different values.
bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

OstNumberField::OstNumberField(QQuickItem* parent) : QQuickItem(parent) {}

// 9 decimals give 1e-9; 0 and 1 both give 0.1.
double OstNumberField::minMaxEpsilon() const { return std::pow(0.1, std::max(m_maxDecimals, 1)); }

void OstNumberField::setMaxDecimals(int maxDecimals) {
  if (maxDecimals < 0 || maxDecimals == m_maxDecimals) return;
  m_maxDecimals = maxDecimals;
  emit maxDecimalsChanged();
  // minMaxEpsilon follows maxDecimals, and the validator's bounds bind to it
  emit decimalsChanged();
  // Counts the value's decimals again under the new limit. If 1.2345 was typed and the limit drops
  // to 2, the value stays 1.2345 but is shown as 1.23. Typed trailing zeros are lost here.
  setValue(m_value);
}

void OstNumberField::setStepSize(double stepSize) {
  if (!std::isfinite(stepSize) || sameDouble(stepSize, m_stepSize)) return;
  m_stepSize = stepSize;
  emit stepSizeChanged();
}

void OstNumberField::setMinValue(double minValue) {
  if (!std::isfinite(minValue) || sameDouble(minValue, m_minValue)) return;
  m_minValue = minValue;
  emit minValueChanged();
}

void OstNumberField::setMaxValue(double maxValue) {
  if (!std::isfinite(maxValue) || sameDouble(maxValue, m_maxValue)) return;
  m_maxValue = maxValue;
  emit maxValueChanged();
}

void OstNumberField::setValue(double value) {
  if (!std::isfinite(value)) return;
  setValue(value, getDecimalsFromValue(value));
}

void OstNumberField::setValue(double value, int decimals) {
  if (!std::isfinite(value)) return;
  // The decimals count as well: going from "2.5" to "2.50" leaves the number equal but must
  // refresh the text.
  if (sameDouble(value, m_value) && decimals == m_decimals) return;
  // Decimals go first, so that valueAsString is already complete when valueChanged is emitted.
  storeDecimals(decimals);
  m_value = value;
  emit valueChanged();
  emit valueAsStringChanged();
}

void OstNumberField::storeDecimals(int decimals) {
  if (decimals == m_decimals) return;
  m_decimals = decimals;
  emit decimalsChanged();
}

void OstNumberField::setValueAsString(const QString& text) {
  // Protects digits that are not shown: a value of 1.2345 displayed as "1.23" is not cut to 1.23
  // when the field writes its own text back.
  if (text == valueAsString()) return;
  bool ok = false;
  const double parsed = m_locale.toDouble(text, &ok);
  if (!ok) return;
  setValue(parsed, getDecimalsFromString(text));
}

void OstNumberField::setOmitGroupSeparator(bool omit) {
  if (omit == m_omitGroupSeparator) return;
  m_omitGroupSeparator = omit;
  m_locale.setNumberOptions(omit ? QLocale::OmitGroupSeparator
                                 : QLocale::NumberOptions(QLocale::DefaultNumberOptions));
  emit omitGroupSeparatorChanged();
  emit valueAsStringChanged();  // the shown text changes with it
}

// One third never comes near an integer, so the count stops at the limit, 9 by default. The sign
// plays no part.
int OstNumberField::getDecimalsFromValue(double value) const {
  if (!std::isfinite(value)) return 0;
  // scaled by 10 until it is an integer within the grown tolerance; either
  // side of the integer counts, so that 4.35 (434.99999999999994 when
  // scaled) needs 2 decimals and not the most allowed
  const auto nearInteger = [](double a, double tolerance) {
    const double fraction = a - std::floor(a);
    return std::min(fraction, 1.0 - fraction) <= tolerance;
  };
  double a = std::abs(value);
  double tolerance = std::numeric_limits<double>::epsilon();
  int count = 0;
  while (!nearInteger(a, tolerance) && count < m_maxDecimals) {
    ++count;
    a *= 10.0;
    tolerance *= 10.0;
  }
  return count;
}

// "1.250" gives 3 and "5." gives 0, with a point as the locale's decimal sign.
int OstNumberField::getDecimalsFromString(const QString& text) const {
  const int point = text.indexOf(m_locale.decimalPoint());
  if (point < 0) return 0;
  return std::min(text.size() - point - 1, m_maxDecimals);
}

QString OstNumberField::numberToString(double value, int decimals) const {
  return m_locale.toString(value, 'f', decimals);
}

double OstNumberField::stringToNumber(const QString& text, double fallback) const {
  bool ok = false;
  const double parsed = m_locale.toDouble(text, &ok);
  return ok ? parsed : fallback;
}

// Text that does not parse counts as out of bounds too, which sends it to stepValueFromString in
// stepBy.
bool OstNumberField::isStringOutOfBounds(const QString& text) const {
  bool ok = false;
  const double parsed = m_locale.toDouble(text, &ok);
  return !ok || parsed > m_maxValue || parsed < m_minValue;
}

bool OstNumberField::stepValue(double base, double delta, int decimals) {
  // the lower bound wins when the bounds cross
  const double target = std::max(std::min(base + delta, m_maxValue), m_minValue);
  if (!std::isfinite(target) || sameDouble(target, m_value)) return false;
  // A step of 0.01 needs 2 decimals, so stepping up from 1 shows 1.01 even if the value had none
  // before.
  storeDecimals(std::max(getDecimalsFromValue(m_stepSize), decimals));
  m_value = target;
  emit valueChanged();
  emit valueAsStringChanged();
  return true;
}

// With a maximum and value of 10, the text "12" steps up to 12.01 and is clamped to 10. Nothing
// has changed, so the text signal is sent on its own.
void OstNumberField::stepValueFromString(const QString& text, double delta) {
  bool ok = false;
  const double parsed = m_locale.toDouble(text, &ok);
  const bool changed = ok ? stepValue(parsed, delta, getDecimalsFromString(text))
                          : stepValue(m_value, delta, m_decimals);
  // the field shows the value again instead of the text it could not use
  if (!changed && text != valueAsString()) emit valueAsStringChanged();
}

void OstNumberField::incrementValue(const QString& text) { stepBy(text, m_stepSize); }

void OstNumberField::decrementValue(const QString& text) { stepBy(text, -m_stepSize); }

// With value 5, step 0.01 and maximum 10, stepping up gives 5.01 for the text "7", which is in
// bounds and otherwise ignored, but 10 for "12".
void OstNumberField::stepBy(const QString& text, double delta) {
  if (text.isEmpty() || !isStringOutOfBounds(text)) {
    stepValue(m_value, delta, m_decimals);
  } else {
    stepValueFromString(text, delta);
  }
}
