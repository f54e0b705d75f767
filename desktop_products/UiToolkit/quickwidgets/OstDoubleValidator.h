#pragma once

#include <QDoubleValidator>
#include <QString>

// The number field's validator: a QDoubleValidator that cuts surplus decimal
// digits instead of rejecting the text. Its locale, set by name, leaves out
// and refuses group separators.
class OstDoubleValidator : public QDoubleValidator {
  Q_OBJECT
  Q_PROPERTY(QString localeName READ localeName WRITE setLocaleName NOTIFY localeNameChanged)

 public:
  explicit OstDoubleValidator(QObject* parent = nullptr);

  QString localeName() const { return locale().name(); }
  void setLocaleName(const QString& name);

  // Invalid text with too many decimals is cut to `decimals` of them (the
  // input is changed) and validated again.
  State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  Q_INVOKABLE bool isAcceptableInput(const QString& text, int pos) const;

  // Cuts the digits after the decimal point of a number in the validator's
  // locale to `decimals`; true when it changed the input.
  bool trimDecimalPart(QString& input) const;

 signals:
  void localeNameChanged();
};
