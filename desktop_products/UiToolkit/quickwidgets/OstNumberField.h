#pragma once

#include <QLocale>
#include <QQuickItem>
#include <QString>

#include <limits>

// The native core of the widget set's numeric input: a value with its bounds,
// step and number of shown decimals, formatted and parsed in the user's
// locale and stepped up and down. Draws nothing; the QML component adds the
// text field. The value itself is not clamped, stepping brings it inside.
class OstNumberField : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QLocale locale READ locale CONSTANT)
  Q_PROPERTY(int maxDecimals READ maxDecimals WRITE setMaxDecimals NOTIFY maxDecimalsChanged)
  Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY stepSizeChanged)
  Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
  Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY minValueChanged)
  Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
  Q_PROPERTY(double minMaxEpsilon READ minMaxEpsilon NOTIFY decimalsChanged)
  Q_PROPERTY(QString valueAsString READ valueAsString WRITE setValueAsString NOTIFY
                 valueAsStringChanged)
  Q_PROPERTY(bool omitGroupSeparator READ omitGroupSeparator WRITE setOmitGroupSeparator NOTIFY
                 omitGroupSeparatorChanged)

 public:
  explicit OstNumberField(QQuickItem* parent = nullptr);

  QLocale locale() const { return m_locale; }
  int decimals() const { return m_decimals; }
  int maxDecimals() const { return m_maxDecimals; }
  double stepSize() const { return m_stepSize; }
  double value() const { return m_value; }
  double minValue() const { return m_minValue; }
  double maxValue() const { return m_maxValue; }
  // The validator's slack around the bounds: 0.1 to the power maxDecimals,
  // at least 1.
  double minMaxEpsilon() const;
  QString valueAsString() const { return numberToString(m_value, m_decimals); }
  bool omitGroupSeparator() const { return m_omitGroupSeparator; }

  // Negative counts are ignored.
  void setMaxDecimals(int maxDecimals);
  // Non-finite numbers are ignored, here and in the bounds and value setters.
  void setStepSize(double stepSize);
  void setMinValue(double minValue);
  void setMaxValue(double maxValue);
  void setValue(double value);
  void setValue(double value, int decimals);
  // Text that does not parse leaves the value; typed trailing zeros stay shown.
  void setValueAsString(const QString& text);
  void setOmitGroupSeparator(bool omit);

  // Both with the field's text: an empty or in-bounds text steps the stored
  // value, any other text steps from what it says.
  Q_INVOKABLE void incrementValue(const QString& text = QString());
  Q_INVOKABLE void decrementValue(const QString& text = QString());

  // The decimals a number needs, at most maxDecimals.
  int getDecimalsFromValue(double value) const;
  // The digits after the text's first decimal point, at most maxDecimals.
  int getDecimalsFromString(const QString& text) const;
  QString numberToString(double value, int decimals) const;
  double stringToNumber(const QString& text, double fallback) const;
  bool isStringOutOfBounds(const QString& text) const;
  // Sets base + delta, clamped to the bounds, with at least `decimals`
  // decimals; false when that is not finite or already the value.
  bool stepValue(double base, double delta, int decimals);
  void stepValueFromString(const QString& text, double delta);

 signals:
  void maxDecimalsChanged();
  void stepSizeChanged();
  void valueChanged();
  void minValueChanged();
  void maxValueChanged();
  void decimalsChanged();
  void valueAsStringChanged();
  void omitGroupSeparatorChanged();

 private:
  void stepBy(const QString& text, double delta);
  void storeDecimals(int decimals);

  QLocale m_locale;
  int m_decimals = 0;
  int m_maxDecimals = 9;
  double m_value = 0.0;
  double m_stepSize = 0.01;
  double m_minValue = std::numeric_limits<double>::lowest();
  double m_maxValue = std::numeric_limits<double>::max();
  bool m_omitGroupSeparator = false;
};
