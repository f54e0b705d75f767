/*
 * Builds small zones with chosen attributes, wraps each in a MapZone and checks what the wrapper
 * makes of them: attribute names and types, area, rate, amount and display texts. The measurement
 * system is shared state that reaches the zones through MeasurementSystemHelper, so a test sets it
 * on the fixture's service before it makes a zone, or switches it afterwards to see the zone
 * convert. Areas and rates are compared per square metre whatever the user's unit, while the
 * stored attributes are per hectare or per acre.
 */
#include "domain/zonation/entities/MapZone.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>

#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/localization/services/testing/ScopedLanguage.h"

namespace {

using application::MeasurementSystem;
using Key = MapZone::AttributeKey;
using localization::Language;
using localization::testing::ScopedLanguage;

// GoogleTest makes a new fixture for each test, so the service and the locale start fresh, and
// both members exist before SetUp runs.
class MapZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Product::setInstance(std::make_unique<application::testing::TestEdition>(
        "VelmoraQuillon", application::ProductId::VELMORAQUILLON));
    MeasurementSystemHelper::instance()->connectLocalizationService(&m_service);
    m_service.setMeasurementSystem(MeasurementSystem::METRIC);
  }
  // The system goes back to metric while the edition is still installed; the edition is removed
  // last.
  void TearDown() override {
    m_service.setMeasurementSystem(MeasurementSystem::METRIC);
    Product::setInstance(nullptr);
  }

  // A zone of about 100 m x 100 m carrying the given attributes.
  static ZoneData zone(
      const std::vector<std::pair<std::string, quarn::geometry::AttributeValue>>& attributes) {
    ZoneData::LatLngGeometry geometry;
    geometry.type = quarn::geometry::GeometryType::Polygon;
    // Degrees for 100 m at latitude 47: about 0.0009 north and 0.0013 east, where the cosine
    // accounts for meridians lying closer together.
    const double dLat = 100.0 / 111200.0;
    const double dLng = 100.0 / (111300.0 * std::cos(47.0 * M_PI / 180.0));
    // The corners run north, east, south and back to the first point: clockwise and closed, as
    // ZoneData needs for a positive and complete area.
    geometry.polygons.push_back(
        {{{47, 8}, {47 + dLat, 8}, {47 + dLat, 8 + dLng}, {47, 8 + dLng}, {47, 8}}, {}});
    for (const auto& [name, value] : attributes) geometry.attributes[name] = value;
    return ZoneData(geometry);
  }

  static bool has(const MapZone& zone, const char* name) {
    return zone.zoneData().geometry().attributes.count(name) != 0;
  }

  LocalizationService m_service{application::testing::testEditionName()};
  ScopedLanguage m_locale{QLocale::c(), Language::EN_US};
};

TEST_F(MapZoneTest, attributesOfOlderFilesAndUnitSystemsAreNormalised) {
  struct Case {
    const char* name;
    MeasurementSystem system;
    std::vector<std::pair<std::string, quarn::geometry::AttributeValue>> attributes;
    // Expected values per square metre: 100 per hectare is 0.01, and on 2 ha (20,000 m²) that
    // gives an amount of 200. An area of NAN stands for the one measured from the polygon.
    double area, rate, amount;
    std::vector<const char*> present, absent;
  };
  // In the imperial case 10 per hectare is 0.001 per m², or 4.04686 per acre, which is rounded to
  // 4.047. Back per m² that is about 0.001000035, so the amount on 1 ha is about 10.00035 instead
  // of 10.
  const double acre = MeasurementSystemHelper::kSquareMetersPerAcre;
  const Case cases[] = {
      {"legacy area, metric",
       MeasurementSystem::METRIC,
       {{"area", 2.5}},
       25000,
       0,
       0,
       {"area_ha", "rate_ha", "amount"},
       {"area", "area_ac", "rate_ac"}},
      {"legacy area, imperial",
       MeasurementSystem::IMPERIAL,
       {{"area", 2.5}},
       25000,
       0,
       0,
       {"area_ac", "rate_ac", "amount"},
       {"area", "area_ha", "rate_ha"}},
      {"rate and area give the amount",
       MeasurementSystem::METRIC,
       {{"rate_ha", 100.0}, {"area_ha", 2.0}},
       20000,
       0.01,
       200,
       {"amount"},
       {}},
      {"legacy rate per hectare, imperial",
       MeasurementSystem::IMPERIAL,
       {{"rate", 10.0}, {"area_ha", 1.0}},
       10000,
       std::round(0.001 * acre * 1000) / 1000 / acre,
       std::round(0.001 * acre * 1000) / 1000 / acre * 10000,  // the rounded rate
       {"rate_ac", "area_ac"},
       {"rate", "rate_ha", "area_ha"}},
      {"numbers stored as text",
       MeasurementSystem::METRIC,
       {{"avgValue", "0.42"}, {"area_ha", "1.5"}, {"rate_ha", "20"}},
       15000,
       0.002,
       30,
       {},
       {}},
      {"avgIndex moves to avgValue",
       MeasurementSystem::METRIC,
       {{"avgIndex", 0.3}},
       NAN,  // from the geometry
       0,
       0,
       {"avgValue"},
       {"avgIndex"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the zone is made, since the constructor already picks the attribute names and
    // units by the current system.
    m_service.setMeasurementSystem(c.system);
    const MapZone mapZone(zone(c.attributes), nullptr);
    if (std::isnan(c.area)) {
      EXPECT_NEAR(mapZone.area(), mapZone.zoneData().areaWithHolesInSquareMeters(), 1e-6);
      // The 1 % margin absorbs the rounded metres per degree used to build the square.
      EXPECT_NEAR(mapZone.area(), 10000, 100);
    } else {
      EXPECT_NEAR(mapZone.area(), c.area, 1e-6);
    }
    // Tight enough to tell the rounded imperial rate from the plain 0.001, which lies only 3.5e-8
    // away.
    EXPECT_NEAR(mapZone.rate(), c.rate, 1e-12);
    EXPECT_NEAR(mapZone.amount(), c.amount, 1e-6);
    for (const char* name : c.present) EXPECT_TRUE(has(mapZone, name)) << name;
    for (const char* name : c.absent) EXPECT_FALSE(has(mapZone, name)) << name;
  }
}

TEST_F(MapZoneTest, aTextThatIsNoNumberBecomesNan) {
  const MapZone mapZone(zone({{"avgValue", "n/a"}}), nullptr);
  EXPECT_TRUE(std::isnan(mapZone.avgValue()));
  // The attribute turns from text into a double even when it cannot be parsed, so code that checks
  // the type still finds a number, here NaN.
  EXPECT_EQ(mapZone.zoneData().geometry().attributes.at("avgValue").type,
            quarn::geometry::AttributeType::Double);
}

TEST_F(MapZoneTest, setRateRoundsInTheUsersUnitAndRecomputesTheAmount) {
  MapZone mapZone(zone({{"area_ha", 2.0}}), nullptr);
  QSignalSpy rate(&mapZone, &MapZone::rateChanged);
  QSignalSpy amount(&mapZone, &MapZone::amountChanged);
  // Per hectare this is 123.4564, stored as 123.456; the amount follows from the rounded rate:
  // 0.0123456 × 20,000 = 246.912.
  mapZone.setRate(0.01234564);
  EXPECT_EQ(mapZone.attribute(Key::RATE_HA), 123.456);
  EXPECT_NEAR(mapZone.rate(), 0.0123456, 1e-15);
  EXPECT_NEAR(mapZone.amount(), 0.0123456 * 20000, 1e-9);
  EXPECT_EQ(rate.count(), 1);
  EXPECT_EQ(amount.count(), 1);

  // Equals the rate already stored after rounding, so neither signal is emitted again.
  mapZone.setRate(0.0123456);
  EXPECT_EQ(rate.count(), 1);
  EXPECT_EQ(amount.count(), 1);
}

TEST_F(MapZoneTest, switchingTheUnitSystemConvertsAndComesBack) {
  MapZone mapZone(zone({{"area_ha", 2.0}, {"rate_ha", 150.0}}), nullptr);
  QSignalSpy rate(&mapZone, &MapZone::rateChanged);
  // Nothing is called on the zone itself; it has to follow the service's switch.
  m_service.setMeasurementSystem(MeasurementSystem::IMPERIAL);
  EXPECT_TRUE(has(mapZone, "area_ac"));
  EXPECT_TRUE(has(mapZone, "rate_ac"));
  EXPECT_FALSE(has(mapZone, "area_ha"));
  EXPECT_FALSE(has(mapZone, "rate_ha"));
  EXPECT_NEAR(mapZone.area(), 20000, 1e-6);
  // 150 per hectare × 0.404686 ha per acre = 60.7028, rounded to three decimals.
  EXPECT_NEAR(mapZone.attribute(Key::RATE_AC), 60.703, 1e-9);
  EXPECT_GE(rate.count(), 1);

  m_service.setMeasurementSystem(MeasurementSystem::METRIC);
  EXPECT_NEAR(mapZone.attribute(Key::AREA_HA), 2.0, 1e-12);
  // 60.703 per acre is about 150.0004 per hectare, hence the wider tolerance after the round trip.
  EXPECT_NEAR(mapZone.attribute(Key::RATE_HA), 150.0, 0.01);
  EXPECT_FALSE(has(mapZone, "rate_ac"));
}

TEST_F(MapZoneTest, numbersAreTruncatedByTheirSizeInTheUsersLocale) {
  struct Case {
    const char* locale;
    double value;
    const char* truncated;
  };
  // Decimals shrink as numbers grow: three at 9999.5, one at 12345.67, none at 100000.4, and an
  // exponent with three significant digits at 1234567. German adds grouping points and a decimal
  // comma.
  const Case cases[] = {
      {"C", 9999.5, "9999.500"},
      {"C", 12345.67, "12345.7"},
      {"C", 100000.4, "100000"},
      {"C", 1234567, "1.23e+06"},
      {"C", -5, "-5.000"},
      {"de_DE", 9999.5, "9.999,500"},
      {"de_DE", 12345.67, "12.345,7"},
      {"de_DE", 1234567, "1,23e+06"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.value));
    // Replaces the fixture's locale for this iteration only.
    ScopedLanguage locale(QLocale(c.locale), Language::EN_US);
    EXPECT_EQ(MapZone::mapZoneToTruncatedString(c.value).toStdString(), c.truncated);
  }
}

TEST_F(MapZoneTest, averageValuesJustBelowZeroShowAsZero) {
  struct Case {
    double value;
    const char* text;
  };
  // -0.005 loses its sign while -0.01 keeps it, so the cut lies between these two values.
  for (const Case& c : {Case{-0.005, "0.000"}, Case{0, "0.000"}, Case{-0.02, "-0.020"},
                        Case{-0.01, "-0.010"}, Case{1.23456, "1.235"}}) {
    SCOPED_TRACE(c.value);
    const MapZone mapZone(zone({{"avgValue", c.value}}), nullptr);
    EXPECT_EQ(mapZone.avgValueAsString().toStdString(), c.text);
  }
  const MapZone amount(zone({{"rate_ha", 100.0}, {"area_ha", 2.0}}), nullptr);
  EXPECT_EQ(amount.amountAsString().toStdString(), "200.000");
}

}  // namespace
