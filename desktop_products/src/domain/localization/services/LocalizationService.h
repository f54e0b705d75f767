#pragma once

// The language and the measurement system the application currently runs
// with. They are class-level values, so that text helpers and unit
// conversions read them without an instance, from any thread; the setters
// belong to the main thread and emit their change signals there.
//
// For now the service only holds the two values: the language starts as
// NONE and the measurement system as METRIC until start-up sets them.

#include <QObject>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/localization/services/Language.h"

class LocalizationService : public QObject {
  Q_OBJECT

 public:
  explicit LocalizationService(QObject* parent = nullptr);

  static localization::Language language();
  static application::MeasurementSystem measurementSystem();

  // Emit their signal only when the value changes.
  void switchLanguage(localization::Language language);
  void setMeasurementSystem(application::MeasurementSystem system);

 signals:
  void languageChanged();
  void measurementSystemChanged();
};
