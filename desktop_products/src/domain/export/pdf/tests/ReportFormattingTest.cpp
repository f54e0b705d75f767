/*
 * Checks the calculations behind the PDF report: the theme for a page size, the text of a length
 * in the user's unit and locale, and the ground area shown around an annotation. Theme and region
 * tests call free functions, while the formatter test needs a fixture that sets up state shared by
 * the whole process. For the region, a resolution gives a factor, factor and picture size give a
 * wanted extent in metres, and the extent becomes a rectangle around the annotation's box.
 */
#include <gtest/gtest.h>

#include <QGeoCoordinate>
#include <QGeoRectangle>

#include <cmath>
#include <limits>
#include <memory>

#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/export/pdf/AnnotationRegion.h"
#include "domain/export/pdf/PdfFormatter.h"
#include "domain/export/pdf/ReportThemeFactory.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "testing/QtPrinters.h"

namespace {

using application::MeasurementSystem;
using localization::Language;
using localization::testing::ScopedLanguage;

TEST(ReportTheme, bodyAndHeaderStyles) {
  const auto theme = exportLayersPdf::makeTheme(QPageSize(QPageSize::A4));
  const QStringList fallbacks = {"Noto Sans JP", "Noto Sans SC", "Noto Sans KR"};
  EXPECT_EQ(theme.textTheme.weight, QFont::Light);
  EXPECT_EQ(theme.textTheme.family, "Roboto-Light");
  EXPECT_EQ(theme.textTheme.substitutions, fallbacks);
  EXPECT_EQ(theme.textTheme.color, QColor(Qt::black));
  // Body text has no background, which shows as an invalid QColor; the header below has a real
  // one.
  EXPECT_FALSE(theme.textTheme.backgroundColor.isValid());
  // The header shares its family with the body text, so the weight alone makes it heavier.
  EXPECT_EQ(theme.headerTheme.weight, QFont::ExtraBold);
  EXPECT_EQ(theme.headerTheme.family, "Roboto-Light");
  EXPECT_EQ(theme.headerTheme.substitutions, fallbacks);
  EXPECT_EQ(theme.headerTheme.color, QColor("#084564"));
  EXPECT_EQ(theme.headerTheme.backgroundColor, QColor("#EEF4F7"));
  EXPECT_EQ(theme.pageSize, QPageSize(QPageSize::A4));
}

TEST(ReportTheme, letterDiffersOnlyInPageSize) {
  const auto a4 = exportLayersPdf::makeTheme(QPageSize(QPageSize::A4));
  auto letter = exportLayersPdf::makeTheme(QPageSize(QPageSize::Letter));
  EXPECT_EQ(letter.pageSize, QPageSize(QPageSize::Letter));
  letter.pageSize = a4.pageSize;
  // The list holds copies of the themes and lives as long as the loop, so the bindings stay valid.
  // Comparing field by field lets a failure name the field that differs.
  for (const auto& [mine, other] :
       {std::pair{a4.textTheme, letter.textTheme}, std::pair{a4.headerTheme, letter.headerTheme}}) {
    EXPECT_EQ(mine.weight, other.weight);
    EXPECT_EQ(mine.family, other.family);
    EXPECT_EQ(mine.substitutions, other.substitutions);
    EXPECT_EQ(mine.color, other.color);
    EXPECT_EQ(mine.backgroundColor, other.backgroundColor);
  }
}

// Supplies what the formatter reads through global state: a product instance and a measurement
// system. The service is a member, so it exists before SetUp connects it and is destroyed only
// after TearDown has used it.
class PdfFormatterTest : public ::testing::Test {
 protected:
  // The product instance and the measurement helper outlive a single test, so an edition or an
  // imperial setting left behind could reach the next one.
  void TearDown() override {
    m_service.setMeasurementSystem(MeasurementSystem::METRIC);
    Product::setInstance(nullptr);
  }
  void SetUp() override {
    Product::setInstance(std::make_unique<application::testing::TestEdition>(
        "VelmoraQuillon", application::ProductId::VELMORAQUILLON));
    MeasurementSystemHelper::instance()->connectLocalizationService(&m_service);
  }
  LocalizationService m_service{application::testing::testEditionName()};
};

TEST_F(PdfFormatterTest, lengthsInTheUsersUnitAndLocale) {
  struct Case {
    MeasurementSystem system;
    const char* locale;
    Language language;
    int precision;
    double metres;
    const char* expected;
  };
  // 1.5 m is 1.5 / 0.3048 = 4.9213 ft, printed as 4.921 with three digits. A negative value keeps
  // its sign even when it rounds to zero, 2.5 without digits goes up to 3, and German swaps the
  // separators and groups thousands.
  const Case cases[] = {
      {MeasurementSystem::METRIC, "C", Language::EN_US, 3, 1.5, "1.500"},
      {MeasurementSystem::IMPERIAL, "C", Language::EN_US, 3, 1.5, "4.921"},
      {MeasurementSystem::METRIC, "de_DE", Language::DE_DE, 3, 1.5, "1,500"},
      {MeasurementSystem::IMPERIAL, "de_DE", Language::DE_DE, 3, 1.5, "4,921"},
      {MeasurementSystem::METRIC, "C", Language::EN_US, 3, -0.0004, "-0.000"},
      {MeasurementSystem::METRIC, "de_DE", Language::DE_DE, 3, 12345.6789, "12.345,679"},
      {MeasurementSystem::METRIC, "C", Language::EN_US, 0, 2.5, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 %2 %3").arg(c.locale).arg(int(c.system)).arg(c.metres).toStdString());
    ScopedLanguage language(QLocale(c.locale), c.language);
    m_service.setMeasurementSystem(c.system);
    // QLocale() yields the default locale, so the formatter has to be built while the
    // ScopedLanguage of this row is alive; the German rows depend on it.
    const pdf::Formatter formatter(QLocale(), c.precision);
    EXPECT_EQ(formatter.toMeasurementUnits<csv::cell::units::length>(c.metres), c.expected);
  }
}

// A box whose top-left corner is at 47° N, 8° E, widthM east and heightM south.
QGeoRectangle boxOf(double widthM, double heightM) {
  const QGeoCoordinate topLeft(47.0, 8.0);
  const QGeoCoordinate bottomRight =
      topLeft.atDistanceAndAzimuth(widthM, 90.0).atDistanceAndAzimuth(heightM, 180.0);
  // Only latitude and longitude are taken over, so this corner has no altitude, just like topLeft.
  return QGeoRectangle(topLeft, QGeoCoordinate(bottomRight.latitude(), bottomRight.longitude()));
}

// Measured along the top edge. The bottom edge lies further south and is slightly longer, one
// reason why the checks on regions allow 0.05 m.
double widthM(const QGeoRectangle& r) { return r.topLeft().distanceTo(r.topRight()); }
double heightM(const QGeoRectangle& r) { return r.topLeft().distanceTo(r.bottomLeft()); }

TEST(AnnotationRegion, factorByResolution) {
  // Both corners are equal, so the box has no size. The factor function gets no flag for points,
  // which leaves the box as the only thing that tells a point from an area.
  const QGeoRectangle point(QGeoCoordinate(47, 8), QGeoCoordinate(47, 8));
  const QGeoRectangle area = boxOf(10, 10);
  struct Case {
    double gsdM;
    // A reference, so the boxes must be declared before the table and outlive it.
    const QGeoRectangle& box;
    double expected;
  };
  // Up to 0.1 the factor falls in a straight line from 6.2632 to 1: at 0.05 it is 6.2632 - 52.632
  // x 0.05 = 3.6316. Above that it follows 1.0444 - 0.44444 x gsdM, which drops below zero at
  // about 2.35 and reaches 1.0444 - 2.2222 = -1.1778 at 5. Past 5 a point gets 1 again, while an
  // area stays on the line.
  const Case cases[] = {
      {0.0, area, 6.2632},   {0.05, area, 3.6316}, {0.05, point, 3.6316},
      {0.1, area, 1.0},      {0.1, point, 1.0},    {1.0, area, 1.0444 - 0.44444},
      {5.0, point, -1.1778}, {5.01, point, 1.0},   {6.0, area, 1.0444 - 0.44444 * 6.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gsdM);
    EXPECT_NEAR(exportLayersPdf::annotationRegionFactor(c.gsdM, c.box), c.expected, 1e-9);
  }
}

TEST(AnnotationRegion, wantedExtent) {
  const QSize picture(1000, 500);
  const QGeoRectangle point(QGeoCoordinate(47, 8), QGeoCoordinate(47, 8));
  const QGeoRectangle area = boxOf(10, 10);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The polygon at 5 cm is wanted 1000 x 0.05 x 3.6316 = 181.58 m wide; a point gets half of that,
  // 90.79 m.
  const double f5cm = 0.05 * 3.6316;
  struct Case {
    const char* name;
    const QGeoRectangle& box;
    bool onLayer;
    double gsdM;
    bool isPoint;
    QSizeF expected;
  };
  // 300 x 150 is 0.3 times the picture size, the fallback when no positive extent comes out. At 3
  // m the factor is 1.0444 - 1.3333 = -0.289. At resolution 0 the factor is 6.2632, but the
  // product with the resolution is still 0.
  const Case cases[] = {
      {"off the layer, fine raster", area, false, 0.05, false, {300, 150}},
      {"off the layer, coarse raster", point, false, 8.0, true, {300, 150}},
      {"polygon at 5 cm", area, true, 0.05, false, {1000 * f5cm, 500 * f5cm}},
      {"point at 5 cm", point, true, 0.05, true, {500 * f5cm, 250 * f5cm}},
      {"point coarser than 5 m", point, true, 6.0, true, {1000 * 6.0 * 0.5, 500 * 6.0 * 0.5}},
      // factors of zero or below: shown as off the layer
      {"polygon at 3 m", area, true, 3.0, false, {300, 150}},
      {"point at 2.5 m", point, true, 2.5, true, {300, 150}},
      {"polygon coarser than 5 m", area, true, 6.0, false, {300, 150}},
      {"no resolution", area, true, 0.0, false, {300, 150}},
      {"resolution not a number", area, true, nan, false, {300, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QSizeF extent =
        exportLayersPdf::annotationRegionExtent(picture, c.box, c.onLayer, c.gsdM, c.isPoint);
    EXPECT_NEAR(extent.width(), c.expected.width(), 1e-9);
    EXPECT_NEAR(extent.height(), c.expected.height(), 1e-9);
  }
}

TEST(AnnotationRegion, pointMarginsFromPictureAndExtent) {
  const QGeoCoordinate at(47.0, 8.0);
  const QGeoRectangle point(at, at);
  struct Case {
    QSizeF extentM;
    double expectedWidthM, expectedHeightM;
  };
  // the extent wins; 0.3 x the picture size wins
  const Case cases[] = {{{100, 100}, 100, 100}, {{400, 400}, 300, 150}, {{200, 20}, 200, 20}};
  // Each axis takes the smaller of the extent and 0.3 times the picture, here 300 and 150. So 400
  // x 400 is cut to 300 x 150, while 200 x 20 passes unchanged.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extentM.width());
    const QGeoRectangle region =
        exportLayersPdf::makeAnnotationRegion(point, {1000, 500}, c.extentM);
    EXPECT_NEAR(widthM(region), c.expectedWidthM, 0.05);
    EXPECT_NEAR(heightM(region), c.expectedHeightM, 0.05);
    EXPECT_NEAR(region.center().distanceTo(at), 0, 0.05);
  }
  EXPECT_EQ(point, QGeoRectangle(at, at));
}

TEST(AnnotationRegion, boxMarginsKeepAFifthAndATenth) {
  const QGeoRectangle box = boxOf(10, 40);
  struct Case {
    QSizeF extentM;
    double expectedWidthM, expectedHeightM;
  };
  // The region stays between 1.2 and 5 times the 10 x 40 box. The height of 200 in the third row
  // exceeds 0.3 x 500 = 150, so the picture limit that holds for points does not apply to boxes.
  const Case cases[] = {
      {{30, 60}, 30, 60},    // the wanted extent
      {{11, 41}, 12, 48},    // at least 1.2 times the box
      {{60, 250}, 50, 200},  // a box under a fifth of the extent: five times the box
      {{10, 40}, 12, 48},    // the box itself: a tenth on each side
      {{0, -5}, 12, 48},     // no extent (coarse rasters before the mend): a tenth too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extentM.width());
    const QGeoRectangle region = exportLayersPdf::makeAnnotationRegion(box, {1000, 500}, c.extentM);
    EXPECT_NEAR(widthM(region), c.expectedWidthM, 0.05);
    EXPECT_NEAR(heightM(region), c.expectedHeightM, 0.05);
    // Margins may only be added, never cut into the box, whatever extent was asked for.
    EXPECT_TRUE(region.contains(box.topLeft()) && region.contains(box.bottomRight()));
    EXPECT_NEAR(region.center().distanceTo(box.center()), 0, 0.05);
  }
}

}  // namespace
