/*
 * Tests the conversions, unit choices and texts of MeasurementSystemHelper, mostly from tables of
 * inputs and expected results. The helper is one shared instance, so the fixture hands it
 * capabilities, in-memory settings and a localization service before each test and takes the first
 * two back afterwards. Tests then change the system through the service, the edition through the
 * capabilities, the coordinate format through the settings and the number marks through a scoped
 * locale, and call the helper's static functions. The last tests cover the change signal, a
 * service that is destroyed while connected, and NaN or infinite input.
 */
#include "application/desktop_common/units/MeasurementSystemHelper.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/localization/services/LocalizationSettings.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "testing/QtPrinters.h"

namespace {

using application::LegendType;
using application::MeasurementSystem;
using application::ProductId;
using AreaUnit = MeasurementSystemHelper::AreaUnit;
using LengthUnit = MeasurementSystemHelper::LengthUnit;
using H = MeasurementSystemHelper;
using localization::Language;
using localization::testing::ScopedLanguage;

constexpr MeasurementSystem kSystems[] = {MeasurementSystem::METRIC, MeasurementSystem::IMPERIAL};
constexpr ProductId kEditions[] = {ProductId::VELMORAQUILLON, ProductId::VELMORAOSTREL};

// The edition, the measurement system and a locale of each test; the
// emergency-response edition, metric units and the C locale unless a test
// asks for others.
class MeasurementSystemHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setEdition(ProductId::VELMORAQUILLON);
    MeasurementSystemHelper::instance()->useSettings(&m_settings);
    MeasurementSystemHelper::instance()->connectLocalizationService(&m_service);
  }
  void TearDown() override {
    // The settings are a member of the fixture and die with it, while the helper lives on, so it
    // must let go of them here.
    MeasurementSystemHelper::instance()->useSettings(nullptr);
    MeasurementSystemHelper::instance()->useCapabilities(nullptr);
    // A system set through one service also shows through a service made later, as
    // unitsFollowTheServiceHandedInAndTheSystemWithoutOne expects. Without this line an imperial
    // test could leave its units to the next one.
    m_service.setMeasurementSystem(MeasurementSystem::METRIC);
  }

  void setSystem(MeasurementSystem system) { m_service.setMeasurementSystem(system); }
  static void setEdition(ProductId edition) {
    MeasurementSystemHelper::instance()->useCapabilities(
        &application::testing::capabilitiesOf(edition));
  }

  LocalizationService m_service{application::testing::testEditionName()};
  application::testing::MemorySettings m_settings;
  // Under the C locale numbers have no group separators, so tests that set no other locale expect
  // "1234.568" and not "1,234.568".
  ScopedLanguage m_locale{QLocale::c(), Language::EN_US};
};

TEST_F(MeasurementSystemHelperTest, fixedConversions) {
  struct Case {
    const char* name;
    std::function<double(double)> convert;
    double input, expected;
  };
  // Most rows come in pairs that undo each other. Densities scale the opposite way to areas: 25000
  // m² is 25000 / 10000 = 2.5 ha, but 0.5 units per m² is 0.5 * 10000 = 5000 per hectare and 0.5 *
  // 4046.8564224 = 2023.4282112 per acre.
  const Case cases[] = {
      {"areaToAcres", H::areaToAcres, 4046.8564224 * 3, 3},
      {"acresToArea", H::acresToArea, 2, 8093.7128448},
      {"areaToHectares", H::areaToHectares, 25000, 2.5},
      {"hectaresToArea", H::hectaresToArea, 2.5, 25000},
      {"areaToSquareFeet", H::areaToSquareFeet, 2, 21.52782083342},
      {"squareFeetToArea", H::squareFeetToArea, 21.52782083342, 2},
      {"areaToSquareKilometers", H::areaToSquareKilometers, 3500000, 3.5},
      {"squareKilometersToArea", H::squareKilometersToArea, 3.5, 3500000},
      {"unitsPerAreaToUnitsPerAcre", H::unitsPerAreaToUnitsPerAcre, 0.5, 2023.4282112},
      {"unitsPerAcreToUnitsPerArea", H::unitsPerAcreToUnitsPerArea, 2023.4282112, 0.5},
      {"unitsPerAreaToUnitsPerHectare", H::unitsPerAreaToUnitsPerHectare, 0.5, 5000},
      {"unitsPerHectareToUnitsPerArea", H::unitsPerHectareToUnitsPerArea, 5000, 0.5},
      {"lengthToFeet", H::lengthToFeet, 3.048, 10},
      {"feetToLength", H::feetToLength, 10, 3.048},
      {"lengthToInches", H::lengthToInches, 0.254, 10},
      {"inchesToLength", H::inchesToLength, 10, 0.254},
      {"lengthToCm", H::lengthToCm, 1.25, 125},
      {"cmToLength", H::cmToLength, 125, 1.25},
      {"lengthToKm", H::lengthToKm, 1250, 1.25},
      {"kmToLength", H::kmToLength, 1.25, 1250},
      {"lengthToMiles", H::lengthToMiles, 1609.34 * 2, 2},  // the mile is 1609.34 m here
      {"milesToFeet", H::milesToFeet, 2, 10560},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tolerance is relative, for example 2.5e-8 for an expected 25000. A row that expects 0
    // would get no tolerance at all.
    EXPECT_NEAR(c.convert(c.input), c.expected, 1e-12 * std::abs(c.expected));
  }

  struct UnitCase {
    AreaUnit unit;
    double perSquareMeter;
  };
  // The factors say how many units fit in one square metre, so 7 m² must come out as 7 times the
  // factor, for example 0.0007 ha.
  for (const UnitCase& c :
       {UnitCase{AreaUnit::ACRES, 1 / 4046.8564224}, UnitCase{AreaUnit::HECTARES, 1e-4},
        UnitCase{AreaUnit::SQUARE_FEET, 10.76391041671},
        UnitCase{AreaUnit::SQUARE_KILOMETERS, 1e-6}, UnitCase{AreaUnit::SQUARE_METERS, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    EXPECT_NEAR(H::areaToUnit(7, c.unit), 7 * c.perSquareMeter, 1e-12 * 7 * c.perSquareMeter);
    // Going to the unit and back must return the 7 m², which fails if the two directions use
    // different factors for a unit.
    EXPECT_NEAR(H::unitToArea(H::areaToUnit(7, c.unit), c.unit), 7, 1e-12);
  }
  // Miles use the same 1609.34 m as lengthToMiles above; the exact international mile of 1609.344
  // m would miss the expected value.
  const std::pair<LengthUnit, double> lengths[] = {
      {LengthUnit::Centimeters, 700}, {LengthUnit::Inches, 7 / 0.0254},
      {LengthUnit::Feet, 7 / 0.3048}, {LengthUnit::Kilometers, 0.007},
      {LengthUnit::Meters, 7},        {LengthUnit::Miles, 7 / 1609.34}};
  for (const auto& [unit, expected] : lengths) {
    SCOPED_TRACE(static_cast<int>(unit));
    EXPECT_DOUBLE_EQ(H::lengthToUnit(7, unit), expected);
  }
}

// The table is built once, before a system is chosen. The conversions are therefore wrapped in
// lambdas, which run inside the loop under the system set there.
TEST_F(MeasurementSystemHelperTest, conversionsAndUnitTextsByTheCurrentSystem) {
  struct Case {
    const char* name;
    std::function<double()> convert;
    double metric, imperial;
  };
  // Rates scale by 10000 m² per hectare or 4046.8564224 m² per acre. 0.0012345 gives 12.345 and
  // 4.99584425345; the expected 4.99584425 is the latter rounded to eight decimals, and the
  // tolerance of about 5e-12 would reject the unrounded product. With three decimals, -0.00012345
  // gives -1.2345, which becomes -1.235, and -0.49958, which becomes -0.5. Ground sampling
  // distances are metres per pixel: 0.0254 is 2.54 cm or 1 inch. Legend values of type NONE pass
  // through unchanged in both systems.
  const Case cases[] = {
      {"lengthToLocalUnits", [] { return H::lengthToLocalUnits(1234.5678); }, 1234.5678,
       1234.5678 / 0.3048},
      {"lengthFromLocalUnits", [] { return H::lengthFromLocalUnits(100); }, 100, 30.48},
      {"areaToLocalUnits", [] { return H::areaToLocalUnits(40468.564224); }, 4.0468564224, 10},
      {"gsdToValue", [] { return H::gsdToValue(0.0254); }, 2.54, 1},
      {"valueToGsd", [] { return H::valueToGsd(5); }, 0.05, 0.127},
      {"ratePerArea", [] { return H::ratePerArea(0.0012345); }, 12.345, 4.99584425},
      {"ratePerArea, 2 decimals", [] { return H::ratePerArea(0.0012345, 2); }, 12.35, 5.0},
      {"ratePerArea, halves away from zero", [] { return H::ratePerArea(-0.00012345, 3); }, -1.235,
       -0.5},
      {"rateToUnitsPerArea", [] { return H::rateToUnitsPerArea(12.345); }, 0.0012345,
       12.345 / 4046.8564224},
      {"legendValueToMeasurementUnits LENGTH",
       [] { return H::legendValueToMeasurementUnits(30.48, LegendType::LENGTH); }, 30.48, 100},
      {"legendValueFromMeasurementUnits LENGTH",
       [] { return H::legendValueFromMeasurementUnits(100, LegendType::LENGTH); }, 100, 30.48},
      {"legendValueToMeasurementUnits NONE",
       [] { return H::legendValueToMeasurementUnits(30.48, LegendType::NONE); }, 30.48, 30.48},
      {"legendValueFromMeasurementUnits NONE",
       [] { return H::legendValueFromMeasurementUnits(30.48, LegendType::NONE); }, 30.48, 30.48},
  };
  for (const MeasurementSystem system : kSystems) {
    setSystem(system);
    const bool imperial = system == MeasurementSystem::IMPERIAL;
    SCOPED_TRACE(imperial ? "imperial" : "metric");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const double expected = imperial ? c.imperial : c.metric;
      EXPECT_NEAR(c.convert(), expected, 1e-12 * std::abs(expected));
    }
    EXPECT_EQ(H::lengthUnitText(), imperial ? "ft" : "m");
    EXPECT_EQ(H::areaUnitText(), imperial ? "ac" : "ha");
    EXPECT_EQ(H::gsdUnitText(), imperial ? "in/px" : "cm/px");
    EXPECT_EQ(H::legendUnitsText(LegendType::LENGTH), imperial ? "ft" : "m");
    EXPECT_EQ(H::legendUnitsText(LegendType::NONE), "");
    // The QML properties read the same texts.
    EXPECT_EQ(H::instance()->property("lengthUnitText").toString(), H::lengthUnitText());
    // Properties are looked up by name at run time. An unknown name yields an invalid QVariant
    // with an empty text, so a renamed property fails here and not at compile time.
    EXPECT_EQ(H::instance()->property("areaUnitText").toString(), H::areaUnitText());
    EXPECT_EQ(H::instance()->property("gsdUnitText").toString(), H::gsdUnitText());
  }

  const std::pair<AreaUnit, const char*> areaTexts[] = {{AreaUnit::ACRES, "ac"},
                                                        {AreaUnit::HECTARES, "ha"},
                                                        {AreaUnit::SQUARE_FEET, "ft²"},
                                                        {AreaUnit::SQUARE_KILOMETERS, "km²"},
                                                        {AreaUnit::SQUARE_METERS, "m²"}};
  for (const auto& [unit, text] : areaTexts) EXPECT_EQ(H::areaUnitText(unit), QString::fromUtf8(text));
  // The index is the numeric value of LengthUnit, so this list fixes the order of the enumerators:
  // Centimeters is 0, Inches 1, Feet 2, Kilometers 3, Meters 4 and Miles 5. Reordering the enum
  // breaks this check.
  const char* const lengthTexts[] = {"cm", "in", "ft", "km", "m", "mi"};
  for (int unit = 0; unit < 6; ++unit)
    EXPECT_EQ(H::lengthUnitText(static_cast<LengthUnit>(unit)), lengthTexts[unit]);
}

TEST_F(MeasurementSystemHelperTest, optimalUnitsInBothSystemsAndEditions) {
  struct AreaCase {
    ProductId edition;
    MeasurementSystem system;
    double squareMeters;
    AreaUnit expected;
  };
  const auto Q = ProductId::VELMORAQUILLON;
  const auto O = ProductId::VELMORAOSTREL;
  const auto M = MeasurementSystem::METRIC;
  const auto I = MeasurementSystem::IMPERIAL;
  // The rows sit close to the switching points. With VELMORAQUILLON, exactly 1000000 m² stays in
  // square metres and 1000001 goes to square kilometres, while acres begin at one full acre,
  // 4046.8564224 m². With VELMORAOSTREL, 1000 m² stays in square metres and 1000.5 becomes
  // hectares, and 5000000 m² still reads in hectares. Its acres begin near a quarter of an acre,
  // 4046.8564224 / 4 = 1011.7141 m²: a value just below that is still square feet, and 1012 is
  // acres.
  const AreaCase areas[] = {
      {Q, M, 12.5, AreaUnit::SQUARE_METERS},
      {Q, M, 1000000, AreaUnit::SQUARE_METERS},
      {Q, M, 1000001, AreaUnit::SQUARE_KILOMETERS},
      {Q, M, 50000, AreaUnit::SQUARE_METERS},  // never hectares in this edition
      {Q, I, 4046.856422353577, AreaUnit::SQUARE_FEET},
      {Q, I, 4046.8564224, AreaUnit::ACRES},
      {O, M, 1000, AreaUnit::SQUARE_METERS},
      {O, M, 1000.5, AreaUnit::HECTARES},
      {O, M, 5000000, AreaUnit::HECTARES},
      {O, I, 1011.7141055883942, AreaUnit::SQUARE_FEET},
      {O, I, 1012, AreaUnit::ACRES},
  };
  for (const AreaCase& c : areas) {
    SCOPED_TRACE(c.squareMeters);
    // The choice depends on both the edition and the system, so both are set anew for each row; a
    // value left from the row before would change the answer.
    setEdition(c.edition);
    setSystem(c.system);
    EXPECT_EQ(H::optimalAreaUnit(c.squareMeters), c.expected);
  }

  struct LengthCase {
    MeasurementSystem system;
    double meters;
    LengthUnit expected;
  };
  // For lengths the limit itself belongs to the larger unit: 1 m reads in metres, 1000 m in
  // kilometres and 0.3048 m in feet. This differs from the metric area limits above, which still
  // belong to the smaller unit.
  const LengthCase lengths[] = {
      {M, 0.99, LengthUnit::Centimeters}, {M, 1, LengthUnit::Meters},
      {M, 999.99, LengthUnit::Meters},    {M, 1000, LengthUnit::Kilometers},
      {I, 0.3, LengthUnit::Inches},       {I, 0.3048, LengthUnit::Feet},
      {I, 1609.3, LengthUnit::Feet},      {I, 1609.344, LengthUnit::Miles},
  };
  // The same table runs under both editions, because the unit of a length must not depend on the
  // edition, unlike that of an area.
  for (const ProductId edition : kEditions) {
    setEdition(edition);
    for (const LengthCase& c : lengths) {
      SCOPED_TRACE(c.meters);
      setSystem(c.system);
      EXPECT_EQ(H::optimalLengthUnit(c.meters), c.expected);
    }
  }
}

TEST_F(MeasurementSystemHelperTest, numberTextsInBothSystemsAndEditions) {
  struct Case {
    ProductId edition;
    MeasurementSystem system;
    std::function<QString()> format;
    const char* c;       // in the C locale
    const char* german;  // in de_DE
    // In ja_JP, where number and unit are joined without a space, except for the pixel size.
    const char* japanese;
  };
  const auto Q = ProductId::VELMORAQUILLON;
  const auto O = ProductId::VELMORAOSTREL;
  const auto M = MeasurementSystem::METRIC;
  const auto I = MeasurementSystem::IMPERIAL;
  // Halves are rounded away from zero: 0.5 and 2.5 without decimals give 1 and 3, and 0.025 m per
  // pixel is 2.5 cm, shown as 3. In feet, 1234.5678 / 0.3048 = 4050.419. Asking for three decimals
  // of an area still gives two, so 1000.5 m² reads 0.10 ha. Legend values keep three decimals at
  // 9999.4 but turn to the exponent form at 12345.6. areaToLocalUnitsString has eight decimals by
  // default, so 12345 m² is 1.23450000 ha.
  const Case cases[] = {
      {Q, M, [] { return H::lengthToString(1234.5678); }, "1234.568 m", "1.234,568 m",
       "1,234.568m"},
      {Q, I, [] { return H::lengthToString(1234.5678); }, "4050.419 ft", "4.050,419 ft",
       "4,050.419ft"},
      {Q, M, [] { return H::lengthToString(0.5, 0); }, "1 m", "1 m", "1m"},
      {Q, M, [] { return H::lengthToString(2.5, 0); }, "3 m", "3 m", "3m"},
      {Q, M, [] { return H::lengthToString(2.5, 1, false); }, "2.5", "2,5", "2.5"},
      // Areas with the decimals asked for, at most two, in every unit of
      // both systems and editions.
      {Q, M, [] { return H::areaToString(12.5, 1); }, "12.5 m²", "12,5 m²", "12.5m²"},
      {Q, M, [] { return H::areaToString(13000.3026); }, "13000.30 m²", "13.000,30 m²",
       "13,000.30m²"},
      {Q, M, [] { return H::areaToString(2000000); }, "2.00 km²", "2,00 km²", "2.00km²"},
      {Q, I, [] { return H::areaToString(5 * 4046.8564224); }, "5.00 ac", "5,00 ac", "5.00ac"},
      {Q, I, [] { return H::areaToString(1, 3, false); }, "10.76", "10,76", "10.76"},
      {O, M, [] { return H::areaToString(12.5, 1); }, "12.5 m²", "12,5 m²", "12.5m²"},
      {O, M, [] { return H::areaToString(1000.5, 3); }, "0.10 ha", "0,10 ha", "0.10ha"},
      {O, I, [] { return H::areaToString(500); }, "5381.96 ft²", "5.381,96 ft²", "5,381.96ft²"},
      {Q, I, [] { return H::gsdToString(0.0254); }, "1.000 in/px", "1,000 in/px", "1.000in/px"},
      {Q, M, [] { return H::gsdToString(0.05); }, "5.000 cm/px", "5,000 cm/px", "5.000cm/px"},
      {Q, M, [] { return H::gsdToString(0.025, 0); }, "3 cm/px", "3 cm/px", "3cm/px"},
      {Q, M, [] { return H::formatLegendValue(12345.6, LegendType::LENGTH); }, "1.23e+04 m",
       "1,23e+04 m", "1.23e+04m"},
      {Q, M, [] { return H::formatLegendValue(9999.4, LegendType::LENGTH); }, "9999.400 m",
       "9.999,400 m", "9,999.400m"},
      {Q, I, [] { return H::formatLegendValue(30.48, LegendType::LENGTH); }, "100.000 ft",
       "100,000 ft", "100.000ft"},
      {Q, M, [] { return H::formatLegendValue(9999.4, LegendType::NONE); }, "9999.400", "9.999,400",
       "9,999.400"},
      {Q, M, [] { return H::areaToLocalUnitsString(12345); }, "1.23450000", "1,23450000",
       "1.23450000"},
      {Q, I, [] { return H::areaToLocalUnitsString(4046.8564224, 2); }, "1.00", "1,00", "1.00"},
      {Q, M, [] { return H::pixelsSizeToString(QSize(4000, 2250)); }, "4000 x 2250 pixels",
       "4.000 x 2.250 pixels", "4,000 x 2,250 pixels"},
  };
  struct Locale {
    const char* name;
    Language language;
  };
  // The position in this list selects the expected column below, so the order must stay C, German,
  // Japanese.
  const Locale locales[] = {
      {"C", Language::EN_US}, {"de_DE", Language::DE_DE}, {"ja_JP", Language::JA_JP}};
  for (std::size_t l = 0; l < std::size(locales); ++l) {
    SCOPED_TRACE(locales[l].name);
    // Lives for one round of the loop, so a locale is undone before the next one is set.
    const ScopedLanguage scoped{QLocale(locales[l].name), locales[l].language};
    for (const Case& c : cases) {
      setEdition(c.edition);
      setSystem(c.system);
      const char* expected = l == 0 ? c.c : l == 1 ? c.german : c.japanese;
      SCOPED_TRACE(expected);
      EXPECT_EQ(c.format(), QString::fromUtf8(expected));
    }
  }
}

// A column of areas has one unit, chosen so that its smallest entry does not
// read as zero, and every entry two decimals in it.
TEST_F(MeasurementSystemHelperTest, aColumnOfAreasSharesOneUnit) {
  struct Case {
    ProductId edition;
    MeasurementSystem system;
    QVector<double> squareMeters;
    AreaUnit unit;
    QStringList texts;
  };
  const auto Q = ProductId::VELMORAQUILLON;
  const auto O = ProductId::VELMORAOSTREL;
  const auto M = MeasurementSystem::METRIC;
  const auto I = MeasurementSystem::IMPERIAL;
  // The smallest entry above zero decides. 414.771 m² is under the 1000 m² at which hectares
  // begin, so 50000 m² beside it also reads in square metres. In {0, 5000} the zero is passed over
  // and 5000 m² gives hectares, so the column reads 0.00 and 0.50. In the imperial system 500 m²
  // is less than a quarter of an acre, which puts 30000 m² at 322917.31 square feet. An empty
  // column falls back to square metres.
  const Case cases[] = {
      {O, M, {30000, 10000}, AreaUnit::HECTARES, {"3.00", "1.00"}},
      {O, M, {50000, 414.771}, AreaUnit::SQUARE_METERS, {"50000.00", "414.77"}},
      {O, M, {0, 5000}, AreaUnit::HECTARES, {"0.00", "0.50"}},
      {O, I, {30000, 10000}, AreaUnit::ACRES, {"7.41", "2.47"}},
      {O, I, {30000, 500}, AreaUnit::SQUARE_FEET, {"322917.31", "5381.96"}},
      {Q, M, {2000000, 3000000}, AreaUnit::SQUARE_KILOMETERS, {"2.00", "3.00"}},
      {Q, M, {2000000, 999}, AreaUnit::SQUARE_METERS, {"2000000.00", "999.00"}},
      {O, M, {}, AreaUnit::SQUARE_METERS, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.join(", ").toStdString());
    setEdition(c.edition);
    setSystem(c.system);
    const AreaUnit unit = H::columnAreaUnit(c.squareMeters);
    EXPECT_EQ(unit, c.unit);
    QStringList texts;
    // The last argument decides whether the unit is appended; a column shows bare numbers, and the
    // check after the loop covers the other form.
    for (const double area : c.squareMeters) texts << H::areaInUnitToString(area, unit, false);
    EXPECT_EQ(texts, c.texts);
  }
  setEdition(O);
  EXPECT_EQ(H::areaInUnitToString(414.771, AreaUnit::SQUARE_METERS, true), "414.77 m²");
}

TEST_F(MeasurementSystemHelperTest, coordinatesFollowTheSettings) {
  const QGeoCoordinate brisbane(-27.46981, 153.0251, 30.0);
  {
    // A point as the decimal mark, also where the locale writes a comma.
    const ScopedLanguage german{QLocale("de_DE"), Language::DE_DE};
    EXPECT_EQ(H::formatLatLong(brisbane), "-27.4698100, 153.0251000");
  }
  // 27.46981 degrees leave 0.46981 * 60 = 28.1886 minutes, and 0.1886 * 60 = 11.3 seconds. The
  // sign turns into the letter S, and the altitude of 30 m does not appear.
  const QString dms = QString::fromUtf8("27° 28' 11.3\" S, 153° 1' 30.4\" E");
  EXPECT_EQ(H::formatDMSCoord(brisbane), dms);

  using application::CoordinatesFormat;
  // PLUS_CODE and INVALID have no text of their own here and fall back to degrees, minutes and
  // seconds.
  const std::pair<CoordinatesFormat, QString> cases[] = {
      {CoordinatesFormat::DECIMAL_DEGREES, "-27.4698100, 153.0251000"},
      {CoordinatesFormat::DEGREE_MINUTE_SECOND, dms},
      {CoordinatesFormat::PLUS_CODE, dms},
      {CoordinatesFormat::INVALID, dms},
  };
  for (const auto& [format, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(format));
    // The format is changed after the settings were handed over, so formatCoord has to read it at
    // the time of the call.
    m_settings.setCoordinatesFormat(format);
    EXPECT_EQ(H::formatCoord(brisbane), expected);
  }
}

TEST_F(MeasurementSystemHelperTest, geometryCaptions) {
  using application::GeometryType;
  m_settings.setCoordinatesFormat(application::CoordinatesFormat::DECIMAL_DEGREES);
  // The corners are top left and bottom right, so the centre is (10 + 8) / 2 = 9 and (20 + 24) / 2
  // = 22, the location expected for a point.
  const QGeoRectangle box(QGeoCoordinate(10, 20), QGeoCoordinate(8, 24));
  struct Case {
    GeometryType type;
    const char* label;
    const char* value;
  };
  const Case cases[] = {
      {GeometryType::POLYGON, "Area", "12.50 m²"},
      {GeometryType::MULTIPOLYGON, "Area", "12.50 m²"},
      {GeometryType::LINE, "Length", "12.500 m"},
      {GeometryType::POINT, "Location", "9.0000000, 22.0000000"},
      {GeometryType::INVALID, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The size 12.5 is taken as square metres for polygons and as metres for a line. For a point
    // it is ignored in favour of the centre of the box.
    const H::LabelValuePair pair = H::formatGeometryInformation(c.type, 12.5, box);
    EXPECT_EQ(pair.label, c.label);
    EXPECT_EQ(pair.value, QString::fromUtf8(c.value));
    EXPECT_EQ(H::labelValuePairToString(pair),
              *c.label ? QString::fromUtf8(c.label) + ": " + QString::fromUtf8(c.value) : "");
  }
  // A pair with a label but no value must also give an empty text, not a lone "Length: ".
  EXPECT_EQ(H::labelValuePairToString({"Length", ""}), "");
  EXPECT_EQ(H::lengthToStringWithLabel(12.5), "Length: 12.500 m");
  EXPECT_EQ(H::areaToStringWithLabel(12.5), QString::fromUtf8("Area: 12.50 m²"));
}

TEST_F(MeasurementSystemHelperTest, geometryItemsByTheirTypeSizeAndBox) {
  m_settings.setCoordinatesFormat(application::CoordinatesFormat::DECIMAL_DEGREES);
  quarn::geometry::Geometry<quarn::coordinates::LatLng> point;
  point.type = quarn::geometry::GeometryType::Point;
  point.point = {9.0, 22.0};
  // No parent is given, so the unique_ptr is the sole owner; with a parent the item could be
  // deleted twice.
  std::unique_ptr<GeometryItem> item(GeometryItem::create(point, nullptr));
  EXPECT_EQ(H::labelValuePairToString(H::formatGeometryInformation(item.get())),
            "Location: 9.0000000, 22.0000000");
  // The copy still carries the point's coordinates, so the caption has to follow the type and not
  // whichever fields are filled.
  quarn::geometry::Geometry<quarn::coordinates::LatLng> line = point;
  line.type = quarn::geometry::GeometryType::LineString;
  line.polygons.push_back({{{47.0, 8.0}, {47.0001, 8.0}}, {}});
  item.reset(GeometryItem::create(line, nullptr));
  // The expected text is made from the item's own size. This checks that the caption uses
  // sizeInMetric, not that the size itself is right.
  EXPECT_EQ(H::formatGeometryInformation(item.get()).value,
            H::formatLength(item->sizeInMetric()).value);
  EXPECT_EQ(H::formatGeometryInformation(item.get()).label, "Length");
  const GeometryItem invalid(application::GeometryType::INVALID, nullptr);
  EXPECT_TRUE(H::formatGeometryInformation(&invalid).label.isEmpty());
}

TEST_F(MeasurementSystemHelperTest, scaleBars) {
  struct Case {
    float latitude, zoom;
    MeasurementSystem system;
    double metersPerPixel;
    const char* text;
    double adjustment;
  };
  // The ground size of a pixel is the equator's 40075016.686 m times the cosine of the latitude,
  // divided by 256 * 2^zoom; at 45 degrees and zoom 18 that is 0.42226 m. The adjustment is the
  // width of the bar less the 100 pixels asked for. In the first row 100 pixels cover 42.2 m, the
  // bar is 50 m, and 50 / 0.42226 = 118.41 pixels gives 18.41. At zoom 0, 2000 km take 12.78
  // pixels, hence -87.22.
  const Case cases[] = {
      {45, 18, MeasurementSystem::METRIC, 0.42226, "50 m", 18.41},
      {45, 18, MeasurementSystem::IMPERIAL, 0.42226, "538 ft", 288.49},
      {0, 0, MeasurementSystem::METRIC, 40075016.686 / 256, "2000 km", -87.22},
      {0, 28, MeasurementSystem::METRIC, 40075016.686 / std::pow(2.0, 36), "5 cm", -14.26},
      {0, 28, MeasurementSystem::IMPERIAL, 40075016.686 / std::pow(2.0, 36), "6 in", 181.29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    setSystem(c.system);
    EXPECT_NEAR(H::lengthPerMapPixelAtLatitudeAndZoomLevel(c.latitude, c.zoom), c.metersPerPixel,
                1e-5 * c.metersPerPixel);
    const QVariantList bar = H::computeScaleBarParameters(c.latitude, c.zoom, 100);
    // Stops the test on a wrong size, since both entries are read by index next.
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0].toString(), c.text);
    EXPECT_NEAR(bar[1].toDouble(), c.adjustment, 0.01);
  }
  // The off-screen renderer's larger pixels choose a longer bar.
  setSystem(MeasurementSystem::METRIC);
  // At a factor of 2, 100 pixels cover about 84.5 m instead of 42.2 m, so 50 m no longer fits and
  // 100 m is chosen.
  EXPECT_EQ(H::computeScaleBarParameters(45, 18, 100, 2.0)[0].toString(), "100 m");
}

// The result is in square metres again, after rounding to two decimals in the unit the text would
// use. 2345678.9 m² is 2.3456789 km², shown as 2.35, and comes back as 2350000. In acres, 10000 m²
// is 2.471, shown as 2.47, and comes back as about 9995.74 m².
TEST_F(MeasurementSystemHelperTest, roundedAreasKeepWhatTheirTextShows) {
  EXPECT_DOUBLE_EQ(H::areaToUnitRoundedArea(12.34567, true), 12.35);
  EXPECT_DOUBLE_EQ(H::areaToUnitRoundedArea(12.34567, false), 12.34567);
  EXPECT_NEAR(H::areaToUnitRoundedArea(2345678.9, true), 2350000, 1e-6);  // 2.35 km²
  setSystem(MeasurementSystem::IMPERIAL);
  EXPECT_NEAR(H::areaToUnitRoundedArea(10000, true), 2.47 * 4046.8564224, 1e-9);
}

TEST_F(MeasurementSystemHelperTest, theChangeSignalIsRepeatedOncePerChange) {
  H* helper = H::instance();
  // SetUp has already connected this service. If repeated calls added connections, one change
  // would arrive several times and the count below would exceed 1.
  helper->connectLocalizationService(&m_service);
  helper->connectLocalizationService(&m_service);
  QSignalSpy changed(helper, &H::measurementSystemChanged);
  setSystem(MeasurementSystem::IMPERIAL);
  EXPECT_EQ(changed.count(), 1);
  // Setting the system that is already in force is no change and must stay silent.
  setSystem(MeasurementSystem::IMPERIAL);
  EXPECT_EQ(changed.count(), 1);
  setSystem(MeasurementSystem::METRIC);
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(MeasurementSystemHelperTest, unitsFollowTheServiceHandedInAndTheSystemWithoutOne) {
  const bool systemImperial =
      localization::common::LocalizationSettings::getDefaultMeasurementSystem() ==
      MeasurementSystem::IMPERIAL;
  // Picks the opposite of the computer's own default, so that units taken from a service can be
  // told apart from the fallback.
  setSystem(systemImperial ? MeasurementSystem::METRIC : MeasurementSystem::IMPERIAL);
  EXPECT_NE(H::isImperial(), systemImperial);
  auto going = std::make_unique<LocalizationService>(application::testing::testEditionName());
  // This second service is not told a system, yet the units are expected to stay as set through
  // m_service.
  H::instance()->connectLocalizationService(going.get());
  EXPECT_NE(H::isImperial(), systemImperial);
  // Destroys the service while the helper is still connected to it. The helper has to notice this
  // and use the computer's default; it does not return to the service connected before.
  going.reset();
  EXPECT_EQ(H::isImperial(), systemImperial);
  H::instance()->connectLocalizationService(&m_service);
  EXPECT_NE(H::isImperial(), systemImperial);
}

TEST_F(MeasurementSystemHelperTest, nonFiniteQuantitiesNeverThrow) {
  m_settings.setCoordinatesFormat(application::CoordinatesFormat::DEGREE_MINUTE_SECOND);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  for (const MeasurementSystem system : kSystems) {
    setSystem(system);
    // Comparisons with NaN are false, so NaN can slip past a range check that catches the
    // infinities; that is why the three values run separately through each function.
    for (const double value : {nan, infinity, -infinity}) {
      SCOPED_TRACE(value);
      const QString number = QLocale().toString(value, 'f', 3);
      EXPECT_EQ(H::lengthToString(value), number + " " + H::lengthUnitText());
      EXPECT_TRUE(H::lengthToString(value, 0).startsWith(QLocale().toString(value, 'f', 0)));
      EXPECT_FALSE(H::areaToString(value).isEmpty());
      EXPECT_FALSE(H::gsdToString(value, 0).isEmpty());
      EXPECT_FALSE(H::formatLegendValue(value, LegendType::LENGTH).isEmpty());
      EXPECT_FALSE(H::areaToLocalUnitsString(value).isEmpty());
      // NaN must stay NaN, while an infinite rate must not turn into NaN in the rounding.
      EXPECT_EQ(std::isnan(H::ratePerArea(value)), std::isnan(value));
      // Converting to float keeps NaN and the infinities. The bar must still have its two entries,
      // because readers take them by index.
      EXPECT_EQ(H::computeScaleBarParameters(static_cast<float>(value), 10, 100).size(), 2);
      EXPECT_EQ(H::computeScaleBarParameters(45, static_cast<float>(value), 100).size(), 2);
      EXPECT_FALSE(H::formatGeometryInformation(application::GeometryType::POLYGON, value, {})
                       .value.isEmpty());
      EXPECT_NO_THROW(H::formatCoord(QGeoCoordinate(value, value)));
      EXPECT_NO_THROW(H::formatLatLong(QGeoCoordinate(value, 1)));
    }
  }
}

}  // namespace
