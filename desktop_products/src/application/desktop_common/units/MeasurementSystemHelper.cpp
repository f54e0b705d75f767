/*
 * Turns metric values into display numbers, units and captions, and user input back into metric.
 * The formatting functions mostly share one path: choose a unit from the measurement system and
 * sometimes the size, convert, format with the default locale, then append the unit text. The
 * labelled variants wrap that result in a caption pair and join it. The shared state is three
 * atomic pointers in the single instance, read anew at each use, so a changed service, settings or
 * edition takes effect on the next call, and a null pointer selects a default.
 */
#include "application/desktop_common/units/MeasurementSystemHelper.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Common/geometry/GeometryGroup.h"
#include "Common/geometryio/GeometryExtFunctions.h"
#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/TrHelpers.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/localization/services/LocalizationSettings.h"

namespace {

using AreaUnit = MeasurementSystemHelper::AreaUnit;
using LengthUnit = MeasurementSystemHelper::LengthUnit;

constexpr double kPi = 3.141592653589793;
// One acre as the unit choice has always compared it, a little below the
// acre itself, and a quarter of that.
constexpr double kAcreThreshold = 4046.856422353577;
constexpr double kQuarterAcreThreshold = 1011.7141055883942;

// Halves away from zero, as std::round does.
double roundTo(double value, int decimals) {
  // Scales, rounds to a whole number and scales back: 0.125 with 2 decimals becomes 12.5, then 13,
  // then 0.13, and -0.125 becomes -0.13.
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

QString number(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

QString withUnit(const QString& number, const QString& unit) { return number + spaceTr() + unit; }

// The ground lengths the scale bar may stand for, each with the largest
// metres per pixel for which it is chosen.
struct ScaleStep {
  double maxMetersPerPixel;
  double groundMeters;
};
// Rows must stay in ascending order, because the search takes the first one whose limit is not
// exceeded. The limits keep the bar at a readable width: 50 m spans about 143 pixels just above
// 0.35 metres per pixel and about 67 pixels at 0.75, where 100 m takes over.
constexpr ScaleStep kScaleSteps[] = {
    {0.00015, 0.01}, {0.00035, 0.02}, {0.00075, 0.05}, {0.0015, 0.1},  {0.0035, 0.2},
    {0.0075, 0.5},   {0.015, 1},      {0.035, 2},      {0.075, 5},     {0.15, 10},
    {0.35, 20},      {0.75, 50},      {1.5, 100},      {3.5, 200},     {7.5, 500},
    {15, 1000},      {35, 2000},      {75, 5000},      {150, 10000},   {350, 20000},
    {750, 50000},    {1500, 100000},  {3500, 200000},  {7500, 500000}, {15000, 1000000},
};
constexpr double kLargestScaleMeters = 2000000;

}  // namespace

MeasurementSystemHelper* MeasurementSystemHelper::instance() {
  // Initialisation of a local static is thread-safe, but the QObject belongs to the thread that
  // makes the first call, so that call has to come from the main thread.
  static MeasurementSystemHelper helper;
  return &helper;
}

void MeasurementSystemHelper::connectLocalizationService(LocalizationService* service) {
  m_localization.store(service);
  // The unique connection keeps it to one re-emission per change even when the same service is
  // handed in twice.
  connect(service, &LocalizationService::measurementSystemChanged, this,
          &MeasurementSystemHelper::measurementSystemChanged, Qt::UniqueConnection);
  connect(service, &QObject::destroyed, this, [this, service] {
    // The exchange clears the pointer only if it still names the dying service, so a service
    // handed in later stays in place. It needs a local copy because a failed exchange writes the
    // value it found into its first argument. Only the address is compared; the service is not
    // called while it is being destroyed.
    const LocalizationService* gone = service;
    m_localization.compare_exchange_strong(gone, nullptr);
  });
}

bool MeasurementSystemHelper::isImperial() {
  // Loaded once, so that the null check and the call below use the same pointer even if another
  // thread swaps it in between.
  const LocalizationService* service = instance()->m_localization.load();
  const application::MeasurementSystem system =
      service != nullptr
          ? service->measurementSystem()
          : localization::common::LocalizationSettings::getDefaultMeasurementSystem();
  return system == application::MeasurementSystem::IMPERIAL;
}

QString MeasurementSystemHelper::lengthUnitText() { return isImperial() ? tr("ft") : tr("m"); }

QString MeasurementSystemHelper::areaUnitText() { return isImperial() ? tr("ac") : tr("ha"); }

QString MeasurementSystemHelper::gsdUnitText() { return isImperial() ? tr("in/px") : tr("cm/px"); }

QString MeasurementSystemHelper::areaUnitText(AreaUnit unit) {
  switch (unit) {
    case AreaUnit::ACRES:
      return tr("ac");
    case AreaUnit::HECTARES:
      return tr("ha");
    case AreaUnit::SQUARE_FEET:
      return tr("ft²");
    case AreaUnit::SQUARE_KILOMETERS:
      return tr("km²");
    case AreaUnit::SQUARE_METERS:
      return tr("m²");
  }
  // Reached only by a value outside the enumeration. The switch has no default label, so a
  // compiler can warn when a new unit is left out.
  return {};
}

QString MeasurementSystemHelper::lengthUnitText(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Centimeters:
      return tr("cm");
    case LengthUnit::Inches:
      return tr("in");
    case LengthUnit::Feet:
      return tr("ft");
    case LengthUnit::Kilometers:
      return tr("km");
    case LengthUnit::Meters:
      return tr("m");
    case LengthUnit::Miles:
      return tr("mi");
  }
  return {};
}

MeasurementSystemHelper::AreaUnit MeasurementSystemHelper::columnAreaUnit(
    const QVector<double>& squareMeters) {
  // Zero doubles as "none found yet", which works because only positive areas are accepted; NaN
  // fails that test too. In metric, 25000, 0 and 400 give 400, so the whole column is shown in
  // square metres. With no positive area, the unit for 0 is returned.
  double smallest = 0.0;
  for (const double area : squareMeters) {
    if (area > 0.0 && (smallest == 0.0 || area < smallest)) smallest = area;
  }
  return optimalAreaUnit(smallest);
}

QString MeasurementSystemHelper::areaInUnitToString(double squareMeters, AreaUnit unit,
                                                    bool printUnit, int decimals) {
  const QString text = number(areaToUnit(squareMeters, unit), decimals);
  return printUnit ? withUnit(text, areaUnitText(unit)) : text;
}

MeasurementSystemHelper::AreaUnit MeasurementSystemHelper::optimalAreaUnit(double squareMeters) {
  // NaN compares false everywhere and stays in the smaller unit.
  const edition::Capabilities* handed = instance()->m_capabilities;
  // The edition decides how early the larger unit takes over. With field units, 5000 square metres
  // read as 0.50 ha, without them as 5000 square metres; in imperial, 2000 square metres are about
  // 0.49 ac or are given in square feet. Each comparison is strict, so exactly 1000 square metres
  // stay in square metres.
  if (!(handed != nullptr ? *handed : edition::noEdition()).fieldAreaUnits) {
    if (isImperial())
      return squareMeters > kAcreThreshold ? AreaUnit::ACRES : AreaUnit::SQUARE_FEET;
    return squareMeters > kSquareMetersPerSquareKilometer ? AreaUnit::SQUARE_KILOMETERS
                                                          : AreaUnit::SQUARE_METERS;
  }
  if (isImperial())
    return squareMeters > kQuarterAcreThreshold ? AreaUnit::ACRES : AreaUnit::SQUARE_FEET;
  return squareMeters > 1000.0 ? AreaUnit::HECTARES : AreaUnit::SQUARE_METERS;
}

MeasurementSystemHelper::LengthUnit MeasurementSystemHelper::optimalLengthUnit(double meters) {
  // NaN compares false everywhere and stays in the middle unit.
  if (isImperial()) {
    // The switch to miles is tested in feet, at 5280, which is about 1609.344 m. The conversion
    // divides by kMetersPerMile, 1609.34, so the first length shown in miles reads a hair above 1.
    const double feet = lengthToFeet(meters);
    if (feet < 1.0) return LengthUnit::Inches;
    return feet >= kFeetPerMile ? LengthUnit::Miles : LengthUnit::Feet;
  }
  if (meters < 1.0) return LengthUnit::Centimeters;
  return meters >= 1000.0 ? LengthUnit::Kilometers : LengthUnit::Meters;
}

double MeasurementSystemHelper::areaToUnit(double squareMeters, AreaUnit unit) {
  switch (unit) {
    case AreaUnit::ACRES:
      return areaToAcres(squareMeters);
    case AreaUnit::HECTARES:
      return areaToHectares(squareMeters);
    case AreaUnit::SQUARE_FEET:
      return areaToSquareFeet(squareMeters);
    case AreaUnit::SQUARE_KILOMETERS:
      return areaToSquareKilometers(squareMeters);
    case AreaUnit::SQUARE_METERS:
      break;
  }
  // Square metres need no conversion, and a value outside the enumeration is passed through the
  // same way.
  return squareMeters;
}

// Inverse of areaToUnit: each case uses the same constant in the opposite direction, so a round
// trip returns the area up to floating-point error. A unit added to one switch must be added to
// the other.
double MeasurementSystemHelper::unitToArea(double value, AreaUnit unit) {
  switch (unit) {
    case AreaUnit::ACRES:
      return acresToArea(value);
    case AreaUnit::HECTARES:
      return hectaresToArea(value);
    case AreaUnit::SQUARE_FEET:
      return squareFeetToArea(value);
    case AreaUnit::SQUARE_KILOMETERS:
      return squareKilometersToArea(value);
    case AreaUnit::SQUARE_METERS:
      break;
  }
  return value;
}

double MeasurementSystemHelper::lengthToUnit(double meters, LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Centimeters:
      return lengthToCm(meters);
    case LengthUnit::Inches:
      return lengthToInches(meters);
    case LengthUnit::Feet:
      return lengthToFeet(meters);
    case LengthUnit::Kilometers:
      return lengthToKm(meters);
    case LengthUnit::Miles:
      return lengthToMiles(meters);
    case LengthUnit::Meters:
      break;
  }
  return meters;
}

double MeasurementSystemHelper::lengthToLocalUnits(double meters) {
  return isImperial() ? lengthToFeet(meters) : meters;
}

// Undoes lengthToLocalUnits only while the measurement system stays the same, because each call
// asks for it again. A number kept across a system change would be read in the wrong unit.
double MeasurementSystemHelper::lengthFromLocalUnits(double value) {
  return isImperial() ? feetToLength(value) : value;
}

// The unit is fixed by the system and ignores the size, unlike optimalAreaUnit, so the result
// belongs with areaUnitText() without an argument.
double MeasurementSystemHelper::areaToLocalUnits(double squareMeters) {
  return isImperial() ? areaToAcres(squareMeters) : areaToHectares(squareMeters);
}

double MeasurementSystemHelper::gsdToValue(double meters) {
  return isImperial() ? lengthToInches(meters) : lengthToCm(meters);
}

double MeasurementSystemHelper::valueToGsd(double value) {
  return isImperial() ? inchesToLength(value) : cmToLength(value);
}

double MeasurementSystemHelper::ratePerArea(double ratePerSquareMeter, int precision) {
  // A rate per area is multiplied where an area would be divided: 0.002 per square metre is 20 per
  // hectare, or about 8.094 per acre. The rounding below is not recovered by rateToUnitsPerArea.
  const double rate = isImperial() ? unitsPerAreaToUnitsPerAcre(ratePerSquareMeter)
                                   : unitsPerAreaToUnitsPerHectare(ratePerSquareMeter);
  return roundTo(rate, precision);
}

double MeasurementSystemHelper::rateToUnitsPerArea(double rate) {
  return isImperial() ? unitsPerAcreToUnitsPerArea(rate) : unitsPerHectareToUnitsPerArea(rate);
}

QString MeasurementSystemHelper::legendUnitsText(application::LegendType valueType) {
  // The empty text for anything but a length is what tells formatLegendValue to leave out the unit
  // and its space.
  return valueType == application::LegendType::LENGTH ? lengthUnitText() : QString();
}

double MeasurementSystemHelper::legendValueToMeasurementUnits(double value,
                                                              application::LegendType valueType) {
  return valueType == application::LegendType::LENGTH ? lengthToLocalUnits(value) : value;
}

double MeasurementSystemHelper::legendValueFromMeasurementUnits(double value,
                                                                application::LegendType valueType) {
  return valueType == application::LegendType::LENGTH ? lengthFromLocalUnits(value) : value;
}

QString MeasurementSystemHelper::formatLegendValue(double value,
                                                   application::LegendType valueType) {
  const double shown = legendValueToMeasurementUnits(value, valueType);
  // The limit is tested on the rounded value in display units, so 9999.6 already counts as 10000
  // and gets the short form, while 9999.4 keeps its three decimals.
  const QString text =
      std::round(shown) >= 10000.0 ? QLocale().toString(shown, 'g', 3) : number(shown, 3);
  const QString unit = legendUnitsText(valueType);
  return unit.isEmpty() ? text : withUnit(text, unit);
}

QString MeasurementSystemHelper::lengthToString(double meters, int precision, bool units) {
  double value = lengthToLocalUnits(meters);
  // Rounding first settles halves away from zero, so 2.5 is shown as 3 regardless of how the
  // formatter treats halves.
  if (precision == 0) value = std::round(value);
  const QString text = number(value, precision);
  return units ? withUnit(text, lengthUnitText()) : text;
}

QString MeasurementSystemHelper::areaToString(double squareMeters, int precision, bool printUnit) {
  // The unit is chosen from the unrounded area. The precision is then clamped to 0 through
  // kAreaDecimals, so the default of 3 yields two decimals: with field units in metric, 12345
  // square metres become 1.23 ha.
  const AreaUnit unit = optimalAreaUnit(squareMeters);
  const QString text =
      number(areaToUnit(squareMeters, unit), std::clamp(precision, 0, kAreaDecimals));
  return printUnit ? withUnit(text, areaUnitText(unit)) : text;
}

QString MeasurementSystemHelper::gsdToString(double meters, int precision) {
  // A ground size of 0.0254 m is shown as 2.54 cm/px or 1 in/px, before the decimals asked for are
  // applied.
  double value = gsdToValue(meters);
  if (precision == 0) value = std::round(value);
  return withUnit(number(value, precision), gsdUnitText());
}

QString MeasurementSystemHelper::areaToLocalUnitsString(double squareMeters, int precision) {
  return number(areaToLocalUnits(squareMeters), precision);
}

QString MeasurementSystemHelper::pixelsSizeToString(QSize pixelSize) {
  const QLocale locale;
  // The two-argument form of arg fills both places in one pass, so a translation may swap them
  // freely.
  return tr("%1 x %2 pixels")
      .arg(locale.toString(pixelSize.width()), locale.toString(pixelSize.height()));
}

QString MeasurementSystemHelper::formatLatLong(QGeoCoordinate coordinate) {
  // A locale with a decimal comma would make the comma between the two numbers ambiguous.
  const QLocale c = QLocale::c();
  return c.toString(coordinate.latitude(), 'f', 7) + QStringLiteral(", ") +
         c.toString(coordinate.longitude(), 'f', 7);
}

QString MeasurementSystemHelper::formatDMSCoord(QGeoCoordinate coordinate) {
  // Rebuilding the coordinate from two values makes it two-dimensional; toString would otherwise
  // append the altitude.
  return QGeoCoordinate(coordinate.latitude(), coordinate.longitude())
      .toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere);
}

QString MeasurementSystemHelper::formatCoord(QGeoCoordinate coordinate) {
  ApplicationSettings* settings = instance()->m_settings;
  const bool decimal = settings == nullptr || settings->coordinatesFormat() ==
                                                  application::CoordinatesFormat::DECIMAL_DEGREES;
  return decimal ? formatLatLong(coordinate) : formatDMSCoord(coordinate);
}

double MeasurementSystemHelper::lengthPerMapPixelAtLatitudeAndZoomLevel(float latitude,
                                                                        float zoomLevel) {
  // At zoom 0 the equator spans 2 to the power 8, or 256, pixels, and each further level doubles
  // that. The cosine shrinks the ground length away from the equator: at latitude 60 and zoom 10 a
  // pixel covers about 76.4 m, half of the 152.9 m at the equator.
  const float exponent = zoomLevel + 8.0f;
  return std::cos(static_cast<double>(latitude) * kPi / 180.0) * kEquatorLengthMeters /
         std::pow(2.0, static_cast<double>(exponent));
}

QVariantList MeasurementSystemHelper::computeScaleBarParameters(float latitude, float zoomLevel,
                                                                int referenceSize,
                                                                double screenToOffscreenDpiFactor) {
  const double metersPerPixel = lengthPerMapPixelAtLatitudeAndZoomLevel(latitude, zoomLevel);
  // The factor influences only which step is chosen; the pixel correction returned at the end uses
  // the unscaled metres per pixel. In metric at the equator, zoom 17 gives about 1.194 metres per
  // pixel, which selects 100 m. With a reference size of 100 pixels the result is "100 m" and
  // about -16.3, a bar of some 83.7 pixels.
  const double x = screenToOffscreenDpiFactor * metersPerPixel;
  // Stays in force when no row matches, that is above 15000 metres per pixel or for NaN.
  double ground = kLargestScaleMeters;
  for (const ScaleStep& step : kScaleSteps) {
    if (x <= step.maxMetersPerPixel) {
      ground = step.groundMeters;
      break;
    }
  }
  // In imperial the round number is taken as feet: the bar then stands for
  // that many feet, and its label, in feet, inches or miles, matches it.
  if (isImperial()) ground = lengthToFeet(ground);
  const LengthUnit unit = optimalLengthUnit(ground);
  const double value = lengthToUnit(ground, unit);
  const QString text =
      QStringLiteral("%1 %2").arg(number(value, value < 1.0 ? 1 : 0), lengthUnitText(unit));
  return {text, (ground - referenceSize * metersPerPixel) / metersPerPixel};
}

double MeasurementSystemHelper::lengthOfPathInLocalCoordinates(const QList<QGeoCoordinate>& path) {
  // Returning before the conversion means that a single point gives 0 even when it is not a valid
  // position.
  if (path.size() < 2) return 0.0;
  quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> group;
  group.geometries.push_back(helpers::coordinates::toLine(path.toVector()));
  try {
    return quarn::geometryio::computeLinesLength(group);
  } catch (const std::exception& error) {
    // A first point beyond the UTM zones, or one that is no position at all.
    QUARN_LOG(quarn::log::LogLevel::WARNING) << "Cannot measure a path: " << error.what();
    // NaN keeps a failed measurement apart from a path of length 0, and the formatting functions
    // accept it.
    return std::numeric_limits<double>::quiet_NaN();
  }
}

double MeasurementSystemHelper::distanceInLocalCoordinates(QGeoCoordinate pointA,
                                                           QGeoCoordinate pointB) {
  // The order of the points matters, since the first one determines the UTM zone used for both.
  return lengthOfPathInLocalCoordinates({pointA, pointB});
}

double MeasurementSystemHelper::areaToUnitRoundedArea(double squareMeters, bool rounded) {
  // The unit is chosen once, from the original area, and used in both directions. With field units
  // in metric, 12345 square metres are 1.2345 ha, rounded to 1.23 ha and returned as 12300 square
  // metres.
  const AreaUnit unit = optimalAreaUnit(squareMeters);
  double value = areaToUnit(squareMeters, unit);
  if (rounded) value = roundTo(value, kAreaDecimals);
  return unitToArea(value, unit);
}

MeasurementSystemHelper::LabelValuePair MeasurementSystemHelper::formatLength(double meters) {
  return {tr("Length"), lengthToString(meters, 3, true)};
}

MeasurementSystemHelper::LabelValuePair MeasurementSystemHelper::formatArea(double squareMeters) {
  return {tr("Area"), areaToString(squareMeters, 3, true)};
}

MeasurementSystemHelper::LabelValuePair MeasurementSystemHelper::formatGeometryInformation(
    application::GeometryType type, double sizeInMetric, const QGeoRectangle& boundingBox) {
  // The type decides how the size is read: as square metres for polygons, as metres for lines, and
  // not at all for points, whose position comes from the bounding box.
  switch (type) {
    case application::GeometryType::POLYGON:
    case application::GeometryType::MULTIPOLYGON:
      return formatArea(sizeInMetric);
    case application::GeometryType::LINE:
      return formatLength(sizeInMetric);
    case application::GeometryType::POINT:
      return {tr("Location"), formatCoord(boundingBox.center())};
    case application::GeometryType::INVALID:
      break;
  }
  return {};
}

MeasurementSystemHelper::LabelValuePair MeasurementSystemHelper::formatGeometryInformation(
    const GeometryItem* item) {
  return formatGeometryInformation(item->type(), item->sizeInMetric(), item->geoBoundingBox());
}

QString MeasurementSystemHelper::labelValuePairToString(const LabelValuePair& pair) {
  // The empty pair of an INVALID geometry thus gives no text at all instead of a lone separator.
  if (pair.label.isEmpty() || pair.value.isEmpty()) return {};
  return pair.label + QStringLiteral(": ") + pair.value;
}

QString MeasurementSystemHelper::lengthToStringWithLabel(double sizeInMeters) {
  return labelValuePairToString(formatLength(sizeInMeters));
}

QString MeasurementSystemHelper::areaToStringWithLabel(double sizeInSquareMeters) {
  return labelValuePairToString(formatArea(sizeInSquareMeters));
}
