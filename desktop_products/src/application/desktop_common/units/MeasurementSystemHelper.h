#pragma once

// Where metric quantities become what the user reads and types. Everything
// the application stores and computes is metric (metres, square metres,
// metres per pixel); these functions convert for display and back by the
// measurement system that the LocalizationService handed in holds at the
// moment of the call (the system's units while none is), choose a display
// unit from a value's size, format numbers with their units by the default
// QLocale, format coordinates in the format of the settings it is handed,
// caption geometries, measure paths on the ground and compute the map's
// scale bar.
//
// All operations are static but connectLocalizationService and useSettings;
// the one instance carries the change signal, the unit-text properties for
// QML (AppManager.measurementSystemHelper), and the localization service,
// the settings and the edition's capabilities that start-up (or a test)
// hands it. Nothing is cached. The static operations may run on any thread;
// the signal belongs to the main thread. No operation throws: NaN and
// infinite quantities give NaN numbers and texts such as "nan m".
//
// Unit texts are translated in the context "MeasurementSystemHelper".

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <atomic>

#include "application/desktop_common/ApplicationEnums.h"

class ApplicationSettings;
class GeometryItem;
class LocalizationService;

namespace edition {
struct Capabilities;
}

class MeasurementSystemHelper : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString areaUnitText READ areaUnitText NOTIFY measurementSystemChanged)
  Q_PROPERTY(QString gsdUnitText READ gsdUnitText NOTIFY measurementSystemChanged)
  Q_PROPERTY(QString lengthUnitText READ lengthUnitText NOTIFY measurementSystemChanged)

 public:
  enum class AreaUnit {
    ACRES = 0,
    HECTARES = 1,
    SQUARE_FEET = 2,
    SQUARE_KILOMETERS = 3,
    SQUARE_METERS = 4
  };
  Q_ENUM(AreaUnit)
  enum class LengthUnit {
    Centimeters = 0,
    Inches = 1,
    Feet = 2,
    Kilometers = 3,
    Meters = 4,
    Miles = 5
  };
  Q_ENUM(LengthUnit)

  // A caption such as "Length" and the formatted quantity.
  struct LabelValuePair {
    QString label;
    QString value;
  };

  static constexpr double kSquareMetersPerAcre = 4046.8564224;
  static constexpr double kSquareMetersPerHectare = 10000.0;
  static constexpr double kSquareFeetPerSquareMeter = 10.76391041671;
  static constexpr double kSquareMetersPerSquareKilometer = 1000000.0;
  static constexpr double kMetersPerFoot = 0.3048;
  static constexpr double kMetersPerInch = 0.0254;
  static constexpr double kMetersPerMile = 1609.34;  // as the application always rounded it
  static constexpr double kFeetPerMile = 5280.0;
  static constexpr double kEquatorLengthMeters = 40075016.686;
  // Decimals an area is shown with, in every unit of either system.
  static constexpr int kAreaDecimals = 2;

  // Created on the first call, on the main thread; lives until exit.
  static MeasurementSystemHelper* instance();
  // Converts by the service's measurement system from now on, until the
  // service goes or another is handed, and re-emits its
  // measurementSystemChanged; calling it again adds no second connection.
  // Not owned.
  void connectLocalizationService(LocalizationService* service);
  // The handed service's system is IMPERIAL.
  static bool isImperial();
  // The settings whose coordinates format formatCoord follows; not owned,
  // null for none (decimal degrees, the settings' default). Handed on the
  // main thread before the settings are read elsewhere.
  void useSettings(ApplicationSettings* settings) { m_settings = settings; }
  // The edition whose area units optimalAreaUnit follows; not owned, null
  // for none (the defaults of edition::Capabilities). Handed by start-up as
  // the settings are.
  void useCapabilities(const edition::Capabilities* capabilities) { m_capabilities = capabilities; }

  // The number (rounded to a whole number first when precision is 0), a
  // space (none in Japanese and Chinese) and the unit of the current system.
  Q_INVOKABLE static QString gsdToString(double meters, int precision = 3);
  Q_INVOKABLE static QString lengthToString(double meters, int precision = 3, bool units = true);
  // In the best unit for the size, with `precision` decimals but never more
  // than kAreaDecimals.
  Q_INVOKABLE static QString areaToString(double squareMeters, int precision = 3,
                                          bool printUnit = true);
  Q_INVOKABLE static QString pixelsSizeToString(QSize pixelSize);
  // Hectares or acres, number only.
  Q_INVOKABLE static QString areaToLocalUnitsString(double squareMeters, int precision = 8);
  // A rate per square metre as per hectare or per acre, rounded to
  // `precision` decimals (halves away from zero), and back.
  Q_INVOKABLE static double ratePerArea(double ratePerSquareMeter, int precision = 8);
  Q_INVOKABLE static double rateToUnitsPerArea(double rate);
  // Legend values: LENGTH is a length, NONE a plain number.
  Q_INVOKABLE static QString legendUnitsText(application::LegendType valueType);
  Q_INVOKABLE static double legendValueToMeasurementUnits(double value,
                                                          application::LegendType valueType);
  Q_INVOKABLE static double legendValueFromMeasurementUnits(double value,
                                                            application::LegendType valueType);
  // Three significant digits from 10,000 on, else three decimals.
  Q_INVOKABLE static QString formatLegendValue(double value, application::LegendType valueType);
  // "lat, lon" with seven decimals and a point, whatever the locale.
  Q_INVOKABLE static QString formatLatLong(QGeoCoordinate coordinate);
  // Degrees, minutes and seconds with the hemisphere; the altitude is dropped.
  Q_INVOKABLE static QString formatDMSCoord(QGeoCoordinate coordinate);
  // Decimal degrees when the settings handed ask for them, else degrees,
  // minutes and seconds.
  Q_INVOKABLE static QString formatCoord(QGeoCoordinate coordinate);
  // cm/px or in/px, and back.
  Q_INVOKABLE static double gsdToValue(double meters);
  Q_INVOKABLE static double valueToGsd(double value);
  // Metres or feet, and back.
  Q_INVOKABLE static double lengthToLocalUnits(double meters);
  Q_INVOKABLE static double lengthFromLocalUnits(double value);
  // The scale bar of a map `referenceSize` pixels wide at that latitude and
  // zoom: the label (a round ground length, as "50 m") and the pixels to add
  // to referenceSize for the bar to be that long.
  Q_INVOKABLE static QVariantList computeScaleBarParameters(
      float latitude, float zoomLevel, int referenceSize, double screenToOffscreenDpiFactor = 1.0);
  // Metres on the ground, measured in the UTM zone of pointA; NaN when the
  // points cannot be measured (invalid, beyond latitude 84).
  Q_INVOKABLE static double distanceInLocalCoordinates(QGeoCoordinate pointA,
                                                       QGeoCoordinate pointB);
  // "Length: 12.000 m", "Area: …".
  Q_INVOKABLE static QString lengthToStringWithLabel(double sizeInMeters);
  Q_INVOKABLE static QString areaToStringWithLabel(double sizeInSquareMeters);

  static QString lengthUnitText();
  static QString areaUnitText();
  static QString gsdUnitText();
  static QString areaUnitText(AreaUnit unit);
  static QString lengthUnitText(LengthUnit unit);
  // The one unit a column of areas is shown in: the best unit of its
  // smallest positive area, so that no entry reads as zero; the best unit
  // of 0 when none is positive.
  static AreaUnit columnAreaUnit(const QVector<double>& squareMeters);
  // The area in `unit` with `decimals` decimals, with or without its text.
  static QString areaInUnitToString(double squareMeters, AreaUnit unit, bool printUnit,
                                    int decimals = kAreaDecimals);
  static AreaUnit optimalAreaUnit(double squareMeters);
  static LengthUnit optimalLengthUnit(double meters);
  static double areaToUnit(double squareMeters, AreaUnit unit);
  static double unitToArea(double value, AreaUnit unit);
  static double lengthToUnit(double meters, LengthUnit unit);
  // Hectares or acres.
  static double areaToLocalUnits(double squareMeters);
  // The area as its display in the best unit shows it: with `rounded`, cut
  // to kAreaDecimals decimals of that unit (halves away from zero); in
  // square metres.
  static double areaToUnitRoundedArea(double squareMeters, bool rounded);
  // Ground metres per pixel of the web map.
  static double lengthPerMapPixelAtLatitudeAndZoomLevel(float latitude, float zoomLevel);
  // Metres along the path, measured in the UTM zone of its first point; 0
  // for fewer than two points, NaN when it cannot be measured.
  static double lengthOfPathInLocalCoordinates(const QList<QGeoCoordinate>& path);
  // The caption of a geometry: its area (polygons), length (lines) or the
  // centre of its box (points); empty for INVALID.
  static LabelValuePair formatGeometryInformation(application::GeometryType type,
                                                  double sizeInMetric,
                                                  const QGeoRectangle& boundingBox);
  // The same from an item's type, size and bounding box; the item must not
  // be null.
  static LabelValuePair formatGeometryInformation(const GeometryItem* item);
  static LabelValuePair formatLength(double meters);
  static LabelValuePair formatArea(double squareMeters);
  // "label: value", or empty when either is empty.
  static QString labelValuePairToString(const LabelValuePair& pair);

  static double areaToAcres(double squareMeters) { return squareMeters / kSquareMetersPerAcre; }
  static double acresToArea(double acres) { return acres * kSquareMetersPerAcre; }
  static double areaToHectares(double squareMeters) {
    return squareMeters / kSquareMetersPerHectare;
  }
  static double hectaresToArea(double hectares) { return hectares * kSquareMetersPerHectare; }
  static double areaToSquareFeet(double squareMeters) {
    return squareMeters * kSquareFeetPerSquareMeter;
  }
  static double squareFeetToArea(double squareFeet) {
    return squareFeet / kSquareFeetPerSquareMeter;
  }
  static double areaToSquareKilometers(double squareMeters) {
    return squareMeters / kSquareMetersPerSquareKilometer;
  }
  static double squareKilometersToArea(double squareKilometers) {
    return squareKilometers * kSquareMetersPerSquareKilometer;
  }
  static double unitsPerAreaToUnitsPerAcre(double perSquareMeter) {
    return perSquareMeter * kSquareMetersPerAcre;
  }
  static double unitsPerAcreToUnitsPerArea(double perAcre) {
    return perAcre / kSquareMetersPerAcre;
  }
  static double unitsPerAreaToUnitsPerHectare(double perSquareMeter) {
    return perSquareMeter * kSquareMetersPerHectare;
  }
  static double unitsPerHectareToUnitsPerArea(double perHectare) {
    return perHectare / kSquareMetersPerHectare;
  }
  static double lengthToFeet(double meters) { return meters / kMetersPerFoot; }
  static double feetToLength(double feet) { return feet * kMetersPerFoot; }
  static double lengthToInches(double meters) { return meters / kMetersPerInch; }
  static double inchesToLength(double inches) { return inches * kMetersPerInch; }
  static double lengthToCm(double meters) { return meters * 100.0; }
  static double cmToLength(double centimeters) { return centimeters / 100.0; }
  static double lengthToKm(double meters) { return meters / 1000.0; }
  static double kmToLength(double kilometers) { return kilometers * 1000.0; }
  static double lengthToMiles(double meters) { return meters / kMetersPerMile; }
  static double milesToFeet(double miles) { return miles * kFeetPerMile; }

 signals:
  void measurementSystemChanged();

 private:
  MeasurementSystemHelper() = default;

  std::atomic<const LocalizationService*> m_localization{nullptr};
  std::atomic<ApplicationSettings*> m_settings{nullptr};
  std::atomic<const edition::Capabilities*> m_capabilities{nullptr};
};
