#pragma once

// The QML face of one management zone, a child of its zone layer item. The
// zone's area, application rate, amount and average value live in the
// geometry's attribute map, in the unit system the user has chosen: "area_ha"
// and "rate_ha" for metric users, "area_ac" and "rate_ac" for imperial ones,
// and they follow every switch. Files of older versions ("area", "rate",
// "avgIndex", numbers stored as text) are converted on construction. In code
// areas are square metres and rates per square metre. Main thread.

#include <QColor>
#include <QObject>
#include <QString>

#include <string>

#include "domain/zonation/entities/ZoneData.h"

class MapZone : public QObject {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color CONSTANT)
  Q_PROPERTY(QString avgValueAsString READ avgValueAsString CONSTANT)
  Q_PROPERTY(double area READ area NOTIFY areaChanged)
  Q_PROPERTY(double rate READ rate NOTIFY rateChanged)
  Q_PROPERTY(QString amountAsString READ amountAsString NOTIFY amountChanged)
  Q_PROPERTY(int precision READ precision CONSTANT)

 public:
  enum class AttributeKey {
    AVG_VALUE = 0,
    AMOUNT = 1,
    AREA_HA = 2,
    AREA_AC = 3,
    RATE_HA = 4,
    RATE_AC = 5,
    AREA = 6,       // older files: hectares
    RATE = 7,       // older files: per hectare
    AVG_INDEX = 8,  // older files: the average value
  };

  MapZone(const ZoneData& zoneData, QObject* parent);

  QColor color() const { return m_zoneData.color(); }
  // Square metres, from "area_ha", else "area_ac", else 0.
  double area() const;
  void setArea(double squareMeters);
  // Per square metre, from "rate_ha", else "rate_ac", else 0.
  double rate() const;
  // Stored in the user's unit rounded to 3 decimals; the amount follows.
  void setRate(double perSquareMeter);
  double amount() const { return attribute(AttributeKey::AMOUNT); }
  void setAmount(double amount);
  double avgValue() const { return attribute(AttributeKey::AVG_VALUE); }
  void setAvgValue(double value);

  // In the default QLocale, 3 decimals; values just below 0 show as 0.
  QString avgValueAsString() const;
  QString amountAsString() const { return mapZoneToTruncatedString(amount()); }
  // Fewer decimals as the value grows: 3 below 10,000, 1 below 100,000, none
  // below 1,000,000, then 3 significant digits.
  static QString mapZoneToTruncatedString(double value);
  static int precision() { return 3; }

  const ZoneData& zoneData() const { return m_zoneData; }

  // The attribute as a double; 0 when absent or of another kind.
  double attribute(AttributeKey key) const;
  bool containsAttribute(AttributeKey key) const;
  // Stores a double whatever was there; whether the value changed.
  bool setAttribute(AttributeKey key, double value);
  void eraseAttribute(AttributeKey key);
  static const std::string& attributeKey(AttributeKey key);
  // A text attribute becomes a double parsed in the C locale (NaN when it is
  // no number); other kinds stay.
  void convertAttributeToDouble(AttributeKey key);
  void convertAttributesToDouble();

 public slots:
  void updateAttributes();
  // Replaces the other unit system's area and rate by the current one's.
  void ensureCorrectAttributeUnits();

 signals:
  void rateChanged();
  void amountChanged();
  void areaChanged();

 private:
  ZoneData m_zoneData;
};

// Whether a new double counts as changed against an old one: NaN always does.
bool zoneValueChanged(double oldValue, double newValue);
