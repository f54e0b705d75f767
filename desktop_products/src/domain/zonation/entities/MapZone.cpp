/*
 * Keeps one zone's figures in its geometry's attribute map and converts between the stored unit
 * and square metres on each read and write. Construction runs updateAttributes, which turns text
 * into numbers, moves old keys to current ones, fills in what is absent and then drops the other
 * unit system's keys; a switch of measurement system repeats only that last step. Setters go
 * through setAttribute, whose result tells whether to signal a change. A changed rate recomputes
 * the amount, a changed area does not.
 */
#include "domain/zonation/entities/MapZone.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <limits>

#include "Common/utils/StringUtils.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"

using quarn::geometry::AttributeType;
using Key = MapZone::AttributeKey;
using Units = MeasurementSystemHelper;

namespace {

// Must match the number of AttributeKey values: it sizes the name table and ends the loop in
// convertAttributesToDouble, which would skip a key beyond it.
constexpr std::size_t kKeyCount = 9;

}  // namespace

bool zoneValueChanged(double oldValue, double newValue) {
  // Tested first because a comparison with NaN is false and would report no change.
  if (std::isnan(oldValue) || std::isnan(newValue)) return true;
  // min() is the smallest positive normal double, about 2.2e-308, so in practice any difference
  // counts as a change.
  return std::abs(newValue - oldValue) > std::numeric_limits<double>::min();
}

MapZone::MapZone(const ZoneData& zoneData, QObject* parent)
    : QObject(parent), m_zoneData(zoneData) {
  // Signals emitted in here reach nobody, as nothing can be connected to this object yet. Owners
  // must read the values after construction.
  updateAttributes();
  connect(MeasurementSystemHelper::instance(), &MeasurementSystemHelper::measurementSystemChanged,
          this, &MapZone::ensureCorrectAttributeUnits);
}

const std::string& MapZone::attributeKey(AttributeKey key) {
  // Indexed by the enum's value, so the order must follow AttributeKey.
  static const std::array<std::string, kKeyCount> names = {ZoneData::AVG_VALUE_ATTRIBUTE_KEY,
                                                           "amount",
                                                           "area_ha",
                                                           "area_ac",
                                                           "rate_ha",
                                                           "rate_ac",
                                                           "area",
                                                           "rate",
                                                           "avgIndex"};
  return names.at(static_cast<std::size_t>(key));
}

double MapZone::attribute(AttributeKey key) const {
  const auto& attributes = m_zoneData.geometry().attributes;
  const auto found = attributes.find(attributeKey(key));
  if (found == attributes.end() || found->second.type != AttributeType::Double) return 0.0;
  return found->second.doubleValue;
}

bool MapZone::containsAttribute(AttributeKey key) const {
  return m_zoneData.geometry().attributes.count(attributeKey(key)) != 0;
}

bool MapZone::setAttribute(AttributeKey key, double value) {
  const auto& attributes = m_zoneData.geometry().attributes;
  const auto found = attributes.find(attributeKey(key));
  // Compared before the write, which replaces the old value. An absent or non-double entry counts
  // as changed, even when the new value is 0.
  const bool changed = found == attributes.end() || found->second.type != AttributeType::Double ||
                       zoneValueChanged(found->second.doubleValue, value);
  m_zoneData.geometry().setAttribute(attributeKey(key), value);
  return changed;
}

void MapZone::eraseAttribute(AttributeKey key) {
  m_zoneData.geometry().attributes.erase(attributeKey(key));
}

void MapZone::convertAttributeToDouble(AttributeKey key) {
  auto& attributes = m_zoneData.geometry().attributes;
  const auto found = attributes.find(attributeKey(key));
  if (found == attributes.end() || found->second.type != AttributeType::String) return;
  // Parsed before the erase, which invalidates the iterator.
  const double value = quarn::utils::stodFixedLocale(found->second.stringValue);
  attributes.erase(found);
  m_zoneData.geometry().setAttribute(attributeKey(key), value);
}

void MapZone::convertAttributesToDouble() {
  for (std::size_t key = 0; key < kKeyCount; ++key) {
    convertAttributeToDouble(static_cast<AttributeKey>(key));
  }
}

double MapZone::area() const {
  // Hectares win when both keys are present, whatever the user's unit system.
  if (containsAttribute(Key::AREA_HA)) return Units::hectaresToArea(attribute(Key::AREA_HA));
  if (containsAttribute(Key::AREA_AC)) return Units::acresToArea(attribute(Key::AREA_AC));
  return 0.0;
}

void MapZone::setArea(double squareMeters) {
  const double old = area();
  if (Units::isImperial()) {
    setAttribute(Key::AREA_AC, Units::areaToAcres(squareMeters));
  } else {
    setAttribute(Key::AREA_HA, Units::areaToHectares(squareMeters));
  }
  if (zoneValueChanged(old, area())) emit areaChanged();
}

double MapZone::rate() const {
  if (containsAttribute(Key::RATE_HA)) {
    return Units::unitsPerHectareToUnitsPerArea(attribute(Key::RATE_HA));
  }
  return Units::unitsPerAcreToUnitsPerArea(attribute(Key::RATE_AC));
}

void MapZone::setRate(double perSquareMeter) {
  const bool isImperial = Units::isImperial();
  const double inUnit = isImperial ? Units::unitsPerAreaToUnitsPerAcre(perSquareMeter)
                                   : Units::unitsPerAreaToUnitsPerHectare(perSquareMeter);
  // Rounding is done in the user's unit: 123.45678 per hectare is stored as 123.457, so rate() can
  // differ slightly from the value passed in.
  const double rounded = std::round(inUnit * 1000.0) / 1000.0;
  // A rate that rounds to the stored one ends here and leaves the amount alone, also one given
  // through setAmount.
  if (!setAttribute(isImperial ? Key::RATE_AC : Key::RATE_HA, rounded)) return;
  emit rateChanged();
  // Uses the rounded rate: 100 per hectare on 2 hectares is 0.01 * 20000 = 200. Slots on
  // rateChanged run before this and still see the old amount.
  if (setAttribute(Key::AMOUNT, rate() * area())) emit amountChanged();
}

void MapZone::setAmount(double amount) {
  if (setAttribute(Key::AMOUNT, amount)) emit amountChanged();
}

void MapZone::setAvgValue(double value) { setAttribute(Key::AVG_VALUE, value); }

QString MapZone::avgValueAsString() const {
  const double value = attribute(Key::AVG_VALUE);
  // Keeps tiny negative averages from showing a minus: -0.004 prints as zero, -0.01 keeps its
  // sign.
  return QLocale().toString(value > -0.01 && value < 0.0 ? 0.0 : value, 'f', 3);
}

QString MapZone::mapZoneToTruncatedString(double value) {
  const QLocale locale;
  if (value >= 1000000.0) return locale.toString(value, 'g', 3);
  if (value >= 100000.0) return locale.toString(value, 'f', 0);
  if (value >= 10000.0) return locale.toString(value, 'f', 1);
  // Negative values of any size and NaN also end here, since they fail each comparison above.
  return locale.toString(value, 'f', 3);
}

void MapZone::updateAttributes() {
  // Has to come first: attribute() reads a text entry as 0, so an old "area" stored as text would
  // be lost below.
  convertAttributesToDouble();

  if (!containsAttribute(Key::AVG_VALUE) && containsAttribute(Key::AVG_INDEX)) {
    setAttribute(Key::AVG_VALUE, attribute(Key::AVG_INDEX));
    eraseAttribute(Key::AVG_INDEX);
  }

  if (!containsAttribute(Key::AREA) && !containsAttribute(Key::AREA_HA) &&
      !containsAttribute(Key::AREA_AC)) {
    // With no area on file it is measured from the polygons, less their holes.
    setArea(m_zoneData.areaWithHolesInSquareMeters());
  } else if (containsAttribute(Key::AREA)) {
    const double hectares = attribute(Key::AREA);
    eraseAttribute(Key::AREA);
    setArea(Units::hectaresToArea(hectares));
  }

  // The area is settled before the rate because setRate computes the amount from area().
  if (!containsAttribute(Key::RATE) && !containsAttribute(Key::RATE_HA) &&
      !containsAttribute(Key::RATE_AC)) {
    setRate(0.0);
  } else if (containsAttribute(Key::RATE)) {
    const double perSquareMeter = Units::unitsPerHectareToUnitsPerArea(attribute(Key::RATE));
    eraseAttribute(Key::RATE);
    setRate(perSquareMeter);
  }

  // Fills the amount where the rate already had a current key and nothing above stored one.
  if (!containsAttribute(Key::AMOUNT)) {
    if (setAttribute(Key::AMOUNT, rate() * area())) emit amountChanged();
  }

  ensureCorrectAttributeUnits();
}

void MapZone::ensureCorrectAttributeUnits() {
  const bool isImperial = Units::isImperial();
  const Key otherArea = isImperial ? Key::AREA_HA : Key::AREA_AC;
  if (containsAttribute(otherArea)) {
    const double squareMeters = area();
    // Erased before the write because area() prefers hectares: with "area_ha" left in place, an
    // imperial user's new acres would not be read. As the old area then reads as 0, areaChanged
    // fires for any nonzero area.
    eraseAttribute(otherArea);
    setArea(squareMeters);
  }
  const Key otherRate = isImperial ? Key::RATE_HA : Key::RATE_AC;
  if (containsAttribute(otherRate)) {
    const double perSquareMeter = rate();
    eraseAttribute(otherRate);
    // Goes through setRate, so the rate is rounded again in the new unit and the amount recomputed
    // from it.
    setRate(perSquareMeter);
  }
}
