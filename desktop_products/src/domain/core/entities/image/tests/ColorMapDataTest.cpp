/*
 * Checks the colour map's validity, tolerances, defaults and signal order, the gradient of each
 * colour mode, and the lookup image made from a histogram. makeColorMap supplies a map with a user
 * range but no raster values; tests that need those add them with setImageBasedProperties.
 * SignalLog is attached after that set-up, so it records only what the step under test emits. The
 * last test uses a real ImageManager to follow the lookup image from the layer's id to the source
 * string.
 */
#include "domain/core/entities/image/ColorMapData.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "domain/core/entities/image/ColorLookup.h"
#include "domain/core/entities/image/ColorModes.h"
#include "domain/core/helpers/image/ImageSource.h"
#include "domain/core/services/image/ImageManager.h"

namespace {

using application::ColorMapEqualizationMode;
using application::ColorMapOutOfBoundsMode;
using application::ColorMode;
using application::ImageLayerType;
using Storage = ColorMapData::StoragePropertyType;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Equalization ENABLED and out-of-bounds SOLID are the opposite of what setDefault is expected to
// choose, so the defaults test sees both change. The range 10 to 20 lies inside the 0 to 100 that
// the tests use as raster values.
std::unique_ptr<ColorMapData> makeColorMap(double userMin = 10.0, double userMax = 20.0) {
  return std::make_unique<ColorMapData>(ColorMode::GLOW, ColorMapEqualizationMode::ENABLED,
                                        ColorMapOutOfBoundsMode::SOLID,
                                        data::common::Interval<double>{userMin, userMax});
}

// Signal names in the order they were emitted.
class SignalLog {
 public:
  // The lambdas capture this log and no context object disconnects them, so the colour map must
  // not emit once the log is gone. Signals not connected here leave no trace in names().
  explicit SignalLog(ColorMapData& data) {
    const auto record = [this](const char* name) { return [this, name] { m_names << name; }; };
    QObject::connect(&data, &ColorMapData::isValidChanged, record("isValid"));
    QObject::connect(&data, &ColorMapData::modeChanged, record("mode"));
    QObject::connect(&data, &ColorMapData::userSetMinValueChanged, record("userMin"));
    QObject::connect(&data, &ColorMapData::imageBasedPropertiesChanged, record("imageBased"));
    QObject::connect(&data, &ColorMapData::isDefaultChanged, record("isDefault"));
    // The storage type is logged as its number, so the type with value 0 reads "storage0".
    QObject::connect(&data, &ColorMapData::storageDataChanged,
                     [this](Storage type) { m_names << QString("storage%1").arg(int(type)); });
  }
  QStringList names() const { return m_names; }

 private:
  QStringList m_names;
};

TEST(ColorMapData, becomesValidOnceTheRasterValuesAreKnown) {
  auto data = makeColorMap();
  // User bounds alone do not make the map valid.
  EXPECT_FALSE(data->isValid());
  SignalLog log(*data);
  data->setImageBasedProperties({0.0, 100.0}, {1.0, 99.0}, 0.5, 40, 60);
  EXPECT_TRUE(data->isValid());
  EXPECT_EQ(log.names(), QStringList({"isValid", "imageBased"}));
  // The sizes are pixel counts times the 0.5 resolution: 60 columns give a width of 30, 40 rows a
  // height of 20.
  EXPECT_DOUBLE_EQ(data->turboColorModeData().widthInMeters, 30.0);
  EXPECT_DOUBLE_EQ(data->turboColorModeData().heightInMeters, 20.0);
  EXPECT_DOUBLE_EQ(data->turboColorModeData().altitudeScale, 100.0);
}

TEST(ColorMapData, userBoundsChangeBeyondTheTolerance) {
  auto data = makeColorMap();
  data->setImageBasedProperties({0.0, 100.0}, {1.0, 99.0}, 1.0, 1, 1);
  SignalLog log(*data);
  // A step of 5e-7 is within the tolerance: no signal, and the old 10.0 is kept exactly.
  data->setUserSetMinValue(10.0 + 5e-7);
  EXPECT_TRUE(log.names().isEmpty());
  EXPECT_EQ(data->userSetMinValue(), 10.0);
  // NaN counts as a change and makes the map invalid; isValid is reported before the bound itself.
  data->setUserSetMinValue(kNaN);
  EXPECT_EQ(log.names(), QStringList({"isValid", "userMin"}));
  EXPECT_FALSE(data->isValid());
}

TEST(ColorMapData, aBoundNearTheImageBoundSnapsToIt) {
  auto data = makeColorMap(5e-7, 20.0);
  data->setImageBasedProperties({0.0, 100.0}, {1.0, 99.0}, 1.0, 1, 1);
  data->setUserSetMinValue(3e-7);  // within the tolerance of the snapped bound
  // The comparison is exact, so it tells the snap from the tolerance: without snapping, the bound
  // would be 5e-7 or 3e-7 instead of 0.0.
  EXPECT_EQ(data->userSetMinValue(), 0.0);
}

TEST(ColorMapData, setDefaultTakesTheLayerTypesRange) {
  struct Case {
    ImageLayerType type;
    double min, max;
  };
  // An index layer takes the second interval, 1 to 99, as its default range; the other two take
  // the full 0 to 100.
  const Case cases[] = {{ImageLayerType::INDEX, 1.0, 99.0},
                        {ImageLayerType::DSM, 0.0, 100.0},
                        {ImageLayerType::ORTHOMOSAIC, 0.0, 100.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    auto data = makeColorMap();
    data->setImageBasedProperties({0.0, 100.0}, {1.0, 99.0}, 1.0, 1, 1);
    EXPECT_FALSE(data->isDefault(c.type));
    data->setDefault(c.type);
    EXPECT_TRUE(data->isDefault(c.type));
    EXPECT_EQ(data->userSetMinValue(), c.min);
    EXPECT_EQ(data->userSetMaxValue(), c.max);
    EXPECT_EQ(data->mode(), ColorMode::GLOW);
    EXPECT_EQ(data->outOfBoundsMode(), ColorMapOutOfBoundsMode::TRANSPARENT);
    EXPECT_EQ(data->equalizationMode(), ColorMapEqualizationMode::DISABLED);
  }
}

TEST(ColorMapData, aNewModeIsStoredThenReportedAsDefaultChange) {
  auto data = makeColorMap();
  SignalLog log(*data);
  data->setMode(ColorMode::GLOW);
  EXPECT_TRUE(log.names().isEmpty());
  data->setMode(ColorMode::TURBO);
  // The list is compared whole, so it fixes the order and also shows that neither isValid nor
  // userMin is emitted.
  EXPECT_EQ(log.names(), QStringList({"mode", "storage0", "isDefault"}));
}

TEST(ColorMapData, equalityComparesModesAndUserRangesFuzzily) {
  struct Case {
    double aMin, bMin;
    bool equal;
  };
  // Two NaN bounds are equal here, unlike in plain floating-point comparison, while NaN against a
  // number is not. A difference of 5e-7 is tolerated, 0.1 is not.
  const Case cases[] = {
      {10.0, 10.0 + 5e-7, true}, {kNaN, 10.0, false}, {kNaN, kNaN, true}, {10.0, 10.1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bMin);
    EXPECT_EQ(*makeColorMap(c.aMin) == *makeColorMap(c.bMin), c.equal);
  }
  auto other = makeColorMap();
  other->setMode(ColorMode::RED_GREEN);
  EXPECT_NE(*makeColorMap(), *other);
}

TEST(ColorModes, namesAndStopsPerMode) {
  struct Case {
    ColorMode mode;
    const char* name;
    int stops;
    const char* first;
  };
  // RAINBOW has stops but no display name. INVALID and the number 9 give an empty name and no
  // stops.
  const Case cases[] = {{ColorMode::GRAYSCALE, "Grayscale", 2, "#1c1c1c"},
                        {ColorMode::RED_GREEN, "Red-Green", 3, "#ed1c24"},
                        {ColorMode::GLOW, "Glow", 5, "#2c133e"},
                        {ColorMode::TURBO, "Turbo", 11, "#5e4fa2"},
                        {ColorMode::RAINBOW, "", 11, "#002ef8"},
                        {ColorMode::INVALID, "", 0, nullptr},
                        {ColorMode(9), "", 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    EXPECT_EQ(helpers::colormode::displayNameFromMode(c.mode), QString(c.name));
    const QVariantList stops = helpers::colormode::gradientColorsFromMode(c.mode);
    // An ASSERT, because front() below must not be called on an empty list; it ends the whole
    // test, so later cases do not run. A null `first` marks the cases without stops.
    ASSERT_EQ(stops.size(), c.stops);
    if (c.first) {
      EXPECT_EQ(stops.front().value<QColor>().name(), QString(c.first));
    }
  }
}

// Each of the 256 bins is 1 wide and holds 10 values, so bin n covers n to n + 1 and the running
// sum grows in a straight line.
quarn::image::Histogram<unsigned long> flatHistogram() {
  quarn::image::Histogram<unsigned long> histogram;
  histogram.min = 0.0;
  histogram.max = 256.0;
  histogram.buckets.assign(256, 10);
  return histogram;
}

TEST(ColorLookup, aFullLinearRangeRisesToOne) {
  auto data = makeColorMap(0.0, 256.0);
  // The helper enables equalization, so it is switched off here to get the linear ramp.
  data->setEqualizationMode(ColorMapEqualizationMode::DISABLED);
  const QImage lookup = helpers::histogram::generateColorConversionShaderImage(
      helpers::histogram::recomputeHistogram(flatHistogram(), *data));
  ASSERT_EQ(lookup.size(), QSize(1, 256));
  EXPECT_EQ(lookup.format(), QImage::Format_ARGB32);
  for (int row = 1; row < 256; ++row) {
    SCOPED_TRACE(row);
    EXPECT_GE(lookup.pixelColor(0, row).redF(), lookup.pixelColor(0, row - 1).redF());
    EXPECT_EQ(lookup.pixelColor(0, row).alpha(), 255);
  }
  EXPECT_EQ(lookup.pixelColor(0, 255).red(), 255);
  // Halfway up the range the ramp is near one half: 127 / 255 is about 0.498, inside the 0.01
  // allowed.
  EXPECT_NEAR(lookup.pixelColor(0, 127).redF(), 0.5, 0.01);
}

TEST(ColorLookup, theUpperHalfLeavesTheLowerRowsAtZero) {
  auto data = makeColorMap(128.0, 256.0);
  data->setEqualizationMode(ColorMapEqualizationMode::DISABLED);
  const QImage lookup = helpers::histogram::generateColorConversionShaderImage(
      helpers::histogram::recomputeHistogram(flatHistogram(), *data));
  ASSERT_EQ(lookup.height(), 256);
  // The rows still span the histogram's full 0 to 256, so those below the user minimum of 128 stay
  // at zero. Row 127, next to the edge, is left unchecked.
  for (int row = 0; row < 127; ++row) EXPECT_EQ(lookup.pixelColor(0, row).red(), 0) << row;
  EXPECT_EQ(lookup.pixelColor(0, 255).red(), 255);
}

TEST(ColorLookup, aRangeOutsideTheHistogramGivesNoLookup) {
  // The minimum of -1 lies below the histogram's 0, and that is enough for a refusal, although 0
  // to 100 would overlap. The refusal shows as no bins and a minimum set to the largest double,
  // which then yields a null image.
  auto data = makeColorMap(-1.0, 100.0);
  const auto recomputed = helpers::histogram::recomputeHistogram(flatHistogram(), *data);
  EXPECT_TRUE(recomputed.first.buckets.empty());
  EXPECT_EQ(recomputed.first.min, std::numeric_limits<double>::max());
  EXPECT_TRUE(helpers::histogram::generateColorConversionShaderImage(recomputed).isNull());
}

}  // namespace

namespace {

TEST(ColorMapDataLookupImage, keepsOneLookupIdPerLayerAndMovesTheSource) {
  auto manager = std::make_shared<ImageManager>();
  const QUuid layer = QUuid::createUuid();
  auto colorMap = makeColorMap();
  QSignalSpy spy(colorMap.get(), &ColorMapData::colorConversionShaderImageSourceChanged);
  // The two images differ in colour, so comparing them shows which one the manager holds.
  QImage first(1, 256, QImage::Format_ARGB32);
  first.fill(Qt::red);
  colorMap->updateColorConversionShaderImage(first, layer, manager);
  const application::Uuid lookupId = manager->getAttachedColorConversionShaderQImageId(layer);
  ASSERT_FALSE(lookupId.isNull());
  EXPECT_EQ(colorMap->colorConversionShaderImageSource(), imageSource::fromId(lookupId));
  EXPECT_EQ(manager->getQImage(lookupId), first);

  QImage second(1, 256, QImage::Format_ARGB32);
  second.fill(Qt::black);
  colorMap->updateColorConversionShaderImage(second, layer, manager);
  EXPECT_EQ(manager->getAttachedColorConversionShaderQImageId(layer), lookupId);
  EXPECT_EQ(manager->getQImage(lookupId), second);
  // The id is kept, so the source would be the same string and signal nothing; the added "?" makes
  // it differ.
  EXPECT_EQ(colorMap->colorConversionShaderImageSource(), imageSource::fromId(lookupId) + "?");
  EXPECT_EQ(spy.count(), 2);

  // Neither a missing manager nor setting the source it already has emits a signal, so the count
  // stays at 2; clearing the source is a change and makes it 3.
  colorMap->updateColorConversionShaderImage(second, layer, nullptr);
  colorMap->setColorConversionShaderImageSource(colorMap->colorConversionShaderImageSource());
  EXPECT_EQ(spy.count(), 2);
  colorMap->setColorConversionShaderImageSource(QString());
  EXPECT_EQ(spy.count(), 3);
}

}  // namespace
